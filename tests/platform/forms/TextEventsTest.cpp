// Change and key events of text fields: raised inside the write, only on a real change, in the user's order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/com/vb.h"
#include "platform/forms/Forms.h"

namespace {

using namespace forms;

// Two fields whose rules write each other: A + B = 205, A shown without decimals.
class CascadeForm : public SingleInstanceForm<CascadeForm> {
 public:
  CascadeForm() : SingleInstanceForm("CascadeForm") {
    txtA = add<TextBox>("txtA");
    txtB = add<TextBox>("txtB");
    txtA->Change = [this] {
      trace.push_back("A=" + txtA->Text() + " depth " + std::to_string(++depth));
      // Rounding is what can make the cascade go one level deeper: "102.4" in A gives B = 205 -
      // 102 = 103, B writes "102" back, which differs from "102.4", and A's rule runs again. That
      // time B already holds "103", so it stops.
      txtB->setText(vb::CStr(205 - vb::Round(vb::Val(txtA->Text()))));
      --depth;
    };
    txtB->Change = [this] {
      // The entry is recorded before the nested write, so the trace lists outer events first, and
      // depth counts the handlers now running, this one included.
      trace.push_back("B=" + txtB->Text() + " depth " + std::to_string(++depth));
      txtA->setText(vb::CStr(205 - vb::Val(txtB->Text())));
      --depth;
    };
  }
  TextBox* txtA;
  TextBox* txtB;
  std::vector<std::string> trace;
  int depth = 0;
};

class TextEvents : public ::testing::Test {
 protected:
  ScriptedUiDriver driver;
  DriverScope scope{driver};
  // The form is a single instance shared through instance(), so it must be unloaded or its text
  // and handlers would reach the next test. TearDown runs while the driver is still installed.
  void TearDown() override { Unload<CascadeForm>(); }
};

TEST_F(TextEvents, CascadeOfTwoFieldsRunsNestedAndEndsOnUnchangedText) {
  auto f = CascadeForm::instance();
  f->txtA->setText("102");
  // B's rule runs inside A's write; its write of A gives the same text, which raises nothing.
  EXPECT_EQ(f->trace, (std::vector<std::string>{"A=102 depth 1", "B=103 depth 2"}));
  EXPECT_EQ(f->txtB->Text(), "103");
  f->trace.clear();
  f->txtA->setText("102");
  EXPECT_TRUE(f->trace.empty());
}

TEST_F(TextEvents, ValueWriteShowsBasicTextAndRaisesChangeOnce) {
  TextBox box("txt");
  int changes = 0;
  box.Change = [&] { ++changes; };
  box.setValue(com::Variant(2.5));
  // The comparison is on the shown text, not the variant's type: the number 2.5 and the string
  // "2.5" look alike, so no second Change is raised.
  box.setValue(com::Variant("2.5"));
  EXPECT_EQ(box.Text(), "2.5");
  EXPECT_EQ(changes, 1);
  box.setValue(com::Variant(true));
  EXPECT_EQ(box.Text(), "True");
  EXPECT_EQ(changes, 2);
}

TEST_F(TextEvents, TypingRaisesKeyDownBeforeChangeAndAfterUpdateOnlyOnCommit) {
  auto f = CascadeForm::instance();
  std::vector<std::string> seen;
  f->txtA->Change = [&] { seen.push_back("Change " + f->txtA->Text()); };
  f->txtA->KeyDown = [&](int16_t& code, int16_t) { seen.push_back("KeyDown " + std::to_string(code) + " " + f->txtA->Text()); };
  f->txtA->KeyUp = [&](int16_t&, int16_t) { seen.push_back("KeyUp"); };
  f->txtA->AfterUpdate = [&] { seen.push_back("AfterUpdate " + f->txtA->Text()); };

  f->txtA->setText("7");  // a code write never commits
  f->txtA->userType("12");
  // KeyDown still sees the text without the new character: 49 is '1' and arrives while the field
  // holds "7". AfterUpdate comes once for the whole typing, not once per key.
  EXPECT_EQ(seen, (std::vector<std::string>{"Change 7", "KeyDown 49 7", "Change 71", "KeyUp", "KeyDown 50 71",
                                             "Change 712", "KeyUp", "AfterUpdate 712"}));
  seen.clear();
  f->txtA->userReplace("712");  // same text: the keys, but no Change and no AfterUpdate
  // One key pair stands for the whole replacement; its code 55 is '7', the first character of
  // "712".
  EXPECT_EQ(seen, (std::vector<std::string>{"KeyDown 55 712", "KeyUp"}));
}

TEST_F(TextEvents, KeyPressCanSwallowACharacter) {
  TextBox box("txt");
  box.KeyPress = [](int16_t& ascii) {
    // The code is passed by reference, so setting it to zero drops the character before it reaches
    // the text.
    if (ascii == 'x') ascii = 0;
  };
  box.userType("1x2");
  EXPECT_EQ(box.Text(), "12");
}

TEST_F(TextEvents, DisabledOrLockedFieldRefusesUserEditsButNotCodeWrites) {
  TextBox box("txt");
  box.setLocked(true);
  EXPECT_THROW(box.userReplace("5"), com::ComError);
  box.setText("5");
  EXPECT_EQ(box.Text(), "5");
  box.setLocked(false);
  box.setEnabled(false);
  EXPECT_THROW(box.userType("6"), com::ComError);
  EXPECT_EQ(box.Text(), "5");
}

TEST_F(TextEvents, EventsOfAnUnloadedFormAreNotRaised) {
  auto f = CascadeForm::instance();
  Unload(*f);
  f->txtA->setText("50");  // the form object still exists but is unloaded
  EXPECT_TRUE(f->trace.empty());
  EXPECT_EQ(f->txtA->Text(), "50");
}

TEST_F(TextEvents, FocusMovesRaiseExitThenEnterAndExitCanCancel) {
  auto f = CascadeForm::instance();
  std::vector<std::string> seen;
  bool refuse = false;
  f->txtA->Enter = [&] { seen.push_back("enter A"); };
  // Any later change of refuse is seen here because it is captured by reference; writing -1 to
  // cancel keeps the focus where it is.
  f->txtA->Exit = [&](int16_t& cancel) {
    seen.push_back("exit A");
    if (refuse) cancel = -1;
  };
  f->txtB->Enter = [&] { seen.push_back("enter B"); };
  f->txtA->SetFocus();
  EXPECT_TRUE(f->txtB->SetFocus());
  EXPECT_EQ(seen, (std::vector<std::string>{"enter A", "exit A", "enter B"}));
  f->txtA->SetFocus();
  refuse = true;
  EXPECT_FALSE(f->txtB->SetFocus());
  EXPECT_EQ(f->ActiveControl(), f->txtA);
  // Four SetFocus calls give four records, so the refused move is logged as well.
  EXPECT_EQ(driver.logOf("SetFocus").size(), 4u);
}

}  // namespace
