// The error registry, the prompt texts and the timer form, in both libraries' copies.
#include <gtest/gtest.h>

#include "TestLibraryState.h"
#include "common/CommandUndo.h"
#include "common/LibraryMsgBox.h"
#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "common/frmTimer.h"
#include "host/DorvApplication.h"
#include "host/PvexApplication.h"
#include "host/PvexDocument.h"
#include "host/ZeLMErrorRecord.h"
#include "host/ZeLMServiceFactory.h"
#include "hostsim/Host.h"
#include "platform/forms/ScriptedUiDriver.h"

using namespace common;

namespace {

// A stand-alone form for CheckError to close. As a SingleInstanceForm it has one shared instance,
// so the tests ask isLoaded() to learn whether the error handling unloaded it.
class TestDialog : public forms::SingleInstanceForm<TestDialog> {
 public:
  TestDialog() : SingleInstanceForm("frmTestDialog") {}
};

// Each test runs once per library, with the library's identity as its parameter. Forms, the undo
// group and the pending error live in globals and statics, so SetUp fills them from a fresh
// simulated host and TearDown empties them again. Tests then act on the forms and read the outcome
// from the host's transcript, its event list and its model.
class SharedFormsTest : public ::testing::TestWithParam<const LibraryIdentity*> {
 protected:
  hostsim::Host host;
  forms::ScriptedUiDriver ui;
  // Held by pointer so that the scope starts in SetUp. Declared after ui, it is destroyed before
  // it, and it is still in force while TearDown unloads the forms.
  std::unique_ptr<forms::DriverScope> scope;

  void SetUp() override {
    // Set first and cleared last in TearDown, so that forms load and unload with the library under
    // test selected.
    gTestLibrary = GetParam();
    scope = std::make_unique<forms::DriverScope>(ui);
    gObjDorv = host.dorvApplication();
    gActiveDoc = host.pvexApplication()->ActiveDocument();
    gMacroEnv = host.newServiceFactory();
    com::Err().Clear();
  }
  void TearDown() override {
    // Forms go before the host references below are released; a form left loaded would carry its
    // state, such as the remembered dialog, into the next test.
    forms::Unload<TestDialog>();
    forms::Unload<frmErrors>();
    forms::Unload<frmStrings>();
    forms::Unload<frmTimer>();
    CommandUndo::Reset();
    gMacroEnv.reset();
    gActiveDoc.reset();
    gObjDorv.reset();
    com::Err().Clear();
    gTestLibrary = nullptr;
  }
  std::string printed() const { return host.transcriptText(hostsim::Channel::PrintLine); }
  std::string prompts() const { return host.transcriptText(hostsim::Channel::Prompt); }
  int undoCommands() const {
    // Counts exact matches only: the event must end in line feed then carriage return, in that
    // order.
    return static_cast<int>(std::count(host.events.begin(), host.events.end(), "SendCommand _u\n\r"));
  }

 public:
  // Raises a registered error the way library code does, leaving it pending.
  void raise(int32_t id) {
    try {
      // CallError throws for a registered id. An id outside the table throws nothing, so the
      // pending error would stay as it was.
      frmErrors::instance()->CallError(id);
    } catch (const com::ComError& e) {
      com::Err().set(e);
    }
  }
};

const char* kCancel = "Canceling connection";

}  // namespace

TEST_P(SharedFormsTest, RegistryHoldsThirteenNegativeNumberedRecords) {
  auto f = frmErrors::instance();
  // The loaded flags use Visual Basic's truth values: -1 while loaded, 0 after unloading.
  EXPECT_EQ(gErrorsLoaded, -1);
  ASSERT_EQ(f->count(), 13);
  for (const ErrorTableRow& row : ErrorTable()) {
    auto rec = f->errorRecord(row.id);
    ASSERT_TRUE(rec);
    // Added as unsigned so that the sum cannot overflow a signed integer; the cast back makes it
    // negative. Id 13 gives 0x8004000D, which is -2147221491, as checked below.
    EXPECT_EQ(rec->Number, static_cast<int32_t>(static_cast<uint32_t>(row.id) + 0x80040000u));
    EXPECT_LT(rec->Number, 0);
    EXPECT_EQ(rec->Description, row.text);
    EXPECT_EQ(rec->HelpFile, "c:\\test.hlp");
    EXPECT_EQ(rec->HelpContext, 1);
    EXPECT_EQ(rec->Mode, static_cast<int16_t>(row.mode));
  }
  EXPECT_EQ(frmErrors::ToErrorNumber(13), -2147221491);
  EXPECT_EQ(f->errorRecord(10)->Description, "ERROR Def_plan_3points() : Points are  colinear");
  forms::Unload<frmErrors>();
  EXPECT_EQ(gErrorsLoaded, 0);
}

TEST_P(SharedFormsTest, BannerOfARegisteredErrorHasItsExactBytes) {
  raise(4);
  frmErrors::instance()->CheckError();
  EXPECT_EQ(printed(), std::string("\n\r***Error***\n\rIncorrect data - no U-profile in pool.\n\r"));
  EXPECT_FALSE(com::Err().pending());
}

// What CheckError does with the pending error, by its mode; a number in no record cancels like mode 1, its text led
// by what was not built (a failure of the host's has no words of its own for the user).
TEST_P(SharedFormsTest, CheckErrorActsByTheErrorsMode) {
  struct Case {
    const char* what;
    // Takes the fixture as an argument because the table is built before any case runs. The
    // lambdas reach raise() through a base-class reference, which C++ allows from a derived test
    // only because raise() is public.
    std::function<void(SharedFormsTest&)> fail;
    std::string description;
    // closes means the dialog is unloaded; cancels means the undo is sent and the cancel text
    // printed. Mode 3 does neither, mode 2 only closes, and mode 1 does both.
    bool closes, cancels;
  };
  const std::vector<Case> cases = {
      {"mode 3", [](SharedFormsTest& t) { t.raise(3); }, "Incorrect data", false, false},
      {"mode 2", [](SharedFormsTest& t) { t.raise(12); }, "Incorrect data - no Angle profile in pool.", true, false},
      {"mode 1", [](SharedFormsTest& t) { t.raise(1); },
       "Selected profiles does not meet criteria of this type of connection.", true, true},
      {"host failure", [](SharedFormsTest&) { com::Err().set(com::ComError(com::E_FAIL, "host broke")); },
       "The connection was not built: host broke", true, true},
      {"positive run-time number", [](SharedFormsTest&) { com::Err().set(com::ComError::typeMismatch()); },
       "The connection was not built: " + com::ComError::typeMismatch().description(), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.clearTranscript();
    host.events.clear();
    // Re-arms the undo, which is sent once per command. Without this, the second cancelling row
    // would find it already sent and count 0 instead of 1.
    frmErrors::BeginCommand();
    auto dlg = TestDialog::instance();
    CommandUndo::Begin();
    c.fail(*this);
    frmErrors::instance()->CheckError(dlg);
    const std::string banner = "\n\r***Error***\n\r" + c.description + "\n\r";
    // The cancel text follows the banner directly, with no line end of its own.
    EXPECT_EQ(printed(), c.cancels ? banner + kCancel : banner);
    EXPECT_EQ(undoCommands(), c.cancels ? 1 : 0);
    EXPECT_EQ(TestDialog::isLoaded(), !c.closes);
    EXPECT_FALSE(com::Err().pending());
    EXPECT_EQ(CommandUndo::IsOpen(), !c.cancels);
    // A depth of 1 is the group opened by this row and still open; a cancel has taken it back to
    // 0.
    EXPECT_EQ(host.model().undoDepth(), c.cancels ? 0 : 1);
    forms::Unload<TestDialog>();
    // Closes the group that non-cancelling rows leave open, so that the next row starts at depth
    // 0. It also runs after a cancel, when no group is open any more.
    CommandUndo::Close();
  }
}

TEST_P(SharedFormsTest, CheckErrorWithNothingPendingKeepsTheRememberedDialog) {
  auto dlg = TestDialog::instance();
  // With no error pending, the call only stores the dialog. The next call passes none and must not
  // overwrite the stored one with null.
  frmErrors::instance()->CheckError(dlg);
  frmErrors::instance()->CheckError();
  EXPECT_EQ(frmErrors::instance()->rememberedDialog(), dlg);
  EXPECT_EQ(printed(), "");
  // Error 12 is mode 2, so it closes the dialog without cancelling.
  raise(12);
  frmErrors::instance()->CheckError();  // closes the dialog remembered earlier
  EXPECT_FALSE(TestDialog::isLoaded());
}

// The undo is sent once per command, however often it is cancelled; a new command cancels again.
TEST_P(SharedFormsTest, UndoIsSentOncePerCommand) {
  CommandUndo::Begin();
  for (int i = 0; i < 2; ++i) {
    com::Err().set(com::ComError(com::E_FAIL, "x"));
    frmErrors::instance()->CheckError();
  }
  EXPECT_EQ(undoCommands(), 1);
  std::string p = printed();
  // Counting capital C works because neither the banner nor the "The connection was not built: x"
  // line contains one.
  EXPECT_EQ(std::count(p.begin(), p.end(), 'C'), 2);  // "Canceling connection" twice
  frmErrors::BeginCommand();
  CommandUndo::Begin();
  EXPECT_FALSE(frmErrors::instance()->undoSent());
  com::Err().set(com::ComError(com::E_FAIL, "x"));
  frmErrors::instance()->CheckError();
  // The event list is not cleared in between, so this is one undo from each of the two commands.
  EXPECT_EQ(undoCommands(), 2);
}

// A cancel undoes the failing command's own group and nothing else: a command that holds no group of its own (or
// whose group was already undone) leaves the earlier command's work in place.
TEST_P(SharedFormsTest, ACancelNeverUndoesAnEarlierCommand) {
  hostsim::MemberRecord m;
  m.section = "IPE 300";
  m.end = {1000, 0, 0};
  CommandUndo::Begin();
  const int32_t earlier = host.model().createMember(m);
  CommandUndo::Close();

  // No CommandUndo::Begin follows, so this command owns no group. The cancel text still appears,
  // but an undo sent now would remove the earlier member.
  frmErrors::BeginCommand();
  com::Err().set(com::ComError(com::E_FAIL, "x"));
  frmErrors::instance()->CheckError();
  EXPECT_EQ(undoCommands(), 0);
  EXPECT_NE(printed().find(kCancel), std::string::npos);
  EXPECT_TRUE(host.model().isLive(earlier));

  // BeginCommand is deliberately not repeated: the cancel above sent no undo, so it must not have
  // used up the command's single one.
  CommandUndo::Begin();
  const int32_t failing = host.model().createMember(m);
  com::Err().set(com::ComError(com::E_FAIL, "x"));
  frmErrors::instance()->CheckError();
  EXPECT_FALSE(host.model().isLive(failing));
  EXPECT_TRUE(host.model().isLive(earlier));
  // Zero although the earlier command's finished group still stands: the depth does not count
  // closed groups.
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_FALSE(CommandUndo::IsOpen());
}

TEST_P(SharedFormsTest, IdsOutsideTheTableRaiseAndShowNothing) {
  // 0 and 14 lie just outside the 13 records, and -1 covers negative ids.
  for (int32_t id : {0, -1, 14}) {
    EXPECT_NO_THROW(frmErrors::instance()->CallError(id));
    frmErrors::instance()->CallErrorPrompt(id);
  }
  EXPECT_EQ(prompts(), "");
  frmErrors::instance()->CallErrorPrompt(12);
  // Only the text of 12 is there, so the refused ids left nothing behind; the prompt goes to its
  // own channel and prints no banner.
  EXPECT_EQ(prompts(), "Incorrect data - no Angle profile in pool.");
  EXPECT_EQ(printed(), "");
}

TEST_P(SharedFormsTest, WarningBannerAndTexts) {
  com::Err().set(com::ComError(com::E_FAIL, "careful"));
  frmErrors::instance()->WarningMessage();
  // The description appears bare, whereas CheckError would put "The connection was not built: "
  // before the same host failure.
  EXPECT_EQ(printed(), "\n\r***Warning***\n\rcareful\n\r");
  EXPECT_EQ(frmErrors::instance()->text("Gen_con"), "Generation of connection");
  frmErrors::instance()->SendStr("as is");
  EXPECT_EQ(host.transcript().back().text, "as is");
}

TEST_P(SharedFormsTest, PromptTextsOfTheLibrary) {
  auto s = frmStrings::instance();
  EXPECT_EQ(gStringsLoaded, -1);
  EXPECT_EQ(s->Caption(), "ConStrings");
  for (const PromptTableRow& row : PromptTable()) EXPECT_EQ(s->text(row.label), row.text);
  // The trailing space belongs to the text; the registry's wording of error 1 has none.
  EXPECT_EQ(s->text("Label1"), "Selected profiles does not meet criteria of this type of connection. ");
  const bool tarnovell = GetParam()->kind == LibraryKind::Tarnovell;
  EXPECT_EQ(PromptTable().size(), tarnovell ? 16u : 13u);
  // The column prompt has a different control name in each library, and a lookup under the other
  // library's name returns null.
  EXPECT_EQ(s->findControl("lblSelColumn") != nullptr, tarnovell);
  EXPECT_EQ(s->findControl("lbPickColumn") != nullptr, !tarnovell);
  // Loading the form requests its translation under the library's project word. It must be the
  // last event, so reading the texts may log none.
  EXPECT_EQ(host.events.back(), "TranslateForm " + GetParam()->projectWord + " frmStrings");
}

// One flag for all instances: releasing a driver's own instance clears it, though the shared one stays loaded.
TEST_P(SharedFormsTest, ReleasingAnOwnPromptInstanceClearsTheSharedFlag) {
  frmStrings::instance();
  auto own = frmStrings::NewInstance();
  EXPECT_EQ(own->text("lblComLineBeam"), "Select Beam:");
  own.reset();
  EXPECT_EQ(gStringsLoaded, 0);
  EXPECT_TRUE(frmStrings::isLoaded());
}

TEST_P(SharedFormsTest, TimerFormAndMessageBoxTitle) {
  auto t = frmTimer::instance();
  EXPECT_EQ(gTimerLoaded, -1);
  EXPECT_EQ(t->Caption(), "Form1");
  EXPECT_EQ(t->Timer().Name(), "Timer");
  forms::Unload<frmTimer>();
  EXPECT_EQ(gTimerLoaded, 0);
  LibraryMsgBox("hello");
  ASSERT_EQ(ui.msgBoxes().size(), 1u);
  // The caller passes only the message; the title comes from the library's identity.
  EXPECT_EQ(ui.msgBoxes()[0].title, GetParam()->title);
}

// The parameters are pointers kept until the tests run, so both identities must live that long.
// The project word becomes part of the test name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(BothLibraries, SharedFormsTest,
                         ::testing::Values(&tarnovellIdentity(), &quistorbenIdentity()),
                         [](const auto& info) { return info.param->projectWord; });
