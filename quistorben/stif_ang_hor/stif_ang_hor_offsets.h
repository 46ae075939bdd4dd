#pragma once
// The angle's place across the secondary beam's depth: its upper offset (from the beam's top, what the generation
// places the angle by) and its lower offset (the rest of the beam's depth below it), upper + angle height + lower =
// the beam's depth. The dialog shows the lower offset worked out from the upper one; the dialog-less commands work it
// out with the same rule, so that a beam given another section is stored as the dialog then shows it.
#include <cstdint>

#include "common/geometry/section_codes.h"

namespace quistorben {

// The angle's height across the beam: a bent plate's along its y extents, an angle's along its z.
inline double angleHeightOf(int16_t sectionCode, double vY, double vPY, double vZ, double vPZ) {
  return common::IsBentPlateCode(sectionCode) ? vY + vPY : vZ + vPZ;
}

inline double lowerOffsetOf(double beamDepth, double angleHeight, double upper) {
  return (beamDepth - angleHeight) - upper;
}

}  // namespace quistorben
