// Bolt diameters and grades of both legs, the cleat sides, slotted holes and the site-connection options with the
// option flag they give the two bolt sets.
#include "common/DrawingUnits.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw/frmConAngBBW.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/bbw/frmConAngBBWLegs.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/dialogs/BoltSetFields.h"

namespace tarnovell {


// The shared routine gets a bolt set together with its own diameter and hole fields: BoltSB goes
// with the fields without a final M, BoltMB with those that have it.
void frmConAngBBW::cboBoltDiamSB_Change() {
  BoltDiameterChanged(*Conn->BoltSB, *Conn->ctBoltDiam, *Conn->ctHoleDiam, eventsOn(),
                      common::InchesMeasurement(uniPVEX));
}

void frmConAngBBW::cboBoltDiamMB_Change() {
  BoltDiameterChanged(*Conn->BoltMB, *Conn->ctBoltDiamM, *Conn->ctHoleDiamM, eventsOn(),
                      common::InchesMeasurement(uniPVEX));
}

// Unlike a diameter, a grade is passed on without asking eventsOn(), so it also reaches the bolt
// set while events are off.
void frmConAngBBW::cboGradeSB_Change() {
  BoltGradeChanged(*Conn->BoltSB, cboGradeSB->Text());
}

void frmConAngBBW::cboGradeMB_Change() {
  BoltGradeChanged(*Conn->BoltMB, cboGradeMB->Text());
}

// At least one cleat side stays chosen: clearing the last one checks the clicked box again, before
// the controls and the tab are refreshed.
void frmConAngBBW::chkLeft_Click() {
  if (!chkLeft->isChecked() && !chkRight->isChecked()) chkLeft->setChecked(true);
  DisableControl();
  ShowTab();
}

void frmConAngBBW::chkRight_Click() {
  if (!chkLeft->isChecked() && !chkRight->isChecked()) chkRight->setChecked(true);
  DisableControl();
  ShowTab();
}


void frmConAngBBW::chkSlotMainBeam_Click() {
  SlottedHolesClicked(*Conn->ctchkSlotMainBeam, *Image6, *imgSlotMainBeam, *txtSlotMainBeam, *txtRotateMainBeam);
}

void frmConAngBBW::chkSlotSecBeam_Click() {
  SlottedHolesClicked(*Conn->ctchkSlotSecBeam, *Image3, *imgSlotSecBeam, *txtSlotSecBeam, *txtRotateSecBeam);
}

// Gives the row rules and the column clearance checks the hole as their line meets it. It reads
// the texts on the form, where one that is no number counts as 0.
common::LineHole frmConAngBBW::legHole(bool mainLeg, bool alongColumns) {
  forms::CheckBox& slotted = mainLeg ? *chkSlotMainBeam : *chkSlotSecBeam;
  forms::TextBox& length = mainLeg ? *txtSlotMainBeam : *txtSlotSecBeam;
  forms::TextBox& rotation = mainLeg ? *txtRotateMainBeam : *txtRotateSecBeam;
  // With the slot box unchecked the length passed is 0, so a length left in the text box is
  // ignored.
  return common::SlottedLineHole(vb::Val((mainLeg ? txtHoleDiamM : txtHoleDiam)->Text()),
                                 slotted.isChecked() ? vb::Val(length.Text()) : 0.0, vb::Val(rotation.Text()),
                                 alongColumns);
}

void frmConAngBBW::optBolted_Click() {
  DisableControl();
  ShowTab();
  SetBoltOptions();
}
void frmConAngBBW::optWeldMain_Click() { optBolted_Click(); }
void frmConAngBBW::optWeldSec_Click() { optBolted_Click(); }
void frmConAngBBW::optWeldBoth_Click() { optBolted_Click(); }

// Welding one leg sets only the other leg's bolts, and welding both sets neither; a set not named
// here keeps its last option.
void frmConAngBBW::SetBoltOptions() {
  Conn->ctWeldMain->HoldDisplay(true);
  auto set = [](host::ZeLMBoltDefinition& bolt, bool option) {
    bolt.BoltOption(option);
    bolt.Apply();
  };
  // With both legs bolted, the secondary set gets true except under CM 66, as at opening; the main
  // set gets false either way.
  const bool cm66 = gCM66 != 0;
  if (optBolted->isSelected()) {
    set(*Conn->BoltMB, false);
    set(*Conn->BoltSB, !cm66);
  } else if (optWeldMain->isSelected()) {
    set(*Conn->BoltSB, false);
  } else if (optWeldSec->isSelected()) {
    set(*Conn->BoltMB, false);
  }
}

}  // namespace tarnovell
