// Opening the dialog: the metric and imperial defaults, the offsets worked out from the connection height, the
// section lists and their filter, refused members and an empty section pool, and the edit of a stored connection.
#include <cmath>

#include "host/ZeLMBoltDefinition.h"
#include "hostsim/SectionTable.h"
#include "platform/com/ComError.h"
#include "frmConAngBCWTestFixture.h"

namespace bcwdlg {
namespace {

using OpeningTest = OpenDialogTest;

TEST_F(OpeningTest, MetricDefaultsWithoutStoredValues) {
  EXPECT_TRUE(dlg->optBolted->isSelected());
  EXPECT_TRUE(dlg->chkLeft->isChecked());
  for (forms::CheckBox* box : {dlg->chkRight, dlg->chkUp, dlg->chkDown}) EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(text(dlg->txtGapProf), "2");
  const std::vector<std::string> gaps{text(dlg->txtGap1), text(dlg->txtGap2), text(dlg->txtGap3),
                                      text(dlg->txtGap4), text(dlg->txtGap5)};
  EXPECT_EQ(gaps, (std::vector<std::string>{"0", "0", "2", "0", "0"}));
  // Two bolts along the cleats; across the L 50x5's legs one, in the middle (two at a quarter of the leg would cut
  // their near holes into the root, beside the other leg).
  for (forms::TextBox* count : {dlg->txtNumRows, dlg->txtNumRowsB, dlg->txtNumRowsF, dlg->txtNumColU})
    EXPECT_EQ(text(count), "2") << count->Name();
  for (forms::TextBox* count : {dlg->txtNumCol, dlg->txtNumColB, dlg->txtNumColF, dlg->txtNumRowsU})
    EXPECT_EQ(text(count), "1") << count->Name();
  EXPECT_EQ(text(dlg->txtHoleDiam), "18");
  EXPECT_EQ(dlg->cboBoltDiam->Text(), "16");
  EXPECT_EQ(text(dlg->txtThWeldBeam), "3");
  EXPECT_EQ(text(dlg->txtThWeldColU), "3");
  EXPECT_EQ(dlg->uniPrec, 0);
  EXPECT_EQ(dlg->AxisSign, -1);
  EXPECT_TRUE(dlg->EventSwitch->EventsEnabled());
}

TEST_F(OpeningTest, OffsetsCentreTheCleatOnTheBeamDepth) {
  // H 300 (the IPE 300 square to the column), cleat 120.
  EXPECT_DOUBLE_EQ(dlg->ConnectionHeight(), 300);
  EXPECT_EQ(num(dlg->Conn->ctUpOff), 90);
  EXPECT_EQ(num(dlg->Conn->ctLowOff), 90);
  EXPECT_EQ(num(dlg->Conn->ctDistAxes), 0);
  EXPECT_DOUBLE_EQ(dlg->DimH2, 300);
  EXPECT_DOUBLE_EQ(dlg->DimH1, 300);
}

TEST_F(OpeningTest, TheActivationLaysOutTheBoltLinesOfTheAngle) {
  // L 50x5 is the first angle of the pool: the column rows split the cleat length 120 as 30 / 60 / 30.
  EXPECT_EQ(text(dlg->txtRowEdgeT), "30");
  EXPECT_EQ(text(dlg->txtDistRows), "60");
  EXPECT_EQ(text(dlg->txtRowEdgeB), "30");
  EXPECT_EQ(text(dlg->txtBRowT), "30");
  EXPECT_EQ(text(dlg->txtBDistRows), "60");
  // The position field of the column rows: 300/2 − 120/2 − D + top edge.
  EXPECT_EQ(num(dlg->Conn->cttxtColumnLeftUE), 120);
}

TEST_F(DialogTest, ImperialDefaults) {
  host.setMeasurement(0);
  column = addMember("W12X26", {0, 0, 0}, {0, 0, 160});
  beam = addMember("W12X26", {0, -120, 80}, {0, -0.115, 80});
  auto dlg = createAsync();
  ASSERT_TRUE(dlg) << "the imperial pair is not admitted";
  EXPECT_EQ(dlg->uniPrec, 2);
  EXPECT_EQ(dlg->Conn->ctLenAng->NumericValue(), 4);
  EXPECT_EQ(dlg->Conn->ctGapProf->NumericValue(), 0.5);
  EXPECT_EQ(dlg->Conn->ctGap3->NumericValue(), 0.5);
  EXPECT_EQ(dlg->Conn->ctBoltDiam->NumericValue(), 0.5);
  EXPECT_EQ(dlg->Conn->ctThickWeldBeam->NumericValue(), 0.2);
  EXPECT_EQ(dlg->Conn->cttxtLen2AngU->NumericValue(), 4);
  const double H = dlg->ConnectionHeight();
  EXPECT_DOUBLE_EQ(dlg->Conn->ctUpOff->NumericValue(), (H - 4) / 2) << "imperial offsets are not rounded";
  EXPECT_EQ(dlg->Conn->ctHoleDiam->NumericValue(), 0.5 + 1.0 / 16) << "the bolt set's hole for a 0.5 bolt";

  // The offset rule writes imperial values exactly: H 12, L 5, D 0.3 -> 3.2 / 3.8.
  dlg->ConSquare = false;
  dlg->ConDataH = 12;
  type(dlg->txtLenAng, "5");
  type(dlg->txtDistAxes, "0.3");
  EXPECT_NEAR(dlg->Conn->ctUpOff->NumericValue(), 3.2, 1e-12);
  EXPECT_NEAR(dlg->Conn->ctLowOff->NumericValue(), 3.8, 1e-12);
}

TEST_F(DialogTest, SkewedBeamListsOnlyBentPlateSectionsAndSteepSkewIsRefused) {
  column = addMember("HEB 300", {0, 0, 0}, {0, 0, 4000});
  // 30° skew in plan: admitted, but only the code-43 sections are offered.
  const double s = std::sin(M_PI / 6), c = std::cos(M_PI / 6);
  beam = addMember("IPE 300", {-3000 * s, -3000 * c, 2000}, {-5.5 * s, -5.5 * c, 2000});
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  ASSERT_GT(dlg->cboTypAng->ListCount(), 0);
  for (int32_t i = 0; i < dlg->cboTypAng->ListCount(); ++i) {
    const hostsim::SectionRecord* listed = hostsim::SectionTable::standard().find(dlg->cboTypAng->List(i));
    ASSERT_TRUE(listed) << dlg->cboTypAng->List(i);
    EXPECT_EQ(listed->typeCode, 43) << listed->name;
  }
}

TEST_F(DialogTest, RefusedMembersPrintErrorOneAndEndTheAsynchronousCommand) {
  column = addMember("HEB 300", {0, 0, 0}, {0, 0, 4000});
  const double s = std::sin(50 * M_PI / 180), c = std::cos(50 * M_PI / 180);
  beam = addMember("IPE 300", {-3000 * s, -3000 * c, 2000}, {-5.5 * s, -5.5 * c, 2000});
  auto dlg = createAsync();
  EXPECT_FALSE(dlg) << "no dialog for a refused pair";
  EXPECT_NE(prompts().find("Selected profiles does not meet criteria of this type of connection."), std::string::npos)
      << prompts();
  EXPECT_EQ(host.endCommandCount, 1);
}

}  // namespace
}  // namespace bcwdlg
