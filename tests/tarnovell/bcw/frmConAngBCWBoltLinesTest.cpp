// The bolt lines of the four groups: the default split, counts, spacing lists and edges as the user edits them, and
// the spin buttons.
#include "common/dialog/BoltLine.h"
#include "frmConAngBCWTestFixture.h"

namespace bcwdlg {
namespace {

struct SplitCase {
  double length;
  bool imperial;
  double first, spacing, second;
};

class DefaultSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(DefaultSplit, QuarterHalfQuarterAddingUpToTheRoundedLength) {
  const SplitCase& k = GetParam();
  com::Variant a, b, c;
  common::CalcDefaultBoltsSpacing(a, b, c, k.length, k.imperial);
  EXPECT_DOUBLE_EQ(a.toDouble(), k.first);
  EXPECT_DOUBLE_EQ(b.toDouble(), k.spacing);
  EXPECT_DOUBLE_EQ(c.toDouble(), k.second);
}

INSTANTIATE_TEST_SUITE_P(Lengths, DefaultSplit,
                         ::testing::Values(SplitCase{120, false, 30, 60, 30}, SplitCase{75, false, 19, 37, 19},
                                           SplitCase{70, false, 18, 34, 18}, SplitCase{90, false, 22, 46, 22},
                                           SplitCase{121, false, 30, 61, 30}, SplitCase{60.5, false, 15, 30, 15},
                                           SplitCase{5, true, 1.25, 2.5, 1.25}));

class BoltLinesTest : public OpenDialogTest {
 public:
  void SetUp() override {
    OpenDialogTest::SetUp();
    // Cleats on all four positions, so every field is on.
    dlg->chkUp->userClick();
  }
  // Writes a value as a program write would (its handler runs inside the write).
  void put(const std::shared_ptr<host::ZeLMParamValue>& p, const std::string& v) { p->Text(com::Variant(v)); }
};

TEST_F(BoltLinesTest, ColumnRowsGrowOnSpinUpKeepingTheLastEditedEdge) {
  auto& c = *dlg->Conn;
  type(dlg->txtLenAng, "240");
  dlg->LC = 0;
  dlg->EventSwitch->EventsEnabled(false);
  put(c.ctDistRows, "60");
  put(c.ctDistRowEdgeT, "90");
  put(c.ctDistRowEdgeB, "90");
  dlg->txtNumRows->setText("2");
  dlg->EventSwitch->EventsEnabled(true);
  dlg->spnNumRows->userSpinUp();
  EXPECT_EQ(c.ctDistRows->Value().toString(), "60 60");
  EXPECT_EQ(text(dlg->txtNumRows), "3");
  EXPECT_EQ(num(c.ctDistRowEdgeT), 60);
  EXPECT_EQ(num(c.ctDistRowEdgeB), 60);

  // The top edge typed first: the bottom edge takes the rest, and stays the one that follows.
  dlg->spnNumRows->userSpinDown();
  ASSERT_EQ(c.ctDistRows->Value().toString(), "60");
  type(dlg->txtRowEdgeT, "40");
  EXPECT_EQ(num(c.ctDistRowEdgeB), 140);
  EXPECT_EQ(dlg->LC, 1);
  dlg->spnNumRows->userSpinUp();
  EXPECT_EQ(num(c.ctDistRowEdgeT), 40);
  EXPECT_EQ(num(c.ctDistRowEdgeB), 80);
}

// The clamp acts whatever the events switch says: with the events off nothing else follows it.
TEST_F(BoltLinesTest, BeamWebCountsAreHeldToOneToAHundred) {
  dlg->EventSwitch->EventsEnabled(false);
  for (const char* typed : {"0", "", "abc", "-3"}) {
    dlg->txtNumRowsB->setText("2");
    type(dlg->txtNumRowsB, typed);
    EXPECT_EQ(text(dlg->txtNumRowsB), "1") << "typed \"" << typed << "\"";
  }
  type(dlg->txtNumColB, "150");
  EXPECT_EQ(text(dlg->txtNumColB), "100");
  EXPECT_TRUE(dlg->CanUpdate);
}

// With the events on the list follows the held count: one row drops the spacing; a count far from the list snaps
// back to it; one row and a new count give the two-bolt default again.
TEST_F(BoltLinesTest, BeamWebHeldCountsThenFollowTheList) {
  auto& c = *dlg->Conn;
  ASSERT_EQ(c.ctDistRowsB->Value().toString(), "60");
  type(dlg->txtNumRowsB, "0");
  EXPECT_EQ(text(dlg->txtNumRowsB), "1");
  EXPECT_EQ(c.ctDistRowsB->Value().toString(), "");
  type(dlg->txtNumRowsB, "5");
  EXPECT_EQ(text(dlg->txtNumRowsB), "2") << "the default split of two rows";
  EXPECT_EQ(c.ctDistRowsB->Value().toString(), "60");
  EXPECT_EQ(num(c.ctDistRowEdgeTB) + num(c.ctDistRowEdgeBB), 60);
  type(dlg->txtNumColB, "150");
  EXPECT_EQ(text(dlg->txtNumColB), "2") << "held to 100, then set back to the list's count";
}

TEST_F(BoltLinesTest, BeamWebListFollowsACountOneStepAwayAndSnapsBackOtherwise) {
  auto& c = *dlg->Conn;
  type(dlg->txtBDistRows, "30 30");
  ASSERT_EQ(text(dlg->txtNumRowsB), "3");
  // The top edge typed is kept: a copy of the 30 would cut the end holes across the cleat's ends, and the rows
  // spread between the edges they had.
  type(dlg->txtBRowT, "29");
  type(dlg->txtBRowT, "30");
  type(dlg->txtNumRowsB, "4");
  EXPECT_EQ(c.ctDistRowsB->Value().toString(), "20 20 20");
  type(dlg->txtNumRowsB, "6");
  EXPECT_EQ(c.ctDistRowsB->Value().toString(), "20 20 20");
  EXPECT_EQ(text(dlg->txtNumRowsB), "4") << "a count two steps away snaps back to the list";
  type(dlg->txtNumRowsB, "3");
  EXPECT_EQ(c.ctDistRowsB->Value().toString(), "20 20");
}

TEST_F(BoltLinesTest, FlangeRowsOfAnEmptyListSplitTheCleatLength) {
  auto& c = *dlg->Conn;
  dlg->EventSwitch->EventsEnabled(false);
  put(c.cttxtLenAngU, "100");
  put(c.cttxtDistRowsF, "");
  dlg->txtNumRowsF->setText("1");
  dlg->EventSwitch->EventsEnabled(true);
  type(dlg->txtNumRowsF, "2");
  EXPECT_EQ(num(c.cttxtRowEdgeTF), 25);
  EXPECT_EQ(c.cttxtDistRowsF->Value().toString(), "50");
  EXPECT_EQ(num(c.cttxtRowEdgeBF), 25);
}

TEST_F(BoltLinesTest, UpperRowsKeepTheEdgeAKeyWasPressedIn) {
  auto& c = *dlg->Conn;
  // An angle flange cleat: the U rows span the leg on the column (the section's width, "Long leg" clear).
  const double length = dlg->lineLength(frmConAngBCW::Line::URows);
  dlg->KeyedEdgeU = {0, 0};
  put(c.cttxtDistRowsU, "20");
  EXPECT_DOUBLE_EQ(num(c.cttxtRowEdgeTU), (length - 20) / 2);
  EXPECT_DOUBLE_EQ(num(c.cttxtRowEdgeBU), (length - 20) / 2);
  type(dlg->txtRowEdgeBU, "10");
  EXPECT_EQ(dlg->KeyedEdgeU[0], 2);
  put(c.cttxtDistRowsU, "25");
  EXPECT_EQ(num(c.cttxtRowEdgeBU), 10);
  EXPECT_DOUBLE_EQ(num(c.cttxtRowEdgeTU), length - 25 - 10);
}

TEST_F(BoltLinesTest, UpperColumnsSecondEdgeDrivesTheUpperPosition) {
  auto& c = *dlg->Conn;
  type(dlg->txtLenAngU, "120");
  dlg->UpIsPlate = false;
  c.AbsSlaveW = 180;
  type(dlg->txtColEdgeRU, "25");
  EXPECT_EQ(num(c.cttxtColumnUpUE), 55);
  EXPECT_DOUBLE_EQ(num(c.cttxtColEdgeLU), 120 - 25 - c.cttxtColEdgeMU->NumericValue());
}

TEST_F(BoltLinesTest, BeamEndDistanceFollowsTheFirstColumnLessGapThree) {
  auto& c = *dlg->Conn;
  type(dlg->txtGap3, "10");
  type(dlg->txtBColEdgeL, "40");
  EXPECT_EQ(num(c.ctDistColEdgePrF), 30);
}

TEST_F(BoltLinesTest, HoleSpinStepsOneUnitWithoutBound) {
  type(dlg->txtHoleDiam, "18");
  dlg->spnHoleDiam->userSpinUp();
  EXPECT_EQ(text(dlg->txtHoleDiam), "19");
  // The flange groups' hole spins stay inert.
  const std::string before = text(dlg->txtHoleDiamF);
  dlg->spnHoleDiamF->userSpinUp();
  EXPECT_EQ(text(dlg->txtHoleDiamF), before);
}

// The rules write edges at the dialog's precision (0 in metric) and read them back as shown, so the edges share the
// rest in the figures the boxes show: the L 150x12 leg of 150 with the one spacing 75 is laid out 37 / 75 / 38 (an
// angle whose quarter leg clears its root: the L 50x5's root leaves it one column).
TEST_F(BoltLinesTest, TheEdgesShareTheRestExactly) {
  auto& c = *dlg->Conn;
  dlg->cboTypAng->userChoose("L 150x12");
  ASSERT_EQ(dlg->cboTypAng->Text(), "L 150x12");
  EXPECT_EQ(c.ctDistColMB->Value().toString(), "75");
  EXPECT_EQ(text(dlg->txtBColEdgeL), "37");
  EXPECT_EQ(text(dlg->txtBColEdgeR), "38");
  EXPECT_DOUBLE_EQ(num(c.ctDistColEdgeLB), 37);
  EXPECT_DOUBLE_EQ(num(c.ctDistColEdgeRB), 38);
}

// The shrink rebuilds the list from its parsed values: a last value written "60.0" goes as a whole.
TEST_F(BoltLinesTest, ShrinkDropsTheWholeLastValue) {
  auto& c = *dlg->Conn;
  type(dlg->txtBDistRows, "30 30.0");
  ASSERT_EQ(text(dlg->txtNumRowsB), "3");
  type(dlg->txtNumRowsB, "2");
  EXPECT_EQ(c.ctDistRowsB->Value().toString(), "30");
}

// Group F's first row edge gives the rest to the other edge and drives txtBFUE; its first column edge the profile
// distance (less the gap to profile).
TEST_F(BoltLinesTest, FlangeGroupEdgesDriveTheirDerivedFields) {
  auto& c = *dlg->Conn;
  type(dlg->txtLenAngU, "100");
  dlg->UpIsPlate = false;
  c.AbsSlaveW = 150;
  dlg->EventSwitch->EventsEnabled(false);
  put(c.cttxtDistRowsF, "50");
  dlg->EventSwitch->EventsEnabled(true);
  // The length typed laid the proposed rows in the middle (20 / 60 / 20); the edge typed moves them.
  type(dlg->txtRowEdgeTF, "25");
  EXPECT_EQ(num(c.cttxtRowEdgeBF), 25);
  EXPECT_EQ(num(c.cttxtBFUE), 25 + 75 - 50);
  type(dlg->txtGapProf, "10");
  type(dlg->txtColEdgeLF, "40");
  EXPECT_EQ(num(c.cttxtColEdgePrF), 30);
  const double before = num(c.cttxtColEdgePrF);
  type(dlg->txtColEdgeRF, "15");
  EXPECT_EQ(num(c.cttxtColEdgePrF), before) << "the second column edge leaves the profile distance alone";
  EXPECT_TRUE(dlg->EventSwitch->EventsEnabled()) << "the edge rules give the events back";
}

}  // namespace
}  // namespace bcwdlg
