#pragma once
// The beam to beam web stiffener dialog, on the shared stiffener dialog fixture.
#include "quistorben/stif_cle_bbw/clZELM_QuistorbenBBW.h"
#include "quistorben/stif_cle_bbw/frmQuistorbenBBW.h"
#include "tests/quistorben/support/StiffenerDialogFixture.h"

namespace stifclebbwdlg {

using namespace quistorben;

struct StifCleBBWType {
  static constexpr StiffenerType kType = StiffenerType::StifCleBBW;
  static constexpr const char* kFormName = "frmQuistorbenBBW";
  static constexpr const char* kTypeKey = kStifCleBBWTypeKey;
  static constexpr double kMetricLevel = 0, kImperialLevel = 0;
  static void install() {
    installStifCleBBWConnectionClass();
    installStifCleBBWDialog();
  }
};

using DialogTest = quistorbentest::StiffenerDialogTest<frmQuistorbenBBW, StifCleBBWType>;
using OpenDialogTest = quistorbentest::OpenStiffenerDialogTest<frmQuistorbenBBW, StifCleBBWType>;

}  // namespace stifclebbwdlg
