// The secondary cleats' positions: the offsets recounted from the one typed, the free distances, the one-decimal
// writes, the distance to the last column, and the upper edges of the rows.
#include "platform/com/vb.h"
#include "tests/tarnovell/bbw2/frmConAngBBW2Fixture.h"

namespace bbw2dlg {
namespace {

class PositionsTest : public OpenDialogTest {
 public:
  // A cleat 200 long on a secondary beam 400 high centred on a main beam 500 high with 10 flanges.
  void members() {
    auto& a = *dlg->Accessor;
    a.MasterHeight = 500;
    a.MasterFlange = 10;
    a.FirstSlaveHeight = 400;
    a.FirstSlaveOffset = 0;
    angles("L 100x10");
    type(dlg->txtFirstL1, "200");
  }
};

TEST_F(PositionsTest, AxisOffsetGivesBothOffsetsAndBothFreeDistances) {
  members();
  EXPECT_EQ(dlg->txtFirstUpperOffset->Text(), "100");
  EXPECT_EQ(dlg->txtFirstLowerOffset->Text(), "100");
  EXPECT_EQ(dlg->txtFirstUpperDistU->Text(), "140");
  EXPECT_EQ(dlg->txtFirstUpperDistL->Text(), "140");
  EXPECT_DOUBLE_EQ(dlg->FirstCleatHeight, 200);
  EXPECT_EQ(dlg->bFirstPositionRecount, 0);
}

TEST_F(PositionsTest, TypedOffsetsRecountTheOthersWithOneDecimal) {
  members();
  type(dlg->txtFirstUpperOffset, "97.75");  // axis 2.25, written 2.2
  EXPECT_EQ(dlg->txtFirstAxisOffset->Text(), "2.2");
  EXPECT_EQ(dlg->txtFirstLowerOffset->Text(), "102.2");
  type(dlg->txtFirstUpperOffset, "97.25");  // axis 2.75, written 2.8
  EXPECT_EQ(dlg->txtFirstAxisOffset->Text(), "2.8");
  type(dlg->txtFirstLowerOffset, "90");
  EXPECT_EQ(dlg->txtFirstAxisOffset->Text(), "-10");
  EXPECT_EQ(dlg->txtFirstUpperOffset->Text(), "110");
}

// The locked distance follows its column edge and fit gap from the opening on, and either edge of the line moves it.
TEST_F(PositionsTest, DistanceToTheLastColumnFollowsFromTheOpeningAndEitherEdge) {
  auto& c = *dlg->Conn;
  for (int beam : {1, 2}) {
    const auto& edge = beam == 1 ? c.cttxtFirstColRight : c.cttxtSecondColLeft;
    const auto& gap = beam == 1 ? c.cttxtFitFirstUpWebToMain : c.cttxtFitSecondUpWebToMain;
    const auto& distance = beam == 1 ? c.cttxtFirstDistToLastCol : c.cttxtSecondDistToLastCol;
    EXPECT_DOUBLE_EQ(distance->NumericValue(), edge->NumericValue() - gap->NumericValue()) << beam;
  }
  members();
  type(dlg->txtFirstColMidle, "50");
  type(dlg->txtFirstColLeft, "30");  // the right edge takes the rest: 20
  EXPECT_EQ(dlg->txtFirstDistToLastCol->Text(), "15");
  type(dlg->txtSecondColMiddle, "50");
  type(dlg->txtSecondColRight, "20");  // the left edge takes the rest: 30
  EXPECT_EQ(dlg->txtSecondDistToLastCol->Text(), "25");
}

TEST_F(PositionsTest, DistanceToTheLastColumnIsTheEdgeLessTheFitGap) {
  members();
  type(dlg->txtFirstColMidle, "50");
  type(dlg->txtFitFirstUpWebToMain, "10");
  type(dlg->txtFirstColRight, "40");
  EXPECT_EQ(dlg->txtFirstDistToLastCol->Text(), "30");
  type(dlg->txtFitFirstUpWebToMain, "50");
  EXPECT_EQ(dlg->txtFirstDistToLastCol->Text(), "-10");
}

TEST_F(PositionsTest, UpperEdgeIsTheFirstRowPlusTheCleatsLevelAndMovesBothRowDistances) {
  auto& a = *dlg->Accessor;
  a.AbsFirstSlaveH = 300;
  a.Slave1Offset = 0;
  angles("L 100x10");
  type(dlg->txtFirstL1, "150");
  type(dlg->txtFirstAxisOffset, "0");
  type(dlg->txtFirstRowMiddle, "74");
  type(dlg->txtFirstRowUp, "38");
  EXPECT_EQ(dlg->txtUpperEdgeSecond1->Text(), "113");
  type(dlg->txtUpperEdgeSecond1, "100");
  EXPECT_EQ(dlg->txtFirstRowUp->Text(), "25");
  // Mended: the last-row distance follows, so the line adds up to the cleat (150 − 25 − 74).
  EXPECT_EQ(dlg->txtFirstRowDown->Text(), "51");
  EXPECT_EQ(dlg->bUpperEdgeBusy, 0);
  EXPECT_TRUE(dlg->EventSwitch->EventsEnabled());
}

TEST_F(PositionsTest, SecondBeamsUpperEdgeMovesTheFirstRowAndTheLastRow) {
  auto& a = *dlg->Accessor;
  a.AbsSecondSlaveH = 300;
  a.Slave2Offset = 0;
  angles("L 100x10");
  type(dlg->txtSecondL1, "150");
  type(dlg->txtSecondRowMiddle, "74");
  type(dlg->txtUpperEdgeSecond2, "100");
  EXPECT_EQ(dlg->txtSecondRowUp->Text(), "25");
  EXPECT_EQ(dlg->txtSecondRowLow->Text(), "51");
}

TEST_F(PositionsTest, MainUpperEdgesFollowTheLevelBeamOfTheirSide) {
  auto& a = *dlg->Accessor;
  a.AbsFirstSlaveH = 300;
  a.AbsSecondSlaveH = 300;
  angles("L 100x10");
  type(dlg->txtFirstL1, "150");
  type(dlg->txtSecondL1, "150");
  dlg->chkFirstSlaveLeft->userSet(false);  // the left rows now hang on the second beam's cleat
  type(dlg->txtSecondAxisOffset, "10");
  type(dlg->txtMainRowUpLC, "30");
  // D2 = −10 + (150 − 75) − 0 = 65.
  EXPECT_EQ(dlg->txtUpperEdgeMainL->Text(), "95");
  dlg->chkFirstSlaveLeft->userSet(true);
  // Back on the first beam: D1 = 0 + 75 = 75.
  EXPECT_EQ(dlg->txtUpperEdgeMainL->Text(), "105");
}

// On the real pair (IPE 300 secondaries, 300 deep and 150 wide, level with the IPE 400) the upper edges count from
// the secondary's depth: with a 120 cleat and first rows 30 every edge is 30 + (150 − 60) = 120, and the record keeps
// them (ids 94-97). From the width they read 30 + (75 − 60) = 45.
TEST_F(PositionsTest, UpperEdgesOfTheRealPairCountFromTheSecondaryDepth) {
  EXPECT_NEAR(dlg->Accessor->AbsFirstSlaveH, 300, 1e-9);
  EXPECT_NEAR(dlg->Accessor->AbsFirstSlaveW, 150, 1e-9);
  angles("L 90x9");
  for (forms::TextBox* l1 : {dlg->txtFirstL1, dlg->txtSecondL1}) type(l1, "120");
  for (forms::TextBox* up : {dlg->txtFirstRowUp, dlg->txtSecondRowUp, dlg->txtMainRowUpLC, dlg->txtMainRowUpRC})
    type(up, "30");
  for (forms::TextBox* upper :
       {dlg->txtUpperEdgeSecond1, dlg->txtUpperEdgeSecond2, dlg->txtUpperEdgeMainL, dlg->txtUpperEdgeMainR})
    EXPECT_EQ(upper->Text(), "120") << upper->Name();
  // A cleat raised by the axis offset: the first beam's edges follow by the offset times the direction factor.
  type(dlg->txtFirstAxisOffset, "50");
  const double raised = 120 + 50 * dlg->FirstSlaveDir;
  EXPECT_EQ(dlg->txtUpperEdgeSecond1->Text(), vb::CStr(raised));
  EXPECT_EQ(dlg->txtUpperEdgeSecond2->Text(), "120");
}

}  // namespace
}  // namespace bbw2dlg
