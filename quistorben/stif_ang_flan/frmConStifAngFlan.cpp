// The dialog object: its typed controls and their handlers, its life cycle (load, activation, first layout,
// unload), the command buttons, the pages and weld fields of the site option, the member pre-check; and the dialog
// side of the type's row in the command layer.
#include "quistorben/stif_ang_flan/frmConStifAngFlan.h"

#include <cmath>
#include <utility>

#include "common/dialog/FlagOnExit.h"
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
#include "host/ZeLMTemplateService.h"
#include "host/ZeLMTranslator.h"
#include "host/ZelkAMacro.h"
#include "host/ZelkCommandCookie.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/commands/Start.h"
#include "quistorben/stif_ang_flan/clZELM_ConStifAngFlan.h"

namespace quistorben {

using com::checked;

namespace {
thread_local bool stifAngFlanCreateRestart = false;

// What each site option shows: the two bolt pages and the Welds page, and the weld fields of each member
// (1 on, 0 off, -1 left as they are).
struct StifAngFlanTabRow {
  forms::OptionButton* frmConStifAngFlan::*option;
  bool web, flange, welds;
  int secondary, main;
};
constexpr StifAngFlanTabRow kStifAngFlanTabs[] = {
    {&frmConStifAngFlan::optBolted, true, true, false, -1, -1},
    {&frmConStifAngFlan::optWelded, true, false, true, 0, 1},
    {&frmConStifAngFlan::optWeldBeam, false, true, true, 1, 0},
    {&frmConStifAngFlan::optWeldBoth, false, false, true, 1, 1},
};
}  // namespace

frmConStifAngFlan::frmConStifAngFlan() : ConnectionDialog("frmConStifAngFlan") {
  setCaption("Connection - Beam flange angle");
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
  lookup(btnSettingsF, "btnSettingsF");
  lookup(Tmpl_cbo, "Tmpl_cbo");
  lookup(cboMaterial, "cboMaterial");
  lookup(cboTypAng, "cboTypAng");
  lookup(cboBoltDiam, "cboBoltDiam");
  lookup(cboGrade, "cboGrade");
  lookup(cboBoltDiamF, "cboBoltDiamF");
  lookup(cboGradeF, "cboGradeF");
  lookup(cboWeldSec, "cboWeldSec");
  lookup(cboWeldMain, "cboWeldMain");
  lookup(Frame1, "Frame1");
  lookup(Frame2, "Frame2");
  lookup(Frame3, "Frame3");
  lookup(fraBolts, "fraBolts");
  lookup(optBolted, "optBolted");
  lookup(optWelded, "optWelded");
  lookup(optWeldBeam, "optWeldBeam");
  lookup(optWeldBoth, "optWeldBoth");
  lookup(optLeft, "optLeft");
  lookup(optRight, "optRight");
  lookup(MultiPage1, "MultiPage1");
  lookup(txtLenAng, "txtLenAng");
  lookup(txtGap, "txtGap");
  lookup(txtAngGap, "txtAngGap");
  lookup(txtColumns, "txtColumns");
  lookup(txtDistColumns, "txtDistColumns");
  lookup(txtColEdgeSB, "txtColEdgeSB");
  lookup(txtColEdgeAR, "txtColEdgeAR");
  lookup(txtRowEdgeT, "txtRowEdgeT");
  lookup(txtRowEdgeB, "txtRowEdgeB");
  lookup(txtHoleDiam, "txtHoleDiam");
  lookup(txtBoltData, "txtBoltData");
  lookup(txtColEdgeMB, "txtColEdgeMB");
  lookup(txtColEdgeAL, "txtColEdgeAL");
  lookup(txtRowT, "txtRowT");
  lookup(txtRowB, "txtRowB");
  lookup(txtBoltDataF, "txtBoltDataF");
  lookup(txtWeldSec, "txtWeldSec");
  lookup(txtWeldMain, "txtWeldMain");
  lookup(spnColumns, "spnColumns");
  lookup(spnHoleDiam, "spnHoleDiam");
  wireEvents();
}

frmConStifAngFlan::~frmConStifAngFlan() = default;

void frmConStifAngFlan::wireEvents() {
  on(BtnApply->Click, &frmConStifAngFlan::BtnApply_Click);
  on(btnOK->Click, &frmConStifAngFlan::btnOK_Click);
  on(btnClose->Click, &frmConStifAngFlan::btnClose_Click);
  on(btnHelp->Click, &frmConStifAngFlan::btnHelp_Click);
  on(btnDefNew->Click, &frmConStifAngFlan::btnDefNew_Click);
  on(btnMatchProp->Click, &frmConStifAngFlan::btnMatchProp_Click);
  on(btnSettings->Click, &frmConStifAngFlan::btnSettings_Click);
  on(btnSettingsF->Click, &frmConStifAngFlan::btnSettingsF_Click);
  on(btnDatabase->Click, &frmConStifAngFlan::btnDatabase_Click);
  on(CommandButton1->Click, &frmConStifAngFlan::CommandButton1_Click);
  // The site options act whatever the events switch says.
  on(optBolted->Click, &frmConStifAngFlan::ShowTab);
  on(optWelded->Click, &frmConStifAngFlan::ShowTab);
  on(optWeldBeam->Click, &frmConStifAngFlan::ShowTab);
  on(optWeldBoth->Click, &frmConStifAngFlan::ShowTab);

  on(txtRowEdgeB->Change, &frmConStifAngFlan::txtRowEdgeB_Change);
  on(txtRowEdgeT->Change, &frmConStifAngFlan::txtRowEdgeT_Change);
  on(txtColumns->Change, &frmConStifAngFlan::txtColumns_Change);
  on(txtDistColumns->Change, &frmConStifAngFlan::txtDistColumns_Change);
  on(txtColEdgeSB->Change, &frmConStifAngFlan::txtColEdgeSB_Change);
  on(txtColEdgeAR->Change, &frmConStifAngFlan::txtColEdgeAR_Change);
  on(txtRowT->Change, &frmConStifAngFlan::txtRowT_Change);
  on(txtRowB->Change, &frmConStifAngFlan::txtRowB_Change);
  on(txtColEdgeAL->Change, &frmConStifAngFlan::txtColEdgeAL_Change);
  on(txtColEdgeMB->Change, &frmConStifAngFlan::txtColEdgeMB_Change);
  on(txtLenAng->Change, &frmConStifAngFlan::txtLenAng_Change);
  on(txtAngGap->Change, &frmConStifAngFlan::txtAngGap_Change);
  on(cboTypAng->Change, &frmConStifAngFlan::cboTypAng_Change);
  on(cboBoltDiam->Change, &frmConStifAngFlan::cboBoltDiam_Change);
  on(cboGrade->Change, &frmConStifAngFlan::cboGrade_Change);
  on(cboBoltDiamF->Change, &frmConStifAngFlan::cboBoltDiamF_Change);
  on(cboGradeF->Change, &frmConStifAngFlan::cboGradeF_Change);
  common::spinsBoltCount(*spnColumns, *txtColumns);
  spnHoleDiam->SpinUp = [this] { StepHoleDiamUp(); };
  spnHoleDiam->SpinDown = [this] { StepHoleDiamDown(); };
}

// ---- life cycle ----

void frmConStifAngFlan::UserForm_Initialize() {
  gDialogLoaded = -1;
  com::ResumeNext rn;
  double left = 0, top = 0;
  bool stored = false;
  rn.get(stored, [&] { return checked(gMacroEnv)->ReadDialogPosition(left, top); });
  setLeft(stored ? static_cast<float>(left) : 200.0f);
  setTop(stored ? static_cast<float>(top) : 200.0f);
  rn.get(Translator, [] { return checked(gMacroEnv)->Translator(); });
  rn([this] {
    setTag(checked(Translator)->TranslateForm("Quistorben", shared_from_this(), "frmConStifAngFlan", Tag(), "ZELM"));
  });
  rn.get(EventSwitch, [] { return checked(gMacroEnv)->NewEventSwitch(); });
  rn([this] { Conn = std::make_shared<clZELM_ConStifAngFlan>(); });
  rn.get(OwnStruct, [] { return checked(gMacroEnv)->NewStructureService(); });
  gPicking = 0;
  rn([this] { checked(EventSwitch)->EventsEnabled(false); });
  flagRecount = -1;
  flagAngleListReady = -1;
}

void frmConStifAngFlan::UserForm_Activate() {
  checked(EventSwitch)->EventsEnabled(true);
  ShowTab();
}

void frmConStifAngFlan::UserForm_Layout() {
  com::ResumeNext rn;
  if (gAMacroMode != 0 || flagZOrderDone != 0) return;
  rn([this] { ZOrder(); });
  flagZOrderDone = -1;
}

void frmConStifAngFlan::UserForm_Terminate() {
  gDialogLoaded = 0;
  com::ResumeNext rn;
  rn([this] { checked(gMacroEnv)->StoreDialogPosition(Left(), Top()); });
  Conn.reset();
  Translator.reset();
  OwnStruct.reset();
  if (gAMacroMode != 0 && flagDefineNew == 0) rn([] { Start::EndConStifAngFlan(); });
  flagDefineNew = 0;
  EventSwitch.reset();
}

void frmConStifAngFlan::showAgain() {
  if (gAMacroMode != 0)
    checked(gPicker)->ShowDialog(shared_from_this());
  else
    Show(forms::vbModal);
}

// ---- control state ----

void frmConStifAngFlan::ShowTab() {
  auto page = [this](int index, bool shown) {
    forms::Page& p = MultiPage1->Pages(index);
    p.setEnabled(shown);
    p.setVisible(shown);
  };
  auto field = [](forms::Control& c, int state) {
    if (state < 0) return;
    c.setBackColor(state ? forms::vbWindowBackground : forms::vbInactiveCaptionText);
    c.setEnabled(state != 0);
  };
  for (const StifAngFlanTabRow& r : kStifAngFlanTabs) {
    if (!(this->*(r.option))->isSelected()) continue;
    page(1, r.web);
    page(2, r.flange);
    page(3, r.welds);
    field(*cboWeldSec, r.secondary);
    field(*txtWeldSec, r.secondary);
    field(*cboWeldMain, r.main);
    field(*txtWeldMain, r.main);
  }
}

bool frmConStifAngFlan::StifPreGen(int32_t& IDM, int32_t& IDS) {
  if (IDM == 0 || IDS == 0) return true;
  host::ZeLMStructureService& structure = OwnStruct ? *OwnStruct : *checked(checked(Conn)->struct_);
  const host::Axes4x3 m = structure.MemberAxes(IDM);
  const host::Axes4x3 s = structure.MemberAxes(IDS);
  const host::Vector3 zm{m[2][0], m[2][1], m[2][2]};
  const host::Vector3 zs{s[2][0], s[2][1], s[2][2]};
  const double a = checked(checked(Conn)->geom)->AngleBetween(zm, zs);
  const double pi = 4 * std::atan(1.0);
  if (pi - 0.01 <= a && a <= pi + 0.01) return true;
  if (-0.01 <= a && a <= 0.01) return true;
  common::frmErrors::instance()->CallErrorPrompt(1);
  return false;
}

double frmConStifAngFlan::uni(double v, bool isM) {
  double result = 0;
  com::ResumeNext rn;
  if (uniPVEX.toDouble() == 0) rn.get(result, [&] { return isM ? vb::Round(v * 0.03937, 2) : vb::Round(v, 2); });
  else rn.get(result, [&] { return vb::Round(v, 0); });
  return result;
}

// ---- command buttons ----

namespace {

// Apply and OK: announce the generation; in an asynchronous command hand it to the host, else run it and report
// what it left pending.
void stifAngFlanGenerate(frmConStifAngFlan& dialog, int32_t command, bool ok) {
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

bool frmConStifAngFlan::takeCreateRestart() { return std::exchange(stifAngFlanCreateRestart, false); }

void frmConStifAngFlan::BtnApply_Click() { stifAngFlanGenerate(*this, host::ZelkAMacro::cmdApply, false); }

void frmConStifAngFlan::btnOK_Click() { stifAngFlanGenerate(*this, host::ZelkAMacro::cmdOK, true); }

void frmConStifAngFlan::btnClose_Click() { forms::Unload(*this); }

void frmConStifAngFlan::btnHelp_Click() {
  com::ResumeNext rn;
  rn([this] { checked(gMacroEnv)->ShowHelp(HelpContextID(), "", 100); });
}

void frmConStifAngFlan::btnDefNew_Click() {
  auto self = enterCall();
  const int16_t wasEditing = gEditExisting;
  gEditExisting = 0;
  flagDefineNew = -1;
  gPicking = -1;
  auto conn = Conn;
  try {
    // What the fields show is what the user defines: take it first (unvalidated, as it stands).
    checked(conn->param)->TransferValues(-1);
    checked(conn->DefServ)->SaveParameterSet(conn->param);
    conn->DefServ->SaveBoltDefinition(conn->bolt, 0, 0);
    conn->DefServ->SaveBoltDefinition(conn->BoltF, 1, 0);
  } catch (...) {
    // Nothing was defined: the dialog stays as it was, its flags and the command's as before, the failure pending.
    gEditExisting = wasEditing;
    flagDefineNew = 0;
    gPicking = 0;
    com::Err().set(com::ComError::fromException(std::current_exception()));
    com::ResumeNext rn;
    rn([this] { common::frmErrors::instance()->CheckError(shared_from_this()); });
    return;
  }
  forms::Unload(*this);
  if (gAMacroMode != 0)
    checked(gMacroCookie)->PostCommand(host::ZelkAMacro::cmdDefNew);
  else
    stifAngFlanCreateRestart = true;
}

void frmConStifAngFlan::hiddenWhile(const std::function<void()>& work, bool reportFailure) {
  auto self = enterCall();
  gPicking = -1;
  {
    com::ResumeNext rn;
    rn([this] { Hide(); });
    try {
      work();
    } catch (...) {
      if (reportFailure) {
        const com::ComError e = com::ComError::fromException(std::current_exception());
        rn([&] { common::frmErrors::instance()->SendStr(e.description()); });
      }
    }
  }
  gPicking = 0;
  if (!isLoaded()) return;
  com::ResumeNext rn;
  rn([this] { showAgain(); });
}

void frmConStifAngFlan::btnSettings_Click() {
  hiddenWhile([this] { checked(Conn->bolt)->ShowSettingsDialog(); }, false);
}

void frmConStifAngFlan::btnSettingsF_Click() {
  hiddenWhile([this] { checked(Conn->BoltF)->ShowSettingsDialog(); }, false);
}

void frmConStifAngFlan::btnDatabase_Click() {
  hiddenWhile(
      [this] {
        com::ResumeNext rn;
        rn([this] { checked(Conn->struct_)->OpenSectionDatabase(); });
        rn([this] { (void)SecUpdate(); });
      },
      false);
}

void frmConStifAngFlan::btnMatchProp_Click() {
  hiddenWhile(
      [this] {
        checked(EventSwitch)->EventsEnabled(false);
        // The events come back on however the pick ends.
        struct Reopen {
          std::shared_ptr<host::ZeLMEventSwitch> gate;
          ~Reopen() {
            if (gate) gate->EventsEnabled(true);
          }
        } reopen{EventSwitch};
        auto strings = common::frmStrings::instance();
        checked(Conn)->MatchProperties(strings->text("lblSelCon"), strings->text("lblErrNotCon"),
                                       strings->text("lblErrTypBBW"));
      },
      true);
}

void frmConStifAngFlan::CommandButton1_Click() {
  auto self = enterCall();
  auto interaction = checked(gMacroEnv)->NewInteractionService();
  gPicking = -1;
  common::FlagOnExit<int16_t> picking(gPicking, -1, 0);
  int16_t asyncMode = gAMacroMode;
  try {
    checked(interaction)
        ->HideUntilEscape(shared_from_this(), common::frmStrings::instance()->text("hide_str"), asyncMode);
  } catch (...) {
    // A failed hide leaves no hidden dialog behind.
    com::ResumeNext rn;
    if (isLoaded() && !Visible()) rn([this] { showAgain(); });
    throw;
  }
}

// ---- the type's row ----

void installStifAngFlanDialog() {
  const StiffenerTypeRow* existing = StiffenerTypeTable::find(StiffenerType::StifAngFlan);
  StiffenerTypeRow row = existing ? *existing : StiffenerTypeRow{};
  row.loadedDialog = []() -> std::shared_ptr<forms::UserForm> { return frmConStifAngFlan::loadedInstance(); };
  row.dialog = []() -> std::shared_ptr<forms::UserForm> { return frmConStifAngFlan::instance(); };
  row.initForm = [] {
    frmConStifAngFlan::instance()->initForm();
    // Define new of a synchronous command: the new Create is a command (and undo step) of its own, run once the
    // dialog that asked for it has closed.
    if (frmConStifAngFlan::takeCreateRestart()) Start::DefineNew(StiffenerType::StifAngFlan);
  };
  row.helpContext = [] { return frmConStifAngFlan::instance()->HelpContextID(); };
  // The macro classes call this only while the dialog is loaded; it never loads it.
  row.connOnApply = [] {
    if (auto dlg = frmConStifAngFlan::loadedInstance()) checked(dlg->Conn)->onApply();
  };
  StiffenerTypeTable::set(StiffenerType::StifAngFlan, std::move(row));
}

}  // namespace quistorben
