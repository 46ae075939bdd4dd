// The dialog object: its typed controls and their handlers, its life cycle (load, activation, first layout,
// unload), the command buttons, the site option's effect on the bolt page and the weld fields, the flange option and
// the member pre-check; and the dialog side of the type's row in the command layer.
#include "quistorben/stif_ang_hor/frmConStifAngHor.h"

#include <cmath>
#include <utility>
#include <vector>

#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZeLMTranslator.h"
#include "host/ZelkAMacro.h"
#include "host/ZelkCommandCookie.h"
#include "platform/com/ComError.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/commands/Start.h"
#include "quistorben/stif_ang_hor/clZELM_ConStifAngHor.h"

namespace quistorben {

using com::checked;

namespace {
thread_local bool stifAngHorCreateRestart = false;
}  // namespace

frmConStifAngHor::frmConStifAngHor() : ConnectionDialog("frmConStifAngHor") {
  setCaption("Connection - Beam web/Beam rib");
  buildControls(controlTable());
  lookup(BtnApply, "BtnApply");
  lookup(btnOK, "btnOK");
  lookup(btnClose, "btnClose");
  lookup(btnHelp, "btnHelp");
  lookup(CommandButton1, "CommandButton1");
  lookup(btnDefNew, "btnDefNew");
  lookup(btnMatchProp, "btnMatchProp");
  lookup(SaveAsTmpl_btn, "SaveAsTmpl_btn");
  lookup(DB_btn, "DB_btn");
  lookup(btnDatabase, "btnDatabase");
  lookup(btnSettings, "btnSettings");
  lookup(Label4, "Label4");
  lookup(Label5, "Label5");
  lookup(Label6, "Label6");
  lookup(UseTmpl_chk, "UseTmpl_chk");
  lookup(Label1, "Label1");
  lookup(Label11, "Label11");
  lookup(Label13, "Label13");
  lookup(Label14, "Label14");
  lookup(Label15, "Label15");
  lookup(lblDiameter, "lblDiameter");
  lookup(lblGrade, "lblGrade");
  lookup(Tmpl_cbo, "Tmpl_cbo");
  lookup(cboMaterial, "cboMaterial");
  lookup(cboThick, "cboThick");
  lookup(cboTypAng, "cboTypAng");
  lookup(cboBoltDiam, "cboBoltDiam");
  lookup(cboGrade, "cboGrade");
  lookup(cboWeldAngStif, "cboWeldAngStif");
  lookup(cboWeldAngSec, "cboWeldAngSec");
  lookup(cboWeldStif, "cboWeldStif");
  lookup(Frame1, "Frame1");
  lookup(Frame2, "Frame2");
  lookup(fraBolts, "fraBolts");
  lookup(optBolted, "optBolted");
  lookup(optWelded, "optWelded");
  lookup(optWeldBeam, "optWeldBeam");
  lookup(optWeldBoth, "optWeldBoth");
  lookup(optBothFlan, "optBothFlan");
  lookup(optOneFlan, "optOneFlan");
  lookup(optLeft, "optLeft");
  lookup(optRight, "optRight");
  lookup(MultiPage1, "MultiPage1");
  lookup(txtLenStif, "txtLenStif");
  lookup(txtWidth, "txtWidth");
  lookup(txtCham, "txtCham");
  lookup(txtGap, "txtGap");
  lookup(txtAngGap, "txtAngGap");
  lookup(txtLenAng, "txtLenAng");
  lookup(txtUpOff, "txtUpOff");
  lookup(txtLowOff, "txtLowOff");
  lookup(txtBoltData, "txtBoltData");
  lookup(txtRows, "txtRows");
  lookup(txtDistColumns, "txtDistColumns");
  lookup(txtColEdgeL, "txtColEdgeL");
  lookup(txtColEdgeR, "txtColEdgeR");
  lookup(txtRowEdgeT, "txtRowEdgeT");
  lookup(txtRowEdgeB, "txtRowEdgeB");
  lookup(txtHoleDiam, "txtHoleDiam");
  lookup(txtWeldAngStif, "txtWeldAngStif");
  lookup(txtWeldAngSec, "txtWeldAngSec");
  lookup(txtWeldStif, "txtWeldStif");
  lookup(spnRows, "spnRows");
  lookup(spnHoleDiam, "spnHoleDiam");
  lookup(Image1, "Image1");
  lookup(Image3, "Image3");
  lookup(Image4, "Image4");
  lookup(Image5, "Image5");
  wireEvents();
}

frmConStifAngHor::~frmConStifAngHor() = default;

void frmConStifAngHor::wireEvents() {
  on(BtnApply->Click, &frmConStifAngHor::BtnApply_Click);
  on(btnOK->Click, &frmConStifAngHor::btnOK_Click);
  on(btnClose->Click, &frmConStifAngHor::btnClose_Click);
  on(btnHelp->Click, &frmConStifAngHor::btnHelp_Click);
  on(btnDefNew->Click, &frmConStifAngHor::btnDefNew_Click);
  on(btnMatchProp->Click, &frmConStifAngHor::btnMatchProp_Click);
  on(btnSettings->Click, &frmConStifAngHor::btnSettings_Click);
  on(btnDatabase->Click, &frmConStifAngHor::btnDatabase_Click);
  on(CommandButton1->Click, &frmConStifAngHor::CommandButton1_Click);
  // The site options act whatever the events switch says; the flange options only while it is on.
  on(optBolted->Click, &frmConStifAngHor::ShowTab);
  on(optWelded->Click, &frmConStifAngHor::ShowTab);
  on(optWeldBeam->Click, &frmConStifAngHor::ShowTab);
  on(optWeldBoth->Click, &frmConStifAngHor::ShowTab);
  optBothFlan->Click = [this] {
    if (eventsOn()) SetFlanges();
  };
  optOneFlan->Click = [this] {
    if (eventsOn()) SetFlanges();
  };

  on(txtUpOff->Change, &frmConStifAngHor::txtUpOff_Change);
  on(txtLowOff->Change, &frmConStifAngHor::txtLowOff_Change);
  on(txtRowEdgeT->Change, &frmConStifAngHor::txtRowEdgeT_Change);
  on(txtRowEdgeB->Change, &frmConStifAngHor::txtRowEdgeB_Change);
  on(txtColEdgeL->Change, &frmConStifAngHor::txtColEdgeL_Change);
  on(txtColEdgeR->Change, &frmConStifAngHor::txtColEdgeR_Change);
  on(txtDistColumns->Change, &frmConStifAngHor::txtDistColumns_Change);
  on(txtLenAng->Change, &frmConStifAngHor::txtLenAng_Change);
  on(txtRows->Change, &frmConStifAngHor::txtRows_Change);
  on(cboTypAng->Change, &frmConStifAngHor::cboTypAng_Change);
  on(cboBoltDiam->Change, &frmConStifAngHor::cboBoltDiam_Change);
  on(cboGrade->Change, &frmConStifAngHor::cboGrade_Change);
  common::spinsBoltCount(*spnRows, *txtRows);
  spnHoleDiam->SpinUp = [this] { StepHoleDiamUp(); };
  spnHoleDiam->SpinDown = [this] { StepHoleDiamDown(); };
}

// ---- life cycle ----

void frmConStifAngHor::UserForm_Initialize() {
  gDialogLoaded = -1;
  com::ResumeNext rn;
  double left = 0, top = 0;
  bool stored = false;
  rn.get(stored, [&] { return checked(gMacroEnv)->ReadDialogPosition(left, top); });
  setLeft(stored ? static_cast<float>(left) : 200.0f);
  setTop(stored ? static_cast<float>(top) : 200.0f);
  rn.get(Translator, [] { return checked(gMacroEnv)->Translator(); });
  rn([this] {
    setTag(checked(Translator)->TranslateForm("Quistorben", shared_from_this(), "frmConStifAngHor", Tag(), "ZELM"));
  });
  rn.get(EventSwitch, [] { return checked(gMacroEnv)->NewEventSwitch(); });
  rn([this] { Conn = std::make_shared<clZELM_ConStifAngHor>(); });
  rn([this] {
    int32_t idc = checked(Conn)->idc;
    checked(Conn->bolt)->BindCombos(cboBoltDiam, cboGrade, "0", Conn->struct_, idc, 1,
                                    com::Variant(com::SafeArray::ofVariants(
                                        {com::Variant(int16_t{2}), com::Variant(int16_t{3})})));
  });
  gPicking = 0;
  rn([this] { checked(EventSwitch)->EventsEnabled(false); });
  RecalcOn = -1;
  SecListReady = -1;
}

void frmConStifAngHor::UserForm_Activate() {
  checked(EventSwitch)->EventsEnabled(true);
  ShowTab();
}

void frmConStifAngHor::UserForm_Layout() {
  com::ResumeNext rn;
  if (gAMacroMode == 0 && LayoutDone == 0) {
    rn([this] { ZOrder(); });
    LayoutDone = -1;
  }
}

void frmConStifAngHor::UserForm_Terminate() {
  gDialogLoaded = 0;
  com::ResumeNext rn;
  rn([this] { checked(gMacroEnv)->StoreDialogPosition(Left(), Top()); });
  Conn.reset();
  Translator.reset();
  TemplateServ.reset();
  if (gAMacroMode != 0 && DefNewPending == 0) rn([] { Start::EndConStifAngHor(); });
  DefNewPending = 0;
  EventSwitch.reset();
}

void frmConStifAngHor::showAgain() {
  if (gAMacroMode != 0)
    checked(gPicker)->ShowDialog(shared_from_this());
  else
    Show(forms::vbModal);
}

// ---- control state ----

void frmConStifAngHor::ShowTab() {
  auto sw = [](forms::Control& c, bool on) {
    c.setBackColor(on ? forms::vbWindowBackground : forms::vbInactiveCaptionText);
    c.setEnabled(on);
  };
  auto row = [&](bool page, bool angleStif, bool angleSec) {
    forms::Page& p = MultiPage1->Pages(1);
    p.setEnabled(page);
    p.setVisible(page);
    sw(*cboWeldAngStif, angleStif);
    sw(*txtWeldAngStif, angleStif);
    sw(*cboWeldAngSec, angleSec);
    sw(*txtWeldAngSec, angleSec);
  };
  if (optBolted->isSelected()) row(true, false, false);
  if (optWelded->isSelected()) row(true, true, false);
  if (optWeldBeam->isSelected()) row(true, false, true);
  if (optWeldBoth->isSelected()) row(false, true, true);
}

void frmConStifAngHor::SetFlanges() {
  auto resetLength = [this] {
    Conn->ctLenStif->SetNumericValue(com::Variant(StifClearLen), uniPrec);
    Conn->ctLenStif->UserEdited(false);
  };
  if (optOneFlan->isSelected()) {
    Image5->setVisible(true);
    Image1->setVisible(false);
    resetLength();
    txtLenStif->setEnabled(true);
    txtLenStif->setLocked(false);
  }
  if (optBothFlan->isSelected()) {
    Image5->setVisible(false);
    Image1->setVisible(true);
    txtLenStif->setEnabled(false);
    txtLenStif->setLocked(true);
    resetLength();
  }
}

bool frmConStifAngHor::StifPreGen(int32_t& IDM, int32_t& IDS) {
  if (IDM == 0 || IDS == 0) return true;
  const host::Axes4x3 m = checked(checked(Conn)->struct_)->MemberAxes(IDM);
  const host::Axes4x3 s = Conn->struct_->MemberAxes(IDS);
  const host::Vector3 zm{m[2][0], m[2][1], m[2][2]};
  const host::Vector3 zs{s[2][0], s[2][1], s[2][2]};
  const double a = checked(Conn->geom)->AngleBetween(zm, zs);
  const double pi = 4 * std::atan(1.0);
  if ((pi - 0.01 <= a && a <= pi + 0.01) || (-0.01 <= a && a <= 0.01)) return true;
  common::frmErrors::instance()->CallErrorPrompt(1);
  return false;
}

// ---- command buttons ----

namespace {

// Apply and OK: announce the generation; in an asynchronous command hand it to the host, else run it and report
// what it left pending.
void stifAngHorGenerate(frmConStifAngHor& dialog, int32_t command, bool ok) {
  auto self = dialog.enterCall();
  com::ResumeNext rn;
  rn([] {
    auto errors = common::frmErrors::instance();
    errors->SendStr(errors->text("Gen_con"));
  });
  if (gAMacroMode != 0) {
    rn([command] { checked(gMacroCookie)->PostCommand(command); });
    return;
  }
  auto conn = dialog.Conn;
  rn([&] { ok ? checked(conn)->onOk() : checked(conn)->onApply(); });
  rn([&] { common::frmErrors::instance()->CheckError(dialog.shared_from_this()); });
  if (ok) rn([&] { forms::Unload(dialog); });
}

}  // namespace

bool frmConStifAngHor::takeCreateRestart() { return std::exchange(stifAngHorCreateRestart, false); }

void frmConStifAngHor::BtnApply_Click() { stifAngHorGenerate(*this, host::ZelkAMacro::cmdApply, false); }

void frmConStifAngHor::btnOK_Click() { stifAngHorGenerate(*this, host::ZelkAMacro::cmdOK, true); }

void frmConStifAngHor::btnClose_Click() { forms::Unload(*this); }

void frmConStifAngHor::btnHelp_Click() {
  com::ResumeNext rn;
  rn([this] { checked(gMacroEnv)->ShowHelp(HelpContextID(), "", 100); });
}

void frmConStifAngHor::btnDefNew_Click() {
  auto self = enterCall();
  gEditExisting = 0;
  DefNewPending = -1;
  gPicking = -1;
  auto conn = Conn;
  // What the fields show is what the user defines: take it first (unvalidated, as it stands).
  checked(conn->param)->TransferValues(-1);
  checked(conn->DefServ)->SaveParameterSet(conn->param);
  conn->DefServ->SaveBoltDefinition(conn->bolt, 0, 0);
  forms::Unload(*this);
  if (gAMacroMode != 0)
    checked(gMacroCookie)->PostCommand(host::ZelkAMacro::cmdDefNew);
  else
    stifAngHorCreateRestart = true;
}

void frmConStifAngHor::btnSettings_Click() {
  auto self = enterCall();
  com::ResumeNext rn;
  gPicking = -1;
  rn([this] { Hide(); });
  rn([this] { checked(Conn->bolt)->ShowSettingsDialog(); });
  gPicking = 0;
  rn([this] { showAgain(); });
}

void frmConStifAngHor::btnDatabase_Click() {
  auto self = enterCall();
  com::ResumeNext rn;
  gPicking = -1;
  rn([this] { Hide(); });
  rn([this] { checked(Conn->struct_)->OpenSectionDatabase(); });
  (void)SecUpdate();
  gPicking = 0;
  rn([this] { showAgain(); });
}

void frmConStifAngHor::btnMatchProp_Click() {
  auto self = enterCall();
  gPicking = -1;
  Hide();
  checked(EventSwitch)->EventsEnabled(false);
  bool failed = false;
  try {
    auto strings = common::frmStrings::instance();
    checked(Conn)->MatchProperties(strings->text("lblSelCon"), strings->text("lblErrNotCon"),
                                   strings->text("lblErrTypBBW"));
    int32_t idc = Conn->idc;
    Conn->bolt->BindCombos(cboBoltDiam, cboGrade, Conn->ctBoltData->Value().toString(), Conn->struct_, idc, 1,
                           com::Variant(com::SafeArray::ofVariants({com::Variant(int16_t{2}), com::Variant(int16_t{3})})));
  } catch (...) {
    // The dialog must come back usable: report the failure, switch the events on and show the dialog again.
    failed = true;
    const com::ComError e = com::ComError::fromException(std::current_exception());
    com::ResumeNext rn;
    rn([&] { common::frmErrors::instance()->SendStr(e.description()); });
  }
  if (EventSwitch) EventSwitch->EventsEnabled(true);
  gPicking = 0;
  if (!isLoaded()) return;
  if (failed) {
    com::ResumeNext rn;
    rn([this] { showAgain(); });
  } else {
    showAgain();
  }
}

void frmConStifAngHor::CommandButton1_Click() {
  auto self = enterCall();
  auto interaction = checked(gMacroEnv)->NewInteractionService();
  gPicking = -1;
  int16_t asyncMode = gAMacroMode;
  checked(interaction)
      ->HideUntilEscape(shared_from_this(), common::frmStrings::instance()->text("hide_str"), asyncMode);
  gPicking = 0;
}

// ---- the type's row ----

void installStifAngHorDialog() {
  const StiffenerTypeRow* existing = StiffenerTypeTable::find(StiffenerType::StifAngHor);
  StiffenerTypeRow row = existing ? *existing : StiffenerTypeRow{};
  row.loadedDialog = []() -> std::shared_ptr<forms::UserForm> { return frmConStifAngHor::loadedInstance(); };
  row.dialog = []() -> std::shared_ptr<forms::UserForm> { return frmConStifAngHor::instance(); };
  row.initForm = [] {
    frmConStifAngHor::instance()->initForm();
    // Define new of a synchronous command: the new Create is a command (and undo step) of its own, run once the
    // dialog that asked for it has closed.
    if (frmConStifAngHor::takeCreateRestart()) Start::DefineNew(StiffenerType::StifAngHor);
  };
  row.helpContext = [] { return frmConStifAngHor::instance()->HelpContextID(); };
  // The macro classes call this only while the dialog is loaded; it never loads it.
  row.connOnApply = [] {
    if (auto dlg = frmConStifAngHor::loadedInstance()) checked(dlg->Conn)->onApply();
  };
  StiffenerTypeTable::set(StiffenerType::StifAngHor, std::move(row));
}

}  // namespace quistorben
