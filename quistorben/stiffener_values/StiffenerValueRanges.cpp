/*
 * Turns stored texts and numbers into bolt layouts, proposed gaps or refusal lines. Both checks
 * return the refusal as text and nothing when the values pass, leaving the caller to decide how to
 * fail.
 */
#include "quistorben/stiffener_values/StiffenerValueRanges.h"

#include <algorithm>

#include "common/DrawingUnits.h"
#include "platform/com/Variant.h"
#include "platform/com/vb.h"

namespace quistorben::stiffener_values {

std::vector<double> SpacingDistances(host::ZeLMParamValue& parser, const std::string& text) {
  return common::CountedSpacings(parser, com::Variant(text));
}

// Index -1 marks that no spacing is used. With lastIndex 0, {0, 50} becomes the single bolt; with
// lastIndex 1 it passes unchanged.
GroupLine OneBoltAtLeast(std::vector<double> distances, int16_t lastIndex) {
  if (distances.empty() || lastIndex < 0) return {{0.0}, -1};
  if (lastIndex == 0 && distances[0] == 0) return {{0.0}, -1};
  return {std::move(distances), lastIndex};
}

// A stretch from 10 to 30 refuses a hole of 22 but lets one of 20 go on to the line check; 1e-9
// absorbs rounding.
std::optional<std::string> RefusedBoltLines(const std::vector<BoltLineExtent>& lines) {
  for (const BoltLineExtent& l : lines) {
    // Less room than one hole: no edge distance or spacing lays a bolt there, and a range would read backwards.
    if (l.extent - l.from < l.hole - 1e-9 && (l.hole > 0 || !l.tooShort.empty())) {
      if (!l.tooShort.empty()) return l.tooShort;
      return l.caption + ": the " + l.plate + " is " + common::MeasuredText(std::max(0.0, l.extent - l.from)) +
             " there, less than the hole's diameter " + common::MeasuredText(l.hole) +
             ": no edge distance lays a bolt on it";
    }
    if (auto refusal =
            common::RefusedBoltLine(l.caption, l.plate, l.first, l.spacing, l.from, l.extent, common::LineHole(l.hole),
                                    l.fields))
      return refusal;
  }
  return std::nullopt;
}

// A usual 5 against a least 7.32 at one decimal proposes 7.4, since rounding down would fall short
// again.
double ProposedAngleGap(double usual, double least, int decimals) {
  if (usual >= least) return usual;
  return common::ShownLowerBound(least, decimals);
}

// A least of 0 or below sets no bound; text without a leading number reads as 0.
std::optional<std::string> RefusedAngleGap(const char* place, const std::string& text, double least) {
  if (!(least > 0) || vb::Val(text) >= least - 1e-9) return std::nullopt;
  return common::PlacedRefusal(
      place,
      common::AllowedRangeText({kAngleGap.caption, common::ValueRule::Number, least, kFieldMax},
                               common::DisplayDecimals()) +
          " to keep the angle out of the main beam's web",
      text);
}

}  // namespace quistorben::stiffener_values
