// The dialog object: its typed controls and their handlers, its life cycle (load, activation, first layout,
// unload), the command buttons, the site option's effect on the bolt page and the secondary weld, the unit step; and
// the dialog side of the type's row in the command layer.
#include "quistorben/stif_cle_bbw/frmQuistorbenBBW.h"

#include <utility>

#include "common/dialog/BoltLine.h"
#include "common/dialog/FlagOnExit.h"
#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZeLMTemplateService.h"
#include "host/ZeLMTranslator.h"
#include "host/ZelkAMacro.h"
#include "host/ZelkCommandCookie.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "quistorben/commands/ConnectionMacro.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/commands/Start.h"
#include "quistorben/stif_cle_bbw/clZELM_QuistorbenBBW.h"

namespace quistorben {

using com::checked;

namespace {
thread_local bool stifCleBBWCreateRestart = false;
}  // namespace

frmQuistorbenBBW::frmQuistorbenBBW() : ConnectionDialog("frmQuistorbenBBW") {
  setCaption("Connection - Beam/Beam web with rib");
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
  lookup(btnSettings, "btnSettings");
  lookup(Tmpl_cbo, "Tmpl_cbo");
  lookup(cboMaterial, "cboMaterial");
  lookup(cboThick, "cboThick");
  lookup(cboBoltDiam, "cboBoltDiam");
  lookup(cboGrade, "cboGrade");
  lookup(cboWeldMain, "cboWeldMain");
  lookup(cboWeldSec, "cboWeldSec");
  lookup(Frame1, "Frame1");
  lookup(fraBolts, "fraBolts");
  lookup(optBolted, "optBolted");
  lookup(optWelded, "optWelded");
  lookup(optBothFlan, "optBothFlan");
  lookup(optOneFlan, "optOneFlan");
  lookup(chkDoubleSideRibs, "chkDoubleSideRibs");
  lookup(MultiPage1, "MultiPage1");
  lookup(txtWidth, "txtWidth");
  lookup(txtGap, "txtGap");
  lookup(txtLength, "txtLength");
  lookup(txtCham, "txtCham");
  lookup(txtGap1, "txtGap1");
  lookup(txtGap2, "txtGap2");
  lookup(txtGap3, "txtGap3");
  lookup(txtGap4, "txtGap4");
  lookup(txtGap5, "txtGap5");
  lookup(txtRowEdgeT, "txtRowEdgeT");
  lookup(txtRowEdgeB, "txtRowEdgeB");
  lookup(txtColEdgeL, "txtColEdgeL");
  lookup(txtColEdgeR, "txtColEdgeR");
  lookup(txtRows, "txtRows");
  lookup(txtHoleDiam, "txtHoleDiam");
  lookup(txtDistRows, "txtDistRows");
  lookup(txtBoltData, "txtBoltData");
  lookup(txtWeldMain, "txtWeldMain");
  lookup(txtWeldSec, "txtWeldSec");
  lookup(spnRows, "spnRows");
  lookup(spnHoleDiam, "spnHoleDiam");
  lookup(imgOneFlangeDoubleSide, "imgOneFlangeDoubleSide");
  lookup(imgBothFlangeDoubleSide, "imgBothFlangeDoubleSide");
  lookup(Image1, "Image1");
  lookup(Image5, "Image5");
  wireEvents();
}

frmQuistorbenBBW::~frmQuistorbenBBW() = default;

void frmQuistorbenBBW::wireEvents() {
  using F = frmQuistorbenBBW;
  on(BtnApply->Click, &F::BtnApply_Click);
  on(btnOK->Click, &F::btnOK_Click);
  on(btnClose->Click, &F::btnClose_Click);
  on(btnHelp->Click, &F::btnHelp_Click);
  on(btnDefNew->Click, &F::btnDefNew_Click);
  on(btnMatchProp->Click, &F::btnMatchProp_Click);
  on(btnSettings->Click, &F::btnSettings_Click);
  on(CommandButton1->Click, &F::CommandButton1_Click);
  on(optBolted->Click, &F::ShowTab);
  on(optWelded->Click, &F::ShowTab);
  on(optBothFlan->Click, &F::optBothFlan_Click);
  on(optOneFlan->Click, &F::optOneFlan_Click);
  on(chkDoubleSideRibs->Click, &F::chkDoubleSideRibs_Click);
  on(txtGap->Change, &F::txtGap_Change);
  on(txtGap1->Change, &F::txtGap1_Change);
  on(txtGap2->Change, &F::txtGap2_Change);
  on(txtGap3->Change, &F::txtGap3_Change);
  on(txtGap4->Change, &F::txtGap4_Change);
  on(txtGap5->Change, &F::txtGap5_Change);
  on(txtLength->Change, &F::txtLength_Change);
  on(txtWidth->Change, &F::txtWidth_Change);
  on(txtRows->Change, &F::txtRows_Change);
  on(txtDistRows->Change, &F::txtDistRows_Change);
  on(txtRowEdgeT->Change, &F::txtRowEdgeT_Change);
  on(txtRowEdgeB->Change, &F::txtRowEdgeB_Change);
  on(txtColEdgeL->Change, &F::txtColEdgeL_Change);
  on(txtColEdgeR->Change, &F::txtColEdgeR_Change);
  on(cboBoltDiam->Change, &F::cboBoltDiam_Change);
  on(cboGrade->Change, &F::cboGrade_Change);
  on(spnRows->SpinUp, &F::StepCountUp);
  on(spnRows->SpinDown, &F::StepCountDown);
  on(spnHoleDiam->SpinUp, &F::StepHoleDiamUp);
  on(spnHoleDiam->SpinDown, &F::StepHoleDiamDown);
}

// ---- life cycle ----

void frmQuistorbenBBW::UserForm_Initialize() {
  gDialogLoaded = -1;
  flagNoChange = -1;
  com::ResumeNext rn;
  double left = 0, top = 0;
  bool stored = false;
  rn.get(stored, [&] { return checked(gMacroEnv)->ReadDialogPosition(left, top); });
  setLeft(stored ? static_cast<float>(left) : 200.0f);
  setTop(stored ? static_cast<float>(top) : 200.0f);
  rn.get(Translator, [] { return checked(gMacroEnv)->Translator(); });
  rn([this] {
    setTag(checked(Translator)->TranslateForm("Quistorben", shared_from_this(), "frmQuistorbenBBW", Tag(), "ZELM"));
  });
  rn.get(EventSwitch, [] { return checked(gMacroEnv)->NewEventSwitch(); });
  rn.get(StructServ, [] { return checked(gMacroEnv)->NewStructureService(); });
  rn([this] {
    Conn = std::make_shared<clZELM_QuistorbenBBW>();
    hookBoltCombos();
  });
  gPicking = 0;
  rn([this] { checked(EventSwitch)->EventsEnabled(false); });
  flagCanRecount = -1;
}

void frmQuistorbenBBW::hookBoltCombos() {
  // Match properties rebinds the dialog's bolt combos; the class reaches them only through this hook.
  if (Conn) Conn->boltCombos = [this] { return std::make_pair(cboBoltDiam, cboGrade); };
}

void frmQuistorbenBBW::UserForm_Activate() {
  checked(EventSwitch)->EventsEnabled(true);
  flagNoChange = -1;
  ShowTab();
}

void frmQuistorbenBBW::UserForm_Layout() {
  com::ResumeNext rn;
  rn([this] { checked(EventSwitch)->EventsEnabled(true); });
  if (gAMacroMode == 0 && LayoutDone == 0) {
    rn([this] { ZOrder(); });
    LayoutDone = -1;
  }
}

void frmQuistorbenBBW::UserForm_Terminate() {
  gDialogLoaded = 0;
  com::ResumeNext rn;
  rn([this] { checked(gMacroEnv)->StoreDialogPosition(Left(), Top()); });
  if (Conn) Conn->boltCombos = nullptr;
  Conn.reset();
  Translator.reset();
  StructServ.reset();
  TmplServ.reset();
  if (gAMacroMode != 0 && flagDefNew == 0) rn([] { Start::EndQuistorbenBBW(); });
  flagDefNew = 0;
  EventSwitch.reset();
}

void frmQuistorbenBBW::showAgain() {
  if (gAMacroMode != 0)
    checked(gPicker)->ShowDialog(shared_from_this());
  else
    Show(forms::vbModal);
}

// ---- control state ----

void frmQuistorbenBBW::ShowTab() {
  auto secondaryWeld = [this](bool on) {
    for (forms::Control* c : {static_cast<forms::Control*>(cboWeldSec), static_cast<forms::Control*>(txtWeldSec)}) {
      c->setBackColor(on ? forms::vbWindowBackground : forms::vbInactiveCaptionText);
      c->setEnabled(on);
    }
  };
  forms::Page& boltPage = MultiPage1->Pages(2);
  if (optBolted->isSelected()) {
    boltPage.setEnabled(true);
    boltPage.setVisible(true);
    secondaryWeld(false);
  }
  if (optWelded->isSelected()) {
    boltPage.setEnabled(false);
    boltPage.setVisible(false);
    secondaryWeld(true);
  }
}

double frmQuistorbenBBW::uni(double v, bool isM) {
  if (uniPVEX.toDouble() == 0) return isM ? vb::Round(v * 0.03937, 2) : vb::Round(v, 2);
  return vb::Round(v);
}

// ---- command buttons ----

namespace {

// Apply and OK: announce the generation; in an asynchronous command hand it to the host, else run it and report
// what it left pending.
void stifCleBBWGenerate(frmQuistorbenBBW& dialog, int32_t command, bool ok) {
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

bool frmQuistorbenBBW::takeCreateRestart() { return std::exchange(stifCleBBWCreateRestart, false); }

void frmQuistorbenBBW::BtnApply_Click() { stifCleBBWGenerate(*this, host::ZelkAMacro::cmdApply, false); }

void frmQuistorbenBBW::btnOK_Click() { stifCleBBWGenerate(*this, host::ZelkAMacro::cmdOK, true); }

void frmQuistorbenBBW::btnClose_Click() { forms::Unload(*this); }

void frmQuistorbenBBW::btnHelp_Click() {
  com::ResumeNext rn;
  rn([this] { checked(gMacroEnv)->ShowHelp(HelpContextID(), "", 100); });
}

void frmQuistorbenBBW::btnDefNew_Click() {
  auto self = enterCall();
  const int16_t editBefore = gEditExisting;
  gEditExisting = 0;
  flagDefNew = -1;
  gPicking = -1;
  try {
    auto conn = checked(Conn);
    // What the fields show is what the user defines, also in fields no handler takes: take them first.
    checked(conn->param)->TransferValues(-1);
    checked(conn->DefServ)->SaveParameterSet(conn->param);
    conn->DefServ->SaveBoltDefinition(conn->bolt, 0, 0);
    forms::Unload(*this);
  } catch (...) {
    // Stopped before the unload: the dialog stays the one the command works with, and a later Close must end it.
    flagDefNew = 0;
    gEditExisting = editBefore;
    gPicking = 0;
    throw;
  }
  if (gAMacroMode != 0)
    checked(gMacroCookie)->PostCommand(host::ZelkAMacro::cmdDefNew);
  else
    stifCleBBWCreateRestart = true;
}

void frmQuistorbenBBW::btnSettings_Click() {
  auto self = enterCall();
  com::ResumeNext rn;
  gPicking = -1;
  rn([this] { Hide(); });
  rn([this] { checked(checked(Conn)->bolt)->ShowSettingsDialog(); });
  gPicking = 0;
  rn([this] { showAgain(); });
}

void frmQuistorbenBBW::btnMatchProp_Click() {
  auto self = enterCall();
  bool failed = false;
  gPicking = -1;
  try {
    Hide();
    checked(EventSwitch)->EventsEnabled(false);
    auto strings = common::frmStrings::instance();
    std::string prompt = strings->text("lblSelCon"), notConn = strings->text("lblErrNotCon"),
                otherType = strings->text("lblErrTypBBW");
    hookBoltCombos();
    checked(Conn)->MatchProperties(prompt, notConn, otherType);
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
  com::ResumeNext rn;
  if (failed) {
    rn([this] { showAgain(); });
  } else {
    showAgain();
  }
}

void frmQuistorbenBBW::CommandButton1_Click() {
  auto self = enterCall();
  auto interaction = checked(gMacroEnv)->NewInteractionService();
  common::FlagOnExit<int16_t> picking(gPicking, -1, 0);
  int16_t asyncMode = gAMacroMode;
  checked(interaction)
      ->HideUntilEscape(shared_from_this(), common::frmStrings::instance()->text("hide_str"), asyncMode);
}

// ---- the type's row ----

void installStifCleBBWDialog() {
  const StiffenerTypeRow* existing = StiffenerTypeTable::find(StiffenerType::StifCleBBW);
  StiffenerTypeRow row = existing ? *existing : StiffenerTypeRow{};
  row.loadedDialog = []() -> std::shared_ptr<forms::UserForm> { return frmQuistorbenBBW::loadedInstance(); };
  row.dialog = []() -> std::shared_ptr<forms::UserForm> { return frmQuistorbenBBW::instance(); };
  row.initForm = [] {
    frmQuistorbenBBW::instance()->initForm();
    // Define new of a synchronous command: the new Create is a command (and undo step) of its own, run once the
    // dialog that asked for it has closed.
    if (frmQuistorbenBBW::takeCreateRestart()) Start::DefineNew(StiffenerType::StifCleBBW);
  };
  row.helpContext = [] { return frmQuistorbenBBW::instance()->HelpContextID(); };
  // The macro classes call this only while the dialog is loaded; it never loads it.
  row.connOnApply = [] {
    if (auto dlg = frmQuistorbenBBW::loadedInstance()) checked(dlg->Conn)->onApply();
  };
  StiffenerTypeTable::set(StiffenerType::StifCleBBW, std::move(row));
}

void registerStifCleBBWDialogCommands(com::ClassRegistry& registry) {
  installStifCleBBWDialog();
  for (MacroCommand command : {MacroCommand::Create, MacroCommand::Modify}) {
    registry.add(std::string(typeInfo(StiffenerType::StifCleBBW).prefix) + commandName(command),
                 [command]() -> com::ObjectPtr { return NewConnectionMacro(StiffenerType::StifCleBBW, command); });
  }
}

}  // namespace quistorben
