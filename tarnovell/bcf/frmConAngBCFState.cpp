// What the user sees follows three choices: the cleat boxes, the site connection and the slotted-hole boxes; the
// bolt diameters and grades are handed to the three bolt sets, the hole diameters following the bolts; the two fields
// measured from the beam's upper edge are recounted on every activation.
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/bcf/frmConAngBCF.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/dialogs/BoltSetFields.h"
#include "tarnovell/dialogs/DialogSupport.h"

namespace tarnovell {

using com::checked;

namespace {

bool bcfChecked(forms::Control& box) { return box.Value().toBool(); }

}  // namespace

// ---- cleat boxes ----

// The web cleats' controls follow the two web boxes, the flange cleats' the two flange boxes; a present group's
// beam bolt page is enabled (which pages show is the tabs' rule).
void frmConAngBCF::EnableByCleats() {
  const bool web = bcfChecked(*chkLeft) || bcfChecked(*chkRight);
  const bool flange = bcfChecked(*chkUp) || bcfChecked(*chkDown);
  auto group = [this](bool on, std::initializer_list<const char*> fields, int page,
                      std::initializer_list<const char*> columnFields) {
    auto set = [&](const char* name) {
      forms::Control& c = control(name);
      if (dynamic_cast<forms::SpinButton*>(&c))
        c.setEnabled(on);
      else
        dialogs::SetLook(c, on);
    };
    for (const char* name : fields) set(name);
    if (on) MultiPage1->Pages(page).setEnabled(true);
    for (const char* name : columnFields) set(name);
  };
  group(web, {"cboFlAng", "txtLenFlAng", "txtLen2FlAng", "txtRFlAng", "txtUpOff", "txtDistAxes", "txtLowOff"}, 1,
        {"txtColLWA", "txtDistColWAng", "txtColRWA", "txtRowEdgeTWA", "txtColumnLeftUE", "txtDistRowsWAng",
         "txtRowEdgeBWA", "txtNumColCW", "spnNumColCW", "txtNumRowsCW", "spnNumRowsCW"});
  group(flange, {"cboLowAng", "txtLenBotAng", "txtLen2BotAng", "txtRBotAng"}, 2,
        {"txtColLFA", "txtDistColFAng", "txtColRFA", "txtColumnUpUE", "txtRowEdgeTFA", "txtDistRowsFAng",
         "txtRowEdgeBFA", "txtNumColCF", "spnNumColCF", "txtNumRowsCF", "spnNumRowsCF"});
}

void frmConAngBCF::cleatBoxClicked() {
  DisableControl();
  EnableByCleats();
  ShowTab();
}

void frmConAngBCF::chkLeft_Click() { cleatBoxClicked(); }
void frmConAngBCF::chkRight_Click() { cleatBoxClicked(); }
void frmConAngBCF::chkUp_Click() { cleatBoxClicked(); }
void frmConAngBCF::chkDown_Click() { cleatBoxClicked(); }

// A rolled angle's legs change places between column and beam: its section handler runs again. A bent plate has
// no long leg.
void frmConAngBCF::chkLeng_Click() {
  if (!Conn || !eventsOn()) return;
  if (Conn->flgSide != 0) cboFlAng_Change();
  if (Conn->flgUp != 0) cboLowAng_Change();
}

// ---- site connection ----

void frmConAngBCF::ShowTab() {
  auto page = [this](int index, bool shown) {
    forms::Page& p = MultiPage1->Pages(index);
    p.setEnabled(shown);
    p.setVisible(shown);
  };
  auto pages = [&](bool p1, bool p2, bool p3, bool p4) {
    page(1, p1);
    page(2, p2);
    page(3, p3);
    page(4, p4);
  };
  const bool web = bcfChecked(*chkLeft) || bcfChecked(*chkRight);
  const bool flange = bcfChecked(*chkUp) || bcfChecked(*chkDown);
  if (bcfChecked(control("optBolted"))) pages(web, flange, true, false);
  if (bcfChecked(control("optWeldCol"))) pages(web, flange, false, true);
  if (bcfChecked(control("optWeldBeam"))) pages(false, false, true, true);
  if (bcfChecked(control("optWelded"))) pages(false, false, false, true);
  if (!web && !flange) pages(false, false, false, false);
}

void frmConAngBCF::DisableControl() {
  const bool web = bcfChecked(*chkLeft) || bcfChecked(*chkRight);
  const bool flange = bcfChecked(*chkUp) || bcfChecked(*chkDown);
  auto pair = [this](const char* type, const char* thickness, bool on) {
    dialogs::SetLook(control(type), on);
    dialogs::SetLook(control(thickness), on);
  };
  auto welds = [&](bool toBeam, bool toColumn) {
    pair("cboWeldWebBeam", "txtThWeldWebBeam", toBeam && web);
    pair("cboWeldFlBeam", "txtThWeldFlBeam", toBeam && flange);
    pair("cboWeldWebCol", "txtThWeldWebCol", toColumn && web);
    pair("cboWeldFlCol", "txtThWeldFlCol", toColumn && flange);
  };
  if (bcfChecked(control("optBolted"))) welds(false, false);
  if (bcfChecked(control("optWeldCol"))) welds(false, true);
  if (bcfChecked(control("optWeldBeam"))) welds(true, false);
  if (bcfChecked(control("optWelded"))) welds(true, true);
  dialogs::SetLook(*cboMaterial, web || flange);
}

// The option flag of the beam-side bolt sets is on only for a connection bolted to both members outside "CM 66";
// the column set's is always written off. Welded to the beam leaves the beam sets alone, welded to both all three.
void frmConAngBCF::SetBoltOptionFlags() {
  if (!Conn) return;
  auto& c = *Conn;
  auto set = [](const std::shared_ptr<host::ZeLMBoltDefinition>& bolt, bool option) {
    checked(bolt)->OptionFlag(option);
    bolt->Apply();
  };
  const bool beamOption = gCM66 == 0;
  if (bcfChecked(control("optBolted"))) {
    set(c.BoltC, false);
    set(c.BoltW, beamOption);
    set(c.BoltF, beamOption);
  } else if (bcfChecked(control("optWeldCol"))) {
    set(c.BoltC, false);
    set(c.BoltW, false);
    set(c.BoltF, false);
  } else if (bcfChecked(control("optWeldBeam"))) {
    set(c.BoltC, false);
  }
}

void frmConAngBCF::siteOptionClicked() {
  SetBoltOptionFlags();
  DisableControl();
  ShowTab();
}

void frmConAngBCF::optBolted_Click() { siteOptionClicked(); }
void frmConAngBCF::optWeldCol_Click() { siteOptionClicked(); }
void frmConAngBCF::optWeldBeam_Click() { siteOptionClicked(); }
void frmConAngBCF::optWelded_Click() { siteOptionClicked(); }

// ---- slotted holes; the two column boxes share one pair of pictures ----

void frmConAngBCF::chkSlotBeamWeb_Click() {
  if (!Conn) return;
  SlottedHolesClicked(*Conn->ctchkSlotBeamWeb, control<forms::Image>("Image3"),
                      control<forms::Image>("imgSlotBeamWeb"), text("txtSlotBeamWeb"), text("txtRotateBeamWeb"));
}

void frmConAngBCF::chkSlotBeamFlange_Click() {
  if (!Conn) return;
  SlottedHolesClicked(*Conn->ctchkSlotBeamFlange, control<forms::Image>("Image4"),
                      control<forms::Image>("imgSlotBeamFlange"), text("txtSlotBeamFlange"),
                      text("txtRotateBeamFlange"));
}

void frmConAngBCF::chkSlotBeamColF_Click() {
  if (!Conn) return;
  SlottedHolesClicked(*Conn->CTchkSlotBeamColF, control<forms::Image>("Image5"),
                      control<forms::Image>("imgSlotBeamCol"), text("txtSlotBeamColF"), text("txtRotateBeamColF"),
                      Conn->CTchkSlotBeamColW.get());
}

void frmConAngBCF::chkSlotBeamColW_Click() {
  if (!Conn) return;
  SlottedHolesClicked(*Conn->CTchkSlotBeamColW, control<forms::Image>("Image5"),
                      control<forms::Image>("imgSlotBeamCol"), text("txtSlotBeamColW"), text("txtRotateBeamColW"),
                      Conn->CTchkSlotBeamColF.get());
}

// ---- bolt diameters and grades (set W 0, F 1, C 2; C's hole is the flange cleats' column hole) ----

void frmConAngBCF::boltDiameterChanged(int set) {
  if (!Conn) return;
  auto& c = *Conn;
  const std::shared_ptr<host::ZeLMBoltDefinition> bolts[3] = {c.BoltW, c.BoltF, c.BoltC};
  const ParamPtr diameters[3] = {c.ctBoltDiamW, c.ctBoltDiamF, c.ctBoltDiamFAng};
  const ParamPtr holes[3] = {c.ctHoleDiamW, c.ctHoleDiamF, c.ctHoleDiamFAng};
  BoltDiameterChanged(*checked(bolts[set]), *checked(diameters[set]), *checked(holes[set]), eventsOn(),
                      uniPVEX.toDouble() == 0);
}

void frmConAngBCF::boltGradeChanged(int set) {
  if (!Conn) return;
  auto& c = *Conn;
  const std::shared_ptr<host::ZeLMBoltDefinition> bolts[3] = {c.BoltW, c.BoltF, c.BoltC};
  forms::ComboBox* grades[3] = {cboGradeW, cboGradeF, cboGradeC};
  BoltGradeChanged(*checked(bolts[set]), grades[set]->Text());
}

void frmConAngBCF::cboBoltDiamW_Change() { boltDiameterChanged(0); }
void frmConAngBCF::cboBoltDiamF_Change() { boltDiameterChanged(1); }
void frmConAngBCF::cboBoltDiamC_Change() { boltDiameterChanged(2); }
void frmConAngBCF::cboGradeW_Change() { boltGradeChanged(0); }
void frmConAngBCF::cboGradeF_Change() { boltGradeChanged(1); }
void frmConAngBCF::cboGradeC_Change() { boltGradeChanged(2); }

// ---- the fields measured from the beam's upper edge ----

void frmConAngBCF::RecountNewControls() {
  if (!Conn) return;
  auto& c = *Conn;
  auto marked = [](const ParamPtr& p) {
    p->ControlEdited(true);
    return p->NumericValue();
  };
  const double D = marked(c.ctDistAxes), top = marked(c.ctDistRowEdgeTW), L = marked(c.ctLenFlAng);
  const double w = c.LeftPlate != 0 ? c.LeftPlateWidth : L;
  writeEdgeDistance(c.cttxtBWUE, top + D * AxisSign + (c.AbsSlaveH / 2 - w / 2));
  const double D2 = marked(c.ctDistAxes), top2 = marked(c.ctDistRowTWAng), L2 = marked(c.ctLenFlAng);
  const double w2 = c.LeftPlate != 0 ? c.LeftPlateWidth : L2;
  writeEdgeDistance(c.cttxtColumnLeftUE, top2 + D2 * AxisSign + (c.AbsSlaveH / 2 - w2 / 2));
}

// Reached by name from the host's template service after it wrote a template's values: bring the derived values in
// line with events off, then give the switch back.
void frmConAngBCF::ApplyModification() {
  if (!Conn) return;
  auto self = enterCall();
  if (EventSwitch) EventSwitch->EventsEnabled(false);
  struct Back {
    frmConAngBCF& f;
    ~Back() {
      if (f.EventSwitch) f.EventSwitch->EventsEnabled(true);
    }
  } back{*this};
  sectionChanged(false);
  sectionChanged(true);
}

}  // namespace tarnovell
