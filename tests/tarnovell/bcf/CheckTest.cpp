// The check of a picked column and beam: the angle windows, the beam end at the column, the bent pair's solvers,
// the beam's size as it meets the column for the dialog, and the column face a straight beam is cut at.
#include <cmath>

#include "BCFFixture.h"
#include "host/ZeLMConnectionSolver.h"
#include "hostsim/ZeLMConnectionSolverImpl.h"

namespace bcftest {

namespace {

double rad(double deg) { return deg * kPi / 180; }

}  // namespace

class BCFCheckTest : public BCFTest {
 protected:
  // A beam ending on the column's +X flange face at the height of 2000, coming along the unit direction d (its
  // local x), turned about its axis by `rotation`.
  int32_t beamAlong(const host::Vector3& d, double rotation = 0) {
    const host::Point3 end{150, 0, 2000};
    const host::Point3 start{end[0] - 3000 * d[0], end[1] - 3000 * d[1], end[2] - 3000 * d[2]};
    return addMember("IPE 300", start, end, rotation);
  }
};

TEST_F(BCFCheckTest, AngleWindowsAreInclusiveAsStated) {
  struct Case {
    const char* name;
    host::Vector3 d;
    double rotation;
    int16_t result, disableUp, disableOld, rightAngle;
  };
  const double a = kPi / 2 - 0.0101;  // just below π/2 − 0.01 from the column axis
  // A beam sloped onto the flange is taken down to 15 degrees from the column's axis (and up from 165), with bent
  // flange cleats only.
  const Case cases[] = {
      {"square", {-1, 0, 0}, 0, 0, 0, 0, -1},
      {"just inside the square window", {-std::sin(kPi / 2 - 0.0099), 0, std::cos(kPi / 2 - 0.0099)}, 0, 0, 0, 0, -1},
      {"just below the square window", {-std::sin(a), 0, std::cos(a)}, 0, 0, -1, 0, 0},
      {"16 deg from the column axis", {-std::sin(rad(16)), 0, std::cos(rad(16))}, 0, 0, -1, 0, 0},
      {"14 deg from the column axis", {-std::sin(rad(14)), 0, std::cos(rad(14))}, 0, 1, -1, 0, 0},
      {"164 deg", {-std::sin(rad(164)), 0, std::cos(rad(164))}, 0, 0, -1, 0, 0},
      {"166 deg", {-std::sin(rad(166)), 0, std::cos(rad(166))}, 0, 1, -1, 0, 0},
      {"turned 90 deg about its axis", {-1, 0, 0}, kPi / 2, 1, 0, 0, 0},
      {"turned 74.9 deg", {-1, 0, 0}, rad(74.9), 0, 0, -1, -1},
      {"turned 105.1 deg", {-1, 0, 0}, rad(105.1), 0, 0, -1, -1},
      {"turned 76 deg", {-1, 0, 0}, rad(76), 1, 0, 0, 0},
      {"turned 0.05", {-1, 0, 0}, 0.05, 0, 0, 0, -1},
      {"turned pi - 0.05", {-1, 0, 0}, kPi - 0.05, 0, 0, 0, -1},
      {"turned 0.06", {-1, 0, 0}, 0.06, 0, 0, -1, -1},
      {"skewed 20 deg in plan", {-std::cos(rad(20)), std::sin(rad(20)), 0}, 0, 0, 0, -1, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto c = connection(column, beamAlong(k.d, k.rotation));
    EXPECT_EQ(c->PreGenerateCheck(), k.result);
    EXPECT_EQ(c->DisableUpProfile, k.disableUp);
    if (k.result == 0) {
      EXPECT_EQ(c->DisableOldVersion, k.disableOld);
      EXPECT_EQ(c->bRightAngle, k.rightAngle);
      EXPECT_TRUE(c->Qualified);
    } else {
      EXPECT_FALSE(c->Qualified);
    }
  }
  // A geometric rejection prints nothing of its own.
  EXPECT_EQ(printed(), "");
}

TEST_F(BCFCheckTest, BeamEndAtTheColumnIsJudgedFromEitherEndAndFromTheColumnEndWhenTheOriginsMeet) {
  auto ending = connection(column, beam);
  ASSERT_EQ(ending->PreGenerateCheck(), 0);
  EXPECT_EQ(ending->SecStartAtMain, 0);
  double dH = 0;
  EXPECT_EQ(ending->GetConData(dH), -1);
  EXPECT_NEAR(dH, 300, 1e-9);

  auto starting = connection(column, addMember("IPE 300", {150, 0, 2000}, {3000, 0, 2000}));
  ASSERT_EQ(starting->PreGenerateCheck(), 0);
  EXPECT_EQ(starting->SecStartAtMain, -1);

  auto onOrigin = connection(column, addMember("IPE 300", {0, 0, 0}, {3000, 0, 0}));
  ASSERT_EQ(onOrigin->PreGenerateCheck(), 0);
  EXPECT_EQ(onOrigin->SecStartAtMain, -1);
}

TEST_F(BCFCheckTest, FaceOfTheCutFollowsTheAngleAndTheEndAtTheColumnWithARightAngleTakenAsAcute) {
  struct Case {
    double angle;
    bool start;
    int16_t face;
  };
  const Case cases[] = {{1.0, true, 3}, {2.0, false, 3}, {2.0, true, 0}, {1.0, false, 0},
                        {kPi / 2, true, 3}, {kPi / 2, false, 0}};
  for (const Case& k : cases)
    EXPECT_EQ(clZELM_ConAngBCF::FaceIndex(k.angle, k.start, kPi), k.face) << k.angle << " " << k.start;
}

TEST_F(BCFCheckTest, BeamSizeAtTheColumnIsStretchedBySlopeAndSkewAndPositiveFromEitherFlange) {
  struct Case {
    const char* name;
    int32_t beam;
    double h, w;
  };
  const Case cases[] = {
      {"square", beam, 300, 150},
      {"sloped 30 deg", beamAlong({-std::cos(rad(30)), 0, -std::sin(rad(30))}), 300 / std::cos(rad(30)), 150},
      {"skewed 20 deg", beamAlong({-std::cos(rad(20)), std::sin(rad(20)), 0}), 300, 150 / std::cos(rad(20))},
      {"from the column's -z side", addMember("IPE 300", {-3000, 0, 2000}, {-150, 0, 2000}), 300, 150},
      {"beside the column", addMember("IPE 300", {3000, 2000, 2000}, {1000, 2000, 2000}), 300, 150},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto c = connection(column, k.beam);
    c->CountValueForNewControls();
    EXPECT_NEAR(c->AbsSlaveH, k.h, 1e-6);
    EXPECT_NEAR(c->AbsSlaveW, k.w, 1e-6);
  }
}

TEST_F(BCFCheckTest, BentPairSolvesBothSolversInOrderAndRefusalPromptsError1) {
  {
    hostsim::MemberRecord m;
    m.section = "HEB 300";
    m.start = {0, 0, 0};
    m.end = {0, 0, 4000};
    m.bulge = 50;  // a curved column
    column = host.model().createMember(m);
  }
  {
    auto c = connection(column, beam);
    auto* lr = dynamic_cast<hostsim::ZeLMConnectionSolverImpl*>(c->LeftRightConObj.get());
    auto* ud = dynamic_cast<hostsim::ZeLMConnectionSolverImpl*>(c->UpDownConObj.get());
    ASSERT_TRUE(lr && ud);
    ASSERT_EQ(c->PreGenerateCheck(), 0);
    EXPECT_EQ(gFirstSide, -1);
    EXPECT_EQ(gSecondSide, 0);
    ASSERT_FALSE(lr->calls.empty());
    EXPECT_EQ(lr->calls.front(), "Solve " + std::to_string(column) + " " + std::to_string(beam) + " 3 -1");
    EXPECT_EQ(ud->calls.front(), "Solve " + std::to_string(column) + " " + std::to_string(beam) + " 1 -1");
    for (int16_t f : {c->DisableUpProfile, c->DisableOldVersion, c->LeftPlate, c->UpPlate}) EXPECT_EQ(f, -1);
    EXPECT_NEAR(lr->mainHeight, 300, 1e-9);
    EXPECT_NEAR(ud->mainHeight, 300, 1e-9);
  }
  for (bool leftRightRefuses : {true, false}) {
    auto c = connection(column, beam);
    auto* lr = dynamic_cast<hostsim::ZeLMConnectionSolverImpl*>(c->LeftRightConObj.get());
    auto* ud = dynamic_cast<hostsim::ZeLMConnectionSolverImpl*>(c->UpDownConObj.get());
    (leftRightRefuses ? lr : ud)->solveResult = false;
    EXPECT_EQ(c->PreGenerateCheck(), 1);
    EXPECT_FALSE(c->Qualified);
    // The up/down solver is not asked once the left/right one refused.
    EXPECT_EQ(ud->calls.empty(), leftRightRefuses);
  }
  EXPECT_NE(host.transcriptText(hostsim::Channel::Prompt).find(
                "Selected profiles does not meet criteria of this type of connection."),
            std::string::npos);
}

}  // namespace bcftest

namespace bcftest {

class BCFBentTest : public WithCurvedColumn<BCFCheckTest> {
 protected:
  static int count(const std::vector<std::string>& calls, const std::string& prefix) {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
  }
};

TEST_F(BCFBentTest, RefusedSizesPrintIncorrectDataAndTouchNothing) {
  for (bool webRefused : {true, false}) {
    SCOPED_TRACE(webRefused);
    auto c = connection(curvedColumn, beam);
    cleats(*c, true, false, false, false);
    ASSERT_EQ(c->PreGenerateCheck(), 0);
    auto& lr = solver(c->LeftRightConObj);
    auto& ud = solver(c->UpDownConObj);
    (webRefused ? lr : ud).checkResult = false;
    lr.calls.clear();
    ud.calls.clear();
    EXPECT_FALSE(c->Generate());
    EXPECT_NE(printed().find("Incorrect data"), std::string::npos);
    EXPECT_TRUE(host.model().ids(hostsim::ObjectType::Connection).empty());
    EXPECT_FALSE(lr.ResolveFlag());
    // A refused web size leaves the flange sizes unchecked.
    EXPECT_EQ(count(ud.calls, "CheckCleatSize"), webRefused ? 0 : 1);
  }
}

TEST_F(BCFBentTest, AcceptedSizesHoldOnlyForTheirPairAndTheirSizes) {
  auto c = connection(curvedColumn, beam);
  cleats(*c, true, false, false, false);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  auto& lr = solver(c->LeftRightConObj);
  auto& ud = solver(c->UpDownConObj);
  lr.calls.clear();
  ASSERT_TRUE(c->PrepareBentSolvers());
  EXPECT_EQ(count(lr.calls, "CheckCleatSize"), 1);
  EXPECT_TRUE(lr.ResolveFlag());

  // The same pair and sizes: no second check, the sizes solved again.
  lr.calls.clear();
  ASSERT_TRUE(c->PrepareBentSolvers());
  EXPECT_EQ(count(lr.calls, "CheckCleatSize"), 0);
  EXPECT_EQ(count(lr.calls, "Solve"), 2);

  // Sizes edited since: checked again, and refused now.
  set(c->ctLenFlAng, 500);
  lr.checkResult = false;
  lr.calls.clear();
  EXPECT_FALSE(c->PrepareBentSolvers());
  EXPECT_EQ(count(lr.calls, "CheckCleatSize"), 1);

  // Another beam with the accepted sizes: checked again, and the old solution cleared.
  set(c->ctLenFlAng, 120);
  lr.checkResult = true;
  ASSERT_TRUE(c->PrepareBentSolvers());
  const int32_t beam2 = addMember("IPE 300", {3000, 0, 3000}, {150, 0, 3000});
  c->IdSlave = beam2;
  lr.calls.clear();
  ud.calls.clear();
  ASSERT_TRUE(c->PrepareBentSolvers());
  EXPECT_EQ(count(lr.calls, "CheckCleatSize"), 1);
  EXPECT_GE(count(lr.calls, "Clear"), 1);
  EXPECT_EQ(ud.MainMemberId(), curvedColumn);
  EXPECT_EQ(ud.SecondaryMemberId(), beam2);
}

}  // namespace bcftest
