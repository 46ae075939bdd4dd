// Apply, OK, Close and Define new through the suite every stiffener dialog shares; invalid values, Close alone, Define
// new in a synchronous command and one that stops, Modify, Match properties, Settings, Hide and Help; the guards
// given back after a failing host call.
#include <algorithm>

#include "host/ZeLMEventSwitch.h"
#include "platform/com/ComError.h"
#include "platform/forms/ComboBox.h"
#include "tests/quistorben/stif_cle_bbw/frmQuistorbenBBWTestFixture.h"
#include "tests/quistorben/support/StiffenerDialogTypeTests.h"

namespace stifclebbwdlg {
namespace {

namespace act = forms::act;

using CommandsTest = DialogTest;

// rfind with position 0 can match only at the start of the event, so text that follows the prefix
// does not matter, while a prefix found further in does not count.
bool hasEvent(hostsim::Host& host, const std::string& prefix) {
  return std::any_of(host.events.begin(), host.events.end(),
                     [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
}

TEST_F(CommandsTest, InvalidValuesReportIncorrectDataAndStoreNothing) {
  metricFrame();
  ASSERT_TRUE(createSync({act::setText("txtWidth", "12x"), act::click("BtnApply"), act::click("btnClose")})
                  .succeeded());
  EXPECT_NE(printed().find("Incorrect data"), std::string::npos);
  EXPECT_TRUE(connections().empty());
  // A missing entry counts as not saved; the count comes first because at() throws on a key that
  // is not there.
  EXPECT_EQ(host.model().typeDefaults.count(kStifCleBBWDefaultsKey) ? host.model().typeDefaults.at(kStifCleBBWDefaultsKey).saved : false,
            false);
}

// A cope the field leaves too shallow for the secondary's upper flange is refused at Apply as the stored set is;
// the dialog's own default (48) builds.
TEST_F(CommandsTest, ACopeThatLeavesTheFlangeInTheStiffenersWayIsRefusedAtApply) {
  metricFrame();
  ASSERT_TRUE(createSync({act::setText("txtGap2", "10"), act::click("BtnApply"), act::setText("txtGap2", "48"),
                          act::click("btnOK")})
                  .succeeded());
  EXPECT_NE(printed().find("Fit type, Gap 2: allowed 37 .. 32767, for the cope to take the secondary beam's upper "
                           "flange off where the stiffener stands (value \"10\")"),
            std::string::npos)
      << printed();
  // The script presses Apply with 10 and then OK with 48, so a count of one shows that the refused
  // Apply left no connection behind.
  EXPECT_EQ(connections().size(), 1u);
}

TEST_F(CommandsTest, CloseGeneratesNothingAndEndsTheAsynchronousCommand) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->btnClose->userClick();
  EXPECT_FALSE(frmQuistorbenBBW::isLoaded());
  // Exactly one: the asynchronous command must be ended by Close, and must not be ended a second
  // time by the unload.
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_TRUE(connections().empty());
}

TEST_F(CommandsTest, SynchronousDefineNewStartsTheNextCreateAfterTheShow) {
  metricFrame();
  // Picks and show scripts are queued before the run, because createSync returns only when the
  // whole chain of dialogs is over. The picks go main beam first, then secondary.
  host.queuePick(main);
  host.queuePick(secondary);
  ui.onShow("frmQuistorbenBBW", {act::click("btnDefNew")});
  ui.onShow("frmQuistorbenBBW", {act::click("btnOK")});
  ASSERT_TRUE(createSync({act::click("btnDefNew")}).succeeded());
  EXPECT_FALSE(frmQuistorbenBBW::isLoaded());
  // Only the OK builds: a Define new that also generated its connection would bring the count
  // above one.
  EXPECT_EQ(connections().size(), 1u);
}

TEST_F(CommandsTest, ADefineNewThatStopsBeforeTheUnloadLeavesTheCommandToClose) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  // Without the defaults service Define new stops part way, after it may have set its marks but
  // before the dialog is unloaded.
  dlg->Conn->DefServ = nullptr;  // the save fails
  dlg->btnDefNew->userClick();  // the failure is reported; the dialog stays open
  EXPECT_TRUE(frmQuistorbenBBW::isLoaded());
  // Both marks have to be back at 0 although the handler was cut short; Close then ends the
  // command as usual instead of leaving that to a next create.
  EXPECT_EQ(dlg->DefNewPending, 0);
  EXPECT_EQ(gPicking, 0);
  dlg->btnClose->userClick();
  EXPECT_EQ(host.endCommandCount, 1) << "Close still ends the command";
}

TEST_F(CommandsTest, ModifyKeepsTheStoredRowsAndRebuildsWelded) {
  metricFrame();
  auto dlg =
      modifyStored({act::setText("txtDistRows", "60 60"), act::setText("txtRowEdgeT", "50"), act::click("btnOK")});
  ASSERT_TRUE(dlg);
  const int32_t idc = dlg->Conn->idc;
  // Index 20 of the stored parameters is the bottom row edge. It is read here to be compared with
  // the dialog's value, which must not be recomputed from the rows and top edge typed above.
  const std::string bottom = host.model().connection(idc).parameters.at(20).toString();
  EXPECT_EQ(text(dlg->txtDistRows), "60 60");
  EXPECT_EQ(text(dlg->txtRowEdgeT), "50");
  EXPECT_EQ(dlg->Conn->ctDistRowEdgeB->Value().toString(), bottom);
  dlg->optWelded->userClick();
  applyAndOk(*dlg);
  const hostsim::ConnectionRecord& rec = host.model().connection(idc);
  // Index 4 is the welded flag, stored as text. The rebuilt connection must also have no live
  // bolts left, which is the first number of the pair.
  EXPECT_EQ(rec.parameters.at(4).toString(), "True");
  EXPECT_EQ(liveBoltsAndWelds(rec).first, 0);
}

TEST_F(CommandsTest, MatchPropertiesRefusesOthersAndTakesAStifCleBBW) {
  metricFrame();
  ASSERT_TRUE(createSync({act::setText("txtWeldMain", "7"), act::click("btnOK")}).succeeded());
  const int32_t source = connections().front();
  const int32_t foreign = host.model().createConnection("C_TEST", "Quistorben#ConStifAngHor", {0, 0, 0});
  // Clears what the first command left in the module, so the dialog below opens as in a new
  // command while both connections stay in the model.
  resetModuleState();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  // Escape: nothing changes, the dialog comes back with its events on.
  type(dlg->txtWeldMain, "5");
  // -1 is the pick that plays Escape.
  host.queuePick(-1);
  dlg->btnMatchProp->userClick();
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_TRUE(dlg->Visible());
  EXPECT_EQ(gPicking, 0);
  EXPECT_EQ(text(dlg->txtWeldMain), "5");
  // A member, a connection of another type, then the StifCleBBW: its values come in.
  host.queuePick(main);
  // One click uses up all three picks: after each refusal the handler asks again, until a
  // connection of its own type is picked.
  host.queuePick(foreign);
  host.queuePick(source);
  dlg->btnMatchProp->userClick();
  EXPECT_NE(host.transcriptText().find("Selected item is not Connection."), std::string::npos);
  EXPECT_NE(host.transcriptText().find("Type of selected connection is diferent."), std::string::npos);
  // The field held 5 since the Escape step, so 7 can only have come from the source connection.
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
  // The button hands control to the host for a while; gPicking must be 0 again once the dialog is
  // back, here and after Hide below.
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
  // Kept so that the service can be put back at the end, to show that the same dialog still works.
  auto structure = dlg->StructServ;
  dlg->StructServ = nullptr;  // every recount now fails
  EXPECT_ANY_THROW(type(dlg->txtGap3, "12"));
  // -1 is True in the VB manner: the recount guard is open again although the handler left by an
  // exception. Left closed, it would keep later edits from recounting.
  EXPECT_EQ(dlg->flagCanRecount, -1);
  // The length field is open to typing only with one flange, so the option has to change before
  // txtLength can reach its handler.
  dlg->optOneFlan->userClick();
  EXPECT_ANY_THROW(type(dlg->txtLength, "300"));
  EXPECT_EQ(dlg->flagCanRecount, -1);
  EXPECT_ANY_THROW(dlg->ApplyModification());
  // ApplyModification must turn the events back on even when it throws, or the dialog would no
  // longer react to its fields.
  EXPECT_TRUE(dlg->eventsOn());
  dlg->StructServ = structure;
  type(dlg->txtGap, "10");
  EXPECT_EQ(text(dlg->txtGap3), "10") << "the dialog still answers";
}

}  // namespace
}  // namespace stifclebbwdlg

// Instantiates the shared dialog suite for this type. It stands outside the namespaces, hence the
// qualified name of the type.
STIFFENER_DIALOG_TYPE_TESTS(StifCleBBW, stifclebbwdlg::StifCleBBWType)
