// The generation: where the stiffener plate and the angle lie for a left and a right angle, rolled and folded, from
// either side of the main web; the bolts and welds of each site option; the bolt line; repeated passes; failures.
#include <tuple>

#include "hostsim/Geometry.h"
#include "hostsim/ZeLMRegenSessionImpl.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"
#include "tests/quistorben/stif_ang_hor/StifAngHorFixture.h"
#include "tests/support/ErrorNumber.h"

namespace stifanghortest {
namespace {

namespace geo = hostsim::geo;

class Generate : public quistorbentest::PlacedAngleTest<StifAngHorTest> {};

using quistorbentest::AnglePlacement;

TEST_F(Generate, PlateAndAngleLieWhereTheyBelongOnEverySide) {
  const AnglePlacement cases[] = {
      {true, true, "L 50x5"},      {true, false, "L 50x5"},      {false, true, "L 50x5"},
      {false, false, "L 50x5"},    {true, true, "L 100x50x8"},   {false, false, "L 100x50x8"},
      {true, true, "FL 8x100"},    {true, false, "FL 8x100"},    {false, true, "FL 8x100"},
      {false, false, "FL 8x100"},
  };
  for (const AnglePlacement& k : cases) {
    SCOPED_TRACE(k.describe());
    const int32_t sec = secondaryOf(k);
    auto c = generatedBolted(k);
    const double towards = k.fromMinus ? -1 : 1;  // the secondary beam's side of the main web, along world y
    const double webX = k.fromMinus ? 3000 : 1500;

    // The plate: between the flanges' inner faces (373 long), 90 wide from the main web's face towards the
    // secondary beam, 8 thick behind the face of the secondary web that the angle laps.
    const hostsim::PlateRecord& plate = *object(c->IdStif).plate;
    EXPECT_NEAR(plate.length, 400 - 2 * 13.5, 1e-9);
    EXPECT_NEAR(plate.origin[2], 0, 1e-9);
    EXPECT_NEAR(plate.origin[1], towards * (4.3 + 45), 1e-9);
    const hostsim::MemberGeometry web = geometry(sec);
    // The face the angle laps: a web face of the secondary beam whose outward normal is the plate's normal.
    const geo::Plane4 face =
        geo::dot(geo::normalOf(web.vPlane(1)), plate.normal) > 0.5 ? web.vPlane(1) : web.vPlane(2);
    EXPECT_NEAR(geo::dot(geo::normalOf(face), plate.normal), 1, 1e-9);
    EXPECT_NEAR(geo::pointPlaneDistance(face, plate.origin), -4, 1e-9);
    EXPECT_NEAR(std::abs(plate.origin[0] - webX), std::abs(7.1 / 2 - 4), 1e-9);
    // The secondary beam ends the main flange's edge (90), the gap (9) and the plate's excess over the flange's
    // outstand (90 - 86) from the main web's middle: the plate in line with its web stops 8.7 short of it, and
    // neither the plate nor the angle runs into either beam.
    EXPECT_NEAR(web.frame.toWorld({web.fitEnd, 0, 0})[1], towards * 103, 1e-9);
    for (int32_t part : {c->IdStif, c->AngleId})
      for (int32_t member : {sec, mainBeam}) EXPECT_LE(deepestOverlap(part, member), 1e-9) << part << " into " << member;

    // The angle outside the secondary web, against the face; it starts 10 from the main web's face and runs 200
    // along the secondary beam, its top 30 below the secondary beam's top.
    const hostsim::MemberGeometry angle = geometry(c->AngleId);
    for (const host::Point3& corner : {angle.minPoint(), angle.maxPoint()})
      EXPECT_GE(geo::pointPlaneDistance(face, corner), -1e-9);
    EXPECT_NEAR(std::min(geo::pointPlaneDistance(face, angle.minPoint()),
                         geo::pointPlaneDistance(face, angle.maxPoint())),
                0, 1e-9);
    EXPECT_NEAR(std::max(angle.minPoint()[2], angle.maxPoint()[2]), 120, 1e-9);
    EXPECT_NEAR(std::min(std::abs(angle.minPoint()[1]), std::abs(angle.maxPoint()[1])), 14.3, 1e-9);
    EXPECT_NEAR(std::max(std::abs(angle.minPoint()[1]), std::abs(angle.maxPoint()[1])), 214.3, 1e-9);

    // Every bolt through the parts it lists; the single bolt 30 along the angle, the group at 100 and 170, running
    // away from the main web.
    const auto groups = generated(c->idc, hostsim::ObjectType::BoltGroup);
    ASSERT_EQ(groups.size(), 2u);
    for (int32_t g : groups) {
      const hostsim::BoltGroupRecord& b = *object(g).bolts;
      for (const host::Point3& p : b.positions)
        for (int32_t part : b.parts) EXPECT_TRUE(boltPasses(p, b.axis, part)) << "part " << part;
      for (const host::Point3& p : b.positions) EXPECT_NEAR(p[2], 95, 1e-9);
    }
    const auto& single = object(c->SingleBoltId).bolts->positions;
    const auto& group = object(c->BoltGroupId).bolts->positions;
    ASSERT_EQ(single.size(), 1u);
    ASSERT_EQ(group.size(), 2u);
    EXPECT_NEAR(single[0][1], towards * (14.3 + 30), 1e-9);
    EXPECT_NEAR(group[0][1], towards * (14.3 + 100), 1e-9);
    EXPECT_NEAR(group[1][1], towards * (14.3 + 170), 1e-9);
    EXPECT_EQ(object(c->SingleBoltId).bolts->parts, (std::vector<int32_t>{c->IdStif, c->AngleId}));
    EXPECT_EQ(object(c->BoltGroupId).bolts->parts, (std::vector<int32_t>{sec, c->AngleId}));
    // The stiffener welded to the main beam: the weld exists only where the parts touch.
    EXPECT_EQ(weldMarks(c->idc), std::vector<int32_t>{6});
  }
}

TEST_F(Generate, EachSiteOptionMakesItsBoltsAndWelds) {
  struct Row {
    StifParamPtr clZELM_ConStifAngHor::*option;
    bool single, group;
    std::vector<int32_t> welds;
    std::string boltData;
  };
  const Row rows[] = {
      {&clZELM_ConStifAngHor::ctBolted, true, true, {6}, "group"},
      {&clZELM_ConStifAngHor::ctWelded, false, true, {4, 6}, "group"},
      {&clZELM_ConStifAngHor::ctWeldBeam, true, false, {5, 6}, "single"},
      {&clZELM_ConStifAngHor::ctWeldBoth, false, false, {4, 5, 6}, "0"},
  };
  for (const Row& r : rows) {
    auto c = connection(mainBeam, fromMinusY);
    option(*c, (*c).*(r.option));
    c->ctWeldSec->Text(com::Variant("10"));
    c->Generate();
    SCOPED_TRACE(r.boltData);
    EXPECT_EQ(c->SingleBoltId != 0, r.single);
    EXPECT_EQ(c->BoltGroupId != 0, r.group);
    EXPECT_EQ(generated(c->idc, hostsim::ObjectType::BoltGroup).size(), size_t(r.single) + size_t(r.group));
    EXPECT_EQ(weldMarks(c->idc), r.welds);
    const std::string data = c->ctBoltData->Value().toString();
    if (r.boltData == "0") EXPECT_EQ(data, "0");
    else EXPECT_EQ(data, object(r.boltData == "group" ? c->BoltGroupId : c->SingleBoltId).bolts->definition);
    // The weld angle to secondary beam takes the stored weld type.
    for (int32_t w : generated(c->idc, hostsim::ObjectType::Weld))
      if (object(w).weld->index == 5) { EXPECT_EQ(object(w).weld->type, 10); }
  }
}

TEST_F(Generate, SpacingListDecidesTheGroup) {
  const std::tuple<const char*, std::vector<double>> cases[] = {
      // An empty list (a count of one) is the group's one bolt at the edge distance.
      {"", {30}},
      {"50", {80}},
      {"70 70", {100, 170}},
      {"40 60 80", {70, 130, 210}},
  };
  for (const auto& [list, along] : cases) {
    SCOPED_TRACE(list);
    auto c = connection(mainBeam, fromMinusY);
    option(*c, c->ctBolted);
    c->ctDistColumns->Text(com::Variant(std::string(list)));
    c->Generate();
    std::vector<double> got;
    if (c->BoltGroupId != 0)
      for (const host::Point3& p : object(c->BoltGroupId).bolts->positions) got.push_back(-p[1] - 14.3);
    ASSERT_EQ(got.size(), along.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], along[i], 1e-9);
    EXPECT_NE(c->SingleBoltId, 0);
  }
}

// A count of one bolt on an angle 300 long, the bolt centred on it (150 from its start, past the 90 wide plate):
// that bolt holds the angle to the secondary web; bolted, the bolt through the stiffener stands on the plate.
TEST_F(Generate, ACountOfOneBoltsTheAngleToTheSecondaryWeb) {
  const std::tuple<StifParamPtr clZELM_ConStifAngHor::*, bool> cases[] = {
      {&clZELM_ConStifAngHor::ctWelded, false},
      {&clZELM_ConStifAngHor::ctBolted, true},
  };
  for (const auto& [chosen, single] : cases) {
    SCOPED_TRACE(single ? "bolted" : "welded to the stiffener");
    auto c = connection(mainBeam, fromMinusY);
    option(*c, (*c).*chosen);
    set(c->ctLenAng, 300);
    set(c->ctDistColEdgeL, 150);
    c->ctDistColumns->Text(com::Variant(""));
    c->Generate();
    ASSERT_NE(c->BoltGroupId, 0);
    const hostsim::BoltGroupRecord& group = *object(c->BoltGroupId).bolts;
    ASSERT_EQ(group.positions.size(), 1u);
    EXPECT_NEAR(-group.positions[0][1] - 14.3, 150, 1e-9);
    EXPECT_EQ(group.parts, (std::vector<int32_t>{fromMinusY, c->AngleId}));
    EXPECT_EQ(c->ctBoltData->Value().toString(), group.definition);
    EXPECT_EQ(c->SingleBoltId != 0, single);
    for (int32_t g : generated(c->idc, hostsim::ObjectType::BoltGroup))
      for (const host::Point3& p : object(g).bolts->positions)
        for (int32_t part : object(g).bolts->parts)
          EXPECT_TRUE(boltPasses(p, object(g).bolts->axis, part)) << "bolt " << g << " part " << part;
  }
}

// The bolt through the stiffener stays at the edge distance while its 18 hole lies on the part of the angle lapping
// the plate (90 wide, the angle 10 from the web: 80, the hole on it up to 71); past that, on the plate's far edge too,
// it stands in that part's middle.
TEST_F(Generate, TheBoltThroughTheStiffenerStandsOnThePlate) {
  struct Row {
    const char* section;
    double length, edge;
    const char* list;
    double single, firstOfGroup;
  };
  const Row rows[] = {
      {"L 50x5", 200, 30, "70 70", 30, 100},
      {"L 80x8", 300, 80, "140", 40, 220},
      {"L 80x8", 300, 75, "150", 40, 225},
      {"L 80x8", 300, 71, "150", 71, 221},
      {"L 80x8", 300, 115, "70", 40, 185},
      {"L 80x8", 300, 150, "", 40, 150},
      {"L 80x8", 60, 50, "", 50, 50},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.length) + " edge " + std::to_string(r.edge) + " list '" + r.list + "'");
    auto c = connection(mainBeam, fromMinusY);
    option(*c, c->ctBolted);
    c->ctTypAng->Text(com::Variant(std::string(r.section)));
    set(c->ctLenAng, r.length);
    set(c->ctDistColEdgeL, r.edge);
    set(c->ctHoleDiam, 18);
    c->ctDistColumns->Text(com::Variant(std::string(r.list)));
    c->Generate();
    const hostsim::BoltGroupRecord& single = *object(c->SingleBoltId).bolts;
    ASSERT_EQ(single.positions.size(), 1u);
    EXPECT_NEAR(-single.positions[0][1] - 14.3, r.single, 1e-9);
    EXPECT_TRUE(boltPasses(single.positions[0], single.axis, c->IdStif));
    EXPECT_TRUE(boltPasses(single.positions[0], single.axis, c->AngleId));
    EXPECT_NEAR(-object(c->BoltGroupId).bolts->positions.at(0)[1] - 14.3, r.firstOfGroup, 1e-9);
  }
}

TEST_F(Generate, OneFlangeStiffenerTakesItsLengthAndTheRecordItsOrigin) {
  auto c = connection(mainBeam, fromMinusY);
  flag(c->ctBothFlan, false);
  flag(c->ctOneFlan, true);
  set(c->ctLenStif, 150);
  set(c->ctChamStif, 20);
  c->Generate();
  const hostsim::PlateRecord& plate = *object(c->IdStif).plate;
  EXPECT_NEAR(plate.length, 150, 1e-9);
  EXPECT_NEAR(plate.origin[2], 186.5 - 75, 1e-9);
  // The record stands where the secondary beam's axis meets the main web's middle plane.
  const host::Point3 origin = host.model().connection(c->idc).origin;
  EXPECT_NEAR(origin[0], 3000, 1e-9);
  EXPECT_NEAR(origin[1], 0, 1e-9);
  EXPECT_NEAR(origin[2], 0, 1e-9);
}

TEST_F(Generate, RefusedBeginRepeatsThePassAndTwoRunsKeepOneConnection) {
  auto c = connection(mainBeam, fromMinusY);
  const int32_t idc = generateTwiceAfterARefusedBegin(*c, fromMinusY);
  EXPECT_EQ(generated(idc, hostsim::ObjectType::Plate).size(), 1u);
  EXPECT_EQ(generated(idc, hostsim::ObjectType::ProfilePart).size(), 1u);
}

TEST_F(Generate, MembersAlongOneLineFailCleanly) {
  // The secondary beam meets the main beam's end along its axis, either way: no origin, no plate can be found.
  const int32_t along = addMember("IPE 300", {6000, 0, 0}, {7000, 0, 0});
  const int32_t back = addMember("IPE 300", {7000, 0, 0}, {6000, 0, 0});
  for (int32_t sec : {along, back}) {
    auto c = connection(mainBeam, sec);
    EXPECT_NE(testsupport::errorNumber([&] { c->Generate(); }), 0);
    EXPECT_EQ(forms::Screen::MousePointer(), forms::fmMousePointerDefault);
    auto session = host.activeSession.lock();
    EXPECT_TRUE(!session || !session->begun() || session->finished());
  }
}

TEST_F(Generate, AnUnknownAngleSectionFailsBeforeAnythingIsMade) {
  auto c = connection(mainBeam, fromMinusY);
  c->ctTypAng->Text(com::Variant("L 999x1"));
  EXPECT_EQ(testsupport::errorNumber([&] { c->Generate(); }), com::E_INVALIDARG);
  EXPECT_EQ(forms::Screen::MousePointer(), forms::fmMousePointerDefault);
  EXPECT_EQ(c->idc, 0);
  EXPECT_TRUE(host.model().ids(hostsim::ObjectType::Connection).empty());
}

}  // namespace
}  // namespace stifanghortest

namespace stifanghortest {
namespace {

TEST_F(Generate, ChannelSecondaryLeavesOnePlateOnEitherSide) {
  const int32_t channel = addMember("UPN 200", {4500, -5000, 0}, {4500, -4.3, 0});
  for (bool left : {true, false}) {
    SCOPED_TRACE(left ? "left" : "right");
    auto c = connection(mainBeam, channel);
    side(*c, left);
    option(*c, c->ctWelded);
    c->Generate();
    EXPECT_EQ(generated(c->idc, hostsim::ObjectType::Plate).size(), 1u);
    EXPECT_EQ(generated(c->idc, hostsim::ObjectType::ProfilePart).size(), 1u);
    EXPECT_EQ(weldMarks(c->idc).back(), 6);
  }
}

TEST_F(Generate, OrientAnglePartTurnsByQuarterTurnsUntilTheAxesPointAsWanted) {
  auto c = connection(mainBeam, fromMinusY);
  c->Generate();
  struct Case {
    int16_t flag1, flag2;
  };
  int matched = 0;
  for (const Case& k : {Case{-1, -1}, Case{0, -1}, Case{-1, 0}, Case{0, 0}}) {
    double a = 10, b = 20;
    c->OrientAnglePart(c->AngleId, mainBeam, k.flag1, k.flag2, a, b);
    const hostsim::MemberRecord& rec = *object(c->AngleId).member;
    // Either a quarter turn matched and the offsets were set, the second value first (z), or nothing was set.
    if (std::abs(rec.offsetY) == 10) {
      ++matched;
      EXPECT_EQ(std::abs(rec.offsetZ), 20);
      EXPECT_EQ(std::abs(a), 10);
      EXPECT_EQ(std::abs(b), 20);
    }
  }
  EXPECT_GE(matched, 1);
}

}  // namespace
}  // namespace stifanghortest
