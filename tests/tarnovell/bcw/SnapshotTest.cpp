// The dimensions the dialog shows, the snapshot comparison of Update and the recalculation after a member became
// smaller.
#include <cmath>

#include "BCWFixture.h"

namespace bcwtest {

namespace {
std::array<com::Variant, 5> dims(double column, double beam) {
  return {com::Variant(column), com::Variant(beam), com::Variant(), com::Variant(), com::Variant()};
}
}  // namespace

TEST_F(BCWTest, BeamSizesForTheDialogAreThePlainSectionOfASquareBeam) {
  auto c = connection(column, beam);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  EXPECT_NEAR(c->AbsSlaveH, 300, 1e-9);
  EXPECT_NEAR(c->AbsSlaveW, 150, 1e-9);
}

TEST_F(BCWTest, UnchangedSnapshotChangesNothingAndNoSnapshotIsTakenAsUnchanged) {
  auto c = connection(column, beam);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  c->dH1 = 300;
  c->dH2 = 300;
  const std::string before = c->ctLenAng->Value().toString() + c->ctDistAxes->Value().toString();
  c->NDSCalc(dims(300, 300));
  EXPECT_EQ(c->ctLenAng->Value().toString() + c->ctDistAxes->Value().toString(), before);

  // Update of a connection that holds no snapshot: the current sizes are taken, nothing is recalculated.
  option(*c, c->ctBolted);
  cleats(*c, true, false, false, false);
  ASSERT_TRUE(c->Generate());
  gUpdateMode = -1;
  c->RecheckDimensionSnapshot();
  EXPECT_EQ(c->ctLenAng->Value().toString() + c->ctDistAxes->Value().toString(), before);
  EXPECT_NEAR(gMemberDims[0].toDouble(), 300, 1e-9);
  EXPECT_NEAR(gMemberDims[1].toDouble(), 300, 1e-9);
}

TEST_F(BCWTest, SmallerColumnShortensABentPlateWebCleatThatNoLongerFits) {
  const int32_t small = addMember("HEB 200", {3000, 0, 0}, {3000, 0, 4000});
  const int32_t beam2 = addMember("IPE 300", {3000, -3000, 2000}, {3000, -4.5, 2000});
  auto c = connection(small, beam2);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  text(c->ctTypAng, "BFL 8x90");
  set(c->ctLenAng, 120);
  const std::string columnsB = c->ctDistColEdgeLB->Value().toString() + "|" + c->ctDistColMB->Value().toString();
  c->dH1 = 200;
  c->dH2 = 300;
  c->NDSCalc(dims(300, 300));
  // Half the column height, less its flange and root radius, less half the beam web: 100 − 33 − 3.55.
  EXPECT_NEAR(c->ctLenAng->NumericValue(), 63.45, 1e-9);
  EXPECT_NE(c->ctDistColEdgeLB->Value().toString() + "|" + c->ctDistColMB->Value().toString(), columnsB);

  // A cleat that still fits is left alone.
  set(c->ctLenAng, 60);
  c->NDSCalc(dims(300, 300));
  EXPECT_NEAR(c->ctLenAng->NumericValue(), 60, 1e-9);
}

TEST_F(BCWTest, LowerBeamWithAnAngleCleatRefitsTheOffsetsLengthAndRowsToTheNewDepth) {
  // The beam became an IPE 240 (tf 9.8 + r 15: no offset below 25 after rounding); the angle web cleat was 160.
  const int32_t col2 = addMember("HEB 300", {3000, 0, 0}, {3000, 0, 4000});
  const int32_t lower = addMember("IPE 240", {3000, -3000, 2000}, {3000, -5.5, 2000});
  struct Case {
    const char* name;
    double upOff, up, low, length, axes;
    bool rowsFollow;  // the rows on the column leg follow a new length
  };
  // Each set as the dialog makes it on an IPE 300: the upper offset given, the lower offset and the axis offset
  // (which places the cleat) adding up to its depth with the cleat 160 long.
  const Case cases[] = {
      // The upper offset 20 is raised to 25 and the cleat shortened under it; the lower offset 60 stays.
      {"upper offset below the flange", 20, 25, 60, 155, 17.5, true},
      // Where its axis offset (30) puts it the cleat stands 10 below the top, inside the flange and root radius: it
      // keeps its length and upper offset, the lower offset takes the change.
      {"upper offset clear, the cleat where it stands not", 40, 40, 40, 160, 0, false},
      // Centred (axis offset 0), it stands 40 from either flange: the set is kept as it is, as on a deeper beam,
      // which is not recalculated; hung from its upper offset instead, the cleat came back 15 lower on the IPE 300
      // brought back.
      {"the cleat clear where it stands", 70, 70, 70, 160, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto c = connection(col2, lower);
    ASSERT_EQ(c->PreGenerateCheck(), 0);
    set(c->ctLenAng, 160);
    set(c->ctUpOff, k.upOff);
    set(c->ctLowOff, 300 - 160 - k.upOff);
    set(c->ctDistAxes, (300 - 160) / 2 - k.upOff);
    const std::string rows = c->ctDistRowEdgeT->Value().toString() + "|" + c->ctDistRows->Value().toString() + "|" +
                             c->ctDistRowEdgeB->Value().toString();
    c->dH1 = 300;
    c->dH2 = 240;
    c->NDSCalc(dims(300, 300));
    EXPECT_DOUBLE_EQ(c->ctUpOff->NumericValue(), k.up);
    EXPECT_DOUBLE_EQ(c->ctLowOff->NumericValue(), k.low);
    EXPECT_DOUBLE_EQ(c->ctLenAng->NumericValue(), k.length);
    EXPECT_DOUBLE_EQ(c->ctDistAxes->NumericValue(), k.axes);
    EXPECT_EQ(c->ctDistRowEdgeT->Value().toString() + "|" + c->ctDistRows->Value().toString() + "|" +
                      c->ctDistRowEdgeB->Value().toString() !=
                  rows,
              k.rowsFollow);
  }
}

TEST_F(BCWTest, AxisOffsetFromTheBeamHeightRoundsHalfToEven) {
  struct Case {
    double upOff, axes;
  };
  for (const Case& k : {Case{68.75, 1.2}, Case{68.25, 1.8}}) {
    auto c = connection(column, beam);
    ASSERT_EQ(c->PreGenerateCheck(), 0);
    set(c->ctUpOff, k.upOff);
    c->dH1 = 200;  // the column became smaller; the angle cleat takes its offsets from the beam height
    c->dH2 = 300;
    c->NDSCalc(dims(300, 300));
    EXPECT_DOUBLE_EQ(c->ctDistAxes->NumericValue(), k.axes) << k.upOff;
    EXPECT_DOUBLE_EQ(c->ctLowOff->NumericValue(), 300 - k.upOff - 160);
  }
}

}  // namespace bcwtest
