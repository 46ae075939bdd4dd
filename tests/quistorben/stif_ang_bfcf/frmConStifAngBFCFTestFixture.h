#pragma once
// The dialog of the top-and-seat angle connection, on the shared stiffener dialog fixture: a column HEB 300 along Z
// and a beam IPE 300 into its open side from +Y, 2000 high, its web 56 off the column axis so that its flange edge
// lies on the inner face of the column flange. `main` is the column, `secondary` the beam.
#include <memory>

#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "quistorben/stif_ang_bfcf/clConStifAngBFCF_Accessor.h"
#include "quistorben/stif_ang_bfcf/clZELM_ConStifAngBFCF.h"
#include "quistorben/stif_ang_bfcf/frmConStifAngBFCF.h"
#include "tests/quistorben/support/StiffenerDialogFixture.h"

namespace stifangbfcfdlg {

using namespace quistorben;

struct StifAngBFCFType : quistorbentest::DialogType<StiffenerType::StifAngBFCF, frmConStifAngBFCF> {
  static constexpr const char* kFormName = "frmConStifAngBFCF";
  static void install() {
    installStifAngBFCFConnectionClass();
    installStifAngBFCFDialog();
  }
};

class DialogTest : public quistorbentest::StiffenerDialogTest<frmConStifAngBFCF, StifAngBFCFType> {
 public:
  // The column and the beam into its open side.
  void columnFrame() {
    main = addMember("HEB 300", {0, 0, 0}, {0, 0, 4000});
    secondary = addMember("IPE 300", {56, 3000, 2000}, {56, 130, 2000});
  }
  // The dialog opened straight on an accessor whose derived values the test chooses, in an asynchronous command.
  std::shared_ptr<frmConStifAngBFCF> openOn(double flangeWeb, double colR = 27) {
    bind();
    gAMacroMode = -1;
    gPicker = gMacroEnv->NewInteractionService();
    auto accessor = accessorOn<clConStifAngBFCF_Accessor>(main, secondary);
    accessor->FlangeWeb = flangeWeb;
    accessor->ColR = colR;
    auto dlg = frmConStifAngBFCF::instance();
    dlg->initForm(accessor);
    return dlg;
  }
  static double number(const BFCFParamPtr& p) { return p->NumericValue(); }
};

// The metric dialog open modeless in an asynchronous Create on the column and the beam.
class OpenDialogTest : public DialogTest {
 public:
  std::shared_ptr<frmConStifAngBFCF> dlg;
  void SetUp() override {
    DialogTest::SetUp();
    columnFrame();
    dlg = createAsync();
    ASSERT_TRUE(dlg);
  }
  void TearDown() override {
    dlg.reset();
    DialogTest::TearDown();
  }
  clZELM_ConStifAngBFCF& conn() { return *dlg->Conn; }
};

}  // namespace stifangbfcfdlg
