// Bolt columns of both legs, the first column from the beam end, and the coupled height offsets.
#include "host/ZeLMParamValue.h"
#include "platform/com/vb.h"
#include "frmConAngBBWTestFixture.h"

namespace bbwdlg {
namespace {

// Pins both leg widths, so that each expected edge can be worked out by hand: the two edges and
// the distances between columns add up to the leg's width.
class BoltColumnsTest : public OpenDialogTest {
 public:
  void SetUp() override {
    OpenDialogTest::SetUp();
    // WidAng is the width shared out on the secondary leg; WidAng2 serves the main leg, whose
    // boxes end in M.
    dlg->WidAng = 80;
    dlg->WidAng2 = 75;
  }
};

TEST_F(BoltColumnsTest, TheTypedEdgeStaysAndTheOtherTakesTheRemainder) {
  type(dlg->txtDistColM, "30");
  // 80 − 30 − 24 leaves 26 for the right edge.
  type(dlg->txtColEdgeL, "24");
  EXPECT_EQ(text(dlg->txtColEdgeR), "26");
  EXPECT_EQ(dlg->ColEdgeEdited, 1);
  EXPECT_EQ(text(dlg->txtColEdgeProf), "22") << "24 minus the fit gap 2";

  // Typing the right edge turns the rule round: the left one becomes 80 − 30 − 20 = 30, and the
  // distance from the beam end follows it, 30 − 2 = 28.
  type(dlg->txtColEdgeR, "20");
  EXPECT_EQ(text(dlg->txtColEdgeL), "30");
  EXPECT_EQ(text(dlg->txtColEdgeProf), "28");
  EXPECT_EQ(dlg->ColEdgeEdited, 2);

  // Makes the left edge the kept one again, so the new list changes the right: 80 − 25 − (20 + 20)
  // = 15. Two distances mean three columns.
  type(dlg->txtColEdgeL, "25");
  type(dlg->txtDistColM, "20 20");
  EXPECT_EQ(text(dlg->txtColEdgeR), "15");
  EXPECT_EQ(text(dlg->txtColumns), "3");

  type(dlg->txtColEdgeL, "30");
  type(dlg->txtDistColM, "60");
  EXPECT_EQ(text(dlg->txtColEdgeR), "-10") << "a negative remainder is written without a message";
}

TEST_F(BoltColumnsTest, CentredGroupsWriteTheirFirstEdgeAtThePrecision) {
  dlg->WidAng = 75;
  // 0 means neither edge was typed, so the group is centred: (75 − 40) / 2 = 17.5 on each side.
  dlg->ColEdgeEdited = 0;
  type(dlg->txtDistColM, "40");
  EXPECT_EQ(text(dlg->txtColEdgeR), "18") << "the secondary leg writes its right edge first: 17.5 shown as 18";
  // The other takes the rest of the right edge as its box shows it: 35 − 18.
  EXPECT_EQ(text(dlg->txtColEdgeL), "17");
  // The stored numbers must still add up to 75 − 40; rounding both edges to 18 would give 36.
  EXPECT_DOUBLE_EQ(dlg->Conn->ctDistColEdgeL->NumericValue() + dlg->Conn->ctDistColEdgeR->NumericValue(), 35);
  dlg->ColEdgeEditedM = 0;
  type(dlg->txtDistColMM, "40");
  EXPECT_EQ(text(dlg->txtColEdgeLM), "18") << "the main leg writes its left edge first";
  EXPECT_EQ(text(dlg->txtColEdgeRM), "17");
}

TEST_F(BoltColumnsTest, OneColumnRaisedToTwoGetsTheDefaultGroupOfTheLegWidth) {
  type(dlg->txtDistColM, "40");
  // One column empties the list, so the step back to two has no distance to repeat and takes a
  // quarter, a half and a quarter of the width: 80 gives 20 / 40 / 20.
  type(dlg->txtColumns, "1");
  EXPECT_EQ(text(dlg->txtDistColM), "");
  type(dlg->txtColumns, "2");
  EXPECT_EQ(text(dlg->txtColEdgeL), "20");
  EXPECT_EQ(text(dlg->txtDistColM), "40");
  EXPECT_EQ(text(dlg->txtColEdgeR), "20");

  type(dlg->txtColumnsM, "1");
  type(dlg->txtColumnsM, "2");
  // 75: 18.75 → 19, 37.5 → 38, 19: one too many, the spacing gives way.
  EXPECT_EQ(text(dlg->txtColEdgeLM), "19");
  EXPECT_EQ(text(dlg->txtDistColMM), "37");
  EXPECT_EQ(text(dlg->txtColEdgeRM), "19");
  EXPECT_EQ(dlg->CountHandlersOn, -1);
  EXPECT_EQ(dlg->EdgeHandlersOn, -1);
}

TEST_F(BoltColumnsTest, LeavingTheGapFieldRewritesTheFirstColumnFromTheBeamEnd) {
  type(dlg->txtDistColM, "30");
  type(dlg->txtColEdgeL, "40");
  // The first column is rewritten even with events off: 40 − 12 = 28, where the former gap of 2
  // gave 38.
  dlg->EventSwitch->EventsEnabled(false);
  type(dlg->txtGap, "12");
  EXPECT_EQ(text(dlg->txtColEdgeProf), "28");
}

class OffsetsTest : public OpenDialogTest {
 public:
  // Secondary depth 300, main half depth 200, flange 10, axes level.
  void SetUp() override {
    OpenDialogTest::SetUp();
    dlg->S_vZ = dlg->S_vPZ = 150;
    dlg->M_vZ = dlg->M_vPZ = 200;
    dlg->M_Flange = 10;
    dlg->Dif_axis = 0;
  }
  // Reads the stored number, because a box shows whole millimetres and would hide the decimals.
  double value(const ParamPtr& p) { return p->NumericValue(); }
};

TEST_F(OffsetsTest, UpperSecondaryOffsetMovesTheOthers) {
  // With a cleat of 120: lower offset 300 − 120 − 40 = 140, cleat centre 150 − 40 − 60 = 50 above
  // the axis. The main beam offers 200 − 10 = 190 each way, hence 190 − 50 − 60 = 80 and 190 + 50
  // − 60 = 180.
  type(dlg->txtSecUpOff, "40");
  EXPECT_EQ(text(dlg->txtSecLowOff), "140");
  EXPECT_EQ(text(dlg->txtDistAxes), "50");
  EXPECT_EQ(text(dlg->txtMainUpOff), "80");
  EXPECT_EQ(text(dlg->txtMainLowOff), "180");
  EXPECT_EQ(text(dlg->txtSecUpOff), "40");
  EXPECT_EQ(dlg->SecOffEdited, 1);
  EXPECT_EQ(dlg->ChdBusy, 0);

  type(dlg->txtSecLowOff, "100");
  EXPECT_EQ(dlg->SecOffEdited, 2);
  EXPECT_EQ(text(dlg->txtSecUpOff), "80");
  EXPECT_EQ(text(dlg->txtDistAxes), "10");
}

TEST_F(OffsetsTest, MetricValuesAreRoundedToOneDecimalEachByItsOwnRule) {
  dlg->S_vZ = dlg->S_vPZ = 64.125;  // Hs − C = 8.25
  dlg->Conn->ctDistAxes->SetNumericValue(com::Variant(0), -1);
  // Index 3 works from the axis distance: 64.125 − 60 = 4.125 on both sides, each rounded to 4.1.
  dlg->chd(3);
  EXPECT_DOUBLE_EQ(value(dlg->Conn->ctSecUpOff), 4.1);
  EXPECT_DOUBLE_EQ(value(dlg->Conn->ctSecLowOff), 4.1);
  // Index 2 keeps the upper offset and gives the lower the rest: 8.25 − 4.1 = 4.15, rounded to
  // 4.2.
  dlg->chd(2);
  EXPECT_DOUBLE_EQ(value(dlg->Conn->ctSecUpOff), 4.1);
  EXPECT_DOUBLE_EQ(value(dlg->Conn->ctSecLowOff), 4.2);
}

TEST_F(OffsetsTest, BentPlateSpansItsWidthAndOtherCallsChangeNothing) {
  dlg->Conn->IsPlate = -1;
  dlg->Conn->MainPlateWidth = 150;
  // The plate's 150 replaces the cleat's 120: 300 − 150 − 40 = 110 and 150 − 40 − 75 = 35.
  type(dlg->txtSecUpOff, "40");
  EXPECT_EQ(text(dlg->txtSecLowOff), "110");
  EXPECT_EQ(text(dlg->txtDistAxes), "35");

  for (int32_t index : {0, 4}) dlg->chd(index);
  EXPECT_EQ(text(dlg->txtSecLowOff), "110");
  dlg->SecOffEdited = -1;
  dlg->ChdBusy = -1;
  dlg->chd(2);
  EXPECT_EQ(text(dlg->txtSecLowOff), "110");
  EXPECT_EQ(dlg->ChdBusy, -1);
  dlg->SecOffEdited = 1;
  dlg->ChdBusy = 1;
  dlg->chd(3);
  EXPECT_EQ(dlg->ChdBusy, 1) << "a busy call with index 3 returns at once";
  dlg->chd(2);
  EXPECT_EQ(dlg->ChdBusy, 0);
}

}  // namespace
}  // namespace bbwdlg
namespace bbwdlg {
namespace {

// The upper edges are measured from the secondary beam's depth: an IPE 200 into a HEA 300, top flanges flush, with
// the default 120 cleat and top edges 30 stores 30 + (200 − 120) / 2 = 70 on both legs.
TEST_F(DialogTest, UpperEdgesAreMeasuredFromTheSecondaryDepth) {
  // The depths differ (290 and 200), so the reference shows in the result: measured from the main
  // beam the edge would be 30 + (290 − 120) / 2 = 115. Raising the secondary by 145 − 100 = 45
  // brings the top flanges level.
  main = addMember("HEA 300", {0, 0, 0}, {6000, 0, 0});
  secondary = addMember("IPE 200", {3000, 4.25, 45}, {3000, 4000, 45});
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_NEAR(dlg->Conn->AbsSlaveW, 200, 1e-9);
  ASSERT_EQ(text(dlg->txtLenAng), "120");
  ASSERT_EQ(text(dlg->txtRowEdgeT), "30");
  EXPECT_EQ(text(dlg->txtUpperEdgeSecond), "70");
  EXPECT_EQ(text(dlg->txtUpperEdgeMain), "70");
  dlg->BtnApply->userClick();
  // The connection is looked for only after the click has been delivered.
  deliver();
  ASSERT_EQ(connectionCount(), 1);
  const auto& stored = host.model().connection(host.model().ids(hostsim::ObjectType::Connection).front()).parameters;
  // Keys 53 and 54 hold the upper edges of the two legs.
  EXPECT_EQ(stored.at(53).toDouble(), 70);
  EXPECT_EQ(stored.at(54).toDouble(), 70);
}

}  // namespace
}  // namespace bbwdlg
