// Cleats and welds of the type where the beam is curved: the solvers' set-up and size latch, folded web and flange
// cleats from the solvers, the bolting of curved legs, and the four-corner welds.
#include <cmath>

#include "hostsim/ZeLMConnectionSolverImpl.h"
#include "platform/com/vb.h"
#include "tests/tarnovell/bcw/BCWFixture.h"

namespace bcwtest {

namespace {

int count(const std::vector<std::string>& calls, const std::string& prefix) {
  int n = 0;
  for (const std::string& c : calls) n += c.rfind(prefix, 0) == 0;
  return n;
}

}  // namespace

class BCWCurvedTest : public BCWTest {
 protected:
  std::shared_ptr<clZELM_ConAngBCW> c;
  std::shared_ptr<hostsim::ZeLMConnectionSolverImpl> lr, ud;

  int32_t curvedBeam(const std::string& section = "IPE 300", double y0 = -3000) {
    hostsim::MemberRecord m;
    m.section = section;
    m.start = {0, y0, 2000};
    m.end = {0, -5.5, 2000};
    m.bulge = 0.05;
    return host.model().createMember(m);
  }

  // A qualified curved pair whose solvers answer a beam square to the column web: web cleats on the beam web's faces
  // (x = ±3.55), flange cleats below and above the beam, all against the column web face (y = -5.5).
  void qualify(int32_t slave) {
    c = connection(column, slave);
    lr = std::dynamic_pointer_cast<hostsim::ZeLMConnectionSolverImpl>(c->ConObj);
    ud = std::dynamic_pointer_cast<hostsim::ZeLMConnectionSolverImpl>(c->ConObjUD);
    ASSERT_TRUE(lr && ud);
    // Cleats on curved members are folded plates: both legs and the bend radius are given.
    set(c->cttxtLen2Ang, 100);
    set(c->cttxtRAng, 10);
    set(c->cttxtRAngU, 10);
    ASSERT_EQ(c->PreGenerateCheck(), 0) << printed();
    script();
  }
  void script() {
    lr->vectors = {{"AxisX", {0, 0, 1}},          {"AxisY", {0, -1, 0}},           {"AxisZ", {-1, 0, 0}},
                   {"ReferencePoint", {0, -5.5, 2000}}, {"ConnectionPoint", {3.55, -5.5, 2000}},
                   {"ConnectionPointB", {-3.55, -5.5, 2000}}, {"SecondaryNormalA", {1, 0, 0}},
                   {"SecondaryNormalB", {-1, 0, 0}}, {"MainNormalA", {0, -1, 0}}, {"MainNormalB", {0, -1, 0}},
                   {"MainTangentA", {0, 0, 1}},    {"MainTangentB", {0, 0, 1}}};
    ud->vectors = {{"ConnectionPoint", {0, -5.5, 1850}},   {"ConnectionPointB", {0, -5.5, 2150}},
                   {"SecondaryNormalA", {0, 0, -1}},        {"SecondaryNormalB", {0, 0, 1}},
                   {"SecondaryTangentA", {0, -1, 0}},       {"SecondaryTangentB", {0, -1, 0}},
                   {"MainNormalA", {0, -1, 0}},             {"MainNormalB", {0, -1, 0}},
                   {"MainTangentA", {0, 0, 1}},             {"MainTangentB", {0, 0, 1}},
                   {"MainCrossA", {1, 0, 0}},               {"MainCrossB", {1, 0, 0}},
                   {"MainPoint1A", {0, -5.5, 1850}},        {"MainPoint2A", {0, -5.5, 1700}},
                   {"SecondaryPoint1A", {0, -10.5, 1850}},   {"SecondaryPoint2A", {0, -300, 1850}},
                   {"MainPoint1B", {0, -5.5, 2150}},        {"MainPoint2B", {0, -5.5, 2300}},
                   {"SecondaryPoint1B", {0, -10.5, 2150}},   {"SecondaryPoint2B", {0, -300, 2150}}};
  }
  double extra(int32_t id, const std::string& key) const { return object(id).member->extra.at(key); }
};

TEST_F(BCWCurvedTest, BoltedWithAllFourCleatsFoldsTheCleatsFromTheSolvers) {
  qualify(curvedBeam());
  EXPECT_EQ(c->IsPlate, -1);
  option(*c, c->ctBolted);
  cleats(*c, true, true, true, true);
  ASSERT_TRUE(c->Generate()) << printed();
  // Sizes checked once each (the folds of the L 80x8 cleats have its 80 legs), then both solved for the pair; the
  // cleat placement and the beam cut go to the solver.
  EXPECT_EQ(count(lr->calls, "CheckCleatSize 80 80 10"), 1);
  EXPECT_EQ(count(ud->calls, "CheckCleatSize 80 80 10"), 1);
  EXPECT_TRUE(ud->Initialized());
  EXPECT_EQ(count(lr->calls, "SetCleatOffsets " + std::to_string(column)), 1);
  EXPECT_EQ(count(lr->calls, "FitSecondary"), 1);
  EXPECT_EQ(lr->SolveMode(), 2);
  EXPECT_EQ(ud->SolveMode(), 1);
  // Both members took the solved frame; the work point is the solver's reference point.
  EXPECT_EQ(c->MasX, (Vector3{0, 0, 1}));
  EXPECT_EQ(c->SlaX, (Vector3{0, -1, 0}));
  EXPECT_EQ(c->ConnectionOrigin, (Point3{0, -5.5, 2000}));

  for (int32_t id : {c->LeftCleatId, c->RightCleatId, c->UpperCleatId, c->LowerCleatId}) ASSERT_NE(id, 0);
  EXPECT_EQ(extra(c->LeftCleatId, "partIndex"), 0);
  EXPECT_EQ(extra(c->RightCleatId, "partIndex"), 1);
  EXPECT_EQ(extra(c->UpperCleatId, "partIndex"), 9);
  EXPECT_EQ(extra(c->LowerCleatId, "partIndex"), 10);
  EXPECT_NEAR(extra(c->RightCleatId, "angle"), hostsim::geo::kPi / 2, 1e-12);
  EXPECT_NEAR(extra(c->LowerCleatId, "angle"), hostsim::geo::kPi / 2, 1e-12);
  // The legs on the column are the angles' legs, not their lengths.
  EXPECT_EQ(extra(c->LeftCleatId, "L1"), 80);
  EXPECT_EQ(extra(c->UpperCleatId, "L1"), 80);
  // Every cleat belongs to the connection; the bolting ran on all legs.
  const auto& gen = host.model().connection(c->idc).generated;
  for (int32_t id : {c->LeftCleatId, c->RightCleatId, c->UpperCleatId, c->LowerCleatId})
    EXPECT_NE(std::find(gen.begin(), gen.end(), id), gen.end());
}

// The cleats of a curved pair are folded from plate: a connection of angle cleats (a copy of a straight one) folds
// them from the plate of the angle's thickness, and the bolting, which reads the fold's section, bolts them as the
// bent plates they are: every bolt passes through every part of its group.
TEST_F(BCWCurvedTest, AngleCleatsFoldFromThePlateOfTheirThicknessAndEveryBoltPassesItsParts) {
  qualify(curvedBeam());
  option(*c, c->ctBolted);
  cleats(*c, true, true, true, true);
  ASSERT_TRUE(c->Generate()) << printed();
  // Web cleats 160 long, flange cleats 120: the plates 8 thick of those widths.
  const std::pair<int32_t, const char*> folds[] = {{c->LeftCleatId, "BFL 8x160"},
                                                   {c->RightCleatId, "BFL 8x160"},
                                                   {c->UpperCleatId, "BFL 8x120"},
                                                   {c->LowerCleatId, "BFL 8x120"}};
  for (const auto& [id, plate] : folds) {
    ASSERT_NE(id, 0);
    const hostsim::MemberRecord& m = *object(id).member;
    EXPECT_EQ(m.section, plate);
    ASSERT_TRUE(m.fold);
    EXPECT_EQ(m.fold->thickness, 8);
  }
  const std::vector<int32_t> groups = generated(c->idc, hostsim::ObjectType::BoltGroup);
  ASSERT_EQ(groups.size(), 7u);
  for (int32_t id : groups) {
    const hostsim::BoltGroupRecord& g = *object(id).bolts;
    ASSERT_FALSE(g.positions.empty()) << g.listId;
    for (const host::Point3& p : g.positions)
      for (int32_t part : g.parts)
        EXPECT_TRUE(boltPasses(p, g.axis, part))
            << "group " << g.listId << " part " << part << " at " << p[0] << "," << p[1] << "," << p[2];
  }
}

// A fold stands in for the cleat the connection names: a bent plate with the two legs the connection gives it, a
// rolled angle (a copy of a straight connection) with that angle's own legs, its long leg on the column where the
// long-leg option holds. The angle's length is the fold's width along the bend and never a leg: a web cleat of 160
// with a leg of 160 on an HEB 300 runs through the column's flanges. The solver lays out, and the welds and bolts
// read, the same legs.
TEST_F(BCWCurvedTest, FoldedWebCleatTakesTheLegsOfTheCleatItStandsFor) {
  struct Case {
    const char* section;
    double length;  // ctLenAng: a bent plate's leg on the column, a rolled angle's length
    bool longLegToColumn;
    double onColumn, onBeam;
  };
  const Case cases[] = {{"BFL 8x160", 120, false, 120, 100},
                        {"L 80x8", 160, false, 80, 80},
                        {"L 100x50x8", 160, false, 50, 100},
                        {"L 100x50x8", 160, true, 100, 50}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.section) + (k.longLegToColumn ? " long leg to column" : ""));
    qualify(curvedBeam());
    option(*c, c->ctBolted);
    cleats(*c, false, true, false, false);
    text(c->ctTypAng, k.section);
    set(c->ctLenAng, k.length);
    flag(c->CTchkLeng, k.longLegToColumn);
    c->flgSide = k.section[0] == 'L' ? -1 : 0;
    lr->calls.clear();
    ASSERT_TRUE(c->Generate()) << printed();
    ASSERT_NE(c->RightCleatId, 0);
    const hostsim::MemberRecord& m = *object(c->RightCleatId).member;
    ASSERT_TRUE(m.fold);
    EXPECT_EQ(m.section, "BFL 8x160");
    EXPECT_EQ(m.fold->width, 160);
    // Leg 0 runs from the fold's origin along the beam, leg 1 across the column's web face (x) from the beam's web
    // face (x = 3.55): within the HEB 300's flanges (inner faces at x = ±131).
    EXPECT_EQ(m.fold->legs[0].length, k.onBeam);
    EXPECT_EQ(m.fold->legs[1].length, k.onColumn);
    EXPECT_NEAR(m.fold->legs[1].direction[0], 1, 1e-12);
    EXPECT_LE(3.55 + k.onColumn, 131);
    EXPECT_EQ(count(lr->calls, "CheckCleatSize " + vb::CStr(k.onBeam) + " " + vb::CStr(k.onColumn) + " 10"), 1);
    // The bolts through the column leg stand on it.
    const hostsim::BoltGroupRecord* g = group(c->idc, 3);
    ASSERT_TRUE(g);
    for (const host::Point3& p : g->positions) EXPECT_TRUE(boltPasses(p, g->axis, c->RightCleatId));
  }
}

TEST_F(BCWCurvedTest, FoldPlateIsTheNarrowestPlateOfTheCleatsThicknessAsWideAsTheCleatIsLong) {
  struct Case {
    const char* section;
    double length;
    const char* plate;
  };
  // A plate section folds as it is, whatever the length; no plate of the thickness and the length, no fold.
  const Case cases[] = {
      {"L 80x8", 80, "BFL 8x90"},      {"L 80x8", 95, "FL 8x100"},      {"L 80x8", 120, "BFL 8x120"},
      {"L 80x8", 121, "BFL 8x160"},    {"L 80x8", 160, "BFL 8x160"},    {"L 80x8", 161, ""},
      {"L 100x10", 100, "FL 10x100"},  {"L 100x10", 130, "BFL 10x140"}, {"L 100x12", 150, "FL 12x150"},
      {"FL 10x120", 400, "FL 10x120"}, {"BFL 8x90", 160, "BFL 8x90"},   {"L 50x5", 10, ""},
      {"no such section", 10, ""}};
  for (const Case& k : cases)
    EXPECT_EQ(clZELM_ConAngBCW::FoldPlateSection(k.section, k.length), k.plate) << k.section << " " << k.length;
}

TEST_F(BCWCurvedTest, CleatWithNoPlateOfItsThicknessPrintsIncorrectDataAndBuildsNothing) {
  qualify(curvedBeam());
  option(*c, c->ctBolted);
  cleats(*c, false, false, true, false);
  text(c->ctTypAng, "L 50x5");  // no plate 5 thick, but no web cleat is built
  ASSERT_TRUE(c->Generate()) << printed();
  const std::size_t connections = host.model().ids(hostsim::ObjectType::Connection).size();
  cleats(*c, true, false, true, false);
  c->idc = 0;
  EXPECT_FALSE(c->Generate());
  EXPECT_NE(printed().find("Incorrect data"), std::string::npos);
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::Connection).size(), connections);
}

TEST_F(BCWCurvedTest, RefusedCleatSizesPrintIncorrectDataAndBuildNothing) {
  qualify(curvedBeam());
  ud->checkResult = false;
  option(*c, c->ctBolted);
  EXPECT_FALSE(c->Generate());
  EXPECT_NE(printed().find("Incorrect data"), std::string::npos);
  EXPECT_TRUE(host.model().ids(hostsim::ObjectType::Connection).empty());
  EXPECT_FALSE(ud->Initialized());
}

TEST_F(BCWCurvedTest, SizeLatchHoldsOnlyForThePairItAcceptedAndSolversOfAnotherPairAreCleared) {
  qualify(curvedBeam());
  option(*c, c->ctBolted);
  cleats(*c, true, false, false, false);
  ASSERT_TRUE(c->Generate());
  // The same pair again: no size check.
  lr->calls.clear();
  c->idc = 0;
  ASSERT_TRUE(c->Generate());
  EXPECT_EQ(count(lr->calls, "CheckCleatSize"), 0);
  // Another beam on the same object (a multiple copy's next target): sizes checked again, solvers cleared first.
  const int32_t other = curvedBeam("IPE 300", -2500);
  c->IdSlave = other;
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  script();
  lr->calls.clear();
  ud->checkResult = false;
  c->idc = 0;
  EXPECT_FALSE(c->Generate());
  EXPECT_EQ(count(lr->calls, "CheckCleatSize"), 1);
  // Only the secondary member differs: the solvers are still taken for another pair.
  ud->checkResult = true;
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  script();
  lr->Solve(column, c->IdSlave + 100, 2, -1);
  lr->calls.clear();
  ASSERT_TRUE(c->Generate());
  EXPECT_GE(count(lr->calls, "Clear"), 1);
  EXPECT_EQ(lr->SecondaryMemberId(), other);
}

TEST_F(BCWCurvedTest, RightWebCleatAloneBoltsItsColumnLegThenItsBeamLeg) {
  qualify(curvedBeam());
  option(*c, c->ctBolted);
  cleats(*c, false, true, false, false);
  set(c->ctDistRowEdgeT, 30);
  set(c->ctDistRowEdgeB, 50);
  ASSERT_TRUE(c->Generate()) << printed();
  // Group 3 (right column leg) and group 4 (beam leg, right cleat alone).
  const std::vector<int32_t> lists = boltLists(c->idc);
  EXPECT_EQ(lists, (std::vector<int32_t>{3, 4}));
}

TEST_F(BCWCurvedTest, CleatWithItsLegsInOneLineIsNotMade) {
  qualify(curvedBeam());
  c->Generate();
  const std::size_t parts = host.model().ids(hostsim::ObjectType::ProfilePart).size();
  for (const Vector3 n : {Vector3{0, -1, 0}, Vector3{0, 1, 0}}) {
    lr->vectors["SecondaryNormalA"] = n;
    EXPECT_EQ(c->addCleatForBentProfile("L 80x8", 0, "", column, c->IdSlave, 3), 0);
  }
  EXPECT_EQ(c->addCleatForBentProfile("L 80x8", 0, "", column, c->IdSlave, 1), 0);
  EXPECT_EQ(c->addCleatForBentProfileUD("L 80x8", 0, "", column, c->IdSlave, 2), 0);
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::ProfilePart).size(), parts);
}

TEST_F(BCWCurvedTest, ChannelBeamWebCleatWritesItsNormalsAndContactPointIntoTheSolver) {
  qualify(curvedBeam("UPN 300"));
  option(*c, c->ctBolted);
  cleats(*c, false, true, false, false);
  ASSERT_TRUE(c->Generate()) << printed();
  ASSERT_NE(c->RightCleatId, 0);
  // The solver's side-A normals became the column's Z laid across its axis and a column web face's normal.
  const Vector3 a1 = lr->SecondaryNormalA(), n = lr->MainNormalA();
  EXPECT_NEAR(std::fabs(a1[0]), 1, 1e-9);
  EXPECT_NEAR(std::fabs(n[1]), 1, 1e-9);
  // The stored contact point lies on that column web face (y = ±5.5).
  EXPECT_NEAR(std::fabs(c->pNYNX[1]), 5.5, 1e-9);
}

TEST_F(BCWCurvedTest, CurvedWeldPartIndexes) {
  qualify(curvedBeam());
  option(*c, c->ctBolted);
  cleats(*c, true, true, true, true);
  ASSERT_TRUE(c->Generate());
  struct Case {
    bool flange;
    int32_t in, raised, weld;
  };
  const Case cases[] = {{false, 5, 11, 19}, {false, 8, 14, 22}, {true, 15, 15, 23}, {true, 18, 18, 26}};
  for (const Case& k : cases) {
    host::ZeLMConnectionSolver& s = k.flange ? *c->ConObjUD : *c->ConObj;
    const int32_t cleat = k.flange ? c->UpperCleatId : c->LeftCleatId;
    int32_t index = k.in;
    c->WeldForBentType(column, cleat, 10, 6, c->idc, s, true, true, 0, index);
    EXPECT_EQ(index, k.raised) << k.in;
    EXPECT_EQ(weldIndexes(c->idc).back(), k.weld) << k.in;
  }
}

TEST_F(BCWCurvedTest, WebCleatColumnWeldCornersRunFromTheSolverPointAlongTheMainNormal) {
  qualify(curvedBeam());
  cleats(*c, false, true, false, false);
  option(*c, c->ctBolted);
  ASSERT_TRUE(c->Generate());
  int32_t index = 7;
  c->WeldForBentType(column, c->RightCleatId, 10, 6, c->idc, *c->ConObj, false, true, 0, index);
  const int32_t weld = generated(c->idc, hostsim::ObjectType::Weld).back();
  const auto& w = *object(weld).weld;
  ASSERT_EQ(w.creator, "CreateWeldByCorners");
  // Across the main tangent (world z) by d = half the cleat's width (the plate it is folded from, BFL 8x160:
  // 160 / 2); along the main normal (0, -1, 0) from the bend radius (10) to the fold's leg on the column (the
  // L 80x8's 80).
  EXPECT_EQ(w.points[0], (Point3{3.55, -15.5, 2080}));
  EXPECT_EQ(w.points[1], (Point3{3.55, -85.5, 2080}));
  EXPECT_EQ(w.points[2], (Point3{3.55, -85.5, 1920}));
  EXPECT_EQ(w.points[3], (Point3{3.55, -15.5, 1920}));
  EXPECT_EQ(w.master, column);
  EXPECT_EQ(w.index, 7 + 6 + 8);
}

// A channel beam's flange-cleat weld with the beam normal square to the column axis: the corners would move by
// h / cos(pi/2); the weld fails with error 11 and nothing is made.
TEST_F(BCWCurvedTest, ChannelBeamFlangeWeldSquareToTheColumnAxisFailsInsteadOfMovingFar) {
  qualify(curvedBeam("UPN 300"));
  option(*c, c->ctBolted);
  cleats(*c, false, false, true, false);
  ASSERT_TRUE(c->Generate());
  const std::size_t welds = weldIndexes(c->idc).size();
  ud->vectors["SecondaryNormalA"] = {1, 0, 0};  // square to the column's axis (world z)
  c->bFlag = -1;
  int32_t index = 16;
  try {
    c->WeldForBentType(c->IdSlave, c->UpperCleatId, 10, 6, c->idc, *c->ConObjUD, true, false, 0, index);
    ADD_FAILURE() << "no error";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), 11);
  }
  EXPECT_EQ(weldIndexes(c->idc).size(), welds);
  // Along the column axis the corners move by -h (the channel's height, 300) whichever way the normal points.
  for (const Vector3 n : {Vector3{0, 0, 1}, Vector3{0, 0, -1}}) {
    ud->vectors["SecondaryNormalA"] = n;
    c->WeldForBentType(c->IdSlave, c->UpperCleatId, 10, 6, c->idc, *c->ConObjUD, true, false, 0, index);
    const auto& w = *object(generated(c->idc, hostsim::ObjectType::Weld).back()).weld;
    EXPECT_NEAR(w.points[0][2], 2150 - 300, 1e-9) << n[2];
  }
  c->bFlag = 0;
}

}  // namespace bcwtest
