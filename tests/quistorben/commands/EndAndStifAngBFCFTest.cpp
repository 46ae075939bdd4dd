// End procedures (once per command, every step attempted) and the StifAngBFCF drivers with a test accessor.
#include "StiffenerTestFixture.h"

using namespace stiftest;

namespace {

class EndTest : public StiffenerTest {
 protected:
  std::shared_ptr<hostsim::ZelkCommandCookieImpl> cookie;

  // An asynchronous command of the type with its dialog open, its undo group open and the shared forms loaded.
  void openCommand(T t) {
    host.queuePick(main);
    host.queuePick(secondary);
    host.queuePick(main);
    host.queuePick(secondary);
    cookie = runAsync(amacro(t, MacroCommand::Create));
    ASSERT_TRUE(loadedDialog(t));
    common::frmErrors::instance();
    common::frmStrings::instance();
    calls().clear();
  }
  void expectCommandOver(int endCommands = 1) {
    EXPECT_FALSE(cookie->running());
    EXPECT_TRUE(cookie->finished());
    EXPECT_EQ(host.model().undoDepth(), 0);
    EXPECT_EQ(host.endCommandCount, endCommands);
    EXPECT_FALSE(gMacroCookie || gPicker || gFirstPick || gSecondPick);
    EXPECT_EQ(gErrorsLoaded, 0);
    EXPECT_EQ(gStringsLoaded, 0);
    EXPECT_EQ(gDialogLoaded, 0);
  }
};

}  // namespace

// Unloading the open dialog runs its Terminate, which asks for the End procedure again from inside the first run;
// a later call finds the command ended. Either way nothing is ended, checked or closed twice.
TEST_F(EndTest, NestedAndRepeatedRunsEndTheCommandOnce) {
  for (T t : kAllTypes) {
    SCOPED_TRACE(typeInfo(t).prefix);
    host.model().beginUndoGroup();  // an enclosing group that the command must not close
    host.events.clear();
    const int32_t ends = host.endCommandCount;
    openCommand(t);
    Start::End(t);
    EXPECT_EQ(calls(), (std::vector<std::string>{"Terminate"}));
    Start::End(t);
    EXPECT_EQ(host.endCommandCount, ends + 1);
    EXPECT_EQ(host.model().undoDepth(), 1);
    EXPECT_FALSE(cookie->running());
    EXPECT_TRUE(cookie->finished());
    EXPECT_EQ(gDialogLoaded, 0);
    // Only StifAngBFCF lets go of the host objects.
    EXPECT_EQ(bound(), t != T::StifAngBFCF);
    host.model().endUndoGroup();
  }
}

// A failing step skips none of the rest.
TEST_F(EndTest, AFailingStepSkipsNoneOfTheRest) {
  openCommand(T::StifAngFlan);
  host.events.clear();
  gMacroEnv.reset();  // the end of the command on the service factory fails
  EXPECT_THROW(Start::EndConStifAngFlan(), com::ComError);
  EXPECT_FALSE(cookie->running());
  EXPECT_TRUE(cookie->finished());
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(gDialogLoaded, 0);
  EXPECT_FALSE(gMacroCookie);
}

// Every type's End procedure reports an error left pending, StifAngBFCF's before it releases the host objects.
TEST_F(EndTest, EveryTypeReportsAPendingError) {
  for (T t : kAllTypes) {
    SCOPED_TRACE(typeInfo(t).prefix);
    host.clearTranscript();
    openCommand(t);
    com::Err().set(com::ComError(com::E_FAIL, "host gave up"));
    Start::End(t);
    // The host's text comes led by what was not built (the members, where the command picked them).
    const std::string said = printed();
    EXPECT_EQ(said.rfind("\n\r***Error***\n\r", 0), 0u) << said;
    EXPECT_NE(said.find(" was not built: host gave up\n\rCanceling connection"), std::string::npos) << said;
    EXPECT_FALSE(com::Err().pending());
    EXPECT_TRUE(cookie->finished());
    EXPECT_EQ(host.model().undoDepth(), 0);
  }
}

TEST_F(EndTest, SynchronousCommandSkipsTheCookieSteps) {
  openCommand(T::StifAngHor);
  gMacroCookie.reset();
  gAMacroMode = 0;
  forms::Unload<FakeDialog<T::StifAngHor>>();
  Start::EndConStifAngHor();
  EXPECT_TRUE(cookie->running());  // not this command's any more
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
}

namespace {

using BFCFTest = CommandConnectionTest;

}  // namespace

TEST_F(BFCFTest, AsynchronousCreateKeepsTheGroupOpenWhileTheDialogIs) {
  host.queuePick(main);
  host.queuePick(secondary);
  auto m = amacro(T::StifAngBFCF, MacroCommand::Create);
  auto cookie = runAsync(m);
  EXPECT_EQ(calls()[0], "accessor Start picking=-1 edit=0");
  ASSERT_TRUE(loadedDialog(T::StifAngBFCF));
  EXPECT_EQ(host.model().undoDepth(), 1);
  EXPECT_TRUE(cookie->running());
  forms::Unload(*loadedDialog(T::StifAngBFCF));
  EXPECT_TRUE(cookie->finished());
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_FALSE(bound());
}

TEST_F(BFCFTest, CreateCancelledOrRefusedEndsTheCommandOnceInBothModes) {
  for (bool async : {true, false}) {
    for (bool refused : {false, true}) {
      SCOPED_TRACE(std::string(async ? "async" : "sync") + (refused ? ", refused" : ", cancelled"));
      const int32_t ends = host.endCommandCount;
      behaviour().preGenerate = !refused;
      host.queuePick(refused ? main : -1);
      if (refused) host.queuePick(secondary);
      if (async)
        EXPECT_TRUE(runAsync(amacro(T::StifAngBFCF, MacroCommand::Create))->finished());
      else
        EXPECT_TRUE(runSync(T::StifAngBFCF, MacroCommand::Create).succeeded());
      EXPECT_FALSE(loadedDialog(T::StifAngBFCF));
      EXPECT_EQ(host.model().undoDepth(), 0);
      EXPECT_EQ(host.endCommandCount, ends + 1);
      EXPECT_FALSE(bound());
    }
  }
}

// The synchronous Create: the accessor holds the modal dialog and runs the End procedure after it; the group is
// closed once.
TEST_F(BFCFTest, SynchronousCreateClosesItsGroupOnce) {
  host.model().beginUndoGroup();  // an enclosing group that the command must not close
  host.queuePick(main);
  host.queuePick(secondary);
  EXPECT_TRUE(runSync(T::StifAngBFCF, MacroCommand::Create).succeeded());
  EXPECT_EQ(callCount("Terminate"), 1);
  EXPECT_EQ(host.model().undoDepth(), 1);
  EXPECT_EQ(host.endCommandCount, 1);
}

TEST_F(BFCFTest, ModifyOpensTheDialogThroughTheAccessorOrEndsTheCommand) {
  for (bool async : {true, false}) {
    for (bool opens : {true, false}) {
      SCOPED_TRACE(std::string(async ? "async" : "sync") + (opens ? ", dialog" : ", no dialog"));
      calls().clear();
      behaviour().accessorOpensDialog = opens;
      const int32_t ends = host.endCommandCount;
      if (async) {
        auto cookie = runAsync(amacro(T::StifAngBFCF, MacroCommand::Modify));
        EXPECT_EQ(calls()[0], "accessor Modify edit=-1");
        EXPECT_EQ(gEditExisting, 0);
        EXPECT_EQ(cookie->running(), opens);
        EXPECT_EQ(host.model().undoDepth(), opens ? 1 : 0);
        if (opens) forms::Unload(*loadedDialog(T::StifAngBFCF));
        EXPECT_TRUE(cookie->finished());
      } else {
        EXPECT_TRUE(runSync(T::StifAngBFCF, MacroCommand::Modify).succeeded());
        EXPECT_FALSE(bound());
      }
      EXPECT_FALSE(loadedDialog(T::StifAngBFCF));
      EXPECT_EQ(host.model().undoDepth(), 0);
      EXPECT_EQ(host.endCommandCount, ends + 1);
    }
  }
}

// Copy always takes member 0 as the column, whatever the angles.
TEST_F(BFCFTest, CopyTakesMemberZeroAsTheColumn) {
  host.command.members = {secondary, main};
  host.command.referenceId = main;
  ASSERT_TRUE(runSync(T::StifAngBFCF, MacroCommand::Copy).succeeded());
  EXPECT_EQ(calls(), (std::vector<std::string>{"BFCF initWithOutForm",
                                               "BFCF onCopy 0," + std::to_string(connection) + " master=" +
                                                   std::to_string(secondary) + " slave=" + std::to_string(main)}));
  EXPECT_EQ(host.command.state, 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
  ASSERT_TRUE(host.model().undoLastGroup());
  EXPECT_TRUE(host.model().isLive(connection));
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::Connection), std::vector<int32_t>{connection});
}

TEST_F(BFCFTest, MCopyBuildsTheCopyAndEndsTheCommand) {
  settleScene();
  const std::size_t groups = host.model().closedUndoGroups();
  ASSERT_TRUE(runSync(T::StifAngBFCF, MacroCommand::MCopy).succeeded());
  EXPECT_EQ(calls(), (std::vector<std::string>{"BFCF onMCopy"}));
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(host.model().closedUndoGroups(), groups + 1);
}

TEST_F(BFCFTest, UpdateRegeneratesWhenTheAccessorAcceptsTheMembers) {
  for (bool accepted : {true, false}) {
    SCOPED_TRACE(accepted ? "accepted" : "refused");
    calls().clear();
    host.command.state = 0;
    host.command.resultConnectionId = 0;
    behaviour().preGenerate = accepted;
    const int32_t ends = host.endCommandCount;
    ASSERT_TRUE(runSync(T::StifAngBFCF, MacroCommand::Update).succeeded());
    const std::string members = std::to_string(main) + "," + std::to_string(secondary);
    std::vector<std::string> expected = {"BFCF initWithOutForm", "accessor PreGenerate " + members + " point=3000.000000"};
    if (accepted)
      expected.push_back("BFCF onGen " + std::to_string(connection) + " master=" + std::to_string(main) + " slave=" +
                         std::to_string(secondary) + " point=3000.000000");
    EXPECT_EQ(calls(), expected);
    EXPECT_EQ(host.command.state, accepted ? 1 : 0);
    EXPECT_EQ(host.command.resultConnectionId, accepted ? connection : 0);
    EXPECT_EQ(printed(), "");
    EXPECT_EQ(gEditExisting, -1);
    EXPECT_EQ(host.model().undoDepth(), 0);
    EXPECT_EQ(host.endCommandCount, ends + 1);
  }
}

TEST_F(BFCFTest, AFailedUpdateIsReportedAndEndsTheCommand) {
  behaviour().onGen = [] { throw com::ComError(com::E_FAIL, "regeneration failed"); };
  ASSERT_TRUE(runSync(T::StifAngBFCF, MacroCommand::Update).succeeded());
  EXPECT_NE(printed().find("regeneration failed"), std::string::npos);
  EXPECT_EQ(host.command.state, 0);
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(host.endCommandCount, 1);
}
