/*
 * Pairs the control names of the stiffener dialogs with the range each may hold. Every range is a
 * label, a rule and two bounds, and most serve several rows, so changing one moves the limit for
 * all the fields that share it. The table is built on the first call and the same one is returned
 * from then on.
 */
#include "quistorben/stiffener_dialog/StiffenerFieldRanges.h"

namespace quistorben {

namespace {

using common::ValueRange;
using common::ValueRule;

// The largest signed 16-bit value: 32767 fits, 32768 would not. Ranges that allow negatives use
// its negation, so they stop at -32767.
constexpr double kStifFieldMax = 32767;
// The rule, not the lower bound, keeps 0 out here; kStifOwnLength has the same bounds but admits
// 0.
constexpr ValueRange kStifLength{"Length", ValueRule::Positive, 0, kStifFieldMax};
// The stiffener's length, where 0 leaves it to the generator (the depth between the flanges).
constexpr ValueRange kStifOwnLength{"Length", ValueRule::Number, 0, kStifFieldMax};
constexpr ValueRange kStifWidth{"Width", ValueRule::Positive, 0, kStifFieldMax};
// Negative values are within bounds, so -5 is accepted as well as 5.
constexpr ValueRange kStifGap{"Gap", ValueRule::Number, -kStifFieldMax, kStifFieldMax};
constexpr ValueRange kStifEdge{"Edge distance", ValueRule::Number, -kStifFieldMax, kStifFieldMax};
constexpr ValueRange kStifOffset{"Offset", ValueRule::Number, -kStifFieldMax, kStifFieldMax};
constexpr ValueRange kStifSpacing{"Bolt spacing", ValueRule::SpacingList, 0, kStifFieldMax};
constexpr ValueRange kStifCount{"Number of bolts", ValueRule::Number, 0, kStifFieldMax};
constexpr ValueRange kStifHole{"Hole diameter", ValueRule::Positive, 0, kStifFieldMax};
constexpr ValueRange kStifWeld{"Weld thickness", ValueRule::Number, 0, kStifFieldMax};
constexpr ValueRange kStifChamfer{"Chamfer", ValueRule::Number, -kStifFieldMax, kStifFieldMax};

}  // namespace

const std::vector<common::FieldRangeRow>& stiffenerFieldRanges() {
  // Static because the function returns a reference, which must outlive the call; initialisation
  // is thread-safe.
  static const std::vector<common::FieldRangeRow> rows = {
      {"txtLenAng", kStifLength},     {"txtLength", kStifOwnLength},     {"txtLenStif", kStifLength},
      {"txtWidth", kStifWidth},       {"txtUpOff", kStifOffset},      {"txtLowOff", kStifOffset},
      {"txtOffVal", kStifOffset},     {"txtGap", kStifGap},           {"txtAngGap", kStifGap},
      {"txtGap1", kStifGap},          {"txtGap2", kStifGap},          {"txtGap3", kStifGap},
      {"txtGap4", kStifGap},          {"txtGap5", kStifGap},          {"txtColEdgeL", kStifEdge},
      {"txtColEdgeR", kStifEdge},     {"txtColEdgeAL", kStifEdge},    {"txtColEdgeAR", kStifEdge},
      {"txtColEdgeMB", kStifEdge},    {"txtColEdgeSB", kStifEdge},    {"txtRowEdgeT", kStifEdge},
      {"txtRowEdgeB", kStifEdge},     {"txtRowT", kStifEdge},         {"txtRowB", kStifEdge},
      {"txtDistColumns", kStifSpacing}, {"txtDistRows", kStifSpacing}, {"txtColumns", kStifCount},
      {"txtRows", kStifCount},        {"txtHoleDiam", kStifHole},     {"txtWeldStif", kStifWeld},
      {"txtWeldAngStif", kStifWeld},  {"txtWeldAngSec", kStifWeld},   {"txtWeldMain", kStifWeld},
      {"txtWeldSec", kStifWeld},      {"txtCham", kStifChamfer},
  };
  return rows;
}

}  // namespace quistorben
