/*
 * Supplies the type-specific data and installers that the shared dialog suites take as a template
 * argument, and names the two fixtures the dialog tests derive from.
 */
#pragma once
// The dialog of the stiffener connection with one vertical angle, on the shared stiffener dialog fixture.
#include <vector>

#include "quistorben/stif_ang_vert/clZELM_ConStifAngVert.h"
#include "quistorben/stif_ang_vert/frmConStifAngVert.h"
#include "tests/quistorben/support/StiffenerDialogFixture.h"

namespace stifangvertdlg {

using namespace quistorben;

struct StifAngVertType : quistorbentest::DialogType<StiffenerType::StifAngVert, frmConStifAngVert> {
  static constexpr const char* kFormName = "frmConStifAngVert";
  static void install() {
    installStifAngVertConnectionClass();
    installStifAngVertDialog();
  }
  // The spacings 70 + 70 = 140 fit the 200 long angle, but not the metric default of 100.
  static inline const std::vector<quistorbentest::FieldText> kApplyFields{{"txtLenAng", "200"}},
      kOkFields{{"txtDistRows", "70 70"}}, kDefNewFields{{"txtLenAng", "160"}};
  // Parameter 9 repeats the length in kApplyFields and 24 the list in kOkFields, so change them
  // together.
  static inline const std::vector<quistorbentest::StoredValue> kApplied{{24, "70 70", 0}, {9, nullptr, 200}};
};

using DialogTest = quistorbentest::StiffenerDialogTest<frmConStifAngVert, StifAngVertType>;
using OpenDialogTest = quistorbentest::OpenStiffenerDialogTest<frmConStifAngVert, StifAngVertType>;

}  // namespace stifangvertdlg
