// The 61 bindings of the connection's parameters to the dialog's controls, in binding order, with the metric and the
// imperial defaults, unit texts and precisions, and the defaults worked out from the members and from parameters
// bound before.
#include <algorithm>
#include <optional>

#include "common/DrawingUnits.h"
#include "common/StoredValueChecks.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw/frmConAngBBW.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/bbw/frmConAngBBWLegs.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;
using com::Variant;

void frmConAngBBW::bindParameters(bool imperial) {
  auto& c = *Conn;
  auto& set = *checked(c.param);
  const std::string len = imperial ? "in" : "mm";
  const std::string none = "***";
  // Lengths carry the dialog's precision in the imperial dialog; the metric dialog keeps the binding's.
  const int16_t lenPrec = common::LengthFieldPrecision(imperial);
  using P = std::shared_ptr<host::ZeLMParamValue>;
  auto bind = [&](const P& p, forms::Control* ctl, const Variant& def, const std::string& unit, int32_t id,
                  int16_t prec = -1, int16_t derived = -1, int16_t lengthFlag = -1) {
    set.BindControl(p, ctl, def, unit, id, derived, 0, prec, lengthFlag);
  };
  auto text = [](const P& p) { p->ValueType(8); };
  auto min = [](const P& p, double m, int16_t inclusive = -1) { p->LowerBound(Variant(m), inclusive, -1); };
  auto metricOr = [&](double metric, double imp) { return imperial ? Variant(imp) : Variant(metric); };
  auto whole = [&](int16_t metric, double imp) { return imperial ? Variant(imp) : Variant(metric); };
  const int16_t countFlag = imperial ? 0 : -1;  // bolt counts and slot rotations are no lengths in inches

  std::string material;
  std::string grade;
  {
    com::ResumeNext rn;
    rn.get(material, [&] { return checked(c.struct_)->DefaultProfileMaterial(); });
    rn.get(grade, [&] { return checked(c.struct_)->DefaultBoltGrade(); });
  }

  bind(c.ctBolted, optBolted, Variant(true), none, 1);
  text(c.ctBolted);
  bind(c.ctWeldMain, optWeldMain, Variant(false), none, 2);
  text(c.ctWeldMain);
  bind(c.ctWeldSec, optWeldSec, Variant(false), none, 3);
  text(c.ctWeldSec);
  bind(c.ctWeldBoth, optWeldBoth, Variant(false), none, 4);
  text(c.ctWeldBoth);
  bind(c.CTchkLeng, chkLeng, Variant(false), none, 55);
  text(c.CTchkLeng);
  bind(c.ctMaterial, cboMaterial, Variant(material), none, 5);
  bind(c.ctLenAng, txtLenAng, whole(120, 4), len, 6, lenPrec);
  min(c.ctLenAng, 0, 0);
  const Variant typAngDefault = imperial ? Variant(TypAng) : Variant(cboTypAng->Text());
  bind(c.ctTypAng, cboTypAng, typAngDefault, none, 7);
  text(c.ctTypAng);

  // The cleat kind decides the default offsets: a bent plate spans its width P, anything else counts as an angle
  // spanning its length.
  std::optional<double> plateWidth;
  {
    com::ResumeNext rn;
    rn([&] { plateWidth = BentPlateWidth(gMacroEnv, c.ctTypAng->Value().toString()); });
  }
  const double H = S_vZ + S_vPZ;
  const double Hm = M_vZ + M_vPZ;
  const double Tf = M_Flange;
  const double Dz = Dif_axis;
  auto L = [&] { return c.ctLenAng->NumericValue(); };
  auto metricRound = [&](double v) { return common::DerivedLengthAsShown(v, imperial); };
  const double extent = plateWidth ? *plateWidth : L();

  bind(c.ctSecUpOff, txtSecUpOff, Variant(metricRound(imperial ? (H - L()) / 2 : (H - 120) / 2)), len, 8, lenPrec);
  const double U = c.ctSecUpOff->NumericValue();
  bind(c.ctSecLowOff, txtSecLowOff, Variant(metricRound((H - extent) - U)), len, 9, lenPrec, 0);
  bind(c.ctDistAxes, txtDistAxes, Variant(metricRound((H - extent) / 2 - U)), len, 12, lenPrec, 0);
  const double A = c.ctDistAxes->NumericValue();
  const double mainUp = plateWidth ? (Hm * 0.5 - Tf + Dz - *plateWidth * 0.5) - A : (Hm * 0.5 - Tf + Dz) - L() * 0.5 - A;
  bind(c.ctMainUpOff, txtMainUpOff, Variant(metricRound(mainUp)), len, 10, lenPrec, 0);
  const double mainLow =
      plateWidth ? (Hm * 0.5 - Tf - Dz - *plateWidth * 0.5) + A : (Hm * 0.5 - Tf - Dz) - L() * 0.5 + A;
  bind(c.ctMainLowOff, txtMainLowOff, Variant(metricRound(mainLow)), len, 11, lenPrec, 0);
  bind(c.ctGapProf, txtGapProf, metricOr(2, 0.5), len, 13, lenPrec);
  bind(c.ctLeftAng, chkLeft, Variant(true), none, 14);
  text(c.ctLeftAng);
  bind(c.ctRightAng, chkRight, Variant(true), none, 15);
  text(c.ctRightAng);
  bind(c.ctGap1, txtTGap1, Variant(int16_t{0}), len, 16, lenPrec);
  bind(c.ctGap2, txtTGap2, Variant(int16_t{0}), len, 17, lenPrec);
  bind(c.ctGap3, txtGap, metricOr(2, 0.5), len, 18, lenPrec);
  bind(c.ctGap4, txtBGap2, Variant(int16_t{0}), len, 19, lenPrec);
  bind(c.ctGap5, txtBGap1, Variant(int16_t{0}), len, 20, lenPrec);

  // A leg's bolt set from the id of its hole on: the hole (at least the smallest bolt), the bolt's diameter, its
  // grade and its bolt data.
  struct Field {
    const P& p;
    forms::Control* control;
  };
  auto boltSet = [&](Field hole, const Variant& holeDefault, Field diameter, Field boltGrade, Field data, int32_t id) {
    bind(hole.p, hole.control, holeDefault, len, id, lenPrec);
    min(hole.p, imperial ? 0.5 : 12);
    bind(diameter.p, diameter.control, metricOr(16, 0.5), len, id + 1, lenPrec);
    bind(boltGrade.p, boltGrade.control, Variant(grade), none, id + 2);
    text(boltGrade.p);
    bind(data.p, data.control, Variant(std::string()), none, id + 3);
    text(data.p);
  };
  Variant e1, d, e2;
  auto group = [&](double length, const P& p1, forms::Control* c1, int32_t id1, const P& p2, forms::Control* c2,
                   int32_t id2, const std::string& listUnit, const P& p3, forms::Control* c3, int32_t id3) {
    CalcDefaultBoltsSpacing(e1, d, e2, Variant(length));
    bind(p1, c1, e1, len, id1, lenPrec);
    p2->SpacingListFlag(-1);
    bind(p2, c2, d, listUnit, id2, lenPrec);
    bind(p3, c3, e2, len, id3, lenPrec);
  };
  // The secondary leg's columns stand from its heel, the secondary's end the fit gap past it: on a narrow leg the
  // proposal is the one column that keeps its hole in the secondary's web.
  const Variant holeSB = imperial ? Variant(checked(c.BoltSB)->HoleDiameter(0.5, vb::CInt(uniPVEX.toDouble())))
                                  : Variant(int16_t{18});
  // Both legs' columns stand off the angle's root, beside the other leg.
  // The section the dialog opens on: the one bound, else the one the list shows (an inch drawing binds none and
  // opens on the list's first).
  std::string opening = c.ctTypAng->Value().toString();
  if (opening.empty()) opening = cboTypAng->Text();
  if (opening.empty() && cboTypAng->ListCount() > 0) opening = cboTypAng->List(0);
  const double flat = plateWidth ? 0.0 : angleFlat(opening);
  const int16_t columns = common::CalcDefaultBoltsClearOfEnd(
      e1, d, e2, WidAng, imperial, std::max(c.ctGap3->NumericValue(), flat), holeSB.toDouble());
  bind(c.ctDistColEdgeL, txtColEdgeL, e1, len, 21, lenPrec);
  c.ctDistColM->SpacingListFlag(-1);
  bind(c.ctDistColM, txtDistColM, d, len, 22, lenPrec);
  bind(c.ctDistColEdgeR, txtColEdgeR, e2, len, 23, lenPrec);
  group(L(), c.ctDistRowEdgeT, txtRowEdgeT, 24, c.ctDistRows, txtDistRows, 25, len, c.ctDistRowEdgeB, txtRowEdgeB, 26);
  bind(c.ctNumRows, txtRows, Variant(int16_t{2}), none, 27, -1, -1, countFlag);
  bind(c.ctNumColumns, txtColumns, Variant(columns), none, 28, -1, -1, countFlag);
  boltSet({c.ctHoleDiam, txtHoleDiam}, holeSB, {c.ctBoltDiam, cboBoltDiamSB}, {c.ctBoltGrade, cboGradeSB},
          {c.ctBoltData, txtBoltDataSB}, 29);
  const std::string mainListUnit = imperial ? len : none;
  const Variant holeMB = imperial ? Variant(checked(c.BoltMB)->HoleDiameter(0.5, vb::CInt(uniPVEX.toDouble())))
                                  : Variant(int16_t{18});
  const int16_t columnsM =
      common::CalcDefaultBoltsClearOfEnd(e1, d, e2, WidAng2, imperial, flat, holeMB.toDouble());
  bind(c.ctDistColEdgeLM, txtColEdgeLM, e1, len, 33, lenPrec);
  c.ctDistColMM->SpacingListFlag(-1);
  bind(c.ctDistColMM, txtDistColMM, d, mainListUnit, 34, lenPrec);
  bind(c.ctDistColEdgeRM, txtColEdgeRM, e2, len, 35, lenPrec);
  group(L(), c.ctDistRowEdgeTM, txtRowEdgeTM, 36, c.ctDistRowsM, txtDistRowsM, 37, mainListUnit, c.ctDistRowEdgeBM,
        txtRowEdgeBM, 38);
  bind(c.ctNumRowsM, txtRowsM, Variant(int16_t{2}), none, 39, -1, -1, countFlag);
  bind(c.ctNumColumnsM, txtColumnsM, Variant(columnsM), none, 40, -1, -1, countFlag);
  boltSet({c.ctHoleDiamM, txtHoleDiamM}, holeMB, {c.ctBoltDiamM, cboBoltDiamMB}, {c.ctBoltGradeM, cboGradeMB},
          {c.ctBoltDataM, txtBoltDataMB}, 41);

  c.ctTypWeldSec->ValueType(8);
  c.ctTypWeldSec->CodedListFlag(-1);
  c.ctTypWeldMain->ValueType(8);
  c.ctTypWeldMain->CodedListFlag(-1);
  checked(c.struct_)->FillWeldTypeCombo(cboWeldSec);
  c.struct_->FillWeldTypeCombo(cboWeldMain);
  bind(c.ctTypWeldSec, cboWeldSec, Variant(std::string()), none, 45);
  bind(c.ctTypWeldMain, cboWeldMain, Variant(std::string()), none, 46);
  bind(c.ctThWeldSec, txtThWeldSec, metricOr(3, 0.2), len, 47, lenPrec);
  min(c.ctThWeldSec, 0);
  bind(c.ctThWeldMain, txtThWeldMain, metricOr(3, 0.2), len, 48, lenPrec);
  min(c.ctThWeldMain, 0);
  const double fromEnd = c.ctDistColEdgeL->NumericValue() - c.ctGap3->NumericValue();
  bind(c.ctDistColEdgePrF, txtColEdgeProf, Variant(vb::CInt(fromEnd)), len, 49, lenPrec);
  text(c.ctMaterial);
  bind(c.cttxtLen2Ang, txtLen2Ang, Variant(int16_t{0}), len, 50);
  min(c.cttxtLen2Ang, 0);
  bind(c.cttxtRAng, txtRAng, Variant(int16_t{0}), len, 51);
  min(c.cttxtRAng, 0);
  bind(c.ctcboProfileFamily, cboProfileFamily, Variant(std::string()), none, 52);
  text(c.ctcboProfileFamily);
  bind(c.cttxtUpperEdgeSecond, txtUpperEdgeSecond, Variant(std::string()), len, 53);
  bind(c.cttxtUpperEdgeMain, txtUpperEdgeMain, Variant(std::string()), len, 54);
  // A leg's slotted holes from the id of its switch on: the switch, the slot's length and its rotation.
  auto slots = [&](Field slotted, Field length, Field rotation, int32_t id) {
    bind(slotted.p, slotted.control, Variant(false), none, id);
    text(slotted.p);
    bind(length.p, length.control, Variant(int16_t{0}), len, id + 1);
    min(length.p, 0);
    bind(rotation.p, rotation.control, Variant(int16_t{0}), len, id + 2, -1, -1, countFlag);
    min(rotation.p, 0);
  };
  slots({c.ctchkSlotSecBeam, chkSlotSecBeam}, {c.cttxtSlotSecBeam, txtSlotSecBeam},
        {c.cttxtRotateSecBeam, txtRotateSecBeam}, 56);
  slots({c.ctchkSlotMainBeam, chkSlotMainBeam}, {c.cttxtSlotMainBeam, txtSlotMainBeam},
        {c.cttxtRotateMainBeam, txtRotateMainBeam}, 59);
}

}  // namespace tarnovell
