// The site connection option: the option flag of the five bolt sets, the bolt and weld pages it shows, and the site
// frame usable only while at least one cleat is chosen.
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/ComError.h"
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
const char* const kPages[8] = {"Cleats", "FitType", "HolesWeb1", "HolesWeb2", "HolesFlange1", "HolesFlange2",
                               "HolesColumn", "Welds"};

}  // namespace

void frmConAngBCW2::showPage(int index, bool show) {
  com::ResumeNext rn;
  auto& page = ctl<forms::Page>(kPages[index]);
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
          if (!symmetric) showPage(p + 2, true);
          break;
        }
      }
    }
  }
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
