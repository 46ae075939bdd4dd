// The older cleat builder on the small frame: a rolled angle centred on the common point of three planes, or a
// plate folded into an angle and placed from the column's and the beam's planes, with the start flag it leaves.
#include <cmath>

#include "BCFFixture.h"
#include "host/ZeLMStructureService.h"

namespace bcftest {

namespace {

// The column's face x = 150, the beam web's mid-plane y = 0 and the beam's level z = 2000.
const Plane4 kFace{1, 0, 0, -150}, kWebMid{0, 1, 0, 0}, kLevel{0, 0, 1, -2000};

}  // namespace

class BCFOlderCleatTest : public BCFTest {
 protected:
  const hostsim::MemberRecord& part(int32_t id) const { return *object(id).member; }
  static void expectPoint(const host::Point3& got, const host::Point3& want) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << i;
  }
};

TEST_F(BCFOlderCleatTest, AngleIsCentredOnTheCommonPointAlongTheFirstTwoNormalsCross) {
  auto c = connection(column, beam);
  c->idc = c->struct_->CreateConnection("C_TEST", kBCFTypeKey, {0, 0, 0});
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  EXPECT_EQ(c->GlobalToStartVal, 0);  // nothing but this builder sets it
  for (int16_t position : {1, 2, 3, 4}) {
    SCOPED_TRACE(position);
    c->GlobalToStartVal = 0;
    const int32_t id = c->addCleat(kWebMid, kLevel, kFace, "L 80x8", 200, "", 0, 0, position);
    ASSERT_NE(id, 0);
    // Y × Z = X: the part runs 200 along world X, centred on (150, 0, 2000).
    expectPoint(part(id).start, {50, 0, 2000});
    expectPoint(part(id).end, {250, 0, 2000});
    EXPECT_EQ(part(id).extra.at("partIndex"), position - 1);
    EXPECT_NE(part(id).offsetY, 0);  // the section's own offsets
    EXPECT_EQ(object(id).owner, c->idc);
    EXPECT_EQ(c->GlobalToStartVal, 1);
  }
  // A position the builder does not know makes no part and still marks an angle.
  c->GlobalToStartVal = 0;
  EXPECT_EQ(c->addCleat(kWebMid, kLevel, kFace, "L 80x8", 200, "", 0, 0, 5), 0);
  EXPECT_EQ(c->GlobalToStartVal, 1);
}

TEST_F(BCFOlderCleatTest, FoldedPlateIsPlacedFromTheMembersPlanesWithItsOwnLegs) {
  // Beam B1 ends at the column (the point lies in its second half: start flag 0); beam B2 starts there (flag 1).
  // Column: x = Z, y = −Y, z = X. B1: x = −X, y = −Y; B2: x = X, y = Y (the Y axes opposite, the sign sB turns).
  const int32_t startingBeam = addMember("IPE 300", {150, 0, 2000}, {3000, 0, 2000});
  // B3 ends at the column skewed 20° in plan: its Y axis 20° off the column's.
  const double skew = 20 * kPi / 180;
  const int32_t skewedBeam =
      addMember("IPE 300", {150 + 3000 * std::cos(skew), 3000 * std::sin(skew), 2000}, {150, 0, 2000});
  struct Case {
    const char* name;
    int32_t slave;
    int16_t position;
    host::Point3 edge;
    host::Vector3 d1, d2;
    double l1, l2, angle;
    int partIndex, flag;
  };
  constexpr double h = kPi / 2;
  // Web cleats: 160 along ∓Y off the web plane (B1 also over its web, 7.1), 5 (half the plate) off the face;
  // the second leg's direction turned back where the beam's Y opposes the column's; the second leg handed first.
  // Flange cleats: 120 along ±Z.
  const Case cases[] = {
      {"left, ending beam", beam, 1, {155, 167.1, 2000}, {1, 0, 0}, {0, -1, 0}, 70, 160, h, 0, 0},
      {"right, ending beam", beam, 2, {155, -167.1, 2000}, {1, 0, 0}, {0, 1, 0}, 70, 160, h, 1, 0},
      {"left, starting beam", startingBeam, 1, {155, -160, 2000}, {1, 0, 0}, {0, 1, 0}, 70, 160, h, 0, 1},
      {"right, starting beam", startingBeam, 2, {155, 160, 2000}, {1, 0, 0}, {0, -1, 0}, 70, 160, h, 1, 1},
      // Over the web by tw / cos 20°; the opening π/2 − 20°, turned twice (the beam ends at the column).
      {"right, skewed beam", skewedBeam, 2, {155, -160 - 7.1 / std::cos(skew), 2000}, {1, 0, 0}, {0, 1, 0}, 70, 160,
       h - skew, 1, 0},
      {"up", beam, 3, {155, 0, 2120}, {1, 0, 0}, {0, 0, -1}, 60, 120, h, 2, 0},
      {"low", beam, 4, {155, 0, 1880}, {1, 0, 0}, {0, 0, 1}, 60, 120, h, 3, 0},
      {"unknown position: low", beam, 7, {155, 0, 1880}, {1, 0, 0}, {0, 0, 1}, 60, 120, h, 3, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto c = connection(column, k.slave);
    c->idc = c->struct_->CreateConnection("C_TEST", kBCFTypeKey, {0, 0, 0});
    ASSERT_EQ(c->PreGenerateCheck(), 0);
    set(c->cttxtLen2FlAng, 70);
    set(c->cttxtRFlAng, 8);
    set(c->cttxtLen2BotAng, 60);
    set(c->cttxtRBotAng, 6);
    c->GlobalToStartVal = 7;
    const int32_t id = c->addCleat(kFace, kWebMid, kLevel, "FL 10x120", 0, "", 0, 0, k.position);
    ASSERT_NE(id, 0);
    const hostsim::MemberRecord& r = part(id);
    expectPoint(r.start, k.edge);
    ASSERT_TRUE(r.fold.has_value());
    // The host runs the first leg back along the second direction, its inner face towards the first direction.
    expectPoint(r.fold->legs[0].direction, {-k.d2[0], -k.d2[1], -k.d2[2]});
    expectPoint(r.fold->legs[0].inward, k.d1);
    EXPECT_EQ(r.extra.at("L1"), k.l1);
    EXPECT_EQ(r.extra.at("L2"), k.l2);
    EXPECT_EQ(r.extra.at("radius"), k.position == 1 || k.position == 2 ? 8 : 6);
    EXPECT_NEAR(r.extra.at("angle"), k.angle, 1e-12);
    EXPECT_EQ(r.extra.at("partIndex"), k.partIndex);
    EXPECT_EQ(r.offsetY, 0);  // a folded plate gets no offsets
    EXPECT_EQ(object(id).owner, c->idc);
    EXPECT_EQ(c->GlobalToStartVal, k.flag);
  }
}

}  // namespace bcftest
