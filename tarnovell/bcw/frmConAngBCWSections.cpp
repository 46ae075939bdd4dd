// The cleat sections of both cleat kinds (web cleats and flange cleats): the kind a section makes (rolled angle or
// bent plate), the leg fields shown, the bend-radius bound, the leg widths, the re-seeding of the bolt lines on the
// cleat; "Long leg to column"; and the bent-plate check on curved members, 500 ms after the last edit of a leg or of
// the radius, on the one timer both kinds share.
#include <algorithm>
#include <cmath>

#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/bcw/frmConAngBCW.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/dialogs/BoltSetFields.h"
#include "tarnovell/dialogs/DialogSupport.h"
#include "common/geometry/angle_legs.h"
#include "tarnovell/geometry/cleat_extent.h"
#include "common/DrawingUnits.h"
#include "common/dialog/BoltLine.h"

namespace tarnovell {

using com::checked;

namespace {

struct SectionData {
  bool plate = false;
  double width = 0, height = 0;
};

SectionData selectSection(const std::string& name) {
  auto catalogue = checked(gMacroEnv)->NewSectionCatalogue();
  catalogue->SelectByName(name);
  const int16_t code = catalogue->SectionTypeCode();
  SectionData d;
  d.plate = IsBentPlateCode(code);
  d.width = catalogue->ScaleFactor() * catalogue->Width();
  d.height = catalogue->ScaleFactor() * catalogue->Height();
  return d;
}

}  // namespace

void frmConAngBCW::AngleLegWidths() {
  std::tie(AL_vY, AL_vPY, AL_vZ, AL_vPZ, WidAng, WidAng2) =
      common::AngleLegsOf(*checked(Conn->struct_), cboTypAng->Text()).values(Conn->flgSide != 0 && chkLeng->isChecked());
}

void frmConAngBCW::UpperAngleLegWidths() {
  std::tie(AL_vYU, AL_vPYU, AL_vZU, AL_vPZU, WidAngU, WidAng2U) =
      common::AngleLegsOf(*checked(Conn->struct_), cboTypAngU->Text()).values(Conn->flgUp == -1 && chkLeng->isChecked());
}

void frmConAngBCW::cboTypAng_change() {
  auto self = enterCall();
  auto& c = *Conn;
  // The web lines' rules read the kind and width kept here, and the re-seed below runs them: kept before it, so that
  // they measure the new section, not the previous one (an angle keeps the width an earlier plate left).
  auto keepWebKind = [&] {
    PlateWidthMain = PlateWidth;
    MainIsPlate = c.IsPlate != 0;
  };
  const SectionData s = selectSection(cboTypAng->Text());
  if (s.plate) {
    c.flgSide = 0;
    if (c.flgUp == 0) chkLeng->setEnabled(false);
    for (forms::Control* ctl : std::initializer_list<forms::Control*>{txtLen2Ang, txtRAng, Label25, Label26})
      ctl->setVisible(true);
    c.IsPlate = -1;
    PlateWidth = s.width;
    c.MainPlateWidth = PlateWidth;
    keepWebKind();
    c.cttxtRAng->LowerBound(com::Variant(s.height), 0, -1);
    if (eventsOn()) {
      dialogs::SettleBendRadius(*c.cttxtRAng, s.height, uniPrec, common::InchesMeasurement(uniPVEX));
      if (SectionListsReady) {
        LB = 0;
        const double w = PlateWidth;
        const double spacing = (w == 50 && c.ctDistRowsB->NumericValue() == 0) ? (w + 1) / 2 : w / 2;
        common::writeLength(*c.ctDistRowsB, spacing, uniPrec);
        c.ctDistRowsB->InputFlag(false);
        LC = 0;
        common::writeLength(*c.ctDistRows, spacing, uniPrec);
        c.ctDistRows->InputFlag(false);
        c.cttxtLen2Ang->InputFlag(true);
        LA = 0;
        webColumnsTyped_[1].setTyped(false);
        common::writeLength(*c.ctDistColMB, c.cttxtLen2Ang->NumericValue() / 2, uniPrec);
        c.ctDistColMB->InputFlag(false);
        c.ctLenAng->InputFlag(true);
        LD = 0;
        webColumnsTyped_[0].setTyped(false);
        common::writeLength(*c.ctDistColM, c.ctLenAng->NumericValue() / 2, uniPrec);
        c.ctDistColM->InputFlag(false);
        txtDistAxes_Change();
        holesClearOfFoldedLegs();
      }
    }
  } else {
    c.flgSide = -1;
    chkLeng->setEnabled(true);
    for (forms::Control* ctl : std::initializer_list<forms::Control*>{txtLen2Ang, txtRAng, Label25, Label26})
      ctl->setVisible(false);
    c.IsPlate = 0;
    keepWebKind();
    AngleLegWidths();
    if (eventsOn() && SectionListsReady) {
      LA = 0;
      webColumnsTyped_[1].setTyped(false);
      common::writeLength(*c.ctDistColMB, WidAng / 2, uniPrec);
      c.ctDistColMB->InputFlag(false);
      c.ctDistColMB->UpperBound(com::Variant(WidAng), -1, -1);
      c.ctDistColMB->Refresh();
      LD = 0;
      webColumnsTyped_[0].setTyped(false);
      common::writeLength(*c.ctDistColM, WidAng2 / 2, uniPrec);
      c.ctDistColM->InputFlag(false);
      c.ctDistColM->UpperBound(com::Variant(WidAng2), -1, -1);
      c.ctDistColM->Refresh();
      c.ctLenAng->InputFlag(true);
      LB = 0;
      common::writeLength(*c.ctDistRowsB, c.ctLenAng->NumericValue() / 2, uniPrec);
      c.ctDistRowsB->InputFlag(false);
      LC = 0;
      common::writeLength(*c.ctDistRows, c.ctLenAng->NumericValue() / 2, uniPrec);
      c.ctDistRows->InputFlag(false);
      txtDistAxes_Change();
      EnablePositionFields();
      holesClearOfHeels();
    }
  }
  keepWebKind();
}

void frmConAngBCW::cboTypAngU_Change() {
  auto self = enterCall();
  auto& c = *Conn;
  // Kept before the re-seed for the same reason as the web cleats' kind, and again at the end: a plate 50 wide may
  // leave 51.
  auto keepFlangeKind = [&] {
    PlateWidthUp = PlateWidth;
    UpIsPlate = c.IsPlate != 0;
  };
  const SectionData s = selectSection(cboTypAngU->Text());
  if (s.plate) {
    c.flgUp = 0;
    if (c.flgSide == 0) chkLeng->setEnabled(false);
    for (forms::Control* ctl :
         std::initializer_list<forms::Control*>{txtLen2AngU, txtLenAngU, txtRAngU, Label31, Label32})
      ctl->setVisible(true);
    c.IsPlate = -1;
    PlateWidth = s.width;
    c.MainPlateWidth = PlateWidth;
    keepFlangeKind();
    c.cttxtRAngU->LowerBound(com::Variant(s.height), 0, -1);
    if (eventsOn()) {
      dialogs::SettleBendRadius(*c.cttxtRAngU, s.height, uniPrec, common::InchesMeasurement(uniPVEX));
      if (SectionListsReady) {
        LB = 0;
        if (PlateWidth == 50 && c.cttxtDistRowsF->NumericValue() == 0) PlateWidth = 51;
        common::writeLength(*c.cttxtDistRowsF, PlateWidth / 2, uniPrec);
        c.cttxtDistRowsF->InputFlag(false);
        LC = 0;
        common::writeLength(*c.cttxtColEdgeMU, PlateWidth / 2, uniPrec);
        c.cttxtColEdgeMU->InputFlag(false);
        c.cttxtLen2AngU->InputFlag(true);
        LA = 0;
        common::writeLength(*c.cttxtDistColMF, c.cttxtLen2AngU->NumericValue() / 2, uniPrec);
        c.cttxtDistColMF->InputFlag(false);
        c.cttxtLenAngU->InputFlag(true);
        LD = 0;
        common::writeLength(*c.cttxtDistRowsU, c.cttxtLenAngU->NumericValue() / 2, uniPrec);
        c.cttxtDistRowsU->InputFlag(false);
        holesClearOfHeels(true);
      }
    }
  } else {
    c.flgUp = -1;
    chkLeng->setEnabled(true);
    for (forms::Control* ctl : std::initializer_list<forms::Control*>{txtLen2AngU, txtRAngU, Label31, Label32})
      ctl->setVisible(false);
    txtLenAngU->setVisible(true);
    c.IsPlate = 0;
    keepFlangeKind();
    UpperAngleLegWidths();
    if (eventsOn() && SectionListsReady) {
      LA = 0;
      common::writeLength(*c.cttxtDistColMF, WidAngU / 2, uniPrec);
      c.cttxtDistColMF->InputFlag(false);
      c.cttxtDistColMF->UpperBound(com::Variant(WidAngU), -1, -1);
      LD = 0;
      common::writeLength(*c.cttxtDistRowsU, WidAng2U / 2, uniPrec);
      c.cttxtDistRowsU->InputFlag(false);
      c.cttxtDistRowsU->UpperBound(com::Variant(WidAng2U), -1, -1);
      c.cttxtLenAngU->InputFlag(true);
      LB = 0;
      common::writeLength(*c.cttxtDistRowsF, c.cttxtLenAngU->NumericValue() / 2, uniPrec);
      c.cttxtDistRowsF->InputFlag(false);
      LC = 0;
      common::writeLength(*c.cttxtColEdgeMU, c.cttxtLenAngU->NumericValue() / 2, uniPrec);
      c.cttxtColEdgeMU->InputFlag(false);
      EnablePositionFields();
      holesClearOfHeels(true);
    }
  }
  keepFlangeKind();
}

void frmConAngBCW::chkLeng_Click() {
  if (!eventsOn()) return;
  if (Conn->flgSide != 0) cboTypAng_change();
  if (Conn->flgUp != 0) cboTypAngU_Change();
}

// ---- leg edits and the bent-plate check ----

void frmConAngBCW::legEdited(bool flange, int16_t field, host::ZeLMParamValue* flagged,
                             const std::function<void()>& extra) {
  if (flange ? KeyTimerUDBusy : KeyTimerBusy) return;
  (flange ? KeyTimerUDField : KeyTimerField) = field;
  if (extra) extra();
  if (!eventsOn() || (gFirstSide == 0 && gSecondSide == 0)) return;
  if (!flagged) return;
  flagged->InputFlag(true);
  const std::string text = flagged->Value().toString();
  if (vb::IsNumeric(text) && vb::Val(text) != 0) restartKeyTimer();
}

void frmConAngBCW::txtLen2Ang_Change() {
  // The value is read without flagging it first.
  if (KeyTimerBusy) return;
  KeyTimerField = 2;
  if (eventsOn() && MainIsPlate) {
    // The columns clear of the fold still follow the new leg.
    recountForNewLeg(Line::BeamCols);
    holesClearOfFoldedLegs();
  }
  if (!eventsOn() || (gFirstSide == 0 && gSecondSide == 0)) return;
  const std::string text = Conn->cttxtLen2Ang->Value().toString();
  if (vb::IsNumeric(text) && vb::Val(text) != 0) restartKeyTimer();
}

void frmConAngBCW::txtRAng_Change() {
  if (!Conn) return;
  // The bend the holes keep off follows the radius, as it follows a hole typed in the cleat's legs.
  legEdited(false, 3, Conn->cttxtRAng.get(), [this] {
    if (eventsOn() && MainIsPlate) holeEdited(1);
  });
}

void frmConAngBCW::txtLen2AngU_Change() {
  if (!Conn) return;
  legEdited(true, 2, Conn->cttxtLen2AngU.get(), [this] {
    if (!eventsOn() || !selectSection(cboTypAngU->Text()).plate) return;
    edgeChanged(Line::FCols, true);
    // The leg on the beam is what leans over the column leg's rows where the fold is acute: they follow it.
    holesClearOfHeels(true);
  });
}

void frmConAngBCW::txtRAngU_Change() {
  if (!Conn) return;
  // The bend the holes keep off follows the radius.
  legEdited(true, 3, Conn->cttxtRAngU.get(), [this] {
    if (eventsOn() && selectSection(cboTypAngU->Text()).plate) holesClearOfHeels(true);
  });
}

void frmConAngBCW::KeyTimer_Timer() {
  auto self = enterCall();
  legCheck(false);
  if (isLoaded()) KeyTimerUD_Timer();
}
void frmConAngBCW::KeyTimerUD_Timer() { legCheck(true); }

void frmConAngBCW::legCheck(bool flange) {
  bool& busy = flange ? KeyTimerUDBusy : KeyTimerBusy;
  if (busy) return;
  auto& c = *Conn;
  const bool positions = flange ? (chkUp->isChecked() || chkDown->isChecked())
                                : (chkLeft->isChecked() || chkRight->isChecked());
  if (!positions) {
    stopKeyTimer();
    return;
  }
  busy = true;
  // The busy flag comes back however the check ends, and the timer stops, so a failing check cannot freeze the
  // leg fields or tick for ever.
  struct EndOfCheck {
    frmConAngBCW& f;
    bool& busy;
    ~EndOfCheck() {
      busy = false;
      f.stopKeyTimer();
    }
  } endOfCheck{*this, busy};
  host::ZeLMParamValue& l1 = flange ? *c.cttxtLenAngU : *c.ctLenAng;
  host::ZeLMParamValue& l2 = flange ? *c.cttxtLen2AngU : *c.cttxtLen2Ang;
  host::ZeLMParamValue& r = flange ? *c.cttxtRAngU : *c.cttxtRAng;
  forms::TextBox& box1 = flange ? *txtLenAngU : *txtLenAng;
  forms::TextBox& box2 = flange ? *txtLen2AngU : *txtLen2Ang;
  forms::TextBox& boxR = flange ? *txtRAngU : *txtRAng;
  const int16_t field = flange ? KeyTimerUDField : KeyTimerField;
  r.InputFlag(true);
  l1.InputFlag(true);
  l2.InputFlag(true);
  const double vL1 = l1.NumericValue(), vL2 = l2.NumericValue(), vR = r.NumericValue();
  auto redisplay = [](host::ZeLMParamValue& p, forms::TextBox& box) { RewriteThroughField(p, box); };
  auto isNumber = [](host::ZeLMParamValue& p) { return vb::IsNumeric(p.Value().toString()); };
  // The solver's first leg: L1 for the web cleats, L2 for the flange cleats.
  auto solver = checked(flange ? c.ConObjUD : c.ConObj);
  const bool ok = flange ? solver->CheckCleatSize(vL1, vL2, vR) : solver->CheckCleatSize(vL2, vL1, vR);
  if (ok) {
    double m = 0;
    auto relax = [&](host::ZeLMParamValue& p, forms::TextBox& box) {
      if (isNumber(p)) m = 2 * p.NumericValue();
      p.UpperBound(com::Variant(m), -1, -1);
      redisplay(p, box);
    };
    if (flange) {
      relax(l2, box2);
      relax(l1, box1);
    } else {
      relax(l1, box1);
      relax(l2, box2);
    }
    const double a = l1.NumericValue(), b = l2.NumericValue();
    r.UpperBound(com::Variant(std::min(a, b) / 2), -1, -1);
  } else {
    if (field == 1) {
      l1.UpperBound(com::Variant(l1.NumericValue() - 1), -1, -1);
      redisplay(l1, box1);
    } else if (field == 2) {
      l2.UpperBound(com::Variant(l2.NumericValue() - 1), -1, -1);
      redisplay(l2, box2);
    }
    if (field != 3) return;
    r.UpperBound(com::Variant(r.NumericValue() - 1), -1, -1);
  }
  redisplay(r, boxR);
}

}  // namespace tarnovell
