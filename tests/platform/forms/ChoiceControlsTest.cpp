// Check boxes, option buttons and combo boxes: when Click and Change fire, exclusivity, list rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/Forms.h"

namespace {

using namespace forms;

// Builds one form with option buttons, a check box, a combo box, pages and a spin button, and
// checks when each raises its events. Handlers append a string to the shared clicks log, usually
// with the state they read at that moment, so a comparison covers which events fired, in what
// order and what a handler saw. Tests change controls through setters, through user-style calls or
// through the scripted driver, and clear the log after preparatory steps. The form is a single
// instance, so the fixture unloads it after each test; otherwise values and log entries would
// carry over into the next one.
class ChoiceForm : public SingleInstanceForm<ChoiceForm> {
 public:
  ChoiceForm() : SingleInstanceForm("ChoiceForm") {
    auto* site = add<Frame>("Frame1");
    optBolted = add<OptionButton>("optBolted", site);
    optWelded = add<OptionButton>("optWelded", site);
    auto* other = add<Frame>("Frame2");
    optLeft = add<OptionButton>("optLeft", other);
    optRight = add<OptionButton>("optRight", other);
    chk = add<CheckBox>("chkLeft");
    cbo = add<ComboBox>("cboTypAng");
    pages = add<MultiPage>("MultiPage1");
    // Each caption doubles as the control name, and the order fixes the indexes: "Clip angles" is
    // page 0 and "Weld" is page 2.
    for (const char* caption : {"Clip angles", "Fit Type", "Weld"}) add<Page>(caption, pages)->setCaption(caption);
    pages->Change = [this] { clicks.push_back("page " + std::to_string(pages->value())); };
    spn = add<SpinButton>("spnRows", &pages->Pages(0));
    spn->SpinUp = [this] { clicks.push_back("SpinUp"); };
    // The pointer is captured by value because the handlers outlive the loop variable; a reference
    // to it would dangle once the constructor ends.
    for (auto* o : {optBolted, optWelded, optLeft, optRight})
      o->Click = [this, o] { clicks.push_back(o->Name()); };
    chk->Click = [this] { clicks.push_back(chk->Value().isNull() ? "chk Null" : "chk " + chk->Value().toString()); };
    // Logging text and row together shows that both are already up to date when Change runs, as in
    // "Change 'L 60x6' 1".
    cbo->Change = [this] { clicks.push_back("Change '" + cbo->Text() + "' " + std::to_string(cbo->ListIndex())); };
    cbo->Click = [this] { clicks.push_back("Click " + std::to_string(cbo->ListIndex())); };
  }
  OptionButton *optBolted, *optWelded, *optLeft, *optRight;
  CheckBox* chk;
  ComboBox* cbo;
  MultiPage* pages;
  SpinButton* spn;
  std::vector<std::string> clicks;
};

// Member order matters: the scope refers to the driver, so it is declared after it and destroyed
// before it. TearDown runs before the members are destroyed, so the unload still happens with the
// driver in place, and f keeps the form object valid until then.
class ChoiceControls : public ::testing::Test {
 protected:
  ScriptedUiDriver driver;
  DriverScope scope{driver};
  std::shared_ptr<ChoiceForm> f = ChoiceForm::instance();
  void TearDown() override { Unload<ChoiceForm>(); }
};

TEST_F(ChoiceControls, OptionBecomingTrueClicksOnlyItselfAndClearsItsFrameOnly) {
  // Both options can be True together because they sit in different frames, which gives the test
  // one neighbour that must change and one that must not.
  f->optBolted->setSelected(true);
  f->optLeft->setSelected(true);
  f->clicks.clear();
  f->optWelded->setSelected(true);
  EXPECT_EQ(f->clicks, std::vector<std::string>{"optWelded"});  // optBolted turned False silently
  EXPECT_FALSE(f->optBolted->isSelected());
  EXPECT_TRUE(f->optLeft->isSelected());  // another frame, another group
  f->clicks.clear();
  f->optWelded->setValue(com::Variant(true));  // the same value again
  f->optWelded->setSelected(false);            // False raises nothing either
  EXPECT_TRUE(f->clicks.empty());
}

TEST_F(ChoiceControls, GroupNameGroupsOptionsAcrossContainers) {
  // These two options have different frames as parents, so without the common group name selecting
  // one would leave the other alone.
  f->optBolted->setGroupName("g");
  f->optLeft->setGroupName("g");
  f->optBolted->setSelected(true);
  f->optLeft->setSelected(true);
  EXPECT_FALSE(f->optBolted->isSelected());
}

TEST_F(ChoiceControls, CheckBoxClicksOnEveryChangeOfValueIncludingNull) {
  struct Case {
    com::Variant write;
    bool clicks;
    std::string value;
  };
  // The rows run in order on one check box, so each expectation depends on the value the row
  // before left. Integer 0 after False counts as the same value and raises nothing, while -1 then
  // turns it True and clicks.
  const std::vector<Case> cases = {
      {com::Variant(true), true, "True"},   {com::Variant(true), false, "True"},
      {com::Variant::null(), true, "Null"}, {com::Variant::null(), false, "Null"},
      {com::Variant(false), true, "False"}, {com::Variant(int16_t(0)), false, "False"},
      {com::Variant(int16_t(-1)), true, "True"},
  };
  for (const auto& c : cases) {
    f->clicks.clear();
    f->chk->setValue(c.write);
    const std::string shown = f->chk->Value().isNull() ? "Null" : f->chk->Value().toString();
    EXPECT_EQ(shown, c.value);
    EXPECT_EQ(f->clicks.size(), c.clicks ? 1u : 0u) << "writing towards " << c.value;
  }
  EXPECT_THROW(f->chk->setValue(com::Variant("maybe")), com::ComError);
}

TEST_F(ChoiceControls, UserClickOnCheckBoxCyclesAndRaisesClick) {
  f->chk->userClick();
  f->chk->userClick();
  // With two states a click toggles True and False. The third state adds Null after True, so three
  // clicks from False give True, Null, False.
  f->chk->setTripleState(true);
  f->chk->userClick();
  f->chk->userClick();
  f->chk->userClick();
  EXPECT_EQ(f->clicks, (std::vector<std::string>{"chk True", "chk False", "chk True", "chk Null", "chk False"}));
}

class ComboRules : public ChoiceControls {
 protected:
  void SetUp() override {
    // The last two items differ only in case, which lets a test tell an exact match from a
    // case-insensitive one.
    for (const char* s : {"L 50x5", "L 60x6", "l 60x6"}) f->cbo->AddItem(s);
  }
};

TEST_F(ComboRules, AddItemRaisesNothingAndListIndexSetsText) {
  EXPECT_TRUE(f->clicks.empty());
  EXPECT_EQ(f->cbo->ListIndex(), -1);
  f->cbo->setListIndex(1);
  EXPECT_EQ(f->cbo->Text(), "L 60x6");
  // Selecting the current row again is silent. Going to -1 empties the text and raises Change
  // without Click, since no row is chosen.
  f->cbo->setListIndex(1);
  f->cbo->setListIndex(-1);
  EXPECT_EQ(f->clicks, (std::vector<std::string>{"Change 'L 60x6' 1", "Click 1", "Change '' -1"}));
  // Three items allow rows 0 to 2, plus -1 for no selection; the nearest values outside that range
  // must throw.
  EXPECT_THROW(f->cbo->setListIndex(3), com::ComError);
  EXPECT_THROW(f->cbo->setListIndex(-2), com::ComError);
}

TEST_F(ComboRules, TextSelectsTheExactCaseSensitiveMatch) {
  // A case-insensitive search would stop at row 1, "L 60x6"; row 2 proves that case counts.
  f->cbo->setText("l 60x6");
  EXPECT_EQ(f->cbo->ListIndex(), 2);
  f->cbo->setText("L 70x7");  // an editable combo takes any text
  EXPECT_EQ(f->cbo->ListIndex(), -1);
  EXPECT_EQ(f->cbo->Text(), "L 70x7");
}

TEST_F(ComboRules, ListOnlyComboRefusesNonItemTextButAValueShowClearsIt) {
  f->cbo->setStyle(fmStyleDropDownList);
  f->cbo->setText("L 50x5");
  f->clicks.clear();
  // The catch block is needed to check the error number. The refused write must also leave the old
  // text and raise no event.
  try {
    f->cbo->setText("L 70x7");
    FAIL() << "a list-only combo took a text that is no item";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), 380);
  }
  EXPECT_EQ(f->cbo->Text(), "L 50x5");
  EXPECT_TRUE(f->clicks.empty());
  // Unlike setText, showValue accepts a value that is not in the list and answers it by dropping
  // the selection, so only Change fires.
  f->cbo->showValue("L 70x7");
  EXPECT_EQ(f->cbo->ListIndex(), -1);
  EXPECT_EQ(f->cbo->Text(), "");
  EXPECT_EQ(f->clicks, std::vector<std::string>{"Change '' -1"});
}

TEST_F(ComboRules, ClearEmptiesTheListAndAListOnlyText) {
  f->cbo->setText("L 60x6");
  f->cbo->Clear();
  EXPECT_EQ(f->cbo->ListCount(), 0);
  EXPECT_EQ(f->cbo->ListIndex(), -1);
  EXPECT_EQ(f->cbo->Text(), "L 60x6");  // an editable combo keeps its text
  f->cbo->setStyle(fmStyleDropDownList);
  f->cbo->AddItem("A");
  f->cbo->setListIndex(0);
  f->cbo->Clear();
  EXPECT_EQ(f->cbo->Text(), "");
}

TEST_F(ComboRules, InsertAndRemoveKeepTheSelectedRow) {
  // The selection follows its item, not its number: inserting above moves it from 1 to 2, and
  // removing that row moves it back to 1. Removing the selected row itself leaves -1.
  f->cbo->setListIndex(1);
  f->cbo->AddItem("first", 0);
  EXPECT_EQ(f->cbo->ListIndex(), 2);
  EXPECT_EQ(f->cbo->List(f->cbo->ListIndex()), "L 60x6");
  f->cbo->RemoveItem(0);
  EXPECT_EQ(f->cbo->ListIndex(), 1);
  f->cbo->RemoveItem(1);
  EXPECT_EQ(f->cbo->ListIndex(), -1);
  EXPECT_THROW(f->cbo->RemoveItem(5), com::ComError);
  // The second argument is a column counted from 0. Column 1 of a row that was never filled reads
  // as empty text.
  f->cbo->setList(0, 1, "code 7");
  EXPECT_EQ(f->cbo->List(0, 1), "code 7");
  EXPECT_EQ(f->cbo->List(1, 1), "");
}

// A binding's refill of a list-only combo showing "L 60x6" (row 1): the handlers see the final text only, and only
// when it changed; never the empty text of the emptied list.
TEST_F(ComboRules, RefillRaisesOnlyTheFinalText) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::string shown;
    std::string text;  // the text afterwards
    int32_t index;     // the selection afterwards
    std::vector<std::string> events;
  };
  // The events depend on the text, not the row: in the second case the selection moves from row 1
  // to row 0, yet nothing fires because "L 60x6" is still shown.
  const Case cases[] = {
      {"same text, same row", {"L 50x5", "L 60x6"}, "L 60x6", "L 60x6", 1, {}},
      {"same text, another row", {"L 60x6"}, "L 60x6", "L 60x6", 0, {}},
      {"another text", {"L 50x5", "L 60x6"}, "L 50x5", "L 50x5", 0, {"Change 'L 50x5' 0", "Click 0"}},
      {"a text the new list lacks", {"L 50x5"}, "L 70x7", "", -1, {"Change '' -1"}},
      {"the old text, no longer listed", {"L 50x5"}, "L 60x6", "", -1, {"Change '' -1"}},
  };
  for (const Case& c : cases) {
    // Each case starts again from two items with row 1 selected, so no result leaks into the next.
    // The log is cleared last, because these steps raise events themselves.
    f->cbo->setStyle(fmStyleDropDownCombo);
    f->cbo->Clear();
    for (const char* s : {"L 50x5", "L 60x6"}) f->cbo->AddItem(s);
    f->cbo->setStyle(fmStyleDropDownList);
    f->cbo->setListIndex(1);
    f->clicks.clear();
    f->cbo->refill(c.rows, c.shown);
    EXPECT_EQ(f->cbo->items(), c.rows) << c.name;
    EXPECT_EQ(f->cbo->Text(), c.text) << c.name;
    EXPECT_EQ(f->cbo->ListIndex(), c.index) << c.name;
    EXPECT_EQ(f->clicks, c.events) << c.name;
  }
}

// A row the user picks commits, the row already shown as well: AfterUpdate each time, while Change and Click stay
// silent for a text and a row that did not change. Typing the text shown commits nothing.
TEST_F(ChoiceControls, ARowPickedCommitsEvenTheRowShown) {
  for (const char* s : {"L 50x5", "L 60x6"}) f->cbo->AddItem(s);
  f->cbo->setListIndex(0);
  f->clicks.clear();
  // Writing to the same log as Change and Click lets the test check that AfterUpdate comes after
  // both.
  f->cbo->AfterUpdate = [this] { f->clicks.push_back("AfterUpdate " + f->cbo->Text()); };
  f->cbo->userChoose("L 50x5");
  f->cbo->userChoose("L 60x6");
  f->cbo->userChoose("L 60x6");
  f->cbo->userReplace("L 60x6");
  EXPECT_EQ(f->clicks, (std::vector<std::string>{"AfterUpdate L 50x5", "Change 'L 60x6' 1", "Click 1",
                                                  "AfterUpdate L 60x6", "AfterUpdate L 60x6"}));
}

TEST_F(ChoiceControls, SpinButtonStaysInItsRangeAndRaisesChangeOnlyWhenItMoves) {
  auto* spn = new SpinButton("spn");
  std::unique_ptr<SpinButton> own(spn);
  std::vector<std::string> seen;
  spn->SpinUp = [&] { seen.push_back("up"); };
  spn->SpinDown = [&] { seen.push_back("down"); };
  spn->Change = [&] { seen.push_back("change " + std::to_string(spn->value())); };
  // The value starts below the new minimum and is lifted to 1, which explains the leading "change
  // 1". After that each arrow event precedes the change it causes.
  spn->setMin(1);
  spn->setMax(2);
  spn->userSpinUp();
  spn->userSpinUp();  // at Max: the arrow is reported, the value stays
  spn->userSpinDown();
  EXPECT_EQ(seen, (std::vector<std::string>{"change 1", "up", "change 2", "up", "down", "change 1"}));
  EXPECT_THROW(spn->setValue(3), com::ComError);
}

TEST_F(ChoiceControls, MultiPageSelectsPagesByIndexAndTheUserCannotOpenAHiddenOne) {
  EXPECT_EQ(f->pages->Count(), 3);
  EXPECT_EQ(f->pages->Pages(2).Caption(), "Weld");
  EXPECT_EQ(f->spn->Parent(), &f->pages->Pages(0));
  f->pages->setValue(2);
  f->pages->setValue(2);
  EXPECT_EQ(f->clicks, std::vector<std::string>{"page 2"});
  EXPECT_THROW(f->pages->setValue(3), com::ComError);
  // Hiding page 1 blocks the driver, which acts as a user would, and page 2 stays selected after
  // the failed action.
  f->pages->Pages(1).setVisible(false);
  f->Show(vbModeless);
  EXPECT_THROW(driver.act("ChoiceForm", {act::selectPage("MultiPage1", 1)}), ScriptError);
  EXPECT_EQ(f->pages->value(), 2);
}

TEST_F(ChoiceControls, DriverActionsReachEveryKindOfChoiceControl) {
  f->cbo->AddItem("L 50x5");
  f->cbo->setStyle(fmStyleDropDownList);
  int afterUpdates = 0;
  f->cbo->AfterUpdate = [&] { ++afterUpdates; };
  f->Show(vbModeless);
  // Checking twice yields a single "chk True": the action asks for the ticked state and does not
  // toggle as userClick does.
  driver.act("ChoiceForm", {act::choose("cboTypAng", "L 50x5"), act::check("chkLeft"), act::check("chkLeft"),
                            act::click("optWelded"), act::spinUp("spnRows"), act::selectPage("MultiPage1", 1)});
  EXPECT_EQ(f->clicks, (std::vector<std::string>{"Change 'L 50x5' 0", "Click 0", "chk True", "optWelded", "SpinUp",
                                                  "page 1"}));
  EXPECT_EQ(afterUpdates, 1);
  EXPECT_EQ(f->spn->value(), 1);
  EXPECT_THROW(driver.act("ChoiceForm", {act::choose("cboTypAng", "L 99")}), ScriptError);
  // The text is a valid item here, yet typing is still refused; a list-only combo has to be driven
  // with choose.
  EXPECT_THROW(driver.act("ChoiceForm", {act::setText("cboTypAng", "L 50x5")}), ScriptError);  // list-only
}

}  // namespace
