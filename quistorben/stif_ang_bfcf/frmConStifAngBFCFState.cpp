// The control state: the pages and weld fields of the site option, the bolt sets' option flags, the two angle boxes
// (at least one ticked) and the mounting-hole fields, the bolt combos, and the angle section's leg limits.
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stif_ang_bfcf/frmConStifAngBFCF.h"

namespace quistorben {

using com::checked;

namespace {

// What each site option shows: the column and beam bolt pages and the Welds page, and the weld fields of each
// member (1 on, 0 off, -1 left as they are).
struct StifAngBFCFTabRow {
  forms::OptionButton* frmConStifAngBFCF::*option;
  bool columnBolts, beamBolts, welds;
  int beamWeld, columnWeld;
};
constexpr StifAngBFCFTabRow kStifAngBFCFTabs[] = {
    {&frmConStifAngBFCF::optBolted, true, true, false, -1, -1},
    {&frmConStifAngBFCF::optWelded, false, true, true, 0, 1},
    {&frmConStifAngBFCF::optWeldBeam, true, false, true, 1, 0},
    {&frmConStifAngBFCF::optWeldBoth, false, false, true, 1, 1},
};

// The bolt sets' option flags each site option writes (1 set, 0 cleared, -1 left as it was): beam, then column.
struct StifAngBFCFBoltFlags {
  int beam, column;
};
constexpr StifAngBFCFBoltFlags kStifAngBFCFBoltFlags[] = {{1, 0}, {0, -1}, {-1, 0}, {-1, -1}};

}  // namespace

// ---- pages and weld fields ----

void frmConStifAngBFCF::ShowTab() {
  for (const StifAngBFCFTabRow& r : kStifAngBFCFTabs) {
    if (!(this->*(r.option))->isSelected()) continue;
    showPage(1, r.columnBolts);
    showPage(2, r.beamBolts);
    showPage(3, r.welds);
    switchField(*cboWeldBeam, r.beamWeld);
    switchField(*txtWeldBeamTh, r.beamWeld);
    switchField(*cboWeldCol, r.columnWeld);
    switchField(*txtWeldColTh, r.columnWeld);
  }
}

// ---- site options ----

void frmConStifAngBFCF::siteOption(uint8_t code) {
  clZELM_ConStifAngBFCF& c = *checked(Conn);
  const StifAngBFCFBoltFlags& flags = kStifAngBFCFBoltFlags[code - 1];
  if (flags.beam >= 0) {
    checked(c.BoltBeam)->OptionFlag(flags.beam != 0);
    c.BoltBeam->Apply();
  }
  if (flags.column >= 0) {
    checked(c.BoltCol)->OptionFlag(flags.column != 0);
    c.BoltCol->Apply();
  }
  ShowTab();
  for (const BFCFParamPtr& p : {c.ctoptWelded, c.ctoptWeldBoth, c.ctoptBolted, c.ctoptWeldBeam}) p->Changed(true);
  c.checkGenMHole();
  SetBoltDistanceLimits(code);
  followSiteOption();
}

void frmConStifAngBFCF::optBolted_Click() { siteOption(1); }
void frmConStifAngBFCF::optWelded_Click() { siteOption(2); }
void frmConStifAngBFCF::optWeldBeam_Click() { siteOption(3); }
void frmConStifAngBFCF::optWeldBoth_Click() { siteOption(4); }

// ---- the angle boxes and the mounting hole ----

void frmConStifAngBFCF::angleBox(forms::CheckBox& box, forms::CheckBox& other, const BFCFParamPtr& parameter) {
  // At least one angle stays chosen: clearing this box ticks the other, whose handler runs to its end first.
  if (!box.isChecked()) other.setChecked(true);
  parameter->Changed(true);
  checked(Conn)->checkGenMHole();
  ShowMountingHoleControls();
}

void frmConStifAngBFCF::chkUpperAng_Click() { angleBox(*chkUpperAng, *chkLowerAng, checked(Conn)->ctchkUpperAng); }
void frmConStifAngBFCF::chkLowerAng_Click() { angleBox(*chkLowerAng, *chkUpperAng, checked(Conn)->ctchkLowerAng); }

void frmConStifAngBFCF::chkMountingHole_Click() {
  com::ResumeNext rn;
  rn([this] { checked(Conn)->ctchkMountingHole->Changed(true); });
  rn([this] { Conn->checkGenMHole(); });
  rn([this] { ShowMountingHoleControls(); });
}

void frmConStifAngBFCF::ShowMountingHoleControls() {
  com::ResumeNext rn;
  auto hole = [this, &rn](bool on) {
    for (forms::TextBox* box : {txtHoleDiam, txtHoleLength}) {
      rn([&] { box->setEnabled(on); });
      rn([&] { box->setBackColor(on ? forms::vbWindowBackground : forms::vbScrollBars); });
    }
  };
  hole(true);
  rn([this] { chkMountingHole->setEnabled(true); });
  // Both angles: no mounting hole whatever the box says. A condition that cannot be read disables.
  if (rn.test([this] {
        return checked(Conn)->ctchkUpperAng->Value().toBool() && Conn->ctchkLowerAng->Value().toBool();
      })) {
    hole(false);
    rn([this] { chkMountingHole->setEnabled(false); });
  }
  if (rn.test([this] { return !chkMountingHole->isChecked(); })) hole(false);
}

// ---- bolt combos ----

// A bolt of another size cuts another hole: what was proposed from it follows (the distances across the legs off
// the root, the gap and end distance that keep it on the column's flange, the section whose leg holds it).
void frmConStifAngBFCF::cboBoltDiam_Change() {
  takeBoltDiameter(*checked(Conn->BoltCol), *Conn->ctcboBoltDiam);
  followColumnBolt();
}
void frmConStifAngBFCF::cboGrade_Change() { takeBoltGrade(*checked(Conn->BoltCol), *cboGrade, Conn->ctcboGrade.get()); }
void frmConStifAngBFCF::cboBoltDiamF_Change() {
  takeBoltDiameter(*checked(Conn->BoltBeam), *Conn->ctcboBoltDiamF);
  followBeamBolt();
}
void frmConStifAngBFCF::cboGradeF_Change() {
  takeBoltGrade(*checked(Conn->BoltBeam), *cboGradeF, Conn->ctcboGradeF.get());
}

// ---- the angle section ----

void frmConStifAngBFCF::cboTypAng_Change() {
  if (!eventsOn()) return;
  clZELM_ConStifAngBFCF& c = *checked(Conn);
  const AngleLegs legs = shownAngleLegs();
  fieldBounds.upper(*c.cttxtBoltDistBeam, legs.underBeam, false);
  rewrite(*txtBoltDistBeam);
  fieldBounds.upper(*c.cttxtBoltDistAngArm, legs.onColumn, false);
  rewrite(*txtBoltDistAngArm);
  uint8_t code = 0;
  SetBoltDistanceLimits(code);
  followLegProposals();
}

void frmConStifAngBFCF::rewrite(forms::TextBox& box) {
  const std::string kept = box.Text();
  box.setText("0");
  box.setText(kept);
}

}  // namespace quistorben
