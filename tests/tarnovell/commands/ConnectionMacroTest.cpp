// The macro classes: RunCmd, Activate, notifications, the asynchronous Run's failure, registration.
#include "CommandTestFixture.h"

#include "platform/com/ClassRegistry.h"

using namespace cmdtest;

namespace {

class MacroTest : public CommandTest {
 protected:
  std::shared_ptr<host::ZelkAMacro> m;
  std::shared_ptr<hostsim::ZelkCommandCookieImpl> cookie;

  // An asynchronous Create of the type with its dialog open.
  void openDialog(ConnectionType t) {
    host.queuePick(main);
    host.queuePick(secondary);
    m = amacro(t, MacroCommand::Create);
    cookie = runAsync(m);
    ASSERT_TRUE(loadedDialog(t));
    calls().clear();
  }
  std::shared_ptr<forms::UserForm> loadedDialog(ConnectionType t) {
    return ConnectionTypeTable::row(t).loadedDialog();
  }
};

}  // namespace

TEST_F(MacroTest, ApplyKeepsTheDialogOpenAndTheCommandRunning) {
  openDialog(ConnectionType::BBW);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(m->RunCmd(host::ZelkAMacro::cmdApply, nullptr, nullptr).succeeded());
  EXPECT_EQ(calls(), (std::vector<std::string>{"onApply", "onApply"}));
  EXPECT_EQ(ui.logOf("Repaint").size(), 2u);
  EXPECT_TRUE(loadedDialog(ConnectionType::BBW));
  EXPECT_TRUE(cookie->running());
}

TEST_F(MacroTest, WrongCommandIndexShowsItsBoxAndChangesNothing) {
  openDialog(ConnectionType::BBW);
  for (int32_t idx : {0, 4, -1}) EXPECT_TRUE(m->RunCmd(idx, nullptr, nullptr).succeeded());
  ASSERT_EQ(ui.msgBoxes().size(), 3u);
  for (const auto& box : ui.msgBoxes()) {
    EXPECT_EQ(box.prompt, "Wrong macro command index!");
    EXPECT_EQ(box.title, "Tarnovell1");
    EXPECT_EQ(box.icon(), 0);
  }
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(loadedDialog(ConnectionType::BBW));
  EXPECT_TRUE(cookie->running());
}

TEST_F(MacroTest, AFailingApplyIsShownInABoxAndLeavesNothingPending) {
  openDialog(ConnectionType::BBW);
  behaviour().onApply = [] { throw com::ComError(com::E_FAIL, "boom"); };
  EXPECT_TRUE(m->RunCmd(host::ZelkAMacro::cmdApply, nullptr, nullptr).succeeded());
  ASSERT_EQ(ui.msgBoxes().size(), 1u);
  // The host's text, led by what was not built and where: the members the Create picked.
  EXPECT_EQ(ui.msgBoxes()[0].prompt,
            "Error in ZelkAMacro_RunCmd: The connection of members 1 and 2 was not built: boom");
  EXPECT_FALSE(com::Err().pending());
  EXPECT_TRUE(loadedDialog(ConnectionType::BBW));
  EXPECT_TRUE(cookie->running());
}

// BCW (second RunCmd variant) checks for errors after Apply too: a registered error of the closing mode closes the
// dialog, which ends the command.
TEST_F(MacroTest, ApplyOfTheSecondVariantHandsThePendingErrorToTheRegistry) {
  openDialog(ConnectionType::BCW);
  behaviour().onApply = [] { com::Err().set(com::ComError(common::frmErrors::ToErrorNumber(12), "no angles")); };
  m->RunCmd(host::ZelkAMacro::cmdApply, nullptr, nullptr);
  EXPECT_NE(printed().find("no angles"), std::string::npos);
  EXPECT_FALSE(loadedDialog(ConnectionType::BCW));
  EXPECT_TRUE(cookie->finished());
  EXPECT_FALSE(bound());
}

TEST_F(MacroTest, DefineNewRunsTheCreateDriverAgainInTheSameCommand) {
  openDialog(ConnectionType::BBW);
  const std::size_t groups = host.model().closedUndoGroups();
  // The dialog's Define new has saved its values and unloaded itself without ending the command.
  gAMacroMode = 0;
  forms::Unload(*loadedDialog(ConnectionType::BBW));
  gAMacroMode = -1;
  host.clearTranscript();
  const int32_t other = addMember("IPE 200", {1000, 0, 0}, {1000, 3000, 0});
  host.queuePick(main);
  host.queuePick(other);
  EXPECT_TRUE(m->RunCmd(host::ZelkAMacro::cmdDefNew, nullptr, nullptr).succeeded());
  EXPECT_EQ(prompts(), "Select Main beam:Select Secondary beam:");
  EXPECT_EQ(gSecondPickId, other);
  EXPECT_TRUE(loadedDialog(ConnectionType::BBW));
  EXPECT_TRUE(cookie->running());
  // Define new is an undo step of its own: the first dialog's group is closed, the new one alone is open.
  EXPECT_EQ(host.model().undoDepth(), 1);
  EXPECT_EQ(host.model().closedUndoGroups(), groups + 1);
  m->RunCmd(host::ZelkAMacro::cmdOK, nullptr, nullptr);
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(host.model().closedUndoGroups(), groups + 2);
}

TEST_F(MacroTest, ModifyClassDefineNewStartsTheCreateDriver) {
  host.selection = {connection};
  m = amacro(ConnectionType::BBW, MacroCommand::Modify);
  cookie = runAsync(m);
  gAMacroMode = 0;
  forms::Unload(*loadedDialog(ConnectionType::BBW));
  gAMacroMode = -1;
  host.clearTranscript();
  host.queuePick(-1);
  m->RunCmd(host::ZelkAMacro::cmdDefNew, nullptr, nullptr);
  EXPECT_EQ(prompts(), "Select Main beam:");
  EXPECT_TRUE(cookie->finished());
}

TEST_F(MacroTest, CommandsForAClosedDialogAreIgnored) {
  auto macroObject = amacro(ConnectionType::BBW, MacroCommand::Create);
  gAMacroMode = -1;
  EXPECT_TRUE(macroObject->RunCmd(host::ZelkAMacro::cmdOK, nullptr, nullptr).succeeded());
  EXPECT_TRUE(calls().empty());
  EXPECT_FALSE(FakeDialog<ConnectionType::BBW>::isLoaded());
}

TEST_F(MacroTest, ActivateFollowsThePickingPhase) {
  // While picking, the asynchronous Activate brings the main window forward.
  m = amacro(ConnectionType::BBW, MacroCommand::Create);
  gObjDorv = host.dorvApplication();
  gPicking = -1;
  m->Activate();
  EXPECT_EQ(host.mainWindowActivations, 1);
  EXPECT_TRUE(host.events.empty());
  gObjDorv.reset();

  openDialog(ConnectionType::BBW);
  m->Activate();  // the dialog is up: its window is handed to the main window
  EXPECT_TRUE(hasEvent("ActivateWindow " + std::to_string(loadedDialog(ConnectionType::BBW)->hWnd())));
  std::dynamic_pointer_cast<host::ZelkMacro>(m)->Activate();  // the visible dialog comes to the front
  EXPECT_EQ(ui.logOf("ZOrder").size(), 1u);
  EXPECT_EQ(host.mainWindowActivations, 2);
}

TEST_F(MacroTest, NotificationsDoNothingButIgnoredShowsACriticalBox) {
  m = amacro(ConnectionType::BBW, MacroCommand::Create);
  EXPECT_TRUE(m->CmdWillStart(1).succeeded());
  EXPECT_TRUE(m->CmdEnded(1).succeeded());
  EXPECT_TRUE(m->CmdFailed(1).succeeded());
  EXPECT_TRUE(m->CmdCancelled(1).succeeded());
  EXPECT_TRUE(ui.msgBoxes().empty());
  EXPECT_TRUE(m->CmdIgnored(2).succeeded());
  ASSERT_EQ(ui.msgBoxes().size(), 1u);
  EXPECT_EQ(ui.msgBoxes()[0].prompt, "Macro command ignored!!!");
  EXPECT_EQ(ui.msgBoxes()[0].icon(), forms::vbCritical);
  EXPECT_EQ(ui.msgBoxes()[0].title, "Tarnovell1");
}

// A stopping Run that fails after marking the cookie returns the failure with the cookie no longer running, and
// with no dialog open to carry on the command, no undo group left open.
TEST_F(MacroTest, FailedAsynchronousRunLeavesNoRunningCookie) {
  ConnectionTypeRow row = ConnectionTypeTable::row(ConnectionType::BBW);
  row.initForm = []() -> com::Variant { throw com::ComError(com::E_FAIL, "dialog broken"); };
  ConnectionTypeTable::set(ConnectionType::BBW, row);
  host.queuePick(main);
  host.queuePick(secondary);
  com::HResult r;
  cookie = runAsync(amacro(ConnectionType::BBW, MacroCommand::Create), &r);
  EXPECT_TRUE(r.failed());
  EXPECT_EQ(r.description(), "dialog broken");
  EXPECT_FALSE(cookie->running());
  EXPECT_EQ(host.model().undoDepth(), 0);
}

TEST_F(MacroTest, CopyClassesAreSynchronousOnlyAndDoNotBindTheCadApplication) {
  gAMacroMode = -1;
  auto copy = macro(ConnectionType::BBW, MacroCommand::Copy);
  EXPECT_FALSE(std::dynamic_pointer_cast<host::ZelkAMacro>(copy));
  EXPECT_TRUE(copy->Activate().succeeded());
  EXPECT_EQ(host.mainWindowActivations, 0);
  host.command.members = {main, secondary};
  host.command.referenceId = main;
  ASSERT_TRUE(copy->Run(host.dorvApplication(), host.pvexApplication()).succeeded());
  EXPECT_EQ(gAMacroMode, -1);
  EXPECT_FALSE(bound());
  EXPECT_EQ(host.command.state, 1);
}

TEST(MacroRegistration, SixClassesPerAvailableType) {
  com::ClassRegistry registry("Tarnovell1");
  EXPECT_THROW(RegisterMacroClasses(registry, ConnectionType::BCF), com::ComError);
  EXPECT_TRUE(registry.classes().empty());
  ConnectionTypeTable::set(ConnectionType::BCF, ConnectionTypeRow{});
  RegisterMacroClasses(registry, ConnectionType::BCF);
  ConnectionTypeTable::remove(ConnectionType::BCF);
  std::vector<std::string> names;
  for (const auto& e : registry.classes()) names.push_back(e.progId);
  EXPECT_EQ(names, (std::vector<std::string>{"Tarnovell1.TarnovellBCFCreate", "Tarnovell1.TarnovellBCFModify",
                                             "Tarnovell1.TarnovellBCFCopy", "Tarnovell1.TarnovellBCFMCopy",
                                             "Tarnovell1.TarnovellBCFGenerate", "Tarnovell1.TarnovellBCFUpdate"}));
  auto create = registry.create(registry.classes()[0].clsid);
  EXPECT_TRUE(std::dynamic_pointer_cast<host::ZelkAMacro>(create));
  auto update = registry.create(registry.classes()[5].clsid);
  EXPECT_TRUE(std::dynamic_pointer_cast<host::ZelkMacro>(update));
  EXPECT_FALSE(std::dynamic_pointer_cast<host::ZelkAMacro>(update));
}
