// Apply, OK, Close, Define new, Match properties and a parameter source through the suites every stiffener dialog
// shares; Hide.
#include "tests/quistorben/stif_ang_flan/frmConStifAngFlanTestFixture.h"
#include "tests/quistorben/support/StiffenerDialogTypeTests.h"

namespace stifangflandlg {
namespace {

using CommandsTest = DialogTest;

TEST_F(CommandsTest, HideReturnsTheDialog) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->CommandButton1->userClick();
  EXPECT_TRUE(dlg->Visible());
  EXPECT_EQ(gPicking, 0);
  EXPECT_NE(host.transcriptText().find("Press Escape for return connection form:"), std::string::npos);
}

}  // namespace
}  // namespace stifangflandlg

ANGLE_DIALOG_TYPE_TESTS(StifAngFlan, stifangflandlg::StifAngFlanType)
