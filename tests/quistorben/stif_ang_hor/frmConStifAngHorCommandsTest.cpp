// Apply, OK, Close, Define new, Match properties and Modify, in synchronous and asynchronous commands.
#include <algorithm>

#include "host/ZeLMEventSwitch.h"
#include "platform/com/ComError.h"
#include "tests/quistorben/stif_ang_hor/frmConStifAngHorTestFixture.h"

namespace stifanghordlg {
namespace {

namespace act = forms::act;

using CommandsTest = DialogTest;

TEST_F(CommandsTest, SynchronousApplyTwiceKeepsOneConnectionAndOkCloses) {
  metricFrame();
  ASSERT_TRUE(createSync({act::setText("txtLenAng", "200"), act::click("BtnApply"), act::click("BtnApply"),
                          act::setText("txtDistColumns", "70 70"), act::click("btnOK")})
                  .succeeded());
  EXPECT_FALSE(frmConStifAngHor::isLoaded());
  EXPECT_EQ(occurrences(printed(), "Generation of connection"), 3);
  ASSERT_EQ(connections().size(), 1u);
  const hostsim::ConnectionRecord& rec = host.model().connection(connections().front());
  EXPECT_TRUE(rec.finished);
  EXPECT_EQ(rec.parameters.at(24).toString(), "70 70");
  EXPECT_EQ(rec.parameters.at(11).toDouble(), 200);
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_TRUE(host.model().typeDefaults.at(kStifAngHorTypeKey).saved);
}

TEST_F(CommandsTest, OkWithInvalidValuesReportsAndStillCloses) {
  metricFrame();
  ASSERT_TRUE(createSync({act::setText("txtLenAng", "12x"), act::click("btnOK")}).succeeded());
  EXPECT_NE(printed().find("Incorrect data"), std::string::npos);
  EXPECT_FALSE(frmConStifAngHor::isLoaded());
  EXPECT_TRUE(connections().empty());
}

TEST_F(CommandsTest, AsynchronousApplyPostsAndCloseEndsTheCommand) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->BtnApply->userClick();
  EXPECT_TRUE(connections().empty()) << "nothing is generated before the host calls back";
  EXPECT_EQ(host.pendingCommands(), 1u);
  deliver();
  EXPECT_EQ(connections().size(), 1u);
  EXPECT_TRUE(dlg->Visible());
  dlg->btnClose->userClick();
  EXPECT_FALSE(frmConStifAngHor::isLoaded());
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_EQ(connections().size(), 1u);
}

TEST_F(CommandsTest, DefineNewSavesTheValuesWithoutGeneratingAndTheNextDialogStartsFromThem) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  type(dlg->txtLenAng, "160");
  dlg->btnDefNew->userClick();
  EXPECT_FALSE(frmConStifAngHor::isLoaded());
  EXPECT_EQ(host.endCommandCount, 0) << "Define new does not end the command";
  EXPECT_TRUE(connections().empty());
  host.queuePick(main);
  host.queuePick(secondary);
  deliver();
  auto next = frmConStifAngHor::loadedInstance();
  ASSERT_TRUE(next);
  EXPECT_EQ(text(next->txtLenAng), "160");
}

TEST_F(CommandsTest, ModifyOpensTheStoredConnectionAndRebuildsIt) {
  metricFrame();
  ASSERT_TRUE(createSync({act::click("btnOK")}).succeeded());
  ASSERT_EQ(connections().size(), 1u);
  const int32_t idc = connections().front();
  resetModuleState();
  // Another pair picked since must not decide the stored connection's members.
  auto dlg = modifyAsync(idc);
  ASSERT_TRUE(dlg);
  EXPECT_EQ(dlg->Conn->idc, idc);
  EXPECT_EQ(dlg->Conn->IDmaster, main);
  EXPECT_EQ(dlg->Conn->IdSlave, secondary);
  dlg->optRight->userClick();
  dlg->optWeldBoth->userClick();
  dlg->BtnApply->userClick();
  deliver();
  dlg->btnOK->userClick();
  deliver();
  EXPECT_FALSE(frmConStifAngHor::isLoaded());
  ASSERT_EQ(connections().size(), 1u);
  const hostsim::ConnectionRecord& rec = host.model().connection(idc);
  EXPECT_EQ(rec.parameters.at(5).toString(), "True");
  EXPECT_EQ(rec.parameters.at(39).toString(), "True");
  int bolts = 0, welds = 0;
  for (int32_t id : rec.generated) {
    if (!host.model().isLive(id)) continue;
    bolts += host.model().get(id).bolts ? 1 : 0;
    welds += host.model().get(id).weld ? 1 : 0;
  }
  EXPECT_EQ(bolts, 0);
  EXPECT_EQ(welds, 3);
}

TEST_F(CommandsTest, MatchPropertiesEscapedOrFailedShowsTheDialogAgainWithEventsOn) {
  metricFrame();
  ASSERT_TRUE(createSync({act::setText("txtLenAng", "180"), act::click("btnOK")}).succeeded());
  resetModuleState();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  // Escape at the first prompt: nothing changes.
  host.queuePick(-1);
  dlg->btnMatchProp->userClick();
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_TRUE(dlg->Visible());
  EXPECT_EQ(gPicking, 0);
  EXPECT_EQ(text(dlg->txtLenAng), "180") << "the saved defaults";
  // A member, then the stored connection: its values come in.
  type(dlg->txtLenAng, "150");
  host.queuePick(main);
  host.queuePick(connections().front());
  dlg->btnMatchProp->userClick();
  EXPECT_EQ(text(dlg->txtLenAng), "180");
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_NE(host.transcriptText().find("Selected item is not Connection."), std::string::npos);
}

}  // namespace
}  // namespace stifanghordlg

namespace stifanghordlg {
namespace {

TEST_F(CommandsTest, AParameterSourceIsReadOnceIntoTheNextOpening) {
  metricFrame();
  ASSERT_TRUE(createSync({act::setText("txtLenAng", "240"), act::click("btnOK")}).succeeded());
  const int32_t source = connections().front();
  // Other defaults saved since: the source's values win for one opening.
  ASSERT_TRUE(createSync({act::setText("txtLenAng", "120"), act::click("btnDefNew")}).succeeded());
  resetModuleState();
  gParamSourceId = source;
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_EQ(text(dlg->txtLenAng), "240");
  EXPECT_EQ(gParamSourceId, 0);
}

}  // namespace
}  // namespace stifanghordlg
