// The 98 bindings of the connection's parameters to the dialog's controls, as data: one row per binding with its
// control, parameter, number, unit, metric and imperial default (or the rule that works it out), and the settings
// made on the value object around it. The binding order is the table's, with the stops the opening makes between
// its parts (frmConAngBCWOpening.cpp).
#include "tarnovell/bcw/frmConAngBCWTable.h"

#include "common/DrawingUnits.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/bcw/frmConAngBCW.h"

namespace tarnovell::bcw_binding {

using C = clZELM_ConAngBCW;

// clang-format off
const std::vector<BindingRow>& bindingTable() {
  // The rows stand in binding order, which is not number order: 86 comes fifth, between 4 and 5,
  // and the later rows skip from 85 to 87. Moving a row therefore changes when its parameter is
  // bound, while its number stays the key by which row(), precision() and the flag functions know
  // it. The numbers run from 1 to 98 without a gap or a repeat, and a new row has to keep them
  // unique. Fields are filled by position, so in a row such as txtHoleDiamB the 18 and 0 belong to
  // the default, and the 12, 0.5 and true after Setting::Lower belong to that setting.
  static const std::vector<BindingRow> rows = {
    // step 12: site options, "Long leg to column", material
    {"optBolted", &C::ctBolted, 1, Unit::None, Default::Bool, 1, 1, Setting::Text},
    {"optWeldCol", &C::ctWeldCol, 2, Unit::None, Default::Bool, 0, 0, Setting::Text},
    {"optWeldBeam", &C::ctWeldBeam, 3, Unit::None, Default::Bool, 0, 0, Setting::Text},
    {"optWelded", &C::ctWeldBoth, 4, Unit::None, Default::Bool, 0, 0, Setting::Text},
    {"chkLeng", &C::CTchkLeng, 86, Unit::None, Default::Bool, 0, 0, Setting::Text},
    {"cboMaterial", &C::ctMaterial, 5, Unit::None, Default::Material, 0, 0, Setting::Text},
    // step 14: the web-cleat section
    {"cboTypAng", &C::ctTypAng, 6, Unit::Empty, Default::Section, 0, 0, Setting::Text},
    // step 15: the cleat length
    {"txtLenAng", &C::ctLenAng, 7, Unit::Length, Default::Integer, 120, 4, Setting::Lower, 0, 0, false},
    // step 16: offsets, axis distance, gaps
    {"txtUpOff", &C::ctUpOff, 8, Unit::Length, Default::Computed, 0, 0, Setting::None},
    {"txtLowOff", &C::ctLowOff, 9, Unit::Length, Default::Computed, 0, 0, Setting::None},
    {"txtDistAxes", &C::ctDistAxes, 10, Unit::Length, Default::Computed, 0, 0, Setting::None},
    {"txtGapProf", &C::ctGapProf, 11, Unit::Length, Default::Number, 2, 0.5, Setting::Lower, 0, 0, true},
    {"chkLeft", &C::ctLeftAng, 12, Unit::None, Default::Bool, 1, 1, Setting::Text},
    {"chkRight", &C::ctRightAng, 13, Unit::None, Default::Bool, 0, 0, Setting::Text},
    {"txtGap1", &C::ctGap1, 14, Unit::Length, Default::Integer, 0, 0, Setting::None},
    {"txtGap2", &C::ctGap2, 15, Unit::Length, Default::Integer, 0, 0, Setting::None},
    {"txtGap3", &C::ctGap3, 16, Unit::Length, Default::Number, 2, 0.5, Setting::None},
    {"txtGap4", &C::ctGap4, 17, Unit::Length, Default::Integer, 0, 0, Setting::None},
    {"txtGap5", &C::ctGap5, 18, Unit::Length, Default::Integer, 0, 0, Setting::None},
    // step 18: beam-web bolts, column bolts
    {"txtBColEdgeL", &C::ctDistColEdgeLB, 19, Unit::Length, Default::Integer, 0, 0, Setting::None},
    {"txtBDistCol", &C::ctDistColMB, 20, Unit::WebList, Default::Integer, 0, 0, Setting::SpacingList},
    {"txtBColEdgeR", &C::ctDistColEdgeRB, 21, Unit::Length, Default::Integer, 0, 0, Setting::None},
    {"txtColEdgePr", &C::ctDistColEdgePrF, 22, Unit::Length, Default::Computed, 0, 0, Setting::None},
    {"txtBRowT", &C::ctDistRowEdgeTB, 23, Unit::Length, Default::Integer, 0, 0, Setting::None},
    {"txtBDistRows", &C::ctDistRowsB, 24, Unit::WebList, Default::Integer, 0, 0, Setting::SpacingList},
    {"txtBRowB", &C::ctDistRowEdgeBB, 25, Unit::Length, Default::Integer, 0, 0, Setting::None},
    {"txtNumRowsB", &C::ctNumRowsB, 26, Unit::None, Default::Integer, 2, 2, Setting::None},
    {"txtNumColB", &C::ctNumColumnsB, 27, Unit::None, Default::Integer, 2, 2, Setting::None},
    {"txtHoleDiamB", &C::ctHoleDiamB, 28, Unit::Length, Default::Hole, 18, 0, Setting::Lower, 12, 0.5, true},
    {"cboBoltDiamB", &C::ctBoltDiamB, 29, Unit::Length, Default::Number, 16, 0.5, Setting::None},
    {"cboGradeB", &C::ctBoltGradeB, 30, Unit::None, Default::Grade, 0, 0, Setting::Text},
    {"txtBoltDataB", &C::ctBoltDataB, 31, Unit::None, Default::Text, 0, 0, Setting::Text},
    {"txtColEdgeL", &C::ctDistColEdgeL, 32, Unit::Length, Default::Integer, 0, 0, Setting::None},
    {"txtDistColM", &C::ctDistColM, 33, Unit::WebList, Default::Integer, 0, 0, Setting::SpacingList},
    {"txtColEdgeR", &C::ctDistColEdgeR, 34, Unit::Length, Default::Integer, 0, 0, Setting::None},
    {"txtRowEdgeT", &C::ctDistRowEdgeT, 35, Unit::Length, Default::Integer, 0, 0, Setting::None},
    {"txtDistRows", &C::ctDistRows, 36, Unit::WebList, Default::Integer, 0, 0, Setting::SpacingList},
    {"txtRowEdgeB", &C::ctDistRowEdgeB, 37, Unit::Length, Default::Integer, 0, 0, Setting::None},
    {"txtNumRows", &C::ctNumRows, 38, Unit::None, Default::Integer, 2, 2, Setting::None},
    {"txtNumCol", &C::ctNumColumns, 39, Unit::None, Default::Integer, 2, 2, Setting::None},
    {"txtHoleDiam", &C::ctHoleDiam, 40, Unit::Length, Default::Hole, 18, 0, Setting::Lower, 12, 0.5, true},
    {"cboBoltDiam", &C::ctBoltDiam, 41, Unit::Length, Default::Number, 16, 0.5, Setting::None},
    {"cboGrade", &C::ctBoltGrade, 42, Unit::None, Default::Grade, 0, 0, Setting::Text},
    {"txtBoltDataC", &C::ctBoltData, 43, Unit::None, Default::Text, 0, 0, Setting::Text},
    // step 19: welds of the web cleats, then 44-98 but 86
    {"cboWeldBeam", &C::ctWeldBeamTy, 44, Unit::None, Default::Integer, 0, 0, Setting::None},
    {"cboWeldCol", &C::ctWeldColTy, 45, Unit::None, Default::Integer, 0, 0, Setting::None},
    {"txtThWeldBeam", &C::ctThickWeldBeam, 46, Unit::Length, Default::Number, 3, 0.2, Setting::None},
    {"txtThWeldCol", &C::ctThickWeldCol, 47, Unit::Length, Default::Number, 3, 0.2, Setting::None},
    {"txtLen2Ang", &C::cttxtLen2Ang, 48, Unit::Length, Default::Integer, 0, 0, Setting::Lower, 0, 0, true},
    {"txtRAng", &C::cttxtRAng, 49, Unit::Length, Default::Integer, 0, 0, Setting::Lower, 0, 0, true},
    {"chkUp", &C::ctchkUp, 50, Unit::None, Default::Bool, 0, 0, Setting::Text},
    {"chkDown", &C::ctchkDown, 51, Unit::None, Default::Bool, 0, 0, Setting::Text},
    {"cboTypAngU", &C::ctcboTypAngU, 52, Unit::None, Default::Section, 0, 0, Setting::Text},
    {"txtLenAngU", &C::cttxtLenAngU, 53, Unit::Length, Default::Integer, 0, 0, Setting::Lower, 0, 0, false},
    {"txtLen2AngU", &C::cttxtLen2AngU, 54, Unit::Length, Default::Integer, 120, 4, Setting::Lower, 0, 0, true},
    {"txtRAngU", &C::cttxtRAngU, 55, Unit::Length, Default::Integer, 0, 0, Setting::Lower, 0, 0, true},
    {"txtColEdgeLF", &C::cttxtColEdgeLF, 56, Unit::Length, Default::Integer, 0, 0, Setting::None},
    {"txtDistColMF", &C::cttxtDistColMF, 57, Unit::None, Default::Integer, 0, 0, Setting::SpacingList},
    {"txtColEdgeRF", &C::cttxtColEdgeRF, 58, Unit::Length, Default::Integer, 0, 0, Setting::None},
    {"txtNumColF", &C::cttxtNumColF, 59, Unit::Length, Default::Integer, 2, 2, Setting::None},
    {"txtNumRowsF", &C::cttxtNumRowsF, 60, Unit::Length, Default::Integer, 2, 2, Setting::None},
    {"txtHoleDiamF", &C::cttxtHoleDiamF, 61, Unit::Length, Default::Hole, 18, 0, Setting::None},
    {"txtRowEdgeTF", &C::cttxtRowEdgeTF, 62, Unit::Length, Default::Integer, 0, 0, Setting::None},
    {"txtDistRowsF", &C::cttxtDistRowsF, 63, Unit::None, Default::Integer, 0, 0, Setting::SpacingList},
    {"txtRowEdgeBF", &C::cttxtRowEdgeBF, 64, Unit::Length, Default::Integer, 0, 0, Setting::None},
    {"txtColEdgePrF", &C::cttxtColEdgePrF, 65, Unit::Length, Default::Computed, 0, 0, Setting::None},
    {"cboBoltDiamF", &C::ctcboBoltDiamF, 66, Unit::Length, Default::Number, 16, 0.5, Setting::None},
    {"cboGradeF", &C::ctcboGradeF, 67, Unit::None, Default::Grade, 0, 0, Setting::Text},
    {"txtBoltDataF", &C::cttxtBoltDataF, 68, Unit::None, Default::Text, 0, 0, Setting::Text},
    {"txtColEdgeLU", &C::cttxtColEdgeLU, 69, Unit::Length, Default::Integer, 0, 0, Setting::None},
    {"txtColEdgeMU", &C::cttxtColEdgeMU, 70, Unit::None, Default::Integer, 0, 0, Setting::SpacingList},
    {"txtColEdgeRU", &C::cttxtColEdgeRU, 71, Unit::Length, Default::Integer, 0, 0, Setting::None},
    {"txtRowEdgeTU", &C::cttxtRowEdgeTU, 72, Unit::Length, Default::Integer, 0, 0, Setting::None},
    {"txtDistRowsU", &C::cttxtDistRowsU, 73, Unit::None, Default::Integer, 0, 0, Setting::SpacingList},
    {"txtRowEdgeBU", &C::cttxtRowEdgeBU, 74, Unit::Length, Default::Integer, 0, 0, Setting::None},
    {"txtNumColU", &C::cttxtNumColU, 75, Unit::Length, Default::Integer, 2, 2, Setting::None},
    {"txtNumRowsU", &C::cttxtNumRowsU, 76, Unit::Length, Default::Integer, 2, 2, Setting::None},
    {"cboWeldBeamU", &C::ctcboWeldBeamU, 77, Unit::None, Default::Integer, 0, 0, Setting::None},
    {"cboWeldColU", &C::ctcboWeldColU, 78, Unit::None, Default::Integer, 0, 0, Setting::None},
    {"txtThWeldBeamU", &C::cttxtThWeldBeamU, 79, Unit::Length, Default::Number, 3, 0.2, Setting::None},
    {"txtThWeldColU", &C::cttxtThWeldColU, 80, Unit::Length, Default::Number, 3, 0.2, Setting::None},
    {"cboProfileFamily", &C::ctcboProfileFamily, 81, Unit::None, Default::Text, 0, 0, Setting::Text},
    {"txtBWUE", &C::cttxtBWUE, 82, Unit::Length, Default::Text, 0, 0, Setting::None},
    {"txtBFUE", &C::cttxtBFUE, 83, Unit::Length, Default::Text, 0, 0, Setting::None},
    {"txtColumnUpUE", &C::cttxtColumnUpUE, 84, Unit::Length, Default::Text, 0, 0, Setting::None},
    {"txtColumnLeftUE", &C::cttxtColumnLeftUE, 85, Unit::Length, Default::Text, 0, 0, Setting::None},
    {"chkSlotBeamWeb", &C::ctchkSlotBeamWeb, 87, Unit::None, Default::Bool, 0, 0, Setting::Text},
    {"txtSlotBeamWeb", &C::cttxtSlotBeamWeb, 88, Unit::Length, Default::Integer, 0, 0, Setting::Lower, 0, 0, true},
    {"txtRotateBeamWeb", &C::cttxtRotateBeamWeb, 89, Unit::Length, Default::Integer, 0, 0, Setting::Lower, 0, 0, true},
    {"chkSlotBeamFlange", &C::ctchkSlotBeamFlange, 90, Unit::None, Default::Bool, 0, 0, Setting::Text},
    {"txtSlotBeamFlange", &C::cttxtSlotBeamFlange, 91, Unit::Length, Default::Integer, 0, 0, Setting::Lower, 0, 0, true},
    {"txtRotateBeamFlange", &C::cttxtRotateBeamFlange, 92, Unit::Length, Default::Integer, 0, 0, Setting::Lower, 0, 0, true},
    {"chkSlotBeamColF", &C::CTchkSlotBeamColF, 93, Unit::None, Default::Bool, 0, 0, Setting::Text},
    {"txtSlotBeamColF", &C::CTtxtSlotBeamColF, 94, Unit::Length, Default::Integer, 0, 0, Setting::Lower, 0, 0, true},
    {"txtRotateBeamColF", &C::CTtxtRotateBeamColF, 95, Unit::Length, Default::Integer, 0, 0, Setting::Lower, 0, 0, true},
    {"chkSlotBeamColW", &C::CTchkSlotBeamColW, 96, Unit::None, Default::Bool, 0, 0, Setting::Text},
    {"txtSlotBeamColW", &C::CTtxtSlotBeamColW, 97, Unit::Length, Default::Integer, 0, 0, Setting::Lower, 0, 0, true},
    {"txtRotateBeamColW", &C::CTtxtRotateBeamColW, 98, Unit::Length, Default::Integer, 0, 0, Setting::Lower, 0, 0, true},
  };
  // The vector is built on the first call and lives until the program ends. It is const and never
  // grows, so the references that row() takes from it stay valid and may be kept.
  return rows;
}
// clang-format on

const BindingRow& row(int32_t id) {
  // The number cannot serve as an index, because the table is in binding order. Asking for 5
  // passes over 1, 2, 3, 4 and 86 and finds cboMaterial in the sixth row. The first match wins, so
  // a second row with the same number would never be reached through here.
  for (const BindingRow& r : bindingTable())
    if (r.id == id) return r;
  // A number outside the table, such as 0 or 99, ends in an exception and not in a null or a
  // default row, so callers can use the result without testing it.
  throw com::ComError(5, "no binding with this number");
}

namespace {
// Both ends of a range belong to it: {28, 29} holds for 28 and for 29 and for nothing else. The
// ranges may come in any order, and a single number would be written as a range with equal ends.
bool inRanges(int32_t id, std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
  for (auto [a, b] : ranges)
    if (id >= a && id <= b) return true;
  return false;
}
}  // namespace

// The text depends on the row's unit and the drawing system together. A Length row such as 7 gives
// "mm" or "in". A WebList row such as 20, which holds a list of spacings, gives "in" in imperial,
// but in metric the same "***" as a row without a unit. The flange cleats' spacing lists, such as
// 57, are Unit::None and so give "***" in both systems.
std::string unitText(const BindingRow& r, bool imperial) {
  switch (r.unit) {
    case Unit::Length: return imperial ? "in" : "mm";
    case Unit::WebList: return imperial ? "in" : "***";
    case Unit::Empty: return "";
    // None leaves the switch for the shared return below. There is no default case, so a compiler
    // that checks enum switches can point out a unit added later; without a case of its own it
    // would give "***".
    case Unit::None: break;
  }
  return "***";
}

// The choice goes by number and is not worked out from the row's unit. Row 57 has Unit::None and
// still gets the length precision, while row 48 is a Length and gets -1. A new row gets -1 until
// its number is added to these ranges, and renumbering a row means changing them too.
int16_t precision(int32_t id, bool imperial) {
  return inRanges(id, {{7, 11}, {14, 25}, {28, 29}, {32, 37}, {46, 47}, {56, 58}, {62, 64}, {69, 74}})
             ? common::LengthFieldPrecision(imperial)
             : int16_t{-1};
}

// In metric the answer is -1 for every number, so the list below matters only for imperial
// drawings: 26 gives -1 in metric and 0 in imperial, while 28 gives -1 in both.
int16_t lastFlag(int32_t id, bool imperial) {
  if (!imperial) return -1;
  // These are the row and column counts of the four bolt groups, 26 to 76, and the four rotation
  // fields, 89 to 98. Their defaults are the same figure in both systems, 2 for a count and 0 for
  // a rotation. The list is separate from the ranges in precision(), and a count or rotation added
  // to the table has to be entered here by hand.
  for (int32_t n : {26, 27, 38, 39, 59, 60, 75, 76, 89, 92, 95, 98})
    if (n == id) return 0;
  return -1;
}

// Only 22, the web bolts' txtColEdgePr, gets 0. Its flange counterpart 65 is also a computed
// length but gets -1 like the rest, so the two are not interchangeable. The values follow the COM
// convention of a 16-bit true as -1 and false as 0, which is why a plain 1 would not do here.
int16_t firstFlag(int32_t id) { return id == 22 ? int16_t{0} : int16_t{-1}; }

}  // namespace tarnovell::bcw_binding
