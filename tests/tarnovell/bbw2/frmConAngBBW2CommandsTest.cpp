// The dialog's buttons in both run modes: Apply, OK, Close, Define new, Match properties, Hide, Database and the bolt
// Settings, and a failed generation that stores nothing.
#include "host/ZeLMEventSwitch.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "tests/tarnovell/bbw2/frmConAngBBW2Fixture.h"
#include "tests/tarnovell/support/DialogCommandsTests.h"
#include "tests/tarnovell/support/FailingCope.h"

namespace bbw2dlg {
namespace {

using forms::act::click;

using tarnovelltest::FailingCope;
using forms::act::setText;

// Names the controls and values with which the shared DialogCommands suite drives this dialog; the
// suite is instantiated at the end of the file. It is used as a template argument, so it has to
// remain a constant expression.
constexpr tarnovelltest::DialogControls kControls{"btnApply", "txtFirstL1", 17, "abc"};
using BBW2Commands = tarnovelltest::DialogCommandsCase<DialogTest, kControls>;

TEST_F(DialogTest, AFailedGenerationStoresAndSavesNothing) {
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  // Swapped in once the dialog is open, so that opening works as usual and only the generation
  // started by Apply fails.
  dlg->Conn->struct_ = std::make_shared<FailingCope>(host);
  dlg->btnApply->userClick();
  // In the asynchronous mode the click alone does not finish the work; deliver lets the posted
  // command run, and the checks mean something only after it.
  deliver();
  // Both a missing entry and an entry not marked saved pass. The count comes first because at
  // throws on a missing key.
  EXPECT_FALSE(host.model().typeDefaults.count(kBBW2TypeKey) && host.model().typeDefaults.at(kBBW2TypeKey).saved);
  // The failed run may leave a connection object in the model, but it must be neither finished nor
  // carry parameters.
  for (int32_t id : host.model().ids(hostsim::ObjectType::Connection)) {
    EXPECT_FALSE(host.model().connection(id).finished);
    EXPECT_TRUE(host.model().connection(id).parameters.empty());
  }
  EXPECT_TRUE(frmConAngBBW2::loadedInstance());
}

TEST_F(DialogTest, DefineNewSavesTheFieldsAndStartsANewCreateAfterTheModalShow) {
  // The new Create finds no picks and ends; the defaults are the first dialog's fields.
  const com::HResult r = createSync({setText("txtFitFirstUp", "7"), click("btnDefNew")});
  EXPECT_TRUE(r.succeeded()) << r.description();
  EXPECT_EQ(connectionCount(), 0);
  ASSERT_TRUE(host.model().typeDefaults.count(kBBW2TypeKey));
  // One prompt belongs to the Create that opened the dialog and the other to the Create started by
  // Define new.
  EXPECT_EQ(occurrences(prompts(), "Select Main beam:"), 2);
  // The next Create starts from them.
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_EQ(dlg->txtFitFirstUp->Text(), "7");
}

// A Define new whose saving of the defaults fails is reported and leaves the dialog open with no flag of a new
// Create standing: a later Close ends the command.
TEST_F(DialogTest, AFailedDefineNewLeavesTheCommandForCloseToEnd) {
  const int32_t stored = createdConnection();
  ASSERT_NE(stored, 0);
  auto dlg = modifyAsync(stored);
  ASSERT_TRUE(dlg);
  // Modify has set this flag by now; the value is kept to show that the failed button leaves it as
  // it was.
  const int16_t editing = gEditExisting;
  auto defaults = dlg->Conn->DefServ;
  dlg->Conn->DefServ.reset();  // saving the defaults fails
  dlg->btnDefNew->userClick();
  // The service is put back so that the later Close runs on a complete connection object and only
  // the button above meets the failure.
  dlg->Conn->DefServ = defaults;
  // The failure leaves its error in the global error object, which would otherwise carry over into
  // the steps that follow.
  com::Err().Clear();
  EXPECT_TRUE(frmConAngBBW2::isLoaded());
  EXPECT_EQ(dlg->bDefineNew, 0);
  EXPECT_EQ(gPicking, 0);
  EXPECT_EQ(gEditExisting, editing);
  EXPECT_EQ(host.pendingCommands(), 0u) << "no new Create is posted";
  const int32_t ended = host.endCommandCount;
  dlg->btnClose->userClick();
  // Drops the test's own reference to the form before the end of the command is checked.
  dlg.reset();
  EXPECT_EQ(host.endCommandCount, ended + 1);
  EXPECT_EQ(gMacroEnv, nullptr);
}

TEST_F(DialogTest, CloseInAnAsynchronousCommandEndsTheCommand) {
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->btnClose->userClick();
  EXPECT_FALSE(frmConAngBBW2::loadedInstance());
  EXPECT_EQ(gDialogLoaded, 0);
  EXPECT_FALSE(gMacroCookie);
}

TEST_F(DialogTest, MatchPropertiesLoadsABBW2ConnectionAndRefusesOtherPicks) {
  auto first = createAsync();
  ASSERT_TRUE(first);
  // OK writes this 9 both into the stored connection and into the defaults, so the next dialog
  // already opens with it.
  first->txtFitFirstUp->userReplace("9");
  first->btnOK->userClick();
  deliver();
  ASSERT_EQ(connectionCount(), 1);
  const int32_t stored = host.model().ids(hostsim::ObjectType::Connection).back();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  ASSERT_EQ(dlg->txtFitFirstUp->Text(), "9");  // the defaults OK saved
  // Moves the field away from 9, so that the 9 expected after the match must have been loaded by
  // it.
  dlg->txtFitFirstUp->userReplace("3");
  // Both picks serve one click: the member is refused with a message and the prompt comes again,
  // then the connection is taken.
  host.queuePick(main);    // a member: not a connection
  host.queuePick(stored);  // the BBW2 connection
  dlg->btnMatchProp->userClick();
  EXPECT_NE(prompts().find("Selected item is not Connection."), std::string::npos);
  EXPECT_EQ(dlg->txtFitFirstUp->Text(), "9");
  EXPECT_TRUE(dlg->EventSwitch->EventsEnabled());
  EXPECT_EQ(gPicking, 0);
  // Escape: nothing loaded, the dialog comes back usable.
  dlg->txtFitFirstUp->userReplace("4");
  // Escape must keep the typed 4; a load would have brought back 9.
  host.queuePick(-1);
  dlg->btnMatchProp->userClick();
  EXPECT_EQ(dlg->txtFitFirstUp->Text(), "4");
  EXPECT_TRUE(dlg->Visible());
  EXPECT_TRUE(dlg->EventSwitch->EventsEnabled());
}

TEST_F(DialogTest, HideDatabaseAndSettingsShowTheDialogAgain) {
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->txtFitFirstUp->userReplace("6");
  dlg->btnHide->userClick();
  EXPECT_NE(prompts().find("Press Escape for return connection form:"), std::string::npos);
  EXPECT_TRUE(dlg->Visible());
  EXPECT_EQ(dlg->txtFitFirstUp->Text(), "6");
  EXPECT_EQ(gPicking, 0);
  // Each of these buttons hides the dialog or opens something over it, so visibility and the
  // picking flag are checked after every click, with the button's name in the message.
  for (forms::CommandButton* b : {dlg->btnSettingsFirst, dlg->btnSettingsSecond, dlg->btnSettingsMain,
                                  dlg->btnDatabase}) {
    b->userClick();
    EXPECT_TRUE(dlg->Visible()) << b->Name();
    EXPECT_EQ(gPicking, 0) << b->Name();
  }
}

// A new Create lays a reset section's lines once; coming back from Hide keeps what the user made of them since.
TEST_F(DialogTest, ShowingAgainKeepsTheLinesOfANewCreate) {
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  // Two distances make three bolts, which is why the row count is expected to read 3 after Hide.
  dlg->txtFirstRowMiddle->userReplace("40 40");
  dlg->txtMainRowMiddleRC->userReplace("30 30 30");
  dlg->btnHide->userClick();
  EXPECT_EQ(dlg->txtFirstRowMiddle->Text(), "40 40");
  EXPECT_EQ(dlg->txtRowFirst->Text(), "3");
  EXPECT_EQ(dlg->txtMainRowMiddleRC->Text(), "30 30 30");
}

TEST_F(DialogTest, ModifyOpensTheStoredConnectionsValues) {
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  // The section, row count and weld option are changed before OK, so that the dialog opened by
  // Modify has to take them from the stored connection.
  dlg->cboFirstProfileType->userChoose("L 90x9");
  dlg->txtRowFirst->userReplace("3");
  dlg->optWeldMain->userClick();
  dlg->btnOK->userClick();
  deliver();
  ASSERT_EQ(connectionCount(), 1);
  const int32_t stored = host.model().ids(hostsim::ObjectType::Connection).back();
  auto edit = modifyAsync(stored);
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->cboFirstProfileType->Text(), "L 90x9");
  EXPECT_EQ(edit->txtRowFirst->Text(), "3");
  EXPECT_TRUE(edit->optWeldMain->isSelected());
  // With this flag at 0 the stored bolt lines are shown as they are and not laid anew as for a
  // reset section.
  EXPECT_EQ(edit->bFirstCleatReset, 0);
  EXPECT_EQ(edit->Conn->ConnectId, stored);
  edit->btnApply->userClick();
  deliver();
  // Apply in Modify builds the same connection again and adds no second one.
  EXPECT_EQ(connectionCount(), 1);
}

}  // namespace
}  // namespace bbw2dlg

namespace bbw2dlg {
namespace {

TEST_F(DialogTest, MatchPropertiesRefusesAConnectionOfAnotherType) {
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  // Created directly in the model, since only its type name matters: it is a connection, but not
  // of this dialog's type.
  const int32_t other = host.model().createConnection("C_BBW", "Tarnovell#TarnovellBBW", {3000, 0, 0});
  dlg->txtFitFirstUp->userReplace("4");
  host.queuePick(other);
  // A refused pick leads to a new prompt, so Escape is queued to end the picking.
  host.queuePick(-1);
  dlg->btnMatchProp->userClick();
  EXPECT_NE(prompts().find("Type of selected connection is diferent."), std::string::npos);
  EXPECT_EQ(dlg->txtFitFirstUp->Text(), "4");
  EXPECT_TRUE(dlg->Visible());
}

TEST_F(DialogTest, TheImperialDialogLaysItsDefaultLayoutUnrounded) {
  // The units and the design code are set before the dialog opens, because it takes its precision
  // while loading.
  host.setMeasurement(0);
  host.model().designCode = "AISC";
  // Replaces the fixture's metric beams; picks() queues these same fields, so the Create below
  // picks the inch sections.
  main = addMember("W16X40", {0, 0, 0}, {240, 0, 0});
  first = addMember("W12X26", {120, -160, 0}, {120, -0.16, 0});
  second = addMember("W12X26", {120, 0.16, 0}, {120, 160, 0});
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_EQ(dlg->uniPrec, 2);
  dlg->cboFirstProfileType->userChoose("L3X3X1/4");
  // The list is emptied first, because a count typed over an empty list lays the default two
  // bolts. On the leg of 3 that is a quarter, a half and a quarter: 0.75 + 1.5 + 0.75 = 3, with no
  // rounding to whole units as in metric.
  dlg->txtFirstColMidle->userReplace("");
  dlg->txtColFirst->userReplace("2");
  EXPECT_EQ(dlg->txtFirstColLeft->Text(), "0.75");
  EXPECT_EQ(dlg->txtFirstColMidle->Text(), "1.5");
  EXPECT_EQ(dlg->txtFirstColRight->Text(), "0.75");
}

}  // namespace
}  // namespace bbw2dlg

namespace bbw2dlg {
namespace {

TEST_F(DialogTest, AFailingMatchPropertiesShowsAUsableDialogAgain) {
  const int32_t stored = createdConnection();
  ASSERT_NE(stored, 0);
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  // Removed only after the stored connection has been made and the dialog opened, so that the
  // failure falls within the match.
  dlg->Conn->utils.reset();  // reading the picked connection's parameters fails
  host.queuePick(stored);
  dlg->btnMatchProp->userClick();
  EXPECT_TRUE(dlg->Visible());
  EXPECT_TRUE(dlg->EventSwitch->EventsEnabled());
  EXPECT_EQ(gPicking, 0);
  // The handlers work again.
  dlg->cboFirstProfileType->userChoose("L 100x10");
  // The far edge is worked out by the change handlers: the leg of 100 less the spacing of 50
  // leaves 25 on each side. Handlers still switched off would leave the old edge.
  dlg->txtFirstColMidle->userReplace("50");
  EXPECT_EQ(dlg->txtFirstColLeft->Text(), "25");
}

TEST_F(DialogTest, ApplyModificationLeavesTheHandlersSwitchedOn) {
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->ApplyModification();
  EXPECT_TRUE(dlg->EventSwitch->EventsEnabled());
}

}  // namespace
}  // namespace bbw2dlg

namespace bbw2dlg {
namespace {

TEST_F(DialogTest, SynchronousModifyRebuildsTheSelectedConnectionThroughTheDialog) {
  const int32_t stored = createdConnection();
  ASSERT_NE(stored, 0);
  running.reset();
  host.selection = {stored};
  // The clicks are registered before Run because the modal show plays them and blocks until the
  // dialog is closed.
  ui.onShow("frmConAngBBW2", {forms::act::click("optWeldMain"), forms::act::click("btnOK")});
  // The overload without a cookie is the synchronous one, so the rebuilt connection can be checked
  // as soon as it returns.
  const com::HResult r = NewConnectionMacro(ConnectionType::BBW2, MacroCommand::Modify)
                             ->Run(host.dorvApplication(), host.pvexApplication());
  EXPECT_TRUE(r.succeeded()) << r.description();
  EXPECT_EQ(connectionCount(), 1);
  EXPECT_FALSE(frmConAngBBW2::loadedInstance());
  int welds = 0;
  // The list may still name parts that the rebuild deleted, so isLive is asked before get.
  for (int32_t id : host.model().connection(stored).generated)
    if (host.model().isLive(id) && host.model().get(id).type == hostsim::ObjectType::Weld) ++welds;
  EXPECT_EQ(welds, 4);
}

}  // namespace
}  // namespace bbw2dlg

namespace tarnovelltest {
// Googletest requires a typed suite to be instantiated in the namespace that defines it, hence the
// step out of bbw2dlg.
INSTANTIATE_TYPED_TEST_SUITE_P(BBW2, DialogCommands, bbw2dlg::BBW2Commands);
}  // namespace tarnovelltest
