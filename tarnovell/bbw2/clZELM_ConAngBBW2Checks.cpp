// What can be built: the range of each stored value the generator reads, with the dialog's text box showing it,
// checked at Apply, OK and Define new (the dialog's fields) and before a dialog-less command clears anything (the
// stored set).
#include "common/StoredValueChecks.h"
#include "host/ZeLMParamValue.h"
#include "tarnovell/bbw2/clZELM_ConAngBBW2.h"
#include "tarnovell/commands/AccessorTypeRanges.h"

namespace tarnovell {

namespace {

using common::ValueRange;
using common::ValueRule;
using namespace accessor_ranges;
using C2 = clZELM_ConAngBBW2;

// A cleat's legs must be positive; a bend radius, a slot and its rotation may be 0.
constexpr ValueRange kBBW2CleatLeg{"Cleat length", ValueRule::Positive, 0, kFieldMax};
constexpr ValueRange kBBW2BendRadius{"Bend radius", ValueRule::Number, 0, kFieldMax};
constexpr ValueRange kBBW2Offset{"Offset", ValueRule::Number, -kFieldMax, kFieldMax};
constexpr ValueRange kBBW2UpperEdge{"Upper edge", ValueRule::Number, -kFieldMax, kFieldMax};
constexpr ValueRange kBBW2Slot{"Slot length", ValueRule::Number, 0, kFieldMax};
constexpr ValueRange kBBW2SlotRotation{"Slot rotation", ValueRule::Number, 0, kFieldMax};

}  // namespace

const std::vector<BBW2ValueRange>& bbw2ValueRanges() {
  static const std::vector<BBW2ValueRange> rows = {
      {"txtFirstUpperDistU", &C2::cttxtFirstUpperDistU, kBBW2Offset},
      {"txtFirstUpperOffset", &C2::cttxtFirstUpperOffset, kBBW2Offset},
      {"txtFirstAxisOffset", &C2::cttxtFirstAxisOffset, kBBW2Offset},
      {"txtFirstLowerOffset", &C2::cttxtFirstLowerOffset, kBBW2Offset},
      {"txtFirstUpperDistL", &C2::cttxtFirstUpperDistL, kBBW2Offset},
      {"txtSecondUpperDistU", &C2::cttxtSecondUpperDistU, kBBW2Offset},
      {"txtSecondUpperOffset", &C2::cttxtSecondUpperOffset, kBBW2Offset},
      {"txtSecondAxisOffset", &C2::cttxtSecondAxisOffset, kBBW2Offset},
      {"txtSecondLowerOffset", &C2::cttxtSecondLowerOffset, kBBW2Offset},
      {"txtSecondUpperDistL", &C2::cttxtSecondUpperDistL, kBBW2Offset},
      {"txtFirstL1", &C2::cttxtFirstL1, kBBW2CleatLeg},
      {"txtFirstL2", &C2::cttxtFirstL2, kBBW2CleatLeg},
      {"txtFirstR", &C2::cttxtFirstR, kBBW2BendRadius},
      {"txtSecondL1", &C2::cttxtSecondL1, kBBW2CleatLeg},
      {"txtSecondL2", &C2::cttxtSecondL2, kBBW2CleatLeg},
      {"txtSecondR", &C2::cttxtSecondR, kBBW2BendRadius},
      {"txtFitFirstUp", &C2::cttxtFitFirstUp, kGap},
      {"txtFitFirstUpWeb", &C2::cttxtFitFirstUpWeb, kGap},
      {"txtFitFirstUpWebToMain", &C2::cttxtFitFirstUpWebToMain, kGap},
      {"txtFitFirstLowWeb", &C2::cttxtFitFirstLowWeb, kGap},
      {"txtFitFirstLow", &C2::cttxtFitFirstLow, kGap},
      {"txtFitSecondUp", &C2::cttxtFitSecondUp, kGap},
      {"txtFitSecondUpWeb", &C2::cttxtFitSecondUpWeb, kGap},
      {"txtFitSecondUpWebToMain", &C2::cttxtFitSecondUpWebToMain, kGap},
      {"txtFitSecondLowWeb", &C2::cttxtFitSecondLowWeb, kGap},
      {"txtFitSecondLow", &C2::cttxtFitSecondLow, kGap},
      {"txtColFirst", &C2::cttxtColFirst, kCount},
      {"txtRowFirst", &C2::cttxtRowFirst, kCount},
      {"txtHoleDiamFirst", &C2::cttxtHoleDiamFirst, kHole},
      {"txtFirstColLeft", &C2::cttxtFirstColLeft, kEdge},
      {"txtFirstColMidle", &C2::cttxtFirstColMidle, kSpacing},
      {"txtFirstColRight", &C2::cttxtFirstColRight, kEdge},
      {"txtFirstRowUp", &C2::cttxtFirstRowUp, kEdge},
      {"txtFirstRowMiddle", &C2::cttxtFirstRowMiddle, kSpacing},
      {"txtFirstRowDown", &C2::cttxtFirstRowDown, kEdge},
      {"txtSecondColLeft", &C2::cttxtSecondColLeft, kEdge},
      {"txtSecondColMiddle", &C2::cttxtSecondColMiddle, kSpacing},
      {"txtSecondColRight", &C2::cttxtSecondColRight, kEdge},
      {"txtColSecond", &C2::cttxtColSecond, kCount},
      {"txtRowSecond", &C2::cttxtRowSecond, kCount},
      {"txtHoleDiamSecond", &C2::cttxtHoleDiamSecond, kHole},
      {"txtSecondRowUp", &C2::cttxtSecondRowUp, kEdge},
      {"txtSecondRowMiddle", &C2::cttxtSecondRowMiddle, kSpacing},
      {"txtSecondRowLow", &C2::cttxtSecondRowLow, kEdge},
      {"txtColMain", &C2::cttxtColMain, kCount},
      {"txtRowMain", &C2::cttxtRowMain, kCount},
      {"txtHoleDiamMain", &C2::cttxtHoleDiamMain, kHole},
      {"txtMainColLeftLC", &C2::cttxtMainColLeftLC, kEdge},
      {"txtMainColMidleLC", &C2::cttxtMainColMidleLC, kSpacing},
      {"txtMainColRightLC", &C2::cttxtMainColRightLC, kEdge},
      {"txtMainRowUpLC", &C2::cttxtMainRowUpLC, kEdge},
      {"txtMainRowMiddleLC", &C2::cttxtMainRowMiddleLC, kSpacing},
      {"txtMainRowLowLC", &C2::cttxtMainRowLowLC, kEdge},
      {"txtMainRowUpRC", &C2::cttxtMainRowUpRC, kEdge},
      {"txtMainRowMiddleRC", &C2::cttxtMainRowMiddleRC, kSpacing},
      {"txtMainRowLowRC", &C2::cttxtMainRowLowRC, kEdge},
      {"txtMainColLeftRC", &C2::cttxtMainColLeftRC, kEdge},
      {"txtMainColMidleRC", &C2::cttxtMainColMidleRC, kSpacing},
      {"txtMainColRightRC", &C2::cttxtMainColRightRC, kEdge},
      {"txtFirstThWeldSlave", &C2::cttxtFirstThWeldSlave, kWeld},
      {"txtSecondThWeldSlave", &C2::cttxtSecondThWeldSlave, kWeld},
      {"txtFirstThWeldMaster", &C2::cttxtFirstThWeldMaster, kWeld},
      {"txtSecondThWeldMaster", &C2::cttxtSecondThWeldMaster, kWeld},
      {"txtColMainR", &C2::cttxtColMainR, kCount},
      {"txtRowMainR", &C2::cttxtRowMainR, kCount},
      {"txtUpperEdgeSecond1", &C2::cttxtUpperEdgeSecond1, kBBW2UpperEdge},
      {"txtUpperEdgeSecond2", &C2::cttxtUpperEdgeSecond2, kBBW2UpperEdge},
      {"txtUpperEdgeMainL", &C2::cttxtUpperEdgeMainL, kBBW2UpperEdge},
      {"txtUpperEdgeMainR", &C2::cttxtUpperEdgeMainR, kBBW2UpperEdge},
      {"txtSlotFirstBeam", &C2::cttxtSlotFirstBeam, kBBW2Slot},
      {"txtRotateFirstBeam", &C2::cttxtRotateFirstBeam, kBBW2SlotRotation},
      {"txtSlotSecBeam", &C2::cttxtSlotSecBeam, kBBW2Slot},
      {"txtRotateSecBeam", &C2::cttxtRotateSecBeam, kBBW2SlotRotation},
      {"txtSlotMainBeam", &C2::cttxtSlotMainBeam, kBBW2Slot},
      {"txtRotateMainBeam", &C2::cttxtRotateMainBeam, kBBW2SlotRotation},
  };
  return rows;
}

std::optional<std::string> clZELM_ConAngBBW2::RefusedStoredValue() const {
  auto made = [](const ParamPtr& flag) { return flag && flag->Value().toBool(); };
  // A side's cleats are cut from its section: a side with a cleat and no section name cannot be built.
  std::vector<StoredSection> sections;
  if (made(ctchkFirstSlaveLeft) || made(ctchkFirstSlaveRight))
    sections.push_back({"Cleat section", ctcboFirstProfileType});
  if (made(ctchkSecondSlaveLeft) || made(ctchkSecondSlaveRight))
    sections.push_back({"Cleat section", ctcboSecondProfileType});
  return RefusedStoredSet(*this, bbw2ValueRanges(),
                          {{cttxtHoleDiamFirst, ctcboFirstBoltDiam},
                           {cttxtHoleDiamSecond, ctcboSecondBoltDiam},
                           {cttxtHoleDiamMain, ctcboMainBoltDiam}},
                          sections);
}

void clZELM_ConAngBBW2::RefuseUnusableStoredValues() const { common::RefuseStoredValue(RefusedStoredValue()); }

}  // namespace tarnovell
