// The dialog's life cycle: its place on the screen, the first layout, the axis sign and the end of its command.
#include "frmConAngBBWTestFixture.h"

namespace bbwdlg {
namespace {

namespace act = forms::act;

using LifeCycleTest = DialogTest;

TEST_F(LifeCycleTest, OpensAt200UntilAPlaceIsStoredThenWhereItWasClosed) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_EQ(dlg->Left(), 200);
  EXPECT_EQ(dlg->Top(), 200);
  EXPECT_EQ(dlg->AxisSign, -1) << "both members' z axes point up";
  // The new place differs from 200 in both coordinates, so the second opening can only pass by
  // reading back what the close stored.
  dlg->setLeft(340);
  dlg->setTop(120);
  dlg->btnClose->userClick();
  dlg.reset();
  EXPECT_FALSE(frmConAngBBW::isLoaded());
  EXPECT_EQ(gDialogLoaded, 0);
  EXPECT_EQ(host.endCommandCount, 1) << "closing the dialog ended the asynchronous command";

  dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_EQ(dlg->Left(), 340);
  EXPECT_EQ(dlg->Top(), 120);
}

TEST_F(LifeCycleTest, SynchronousDialogComesToTheFrontOnce) {
  metricFrame();
  // The count starts at -1, which a log size can never be, so a "count" action that did not run
  // cannot pass as a result.
  int zorders = -1;
  // The width changes before the ZOrder calls are counted, so a resize that brought the dialog to
  // the front again would make the count 2.
  ASSERT_TRUE(createSync({act::run("resize", [](forms::UserForm& f) { f.setWidth(f.Width() + 10); }),
                          act::run("count", [&](forms::UserForm&) {
                            zorders = static_cast<int>(forms::UiDriver::current().logOf("ZOrder").size());
                          })})
                  .succeeded());
  EXPECT_EQ(zorders, 1);
  EXPECT_EQ(gDialogLoaded, 0) << "the close box unloaded it";
}

}  // namespace
}  // namespace bbwdlg
