// The dialog object: its typed controls and their handlers, its life cycle on the stiffener dialog frame, Apply and
// OK as one step of the command, and the dialog side of the type's row in the command layer.
#include "quistorben/stif_ang_bfcf/frmConStifAngBFCF.h"

#include <utility>

#include "common/dialog/GenerateFromDialog.h"
#include "common/geometry/section_codes.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZelkAMacro.h"
#include "platform/com/ComError.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/commands/Start.h"
#include "quistorben/stiffener_dialog/StiffenerDialogRow.h"

namespace quistorben {

using com::checked;

frmConStifAngBFCF::frmConStifAngBFCF() : StiffenerDialog("frmConStifAngBFCF", StiffenerType::StifAngBFCF) {
  setCaption("Connection - Angle - Beam flange/Column flange");
  buildControls(controlTable());
  takeFrameButtons();
  lookup(btnDatabase, "btnDatabase");
  lookup(btnSettingsF, "btnSettingsF");
  lookup(cboTypAng, "cboTypAng");
  lookup(cboBoltDiamF, "cboBoltDiamF");
  lookup(cboGradeF, "cboGradeF");
  lookup(cboWeldCol, "cboWeldCol");
  lookup(cboWeldBeam, "cboWeldBeam");
  lookup(Frame1, "Frame1");
  lookup(Frame2, "Frame2");
  lookup(fraBolts, "fraBolts");
  lookup(optWeldBeam, "optWeldBeam");
  lookup(optWeldBoth, "optWeldBoth");
  lookup(chkUpperAng, "chkUpperAng");
  lookup(chkLowerAng, "chkLowerAng");
  lookup(chkMountingHole, "chkMountingHole");
  lookup(txtLenAng, "txtLenAng");
  lookup(txtAngGap, "txtAngGap");
  lookup(txtBeamGap, "txtBeamGap");
  lookup(txtBoltDistAngEnd, "txtBoltDistAngEnd");
  lookup(txtBoltDistAngArm, "txtBoltDistAngArm");
  lookup(txtBoltDistAngArmV, "txtBoltDistAngArmV");
  lookup(txtFirtsSecondBoltDist, "txtFirtsSecondBoltDist");
  lookup(txtBoltDistAngEndV, "txtBoltDistAngEndV");
  lookup(txtBoltDistBeam, "txtBoltDistBeam");
  lookup(txtHoleDiam, "txtHoleDiam");
  lookup(txtHoleLength, "txtHoleLength");
  lookup(txtWeldColTh, "txtWeldColTh");
  lookup(txtWeldBeamTh, "txtWeldBeamTh");
  lookup(txtBoltDataF, "txtBoltDataF");
  // The design: "Bolted" selected, the three boxes clear.
  optBolted->setSelected(true);
  wireEvents();
}

frmConStifAngBFCF::~frmConStifAngBFCF() = default;

void frmConStifAngBFCF::wireEvents() {
  wireFrameButtons();

  on(optBolted->Click, &frmConStifAngBFCF::optBolted_Click);
  on(optWelded->Click, &frmConStifAngBFCF::optWelded_Click);
  on(optWeldBeam->Click, &frmConStifAngBFCF::optWeldBeam_Click);
  on(optWeldBoth->Click, &frmConStifAngBFCF::optWeldBoth_Click);
  on(chkUpperAng->Click, &frmConStifAngBFCF::chkUpperAng_Click);
  on(chkLowerAng->Click, &frmConStifAngBFCF::chkLowerAng_Click);
  on(chkMountingHole->Click, &frmConStifAngBFCF::chkMountingHole_Click);
  wireSectionAndBoltCombos();

  on(txtAngGap->Change, &frmConStifAngBFCF::txtAngGap_Change);
  on(txtBoltDistAngEnd->Change, &frmConStifAngBFCF::txtBoltDistAngEnd_Change);
  on(txtFirtsSecondBoltDist->Change, &frmConStifAngBFCF::txtFirtsSecondBoltDist_Change);
  on(txtBoltDistAngArmV->Change, &frmConStifAngBFCF::txtBoltDistAngArmV_Change);
  on(txtBoltDistAngEndV->Change, &frmConStifAngBFCF::txtBoltDistAngEndV_Change);
  on(txtBeamGap->Change, &frmConStifAngBFCF::txtBeamGap_Change);
  on(txtLenAng->Change, &frmConStifAngBFCF::txtLenAng_Change);
  on(txtHoleDiam->Change, &frmConStifAngBFCF::followMountingHole);
  on(txtBoltDistAngArmV->KeyDown, &frmConStifAngBFCF::txtBoltDistAngArmV_KeyDown);
  on(txtBoltDistAngEndV->KeyDown, &frmConStifAngBFCF::txtBoltDistAngEndV_KeyDown);
}

// ---- life cycle ----

void frmConStifAngBFCF::UserForm_Initialize() {
  initializeFrame();
  LastEditedVertDist = 0;
  flagLimitUpdate = 0;
}

void frmConStifAngBFCF::UserForm_Activate() { ShowTab(); }

void frmConStifAngBFCF::UserForm_Terminate() {
  Accessor.reset();
  terminateFrame();
}

// ---- commands ----

void frmConStifAngBFCF::BtnApply_Click() { generate(false); }
void frmConStifAngBFCF::btnOK_Click() { generate(true); }

// Apply and OK act on the connection object itself in both command modes: the fields checked, the generation
// announced and run as one step of the command (a failure takes the drawing back to where the step started), what it
// left pending reported. OK then closes the dialog, unless the report already did; a refusal leaves it open.
void frmConStifAngBFCF::generate(bool ok) {
  common::GenerateIfAllowed(*this, [this](bool) { return fieldsBuildable(); },
                            ok ? host::ZelkAMacro::cmdOK : host::ZelkAMacro::cmdApply, ok, false, nullptr);
}

std::shared_ptr<host::ZeLMBoltDefinition> frmConStifAngBFCF::boltSetOf(int index) {
  if (index == 0) return checked(Conn)->BoltCol;
  if (index == 1) return checked(Conn)->BoltBeam;
  return nullptr;
}

// ---- section list ----

bool frmConStifAngBFCF::IsAngleSectionType(int16_t code, bool flag) { return flag && common::IsRolledAngleCode(code); }

bool frmConStifAngBFCF::ListContainsText(const std::string& text, const forms::ComboBox& combo) {
  for (int32_t i = 0; i < combo.ListCount(); ++i)
    if (combo.List(i) == text) return true;
  return false;
}

// ---- the type's row ----

std::optional<std::string> frmConStifAngBFCF::refusedBoltLayout() {
  clZELM_ConStifAngBFCF::BoltLayout l;
  l.anyAngle = chkUpperAng->isChecked() || chkLowerAng->isChecked();
  l.columnBolts = optBolted->isSelected() || optWeldBeam->isSelected();
  l.beamBolts = optBolted->isSelected() || optWelded->isSelected();
  l.section = cboTypAng->Text();
  l.length = txtLenAng->Text();
  l.angleGap = txtAngGap->Text();
  l.beamGap = txtBeamGap->Text();
  l.columnEnd = txtBoltDistAngEnd->Text();
  l.columnArm = txtBoltDistAngArm->Text();
  l.beamArm = txtBoltDistAngArmV->Text();
  l.beamSpacing = txtFirtsSecondBoltDist->Text();
  l.beamRow = txtBoltDistBeam->Text();
  l.mountingHole = clZELM_ConStifAngBFCF::MountingHoleWanted(chkUpperAng->isChecked(), chkLowerAng->isChecked(),
                                                             chkMountingHole->isChecked(), optWeldBeam->isSelected(),
                                                             optWeldBoth->isSelected());
  l.holeDiameter = txtHoleDiam->Text();
  return com::checked(Conn)->RefusedBoltLayout(l);
}

void installStifAngBFCFDialog() {
  InstallStiffenerDialogRow<frmConStifAngBFCF>(StiffenerType::StifAngBFCF);
  stifAngBFCFDialogOpener() = [](const std::shared_ptr<clConStifAngBFCF_Accessor>& accessor) {
    frmConStifAngBFCF::instance()->initForm(accessor);
    // Define new of a synchronous command: the new Create is a command (and undo step) of its own, run once the
    // dialog that asked for it has closed.
    if (frmConStifAngBFCF::takeCreateRestart()) Start::DefineNew(StiffenerType::StifAngBFCF);
  };
}

}  // namespace quistorben
