// What the user sees follows three choices: the cleat boxes, the site connection and the slotted-hole boxes; the
// bolt diameters and grades are handed to the three bolt sets, the hole diameters following the bolts; the two fields
// measured from the beam's upper edge are recounted on every activation.
#include "common/DrawingUnits.h"
#include "common/dialog/BoltLine.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMStructureService.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/bcf/frmConAngBCF.h"
#include "tarnovell/column_cleat/web_cleat_place.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/dialogs/BoltSetFields.h"
#include "tarnovell/dialogs/DialogSupport.h"
#include "tarnovell/dialogs/SiteOptions.h"
#include "tarnovell/geometry/row_positions.h"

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

// The offset proposed clear of a sloped beam's flanges follows the cleats chosen: a flange cleat's bolts take room
// inside the beam that the web cleats must leave them.
void frmConAngBCF::cleatBoxClicked() {
  DisableControl();
  EnableByCleats();
  ShowTab();
  followOffsetClearOfSlope();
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

dialogs::SiteOption frmConAngBCF::siteOption() {
  return dialogs::ChosenSiteOption(control<forms::OptionButton>("optBolted"), control<forms::OptionButton>("optWeldCol"),
                                   control<forms::OptionButton>("optWeldBeam"),
                                   control<forms::OptionButton>("optWelded"));
}

void frmConAngBCF::ShowTab() {
  dialogs::ShowSitePages(*MultiPage1, 1, siteOption(), bcfChecked(*chkLeft) || bcfChecked(*chkRight),
                         bcfChecked(*chkUp) || bcfChecked(*chkDown));
}

void frmConAngBCF::DisableControl() {
  dialogs::SetWeldFieldLooks({&control("cboWeldWebBeam"), &control("txtThWeldWebBeam"), &control("cboWeldFlBeam"),
                              &control("txtThWeldFlBeam"), &control("cboWeldWebCol"), &control("txtThWeldWebCol"),
                              &control("cboWeldFlCol"), &control("txtThWeldFlCol")},
                             *cboMaterial, siteOption(), bcfChecked(*chkLeft) || bcfChecked(*chkRight),
                             bcfChecked(*chkUp) || bcfChecked(*chkDown));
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
  switch (siteOption()) {
    case dialogs::SiteOption::Bolted:
      set(c.BoltC, false);
      set(c.BoltW, beamOption);
      set(c.BoltF, beamOption);
      break;
    case dialogs::SiteOption::WeldedToMain:
      set(c.BoltC, false);
      set(c.BoltW, false);
      set(c.BoltF, false);
      break;
    case dialogs::SiteOption::WeldedToSecondary: set(c.BoltC, false); break;
    default: break;
  }
}

void frmConAngBCF::siteOptionClicked() {
  SetBoltOptionFlags();
  DisableControl();
  ShowTab();
  followOffsetClearOfSlope();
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
                      common::InchesMeasurement(uniPVEX));
  if (set == 1) followOffsetClearOfSlope();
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
  writeEdgeDistance(c.cttxtBWUE, top + cleatBelowBeamEdge(c.AbsSlaveH, w, D, AxisSign));
  const double D2 = marked(c.ctDistAxes), top2 = marked(c.ctDistRowTWAng), L2 = marked(c.ctLenFlAng);
  const double w2 = c.LeftPlate != 0 ? c.LeftPlateWidth : L2;
  writeEdgeDistance(c.cttxtColumnLeftUE, top2 + cleatBelowBeamEdge(c.AbsSlaveH, w2, D2, AxisSign));
}

// Reached by name from the host (the template service the dialog registered with) after values were changed from
// outside the dialog's own handlers: the lower offset, the axis distance, the cleat sections' leg widths and the far
// edge of every bolt line are brought in line with events off. Bent-plate cleats are left as they are. The switch is
// given back on every way out, also when a value is no number or a host call fails.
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
  auto& c = *Conn;
  if (c.LeftPlate != 0 || c.UpPlate != 0) return;
  auto read = [](const ParamPtr& p) {
    p->ControlEdited(true);
    return p->NumericValue();
  };
  auto write = [this](const ParamPtr& p, double v) {
    p->SetNumericValue(com::Variant(v), uniPrec);
    p->ControlEdited(false);
  };
  const double H = BeamHeight();
  // The offsets by the rule every offset of this dialog is written by.
  writeOffset(c.ctLowOff, column_cleat::lowerOffsetOf(H, read(c.ctLenFlAng), read(c.ctUpOff)));
  writeOffset(c.ctDistAxes, column_cleat::axisDistanceOf(H, read(c.ctLenFlAng), read(c.ctUpOff)));
  auto legs = [this, &c](const std::string& name, double& y, double& z) {
    double unused = 0;
    checked(c.struct_)->SectionDimensionsByName(name, AL_vY, AL_vPY, AL_vZ, AL_vPZ, unused);
    y = AL_vY + AL_vPY;
    z = AL_vPZ + AL_vZ;
  };
  legs(cboFlAng->Text(), WidAng, WidAng2);
  FlAng = cboFlAng->Text();
  legs(cboLowAng->Text(), WidLowAng, WidLowAng2);
  WidUpAng = WidLowAng;
  WidUpAng2 = WidLowAng2;
  LowAng = cboLowAng->Text();
  auto total = [](const ParamPtr& list) {
    int16_t k = -1;
    return common::sumSpacingList(*list, k);
  };
  // span - spacings - near edge, for the ten far edges; the column edges from the beam end after their groups.
  double near = read(c.ctDistColEdgeLW);
  write(c.ctDistColEdgeRW, WidAng2 - total(c.ctDistColMW) - near);
  write(c.ctDistRowEdgeBW, read(c.ctLenFlAng) - total(c.ctDistRowsW) - read(c.ctDistRowEdgeTW));
  write(c.ctDistColEdgePrW, near - read(c.ctGapProf));
  near = read(c.ctDistColEdgeLF);
  write(c.ctDistColEdgeRF, WidUpAng2 - total(c.ctDistColMF) - near);
  write(c.ctDistRowEdgeBF, read(c.ctLenLowAng) - total(c.ctDistRowsF) - read(c.ctDistRowEdgeTF));
  write(c.ctDistColEdgePrF, near - read(c.ctGapProf));
  write(c.ctDistColRFAng, read(c.ctLenLowAng) - total(c.ctDistColFAng) - read(c.ctDistColLFAng));
  write(c.ctDistRowBFAng, WidLowAng - total(c.ctDistRowsFAng) - read(c.ctDistRowTFAng));
  write(c.ctDistColRWAng, WidAng - total(c.ctDistColWAng) - read(c.ctDistColLWAng));
  write(c.ctDistRowBWAng, read(c.ctLenFlAng) - total(c.ctDistRowsWAng) - read(c.ctDistRowTWAng));
}

}  // namespace tarnovell
