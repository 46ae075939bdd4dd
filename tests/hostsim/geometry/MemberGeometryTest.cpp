// Face planes, frames and extents of members against hand-computed values.
#include <gtest/gtest.h>

#include <cctype>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <vector>

#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/SectionTable.h"
#include "hostsim/ZeLMPartGeometryImpl.h"
#include "hostsim/ZeLMProfileGeometryImpl.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "tests/support/ErrorNumber.h"
#include "tests/support/ModelFixtures.h"

namespace {

using host::Plane4;
using host::Point3;

void expectPlane(const Plane4& got, const Plane4& want, const char* what) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << what << " coefficient " << i;
}

void expectPoint(const Point3& got, const Point3& want, double tol = 1e-9) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], tol) << "coordinate " << i;
}

using testsupport::addMember;

TEST(MemberGeometry, RolledIBeamAlongXHasOutwardFacesAndCorners) {
  hostsim::Host host;
  const int32_t id = addMember(host, "IPE 300", {0, 0, 0}, {5000, 0, 0});
  hostsim::ZeLMStructureServiceImpl s(host);
  const host::PlaneSet v = s.MemberVerticalPlanes(id), h = s.MemberHorizontalPlanes(id);
  expectPlane(v.plane(0), {0, -1, 0, -75}, "V0");
  expectPlane(v.plane(1), {0, -1, 0, -3.55}, "V1");
  expectPlane(v.plane(2), {0, 1, 0, -3.55}, "V2");
  expectPlane(v.plane(3), {0, 1, 0, -75}, "V3");
  expectPlane(h.plane(0), {0, 0, -1, -150}, "H0");
  expectPlane(h.plane(1), {0, 0, 1, 139.3}, "H1");
  expectPlane(h.plane(2), {0, 0, -1, 139.3}, "H2");
  expectPlane(h.plane(3), {0, 0, 1, -150}, "H3");
  // Plane sets hold plane j in column j.
  EXPECT_DOUBLE_EQ(v.P[1][2], 1.0);
  EXPECT_DOUBLE_EQ(v.P[3][1], -3.55);

  hostsim::ZeLMPartGeometryImpl part(host);
  part.BindId(id, 0);
  expectPoint(part.ExtentMin(), {0, -75, -150});
  expectPoint(part.ExtentMax(), {5000, 75, 150});
  expectPlane(part.FacePlane(3, 1), {0, 0, 1, -150}, "FacePlane is the H family");
  expectPlane(part.FaceItem(1, 1), {0, -1, 0, -3.55}, "FaceItem is the V family");
  hostsim::ZeLMProfileGeometryImpl prof(host);
  prof.Load(id, 0);
  expectPlane(prof.FacePlane(2), {0, 1, 0, -3.55}, "profile FacePlane is the V family");
  expectPlane(prof.Plane(1), {0, 1, 0, 0}, "Plane(1) through the origin");
}

TEST(MemberGeometry, VerticalColumnTakesWorldXAsDepthAndMapsCornersToWorld) {
  hostsim::Host host;
  const int32_t id = addMember(host, "HEB 200", {1000, 2000, 0}, {1000, 2000, 3000});
  hostsim::ZeLMStructureServiceImpl s(host);
  const host::Axes4x3 ax = s.MemberAxes(id);
  expectPoint(ax[0], {0, 0, 1});
  expectPoint(ax[2], {1, 0, 0});
  expectPoint(ax[1], {0, -1, 0});  // y = z × x keeps the frame right-handed
  hostsim::ZeLMPartGeometryImpl part(host);
  part.BindId(id, 0);
  expectPoint(part.MinPoint(), {900, 2100, 0});
  expectPoint(part.MaxPoint(), {1100, 1900, 3000});
  // Outer flange face on +z (world +X) is 100 from the axis.
  expectPlane(s.MemberHorizontalPlanes(id).plane(3), {1, 0, 0, -1100}, "H3");
}

// Idealised outlines: hand-computed centroids and the faces they put in place.
struct ShapeCase {
  const char* section;
  double vY, vPY, vZ, vPZ;  // extents from the reference line
  Plane4 v1, v2, h1, h2;    // web faces and inner faces, member along world X
};

class MemberShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MemberShapes, ExtentsAndFacesFollowTheIdealisedOutline) {
  const ShapeCase& c = GetParam();
  hostsim::Host host;
  const int32_t id = addMember(host, c.section, {0, 0, 0}, {1000, 0, 0});
  hostsim::ZeLMStructureServiceImpl s(host);
  Point3 p1{}, p2{}, p3{}, p4{};
  double vY = 0, vPY = 0, vZ = 0, vPZ = 0;
  s.MemberSectionGeometry(id, p1, p2, p3, p4, vY, vPY, vZ, vPZ);
  EXPECT_NEAR(vY, c.vY, 1e-6);
  EXPECT_NEAR(vPY, c.vPY, 1e-6);
  EXPECT_NEAR(vZ, c.vZ, 1e-6);
  EXPECT_NEAR(vPZ, c.vPZ, 1e-6);
  expectPoint(p4, {1000, 0, 0});
  const host::PlaneSet v = s.MemberVerticalPlanes(id), h = s.MemberHorizontalPlanes(id);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(v.plane(1)[i], c.v1[i], 1e-6) << "V1 " << i;
    EXPECT_NEAR(v.plane(2)[i], c.v2[i], 1e-6) << "V2 " << i;
    EXPECT_NEAR(h.plane(1)[i], c.h1[i], 1e-6) << "H1 " << i;
    EXPECT_NEAR(h.plane(2)[i], c.h2[i], 1e-6) << "H2 " << i;
  }
  // Missing faces repeat the nearest one.
  const std::string name = c.section;
  if (name.rfind("UPE", 0) == 0) expectPlane(v.plane(0), v.plane(1), "channel V0 = V1");
  if (name.rfind("L ", 0) == 0) expectPlane(h.plane(2), h.plane(3), "angle H2 = H3");
}

// UPE 200 (h 200, b 80, tw 6, tf 11): web 6×178 at y 3, flanges 2×80×11 at y 40 -> ey = 73604/2828.
// L 100x75x8: z-leg 8×100 at (4, 50), y-leg 67×8 at (41.5, 4) -> ey = 25444/1336, ez = 42144/1336.
constexpr double kChannelEy = 73604.0 / 2828.0;
constexpr double kAngleEy = 25444.0 / 1336.0;
constexpr double kAngleEz = 42144.0 / 1336.0;

INSTANTIATE_TEST_SUITE_P(
    Shapes, MemberShapes,
    ::testing::Values(
        ShapeCase{"IPE 300", 75, 75, 150, 150, {0, -1, 0, -3.55}, {0, 1, 0, -3.55}, {0, 0, 1, 139.3},
                  {0, 0, -1, 139.3}},
        ShapeCase{"UPE 200", 80 - kChannelEy, kChannelEy, 100, 100, {0, -1, 0, -kChannelEy},
                  {0, 1, 0, -(6 - kChannelEy)}, {0, 0, 1, 89}, {0, 0, -1, 89}},
        ShapeCase{"L 100x75x8", 75 - kAngleEy, kAngleEy, 100 - kAngleEz, kAngleEz, {0, -1, 0, -kAngleEy},
                  {0, 1, 0, -(8 - kAngleEy)}, {0, 0, 1, -(8 - kAngleEz)}, {0, 0, 1, -(100 - kAngleEz)}}),
    // Named after the section: a printed struct would put addresses in the name, which change from run to run.
    [](const ::testing::TestParamInfo<ShapeCase>& info) {
      std::string name;
      for (const char* p = info.param.section; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      return name;
    });

TEST(MemberGeometry, InsertionOffsetsPutAnAnglesHeelOnTheLine) {
  hostsim::Host host;
  hostsim::ZeLMStructureServiceImpl s(host);
  const int32_t id = s.CreateProfilePart("L 100x75x8", {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 200, 0, "S235", 2);
  double vY = 0, vPY = 0, vZ = 0, vPZ = 0, code = 0;
  s.SectionDimensionsByName("L 100x75x8", vY, vPY, vZ, vPZ, code);
  s.SetProfileOffsets(id, vPY, vPZ);
  hostsim::ZeLMPartGeometryImpl part(host);
  part.BindId(id, 0);
  expectPoint(part.ExtentMin(), {0, 0, 0}, 1e-9);
  expectPoint(part.ExtentMax(), {200, 75, 100}, 1e-9);
  EXPECT_EQ(code, 2);
}

// A family of planes read at once is, plane for plane and bit for bit, what the single-plane readers give, for members
// in an oblique position, turned, offset and in inch units.
TEST(MemberGeometry, PlaneFamiliesReadAtOnceAreTheSinglePlanes) {
  hostsim::Host host;
  const int32_t straight = addMember(host, "IPE 300", {0, 0, 0}, {5000, 0, 0});
  const int32_t oblique = addMember(host, "UPN 200", {10, 20, 30}, {1234.5, -987.25, 456.125});
  const int32_t angle = addMember(host, "L 80x8", {-300, 40, 7}, {-300, 2040, 1007});
  {
    hostsim::Model& m = host.model();
    auto& r = *m.edit(oblique).member;
    r.rotation = 0.7;
    r.offsetY = 12.5;
    r.offsetZ = -3.25;
    m.edit(angle).member->localZ = Point3{1, 0.3, 0.2};
  }
  for (int16_t units : {1, 0}) {
    host.setMeasurement(units);
    for (int32_t id : {straight, oblique, angle}) {
      SCOPED_TRACE(id);
      const hostsim::MemberGeometry g = hostsim::memberGeometry(host.model(), host.sectionTable(), id);
      const host::PlaneSet v = g.vPlanes(), h = g.hPlanes();
      for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(v.plane(j), g.vPlane(j));
        EXPECT_EQ(h.plane(j), g.hPlane(j));
      }
    }
  }
}

TEST(MemberGeometry, ZeroLengthAxisAndUnknownIdFail) {
  hostsim::Host host;
  const int32_t id = addMember(host, "IPE 300", {1, 1, 1}, {1, 1, 1});
  hostsim::ZeLMStructureServiceImpl s(host);
  EXPECT_THROW(s.MemberVerticalPlanes(id), com::ComError);
  EXPECT_THROW(s.MemberLength(999), com::ComError);
  hostsim::ZeLMPartGeometryImpl part(host);
  const int32_t good = addMember(host, "IPE 300", {0, 0, 0}, {10, 0, 0});
  part.BindId(good, 0);
  EXPECT_THROW(part.BindId(999, 0), com::ComError);
  EXPECT_EQ(part.MemberId(), good);  // a failed bind leaves the reader as it was
}

TEST(MemberGeometry, IntersectWithOrdersCrossingsFromTheMeetingFace) {
  hostsim::Host host;
  const int32_t column = addMember(host, "HEB 200", {0, 0, 0}, {0, 0, 3000});
  // A beam along −X ending against the column's flange face at x = 100, arriving from x = 2000.
  const int32_t beam = addMember(host, "IPE 300", {2000, 0, 1500}, {100, 0, 1500});
  const int32_t far = addMember(host, "IPE 300", {2000, 5000, 1500}, {3000, 5000, 1500});
  hostsim::ZeLMPartGeometryImpl c(host), b(host), f(host);
  c.BindId(column, 0);
  b.BindId(beam, 0);
  f.BindId(far, 0);
  std::vector<Point3> pts;
  ASSERT_TRUE(c.IntersectWith(b, pts));
  ASSERT_EQ(pts.size(), 2u);
  expectPoint(pts[0], {100, 0, 1500});
  expectPoint(pts[1], {-100, 0, 1500});
  std::vector<Point3> none;
  EXPECT_FALSE(c.IntersectWith(f, none));
  EXPECT_TRUE(none.empty());
}


// Where a weld between a part and a column lays its contact rectangle: on the face the part lies against. A part
// between the flanges lies on the web face, wherever along the column it sits; one on a flange's outer face on that.
struct ContactCase {
  const char* what;
  const char* column;
  Point3 start, end, localZ;  // an 8 thick flat, 100 wide
  int axis;                   // the world axis the contact face is square to
  double at;                  // NaN: the column's web face V2 (a channel's, computed)
  double lo[3], hi[3];        // the rectangle's extent along the other two world axes
};

void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.what; }

class WeldContact : public ::testing::TestWithParam<ContactCase> {};

TEST_P(WeldContact, LiesOnTheFaceThePartLiesAgainst) {
  const ContactCase& c = GetParam();
  hostsim::Host host;
  const int32_t column = addMember(host, c.column, {0, 0, 0}, {0, 0, 4000});
  hostsim::ZeLMStructureServiceImpl s(host);
  double at = c.at;
  Point3 start = c.start, end = c.end;
  if (std::isnan(at)) {
    // The web face V2 of a vertical column has its normal along world ±Y: the flat lies 4 out from it.
    const Plane4 v2 = s.MemberVerticalPlanes(column).plane(2);
    at = -v2[3] / v2[1];
    start[1] = end[1] = at + 4 * v2[1];
  }
  hostsim::MemberRecord flat;
  flat.section = "FL 8x100";
  flat.start = start;
  flat.end = end;
  flat.localZ = c.localZ;
  const int32_t part = host.model().createMember(flat);
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  const int32_t w = s.CreateWeld(part, column, 1, 5, idc, 0, 7);
  ASSERT_GT(w, 0);
  const std::vector<Point3>& corners = host.model().get(w).weld->points;
  ASSERT_EQ(corners.size(), 4u);
  for (int k = 0; k < 3; ++k) {
    double mn = corners[0][k], mx = mn;
    for (const Point3& p : corners) {
      mn = std::min(mn, p[k]);
      mx = std::max(mx, p[k]);
    }
    if (k == c.axis) {
      EXPECT_NEAR(mn, at, 1e-9) << c.what;
      EXPECT_NEAR(mx, at, 1e-9) << c.what;
    } else {
      EXPECT_NEAR(mn, c.lo[k], 1e-9) << c.what << " axis " << k;
      EXPECT_NEAR(mx, c.hi[k], 1e-9) << c.what << " axis " << k;
    }
  }
}

// HEB 300 upright: web faces at y = ±5.5, flange tips at y = ±150, outer flange faces at x = ±150.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeldContact,
    ::testing::Values(
        ContactCase{"on the web, side A", "HEB 300", {-60, -9.5, 3200}, {60, -9.5, 3200}, {0, -1, 0}, 1, -5.5,
                    {-60, 0, 3150}, {60, 0, 3250}},
        ContactCase{"on the web, side B, near the foot", "HEB 300", {-60, 9.5, 500}, {60, 9.5, 500}, {0, 1, 0}, 1,
                    5.5, {-60, 0, 450}, {60, 0, 550}},
        ContactCase{"on the web, reaching towards a flange", "HEB 300", {3.55, -9.5, 3000}, {93.55, -9.5, 3000},
                    {0, -1, 0}, 1, -5.5, {3.55, 0, 2950}, {93.55, 0, 3050}},
        ContactCase{"on a flange's outer face", "HEB 300", {154, -50, 3000}, {154, 50, 3000}, {1, 0, 0}, 0, 150,
                    {0, -50, 2950}, {0, 50, 3050}},
        ContactCase{"on a channel's web between its flanges", "UPE 200", {-40, 0, 2000}, {40, 0, 2000}, {0, -1, 0},
                    1, std::numeric_limits<double>::quiet_NaN(), {-40, 0, 1950}, {40, 0, 2050}}));

// A face, flange or axis index outside its family fails with E_INVALIDARG through every reader of single planes, and
// the indices at the ends of each family are answered.
TEST(MemberGeometry, PlaneIndicesOutsideTheirFamilyFail) {
  hostsim::Host host;
  const int32_t id = addMember(host, "IPE 300", {0, 0, 0}, {5000, 0, 0});
  hostsim::ZeLMProfileGeometryImpl prof(host);
  prof.Load(id, 0);
  hostsim::ZeLMPartGeometryImpl part(host);
  part.BindId(id, 0);
  struct Case {
    const char* what;
    std::function<void(int16_t)> ask;
    int16_t last;  // the highest index answered
  };
  const Case cases[] = {
      {"profile V plane", [&](int16_t k) { prof.VPlane(k); }, 3},
      {"profile H plane", [&](int16_t k) { prof.HPlane(k); }, 3},
      {"profile axis plane", [&](int16_t k) { prof.Plane(k); }, 2},
      {"part face plane", [&](int16_t k) { part.FacePlane(k, 1); }, 3},
      {"part face item", [&](int16_t k) { part.FaceItem(k, 2); }, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(testsupport::errorNumber([&] { c.ask(0); }), 0) << c.what;
    EXPECT_EQ(testsupport::errorNumber([&] { c.ask(c.last); }), 0) << c.what;
    EXPECT_EQ(testsupport::errorNumber([&] { c.ask(-1); }), com::E_INVALIDARG) << c.what;
    EXPECT_EQ(testsupport::errorNumber([&] { c.ask(static_cast<int16_t>(c.last + 1)); }), com::E_INVALIDARG) << c.what;
  }
}

}  // namespace
