#pragma once
// How a group of bolts is laid along a cleat: first edge + spacings + last edge fill its length. The rules the
// connection dialogs lay a line by when nothing the user typed says otherwise, written once for the dialogs and for
// the host's defaults service, which brings a group in line with a cleat length the recalculator changed. Header
// only: the host stand-in reaches it without linking a library's code.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "common/ValueRanges.h"
#include "platform/com/Variant.h"
#include "platform/com/vb.h"

namespace common {

// The default group of two bolts over `length`. Imperial: a quarter, a half and the rest. Metric: whole millimetres,
// edges a rounded quarter of the rounded length, the spacing a rounded half set so that the three sum to the length
// (150 -> 38 / 74 / 38, 130 -> 32 / 66 / 32). Metric results are Long values, imperial ones Double.
inline void CalcDefaultBoltsSpacing(com::Variant& edge1, com::Variant& spacing, com::Variant& edge2, double length,
                                    bool imperial) {
  if (imperial) {
    const double e1 = length * 0.25;
    const double s = length * 0.5;
    edge1 = com::Variant(e1);
    spacing = com::Variant(s);
    edge2 = com::Variant((length - e1) - s);
    return;
  }
  const double a = vb::Round(length);
  const int32_t e1 = static_cast<int32_t>(vb::Round(a * 0.25));
  int32_t s = static_cast<int32_t>(vb::Round(a * 0.5));
  const int32_t e2 = static_cast<int32_t>(vb::Round(a * 0.25));
  if (e1 + s + e2 > a)
    --s;
  else if (e1 + s + e2 < a)
    ++s;
  edge1 = com::Variant(e1);
  spacing = com::Variant(s);
  edge2 = com::Variant(e2);
}

// A group laid again over a cleat whose length changed.
struct BoltGroupFit {
  double first = 0;
  std::vector<double> spacings;
  double last = 0;
  bool defaultGroup = false;  // the group was laid as the default group of two (its count is now 2)
};

// The group keeps its count and spacings, centred on the new length (the dialogs' rule for a line whose spacings
// changed with no edge typed), when both edges stay at least as wide as the narrower of the two it had or as the
// default group's quarter of the length, whichever is less: the spacings the detailer chose with the edges he
// accepted. Otherwise it no longer fits and is laid as the default group of two over the length (the dialogs' rule for
// a cleat whose length a new section gave). The first edge is rounded to `precision` decimals and the last takes the
// rest, so the three add up to the length as stored.
inline BoltGroupFit FitBoltGroup(double first, const std::vector<double>& spacings, double last, double length,
                                 int16_t precision, bool imperial) {
  const double sum = std::accumulate(spacings.begin(), spacings.end(), 0.0);
  const double narrowest = std::max(0.0, std::min({first, last, length / 4}));
  BoltGroupFit fit;
  const double centred = vb::Round((length - sum) / 2, precision);
  if (length - sum - centred >= narrowest && centred >= narrowest) {
    fit.first = centred;
    fit.spacings = spacings;
    fit.last = (length - sum) - centred;
    return fit;
  }
  com::Variant e1, s, e2;
  CalcDefaultBoltsSpacing(e1, s, e2, length, imperial);
  fit.first = e1.toDouble();
  fit.spacings = {s.toDouble()};
  fit.last = (length - fit.first) - fit.spacings[0];
  fit.defaultGroup = true;
  return fit;
}

// Whether a line's holes lie in the material of a member whose end stands `gap` past the line's near end (a beam's
// end set back from the cleat's heel) and of the leg that ends at its far end: the near bolt at least the hole's
// radius beyond the member's end, the far one the radius short of the leg's end. Why: the default group of two over a
// 50 leg stood its first column 2 beyond a beam's end set back 10, and its 18 hole took 7 out of the end of the web.
inline bool HolesClearOfEnds(double nearEdge, double farEdge, double gap, double hole) {
  constexpr double kSlack = 1e-9;
  return nearEdge - gap >= hole / 2 - kSlack && farEdge >= hole / 2 - kSlack;
}

// The even spacing of `gaps` distances laid along a line `length` long, the end of the member it bolts `gap` past its
// start, holes `hole` wide: `even` where it keeps the holes apart and leaves them room between the member's end and
// the line's far end, else the least that keeps them apart (the hole's width at `decimals` places, rounded up), the
// edges left to share the rest; nothing where the holes fit there at no spacing. Why: three 18 holes on the 65 a 150
// angle gives its web bolts had no even spacing between the edges the pair had (16 / 33 / 16), and the copy of the
// last distance cut the end holes across the angle's end, where 14.5 / 18 18 / 14.5 holds them.
inline std::optional<double> EvenSpacingHolesApart(double even, int gaps, double length, double gap, double hole,
                                                   int decimals) {
  const double widest = length - gap - hole;
  if (even >= hole && even * gaps <= widest + 1e-9) return even;
  const double least = ShownLowerBound(hole, decimals);
  if (least * gaps > widest + 1e-9) return std::nullopt;
  return least;
}

// The least spacing along a line at which two neighbouring holes stand apart: two equal parallel holes, each its
// `diameter` swept along a slot `slotLength` long (0: round) turned from the line so that `slotCosToLine` is the
// cosine between them. The one hole's centre segment seen from the other's is the segment [-L, L] along the slot, and
// the two stand apart while the point `spacing` along the line is at least the diameter from it: s·sin where s·cos
// stays within L, else the distance to the segment's end. That distance grows with s, so the least spacing solves it
// equal to the diameter. A slot along the line gives diameter + length, one across it the diameter. Why: 18 holes in
// slots 20 long turned 45° stand clear of each other 30 apart (3.3 between their rims), and judging them by their
// reach along the line (32.1) refused them.
inline double LeastSpacingApart(double diameter, double slotLength = 0, double slotCosToLine = 1) {
  const double c = std::clamp(std::fabs(slotCosToLine), 0.0, 1.0);
  const double l = std::max(0.0, slotLength);
  const double sn = std::sqrt(std::max(0.0, 1 - c * c));
  if (!(l > 0) || !(diameter > 0)) return std::max(0.0, diameter);
  if (diameter * c <= l * sn) return diameter / sn;  // the point stays beside the segment: s·sin = d
  return l * c + std::sqrt(std::max(0.0, diameter * diameter - l * l * sn * sn));  // past the segment's end
}
// Whether the neighbouring holes of one line stand apart (LeastSpacingApart), two rims just touching allowed. A list
// of the one distance 0 is a line of one bolt. Why: a stored column spacing of 10 under 22 holes was built, the two
// holes sharing 12 of the leg between them.
inline bool HolesApartAt(double spacing, double diameter, double slotLength = 0, double slotCosToLine = 1) {
  return spacing >= LeastSpacingApart(diameter, slotLength, slotCosToLine) - 1e-6;  // spacings as typed
}
inline bool HolesApartAlongLine(const std::vector<double>& spacing, double diameter, double slotLength = 0,
                                double slotCosToLine = 1) {
  if (spacing.size() == 1 && spacing[0] == 0) return true;
  return std::all_of(spacing.begin(), spacing.end(),
                     [&](double d) { return HolesApartAt(d, diameter, slotLength, slotCosToLine); });
}

// Where a rolled angle's leg turns flat, measured from its heel: past the other leg's thickness and the root's radius
// (the section's figures, in the drawing). A hole's centre stands at least its radius further out, as a hole stands
// off a member's end set back from the heel (HolesClearOfEnds, its `gap`). Why: the default group of two over the
// 50 leg of an L 50x5 (thickness 5, root 7) stood its first column 13 from the heel, and its 18 hole reached 8 into
// the root and the other leg; the flat begins at 12, so the centre belongs 21 or more from the heel.
inline double AngleFlatFromHeel(double otherLegThickness, double rootRadius) {
  return std::max(otherLegThickness, 0.0) + std::max(rootRadius, 0.0);
}

// Plates folded between a main member's face and a secondary web that meet at a skew: the cleat on the acute side is
// folded to less than a right angle, and each of its legs leans over the other. `opening` is that cleat's angle
// (radians; a right angle where the faces meet square). A line of bolts through both cleats' legs on the web is
// measured from the heel on one face of the web; the other heel lies on the other face, the web's thickness seen along
// the skew away (`shift`), and the acute cleat's heel always the farther out along the web. So the acute cleat's heel
// stands `ahead` of the measuring heel along the line (0 when it is the measuring one) and the obtuse cleat's `behind`
// it (0 when that one is): a line that just fits one cleat cut its hole 5.1 across the other's toe.
struct AcuteFold {
  double opening = std::numbers::pi / 2;
  double ahead = 0, behind = 0;
};
// The faces meet square within the pair's own square tolerance (0.01 rad): no leg leans over the other.
inline constexpr double kFoldSquareTolerance = 0.01;
// `measuredSide` points from the web's middle to the face the line is measured from, `away` along the secondary
// member away from the main one; the normals in either sense.
inline AcuteFold AcuteFoldBetween(const std::array<double, 3>& mainFaceNormal, const std::array<double, 3>& webNormal,
                                  double webThickness, const std::array<double, 3>& measuredSide,
                                  const std::array<double, 3>& away) {
  const auto dot = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  };
  const double lengths = std::sqrt(dot(mainFaceNormal, mainFaceNormal) * dot(webNormal, webNormal));
  if (!(lengths > 0)) return {};
  const double c = std::min(1.0, std::fabs(dot(mainFaceNormal, webNormal)) / lengths);
  AcuteFold fold;
  fold.opening = std::acos(c);
  if (!(fold.opening < std::numbers::pi / 2 - kFoldSquareTolerance)) return fold;
  const double shift = webThickness * c / std::sin(fold.opening);
  // The measuring cleat's main leg runs along the main face away from the web, towards the measured side: acute where
  // that leans towards the secondary member.
  const double n2 = dot(mainFaceNormal, mainFaceNormal);
  const double k = dot(measuredSide, mainFaceNormal) / n2;
  std::array<double, 3> leg{};
  for (int i = 0; i < 3; ++i) leg[i] = measuredSide[i] - k * mainFaceNormal[i];
  if (dot(leg, away) > 0) fold.behind = shift;
  else fold.ahead = shift;
  return fold;
}

// How far from a folded cleat's heel (its outer corner) the other leg stands over a leg: folded to an acute `opening`
// the other leg, `otherLeg` long and `thickness` thick, leans over this one out to the inner corner of its free end.
// A bolt under it could neither be put in nor its nut turned, and its hole's line runs through that leg: at 45
// degrees a 120 leg of 8 plate stands over the first 90.5 of the other, where the default columns stood 30 and 90 from
// the heel. Square or wider nothing leans over (0). Holes clear it as they clear a member's end set back from the heel
// (HolesClearOfEnds, its `gap`).
inline double FoldedLegOverhang(double opening, double otherLeg, double thickness) {
  if (!(opening < std::numbers::pi / 2 - kFoldSquareTolerance)) return 0.0;
  return otherLeg * std::cos(opening) + thickness * std::sin(opening);
}

// What a bolt's head and its nut take past the faces its grip ends at, from its diameter (the host's bolt data hold
// no more; a bolt of no known diameter is taken as large as its hole): the head 0.7 diameters high; on the other face
// a washer and the nut on it, 1.1 diameters together, and the bolt's end standing past the nut (a thread pitch or
// two, with the bolt's length rounded up to its step: 0.4), 1.5 diameters in all. Across, the washer and the nut's
// and the head's corners stand 0.95 diameters from the bolt's line (an M16 washer 30 across, a heavy nut 29.6 across
// its corners); the end only half a diameter. Either face may take the head, as the fitter enters the bolt from the
// side that suits. The room a wrench or a socket needs around the nut, and the bolt's length to be entered along its
// line, are not counted: a fitter finds them by tilting or by turning the head instead. Why: a room of a hole's
// diameter along the line alone passed a nut whose washer rim stood 9 inside a main web met at 30 degrees, and one
// of 2.2 diameters each side asked a stiffener turned 80 degrees to widen from 90 to 209 for room no bolt takes.
struct BoltEnds {
  double head = 0;        // the head's height
  double nut = 0;         // the washer and the nut on it
  double end = 0;         // the washer, the nut and the bolt's end past it
  double radius = 0;      // the washer's, the head's and the nut's reach from the bolt's line
  double endRadius = 0;   // the bolt's end's
};
inline BoltEnds BoltEndsOf(double hole, double bolt) {
  const double d = bolt > 0 ? bolt : hole;
  return {0.7 * d, 1.1 * d, 1.5 * d, 0.95 * d, 0.5 * d};
}

// How far from its line a bolt takes room, along a line square to it: its hole's reach along that line (a slot drawn
// out along it reaches further) or the rim of its washer, head and nut (BoltEndsOf), whichever reaches further. A body
// standing on the face the bolt passes must stay beyond it. Why: two cleats bolted each to one web from its two faces,
// as near as kept one cleat's holes clear of the other cleat, had that cleat's leg 5 inside the rims of the washers
// and nuts the holes took on its face.
inline double BoltRoomReach(double holeReach, double hole, double bolt) {
  return std::max(holeReach, BoltEndsOf(hole, bolt).radius);
}

// How far from a rolled angle's heel a line of bolts across one leg must stand for the washer, the head and the nut
// on the leg's inner face (BoltEndsOf) to sit on it beside the other leg, `otherLeg` thick: their rim's reach beyond
// that leg. Why: an M30 (its washer 57 across) 25 from the heel of an L 50x5 had the other leg 8.5 inside its rim, so
// neither washer nor nut sat flat; 34 keeps them clear.
inline double LeastLineBesideOtherLeg(double otherLeg, double hole, double bolt) {
  return std::max(otherLeg, 0.0) + BoltEndsOf(hole, bolt).radius;
}

// The flat beyond which a line's holes must stand (as HolesClearOfEnds and the lines across a leg take it) for the
// hole to lie on a rolled leg's flat, `flat` from the heel (AngleFlatFromHeel), and for the bolt's washer, head and nut
// to stand clear of the other leg (LeastLineBesideOtherLeg): the further of the two.
inline double FlatForBoltEnds(double flat, double otherLeg, double hole, double bolt) {
  if (!(otherLeg > 0)) return flat;
  return std::max(flat, LeastLineBesideOtherLeg(otherLeg, hole, bolt) - hole / 2);
}

// The same room where the body's face stands close to the bolt whatever the angle, its rims as well as its head: the
// line where the faces meet at least the washer's rim (BoltEndsOf's radius) from the bolt on a square meeting, and
// the head's rise over the cotangent further at an acute one. Why: StifAngVert's column 10 from the toe of an
// L 100x10 whose toe came 0.7 short of the main web had that web 4.5 inside the nut's rim, on a square pair.
inline double LeastDistanceForRimRoom(double angle, double beyond, const BoltEnds& ends) {
  if (!(angle > 0)) return std::numeric_limits<double>::infinity();
  if (!(angle < std::numbers::pi / 2)) return ends.radius;
  return ends.radius + (ends.head + beyond) / std::tan(angle);
}

// A bolt square to a plate whose face meets another body's face at `angle` (radians, the acute one between them),
// the bolt's grip ending `beyond` past that face (the plate's face itself: 0): how far along the plate from the line
// where the faces meet the bolt must stand for its head (`ends`, the one facing that body: the nut takes the free
// face) to clear the other face. Along the bolt's line the other face draws nearer by the cotangent of the angle per
// unit of the plate, and the head's rim stands its radius nearer the meeting line than the bolt: at 15 degrees a 10
// plate bolted 50 from that line had an 18 hole's nut standing 4.6 into the main web. Square or wider nothing is in
// the way (0).
inline double LeastDistanceForHeadRoom(double angle, double beyond, const BoltEnds& ends) {
  if (!(angle < std::numbers::pi / 2 - kFoldSquareTolerance)) return 0.0;
  return LeastDistanceForRimRoom(angle, beyond, ends);
}

// The sharper of the folds of two cleats laid on either flange of a member meeting another, one leg along each: the
// angle between the members' axes `a` and `b` (either sense) folds one cleat, its supplement the other (radians; a
// right angle for no axis). On a beam sloped 10 against a column: 80 degrees.
inline double SharperFoldBetween(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  const double lengths = std::sqrt((a[0] * a[0] + a[1] * a[1] + a[2] * a[2]) * (b[0] * b[0] + b[1] * b[1] + b[2] * b[2]));
  if (!(lengths > 0)) return std::numbers::pi / 2;
  const double c = std::min(1.0, std::fabs(a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / lengths);
  return std::acos(c);
}

// How far from a folded cleat's heel (where the outer faces' lines meet) its bend reaches along either leg: a plate
// `thickness` thick folded to `opening` (radians) at an inside radius `radius` leaves each leg flat only where the
// bend's outer face leaves it, (radius + thickness)·cot(opening / 2) from the heel. Why: a cleat of 8 plate folded to
// 80 degrees at a radius of 12 is flat from 23.84, where the proposal's rows stood 30 from the heel and their 18 holes
// reached 2.84 into the bend; folded to 60 degrees it is flat from 34.64.
inline double FoldBendExtent(double opening, double radius, double thickness) {
  const double half = opening / 2;
  if (!(std::sin(half) > 1e-12)) return 0.0;
  return std::max(0.0, (std::max(radius, 0.0) + std::max(thickness, 0.0)) * std::cos(half) / std::sin(half));
}

// The bends of the two cleats bent from plate between a main face and a skewed web (`fold`: the acute one folded to
// its opening, the other to the rest of a half turn; both square on a square pair), of plate `thickness` at the inside
// radius `radius`: how far from its own heel the sharper fold leaves a leg flat (`own`: a line measured from each
// cleat's heel), and how far from the measuring heel a line through both cleats' legs stands clear of either bend
// (`through`: the acute cleat's heel stands `ahead` of it). Why: a plate of 8 folded square at a radius of 12 is flat
// from 20, where a 30 hole 30 from the heel reached 5 into the bend.
struct FoldBends {
  double own = 0, through = 0;
};
inline FoldBends FoldBendsOf(const AcuteFold& fold, double radius, double thickness) {
  const double acute = FoldBendExtent(fold.opening, radius, thickness);
  const double obtuse = FoldBendExtent(std::numbers::pi - fold.opening, radius, thickness);
  return {acute, std::max(acute + fold.ahead, obtuse)};
}

// A lone bolt's distance from the heel as the default layouts lay it: whole millimetres in a metric drawing (as the
// group of two lays its edges), as worked out in an inch one.
inline double LoneBoltPosition(double v, bool imperial) { return imperial ? v : vb::Round(v); }

// Where one bolt stands, from the heel, on a leg `length` wide whose columns stand from its heel, the end of the
// member it bolts `gap` past the heel: in the middle of the leg while its hole lies in material (HolesClearOfEnds),
// else in the middle of the member's part of the leg (whole millimetres in a metric drawing). Why: with the end 20
// past the heel of a 50 leg the middle's 25 took 4 of an 18 hole out of the member's end; 35 keeps 6 of web beyond
// the hole on both sides. Nothing where the hole fits in neither.
inline std::optional<double> LoneBoltClearOfEnd(double length, double gap, double hole, bool imperial) {
  const double middle = LoneBoltPosition(length / 2, imperial);
  if (HolesClearOfEnds(middle, length - middle, gap, hole)) return middle;
  const double inMember = LoneBoltPosition((length + gap) / 2, imperial);
  if (HolesClearOfEnds(inMember, length - inMember, gap, hole)) return inMember;
  return std::nullopt;
}

// Where one line of bolts stands across a rolled angle's leg `leg` wide, from its heel, the leg flat from `flat`: its
// middle while a hole `hole` there lies on the flat and short of the toe (HolesClearOfEnds), else the middle of the
// flat (LoneBoltClearOfEnd); the middle where the hole fits in neither (the check of the layout names the leg). Why:
// the middle 25 of an L 50x5's leg (flat from 12.5) put a 33 hole 4 into the root; 31 keeps it on the flat.
inline double LoneLineAcrossLeg(double leg, double flat, double hole, bool imperial) {
  if (HolesClearOfEnds(leg / 2, leg / 2, flat, hole)) return leg / 2;
  return LoneBoltClearOfEnd(leg, flat, hole, imperial).value_or(leg / 2);
}

// A line across a rolled angle's leg kept at its distance `at` from the heel while its hole lies on the flat and short
// of the toe, else laid again where it does (LoneLineAcrossLeg).
inline double LineAcrossLegKept(double at, double leg, double flat, double hole, bool imperial) {
  if (HolesClearOfEnds(at, leg - at, flat, hole)) return at;
  return LoneLineAcrossLeg(leg, flat, hole, imperial);
}

// The default group over a leg `length` wide whose columns stand from its heel, with the end of the member they bolt
// `gap` past the heel: the group of two while its holes lie in material (HolesClearOfEnds), else one bolt where its
// hole lies in the member (LoneBoltClearOfEnd; the leg's middle where none does), its spacing list empty. Returns the
// count.
inline int16_t CalcDefaultBoltsClearOfEnd(com::Variant& edge1, com::Variant& spacing, com::Variant& edge2,
                                          double length, bool imperial, double gap, double hole) {
  CalcDefaultBoltsSpacing(edge1, spacing, edge2, length, imperial);
  if (HolesClearOfEnds(edge1.toDouble(), edge2.toDouble(), gap, hole)) return 2;
  const double middle =
      LoneBoltClearOfEnd(length, gap, hole, imperial).value_or(LoneBoltPosition(length / 2, imperial));
  edge1 = imperial ? com::Variant(middle) : com::Variant(static_cast<int32_t>(middle));
  spacing = com::Variant(std::string());
  edge2 = imperial ? com::Variant(length - middle) : com::Variant(static_cast<int32_t>(vb::Round(length) - middle));
  return 1;
}

}  // namespace common
