// The host operations of the stiffener connections: the connection origin on a main web, the stiffener plate, one
// bolt, z-first insertion offsets and the rotation of a part.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "hostsim/Geometry.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/ZeLMConnectionUtilsImpl.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "tests/support/ErrorNumber.h"
#include "tests/support/ModelFixtures.h"

namespace {

using host::Point3;
using testsupport::addMember;

class StiffenerHostTest : public ::testing::Test {
 protected:
  hostsim::Host host;
  hostsim::ZeLMStructureServiceImpl structure{host};
  hostsim::ZeLMConnectionUtilsImpl utils{host};
  // IPE 400 along X (web 8.6, flanges 13.5); an IPE 300 meeting it from −Y and a skewed one from +Y.
  int32_t main_ = addMember(host, "IPE 400", {0, 0, 0}, {6000, 0, 0});
  int32_t square_ = addMember(host, "IPE 300", {3000, -5000, 50}, {3000, -4.3, 50});
  int32_t skewed_ = addMember(host, "IPE 300", {1000, 1000, 0}, {2000, 10, 0});

  int32_t record(int32_t secondary) {
    const int32_t idc = structure.CreateConnection("C_TEST", "Quistorben#ConStifAngHor", {0, 0, 0});
    structure.AttachMember(idc, main_);
    structure.AttachMember(idc, secondary);
    return idc;
  }
  std::size_t drillCount(int32_t id, const std::string& operation) const {
    const auto& m = host.model().get(id).machinings;
    return static_cast<std::size_t>(std::count_if(m.begin(), m.end(), [&](const hostsim::Machining& x) {
      return x.kindKey == "ZELM_DRILL_OBJ" && x.operation == operation;
    }));
  }
};

TEST_F(StiffenerHostTest, ConnectionOriginIsWhereTheSecondaryAxisMeetsTheMainWebsMiddle) {
  Point3 p{};
  utils.ConnectionOrigin(main_, square_, 2, p, 2);
  EXPECT_NEAR(p[0], 3000, 1e-9);
  EXPECT_NEAR(p[1], 0, 1e-9);
  EXPECT_NEAR(p[2], 50, 1e-9);
  utils.ConnectionOrigin(main_, skewed_, 2, p, 2);
  EXPECT_NEAR(p[0], 1000 + 1000 * 1000.0 / 990.0, 1e-9);
  EXPECT_NEAR(p[1], 0, 1e-9);
  // A secondary member along the main web has no such point.
  const int32_t along = addMember(host, "IPE 300", {6000, 0, 0}, {7000, 0, 0});
  EXPECT_NE(testsupport::errorNumber([&] { utils.ConnectionOrigin(main_, along, 2, p, 2); }), 0);
}

TEST_F(StiffenerHostTest, StiffenerPlateStandsInTheWebTowardsTheSecondaryBeam) {
  const int32_t idc = record(square_);
  // On the plane x = 2996.45 (main frame), normal −x: the plate lies behind it, towards +x.
  int32_t slotA = 0, slotB = 0;
  utils.CreateStiffenerPlate(main_, idc, 10, {2996.45, 0, 186.5}, {-1, 0, 0}, "Recta", 0, 90, 8, "S235", slotA, slotB,
                             26, 1.5, 0);
  ASSERT_NE(slotA, 0);
  EXPECT_EQ(slotB, 0);
  const hostsim::Object& o = host.model().get(slotA);
  ASSERT_TRUE(o.plate);
  EXPECT_NEAR(o.plate->length, 373, 1e-9);
  EXPECT_NEAR(o.plate->width, 90, 1e-9);
  EXPECT_NEAR(o.plate->thickness, 8, 1e-9);
  EXPECT_NEAR(o.plate->origin[0], 2996.45 + 4, 1e-9);
  // The offset g sets the plate's web edge back from the web's face along its width.
  EXPECT_NEAR(o.plate->origin[1], -(4.3 + 1.5 + 45), 1e-9);
  EXPECT_NEAR(o.plate->origin[2], 0, 1e-9);
  EXPECT_EQ(o.material, "S235");
  EXPECT_EQ(o.owner, idc);
  const auto& kept = o.attributes.groups.at("ZELM_STIFFENER_A_PLATE").front().values;
  EXPECT_EQ(kept.at("SHAPE").front(), hostsim::AttrValue(std::string("Recta")));
  EXPECT_EQ(kept.at("CHAMFER").front(), hostsim::AttrValue(26.0));
  EXPECT_EQ(kept.at("OFFSET").front(), hostsim::AttrValue(1.5));

  // A length given: from the upper flange's inner face down by it. Side code 11 writes slot B.
  int32_t a2 = 0, b2 = 0;
  utils.CreateStiffenerPlate(main_, idc, 11, {3003.55, 0, 186.5}, {1, 0, 0}, "Recta", 150, 90, 8, "S235", a2, b2, 0,
                             0, 0);
  EXPECT_EQ(a2, 0);
  ASSERT_NE(b2, 0);
  EXPECT_NEAR(host.model().get(b2).plate->origin[2], 186.5 - 75, 1e-9);
  EXPECT_NEAR(host.model().get(b2).plate->origin[0], 3003.55 - 4, 1e-9);
}

// On a secondary beam turned in plan the plate runs along the beam, its web edge slanted across the web's face: the
// offset g = web / 2 / sin α − web / 2 carries that edge to the face, and where the plate's thickness lies on the
// acute side, the thickness term T / tan α carries its back face clear of the web too. Either way the plate touches
// the web's face and nowhere enters the web (without the term its back face crossed the web by T cos α, 5.7 here).
TEST_F(StiffenerHostTest, StiffenerPlateOnASkewedBeamStandsAtTheWebsFaceByItsOffset) {
  const int32_t idc = record(skewed_);
  const double web = 8.6, thickness = 8;
  const double ux = 1000, uy = -990, len = std::hypot(ux, uy);
  const double sinA = std::abs(uy) / len, cosA = ux / len;
  for (const double turn : {1.0, -1.0}) {
    SCOPED_TRACE(turn);
    // The plate's normal square to the beam in plan; its thickness lies against it, towards the web for turn 1.
    const host::Vector3 normal{-turn * uy / len, turn * ux / len, 0};
    const bool thicknessAcute = -normal[1] < 0;
    const double g = web / 2 / sinA - web / 2 + (thicknessAcute ? thickness * cosA / sinA : 0.0);
    int32_t a = 0, b = 0;
    utils.CreateStiffenerPlate(main_, idc, turn > 0 ? 10 : 11, {2010, 0, 186.5}, normal, "Recta", 0, 90, thickness,
                               "S235", a, b, 0, g, 0);
    const hostsim::PlateRecord& p = *host.model().get(a + b).plate;
    const Point3 across = hostsim::geo::normalize(hostsim::geo::cross(p.normal, p.direction));
    double nearest = 1e300;
    for (const double i : {-0.5, 0.5})
      for (const double j : {-0.5, 0.5})
        for (const double k : {-0.5, 0.5}) {
          const Point3 corner = hostsim::geo::add(
              p.origin, hostsim::geo::add(hostsim::geo::scale(p.direction, i * p.length),
                                          hostsim::geo::add(hostsim::geo::scale(across, j * p.width),
                                                            hostsim::geo::scale(p.normal, k * p.thickness))));
          nearest = std::min(nearest, corner[1]);
        }
    EXPECT_NEAR(nearest, web / 2, 1e-9);
  }
}

TEST_F(StiffenerHostTest, StiffenerPlateInTheSameSlotReplacesTheRecordsEarlierOne) {
  const int32_t idc = record(square_);
  int32_t id = 0, zero = 0;
  utils.CreateStiffenerPlate(main_, idc, 10, {2996.45, 0, 186.5}, {-1, 0, 0}, "Recta", 0, 90, 8, "S235", id, zero, 0,
                             0, 0);
  const int32_t first = id;
  // The channel case's second call passes the plate's id in the other slot: one plate stands afterwards.
  utils.CreateStiffenerPlate(main_, idc, 11, {3003.55, 0, 186.5}, {1, 0, 0}, "Recta", 0, 90, 8, "S235", zero, id, 0,
                             0, 0);
  EXPECT_NE(id, first);
  EXPECT_FALSE(host.model().isLive(first));
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::Plate).size(), 1u);
  // A plate of another record in the slot stays.
  const int32_t other = record(square_);
  int32_t slot = id;
  utils.CreateStiffenerPlate(main_, other, 11, {3003.55, 0, 186.5}, {1, 0, 0}, "Recta", 0, 90, 8, "S235", zero, slot,
                             0, 0, 0);
  EXPECT_TRUE(host.model().isLive(id));
}

TEST_F(StiffenerHostTest, StiffenerPlateRefusesWhatItCannotPlace) {
  const int32_t idc = record(square_);
  const int32_t bare = structure.CreateConnection("C_TEST", "Quistorben#ConStifAngHor", {0, 0, 0});
  structure.AttachMember(bare, main_);
  struct Case {
    const char* what;
    int32_t record;
    int16_t side;
    host::Vector3 normal;
    double width;
  };
  const Case cases[] = {
      {"side code", idc, 12, {-1, 0, 0}, 90},   {"no record", 999, 10, {-1, 0, 0}, 90},
      {"no secondary", bare, 10, {-1, 0, 0}, 90}, {"flat plate", idc, 10, {0, 0, 1}, 90},
      {"in the web's plane", idc, 10, {0, 1, 0}, 90}, {"no width", idc, 10, {-1, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    int32_t a = 0, b = 0;
    EXPECT_EQ(testsupport::errorNumber([&] {
                utils.CreateStiffenerPlate(main_, c.record, c.side, {2996.45, 0, 186.5}, c.normal, "Recta", 0,
                                           c.width, 8, "S235", a, b, 0, 0, 0);
              }),
              com::E_INVALIDARG)
        << c.what;
    EXPECT_EQ(a + b, 0) << c.what;
  }
  EXPECT_TRUE(host.model().ids(hostsim::ObjectType::Plate).empty());
}

TEST_F(StiffenerHostTest, SingleBoltStandsAtItsPointThroughEveryListedPart) {
  const int32_t idc = record(square_);
  // A direction along the axis is accepted: one bolt lays no line.
  for (const host::Vector3& dir : {host::Vector3{0, 0, 1}, host::Vector3{-1, 0, 0}}) {
    const int32_t g = structure.CreateSingleBolt(nullptr, {main_, square_}, {3000, -40, 95}, {-1, 0, 0}, dir, idc, 3,
                                                 0, 0, 18, 2);
    const hostsim::BoltGroupRecord& b = *host.model().get(g).bolts;
    ASSERT_EQ(b.positions.size(), 1u);
    EXPECT_EQ(b.positions[0], (Point3{3000, -40, 95}));
    EXPECT_EQ(b.axis, (Point3{-1, 0, 0}));
    EXPECT_EQ(b.listId, 2);
    EXPECT_EQ(b.holeDiameter, 18);
    EXPECT_EQ(structure.BoltDataText(g), "M16 8.8");
    EXPECT_EQ(host.model().get(g).owner, idc);
  }
  EXPECT_EQ(drillCount(main_, "CreateSingleBolt"), 2u);
  EXPECT_EQ(drillCount(square_, "CreateSingleBolt"), 2u);
  EXPECT_NE(testsupport::errorNumber([&] {
              structure.CreateSingleBolt(nullptr, {main_, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, idc, 3, 0, 0, 18, 2);
            }),
            0);
  EXPECT_NE(testsupport::errorNumber([&] {
              structure.CreateSingleBolt(nullptr, {main_}, {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, idc, 3, 0, 0, 18, 2);
            }),
            0);
}

TEST_F(StiffenerHostTest, InsertionOffsetsTakeZFirstAndPutAnUnequalAnglesHeelOnTheLine) {
  double vY = 0, vPY = 0, vZ = 0, vPZ = 0, extra = 0;
  structure.SectionDimensionsByName("L 100x50x8", vY, vPY, vZ, vPZ, extra);
  const int32_t angle = structure.CreateProfilePart("L 100x50x8", {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 200, 4, "S235", 1);
  structure.SetInsertionOffsets(angle, vPZ, vPY);
  const hostsim::MemberGeometry g = hostsim::memberGeometry(host.model(), host.sectionTable(), angle);
  // The heel (the box's lower corner across the section) on the insertion line.
  EXPECT_NEAR(g.extentMin()[1], 0, 1e-9);
  EXPECT_NEAR(g.extentMin()[2], 0, 1e-9);
  EXPECT_NEAR(g.extentMax()[1], 50, 1e-9);
  EXPECT_NEAR(g.extentMax()[2], 100, 1e-9);
}

TEST_F(StiffenerHostTest, PartRotationTurnsAboutTheAxis) {
  const int32_t angle = structure.CreateProfilePart("L 50x5", {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 200, 4, "S235", 1);
  structure.SetPartRotation(angle, 90);
  const hostsim::MemberGeometry g = hostsim::memberGeometry(host.model(), host.sectionTable(), angle);
  EXPECT_NEAR(g.frame.z[1], -1, 1e-9);
  EXPECT_NEAR(g.frame.z[2], 0, 1e-9);
  structure.SetPartRotation(angle, 0);
  EXPECT_NEAR(hostsim::memberGeometry(host.model(), host.sectionTable(), angle).frame.z[2], 1, 1e-9);
  EXPECT_NE(testsupport::errorNumber([&] { structure.SetPartRotation(main_ + 1000, 90); }), 0);
}

}  // namespace
