// The BCW2 dialog's cleat positions: the three offsets of a web cleat kept consistent with its length, the derived
// distances an upper offset moves, and a bent plate's radius kept above its thickness.
#include <string>

#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "tests/tarnovell/bcw2/frmConAngBCW2Fixture.h"

namespace bcw2dlg {
namespace {

class Offsets : public SidedDialogTest {
 public:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SidedDialogTest::SetUp());
    // A 400 clear height with an angle cleat 250 long: free height 150.
    dlg->Conn->HieghtFirstBeam = 400;
    set({{"CTtxtL1AngleSide1", 250}, {"CTtxtCenterOff1", 0}});
    dlg->ctl<forms::ComboBox>("cmbAngleSide1").setText("L 100x10");
    dlg->Conn->byName("CTcmbAngleSide1")->FromControl(true);
  }
};

TEST_F(Offsets, EachKindOfChangeRestoresTheOtherOffsets) {
  dlg->RecountCleatPosition(1, 1);
  EXPECT_DOUBLE_EQ(value("CTtxtUpOff1"), 75);
  EXPECT_DOUBLE_EQ(value("CTtxtLowOff1"), 75);
  EXPECT_DOUBLE_EQ(dlg->Conn->HeightOfFirstBeamAngleLength(), 150);
  set({{"CTtxtCenterOff1", 10}});
  dlg->RecountCleatPosition(1, 2);
  EXPECT_DOUBLE_EQ(value("CTtxtUpOff1"), 65);
  EXPECT_DOUBLE_EQ(value("CTtxtLowOff1"), 85);
  set({{"CTtxtLowOff1", 100}});
  dlg->RecountCleatPosition(1, 3);
  EXPECT_DOUBLE_EQ(value("CTtxtUpOff1"), 50);
  EXPECT_DOUBLE_EQ(value("CTtxtCenterOff1"), 25);
  set({{"CTtxtUpOff1", 40}, {"CTtxtUpSideWeb1", 30}});
  dlg->RecountCleatPosition(1, 5);
  EXPECT_DOUBLE_EQ(value("CTtxtLowOff1"), 110);
  EXPECT_DOUBLE_EQ(value("CTtxtCenterOff1"), 35);
  EXPECT_DOUBLE_EQ(value("CTtxtFlangeUpSideWeb1"), 70);
}

TEST_F(Offsets, WithTheEventsOffNothingMoves) {
  set({{"CTtxtUpOff1", 1}, {"CTtxtLowOff1", 2}});
  dlg->EventSwitch->EventsEnabled(false);
  dlg->RecountCleatPosition(1, 1);
  EXPECT_DOUBLE_EQ(value("CTtxtUpOff1"), 1);
  EXPECT_DOUBLE_EQ(value("CTtxtLowOff1"), 2);
}

TEST_F(Offsets, TypingAnUpperOffsetMovesTheLowerOffsetAndBothUpperDistances) {
  set({{"CTtxtUpSideWeb1", 30}, {"CTtxtRowEdgeT", 40}});
  dlg->ctl<forms::TextBox>("txtUpOff1").userReplace("40");
  EXPECT_DOUBLE_EQ(value("CTtxtLowOff1"), 110);
  EXPECT_DOUBLE_EQ(value("CTtxtCenterOff1"), 35);
  EXPECT_DOUBLE_EQ(value("CTtxtFlangeUpSideWeb1"), 70);
  // The column rows hang from beam 1's cleat: the level of their top row is its upper offset and their edge (which
  // the keep on both beams' cleats may have moved since the cleat moved).
  EXPECT_DOUBLE_EQ(value("cttxtColumnLeftUE"), 40 + value("CTtxtRowEdgeT"));
  // Beam 2's offset does not become the level while beam 1 has a web cleat.
  set({{"CTtxtUpSideWeb2", 30}});
  dlg->ctl<forms::TextBox>("txtUpOff2").userReplace("10");
  EXPECT_DOUBLE_EQ(value("CTtxtFlangeUpSideWeb2"), 40);
  EXPECT_DOUBLE_EQ(value("cttxtColumnLeftUE"), 40 + value("CTtxtRowEdgeT"));
}

TEST_F(Offsets, WhileSymmetricBeam1sOffsetIsCopiedOntoBeam2) {
  dlg->ctl<forms::CheckBox>("chkSymmetry").setValue(com::Variant(true));
  dlg->ctl<forms::TextBox>("txtUpOff1").userReplace("40");
  EXPECT_DOUBLE_EQ(value("CTtxtUpOff2"), 40);
  EXPECT_TRUE(dlg->ctl<forms::TextBox>("txtUpOff2").Locked());  // side 2 cannot be typed into
}

TEST_F(Offsets, ABentPlatesRadiusIsRaisedAboveItsThicknessAnAngleKeepsIt) {
  dlg->ctl<forms::ComboBox>("cmbAngleTop1").setText("BFL 8x90");
  for (const auto& [before, after] : {std::pair{8.0, 9.0}, std::pair{12.0, 12.0}}) {
    set({{"CTtxtRAngleTop1", before}});
    dlg->RecountCleatPosition(3, 4);
    EXPECT_DOUBLE_EQ(value("CTtxtRAngleTop1"), after);
  }
  set({{"CTtxtRAngleSide1", 2}});
  dlg->RecountCleatPosition(1, 4);  // an angle section
  EXPECT_DOUBLE_EQ(value("CTtxtRAngleSide1"), 2);
  set({{"CTtxtRAngleTop1", 8}});
  dlg->RecountCleatPosition(3, 1);  // a flange cleat's other kinds change nothing
  EXPECT_DOUBLE_EQ(value("CTtxtRAngleTop1"), 8);
}

TEST_F(Offsets, ADerivedSumIsWrittenToOneDecimalInMillimetresAndUnroundedInInches) {
  set({{"CTtxtUpOff1", 2.26}, {"CTtxtUpSideWeb1", 5}});
  dlg->CheckGapFit("CTtxtUpOff1", "CTtxtUpSideWeb1", "CTtxtFlangeUpSideWeb1", true);
  EXPECT_DOUBLE_EQ(value("CTtxtFlangeUpSideWeb1"), 7.3);
  EXPECT_EQ(dlg->ctl<forms::TextBox>("txtFlangeUpSideWeb1").Text(), "7.3");
  EXPECT_EQ(dlg->bInGapCheck, 0);
  dlg->uniMeasurement = com::Variant(0);
  dlg->Conn->uniPrec = 2;
  set({{"CTtxtUpOff1", 2.5}, {"CTtxtUpSideWeb1", 0.75}});
  dlg->CheckGapFit("CTtxtUpOff1", "CTtxtUpSideWeb1", "CTtxtFlangeUpSideWeb1", false);
  EXPECT_DOUBLE_EQ(value("CTtxtFlangeUpSideWeb1"), 1.75);
}

}  // namespace
}  // namespace bcw2dlg
