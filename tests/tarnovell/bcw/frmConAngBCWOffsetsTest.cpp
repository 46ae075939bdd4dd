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

// In an inch drawing the offsets a new cleat length moves and those ApplyModification works out are written as the
// axis distance places the cleats, as every other offset of the dialog and the connection's Update store them: an 8
// beam, cleats 3.5 long, centred, stand 2.25 above and below (one decimal gave 2.2 and 2.3).
TEST_F(OffsetsTest, InchOffsetsFollowTheAxisDistanceUnrounded) {
  auto& c = *dlg->Conn;
  ASSERT_EQ(num(c.ctDistAxes), 0);
  dlg->uniPVEX = com::Variant(int16_t{0});
  dlg->uniPrec = 2;
  dlg->ConSquare = false;
  dlg->ConDataH = 8;
  type(dlg->txtLenAng, "3.5");
  EXPECT_DOUBLE_EQ(num(c.ctUpOff), 2.25);
  EXPECT_DOUBLE_EQ(num(c.ctLowOff), 2.25);
  dlg->EventSwitch->EventsEnabled(false);
  c.ctUpOff->Text(com::Variant("1"));
  c.ctLowOff->Text(com::Variant("1"));
  dlg->EventSwitch->EventsEnabled(true);
  dlg->ApplyModification();
  EXPECT_DOUBLE_EQ(num(c.ctUpOff), 2.25);
  EXPECT_DOUBLE_EQ(num(c.ctLowOff), 2.25);
  EXPECT_DOUBLE_EQ(num(c.ctDistAxes), 0);
}

}  // namespace
}  // namespace bcwdlg
