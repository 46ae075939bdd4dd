// The field handlers: the offsets across the secondary beam, the gaps, the column edges on the leg's width, the row
// edges and the row count along the angle, the angle section, the hole step, the host's recount; and the guards
// given back when a host call fails.
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "tests/quistorben/stif_ang_vert/frmConStifAngVertTestFixture.h"

namespace stifangvertdlg {
namespace {

class Fields : public OpenDialogTest {
 protected:
  double value(const VertParamPtr& p) const { return p->NumericValue(); }
  void choose(const std::string& section) {
    dlg->cboTypAng->setListIndex(dlg->cboTypAng->findItem(section));
    ASSERT_EQ(dlg->cboTypAng->Text(), section);
  }
};

TEST_F(Fields, TheOffsetSetLastStaysWhenTheAngleLengthChanges) {
  // Depth 300, angle 100, offsets 100 and 100.
  type(dlg->txtLowOff, "40");
  EXPECT_EQ(text(dlg->txtUpOff), "160");
  type(dlg->txtLenAng, "120");
  EXPECT_EQ(text(dlg->txtLowOff), "40");
  EXPECT_EQ(text(dlg->txtUpOff), "140");
  type(dlg->txtUpOff, "60");
  EXPECT_EQ(text(dlg->txtLowOff), "120");
  type(dlg->txtLenAng, "100");
  EXPECT_EQ(text(dlg->txtUpOff), "60");
  EXPECT_EQ(text(dlg->txtLowOff), "140");
}

TEST_F(Fields, WithNoOffsetSetTheAngleLengthCentresTheAngle) {
  type(dlg->txtLenAng, "120");
  EXPECT_EQ(text(dlg->txtUpOff), "90");
  EXPECT_EQ(text(dlg->txtLowOff), "90");
  // The rows are laid out again on the new length.
  EXPECT_DOUBLE_EQ(value(dlg->Conn->ctDistRowEdgeT) + value(dlg->Conn->ctDistRows) +
                       value(dlg->Conn->ctDistRowEdgeB), 120);
}

TEST_F(Fields, RowEdgesShareWhatTheSpacingsLeaveOfTheAngle) {
  type(dlg->txtLenAng, "200");
  type(dlg->txtDistRows, "60 60");
  EXPECT_EQ(text(dlg->txtRows), "3");
  type(dlg->txtRowEdgeB, "40");
  EXPECT_EQ(text(dlg->txtRowEdgeT), "40");
  type(dlg->txtRowEdgeT, "50");
  EXPECT_EQ(text(dlg->txtRowEdgeB), "30");
  type(dlg->txtRowEdgeB, "70");
  EXPECT_EQ(text(dlg->txtRowEdgeT), "10");
}

TEST_F(Fields, RowCountFollowsTheListByOneDistance) {
  type(dlg->txtLenAng, "200");
  type(dlg->txtDistRows, "60 60");
  dlg->spnRows->userSpinUp();
  EXPECT_EQ(text(dlg->txtDistRows), "60 60 60");
  EXPECT_EQ(text(dlg->txtRows), "4");
  dlg->spnRows->userSpinDown();
  dlg->spnRows->userSpinDown();
  EXPECT_EQ(text(dlg->txtDistRows), "60");
  EXPECT_EQ(text(dlg->txtRows), "2");
  // A count further than one from the list's goes back; so do counts out of range and letters.
  type(dlg->txtDistRows, "60 60");
  for (const char* typed : {"6", "0", "-3", "x", "250"}) {
    SCOPED_TRACE(typed);
    type(dlg->txtRows, typed);
    EXPECT_EQ(text(dlg->txtDistRows), "60 60");
    EXPECT_EQ(text(dlg->txtRows), "3");
  }
  // Shrinking drops the last distance as parsed, whatever its text.
  type(dlg->txtDistRows, "60 60.0");
  type(dlg->txtRows, "2");
  EXPECT_EQ(text(dlg->txtDistRows), "60");
}

TEST_F(Fields, OneRowLaysTheDefaultRowsOutOnAnyCountEdit) {
  type(dlg->txtLenAng, "150");
  type(dlg->txtDistRows, "");
  EXPECT_EQ(text(dlg->txtRows), "1");
  type(dlg->txtRows, "5");
  EXPECT_EQ(text(dlg->txtDistRows), "74");
  EXPECT_EQ(text(dlg->txtRows), "2");
  EXPECT_EQ(text(dlg->txtRowEdgeT), "38");
  EXPECT_EQ(text(dlg->txtRowEdgeB), "38");
}

TEST_F(Fields, GapsAndTheColumnEdgesFollowTheLegOnThePlate) {
  choose("L 60x6");
  type(dlg->txtWidth, "100");
  type(dlg->txtColEdgeL, "25");
  const struct {
    const char* angleGap;
    double legWidth;
    const char* right;
    const char* memberGap;
  } cases[] = {{"20", 60, "35", "-20"}, {"50", 50, "25", "10"}, {"100", 0, "-25", "60"}, {"150", 0, "-25", "110"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.angleGap);
    type(dlg->txtAngGap, k.angleGap);
    EXPECT_DOUBLE_EQ(dlg->BoltLegWidth, k.legWidth);
    EXPECT_EQ(text(dlg->txtColEdgeR), k.right);
    EXPECT_EQ(text(dlg->txtGap), k.memberGap);
  }
  type(dlg->txtGap, "15");
  EXPECT_EQ(text(dlg->txtAngGap), "55");
  // Gap 55 leaves 45 of the leg on the plate.
  type(dlg->txtColEdgeR, "20");
  EXPECT_EQ(text(dlg->txtColEdgeL), "25");
}

TEST_F(Fields, ApplyModificationRecountsAndLeavesTheEventsOn) {
  choose("L 100x10");
  type(dlg->txtGap, "10");
  type(dlg->txtWidth, "100");
  type(dlg->txtLenAng, "200");
  type(dlg->txtUpOff, "50");
  type(dlg->txtColEdgeL, "40");
  type(dlg->txtDistRows, "70 70");
  type(dlg->txtRowEdgeT, "30");
  dlg->EventSwitch->EventsEnabled(false);
  dlg->Conn->ctLowOff->SetNumericValue(com::Variant(0.0), 0);
  dlg->Conn->ctDistRowEdgeB->SetNumericValue(com::Variant(0.0), 0);
  dlg->ApplyModification();
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_DOUBLE_EQ(dlg->AngLegZ, 100);
  EXPECT_DOUBLE_EQ(value(dlg->Conn->ctAngGap), 10);
  EXPECT_DOUBLE_EQ(value(dlg->Conn->ctLowOff), 50);
  EXPECT_DOUBLE_EQ(dlg->BoltLegWidth, 90);
  EXPECT_DOUBLE_EQ(value(dlg->Conn->ctDistColEdgeR), 50);
  EXPECT_DOUBLE_EQ(value(dlg->Conn->ctDistRowEdgeB), 30);
}

TEST_F(Fields, AnotherSectionRecountsTheGapsAndEdges) {
  choose("L 60x6");
  // Width 90, angle gap 49: the angle gap stays and the member gap takes 60 + 49 − 90; the leg lies on the plate
  // for 90 − 49 of its width.
  EXPECT_DOUBLE_EQ(dlg->AngLegZ, 60);
  EXPECT_EQ(text(dlg->txtAngGap), "49");
  EXPECT_EQ(text(dlg->txtGap), "19");
  EXPECT_EQ(text(dlg->txtColEdgeR), "31");
}

TEST_F(Fields, BoltDiameterTakesItsHoleAndTheSpinsStepIt) {
  dlg->cboBoltDiam->setText("20");
  EXPECT_EQ(text(dlg->txtHoleDiam), "22");
  dlg->SpnHoleDiam->userSpinUp();
  EXPECT_EQ(text(dlg->txtHoleDiam), "23");
  dlg->SpnHoleDiam->userSpinDown();
  dlg->SpnHoleDiam->userSpinDown();
  EXPECT_EQ(text(dlg->txtHoleDiam), "21");
}

TEST_F(Fields, HandlersStayQuietWhileTheEventsAreOff) {
  dlg->EventSwitch->EventsEnabled(false);
  type(dlg->txtLowOff, "40");
  EXPECT_EQ(text(dlg->txtUpOff), "100");
  EXPECT_EQ(dlg->LastOffsetEdit, 0);
}

}  // namespace
}  // namespace stifangvertdlg

namespace stifangvertdlg {
namespace {

// The host's recount that fails part way gives the events switch back.
TEST_F(Fields, FailedRecountGivesTheEventsBack) {
  dlg->cboTypAng->setText("no such section");
  EXPECT_ANY_THROW(dlg->ApplyModification());
  EXPECT_TRUE(dlg->eventsOn());

  // The recount gate is open again: the next edit recounts.
  EXPECT_EQ(dlg->RecountEnabled, -1);
  type(dlg->txtLowOff, "40");
  EXPECT_EQ(text(dlg->txtUpOff), "160");
}

}  // namespace
}  // namespace stifangvertdlg
