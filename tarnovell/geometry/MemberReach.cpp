/*
 * One end of a member is tested against another member, in that member's local coordinates for the
 * length and in world coordinates for the faces.
 */
#include "tarnovell/geometry/MemberReach.h"

#include "host/ZeLMGeometryService.h"

namespace tarnovell {

bool SecondaryEndMeetsMain(host::ZeLMGeometryService& geom, int32_t mainId, double mainLength,
                           const std::vector<host::Plane4>& outerFaces, const host::Point3& secondaryStart,
                           const host::Point3& secondaryEnd, double tolerance) {
  const host::Point3 a = geom.ToMemberLocal(mainId, secondaryStart, 0);
  const host::Point3 b = geom.ToMemberLocal(mainId, secondaryEnd, 0);
  // Squared distance from the local x axis, enough for a comparison. On a tie the start is taken.
  auto offAxis = [](const host::Point3& p) { return p[1] * p[1] + p[2] * p[2]; };
  const host::Point3& end = offAxis(a) <= offAxis(b) ? a : b;
  if (end[0] < -tolerance || end[0] > mainLength + tolerance) return false;
  const host::Point3 world = geom.FromMemberLocal(mainId, end, 0);
  // With no faces given, the length test alone decides.
  for (const host::Plane4& face : outerFaces)
    if (geom.PointPlaneDistance(face, world) > tolerance) return false;
  return true;
}

}  // namespace tarnovell
