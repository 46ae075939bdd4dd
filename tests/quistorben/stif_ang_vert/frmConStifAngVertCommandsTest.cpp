// Apply, OK, Close, Define new, Match properties and Modify, in synchronous and asynchronous commands; a failed
// generation, a failed Match properties and an empty section pool.
#include <algorithm>
#include <utility>

#include "host/ZeLMEventSwitch.h"
#include "hostsim/ZeLMRegenSessionImpl.h"
#include "platform/com/ComError.h"
#include "tests/quistorben/stif_ang_vert/frmConStifAngVertTestFixture.h"

namespace stifangvertdlg {
namespace {

namespace act = forms::act;

using CommandsTest = DialogTest;

TEST_F(CommandsTest, SynchronousApplyTwiceKeepsOneConnectionAndOkCloses) {
  metricFrame();
  ASSERT_TRUE(createSync({act::setText("txtLenAng", "200"), act::click("BtnApply"), act::click("BtnApply"),
                          act::setText("txtDistRows", "70 70"), act::click("btnOK")})
                  .succeeded());
  EXPECT_FALSE(frmConStifAngVert::isLoaded());
  EXPECT_EQ(occurrences(printed(), "Generation of connection"), 3);
  ASSERT_EQ(connections().size(), 1u);
  const hostsim::ConnectionRecord& rec = host.model().connection(connections().front());
  EXPECT_TRUE(rec.finished);
  EXPECT_EQ(rec.parameters.at(24).toString(), "70 70");
  EXPECT_EQ(rec.parameters.at(9).toDouble(), 200);
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_TRUE(host.model().typeDefaults.at(kStifAngVertTypeKey).saved);
}

TEST_F(CommandsTest, OkWithInvalidValuesReportsAndStillCloses) {
  metricFrame();
  ASSERT_TRUE(createSync({act::setText("txtLenAng", "12x"), act::click("btnOK")}).succeeded());
  EXPECT_NE(printed().find("Incorrect data"), std::string::npos);
  EXPECT_FALSE(frmConStifAngVert::isLoaded());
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
  EXPECT_FALSE(frmConStifAngVert::isLoaded());
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_EQ(connections().size(), 1u);
}

TEST_F(CommandsTest, DefineNewSavesTheValuesWithoutGeneratingAndTheNextDialogStartsFromThem) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  type(dlg->txtLenAng, "160");
  dlg->btnDefNew->userClick();
  EXPECT_FALSE(frmConStifAngVert::isLoaded());
  EXPECT_EQ(host.endCommandCount, 0) << "Define new does not end the command";
  EXPECT_TRUE(connections().empty());
  host.queuePick(main);
  host.queuePick(secondary);
  deliver();
  auto next = frmConStifAngVert::loadedInstance();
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
  dlg->chkReverse->userClick();
  dlg->optWelded->userClick();
  dlg->BtnApply->userClick();
  deliver();
  dlg->btnOK->userClick();
  deliver();
  EXPECT_FALSE(frmConStifAngVert::isLoaded());
  ASSERT_EQ(connections().size(), 1u);
  const hostsim::ConnectionRecord& rec = host.model().connection(idc);
  EXPECT_EQ(rec.parameters.at(18).toString(), "True");
  EXPECT_EQ(rec.parameters.at(15).toString(), "True");
  EXPECT_EQ(rec.parameters.at(4).toString(), "True");
  EXPECT_EQ(rec.parameters.at(43).toString(), "0");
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


TEST_F(CommandsTest, FailedGenerationIsReportedAndStoresNothing) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  // No location: the plate cannot be placed. The session is given back.
  dlg->Conn->ctLeft->Text(com::Variant("False"));
  dlg->optLeft->setSelected(false);
  dlg->BtnApply->userClick();
  deliver();
  // Reported as an error, the command's changes undone: nothing stays, nothing is stored or saved.
  EXPECT_NE(host.transcriptText().find("no single common point"), std::string::npos);
  EXPECT_NE(host.transcriptText().find("Canceling connection"), std::string::npos);
  EXPECT_TRUE(connections().empty());
  EXPECT_FALSE(host.model().typeDefaults.count(kStifAngVertTypeKey) &&
               host.model().typeDefaults.at(kStifAngVertTypeKey).saved);
  auto session = host.activeSession.lock();
  EXPECT_TRUE(!session || session->finished());
}

TEST_F(CommandsTest, MatchPropertiesThatFailsComesBackUsable) {
  metricFrame();
  ASSERT_TRUE(createSync({act::click("btnOK")}).succeeded());
  resetModuleState();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  // The stored connection is picked, but its values cannot be read (the connection object has lost its utilities).
  host.queuePick(connections().front());
  auto utils = std::exchange(dlg->Conn->utils, nullptr);
  dlg->btnMatchProp->userClick();
  dlg->Conn->utils = utils;
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_TRUE(dlg->Visible());
  EXPECT_EQ(gPicking, 0);
  type(dlg->txtLowOff, "40");
  EXPECT_EQ(text(dlg->txtUpOff), "160");
}

}  // namespace
}  // namespace stifangvertdlg

namespace stifangvertdlg {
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
}  // namespace stifangvertdlg
