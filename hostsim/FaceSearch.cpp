// The catalogue cursor's face searches: where a line, set off from a point by a distance, crosses a member's faces.
#include "hostsim/Geometry.h"
#include "hostsim/FaultInjection.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/ZeLMSectionCatalogueImpl.h"

namespace hostsim {

namespace {

// Appends to `found` without clearing it, so earlier points stay in front. The answer tells
// whether this call found a crossing, not whether `found` holds any points.
bool search(Host& host, int32_t memberId, const host::Vector3& dir, const host::Vector3& along,
            const host::Point3& point, double distance, std::vector<host::Point3>& found) {
  const MemberGeometry g = memberGeometry(host.model(), host.sectionTable(), memberId);
  // A zero `along` must stop here because normalize would hand lineCrossings a zero vector. A zero
  // `dir` passes: movePoint then leaves the start at `point`, whatever the distance.
  if (geo::norm(along) == 0.0) throwInvalidArg("the search line has no direction");
  host::Point3 start = point;
  // Only the direction of `dir` counts: from (0, 0, 0) with `dir` (0, 0, 2) and distance 50 the
  // line starts at (0, 0, 50).
  geo::movePoint(start, dir, distance);
  const std::vector<host::Point3> hits = g.lineCrossings(start, geo::normalize(along));
  found.insert(found.end(), hits.begin(), hits.end());
  return !hits.empty();
}

}  // namespace

bool ZeLMSectionCatalogueImpl::FindPointsAtDistance(int32_t memberId, const host::Vector3& dir,
                                                    const host::Vector3& along, const host::Point3& point,
                                                    std::vector<host::Point3>& found, double distance, int16_t) {
  HOSTSIM_CALL();
  return search(host_, memberId, dir, along, point, distance, found);
}

// Here `point` comes before the two vectors; the geometry functions accept either type, so a
// mix-up may well compile.
bool ZeLMSectionCatalogueImpl::FindPointsAtDistanceEx(int32_t memberId, const host::Point3& point,
                                                      const host::Vector3& dir, const host::Vector3& along,
                                                      double distance, std::vector<host::Point3>& found, double,
                                                      int16_t) {
  HOSTSIM_CALL();
  return search(host_, memberId, dir, along, point, distance, found);
}

}  // namespace hostsim
