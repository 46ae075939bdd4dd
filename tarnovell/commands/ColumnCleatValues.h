#pragma once
// What the column-cleat connections (web and flange) must hold for their generators to build them: the ranges
// both types declare for their parameters, the rows both have, and the check of a stored set before a dialog-less
// command (Update, Generate, Copy, MCopy) clears anything. Each type lists its own rows next to the text box its
// dialog shows the value in; the dialog checks its fields with the same table at Apply, OK and Define new.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/StoredValueChecks.h"
#include "common/ValueRanges.h"
#include "host/ZeLMParamValue.h"

namespace tarnovell {

// Lengths, distances and offsets are held in 16-bit integers further on; a count of bolts is held to 1..100.
inline constexpr double kCleatFieldMax = 32767;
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
      {"txtUpOff", &Conn::ctUpOff, kCleatOffset},
      {"txtLowOff", &Conn::ctLowOff, kCleatOffset},
      {"txtDistAxes", &Conn::ctDistAxes, kCleatOffset},
      {"txtGapProf", &Conn::ctGapProf, kCleatGap},
      {"txtSlotBeamWeb", &Conn::cttxtSlotBeamWeb, kCleatSlot},
      {"txtRotateBeamWeb", &Conn::cttxtRotateBeamWeb, kCleatRotation},
      {"txtSlotBeamFlange", &Conn::cttxtSlotBeamFlange, kCleatSlot},
      {"txtRotateBeamFlange", &Conn::cttxtRotateBeamFlange, kCleatRotation},
      {"txtSlotBeamColF", &Conn::CTtxtSlotBeamColF, kCleatSlot},
      {"txtRotateBeamColF", &Conn::CTtxtRotateBeamColF, kCleatRotation},
      {"txtSlotBeamColW", &Conn::CTtxtSlotBeamColW, kCleatSlot},
      {"txtRotateBeamColW", &Conn::CTtxtRotateBeamColW, kCleatRotation},
  };
}

// A type's rows followed by the rows both types have.
template <class Conn>
std::vector<common::StoredValueRange<Conn>> WithColumnCleatSharedRanges(std::vector<common::StoredValueRange<Conn>> own) {
  for (auto& row : ColumnCleatSharedRanges<Conn>()) own.push_back(row);
  return own;
}

// A stored connection may hold an empty spacing list (its line's distances follow from the edges): such a value is
// let through wherever the table is checked.
bool EmptySpacingList(const std::string& text, const common::ValueRange& range);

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

// The refusal line of the first stored value the generator cannot use: a value out of its row's range (an empty
// spacing list let through), a hole smaller than its bolt in a bolted group, an empty section name of a cleat that
// is built. Nothing when the set can be built.
template <class Conn>
std::optional<std::string> RefusedColumnCleatValue(const Conn& c,
                                                   const std::vector<common::StoredValueRange<Conn>>& rows,
                                                   const std::vector<CleatHole<Conn>>& holes,
                                                   const std::vector<CleatSection<Conn>>& sections) {
  for (const auto& row : rows) {
    const auto& value = c.*(row.value);
    if (!value) continue;
    const std::string text = value->Value().toString();
    if (EmptySpacingList(text, row.range)) continue;
    if (auto refusal = common::RefusedValue(text, row.range)) return refusal;
  }
  for (const auto& h : holes) {
    const auto& hole = c.*(h.hole);
    const auto& bolt = c.*(h.boltDiameter);
    if (!hole || !bolt || !h.bolted(c)) continue;
    if (auto refusal = common::RefusedHole(kCleatHole.caption, hole->NumericValue(), bolt->NumericValue()))
      return refusal;
  }
  for (const auto& s : sections) {
    const auto& section = c.*(s.section);
    if (section && s.built(c) && section->Value().toString().empty()) return std::string("Cleat section: a section name");
  }
  return std::nullopt;
}

}  // namespace tarnovell
