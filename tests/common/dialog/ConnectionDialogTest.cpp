// The connection-dialog base: a form built from its control table, controls found by name, the handler guards, the
// events gate and the key timer.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "common/dialog/ConnectionDialog.h"
#include "hostsim/ZeLMEventSwitchImpl.h"
#include "platform/com/ComError.h"
#include "platform/forms/VirtualClock.h"

namespace {

using K = common::ControlKind;

// Rows are built from top to bottom, so a container stands above the rows that name it as parent,
// as MultiPage1, Page1 and txtRows do. An empty parent puts the control on the form itself. A
// caption of "" and a caption left out are different cases, which btnBlank and btnDefault hold
// apart.
const common::ControlRow kRows[] = {
    {"btnOK", K::Button, "", "OK"},
    {"btnBlank", K::Button, "", ""},
    {"btnDefault", K::Button},
    {"Frame1", K::Frame, "", "Site connection"},
    {"optBolted", K::Option, "Frame1", "Bolted"},
    {"MultiPage1", K::MultiPage},
    {"Page1", K::Page, "MultiPage1", "Clip angles"},
    {"Page2", K::Page, "MultiPage1", "Weld"},
    {"lblRows", K::Label, "Page1", "Rows"},
    {"txtRows", K::Text, "Page1"},
    {"spnRows", K::Spin, "Page1"},
    {"cboGrade", K::Combo, "Page2"},
    {"chkLeft", K::Check, "Page2", "Left"},
    {"Image1", K::Image, "Page2"},
    {"txtHidden", K::Text, "Page2", nullptr, false},
};

// The handlers are plain members, wired by pointer to member, and the using lines at the end open
// the base's helpers to the tests.
class TestDialog : public common::ConnectionDialog<TestDialog> {
 public:
  explicit TestDialog(common::ControlTable rows = kRows) : ConnectionDialog("frmTest") { buildControls(rows); }

  int16_t HandlersOn = -1;
  int32_t Ticks = 0;
  bool FailInTick = false;

  // A handler that lowers its gate and then meets a failing host call.
  void failingHandler() {
    // Writes 0 now and -1 when the scope ends; the destructor also runs while the throw below
    // unwinds, so the gate cannot stay lowered.
    common::FlagOnExit<int16_t> reopen(HandlersOn, 0, -1);
    throw com::ComError::fail("host call failed");
  }
  // Stopping the timer here makes one restart give one tick; otherwise it would go on firing as
  // the clock advances.
  void KeyTimer_Timer() {
    ++Ticks;
    stopKeyTimer();
  }

  int32_t Clicks = 0;
  int16_t LastCancel = 0;
  void btnOK_Click() { ++Clicks; }
  void txtRows_Exit(int16_t& cancel) { cancel = LastCancel = -1; }

  using ConnectionDialog::hookKeyTimer;
  using ConnectionDialog::on;
  using ConnectionDialog::lookup;
  using ConnectionDialog::releaseKeyTimer;
  using ConnectionDialog::restartKeyTimer;
};

// A parent that is no forms::Control gives an empty name, which matches the empty parent of a
// top-level row.
std::string parentName(const forms::Control& c) {
  auto* p = dynamic_cast<forms::Control*>(c.Parent());
  return p ? p->Name() : std::string();
}

TEST(ControlTableTest, BuildsEveryRowInOrderWithKindParentCaptionAndVisibility) {
  auto dlg = std::make_shared<TestDialog>();
  const auto& controls = dlg->controls();
  // Must stop the test on a mismatch, since the loop indexes both sequences by the same i.
  ASSERT_EQ(controls.size(), std::size(kRows));
  for (size_t i = 0; i < std::size(kRows); ++i) {
    const common::ControlRow& row = kRows[i];
    SCOPED_TRACE(row.name);
    const forms::Control& c = *controls[i];
    EXPECT_EQ(c.Name(), row.name);
    EXPECT_STREQ(c.kind(), common::controlKindName(row.kind));
    EXPECT_EQ(parentName(c), row.parent);
    // A null caption cannot be compared with a string, so those rows are skipped here and
    // btnDefault is checked after the loop.
    if (row.caption) { EXPECT_EQ(c.Caption(), row.caption); }
    EXPECT_EQ(c.Visible(), row.visible);
  }
  EXPECT_EQ(dlg->controls().front()->Parent(), static_cast<forms::Container*>(dlg.get()));
  // A blank caption blanks it; no caption leaves the toolkit's default.
  EXPECT_EQ(dlg->control("btnBlank").Caption(), "");
  // Compared with a freshly made button of the same name, so the test does not fix the toolkit's
  // text.
  EXPECT_EQ(dlg->control("btnDefault").Caption(), forms::CommandButton("btnDefault").Caption());
  EXPECT_EQ(dlg->control<forms::MultiPage>("MultiPage1").Count(), 2);
}

TEST(ControlTableTest, LookupFillsTypedMembersAndRefusesAnotherKindOrAMissingName) {
  auto dlg = std::make_shared<TestDialog>();
  forms::TextBox* rows = nullptr;
  dlg->lookup(rows, "txtRows");
  EXPECT_EQ(rows, dlg->findControl("txtRows"));
  // One pointer serves both failures: txtRows exists but is a text box, cboMissing is in no row.
  // Neither may write to it.
  forms::ComboBox* wrong = nullptr;
  EXPECT_THROW(dlg->lookup(wrong, "txtRows"), com::ComError);
  EXPECT_THROW(dlg->lookup(wrong, "cboMissing"), com::ComError);
  EXPECT_EQ(wrong, nullptr);
}

TEST(ControlTableTest, EventsReachTheWiredHandlers) {
  auto dlg = forms::New<TestDialog>();
  forms::CommandButton* ok = nullptr;
  forms::TextBox* rows = nullptr;
  // lookup fills the pointer and also returns the control, so the event can be wired in the same
  // expression.
  dlg->on(dlg->lookup(ok, "btnOK").Click, &TestDialog::btnOK_Click);
  dlg->on(dlg->lookup(rows, "txtRows").Exit, &TestDialog::txtRows_Exit);
  ok->userClick();
  EXPECT_EQ(dlg->Clicks, 1);
  int16_t cancel = 0;
  rows->Exit.fire(cancel);
  EXPECT_EQ(cancel, -1) << "an event's arguments reach the handler by reference";
}

TEST(ControlTableTest, ARowInAContainerNotYetMadeOrInAPlainControlIsATableFault) {
  // In the first table no earlier row makes Page1; in the second the parent exists but is a text
  // box, which holds no controls.
  const common::ControlRow early[] = {{"txtRows", K::Text, "Page1"}, {"MultiPage1", K::MultiPage}};
  const common::ControlRow inText[] = {{"txtRows", K::Text}, {"lblRows", K::Label, "txtRows", "Rows"}};
  for (common::ControlTable rows : {common::ControlTable(early), common::ControlTable(inText)}) {
    try {
      TestDialog dlg(rows);
      ADD_FAILURE() << "built";
    } catch (const std::logic_error& e) {
      // The message must name the faulty row. The last row's name tells the tables apart: lblRows
      // is itself at fault, while a last row of MultiPage1 means the fault is in txtRows.
      EXPECT_NE(std::string(e.what()).find(rows.back().name == std::string("lblRows") ? "lblRows" : "txtRows"),
                std::string::npos)
          << e.what();
    }
  }
  // Names must be unique across kinds: a label may not reuse a text box's name.
  const common::ControlRow twice[] = {{"txtRows", K::Text}, {"txtRows", K::Label}};
  EXPECT_THROW(TestDialog{twice}, std::logic_error);
}

TEST(HandlerGuardTest, TheGateIsGivenBackWhenTheHandlerThrows) {
  auto dlg = std::make_shared<TestDialog>();
  EXPECT_THROW(dlg->failingHandler(), com::ComError);
  EXPECT_EQ(dlg->HandlersOn, -1);
}

TEST(HandlerGuardTest, SetsOnEntryOnlyWhenAskedAndRestoresOnEveryExit) {
  int16_t lock = 0;
  {
    // With two values the guard leaves the flag alone on entry and only writes 0 at the end of the
    // scope; the body sets the lock itself.
    common::FlagOnExit<int16_t> unlock(lock, 0);
    lock = -1;
  }
  EXPECT_EQ(lock, 0);
  int32_t busy = 0;
  try {
    // The guard lives inside the try block, so it has already written 0 when the catch is entered.
    common::FlagOnExit<int32_t> done(busy, 1, 0);
    EXPECT_EQ(busy, 1);
    throw std::runtime_error("x");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(busy, 0);
}

TEST(EventsGateTest, OpenOnlyWithASwitchThatIsOn) {
  auto dlg = std::make_shared<TestDialog>();
  // Three states in turn: no switch, a new switch that starts off, and a switch turned on. Only
  // the last opens the gate.
  EXPECT_FALSE(dlg->eventsOn());
  auto sw = std::make_shared<hostsim::ZeLMEventSwitchImpl>();
  dlg->EventSwitch = sw;
  EXPECT_FALSE(dlg->eventsOn());
  sw->EventsEnabled(true);
  EXPECT_TRUE(dlg->eventsOn());
}

TEST(KeyTimerTest, TicksReachTheLoadedDialogOnceAfterTheLastRestartAndNotAfterRelease) {
  auto dlg = forms::New<TestDialog>();
  dlg->hookKeyTimer();
  ASSERT_NE(dlg->KeyTimer, nullptr);
  dlg->restartKeyTimer();
  forms::VirtualClock::advance(300);
  // Restarted at 300, the timer is silent at 600 and has ticked by 900. Had the first start at 0
  // still counted, the same delay would have ended by 600.
  dlg->restartKeyTimer();  // a later keystroke starts the delay again
  forms::VirtualClock::advance(300);
  EXPECT_EQ(dlg->Ticks, 0);
  forms::VirtualClock::advance(300);
  EXPECT_EQ(dlg->Ticks, 1);
  forms::VirtualClock::advance(2000);
  EXPECT_EQ(dlg->Ticks, 1) << "the check stops the timer";

  // Leaves a tick pending, so the release has something to cancel.
  dlg->restartKeyTimer();
  dlg->releaseKeyTimer();
  EXPECT_EQ(dlg->KeyTimer, nullptr);
  forms::VirtualClock::advance(2000);
  EXPECT_EQ(dlg->Ticks, 1);
  forms::Unload<common::frmTimer>();
}

TEST(KeyTimerTest, AnUnloadedOrDestroyedDialogIsNotReached) {
  // The shared pointer keeps the object alive past Unload, so Ticks can still be read to show that
  // no tick arrived.
  auto dlg = forms::New<TestDialog>();
  dlg->hookKeyTimer();
  dlg->restartKeyTimer();
  forms::Unload(*dlg);  // still referenced, no longer loaded
  forms::VirtualClock::advance(1000);
  EXPECT_EQ(dlg->Ticks, 0);
  dlg->hookKeyTimer();
  dlg->restartKeyTimer();
  // No counter is left to read after this, so the second half passes if advancing the clock simply
  // returns.
  dlg.reset();
  forms::VirtualClock::advance(1000);  // finds no dialog and does nothing
  forms::Unload<common::frmTimer>();
}

}  // namespace

