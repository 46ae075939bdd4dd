/*
 * The end of a beam nearer to another beam's web is chosen by local y, then tested against that
 * beam's length and its two flange faces.
 */
#include "tarnovell/geometry/WebMeeting.h"

#include <cmath>

#include "host/ZeLMGeometryService.h"

namespace tarnovell {

bool SecondaryEndMeetsWeb(host::ZeLMGeometryService& geom, int32_t mainId, double mainLength,
                          const host::Plane4& lowerFace, const host::Plane4& upperFace,
                          const host::Point3& secondaryStart, const host::Point3& secondaryEnd) {
  const host::Point3 a = geom.ToMemberLocal(mainId, secondaryStart, 0);
  const host::Point3 b = geom.ToMemberLocal(mainId, secondaryEnd, 0);
  // The absolute value lets the beam come from either side: y of -5 at the start beats 3000 at the
  // end. Equal values choose the start.
  const bool startNearer = std::fabs(a[1]) <= std::fabs(b[1]);
  const host::Point3& local = startNearer ? a : b;
  const host::Point3& world = startNearer ? secondaryStart : secondaryEnd;
  constexpr double tolerance = 0.5;
  const bool withinLength = local[0] >= -tolerance && local[0] <= mainLength + tolerance;
  const bool withinDepth = geom.PointPlaneDistance(lowerFace, world) <= tolerance &&
                           geom.PointPlaneDistance(upperFace, world) <= tolerance;
  return withinLength && withinDepth;
}

}  // namespace tarnovell
