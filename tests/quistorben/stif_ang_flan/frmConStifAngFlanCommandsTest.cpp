// Apply, OK, Close, Define new, Match properties and Hide, in synchronous and asynchronous commands; the dialog comes
// back usable from a failing pick.
#include "host/ZeLMEventSwitch.h"
#include "platform/com/ComError.h"
#include "tests/quistorben/stif_ang_flan/frmConStifAngFlanTestFixture.h"

namespace stifangflandlg {
namespace {

namespace act = forms::act;

using CommandsTest = DialogTest;

TEST_F(CommandsTest, SynchronousApplyTwiceKeepsOneConnectionAndOkCloses) {
  metricFrame();
  ASSERT_TRUE(createSync({act::setText("txtLenAng", "220"), act::click("BtnApply"), act::click("BtnApply"),
                          act::setText("txtDistColumns", "50 50"), act::click("btnOK")})
                  .succeeded());
  EXPECT_FALSE(frmConStifAngFlan::isLoaded());
  EXPECT_EQ(occurrences(printed(), "Generation of connection"), 3);
  ASSERT_EQ(connections().size(), 1u);
  const hostsim::ConnectionRecord& rec = host.model().connection(connections().front());
  EXPECT_TRUE(rec.finished);
  EXPECT_EQ(rec.parameters.at(9).toString(), "50 50");
  EXPECT_EQ(rec.parameters.at(2).toDouble(), 220);
  const auto& defaults = host.model().typeDefaults.at(kStifAngFlanTypeKey);
  EXPECT_TRUE(defaults.saved);
}

TEST_F(CommandsTest, OkWithInvalidValuesReportsAndStillCloses) {
  metricFrame();
  ASSERT_TRUE(createSync({act::setText("txtLenAng", "12x"), act::click("btnOK")}).succeeded());
  EXPECT_NE(printed().find("Incorrect data"), std::string::npos);
  EXPECT_FALSE(frmConStifAngFlan::isLoaded());
  EXPECT_TRUE(connections().empty());
}

TEST_F(CommandsTest, AsynchronousApplyPostsAndOkClosesAfterTheHostCallsBack) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->BtnApply->userClick();
  EXPECT_TRUE(connections().empty()) << "nothing is generated before the host calls back";
  EXPECT_EQ(host.pendingCommands(), 1u);
  deliver();
  EXPECT_EQ(connections().size(), 1u);
  dlg->btnOK->userClick();
  EXPECT_TRUE(frmConStifAngFlan::isLoaded()) << "OK posts and leaves the dialog to the host's call";
  deliver();
  EXPECT_FALSE(frmConStifAngFlan::isLoaded());
  EXPECT_EQ(connections().size(), 1u);
  EXPECT_EQ(host.endCommandCount, 1);
}

TEST_F(CommandsTest, DefineNewSavesBothBoltSetsAndTheNextDialogStartsFromTheValues) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  type(dlg->txtLenAng, "160");
  dlg->btnDefNew->userClick();
  EXPECT_FALSE(frmConStifAngFlan::isLoaded());
  EXPECT_EQ(host.endCommandCount, 0) << "Define new does not end the command";
  EXPECT_TRUE(connections().empty());
  EXPECT_TRUE(host.model().typeDefaults.at(kStifAngFlanTypeKey).saved);
  host.queuePick(main);
  host.queuePick(secondary);
  deliver();
  auto next = frmConStifAngFlan::loadedInstance();
  ASSERT_TRUE(next);
  EXPECT_EQ(text(next->txtLenAng), "160");
  EXPECT_EQ(next->DefNewPending, 0);
}

TEST_F(CommandsTest, MatchPropertiesReadsAConnectionAndComesBackFromEscapeOrFailure) {
  metricFrame();
  ASSERT_TRUE(createSync({act::setText("txtLenAng", "180"), act::click("btnOK")}).succeeded());
  resetModuleState();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  type(dlg->txtLenAng, "150");
  // Escape at the prompt, then a failing pick: nothing changes, and the dialog comes back usable.
  host.queuePick(-1);
  dlg->btnMatchProp->userClick();
  host.failNextPicks = 1;
  dlg->btnMatchProp->userClick();
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_TRUE(dlg->Visible());
  EXPECT_EQ(gPicking, 0);
  EXPECT_EQ(text(dlg->txtLenAng), "150");
  // A member, then the stored connection: its values come in.
  host.queuePick(main);
  host.queuePick(connections().front());
  dlg->btnMatchProp->userClick();
  EXPECT_EQ(text(dlg->txtLenAng), "180");
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_NE(host.transcriptText().find("Selected item is not Connection."), std::string::npos);
}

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
