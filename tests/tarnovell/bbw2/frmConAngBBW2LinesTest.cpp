// The eight bolt lines: counts clamped and followed by the list, spin buttons, the default layout, edges that take up
// the rest, the edge memory, the differences between the lines, and the bolt map check.
#include <utility>
#include <vector>

#include "common/dialog/BoltLine.h"
#include "host/ZeLMFormParamSet.h"
#include "tests/tarnovell/bbw2/frmConAngBBW2Fixture.h"

namespace bbw2dlg {
namespace {

class LinesTest : public OpenDialogTest {
 public:
  // The first beam's column line over an angle's first leg of 100 (L 100x10), no edge keyed.
  void firstColumnsOver100() { angles("L 100x10"); }
  std::string text(forms::TextBox* b) const { return b->Text(); }
};

TEST_F(LinesTest, SpinUpDuplicatesTheLastSpacingAndSpinDownRemovesItDownToOneBolt) {
  firstColumnsOver100();
  type(dlg->txtFirstColMidle, "30");
  EXPECT_EQ(text(dlg->txtFirstColLeft), "35");
  EXPECT_EQ(text(dlg->txtFirstColRight), "35");
  dlg->spnFirstSlaveCol->userSpinUp();
  EXPECT_EQ(text(dlg->txtFirstColMidle), "30 30");
  EXPECT_EQ(text(dlg->txtColFirst), "3");
  EXPECT_EQ(text(dlg->txtFirstColLeft), "20");
  EXPECT_EQ(text(dlg->txtFirstColRight), "20");
  dlg->spnFirstSlaveCol->userSpinDown();
  EXPECT_EQ(text(dlg->txtFirstColMidle), "30");
  EXPECT_EQ(text(dlg->txtColFirst), "2");
  EXPECT_EQ(text(dlg->txtFirstColLeft), "35");
  dlg->spnFirstSlaveCol->userSpinDown();
  EXPECT_EQ(text(dlg->txtFirstColMidle), "");
  EXPECT_EQ(text(dlg->txtColFirst), "1");
  EXPECT_EQ(text(dlg->txtFirstColLeft), "50");
  EXPECT_EQ(text(dlg->txtFirstColRight), "50");
}

TEST_F(LinesTest, ShorteningRebuildsTheListFromItsSpacingsNotByTheTextLength) {
  firstColumnsOver100();
  type(dlg->txtFirstColMidle, "50 40 ");
  type(dlg->txtColFirst, "2");
  EXPECT_EQ(text(dlg->txtFirstColMidle), "50");
  EXPECT_EQ(text(dlg->txtColFirst), "2");
}

// Where a copy of the last distance would stand the end bolts on the leg's ends (25 / 50 / 25 grown to 0 / 50 50 / 0,
// the holes cut in half), the distances are made even between the edges the line had.
TEST_F(LinesTest, SpinUpSpreadsTheLineWhereACopyWouldCutTheEndHoles) {
  firstColumnsOver100();
  type(dlg->txtFirstColMidle, "50");
  dlg->spnFirstSlaveCol->userSpinUp();
  EXPECT_EQ(text(dlg->txtFirstColMidle), "25 25");
  EXPECT_EQ(text(dlg->txtColFirst), "3");
  EXPECT_EQ(text(dlg->txtFirstColLeft), "25");
  EXPECT_EQ(text(dlg->txtFirstColRight), "25");
}

TEST_F(LinesTest, CountsTheListCannotFollowInOneStepReturnToTheListsCount) {
  firstColumnsOver100();
  type(dlg->txtFirstColMidle, "30 30");
  type(dlg->txtColFirst, "5");
  EXPECT_EQ(text(dlg->txtFirstColMidle), "30 30");
  EXPECT_EQ(text(dlg->txtColFirst), "3");
}

TEST_F(LinesTest, CountsOutsideOneToHundredAreClamped) {
  firstColumnsOver100();
  for (const char* t : {"abc", "0", ""}) {
    type(dlg->txtFirstColMidle, "50");
    type(dlg->txtColFirst, t);
    // 1, which the list then follows: one bolt in the middle.
    EXPECT_EQ(text(dlg->txtColFirst), "1") << t;
    EXPECT_EQ(text(dlg->txtFirstColMidle), "") << t;
    EXPECT_EQ(text(dlg->txtFirstColLeft), "50") << t;
  }
  type(dlg->txtFirstColMidle, "");
  type(dlg->txtColFirst, "150");
  EXPECT_EQ(text(dlg->txtColFirst), "2");  // 100, then the default layout of two columns
  // While the dialog fills its controls only the clamp acts.
  dlg->EventSwitch->EventsEnabled(false);
  dlg->txtColFirst->setText("250");
  EXPECT_EQ(text(dlg->txtColFirst), "100");
  dlg->EventSwitch->EventsEnabled(true);
}

TEST_F(LinesTest, AnEmptyListGetsTheDefaultLayoutOfTwoBolts) {
  firstColumnsOver100();
  type(dlg->txtFirstColMidle, "");
  ASSERT_EQ(text(dlg->txtColFirst), "1");
  type(dlg->txtColFirst, "4");
  EXPECT_EQ(text(dlg->txtFirstColLeft), "25");
  EXPECT_EQ(text(dlg->txtFirstColMidle), "50");
  EXPECT_EQ(text(dlg->txtFirstColRight), "25");
  EXPECT_EQ(text(dlg->txtColFirst), "2");
  EXPECT_NE(dlg->bMiddleIdle, 0);
}

TEST_F(LinesTest, TheKeyedEdgeKeepsItsValueAndTheOtherTakesTheRest) {
  firstColumnsOver100();
  type(dlg->txtFirstColMidle, "50");
  type(dlg->txtFirstColLeft, "30");
  EXPECT_EQ(text(dlg->txtFirstColRight), "20");
  EXPECT_EQ(dlg->LastEdgeFirst[1], 1);
  type(dlg->txtFirstColMidle, "40");
  EXPECT_EQ(text(dlg->txtFirstColLeft), "30");
  EXPECT_EQ(text(dlg->txtFirstColRight), "30");
  type(dlg->txtFirstColRight, "20");
  EXPECT_EQ(text(dlg->txtFirstColLeft), "40");
  type(dlg->txtFirstColMidle, "50");
  EXPECT_EQ(text(dlg->txtFirstColRight), "20");
  EXPECT_EQ(text(dlg->txtFirstColLeft), "30");
}

TEST_F(LinesTest, ColumnEdgesAreWrittenUnroundedWhereTheRestIsAHalf) {
  angles("L 75x50x6");
  type(dlg->txtFirstColMidle, "40");
  EXPECT_EQ(text(dlg->txtFirstColLeft), "17.5");
  EXPECT_EQ(text(dlg->txtFirstColRight), "17.5");
}

TEST_F(LinesTest, AListOfTwoZerosIsThreeBoltsOnTheFirstBeamAndOneOnTheSecond) {
  angles("L 100x10");
  type(dlg->txtFirstColMidle, "0 0");
  type(dlg->txtSecondColMiddle, "0 0");
  EXPECT_EQ(text(dlg->txtColFirst), "3");
  EXPECT_EQ(text(dlg->txtColSecond), "1");
  EXPECT_EQ(text(dlg->txtFirstColLeft), "50");
  EXPECT_EQ(text(dlg->txtSecondColRight), "50");
}

TEST_F(LinesTest, BentPlateLegChangeKeepsTheRightEdgeOnTheFirstBeamAndTheLeftOnTheSecond) {
  dlg->cboFirstProfileType->userChoose("BFL 8x90");
  dlg->cboSecondProfileType->userChoose("BFL 8x90");
  for (forms::TextBox* l1 : {dlg->txtFirstL1, dlg->txtSecondL1}) type(l1, "80");
  type(dlg->txtFirstColMidle, "40");
  type(dlg->txtFirstColLeft, "20");
  type(dlg->txtSecondColMiddle, "40");
  type(dlg->txtSecondColLeft, "20");
  ASSERT_EQ(text(dlg->txtFirstColRight), "20");
  ASSERT_EQ(text(dlg->txtSecondColRight), "20");
  type(dlg->txtFirstL1, "90");
  type(dlg->txtSecondL1, "90");
  EXPECT_EQ(text(dlg->txtFirstColRight), "20");
  EXPECT_EQ(text(dlg->txtFirstColLeft), "30");
  EXPECT_EQ(text(dlg->txtSecondColLeft), "20");
  EXPECT_EQ(text(dlg->txtSecondColRight), "30");
}

TEST_F(LinesTest, RowsKeepTheKeyedLastRowDistance) {
  // The main beam's left rows over the first beam's angle cleat 200 long.
  angles("L 100x10");
  type(dlg->txtFirstL1, "200");
  type(dlg->txtMainRowMiddleLC, "70");
  EXPECT_EQ(text(dlg->txtMainRowUpLC), "65");
  EXPECT_EQ(text(dlg->txtMainRowLowLC), "65");
  type(dlg->txtMainRowLowLC, "40");
  EXPECT_EQ(text(dlg->txtMainRowUpLC), "90");
  type(dlg->txtMainRowMiddleLC, "60");
  EXPECT_EQ(text(dlg->txtMainRowLowLC), "40");
  EXPECT_EQ(text(dlg->txtMainRowUpLC), "100");
}

TEST_F(LinesTest, MainRowSpinAppendsTheLastSpacing) {
  angles("L 100x10");
  type(dlg->txtFirstL1, "200");
  type(dlg->txtMainRowMiddleLC, "50 50");
  ASSERT_EQ(text(dlg->txtRowMain), "3");
  dlg->spnMainRow->userSpinUp();
  EXPECT_EQ(text(dlg->txtMainRowMiddleLC), "50 50 50");
  EXPECT_EQ(text(dlg->txtRowMain), "4");
  dlg->spnMainRow->userSpinDown();
  EXPECT_EQ(text(dlg->txtMainRowMiddleLC), "50 50");
}

TEST_F(LinesTest, CheckBoltMapRelaysAnUnbalancedRightRowLine) {
  angles("L 100x10");
  type(dlg->txtFirstL1, "200");
  auto& c = *dlg->Conn;
  dlg->EventSwitch->EventsEnabled(false);
  c.cttxtMainRowUpRC->SetNumericValue(com::Variant(10.0), -1);
  c.cttxtMainRowMiddleRC->Text(com::Variant("100"));
  c.cttxtMainRowLowRC->SetNumericValue(com::Variant(10.0), -1);
  dlg->EventSwitch->EventsEnabled(true);
  dlg->CheckBoltMap();
  EXPECT_EQ(dlg->txtMainRowUpRC->Text(), "50");
  EXPECT_EQ(dlg->txtMainRowLowRC->Text(), "50");
  // A balanced line is left as it is.
  type(dlg->txtMainRowLowRC, "60");
  ASSERT_EQ(dlg->txtMainRowUpRC->Text(), "40");
  dlg->CheckBoltMap();
  EXPECT_EQ(dlg->txtMainRowUpRC->Text(), "40");
}

// Both main-beam row lines lie over the first beam's cleat: a new length of that cleat lays the right one again
// with the left, from either beam's length field.
TEST_F(LinesTest, ACleatLengthLaysBothMainRowLinesAgain) {
  angles("L 90x9");
  type(dlg->txtFirstL1, "200");
  for (forms::TextBox* b : {dlg->txtMainRowUpLC, dlg->txtMainRowLowLC, dlg->txtMainRowUpRC, dlg->txtMainRowLowRC})
    EXPECT_EQ(text(b), "70") << b->Name();
  // No first-beam cleat: the lines lie over the second beam's, and its length lays the left line as the right.
  dlg->chkFirstSlaveLeft->userClick();
  dlg->chkFirstSlaveRight->userClick();
  type(dlg->txtSecondL1, "160");
  for (forms::TextBox* b : {dlg->txtMainRowUpLC, dlg->txtMainRowLowLC, dlg->txtMainRowUpRC, dlg->txtMainRowLowRC})
    EXPECT_EQ(text(b), "50") << b->Name();
}

// A typed first-row distance is taken on both main-beam lines: the last row takes the rest of the cleat.
TEST_F(LinesTest, ATypedFirstRowDistanceIsTakenOnBothMainLines) {
  angles("L 90x9");
  type(dlg->txtFirstL1, "120");
  ASSERT_EQ(text(dlg->txtMainRowMiddleRC), "60");
  type(dlg->txtMainRowUpRC, "50");
  EXPECT_EQ(text(dlg->txtMainRowLowRC), "10");
  EXPECT_DOUBLE_EQ(dlg->Conn->cttxtMainRowUpRC->NumericValue(), 50);
  type(dlg->txtMainRowUpLC, "40");
  EXPECT_EQ(text(dlg->txtMainRowLowLC), "20");
}

// A bent plate's main leg carries the main beam's columns while the first beam has no cleat: the second beam's L2
// lays them again as the first beam's does, and keeps them off the bend as a new section does. The section's two
// columns 30 from the heel cut their 18 holes into the bend (flat from 22): one column, 60 from the heel; on the leg
// typed 60 it would stand on the toe, and moves to the middle of the flat.
TEST_F(LinesTest, TheSecondPlatesMainLegLaysTheMainColumnsWhenItCarriesThem) {
  angles("FL 10x120");
  dlg->chkFirstSlaveLeft->userClick();
  dlg->chkFirstSlaveRight->userClick();
  ASSERT_EQ(text(dlg->txtColMain), "1");
  ASSERT_EQ(text(dlg->txtMainColRightLC), "60");
  type(dlg->txtSecondL2, "60");
  for (forms::TextBox* b : {dlg->txtColMain, dlg->txtColMainR}) EXPECT_EQ(text(b), "1") << b->Name();
  for (forms::TextBox* b : {dlg->txtMainColRightLC, dlg->txtMainColLeftRC}) EXPECT_EQ(text(b), "41") << b->Name();
  for (forms::TextBox* b : {dlg->txtMainColLeftLC, dlg->txtMainColRightRC}) EXPECT_EQ(text(b), "19") << b->Name();
}

// The same leg edit on columns whose spacing or count the user typed: they are the user's and stay, each line kept
// from its heel with the far edge taking the rest, for OK to judge; no proposal drops a column of them.
class TypedMainColumnsTest : public LinesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TypedMainColumnsTest, AMainLegTypedKeepsThem) {
  angles("FL 10x120");
  dlg->chkFirstSlaveLeft->userClick();
  dlg->chkFirstSlaveRight->userClick();
  const bool countTyped = GetParam();
  for (forms::TextBox* b : countTyped ? std::vector<forms::TextBox*>{dlg->txtColMain, dlg->txtColMainR}
                                      : std::vector<forms::TextBox*>{dlg->txtMainColMidleLC, dlg->txtMainColMidleRC})
    type(b, countTyped ? "2" : "60");
  type(dlg->txtSecondL2, "100");
  for (forms::TextBox* b : {dlg->txtColMain, dlg->txtColMainR}) EXPECT_EQ(text(b), "2") << b->Name();
  for (forms::TextBox* b : {dlg->txtMainColMidleLC, dlg->txtMainColMidleRC}) EXPECT_EQ(text(b), "60") << b->Name();
  for (forms::TextBox* b : {dlg->txtMainColRightLC, dlg->txtMainColLeftRC}) EXPECT_EQ(text(b), "30") << b->Name();
  for (forms::TextBox* b : {dlg->txtMainColLeftLC, dlg->txtMainColRightRC}) EXPECT_EQ(text(b), "10") << b->Name();
}

INSTANTIATE_TEST_SUITE_P(CountOrSpacing, TypedMainColumnsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Count" : "Spacing"; });

// A secondary's leg typed runs the bend's proposal as the main leg does; a spacing the user typed on it stays (kept
// from the heel, the far edge taking the rest, off the leg for OK to refuse), where the dialog's own pair of columns
// would have been laid again as one.
TEST_F(LinesTest, ASecondaryLegTypedKeepsTheSpacingTheUserTyped) {
  angles("FL 10x120");
  type(dlg->txtFirstColMidle, "60");
  ASSERT_EQ(text(dlg->txtFirstColRight), "30");
  type(dlg->txtFirstL1, "80");
  const std::pair<forms::TextBox*, const char*> shown[] = {
      {dlg->txtColFirst, "2"}, {dlg->txtFirstColMidle, "60"}, {dlg->txtFirstColRight, "30"},
      {dlg->txtFirstColLeft, "-10"}};
  for (const auto& [box, figure] : shown) EXPECT_EQ(text(box), figure) << box->Name();
}

TEST_F(LinesTest, AFailingLengthLeavesNoGuardSet) {
  angles("L 100x10");
  // A section the host cannot give counts as an angle of no size; the handlers still give their flags back.
  dlg->Conn->cttxtFirstL1->Text(com::Variant("x"));
  type(dlg->txtRowFirst, "3");
  EXPECT_NE(dlg->bMiddleIdle, 0);
  EXPECT_TRUE(dlg->EventSwitch->EventsEnabled());
  EXPECT_EQ(dlg->bSectionChange, 0);
  EXPECT_EQ(dlg->bUpperEdgeBusy, 0);
  EXPECT_EQ(dlg->bUpperEdgeRecount, 0);
}

}  // namespace
}  // namespace bbw2dlg

namespace bbw2dlg {
namespace {

// Lengths that are no whole number, under the binding model (fields bound at precision 0). The columns' default
// layout over 60.4: the second edge takes the fraction and the line adds up. The rows' default layout over 90.4 is
// shown 22 / 46 / 22 and stored as the handlers wrote it: the count handler writes 22 / 46 / 22.4, and the spacing
// write, nested, centres the upper edge to 22.2, which the binding keeps: the line overruns the length by 0.2.
TEST_F(LinesTest, FractionalLengthsUnderTheBindingModel) {
  dlg->cboFirstProfileType->userChoose("BFL 8x90");
  type(dlg->txtFirstL1, "60.4");
  type(dlg->txtFirstColMidle, "");
  type(dlg->txtColFirst, "2");
  EXPECT_EQ(text(dlg->txtFirstColMidle), "30");
  EXPECT_NEAR(dlg->Conn->cttxtFirstColLeft->NumericValue() + 30 + dlg->Conn->cttxtFirstColRight->NumericValue(),
              60.4, 1e-9)
      << text(dlg->txtFirstColLeft) << " / " << text(dlg->txtFirstColRight);

  angles("L 100x10");
  type(dlg->txtFirstL1, "90.4");
  type(dlg->txtFirstRowMiddle, "");
  type(dlg->txtRowFirst, "2");
  EXPECT_EQ(text(dlg->txtFirstRowUp), "22");
  EXPECT_EQ(text(dlg->txtFirstRowMiddle), "46");
  EXPECT_EQ(text(dlg->txtFirstRowDown), "22");
  // Apply takes the fields as their boxes show them, though no box was typed in.
  dlg->Conn->param->TransferValues(-1);
  EXPECT_NEAR(dlg->Conn->cttxtFirstRowUp->NumericValue(), 22, 1e-9);
  EXPECT_NEAR(dlg->Conn->cttxtFirstRowDown->NumericValue(), 22, 1e-9);
}

}  // namespace
}  // namespace bbw2dlg

namespace bbw2dlg {
namespace {

struct SplitCase {
  double length;
  bool imperial;
  double left, middle, right;
};

class DefaultSplitTest : public ::testing::TestWithParam<SplitCase> {};

// The default two-bolt layout every line writes over its length when its list is empty.
TEST_P(DefaultSplitTest, QuartersAndAHalfThatAddUpToTheRoundedLength) {
  const SplitCase c = GetParam();
  com::Variant l, m, r;
  common::CalcDefaultBoltsSpacing(l, m, r, c.length, c.imperial);
  EXPECT_DOUBLE_EQ(l.toDouble(), c.left);
  EXPECT_DOUBLE_EQ(m.toDouble(), c.middle);
  EXPECT_DOUBLE_EQ(r.toDouble(), c.right);
}

INSTANTIATE_TEST_SUITE_P(Lengths, DefaultSplitTest,
                         ::testing::Values(SplitCase{75, false, 19, 37, 19}, SplitCase{74, false, 18, 38, 18},
                                           SplitCase{102, false, 26, 50, 26}, SplitCase{65, false, 16, 33, 16},
                                           SplitCase{50, false, 12, 26, 12}, SplitCase{60.4, false, 15, 30, 15},
                                           SplitCase{150, false, 38, 74, 38}, SplitCase{3, true, 0.75, 1.5, 0.75}));

}  // namespace
}  // namespace bbw2dlg
