// The bolt-group fields: the diameter and grade of each bolt set passed on to it, the hole diameter kept in step with
// the bolt diameter, side 1 copied onto side 2 while symmetric, the count spin steps and the slotted-hole switches.
#include <string>

#include "common/DrawingUnits.h"
#include "common/dialog/BoltLine.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "platform/forms/Constants.h"
#include "tarnovell/bcw2/frmConAngBCW2.h"
#include "tarnovell/dialogs/BoltSetFields.h"

namespace tarnovell {

using com::checked;

namespace {

const frmConAngBCW2::BoltGroupFields kBoltGroups[5] = {
    {"cboBoltDiamB1", "cboGradeB1", "CTtxtHoleDiamB1", 1},
    {"cboBoltDiamB2", "cboGradeB2", "CTtxtHoleDiamB2", -1},
    {"cboBoltDiamF1", "cboGradeF1", "CTtxtHoleDiamF1", 3},
    {"cboBoltDiamF2", "cboGradeF2", "CTtxtHoleDiamF2", -1},
    {"cboBoltDiam", "cboGrade", "cttxtHoleDiam", -1},
};

std::shared_ptr<host::ZeLMBoltDefinition> boltOf(clZELM_ConAngBCW2& c, int g) {
  const std::shared_ptr<host::ZeLMBoltDefinition> bolts[5] = {c.BoltW1, c.BoltW2, c.BoltF1, c.BoltF2, c.BoltC};
  return bolts[g];
}

struct SlotRow {
  const char* suffix;
  const char* value;
  const char* plain;
  const char* slotted;
  int twin;  // the column switch sharing the pictures, −1 none
};
const SlotRow kSlots[6] = {
    {"BeamWeb1", "CTchkSlotBeamWeb1", "Image4", "imgSlotBeamWeb1", -1},
    {"BeamWeb2", "CTchkSlotBeamWeb2", "Image5", "imgSlotBeamWeb2", -1},
    {"BeamFlange1", "CTchkSlotBeamFlange1", "Image7", "imgSlotBeamFlange1", -1},
    {"BeamFlange2", "CTchkSlotBeamFlange2", "Image8", "imgSlotBeamFlange2", -1},
    {"BeamColF", "CTchkSlotBeamColF", "Image9", "imgSlotBeamCol", 5},
    {"BeamColW", "CTchkSlotBeamColW", "Image9", "imgSlotBeamCol", 4},
};

// Only False counts as off (a check box's Null counts as on).
bool isOff(const com::Variant& v) { return v.isString() ? v.toString() == "False" : !v.isNull() && !v.toBool(); }

}  // namespace

const frmConAngBCW2::BoltGroupFields& frmConAngBCW2::boltGroup(int g) { return kBoltGroups[g]; }

void frmConAngBCW2::boltDiameterChanged(int g) {
  com::ResumeNext rn;
  auto& c = *checked(Conn);
  const BoltGroupFields& f = kBoltGroups[g];
  auto bolt = boltOf(c, g);
  auto diameter = c.byName(std::string("CT") + f.diameter);
  auto hole = c.byName(f.hole);
  bool bound = false;
  rn.get(bound, [&] { return checked(bolt)->IsBound(); });
  if (bound) {
    rn([&] { checked(diameter)->FromControl(true); });
    rn([&] { checked(hole)->LowerBound(diameter->Value(), -1, -1); });
    rn([&] { bolt->Diameter(diameter->NumericValue()); });
    if (f.twin >= 0)
      rn([&] { MirrorIfSymmetric(std::string("CT") + f.diameter, std::string("CT") + kBoltGroups[f.twin].diameter); });
  }
  if (!eventsOn()) return;
  double d = 0;
  rn([&] {
    checked(diameter)->FromControl(true);
    d = diameter->NumericValue();
  });
  rn([&] { checked(hole)->LowerBound(com::Variant(d), -1, -1); });
  rn([&] {
    const double h = vb::Round(checked(bolt)->HoleDiameter(d, common::InchesMeasurement(uniMeasurement) ? 0 : 1), 3);
    checked(hole)->SetNumericValue(com::Variant(h), -1);
    hole->FromControl(false);
  });
}

void frmConAngBCW2::boltGradeChanged(int g) {
  com::ResumeNext rn;
  auto& c = *checked(Conn);
  const BoltGroupFields& f = kBoltGroups[g];
  auto bolt = boltOf(c, g);
  bool bound = false;
  rn.get(bound, [&] { return checked(bolt)->IsBound(); });
  if (!bound) return;
  rn([&] { BoltGradeChanged(*bolt, ctl<forms::ComboBox>(f.grade).Text()); });
  if (f.twin < 0) return;
  rn([&] { checked(c.byName(std::string("CT") + f.grade))->FromControl(true); });
  rn([&] { MirrorIfSymmetric(std::string("CT") + f.grade, std::string("CT") + kBoltGroups[f.twin].grade); });
}

void frmConAngBCW2::SpinDownText(forms::TextBox& box) {
  const std::string t = box.Text();
  if (!vb::IsNumeric(t)) {
    box.setText("1");
    return;
  }
  box.setText(vb::CStr(common::SteppedBoltCount(vb::Val(t), -1, true)));
}

void frmConAngBCW2::SpinUpText(forms::TextBox& box) {
  const std::string t = box.Text();
  if (!vb::IsNumeric(t)) {
    box.setText("100");
    return;
  }
  box.setText(vb::CStr(common::SteppedBoltCount(vb::Val(t), 1, true)));
}

const char* frmConAngBCW2::slotSwitch(int s) {
  static const std::string names[6] = {"chkSlotBeamWeb1", "chkSlotBeamWeb2", "chkSlotBeamFlange1",
                                       "chkSlotBeamFlange2", "chkSlotBeamColF", "chkSlotBeamColW"};
  return names[s].c_str();
}

common::LineHole frmConAngBCW2::slottedHole(int s, double hole, bool alongColumns) {
  const SlotRow& r = kSlots[s];
  bool slotted = false;
  double length = 0, rotation = 0;
  com::ResumeNext rn;
  rn([&] { slotted = ctl<forms::CheckBox>(slotSwitch(s)).isChecked(); });
  rn([&] { length = vb::Val(ctl<forms::TextBox>(std::string("txtSlot") + r.suffix).Text()); });
  rn([&] { rotation = vb::Val(ctl<forms::TextBox>(std::string("txtRotate") + r.suffix).Text()); });
  return common::SlottedLineHole(hole, slotted ? length : 0.0, rotation, alongColumns);
}

void frmConAngBCW2::slotReachEdited() {
  // The lines follow as they follow a cleat box: off the heels, then the column lines on both beams' cleats.
  if (Conn) legLinesFollow();
}

void frmConAngBCW2::slotClicked(int s) {
  com::ResumeNext rn;
  const SlotRow& r = kSlots[s];
  auto& c = *checked(Conn);
  auto& plain = ctl<forms::Image>(r.plain);
  auto& slotted = ctl<forms::Image>(r.slotted);
  auto& length = ctl<forms::TextBox>(std::string("txtSlot") + r.suffix);
  auto& rotation = ctl<forms::TextBox>(std::string("txtRotate") + r.suffix);
  bool off = false;
  rn([&] {
    auto p = checked(c.byName(r.value));
    p->FromControl(true);
    off = isOff(p->Value());
  });
  // A column switch turned off leaves the shared pictures to its twin while the twin is on.
  bool twinOn = false;
  if (off && r.twin >= 0)
    rn([&] {
      auto t = checked(c.byName(kSlots[r.twin].value));
      t->FromControl(true);
      twinOn = !isOff(t->Value());
    });
  if (!twinOn) {
    rn([&] { plain.setVisible(off); });
    rn([&] { slotted.setVisible(!off); });
  }
  for (forms::TextBox* box : {&length, &rotation}) {
    rn([&] { box->setEnabled(!off); });
    rn([&] { box->setBackColor(off ? forms::vbInactiveCaptionText : forms::vbWindowBackground); });
  }
}

}  // namespace tarnovell

namespace tarnovell {

// A hole diameter typed or written: bounded below by its bolt diameter and carried onto side 2 while symmetric. It
// runs whatever the events switch says. The box is taken before it is shown again: shown first, the stored value
// would overwrite what was typed and the typing would be lost.
void frmConAngBCW2::holeDiameterChanged(int g) {
  com::ResumeNext rn;
  auto& c = *checked(Conn);
  const BoltGroupFields& f = kBoltGroups[g];
  auto diameter = c.byName(std::string("CT") + f.diameter);
  auto hole = c.byName(f.hole);
  rn([&] { checked(diameter)->FromControl(false); });
  rn([&] { checked(hole)->LowerBound(com::Variant(checked(diameter)->NumericValue()), -1, -1); });
  rn([&] { checked(hole)->FromControl(true); });
  rn([&] { hole->Refresh(); });
  if (f.twin >= 0) rn([&] { MirrorNumberIfSymmetric(f.hole, kBoltGroups[f.twin].hole); });
  // The lines across the legs and the column rows stand a hole's radius clear of the heels, bends and the band's ends.
  rn([this] { legLinesFollow(); });
}

}  // namespace tarnovell
