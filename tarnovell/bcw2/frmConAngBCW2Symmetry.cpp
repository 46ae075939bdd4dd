// The symmetry switch: while ticked, side 2 (beam 2) follows side 1 — cleat choice, sections, legs, offsets, fit
// gaps, the beam bolt layouts with their left and right edges swapped (side 2 is side 1's mirror image), bolt sizes
// and welds — its controls locked and its two bolt pages hidden. The copies are tables of data: five kinds of copy
// and four treatments of the side-2 control, each written once.
#include <string>
#include <vector>

#include "common/dialog/FlagOnExit.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/ComError.h"
#include "platform/forms/Constants.h"
#include "tarnovell/bcw2/frmConAngBCW2.h"

namespace tarnovell {

using com::checked;

namespace {

enum class Copy : uint8_t {
  Box,       // the side-2 box takes the side-1 box's value; its parameter takes the box
  List,      // the side-2 list takes the side-1 list's text; its parameter takes the list
  Number,    // the side-2 parameter takes the side-1 parameter's number, shown unrounded
  Text,      // the side-2 parameter takes the side-1 parameter's value as text
  BoltData,  // the side-2 bolt set takes the side-1 set's bolt data
};

// What the side-2 control gets after its copy: W / F enabled while side 2 has a web / flange cleat (never disabled),
// then locked and greyed; L locked and greyed; None nothing (its page is hidden at the end of the branch).
enum class Treat : uint8_t { W, F, L, None };

// Source and target by control name (the parameter is the name with "CT" before it); for bolt data the bolt sets.
struct CopyRow {
  std::string source;
  std::string target;
  Copy kind;
  Treat treat;
};

// clang-format off
const CopyRow kCleatCopies[] = {
    {"cmbAngleSide1", "cmbAngleSide2", Copy::List, Treat::W},
    {"txtRAngleSide1", "txtRAngleSide2", Copy::Number, Treat::W},
    {"txtL2AngleSide1", "txtL2AngleSide2", Copy::Number, Treat::W},
    {"txtL1AngleSide1", "txtL1AngleSide2", Copy::Number, Treat::W},
    {"txtUpOff1", "txtUpOff2", Copy::Number, Treat::W},
    {"txtCenterOff1", "txtCenterOff2", Copy::Number, Treat::W},
    {"txtLowOff1", "txtLowOff2", Copy::Number, Treat::W},
    {"txtRAngleTop1", "txtRAngleTop2", Copy::Number, Treat::F},
    {"txtL2AngleTop1", "txtL2AngleTop2", Copy::Number, Treat::F},
    {"txtL1AngleTop1", "txtL1AngleTop2", Copy::Number, Treat::F},
    {"txtGapCleat1", "txtGapCleat2", Copy::Number, Treat::L},
    {"cmbAngleTop1", "cmbAngleTop2", Copy::List, Treat::F},
    {"txtGapFit11", "txtGapFit12", Copy::Number, Treat::L},
    {"txtGapFit21", "txtGapFit22", Copy::Number, Treat::L},
    {"txtGapFit31", "txtGapFit32", Copy::Number, Treat::L},
    {"txtGapFit41", "txtGapFit42", Copy::Number, Treat::L},
    {"txtGapFit51", "txtGapFit52", Copy::Number, Treat::L},
};
// clang-format on
// Beam 2's bolt page of one cleat kind: "Web" (bolt controls "B", bolt sets "BoltW") or "Flange" ("F", "BoltF").
// Left and right edges swap.
std::vector<CopyRow> boltPageCopies(const std::string& part, const std::string& bolts, const std::string& set) {
  const auto pair = [](const std::string& source, const std::string& target, Copy kind) {
    return CopyRow{source, target, kind, Treat::None};
  };
  return {
      pair("txtCenterTop" + part + "1", "txtCenterTop" + part + "2", Copy::Text),
      pair("txtRightTop" + part + "1", "txtLeftTop" + part + "2", Copy::Number),
      pair("txtLeftTop" + part + "1", "txtRightTop" + part + "2", Copy::Number),
      pair("txtCenterSide" + part + "1", "txtCenterSide" + part + "2", Copy::Text),
      pair("txtUpSide" + part + "1", "txtUpSide" + part + "2", Copy::Number),
      pair("txtBotSide" + part + "1", "txtBotSide" + part + "2", Copy::Number),
      pair("cboBoltDiam" + bolts + "1", "cboBoltDiam" + bolts + "2", Copy::List),
      pair("txtHoleDiam" + bolts + "1", "txtHoleDiam" + bolts + "2", Copy::Number),
      pair("cboGrade" + bolts + "1", "cboGrade" + bolts + "2", Copy::List),
      pair(set + "1", set + "2", Copy::BoltData),
  };
}
// clang-format off
const CopyRow kWelds[] = {
    {"cmbWeldColUp1", "cmbWeldColUp2", Copy::List, Treat::F},
    {"txtThWeldColUp1", "txtThWeldColUp2", Copy::Number, Treat::F},
    {"txtThWeldBeamUp1", "txtThWeldBeamUp2", Copy::Number, Treat::F},
    {"cmbWeldBeamUp1", "cmbWeldBeamUp2", Copy::List, Treat::F},
    {"txtThWeldBeamSide1", "txtThWeldBeamSide2", Copy::Number, Treat::W},
    {"cmbWeldBeamSide1", "cmbWeldBeamSide2", Copy::List, Treat::W},
    {"txtThWeldColSide1", "txtThWeldColSide2", Copy::Number, Treat::W},
    {"cmbWeldColSide1", "cmbWeldColSide2", Copy::List, Treat::W},
};
// Side 2's controls made editable again when the switch is unticked; true: shown only for a bent plate, so a hidden
// one keeps its grey.
struct Unlock {
  const char* name;
  bool visibleOnly;
};
const Unlock kUnlockCleats[] = {
    {"cmbAngleSide2", false}, {"txtRAngleSide2", true}, {"txtL2AngleSide2", true}, {"txtL1AngleSide2", false},
    {"txtUpOff2", false},     {"txtCenterOff2", false}, {"txtLowOff2", false},     {"txtRAngleTop2", true},
    {"txtL2AngleTop2", true}, {"txtL1AngleTop2", false}, {"txtGapCleat2", false},  {"cmbAngleTop2", false},
    {"txtGapFit12", false},   {"txtGapFit22", false},   {"txtGapFit32", false},    {"txtGapFit42", false},
    {"txtGapFit52", false},
};
const Unlock kUnlockWelds[] = {
    {"cmbWeldColUp2", false},      {"txtThWeldColUp2", false},  {"txtThWeldBeamUp2", false},
    {"cmbWeldBeamUp2", false},     {"txtThWeldBeamSide2", false}, {"cmbWeldBeamSide2", false},
    {"txtThWeldColSide2", false},  {"cmbWeldColSide2", false},
};
// clang-format on

// The cleat boxes of each kind: beam 1's and beam 2's.
const char* const kBoxKinds[4][2] = {
    {"chkLeft1", "chkLeft2"}, {"chkRight1", "chkRight2"}, {"chkUp1", "chkUp2"}, {"chkDown1", "chkDown2"}};

std::shared_ptr<host::ZeLMBoltDefinition> boltSet(clZELM_ConAngBCW2& c, const std::string& name) {
  if (name == "BoltW1") return c.BoltW1;
  if (name == "BoltW2") return c.BoltW2;
  if (name == "BoltF1") return c.BoltF1;
  return c.BoltF2;
}

}  // namespace

bool frmConAngBCW2::symmetricTicked() {
  com::ResumeNext rn;
  return rn.test_or(false, [this] {
    auto& symmetry = ctl<forms::CheckBox>("chkSymmetry");
    return symmetry.Enabled() && symmetry.Value().toBool();
  });
}

void frmConAngBCW2::chkSymmetry_Click() {
  com::ResumeNext rn;
  // A switch that cannot be read lets the handler go on: what it does then depends on the tick alone.
  if (!rn.test([this] { return eventsOn(); })) return;
  auto& c = *checked(Conn);
  auto param = [&](const std::string& control) { return checked(c.byName("CT" + control)); };
  rn([&] { param("chkSymmetry")->FromControl(true); });
  // Mended: a tick that cannot be read counts as not ticked (the ticked branch overwrites side 2); so does one the
  // switch keeps on beams not alike.
  const bool ticked = symmetricTicked() && rn.test_or(false, [&] { return param("chkSymmetry")->Value().toBool(); });

  auto boxOn = [&](const char* name) { return rn.test_or(false, [&] { return ctl<forms::CheckBox>(name).Value().toBool(); }); };
  auto windowColour = [&](forms::Control& control, bool visibleOnly) {
    // Only colours: a state that cannot be read gives the window colour.
    const bool usable = rn.test([&] { return control.Enabled() && (!visibleOnly || control.Visible()); });
    if (usable) rn([&] { control.setBackColor(forms::vbWindowBackground); });
  };

  if (!ticked) {
    for (const char* box : {"chkLeft2", "chkRight2", "chkUp2", "chkDown2"}) {
      rn([&] { ctl<forms::CheckBox>(box).setEnabled(true); });
      rn([&] { ctl<forms::CheckBox>(box).setBackColor(forms::vbWindowBackground); });
    }
    auto unlock = [&](const Unlock& u) {
      rn([&] {
        forms::Control& control = *checked(findControl(u.name));
        control.setLocked(false);
        windowColour(control, u.visibleOnly);
      });
    };
    for (const Unlock& u : kUnlockCleats) unlock(u);
    rn([this] { UpdateSiteConnectionState(); });
    for (const Unlock& u : kUnlockWelds) unlock(u);
    return;
  }

  showPage(3, true);
  showPage(5, true);
  rn([this] { checked(EventSwitch)->EventsEnabled(false); });
  bInCleatChange = -1;

  auto lockGrey = [&](forms::Control& control) {
    rn([&] { control.setLocked(true); });
    rn([&] { control.setBackColor(forms::vbScrollBars); });
  };
  auto treat = [&](const std::string& name, Treat t) {
    if (t == Treat::None) return;
    forms::Control* control = findControl(name);
    if (!control) return;
    if (t == Treat::W || t == Treat::F) {
      // Only enabling: a cleat state that cannot be read enables.
      const char* a = t == Treat::W ? "chkLeft2" : "chkUp2";
      const char* b = t == Treat::W ? "chkRight2" : "chkDown2";
      if (rn.test([&] { return ctl<forms::CheckBox>(a).Value().toBool() || ctl<forms::CheckBox>(b).Value().toBool(); }))
        rn([&] { control->setEnabled(true); });
    }
    lockGrey(*control);
  };
  auto copy = [&](const CopyRow& r) {
    switch (r.kind) {
      case Copy::Box:
        rn([&] { ctl<forms::CheckBox>(r.target).setValue(ctl<forms::CheckBox>(r.source).Value()); });
        rn([&] { param(r.target)->FromControl(true); });
        break;
      case Copy::List:
        rn([&] { ctl<forms::ComboBox>(r.target).setText(ctl<forms::ComboBox>(r.source).Text()); });
        rn([&] { param(r.target)->FromControl(true); });
        break;
      case Copy::Number:
        rn([&] { param(r.source)->FromControl(true); });
        rn([&] { param(r.target)->SetNumericValue(com::Variant(param(r.source)->NumericValue()), -1); });
        rn([&] { param(r.target)->FromControl(false); });
        break;
      case Copy::Text:
        rn([&] { param(r.source)->FromControl(true); });
        rn([&] { param(r.target)->Text(param(r.source)->Value()); });
        rn([&] { param(r.target)->FromControl(false); });
        break;
      case Copy::BoltData:
        rn([&] { checked(boltSet(c, r.target))->BoltDataId(checked(boltSet(c, r.source))->CurrentBoltDataId()); });
        break;
    }
    treat(r.target, r.treat);
  };

  // The cleat boxes. With no cleat on side 1, side 1 takes side 2's choice (its own click handlers run, and with the
  // events off only refresh the control state); else side 2 takes side 1's. Left and right are not swapped.
  bool side1Any = false;
  for (const auto& kind : kBoxKinds) side1Any = boxOn(kind[0]) || side1Any;
  if (side1Any) bInCheckChange = -1;
  for (const auto& kind : kBoxKinds) {
    if (side1Any)
      copy({kind[0], kind[1], Copy::Box, Treat::None});
    else
      copy({kind[1], kind[0], Copy::Box, Treat::None});
    rn([&] { ctl<forms::CheckBox>(kind[1]).setEnabled(false); });
    rn([&] { ctl<forms::CheckBox>(kind[1]).setBackColor(forms::vbScrollBars); });
  }
  bInCheckChange = -1;

  for (const CopyRow& r : kCleatCopies) copy(r);
  for (const CopyRow& r : boltPageCopies("Web", "B", "BoltW")) copy(r);
  showPage(3, false);
  for (const CopyRow& r : boltPageCopies("Flange", "F", "BoltF")) copy(r);
  showPage(5, false);
  for (const CopyRow& r : kWelds) copy(r);
  // Every step above passes its failures over, so this point is always reached: the guards and the events are
  // given back in this order.
  bInCheckChange = 0;
  rn([this] { checked(EventSwitch)->EventsEnabled(true); });
  bInCleatChange = 0;
}

void frmConAngBCW2::MirrorIfSymmetric(const std::string& source, const std::string& target) {
  mirrorIfSymmetric(source, target, false);
}

void frmConAngBCW2::MirrorNumberIfSymmetric(const std::string& source, const std::string& target) {
  mirrorIfSymmetric(source, target, true);
}

void frmConAngBCW2::mirrorIfSymmetric(const std::string& source, const std::string& target, bool number) {
  com::ResumeNext rn;
  if (symmetricTicked())
    rn([&] {
      auto from = checked(checked(Conn)->byName(source));
      auto to = checked(Conn->byName(target));
      from->FromControl(true);
      if (number)
        to->SetNumericValue(com::Variant(from->NumericValue()), -1);
      else
        to->Text(from->Value());
      to->FromControl(false);
    });
  if (bInMirror != 0) return;
  common::FlagOnExit<int16_t> guard(bInMirror, -1, 0);
  rn([this] { chkSymmetry_Click(); });
}

}  // namespace tarnovell
