#pragma once
// The bolt-line engine of the connection dialogs. A bolt line is a row or column of bolts across a plate or cleat
// leg: first edge + spacings + last edge fill the line's extent, and the count is one more than the spacings. The
// spacing list is a parameter holding blank-separated distances ("60 60"); the count follows it and it follows the
// count by one distance at a time.
//
// What differs between dialogs is a property of the line (its extent, the span a default group is laid over, the
// parameter held still while that group is written), not a copy of the rule.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/BoltGroupRules.h"
#include "platform/com/Variant.h"

namespace forms {
class SpinButton;
class TextBox;
}  // namespace forms

namespace host {
class ZeLMParamValue;
}

namespace common {

struct BoltLine {
  forms::TextBox* count = nullptr;  // the bolt count's text box
  std::shared_ptr<host::ZeLMParamValue> first, list, last;  // first edge, spacing list, last edge
  std::function<double()> extent;   // what first edge + spacings + last edge fill
  // Which edge the user typed last: 1 first, 2 last, 0 neither (may be null). Only the user's keys set it
  // (rememberTypedEdge); the rules below read it and never write it.
  int16_t* edited = nullptr;
  // The span the default group of two is laid over when the count changes on an empty list; the extent when empty.
  std::function<double()> defaultSpan;
  // Held still (display) while the default group is written, so its own handler does not answer; may be null.
  host::ZeLMParamValue* heldSpan = nullptr;

  // Takes the controls the extent reads (a plate width, a cleat length) before it is read; may be empty.
  std::function<void()> holdExtent;
  // Centred group: which edge is written first, at the display precision (the other takes the remainder).
  bool centreLastFirst = false;
  // How the edge rule writes the edge it computes, when not at the dialog's precision (a line that rounds its
  // computed edges first); may be empty.
  std::function<void(host::ZeLMParamValue& edge, double value)> writeEdge;
  // A list whose text reads as the number 0 ("0", "0 60") stands for one bolt: the count is written back as 1 (its
  // distances still count in the sum).
  bool zeroListIsOneBolt = false;

  // The default group of `count` bolts over a length, for a line whose list is empty (spacing the empty text for one
  // bolt); when empty, the two-bolt group of CalcDefaultBoltsSpacing.
  std::function<void(com::Variant& first, com::Variant& spacing, com::Variant& last, double length, int32_t count)>
      defaultGroup;
  // The solver writes the count back before it balances the edges (its handler may answer, nested), not after.
  bool countBeforeEdges = false;
  // The diameter of the line's holes; when given, one bolt more keeps every hole in the line's extent (see
  // spreadWhereHolesBreakOut). May be empty.
  std::function<double()> hole;
  // The end of the member the line bolts, standing this far past the line's start (HolesClearOfEnds, its `gap`): the
  // first hole stands clear of it as well. May be empty: the line's start is the only end.
  std::function<double()> memberEnd;

  double span() const { return defaultSpan ? defaultSpan() : extent(); }
};

// What the count rule needs of its dialog: the gates it lowers while it works and the display precision.
struct BoltLineGates {
  int16_t& countHandlersOn;  // lowered while a count rule runs (0), given back (-1) on every way out
  int16_t& edgeHandlersOn;   // lowered while the default group is written
  std::function<bool()> eventsOn;
  int16_t precision;  // display precision of written lengths
  bool imperial;
};

// Reads a spacing list through its parameter: the sum of its distances and its last index (-1 when empty).
double sumSpacingList(host::ZeLMParamValue& list, int16_t& lastIndex);
// A spacing list without its last distance: the parsed distances but the last, joined by single blanks.
std::string spacingListWithoutLast(host::ZeLMParamValue& list);
// Makes a non-empty spacing list (last index k) follow a count changed by one: one more appends a copy of the last
// distance, one fewer removes the last one; any other count leaves the list alone.
void listFollowsCount(forms::TextBox& count, host::ZeLMParamValue& list, int16_t k);

// One bolt more on a line whose list just grew by a copy of its last distance (`kBefore` its last index before, the
// edges it had `firstBefore` and `lastBefore`): where the edges balanced round the longer list would stand under the
// hole's radius, or the first hole across the end of the member the line bolts (`memberEnd`) (the copy took the room
// the edges had: 30 / 60 / 30 over 120 grew to 0 / 60 60 / 0, and the end holes were cut across the cleat's ends),
// the distances are made even between the edges the group had, to the display precision (`precision` decimals) and
// never wider, so the edges stay at least what they were. Where such distances would be under the hole's width (and
// cut the holes into each other), they are the least the holes need, the hole's width at the display precision, and
// the edges share what is left: any count whose holes fit on the line is laid. Where even that leaves no room for
// the end holes, the copy stays, and the line's check on Apply names the bound.
void spreadWhereHolesBreakOut(const BoltLine& line, int16_t kBefore, double firstBefore, double lastBefore,
                              int16_t precision);

// Writes a number into a parameter, shown at `precision`; its control's handler runs inside the write.
void writeLength(host::ZeLMParamValue& p, double v, int16_t precision);
// Writes a figure a rule worked out (half a leg for a spacing list) at the precision its box shows numbers at (its
// binding's, or the one the last write gave): the box never shows, nor a take stores, decimals past it. A write at −1
// shows every decimal of the figure (0.984251968503937 in a box bound to show two).
void writeAtShownPrecision(host::ZeLMParamValue& p, double v);

// The count rule of a line, after its count box changed: a count outside 1..100 is clamped (the handler then runs
// again); with an empty spacing list the default group is laid over the line's span, else the list follows the count
// by one distance. Returns true when the dialog's spacing rule must follow (re-centre the edges, write the count back),
// false when the default group was written or the gates were down.
bool boltCountChanged(const BoltLine& line, const BoltLineGates& gates);

// The edge rule of a line, after one edge changed (`typedFirst`: the first edge): the other edge takes the
// remainder of the extent after it and the spacings. Whether the edge is kept from now on is the edge memory's
// (rememberTypedEdge): a figure the dialog wrote is not the user's. The caller owns the gates (a handler answering its
// own write must not run this).
void edgeTyped(const BoltLine& line, bool typedFirst, int16_t precision);

// The edge memory of a line records what the user typed, and nothing else: a key that edits the text of `box`
// (forms::keyEditsText), a field that sets edge `edge` of the line (1 the first, 2 the last: the edge's own box, or one
// that stands for it, such as its distance from the beam's edge), makes `edited` name that edge. The dialog's own
// writes into an edge (a proposal, a default group, the rest an edge rule works out, a recount for a new length) leave
// it as it was, so a proposed edge keeps following what it depends on. Why: the recount for a new length marked the
// first edge as set, and the 30 a 120 cleat's rows were proposed from was held on a cleat typed 80: the last edge
// went to -10 and OK refused two rows that fit 10 / 60 / 10.
void rememberTypedEdge(forms::TextBox& box, int16_t& edited, int16_t edge);

// A line whose extent changed (a cleat's length typed): the edges balanced round its spacings by the edge memory
// (balanceEdges), the edge the user typed kept, an edge the dialog proposed following the new extent. The edge gate
// is lowered while it writes; nothing is done while events are off.
void extentChanged(const BoltLine& line, const BoltLineGates& gates);

// The spacing rule of a line, after its spacing list changed (or the count rule asked for it): the edge the user set
// last is kept and the other takes the remainder; when neither was set the group is centred. The count is written
// back as the list's length + 1. Lowers the edge gate while it writes; false (nothing done) while events are off.
bool spacingChanged(const BoltLine& line, const BoltLineGates& gates);

// The fit of a line to a new extent `length` (a cleat leg just recounted): with `defaultSplit` the spacing list takes
// one distance of half of it, rounded to 1 decimal in inches and to whole millimetres (halves to even), written as
// text, and the first edge half of what that distance leaves (written at `precision`): the group stands in the
// middle of the extent whatever the rounding; without it the edges follow the line's edge memory (`edited`): a last
// edge the user typed is kept and the first takes the rest, a group the dialog proposed is centred first. Then the
// last edge takes what the first edge (as read back) and the distances of the list leave, written at `precision`.
// The remainder is not tested: a list longer than the extent gives a negative edge. Every write is shown at once.
void fitToExtent(const BoltLine& line, double length, bool defaultSplit, int16_t precision, bool imperial);

// Whether a line's group, its count and spacings kept and centred on a new extent `extent` (a length typed), would
// cut a hole `hole` across an end of it, or across the end of the member it bolts `gap` past the line's start
// (HolesClearOfEnds): a group the dialog proposed is then proposed again for the new extent. Why: a 210 angle's group
// 52 / 106 / 52 kept its spacing on the angle typed 120, and its edges of 7 cut the 18 holes across the angle's ends.
bool groupOutgrowsExtent(const BoltLine& line, double extent, double gap, double hole);

// The edges balanced round spacings summing to `sum` over `extent`: the edge the user set last (`line.edited`) is
// taken from its control and kept, the other takes the rest; with neither, the group is centred (the line's centring
// properties say which edge is written first and whether it is taken back before the rest is worked out).
void balanceEdges(const BoltLine& line, double extent, double sum, int16_t precision);

// The solver of a line after an edit of its count, an edge or its list, as one routine: a count outside 1..100 is
// written back clamped (its handler answers); with the events on, the line's fields are taken, an empty list is laid
// out by the line's default group (unless an edge was just typed: `edgeTyped`) and the routine ends, else the list
// follows the count by one distance; then, while `idle` is up, the count is written back as the list's and the edges
// are balanced round the list. `idle` is lowered while the routine writes and is up again on every way out of the
// default group and the balance.
void recountLine(const BoltLine& line, int16_t& idle, bool eventsOn, bool edgeTyped, int16_t precision);

// One bolt fewer on a line, as a user would type it, while `clear` (the line's holes as its fields now stand, see
// HolesClearOfEnds) says no and more than one is left: each count written is answered by the line's own count rule,
// which lays the group again. The proposal that holds where a narrow leg's default group cuts a hole across the end
// of the member it bolts. True when the count changed.
bool fewerUntilHolesClear(forms::TextBox& count, const std::function<bool()>& clear);

// The count a spin step gives a bolt count `count`: `count` + `step` clamped to 1..100 (`inItsDirection`: only at the
// bound the step runs towards, so -5 stepped up gives -4). Worked out before anything is written: a count's own
// handler answers every text written into it, and a line given 0 bolts lays its default group of two, so a step down
// from one that wrote 0 first gave two (on a 3 in. leg their first hole cut 0.03 in. across the secondary's end).
double SteppedBoltCount(double count, int step, bool inItsDirection = false);

// A line whose columns stand from a leg's heel, the end of the member they bolt `gap` past the heel, as its fields
// now stand: its edges from the heel and from the leg's far end, and the leg's width they fill.
struct LineAtMemberEnd {
  double nearEdge = 0, farEdge = 0, gap = 0, hole = 0, extent = 0;
};
// What a line's count was before its member's end took bolts from it, kept by the dialog per line: the count the
// dialog proposed or the user gave (`wanted`) and the line as the routine below left it. While the line still stands
// as left, the bolts taken are only held back, and come back as far as they fit again; any other change of the line
// (a count or an edge typed, a new section laid) makes what it then holds the count wanted.
struct HeldBackBolts {
  int wanted = 0;
  int leftCount = 0;  // 0: nothing held back
  double leftNear = 0, leftFar = 0;
};
// The proposal of a line whose member's end moved against it (a new section, a gap typed): one bolt fewer while a
// hole is cut across an end (fewerUntilHolesClear); where the lone bolt left still is, it is set where its hole lies
// in the member (LoneBoltClearOfEnd) by `writeNear`, which writes the near edge as a user would type it (the line's
// edge rule gives the far one the rest). Bolts held back for an end that has moved away again (a wide gap typed
// smaller) come back first: the count wanted is written again, as a user would type it, and taken down only as far
// as the holes need (a 50 leg's two columns, one left for the gap 20, are two again for the gap 5); where none of
// those counts holds, the line is put back as it was left before the proposal goes on. Where no bolt's
// hole fits in the member's part of the leg at all, nothing is changed: the line stays for Apply and OK to refuse. A
// line with an edge the user set (`edgeTyped`) is the user's and stays as it is, for Apply and OK to judge; the lone
// bolt's place is the dialog's proposal, so `writeNear` clears the line's memory of a typed edge after it writes.
// True when the line changed.
bool holesClearOfMemberEnd(forms::TextBox& count, const std::function<LineAtMemberEnd()>& read,
                           const std::function<void(double)>& writeNear, bool imperial, bool edgeTyped,
                           HeldBackBolts& held);

// The spin buttons beside a bolt count (clamped to 1..100) and beside a plain number (unclamped).
void stepBoltCount(forms::TextBox& box, int step);
void stepNumber(forms::TextBox& box, int step);
// Wires a spin button to step the count box / the number box by one.
void spinsBoltCount(forms::SpinButton& spin, forms::TextBox& box);
void spinsNumber(forms::SpinButton& spin, forms::TextBox& box);

}  // namespace common
