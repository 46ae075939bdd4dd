// Cleats on curved members: the solvers' points and directions wired into the folded cleats, the bolting rows of
// curved members, and what is not built yet.
#include <algorithm>
#include <cmath>

#include "BCFFixture.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMServiceFactory.h"
#include "hostsim/ZeLMConnectionSolverImpl.h"
#include "tarnovell/geometry/curved_cleats.h"

namespace bcftest {

class BCFCurvedTest : public WithCurvedColumn<BCFTest> {
 protected:
  // The curved pair bolted with its left web cleat, generated.
  std::shared_ptr<clZELM_ConAngBCF> leftCleatBuilt() {
    auto c = built(curvedConnection(), Site::Bolted, {true, false, false, false});
    return c;
  }
  static void expectPoints(const hostsim::WeldRecord& w, const std::vector<host::Point3>& expected) {
    ASSERT_EQ(w.points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(w.points[i][k], expected[i][k], 1e-9) << i;
  }
  // The last weld the connection made.
  const hostsim::WeldRecord& lastWeld(int32_t idc) const {
    const auto welds = generated(idc, hostsim::ObjectType::Weld);
    return *object(*std::max_element(welds.begin(), welds.end())).weld;
  }
  // The left/right solver describing the face as two of the column's corners (z 1920 and 2080 on the flange face)
  // across which the weld runs along world Y.
  static void columnCorners(hostsim::ZeLMConnectionSolverImpl& lr) {
    lr.geometryKind = 1;
    lr.vectors["PositiveMasterCorner2"] = {150, 0, 2080};
    lr.vectors["PositiveMasterCorner1"] = {150, 0, 1920};
    lr.vectors["PositiveVectorF"] = {0, 1, 0};
    lr.vectors["PositiveVectorD"] = {1, 0, 0};
  }
  // Folded plates against the flange face x = 150 around the beam end, as the solvers would find them.
  std::shared_ptr<clZELM_ConAngBCF> curvedConnection() {
    auto c = connection(curvedColumn, beam);
    text(c->ctTypFlAng, "BFL 8x90");
    text(c->ctTypLowAng, "BFL 8x90");
    set(c->cttxtLen2FlAng, 80);
    set(c->cttxtLen2BotAng, 80);
    set(c->ctDistAxes, 5);
    auto& lr = solver(c->LeftRightConObj);
    lr.vectors = {{"MainPoint", {0, 0, 2000}},           {"MainAxisZ", {1, 0, 0}},
                  {"ConnectionPoint", {150, 3.55, 2080}}, {"NegativeConnectionPoint", {150, -3.55, 2080}},
                  {"PositiveVectorA", {0, 0, -1}},        {"PositiveVectorD", {1, 0, 0}},
                  {"NegativeVectorA", {0, 0, -1}},        {"NegativeVectorD", {1, 0, 0}},
                  {"SecondaryDirection", {1, 0, 0}}};
    auto& ud = solver(c->UpDownConObj);
    ud.vectors = {{"ConnectionPoint", {150, 60, 2150}},       {"PositiveVectorA", {0, -1, 0}},
                  {"PositiveVectorB", {-1, 0, 0}},           {"PositiveVectorD", {0, 0, 1}},
                  {"PositiveVectorE", {0, 0, 1}},            {"PositiveMasterCorner1", {150, 0, 2150}},
                  {"PositiveMasterCorner2", {150, 0, 2300}}, {"PositiveSlaveCorner1", {150, 0, 2150}},
                  {"PositiveSlaveCorner2", {300, 0, 2150}},  {"NegativeVectorA", {0, -1, 0}},
                  {"NegativeVectorB", {1, 0, 0}},            {"NegativeVectorD", {0, 0, -1}},
                  {"NegativeVectorE", {0, 0, -1}},           {"NegativeMasterCorner1", {150, 0, 1850}},
                  {"NegativeMasterCorner2", {150, 0, 1700}}, {"NegativeSlaveCorner1", {150, 0, 1850}},
                  {"NegativeSlaveCorner2", {230, 60, 1850}}};
    return c;
  }
};

TEST_F(BCFCurvedTest, BoltedPairGetsFoldedCleatsFromTheSolversAndTheCurvedBoltingRows) {
  auto c = built(curvedConnection(), Site::Bolted, {true, true, true, true});
  const hostsim::ConnectionRecord& rec = host.model().connection(c->idc);
  // The solver's point, on the beam web's mid-plane.
  EXPECT_NEAR(rec.origin[0], 0, 1e-9);
  EXPECT_NEAR(rec.origin[1], 0, 1e-9);
  EXPECT_NEAR(rec.origin[2], 2000, 1e-9);

  auto index = [&](int32_t id) { return object(id).member->extra.at("partIndex"); };
  for (const auto& [id, expected] : {std::pair<int32_t, double>{c->LeftCleatID, 0}, {c->RightCleatID, 1},
                                     {c->UpCleatID, 2}, {c->LowCleatID, 3}}) {
    ASSERT_NE(id, 0);
    EXPECT_EQ(index(id), expected);
    EXPECT_EQ(object(id).member->extra.at("angle"), kPi / 2);
  }
  // The web cleat's first leg is its length, the plate's second leg L2 behind the solver's point.
  const hostsim::MemberRecord& left = *object(c->LeftCleatID).member;
  EXPECT_EQ(left.extra.at("L1"), 160);
  EXPECT_EQ(left.extra.at("L2"), 80);
  EXPECT_EQ(boltLists(c->idc), (std::vector<int32_t>{4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(group(c->idc, 6)->parts, (std::vector<int32_t>{c->LeftCleatID, beam, c->RightCleatID}));

  // The beam is trimmed by the solver and fitted with the gap; the column is never lengthened.
  auto& lr = solver(c->LeftRightConObj);
  EXPECT_NE(std::find(lr.calls.begin(), lr.calls.end(),
                      "FitSecondary " + std::to_string(beam) + " " + std::to_string(c->idc)),
            lr.calls.end());
  // The web cleats' offset: the plate's width and the axis distance, signed by the side the probe finds.
  EXPECT_EQ(lr.cleatWidth, 90);
  EXPECT_EQ(std::fabs(lr.cleatOffset), 5);
}

TEST_F(BCFCurvedTest, ParallelSolverDirectionsGiveNoWebCleat) {
  auto c = curvedConnection();
  option(*c, c->ctBolted);
  cleats(*c, true, false, false, false);
  solver(c->LeftRightConObj).vectors["PositiveVectorD"] = {0, 0, -1};  // along PositiveVectorA: θ = π
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  ASSERT_TRUE(c->Generate());
  EXPECT_EQ(c->LeftCleatID, 0);
  EXPECT_TRUE(boltLists(c->idc).empty());
}

TEST_F(BCFCurvedTest, WeldedToTheColumnWeldsTheFlangeCleatsByTheSolverAndTheWebCleatsPlainly) {
  auto c = built(curvedConnection(), Site::WeldedToColumn, {true, true, true, true});
  std::vector<std::pair<int32_t, std::string>> welds;
  for (int32_t id : generated(c->idc, hostsim::ObjectType::Weld))
    welds.emplace_back(object(id).weld->index, object(id).weld->creator);
  std::sort(welds.begin(), welds.end());
  // The web cleats' plain welds reach the column; the flange cleats' bent-member welds carry their index + 8.
  ASSERT_EQ(welds.size(), 4u);
  EXPECT_EQ(welds[0], (std::pair<int32_t, std::string>{11, "CreateWeld"}));
  EXPECT_EQ(welds[1], (std::pair<int32_t, std::string>{12, "CreateWeld"}));
  EXPECT_EQ(welds[2].first, 23);
  EXPECT_EQ(welds[3].first, 24);
  EXPECT_EQ(c->bFlag, 0);
  EXPECT_EQ(boltLists(c->idc), (std::vector<int32_t>{6, 8, 10}));
}

TEST_F(BCFCurvedTest, BentMemberWeldBuildsItsFaceFromTheSolversCornersOrPoint) {
  auto c = leftCleatBuilt();
  ASSERT_NE(c->LeftCleatID, 0);
  auto& lr = solver(c->LeftRightConObj);

  // Corners: the band between the column's two corners, widened by half the cleat's width (90 against 300).
  columnCorners(lr);
  c->WeldForBentType(curvedColumn, c->LeftCleatID, 10, 4, c->idc, lr, false, true, -1, 11);
  {
    const hostsim::WeldRecord& w = lastWeld(c->idc);
    EXPECT_EQ(w.index, 19);
    EXPECT_EQ(w.creator, "CreateWeldByCorners");
    expectPoints(w, {{150, 45, 2080}, {150, -45, 2080}, {150, -45, 1920}, {150, 45, 1920}});
  }

  // A point and two directions, to the beam from the positive side: from the bend radius to the second leg.
  lr.geometryKind = 0;
  lr.vectors["ConnectionPoint"] = {160, 3.55, 2000};
  lr.vectors["PositiveVectorE"] = {0, 0, 1};
  set(c->cttxtRFlAng, 10);
  c->WeldForBentType(beam, c->LeftCleatID, 10, 4, c->idc, lr, false, false, 0, 18);
  {
    const hostsim::WeldRecord& w = lastWeld(c->idc);
    EXPECT_EQ(w.index, 26);
    // IPE 300 offers 300 − 2 × 10.7 across: the cleat's 90 fit, e = 45.
    expectPoints(w, {{170, 3.55, 2045}, {240, 3.55, 2045}, {240, 3.55, 1955}, {170, 3.55, 1955}});
  }
}

TEST_F(BCFCurvedTest, BentMemberWeldComparesTheWidthsUnscaledAndTakesTheScaledOne) {
  auto c = leftCleatBuilt();
  ASSERT_NE(c->LeftCleatID, 0);
  auto& lr = solver(c->LeftRightConObj);
  // An inch member 6 wide (152.4 mm) against a plate 100 mm wide: 100 > 6 as the catalogues give them, so the weld
  // takes the member's width, scaled: e = 76.2.
  const int32_t inchMember = addMember("W18X35", {1000, 0, 0}, {1000, 0, 4000});
  const int32_t plate = addMember("FL 10x100", {1000, 200, 0}, {1000, 200, 500});
  columnCorners(lr);
  c->WeldForBentType(inchMember, plate, 10, 4, c->idc, lr, false, true, -1, 11);
  const hostsim::WeldRecord& w = lastWeld(c->idc);
  EXPECT_EQ(w.creator, "CreateWeldByCorners");
  expectPoints(w, {{150, 76.2, 2080}, {150, -76.2, 2080}, {150, -76.2, 1920}, {150, 76.2, 1920}});
}

TEST_F(BCFCurvedTest, ChannelBeamSquareToTheSolversDirectionFailsTheWeldInsteadOfMovingItFar) {
  const int32_t channel = addMember("UPN 300", {3000, 0, 2000}, {150, 0, 2000});
  auto c = connection(curvedColumn, channel);
  text(c->ctTypFlAng, "BFL 8x90");
  set(c->cttxtLen2FlAng, 80);
  option(*c, c->ctBolted);
  cleats(*c, true, false, false, false);
  auto& lr = solver(c->LeftRightConObj);
  lr.vectors = {{"MainPoint", {0, 0, 2000}},           {"ConnectionPoint", {150, 3.55, 2080}},
                {"PositiveVectorA", {0, 0, -1}},        {"PositiveVectorD", {1, 0, 0}},
                {"SecondaryDirection", {1, 0, 0}},      {"PositiveMasterCorner1", {150, 0, 1920}},
                {"PositiveMasterCorner2", {150, 0, 2080}}, {"PositiveVectorF", {0, 1, 0}}};
  lr.geometryKind = 1;
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  ASSERT_TRUE(c->Generate());
  ASSERT_NE(c->LeftCleatID, 0);
  const std::size_t welds = generated(c->idc, hostsim::ObjectType::Weld).size();
  auto& ud = solver(c->UpDownConObj);
  for (const auto& [direction, fails] : {std::pair<host::Vector3, bool>{{1, 0, 0}, true}, {{1, 0, 1}, false}}) {
    ud.vectors["PositiveVectorA"] = direction;
    c->bFlag = -1;
    if (fails) {
      try {
        c->WeldForBentType(curvedColumn, c->LeftCleatID, 10, 4, c->idc, lr, false, true, -1, 11);
        ADD_FAILURE() << "no failure";
      } catch (const com::ComError& e) {
        EXPECT_EQ(e.number(), 11);
      }
    } else {
      EXPECT_NO_THROW(c->WeldForBentType(curvedColumn, c->LeftCleatID, 10, 4, c->idc, lr, false, true, -1, 11));
    }
    c->bFlag = 0;
  }
  EXPECT_EQ(generated(c->idc, hostsim::ObjectType::Weld).size(), welds + 1);

  // Up to 0.053 past the square the face moves by (h − tf) / cos a along the column axis, beyond it the other way.
  for (const auto& [past, sign] : {std::pair<double, double>{0.05, 1}, {0.06, -1}}) {
    SCOPED_TRACE(past);
    const double a = kPi / 2 + past;
    ud.vectors["PositiveVectorA"] = {std::sin(a), 0, std::cos(a)};
    c->bFlag = -1;
    c->WeldForBentType(curvedColumn, c->LeftCleatID, 10, 4, c->idc, lr, false, true, -1, 11);
    c->bFlag = 0;
    const hostsim::WeldRecord& w = lastWeld(c->idc);
    ASSERT_EQ(w.points.size(), 4u);
    EXPECT_NEAR(w.points[0][2], 2080 + sign * (300 - 16) / std::cos(a), 1e-6);
  }
}

TEST_F(BCFCurvedTest, OpeningAngleTakesTheChordWithinItsTolerance) {
  auto geom = host.newServiceFactory()->NewGeometryService();
  // The secondary chord leans a little further from the main tangent than the secondary tangent does.
  const double lean = 5e-6;
  const host::Point3 MP1{0, 0, 0}, MP2{0, 0, 100}, SP1{0, 0, 0}, SP2{100, 0, -100 * std::tan(lean)};
  const host::Vector3 TanM{0, 0, 1}, TanS{1, 0, 0};
  const double tangent = kPi / 2, chord = kPi / 2 + lean;
  EXPECT_NEAR(CountOptimalAngle(*geom, MP1, SP1, MP2, SP2, TanM, TanS, 1e-5), chord, 1e-12);
  EXPECT_NEAR(CountOptimalAngle(*geom, MP1, SP1, MP2, SP2, TanM, TanS, 0), tangent, 1e-12);
}

}  // namespace bcftest
