// The dialog object: its typed controls and their handlers, its life cycle (load, activation, first layout,
// unload), the command buttons, the site option's effect on the bolt page and the secondary weld, the unit step; and
// the dialog side of the type's row in the command layer.
#include "common/FailureWords.h"
#include "quistorben/stif_cle_bbw/frmQuistorbenBBW.h"

#include <utility>

#include "common/dialog/BoltLine.h"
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
#include "quistorben/stif_cle_bbw/clZELM_QuistorbenBBW.h"
#include "quistorben/stiffener_dialog/StiffenerDialogRow.h"

namespace quistorben {

using com::checked;

frmQuistorbenBBW::frmQuistorbenBBW() : StiffenerDialog("frmQuistorbenBBW", StiffenerType::StifCleBBW) {
  setCaption("Connection - Beam/Beam web with rib");
  buildControls(controlTable());
  takeFrameButtons();
  lookup(cboThick, "cboThick");
  lookup(cboWeldMain, "cboWeldMain");
  lookup(cboWeldSec, "cboWeldSec");
  lookup(Frame1, "Frame1");
  lookup(fraBolts, "fraBolts");
  lookup(optBothFlan, "optBothFlan");
  lookup(optOneFlan, "optOneFlan");
  lookup(chkDoubleSideRibs, "chkDoubleSideRibs");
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
  lookup(txtDistRows, "txtDistRows");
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
  // The frame's buttons, Match properties to this type's own handler.
  wireFrameButtons();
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
  // After each field's own handler, the rows follow what they depend on (a handler's nested writes wait for it).
  for (forms::TextBox* box : {txtWidth, txtLength, txtCham, txtGap, txtGap2, txtGap3, txtGap4, txtColEdgeL,
                              txtColEdgeR, txtRows, txtHoleDiam})
    box->Change.subscribe([this] { proposeRows(); });
  for (forms::ComboBox* combo : {cboThick, cboBoltDiam}) combo->Change.subscribe([this] { proposeRows(); });
  for (forms::OptionButton* option : {optBolted, optBothFlan, optOneFlan})
    option->Click.subscribe([this] { proposeRows(); });
  for (forms::TextBox* row : {txtRowEdgeT, txtRowEdgeB, txtDistRows}) rowsTyped_.watch(*row);
  // The width follows what holds the bolts; a new width proposes the rows again through its own field.
  for (forms::TextBox* box : {txtGap, txtGap1, txtGap3, txtGap5, txtLength, txtHoleDiam})
    box->Change.subscribe([this] { proposeWidth(); });
  for (forms::ComboBox* combo : {cboThick, cboBoltDiam}) combo->Change.subscribe([this] { proposeWidth(); });
  for (forms::OptionButton* option : {optBolted, optWelded, optBothFlan, optOneFlan})
    option->Click.subscribe([this] { proposeWidth(); });
}

// ---- life cycle ----

void frmQuistorbenBBW::UserForm_Initialize() {
  initializeFrame();
  flagNoChange = -1;
  com::ResumeNext rn;
  rn.get(StructServ, [] { return checked(gMacroEnv)->NewStructureService(); });
  hookBoltCombos();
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
  layoutFrame();
}

void frmQuistorbenBBW::UserForm_Terminate() {
  if (Conn) Conn->boltCombos = nullptr;
  StructServ.reset();
  terminateFrame();
}

// ---- control state ----

void frmQuistorbenBBW::ShowTab() {
  auto row = [this](bool boltPage, bool secondaryWeld) {
    showPage(2, boltPage);
    switchField(*cboWeldSec, secondaryWeld);
    switchField(*txtWeldSec, secondaryWeld);
  };
  if (optBolted->isSelected()) row(true, false);
  if (optWelded->isSelected()) row(false, true);
}

// ---- command buttons ----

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
    // The rows taken over are the picked connection's, as typed.
    rowsTyped_.setTyped(true);
  } catch (...) {
    // The dialog must come back usable: report the failure, switch the events on and show the dialog again.
    failed = true;
    const com::ComError e = com::ComError::fromException(std::current_exception());
    com::ResumeNext rn;
    rn([&] { common::frmErrors::instance()->SendStr(common::MatchPropertiesFailureWords(e.description())); });
  }
  if (EventSwitch) EventSwitch->EventsEnabled(true);
  gPicking = 0;
  if (!isLoaded()) return;
  com::ResumeNext rn;
  if (failed) {
    rn([this] { showForCommand(); });
  } else {
    showForCommand();
  }
}

// ---- the type's row ----

clZELM_QuistorbenBBW::BoltLayout frmQuistorbenBBW::shownBoltLayout() {
  clZELM_QuistorbenBBW::BoltLayout l;
  l.bolted = optBolted->isSelected();
  l.rowEdge = txtRowEdgeT->Text();
  l.rows = txtDistRows->Text();
  l.columnEdge = txtColEdgeR->Text();
  l.width = txtWidth->Text();
  l.gap = txtGap3->Text();
  l.chamfer = txtCham->Text();
  l.length = txtLength->Text();
  l.oneFlange = optOneFlan->isSelected();
  return l;
}

std::optional<std::string> frmQuistorbenBBW::refusedBoltLayout() {
  // The chamfer's bound is the field's own (the host refuses a chamfer below it as well, but without a word of why).
  const double mostChamfer = com::checked(Conn)->MostChamfer(vb::Val(cboThick->Text()));
  if (auto refusal = clZELM_QuistorbenBBW::RefusedChamfer(txtCham->Text(), chamferBound_, mostChamfer)) return refusal;
  auto refusal = com::checked(Conn)->RefusedBoltLayout(shownBoltLayout());
  if (refusal) return refusal;
  return Conn->RefusedCope(shownCopeFields());
}

clZELM_QuistorbenBBW::CopeFields frmQuistorbenBBW::shownCopeFields() {
  clZELM_QuistorbenBBW::CopeFields c;
  c.gap1 = txtGap1->Text();
  c.gap2 = txtGap2->Text();
  c.gap3 = txtGap3->Text();
  c.gap4 = txtGap4->Text();
  c.gap5 = txtGap5->Text();
  c.width = txtWidth->Text();
  c.length = txtLength->Text();
  c.thickness = cboThick->Text();
  c.oneFlange = optOneFlan->isSelected();
  return c;
}

void installStifCleBBWDialog() { InstallStiffenerDialogRow<frmQuistorbenBBW>(StiffenerType::StifCleBBW); }

void registerStifCleBBWDialogCommands(com::ClassRegistry& registry) {
  installStifCleBBWDialog();
  for (MacroCommand command : {MacroCommand::Create, MacroCommand::Modify}) {
    registry.add(std::string(typeInfo(StiffenerType::StifCleBBW).prefix) + commandName(command),
                 [command]() -> com::ObjectPtr { return NewConnectionMacro(StiffenerType::StifCleBBW, command); });
  }
}

}  // namespace quistorben
