// The cleat section and its kind (rolled angle or bent plate), the leg widths, the profile families, the cleat's
// own sizes and the member-dimension snapshot taken at opening.
#include <algorithm>
#include <vector>

#include "common/StoredValueChecks.h"
#include "common/DrawingUnits.h"
#include "common/dialog/BoltLine.h"
#include "common/frmErrors.h"
#include "host/DorvApplication.h"
#include "host/DorvNameList.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw/bbw_support.h"
#include "tarnovell/bbw/frmConAngBBW.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/bbw/frmConAngBBWLegs.h"
#include "tarnovell/commands/ColumnCleatValues.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/dialogs/DialogSupport.h"
#include "tarnovell/dialogs/FoldedLegLines.h"
#include "tarnovell/dialogs/dialog_lists.h"
#include "tarnovell/geometry/profile_families.h"
#include "common/geometry/angle_legs.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;

int16_t frmConAngBBW::SecUpdate() {
  com::ResumeNext rn;
  std::shared_ptr<host::DorvNameList> pool;
  rn.get(pool, [] { return checked(gObjDorv)->NameList(); });
  SectionHandlersOn = 0;
  bool listed = false;
  {
    common::FlagOnExit<int16_t> reopen(SectionHandlersOn, -1);
    int32_t n = 0;
    rn.get(n, [&] { return checked(pool)->Count(); });
    const std::string previous = cboTypAng->ListCount() > 0 ? cboTypAng->Text() : std::string();
    rn([this] { cboTypAng->Clear(); });
    const bool anglesAllowed = Conn->DisableOldVersion == 0;
    for (int32_t i = 0; i < n; ++i) {
      rn([&] {
        if (IsCleatSectionType(pool->SectionTypeCode(i), anglesAllowed)) {
          cboTypAng->AddItem(pool->Name(i));
          listed = true;
        }
      });
    }
    SectionHandlersOn = -1;
    if (cboTypAng->ListCount() > 0) {
      if (FindListItem(*cboTypAng, previous) != 0)
        rn([&] { cboTypAng->setText(previous); });
      else
        rn([this] { cboTypAng->setListIndex(0); });
    }
  }
  if (listed) {
    rn([this] { common::frmErrors::instance()->CheckError(shared_from_this()); });
    return 0;
  }
  rn([] { common::frmErrors::instance()->CallErrorPrompt(12); });
  return 1;
}

void frmConAngBBW::UpdateLegWidths() {
  std::tie(AL_vY, AL_vPY, AL_vZ, AL_vPZ, WidAng, WidAng2) =
      common::AngleLegsOf(*checked(Conn->struct_), cboTypAng->Text()).values(Conn->flgAngPl != 0 && chkLeng->isChecked());
}

void frmConAngBBW::cboTypAng_change() {
  auto catalogue = checked(gMacroEnv)->NewSectionCatalogue();
  if (cboTypAng->Text().empty()) return;
  catalogue->SelectByName(cboTypAng->Text());
  const int16_t code = catalogue->SectionTypeCode();
  auto& c = *Conn;
  if (IsBentPlateCode(code)) {
    chkLeng->setEnabled(false);
    c.flgAngPl = 0;
    for (forms::Control* ctl : std::initializer_list<forms::Control*>{txtLen2Ang, txtRAng, Label25, Label26})
      ctl->setVisible(true);
    c.IsPlate = -1;
    const double width = catalogue->ScaleFactor() * catalogue->Width();
    c.MainPlateWidth = width;
    const double t = catalogue->ScaleFactor() * catalogue->Height();
    c.cttxtRAng->LowerBound(com::Variant(t), 0, -1);
    if (!eventsOn()) return;
    dialogs::SettleBendRadius(*c.cttxtRAng, t, uniPrec, common::InchesMeasurement(uniPVEX));
    if (SectionHandlersOn == 0) return;
    if (eventsOn()) {
      RowEdgeEdited = 0;
      common::writeLength(*c.ctDistRows, width / 2, uniPrec);
      c.ctDistRows->HoldDisplay(false);
      RowEdgeEditedM = 0;
      common::writeLength(*c.ctDistRowsM, width / 2, uniPrec);
      c.ctDistRowsM->HoldDisplay(false);
      ColEdgeEdited = 0;
      columnsTyped_[0].setTyped(false);
      c.cttxtLen2Ang->HoldDisplay(true);
      common::writeLength(*c.ctDistColM, c.cttxtLen2Ang->NumericValue() / 2, uniPrec);
      c.ctDistColM->HoldDisplay(false);
      ColEdgeEditedM = 0;
      columnsTyped_[1].setTyped(false);
      c.ctLenAng->HoldDisplay(true);
      common::writeLength(*c.ctDistColMM, c.ctLenAng->NumericValue() / 2, uniPrec);
      c.ctDistColMM->HoldDisplay(false);
      txtDistAxes_Change();
      holesClearOfFoldedLegs(t);
    }
    chd(2);
    return;
  }
  chkLeng->setEnabled(true);
  c.flgAngPl = -1;
  for (forms::Control* ctl : std::initializer_list<forms::Control*>{txtLen2Ang, txtRAng, Label25, Label26})
    ctl->setVisible(false);
  c.IsPlate = 0;
  UpdateLegWidths();
  if (!eventsOn() || SectionHandlersOn == 0) return;
  TypAng = c.ctTypAng->Value().toString();
  if (!eventsOn()) return;
  ColEdgeEdited = 0;
  columnsTyped_[0].setTyped(false);
  common::writeLength(*c.ctDistColM, WidAng / 2, uniPrec);
  c.ctDistColM->HoldDisplay(false);
  ColEdgeEditedM = 0;
  columnsTyped_[1].setTyped(false);
  common::writeLength(*c.ctDistColMM, WidAng2 / 2, uniPrec);
  c.ctDistColMM->HoldDisplay(false);
  chd(2);
  RowEdgeEdited = 0;
  c.ctLenAng->HoldDisplay(true);
  common::writeLength(*c.ctDistRows, c.ctLenAng->NumericValue() / 2, uniPrec);
  c.ctDistRows->HoldDisplay(false);
  RowEdgeEditedM = 0;
  common::writeLength(*c.ctDistRowsM, c.ctLenAng->NumericValue() / 2, uniPrec);
  c.ctDistRowsM->HoldDisplay(false);
  txtDistAxes_Change();
  holesClearOfBeamEnd();
}

// The columns a new angle proposes on the secondary stand across its leg from the heel, and the secondary's end stands
// the gap from the heel: on a narrow leg (the inch gap 0.5 with a metric 50 leg's columns 0.49 from the heel, or a
// 3 in leg's 0.75) the near hole is cut across the secondary's end. One column fewer, centred on the leg, holds; where
// a wide gap leaves even that one across the end (20 on a 50 leg), it stands in the middle of the web's part of the
// leg. Either leg's columns also stay out of the angle's root, beside the other leg (an L 50x5's flat begins 12 from
// the heel: the default columns 13 and 37 become one at 25).
double frmConAngBBW::angleFlat(const std::string& section) { return common::AngleFlatOf(*checked(gMacroEnv), section); }

void frmConAngBBW::forgetUntypedColumnEdges() {
  if (!columnsTyped_[0].typed()) ColEdgeEdited = 0;
  if (!columnsTyped_[1].typed()) ColEdgeEditedM = 0;
}

void frmConAngBBW::holesClearOfBeamEnd() {
  auto& c = *Conn;
  if (c.IsPlate != 0 || !eventsOn()) return;
  forgetUntypedColumnEdges();
  const double flat = angleFlat(cboTypAng->Text());
  common::holesClearOfMemberEnd(
      *txtColumns,
      [this, &c, flat] {
        return common::LineAtMemberEnd{c.ctDistColEdgeL->NumericValue(), c.ctDistColEdgeR->NumericValue(),
                                       std::max(c.ctGap3->NumericValue(), flat), legHole(false, true).width(),
                                       WidAng};
      },
      [this, &c](double nearEdge) {
        common::writeLength(*c.ctDistColEdgeL, nearEdge, uniPrec);
        c.ctDistColEdgeL->HoldDisplay(false);
        ColEdgeEdited = 0;
      },
      common::InchesMeasurement(uniPVEX), ColEdgeEdited != 0 || columnsTyped_[0].typed(), heldBackColumns_);
  common::holesClearOfMemberEnd(
      *txtColumnsM,
      [this, &c, flat] {
        return common::LineAtMemberEnd{c.ctDistColEdgeLM->NumericValue(), c.ctDistColEdgeRM->NumericValue(), flat,
                                       legHole(true, true).width(), WidAng2};
      },
      [this, &c](double nearEdge) {
        common::writeLength(*c.ctDistColEdgeLM, nearEdge, uniPrec);
        c.ctDistColEdgeLM->HoldDisplay(false);
        ColEdgeEditedM = 0;
      },
      common::InchesMeasurement(uniPVEX), ColEdgeEditedM != 0 || columnsTyped_[1].typed(), heldBackColumnsM_);
}

// On a pair turned in plan the cleat on the acute side is folded acute and each leg leans over the other, and on any
// pair a bent plate's legs are flat only past its bend (dialogs::HolesClearOfFoldedLegs): the main leg's columns from
// its own heel, the secondary legs' through both cleats from the heel of the one laid on.
void frmConAngBBW::holesClearOfFoldedLegs(double thickness) {
  auto& c = *Conn;
  const common::AcuteFold fold = c.AcuteFoldOfPair();
  c.cttxtRAng->HoldDisplay(true);
  const common::FoldBends bends = common::FoldBendsOf(fold, c.cttxtRAng->NumericValue(), thickness);
  forgetUntypedColumnEdges();
  dialogs::HolesClearOfFoldedLegs(
      fold, thickness,
      {{*txtColumnsM, c.ctDistColEdgeLM, c.ctDistColEdgeRM, c.ctHoleDiamM, c.ctLenAng, c.cttxtLen2Ang, 0, 0,
        ColEdgeEditedM, heldBackFoldedM_, bends.own, columnsTyped_[1].typed()},
       {*txtColumns, c.ctDistColEdgeL, c.ctDistColEdgeR, c.ctHoleDiam, c.cttxtLen2Ang, c.ctLenAng, fold.ahead,
        fold.behind, ColEdgeEdited, heldBackFolded_, bends.through, columnsTyped_[0].typed()}},
      uniPrec, common::InchesMeasurement(uniPVEX));
}

void frmConAngBBW::holeEdited() {
  if (!Conn || !eventsOn()) return;
  if (Conn->IsPlate == 0)
    holesClearOfBeamEnd();
  else
    holesClearOfFoldedLegs(CleatShapeOf(cboTypAng->Text()).height);
}

void frmConAngBBW::chkLeng_Click() {
  if (eventsOn()) cboTypAng_change();
}

void frmConAngBBW::UpdateFam() {
  dialogs::FillFamilyList(shared_from_this(), *cboProfileFamily, Conn->interf, Conn->colFamily);
}

void frmConAngBBW::cmbProfileFamilyAdd_Click() {
  dialogs::FamilyEditorAndBack(
      *cboProfileFamily, [this] { Hide(); }, [this] { checked(Conn->struct_)->EditProfileFamilies(); },
      [this] { UpdateFam(); }, [this] { showAgain(); });
}

void frmConAngBBW::restartKeyTimerFor(host::ZeLMParamValue& value) {
  if (!eventsOn() || (gFirstSide == 0 && gSecondSide == 0)) return;
  value.HoldDisplay(true);
  const std::string text = value.Value().toString();
  if (vb::IsNumeric(text) && vb::Val(text) != 0) restartKeyTimer();
}

void frmConAngBBW::txtLenAng_Change() {
  if (SizeCheckBusy != 0) return;
  SizeCheckField = 1;
  if (Conn->IsPlate != 0) {
    if (eventsOn()) {
      chd(2);
      txtColEdgeLM_Change();
      // The leg leans over the other as far as it is long: the columns clear of it follow.
      holesClearOfFoldedLegs(CleatShapeOf(cboTypAng->Text()).height);
    }
  } else if (eventsOn()) {
    chd(2);
    // The rows run along the cleat: the edges the user typed are kept, those the dialog proposed follow the length.
    common::extentChanged(rowLeg(false), boltLineGates());
    common::extentChanged(rowLeg(true), boltLineGates());
  }
  restartKeyTimerFor(*Conn->ctLenAng);
}

void frmConAngBBW::txtLen2Ang_Change() {
  if (SizeCheckBusy != 0) return;
  SizeCheckField = 2;
  if (Conn->IsPlate != 0 && eventsOn()) {
    txtColEdgeL_Change();
    holesClearOfFoldedLegs(CleatShapeOf(cboTypAng->Text()).height);
  }
  restartKeyTimerFor(*Conn->cttxtLen2Ang);
}

void frmConAngBBW::txtRAng_Change() {
  if (SizeCheckBusy != 0) return;
  SizeCheckField = 3;
  // The bend the columns keep off follows the radius.
  if (Conn->IsPlate != 0 && eventsOn()) holesClearOfFoldedLegs(CleatShapeOf(cboTypAng->Text()).height);
  if (!eventsOn() || (gFirstSide == 0 && gSecondSide == 0)) return;
  if (vb::IsNumeric(txtRAng->Text()) && vb::Val(txtRAng->Text()) != 0) restartKeyTimer();
}

void frmConAngBBW::txtGap_AfterUpdate() {
  com::ResumeNext rn;
  rn([this] { Conn->ctDistColEdgeL->HoldDisplay(true); });
  rn([this] { Conn->ctGap3->HoldDisplay(true); });
  // The secondary's end moved against the columns proposed on its leg: they follow, as they follow a new section.
  rn([this] { holesClearOfBeamEnd(); });
  rn([this] {
    txtColEdgeProf->setValue(
        com::Variant(Conn->ctDistColEdgeL->NumericValue() - Conn->ctGap3->NumericValue()));
  });
}

void frmConAngBBW::UpdateDimSnapshot() {
  com::ResumeNext rn;
  auto& c = *Conn;
  bool stored = false;
  rn.get(stored, [&] { return common::OpensOnStoredDefaults(*com::checked(c.DefServ)); });
  auto setDims = [](double a, double b, double d) {
    gMemberDims[0] = com::Variant(a);
    gMemberDims[1] = com::Variant(b);
    gMemberDims[2] = com::Variant(d);
  };
  if (stored) {
    if (gEditExisting != 0) {
      std::vector<double> dims{gMemberDims[0].toDouble(), gMemberDims[1].toDouble(), gMemberDims[2].toDouble()};
      rn([&] {
        checked(c.struct_)->ReadDimensionSnapshot(dims, c.idc, 3);
        setDims(dims[0], dims[1], dims[2]);
      });
      if (gMemberDims[1].toDouble() == 0 || gMemberDims[0].toDouble() == 0) setDims(DimHM, DimHS, DimOf);
      DimHM = gMemberDims[0].toDouble();
      DimHS = gMemberDims[1].toDouble();
      DimOf = gMemberDims[2].toDouble();
    } else {
      c.dHM = DimHM;
      c.dHS = DimHS;
      c.dOf = DimOf;
      std::vector<double> dims{gMemberDims[0].toDouble(), gMemberDims[1].toDouble(), gMemberDims[2].toDouble()};
      rn([&] {
        checked(c.DefServ)->LoadDimensionSnapshot(dims, 3);
        setDims(dims[0], dims[1], dims[2]);
      });
      // Defaults saved without member dimensions (Define new) have nothing to adapt from: comparing with an empty
      // snapshot would recompute the defined lengths for members that never were.
      if (gMemberDims[0].toDouble() != 0 && gMemberDims[1].toDouble() != 0) rn([&] { c.NDSCalc(gMemberDims); });
    }
  }
  setDims(DimHM, DimHS, DimOf);
}

}  // namespace tarnovell
