// The check before generation: bent or straight, depth directions parallel or opposite within 0.01 rad, square within
// 0.01 rad or skewed between 15° and 165°; what it keeps for generation and the axis offset it derives.
#include "tests/tarnovell/bbw/BBWFixture.h"

#include "hostsim/ZeLMConnectionSolverImpl.h"

namespace bbwtest {
namespace {

const double kPi = 4 * std::atan(1.0);

struct SkewCase {
  const char* name;
  double angle;      // between the members' x axes, radians
  double rotation;   // of the secondary beam about its axis, radians
  int16_t result;
  int16_t disableOldVersion;  // checked when accepted
};

class Skew : public BBWTest, public ::testing::WithParamInterface<SkewCase> {};

TEST_P(Skew, AcceptsOrRejectsAtTheBounds) {
  const SkewCase& tc = GetParam();
  // The secondary beam ends at the main web (x 3000), coming in at the given angle to the main beam's x axis.
  hostsim::MemberRecord m;
  m.section = "IPE 300";
  m.end = {3000, -4.3, 0};
  m.start = {3000 + 3000 * std::cos(tc.angle), -4.3 - 3000 * std::sin(tc.angle), 0};
  m.rotation = tc.rotation;
  const int32_t sec = host.model().createMember(m);
  auto c = connection(mainBeam, sec);
  c->DisableOldVersion = 7;
  EXPECT_EQ(c->PreGenerateCheck(), tc.result);
  const bool shown = prompts().find("Selected profiles does not meet criteria of this type of connection.") !=
                     std::string::npos;
  EXPECT_EQ(shown, tc.result == 1);
  if (tc.result == 0) {
    EXPECT_EQ(c->DisableOldVersion, tc.disableOldVersion);
    // A skew in plan stretches the secondary's width along the main web and leaves its depth.
    EXPECT_NEAR(c->AbsSlaveW, 300, 1e-9);
    EXPECT_NEAR(c->AbsSlaveB, 150 / std::sin(tc.angle), 1e-6);
    EXPECT_NEAR(c->AbsMasterW, 400, 1e-9);
  }
  EXPECT_EQ(gFirstSide, 0);
  EXPECT_EQ(gSecondSide, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Skew,
    ::testing::Values(SkewCase{"Square", kPi / 2, 0, 0, 0}, SkewCase{"SquareLess00099", kPi / 2 - 0.0099, 0, 0, 0},
                      SkewCase{"SquarePlus00099", kPi / 2 + 0.0099, 0, 0, 0},
                      SkewCase{"SkewLess00101", kPi / 2 - 0.0101, 0, 0, -1},
                      SkewCase{"Skew30", kPi / 6, 0, 0, -1}, SkewCase{"Skew15", 15.0001 * kPi / 180, 0, 0, -1},
                      SkewCase{"Below15", 14.999 * kPi / 180, 0, 1, 0},
                      SkewCase{"Skew165", 164.999 * kPi / 180, 0, 0, -1},
                      SkewCase{"Above165", 165.001 * kPi / 180, 0, 1, 0},
                      SkewCase{"UpsideDown", kPi / 2, kPi, 0, 0}, SkewCase{"Tilted00099", kPi / 2, 0.0099, 0, 0},
                      SkewCase{"Tilted002", kPi / 2, 0.02, 1, 0}),
    [](const ::testing::TestParamInfo<SkewCase>& i) { return std::string(i.param.name); });

TEST_F(BBWTest, AcceptedPairKeepsItsGeometryAndAxisOffsetIgnoresDepthSense) {
  const int32_t upper = addMember("IPE 300", {1500, -4000, 50}, {1500, -4.3, 50});
  auto c = connection(mainBeam, upper);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  EXPECT_NEAR(c->XAxisAngle, kPi / 2, 1e-12);
  EXPECT_EQ(c->CheckedSlaveZ, c->SlaveZ);
  EXPECT_EQ(c->SlaYMasXCodirect, -1);
  int32_t scratch = 0;
  double aligned = 0;
  c->GetConData2(scratch, scratch, aligned);
  EXPECT_NEAR(aligned, -50, 1e-9);

  // The main beam turned upside down: its depth direction is taken along the secondary beam's.
  hostsim::MemberRecord turned = host.model().member(mainBeam);
  turned.rotation = kPi;
  const int32_t upsideDown = host.model().createMember(turned);
  auto d = connection(upsideDown, upper);
  ASSERT_EQ(d->PreGenerateCheck(), 0);
  EXPECT_EQ(d->SlaYMasXCodirect, 0);
  double opposite = 0;
  d->GetConData2(scratch, scratch, opposite);
  EXPECT_NEAR(opposite, aligned, 1e-9);
  // ... and the cleats' offset above the axes is up in the world on both: the dialog's upper edges read it alike.
  EXPECT_EQ(d->UpperEdgeAxisSign(), c->UpperEdgeAxisSign());
  // Square members meeting in two points: the sizes are the plain section sizes, whichever side the beam comes from;
  // AbsSlaveW and AbsMasterW are depths.
  EXPECT_NEAR(c->AbsSlaveW, 300, 1e-9);
  EXPECT_NEAR(c->AbsSlaveB, 150, 1e-9);
  EXPECT_NEAR(c->AbsMasterW, 400, 1e-9);
  auto fromOtherSide = connection(mainBeam, addMember("IPE 300", {1500, 4000, 50}, {1500, 4.3, 50}));
  ASSERT_EQ(fromOtherSide->PreGenerateCheck(), 0);
  EXPECT_NEAR(fromOtherSide->AbsSlaveW, 300, 1e-9);
}

TEST_F(BBWTest, StraightPairNeverAsksTheSolver) {
  auto c = connection(mainBeam, secondary);
  auto solver = std::dynamic_pointer_cast<hostsim::ZeLMConnectionSolverImpl>(c->ConObj);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  EXPECT_TRUE(solver->calls.empty());
}

TEST_F(BBWTest, BentPairTakesTheSolversRoad) {
  hostsim::MemberRecord m = host.model().member(mainBeam);
  m.bulge = 0.1;
  const int32_t curvedMain = host.model().createMember(m);
  for (const bool solved : {true, false}) {
    auto c = connection(curvedMain, secondary);
    auto solver = std::dynamic_pointer_cast<hostsim::ZeLMConnectionSolverImpl>(c->ConObj);
    solver->solveResult = solved;
    c->XAxisAngle = 1.25;
    EXPECT_EQ(c->PreGenerateCheck(), solved ? 0 : 1);
    EXPECT_EQ(gFirstSide, -1);
    EXPECT_EQ(gSecondSide, 0);
    ASSERT_FALSE(solver->calls.empty());
    EXPECT_EQ(solver->calls.front(), "Solve " + std::to_string(curvedMain) + " " + std::to_string(secondary) + " 1 -1");
    if (solved) {
      EXPECT_EQ(c->DisableOldVersion, -1);
      EXPECT_EQ(c->IsPlate, -1);
      EXPECT_NEAR(solver->mainWidth, 180, 1e-9);
    } else {
      EXPECT_EQ(solver->calls.back(), "Clear");
      EXPECT_EQ(c->XAxisAngle, 1.25);  // nothing of the pair was kept
    }
  }
}

}  // namespace
}  // namespace bbwtest
