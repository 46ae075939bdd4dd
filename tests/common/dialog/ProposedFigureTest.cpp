// A proposed figure follows what it depends on until the user types into its field: typing is the user's act, so a
// figure typed equal to the one shown stays as typed, while the dialog's own writes and keys that edit nothing
// (arrows, Tab) leave it following.
#include <gtest/gtest.h>

#include <string>

#include "common/dialog/ProposedFigure.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Constants.h"
#include "platform/forms/SpinButton.h"
#include "platform/forms/TextBox.h"

namespace {

struct Field {
  forms::TextBox box{"txtWidth"};
  common::ProposedFigure figure;
  Field() {
    box.setText("90");
    figure.proposing(box);
  }
  // What the figure depends on changed: the dialog proposes `next`.
  void dependencyChanged(const std::string& next) {
    figure.follow(box, [&] { box.setText(next); });
  }
};

TEST(ProposedFigure, FollowsUntilTheUserTypesEvenTheFigureShown) {
  struct Case {
    const char* name;
    void (*act)(forms::TextBox&);
    bool follows;
  };
  const Case cases[] = {
      {"NothingTyped", [](forms::TextBox&) {}, true},
      {"BroughtByMatchProperties", [](forms::TextBox& b) { b.setText("95"); }, false},
      {"TypedOtherFigure", [](forms::TextBox& b) { b.userReplace("100"); }, false},
      {"TypedTheFigureShown", [](forms::TextBox& b) { b.userReplace("90"); }, false},
      {"KeyedCharacters", [](forms::TextBox& b) { b.userType("0"); }, false},
      {"Backspace", [](forms::TextBox& b) { b.userKey(forms::vbKeyBack); }, false},
      {"ArrowAndTabOnly",
       [](forms::TextBox& b) {
         b.userKey(forms::vbKeyLeft);
         b.userKey(forms::vbKeyTab);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Field f;
    c.act(f.box);
    const std::string before = f.box.Text();
    f.dependencyChanged("119");
    EXPECT_EQ(f.box.Text(), c.follows ? "119" : before);
  }
}

TEST(ProposedFigure, KeepsFollowingAcrossItsOwnProposalsAndStartsAfreshWhenProposedAgain) {
  Field f;
  f.dependencyChanged("119");
  f.dependencyChanged("99");
  EXPECT_EQ(f.box.Text(), "99");
  f.box.userReplace("99");
  f.dependencyChanged("119");
  EXPECT_EQ(f.box.Text(), "99");
  // A dialog opened again on a new connection proposes anew.
  f.box.setText("90");
  f.figure.proposing(f.box);
  f.dependencyChanged("119");
  EXPECT_EQ(f.box.Text(), "119");
}

TEST(TypedFields, AnyWatchedFieldTypedCountsOnceWatchedTwice) {
  forms::TextBox first{"txtRowEdgeT"}, list{"txtDistRows"}, other{"txtRows"};
  common::TypedFields typed;
  typed.watch(first);
  typed.watch(list);
  typed.watch(list);
  EXPECT_EQ(list.KeyDown.size(), 1u);
  other.userReplace("3");
  first.setText("70");
  EXPECT_FALSE(typed.typed());
  list.userReplace(list.Text());
  EXPECT_TRUE(typed.typed());
  typed.setTyped(false);
  EXPECT_FALSE(typed.typed());
}

// A press of a spin button's arrow that steps a watched field is the user's act, even at the end of its range; the
// dialog writing the button's value is not.
TEST(TypedFields, ASpinButtonsArrowCountsItsValueWrittenDoesNot) {
  forms::SpinButton spin{"spnMainCol"};
  common::TypedFields typed;
  typed.watch(spin);
  typed.watch(spin);
  EXPECT_EQ(spin.SpinUp.size(), 1u);
  spin.setValue(5);
  EXPECT_FALSE(typed.typed());
  spin.setMin(0);
  spin.setMax(0);
  spin.userSpinDown();
  EXPECT_TRUE(typed.typed());
  typed.setTyped(false);
  spin.userSpinUp();
  EXPECT_TRUE(typed.typed());
}

// A list whose row the dialog proposed (an angle section whose legs hold the bolts) follows until the user chooses a
// row; the dialog's own choice of another row does not stop it.
TEST(ProposedFigure, AListFollowsUntilTheUserChoosesARow) {
  forms::ComboBox list{"cboTypAng"};
  for (const char* row : {"L 50x5", "L 60x6", "L 70x7"}) list.AddItem(row);
  list.setListIndex(0);
  common::ProposedFigure figure;
  figure.proposing(list);
  figure.follow(list, [&] { list.setListIndex(1); });
  EXPECT_EQ(list.Text(), "L 60x6");
  list.userChoose("L 50x5");
  figure.follow(list, [&] { list.setListIndex(2); });
  EXPECT_EQ(list.Text(), "L 50x5");
}

// Choosing the row the list shows is the user's act as well: the proposal stops there.
TEST(ProposedFigure, AListStopsFollowingWhenTheUserChoosesTheRowShown) {
  forms::ComboBox list{"cboTypAng"};
  for (const char* row : {"L 50x5", "L 60x6"}) list.AddItem(row);
  list.setListIndex(0);
  common::ProposedFigure figure;
  figure.proposing(list);
  list.userChoose("L 50x5");
  figure.follow(list, [&] { list.setListIndex(1); });
  EXPECT_EQ(list.Text(), "L 50x5");
}

}  // namespace
