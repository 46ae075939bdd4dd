// The dialog object: its typed controls and their handlers, its life cycle on the stiffener dialog frame, the pages
// and weld fields of the site option; and the dialog side of the type's row in the command layer.
#include "quistorben/stif_ang_flan/frmConStifAngFlan.h"

#include <cmath>
#include <utility>

#include "common/dialog/BoltLine.h"
#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "common/geometry/section_codes.h"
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
#include "quistorben/stif_ang_flan/clZELM_ConStifAngFlan.h"
#include "quistorben/stiffener_dialog/StiffenerDialogRow.h"

namespace quistorben {

using com::checked;

namespace {

// What each site option shows: the two bolt pages and the Welds page, and the weld fields of each member
// (1 on, 0 off, -1 left as they are).
struct StifAngFlanTabRow {
  // A pointer to member, so one constant table serves every form object; ShowTab binds it to its
  // own form with this->*.
  forms::OptionButton* frmConStifAngFlan::*option;
  bool web, flange, welds;
  int secondary, main;
};
// The columns web and flange drive pages 1 and 2. With optWelded the web bolts remain, so page 1
// and the Welds page show, the secondary's weld fields go off and the main's go on. With optBolted
// the Welds page is hidden, so its fields are left as they are. refusedBoltLayout repeats the web
// and flange columns in its own conditions; a change to either belongs in both.
constexpr StifAngFlanTabRow kStifAngFlanTabs[] = {
    {&frmConStifAngFlan::optBolted, true, true, false, -1, -1},
    {&frmConStifAngFlan::optWelded, true, false, true, 0, 1},
    {&frmConStifAngFlan::optWeldBeam, false, true, true, 1, 0},
    {&frmConStifAngFlan::optWeldBoth, false, false, true, 1, 1},
};
}  // namespace

// The order matters: buildControls creates the controls, the lookups then fill the typed pointers
// by name, and wireEvents comes last because it dereferences them. The pointers have no initial
// value in the header, so a control added there needs its row in controlTable and its lookup here
// before anything uses it.
frmConStifAngFlan::frmConStifAngFlan() : StiffenerDialog("frmConStifAngFlan", StiffenerType::StifAngFlan) {
  setCaption("Connection - Beam flange angle");
  buildControls(controlTable());
  takeFrameButtons();
  lookup(btnDatabase, "btnDatabase");
  lookup(btnSettingsF, "btnSettingsF");
  lookup(cboTypAng, "cboTypAng");
  lookup(cboBoltDiamF, "cboBoltDiamF");
  lookup(cboGradeF, "cboGradeF");
  lookup(cboWeldSec, "cboWeldSec");
  lookup(cboWeldMain, "cboWeldMain");
  lookup(Frame1, "Frame1");
  lookup(Frame2, "Frame2");
  lookup(Frame3, "Frame3");
  lookup(fraBolts, "fraBolts");
  lookup(optWeldBeam, "optWeldBeam");
  lookup(optWeldBoth, "optWeldBoth");
  lookup(optLeft, "optLeft");
  lookup(optRight, "optRight");
  lookup(txtLenAng, "txtLenAng");
  lookup(txtGap, "txtGap");
  lookup(txtAngGap, "txtAngGap");
  lookup(txtColumns, "txtColumns");
  lookup(txtDistColumns, "txtDistColumns");
  lookup(txtColEdgeSB, "txtColEdgeSB");
  lookup(txtColEdgeAR, "txtColEdgeAR");
  lookup(txtRowEdgeT, "txtRowEdgeT");
  lookup(txtRowEdgeB, "txtRowEdgeB");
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
  wireFrameButtons();
  // The site options act whatever the events switch says.
  on(optBolted->Click, &frmConStifAngFlan::ShowTab);
  on(optWelded->Click, &frmConStifAngFlan::ShowTab);
  on(optWeldBeam->Click, &frmConStifAngFlan::ShowTab);
  on(optWeldBoth->Click, &frmConStifAngFlan::ShowTab);
  wireAngleGapProposal();

  // A handler that derives the other part of a pair writes into that part's box, which fires that
  // box's Change in turn. The row handlers stop there because flagRecount is 0 during the write.
  // With a web leg of 100, typing 60 in txtRowEdgeT writes 40 to txtRowEdgeB, whose handler then
  // returns instead of deriving the top row again.
  on(txtRowEdgeB->Change, &frmConStifAngFlan::txtRowEdgeB_Change);
  on(txtRowEdgeT->Change, &frmConStifAngFlan::txtRowEdgeT_Change);
  on(txtColumns->Change, &frmConStifAngFlan::txtColumns_Change);
  on(txtDistColumns->Change, &frmConStifAngFlan::txtDistColumns_Change);
  on(txtColEdgeSB->Change, &frmConStifAngFlan::txtColEdgeSB_Change);
  on(txtColEdgeAR->Change, &frmConStifAngFlan::txtColEdgeAR_Change);
  // The numbers 1 and 2 are the values lastEdgeEdited holds for the first and last edge. While it
  // is not 0, keepWebColumnsOnTheWeb leaves the columns where the user's edge put them.
  common::rememberTypedEdge(*txtColEdgeSB, lastEdgeEdited, 1);
  common::rememberTypedEdge(*txtColEdgeAR, lastEdgeEdited, 2);
  on(txtRowT->Change, &frmConStifAngFlan::txtRowT_Change);
  on(txtRowB->Change, &frmConStifAngFlan::txtRowB_Change);
  on(txtColEdgeAL->Change, &frmConStifAngFlan::txtColEdgeAL_Change);
  on(txtColEdgeMB->Change, &frmConStifAngFlan::txtColEdgeMB_Change);
  on(txtLenAng->Change, &frmConStifAngFlan::txtLenAng_Change);
  on(txtAngGap->Change, &frmConStifAngFlan::txtAngGap_Change);
  on(txtGap->Change, &frmConStifAngFlan::txtGap_Change);
  wireSectionAndBoltCombos();
  common::spinsBoltCount(*spnColumns, *txtColumns);
  // The rows across the legs follow the hole, after its own handlers.
  txtHoleDiam->Change.subscribe([this] { followRowsAcrossLegs(); });
  spnHoleDiam->SpinUp = [this] { StepHoleDiamUp(); };
  spnHoleDiam->SpinDown = [this] { StepHoleDiamDown(); };
}

// ---- life cycle ----

void frmConStifAngFlan::UserForm_Initialize() {
  initializeFrame();
  // At rest the flag is -1. Handlers lower it to 0 while they write, and those that test it return
  // at 0, so starting from 0 would leave the edge fields unanswered.
  flagRecount = -1;
}

void frmConStifAngFlan::UserForm_Activate() {
  checked(EventSwitch)->EventsEnabled(true);
  // Sets the pages from the option selected now, so they agree with it even when no click on an
  // option came before.
  ShowTab();
}

// ---- control state ----

void frmConStifAngFlan::ShowTab() {
  for (const StifAngFlanTabRow& r : kStifAngFlanTabs) {
    // Rows whose option is not selected are skipped; if none is selected, the pages and weld
    // fields stay as they were.
    if (!(this->*(r.option))->isSelected()) continue;
    showPage(1, r.web);
    showPage(2, r.flange);
    showPage(3, r.welds);
    switchField(*cboWeldSec, r.secondary);
    switchField(*txtWeldSec, r.secondary);
    switchField(*cboWeldMain, r.main);
    switchField(*txtWeldMain, r.main);
  }
}

bool frmConStifAngFlan::IsAngleSectionType(int16_t code) { return common::IsRolledAngleCode(code); }

// ---- the type's row ----

std::optional<std::string> frmConStifAngFlan::refusedBoltLayout() {
  clZELM_ConStifAngFlan::BoltLayout l;
  // The flange bolt exists where the flange page shows, the web bolts where the web page does.
  // With optWeldBoth both flags are false.
  l.flangeBolt = optBolted->isSelected() || optWeldBeam->isSelected();
  l.webBolts = optBolted->isSelected() || optWelded->isSelected();
  l.section = cboTypAng->Text();
  l.length = txtLenAng->Text();
  // Of each dependent pair only one part is passed: the first web edge, the top rows and the
  // flange bolt's edge from the angle. The handlers derive the other part from a total, so it
  // would add nothing to the layout.
  l.webEdge = txtColEdgeSB->Text();
  l.webSpacing = txtDistColumns->Text();
  l.webRow = txtRowEdgeT->Text();
  l.flangeEdge = txtColEdgeAL->Text();
  l.flangeRow = txtRowT->Text();
  l.angleGap = txtAngGap->Text();
  l.gap = txtGap->Text();
  l.hole = txtHoleDiam->Text();
  // Asked as "not right", as the field handlers ask it, so a form with neither side selected
  // counts as left in both places.
  l.left = !optRight->isSelected();
  return com::checked(Conn)->RefusedBoltLayout(l);
}

// The type value must be the one the constructor passes to its base, so that the row and the form
// it opens speak of the same connection.
void installStifAngFlanDialog() { InstallStiffenerDialogRow<frmConStifAngFlan>(StiffenerType::StifAngFlan); }

}  // namespace quistorben
