// End procedures: the command is over afterwards, however often and however nested they run.
#include "CommandTestFixture.h"

#include "common/CommandUndo.h"

using namespace cmdtest;

namespace {

class EndTest : public CommandTest {
 protected:
  std::shared_ptr<hostsim::ZelkCommandCookieImpl> cookie;

  // Binds an asynchronous command by hand, with its undo group open and the shared forms loaded.
  void bindAsyncCommand() {
    auto m = amacro(ConnectionType::BBW, MacroCommand::Create);
    cookie = std::dynamic_pointer_cast<hostsim::ZelkCommandCookieImpl>(host.newCookie(m));
    gAMacroMode = -1;
    gObjDorv = host.dorvApplication();
    gObjPvex = host.pvexApplication();
    gActiveDoc = gObjPvex->ActiveDocument();
    gMacroEnv = host.newServiceFactory();
    gMacroCookie = cookie;
    cookie->SetRunning(1);
    common::CommandUndo::Begin();
    common::frmErrors::instance();
    common::frmTimer::instance();
    gPromptStrings = common::frmStrings::NewInstance();
  }
  void expectCommandOver(int undoDepth = 0) {
    EXPECT_FALSE(cookie->running());
    EXPECT_TRUE(cookie->finished());
    EXPECT_EQ(host.model().undoDepth(), undoDepth);
    EXPECT_EQ(host.endCommandCount, 1);
    EXPECT_FALSE(bound());
    EXPECT_FALSE(gPromptStrings);
    EXPECT_EQ(gErrorsLoaded, 0);
    EXPECT_EQ(gStringsLoaded, 0);
    EXPECT_EQ(gDialogLoaded, 0);
  }
};

}  // namespace

TEST_F(EndTest, EndsTheCommandAndIsHarmlessWhenRunAgain) {
  bindAsyncCommand();
  Start::EndConAngBBW();
  expectCommandOver();
  EXPECT_EQ(gTimerLoaded, 0);
  EXPECT_NO_THROW(Start::EndConAngBBW());
  expectCommandOver();
  EXPECT_FALSE(common::frmErrors::isLoaded());  // the second run loads nothing
}

// Unloading the open dialog runs its Terminate, which asks for the End procedure again from inside the first run.
TEST_F(EndTest, NestedRunFromTheDialogEndsEverythingOnce) {
  host.model().beginUndoGroup();  // an enclosing group that the command must not close
  bindAsyncCommand();
  FakeDialog<ConnectionType::BBW>::instance()->Show(forms::vbModeless);
  Start::EndConAngBBW();
  expectCommandOver(1);
  EXPECT_EQ(calls(), (std::vector<std::string>{"Terminate"}));
}

TEST_F(EndTest, ReportsAnErrorLeftPendingAndUndoesForItsMode) {
  bindAsyncCommand();
  com::Err().set(com::ComError(com::E_FAIL, "host gave up"));
  Start::EndConAngBBW();
  EXPECT_EQ(printed(), "\n\r***Error***\n\rThe connection was not built: host gave up\n\rCanceling connection");
  EXPECT_TRUE(hasEvent("SendCommand _u\n\r"));
  EXPECT_FALSE(com::Err().pending());
  expectCommandOver();
}

TEST_F(EndTest, SynchronousCommandSkipsTheCookieStepsAndKeepsTheTimerOfOtherTypes) {
  bindAsyncCommand();
  gMacroCookie.reset();
  gAMacroMode = 0;
  Start::EndConAngBBW2();
  EXPECT_TRUE(cookie->running());  // not this command's any more
  EXPECT_EQ(gTimerLoaded, -1);     // only the one-sided types use the key timer
  EXPECT_FALSE(bound());
  EXPECT_EQ(host.endCommandCount, 1);
}

TEST_F(EndTest, EachTypeUnloadsOnlyItsOwnDialog) {
  bindAsyncCommand();
  gAMacroMode = 0;
  FakeDialog<ConnectionType::BBW>::instance();
  Start::EndConAngBCW();
  EXPECT_TRUE(FakeDialog<ConnectionType::BBW>::isLoaded());
  EXPECT_FALSE(bound());
}
