// Message boxes, beeps, help and the mouse pointer go through the driver and are recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/Forms.h"

namespace {

using namespace forms;

// Runs each test against a scripted driver that stays installed for the life of the fixture, so
// calls to the free functions are answered and logged without a user. A test acts through MsgBox,
// Screen, Beep or RequestHelp, then reads the driver's records to see what arrived and in what
// order. The driver is declared before the scope that refers to it, so it is destroyed after it.
// The application title is shared state, which is why it is set before each test and emptied
// afterwards.
class MessageBoxes : public ::testing::Test {
 protected:
  ScriptedUiDriver driver;
  DriverScope scope{driver};
  void SetUp() override { SetAppTitle("Tarnovell1"); }
  void TearDown() override { SetAppTitle(""); }
};

TEST_F(MessageBoxes, RecordedWithButtonsIconAndTheLibraryTitle) {
  EXPECT_EQ(MsgBox("Wrong macro command index!"), vbOK);
  MsgBox("Delete?", vbYesNo + vbQuestion, "Own title");
  ASSERT_EQ(driver.msgBoxes().size(), 2u);
  const MsgBoxCall& first = driver.msgBoxes()[0];
  EXPECT_EQ(first.prompt, "Wrong macro command index!");
  EXPECT_EQ(first.title, "Tarnovell1");
  EXPECT_EQ(first.buttonSet(), vbOKOnly);
  EXPECT_EQ(first.icon(), 0);
  const MsgBoxCall& second = driver.msgBoxes()[1];
  EXPECT_EQ(second.title, "Own title");
  // The sum is taken apart again: vbYesNo + vbQuestion is 4 + 32 = 36, from which buttonSet()
  // gives 4 and icon() gives 32.
  EXPECT_EQ(second.buttonSet(), vbYesNo);
  EXPECT_EQ(second.icon(), vbQuestion);
  EXPECT_EQ(driver.logOf("MsgBox").size(), 2u);
}

TEST_F(MessageBoxes, ScriptedAnswersComeFirstThenTheDefaultButton) {
  // Answers one box only; the boxes in the loop below have no scripted answer left and fall back
  // to their default button.
  driver.answerMsgBox(vbNo);
  EXPECT_EQ(MsgBox("a", vbYesNo), vbNo);
  struct Case {
    int32_t buttons;
    int32_t answer;
  };
  // Without a default-button flag the first button answers. vbYesNo + vbDefaultButton2 picks the
  // second, No, while vbOKOnly + vbDefaultButton3 names a button that is not there and still gives
  // OK.
  for (const Case c : {Case{vbOKOnly, vbOK}, Case{vbOKCancel + vbCritical, vbOK}, Case{vbYesNo, vbYes},
                       Case{vbYesNo + vbDefaultButton2, vbNo}, Case{vbYesNoCancel + vbDefaultButton3, vbCancel},
                       Case{vbRetryCancel, vbRetry}, Case{vbOKOnly + vbDefaultButton3, vbOK}})
    EXPECT_EQ(MsgBox("b", c.buttons), c.answer) << c.buttons;
}

TEST_F(MessageBoxes, PointerBeepAndHelpAreRecorded) {
  Screen::setMousePointer(vbHourglass);
  EXPECT_EQ(Screen::MousePointer(), vbHourglass);
  Screen::setMousePointer(vbDefault);
  Beep();
  RequestHelp("tarnovell.hlp", 1200);
  std::vector<std::string> kinds;
  for (const auto& r : driver.log()) kinds.push_back(r.kind + " " + r.detail);
  EXPECT_EQ(kinds, (std::vector<std::string>{"ScreenMousePointer 11", "ScreenMousePointer 0", "Beep ",
                                              "Help tarnovell.hlp#1200"}));
}

// Pointer changes join the log where they came, between records of every other kind, whenever the log is read.
TEST_F(MessageBoxes, PointerChangesKeepTheirPlaceAmongOtherRecords) {
  const auto kindsOf = [](const std::vector<UiRecord>& log) {
    std::string out;
    for (const auto& r : log) out += r.kind == "ScreenMousePointer" ? "P" + r.detail + " " : r.kind + " ";
    return out;
  };
  // Each step sets the pointer, or beeps where it has none; `read` reads the log after it.
  struct Step {
    std::optional<int16_t> pointer;
    bool read = false;
  };
  const Step beep{}, beepRead{std::nullopt, true};
  struct Case {
    std::vector<Step> steps;
    std::string log;
  };
  const std::vector<Case> cases = {
      {{{11}}, "P11 "},
      {{beep, {11}, {0}}, "Beep P11 P0 "},
      {{{11}, {0}, beep}, "P11 P0 Beep "},
      {{{11}, beep, beep, {0}, beep}, "P11 Beep Beep P0 Beep "},
      {{beep, {11, true}, beep, {0, true}, beepRead, {99}}, "Beep P11 Beep P0 Beep P99 "},
      {{{11, true}, {0, true}, beepRead, {-32768}}, "P11 P0 Beep P-32768 "},
  };
  for (const Case& c : cases) {
    driver.clearLog();
    for (const Step& s : c.steps) {
      if (s.pointer)
        Screen::setMousePointer(*s.pointer);
      else
        Beep();
      // The result is dropped because only the act of reading matters: it must not move, repeat or
      // lose records that come later.
      if (s.read) driver.log();
    }
    EXPECT_EQ(kindsOf(driver.log()), c.log);
    EXPECT_EQ(kindsOf(driver.log()), c.log) << "read twice";
    // Counts steps that hold a pointer value, not values other than zero, so {beep, {11}, {0}}
    // counts 2.
    const auto pointers = std::count_if(c.steps.begin(), c.steps.end(), [](const Step& s) { return s.pointer; });
    EXPECT_EQ(driver.logOf("ScreenMousePointer").size(), static_cast<std::size_t>(pointers)) << c.log;
  }
  // A pointer change not yet read is dropped with the log; one after it is read alone.
  Screen::setMousePointer(vbHourglass);
  driver.clearLog();
  EXPECT_TRUE(driver.log().empty());
  EXPECT_TRUE(driver.logOf("ScreenMousePointer").empty());
  Screen::setMousePointer(vbDefault);
  EXPECT_EQ(kindsOf(driver.log()), "P0 ");
  EXPECT_EQ(Screen::MousePointer(), vbDefault);
}

TEST_F(MessageBoxes, WithoutAnInstalledDriverTheDefaultOneAnswers) {
  // install returns the driver it replaces; keep that pointer, since the fixture's driver has to
  // be put back before the scope ends.
  UiDriver* mine = UiDriver::install(nullptr);
  EXPECT_EQ(MsgBox("c", vbYesNo), vbYes);
  UiDriver::install(mine);
  EXPECT_TRUE(driver.msgBoxes().empty());
}

}  // namespace
