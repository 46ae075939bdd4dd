// The dialog object: its typed controls and their handlers, its life cycle on the stiffener dialog frame, the pages
// and weld fields of the site option; and the dialog side of the type's row in the command layer.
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

frmConStifAngFlan::frmConStifAngFlan() : StiffenerDialog("frmConStifAngFlan", StiffenerType::StifAngFlan) {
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
  BtnApply->Click = [this] { BtnApply_Click(); };
  btnOK->Click = [this] { btnOK_Click(); };
  btnClose->Click = [this] { btnClose_Click(); };
  btnHelp->Click = [this] { btnHelp_Click(); };
  btnDefNew->Click = [this] { btnDefNew_Click(); };
  btnMatchProp->Click = [this] { btnMatchProp_Click(); };
  btnSettings->Click = [this] { btnSettings_Click(); };
  btnSettingsF->Click = [this] { btnSettingsF_Click(); };
  btnDatabase->Click = [this] { btnDatabase_Click(); };
  CommandButton1->Click = [this] { CommandButton1_Click(); };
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
  initializeFrame();
  flagRecount = -1;
}

void frmConStifAngFlan::UserForm_Activate() {
  checked(EventSwitch)->EventsEnabled(true);
  ShowTab();
}

void frmConStifAngFlan::UserForm_Layout() { layoutFrame(); }

void frmConStifAngFlan::UserForm_Terminate() { terminateFrame(); }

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

bool frmConStifAngFlan::IsAngleSectionType(int16_t code) { return code >= 1 && code <= 4; }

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
