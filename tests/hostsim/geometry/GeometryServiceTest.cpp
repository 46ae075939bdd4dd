// The geometry service's vector and plane operations, and the coordinate system's two matrix forms.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "hostsim/Host.h"
#include "hostsim/ZeLMCoordSystemImpl.h"
#include "hostsim/ZeLMGeometryServiceImpl.h"

namespace {

using host::Plane4;
using host::Point3;

// The streamed index names the coordinate that differs.
void expectNear(const Point3& a, const Point3& b) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 1e-12) << i;
}

class GeometryServiceTest : public ::testing::Test {
 protected:
  hostsim::Host host;
  // Must stay declared after host: members are initialised in order of declaration, and the
  // service is built from it.
  hostsim::ZeLMGeometryServiceImpl g{host};
};

TEST_F(GeometryServiceTest, PlaneThroughThreePointsHasUnitNormalByTheRightHandRule) {
  // The normal is (second - first) x (third - first), here Y x Z = X. Swapping the last two points
  // would turn it round.
  const Plane4 p = g.PlaneThroughThreePoints({0, 0, 0}, {0, 1, 0}, {0, 0, 1});
  EXPECT_NEAR(p[0], 1, 1e-12);
  EXPECT_NEAR(p[3], 0, 1e-12);
  const Plane4 q = g.PlaneThroughThreePoints({0, 0, 5}, {3, 0, 5}, {0, 7, 5});
  EXPECT_NEAR(q[2], 1, 1e-12);
  EXPECT_NEAR(q[3], -5, 1e-12);
  // Points on one line span no plane, so the call throws instead of returning a zero normal.
  EXPECT_THROW(g.PlaneThroughThreePoints({0, 0, 0}, {1, 1, 1}, {2, 2, 2}), com::ComError);
}

TEST_F(GeometryServiceTest, PlaneThroughPointKeepsTheGivenNormal) {
  const Plane4 p = g.PlaneThroughPoint({1, 2, 3}, {0, 0, -2});
  // The normal is not scaled to unit length, and the offset is minus normal times point: -(-2 * 3)
  // = 6.
  EXPECT_EQ(p, (Plane4{0, 0, -2, 6}));
}

TEST_F(GeometryServiceTest, DistancesAndFeetOfPlanes) {
  const Plane4 p{0, 0, 2, -10};  // z = 5, normal not unit
  // The distance is signed and divided by the normal's length: (2 * 8 - 10) / 2 = 3, and below the
  // plane (2 * 1 - 10) / 2 = -4.
  EXPECT_NEAR(g.PointPlaneDistance(p, {1, 1, 8}), 3, 1e-12);
  EXPECT_NEAR(g.PointPlaneDistance(p, {1, 1, 1}), -4, 1e-12);
  expectNear(g.PointOnPlane(p), {0, 0, 5});
  EXPECT_THROW(g.PointOnPlane({0, 0, 0, 1}), com::ComError);
}

TEST_F(GeometryServiceTest, IntersectThreePlanesAndItsDegenerateCase) {
  expectNear(g.IntersectThreePlanes({1, 0, 0, -1}, {0, 1, 0, -2}, {0, 0, 1, -3}), {1, 2, 3});
  expectNear(g.IntersectPlanes({1, 1, 0, -2}, {1, -1, 0, 0}, {0, 0, -1, 4}), {1, 1, 4});
  // The first two planes are parallel, so there is no single common point.
  EXPECT_THROW(g.IntersectThreePlanes({1, 0, 0, 0}, {2, 0, 0, 5}, {0, 0, 1, 0}), com::ComError);
}

TEST_F(GeometryServiceTest, VectorsTable) {
  expectNear(g.VectorBetween({1, 1, 1}, {1, 1, 4}), {0, 0, 1});
  expectNear(g.VectorBetween({2, 2, 2}, {2, 2, 2}), {0, 0, 0});
  expectNear(g.Normalize({3, 0, 4}), {0.6, 0, 0.8});
  // A zero vector normalizes to zero without an error, whereas AngleBetween refuses one.
  expectNear(g.Normalize({0, 0, 0}), {0, 0, 0});
  expectNear(g.CrossProduct({2, 0, 0}, {0, 3, 0}), {0, 0, 6});
  // Only the plane's normal counts when a vector is projected: its length 5 and the offset 1 leave
  // the result unchanged.
  expectNear(g.ProjectOnPlane({1, 2, 3}, {0, 0, 5, 1}), {1, 2, 0});
  // Nearly opposite vectors: an arc cosine would round the 1e-9 away and return pi, far outside
  // the 1e-15 allowed.
  EXPECT_NEAR(g.AngleBetween({1, 0, 0}, {-1, 1e-9, 0}), std::atan2(1e-9, -1), 1e-15);
  EXPECT_NEAR(g.AngleBetween({1, 0, 0}, {0, 0, 4}), std::atan(1.0) * 2, 1e-15);
  EXPECT_THROW(g.AngleBetween({0, 0, 0}, {1, 0, 0}), com::ComError);
}

TEST_F(GeometryServiceTest, MemberFrameConversionsRoundTrip) {
  hostsim::MemberRecord rec;
  rec.section = "IPE 300";
  rec.start = {100, 200, 300};
  rec.end = {100, 1200, 300};  // along world Y
  const int32_t a = host.model().createMember(rec);
  rec.start = {0, 0, 0};
  rec.end = {0, 0, 1000};  // vertical
  const int32_t b = host.model().createMember(rec);
  // The last argument 0 converts a point, origin included; -1 converts a direction, which is only
  // turned. Local x runs along the member, here world Y.
  expectNear(g.FromMemberLocal(a, {10, 0, 0}, 0), {100, 210, 300});
  expectNear(g.FromMemberLocal(a, {10, 0, 0}, -1), {0, 10, 0});
  const Point3 w{7, -3, 11};
  const Point3 inB = g.MemberToMember(a, b, g.ToMemberLocal(a, w, 0), 0);
  expectNear(inB, g.ToMemberLocal(b, w, 0));
  const Plane4 local{0, 0, 1, -50};  // 50 up the web of a
  const Plane4 world = g.PlaneToWorld(a, local);
  // The member's axis lies at z = 300, so a plane 50 above it is z = 350, with the offset -350.
  EXPECT_NEAR(world[2], 1, 1e-12);
  EXPECT_NEAR(world[3], -350, 1e-12);
  const Plane4 back = g.PlaneToLocal(a, world);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(back[i], local[i], 1e-12);
}

TEST(CoordSystem, MatrixIsRowFormAndSetMatrixTakesColumnForm) {
  hostsim::ZeLMCoordSystemImpl cs;
  // The second axis need not be square to the first: (1, 5, 0) loses its part along Y and becomes
  // (1, 0, 0). The third is their cross product, Y x X = -Z.
  cs.SetFromAxes({1, 2, 3}, {0, 2, 0}, {1, 5, 0});
  const host::Matrix4 m = cs.Matrix();
  expectNear({m[0][0], m[0][1], m[0][2]}, {0, 1, 0});
  expectNear({m[1][0], m[1][1], m[1][2]}, {1, 0, 0});
  expectNear({m[2][0], m[2][1], m[2][2]}, {0, 0, -1});
  expectNear({m[3][0], m[3][1], m[3][2]}, {1, 2, 3});
  EXPECT_EQ(m[3][3], 1);

  host::Matrix4 col{};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) col[r][c] = m[c][r];
  // Built from the transposed matrix, this system must convert exactly as cs does; mixing up the
  // two forms would show in the next comparison.
  hostsim::ZeLMCoordSystemImpl other;
  other.SetMatrix(col);
  expectNear(other.ToWorld({1, 1, 1}, 0), cs.ToWorld({1, 1, 1}, 0));
  Point3 p{5, 5, 5};
  other.ToLocalInPlace(p, 0);
  expectNear(other.ToWorld(p, 0), {5, 5, 5});
  expectNear(cs.ToWorld({1, 0, 0}, -1), {0, 1, 0});  // a direction is turned, not moved
  EXPECT_THROW(cs.SetFromAxes({0, 0, 0}, {1, 0, 0}, {2, 0, 0}), com::ComError);
}

}  // namespace
