// Opening the dialog: unit system, template binding, the members and their section data, the check of the pair,
// the section list, the 61 bindings, stored values, bolt combos and options, and the show.
#include <vector>

#include "common/StoredValueChecks.h"
#include "common/DrawingUnits.h"
#include "common/frmErrors.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/PvexDocument.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMConnectionUtils.h"
#include "common/dialog/DialogOpening.h"
#include "common/dialog/FieldRanges.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZeLMTemplateService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw/frmConAngBBW.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/bbw/frmConAngBBWLegs.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;

com::Variant frmConAngBBW::initForm() {
  auto self = enterCall();
  hookKeyTimer();
  uniPVEX = common::DrawingMeasurement();
  Label4->setVisible(false);
  Label5->setVisible(false);
  Label6->setVisible(false);
  btnDASt_IW->setForeColor(0xFFFFFFu);
  btnDASt_IW->setBackColor(0xADADADu);
  const bool imperial = common::InchesMeasurement(uniPVEX);
  if (imperial) btnDASt_IW->setVisible(false);
  gCM66 = checked(checked(gObjDorv)->Project())->DesignCodeName() == "CM 66" ? -1 : 0;
  uniPrec = common::LengthDecimals(imperial);
  if (imperial) return initFormImperial();
  return initFormMetric();
}

com::Variant frmConAngBBW::initFormMetric() { return openDialog(false); }
com::Variant frmConAngBBW::initFormImperial() { return openDialog(true); }

com::Variant frmConAngBBW::openDialog(bool imperial) {
  auto self = enterCall();
  SecOffEdited = -1;
  ChdBusy = -1;
  // The connection class is made when the dialog loads, passing over a failure: without one there is nothing to open.
  auto structure = checked(Conn)->struct_;
  auto set = Conn->param;
  TemplateServ = checked(gMacroEnv)->TemplateService();
  host::BoltDefinitionList bolts{Conn->BoltMB, Conn->BoltSB};
  forms::ComboBox* templateCombo = Tmpl_cbo;
  forms::CommandButton* databaseButton = DB_btn;
  forms::CommandButton* saveButton = SaveAsTmpl_btn;
  checked(TemplateServ)->BindDialog("ConAngBBW", Conn->param, bolts, templateCombo, databaseButton, saveButton, Conn);
  checked(Conn);
  EventSwitch = TemplateServ->EventSwitch();
  TemplateServ->RegisterForm(shared_from_this());
  Conn->IDmaster = gFirstPickId;
  Conn->IdSlave = gSecondPickId;
  UpdateFam();
  if (gEditExisting != 0) {
    Conn->idc = gSelConnId;
    Conn->IDmaster = checked(structure)->MemberOfConnection(Conn->idc, 0);
    Conn->IdSlave = structure->MemberOfConnection(Conn->idc, 1);
    Conn->OriPnt = structure->ConnectionPoint(Conn->idc);
  }
  {
    host::Point3 p1, p2, p3, p4;
    double y, py;
    checked(structure)->MemberSectionGeometry(Conn->IDmaster, p1, p2, p3, p4, M_vY, M_vPY, M_vZ, M_vPZ);
    structure->MemberSectionGeometry(Conn->IdSlave, p1, p2, p3, p4, y, py, S_vZ, S_vPZ);
  }
  const double sM = structure->MemberScaleFactor(Conn->IDmaster);
  double tw = structure->MemberWebThickness(Conn->IDmaster);
  M_Flange = structure->MemberFlangeThickness(Conn->IDmaster) * sM;
  M_vZ *= sM;
  M_vPZ *= sM;
  tw *= sM;
  WebR = checked(Conn->utils)->ToModelLength(tw, 0, -1);
  const double sS = structure->MemberScaleFactor(Conn->IdSlave);
  S_vZ *= sS;
  S_vPZ *= sS;

  // The section list closes the dialog when the pool offers no cleat section: nothing is left to open.
  const bool refused = Conn->PreGenerate().toLong() == 1 || SecUpdate() == 1 || !Conn || !isLoaded();
  if (refused) {
    TemplateServ.reset();
    if (gAMacroMode != 0) forms::Unload(*this);
    return com::Variant(int16_t{1});
  }
  int32_t h = 0, defPlW = 0;
  (void)Conn->GetConData2(h, defPlW, Dif_axis);
  // Stored defaults the dialog cannot use give way to the binding's own defaults, said once on the command line.
  common::BindOnUsableDefaults(*this, fieldRanges(), *checked(set), Conn->DefServ, gEditExisting,
                               [&] { bindParameters(imperial); });

  if (gEditExisting != 0) common::ReadStoredParameters(Conn->utils, Conn->idc, set);
  common::ReadParamSource(Conn->utils, set);
  {
    int32_t connId = gSelConnId;
    std::vector<com::Variant> mainExtra{com::Variant(int16_t{4}), com::Variant(int16_t{5})};
    Conn->BoltMB->BindCombos(cboBoltDiamMB, cboGradeMB, Conn->ctBoltDataM->Value().toString(), Conn->struct_, connId,
                             1, com::Variant(com::SafeArray::ofVariants(mainExtra)));
    connId = gSelConnId;
    Conn->BoltSB->BindCombos(cboBoltDiamSB, cboGradeSB, Conn->ctBoltData->Value().toString(), Conn->struct_, connId,
                             2, com::Variant(int16_t{6}));
  }
  Conn->BoltMB->BoltOption(false);
  Conn->BoltMB->Apply();
  Conn->BoltSB->BoltOption(gCM66 == 0);
  Conn->BoltSB->Apply();
  const bool storedDefaults = common::OpensOnStoredDefaults(*com::checked(Conn->DefServ));
  if (gEditExisting != 0 || storedDefaults) {
    Conn->SetHoleDiamRange();
    structure->FillMaterialCombo(cboMaterial, 2);
  }
  // As measured, as Update stores them: rounded to whole numbers, an inch drawing's IPE 300 (11.81) was stored 12 and
  // the Update right after OK took it for a beam made shallower and refitted the cleat.
  DimHM = M_vZ + M_vPZ;
  DimHS = S_vZ + S_vPZ;
  DimOf = Dif_axis;
  UpdateDimSnapshot();
  set->TransferValues(0);
  if (txtBoltDataSB->Text().empty() && Conn->ctWeldMain->Value().toBool() && gCM66 == 0) {
    Conn->BoltSB->BoltOption(false);
    Conn->BoltSB->Apply();
  }
  if (gEditExisting == 0 && !storedDefaults) structure->FillMaterialCombo(cboMaterial, 2);
  Conn->GetConData(MDZ, SDZ, MSUOf);
  SecOffEdited = 1;
  ChdBusy = 0;
  if (storedDefaults && gEditExisting == 0) {
    Conn->DefServ->LoadBoltDefinition(Conn->BoltMB, 0);
    Conn->DefServ->LoadBoltDefinition(Conn->BoltSB, 1);
  }
  if (!imperial) {
    if (txtLen2Ang->Text() == "0") txtLen2Ang->setText(txtLenAng->Text());
    if (txtRAng->Text() == "0") txtRAng->setText(vb::CStr(vb::Int(vb::Val(txtLenAng->Text()) / 10)));
  } else {
    if (Conn->cttxtLen2Ang->NumericValue() == 0) {
      Conn->cttxtLen2Ang->SetNumericValue(com::Variant(Conn->ctLenAng->NumericValue()), -1);
      Conn->cttxtLen2Ang->HoldDisplay(false);
    }
    if (Conn->cttxtRAng->NumericValue() == 0) {
      Conn->cttxtRAng->SetNumericValue(com::Variant(vb::Int(Conn->ctLenAng->NumericValue() / 10)), -1);
      Conn->cttxtRAng->HoldDisplay(false);
    }
  }
  if (cboTypAng->Text().empty() && cboTypAng->ListCount() > 0) cboTypAng->setListIndex(0);
  cboTypAng_change();
  txtLenAng_Change();
  if (gFirstSide != 0 || gSecondSide != 0) {
    auto solver = checked(Conn->ConObj);
    solver->LegLength(vb::Val(txtLenAng->Text()));
    solver->SecondLegLength(vb::Val(txtLen2Ang->Text()));
    (void)solver->Solve(Conn->IDmaster, Conn->IdSlave, 1, -1);
    if (solver->ConnectionPoint().isEmpty() && solver->SolutionData().isEmpty() &&
        solver->MainMemberId() != Conn->IDmaster && solver->SecondaryMemberId() != Conn->IdSlave) {
      solver->Clear();
      forms::Screen::setMousePointer(forms::fmMousePointerDefault);
      // Without a solution the dialog is never shown: report it and close it, so that an asynchronous command
      // ends instead of waiting for a dialog nobody can see.
      common::frmErrors::instance()->CallErrorPrompt(1);
      forms::Unload(*this);
      return com::Variant();
    }
    restartKeyTimer();
  }
  if (cboProfileFamily->Text().empty() && cboProfileFamily->ListCount() > 0) cboProfileFamily->setListIndex(0);
  if (gAMacroMode != 0)
    checked(Conn->interf)->ShowDialog(shared_from_this());
  else
    Show(forms::vbModal);
  return com::Variant(int16_t{0});
}

void frmConAngBBW::showAgain() {
  if (gAMacroMode != 0)
    checked(Conn->interf)->ShowDialog(shared_from_this());
  else
    Show(forms::vbModal);
}

}  // namespace tarnovell
