// The web cleats' offsets and axis distance, the position fields, the gaps and ApplyModification.
#include "platform/com/vb.h"
#include "frmConAngBCWTestFixture.h"

namespace bcwdlg {
namespace {

using OffsetsTest = OpenDialogTest;

TEST_F(OffsetsTest, AxisDistanceSetsBothOffsetsRoundedToOneDecimalHalfEven) {
  dlg->ConSquare = false;
  dlg->ConDataH = 10;
  auto& c = *dlg->Conn;
  type(dlg->txtLenAng, "6");
  type(dlg->txtDistAxes, "0.25");
  EXPECT_DOUBLE_EQ(num(c.ctUpOff), 1.8);
  EXPECT_DOUBLE_EQ(num(c.ctLowOff), 2.2);
}

TEST_F(OffsetsTest, UpperOffsetSetsLowerOffsetAndAxisDistance) {
  auto& c = *dlg->Conn;
  type(dlg->txtUpOff, "100");
  EXPECT_EQ(num(c.ctLowOff), 300 - 100 - 120);
  EXPECT_EQ(num(c.ctDistAxes), (300 - 120) / 2 - 100);
  // The write of D refreshed the web position fields: 150 − 60 − D + 30.
  EXPECT_EQ(num(c.cttxtColumnLeftUE), 150 - 60 + 10 + 30);
}

TEST_F(OffsetsTest, TypedWebPositionMovesTheTopRowAndKeepsTheTypedValue) {
  auto& c = *dlg->Conn;
  type(dlg->txtDistAxes, "10");
  type(dlg->txtBWUE, "120");
  EXPECT_EQ(num(c.ctDistRowEdgeTB), 40) << "120 − (−10 + 150 − 60)";
  EXPECT_EQ(text(dlg->txtBWUE), "120");
  EXPECT_FALSE(dlg->UELock);
  EXPECT_FALSE(dlg->EdgeLock);
}

TEST_F(OffsetsTest, NewGapToProfileIsCopiedIntoGapThree) {
  auto& c = *dlg->Conn;
  type(dlg->txtGapProf, "7");
  EXPECT_EQ(num(c.ctGap3), 7);
  EXPECT_EQ(num(c.ctDistColEdgePrF), num(c.ctDistColEdgeLB) - 7);
  // A new gap three leaves the gap to profile alone and writes the beam-end distance field directly.
  type(dlg->txtGap3, "4");
  EXPECT_EQ(num(c.ctGapProf), 7);
  EXPECT_EQ(text(dlg->txtColEdgePr), vb::CStr(num(c.ctDistColEdgeLB) - 4));
}

TEST_F(OffsetsTest, ApplyModificationRederivesTheFarEdgesFromTheFirstOnes) {
  auto& c = *dlg->Conn;
  dlg->EventSwitch->EventsEnabled(false);
  c.ctDistRowEdgeB->Text(com::Variant("5"));
  dlg->EventSwitch->EventsEnabled(true);
  dlg->ApplyModification();
  EXPECT_EQ(num(c.ctDistRowEdgeB), 120 - num(c.ctDistRows) - num(c.ctDistRowEdgeT));
  EXPECT_EQ(num(c.ctLowOff), 300 - num(c.ctUpOff) - 120);
  EXPECT_TRUE(dlg->EventSwitch->EventsEnabled());
}

}  // namespace
}  // namespace bcwdlg
