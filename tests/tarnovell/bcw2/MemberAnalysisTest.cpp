// The member analysis: sides and ends, the centre on the column web, refusals, end reach, the beams' angles and
// cleat-section permits, face planes, clear heights, the symmetry test and the geometry store it leaves.
#include <cmath>
#include <string>
#include <vector>

#include "BCW2Fixture.h"

namespace bcw2test {
namespace {

using com::Variant;

const double kPi = 4 * std::atan(1.0);

std::vector<double> numbers(const Variant& v) { return v.array().toDoubles(); }

TEST_F(BCW2Test, TheStoreIsEmptyBeforeTheAnalysisAndAppendsAfterWhatItHolds) {
  auto c = connection();
  EXPECT_TRUE(c->GetData(13).isEmpty());
  EXPECT_TRUE(c->GetData(0).isEmpty());
  ASSERT_TRUE(c->PreGenerate());
  EXPECT_TRUE(c->GetData(31).isEmpty());
  EXPECT_TRUE(c->GetData(39).isEmpty());
  c->SetData(Variant(int32_t{77}), 31);
  c->SetData(Variant(int32_t{0}), 32);
  c->SetData(Variant(int32_t{78}), 31);  // a later generation replaces in place
  EXPECT_EQ(c->GetData(31).toDouble(), 78);
  EXPECT_EQ(c->GetData(32).toDouble(), 0);
  EXPECT_FALSE(c->GetData(30).isEmpty());

  // A store that holds items 1-13 only (a refusal after phase 1) takes item 31 at position 14.
  beam1 = addMember("IPE 300", {0, -5000, 3000}, {0, -10, 3000});
  beam2 = addMember("IPE 300", {0, 10, 3000}, {0, 5000, 3000});
  c = connection();
  host.angleCalculator.testA = true;
  ASSERT_FALSE(c->PreGenerate());
  c->SetData(Variant(int32_t{5}), 31);
  EXPECT_TRUE(c->GetData(31).isEmpty());
  EXPECT_EQ(c->GetData(21).toDouble(), 5);
}

TEST_F(BCW2Test, BeamsOnOppositeSidesAreAcceptedInEitherOrder) {
  for (bool swapped : {false, true}) {
    SCOPED_TRACE(swapped ? "beam 1 on the far side" : "beam 1 on the near side");
    if (swapped) std::swap(beam1, beam2);
    auto c = connection();
    ASSERT_TRUE(c->PreGenerate());
    EXPECT_EQ(refusals(), 0);
    // Beam drawn towards the column (end at the column) and beam drawn away from it (start at the column).
    const int16_t towards = 0, away = -1;
    EXPECT_EQ(c->isStartFirst, swapped ? away : towards);
    EXPECT_EQ(c->isStartSecond, swapped ? towards : away);
    const auto centre = numbers(c->GetData(13));
    EXPECT_NEAR(centre[0], 0, 1e-9);
    EXPECT_NEAR(centre[1], 0, 1e-9);
    EXPECT_NEAR(centre[2], 3000, 1e-9);
    EXPECT_EQ(c->GetData(14).toDouble(), column);
    for (int i : {15, 16, 17}) EXPECT_EQ(c->GetData(i).toDouble(), beam1);
    for (int i : {18, 19, 20}) EXPECT_EQ(c->GetData(i).toDouble(), beam2);
    // Item 10 points to beam 1's side, item 11 along the column agreeing with beam 1's z.
    EXPECT_NEAR(numbers(c->GetData(10))[1], swapped ? 1 : -1, 1e-12);
    EXPECT_NEAR(numbers(c->GetData(11))[2], 1, 1e-12);
    // The web faces: item 29 the face beam 1 meets.
    const auto face1 = numbers(c->GetData(29));
    EXPECT_NEAR(face1[1], swapped ? 1 : -1, 1e-12);
    EXPECT_NEAR(std::fabs(face1[3]), 5.5, 1e-9);
    EXPECT_DOUBLE_EQ(c->HieghtFirstBeam, 300);
    EXPECT_DOUBLE_EQ(c->HieghtSecondBeam, 300);
    for (int16_t f : gBCW2AngleAllowed) EXPECT_EQ(f, -1);
    EXPECT_EQ(c->bSymmetry, -1);
    EXPECT_FALSE(c->GetData(30).isEmpty());
  }
}

TEST_F(BCW2Test, BeamsOnOneSideOrOnTheWebPlaneAreRefusedOnce) {
  struct Case {
    const char* name;
    host::Point3 a, b;
  };
  for (const Case& k : std::vector<Case>{{"same side", {0, -5000, 2500}, {0, -10, 2500}},
                                         {"midpoint on the web plane", {0, -2000, 2500}, {0, 2000, 2500}}}) {
    SCOPED_TRACE(k.name);
    host.clearTranscript();
    beam2 = addMember("IPE 300", k.a, k.b);
    auto c = connection();
    EXPECT_FALSE(c->PreGenerate());
    EXPECT_EQ(refusals(), 1);
    EXPECT_FALSE(c->GetData(9).isEmpty());
    EXPECT_TRUE(c->GetData(10).isEmpty());
  }
}

TEST_F(BCW2Test, RefusalsOfGeometryTheConnectionCannotServe) {
  struct Case {
    const char* name;
    const char* section;
    host::Point3 a, b;
    double rotation;
    bool accepted;
  };
  const std::vector<Case> cases{
      {"rolled about its axis", "IPE 300", {0, -5000, 3000}, {0, -10, 3000}, kPi / 2, false},
      // Off the column's centre by the touch tolerance (half a millimetre) at most.
      {"off centre by 0.5", "IPE 300", {0.5, -5000, 3000}, {0.5, -10, 3000}, 0, true},
      {"off centre by 0.51", "IPE 300", {0.51, -5000, 3000}, {0.51, -10, 3000}, 0, false},
      {"a channel off centre by 1.01", "UPN 200", {1.01, -5000, 3000}, {1.01, -10, 3000}, 0, false},
      {"a channel centred", "UPN 200", {0, -5000, 3000}, {0, -10, 3000}, 0, true},
      {"end within L + 0.0005", "IPE 300", {0, -5000, 3000}, {0, -2500.0002, 3000}, 0, true},
      {"end beyond L + 0.0005", "IPE 300", {0, -5000, 3000}, {0, -2500.001, 3000}, 0, false},
      {"along the column", "IPE 300", {0, -500, 100}, {0, -500, 3900}, 0, false},
      {"sloping and skewed", "IPE 300", {1000, -5000, 5000}, {0, -10, 3000}, 0, false},
      // The beam must meet the column (0 to 4000 high) within its length, to 0.5.
      {"at the column's top, within 0.5", "IPE 300", {0, -5000, 4000.5}, {0, -10, 4000.5}, 0, true},
      {"above the column's top", "IPE 300", {0, -5000, 4000.6}, {0, -10, 4000.6}, 0, false},
      {"below the column's foot", "IPE 300", {0, -5000, -600}, {0, -10, -600}, 0, false},
      // Beams apart along the column are analysed: the site option, known at generation, decides.
      {"500 above the other beam", "IPE 300", {0, -5000, 3500}, {0, -10, 3500}, 0, true},
      // A beam sloped in the web's plane, up to 30 degrees and the angle tolerance (0.053 rad) past them: its flange
      // cleats are folded to the slope.
      {"sloping 5.7 degrees in the web's plane", "IPE 300", {0, -5000, 3500}, {0, -10, 3000}, 0, true},
      {"sloping 33 degrees", "IPE 300", {0, -5000, 3000 + 4990 * std::tan(33 * kPi / 180)}, {0, -10, 3000}, 0, true},
      {"sloping 33.1 degrees", "IPE 300", {0, -5000, 3000 + 4990 * std::tan(33.1 * kPi / 180)}, {0, -10, 3000}, 0,
       false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    host.clearTranscript();
    beam1 = addMember(k.section, k.a, k.b, k.rotation);
    // The other beam opposite this one where it meets the column, but for the rows of the level they meet at.
    const double level = std::string(k.name).find("other beam") == std::string::npos ? k.b[2] : 3000;
    beam2 = addMember("IPE 300", {0, 10, level}, {0, 5000, level});
    auto c = connection();
    EXPECT_EQ(c->PreGenerate(), k.accepted);
    EXPECT_EQ(refusals(), k.accepted ? 0 : 1);
  }
}

TEST_F(BCW2Test, TheCalculatorsAngleAndTestsDecideAndSetThePermits) {
  struct Case {
    double angle;
    bool testC;
    bool accepted;
    int16_t side1;
  };
  for (const Case& k : std::vector<Case>{{kPi / 6 + 0.053, false, true, 0},
                                         {kPi / 6 + 0.0531, false, false, 0},
                                         {0.0175, false, true, -1},
                                         {0.0176, false, true, 0},
                                         {0, true, false, -1}}) {
    SCOPED_TRACE(k.angle);
    host.clearTranscript();
    host.angleCalculator.angle = k.angle;
    host.angleCalculator.testC = k.testC;
    gBCW2AngleAllowed = {};
    auto c = connection();
    EXPECT_EQ(c->PreGenerate(), k.accepted);
    EXPECT_EQ(refusals(), k.accepted ? 0 : 1);
    if (k.accepted) {
      EXPECT_EQ(gBCW2AngleAllowed[0], k.side1);
      EXPECT_EQ(gBCW2AngleAllowed[1], -1);
      EXPECT_DOUBLE_EQ(c->GetData(21).toDouble(), k.angle);
    }
  }
}

TEST_F(BCW2Test, SymmetryNeedsTheSameSectionAndAgreeingAngles) {
  struct Case {
    const char* section2;
    double skew2;  // beam 2's plan angle
    int16_t symmetric;
  };
  for (const Case& k : std::vector<Case>{{"IPE 300", 0.05, -1}, {"IPE 300", 0.06, 0}, {"IPE 270", 0, 0}}) {
    SCOPED_TRACE(std::string(k.section2) + " " + std::to_string(k.skew2));
    // Its axis through the column's centre, as a beam turned about the centre meets it.
    const double x0 = 10 * std::tan(k.skew2);
    beam2 = addMember(k.section2, {x0, 10, 3000},
                      {x0 + 5000 * std::sin(k.skew2), 10 + 5000 * std::cos(k.skew2), 3000});
    auto c = connection();
    ASSERT_TRUE(c->PreGenerate());
    EXPECT_EQ(c->bSymmetry, k.symmetric);
  }
}

}  // namespace
}  // namespace bcw2test
