// What the user sees follows three choices: the cleat positions, the site connection and the slotted-hole boxes;
// and the bolt diameters and grades handed to the three bolt sets, with the hole diameters following the bolts.
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/bcw/frmConAngBCW.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/dialogs/BoltSetFields.h"
#include "tarnovell/dialogs/DialogSupport.h"
#include "tarnovell/dialogs/SiteOptions.h"

namespace tarnovell {

using com::checked;

using dialogs::SetLook;

// Left and right stand for the web cleats, up and down for the flange cleats. One box of a pair is
// enough to count that kind as present, so the pages depend on two yes/no answers and the site
// option, not on four separate positions.
void frmConAngBCW::ShowTab() {
  dialogs::ShowSitePages(*MultiPage1, 2, dialogs::ChosenSiteOption(*optBolted, *optWeldCol, *optWeldBeam, *optWelded),
                         chkLeft->isChecked() || chkRight->isChecked(), chkUp->isChecked() || chkDown->isChecked());
}

// Restyles the fields from the position boxes as they stand now, so it can be called again at
// will. The section handlers also run it after re-seeding the bolt lines for an angle. A new field
// of either cleat kind has to join the matching list, or it keeps its look when the positions
// change.
void frmConAngBCW::EnablePositionFields() {
  const bool lr = chkLeft->isChecked() || chkRight->isChecked();
  const bool ud = chkUp->isChecked() || chkDown->isChecked();
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           cboTypAng, txtRAng, txtLen2Ang, txtLenAng, txtUpOff, txtDistAxes, txtLowOff, txtColEdgeL, txtDistColM,
           txtColEdgeR, txtRowEdgeT, txtColumnLeftUE, txtDistRows, txtRowEdgeB, txtNumCol, txtNumRows, txtHoleDiam})
    SetLook(*c, lr);
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           cboTypAngU, txtRAngU, txtLen2AngU, txtLenAngU, txtColEdgeLU, txtColEdgeMU, txtColEdgeRU, txtColumnUpUE,
           txtRowEdgeTU, txtDistRowsU, txtRowEdgeBU, txtNumColU, txtNumRowsU, txtHoleDiamU})
    SetLook(*c, ud);
}

// The weld fields go in as type and thickness pairs, the beam side before the column side, and in
// each side the web cleats before the flange cleats.
void frmConAngBCW::DisableControl() {
  dialogs::SetWeldFieldLooks({cboWeldBeam, txtThWeldBeam, cboWeldBeamU, txtThWeldBeamU, cboWeldCol, txtThWeldCol,
                              cboWeldColU, txtThWeldColU},
                             *cboMaterial, dialogs::ChosenSiteOption(*optBolted, *optWeldCol, *optWeldBeam, *optWelded),
                             chkLeft->isChecked() || chkRight->isChecked(), chkUp->isChecked() || chkDown->isChecked());
}

void frmConAngBCW::UpdateBoltSetFlags() {
  if (!Conn) return;
  auto& c = *Conn;
  auto set = [](const std::shared_ptr<host::ZeLMBoltDefinition>& bolt, bool option) {
    checked(bolt)->DesignCodeOption(option);
    bolt->Apply();
  };
  // With gCM66 at 0 a bolted connection gives the two beam sets the option true and the column set
  // false; with any other value all three get false.
  const bool cm66 = gCM66 != 0;
  if (optBolted->isSelected()) {
    set(c.BoltC, false);
    set(c.BoltB, !cm66);
    set(c.BoltF, !cm66);
  }
  // Only the beam sets are written here, and only the column set under optWeldBeam. A set that the
  // chosen option does not name keeps the setting it had, and optWelded changes none.
  if (optWeldCol->isSelected()) {
    set(c.BoltB, false);
    set(c.BoltF, false);
  }
  if (optWeldBeam->isSelected()) set(c.BoltC, false);
}

// All four position boxes end here, because each step reads the boxes afresh and does not need to
// know which one was clicked.
void frmConAngBCW::chkLeft_Click() {
  DisableControl();
  EnablePositionFields();
  ShowTab();
}
void frmConAngBCW::chkRight_Click() { chkLeft_Click(); }
void frmConAngBCW::chkUp_Click() { chkLeft_Click(); }
void frmConAngBCW::chkDown_Click() { chkLeft_Click(); }

// The position fields are left out, since their look does not depend on the site option.
void frmConAngBCW::optBolted_Click() {
  UpdateBoltSetFlags();
  DisableControl();
  ShowTab();
}
void frmConAngBCW::optWeldCol_Click() { optBolted_Click(); }
void frmConAngBCW::optWeldBeam_Click() { optBolted_Click(); }
void frmConAngBCW::optWelded_Click() { optBolted_Click(); }

// which: 0 beam web, 1 beam flange, 2 column "Flange", 3 column "Web"; the two column boxes share one pair of
// pictures.
void frmConAngBCW::slotBox(int which) {
  if (!Conn) return;
  auto& c = *Conn;
  struct Box {
    ParamPtr flag;
    forms::Image *normal, *slotted;
    forms::TextBox *slot, *rotate;
  };
  // The row order is the meaning of which: the four click handlers pass 0 to 3 straight in as the
  // index.
  const Box boxes[4] = {{c.ctchkSlotBeamWeb, Image4, imgSlotBeamWeb, txtSlotBeamWeb, txtRotateBeamWeb},
                        {c.ctchkSlotBeamFlange, Image7, imgSlotBeamFlange, txtSlotBeamFlange, txtRotateBeamFlange},
                        {c.CTchkSlotBeamColF, Image5, imgSlotBeamCol, txtSlotBeamColF, txtRotateBeamColF},
                        {c.CTchkSlotBeamColW, Image5, imgSlotBeamCol, txtSlotBeamColW, txtRotateBeamColW}};
  const Box& b = boxes[which];
  if (!b.flag) return;
  // Box 2 gets the flag of box 3 and box 3 that of box 2, because they share the pictures; boxes 0
  // and 1 have no partner and pass null.
  host::ZeLMParamValue* other = which >= 2 ? boxes[which == 2 ? 3 : 2].flag.get() : nullptr;
  SlottedHolesClicked(*b.flag, *b.normal, *b.slotted, *b.slot, *b.rotate, other);
}

void frmConAngBCW::chkSlotBeamWeb_Click() { slotBox(0); }
void frmConAngBCW::chkSlotBeamFlange_Click() { slotBox(1); }
void frmConAngBCW::chkSlotBeamColF_Click() { slotBox(2); }
void frmConAngBCW::chkSlotBeamColW_Click() { slotBox(3); }

// ---- bolt diameters and grades ----

// which: 0 the column set, 1 the beam-web set, 2 the beam-flange set.
void frmConAngBCW::boltDiameterChanged(int which) {
  if (!Conn) return;
  auto& c = *Conn;
  // The three arrays run in parallel, so one index must pick the bolt set, its diameter and its
  // hole from the same group.
  const std::shared_ptr<host::ZeLMBoltDefinition> bolts[3] = {c.BoltC, c.BoltB, c.BoltF};
  const ParamPtr diameters[3] = {c.ctBoltDiam, c.ctBoltDiamB, c.ctcboBoltDiamF};
  const ParamPtr holes[3] = {c.ctHoleDiam, c.ctHoleDiamB, c.cttxtHoleDiamF};
  const auto& bolt = bolts[which];
  const auto& diameter = diameters[which];
  const auto& hole = holes[which];
  if (!bolt || !diameter) return;
  // This part runs even while events are off, so a bound bolt set still receives the diameter.
  if (bolt->IsBound()) {
    diameter->InputFlag(true);
    bolt->Diameter(diameter->NumericValue());
  }
  // With events off the hole keeps its value, and a diameter written by code does not replace it.
  if (!eventsOn()) return;
  diameter->InputFlag(true);
  const double d = diameter->NumericValue();
  // The bound moves before the new hole value is written: for a 16 bolt the hole's lower bound
  // becomes 16, whatever bolt was chosen before.
  hole->LowerBound(com::Variant(d), -1, -1);
  const double h = bolt->HoleDiameter(d, static_cast<int16_t>(uniPVEX.toDouble()));
  hole->SetNumericValue(com::Variant(h), -1);
  hole->InputFlag(false);
}

void frmConAngBCW::cboBoltDiam_Change() { boltDiameterChanged(0); }
void frmConAngBCW::cboBoltDiamB_Change() { boltDiameterChanged(1); }
void frmConAngBCW::cboBoltDiamF_Change() { boltDiameterChanged(2); }

// A grade chosen while the set is not bound stays in the box alone; nothing here hands it over
// later.
void frmConAngBCW::cboGrade_Change() {
  if (Conn && Conn->BoltC && Conn->BoltC->IsBound()) Conn->BoltC->Grade(cboGrade->Text());
}
void frmConAngBCW::cboGradeB_Change() {
  if (Conn && Conn->BoltB && Conn->BoltB->IsBound()) Conn->BoltB->Grade(cboGradeB->Text());
}
void frmConAngBCW::cboGradeF_Change() {
  if (Conn && Conn->BoltF && Conn->BoltF->IsBound()) Conn->BoltF->Grade(cboGradeF->Text());
}

}  // namespace tarnovell
