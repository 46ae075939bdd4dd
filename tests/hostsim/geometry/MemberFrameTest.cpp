// One member frame, whatever route reports it: x along the axis, y across the web towards side B (the width B lies
// along y), z up the web (the depth H lies along z), right-handed, origin at the axis start.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "host/DorvApplication.h"
#include "host/ZeLMAttributeGroup.h"
#include "host/ZeLMAttributeSet.h"
#include "host/ZeLMCoordSystem.h"
#include "host/ZeLMModelDatabase.h"
#include "host/ZeLMObjectData.h"
#include "hostsim/Host.h"
#include "hostsim/ZeLMGeometryServiceImpl.h"
#include "hostsim/ZeLMPartGeometryImpl.h"
#include "hostsim/ZeLMProfileGeometryImpl.h"
#include "hostsim/ZeLMProfileShapeImpl.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "tests/support/ModelFixtures.h"

namespace {

using host::Plane4;
using host::Point3;
using host::Vector3;

// One row of the parameter table: the member to create, and the values that must come out. The
// start and end must differ, because the test divides by the axis length.
struct FrameCase {
  const char* name;
  const char* section;
  Point3 start, end;
  std::optional<Point3> localZ;
  double rotation;
  // Expected in model units even when the section is catalogued in inches: W12X26 is 6.49 in wide,
  // so B is 6.49 * 25.4 = 164.846.
  double B, H;                    // the section's width and depth in model units
  // Left empty for the rotated cases; there z is held only by the orthonormality checks and by the
  // agreement between routes.
  std::optional<Vector3> z;       // the expected z where the case pins it
};

using testsupport::dot;
// Operand order matters: x × y gives +z in a right-handed frame, y × x gives -z.
Vector3 cross(const Vector3& a, const Vector3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
Vector3 scaled(const Vector3& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
Point3 plus(const Point3& a, const Vector3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
// A plane is (n, d) with n·p + d = 0, so the first three entries are the normal and the fourth is
// the offset.
Vector3 normalOf(const Plane4& p) { return {p[0], p[1], p[2]}; }

// The tolerance is absolute and applies per component, to unit vectors and model coordinates
// alike. A failure is reported at this shared line, so the label has to identify the check that
// called it.
void expectVector(const Vector3& got, const Vector3& want, const std::string& what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << what << " [" << i << "]";
}

class MemberFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(MemberFrame, EveryRouteReportsTheSameFrame) {
  const FrameCase& c = GetParam();
  // Declared before every service built on it, so it is destroyed after them. Each case gets its
  // own host and therefore its own model.
  hostsim::Host host;
  hostsim::MemberRecord rec;
  rec.section = c.section;
  rec.start = c.start;
  rec.end = c.end;
  rec.localZ = c.localZ;
  rec.rotation = c.rotation;
  const int32_t id = host.model().createMember(rec);

  // The reference: the structure service's axes, checked against the definition.
  hostsim::ZeLMStructureServiceImpl s(host);
  // Rows 0 to 2 are the x, y and z axes and row 3 is the origin. Every later comparison uses this
  // result, so it is first proved against the case's own geometry.
  const host::Axes4x3 ax = s.MemberAxes(id);
  const Vector3 x = ax[0], y = ax[1], z = ax[2];
  const Point3 o = ax[3];
  const Vector3 along = {c.end[0] - c.start[0], c.end[1] - c.start[1], c.end[2] - c.start[2]};
  expectVector(x, scaled(along, 1 / std::sqrt(dot(along, along))), "x along the axis");
  expectVector(o, c.start, "origin at the axis start");
  // Together with the unit lengths and y·z = 0 below, this fixes an orthonormal frame: z has
  // length 1 only if the unit vectors x and y are perpendicular.
  expectVector(cross(x, y), z, "right-handed");
  EXPECT_NEAR(dot(y, y), 1, 1e-12);
  EXPECT_NEAR(dot(z, z), 1, 1e-12);
  EXPECT_NEAR(dot(y, z), 0, 1e-12);
  if (c.z) expectVector(z, *c.z, "z as the case gives it");
  const host::Axes4x3 alias = s.MemberCoordSystem(id);
  for (int k = 0; k < 4; ++k) expectVector(alias[k], ax[k], "MemberCoordSystem row " + std::to_string(k));

  // Part geometry: axes, coordinate system, directions at a point.
  hostsim::ZeLMPartGeometryImpl part(host);
  part.BindId(id, 0);
  // Index 3 asks for the origin, so the loop runs to four here but to three for the profile's
  // axes.
  for (int16_t k = 0; k < 4; ++k) expectVector(part.LocalAxis(k), ax[k], "LocalAxis " + std::to_string(k));
  const host::Matrix4 rows = part.CoordSystem()->Matrix();
  for (int k = 0; k < 4; ++k)
    expectVector({rows[k][0], rows[k][1], rows[k][2]}, ax[k], "CoordSystem row " + std::to_string(k));
  // Midpoint of the axis, (1100, 700, 550) for SkewSlopingBeam. The member is straight, so
  // directions taken here must equal those at the start.
  const Point3 mid = plus(o, scaled(along, 0.5));
  expectVector(part.FirstDirectionAt(mid), x, "FirstDirectionAt");
  expectVector(part.SecondDirectionAt(mid), y, "SecondDirectionAt");
  expectVector(part.WidthAxisAt(mid), y, "WidthAxisAt");
  expectVector(part.HeightAxisAt(mid), z, "HeightAxisAt");

  // Profile geometry: its frame and the planes through the origin normal to each axis.
  hostsim::ZeLMProfileGeometryImpl prof(host);
  prof.Load(id, 0);
  for (int16_t k = 0; k < 3; ++k) {
    expectVector(prof.LocalFrame(k), ax[k], "profile LocalFrame " + std::to_string(k));
    expectVector(normalOf(prof.Plane(k)), ax[k], "profile Plane " + std::to_string(k));
    // The origin must satisfy n·o + d = 0; this catches a wrong offset that the normal check would
    // let through.
    EXPECT_NEAR(dot(normalOf(prof.Plane(k)), o) + prof.Plane(k)[3], 0, 1e-9);
  }

  // The geometry service maps a local point (a, b, c) to o + a·x + b·y + c·z and back; directions turn only.
  hostsim::ZeLMGeometryServiceImpl geom(host);
  // Three different magnitudes and one negative sign make a swapped or flipped axis visible. For
  // Column, x = (0,0,1), y = (0,-1,0) and z = (1,0,0), so the world point is (955, 1970, 120).
  const Point3 local{120, 30, -45};
  const Point3 world = plus(plus(plus(o, scaled(x, local[0])), scaled(y, local[1])), scaled(z, local[2]));
  expectVector(geom.ToMemberLocal(id, world, 0), local, "ToMemberLocal");
  expectVector(geom.FromMemberLocal(id, local, 0), world, "FromMemberLocal");
  // The last argument selects the kind of mapping: 0 converts a point and involves the origin, -1
  // converts a direction and leaves it out.
  expectVector(geom.ToMemberLocal(id, y, -1), {0, 1, 0}, "ToMemberLocal of y as a direction");
  // The plane square to z through the world point. In local terms it is z = -45, so the expected
  // offset is +45.
  const Plane4 localPlane = geom.PlaneToLocal(id, {z[0], z[1], z[2], -dot(z, world)});
  expectVector(normalOf(localPlane), {0, 0, 1}, "PlaneToLocal normal");
  EXPECT_NEAR(localPlane[3], -local[2], 1e-9);
  const Plane4 back = geom.PlaneToWorld(id, localPlane);
  expectVector(normalOf(back), z, "PlaneToWorld normal");
  EXPECT_NEAR(back[3], -dot(z, world), 1e-9);

  // The planes: V family across y (normals ∓y, outer planes B apart), H family across z (∓z, H apart), in every
  // route that reports them.
  const host::PlaneSet v = s.MemberVerticalPlanes(id), h = s.MemberHorizontalPlanes(id);
  hostsim::ZeLMProfileShapeImpl shape(host);
  host::PlaneSet hAt, vAt;
  // The H set comes back before the V set.
  shape.PlanesAtPoint(mid, id, hAt, vAt);
  for (int k = 0; k < 4; ++k) {
    const std::string n = std::to_string(k);
    // Used for both families: plane 0 faces the negative axis and plane 3 the positive one. Planes
    // 1 and 2 are tested here only for being parallel, with either sign accepted.
    const double ySign = k < 2 ? -1 : 1;
    EXPECT_NEAR(std::fabs(dot(normalOf(v.plane(k)), y)), 1, 1e-9) << "V" << n << " across y";
    EXPECT_NEAR(std::fabs(dot(normalOf(h.plane(k)), z)), 1, 1e-9) << "H" << n << " across z";
    if (k == 0 || k == 3) {
      expectVector(normalOf(v.plane(k)), scaled(y, ySign), "outer V" + n);
      expectVector(normalOf(h.plane(k)), scaled(z, ySign), "outer H" + n);
    }
    // All four entries are compared, so a plane with its normal and offset both negated fails
    // although it is geometrically the same. Mind the names: the part's FacePlane belongs to the H
    // family, the profile's to the V family.
    for (const auto& [got, want, what] :
         {std::tuple{part.FaceItem(static_cast<int16_t>(k), 1), v.plane(k), "FaceItem"},
          std::tuple{prof.VPlane(static_cast<int16_t>(k)), v.plane(k), "profile VPlane"},
          std::tuple{prof.FacePlane(static_cast<int16_t>(k)), v.plane(k), "profile FacePlane"},
          std::tuple{vAt.plane(k), v.plane(k), "PlanesAtPoint V"},
          std::tuple{part.FacePlane(static_cast<int16_t>(k), 1), h.plane(k), "FacePlane"},
          std::tuple{prof.HPlane(static_cast<int16_t>(k)), h.plane(k), "profile HPlane"},
          std::tuple{hAt.plane(k), h.plane(k), "PlanesAtPoint H"}})
      for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << what << " " << n << " [" << i << "]";
  }
  // The outer normals are opposed, so the offsets add up to the distance and the member's position
  // cancels out. With faces at y = -75 and y = 75 both offsets are -75, giving 150.
  EXPECT_NEAR(std::fabs(v.plane(0)[3] + v.plane(3)[3]), c.B, 1e-9) << "B between the outer V planes";
  EXPECT_NEAR(std::fabs(h.plane(0)[3] + h.plane(3)[3]), c.H, 1e-9) << "H between the outer H planes";
  // Only the product is checked, since the section size may be held in other units than the model.
  EXPECT_NEAR(part.SectionWidth() * part.ScaleFactor(), c.B, 1e-9);
  EXPECT_NEAR(part.SectionHeight() * part.ScaleFactor(), c.H, 1e-9);

  // The attribute views: the system matrix in column form, the plane arrays one plane per row.
  auto data = host.dorvApplication()->ModelDatabase()->NewObjectData(1, 0);
  data->Open(id);
  const com::Variant ocs = data->RepAttributes(0)->Group(com::Variant("ZELM_REP_A_DEFINE"), -1)
                               ->GetArray(com::Variant("ZELM_REP_DEFINE_P_OCS"), -1);
  // Indexing starts from the array's own lower bounds, so the check holds for any base. Axis k is
  // read down column k, the transpose of the CoordSystem rows above.
  const int32_t r0 = ocs.array().lbound(1), c0 = ocs.array().lbound(2);
  for (int k = 0; k < 4; ++k)
    expectVector({ocs.at(r0, c0 + k).toDouble(), ocs.at(r0 + 1, c0 + k).toDouble(), ocs.at(r0 + 2, c0 + k).toDouble()},
                 ax[k], "ZELM_REP_DEFINE_P_OCS column " + std::to_string(k));
  auto general = data->Attributes()->Group(com::Variant("ZELM_PART_A_GENERAL"), -1);
  for (const auto& [key, set] : {std::pair{"ZELM_P_VPLANES", v}, std::pair{"ZELM_P_HPLANES", h}}) {
    const com::Variant a = general->GetArray(com::Variant(key), -1);
    const int32_t p0 = a.array().lbound(1), q0 = a.array().lbound(2);
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i < 4; ++i) EXPECT_NEAR(a.at(p0 + k, q0 + i).toDouble(), set.plane(k)[i], 1e-9) << key << k;
  }
  data->Close();
}

// Rotations are in radians. After this quarter turn B and H are still expected unswapped, because
// y and z turn with the section.
constexpr double kHalfPi = 1.5707963267948966;

INSTANTIATE_TEST_SUITE_P(
    Members, MemberFrame,
    ::testing::Values(
        FrameCase{"BeamAlongX", "IPE 300", {0, 0, 0}, {5000, 0, 0}, std::nullopt, 0, 150, 300, Vector3{0, 0, 1}},
        FrameCase{"BeamTurnedOnItsSide", "HEA 300", {0, 0, 0}, {0, 4000, 0}, std::nullopt, kHalfPi, 300, 290,
                  std::nullopt},
        FrameCase{"SkewSlopingBeam", "IPE 200", {100, 200, 300}, {2100, 1200, 800}, std::nullopt, 0.3, 100, 200,
                  std::nullopt},
        FrameCase{"Column", "HEB 200", {1000, 2000, 0}, {1000, 2000, 3000}, std::nullopt, 0, 200, 200,
                  Vector3{1, 0, 0}},
        FrameCase{"AngleWithGivenZ", "L 100x75x8", {0, 0, 0}, {0, 1000, 0}, Point3{1, 0, 1}, 0, 75, 100,
                  Vector3{std::sqrt(0.5), 0, std::sqrt(0.5)}},
        FrameCase{"InchSectionInAMetricDrawing", "W12X26", {0, 0, 0}, {3000, 0, 0}, std::nullopt, 0, 6.49 * 25.4,
                  12.2 * 25.4, Vector3{0, 0, 1}}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

}  // namespace
