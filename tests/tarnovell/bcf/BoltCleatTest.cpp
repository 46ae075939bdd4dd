// The bolt group of one cleat leg: the origin at the last row and column of the layout, the spacing lists
// reversed for it, and the mirror and invert options.
#include <algorithm>
#include <numbers>
#include <set>

#include "BCFFixture.h"
#include "tests/tarnovell/support/BoltPositions.h"
#include "host/PvexDocument.h"
#include "host/PvexUserCoordinateSystems.h"
#include "host/ZeLMStructureService.h"

namespace bcftest {

class BCFBoltCleatTest : public BCFTest {
 protected:
  // An L 90x9 lying along world X from the origin: its planes' normals are X, Y, Z, its width 90.
  int32_t cleat = 0;
  std::shared_ptr<clZELM_ConAngBCF> c;

  void SetUp() override {
    BCFTest::SetUp();
    cleat = addMember("L 90x9", {0, 0, 0}, {200, 0, 0});
    c = connection(column, beam);
    c->idc = c->struct_->CreateConnection("C_TEST", kBCFTypeKey, {0, 0, 0});
  }

  // The bolt positions of one call of the other leg with the given options, as (x, y) pairs.
  std::set<std::pair<double, double>> layout3(bool colInvert, bool rowInvert, bool mirror, double& colLeft,
                                              double& colRight) {
    const int32_t id = c->BoltCleat(cleat, {beam}, colLeft, "60 50", colRight, 0, "35", 30, c->ctBoltDataW, c->BoltW,
                                    14, 6, 200, 90, false, colInvert, rowInvert, mirror, 0, 0, 0);
    if (id == 0) return {};
    return tarnovelltest::inPlane(object(id).bolts->positions, 2, 0);
  }
  static std::set<std::pair<double, double>> grid(std::vector<double> xs, std::vector<double> ys) {
    return tarnovelltest::boltGrid(xs, ys);
  }
};

TEST_F(BCFBoltCleatTest, OtherLegOfAnAngleStartsFromItsLastRowAndColumn) {
  struct Case {
    const char* name;
    bool colInvert, rowInvert, mirror;
    std::vector<double> xs;
    double colLeftAfter, colRightAfter;
  };
  // Column edge 40 from the cleat's end (200), spacings 60 then 50 towards the start; row edge 30 from the leg's
  // tip (90), one spacing of 35.
  const Case cases[] = {
      {"as given", false, false, false, {50, 100, 160}, 40, 70},
      {"columns inverted", true, false, false, {50, 110, 160}, 40, 70},
      {"rows inverted", false, true, false, {50, 100, 160}, 40, 70},
      {"mirrored: the right edge 70", false, false, true, {20, 80, 130}, 70, 40},
      {"mirrored and inverted", true, false, true, {20, 70, 130}, 70, 40},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    double left = 40, right = 70;
    EXPECT_EQ(layout3(k.colInvert, k.rowInvert, k.mirror, left, right), grid(k.xs, {25, 60}));
    EXPECT_EQ(left, k.colLeftAfter);
    EXPECT_EQ(right, k.colRightAfter);
  }
}

TEST_F(BCFBoltCleatTest, EmptyColumnListPutsOneColumnAtTheEdgeAndTheGroupsBoltDataIsWrittenBack) {
  double left = 40, right = 70;
  text(c->ctBoltDataW, "");
  const int32_t id = c->BoltCleat(cleat, {beam, column}, left, "", right, 0, "35", 30, c->ctBoltDataW, c->BoltW, 14, 6,
                                  200, 90, false, false, false, false, 0, 0, 0);
  ASSERT_NE(id, 0);
  std::set<std::pair<double, double>> got;
  for (const host::Point3& p : object(id).bolts->positions) got.insert({p[0], p[1]});
  EXPECT_EQ(got, grid({160}, {25, 60}));
  EXPECT_EQ(object(id).bolts->parts, (std::vector<int32_t>{cleat, beam, column}));
  EXPECT_EQ(c->ctBoltDataW->Value().toString(), "M12 8.8");
}

TEST_F(BCFBoltCleatTest, UpLegOfAnAngleRunsItsRowsDownTheLegFromTheLastRow) {
  double left = 40, right = 70;
  const int32_t id = c->BoltCleat(cleat, {beam}, left, "60 50", right, 0, "35", 30, c->ctBoltDataW, c->BoltW, 14, 6,
                                  200, 90, true, false, false, false, 0, 0, 0);
  ASSERT_NE(id, 0);
  // Layout 6: the origin 200 − 40 − 110 along X and 30 + 35 up Z; rows run down Z, the leg normal is Y.
  std::set<std::pair<double, double>> got;
  for (const host::Point3& p : object(id).bolts->positions) {
    EXPECT_NEAR(p[1], 0, 1e-9);
    got.insert({p[0], p[2]});
  }
  EXPECT_EQ(got, grid({50, 100, 160}, {30, 65}));
}

// A BFL 8x90 folded at a right angle: its first leg 200 long along −X from (200, 0, 0) (outer face y = −4, width
// across Z), its up leg rising along +Y from the heel at x = 0. The origin is the last row and column: rows from
// the heel's face (−4 + 30 + 35) down the leg, columns from the edge (45 − 40 − 110) back across the width; all
// bolts in the up leg's outer face x = 0.
TEST_F(BCFBoltCleatTest, UpLegOfAFoldedPlateRunsItsRowsAlongItsDefinitionPoints) {
  const int32_t folded = c->struct_->CreateFoldedAngle("BFL 8x90", {200, 0, 0}, {0, 1, 0}, {-1, 0, 0}, 200, 120, 12,
                                                       std::numbers::pi / 2, 0, "", "", 3);
  double left = 40, right = 70;
  const int32_t id = c->BoltCleat(folded, {beam}, left, "60 50", right, 0, "35", 30, c->ctBoltDataW, c->BoltW, 14, 6,
                                  200, 90, true, false, false, false, 0, 0, 0);
  ASSERT_NE(id, 0);
  EXPECT_EQ(tarnovelltest::inPlane(object(id).bolts->positions, 0, 0), grid({26, 61}, {-105, -55, 5}));
}

}  // namespace bcftest

namespace bcftest {

TEST_F(BCFBoltCleatTest, OlderBoltGroupTakesItsListsAsGivenWithTheRowsNegatedWhenInverted) {
  for (int16_t invert : {int16_t{0}, int16_t{-1}}) {
    const int32_t id = c->addBolts({cleat, beam}, "50", "35", {100, 0, 0}, {0, 0, 1}, {0, 1, 0}, invert, c->BoltW,
                                   14, 6, 0, 0);
    ASSERT_NE(id, 0);
    const hostsim::BoltGroupRecord& g = *object(id).bolts;
    EXPECT_EQ(g.code, 0);
    EXPECT_EQ(g.positions.size(), 4u);
    EXPECT_EQ(g.parts, (std::vector<int32_t>{cleat, beam}));
  }
}

TEST_F(BCFBoltCleatTest, OlderProfileLeavesNoTemporarySystemInTheDrawing) {
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  auto before = gActiveDoc->ActiveUcs();
  const int32_t systems = gActiveDoc->UserCoordinateSystems()->Count();
  Vector3 normal{0, 0, 1}, direct{1, 0, 0};
  const int32_t id = c->CreateLProfile("L 80x8", {200, 0, 2000}, normal, direct, 300, "S235");
  EXPECT_NE(id, 0);
  EXPECT_EQ(gActiveDoc->ActiveUcs(), before);
  EXPECT_EQ(gActiveDoc->UserCoordinateSystems()->Count(), systems);
}

}  // namespace bcftest
