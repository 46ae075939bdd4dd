/*
 * Asks the host's section table for a named section and turns the extents it answers into leg
 * lengths.
 */
#include "common/geometry/angle_legs.h"

#include <cmath>

#include "host/ZeLMStructureService.h"

namespace common {

AngleLegs AngleLegsOf(host::ZeLMStructureService& structure, const std::string& section) {
  if (section.empty()) return {};
  AngleLegs legs;
  double code = 0;
  structure.SectionDimensionsByName(section, legs.vY, legs.vPY, legs.vZ, legs.vPZ, code);
  // Signs are dropped before the sums, so extents of 60 and −10 give a leg of 70, not 50.
  legs.vY = std::fabs(legs.vY);
  legs.vPY = std::fabs(legs.vPY);
  legs.vZ = std::fabs(legs.vZ);
  legs.vPZ = std::fabs(legs.vPZ);
  legs.y = legs.vY + legs.vPY;
  legs.z = legs.vZ + legs.vPZ;
  legs.code = static_cast<int>(code);
  return legs;
}

}  // namespace common
