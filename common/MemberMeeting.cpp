#include "common/MemberMeeting.h"

#include <cmath>

#include "common/frmErrors.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMStructureService.h"

namespace common {

namespace {

constexpr double kTolerance = 0.5;

// The secondary member's end nearer the main member, in the main member's frame.
host::Point3 nearerEnd(host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure, int32_t main,
                       int32_t secondary) {
  const host::Point3 origin = structure.MemberAxes(secondary)[3];
  const host::Point3 end = geom.FromMemberLocal(secondary, {structure.MemberLength(secondary), 0, 0}, 0);
  const host::Point3 a = geom.ToMemberLocal(main, origin, 0);
  const host::Point3 b = geom.ToMemberLocal(main, end, 0);
  return std::fabs(a[1]) <= std::fabs(b[1]) ? a : b;
}

bool withinLength(host::ZeLMStructureService& structure, int32_t main, const host::Point3& end) {
  return end[0] >= -kTolerance && end[0] <= structure.MemberLength(main) + kTolerance;
}

}  // namespace

bool SecondaryEndMeetsMain(host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure, int32_t main,
                           int32_t secondary) {
  const host::Point3 end = nearerEnd(geom, structure, main, secondary);
  if (!withinLength(structure, main, end)) return false;
  const host::Point3 world = geom.FromMemberLocal(main, end, 0);
  const host::PlaneSet faces = structure.MemberHorizontalPlanes(main);
  return geom.PointPlaneDistance(faces.plane(0), world) <= kTolerance &&
         geom.PointPlaneDistance(faces.plane(3), world) <= kTolerance;
}

bool MembersMeetOrRefuse(host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure, int32_t main,
                         int32_t secondary) {
  if (SecondaryEndMeetsMain(geom, structure, main, secondary)) return true;
  frmErrors::instance()->CallErrorPrompt(1);
  return false;
}

bool SecondaryEndWithinMainLength(host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure,
                                  int32_t main, int32_t secondary) {
  return withinLength(structure, main, nearerEnd(geom, structure, main, secondary));
}

}  // namespace common
