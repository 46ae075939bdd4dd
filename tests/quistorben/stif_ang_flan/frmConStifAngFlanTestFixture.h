#pragma once
// The dialog of the flange angle connection, on the shared stiffener dialog fixture: the secondary beam sits with
// the underside of its top flange level with the main beam's.
#include <vector>

#include "quistorben/stif_ang_flan/clZELM_ConStifAngFlan.h"
#include "quistorben/stif_ang_flan/frmConStifAngFlan.h"
#include "tests/quistorben/support/StiffenerDialogFixture.h"

namespace stifangflandlg {

using namespace quistorben;

struct StifAngFlanType : quistorbentest::DialogType<StiffenerType::StifAngFlan, frmConStifAngFlan> {
  static constexpr const char* kFormName = "frmConStifAngFlan";
  static constexpr double kMetricLevel = 47.2, kImperialLevel = 1.9;
  static void install() {
    installStifAngFlanConnectionClass();
    installStifAngFlanDialog();
  }
  static inline const std::vector<quistorbentest::FieldText> kApplyFields{{"txtLenAng", "220"}},
      kOkFields{{"txtDistColumns", "50 50"}}, kDefNewFields{{"txtLenAng", "160"}};
  static inline const std::vector<quistorbentest::StoredValue> kApplied{{9, "50 50", 0}, {2, nullptr, 220}};
};

using DialogTest = quistorbentest::StiffenerDialogTest<frmConStifAngFlan, StifAngFlanType>;
using OpenDialogTest = quistorbentest::OpenStiffenerDialogTest<frmConStifAngFlan, StifAngFlanType>;

}  // namespace stifangflandlg
