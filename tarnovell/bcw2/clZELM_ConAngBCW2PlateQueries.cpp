// Queries on the plates of members built from plates: a plate's stored extents and thickness, the box of two plates
// in a member's system, the web plates of a built-up column and the test for a column web divided within a beam's
// depth.
#include <algorithm>
#include <cmath>

#include "common/geometry/AttributeAccess.h"
#include "common/geometry/attribute_keys.h"
#include "common/geometry/vector_helpers.h"
#include "host/ZeLMCoordSystem.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMPartGeometry.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/geometry/upright_member.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;

namespace {

// The two stored corners of a plate, in its own system.
struct PlateCorners {
  // Both corners are in the plate's own system: convert them with ObjectToWorld and the same
  // plate's id before comparing two plates.
  Point3 min{}, max{};
};

PlateCorners plateCorners(int32_t id) {
  AttributeAccess plate = AttributeAccess::open(*checked(gProfileDB), ObjectKindCode::Plate, id);
  PlateCorners c;
  {
    // The inner block ends the group's life before the plate it came from is closed; c is declared
    // outside so that the values outlive it.
    AttributeGroup g = plate.group(keys::ZELM_PART_A_GENERAL);
    c.min = g.getPoint(keys::ZELM_P_MIN);
    c.max = g.getPoint(keys::ZELM_P_MAX);
  }
  plate.close();
  return c;
}

}  // namespace

// The point is still in the plate's own system; GetWebPlanes converts it to world before
// measuring.
Point3 clZELM_ConAngBCW2::GetPlateBodyPoint(int32_t id) {
  const PlateCorners c = plateCorners(id);
  return Secby2Point(c.min, c.max);
}

Point3 clZELM_ConAngBCW2::GetWebPoint(int32_t ID1) { return plateCorners(ID1).max; }

// Reads the stored thickness attribute and does not derive it from the two corners.
double clZELM_ConAngBCW2::GetPlateBodyTikness(int32_t id) {
  AttributeAccess plate = AttributeAccess::open(*checked(gProfileDB), ObjectKindCode::Plate, id);
  double t = 0;
  {
    AttributeGroup g = plate.group(keys::ZELM_PART_A_GENERAL);
    t = g.getDouble(keys::ZELM_PLT_P_THICKN);
  }
  plate.close();
  return t;
}

// Takes the corners of both plates through world into OCS, then the smallest and largest value per
// axis. The outputs are written after the last conversion, so a failure leaves pMin and pMax as
// the caller set them.
void clZELM_ConAngBCW2::GetPlateMaxMinPoints(int32_t oId1, int32_t oId2, Point3& pMin, Point3& pMax,
                                             host::ZeLMCoordSystem& OCS) {
  try {
    host::ZeLMGeometryService& g = *checked(geom);
    PlateCorners a = plateCorners(oId1), b = plateCorners(oId2);
    auto local = [&](int32_t id, Point3& p) {
      p = g.ObjectToWorld(id, p, 0);
      OCS.PointToLocal(p, 0);
    };
    local(oId1, a.min);
    local(oId1, a.max);
    local(oId2, b.min);
    local(oId2, b.max);
    // Only the stored corners take part: a plate turned in the member's system gives its other corners no say.
    for (int i = 0; i < 3; ++i) {
      pMin[i] = std::min(a.min[i], b.min[i]);
      pMax[i] = std::max(a.max[i], b.max[i]);
    }
  } catch (...) {
    com::Err().Clear();
  }
}

// Picks the first two plates, in list order, whose Z axis runs along PNor. With a single match it
// returns false but has already set ID1, and without a match it sets neither, so callers start
// both at 0.
bool clZELM_ConAngBCW2::GetWebPlanes2(const std::vector<int32_t>& plates, const Vector3& PNor, int32_t& ID1,
                                      int32_t& ID2) {
  host::ZeLMGeometryService& g = *checked(geom);
  int found = 0;
  for (int32_t id : plates) {
    const double a = g.AngleBetween(PNor, g.ObjectToWorld(id, {0, 0, 1}, -1));
    // The tolerance is 0.053 radians, about 3 degrees, around 0 and around Pi, so a plate facing
    // the opposite way counts as well.
    if (!((a >= -0.053 && a <= 0.053) || (a >= Pi - 0.053 && a <= Pi + 0.053))) continue;
    if (found == 0) ID1 = id;
    if (found == 1) ID2 = id;
    if (++found == 2) return true;
  }
  return false;
}

// Returns 0 when idx is not one of the webs found or a call fails, and 1 for a lone web. With two
// webs the answer tells which of them lies nearer to rp, not which one idx is; equal distances
// give 1.
uint8_t clZELM_ConAngBCW2::GetWebPlanes(const std::vector<int32_t>& plates, const Vector3& PNor, int32_t idx,
                                        const Point3& rp) {
  try {
    int32_t first = 0, second = 0;
    const bool two = GetWebPlanes2(plates, PNor, first, second);
    if (idx != first && idx != second) return 0;
    if (!two) return 1;
    host::ZeLMGeometryService& g = *checked(geom);
    const double d1 = g.Distance(g.ObjectToWorld(first, GetPlateBodyPoint(first), 0), rp);
    const double d2 = g.Distance(g.ObjectToWorld(second, GetPlateBodyPoint(second), 0), rp);
    return d1 > d2 ? 2 : 1;
  } catch (...) {
    com::Err().Clear();
    return 0;
  }
}

// Compares three levels along the column axis: the beam's faces 0 and 3, each met with the two mid
// planes, and the stored max corner of the first web plate. A column of another build kind, fewer
// than two webs or an error gives false.
bool clZELM_ConAngBCW2::CheckDivWeb(host::ZeLMPartGeometry& MPart, host::ZeLMPartGeometry& SPart) {
  try {
    if (MPart.BuildKind() != 2) return false;
    host::ZeLMGeometryService& g = *checked(geom);
    const Plane4 F0 = UprightFacePlane(SPart, 0), F3 = UprightFacePlane(SPart, 3);
    const Plane4 S = g.PlaneThroughPoint(SPart.AxisStart(), SPart.LocalAxis(1));
    const Plane4 M = g.PlaneThroughPoint(MPart.AxisStart(), MPart.LocalAxis(1));
    const Vector3 along = MPart.LocalAxis(0);
    // Levels along the column axis, as the offsets of planes across it.
    auto level = [&](const Point3& p) { return g.PlaneThroughPoint(p, along)[3]; };
    const double d0 = level(g.IntersectThreePlanes(F0, S, M));
    const double d3 = level(g.IntersectThreePlanes(F3, S, M));
    int32_t first = 0, second = 0;
    if (!GetWebPlanes2(MPart.Plates().plates, MPart.LocalAxis(1), first, second)) return false;
    const double dw = level(g.ObjectToWorld(first, GetWebPoint(first), 0));
    // Which face has the larger offset depends on the column's direction, hence both orders. With
    // d0 = -300 and d3 = -600, a web corner at -450 lies between and gives true.
    return d0 > d3 ? (d3 <= dw && dw <= d0) : (d0 <= dw && dw <= d3);
  } catch (...) {
    com::Err().Clear();
    return false;
  }
}

// Finds the web plate whose stretch along the column's local X contains the point. Unlike
// CheckDivWeb it catches nothing, so errors reach the caller; 0 means that no plate matched.
int32_t clZELM_ConAngBCW2::WebPlateAt(host::ZeLMPartGeometry& column, const Point3& point) {
  host::ZeLMGeometryService& g = *checked(geom);
  const Vector3 y = column.LocalAxis(1);
  std::shared_ptr<host::ZeLMCoordSystem> cs = checked(column.CoordSystem());
  const double at = cs->ToLocal(point, 0)[0];
  for (int32_t id : column.Plates().plates) {
    const double a = g.AngleBetween(y, g.ObjectToWorld(id, {0, 0, 1}, -1));
    if (!((a >= -0.053 && a <= 0.053) || (a >= Pi - 0.053 && a <= Pi + 0.053))) continue;
    const PlateCorners c = plateCorners(id);
    const double from = cs->ToLocal(g.ObjectToWorld(id, c.min, 0), 0)[0];
    const double to = cs->ToLocal(g.ObjectToWorld(id, c.max, 0), 0)[0];
    // A plate may run against the column axis, so its ends are ordered first. Both ends are
    // inclusive: at a level shared by two plates the earlier one in the list is returned.
    if (std::min(from, to) <= at && at <= std::max(from, to)) return id;
  }
  return 0;
}

}  // namespace tarnovell
