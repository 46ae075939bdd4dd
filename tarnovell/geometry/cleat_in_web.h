#pragma once
// Whether a secondary member's cleats stand within its web, between its flanges, where the generator lays them: with
// their middle at the axis distance from the member's axis, along the main member's web. The stored figures of a
// connection were made for the member as it was; on a member given a shallower section since, a dialog-less command
// that keeps them (a copy) would build the cleats through its flanges. Such a set is refused, naming the figure and
// the value that would fit, as any stored value the generator cannot build is refused.
#include <cmath>
#include <optional>
#include <string>

#include "common/DrawingUnits.h"
#include "common/ValueRanges.h"
#include "platform/com/vb.h"

namespace tarnovell {

struct CleatsInWeb {
  const char* place = "";  // the page the fields stand on ("Clip angles")
  const char* beam = "";   // the member, as the refusal names it ("beam", "secondary beam")
  double extent = 0;     // the cleats along the web: a rolled angle's length, a bent plate's width
  double axis = 0;       // their middle, measured as `extent` from where the axis distance counts from
  double webMiddle = 0;  // the middle of the web between the flanges' inner faces, measured as `axis`
  double halfClear = 0;  // the web each side of its middle, measured as `extent`
  double axisScale = 1;  // the axis distance's field per unit of `axis` (a sloped member's depth stretches it)
  bool plate = false;    // bent from plate: its width is the section's
  // Read when the cleats are refused: the length field and its value, the section's name, the axis distance field
  // and its value.
  std::string lengthCaption, lengthText, sectionText, axisCaption, axisText;
};

// Whether the cleats stand within the web (a touch on a flange's face is within): the figures alone, so that the
// check a generation makes of every connection builds no text.
inline bool CleatsStandInWeb(const CleatsInWeb& c) {
  constexpr double kTouch = 1e-6;
  return c.extent / 2 + std::fabs(c.axis - c.webMiddle) <= c.halfClear + kTouch;
}

// The line that refuses the cleats, or nothing when they stand within the web: the length (or the bent plate's
// width) that fits where they stand, else the axis distances that lay them clear. The texts of `c` are read only
// when the cleats are refused.
inline std::optional<std::string> RefusedCleatsInWeb(const CleatsInWeb& c) {
  if (CleatsStandInWeb(c)) return std::nullopt;
  const double reach = std::fabs(c.axis - c.webMiddle);
  const std::string where = std::string("the cleats run into the ") + c.beam + "'s flanges";
  const int decimals = common::DisplayDecimals();
  if (reach < c.halfClear) {
    const double fits = common::ShownUpperBound(2 * (c.halfClear - reach), decimals);
    if (c.plate)
      return common::PlacedRefusal(c.place,
                                   "Cleat section: the bent plate is wider than the " + std::string(c.beam) +
                                       "'s web between its flanges where it stands; at most " + vb::CStr(fits) +
                                       " wide fits",
                                   c.sectionText);
    return common::PlacedRefusal(c.place, c.lengthCaption + ": " + where + "; at most " + vb::CStr(fits) + " fits",
                                 c.lengthText);
  }
  // The middle stands at or past a flange: no length fits there, the axis distance must bring the cleats back.
  const double most = c.halfClear - c.extent / 2;
  return common::PlacedRefusal(c.place,
                               c.axisCaption + ": " + where + "; " +
                                   (most >= 0 ? common::RangeText((c.webMiddle - most) * c.axisScale,
                                                                  (c.webMiddle + most) * c.axisScale, decimals) +
                                                    " lays them clear"
                                              : std::string("no distance lays them clear")),
                               c.axisText);
}

}  // namespace tarnovell
