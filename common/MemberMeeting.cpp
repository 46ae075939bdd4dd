#include "common/MemberMeeting.h"

#include <cmath>
#include <utility>

#include "common/frmErrors.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMStructureService.h"

namespace common {

namespace {

// The secondary member's axis end points.
std::pair<host::Point3, host::Point3> axisEnds(host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure,
                                               int32_t secondary) {
  return {structure.MemberAxes(secondary)[3],
          geom.FromMemberLocal(secondary, {structure.MemberLength(secondary), 0, 0}, 0)};
}

}  // namespace

bool SecondaryEndMeetsMain(host::ZeLMGeometryService& geom, int32_t mainId, double mainLength,
                           std::initializer_list<host::Plane4> outerFaces, const host::Point3& secondaryStart,
                           const host::Point3& secondaryEnd, double tolerance) {
  const host::Point3 a = geom.ToMemberLocal(mainId, secondaryStart, 0);
  const host::Point3 b = geom.ToMemberLocal(mainId, secondaryEnd, 0);
  auto offAxis = [](const host::Point3& p) { return p[1] * p[1] + p[2] * p[2]; };
  const host::Point3& end = offAxis(a) <= offAxis(b) ? a : b;
  if (end[0] < -tolerance || end[0] > mainLength + tolerance) return false;
  const host::Point3 world = geom.FromMemberLocal(mainId, end, 0);
  for (const host::Plane4& face : outerFaces)
    if (geom.PointPlaneDistance(face, world) > tolerance) return false;
  return true;
}

bool SecondaryEndMeetsMain(host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure, int32_t main,
                           int32_t secondary) {
  const auto [start, end] = axisEnds(geom, structure, secondary);
  const host::PlaneSet faces = structure.MemberHorizontalPlanes(main);
  return SecondaryEndMeetsMain(geom, main, structure.MemberLength(main), {faces.plane(0), faces.plane(3)}, start, end);
}

bool MembersMeetOrRefuse(host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure, int32_t main,
                         int32_t secondary) {
  if (SecondaryEndMeetsMain(geom, structure, main, secondary)) return true;
  frmErrors::instance()->CallErrorPrompt(1);
  return false;
}

bool SecondaryEndWithinMainLength(host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure,
                                  int32_t main, int32_t secondary) {
  const auto [start, end] = axisEnds(geom, structure, secondary);
  return SecondaryEndMeetsMain(geom, main, structure.MemberLength(main), {}, start, end);
}

}  // namespace common
