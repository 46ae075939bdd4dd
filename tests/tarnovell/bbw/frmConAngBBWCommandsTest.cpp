// Apply, OK, Close, Define new, Match properties and Modify, in synchronous and asynchronous commands.
#include "host/ZeLMParamValue.h"
#include "hostsim/SectionTable.h"
#include "hostsim/ZelkCommandCookieImpl.h"
#include "platform/com/ComError.h"
#include "frmConAngBBWTestFixture.h"
#include "tests/tarnovell/support/DialogCommandsTests.h"

namespace bbwdlg {
namespace {

namespace act = forms::act;

using CommandsTest = DialogTest;

constexpr tarnovelltest::DialogControls kControls{"BtnApply", "txtLenAng", 6, "12x"};
using BBWCommands = tarnovelltest::DialogCommandsCase<DialogTest, kControls>;

TEST_F(CommandsTest, CloseAfterApplyKeepsTheConnection) {
  metricFrame();
  ASSERT_TRUE(createSync({act::click("BtnApply"), act::click("btnClose")}).succeeded());
  EXPECT_EQ(connectionCount(), 1);
}

TEST_F(CommandsTest, DefineNewSavesTheValuesAndOpensTheNextDialogWithThem) {
  metricFrame();
  host.queuePick(main);
  host.queuePick(secondary);
  std::string nextLength;
  const auto read = act::run("read", [&](forms::UserForm&) {
    nextLength = frmConAngBBW::loadedInstance()->txtLenAng->Text();
  });
  ASSERT_TRUE(createSync({act::setText("txtLenAng", "150"), act::click("btnDefNew")}, {read}).succeeded());
  EXPECT_EQ(nextLength, "150");
  EXPECT_EQ(connectionCount(), 0) << "Define new generates nothing";

  // Asynchronous: the dialog closes without ending the command, and the posted command opens the next one.
  resetModuleState();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_EQ(text(dlg->txtLenAng), "150") << "the saved defaults apply to a new connection";
  type(dlg->txtLenAng, "160");
  host.queuePick(main);
  host.queuePick(secondary);
  const int32_t ended = host.endCommandCount;
  dlg->btnDefNew->userClick();
  EXPECT_FALSE(frmConAngBBW::isLoaded());
  EXPECT_EQ(host.endCommandCount, ended) << "the command goes on";
  dlg.reset();
  deliver();
  auto next = frmConAngBBW::loadedInstance();
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->Visible());
  EXPECT_EQ(text(next->txtLenAng), "160");
  EXPECT_EQ(next->DefNewPending, 0);
}

// Stored defaults holding a value the code cannot use (saved before such values were refused, or by another
// version): the dialog opens on its own defaults, says so once, and the stored defaults stay as they were.
TEST_F(CommandsTest, UnusableStoredDefaultsGiveWayToTheDialogsOwnDefaults) {
  const char* kFallBack = "The stored defaults cannot be used";
  struct Case {
    int32_t id;
    const char* stored;
    const char* caption;
  } cases[] = {{18, "abc", "Gap"}, {18, "99999", "Gap"}, {24, "1e400", "Edge distance"}};
  metricFrame();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.stored);
    const int built = connectionCount();
    auto& stored = host.model().typeDefaults["Tarnovell#TarnovellBBW"];
    stored = {};
    stored.saved = true;
    stored.parameters[6] = com::Variant(std::string("150"));
    stored.parameters[k.id] = com::Variant(std::string(k.stored));
    const auto before = stored.parameters;
    const std::size_t printedBefore = printed().size();
    resetModuleState();
    auto dlg = createAsync();
    ASSERT_TRUE(dlg);
    const std::string said = printed().substr(printedBefore);
    EXPECT_EQ(occurrences(said, kFallBack), 1) << said;
    EXPECT_NE(said.find(k.caption), std::string::npos) << said;
    EXPECT_EQ(text(dlg->txtLenAng), "120") << "the dialog's own default, not the stored 150";
    EXPECT_EQ(text(dlg->txtGap), "2");
    EXPECT_EQ(text(dlg->txtRows), "2");
    EXPECT_EQ(connectionCount(), built);
    const auto& after = host.model().typeDefaults.at("Tarnovell#TarnovellBBW").parameters;
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [id, value] : before) EXPECT_EQ(after.at(id).toString(), value.toString());
    // What opens on the dialog's defaults builds as a dialog opened without stored defaults would.
    dlg->btnOK->userClick();
    dlg.reset();
    deliver();
    EXPECT_EQ(connectionCount(), built + 1);
    EXPECT_EQ(occurrences(printed().substr(printedBefore), kFallBack), 1);
  }
}

// Usable stored defaults open as they always did: nothing is said.
TEST_F(CommandsTest, UsableStoredDefaultsOpenWithoutAWord) {
  metricFrame();
  auto& stored = host.model().typeDefaults["Tarnovell#TarnovellBBW"];
  stored.saved = true;
  stored.parameters[6] = com::Variant(std::string("150"));
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_EQ(text(dlg->txtLenAng), "150");
  EXPECT_EQ(printed().find("The stored defaults cannot be used"), std::string::npos);
}

// A stored connection with a cleat of 150 and the bolts welded to the main beam.
int32_t storedConnection(DialogTest& t) {
  auto dlg = t.createAsync();
  EXPECT_TRUE(dlg);
  DialogTest::type(dlg->txtLenAng, "150");
  dlg->optWeldMain->userClick();
  dlg->btnOK->userClick();
  dlg.reset();
  t.deliver();
  EXPECT_EQ(t.connectionCount(), 1);
  resetModuleState();
  return t.host.model().ids(hostsim::ObjectType::Connection).front();
}

TEST_F(CommandsTest, MatchPropertiesTakesOverAStoredConnectionsValues) {
  metricFrame();
  const int32_t idc = storedConnection(*this);
  // Asynchronous: a member is not a connection and is asked again; the connection's values are taken over.
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  type(dlg->txtLenAng, "130");
  host.queuePick(main);
  host.queuePick(idc);
  dlg->btnMatchProp->userClick();
  EXPECT_NE(prompts().find("Select Connection:"), std::string::npos);
  EXPECT_NE(host.transcriptText().find("Selected item is not Connection."), std::string::npos);
  EXPECT_EQ(text(dlg->txtLenAng), "150");
  EXPECT_TRUE(dlg->optWeldMain->isSelected());
  EXPECT_TRUE(dlg->Visible());
  EXPECT_TRUE(dlg->EventSwitch->EventsEnabled());
  EXPECT_EQ(gPicking, 0);
}

TEST_F(CommandsTest, FailedMatchPropertiesShowsAUsableDialogAgain) {
  metricFrame();
  const int32_t idc = storedConnection(*this);
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  // The bolt combos are bound again after the match; a failing host call there must not leave the dialog dead.
  type(dlg->txtLenAng, "130");
  dlg->cboBoltDiamSB->userChoose("20");
  const int32_t id = dlg->cboBoltDiamSB->Change.subscribe([] { throw com::ComError(com::E_FAIL, "show failed"); });
  host.queuePick(idc);
  dlg->btnMatchProp->userClick();
  dlg->cboBoltDiamSB->Change.unsubscribe(id);
  EXPECT_NE(printed().find("show failed"), std::string::npos) << "the failure is reported";
  EXPECT_TRUE(dlg->Visible());
  EXPECT_TRUE(dlg->EventSwitch->EventsEnabled());
  EXPECT_EQ(gPicking, 0);
  type(dlg->txtSecUpOff, "60");
  EXPECT_EQ(dlg->Conn->ctSecLowOff->NumericValue(), 300 - dlg->Conn->ctLenAng->NumericValue() - 60);
}

TEST_F(CommandsTest, SynchronousMatchPropertiesShowsTheDialogAgainModally) {
  metricFrame();
  const int32_t idc = storedConnection(*this);
  std::string taken;
  const auto read = act::run("read", [&](forms::UserForm&) {
    taken = frmConAngBBW::loadedInstance()->txtLenAng->Text();
  });
  ASSERT_TRUE(createSync({act::setText("txtLenAng", "130"), act::run("pick", [&](forms::UserForm&) {
                            host.queuePick(idc);
                          }),
                          act::click("btnMatchProp")},
                         {read, act::click("btnClose")})
                  .succeeded());
  EXPECT_EQ(taken, "150");
  EXPECT_FALSE(frmConAngBBW::isLoaded());
}

TEST_F(CommandsTest, ModifyOpensTheStoredConnectionAndApplyRegeneratesIt) {
  metricFrame();
  const int32_t idc = storedConnection(*this);
  host.selection = {idc};
  auto m = running = amacro(MacroCommand::Modify);
  ASSERT_TRUE(m->Run(host.newCookie(m), host.dorvApplication(), host.pvexApplication()).succeeded());
  auto dlg = frmConAngBBW::loadedInstance();
  ASSERT_TRUE(dlg);
  EXPECT_EQ(dlg->Conn->idc, idc);
  EXPECT_EQ(dlg->Conn->IDmaster, main);
  EXPECT_EQ(dlg->Conn->IdSlave, secondary);
  EXPECT_EQ(text(dlg->txtLenAng), "150");
  type(dlg->txtLenAng, "140");
  dlg->BtnApply->userClick();
  deliver();
  dlg->btnOK->userClick();
  dlg.reset();
  deliver();
  EXPECT_EQ(connectionCount(), 1);
  EXPECT_EQ(host.model().connection(idc).parameters.at(6).toDouble(), 140);
}

}  // namespace
}  // namespace bbwdlg

namespace bbwdlg {
namespace {

// A generation that fails (the secondary beam vanished under the open dialog) stores nothing, saves no defaults
// and is reported by its mode: an unregistered failure cancels the connection and closes the dialog.
TEST_F(CommandsTest, FailedGenerationStoresNothingAndIsReportedByItsMode) {
  for (const char* button : {"BtnApply", "btnOK"}) {
    SCOPED_TRACE(button);
    host.clearTranscript();
    metricFrame();
    ASSERT_TRUE(createSync({act::setText("txtLenAng", "150"), act::run("erase", [&](forms::UserForm&) {
                              host.model().erase(secondary);
                            }),
                            act::click(button)})
                    .succeeded());
    EXPECT_FALSE(frmConAngBBW::isLoaded());
    EXPECT_EQ(connectionCount(), 0);
    EXPECT_NE(printed().find("Canceling connection"), std::string::npos) << printed();
    EXPECT_FALSE(com::Err().pending());
  }
  // No defaults were saved: a new dialog opens with the bound defaults.
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_EQ(text(dlg->txtLenAng), "120");
}

}  // namespace
}  // namespace bbwdlg

namespace bbwdlg {
namespace {

// The buttons that hand the work to a host dialog or the drawing show the dialog again afterwards.
TEST_F(CommandsTest, HostDialogButtonsBringTheDialogBack) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  for (forms::CommandButton* button :
       {dlg->CommandButton1, dlg->btnDatabase, dlg->btnSettingsSB, dlg->btnSettingsMB, dlg->btnDASt_IW}) {
    SCOPED_TRACE(button->Name());
    button->userClick();
    EXPECT_TRUE(dlg->Visible());
    EXPECT_EQ(gPicking, 0);
    EXPECT_TRUE(dlg->EventSwitch->EventsEnabled());
  }
  EXPECT_NE(prompts().find("Press Escape for return connection form:"), std::string::npos);
  EXPECT_EQ(occurrences(prompts(), "Incorrect data - no Angle profile in pool."), 0);
}

TEST_F(CommandsTest, DatabaseLeavingNoCleatSectionClosesTheDialog) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  hostsim::SectionTable pool;
  pool.add(*hostsim::SectionTable::standard().find("IPE 300"));
  host.sections = &pool;
  dlg->btnDatabase->userClick();
  EXPECT_FALSE(frmConAngBBW::isLoaded());
  EXPECT_EQ(occurrences(prompts(), "Incorrect data - no Angle profile in pool."), 1);
  dlg.reset();
  host.sections = nullptr;
}

}  // namespace
}  // namespace bbwdlg

namespace tarnovelltest {
INSTANTIATE_TYPED_TEST_SUITE_P(BBW, DialogCommands, bbwdlg::BBWCommands);
}  // namespace tarnovelltest
