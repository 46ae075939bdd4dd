// Message boxes, beeps, help and the mouse pointer go through the driver and are recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/Forms.h"

namespace {

using namespace forms;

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
  EXPECT_EQ(second.buttonSet(), vbYesNo);
  EXPECT_EQ(second.icon(), vbQuestion);
  EXPECT_EQ(driver.logOf("MsgBox").size(), 2u);
}

TEST_F(MessageBoxes, ScriptedAnswersComeFirstThenTheDefaultButton) {
  driver.answerMsgBox(vbNo);
  EXPECT_EQ(MsgBox("a", vbYesNo), vbNo);
  struct Case {
    int32_t buttons;
    int32_t answer;
  };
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

TEST_F(MessageBoxes, WithoutAnInstalledDriverTheDefaultOneAnswers) {
  UiDriver* mine = UiDriver::install(nullptr);
  EXPECT_EQ(MsgBox("c", vbYesNo), vbYes);
  UiDriver::install(mine);
  EXPECT_TRUE(driver.msgBoxes().empty());
}

}  // namespace
