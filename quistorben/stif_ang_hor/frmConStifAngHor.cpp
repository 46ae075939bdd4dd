// The dialog object: its typed controls and their handlers, its life cycle (load, activation, first layout,
// unload), the command buttons, the site option's effect on the bolt page and the weld fields, the flange option and
// the member pre-check; and the dialog side of the type's row in the command layer.
#include "quistorben/stif_ang_hor/frmConStifAngHor.h"

#include <cmath>
#include <utility>
#include <vector>

#include "common/dialog/BoltLine.h"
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
#include "quistorben/stif_ang_hor/clZELM_ConStifAngHor.h"
#include "quistorben/stiffener_dialog/StiffenerDialogRow.h"

namespace quistorben {

using com::checked;

// Builds the stiffener dialog and keeps its pages and fields in step with the chosen options. The
// constructor creates the controls from the table first, then binds the member pointers by name,
// and wires the handlers last because they are set through those pointers. Initialisation fills
// the bolt lists and opens the handler guards; activation turns events on and lays out the pages
// for the current site option. After that, clicks run ShowTab or SetFlanges, while edits reach the
// proposals through followPlateAndAngle. RefusedBoltLayout hands the displayed values to the
// connection object to be judged.
frmConStifAngHor::frmConStifAngHor() : StiffenerDialog("frmConStifAngHor", StiffenerType::StifAngHor) {
  setCaption("Connection - Beam web/Beam rib");
  buildControls(controlTable());
  takeFrameButtons();
  takePlateAngleFields(*this);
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
  lookup(Frame1, "Frame1");
  lookup(Frame2, "Frame2");
  lookup(fraBolts, "fraBolts");
  lookup(optWeldBeam, "optWeldBeam");
  lookup(optWeldBoth, "optWeldBoth");
  lookup(txtDistColumns, "txtDistColumns");
  lookup(spnHoleDiam, "spnHoleDiam");
  lookup(Image3, "Image3");
  lookup(Image4, "Image4");
  wireEvents();
}

frmConStifAngHor::~frmConStifAngHor() = default;

void frmConStifAngHor::wireEvents() {
  wireFrameButtons();
  // The site options act whatever the events switch says; the flange options only while it is on.
  on(optBolted->Click, &frmConStifAngHor::ShowTab);
  on(optWelded->Click, &frmConStifAngHor::ShowTab);
  on(optWeldBeam->Click, &frmConStifAngHor::ShowTab);
  on(optWeldBoth->Click, &frmConStifAngHor::ShowTab);
  // With events off a change of this option leaves the stiffener length alone; SetFlanges would
  // otherwise overwrite it with StifClearLen.
  optBothFlan->Click = [this] {
    if (eventsOn()) SetFlanges();
  };
  optOneFlan->Click = [this] {
    if (eventsOn()) SetFlanges();
  };
  wireAngleGapProposal();
  // Subscribed in addition to the ShowTab handler set above, so a click both switches the fields
  // and renews the proposals. Unlike ShowTab, followPlateAndAngle returns at once while events are
  // off.
  for (forms::OptionButton* site : {optBolted, optWelded, optWeldBeam, optWeldBoth})
    site->Click.subscribe([this] { followPlateAndAngle(); });
  // The width is both a source and a target here: followPlateAndAngle writes it, and its Following
  // flag turns away the nested call that the write sets off.
  for (forms::TextBox* field : {txtAngGap, txtGap, txtWidth, txtHoleDiam})
    field->Change.subscribe([this] { followPlateAndAngle(); });

  on(txtDistColumns->Change, &frmConStifAngHor::txtDistColumns_Change);
  wirePlateAngleFields();
  // LastEdge becomes 1 for the left edge and 2 for the right; while it is 0, a proposed bolt line
  // may still be laid again.
  common::rememberTypedEdge(*txtColEdgeL, LastEdge, 1);
  common::rememberTypedEdge(*txtColEdgeR, LastEdge, 2);
  spnHoleDiam->SpinUp = [this] { StepHoleDiamUp(); };
  spnHoleDiam->SpinDown = [this] { StepHoleDiamDown(); };
}

// ---- life cycle ----

void frmConStifAngHor::UserForm_Initialize() {
  initializeFrame();
  com::ResumeNext rn;
  rn([this] {
    int32_t idc = checked(Conn)->idc;
    checked(Conn->bolt)->BindCombos(cboBoltDiam, cboGrade, "0", Conn->struct_, idc, 1, boltComboCodes());
  });
  // Both flags use -1 for open and 0 for closed: at 0, RecalcOn stops the offset and edge
  // handlers, and SecListReady stops cboTypAng_Change.
  RecalcOn = -1;
  SecListReady = -1;
}

void frmConStifAngHor::UserForm_Activate() {
  checked(EventSwitch)->EventsEnabled(true);
  ShowTab();
}

// ---- control state ----

void frmConStifAngHor::ShowTab() {
  // Arguments: the bolt page, the angle's weld to the stiffener, its weld to the secondary beam. A
  // weld field is on just where that side is not bolted, so optWeldBoth hides the page and enables
  // both welds.
  auto row = [&](bool page, bool angleStif, bool angleSec) {
    showPage(1, page);
    switchField(*cboWeldAngStif, angleStif);
    switchField(*txtWeldAngStif, angleStif);
    switchField(*cboWeldAngSec, angleSec);
    switchField(*txtWeldAngSec, angleSec);
  };
  if (optBolted->isSelected()) row(true, false, false);
  if (optWelded->isSelected()) row(true, true, false);
  if (optWeldBeam->isSelected()) row(true, false, true);
  if (optWeldBoth->isSelected()) row(false, true, true);
}

void frmConStifAngHor::SetFlanges() {
  // Clearing the edited mark after the write leaves the length counted as the dialog's value, not
  // the user's.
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

// ---- the type's row ----

std::optional<std::string> frmConStifAngHor::refusedBoltLayout() {
  clZELM_ConStifAngHor::BoltLayout l;
  // The two flags mirror ShowTab: singleBolt where the stiffener weld is off, group where the
  // secondary weld is off. With optWeldBoth neither is set.
  l.singleBolt = optBolted->isSelected() || optWeldBeam->isSelected();
  l.group = optBolted->isSelected() || optWelded->isSelected();
  l.section = cboTypAng->Text();
  l.length = txtLenAng->Text();
  l.edge = txtColEdgeL->Text();
  l.spacing = txtDistColumns->Text();
  l.rowEdge = txtRowEdgeT->Text();
  l.plateWidth = txtWidth->Text();
  l.angleGap = txtAngGap->Text();
  l.gap = txtGap->Text();
  l.hole = txtHoleDiam->Text();
  l.plateThickness = cboThick->Text();
  // With neither side option selected, the angle counts as left.
  l.left = !optRight->isSelected();
  return com::checked(Conn)->RefusedBoltLayout(l);
}

void installStifAngHorDialog() { InstallStiffenerDialogRow<frmConStifAngHor>(StiffenerType::StifAngHor); }

}  // namespace quistorben
