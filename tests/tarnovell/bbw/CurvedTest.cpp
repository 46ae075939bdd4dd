// Curved members: generation takes its geometry from the solver (scripted here as for a square pair), builds folded
// cleats, falls back to four-point welds, refuses a cleat size the solver rejects; and the older builders.
#include "tests/tarnovell/bbw/BBWFixture.h"

#include "host/PvexDocument.h"
#include "host/PvexUcs.h"
#include "hostsim/ZeLMConnectionSolverImpl.h"
#include "hostsim/ZeLMStructureServiceImpl.h"

namespace bbwtest {
namespace {

// Counts every part added to a connection.
class CountingAdds : public hostsim::ZeLMStructureServiceImpl {
 public:
  using hostsim::ZeLMStructureServiceImpl::ZeLMStructureServiceImpl;
  std::vector<int32_t> added;
  void AddPartToConnection(int32_t idc, int32_t partId) override {
    added.push_back(partId);
    hostsim::ZeLMStructureServiceImpl::AddPartToConnection(idc, partId);
  }
};

class Curved : public BBWTest {
 protected:
  int32_t curvedMain = 0;
  std::shared_ptr<clZELM_ConAngBBW> c;
  std::shared_ptr<hostsim::ZeLMConnectionSolverImpl> solver;
  std::shared_ptr<CountingAdds> counting;

  void SetUp() override {
    BBWTest::SetUp();
    hostsim::MemberRecord m = host.model().member(mainBeam);
    m.bulge = 0.05;
    curvedMain = host.model().createMember(m);
    c = connection(curvedMain, secondary);
    c->ctTypAng->Text(com::Variant("FL 10x120"));
    c->cttxtLen2Ang->SetNumericValue(com::Variant(90.0), -1);
    counting = std::make_shared<CountingAdds>(host);
    c->struct_ = counting;
    solver = std::dynamic_pointer_cast<hostsim::ZeLMConnectionSolverImpl>(c->ConObj);
    // The square pair as the solver would describe it at the main web (y −4.3), the secondary web ±3.55 about x 3000.
    auto& v = solver->vectors;
    v["ReferencePoint"] = {3000, -4.3, 0};
    v["ConnectionPoint"] = {2996.45, -4.3, 0};
    v["CounterPoint"] = {3003.55, -4.3, 0};
    v["OffsetDirection"] = {0, 0, 1};
    v["FitNormal"] = {0, 1, 0};
    v["MainFaceNormal"] = {0, 1, 0};
    v["MainFacePoint"] = {3000, -4.3, 0};
    v["RightFaceNormal"] = {-1, 0, 0};
    v["LeftFaceNormal"] = {-1, 0, 0};
    v["LevelPoint2"] = {3000, -100, 0};
    v["LevelPoint3"] = {3100, -4.3, 0};
    for (const char* side : {"Left", "Right"}) {
      const double sx = std::string(side) == "Left" ? -1 : 1;
      const double x = 3000 + sx * 3.55;
      v[std::string("Secondary") + side + "LegNormal"] = {sx, 0, 0};
      v[std::string("Secondary") + side + "LegDirection"] = {0, -1, 0};
      v[std::string("Secondary") + side + "LegWidthDirection"] = {0, 0, 1};
      v[std::string("Secondary") + side + "LegPoint1"] = {x, -4.3, 0};
      v[std::string("Secondary") + side + "LegPoint2"] = {x, -94.3, 0};
      v[std::string("Main") + side + "LegNormal"] = {0, -1, 0};
      v[std::string("Main") + side + "LegWidthDirection"] = {0, 0, 1};
      v[std::string("Main") + side + "LegPoint1"] = {x, -4.3, 0};
      v[std::string("Main") + side + "LegPoint2"] = {x + sx * 90, -4.3, 0};
    }
    ASSERT_EQ(c->PreGenerateCheck(), 0);
    solver->calls.clear();
  }
};

TEST_F(Curved, BuildsFoldedCleatsAddedOnceWithWeldsOrTheirFallbacks) {
  cleats(*c, true, true);
  option(*c, c->ctWeldBoth);
  ASSERT_TRUE(c->Generate());
  ASSERT_NE(c->RightCleatId, 0);
  ASSERT_NE(c->LeftCleatId, 0);
  for (int32_t cleat : {c->RightCleatId, c->LeftCleatId}) {
    EXPECT_EQ(std::count(counting->added.begin(), counting->added.end(), cleat), 1);
    EXPECT_EQ(object(cleat).member->section, "FL 10x120");
  }
  EXPECT_EQ(object(c->RightCleatId).member->extra.at("partIndex"), 2);
  EXPECT_EQ(object(c->LeftCleatId).member->extra.at("partIndex"), 3);
  // Each weld is placed, by contact or from the solver's corners (its code then 4 more).
  std::vector<int32_t> codes;
  for (int32_t id : generated(c->idc, hostsim::ObjectType::Weld)) {
    const hostsim::WeldRecord& w = *object(id).weld;
    codes.push_back(w.creator == "CreateWeld" ? w.index : w.index - 4);
  }
  std::sort(codes.begin(), codes.end());
  EXPECT_EQ(codes, (std::vector<int32_t>{7, 8, 9, 10}));
  // The end fit went to the solver, with the fit normal turned towards the main face.
  EXPECT_NE(std::find(solver->calls.begin(), solver->calls.end(),
                      "FitSecondary " + std::to_string(secondary) + " " + std::to_string(c->idc)),
            solver->calls.end());
}

TEST_F(Curved, SolutionOfAnotherPairIsClearedWhenEitherMemberDiffers) {
  solver->SetResolveFlag(true);
  solver->Solve(curvedMain, mainBeam, 1, -1);  // same main member, another secondary
  solver->calls.clear();
  ASSERT_TRUE(c->Generate());
  ASSERT_GE(solver->calls.size(), 2u);
  EXPECT_EQ(solver->calls[0], "Clear");
  EXPECT_EQ(solver->calls[1], "SetCleatLength 200");
}

TEST_F(Curved, RejectedCleatSizeBuildsNothing) {
  solver->checkResult = false;
  const auto before = host.model().ids();
  EXPECT_FALSE(c->Generate());
  EXPECT_EQ(host.model().ids(), before);
  EXPECT_NE(printed().find("Incorrect data"), std::string::npos);
  EXPECT_EQ(c->idc, 0);
  // Apply then stores and saves nothing either.
  c->onApply();
  EXPECT_EQ(host.model().ids(), before);
  EXPECT_FALSE(host.model().typeDefaults.count("Tarnovell#TarnovellBBW") &&
               host.model().typeDefaults.at("Tarnovell#TarnovellBBW").saved);
}

TEST_F(Curved, OptimalAngleOfSquareMembersIsARightAngleAndIgnoresTangentSense) {
  const double a = c->CountOptimalAngle({0, 0, 0}, {0, 0, 0}, {0, 100, 0}, {100, 0, 0}, {0, 1, 0}, {1, 0, 0});
  EXPECT_NEAR(a, 2 * std::atan(1.0), 1e-12);
  EXPECT_NEAR(c->CountOptimalAngle({0, 0, 0}, {0, 0, 0}, {0, 100, 0}, {100, 0, 0}, {0, -1, 0}, {-1, 0, 0}), a, 1e-12);
}

TEST_F(Curved, SideCodesOtherThanThreeAndFourBuildNoCleat) {
  EXPECT_EQ(c->addCleatForBentProfile("FL 10x120", 200, "", curvedMain, secondary, 5), 0);
  EXPECT_TRUE(counting->added.empty());
}

// ---- the older builders on straight members ----

TEST_F(BBWTest, OlderBuilderCentresARolledAngleOnTheCornerAndProjectsPoints) {
  auto c = connection(mainBeam, secondary);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  ASSERT_TRUE(c->Generate());
  const Plane4 web{0, -1, 0, -4.3}, side{1, 0, 0, -3003.55}, level{0, 0, 1, 0};
  const int32_t id = c->addCleat(web, side, level, "L 80x8", 200, "", mainBeam, secondary, 4);
  ASSERT_NE(id, 0);
  const hostsim::MemberRecord& m = *object(id).member;
  EXPECT_EQ(m.extra.at("partIndex"), 2);
  EXPECT_NEAR(std::fabs(m.start[2] - m.end[2]), 200, 1e-9);
  EXPECT_NEAR((m.start[2] + m.end[2]) / 2, 0, 1e-9);
  const Point3 p = c->Project_point({10, 20, 30}, level);
  EXPECT_NEAR(p[2], 0, 1e-12);
  EXPECT_NEAR(p[0], 10, 1e-12);
}

TEST_F(BBWTest, ProfileLaidOutInATemporarySystemRestoresTheActiveOne) {
  auto c = connection(mainBeam, secondary);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  auto before = gActiveDoc->ActiveUcs();
  Vector3 normal{0, 0.999995, 0.0031}, direct{1, 0, 0};
  c->CreateLProfile("L 80x8", {100, 200, 300}, normal, direct, 500, "S235");
  EXPECT_EQ(normal, c->MasterY);  // within 0.01 rad of the main beam's y axis: snapped to it
  EXPECT_EQ(gActiveDoc->ActiveUcs(), before);
}

}  // namespace
}  // namespace bbwtest
