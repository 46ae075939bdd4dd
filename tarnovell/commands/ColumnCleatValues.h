#pragma once
// What the column-cleat connections (web and flange) must hold for their generators to build them: the ranges
// both types declare for their parameters, the rows both have, and the check of a stored set before a dialog-less
// command (Update, Generate, Copy, MCopy) clears anything. Each type lists its own rows next to the text box its
// dialog shows the value in; the dialog checks its fields with the same table at Apply, OK and Define new.
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/BoltGroupRules.h"
#include "common/StoredValueChecks.h"
#include "common/ValueRanges.h"
#include "host/ZeLMParamValue.h"

namespace tarnovell {

// Lengths, distances and offsets are held in 16-bit integers further on; a count of bolts is held to 1..100.
inline constexpr double kCleatFieldMax = common::kLargestHeldValue;
inline constexpr common::ValueRange kCleatLength{"Cleat length", common::ValueRule::Positive, 0, kCleatFieldMax};
// A second leg or a radius, where 0 leaves it to the section.
inline constexpr common::ValueRange kCleatLegOrRadius{"Cleat length", common::ValueRule::Number, 0, kCleatFieldMax};
inline constexpr common::ValueRange kCleatGap{"Gap", common::ValueRule::Number, -kCleatFieldMax, kCleatFieldMax};
inline constexpr common::ValueRange kCleatEdge{"Edge distance", common::ValueRule::Number, -kCleatFieldMax,
                                               kCleatFieldMax};
inline constexpr common::ValueRange kCleatOffset{"Offset", common::ValueRule::Number, -kCleatFieldMax, kCleatFieldMax};
inline constexpr common::ValueRange kCleatSpacing{"Bolt spacing", common::ValueRule::SpacingList, 0, kCleatFieldMax};
inline constexpr common::ValueRange kCleatCount{"Number of bolts", common::ValueRule::Number, 1, 100};
// A count the generator does not read (it lays those bolts from the spacing list): the dialog keeps it within
// 1..100, a set registered without a dialog holds 0.
inline constexpr common::ValueRange kCleatListedCount{"Number of bolts", common::ValueRule::Number, 0, 100};
// A hole's least size is its bolt's, checked where the connection bolts the group (`CleatHole`); a group that is
// welded keeps whatever hole it was registered with, 0 included.
inline constexpr common::ValueRange kCleatHole{"Hole diameter", common::ValueRule::Number, 0, kCleatFieldMax};
inline constexpr common::ValueRange kCleatWeld{"Weld thickness", common::ValueRule::Number, 0, kCleatFieldMax};
inline constexpr common::ValueRange kCleatSlot{"Slot", common::ValueRule::Number, 0, kCleatFieldMax};
inline constexpr common::ValueRange kCleatRotation{"Slot rotation", common::ValueRule::Number, -kCleatFieldMax,
                                                   kCleatFieldMax};

// The rows both column-cleat types have: offsets, the gap to the column, slots and rotations. The upper-edge
// fields are not listed: the generator does not read them, what they mean is written into the edge fields (which
// are), and they may stand empty while their line is not shown.
template <class Conn>
std::vector<common::StoredValueRange<Conn>> ColumnCleatSharedRanges() {
  return {
      {"txtUpOff", &Conn::ctUpOff, kCleatOffset, "Clip angles"},
      {"txtLowOff", &Conn::ctLowOff, kCleatOffset, "Clip angles"},
      {"txtDistAxes", &Conn::ctDistAxes, kCleatOffset, "Clip angles"},
      {"txtGapProf", &Conn::ctGapProf, kCleatGap, "Clip angles"},
      {"txtSlotBeamWeb", &Conn::cttxtSlotBeamWeb, kCleatSlot, "Holes/Bolts-beam web"},
      {"txtRotateBeamWeb", &Conn::cttxtRotateBeamWeb, kCleatRotation, "Holes/Bolts-beam web"},
      {"txtSlotBeamFlange", &Conn::cttxtSlotBeamFlange, kCleatSlot, "Holes/Bolts-beam flange"},
      {"txtRotateBeamFlange", &Conn::cttxtRotateBeamFlange, kCleatRotation, "Holes/Bolts-beam flange"},
      {"txtSlotBeamColF", &Conn::CTtxtSlotBeamColF, kCleatSlot, "Holes/Bolts-column, Flange"},
      {"txtRotateBeamColF", &Conn::CTtxtRotateBeamColF, kCleatRotation, "Holes/Bolts-column, Flange"},
      {"txtSlotBeamColW", &Conn::CTtxtSlotBeamColW, kCleatSlot, "Holes/Bolts-column, Web"},
      {"txtRotateBeamColW", &Conn::CTtxtRotateBeamColW, kCleatRotation, "Holes/Bolts-column, Web"},
  };
}

// A type's rows followed by the rows both types have.
template <class Conn>
std::vector<common::StoredValueRange<Conn>> WithColumnCleatSharedRanges(std::vector<common::StoredValueRange<Conn>> own) {
  for (auto& row : ColumnCleatSharedRanges<Conn>()) own.push_back(row);
  return own;
}

// A hole, the bolt diameter that goes through it, and whether the stored connection bolts that group (a welded
// group builds no hole).
template <class Conn>
struct CleatHole {
  const char* control;  // the dialog's text box for the hole
  std::shared_ptr<host::ZeLMParamValue> Conn::*hole;
  std::shared_ptr<host::ZeLMParamValue> Conn::*boltDiameter;
  bool (*bolted)(const Conn&);
};

// A cleat section and whether the stored connection builds a cleat of it.
template <class Conn>
struct CleatSection {
  std::shared_ptr<host::ZeLMParamValue> Conn::*section;
  bool (*built)(const Conn&);
};

// A flag parameter as the generators test it ("True"/"False" texts, Booleans, numbers); empty or Null is off.
bool CleatFlagOn(const std::shared_ptr<host::ZeLMParamValue>& flag);

// The refusal line of the first stored value the generator cannot use: a value out of its row's range, a hole
// smaller than its bolt in a bolted group, an empty section name of a cleat that is built. Nothing when the set can
// be built.
template <class Conn>
std::optional<std::string> RefusedColumnCleatValue(const Conn& c,
                                                   const std::vector<common::StoredValueRange<Conn>>& rows,
                                                   const std::vector<CleatHole<Conn>>& holes,
                                                   const std::vector<CleatSection<Conn>>& sections) {
  if (auto refusal = common::FirstRefusedStoredValue(c, rows)) return refusal;
  for (const auto& h : holes) {
    const auto& hole = c.*(h.hole);
    const auto& bolt = c.*(h.boltDiameter);
    if (!hole || !bolt || !h.bolted(c)) continue;
    if (auto refusal = common::RefusedHole(common::PlaceOfValue(c, rows, hole), kCleatHole.caption,
                                           hole->NumericValue(), bolt->NumericValue()))
      return refusal;
  }
  for (const auto& s : sections) {
    const auto& section = c.*(s.section);
    if (section && s.built(c) && section->Value().toString().empty()) return std::string("Cleat section: a section name");
  }
  return std::nullopt;
}

// ---- bolts that would lie off their cleat ----

// How the check of a bolt layout reads a parameter: the stored value (a dialog-less command, `StoredParamValue`) or
// what the dialog's bound control shows (Apply and OK, before anything is taken from the dialog).
using CleatParamReader = std::function<com::Variant(const std::shared_ptr<host::ZeLMParamValue>&)>;
// The stored value; Empty for a parameter the connection has not made.
com::Variant StoredParamValue(const std::shared_ptr<host::ZeLMParamValue>& p);
// A flag value as the generators test it ("True"/"False" texts, Booleans, numbers); empty or Null is off.
bool CleatFlagValueOn(const com::Variant& v);

// A cleat section as the bolting reads it from the catalogue: a rolled angle (codes 1..4) or a plate bent into an
// angle (41, 43), with its width and height; neither (an unknown or empty name) builds no cleat to bolt.
struct CleatShape {
  bool built = false, folded = false;
  double width = 0, height = 0;
  // Where a rolled angle's legs turn flat from the heel (common::SelectedAngleFlat); for a bent plate where its bend
  // ends (FoldedAt), else 0.
  double flat = 0;
  // A bent plate's fold (radians, FoldedAt); a right angle until folded, where no leg leans over the other.
  double opening = std::numbers::pi / 2;
};
CleatShape CleatShapeOf(const std::string& section);
// A bent plate's shape folded to `opening` (radians) at the inside radius `radius`: its legs flat beyond the bend
// (common::FoldBendExtent, the plate's height its thickness); any other shape as it is.
CleatShape FoldedAt(CleatShape shape, double opening, double radius);
// How far from the heel a leg of the shape takes no hole: a rolled angle's root or a bent plate's bend (`flat`), and
// on a plate folded acute the stretch its other leg, `otherLeg` long, stands over (common::FoldedLegOverhang). Why: a
// flange cleat folded to 60 degrees over a beam sloped 30 is flat from 34.64 off its heel, but its other 120 leg
// stands over the first 66.93, where a typed edge of 45 laid the bolts.
double LegClearFromHeel(const CleatShape& shape, double otherLeg);
// A web cleat's shape as each of its legs' columns is judged on it, on the column's leg and on the beam's: a bent
// plate flat only past its bends (common::FoldBendsOf, the column's columns from each cleat's own heel, the beam's
// through both), where those reach further than the other leg folded acute over the line (the fold's own check,
// RefusedUnderFoldedWebLegs, names that); any other shape as it is. Why: 8 plate folded square at a radius of 12 is
// flat from 20, where a 30 hole 30 from the heel reached 5 into the bend.
std::pair<CleatShape, CleatShape> WebCleatLegShapes(const CleatShape& shape, const common::AcuteFold& fold,
                                                    double radius, double legOnColumn, double legOnBeam);
// Whether the generator lays a cleat of the section as a rolled angle: a section the catalogue knows that is not a
// bent plate (the cleat kind the generators take from the section).
bool CleatRolled(const std::string& section);

// The sizes of the cleats a leg lies on: a rolled angle's length, a bent plate's leg on the column and leg on the
// beam, and whether a rolled angle's legs are exchanged (its long-leg option, where the generator honours it).
struct CleatSizes {
  double length = 0, legOnColumn = 0, legOnBeam = 0;
  bool legsExchanged = false;
};

// How far a cleat reaches across its length on the column and on the beam: a bent plate's two leg lengths as given; a
// rolled angle's own legs, its width on the column and its height on the beam, the other way round when its legs are
// exchanged. A plate folded on a curved pair in place of a rolled angle takes that angle's legs: the angle's length
// (its `sizes.length`) is the fold's width along the bend, never a leg.
struct CleatLegs {
  double onColumn = 0, onBeam = 0;
};
CleatLegs CleatLegsOf(const CleatShape& shape, const CleatSizes& sizes);

// One cleat leg's bolt group as texts: the line along the cleat and the line across the leg, each with its two edge
// distances and the spacing list between them, and the caption naming each line's fields.
struct CleatLegLines {
  bool onBeam = false;  // the leg lies on the beam
  std::string alongCaption, alongFirst, alongSpacing, alongSecond;
  std::string acrossCaption, acrossFirst, acrossSpacing, acrossSecond;
  // The diameter of the leg's holes: both lines keep each hole wholly on the cleat, from either edge (a curved pair
  // lays the line across the leg from the edge a square one leaves aside: a far edge stored 0 put its bolts on the
  // bend).
  double hole = 0;
  // Whether the line across the leg has its first edge at the leg's heel (else its second): a rolled angle's hole
  // nearest the heel stays off the root.
  bool acrossFirstAtHeel = true;
  // The leg's slotted holes (length 0: round): drawn out across the leg, turned `slotRotation` degrees towards the
  // cleat's length, as the generators lay them. Each line keeps the slot's reach along it in the material.
  double slotLength = 0, slotRotation = 0;
};

// The refusal line when a bolt of the leg's group would lie off its cleat: along it, past a rolled angle's length or
// a bent plate's width; across it, past a rolled angle's leg (its width or height as the legs lie) or a bent plate's
// leg length. The generators lay a line from either of its edges (a mirrored cleat, a curved pair), so each line is
// checked from both; a bolt exactly on the edge is on the cleat, but no hole is cut across an end or a leg's edge.
// On a rolled angle the hole nearest the heel, read from either edge, also lies on the leg's flat, off the root
// beside the other leg (common::RefusedInAngleRoot); on a bent plate off its bend and, folded acute (`FoldedAt`), from
// under its other leg leaning over it (common::RefusedUnderFoldedLeg). Nothing when every bolt lies on it, or the
// section builds no cleat.
std::optional<std::string> RefusedCleatLeg(const CleatLegLines& leg, const CleatShape& shape, const CleatSizes& sizes);
// The leg's lines with its slotted holes where their switch is on (`slotted`), as the generator reads them.
CleatLegLines WithSlots(CleatLegLines leg, bool slotted, double length, double rotation);

// ---- web cleats folded acute on a pair turned in plan ----

// One bolted line of the folded web cleats: its caption, the figures that place it (an edge, the spacing list's text)
// and its hole.
struct FoldedWebLine {
  const char* caption;
  double edge = 0;
  std::string spacing;
  double hole = 0;
  double bolt = 0;  // the least hole the line may be given
};
// The web cleats' legs folded from plate (the leg on the column, the leg on the beam, the plate's thickness), the acute
// fold between them (common::AcuteFold) and the lines each type's generator lays: each cleat's column bolts from its
// toe, their spacings back towards its own heel (`column`), the beam's from the measuring cleat's heel, one line
// through both cleats (`beam`); a line left out (nullptr) is welded. The refusal line when a hole would stand under the
// other leg leaning over it, or the beam's last hole past the obtuse cleat's toe; nothing otherwise.
struct FoldedWebLegs {
  double onColumn = 0, onBeam = 0, thickness = 0;
};
std::optional<std::string> RefusedUnderFoldedWebLegs(const common::AcuteFold& fold, const FoldedWebLegs& legs,
                                                     const FoldedWebLine* column, const FoldedWebLine* beam);
// The same lines on legs folded at the inside bend `radius`: where no Edge distance lays a line's holes on its leg
// beyond both the other leg leaning over it and the bends, the refusal naming the hole and the leg (L1 on the column,
// L2 on the beam) that fit (common::RefusedNoEdgeBeyondHeel); nothing otherwise. Judged before either edge alone, whose
// bound would not hold.
std::optional<std::string> RefusedNoRoomOnFoldedWebLegs(const common::AcuteFold& fold, const FoldedWebLegs& legs,
                                                        double radius, const FoldedWebLine* column,
                                                        const FoldedWebLine* beam);

}  // namespace tarnovell
