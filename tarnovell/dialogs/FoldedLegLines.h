#pragma once
// The bolt lines on the legs of a cleat bent from plate and folded acute, as the dialogs propose them: the fold rule
// every Tarnovell dialog that lays such a cleat on a member turned in plan reads (BBW's cleats, BCW's and BCF's web
// cleats).
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "common/BoltGroupRules.h"
#include "common/dialog/BoltLine.h"
#include "host/ZeLMParamValue.h"
#include "platform/forms/TextBox.h"

namespace tarnovell::dialogs {

// A line on a folded cleat's leg as the fold rule reads it: its count box, its edges (the first from the heel), its
// hole, the leg it lies on and the other leg, how far the other cleat's heel stands ahead of and behind the one the
// line is measured from (common::AcuteFold), the line's memory of an edge the user typed and of the bolts the fold
// held back, and whether the line is the user's otherwise (a field typed, even to the figure shown).
struct FoldedLegLine {
  forms::TextBox& count;
  const std::shared_ptr<host::ZeLMParamValue>&first, &second, &hole, &length, &other;
  double ahead = 0, behind = 0;
  int16_t& edited;
  common::HeldBackBolts& held;
  // How far from the line's heel the cleats' bends reach (common::FoldBendsOf): the leg is flat only past them.
  double bend = 0;
  bool typed = false;
};

// On a member turned in plan the cleat on the acute side is folded acute (`fold`) and each leg, of plate `thickness`
// thick, leans over the other: the columns a new plate proposes, a quarter of the leg from the heel, stood under it
// (45 degrees, 120 legs: the other leg over the first 90.5, the columns at 30 and 90). Each line gets a column fewer
// while its nearest hole is under the other leg or in a bend, and the one left where its hole stays clear, as a line
// clears a member's end (common::holesClearOfMemberEnd, the overhang or the bend its gap); a line with an edge typed
// stays for Apply and OK.
inline void HolesClearOfFoldedLegs(const common::AcuteFold& fold, double thickness,
                                   std::initializer_list<FoldedLegLine> lines, int16_t precision, bool imperial) {
  const auto value = [](const std::shared_ptr<host::ZeLMParamValue>& p) {
    p->InputFlag(true);
    return p->NumericValue();
  };
  for (const FoldedLegLine& l : lines) {
    const double overhang =
        std::max(common::FoldedLegOverhang(fold.opening, value(l.other), thickness) + l.ahead, l.bend);
    if (!(overhang > 0)) continue;
    common::holesClearOfMemberEnd(
        l.count,
        [&] {
          return common::LineAtMemberEnd{value(l.first), value(l.second) - l.behind, overhang,
                                         l.hole->NumericValue(), value(l.length) - l.behind};
        },
        [&](double nearEdge) {
          common::writeLength(*l.first, nearEdge, precision);
          l.first->InputFlag(false);
          l.edited = 0;
        },
        imperial, l.edited != 0 || l.typed, l.held);
  }
}

}  // namespace tarnovell::dialogs
