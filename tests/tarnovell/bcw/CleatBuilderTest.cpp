// The cleat builders on straight members and the cleat-leg bolt groups laid from the cleats standing in the model.
#include <cmath>
#include <tuple>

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

// Bent web cleats on beams square and skewed in plan, reaching the column with their end or their start, from
// either side of the column web, the column drawn upright or rolled a half turn (the same body): both cleats are
// folded, each with one leg flat on the column web face and the other flat on its own face of the beam web, the left
// one on the beam's side A (on the right looking along the beam towards the column) however the column is described,
// and every bolt passes through every part its group lists.
TEST_F(BCWTest, FoldedWebCleatsStandOnBothBeamWebFacesAtEverySkew) {
  const int32_t rolledColumn = addMember("HEB 300", {0, 0, 0}, {0, 0, 4000}, std::acos(-1.0));
  struct Case {
    double degrees;   // the beam's turn in plan away from square to the column web (the pair admits up to 45)
    double side;      // -1: the beam comes from -Y, +1: from +Y
    bool startAtColumn;
  };
  const Case cases[] = {{0, -1, false},  {15, -1, false}, {-15, -1, false}, {30, -1, false},
                        {-30, -1, false}, {40, -1, false}, {30, 1, false},   {-30, 1, true},
                        {0, 1, true},     {15, -1, true},  {-30, -1, true},  {-40, 1, true}};
  for (const Case& k : cases)
    for (const int32_t col : {column, rolledColumn}) {
      SCOPED_TRACE(::testing::Message() << k.degrees << " deg, side " << k.side << (k.startAtColumn ? ", start" : "")
                                        << (col == rolledColumn ? ", column rolled" : ""));
      const double a = k.degrees * std::acos(-1.0) / 180;
      // The beam's direction away from the column, level, in plan.
      const host::Vector3 away{std::sin(a), k.side * std::cos(a), 0};
      const host::Point3 atColumn{0, k.side * 5.5, 2000};
      const host::Point3 far{3000 * away[0], 3000 * away[1] + atColumn[1], 2000};
      const int32_t skewed =
          k.startAtColumn ? addMember("IPE 300", atColumn, far) : addMember("IPE 300", far, atColumn);
      auto c = connection(col, skewed);
      option(*c, c->ctBolted);
      cleats(*c, true, true, false, false);
      text(c->ctTypAng, "BFL 8x90");
      set(c->ctLenAng, 100);
      set(c->cttxtLen2Ang, 100);
      // Two rows across the plate's width of 90 on both legs.
      for (const auto& [rows, top, bottom] : {std::tuple{c->ctDistRows, c->ctDistRowEdgeT, c->ctDistRowEdgeB},
                                              std::tuple{c->ctDistRowsB, c->ctDistRowEdgeTB, c->ctDistRowEdgeBB}}) {
        text(rows, "50");
        set(top, 20);
        set(bottom, 20);
      }
      ASSERT_EQ(c->PreGenerateCheck(), 0);
      ASSERT_TRUE(c->Generate());
      EXPECT_EQ(c->IsPlate, -1);
      ASSERT_NE(c->LeftCleatId, 0);
      ASSERT_NE(c->RightCleatId, 0);
      // Across the beam web, level: the side of the web a point lies on.
      const host::Vector3 across{away[1], -away[0], 0};
      double sides[2] = {0, 0};
      int n = 0;
      for (int32_t cleat : {c->LeftCleatId, c->RightCleatId}) {
        ASSERT_TRUE(object(cleat).member->fold.has_value());
        const hostsim::FoldRecord& f = *object(cleat).member->fold;
        // The heel lies on the column web face, on a beam web face (IPE 300: tw 7.1).
        EXPECT_NEAR(f.heel[1], k.side * 5.5, 1e-6);
        const double off = (f.heel[0] - atColumn[0]) * across[0] + (f.heel[1] - atColumn[1]) * across[1];
        EXPECT_NEAR(std::fabs(off), 3.55, 1e-6);
        sides[n++] = off;
        // Leg 0 flat on the column web face, away from the beam web; leg 1 along the beam, away from the column.
        const host::Point3& l0 = f.legs[0].direction;
        const host::Point3& l1 = f.legs[1].direction;
        EXPECT_NEAR(l0[1], 0, 1e-9);
        EXPECT_GT((l0[0] * across[0] + l0[1] * across[1]) * off, 0);
        EXPECT_NEAR(l1[0] * away[0] + l1[1] * away[1] + l1[2] * away[2], 1, 1e-9);
        // Each leg's material lies on the far side of the face it stands against.
        EXPECT_NEAR(f.legs[0].inward[1], k.side, 1e-9);
      }
      EXPECT_LT(sides[0] * sides[1], 0);
      // The left cleat on side A: against `across`, the beam's right looking towards the column.
      EXPECT_LT(sides[0], 0);
      EXPECT_EQ(boltLists(c->idc), (std::vector<int32_t>{2, 3, 4}));
      for (int32_t id : generated(c->idc, hostsim::ObjectType::BoltGroup)) {
        const hostsim::BoltGroupRecord& g = *object(id).bolts;
        ASSERT_FALSE(g.positions.empty());
        for (const host::Point3& p : g.positions)
          for (int32_t part : g.parts) EXPECT_TRUE(boltPasses(p, g.axis, part)) << g.listId << " part " << part;
      }
    }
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
  auto c = built(Site::Bolted, {false, false, true, true}, [&](const auto& c) {
    text(c->ctcboTypAngU, "BFL 10x140");
    set(c->cttxtLenAngU, 100);
    set(c->cttxtLen2AngU, 100);
  });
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
  auto c = built(Site::Bolted, {true, false, false, false});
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
