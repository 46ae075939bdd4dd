#pragma once
// What the column-cleat dialogs' fields may hold for the code to build them, checked at Apply, OK and Define new:
// the kinds of field the web- and flange-cleat dialogs share, the rows both have, and the check that also refuses a
// hole smaller than its bolt. Each dialog adds its own rows (its table is data, in its folder).
#include <memory>
#include <vector>

#include "common/dialog/FieldRanges.h"

namespace host {
class ZeLMParamValue;
}

namespace tarnovell::dialogs {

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
inline constexpr common::ValueRange kCleatHole{"Hole diameter", common::ValueRule::Positive, 0, kCleatFieldMax};
inline constexpr common::ValueRange kCleatWeld{"Weld thickness", common::ValueRule::Number, 0, kCleatFieldMax};
inline constexpr common::ValueRange kCleatSlot{"Slot", common::ValueRule::Number, 0, kCleatFieldMax};
inline constexpr common::ValueRange kCleatRotation{"Slot rotation", common::ValueRule::Number, -kCleatFieldMax,
                                                   kCleatFieldMax};

// The rows both column-cleat dialogs have: offsets, the gap to the column, slots and rotations. The upper-edge
// fields are not listed: the generator does not read them, what they mean is written into the edge fields (which
// are), and they may stand empty while their line is not shown.
const std::vector<common::FieldRangeRow>& columnCleatSharedRanges();

// A hole field and the parameter holding the diameter of the bolt that goes through it.
struct HoleForBolt {
  const char* control;
  std::shared_ptr<host::ZeLMParamValue> boltDiameter;
};

// True when every row is allowed and no hole is smaller than its bolt; otherwise "Incorrect data" with the field and
// its range on the command line (a bolt diameter the host cannot give is reported the same way), and false.
bool CleatFieldsAllowed(const forms::UserForm& dialog, const std::vector<common::FieldRangeRow>& rows,
                        const std::vector<HoleForBolt>& holes);

}  // namespace tarnovell::dialogs
