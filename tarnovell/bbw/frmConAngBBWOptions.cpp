// Bolt diameters and grades of both legs, the cleat sides, slotted holes and the site-connection options with the
// option flag they give the two bolt sets.
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "tarnovell/bbw/frmConAngBBW.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/bbw/frmConAngBBWLegs.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

namespace {

void boltDiameterChanged(frmConAngBBW& f, host::ZeLMBoltDefinition& bolt, host::ZeLMParamValue& diameter,
                         host::ZeLMParamValue& hole, bool eventsOn) {
  if (bolt.IsBound()) {
    diameter.HoldDisplay(true);
    bolt.Diameter(diameter.NumericValue());
  }
  if (!eventsOn) return;
  diameter.HoldDisplay(true);
  const double d = diameter.NumericValue();
  hole.LowerBound(com::Variant(d), -1, -1);
  const double h = bolt.HoleDiameter(d, static_cast<int16_t>(f.uniPVEX.toDouble() != 0));
  hole.SetNumericValue(com::Variant(h), -1);
  hole.HoldDisplay(false);
}

}  // namespace

void frmConAngBBW::cboBoltDiamSB_Change() {
  boltDiameterChanged(*this, *Conn->BoltSB, *Conn->ctBoltDiam, *Conn->ctHoleDiam, eventsOn());
}

void frmConAngBBW::cboBoltDiamMB_Change() {
  boltDiameterChanged(*this, *Conn->BoltMB, *Conn->ctBoltDiamM, *Conn->ctHoleDiamM, eventsOn());
}

void frmConAngBBW::cboGradeSB_Change() {
  if (Conn->BoltSB->IsBound()) Conn->BoltSB->Grade(cboGradeSB->Text());
}

void frmConAngBBW::cboGradeMB_Change() {
  if (Conn->BoltMB->IsBound()) Conn->BoltMB->Grade(cboGradeMB->Text());
}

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

namespace {

void slotChanged(host::ZeLMParamValue& flag, forms::Image& plain, forms::Image& slotted, forms::TextBox& length,
                 forms::TextBox& rotation) {
  flag.HoldDisplay(true);
  const com::Variant v = flag.Value();
  const bool on = v.isString() ? v.toString() != "False" : v.toBool();
  plain.setVisible(!on);
  slotted.setVisible(on);
  for (forms::TextBox* box : {&length, &rotation}) {
    box->setEnabled(on);
    box->setBackColor(on ? forms::vbWindowBackground : forms::vbInactiveCaptionText);
  }
}

}  // namespace

void frmConAngBBW::chkSlotMainBeam_Click() {
  slotChanged(*Conn->ctchkSlotMainBeam, *Image6, *imgSlotMainBeam, *txtSlotMainBeam, *txtRotateMainBeam);
}

void frmConAngBBW::chkSlotSecBeam_Click() {
  slotChanged(*Conn->ctchkSlotSecBeam, *Image3, *imgSlotSecBeam, *txtSlotSecBeam, *txtRotateSecBeam);
}

void frmConAngBBW::optBolted_Click() {
  DisableControl();
  ShowTab();
  SetBoltOptions();
}
void frmConAngBBW::optWeldMain_Click() { optBolted_Click(); }
void frmConAngBBW::optWeldSec_Click() { optBolted_Click(); }
void frmConAngBBW::optWeldBoth_Click() { optBolted_Click(); }

void frmConAngBBW::SetBoltOptions() {
  Conn->ctWeldMain->HoldDisplay(true);
  auto set = [](host::ZeLMBoltDefinition& bolt, bool option) {
    bolt.BoltOption(option);
    bolt.Apply();
  };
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
