// Apply, OK, Close, Define new, Match properties and a parameter source through the suites every stiffener dialog
// shares; Modify of a stored connection welded to both.
#include "tests/quistorben/stif_ang_hor/frmConStifAngHorTestFixture.h"
#include "tests/quistorben/support/StiffenerDialogTypeTests.h"

namespace stifanghordlg {
namespace {

TEST_F(DialogTest, ModifyOpensTheStoredConnectionAndRebuildsIt) {
  metricFrame();
  auto dlg = modifyStored({forms::act::setText("txtLenAng", "200"), forms::act::click("btnOK")});
  ASSERT_TRUE(dlg);
  const int32_t idc = dlg->Conn->idc;
  dlg->optRight->userClick();
  dlg->optWeldBoth->userClick();
  applyAndOk(*dlg);
  const hostsim::ConnectionRecord& rec = host.model().connection(idc);
  EXPECT_EQ(rec.parameters.at(5).toString(), "True");
  EXPECT_EQ(rec.parameters.at(39).toString(), "True");
  EXPECT_EQ(liveBoltsAndWelds(rec), std::make_pair(0, 3));
}

}  // namespace
}  // namespace stifanghordlg

PLATE_ANGLE_DIALOG_TYPE_TESTS(StifAngHor, stifanghordlg::StifAngHorType)
