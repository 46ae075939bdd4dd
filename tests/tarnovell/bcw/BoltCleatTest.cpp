// The bolt group of one cleat leg laid from the cleat standing in the model: the leg and its origin by the cleat's
// kind, "Long leg to column" and the leg asked for, and the column list and edges under Mirror and ColInvert.
#include <numbers>

#include "BCWFixture.h"
#include "tests/tarnovell/support/BoltPositions.h"
#include "host/ZeLMStructureService.h"

namespace bcwtest {

class BCWBoltCleatTest : public BCWTest {
 protected:
  std::shared_ptr<clZELM_ConAngBCW> c;

  void SetUp() override {
    BCWTest::SetUp();
    c = connection(column, beam);
    c->ConnectId = c->idc = c->struct_->CreateConnection("C_TEST", kBCWTypeKey, {0, 0, 0});
  }

  // The bolt positions of one call on `cleat` (200 long along world X from the origin): column edge 40 (70 on the
  // other side), spacings 60 then 50; row edge 30, one spacing of 35. Each position is given by the two
  // coordinates that vary over the group; the third is checked against `fixedAxis`/`fixed`.
  tarnovelltest::PositionPairs layout(int32_t cleat, bool upLeg, int16_t bAngPl, bool colInvert, bool mirror,
                                             int fixedAxis, double fixed) {
    const int32_t before = static_cast<int32_t>(generated(c->idc, hostsim::ObjectType::BoltGroup).size());
    c->BoltCleat(cleat, {beam}, 40, "60 50", 70, 0, "35", 30, c->ctBoltDataB, c->BoltB, 14, 6, 200, 90, upLeg,
                 colInvert, false, mirror, bAngPl, 0, 0);
    const std::vector<int32_t> groups = generated(c->idc, hostsim::ObjectType::BoltGroup);
    if (static_cast<int32_t>(groups.size()) != before + 1) return {};
    return tarnovelltest::inPlane(object(groups.back()).bolts->positions, fixedAxis, fixed);
  }
  static tarnovelltest::PositionPairs grid(std::vector<double> as, std::vector<double> bs) {
    return tarnovelltest::boltGrid(as, bs);
  }
};

// An L 90x9 along X from the origin: leg normals X (its end), Y, Z; both legs 90. The columns run back from the
// cleat's end (200 − 40), the rows from the leg's far edge or up the other leg.
TEST_F(BCWBoltCleatTest, AngleLegsAndOriginsByLongLegAndLegAskedFor) {
  const int32_t angle = addMember("L 90x9", {0, 0, 0}, {200, 0, 0});
  flag(c->CTchkLeng, true);
  struct Case {
    const char* name;
    bool upLeg;
    int16_t bAngPl;
    int fixedAxis;
    tarnovelltest::PositionPairs want;
  };
  const Case cases[] = {
      // Rows from the tip of the y leg (90 − 30) towards the heel, in the plane z = 0.
      {"leg at the beam", false, 0, 2, grid({50, 100, 160}, {25, 60})},
      // The z leg: rows from its tip down, in the plane y = 0.
      {"leg at the beam, long leg to column", false, -1, 1, grid({50, 100, 160}, {25, 60})},
      // The other leg: rows from the heel's edge 30 up the z leg.
      {"other leg", true, 0, 1, grid({50, 100, 160}, {30, 65})},
      // ... or up the y leg with the long leg to the column.
      {"other leg, long leg to column", true, -1, 2, grid({50, 100, 160}, {30, 65})},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(layout(angle, k.upLeg, k.bAngPl, false, false, k.fixedAxis, 0), k.want);
  }
}

TEST_F(BCWBoltCleatTest, PlateCleatLaysItsColumnsAcrossTheWidthAndItsRowsAlongTheCleat) {
  // FL 10x120 along X: width 120 across Y (centred), thickness along Z. Columns from the edge +60 − 40 towards −Y,
  // rows from 30 along X.
  const int32_t plate = addMember("FL 10x120", {0, 0, 0}, {200, 0, 0});
  EXPECT_EQ(layout(plate, false, 0, false, false, 2, 0), grid({30, 65}, {20, -40, -90}));
}

TEST_F(BCWBoltCleatTest, MirrorExchangesTheEdgesAndColInvertReversesTheColumnList) {
  const int32_t angle = addMember("L 90x9", {0, 0, 0}, {200, 0, 0});
  struct Case {
    const char* name;
    bool colInvert, mirror;
    std::vector<double> xs;
  };
  const Case cases[] = {
      {"as given", false, false, {50, 100, 160}},
      {"columns inverted: 50 then 60", true, false, {50, 110, 160}},
      {"mirrored: edge 70, the list reversed", false, true, {20, 80, 130}},
      {"mirrored and inverted: edge 70, the list as given", true, true, {20, 70, 130}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(layout(angle, false, 0, k.colInvert, k.mirror, 2, 0), grid(k.xs, {25, 60}));
  }
}

// A BFL 8x90 folded at a right angle: its first leg 200 long along −X from (200, 0, 0) (outer face y = −4, width
// across Z), its up leg rising along +Y from the heel at x = 0. The up leg's bolts lie in its outer face x = 0,
// the rows up the leg from the heel's face (−4 + 30), the columns across the width from the edge +45 − 40.
TEST_F(BCWBoltCleatTest, FoldedPlateBoltsItsUpLegFromTheHeelAlongItsDefinitionPoints) {
  const int32_t folded = c->struct_->CreateFoldedAngle("BFL 8x90", {200, 0, 0}, {0, 1, 0}, {-1, 0, 0}, 200, 120, 12,
                                                       std::numbers::pi / 2, 0, "", "", 3);
  EXPECT_EQ(layout(folded, true, 0, false, false, 0, 0), grid({26, 61}, {5, -55, -105}));
}

}  // namespace bcwtest
