#pragma once
// The dialog of the stiffener connection with one horizontal angle, on the shared stiffener dialog fixture.
#include <vector>

#include "quistorben/stif_ang_hor/clZELM_ConStifAngHor.h"
#include "quistorben/stif_ang_hor/frmConStifAngHor.h"
#include "tests/quistorben/support/StiffenerDialogFixture.h"

namespace stifanghordlg {

using namespace quistorben;

struct StifAngHorType : quistorbentest::DialogType<StiffenerType::StifAngHor, frmConStifAngHor> {
  static constexpr const char* kFormName = "frmConStifAngHor";
  static void install() {
    installStifAngHorConnectionClass();
    installStifAngHorDialog();
  }
  // The secondary web starts 3.405 in along the angle on the imperial frame: the proposed angle laps it as far again,
  // to the next half inch.
  static constexpr double kImperialAngleLength = 7;
  // An Apply is made on an angle 200 long.
  static inline const std::vector<quistorbentest::FieldText> kApplyFields{{"txtLenAng", "200"}},
      kOkFields{{"txtDistColumns", "70 70"}}, kDefNewFields{{"txtLenAng", "160"}};
  static inline const std::vector<quistorbentest::StoredValue> kApplied{{24, "70 70", 0}, {11, nullptr, 200}};
};

using DialogTest = quistorbentest::StiffenerDialogTest<frmConStifAngHor, StifAngHorType>;
using OpenDialogTest = quistorbentest::OpenStiffenerDialogTest<frmConStifAngHor, StifAngHorType>;

}  // namespace stifanghordlg
