// The macro classes: RunCmd, Define new, Activate, notifications, registration.
#include "StiffenerTestFixture.h"

#include "platform/com/ClassRegistry.h"

using namespace stiftest;

namespace {

class MacroTest : public StiffenerTest {
 protected:
  std::shared_ptr<host::ZelkAMacro> m;
  std::shared_ptr<hostsim::ZelkCommandCookieImpl> cookie;

  // An asynchronous Create (or Modify) of the type with its dialog open.
  void openDialog(T t, MacroCommand c = MacroCommand::Create) {
    if (c == MacroCommand::Create) {
      host.queuePick(main);
      host.queuePick(secondary);
    }
    host.selection = {host.model().createConnection("C_EDIT", typeKey(t), {0, 0, 0})};
    m = amacro(t, c);
    cookie = runAsync(m);
    ASSERT_TRUE(loadedDialog(t));
    calls().clear();
  }
};

}  // namespace

TEST_F(MacroTest, ApplyKeepsTheDialogOpenAndOkEndsTheCommandInBothClasses) {
  for (MacroCommand c : {MacroCommand::Create, MacroCommand::Modify}) {
    SCOPED_TRACE(commandName(c));
    openDialog(T::StifAngVert, c);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(m->RunCmd(host::ZelkAMacro::cmdApply, nullptr, nullptr).succeeded());
    EXPECT_EQ(calls(), (std::vector<std::string>{"onApply", "onApply"}));
    EXPECT_TRUE(loadedDialog(T::StifAngVert));
    EXPECT_TRUE(cookie->running());
    EXPECT_EQ(host.model().undoDepth(), 1);
    // OK applies with onApply, then closes the dialog, which ends the command.
    EXPECT_TRUE(m->RunCmd(host::ZelkAMacro::cmdOK, nullptr, nullptr).succeeded());
    EXPECT_EQ(calls(), (std::vector<std::string>{"onApply", "onApply", "onApply", "Terminate"}));
    EXPECT_FALSE(loadedDialog(T::StifAngVert));
    EXPECT_TRUE(cookie->finished());
    EXPECT_EQ(host.model().undoDepth(), 0);
  }
  EXPECT_EQ(ui.logOf("Repaint").size(), 6u);
}

// Invalid values: onApply prints the registry's text and builds nothing; OK still closes the dialog.
TEST_F(MacroTest, OkWithInvalidValuesStillClosesTheDialog) {
  openDialog(T::StifAngHor);
  behaviour().onApply = [] { common::frmErrors::instance()->SendStr("Incorrect data"); };
  m->RunCmd(host::ZelkAMacro::cmdOK, nullptr, nullptr);
  EXPECT_EQ(printed(), "Incorrect data");
  EXPECT_FALSE(loadedDialog(T::StifAngHor));
  EXPECT_TRUE(cookie->finished());
}

// A command delivered after the dialog closed (OK clicked twice) loads no fresh dialog and applies nothing.
TEST_F(MacroTest, ApplyAndOkAfterTheDialogClosedDoNothing) {
  openDialog(T::StifAngHor);
  m->RunCmd(host::ZelkAMacro::cmdOK, nullptr, nullptr);
  calls().clear();
  const std::size_t groups = host.model().closedUndoGroups();
  for (int32_t idx : {host::ZelkAMacro::cmdOK, host::ZelkAMacro::cmdApply})
    EXPECT_TRUE(m->RunCmd(idx, nullptr, nullptr).succeeded());
  EXPECT_TRUE(calls().empty());
  EXPECT_FALSE(FakeDialog<T::StifAngHor>::isLoaded());
  EXPECT_TRUE(ui.msgBoxes().empty());
  EXPECT_EQ(host.model().closedUndoGroups(), groups);
  EXPECT_EQ(host.endCommandCount, 1);
}

TEST_F(MacroTest, WrongCommandIndexShowsItsBoxAndChangesNothing) {
  openDialog(T::StifCleBBW);
  for (int32_t idx : {0, 4}) EXPECT_TRUE(m->RunCmd(idx, nullptr, nullptr).succeeded());
  ASSERT_EQ(ui.msgBoxes().size(), 2u);
  for (const auto& box : ui.msgBoxes()) {
    EXPECT_EQ(box.prompt, "Wrong macro command index!");
    EXPECT_EQ(box.title, "Quistorben1");
    EXPECT_EQ(box.icon(), 0);
  }
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(loadedDialog(T::StifCleBBW));
  EXPECT_TRUE(cookie->running());
}

// RunCmd stops at its first failing step with a box; an OK that failed before the unload leaves the dialog open.
TEST_F(MacroTest, AFailingStepStopsRunCmdWithItsBox) {
  openDialog(T::StifAngFlan);
  behaviour().onApply = [] { throw com::ComError(com::E_FAIL, "boom"); };
  EXPECT_TRUE(m->RunCmd(host::ZelkAMacro::cmdOK, nullptr, nullptr).succeeded());
  ASSERT_EQ(ui.msgBoxes().size(), 1u);
  EXPECT_EQ(ui.msgBoxes()[0].prompt,
            "Error in ZelkAMacro_RunCmd: The connection of members 1 and 2 was not built: boom");
  EXPECT_EQ(ui.msgBoxes()[0].title, "Quistorben1");
  EXPECT_FALSE(com::Err().pending());
  EXPECT_TRUE(loadedDialog(T::StifAngFlan));
  EXPECT_TRUE(cookie->running());
}

// An error onApply leaves pending is handled by the registry with the dialog: a cancelling one undoes the
// command's group and closes the dialog, which ends the command.
TEST_F(MacroTest, ApplyHandsAPendingErrorToTheRegistry) {
  openDialog(T::StifAngHor);
  behaviour().onApply = [this] {
    host.model().createConnection("C_HALF", "half-built", {0, 0, 0});
    com::Err().set(com::ComError(com::E_FAIL, "generation failed"));
  };
  const int32_t before = host.model().lastId();
  m->RunCmd(host::ZelkAMacro::cmdApply, nullptr, nullptr);
  EXPECT_NE(printed().find("generation failed"), std::string::npos);
  EXPECT_FALSE(host.model().isLive(before + 1));
  EXPECT_FALSE(loadedDialog(T::StifAngHor));
  EXPECT_TRUE(cookie->finished());
  EXPECT_EQ(host.model().undoDepth(), 0);
}

// Define new: the dialog unloads itself without ending the command and posts 3; the Create driver picks again
// under the same cookie, as an undo group of its own, never a second open group.
TEST_F(MacroTest, DefineNewRunsTheCreateDriverFromBothClassesWithOneGroupOpen) {
  for (MacroCommand c : {MacroCommand::Create, MacroCommand::Modify}) {
    SCOPED_TRACE(commandName(c));
    openDialog(T::StifAngHor, c);
    const std::size_t groups = host.model().closedUndoGroups();
    host.queuePick(secondary);
    host.queuePick(main);
    FakeDialog<T::StifAngHor>::loadedInstance()->defineNew();
    EXPECT_EQ(host.deliverPostedCommands(), 1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"Terminate", "initForm edit=0 members=" + std::to_string(secondary) +
                                                                  "," + std::to_string(main) + " conn=" +
                                                                  std::to_string(gSelConnId)}));
    EXPECT_TRUE(loadedDialog(T::StifAngHor));
    EXPECT_TRUE(cookie->running());
    EXPECT_EQ(host.model().undoDepth(), 1);
    EXPECT_EQ(host.model().closedUndoGroups(), groups + 1);
    m->RunCmd(host::ZelkAMacro::cmdOK, nullptr, nullptr);
    EXPECT_TRUE(cookie->finished());
    EXPECT_EQ(host.model().undoDepth(), 0);
  }
}

// In a synchronous command Define new runs inside the modal dialog; the inner run is a command of its own.
TEST_F(MacroTest, SynchronousDefineNewLeavesNoGroupOpen) {
  host.queuePick(main);
  host.queuePick(secondary);
  host.queuePick(secondary);
  host.queuePick(main);
  ui.onShow("frmConStifAngHor", {{"define new", [](forms::UserForm&) {
                                    FakeDialog<T::StifAngHor>::loadedInstance()->defineNew();
                                  }}});
  ASSERT_TRUE(runSync(T::StifAngHor, MacroCommand::Create).succeeded());
  EXPECT_EQ(callCount("initForm"), 2);
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_FALSE(FakeDialog<T::StifAngHor>::isLoaded());
  EXPECT_FALSE(bound());
}

TEST_F(MacroTest, ActivateBringsAVisibleDialogForwardOrActivatesTheMainWindow) {
  openDialog(T::StifAngHor);
  EXPECT_TRUE(macro(T::StifAngHor, MacroCommand::Create)->Activate().succeeded());
  EXPECT_EQ(ui.logOf("ZOrder").size(), 1u);
  EXPECT_EQ(host.mainWindowActivations, 0);
  // Another type's dialog does not exist: asking for it loads it invisible; the main window is activated.
  EXPECT_TRUE(macro(T::StifAngFlan, MacroCommand::Modify)->Activate().succeeded());
  EXPECT_EQ(host.mainWindowActivations, 1);
  EXPECT_TRUE(FakeDialog<T::StifAngFlan>::isLoaded());
  EXPECT_FALSE(FakeDialog<T::StifAngFlan>::loadedInstance()->Visible());
  // The dialog-less classes do nothing.
  for (MacroCommand c : {MacroCommand::Copy, MacroCommand::MCopy, MacroCommand::Update})
    EXPECT_TRUE(macro(T::StifAngHor, c)->Activate().succeeded());
  EXPECT_EQ(host.mainWindowActivations, 1);
}

TEST_F(MacroTest, AsynchronousActivateHandsTheHelpContextUnlessPicking) {
  openDialog(T::StifAngVert);
  auto a = amacro(T::StifAngVert, MacroCommand::Create);
  EXPECT_TRUE(a->Activate().succeeded());
  EXPECT_EQ(host.events.back(), "ActivateWindow " + std::to_string(4200 + static_cast<int>(T::StifAngVert)));
  host.events.clear();
  gPicking = -1;
  EXPECT_TRUE(a->Activate().succeeded());
  EXPECT_EQ(host.mainWindowActivations, 2);
  EXPECT_TRUE(host.events.empty());  // no help context while picking
}

TEST_F(MacroTest, CmdIgnoredShowsItsCriticalBoxAndTheOtherNotificationsNothing) {
  auto a = amacro(T::StifAngBFCF, MacroCommand::Create);
  EXPECT_TRUE(a->CmdIgnored(2).succeeded());
  for (int32_t i : {1, 2}) {
    EXPECT_TRUE(a->CmdCancelled(i).succeeded());
    EXPECT_TRUE(a->CmdEnded(i).succeeded());
    EXPECT_TRUE(a->CmdFailed(i).succeeded());
    EXPECT_TRUE(a->CmdWillStart(i).succeeded());
  }
  ASSERT_EQ(ui.msgBoxes().size(), 1u);
  EXPECT_EQ(ui.msgBoxes()[0].prompt, "Macro command ignored!!!");
  EXPECT_EQ(ui.msgBoxes()[0].title, "Quistorben1");
  EXPECT_EQ(ui.msgBoxes()[0].icon(), forms::vbCritical);
}

TEST_F(MacroTest, TheFiveClassesOfATypeAreRegisteredUnderTheirProgIds) {
  com::ClassRegistry registry("Quistorben1");
  StiffenerTypeTable::remove(T::StifAngFlan);
  EXPECT_THROW(RegisterMacroClasses(registry, T::StifAngFlan), com::ComError);
  EXPECT_TRUE(registry.classes().empty());
  RegisterMacroClasses(registry, T::StifAngHor);
  const std::vector<std::string> names = {"ConStifAngHorCreate", "ConStifAngHorModify", "ConStifAngHorCopy",
                                          "ConStifAngHorMCopy", "ConStifAngHorUpdate"};
  ASSERT_EQ(registry.classes().size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(registry.classes()[i].progId, "Quistorben1." + names[i]);
    com::ObjectPtr object = registry.create(registry.classes()[i].clsid);
    auto m = std::dynamic_pointer_cast<ConnectionMacro>(object);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->className(), names[i]);
    const bool interactive = m->command() == MacroCommand::Create || m->command() == MacroCommand::Modify;
    EXPECT_EQ(std::dynamic_pointer_cast<host::ZelkAMacro>(object) != nullptr, interactive);
  }
}

TEST(TypeKeys, EveryTypeHasItsRecordKeyAndClassPrefix) {
  EXPECT_EQ(typeKey(T::StifCleBBW), "Quistorben#QuistorbenBBW");
  EXPECT_EQ(typeKey(T::StifAngVert), "Quistorben#ConStifAngVert");
  EXPECT_EQ(typeKey(T::StifAngHor), "Quistorben#ConStifAngHor");
  EXPECT_EQ(typeKey(T::StifAngFlan), "Quistorben#ConStifAngFlan");
  EXPECT_EQ(typeKey(T::StifAngBFCF), "Quistorben#ConStifAngBFCF");
}
