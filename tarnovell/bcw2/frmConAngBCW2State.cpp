// The cleat controls' state and the site connection option: the fields, column bolt fields, weld pairs and bolt pages
// of each cleat kind by the cleats chosen and the option (one routine over two tables), the option flag of the five
// bolt sets, the bolt and weld pages the option shows, and the site frame usable only while a cleat is chosen.
#include <vector>

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/ComError.h"
#include "platform/forms/Constants.h"
#include "tarnovell/bcw2/frmConAngBCW2.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;

namespace {

enum class Page : uint8_t { Keep, Show, Hide, ShowUnlessSymmetric };

// One row per option, in the order the options are tested: the bolt sets' option flags (BoltW1, BoltW2, BoltF1,
// BoltF2, BoltC; −1 leaves a set untouched) outside and under "CM 66", and pages 2 to 7 of the multi-page.
struct OptionRow {
  const char* option;
  int8_t flags[5];
  int8_t flagsCM66[5];
  Page pages[6];
};
const OptionRow kOptions[4] = {
    {"optBolted", {1, 1, 1, 1, 0}, {0, 0, 0, 0, 0},
     {Page::Show, Page::ShowUnlessSymmetric, Page::Show, Page::ShowUnlessSymmetric, Page::Show, Page::Hide}},
    {"optWeldCol", {0, 0, 0, 0, -1}, {0, 0, 0, 0, -1},
     {Page::Show, Page::ShowUnlessSymmetric, Page::Show, Page::ShowUnlessSymmetric, Page::Hide, Page::Show}},
    {"optWeldBeam", {-1, -1, -1, -1, 0}, {-1, -1, -1, -1, 0},
     {Page::Hide, Page::Hide, Page::Hide, Page::Hide, Page::Show, Page::Show}},
    {"optWelded", {-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1},
     {Page::Hide, Page::Hide, Page::Hide, Page::Hide, Page::Hide, Page::Show}},
};

// The controls of one cleat kind: the web (side) cleats or the flange (top) cleats.
struct CleatControls {
  const char* boxes1[2];
  const char* boxes2[2];
  std::vector<const char*> cleat1, cleat2;  // beam 1's and beam 2's cleat fields
  std::vector<const char*> column;          // the column bolt group's text boxes for the kind
  const char* spins[2];
  const char* colWeld1[2];
  const char* beamWeld1[2];
  const char* colWeld2[2];
  const char* beamWeld2[2];
  int page1, page2;
};
const CleatControls kCleatControls[2] = {
    {{"chkLeft1", "chkRight1"},
     {"chkLeft2", "chkRight2"},
     {"txtUpOff1", "txtCenterOff1", "txtLowOff1", "txtRAngleSide1", "txtL2AngleSide1", "txtL1AngleSide1", "cmbAngleSide1"},
     {"txtUpOff2", "txtCenterOff2", "txtLowOff2", "txtRAngleSide2", "txtL2AngleSide2", "txtL1AngleSide2", "cmbAngleSide2"},
     {"txtRowEdgeT", "txtDistRows", "txtRowEdgeB", "txtColEdgeL", "txtDistColM", "txtColEdgeR", "txtColumnLeftUE",
      "txtNumCol", "txtNumRows"},
     {"spnNumCol", "spnNumRows"},
     {"txtThWeldColSide1", "cmbWeldColSide1"},
     {"txtThWeldBeamSide1", "cmbWeldBeamSide1"},
     {"txtThWeldColSide2", "cmbWeldColSide2"},
     {"txtThWeldBeamSide2", "cmbWeldBeamSide2"},
     2,
     3},
    {{"chkUp1", "chkDown1"},
     {"chkUp2", "chkDown2"},
     {"cmbAngleTop1", "txtRAngleTop1", "txtL2AngleTop1", "txtL1AngleTop1"},
     {"cmbAngleTop2", "txtRAngleTop2", "txtL2AngleTop2", "txtL1AngleTop2"},
     {"txtRowEdgeTU", "txtDistRowsU", "txtRowEdgeBU", "txtColEdgeLU", "txtColEdgeMU", "txtColEdgeRU", "txtNumColU",
      "txtNumRowsU"},
     {"spnNumColU", "spnNumRowsU"},
     {"cmbWeldColUp1", "txtThWeldColUp1"},
     {"cmbWeldBeamUp1", "txtThWeldBeamUp1"},
     {"cmbWeldColUp2", "txtThWeldColUp2"},
     {"cmbWeldBeamUp2", "txtThWeldBeamUp2"},
     4,
     5},
};

}  // namespace

void frmConAngBCW2::updateCleatControls(int kind) {
  com::ResumeNext rn;
  // A switch that cannot be read lets the routine go on (it only enables, colours and shows).
  if (!rn.test([this] { return eventsOn(); })) return;
  const CleatControls& k = kCleatControls[kind];
  auto& c = *checked(Conn);
  // A cleat test that cannot be read takes the branch of a beam without cleats.
  auto anyOf = [&](const char* const (&boxes)[2]) {
    return rn.test_or(false, [&] {
      return ctl<forms::CheckBox>(boxes[0]).Value().toBool() || ctl<forms::CheckBox>(boxes[1]).Value().toBool();
    });
  };
  // Option tests only enable or show: one that cannot be read counts as on.
  auto on = [&](const char* option) { return rn.test([&] { return ctl<forms::OptionButton>(option).Value().toBool(); }); };
  auto field = [&](const char* name, bool enable) {
    rn([&] {
      forms::Control& control = *checked(findControl(name));
      control.setEnabled(enable);
      control.setBackColor(enable ? forms::vbWindowBackground : forms::vbScrollBars);
    });
    if (!enable) return;
    // The parameter shown again: the field's own name with "CT" (the column group's flange lines and level "ct").
    rn([&] {
      auto p = c.byName(std::string("CT") + name);
      if (!p) p = c.byName(std::string("ct") + name);
      checked(p)->Refresh();
    });
  };
  auto group = [&](const std::vector<const char*>& names, bool enable) {
    for (const char* n : names) field(n, enable);
  };
  auto pair = [&](const char* const (&names)[2], bool enable) {
    field(names[0], enable);
    field(names[1], enable);
  };
  const bool none1 = !anyOf(k.boxes1), none2 = !anyOf(k.boxes2);
  const bool beamBolts = rn.test([&] {
    return !ctl<forms::OptionButton>("optWeldBeam").Value().toBool() &&
           !ctl<forms::OptionButton>("optWelded").Value().toBool();
  });
  const bool columnWelds = on("optWeldCol") || on("optWelded");
  const bool beamWelds = on("optWeldBeam") || on("optWelded");
  auto columnGroup = [&](bool enable) {
    group(k.column, enable);
    for (const char* spin : k.spins) rn([&] { ctl<forms::SpinButton>(spin).setEnabled(enable); });
  };

  if (none1) {
    group(k.cleat1, false);
    showPage(k.page1, false);
    columnGroup(!none2);
    pair(k.beamWeld1, false);
    pair(k.colWeld1, false);
  } else {
    group(k.cleat1, true);
    if (beamBolts) showPage(k.page1, true);
    columnGroup(true);
    pair(k.colWeld1, columnWelds);
    pair(k.beamWeld1, beamWelds);
  }

  if (none2) {
    group(k.cleat2, false);
    showPage(k.page2, false);
    pair(k.beamWeld2, false);
    pair(k.colWeld2, false);
    return;
  }
  // Side 2 keeps what the symmetry switch gave it.
  if (symmetricTicked()) return;
  group(k.cleat2, true);
  if (beamBolts) showPage(k.page2, true);
  pair(k.colWeld2, columnWelds);
  pair(k.beamWeld2, beamWelds);
}

void frmConAngBCW2::showPage(int index, bool show) {
  com::ResumeNext rn;
  auto& page = ctl<forms::Page>(kBCW2Pages[index].name);
  rn([&] { page.setEnabled(show); });
  rn([&] { page.setVisible(show); });
}

bool frmConAngBCW2::optionOn(const char* name) {
  bool on = false;
  com::ResumeNext rn;
  rn.get(on, [&] { return ctl<forms::OptionButton>(name).Value().toBool(); });
  return on;
}

void frmConAngBCW2::UpdateSiteConnectionState() {
  com::ResumeNext rn;
  const OptionRow* row = nullptr;
  for (const OptionRow& r : kOptions)
    if (optionOn(r.option)) {
      row = &r;
      break;
    }
  if (row) {
    auto& c = *checked(Conn);
    const std::shared_ptr<host::ZeLMBoltDefinition> bolts[5] = {c.BoltW1, c.BoltW2, c.BoltF1, c.BoltF2, c.BoltC};
    const int8_t* flags = gCM66 == -1 ? row->flagsCM66 : row->flags;
    for (int g = 0; g < 5; ++g) {
      if (flags[g] < 0) continue;
      rn([&] { checked(bolts[g])->SetOptionFlag(flags[g] == 1); });
      rn([&] { bolts[g]->Apply(); });
    }
    for (int p = 0; p < 6; ++p) {
      switch (row->pages[p]) {
        case Page::Keep:
          break;
        case Page::Show:
          showPage(p + 2, true);
          break;
        case Page::Hide:
          showPage(p + 2, false);
          break;
        case Page::ShowUnlessSymmetric: {
          // Only pages: a failed read keeps the page shown.
          bool symmetric = false;
          rn.get(symmetric, [&] { return checked(c.byName("CTchkSymmetry"))->Value().toBool(); });
          if (!symmetric || !symmetricTicked()) showPage(p + 2, true);
          break;
        }
      }
    }
  }
  rn([this] { UpdateWebCleatControls(); });
  rn([this] { UpdateFlangeCleatControls(); });
  rn([this] { UpdateCleatChoiceState(); });
}

void frmConAngBCW2::UpdateCleatChoiceState() {
  com::ResumeNext rn;
  bool any = false;
  for (const char* box : {"chkLeft1", "chkRight1", "chkUp1", "chkDown1", "chkLeft2", "chkRight2", "chkUp2", "chkDown2"})
    rn([&] { any = any || ctl<forms::CheckBox>(box).Value().toBool(); });
  for (const char* name : {"frSiteConnection", "optBolted", "optWeldCol", "optWeldBeam", "optWelded"})
    rn([&] { checked(findControl(name))->setEnabled(any); });
  if (!any) {
    showPage(6, false);
    return;
  }
  if (!optionOn("optWeldCol") && !optionOn("optWelded")) showPage(6, true);
}

}  // namespace tarnovell
