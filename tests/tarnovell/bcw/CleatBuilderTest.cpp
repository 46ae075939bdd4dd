// The cleat builders on straight members and the cleat-leg bolt groups laid from the cleats standing in the model.
#include <cmath>

#include "BCWFixture.h"
#include "common/geometry/vector_helpers.h"
#include "host/PvexDocument.h"
#include "host/PvexUserCoordinateSystems.h"
#include "host/ZeLMStructureService.h"

namespace bcwtest {

namespace {
host::Vector3 unit(const host::Point3& a, const host::Point3& b) {
  const double dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
  const double l = std::sqrt(dx * dx + dy * dy + dz * dz);
  return {dx / l, dy / l, dz / l};
}
}  // namespace

TEST_F(BCWTest, AngleWebCleatRunsAlongTheCornerAndTurnsForLongLegToColumn) {
  for (bool longLeg : {false, true}) {
    SCOPED_TRACE(longLeg);
    auto c = connection(column, beam);
    option(*c, c->ctBolted);
    cleats(*c, true, false, false, false);
    flag(c->CTchkLeng, longLeg);
    ASSERT_EQ(c->PreGenerateCheck(), 0);
    c->flgSide = -1;
    ASSERT_TRUE(c->Generate());
    const hostsim::MemberRecord& m = *object(c->LeftCleatId).member;
    // Centred on the beam axis' height, running vertically (the corner of web face and column face).
    const host::Vector3 axis = unit(m.start, m.end);
    EXPECT_NEAR(std::fabs(axis[2]), 1, 1e-9);
    EXPECT_NEAR((m.start[2] + m.end[2]) / 2, 2000, 1e-9);
    // Without the option the cleat's z is the column face's normal, with it the beam web face's, and the axis
    // turns round.
    ASSERT_TRUE(m.localZ.has_value());
    const host::Point3 z = *m.localZ;
    if (!longLeg) EXPECT_NEAR(std::fabs(z[1]), 1, 1e-9);
    else EXPECT_NEAR(std::fabs(z[0]), 1, 1e-9);
    EXPECT_EQ(axis[2] > 0, longLeg ? true : false) << axis[2];
    // Its bolts still pass through cleat and members.
    for (int32_t id : generated(c->idc, hostsim::ObjectType::BoltGroup)) {
      const hostsim::BoltGroupRecord& g = *object(id).bolts;
      for (const host::Point3& p : g.positions)
        for (int32_t part : g.parts) EXPECT_TRUE(boltPasses(p, g.axis, part)) << g.listId;
    }
  }
}

TEST_F(BCWTest, FoldedWebCleatOfAnEvenOrientationCaseIsNotMade) {
  // Column and beam frames are right-handed, so a square pair always gives an even number of the three face
  // tests: no case of the table, no part, no host call, result 0.
  auto c = connection(column, beam);
  option(*c, c->ctBolted);
  cleats(*c, true, true, false, false);
  text(c->ctTypAng, "BFL 8x90");
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  ASSERT_TRUE(c->Generate());
  EXPECT_EQ(c->IsPlate, -1);
  EXPECT_EQ(c->LeftCleatId, 0);
  EXPECT_EQ(c->RightCleatId, 0);
  EXPECT_TRUE(generated(c->idc, hostsim::ObjectType::ProfilePart).empty());
  EXPECT_TRUE(boltLists(c->idc).empty());
}

TEST_F(BCWTest, FlangeCleatSitsInTheCornerAndUnknownCodesMakeNothing) {
  auto c = connection(column, beam);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  option(*c, c->ctBolted);
  cleats(*c, false, false, true, false);
  ASSERT_TRUE(c->Generate());
  const hostsim::MemberRecord& m = *object(c->UpperCleatId).member;
  // Across the beam flange (world X), centred on the beam web, heel on the column face and the top flange face.
  EXPECT_NEAR(std::fabs(unit(m.start, m.end)[0]), 1, 1e-9);
  EXPECT_NEAR(m.start[0] + m.end[0], 0, 1e-9);
  EXPECT_NEAR(m.start[1], -5.5, 1e-9);
  EXPECT_NEAR(m.start[2], 2150, 1e-9);

  double offset = -5;
  const auto parts = host.model().ids(hostsim::ObjectType::ProfilePart).size();
  // A section that is neither an angle nor a bent plate, and face codes the tables do not list: nothing.
  EXPECT_EQ(c->CreateCleat(column, beam, "IPE 300", 1, 1, 3, 2, 120, 120, 0, offset, "S235", 9, -1), 0);
  EXPECT_EQ(c->CreateCleat(column, beam, "L 80x8", 1, 1, 5, 2, 120, 120, 0, offset, "S235", 9, -1), 0);
  EXPECT_EQ(c->CreateCleat(column, beam, "L 80x8", 1, 2, 3, 2, 120, 120, 0, offset, "S235", 9, -1), 0);
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::ProfilePart).size(), parts);
  // An angle's offset comes back signed by the side of the column's plane 1 the beam lies on.
  const int32_t id = c->CreateCleat(column, beam, "L 80x8", 1, 1, 3, 2, 120, 120, 0, offset, "S235", 9, -1);
  EXPECT_NE(id, 0);
  EXPECT_EQ(std::fabs(offset), 5);
}

TEST_F(BCWTest, LongLegToColumnTurnsTheFlangeCleatsAndTheirBoltsStillPassThrough) {
  auto c = connection(column, beam);
  option(*c, c->ctBolted);
  cleats(*c, false, false, true, true);
  flag(c->CTchkLeng, true);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  c->flgUp = -1;
  ASSERT_TRUE(c->Generate());
  EXPECT_EQ(boltLists(c->idc), (std::vector<int32_t>{11, 12, 13, 14}));
  for (int32_t id : generated(c->idc, hostsim::ObjectType::BoltGroup)) {
    const hostsim::BoltGroupRecord& g = *object(id).bolts;
    ASSERT_FALSE(g.positions.empty());
    for (const host::Point3& p : g.positions)
      for (int32_t part : g.parts) EXPECT_TRUE(boltPasses(p, g.axis, part)) << g.listId;
  }
}

}  // namespace bcwtest

namespace bcwtest {

TEST_F(BCWTest, BentPlateFlangeCleatsAreFoldedIntoTheCornerAndBoltedThroughBothLegs) {
  auto c = connection(column, beam);
  option(*c, c->ctBolted);
  cleats(*c, false, false, true, true);
  text(c->ctcboTypAngU, "BFL 10x140");
  set(c->cttxtLenAngU, 100);
  set(c->cttxtLen2AngU, 100);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  ASSERT_TRUE(c->Generate());
  EXPECT_EQ(c->flgUp, 0);
  EXPECT_EQ(boltLists(c->idc), (std::vector<int32_t>{11, 12, 13, 14}));
  for (int32_t cleat : {c->UpperCleatId, c->LowerCleatId}) {
    ASSERT_NE(cleat, 0);
    ASSERT_TRUE(object(cleat).member->fold.has_value());
    const hostsim::FoldRecord& f = *object(cleat).member->fold;
    // Leg 0 on the column web face, leg 1 on the outer face of the beam flange.
    EXPECT_NEAR(f.heel[1], -5.5, 1e-9);
    EXPECT_NEAR(std::fabs(f.legs[0].direction[2]), 1, 1e-9);
    EXPECT_NEAR(f.legs[1].direction[1], -1, 1e-9);
  }
  // Every bolt lies on its leg's footprint: within the plate's width and along the leg from the heel line.
  for (int32_t id : generated(c->idc, hostsim::ObjectType::BoltGroup)) {
    const hostsim::BoltGroupRecord& g = *object(id).bolts;
    const hostsim::FoldRecord& f = *object(g.parts[0]).member->fold;
    const bool columnLeg = g.listId == 11 || g.listId == 13;
    const hostsim::FoldRecord::Leg& leg = f.legs[columnLeg ? 0 : 1];
    ASSERT_FALSE(g.positions.empty());
    for (const host::Point3& p : g.positions) {
      SCOPED_TRACE(g.listId);
      EXPECT_LE(std::fabs(p[0] - f.heel[0]), f.width / 2);
      double along = 0;
      for (int k = 0; k < 3; ++k) along += (p[k] - f.heel[k]) * leg.direction[k];
      EXPECT_GT(along, 0);
      EXPECT_LT(along, leg.length);
    }
  }
}

}  // namespace bcwtest

namespace bcwtest {

TEST_F(BCWTest, CutByPlaneAppendsAFitLineOwnedOnlyByAConnection) {
  auto c = connection(column, beam);
  option(*c, c->ctBolted);
  cleats(*c, true, false, false, false);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  ASSERT_TRUE(c->Generate());
  const std::size_t before = object(beam).machinings.size();
  c->CutByPlane(beam, {0, -500, 2000}, {0, 1, 0}, c->idc);
  c->CutByPlane(beam, {0, -600, 2000}, {0, 1, 0}, 0);
  const auto& m = object(beam).machinings;
  ASSERT_EQ(m.size(), before + 2);
  EXPECT_EQ(m[before].owner, c->idc);
  EXPECT_EQ(m[before + 1].owner, 0);
  EXPECT_EQ(common::PlaneToVect({0, 2, 0, 7}), (Vector3{0, 2, 0}));
}

}  // namespace bcwtest

namespace bcwtest {

TEST_F(BCWTest, OlderBoltGroupNegatesOnlyItsRowsWhenInverted) {
  auto c = connection(column, beam);
  std::vector<std::vector<Point3>> layouts;
  for (int16_t invert : {int16_t{0}, int16_t{-1}}) {
    const int32_t id =
        c->addBolts({column, beam}, "50", "35", {0, -5.5, 2000}, {0, 0, 1}, {1, 0, 0}, invert, c->BoltC, 18, 6);
    ASSERT_NE(id, 0);
    const hostsim::BoltGroupRecord& g = *object(id).bolts;
    EXPECT_EQ(g.code, 3);
    EXPECT_EQ(g.listId, 6);
    EXPECT_EQ(g.holeDiameter, 18);
    EXPECT_EQ(g.parts, (std::vector<int32_t>{column, beam}));
    layouts.push_back(g.positions);
  }
  ASSERT_EQ(layouts[0].size(), layouts[1].size());
  // The columns stay where they were, the rows turn to the other side of the origin.
  bool rowsMoved = false;
  for (std::size_t i = 0; i < layouts[0].size(); ++i) rowsMoved |= layouts[0][i] != layouts[1][i];
  EXPECT_TRUE(rowsMoved);
}

TEST_F(BCWTest, OlderProfileSnapsItsDirectionsToTheColumnAxesAndLeavesNoTemporarySystem) {
  auto c = connection(column, beam);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  auto before = gActiveDoc->ActiveUcs();
  const int32_t systems = gActiveDoc->UserCoordinateSystems()->Count();
  // Within 0.01 rad of the reverse of the column's y (its y is world -y here), and of the reverse of its x
  // (world -z).
  Vector3 normal{0.005, 1, 0}, direct{0, 0.009, -1};
  const int32_t id = c->CreateLProfile("L 80x8", {0, -5.5, 2000}, normal, direct, 300, "S235");
  EXPECT_NE(id, 0);
  EXPECT_EQ(normal, negated(c->MasY));
  EXPECT_EQ(direct, negated(c->MasX));
  EXPECT_EQ(gActiveDoc->ActiveUcs(), before);
  EXPECT_EQ(gActiveDoc->UserCoordinateSystems()->Count(), systems);
}

}  // namespace bcwtest
