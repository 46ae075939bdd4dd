// The field handlers: the stiffener recount (zones, gaps, width, length, options and pictures) and the bolt layout
// (default split, rows over the stiffener height, the row count and its list, the edit history, the column edges,
// the hole under the bolt).
#include <cmath>

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMEventSwitch.h"
#include "platform/com/vb.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/SpinButton.h"
#include "tests/quistorben/stif_cle_bbw/frmQuistorbenBBWTestFixture.h"

namespace stifclebbwdlg {
namespace {

using FieldsTest = OpenDialogTest;

// The number the parameter holds, where text() gives what the field shows.
double value(const StifParam& p) { return p->NumericValue(); }

// ---- stiffener recount ----

TEST_F(FieldsTest, WidthAndGapGiveTheColumnZoneAndHalvedEdges) {
  type(dlg->txtGap, "10");
  type(dlg->txtWidth, "100");
  // The zone is the width less the gap, 100 - 10 = 90, and each edge takes half of it, 45.
  EXPECT_NEAR(dlg->colZoneWidth, 90, 1e-9);
  EXPECT_EQ(text(dlg->txtColEdgeL), "45");
  EXPECT_EQ(text(dlg->txtColEdgeR), "45");
}

TEST_F(FieldsTest, ASkewSecondaryWidensTheColumnZone) {
  type(dlg->txtGap, "10");
  // Setting the angle recounts nothing by itself; the width typed next does.
  dlg->Conn->ProfileAngle = 0.1;
  type(dlg->txtWidth, "100");
  EXPECT_NEAR(dlg->colZoneWidth, 100 - 10 / std::cos(0.1) + 10 * std::sin(0.1), 1e-9);
  EXPECT_NEAR(dlg->colZoneWidth, 90.95, 0.01);
  // Half of 90.95 is about 45.47, shown to one decimal as 45.5 on both sides.
  EXPECT_EQ(text(dlg->txtColEdgeL), "45.5");
  EXPECT_EQ(text(dlg->txtColEdgeR), "45.5");
}

TEST_F(FieldsTest, TheGapAndItsFitTwinFollowEachOther) {
  type(dlg->txtGap, "8");
  EXPECT_EQ(text(dlg->txtGap3), "8") << "the typed gap is taken before it is copied";
  // The guard is closed while one twin writes the other, so that the copy does not start a recount
  // of its own; it has to be open again afterwards.
  EXPECT_EQ(dlg->flagCanRecount, -1);
  type(dlg->txtGap3, "12");
  EXPECT_EQ(text(dlg->txtGap), "12");
  // 90 is the width the dialog opened with, so the zone is 90 - 12 = 78.
  EXPECT_NEAR(dlg->colZoneWidth, 90 - 12, 1e-9);
  EXPECT_EQ(dlg->flagCanRecount, -1);
}

TEST_F(FieldsTest, EffectiveGapsRoundHalfToEvenIntoTheRowZone) {
  // The copes need 47.2 each: smaller typed gaps count as 47, larger ones as typed, rounded to whole millimetres.
  struct Case {
    const char *gap2, *gap4;
    double zone;
  } cases[] = {{"10", "10", 373 - 47 - 47}, {"52.5", "10", 373 - 52 - 47}, {"53.5", "10", 373 - 54 - 47},
               {"10", "53.5", 373 - 47 - 54}};
  // 373 is the clear height between the main beam's flanges. Halves go to the even neighbour: 52.5
  // counts as 52, giving 373 - 52 - 47 = 274, and 53.5 counts as 54, giving 272.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gap2) + " / " + c.gap4);
    type(dlg->txtGap2, c.gap2);
    type(dlg->txtGap4, c.gap4);
    EXPECT_NEAR(dlg->rowZoneLength, c.zone, 1e-9);
    EXPECT_EQ(text(dlg->txtGap2), c.gap2) << "the field keeps what was typed";
  }
}

TEST_F(FieldsTest, ApplyModificationGivesTheRestToTheRightAndBottomEdges) {
  // Values are set on the parameters with the events off, so no field handler recounts in between
  // and ApplyModification alone does the arithmetic.
  auto& c = *dlg->Conn;
  // A zone 90 wide (width 100, gap 10) and 200 high (373 less gaps of 86 and 87).
  dlg->EventSwitch->EventsEnabled(false);
  for (const StifParam& g : {c.ctGap3, c.ctGapProf}) g->SetNumericValue(com::Variant(10.0), 0);
  c.ctWidStif->SetNumericValue(com::Variant(100.0), 0);
  c.ctGap2->SetNumericValue(com::Variant(86.0), -1);
  c.ctGap4->SetNumericValue(com::Variant(87.0), -1);
  c.ctDistColEdgeL->SetNumericValue(com::Variant(40.0), 1);
  c.ctDistRowEdgeT->SetNumericValue(com::Variant(35.0), 1);
  c.ctDistRows->Text(com::Variant("60 60"));
  dlg->ApplyModification();
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_NEAR(dlg->colZoneWidth, 90, 1e-9);
  EXPECT_NEAR(dlg->rowZoneLength, 200, 1e-9);
  // What is left of the zone beside the left edge: 90 - 40 = 50.
  EXPECT_EQ(value(c.ctDistColEdgeR), 50);
  // The height less the top edge and the listed distances: 200 - 35 - (60 + 60) = 45.
  EXPECT_EQ(value(c.ctDistRowEdgeB), 45);
  // Off once more, because ApplyModification has just turned the events on.
  dlg->EventSwitch->EventsEnabled(false);
  c.ctDistRows->Text(com::Variant(""));
  dlg->ApplyModification();
  // An empty list adds nothing to the sum: 200 - 35 = 165.
  EXPECT_EQ(value(c.ctDistRowEdgeB), 165);
}

TEST_F(FieldsTest, OneFlangeLengthMovesTheLowerCopeOnlyBelowTheSecondaryWeb) {
  // The full length and the shorter limit are set by hand so that the cases below have round
  // numbers.
  dlg->Conn->LenStif = 300;
  dlg->Conn->LenShStif = 250;
  dlg->optOneFlan->userClick();
  EXPECT_TRUE(dlg->txtLength->Enabled());
  EXPECT_FALSE(dlg->txtLength->Locked());
  EXPECT_EQ(text(dlg->txtLength), "300");
  type(dlg->txtLength, "270");
  // 270 is above the limit of 250, so the lower cope takes the difference to the full length: 300
  // - 270 = 30.
  EXPECT_EQ(text(dlg->txtGap4), "30");
  type(dlg->txtLength, "240");
  // 240 is below 250, so the cope stays at the 30 of the previous edit and does not become 60.
  EXPECT_EQ(text(dlg->txtGap4), "30");
  EXPECT_EQ(dlg->flagCanRecount, -1);
  dlg->optBothFlan->userClick();
  EXPECT_EQ(text(dlg->txtLength), "300");
  EXPECT_FALSE(dlg->txtLength->Enabled());
}

TEST_F(FieldsTest, OnePictureFitsTheRibsAndFlanges) {
  struct Case {
    bool doubleSided, bothFlanges;
    forms::Image* shown;
  } cases[] = {{true, true, dlg->imgBothFlangeDoubleSide},
               {true, false, dlg->imgOneFlangeDoubleSide},
               {false, true, dlg->Image1},
               {false, false, dlg->Image5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.doubleSided) + std::to_string(c.bothFlanges));
    (c.bothFlanges ? dlg->optBothFlan : dlg->optOneFlan)->userClick();
    dlg->chkDoubleSideRibs->userSet(c.doubleSided);
    // All four pictures are checked each time, since the one of the previous case has to be hidden
    // as well.
    for (forms::Image* img : {dlg->imgBothFlangeDoubleSide, dlg->imgOneFlangeDoubleSide, dlg->Image1, dlg->Image5})
      EXPECT_EQ(img->Visible(), img == c.shown) << img->Name();
  }
}

TEST_F(FieldsTest, WeldedHidesTheBoltPageAndOpensTheSecondaryWeld) {
  dlg->optWelded->userClick();
  // Pages are counted from 0, so this is the third one.
  EXPECT_FALSE(dlg->MultiPage1->Pages(2).Visible());
  EXPECT_TRUE(dlg->cboWeldSec->Enabled());
  EXPECT_TRUE(dlg->txtWeldSec->Enabled());
  dlg->optBolted->userClick();
  EXPECT_TRUE(dlg->MultiPage1->Pages(2).Visible());
  EXPECT_FALSE(dlg->txtWeldSec->Enabled());
}

// ---- bolt layout ----

TEST_F(FieldsTest, DefaultSplitOfALength) {
  // The middle is half the length, rounded to whole millimetres in metric, and the ends share the
  // rest. For 101 the half is 50.5, which goes to the even 50, and each end gets (101 - 50) / 2 =
  // 25.5.
  struct Case {
    bool imperial;
    double dist, first, middle, last;
  } cases[] = {{false, 101, 25.5, 50, 25.5}, {false, 100, 25, 50, 25}, {true, 10, 2.5, 5, 2.5}};
  for (const Case& c : cases) {
    dlg->uniPVEX = com::Variant(static_cast<int16_t>(c.imperial ? 0 : 1));
    double f = 0, m = 0, l = 0;
    dlg->CalcDefaultBoltsSpacing(f, m, l, c.dist);
    EXPECT_EQ(f, c.first);
    EXPECT_EQ(m, c.middle);
    EXPECT_EQ(l, c.last);
  }
}

TEST_F(FieldsTest, SpinningTheRowsGrowsAndShrinksTheListByItsLastDistance) {
  type(dlg->txtDistRows, "70 70");
  // A list of n distances stands for n + 1 rows, so two distances show 3.
  EXPECT_EQ(text(dlg->txtRows), "3");
  dlg->spnRows->userSpinUp();
  EXPECT_EQ(text(dlg->txtDistRows), "70 70 70");
  EXPECT_EQ(text(dlg->txtRows), "4");
  const double H = dlg->Conn->HSP;
  // 210 is the sum of 70 70 70. Each edge is rounded to one decimal and may be off by 0.05, so the
  // two together need a tolerance just over 0.1.
  EXPECT_NEAR(value(dlg->Conn->ctDistRowEdgeT) + 210 + value(dlg->Conn->ctDistRowEdgeB), H, 0.11);
  dlg->spnRows->userSpinDown();
  EXPECT_EQ(text(dlg->txtDistRows), "70 70");
  EXPECT_EQ(text(dlg->txtRows), "3");
  EXPECT_EQ(dlg->flagCanRecount, -1);
}

TEST_F(FieldsTest, ShrinkingTheListRebuildsItFromItsDistances) {
  // A trailing blank or zero no longer lets the cut land inside the last distance kept.
  for (const char* list : {"90 90 ", "90 90.0"}) {
    SCOPED_TRACE(list);
    type(dlg->txtDistRows, list);
    // Either list gives three rows, so asking for two must drop exactly one distance.
    type(dlg->txtRows, "2");
    EXPECT_EQ(text(dlg->txtDistRows), "90");
    EXPECT_EQ(text(dlg->txtRows), "2");
  }
}

TEST_F(FieldsTest, RowCountsTheListCannotFollowSnapBackOrClamp) {
  type(dlg->txtDistRows, "70 70 70");
  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {{"7", "4"}, {"3.5", "4"}};
  // Neither a jump of three rows nor a fraction can be followed, so the count returns to the four
  // rows that the three distances give.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    type(dlg->txtRows, c.typed);
    EXPECT_EQ(text(dlg->txtRows), c.shown);
    EXPECT_EQ(text(dlg->txtDistRows), "70 70 70");
  }
  type(dlg->txtDistRows, "");
  EXPECT_EQ(text(dlg->txtRows), "1");
  for (const char* typed : {"abc", "0"}) {
    SCOPED_TRACE(typed);
    // Emptied again on each pass, because the previous one filled the list with the default split.
    type(dlg->txtDistRows, "");
    type(dlg->txtRows, typed);
    // Clamped to one row, and the empty list takes the default split: two rows.
    EXPECT_EQ(text(dlg->txtRows), "2");
  }
  type(dlg->txtRows, "150");
  EXPECT_NE(text(dlg->txtRows), "150");
  // Only the upper bound of 100 is checked, not the count the dialog settles on.
  EXPECT_LE(vb::Val(text(dlg->txtRows)), 100);
}

TEST_F(FieldsTest, AnEmptyListRefillsWithTheDefaultSplitAndTheTopEdgeEditedLast) {
  type(dlg->txtDistRows, "");
  EXPECT_EQ(text(dlg->txtRows), "1");
  // Any count asked of an empty list: the default split of the zone, two rows.
  type(dlg->txtRows, "3");
  EXPECT_EQ(text(dlg->txtRows), "2");
  EXPECT_EQ(text(dlg->txtDistRows), vb::CStr(vb::Round(dlg->rowZoneLength / 2)));
  // The refill is recorded as if the top edge (1) had been typed after the distances (2), which
  // leaves the bottom edge to take the rest.
  EXPECT_EQ(dlg->lastEdited, 1);
  EXPECT_EQ(dlg->prevEdited, 2);
  EXPECT_NEAR(value(dlg->Conn->ctDistRowEdgeB),
              dlg->Conn->HSP - value(dlg->Conn->ctDistRowEdgeT) - value(dlg->Conn->ctDistRows), 0.051);
}

TEST_F(FieldsTest, TheEditHistoryKeepsTheTwoFieldsEditedLast) {
  // The history codes are 1 for the top edge, 2 for the distances and 3 for the bottom edge. The
  // two edited last are held, and the third is worked out from the height HSP; 0.051 allows for
  // its rounding to one decimal.
  const double H = dlg->Conn->HSP, rows = value(dlg->Conn->ctDistRows);
  type(dlg->txtRowEdgeT, "50");
  EXPECT_EQ(dlg->lastEdited, 1);
  EXPECT_NEAR(value(dlg->Conn->ctDistRowEdgeB), H - 50 - rows, 0.051);
  type(dlg->txtDistRows, "120");
  EXPECT_EQ(dlg->lastEdited, 2);
  EXPECT_EQ(dlg->prevEdited, 1);
  EXPECT_EQ(text(dlg->txtRowEdgeT), "50");
  EXPECT_NEAR(value(dlg->Conn->ctDistRowEdgeB), H - 50 - 120, 0.051);
  // A gap changes the height: the bottom edge alone takes it.
  type(dlg->txtGap2, "60");
  // Read again, since the deeper cope has shortened the stiffener and H no longer holds.
  const double H2 = dlg->Conn->HSP;
  EXPECT_LT(H2, H);
  EXPECT_EQ(text(dlg->txtRowEdgeT), "50");
  EXPECT_NEAR(value(dlg->Conn->ctDistRowEdgeB), H2 - 50 - 120, 0.051);
  // The bottom edge typed: the top edge takes the rest.
  type(dlg->txtRowEdgeB, "40");
  EXPECT_EQ(dlg->lastEdited, 3);
  EXPECT_EQ(dlg->prevEdited, 2);
  EXPECT_NEAR(value(dlg->Conn->ctDistRowEdgeT), H2 - 40 - 120, 0.051);
  // Editing the same field again leaves the one before it.
  type(dlg->txtRowEdgeB, "45");
  // Were the repeated edit recorded too, both places would hold 3 and the distances would lose
  // their hold.
  EXPECT_EQ(dlg->prevEdited, 2);
}

TEST_F(FieldsTest, ColumnEdgesAlwaysSumToTheZone) {
  type(dlg->txtColEdgeL, "30");
  EXPECT_NEAR(value(dlg->Conn->ctDistColEdgeL) + value(dlg->Conn->ctDistColEdgeR), dlg->colZoneWidth, 1e-9);
  // The zone is 81 here, so 30 leaves 51, and 20.5 on the other side leaves 60.5.
  EXPECT_EQ(text(dlg->txtColEdgeR), "51");
  type(dlg->txtColEdgeR, "20.5");
  EXPECT_NEAR(value(dlg->Conn->ctDistColEdgeL) + value(dlg->Conn->ctDistColEdgeR), dlg->colZoneWidth, 1e-9);
  EXPECT_EQ(text(dlg->txtColEdgeL), "60.5");
  // Each edge writes the other; both guards must be open again after that exchange.
  EXPECT_EQ(dlg->flagCanRecount, -1);
  EXPECT_EQ(dlg->flagNoChange, -1);
}

TEST_F(FieldsTest, ABoltTakesTheHostsHoleAndBoundsIt) {
  dlg->cboBoltDiam->userChoose("20");
  // Choosing a bolt replaces the hole with the one the host gives for that diameter.
  EXPECT_DOUBLE_EQ(value(dlg->Conn->ctHoleDiam), dlg->Conn->bolt->HoleDiameter(20, 1));
  EXPECT_EQ(dlg->Conn->bolt->Diameter(), 20);
  type(dlg->txtHoleDiam, "19");
  EXPECT_FALSE(dlg->Conn->ctHoleDiam->IsValid(-1)) << "the hole may not be smaller than its bolt";
  type(dlg->txtHoleDiam, "22");
  dlg->spnHoleDiam->userSpinUp();
  EXPECT_EQ(text(dlg->txtHoleDiam), "23");
  dlg->spnHoleDiam->userSpinDown();
  EXPECT_EQ(text(dlg->txtHoleDiam), "22");
}

// A deeper pair whose stiffener height can be 301.
TEST_F(DialogTest, DefaultRowsOverAnOddHeightSplitHalfToEven) {
  main = addMember("IPE 500", {0, 0, 0}, {6000, 0, 0});
  // The end at y = -5.1 lies on the web face of the IPE 500, whose web is 10.2 thick.
  secondary = addMember("IPE 400", {3000, -5000, 0}, {3000, -5.1, 0});
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->EventSwitch->EventsEnabled(false);
  // The clear height is 500 - 2 × 16 = 468, and 468 - 2 × 83.5 = 301. Gaps rounded to 84
  // beforehand would give 300 and no odd height.
  for (const StifParam& g : {dlg->Conn->ctGap2, dlg->Conn->ctGap4}) g->SetNumericValue(com::Variant(83.5), -1);
  dlg->DistributeBoltRows(-1);
  EXPECT_NEAR(dlg->Conn->HSP, 301, 1e-9);
  // Half of 301 is 150.5, which goes to the even 150; the edges share the other 151 as 75.5 each.
  EXPECT_EQ(text(dlg->txtDistRows), "150");
  EXPECT_EQ(text(dlg->txtRowEdgeT), "75.5");
  EXPECT_EQ(text(dlg->txtRowEdgeB), "75.5");
  EXPECT_EQ(dlg->flagNoChange, -1);
}

TEST_F(FieldsTest, EdgesAreWrittenBackWithTheSystemSeparator) {
  // With "." as the system separator a point stays; ReplaceSeparator alone is tested with both marks.
  type(dlg->txtColEdgeL, "30.5");
  EXPECT_EQ(text(dlg->txtColEdgeL), "30.5");
  EXPECT_EQ(text(dlg->txtColEdgeR), "50.5");
  const std::string sep = clZELM_QuistorbenBBW::GetDecimalSeparator();
  // The expected text is built from the system's separator, so these two checks hold whether it is
  // a point or a comma.
  EXPECT_EQ(dlg->Conn->ReplaceSeparator("30,5"), "30" + sep + "5");
  EXPECT_EQ(dlg->Conn->ReplaceSeparator("30.5"), "30" + sep + "5");
}

}  // namespace
}  // namespace stifclebbwdlg
