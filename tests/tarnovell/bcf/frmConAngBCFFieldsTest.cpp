// The BCF dialog's fields: the eight bolt lines on the shared engine with the properties that tell them apart (span
// by the cleat kind, default split, marker, derived field), the offsets about the web cleats, and the four fields
// measured from the beam's edges.
#include <cmath>

#include "common/DrawingUnits.h"
#include "host/ZeLMParamValue.h"
#include "frmConAngBCFTestFixture.h"

namespace bcfdlg {
namespace {

class FieldsTest : public OpenDialogTest {
 public:
  void SetUp() override {
    OpenDialogTest::SetUp();
    // The flange cleats on, so that their fields take typing.
    dlg->chkUp->userClick();
  }
  void spin(const char* name, int step) {
    auto& s = dlg->control<forms::SpinButton>(name);
    step > 0 ? s.userSpinUp() : s.userSpinDown();
  }
  std::string list(const std::shared_ptr<host::ZeLMParamValue>& p) { return p->Value().toString(); }
};

// The beam-web rows over an angle of 200: the list follows the count by one distance, the remainder is centred
// while no edge was typed, else the typed edge stays.
TEST_F(FieldsTest, BeamWebRowsFollowTheCount) {
  auto& c = *dlg->Conn;
  type("txtLenFlAng", "200");
  type("txtDistRowsW", "50");
  dlg->LB = 0;
  type("txtDistRowsW", "60");
  EXPECT_EQ(num(c.ctDistRowEdgeTW), 70);
  EXPECT_EQ(num(c.ctDistRowEdgeBW), 70);
  spin("spnNumRowsW", +1);
  EXPECT_EQ(list(c.ctDistRowsW), "60 60");
  EXPECT_EQ(num(c.ctDistRowEdgeTW), 40);
  EXPECT_EQ(num(c.ctDistRowEdgeBW), 40);
  EXPECT_EQ(text("txtNumRowsW"), "3");
  spin("spnNumRowsW", -1);
  EXPECT_EQ(list(c.ctDistRowsW), "60");
  EXPECT_EQ(num(c.ctDistRowEdgeTW), 70);
  EXPECT_EQ(text("txtNumRowsW"), "2");
  // The shrink drops the last distance as parsed, however it is written.
  for (const char* written : {"60 60.0", "60 60 "}) {
    type("txtDistRowsW", written);
    spin("spnNumRowsW", -1);
    EXPECT_EQ(list(c.ctDistRowsW), "60") << written;
    EXPECT_EQ(text("txtNumRowsW"), "2") << written;
  }
  type("txtRowEdgeTW", "50");
  EXPECT_EQ(num(c.ctDistRowEdgeBW), 90);
  EXPECT_EQ(dlg->LB, 1);
  spin("spnNumRowsW", +1);
  EXPECT_EQ(num(c.ctDistRowEdgeTW), 50);
  EXPECT_EQ(num(c.ctDistRowEdgeBW), 30);
}

TEST_F(FieldsTest, CountsOutsideOneToAHundredOrTwoAwayRevert) {
  auto& c = *dlg->Conn;
  type("txtLenFlAng", "200");
  type("txtDistRowsW", "60");
  struct Case {
    const char* typed;
    const char* count;
    const char* list;
  };
  // A count of one fewer drops the last distance; anything further away (a clamped 100 too) reverts to the list's.
  for (const Case& k : {Case{"4", "2", "60"}, Case{"101", "2", "60"}, Case{"500", "2", "60"}, Case{"2.5", "2", "60"},
                        Case{"x", "1", ""}, Case{"", "1", ""}, Case{"0", "1", ""}}) {
    type("txtDistRowsW", "60");
    type("txtNumRowsW", k.typed);
    EXPECT_EQ(text("txtNumRowsW"), k.count) << k.typed;
    EXPECT_EQ(list(c.ctDistRowsW), k.list) << k.typed;
  }
}

// An empty list takes the default group of two over the line's default-split length when the count goes up.
TEST_F(FieldsTest, EmptyListTakesTheDefaultSplit) {
  auto& c = *dlg->Conn;
  struct Case {
    const char* length;
    double first, spacing, last;
  };
  for (const Case& k : {Case{"200", 50, 100, 50}, Case{"201", 50, 101, 50}}) {
    type("txtLenFlAng", k.length);
    type("txtDistRowsW", "");
    EXPECT_EQ(text("txtNumRowsW"), "1");
    spin("spnNumRowsW", +1);
    EXPECT_EQ(num(c.ctDistRowEdgeTW), k.first) << k.length;
    EXPECT_EQ(num(c.ctDistRowsW), k.spacing) << k.length;
    EXPECT_EQ(num(c.ctDistRowEdgeBW), k.last) << k.length;
  }
  // A list reading as 0 is one bolt.
  type("txtDistRowsW", "0");
  EXPECT_EQ(text("txtNumRowsW"), "1");
  EXPECT_EQ(num(c.ctDistRowEdgeTW) + num(c.ctDistRowEdgeBW), 201);
}

// The web cleats' column legs bent from plate: the rows' default split is the plate width.
TEST_F(FieldsTest, BentPlateColumnRowsSplitThePlateWidth) {
  auto& c = *dlg->Conn;
  c.LeftPlate = -1;
  dlg->WebPlateWidth = 150;
  type("txtDistRowsWAng", "");
  spin("spnNumRowsCW", +1);
  EXPECT_EQ(num(c.ctDistRowTWAng), 38);
  EXPECT_EQ(num(c.ctDistRowsWAng), 74);
  EXPECT_EQ(num(c.ctDistRowBWAng), 38);
}

// The beam-side left column edges are also measured from the beam end; a value typed there moves nothing.
TEST_F(FieldsTest, LeftColumnEdgeFromTheBeamEnd) {
  auto& c = *dlg->Conn;
  type("txtGapProf", "10");
  type("txtColEdgeLW", "45");
  EXPECT_EQ(num(c.ctDistColEdgePrW), 35);
  const double right = num(c.ctDistColEdgeRW);
  type("txtColEdgePrW", "20");
  EXPECT_EQ(num(c.ctDistColEdgeLW), 45);
  EXPECT_EQ(num(c.ctDistColEdgeRW), right);
  // The gap moves it, also with the events off.
  type("txtColEdgeLW", "40");
  dlg->EventSwitch->EventsEnabled(false);
  type("txtGapProf", "10");
  EXPECT_EQ(num(c.ctDistColEdgePrW), 30);
  dlg->EventSwitch->EventsEnabled(true);
}

// The flange rows over an angle of 150 on a beam 200 wide: the top edge feeds the distance from the flange edge.
TEST_F(FieldsTest, FlangeRowsAndTheirDistanceFromTheFlangeEdge) {
  auto& c = *dlg->Conn;
  c.AbsSlaveW = 200;
  type("txtLenBotAng", "150");
  type("txtDistRowsF", "70");
  type("txtRowEdgeTF", "30");
  EXPECT_EQ(num(c.ctDistRowEdgeBF), 50);
  EXPECT_EQ(dlg->LD, 1);
  EXPECT_EQ(num(c.cttxtBFUE), 55);
  // Typed there, the top edge follows and the field shows it back.
  dlg->text("txtBFUE").setText("60");
  EXPECT_EQ(num(c.ctDistRowEdgeTF), 35);
  EXPECT_EQ(num(c.ctDistRowEdgeBF), 45);
}

// The bottom edges of the flange rows and of the flange cleats' column rows write the top edge unrounded; a bent
// plate's beam rows straight into the field. The beam-web rows show at the dialog's precision and keep their value.
TEST_F(FieldsTest, FlangeBottomEdgesWriteTheTopEdgeUnrounded) {
  auto& c = *dlg->Conn;
  type("txtLenBotAng", "100");
  type("txtDistRowsF", "50");
  type("txtRowEdgeBF", "20.4");
  EXPECT_NEAR(num(c.ctDistRowEdgeTF), 29.6, 1e-9);
  c.UpPlate = -1;
  dlg->FlangePlateWidth = 100;
  type("txtRowEdgeBF", "20.3");
  EXPECT_EQ(text("txtRowEdgeTF"), "29.7");
  EXPECT_EQ(dlg->LD, 2);
  c.UpPlate = 0;
  type("txtDistRowsFAng", "40");
  const double span = dlg->WidLowAng;
  type("txtRowEdgeBFA", "10.4");
  EXPECT_NEAR(num(c.ctDistRowTFAng), span - 40 - 10.4, 1e-9);
  type("txtLenFlAng", "200");
  type("txtDistRowsW", "60");
  type("txtRowEdgeBW", "20.4");
  EXPECT_EQ(text("txtRowEdgeTW"), "120");
  EXPECT_NEAR(num(c.ctDistRowEdgeTW), 120, 1e-9) << "taken as the box shows it";
}

// The flange cleats' column legs: the right edge carries the distance from the flange edge, both ways.
TEST_F(FieldsTest, FlangeCleatColumnsAndTheirDistanceFromTheFlangeEdge) {
  auto& c = *dlg->Conn;
  c.AbsSlaveW = 200;
  type("txtLenBotAng", "150");
  type("txtDistColFAng", "70");
  type("txtColLFA", "30");
  EXPECT_EQ(num(c.ctDistColRFAng), 50);
  EXPECT_EQ(num(c.cttxtColumnUpUE), 75);
  type("txtLenBotAng", "170");
  EXPECT_EQ(num(c.ctDistColRFAng), 70) << "the typed left edge stays, the right takes the length";
  type("txtLenBotAng", "150");
  type("txtColRFA", "35");
  EXPECT_EQ(num(c.ctDistColLFAng), 45);
  EXPECT_EQ(num(c.cttxtColumnUpUE), 60);
  dlg->text("txtColumnUpUE").setText("70");
  EXPECT_EQ(num(c.ctDistColRFAng), 45);
  EXPECT_EQ(num(c.ctDistColLFAng), 35);
  EXPECT_EQ(text("txtColumnUpUE"), "70");
}

// H 300, web cleats 200, the axis distance counted downwards.
TEST_F(FieldsTest, OffsetsAndTheDistanceFromTheBeamsUpperEdge) {
  auto& c = *dlg->Conn;
  ASSERT_EQ(dlg->AxisSign, -1);
  ASSERT_EQ(c.AbsSlaveH, 300);
  type("txtLenFlAng", "200");
  type("txtRowEdgeTW", "45");
  type("txtDistAxes", "15");
  EXPECT_EQ(num(c.ctUpOff), 35);
  EXPECT_EQ(num(c.ctLowOff), 65);
  EXPECT_EQ(num(c.cttxtBWUE), 80);
  type("txtDistAxes", "20");
  type("txtLenFlAng", "180");
  EXPECT_EQ(num(c.ctUpOff), 40);
  EXPECT_EQ(num(c.ctLowOff), 80);
  EXPECT_EQ(num(c.ctDistAxes), 20);
  type("txtLenFlAng", "200");
  type("txtDistAxes", "0.75");
  EXPECT_DOUBLE_EQ(num(c.ctUpOff), 49.2);
  EXPECT_DOUBLE_EQ(num(c.ctLowOff), 50.8);
  // Typed in the field measured from the upper edge: the top row follows, the field keeps what is typed.
  type("txtDistAxes", "20");
  type("txtBWUE", "75.4");
  EXPECT_EQ(text("txtRowEdgeTW"), "45");
  EXPECT_EQ(text("txtBWUE"), "75.4");
  type("txtColumnLeftUE", "75");
  EXPECT_EQ(num(c.ctDistRowTWAng), 45);
  EXPECT_EQ(text("txtColumnLeftUE"), "75");
}

TEST_F(FieldsTest, BentPlateWebCleatLengthMovesNoOffset) {
  auto& c = *dlg->Conn;
  c.LeftPlate = -1;
  dlg->WebPlateWidth = 140;
  const double up = num(c.ctUpOff), low = num(c.ctLowOff);
  type("txtLenFlAng", "200");
  EXPECT_EQ(num(c.ctUpOff), up);
  EXPECT_EQ(num(c.ctLowOff), low);
  // The offsets follow the plate width.
  type("txtUpOff", "60");
  EXPECT_EQ(num(c.ctLowOff), 300 - 60 - 140);
}

// Imperial, H 12: offsets unrounded; the length keeps the axis distance, rounding to one and five decimals.
TEST_F(DialogTest, ImperialOffsets) {
  imperialFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  auto& c = *dlg->Conn;
  dlg->BeamPerpendicular = true;
  dlg->S_vZ = dlg->S_vPZ = 6;
  dlg->text("txtLenFlAng").userReplace("8.5");
  dlg->text("txtUpOff").userReplace("1.25");
  EXPECT_DOUBLE_EQ(c.ctLowOff->NumericValue(), 2.25);
  EXPECT_DOUBLE_EQ(c.ctDistAxes->NumericValue(), 0.5);
  dlg->text("txtLenFlAng").userReplace("8.25");
  EXPECT_DOUBLE_EQ(c.ctUpOff->NumericValue(), 1.4);
  EXPECT_DOUBLE_EQ(c.ctLowOff->NumericValue(), 2.35);
}

// Imperial, H 12.5: a new cleat length leaves the lower offset by the rule a typed upper offset writes it by, the
// height less the upper offset less the length, written as its box shows it; taking the length off first gave 3.1
// here where the rule gives 3.1000000000000005, so the two handlers had stored two figures for one place.
TEST_F(DialogTest, ImperialLengthLeavesTheLowerOffsetAsTheUpperOffsetDoes) {
  imperialFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  auto& c = *dlg->Conn;
  dlg->BeamPerpendicular = true;
  dlg->S_vZ = dlg->S_vPZ = 6.25;
  dlg->text("txtDistAxes").userReplace("0");
  dlg->text("txtLenFlAng").userReplace("6.3");
  const double H = 12.5, L = 6.3;
  ASSERT_DOUBLE_EQ(c.ctUpOff->NumericValue(), 3.1);
  const double U = c.ctUpOff->NumericValue();
  ASSERT_NE((H - L) - U, H - U - L) << "a case that tells the two orders apart";
  const double byLength = c.ctLowOff->NumericValue();
  EXPECT_EQ(byLength, common::DerivedLengthAsShown(H - U - L, true));
  dlg->text("txtUpOff").userReplace("3.1");
  EXPECT_EQ(c.ctLowOff->NumericValue(), byLength);
}

}  // namespace
}  // namespace bcfdlg

namespace bcfdlg {
namespace {

// A handler that fails half way gives its guards back: the fields recount again afterwards.
TEST_F(FieldsTest, FailingHandlersGiveTheirGuardsBack) {
  auto& c = *dlg->Conn;
  type("txtLenFlAng", "200");
  for (void (frmConAngBCF::*handler)() : {&frmConAngBCF::txtUpOff_Change, &frmConAngBCF::txtDistAxes_Change,
                                          &frmConAngBCF::txtBWUE_Change, &frmConAngBCF::txtLenFlAng_AfterUpdate}) {
    host.failNextCallOf("SetNumericValue");
    EXPECT_ANY_THROW(((*dlg).*handler)());
    host.stopFaultInjection();
  }
  EXPECT_TRUE(dlg->RecountEnabled);
  EXPECT_FALSE(dlg->EdgeEditBusy);
  EXPECT_FALSE(dlg->EdgeSyncBusy);
  EXPECT_EQ(dlg->EdgeHandlersOn, -1);
  type("txtUpOff", "30");
  EXPECT_EQ(num(c.ctLowOff), 70);
  com::Err().Clear();
}

}  // namespace
}  // namespace bcfdlg
