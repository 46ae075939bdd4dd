#pragma once
// The dialog of the stiffener connection with one vertical angle, on the shared stiffener dialog fixture.
#include "quistorben/stif_ang_vert/clZELM_ConStifAngVert.h"
#include "quistorben/stif_ang_vert/frmConStifAngVert.h"
#include "tests/quistorben/support/StiffenerDialogFixture.h"

namespace stifangvertdlg {

using namespace quistorben;

struct StifAngVertType {
  static constexpr StiffenerType kType = StiffenerType::StifAngVert;
  static constexpr const char* kFormName = "frmConStifAngVert";
  static constexpr const char* kTypeKey = kStifAngVertTypeKey;
  static constexpr double kMetricLevel = 0, kImperialLevel = 0;
  static void install() {
    installStifAngVertConnectionClass();
    installStifAngVertDialog();
  }
};

using DialogTest = quistorbentest::StiffenerDialogTest<frmConStifAngVert, StifAngVertType>;
using OpenDialogTest = quistorbentest::OpenStiffenerDialogTest<frmConStifAngVert, StifAngVertType>;

}  // namespace stifangvertdlg
