// Plates folded into an angle: where the creation point and directions put the legs, the part's frame and
// definition points, which leg holds a point, welds to either leg, and refused arguments.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/ZeLMProfileGeometryImpl.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "tests/support/ModelFixtures.h"

namespace {

using host::Point3;
constexpr double kPi = std::numbers::pi;

void expectPoint(const Point3& got, const Point3& want, const char* what) {
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], 1e-9) << what << " [" << k << "]";
}

using testsupport::dot;
Point3 sub(const Point3& a, const Point3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

class FoldedAngle : public ::testing::Test {
 protected:
  hostsim::Host host;
  hostsim::ZeLMStructureServiceImpl s{host};

  int32_t addMember(const std::string& section, Point3 a, Point3 b) {
    return testsupport::addMember(host, section, a, b);
  }
  // A BFL 8x90 cleat against the web of a HEA 300 along world X (web face y = 4.25) and the web of an IPE 200
  // along world Y at x 3000 (web face x = 3002.8): created at the free edge of the leg on the main web, at
  // mid-thickness and at the cleat level z 45, the width direction pointing from that edge towards the bend.
  int32_t cleat() {
    return s.CreateFoldedAngle("BFL 8x90", {3122.8, 8.25, 45}, {0, 1, 0}, {-1, 0, 0}, 120, 120, 12, kPi / 2, 0,
                               "S235", "", 3);
  }
  const hostsim::MemberRecord& record(int32_t id) const { return *host.model().get(id).member; }
};

TEST_F(FoldedAngle, LegsRunFromTheHeelLineAndTheWidthIsCentredOnTheCreationPoint) {
  const hostsim::FoldRecord& f = *record(cleat()).fold;
  const auto heel = hostsim::foldHeelLine(f);
  expectPoint(heel[0], {3002.8, 4.25, 0}, "heel line start");
  expectPoint(heel[1], {3002.8, 4.25, 90}, "heel line end");
  const auto mainEdge = hostsim::foldFreeEdge(f, 0), webEdge = hostsim::foldFreeEdge(f, 1);
  expectPoint(mainEdge[0], {3122.8, 4.25, 0}, "free edge on the main web");
  expectPoint(webEdge[1], {3002.8, 124.25, 90}, "free edge on the secondary web");
  expectPoint(f.legs[0].inward, {0, 1, 0}, "leg 0's material off the main web");
  expectPoint(f.legs[1].inward, {1, 0, 0}, "leg 1's material off the secondary web");
  EXPECT_DOUBLE_EQ(f.thickness, 8);
  EXPECT_DOUBLE_EQ(f.width, 90);

  // Points on both outer faces belong to their legs; points beside the plate to none.
  struct Probe {
    Point3 p;
    int leg;
  } probes[] = {{{3032.8, 4.25, 68}, 0}, {{3122.8, 12.25, 0}, 0}, {{3002.8, 94.25, 22}, 1},
                {{3010.8, 124.25, 90}, 1}, {{3050, 20, 45}, -1}, {{3050, 4.25, 95}, -1},
                {{3130, 4.25, 45}, -1},   {{3002.8, 130, 45}, -1}};
  for (const Probe& pr : probes)
    EXPECT_EQ(hostsim::foldLegContaining(f, pr.p, 1e-6), pr.leg) << pr.p[0] << " " << pr.p[1] << " " << pr.p[2];
  // A bolt through the secondary web and both cleats crosses leg 1 from either side.
  EXPECT_TRUE(hostsim::foldLegCrossedBy(f, 1, {2997.2, 64.25, 45}, {1, 0, 0}));
  EXPECT_FALSE(hostsim::foldLegCrossedBy(f, 0, {2997.2, 64.25, 45}, {1, 0, 0}));
}

TEST_F(FoldedAngle, PartFrameIsTheFirstLegsAndTheLastDefinitionPointsGiveTheOtherLeg) {
  const int32_t id = cleat();
  hostsim::ZeLMProfileGeometryImpl g(host);
  g.Load(id, 0);
  expectPoint(g.StartPoint(), {3122.8, 8.25, 45}, "start point");
  const host::Plane4 p0 = g.Plane(0), p1 = g.Plane(1), p2 = g.Plane(2);
  expectPoint({p0[0], p0[1], p0[2]}, {-1, 0, 0}, "x towards the bend");
  expectPoint({p1[0], p1[1], p1[2]}, {0, 0, 1}, "y along the width");
  expectPoint({p2[0], p2[1], p2[2]}, {0, 1, 0}, "z the leg's normal");
  const std::vector<Point3>& path = record(id).path;
  ASSERT_EQ(path.size(), 3u);
  expectPoint(path[1], {3006.8, 8.25, 45}, "bend on the mid-planes");
  expectPoint(path[2], {3006.8, 124.25, 45}, "free edge of the other leg");
}

// For any opening the two outer faces meet on the heel line and the bend lies half a thickness inside both.
TEST_F(FoldedAngle, OpeningsKeepBothLegsOnTheHeelLine) {
  for (const double deg : {60.0, 90.0, 120.0, 180.0}) {
    SCOPED_TRACE(deg);
    const double a = deg * kPi / 180;
    const int32_t id = s.CreateFoldedAngle("BFL 10x140", {0, 5, 0}, {0, 1, 0}, {1, 0, 0}, 80, 100, 10, a, 0, "", "",
                                           2);
    const hostsim::MemberRecord& r = record(id);
    const hostsim::FoldRecord& f = *r.fold;
    expectPoint(f.heel, {100, 0, 0}, "heel");
    expectPoint(f.legs[1].direction, {std::cos(a) * -1, std::sin(a), 0}, "leg 1 at the opening from leg 0");
    EXPECT_NEAR(dot(f.legs[1].direction, f.legs[1].inward), 0, 1e-12);
    for (int leg = 0; leg < 2; ++leg)
      EXPECT_NEAR(dot(sub(r.path[1], f.heel), f.legs[leg].inward), 5, 1e-9) << "leg " << leg;
  }
}

TEST_F(FoldedAngle, EachLegWeldsToTheMemberItLiesOn) {
  const int32_t main = addMember("HEA 300", {0, 0, 0}, {6000, 0, 0});
  // Cut back 100 from the main web, the secondary beam reaches only the leg along its web.
  const int32_t sec = addMember("IPE 200", {3000, 5000, 45}, {3000, 100, 45});
  const int32_t far = addMember("IPE 200", {3400, 5000, 45}, {3400, 4.25, 45});
  const int32_t id = cleat();
  EXPECT_GT(s.CreateWeld(main, id, 1, 4, 0, 0, 8), 0);
  EXPECT_GT(s.CreateWeld(id, sec, 1, 4, 0, 0, 10), 0);
  EXPECT_EQ(s.CreateWeld(id, far, 1, 4, 0, 0, 10), 0);
}

TEST_F(FoldedAngle, RefusedArgumentsLeaveTheModelAsItWas) {
  struct Case {
    const char* name;
    std::string section;
    Point3 d1, d2;
    double l1, angle;
  } cases[] = {
      {"ParallelDirections", "BFL 8x90", {1, 0, 0}, {-2, 0, 0}, 120, kPi / 2},
      {"NoDirection", "BFL 8x90", {0, 1, 0}, {0, 0, 0}, 120, kPi / 2},
      {"NoOpening", "BFL 8x90", {0, 1, 0}, {-1, 0, 0}, 120, 0},
      {"OpeningBeyondFlat", "BFL 8x90", {0, 1, 0}, {-1, 0, 0}, 120, 3.2},
      {"LegShorterThanTheBend", "BFL 8x90", {0, 1, 0}, {-1, 0, 0}, 6, kPi / 3},
      {"UnknownSection", "BFL 1x1", {0, 1, 0}, {-1, 0, 0}, 120, kPi / 2},
  };
  const auto before = host.model().ids();
  for (const Case& c : cases)
    EXPECT_THROW(s.CreateFoldedAngle(c.section, {0, 0, 0}, c.d1, c.d2, c.l1, 120, 12, c.angle, 0, "", "", 2),
                 com::ComError)
        << c.name;
  EXPECT_EQ(host.model().ids(), before);
}

}  // namespace
