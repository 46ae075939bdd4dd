// The bolt-line engine: default group, spacing lists and the count rule shared by the connection dialogs.
#include "common/dialog/BoltLine.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/ValueRanges.h"
#include "common/dialog/FlagOnExit.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "platform/forms/SpinButton.h"
#include "platform/forms/TextBox.h"

namespace common {

double sumSpacingList(host::ZeLMParamValue& list, int16_t& lastIndex) {
  std::vector<double> d;
  lastIndex = -1;
  // A list too long for the host's 16-bit index is refused by the host: while the user types, it sums as no list
  // (Apply and OK refuse it with its range), and no position beyond what the host checked is read.
  try {
    list.ParseSpacingList(com::Variant(list.Value().toString()), d, lastIndex);
  } catch (const com::ComError&) {
    lastIndex = -1;
    return 0;
  }
  double s = 0;
  for (int16_t i = 0; i <= lastIndex && i < static_cast<int16_t>(d.size()); ++i) s += d[i];
  return s;
}

// Rebuilt from what the list parses to, so trailing zeros or double blanks in the user's text cannot make the cut
// land inside another distance.
std::string spacingListWithoutLast(host::ZeLMParamValue& list) {
  std::vector<double> d;
  int16_t k = -1;
  try {
    list.ParseSpacingList(com::Variant(list.Value().toString()), d, k);
  } catch (const com::ComError&) {
    return list.Value().toString();  // a list the host cannot index is left as the user wrote it
  }
  std::string out;
  for (int16_t i = 0; i < k && i < static_cast<int16_t>(d.size()); ++i) {
    if (!out.empty()) out += ' ';
    out += vb::CStr(d[i]);
  }
  return out;
}

// Any count but one more or one fewer leaves the list alone: the spacing handler then writes back the count the
// list stands for.
void listFollowsCount(forms::TextBox& count, host::ZeLMParamValue& list, int16_t k) {
  auto countValue = [&] { return vb::Val(count.Text()); };
  std::vector<double> d;
  int16_t k0 = -1;
  list.ParseSpacingList(com::Variant(list.Value().toString()), d, k0);
  if (k < 0 || k >= static_cast<int16_t>(d.size())) return;
  const std::string last = vb::CStr(d[k]);
  if (countValue() - 2 > k) {
    while (countValue() - 3 == k) {
      const int16_t before = k;
      list.HoldDisplay(true);
      list.Text(com::Variant(list.Value().toString() + " " + last));
      (void)sumSpacingList(list, k);
      list.HoldDisplay(false);
      if (k == before) break;  // a list that does not grow would loop for ever
    }
  }
  if (k != -1 && countValue() - 1 == k) {
    list.HoldDisplay(true);
    list.Text(com::Variant(spacingListWithoutLast(list)));
    list.HoldDisplay(false);
  }
}

void spreadWhereHolesBreakOut(const BoltLine& line, int16_t kBefore, double firstBefore, double lastBefore,
                              int16_t precision) {
  if (!line.hole || !line.extent) return;
  host::ZeLMParamValue& list = *line.list;
  int16_t k = -1;
  const double sum = sumSpacingList(list, k);
  if (k <= kBefore || kBefore < 0) return;
  const double hole = line.hole(), extent = line.extent();
  const int16_t edited = line.edited ? *line.edited : 0;
  double firstEdge = (extent - sum) / 2, lastEdge = firstEdge;
  if (edited == 1) {
    firstEdge = line.first->NumericValue();
    lastEdge = (extent - firstEdge) - sum;
  } else if (edited == 2) {
    lastEdge = line.last->NumericValue();
    firstEdge = (extent - lastEdge) - sum;
  }
  const double gap = line.memberEnd ? line.memberEnd() : 0.0;
  if (!(hole > 0) || HolesClearOfEnds(firstEdge, lastEdge, gap, hole)) return;
  const int decimals = std::max<int16_t>(precision, 0);
  const double scale = std::pow(10.0, decimals);
  // Where no even spacing between the edges the group had keeps the holes apart, the least that does, the edges then
  // sharing what is left; where the count does not fit at all, the copy stays for OK to refuse with the bound.
  const std::optional<double> spacing = EvenSpacingHolesApart(
      std::floor((extent - firstBefore - lastBefore) / (k + 1) * scale + 1e-9) / scale, k + 1, extent, gap, hole,
      decimals);
  if (!spacing) return;
  // An edge the line keeps stays where it is: the spacings fit beside it or the copy stays.
  const double spread = *spacing * (k + 1);
  if (edited == 1 && !HolesClearOfEnds(firstEdge, extent - firstEdge - spread, gap, hole)) return;
  if (edited == 2 && !HolesClearOfEnds(extent - lastEdge - spread, lastEdge, gap, hole)) return;
  std::string text;
  for (int16_t i = 0; i <= k; ++i) text += (i ? " " : "") + vb::CStr(*spacing);
  list.HoldDisplay(true);
  list.Text(com::Variant(text));
  list.HoldDisplay(false);
}

void writeLength(host::ZeLMParamValue& p, double v, int16_t precision) {
  p.SetNumericValue(com::Variant(v), precision);
}

void writeAtShownPrecision(host::ZeLMParamValue& p, double v) { writeLength(p, v, p.DisplayPrecision()); }

bool boltCountChanged(const BoltLine& line, const BoltLineGates& gates) {
  forms::TextBox& count = *line.count;
  host::ZeLMParamValue& list = *line.list;
  const double v = vb::Val(count.Text());
  if (v < 1 || v > 100) {
    count.setText(v < 1 ? "1" : "100");
    return true;
  }
  FlagOnExit<int16_t> reopenCounts(gates.countHandlersOn, 0, -1);
  if (!gates.eventsOn()) return true;
  list.HoldDisplay(true);
  int16_t k = -1;
  (void)sumSpacingList(list, k);
  if (k != -1) {
    const double first = line.first->NumericValue(), last = line.last->NumericValue();
    listFollowsCount(count, list, k);
    spreadWhereHolesBreakOut(line, k, first, last, gates.precision);
    return true;
  }
  if (gates.edgeHandlersOn == 0) return false;
  FlagOnExit<int16_t> reopenEdges(gates.edgeHandlersOn, 0, -1);
  if (line.heldSpan) line.heldSpan->HoldDisplay(true);
  com::Variant e1, d, e2;
  const double span = line.span();
  CalcDefaultBoltsSpacing(e1, d, e2, span, gates.imperial);
  double first = e1.toDouble(), spacing = d.toDouble();
  // Where the default pair cuts a hole across the end of the member the line bolts or of the line, the pair at the
  // spacing that keeps its holes apart, in the member's part of the line, wherever two holes fit there. Why: on a
  // secondary turned 30 degrees a 150 angle's web bolts, one made two, stood 13 / 26 / 13 with the web's end 13
  // along, and moved clear of it the last hole was cut across the angle's end.
  const double hole = line.hole ? line.hole() : 0.0, gap = line.memberEnd ? line.memberEnd() : 0.0;
  if (hole > 0 && !HolesClearOfEnds(first, span - first - spacing, gap, hole))
    if (const auto apart = EvenSpacingHolesApart(spacing, 1, span, gap, hole, std::max<int16_t>(gates.precision, 0))) {
      spacing = *apart;
      first = ShownLowerBound(gap + (span - gap - spacing) / 2, std::max<int16_t>(gates.precision, 0));
    }
  writeLength(*line.first, first, gates.precision);
  writeLength(list, spacing, gates.precision);
  writeLength(*line.last, (span - first) - spacing, gates.precision);
  line.first->HoldDisplay(false);
  list.HoldDisplay(false);
  line.last->HoldDisplay(false);
  return false;
}

void edgeTyped(const BoltLine& line, bool typedFirst, int16_t precision) {
  host::ZeLMParamValue& typed = typedFirst ? *line.first : *line.last;
  host::ZeLMParamValue& other = typedFirst ? *line.last : *line.first;
  typed.HoldDisplay(true);
  if (line.holdExtent) line.holdExtent();
  line.list->HoldDisplay(true);
  int16_t k = -1;
  const double s = sumSpacingList(*line.list, k);
  const double rest = (line.extent() - typed.NumericValue()) - s;
  if (line.writeEdge)
    line.writeEdge(other, rest);
  else
    writeLength(other, rest, precision);
  other.HoldDisplay(false);
}

void rememberTypedEdge(forms::TextBox& box, int16_t& edited, int16_t edge) {
  box.KeyDown.subscribe([&edited, edge](int16_t& keyCode, int16_t) {
    if (forms::keyEditsText(keyCode)) edited = edge;
  });
}

void extentChanged(const BoltLine& line, const BoltLineGates& gates) {
  FlagOnExit<int16_t> reopen(gates.edgeHandlersOn, 0, -1);
  if (!gates.eventsOn()) return;
  line.list->HoldDisplay(true);
  int16_t k = -1;
  const double s = sumSpacingList(*line.list, k);
  if (line.holdExtent) line.holdExtent();
  balanceEdges(line, line.extent(), s, gates.precision);
}

bool groupOutgrowsExtent(const BoltLine& line, double extent, double gap, double hole) {
  int16_t k = -1;
  const double edge = (extent - sumSpacingList(*line.list, k)) / 2;
  return !HolesClearOfEnds(edge, edge, gap, hole);
}

void balanceEdges(const BoltLine& line, double w, double s, int16_t precision) {
  const int16_t edited = line.edited ? *line.edited : 0;
  if (edited == 1 || edited == 2) {
    host::ZeLMParamValue& kept = edited == 1 ? *line.first : *line.last;
    host::ZeLMParamValue& other = edited == 1 ? *line.last : *line.first;
    kept.HoldDisplay(true);
    writeLength(other, (w - kept.NumericValue()) - s, precision);
    other.HoldDisplay(false);
    return;
  }
  host::ZeLMParamValue& a = line.centreLastFirst ? *line.last : *line.first;
  host::ZeLMParamValue& b = line.centreLastFirst ? *line.first : *line.last;
  writeLength(a, (w - s) / 2, precision);
  a.HoldDisplay(false);
  // The other edge is the rest of the first as its box shows it, so the two edges and the spacings add up to the
  // extent in the figures the dialog shows and the connection stores.
  a.HoldDisplay(true);
  writeLength(b, (w - s) - a.NumericValue(), precision);
  b.HoldDisplay(false);
}

bool spacingChanged(const BoltLine& line, const BoltLineGates& gates) {
  // Also when raised inside another handler that had lowered it: that handler's later writes meet an open gate.
  FlagOnExit<int16_t> reopen(gates.edgeHandlersOn, 0, -1);
  if (!gates.eventsOn()) return false;
  line.list->HoldDisplay(true);
  int16_t k = -1;
  const double s = sumSpacingList(*line.list, k);
  if (line.zeroListIsOneBolt && vb::Val(line.list->Value().toString()) == 0) k = -1;
  if (line.holdExtent) line.holdExtent();
  balanceEdges(line, line.extent(), s, gates.precision);
  line.count->setText(std::to_string(k + 2));
  return true;
}

namespace {

// A value the dialog worked out itself: stored, marked as not taken from the control, shown.
void writeWorkedOut(host::ZeLMParamValue& p, const com::Variant& v, int16_t precision) {
  if (v.isString())
    p.Text(v);
  else
    p.SetNumericValue(v, precision);
  p.FromControl(false);
  p.Refresh();
}

}  // namespace

void recountLine(const BoltLine& line, int16_t& idle, bool eventsOn, bool edgeTyped, int16_t precision) {
  forms::TextBox& count = *line.count;
  host::ZeLMParamValue& list = *line.list;
  const double c = vb::Val(count.Text());
  if (c < 1) {
    count.setText("1");
  } else if (c > 100) {
    count.setText("100");
  } else if (eventsOn) {
    line.first->HoldDisplay(true);
    list.HoldDisplay(true);
    line.last->HoldDisplay(true);
    if (line.holdExtent) line.holdExtent();
    int16_t k = -1;
    (void)sumSpacingList(list, k);
    if (k == -1 && !edgeTyped) {
      // A fresh line: the default group of its count.
      if (idle != 0) {
        FlagOnExit<int16_t> writing(idle, 0, -1);
        com::Variant f, d, l;
        const double L = line.span();
        if (line.defaultGroup)
          line.defaultGroup(f, d, l, L, static_cast<int32_t>(c));
        else
          CalcDefaultBoltsSpacing(f, d, l, L, false);
        writeWorkedOut(*line.first, f, precision);
        writeWorkedOut(list, d, precision);
        writeWorkedOut(*line.last, l, precision);
      }
      idle = -1;
      return;
    }
    const double first = line.first->NumericValue(), last = line.last->NumericValue();
    listFollowsCount(count, list, k);
    spreadWhereHolesBreakOut(line, k, first, last, precision);
  }
  if (idle == 0) return;
  FlagOnExit<int16_t> writing(idle, 0, -1);
  const double L = line.extent();
  int16_t k = -1;
  const double s = sumSpacingList(list, k);
  if (line.countBeforeEdges) count.setText(std::to_string(k + 2));
  balanceEdges(line, L, s, precision);
  if (!line.countBeforeEdges) count.setText(std::to_string(k + 2));
}

void fitToExtent(const BoltLine& line, double length, bool defaultSplit, int16_t precision, bool imperial) {
  com::ResumeNext rn;
  host::ZeLMParamValue& list = *line.list;
  if (defaultSplit) {
    // The edges share what the rounded distance leaves: a quarter of the length beside a rounded half stood the
    // group off the leg's middle (4.72 in: 1.18 / 2.4 / 1.14), and a side read from a member's axes then moved it.
    const double spacing = vb::Round(length * 0.5, imperial ? 1 : 0);
    rn([&] { writeWorkedOut(*line.first, com::Variant((length - spacing) / 2), precision); });
    rn([&] { writeWorkedOut(list, com::Variant(vb::CStr(spacing)), precision); });
  }
  // What the list's box shows is what the line holds (the text just written, or what the user left there).
  double sum = 0;
  rn([&] {
    auto* box = dynamic_cast<forms::TextBox*>(list.Control());
    std::vector<double> d;
    int16_t k = -1;
    list.ParseSpacingList(com::Variant(box ? box->Text() : list.Value().toString()), d, k);
    for (int16_t i = 0; i <= k && i < static_cast<int16_t>(d.size()); ++i) sum += d[static_cast<std::size_t>(i)];
  });
  bool empty = false;
  rn.get(empty, [&] { return list.Value().toString().empty(); });
  // The edges follow by the line's edge memory: the last edge the user typed is kept, edges the dialog proposed are
  // centred on the new extent; a first edge typed, and a line without a memory, keep the first edge.
  const int16_t memory = defaultSplit || !line.edited ? 1 : *line.edited;
  if (memory == 2) {
    rn([&] { writeWorkedOut(*line.first, com::Variant((length - line.last->NumericValue()) - sum), precision); });
    return;
  }
  if (memory != 1) rn([&] { writeWorkedOut(*line.first, com::Variant((length - sum) / 2), precision); });
  rn([&] {
    const double first = line.first->NumericValue();
    writeWorkedOut(*line.last, com::Variant(empty ? length - first : (length - first) - sum), precision);
  });
}

double SteppedBoltCount(double count, int step, bool inItsDirection) {
  const double next = count + step;
  if (!inItsDirection) return std::clamp(next, 1.0, 100.0);
  if (step > 0) return std::min(next, 100.0);
  return step < 0 ? std::max(next, 1.0) : next;
}

void stepBoltCount(forms::TextBox& box, int step) { box.setText(vb::CStr(SteppedBoltCount(vb::Val(box.Text()), step))); }

void stepNumber(forms::TextBox& box, int step) { box.setText(vb::CStr(vb::Val(box.Text()) + step)); }

void spinsBoltCount(forms::SpinButton& spin, forms::TextBox& box) {
  spin.SpinUp = [&box] { stepBoltCount(box, +1); };
  spin.SpinDown = [&box] { stepBoltCount(box, -1); };
}

void spinsNumber(forms::SpinButton& spin, forms::TextBox& box) {
  spin.SpinUp = [&box] { stepNumber(box, +1); };
  spin.SpinDown = [&box] { stepNumber(box, -1); };
}

bool fewerUntilHolesClear(forms::TextBox& count, const std::function<bool()>& clear) {
  bool fewer = false;
  for (int n = static_cast<int>(vb::Val(count.Text())); n > 1 && !clear(); --n) {
    count.setText(std::to_string(n - 1));
    fewer = true;
  }
  return fewer;
}

bool holesClearOfMemberEnd(forms::TextBox& count, const std::function<LineAtMemberEnd()>& read,
                           const std::function<void(double)>& writeNear, bool imperial, bool edgeTyped,
                           HeldBackBolts& held) {
  const auto countNow = [&count] { return static_cast<int>(vb::Val(count.Text())); };
  {
    const LineAtMemberEnd l = read();
    const bool asLeft = held.leftCount != 0 && countNow() == held.leftCount && l.nearEdge == held.leftNear &&
                        l.farEdge == held.leftFar;
    if (!asLeft) held = HeldBackBolts{countNow(), 0, 0, 0};
  }
  if (edgeTyped) return false;
  // The line as this routine leaves it: what it holds back stays held while the line stands so.
  const auto leave = [&](bool changed) {
    const LineAtMemberEnd l = read();
    if (countNow() < held.wanted) held = HeldBackBolts{held.wanted, countNow(), l.nearEdge, l.farEdge};
    else held = HeldBackBolts{countNow(), 0, 0, 0};
    return changed;
  };
  auto clear = [&read] {
    const LineAtMemberEnd l = read();
    return HolesClearOfEnds(l.nearEdge, l.farEdge, l.gap, l.hole);
  };
  bool changed = false;
  if (held.leftCount != 0 && held.wanted > held.leftCount) {
    // Worth trying only where the count wanted, laid as the line lays it, keeps its holes clear; else the line
    // stays as it was left.
    const int before = countNow();
    const double nearBefore = read().nearEdge;
    count.setText(std::to_string(held.wanted));
    if (clear()) return leave(true);
    fewerUntilHolesClear(count, clear);
    if (clear()) return leave(countNow() != before);
    // No count from the one wanted down holds: the line goes back as it was left, not as its count rule lays it
    // again. Why: a bent plate's radius typed 30 left no room for the lone column kept 35 from the heel, and the
    // count rule, laying it again, put it at 25, further into the bend.
    count.setText(std::to_string(before));
    writeNear(nearBefore);
  }
  if (clear()) return leave(changed);
  {
    const LineAtMemberEnd l = read();
    if (!LoneBoltClearOfEnd(l.extent, l.gap, l.hole, imperial)) return leave(changed);
  }
  const bool fewer = fewerUntilHolesClear(count, clear);
  if (countNow() != 1 || clear()) return leave(changed || fewer);
  const LineAtMemberEnd l = read();
  const std::optional<double> lone = LoneBoltClearOfEnd(l.nearEdge + l.farEdge, l.gap, l.hole, imperial);
  if (!lone) return leave(changed || fewer);
  writeNear(*lone);
  return leave(true);
}

}  // namespace common
