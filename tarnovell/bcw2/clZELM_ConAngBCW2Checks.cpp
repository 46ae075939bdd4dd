// What can be built: the range of each parameter the generator reads (and of the bolt counts the dialog keeps),
// checked at Apply, OK and Define new (the dialog's fields) and before a dialog-less command clears anything (the
// stored set); and the hole-versus-bolt check of the five bolt groups.
#include <string>

#include "common/StoredValueChecks.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"

namespace tarnovell {

namespace {

using common::ValueRange;
using common::ValueRule;

// Lengths and distances are held in 16-bit integers further on. Where the parameter has a lower bound of its own
// (legs, radii and weld thicknesses above 0, gaps, holes and slots from 0), the range keeps it; the bolt-line solver
// keeps a count within 1..100.
constexpr double kBCW2FieldMax = common::kLargestHeldValue;
constexpr ValueRange kBCW2Leg{"Cleat length", ValueRule::Positive, 0, kBCW2FieldMax};
constexpr ValueRange kBCW2Radius{"Bend radius", ValueRule::Positive, 0, kBCW2FieldMax};
constexpr ValueRange kBCW2Offset{"Offset", ValueRule::Number, -kBCW2FieldMax, kBCW2FieldMax};
constexpr ValueRange kBCW2Gap{"Gap", ValueRule::Number, 0, kBCW2FieldMax};
constexpr ValueRange kBCW2Edge{"Edge distance", ValueRule::Number, -kBCW2FieldMax, kBCW2FieldMax};
constexpr ValueRange kBCW2Spacing{"Bolt spacing", ValueRule::SpacingList, 0, kBCW2FieldMax};
constexpr ValueRange kBCW2Count{"Number of bolts", ValueRule::Number, 1, 100};
constexpr ValueRange kBCW2Hole{"Hole diameter", ValueRule::Positive, 0, kBCW2FieldMax};
constexpr ValueRange kBCW2Bolt{"Bolt diameter", ValueRule::Positive, 0, kBCW2FieldMax};
constexpr ValueRange kBCW2Weld{"Weld thickness", ValueRule::Positive, 0, kBCW2FieldMax};
constexpr ValueRange kBCW2Slot{"Slot", ValueRule::Number, 0, kBCW2FieldMax};
constexpr ValueRange kBCW2Rotation{"Slot rotation", ValueRule::Number, 0, kBCW2FieldMax};

}  // namespace

const std::vector<BCW2ValueRange>& bcw2ValueRanges() {
  // The upper-edge fields (txtFlangeUpSideWeb*, txtEndBotSide*) are not listed: the generator does not read them.
  static const std::vector<BCW2ValueRange> rows = {
      // Cleats of beam 1: web cleats, offsets, flange cleats.
      {"txtL1AngleSide1", 16, kBCW2Leg},         {"txtL2AngleSide1", 17, kBCW2Leg},
      {"txtRAngleSide1", 18, kBCW2Radius},       {"txtUpOff1", 19, kBCW2Offset},
      {"txtCenterOff1", 20, kBCW2Offset},        {"txtLowOff1", 21, kBCW2Offset},
      {"txtGapCleat1", 22, kBCW2Gap},            {"txtL1AngleTop1", 24, kBCW2Leg},
      {"txtL2AngleTop1", 25, kBCW2Leg},          {"txtRAngleTop1", 26, kBCW2Radius},
      // Cleats of beam 2.
      {"txtL1AngleSide2", 28, kBCW2Leg},         {"txtL2AngleSide2", 29, kBCW2Leg},
      {"txtRAngleSide2", 30, kBCW2Radius},       {"txtUpOff2", 31, kBCW2Offset},
      {"txtCenterOff2", 32, kBCW2Offset},        {"txtLowOff2", 33, kBCW2Offset},
      {"txtGapCleat2", 34, kBCW2Gap},            {"txtL1AngleTop2", 36, kBCW2Leg},
      {"txtL2AngleTop2", 37, kBCW2Leg},          {"txtRAngleTop2", 38, kBCW2Radius},
      // Fit gaps of both beam ends.
      {"txtGapFit11", 39, kBCW2Gap},             {"txtGapFit21", 40, kBCW2Gap},
      {"txtGapFit31", 41, kBCW2Gap},             {"txtGapFit41", 42, kBCW2Gap},
      {"txtGapFit51", 43, kBCW2Gap},             {"txtGapFit12", 44, kBCW2Gap},
      {"txtGapFit22", 45, kBCW2Gap},             {"txtGapFit32", 46, kBCW2Gap},
      {"txtGapFit42", 47, kBCW2Gap},             {"txtGapFit52", 48, kBCW2Gap},
      // Web cleats to beam 1's web.
      {"txtNumColB1", 49, kBCW2Count},           {"txtNumRowsB1", 50, kBCW2Count},
      {"txtHoleDiamB1", 51, kBCW2Hole},          {"txtLeftTopWeb1", 52, kBCW2Edge},
      {"txtCenterTopWeb1", 53, kBCW2Spacing},    {"txtRightTopWeb1", 54, kBCW2Edge},
      {"txtUpSideWeb1", 55, kBCW2Edge},          {"txtCenterSideWeb1", 56, kBCW2Spacing},
      {"txtBotSideWeb1", 57, kBCW2Edge},         {"cboBoltDiamB1", 61, kBCW2Bolt},
      // Web cleats to beam 2's web.
      {"txtNumColB2", 63, kBCW2Count},           {"txtNumRowsB2", 64, kBCW2Count},
      {"txtHoleDiamB2", 65, kBCW2Hole},          {"txtLeftTopWeb2", 66, kBCW2Edge},
      {"txtCenterTopWeb2", 67, kBCW2Spacing},    {"txtRightTopWeb2", 68, kBCW2Edge},
      {"txtUpSideWeb2", 69, kBCW2Edge},          {"txtCenterSideWeb2", 70, kBCW2Spacing},
      {"txtBotSideWeb2", 71, kBCW2Edge},         {"cboBoltDiamB2", 75, kBCW2Bolt},
      // Flange cleats to beam 1's flanges.
      {"txtNumColF1", 77, kBCW2Count},           {"txtNumRowsF1", 78, kBCW2Count},
      {"txtHoleDiamF1", 79, kBCW2Hole},          {"txtLeftTopFlange1", 80, kBCW2Edge},
      {"txtCenterTopFlange1", 81, kBCW2Spacing}, {"txtRightTopFlange1", 82, kBCW2Edge},
      {"txtUpSideFlange1", 83, kBCW2Edge},       {"txtCenterSideFlange1", 84, kBCW2Spacing},
      {"txtBotSideFlange1", 85, kBCW2Edge},      {"cboBoltDiamF1", 88, kBCW2Bolt},
      // Flange cleats to beam 2's flanges.
      {"txtNumColF2", 90, kBCW2Count},           {"txtNumRowsF2", 91, kBCW2Count},
      {"txtHoleDiamF2", 92, kBCW2Hole},          {"txtLeftTopFlange2", 93, kBCW2Edge},
      {"txtCenterTopFlange2", 94, kBCW2Spacing}, {"txtRightTopFlange2", 95, kBCW2Edge},
      {"txtUpSideFlange2", 96, kBCW2Edge},       {"txtCenterSideFlange2", 97, kBCW2Spacing},
      {"txtBotSideFlange2", 98, kBCW2Edge},      {"cboBoltDiamF2", 101, kBCW2Bolt},
      // The column group: through the flange cleats, through the web cleats.
      {"txtNumColU", 103, kBCW2Count},           {"txtNumRowsU", 104, kBCW2Count},
      {"txtColEdgeLU", 105, kBCW2Edge},          {"txtColEdgeMU", 106, kBCW2Spacing},
      {"txtColEdgeRU", 107, kBCW2Edge},          {"txtRowEdgeTU", 108, kBCW2Edge},
      {"txtDistRowsU", 109, kBCW2Spacing},       {"txtRowEdgeBU", 110, kBCW2Edge},
      {"txtRowEdgeT", 111, kBCW2Edge},           {"txtDistRows", 112, kBCW2Spacing},
      {"txtRowEdgeB", 113, kBCW2Edge},           {"txtColumnLeftUE", 114, kBCW2Edge},
      {"txtColEdgeL", 115, kBCW2Edge},           {"txtDistColM", 116, kBCW2Spacing},
      {"txtColEdgeR", 117, kBCW2Edge},           {"txtNumCol", 118, kBCW2Count},
      {"txtNumRows", 119, kBCW2Count},           {"txtHoleDiam", 120, kBCW2Hole},
      {"cboBoltDiam", 122, kBCW2Bolt},
      // Welds.
      {"txtThWeldColUp1", 124, kBCW2Weld},       {"txtThWeldBeamUp1", 126, kBCW2Weld},
      {"txtThWeldBeamSide1", 128, kBCW2Weld},    {"txtThWeldColSide1", 130, kBCW2Weld},
      {"txtThWeldColUp2", 132, kBCW2Weld},       {"txtThWeldBeamUp2", 134, kBCW2Weld},
      {"txtThWeldBeamSide2", 136, kBCW2Weld},    {"txtThWeldColSide2", 138, kBCW2Weld},
      // Slotted holes.
      {"txtSlotBeamWeb1", 143, kBCW2Slot},       {"txtRotateBeamWeb1", 144, kBCW2Rotation},
      {"txtSlotBeamFlange1", 146, kBCW2Slot},    {"txtRotateBeamFlange1", 147, kBCW2Rotation},
      {"txtSlotBeamWeb2", 149, kBCW2Slot},       {"txtRotateBeamWeb2", 150, kBCW2Rotation},
      {"txtSlotBeamFlange2", 152, kBCW2Slot},    {"txtRotateBeamFlange2", 153, kBCW2Rotation},
      {"txtSlotBeamColF", 155, kBCW2Slot},       {"txtRotateBeamColF", 156, kBCW2Rotation},
      {"txtSlotBeamColW", 158, kBCW2Slot},       {"txtRotateBeamColW", 159, kBCW2Rotation},
  };
  return rows;
}

const std::vector<BCW2HoleForBolt>& bcw2HolesForBolts() {
  static const std::vector<BCW2HoleForBolt> rows = {{"txtHoleDiamB1", 51, 61},
                                                   {"txtHoleDiamB2", 65, 75},
                                                   {"txtHoleDiamF1", 79, 88},
                                                   {"txtHoleDiamF2", 92, 101},
                                                   {"txtHoleDiam", 120, 122}};
  return rows;
}

std::optional<std::string> clZELM_ConAngBCW2::RefusedStoredValue() {
  for (const BCW2ValueRange& row : bcw2ValueRanges()) {
    const ParamPtr& value = P(row.id);
    if (!value) continue;
    if (auto refusal = common::RefusedValue(value->Value().toString(), row.range)) return refusal;
  }
  for (const BCW2HoleForBolt& row : bcw2HolesForBolts()) {
    const ParamPtr &hole = P(row.hole), &bolt = P(row.bolt);
    if (!hole || !bolt) continue;
    if (auto refusal = common::RefusedHole(kBCW2Hole.caption, hole->NumericValue(), bolt->NumericValue()))
      return refusal;
  }
  return RefusedBoltLayout(StoredParamValue);
}

std::optional<std::string> clZELM_ConAngBCW2::RefusedBoltLayout(const CleatParamReader& read) {
  const auto on = [&](int id) { return CleatFlagValueOn(read(P(id))); };
  const auto text = [&](int id) { return read(P(id)).toString(); };
  // The beam legs are bolted when all is bolted or the cleats are welded to the column.
  if (!on(1) && !on(2)) return std::nullopt;
  // Each beam-side group as the generator reads it: its cleats' switches, section and length, the row edges and
  // spacings along the cleat, the column edge and spacings across the leg, and the cleat kind's flag.
  struct BeamSide {
    const char* caption;
    int switch1, switch2, section, length, rowEdge1, rows, rowEdge2, columnEdge, columns;
    const int16_t* angleFlag;
  };
  const BeamSide sides[] = {
      {"Web cleat bolts on beam 1", 7, 8, 15, 16, 55, 56, 57, 54, 53, &flgSide1},
      {"Web cleat bolts on beam 2", 11, 12, 27, 28, 69, 70, 71, 66, 67, &flgSide2},
      {"Flange cleat bolts on beam 1", 9, 10, 23, 24, 83, 84, 85, 82, 81, &flgUp1},
      {"Flange cleat bolts on beam 2", 13, 14, 35, 36, 96, 97, 98, 93, 94, &flgUp2},
  };
  std::shared_ptr<host::ZeLMParamValue> parser = com::checked(com::checked(gMacroEnv)->NewParamValue());
  for (const BeamSide& side : sides) {
    if (!on(side.switch1) && !on(side.switch2)) continue;
    const CleatShape shape = CleatShapeOf(text(side.section));
    if (!shape.built) continue;
    // Rows run along a rolled angle's length or a bent plate's width, laid from either end (a mirrored cleat).
    const double along = shape.folded ? shape.width : vb::Val(text(side.length));
    const std::string rows = std::string(side.caption) + ", rows";
    for (int edge : {side.rowEdge1, side.rowEdge2})
      if (auto r = common::RefusedBoltLine(rows, "cleat", vb::Val(text(edge)), text(side.rows), *parser, along))
        return r;
    // Columns run across a rolled angle's leg on the beam: its height, its width when its legs are exchanged.
    if (shape.folded) continue;
    const double across = on(141) && *side.angleFlag != 0 ? shape.width : shape.height;
    if (auto r = common::RefusedBoltLine(std::string(side.caption) + ", columns", "leg", vb::Val(text(side.columnEdge)),
                                         text(side.columns), *parser, across))
      return r;
  }
  return std::nullopt;
}

void clZELM_ConAngBCW2::RefuseUnusableStoredValues() { common::RefuseStoredValue(RefusedStoredValue()); }

}  // namespace tarnovell
