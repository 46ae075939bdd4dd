// Apply, OK, Close, Define new, Match properties, Settings, Hide, Help and Modify, in synchronous and asynchronous
// commands; the guards given back after a failing host call.
#include <algorithm>

#include "host/ZeLMEventSwitch.h"
#include "platform/com/ComError.h"
#include "platform/forms/ComboBox.h"
#include "tests/quistorben/stif_cle_bbw/frmQuistorbenBBWTestFixture.h"

namespace stifclebbwdlg {
namespace {

namespace act = forms::act;

using CommandsTest = DialogTest;

bool hasEvent(hostsim::Host& host, const std::string& prefix) {
  return std::any_of(host.events.begin(), host.events.end(),
                     [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
}

TEST_F(CommandsTest, SynchronousApplyTwiceKeepsOneConnectionAndOkCloses) {
  metricFrame();
  ASSERT_TRUE(createSync({act::setText("txtDistRows", "70 70"), act::click("BtnApply"), act::click("BtnApply"),
                          act::click("btnOK")})
                  .succeeded());
  EXPECT_FALSE(frmQuistorbenBBW::isLoaded());
  EXPECT_EQ(occurrences(printed(), "Generation of connection"), 3);
  ASSERT_EQ(connections().size(), 1u);
  const hostsim::ConnectionRecord& rec = host.model().connection(connections().front());
  EXPECT_TRUE(rec.finished);
  EXPECT_EQ(rec.parameters.at(19).toString(), "70 70");
  EXPECT_EQ(rec.parameters.at(21).toString(), "3");
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_TRUE(host.model().typeDefaults.at(kStifCleBBWDefaultsKey).saved);
}

TEST_F(CommandsTest, InvalidValuesReportIncorrectDataAndStoreNothing) {
  metricFrame();
  ASSERT_TRUE(createSync({act::setText("txtWidth", "12x"), act::click("BtnApply"), act::click("btnClose")})
                  .succeeded());
  EXPECT_NE(printed().find("Incorrect data"), std::string::npos);
  EXPECT_TRUE(connections().empty());
  EXPECT_EQ(host.model().typeDefaults.count(kStifCleBBWDefaultsKey) ? host.model().typeDefaults.at(kStifCleBBWDefaultsKey).saved : false,
            false);
}

TEST_F(CommandsTest, AsynchronousApplyPostsOkGeneratesAndCloses) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->BtnApply->userClick();
  EXPECT_TRUE(connections().empty()) << "nothing is generated before the host calls back";
  EXPECT_EQ(host.pendingCommands(), 1u);
  deliver();
  EXPECT_EQ(connections().size(), 1u);
  EXPECT_TRUE(dlg->Visible());
  dlg->btnOK->userClick();
  deliver();
  EXPECT_FALSE(frmQuistorbenBBW::isLoaded());
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_EQ(connections().size(), 1u);
}

TEST_F(CommandsTest, CloseGeneratesNothingAndEndsTheAsynchronousCommand) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->btnClose->userClick();
  EXPECT_FALSE(frmQuistorbenBBW::isLoaded());
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_TRUE(connections().empty());
}

TEST_F(CommandsTest, DefineNewTakesEveryFieldAndTheNextDialogStartsFromThem) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  // Fields no handler takes: the weld thickness and the hole.
  type(dlg->txtWeldMain, "6");
  type(dlg->txtHoleDiam, "19");
  dlg->btnDefNew->userClick();
  EXPECT_FALSE(frmQuistorbenBBW::isLoaded());
  EXPECT_EQ(host.endCommandCount, 0) << "Define new does not end the command";
  EXPECT_EQ(host.pendingCommands(), 1u);
  EXPECT_TRUE(connections().empty());
  host.queuePick(main);
  host.queuePick(secondary);
  deliver();
  auto next = frmQuistorbenBBW::loadedInstance();
  ASSERT_TRUE(next);
  EXPECT_EQ(text(next->txtWeldMain), "6");
  EXPECT_EQ(text(next->txtHoleDiam), "19");
}

TEST_F(CommandsTest, SynchronousDefineNewStartsTheNextCreateAfterTheShow) {
  metricFrame();
  host.queuePick(main);
  host.queuePick(secondary);
  ui.onShow("frmQuistorbenBBW", {act::click("btnDefNew")});
  ui.onShow("frmQuistorbenBBW", {act::click("btnOK")});
  ASSERT_TRUE(createSync({act::click("btnDefNew")}).succeeded());
  EXPECT_FALSE(frmQuistorbenBBW::isLoaded());
  EXPECT_EQ(connections().size(), 1u);
}

TEST_F(CommandsTest, ADefineNewThatStopsBeforeTheUnloadLeavesTheCommandToClose) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->Conn->DefServ = nullptr;  // the save fails
  dlg->btnDefNew->userClick();  // the failure is reported; the dialog stays open
  EXPECT_TRUE(frmQuistorbenBBW::isLoaded());
  EXPECT_EQ(dlg->DefNewPending, 0);
  EXPECT_EQ(gPicking, 0);
  dlg->btnClose->userClick();
  EXPECT_EQ(host.endCommandCount, 1) << "Close still ends the command";
}

TEST_F(CommandsTest, ModifyKeepsTheStoredRowsAndRebuildsWelded) {
  metricFrame();
  ASSERT_TRUE(createSync({act::setText("txtDistRows", "60 60"), act::setText("txtRowEdgeT", "50"),
                          act::click("btnOK")})
                  .succeeded());
  ASSERT_EQ(connections().size(), 1u);
  const int32_t idc = connections().front();
  const std::string bottom = host.model().connection(idc).parameters.at(20).toString();
  resetModuleState();
  auto dlg = modifyAsync(idc);
  ASSERT_TRUE(dlg);
  EXPECT_EQ(dlg->Conn->idc, idc);
  EXPECT_EQ(dlg->Conn->IDmaster, main);
  EXPECT_EQ(dlg->Conn->IdSlave, secondary);
  EXPECT_EQ(text(dlg->txtDistRows), "60 60");
  EXPECT_EQ(text(dlg->txtRowEdgeT), "50");
  EXPECT_EQ(dlg->Conn->ctDistRowEdgeB->Value().toString(), bottom);
  dlg->optWelded->userClick();
  dlg->BtnApply->userClick();
  deliver();
  dlg->btnOK->userClick();
  deliver();
  EXPECT_FALSE(frmQuistorbenBBW::isLoaded());
  ASSERT_EQ(connections().size(), 1u);
  const hostsim::ConnectionRecord& rec = host.model().connection(idc);
  EXPECT_EQ(rec.parameters.at(4).toString(), "True");
  int bolts = 0;
  for (int32_t id : rec.generated)
    if (host.model().isLive(id) && host.model().get(id).bolts) ++bolts;
  EXPECT_EQ(bolts, 0);
}

TEST_F(CommandsTest, MatchPropertiesRefusesOthersAndTakesAStifCleBBW) {
  metricFrame();
  ASSERT_TRUE(createSync({act::setText("txtWeldMain", "7"), act::click("btnOK")}).succeeded());
  const int32_t source = connections().front();
  const int32_t foreign = host.model().createConnection("C_TEST", "Quistorben#ConStifAngHor", {0, 0, 0});
  resetModuleState();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  // Escape: nothing changes, the dialog comes back with its events on.
  type(dlg->txtWeldMain, "5");
  host.queuePick(-1);
  dlg->btnMatchProp->userClick();
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_TRUE(dlg->Visible());
  EXPECT_EQ(gPicking, 0);
  EXPECT_EQ(text(dlg->txtWeldMain), "5");
  // A member, a connection of another type, then the StifCleBBW: its values come in.
  host.queuePick(main);
  host.queuePick(foreign);
  host.queuePick(source);
  dlg->btnMatchProp->userClick();
  EXPECT_NE(host.transcriptText().find("Selected item is not Connection."), std::string::npos);
  EXPECT_NE(host.transcriptText().find("Type of selected connection is diferent."), std::string::npos);
  EXPECT_EQ(text(dlg->txtWeldMain), "7");
  EXPECT_EQ(dlg->cboBoltDiam->Text(), "16");
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_TRUE(dlg->Visible());
}

TEST_F(CommandsTest, SettingsHideAndHelpBringTheDialogBack) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->btnSettings->userClick();
  EXPECT_TRUE(hasEvent(host, "BoltSettingsDialog"));
  EXPECT_TRUE(dlg->Visible());
  EXPECT_EQ(gPicking, 0);
  dlg->CommandButton1->userClick();
  EXPECT_TRUE(hasEvent(host, "HideUntilEscape"));
  EXPECT_NE(host.transcriptText().find("Press Escape for return connection form:"), std::string::npos);
  EXPECT_TRUE(dlg->Visible());
  EXPECT_EQ(gPicking, 0);
  dlg->btnHelp->userClick();
  EXPECT_TRUE(hasEvent(host, "ShowHelp"));
  EXPECT_TRUE(frmQuistorbenBBW::isLoaded());
}

TEST_F(CommandsTest, AFailingHostCallGivesTheGuardsBack) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  auto structure = dlg->StructServ;
  dlg->StructServ = nullptr;  // every recount now fails
  EXPECT_ANY_THROW(type(dlg->txtGap3, "12"));
  EXPECT_EQ(dlg->flagCanRecount, -1);
  dlg->optOneFlan->userClick();
  EXPECT_ANY_THROW(type(dlg->txtLength, "300"));
  EXPECT_EQ(dlg->flagCanRecount, -1);
  EXPECT_ANY_THROW(dlg->ApplyModification());
  EXPECT_TRUE(dlg->eventsOn());
  dlg->StructServ = structure;
  type(dlg->txtGap, "10");
  EXPECT_EQ(text(dlg->txtGap3), "10") << "the dialog still answers";
}

}  // namespace
}  // namespace stifclebbwdlg
