#pragma once
// The dialog of the stiffener connection with one horizontal angle, on the shared stiffener dialog fixture.
#include "quistorben/stif_ang_hor/clZELM_ConStifAngHor.h"
#include "quistorben/stif_ang_hor/frmConStifAngHor.h"
#include "tests/quistorben/support/StiffenerDialogFixture.h"

namespace stifanghordlg {

using namespace quistorben;

struct StifAngHorType {
  static constexpr StiffenerType kType = StiffenerType::StifAngHor;
  static constexpr const char* kFormName = "frmConStifAngHor";
  static constexpr const char* kTypeKey = kStifAngHorTypeKey;
  static constexpr double kMetricLevel = 0, kImperialLevel = 0;
  static void install() {
    installStifAngHorConnectionClass();
    installStifAngHorDialog();
  }
};

using DialogTest = quistorbentest::StiffenerDialogTest<frmConStifAngHor, StifAngHorType>;
using OpenDialogTest = quistorbentest::OpenStiffenerDialogTest<frmConStifAngHor, StifAngHorType>;

}  // namespace stifanghordlg
