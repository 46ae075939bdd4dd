// The bolt-line engine over the host stand-in's parameter values: the default group, spacing lists following a
// count by one distance, the count rule with its gates, and the spin-button stepping.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/dialog/BoltLine.h"
#include "hostsim/ZeLMParamValueImpl.h"
#include "platform/com/vb.h"
#include "platform/forms/Forms.h"

namespace {

TEST(DefaultBoltGroupTest, EdgesAndSpacingFollowTheUnitSystemsRule) {
  struct Case {
    double length;
    bool imperial;
    double e1, s, e2;
  };
  const Case cases[] = {{150, false, 38, 74, 38},   {130, false, 32, 66, 32},   {120, false, 30, 60, 30},
                        {90.4, false, 22, 46, 22},  {5, true, 1.25, 2.5, 1.25}, {5.5, true, 1.375, 2.75, 1.375}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    com::Variant e1, s, e2;
    common::CalcDefaultBoltsSpacing(e1, s, e2, c.length, c.imperial);
    EXPECT_DOUBLE_EQ(e1.toDouble(), c.e1);
    EXPECT_DOUBLE_EQ(s.toDouble(), c.s);
    EXPECT_DOUBLE_EQ(e2.toDouble(), c.e2);
    // Metric groups are whole millimetres, shown without decimals.
    const com::VarType t = c.imperial ? com::VarType::Double : com::VarType::Long;
    EXPECT_EQ(e1.vartype(), t);
    EXPECT_EQ(s.vartype(), t);
    EXPECT_EQ(e2.vartype(), t);
  }
}

class SpacingListTest : public ::testing::Test {
 protected:
  std::shared_ptr<hostsim::ZeLMParamValueImpl> list = std::make_shared<hostsim::ZeLMParamValueImpl>();
  forms::TextBox count{"txtRows"};

  void SetUp() override { list->SpacingListFlag(-1); }
  std::string listText() { return list->Value().toString(); }
  void follow(const std::string& before, const std::string& newCount) {
    list->Text(com::Variant(before));
    count.setText(newCount);
    int16_t k = -1;
    (void)common::sumSpacingList(*list, k);
    common::listFollowsCount(count, *list, k);
  }
};

TEST_F(SpacingListTest, SumAndLastIndex) {
  struct Case {
    const char* text;
    double sum;
    int16_t last;
  };
  for (const Case& c : {Case{"", 0, -1}, Case{"60", 60, 0}, Case{"60 70.5", 130.5, 1}, Case{"70  80", 150, 1}}) {
    SCOPED_TRACE(c.text);
    list->Text(com::Variant(std::string(c.text)));
    int16_t k = 99;
    EXPECT_DOUBLE_EQ(common::sumSpacingList(*list, k), c.sum);
    EXPECT_EQ(k, c.last);
  }
}

TEST_F(SpacingListTest, WithoutLastKeepsTheOtherDistancesWhateverTheirSpelling) {
  struct Case {
    const char* text;
    const char* rest;
  };
  for (const Case& c : {Case{"60", ""}, Case{"70 80.50", "70"}, Case{"70  80", "70"}, Case{"70.0 80 90", "70 80"}}) {
    SCOPED_TRACE(c.text);
    list->Text(com::Variant(std::string(c.text)));
    EXPECT_EQ(common::spacingListWithoutLast(*list), c.rest);
  }
}

TEST_F(SpacingListTest, GrowsAndShrinksByOneDistanceOnlyForACountChangedByOne) {
  struct Case {
    const char* before;
    const char* count;
    const char* after;
  };
  const Case cases[] = {
      {"60", "3", "60 60"},        // one more: a copy of the last distance
      {"60 70", "4", "60 70 70"},  //
      {"60 70", "2", "60"},        // one fewer: the last distance goes
      {"60", "1", ""},             //
      {"60 70", "3", "60 70"},     // the count the list stands for: nothing to do
      {"60", "5", "60"},           // a jump: left alone, the spacing rule writes the count back
      {"60 70 80", "1", "60 70 80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " -> " + c.count);
    follow(c.before, c.count);
    EXPECT_EQ(listText(), c.after);
  }
}

// A line over a cleat of 120 whose gates start open; the count box sits in no form, so no handler answers.
class CountRuleTest : public SpacingListTest {
 protected:
  std::shared_ptr<hostsim::ZeLMParamValueImpl> first = std::make_shared<hostsim::ZeLMParamValueImpl>();
  std::shared_ptr<hostsim::ZeLMParamValueImpl> last = std::make_shared<hostsim::ZeLMParamValueImpl>();
  int16_t countsOn = -1, edgesOn = -1;
  bool events = true;
  common::BoltLine line;

  void SetUp() override {
    SpacingListTest::SetUp();
    line.count = &count;
    line.first = first;
    line.list = list;
    line.last = last;
    line.extent = [] { return 120.0; };
  }
  common::BoltLineGates gates() { return {countsOn, edgesOn, [this] { return events; }, 0, false}; }
};

TEST_F(CountRuleTest, AnEmptyListGetsTheDefaultGroupOverTheSpanAndTheGatesComeBack) {
  count.setText("2");
  EXPECT_FALSE(common::boltCountChanged(line, gates()));
  EXPECT_DOUBLE_EQ(first->NumericValue(), 30);
  EXPECT_EQ(listText(), "60");
  EXPECT_DOUBLE_EQ(last->NumericValue(), 30);
  EXPECT_EQ(countsOn, -1);
  EXPECT_EQ(edgesOn, -1);

  list->Text(com::Variant(std::string()));
  line.defaultSpan = [] { return 150.0; };  // a line whose default group spans more than its extent
  EXPECT_FALSE(common::boltCountChanged(line, gates()));
  EXPECT_DOUBLE_EQ(first->NumericValue(), 38);
  EXPECT_EQ(listText(), "74");
  EXPECT_DOUBLE_EQ(last->NumericValue(), 38);
}

TEST_F(CountRuleTest, ANonEmptyListFollowsTheCountAndTheSpacingRuleMustFollow) {
  list->Text(com::Variant(std::string("60")));
  count.setText("3");
  EXPECT_TRUE(common::boltCountChanged(line, gates()));
  EXPECT_EQ(listText(), "60 60");
  EXPECT_EQ(countsOn, -1);
}

// One bolt more where the copy of the last distance would leave the end holes cut across the cleat's ends: the
// distances are spread evenly between the edges the group had; where even ones would bring two holes into each
// other they are the hole's width, the edges sharing the rest, and only where the count's holes fit at no spacing
// the copy stays (the line's check refuses it); a line that still has room keeps the copy. The end of the
// member the line bolts, past the line's start, counts as an end: 40 40 centred on 120 leaves 20 before the first
// hole, clear of the cleat's end but only 5 past a member's end 15 along.
TEST_F(CountRuleTest, OneMoreBoltSpreadsTheListWhereTheCopyWouldCutTheEndHoles) {
  struct Case {
    double hole;
    const char *before, *count, *after;
    double firstEdge, lastEdge;
    double memberEnd = 0;
  };
  const Case cases[] = {{18, "60", "3", "30 30", 30, 30},     {18, "40", "3", "40 40", 40, 40},
                        {18, "20", "3", "20 20", 50, 50},     {40, "60", "3", "40 40", 30, 30},
                        {41, "60", "3", "60 60", 30, 30},     {18, "30", "3", "18 18", 40, 50, 30},
                        {18, "30", "3", "30 30", 40, 50, 90},
                        {18, "59", "3", "29 29", 31, 30},     {18, "60", "2", "60", 30, 30},
                        {18, "40", "3", "20 20", 40, 40, 15}, {18, "40", "3", "40 40", 40, 40, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " -> " + c.count + ", hole " + std::to_string(c.hole) + ", member end " +
                 std::to_string(c.memberEnd));
    line.hole = [&c] { return c.hole; };
    line.memberEnd = [&c] { return c.memberEnd; };
    list->Text(com::Variant(std::string(c.before)));
    first->SetNumericValue(com::Variant(c.firstEdge), 0);
    last->SetNumericValue(com::Variant(c.lastEdge), 0);
    count.setText(c.count);
    (void)common::boltCountChanged(line, gates());
    EXPECT_EQ(listText(), c.after);
  }
}

// The pair a lone bolt grows into, where the default pair would cut a hole across the end of the member the line
// bolts: spaced by the hole's width in the member's part of the line (a 150 angle on a secondary turned 30 degrees:
// 52 with the web's end 13 along, 13 / 26 / 13 by default); where two holes fit nowhere there, the default pair.
TEST_F(CountRuleTest, TheDefaultPairKeepsItsHolesPastTheMembersEnd) {
  line.extent = [] { return 52.0; };
  line.hole = [] { return 18.0; };
  for (const auto& [memberEnd, edges] :
       {std::pair{0.0, "13 / 26 / 13"}, std::pair{13.0, "24 / 18 / 10"}, std::pair{20.0, "13 / 26 / 13"}}) {
    SCOPED_TRACE(memberEnd);
    line.memberEnd = [memberEnd] { return memberEnd; };
    list->Text(com::Variant(std::string()));
    count.setText("2");
    EXPECT_FALSE(common::boltCountChanged(line, gates()));
    EXPECT_EQ(vb::CStr(first->NumericValue()) + " / " + listText() + " / " + vb::CStr(last->NumericValue()), edges);
  }
}

TEST_F(CountRuleTest, CountsOutsideOneToAHundredAreClamped) {
  for (auto [typed, clamped] : {std::pair{"0", "1"}, std::pair{"-4", "1"}, std::pair{"101", "100"}}) {
    count.setText(typed);
    EXPECT_TRUE(common::boltCountChanged(line, gates()));
    EXPECT_EQ(count.Text(), clamped);
  }
}

TEST_F(CountRuleTest, LoweredEdgeGateOrEventsOffWriteNothing) {
  count.setText("2");
  edgesOn = 0;
  EXPECT_FALSE(common::boltCountChanged(line, gates()));
  EXPECT_EQ(edgesOn, 0) << "a gate lowered by an outer handler stays lowered";
  EXPECT_EQ(countsOn, -1);
  edgesOn = -1;
  events = false;
  EXPECT_TRUE(common::boltCountChanged(line, gates()));
  EXPECT_EQ(listText(), "");
  EXPECT_DOUBLE_EQ(first->NumericValue(), 0);
}

TEST_F(CountRuleTest, TheCountGateComesBackWhenTheRuleThrows) {
  count.setText("2");
  common::BoltLineGates failing{countsOn, edgesOn, []() -> bool { throw std::runtime_error("host call failed"); }, 0,
                                false};
  EXPECT_THROW(common::boltCountChanged(line, failing), std::runtime_error);
  EXPECT_EQ(countsOn, -1);
}

// The edge rule works out the other edge; whether the edge is the user's is the edge memory's alone.
TEST_F(CountRuleTest, AChangedEdgeGivesTheOtherTheRemainderAndLeavesTheMemory) {
  int16_t edited = 0;
  line.edited = &edited;
  list->Text(com::Variant(std::string("50 20")));
  first->SetNumericValue(com::Variant(10.0), 0);
  common::edgeTyped(line, true, 0);
  EXPECT_DOUBLE_EQ(last->NumericValue(), 40);
  last->SetNumericValue(com::Variant(30.0), 0);
  common::edgeTyped(line, false, 0);
  EXPECT_DOUBLE_EQ(first->NumericValue(), 20);
  EXPECT_EQ(edited, 0);
}

// Only a key that edits an edge's text makes it the user's: the dialog's own writes, and keys that move about the
// box, leave the memory as it was.
TEST_F(CountRuleTest, TheEdgeMemoryRecordsTheUsersKeysOnly) {
  int16_t edited = 0;
  forms::TextBox top{"txtRowEdgeT"}, bottom{"txtRowEdgeB"}, fromBeamEdge{"txtUpperEdge"};
  common::rememberTypedEdge(top, edited, 1);
  common::rememberTypedEdge(bottom, edited, 2);
  common::rememberTypedEdge(fromBeamEdge, edited, 1);
  top.setText("30");
  bottom.setText("30");
  bottom.userKey(forms::vbKeyLeft, 0);
  EXPECT_EQ(edited, 0);
  bottom.userReplace("25");
  EXPECT_EQ(edited, 2);
  fromBeamEdge.userReplace("70");
  EXPECT_EQ(edited, 1);
  bottom.userReplace("25");  // typed as shown: still the user's act
  EXPECT_EQ(edited, 2);
}

// A new extent lays the line again by the memory: a proposed group follows it into the middle, a typed edge stays.
TEST_F(CountRuleTest, ANewExtentCentresAProposalAndKeepsATypedEdge) {
  struct Case {
    int16_t edited;
    double first, last;
  };
  for (const Case& c : {Case{0, 10, 10}, Case{1, 30, -10}, Case{2, -10, 30}}) {
    int16_t edited = c.edited;
    line.edited = &edited;
    list->Text(com::Variant(std::string("60")));
    first->SetNumericValue(com::Variant(30.0), 0);
    last->SetNumericValue(com::Variant(30.0), 0);
    line.extent = [] { return 80.0; };
    common::extentChanged(line, gates());
    EXPECT_DOUBLE_EQ(first->NumericValue(), c.first) << c.edited;
    EXPECT_DOUBLE_EQ(last->NumericValue(), c.last) << c.edited;
    EXPECT_EQ(edited, c.edited);
    EXPECT_EQ(edgesOn, -1);
  }
}

TEST_F(CountRuleTest, TheSpacingRuleKeepsTheEdgeSetLastAndWritesTheCountBack) {
  int16_t edited = 1;
  line.edited = &edited;
  first->SetNumericValue(com::Variant(10.0), 0);
  list->Text(com::Variant(std::string("30 30 30")));
  EXPECT_TRUE(common::spacingChanged(line, gates()));
  EXPECT_DOUBLE_EQ(first->NumericValue(), 10);
  EXPECT_DOUBLE_EQ(last->NumericValue(), 20);
  EXPECT_EQ(count.Text(), "4");
  EXPECT_EQ(edgesOn, -1);
  edited = 2;
  last->SetNumericValue(com::Variant(5.0), 0);
  EXPECT_TRUE(common::spacingChanged(line, gates()));
  EXPECT_DOUBLE_EQ(first->NumericValue(), 25);
}

// A centred group over 121 with one spacing of 60, edges shown without decimals: the edge written first is
// (121 - 60) / 2 = 30.5, shown "30" and taken back as shown; the other takes the remainder of the 30, 31, so the
// edges and the spacing add up to 121 as the boxes show them.
TEST_F(CountRuleTest, ACentredGroupWritesTheChosenEdgeFirstAndTheOtherTakesTheRemainder) {
  forms::TextBox firstBox{"txtFirst"}, lastBox{"txtLast"};
  first->bind(&firstBox, com::Variant(0.0), "mm", 1, 0, true);
  last->bind(&lastBox, com::Variant(0.0), "mm", 2, 0, true);
  line.extent = [] { return 121.0; };
  for (const bool lastFirst : {false, true}) {
    SCOPED_TRACE(lastFirst ? "last first" : "first first");
    line.centreLastFirst = lastFirst;
    list->Text(com::Variant(std::string("60")));
    EXPECT_TRUE(common::spacingChanged(line, gates()));
    auto& written = lastFirst ? *last : *first;
    auto& other = lastFirst ? *first : *last;
    forms::TextBox& writtenBox = lastFirst ? lastBox : firstBox;
    forms::TextBox& otherBox = lastFirst ? firstBox : lastBox;
    EXPECT_EQ(writtenBox.Text(), "30");
    EXPECT_DOUBLE_EQ(written.NumericValue(), 30);
    EXPECT_EQ(otherBox.Text(), "31");
    EXPECT_DOUBLE_EQ(other.NumericValue(), 31);
    EXPECT_EQ(count.Text(), "2");
  }
}

TEST_F(CountRuleTest, TheSpacingRuleDoesNothingWithEventsOffButOpensTheEdgeGate) {
  events = false;
  edgesOn = 0;
  list->Text(com::Variant(std::string("60 60")));
  EXPECT_FALSE(common::spacingChanged(line, gates()));
  EXPECT_EQ(count.Text(), "");
  EXPECT_EQ(edgesOn, -1);
}

class SpinForm : public forms::UserForm {
 public:
  SpinForm() : UserForm("frmSpin") {
    count = add<forms::TextBox>("txtRows");
    hole = add<forms::TextBox>("txtHole");
    spnCount = add<forms::SpinButton>("spnRows");
    spnHole = add<forms::SpinButton>("spnHole");
    common::spinsBoltCount(*spnCount, *count);
    common::spinsNumber(*spnHole, *hole);
  }
  forms::TextBox *count, *hole;
  forms::SpinButton *spnCount, *spnHole;
};

TEST(SpinTest, CountsStayWithinOneToAHundredNumbersDoNot) {
  auto f = forms::New<SpinForm>();
  f->count->setText("2");
  f->spnCount->userSpinUp();
  EXPECT_EQ(f->count->Text(), "3");
  f->count->setText("1");
  f->spnCount->userSpinDown();
  EXPECT_EQ(f->count->Text(), "1");
  f->count->setText("100");
  f->spnCount->userSpinUp();
  EXPECT_EQ(f->count->Text(), "100");
  f->hole->setText("0");
  f->spnHole->userSpinDown();
  EXPECT_EQ(f->hole->Text(), "-1");
  f->spnHole->userSpinUp();
  f->spnHole->userSpinUp();
  EXPECT_EQ(f->hole->Text(), "1");
}

// A count's own handler answers every text written into it (a line given 0 bolts lays its default group of two): a
// step past the bound writes nothing beyond it, so a step down from one never gave two.
TEST(SpinTest, AStepPastTheBoundWritesNoCountBeyondIt) {
  auto f = forms::New<SpinForm>();
  std::vector<std::string> written;
  f->count->Change = [&] {
    written.push_back(f->count->Text());
    if (f->count->Text() == "0") f->count->setText("2");
  };
  for (const auto& [from, up] : {std::pair{"1", false}, {"100", true}}) {
    f->count->setText(from);
    written.clear();
    if (up)
      f->spnCount->userSpinUp();
    else
      f->spnCount->userSpinDown();
    EXPECT_EQ(f->count->Text(), from);
    EXPECT_EQ(written, std::vector<std::string>{}) << from;
  }
}

}  // namespace

namespace {

// A line that writes its computed edges its own way (rounded to one decimal): the edge rule hands the remainder to
// it and leaves the edge memory to the caller when the line has none.
TEST_F(CountRuleTest, TheEdgeRuleWritesThroughTheLinesOwnEdgeWrite) {
  line.edited = nullptr;
  line.extent = [] { return 100.25; };
  line.writeEdge = [](host::ZeLMParamValue& edge, double v) { edge.SetNumericValue(com::Variant(vb::Round(v, 1)), -1); };
  list->Text(com::Variant(std::string("50")));
  first->SetNumericValue(com::Variant(25.0), 0);
  common::edgeTyped(line, true, 0);
  EXPECT_DOUBLE_EQ(last->NumericValue(), 25.2);
}

}  // namespace

namespace {

// The fit of a line to a leg just recounted: a default split (one half-length distance as text, the group centred
// round it) when asked, and always the last edge as the rest.
TEST_F(CountRuleTest, AFitSplitsTheLegAndTheLastEdgeTakesTheRest) {
  struct Case {
    double length;
    bool imperial;
    const char* list;
    double first, last;
  };
  const Case cases[] = {
      {120, false, "60", 30, 30},      // a quarter, a half, a quarter
      {125, false, "62", 31.5, 31.5},  // 62.5 goes to the even 62; the edges share the rest, unrounded
      {8.5, true, "4.2", 2.15, 2.15},  // inches: the half to one decimal, 4.25 to the even 4.2
      {4.72, true, "2.4", 1.16, 1.16}, // 2.36 rounds up: a quarter (1.18) would leave 1.14 at the other end
      {0, false, "0", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    common::fitToExtent(line, c.length, true, c.imperial ? 2 : 0, c.imperial);
    EXPECT_EQ(listText(), c.list);
    EXPECT_DOUBLE_EQ(first->NumericValue(), c.first);
    EXPECT_NEAR(last->NumericValue(), c.last, 1e-9);
  }
}

TEST_F(CountRuleTest, AFitWithoutSplitKeepsWhatTheUserLeftAndWritesNegativeRestsAsTheyAre) {
  first->SetNumericValue(com::Variant(40), 0);
  list->Text(com::Variant(std::string("60 60")));
  common::fitToExtent(line, 200, false, 0, false);
  EXPECT_DOUBLE_EQ(first->NumericValue(), 40);
  EXPECT_EQ(listText(), "60 60");
  EXPECT_DOUBLE_EQ(last->NumericValue(), 40);
  list->Text(com::Variant(std::string()));
  common::fitToExtent(line, 200, false, 0, false);
  EXPECT_DOUBLE_EQ(last->NumericValue(), 160);
  list->Text(com::Variant(std::string("100 100")));
  common::fitToExtent(line, 150, false, 0, false);
  EXPECT_DOUBLE_EQ(last->NumericValue(), -90);
}

}  // namespace
