// The bolt-distance rules: the chain of beam-leg distances for each outer distance typed last, the cut of a list to
// its first distance, the rules that run with the events off, and the gap pair with its lock given back on a failure.
// The frame: HEB 300 (outstand (300 − 11) / 2 = 144.5, counted 144 in the chain), angle 288 long, angle gap 36, beam
// gap 20: the chain shares 288 − (144 − 36 + 20) = 160.
#include <string>

#include "host/ZeLMEventSwitch.h"
#include "platform/com/vb.h"
#include "tests/quistorben/stif_ang_bfcf/frmConStifAngBFCFTestFixture.h"

namespace stifangbfcfdlg {
namespace {

using DistancesTest = OpenDialogTest;

TEST_F(DistancesTest, OutstandAndRemainderOfTheFrame) {
  EXPECT_DOUBLE_EQ(dlg->ColumnOutstand(), 144.5);
  EXPECT_DOUBLE_EQ(dlg->AngleRemainder(), 160);
}

// The far-end distance the chain shows is where the generator lays the last beam bolt column from the angle's far
// end, after an edit that leaves the split uneven too: the dialog and the generator count from one outstand.
TEST_F(DistancesTest, TheFarEndDistanceShownIsTheOneBuilt) {
  for (const char* length : {"288", "301"}) {
    SCOPED_TRACE(length);
    type(dlg->txtLenAng, length);
    const clZELM_ConStifAngBFCF& c = conn();
    const auto built = clZELM_ConStifAngBFCF::beamBoltPlaces(
        c.columnOutstand(), number(c.cttxtLenAng), number(c.cttxtAngGap), number(c.cttxtBeamGap),
        number(c.cttxtBoltDistAngArmV), number(c.cttxtFirtsSecondBoltDist));
    EXPECT_DOUBLE_EQ(built.fromFarEnd, number(c.cttxtBoltDistAngEndV));
    EXPECT_EQ(dlg->txtBoltDistAngEndV->Text(), vb::CStr(built.fromFarEnd));
  }
}

TEST_F(DistancesTest, UntilAKeyGoesDownTheChainSplitsTheFreeLengthEqually) {
  auto split = [&](double total) {
    // Both written as the half; each shown rounded and taken back, so they agree up to the display rounding.
    const double arm = number(conn().cttxtBoltDistAngArmV), end = number(conn().cttxtBoltDistAngEndV);
    EXPECT_DOUBLE_EQ(arm + end, total);
    EXPECT_NEAR(arm, total / 2, 0.5);
  };
  type(dlg->txtLenAng, "301");
  EXPECT_EQ(dlg->LastEditedVertDist, 0);
  EXPECT_DOUBLE_EQ(number(conn().cttxtBoltDistAngArmV), 74);
  EXPECT_DOUBLE_EQ(number(conn().cttxtBoltDistAngEndV), 74);
  type(dlg->txtBeamGap, "30");
  EXPECT_DOUBLE_EQ(number(conn().cttxtBoltDistAngArmV), 69);
  EXPECT_DOUBLE_EQ(number(conn().cttxtBoltDistAngEndV), 69);
  type(dlg->txtLenAng, "300");
  split(162 - 25);
  // An empty first-to-second distance counts as 0.
  type(dlg->txtFirtsSecondBoltDist, "");
  split(162);
}

TEST_F(DistancesTest, TheOuterDistanceTypedLastStaysAndTheOtherTakesTheRest) {
  type(dlg->txtBoltDistAngArmV, "50");
  EXPECT_EQ(dlg->LastEditedVertDist, 1);
  EXPECT_DOUBLE_EQ(number(conn().cttxtBoltDistAngEndV), 160 - 25 - 50);
  type(dlg->txtLenAng, "320");
  EXPECT_DOUBLE_EQ(number(conn().cttxtBoltDistAngArmV), 50);
  EXPECT_DOUBLE_EQ(number(conn().cttxtBoltDistAngEndV), 192 - 25 - 50);
  type(dlg->txtBoltDistAngEndV, "40");
  EXPECT_EQ(dlg->LastEditedVertDist, 2);
  EXPECT_DOUBLE_EQ(number(conn().cttxtBoltDistAngArmV), 192 - 25 - 40);
  type(dlg->txtFirtsSecondBoltDist, "30");
  EXPECT_DOUBLE_EQ(number(conn().cttxtBoltDistAngEndV), 40);
  EXPECT_DOUBLE_EQ(number(conn().cttxtBoltDistAngArmV), 192 - 30 - 40);
  // The angle gap recounts too: a wider gap leaves more of the angle to the chain.
  type(dlg->txtAngGap, "46");
  EXPECT_DOUBLE_EQ(number(conn().cttxtBoltDistAngArmV), 202 - 30 - 40);
}

TEST_F(DistancesTest, AListIsCutToItsFirstDistance) {
  type(dlg->txtFirtsSecondBoltDist, "60 70");
  EXPECT_EQ(conn().cttxtFirtsSecondBoltDist->Text().toString(), "60");
  EXPECT_EQ(text(dlg->txtFirtsSecondBoltDist), "60");
  EXPECT_DOUBLE_EQ(number(conn().cttxtBoltDistAngArmV), (160 - 60) / 2.0);
}

TEST_F(DistancesTest, WithTheEventsOffOnlyTheEndDistanceRewritesTheArmDistance) {
  dlg->EventSwitch->EventsEnabled(false);
  const double end = number(conn().cttxtBoltDistAngEndV);
  dlg->txtBoltDistAngArmV->setText("10");
  EXPECT_DOUBLE_EQ(number(conn().cttxtBoltDistAngEndV), end);
  dlg->txtBoltDistAngEndV->setText("35");
  EXPECT_DOUBLE_EQ(number(conn().cttxtBoltDistAngArmV), 160 - 25 - 35);
  // Nor does the angle length recount.
  dlg->txtLenAng->setText("400");
  EXPECT_DOUBLE_EQ(number(conn().cttxtBoltDistAngArmV), 160 - 25 - 35);
}

TEST_F(DistancesTest, TheGapAndTheEndDistanceStayBelowTheOutstandTogether) {
  type(dlg->txtAngGap, "100");
  type(dlg->txtBoltDistAngEnd, "44.5");
  EXPECT_FALSE(conn().cttxtBoltDistAngEnd->IsValid(-1));
  // Editing the end distance bounds the gap by the end distance now, 144.5 − 40.
  type(dlg->txtBoltDistAngEnd, "40");
  EXPECT_TRUE(conn().cttxtBoltDistAngEnd->IsValid(-1));
  EXPECT_TRUE(conn().cttxtAngGap->IsValid(-1));
  type(dlg->txtAngGap, "104.5");
  EXPECT_FALSE(conn().cttxtAngGap->IsValid(-1));
  type(dlg->txtAngGap, "104");
  EXPECT_TRUE(conn().cttxtAngGap->IsValid(-1));
  EXPECT_EQ(dlg->flagLimitUpdate, 0);
}

TEST_F(DistancesTest, AFailingGapRuleGivesTheLockBack) {
  const int32_t column = conn().MasterID;
  conn().MasterID = 0;  // the column's section can no longer be read
  EXPECT_ANY_THROW(type(dlg->txtBoltDistAngEnd, "30"));
  EXPECT_EQ(dlg->flagLimitUpdate, 0);
  EXPECT_ANY_THROW(type(dlg->txtAngGap, "50"));
  EXPECT_EQ(dlg->flagLimitUpdate, 0);
  conn().MasterID = column;
  type(dlg->txtAngGap, "100");
  type(dlg->txtBoltDistAngEnd, "45");
  EXPECT_FALSE(conn().cttxtBoltDistAngEnd->IsValid(-1)) << "the pair works again";
}

}  // namespace
}  // namespace stifangbfcfdlg

namespace stifangbfcfdlg {
namespace {

// The bolt distances across the legs a new connection proposes keep the holes on the legs' flats, off the root beside
// the other leg, and the bolts' washers and nuts (0.95 of the bolt round it) clear of that leg and of the beam's web.
// The L 50x5 is flat from 12 from the heel on (thickness 5, root 7): its middle, 25, holds the M16; an M24 (26 hole)
// there has the other leg 2.8 inside its washer's rim, which clears it from 27.8: the middle of what is left, 32,
// also holds an M27 (30 hole, its washer clear from 30.65). On an L 100x10 (flat from 22) the column bolts go to its
// middle, 50; the beam bolts stop where the M27's washer clears the IPE 300's web, 75 - 3.55 - 25.65 = 45.8 from the
// heel: the middle of 37 .. 45.8, 41. A distance typed is the user's: it stays, for OK to judge; back on the L 50x5
// the column bolts' 50, on its toe, go to 25 again.
TEST_F(DistancesTest, TheDistancesProposedAcrossTheLegsKeepTheirHolesOffTheRoot) {
  ASSERT_EQ(dlg->cboTypAng->Text(), "L 50x5");
  EXPECT_EQ(dlg->txtBoltDistBeam->Text(), "25");
  dlg->cboBoltDiamF->userChoose("24");
  EXPECT_EQ(dlg->txtBoltDistBeam->Text(), "32");
  dlg->cboBoltDiamF->userChoose("27");
  EXPECT_EQ(dlg->txtBoltDistBeam->Text(), "32");
  EXPECT_EQ(dlg->txtBoltDistAngArm->Text(), "25") << "the column bolts keep theirs";
  dlg->cboTypAng->userChoose("L 100x10");
  EXPECT_EQ(dlg->txtBoltDistBeam->Text(), "41");
  EXPECT_EQ(dlg->txtBoltDistAngArm->Text(), "50");
  type(dlg->txtBoltDistBeam, "40");
  dlg->cboTypAng->userChoose("L 50x5");
  EXPECT_EQ(dlg->txtBoltDistBeam->Text(), "40");
  EXPECT_EQ(dlg->txtBoltDistAngArm->Text(), "25");
}

}  // namespace
}  // namespace stifangbfcfdlg
