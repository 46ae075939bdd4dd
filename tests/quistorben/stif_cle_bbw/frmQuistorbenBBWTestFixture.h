#pragma once
// The beam to beam web stiffener dialog, on the shared stiffener dialog fixture.
#include <string>
#include <vector>

#include "quistorben/stif_cle_bbw/clZELM_QuistorbenBBW.h"
#include "quistorben/stif_cle_bbw/frmQuistorbenBBW.h"
#include "tests/quistorben/support/StiffenerDialogFixture.h"

namespace stifclebbwdlg {

using namespace quistorben;

struct StifCleBBWType : quistorbentest::DialogType<StiffenerType::StifCleBBW, frmQuistorbenBBW> {
  static constexpr const char* kFormName = "frmQuistorbenBBW";
  static std::string defaultsKey() { return kStifCleBBWDefaultsKey; }
  static void install() {
    installStifCleBBWConnectionClass();
    installStifCleBBWDialog();
  }
  // Fields no handler takes for Define new: the weld thickness and the hole.
  static inline const std::vector<quistorbentest::FieldText> kApplyFields{{"txtDistRows", "70 70"}}, kOkFields{},
      kDefNewFields{{"txtWeldMain", "6"}, {"txtHoleDiam", "19"}};
  static inline const std::vector<quistorbentest::StoredValue> kApplied{{19, "70 70", 0}, {21, "3", 0}};
};

using DialogTest = quistorbentest::StiffenerDialogTest<frmQuistorbenBBW, StifCleBBWType>;
using OpenDialogTest = quistorbentest::OpenStiffenerDialogTest<frmQuistorbenBBW, StifCleBBWType>;

}  // namespace stifclebbwdlg
