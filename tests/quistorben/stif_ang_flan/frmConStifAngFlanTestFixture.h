#pragma once
// The dialog of the flange angle connection, on the shared stiffener dialog fixture: the secondary beam sits with
// the underside of its top flange level with the main beam's.
#include "quistorben/stif_ang_flan/clZELM_ConStifAngFlan.h"
#include "quistorben/stif_ang_flan/frmConStifAngFlan.h"
#include "tests/quistorben/support/StiffenerDialogFixture.h"

namespace stifangflandlg {

using namespace quistorben;

struct StifAngFlanType {
  static constexpr StiffenerType kType = StiffenerType::StifAngFlan;
  static constexpr const char* kFormName = "frmConStifAngFlan";
  static constexpr const char* kTypeKey = kStifAngFlanTypeKey;
  static constexpr double kMetricLevel = 47.2, kImperialLevel = 1.9;
  static void install() {
    installStifAngFlanConnectionClass();
    installStifAngFlanDialog();
  }
};

using DialogTest = quistorbentest::StiffenerDialogTest<frmConStifAngFlan, StifAngFlanType>;
using OpenDialogTest = quistorbentest::OpenStiffenerDialogTest<frmConStifAngFlan, StifAngFlanType>;

}  // namespace stifangflandlg
