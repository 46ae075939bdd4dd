// The dialog object: its controls, its handlers' wiring and its life cycle (initialisation, activation, layout,
// closing, termination), with the page and field switching that the site option and the cleat sides decide.
#include "tarnovell/bbw/frmConAngBBW.h"

#include "common/dialog/BoltLine.h"
#include "common/dialog/DialogOpening.h"
#include "common/frmTimer.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMTranslator.h"
#include "platform/com/ComError.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"
#include "tarnovell/commands/Start.h"
#include "tarnovell/dialogs/DialogButtons.h"

namespace tarnovell {

using com::checked;

// Runs the clip-angle dialog for a beam-to-beam-web connection, from building its controls to
// releasing its services. The constructor builds the controls, looks them up and only then wires
// the events, since wiring dereferences the control pointers. Initialisation creates the
// connection object Conn and the host services with events switched off; activation switches them
// on, fills missing figures and replays the change handlers so that the fields agree with Conn.
// The weld options and the two cleat boxes then decide which pages show and which fields accept
// input. Closing may clear the solver's kept solution, and termination hands the service release
// to the common dialog ending.
frmConAngBBW::frmConAngBBW() : ConnectionDialog("frmConAngBBW") {
  setCaption("Connection - Clip angles - Beam/Beam web");
  buildControls(controlTable());
  lookupControls();
  wireEvents();
}

frmConAngBBW::~frmConAngBBW() = default;

void frmConAngBBW::wireEvents() {
  on(BtnApply->Click, &frmConAngBBW::btnApply_Click);
  on(btnOK->Click, &frmConAngBBW::btnOK_Click);
  on(btnClose->Click, &frmConAngBBW::btnClose_Click);
  on(btnDefNew->Click, &frmConAngBBW::btnDefNew_Click);
  on(btnHelp->Click, &frmConAngBBW::btnHelp_Click);
  on(btnMatchProp->Click, &frmConAngBBW::btnMatchProp_Click);
  on(CommandButton1->Click, &frmConAngBBW::CommandButton1_Click);
  on(btnDatabase->Click, &frmConAngBBW::btnDatabase_Click);
  on(btnSettingsSB->Click, &frmConAngBBW::btnSettingsSB_Click);
  on(btnSettingsMB->Click, &frmConAngBBW::btnSettingsMB_Click);
  on(btnDASt_IW->Click, &frmConAngBBW::btnDASt_IW_Click);

  on(cboTypAng->Change, &frmConAngBBW::cboTypAng_change);
  on(chkLeng->Click, &frmConAngBBW::chkLeng_Click);
  on(cmbProfileFamilyAdd->Click, &frmConAngBBW::cmbProfileFamilyAdd_Click);
  on(txtLenAng->Change, &frmConAngBBW::txtLenAng_Change);
  on(txtLen2Ang->Change, &frmConAngBBW::txtLen2Ang_Change);
  on(txtRAng->Change, &frmConAngBBW::txtRAng_Change);
  // AfterUpdate comes once an edit is finished, whereas Change also comes while the text is still
  // being typed; the gap and the hole diameters therefore react to completed entries only.
  on(txtGap->AfterUpdate, &frmConAngBBW::txtGap_AfterUpdate);
  // A hole typed is taken as typed before the columns follow it; a bolt chosen has written its own.
  txtHoleDiam->AfterUpdate = [this] {
    // Conn is tested because wiring happens in the constructor, before UserForm_Initialize creates
    // it, and that creation may itself fail without stopping the dialog.
    if (Conn) Conn->ctHoleDiam->HoldDisplay(true);
    holeEdited();
  };
  txtHoleDiamM->AfterUpdate = [this] {
    if (Conn) Conn->ctHoleDiamM->HoldDisplay(true);
    holeEdited();
  };
  on(cboBoltDiamSB->AfterUpdate, &frmConAngBBW::holeEdited);
  on(cboBoltDiamMB->AfterUpdate, &frmConAngBBW::holeEdited);

  // The bolt diameter boxes have two handlers each: Change takes up the new diameter, and
  // holeEdited above follows at AfterUpdate.
  on(cboBoltDiamSB->Change, &frmConAngBBW::cboBoltDiamSB_Change);
  on(cboBoltDiamMB->Change, &frmConAngBBW::cboBoltDiamMB_Change);
  on(cboGradeSB->Change, &frmConAngBBW::cboGradeSB_Change);
  on(cboGradeMB->Change, &frmConAngBBW::cboGradeMB_Change);
  on(chkLeft->Click, &frmConAngBBW::chkLeft_Click);
  on(chkRight->Click, &frmConAngBBW::chkRight_Click);
  on(chkSlotMainBeam->Click, &frmConAngBBW::chkSlotMainBeam_Click);
  on(chkSlotSecBeam->Click, &frmConAngBBW::chkSlotSecBeam_Click);
  // A slot reaches further from its bolt than its hole: the columns follow a slot box, a slot's length or its turn as
  // they follow a hole typed (after the pictures and fields the box switches).
  for (forms::CheckBox* box : {chkSlotMainBeam, chkSlotSecBeam}) box->Click.subscribe([this] { holeEdited(); });
  for (forms::TextBox* box : {txtSlotMainBeam, txtRotateMainBeam, txtSlotSecBeam, txtRotateSecBeam})
    box->AfterUpdate.subscribe([this] { holeEdited(); });
  on(optBolted->Click, &frmConAngBBW::optBolted_Click);
  on(optWeldMain->Click, &frmConAngBBW::optWeldMain_Click);
  on(optWeldSec->Click, &frmConAngBBW::optWeldSec_Click);
  on(optWeldBoth->Click, &frmConAngBBW::optWeldBoth_Click);

  on(txtRows->Change, &frmConAngBBW::txtRows_Change);
  on(txtRowsM->Change, &frmConAngBBW::txtRowsM_Change);
  on(txtRowEdgeT->Change, &frmConAngBBW::txtRowEdgeT_Change);
  on(txtRowEdgeTM->Change, &frmConAngBBW::txtRowEdgeTM_Change);
  on(txtDistRows->Change, &frmConAngBBW::txtDistRows_Change);
  on(txtDistRowsM->Change, &frmConAngBBW::txtDistRowsM_Change);
  on(txtRowEdgeB->Change, &frmConAngBBW::txtRowEdgeB_Change);
  on(txtRowEdgeBM->Change, &frmConAngBBW::txtRowEdgeBM_Change);
  on(txtUpperEdgeSecond->Change, &frmConAngBBW::txtUpperEdgeSecond_Change);
  on(txtUpperEdgeMain->Change, &frmConAngBBW::txtUpperEdgeMain_Change);
  on(txtSecUpOff->Change, &frmConAngBBW::txtSecUpOff_Change);
  on(txtSecLowOff->Change, &frmConAngBBW::txtSecLowOff_Change);

  on(txtColumns->Change, &frmConAngBBW::txtColumns_Change);
  on(txtColumnsM->Change, &frmConAngBBW::txtColumnsM_Change);
  on(txtColEdgeL->Change, &frmConAngBBW::txtColEdgeL_Change);
  on(txtColEdgeR->Change, &frmConAngBBW::txtColEdgeR_Change);
  on(txtColEdgeLM->Change, &frmConAngBBW::txtColEdgeLM_Change);
  on(txtColEdgeRM->Change, &frmConAngBBW::txtColEdgeRM_Change);
  on(txtDistColM->Change, &frmConAngBBW::txtDistColM_Change);
  on(txtDistColMM->Change, &frmConAngBBW::txtDistColMM_Change);
  on(txtDistAxes->Change, &frmConAngBBW::txtDistAxes_Change);

  common::spinsBoltCount(*SpinButton5, *txtRowsM);
  common::spinsBoltCount(*spnRows, *txtRows);
  common::spinsBoltCount(*SpinButton4, *txtColumnsM);
  common::spinsBoltCount(*spnColumns, *txtColumns);
  common::spinsNumber(*spnHoleDiam, *txtHoleDiam);
  // Index 0 gathers the column fields of the secondary beam's leg, index 1 those of the main
  // beam's leg (names ending in M).
  for (forms::TextBox* typed : {txtColEdgeL, txtColEdgeR, txtDistColM}) columnsTyped_[0].watch(*typed);
  for (forms::TextBox* typed : {txtColEdgeLM, txtColEdgeRM, txtDistColMM}) columnsTyped_[1].watch(*typed);
  // Each line's edge memory: the edge the user typed last, the upper-edge fields standing for the rows' top edges.
  const std::pair<forms::TextBox*, std::pair<int16_t*, int16_t>> typedEdges[] = {
      {txtRowEdgeT, {&RowEdgeEdited, 1}},   {txtUpperEdgeSecond, {&RowEdgeEdited, 1}},
      {txtRowEdgeB, {&RowEdgeEdited, 2}},   {txtRowEdgeTM, {&RowEdgeEditedM, 1}},
      {txtUpperEdgeMain, {&RowEdgeEditedM, 1}}, {txtRowEdgeBM, {&RowEdgeEditedM, 2}},
      {txtColEdgeL, {&ColEdgeEdited, 1}},   {txtColEdgeR, {&ColEdgeEdited, 2}},
      {txtColEdgeLM, {&ColEdgeEditedM, 1}}, {txtColEdgeRM, {&ColEdgeEditedM, 2}}};
  // Code 1 stands for the top or left edge, 2 for the bottom or right. Typing in txtRowEdgeB
  // leaves 2 in RowEdgeEdited, and typing in txtUpperEdgeSecond afterwards turns it into 1. The
  // addresses passed are those of this form's own fields, so they hold only as long as the form
  // does.
  for (const auto& [box, memory] : typedEdges) common::rememberTypedEdge(*box, *memory.first, memory.second);
  // SpinButton6 beside the main leg's hole diameter has no handler.
}

void frmConAngBBW::UserForm_Initialize() {
  common::OpenAtStoredPosition(*this, Translator, "Tarnovell", "frmConAngBBW");
  // From here each step is guarded on its own: one that fails leaves its member unset and the next
  // still runs. Code that can run after a failed start has to allow for a null Conn, as
  // UserForm_QueryClose does.
  com::ResumeNext rn;
  rn([this] { Conn = std::make_shared<clZELM_ConAngBBW>(); });
  rn.get(StructServ, [] { return checked(gMacroEnv)->NewStructureService(); });
  rn.get(DialogAux, [] { return checked(gMacroEnv)->DialogAux(); });
  rn.get(EventSwitch, [] { return checked(gMacroEnv)->NewEventSwitch(); });
  gPicking = 0;
  // Events stay off until UserForm_Activate turns them on again.
  rn([this] { checked(EventSwitch)->EventsEnabled(false); });
  EdgeHandlersOn = -1;
  CountHandlersOn = -1;
  SectionHandlersOn = -1;
}

// No step here is guarded, so an error in one leaves those after it undone.
void frmConAngBBW::UserForm_Activate() {
  checked(EventSwitch)->EventsEnabled(true);
  if (cboGradeSB->Text().empty()) cboGradeSB->setListIndex(0);
  if (cboGradeMB->Text().empty()) cboGradeMB->setListIndex(0);
  // An empty hole field is set to 0 and its display hold released; a value of 0, whether just set
  // or already stored, then makes the diameter handler work the hole out from the bolt. A field
  // with a non-zero hole is left alone.
  auto holeFromBolt = [this](forms::TextBox& hole, host::ZeLMParamValue& value, void (frmConAngBBW::*diamChange)()) {
    if (hole.Text().empty()) {
      value.SetNumericValue(com::Variant(0), -1);
      value.HoldDisplay(false);
    }
    if (value.NumericValue() == 0) (this->*diamChange)();
  };
  holeFromBolt(*txtHoleDiam, *Conn->ctHoleDiam, &frmConAngBBW::cboBoltDiamSB_Change);
  holeFromBolt(*txtHoleDiamM, *Conn->ctHoleDiamM, &frmConAngBBW::cboBoltDiamMB_Change);
  // Both edges and the spacing at 0 mean the secondary leg's columns have no figures yet, so the
  // section and length handlers are run to supply them. One non-zero figure is enough to keep the
  // stored set.
  if (Conn->ctDistColEdgeL->NumericValue() == 0 && Conn->ctDistColM->NumericValue() == 0 &&
      Conn->ctDistColEdgeR->NumericValue() == 0) {
    cboTypAng_change();
    txtLenAng_Change();
  }
  {
    const std::string section = Conn->ctTypAng->Value().toString();
    // Without a section, IsPlate keeps its earlier value. Otherwise a width found marks a bent
    // plate with -1, and none found gives 0 while MainPlateWidth stays as it was. Generate repeats
    // this test, and makeCleat swaps the two leg lengths by it.
    if (!section.empty()) {
      const std::optional<double> width = BentPlateWidth(gMacroEnv, section);
      Conn->IsPlate = width ? -1 : 0;
      if (width) Conn->MainPlateWidth = *width;
    }
  }
  // The sign is renewed before the row-edge handlers run, so that they do not work with one left
  // from an earlier pair.
  AxisSignFromGeometry();
  txtRowEdgeT_Change();
  txtRowEdgeTM_Change();
  // The recount of the edges as shown is no edge the user set: each leg's lines still follow what moves them.
  txtColEdgeL_Change();
  txtColEdgeLM_Change();
  chkSlotMainBeam_Click();
  chkSlotSecBeam_Click();
  ShowTab();
  SetBoltOptions();
}

// For a straight pair already checked the sign is 1 when the beams' depth directions are opposite
// and -1 when they are parallel; otherwise the angle between their local axes decides, below a
// right angle giving -1.
void frmConAngBBW::AxisSignFromGeometry() { AxisSign = Conn->UpperEdgeAxisSign(); }

void frmConAngBBW::UserForm_Layout() {
  com::ResumeNext rn;
  if (gAMacroMode == 0 && LayoutDone == 0) {
    rn([this] { ZOrder(); });
    // Set outside the guarded step, so a failed ZOrder is not tried again at the next layout.
    LayoutDone = -1;
  }
}

// Neither argument is used, so this handler does not hold back the closing. It leaves early when
// there is no connection or solver, or when the solver lacks either member and so holds no pair.
void frmConAngBBW::UserForm_QueryClose(int16_t&, int16_t) {
  if (!Conn) return;
  auto solver = Conn->ConObj;
  if (!solver) return;
  const int32_t mainId = solver->MainMemberId();
  const int32_t secId = solver->SecondaryMemberId();
  if (mainId == 0 || secId == 0) return;
  if (gFirstSide == 0 && gSecondSide == 0) return;
  if (secId != Conn->IdSlave && mainId != Conn->IDmaster) solver->Clear();
}

void frmConAngBBW::UserForm_Terminate() {
  // The key timer is released first, before the form's services go.
  releaseKeyTimer();
  dialogs::EndOfDialog(
      *this, DefNewPending,
      [this] {
        Translator.reset();
        StructServ.reset();
        DialogAux.reset();
      },
      Start::EndConAngBBW);
}

void frmConAngBBW::ShowTab() {
  auto page = [this](int i, bool shown) {
    forms::Page& pg = MultiPage1->Pages(i);
    pg.setEnabled(shown);
    pg.setVisible(shown);
  };
  // Page 2 carries the secondary leg's bolts, page 3 the main leg's and page 4 the welds. Welding
  // to the main beam therefore gives pages 2 and 4, as only the secondary leg is still bolted.
  auto row = [&](bool p2, bool p3, bool p4) {
    page(2, p2);
    page(3, p3);
    page(4, p4);
  };
  if (optBolted->isSelected()) row(true, true, false);
  if (optWeldMain->isSelected()) row(true, false, true);
  if (optWeldSec->isSelected()) row(false, true, true);
  if (optWeldBoth->isSelected()) row(false, false, true);
  // This test must stay last: it overrides whatever the option chose, since with neither cleat
  // there is nothing to bolt or weld.
  if (!chkLeft->isChecked() && !chkRight->isChecked()) row(false, false, false);
}

void frmConAngBBW::DisableControl() {
  // Colour and enabled state change together, so a field that takes no input also looks inactive.
  auto sw = [](forms::Control& c, bool on) {
    c.setBackColor(on ? forms::vbWindowBackground : forms::vbInactiveCaptionText);
    c.setEnabled(on);
  };
  auto weld = [&](bool mainOn, bool secOn) {
    sw(*cboWeldMain, mainOn);
    sw(*txtThWeldMain, mainOn);
    sw(*cboWeldSec, secOn);
    sw(*txtThWeldSec, secOn);
  };
  // The weld fields follow the option alone; the cleat boxes do not enter here, unlike in ShowTab.
  if (optBolted->isSelected()) weld(false, false);
  if (optWeldMain->isSelected()) weld(true, false);
  if (optWeldSec->isSelected()) weld(false, true);
  if (optWeldBoth->isSelected()) weld(true, true);
  const bool cleats = chkLeft->isChecked() || chkRight->isChecked();
  for (forms::Control* c : std::initializer_list<forms::Control*>{txtDistAxes, txtSecUpOff, cboTypAng, txtLenAng,
                                                                  txtLen2Ang, txtRAng, txtSecLowOff, cboMaterial})
    sw(*c, cleats);
  // The main-beam offsets are only enabled or disabled, without the background change the fields
  // above receive.
  txtMainUpOff->setEnabled(cleats);
  txtMainLowOff->setEnabled(cleats);
}

}  // namespace tarnovell
