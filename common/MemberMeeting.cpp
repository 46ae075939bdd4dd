#include "common/MemberMeeting.h"

#include <algorithm>
#include <cmath>

#include "common/frmErrors.h"
#include "common/geometry/SecondarySides.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMStructureService.h"

namespace common {

double FitReach(host::ZeLMGeometryService& geom, const host::Plane4& lower, const host::Plane4& upper) {
  return std::fabs(geom.PointPlaneDistance(upper, geom.PointOnPlane(lower)));
}

namespace {

std::optional<host::Point3> meetingOf(host::ZeLMGeometryService& geom, int32_t mainId, double mainLength,
                                      std::initializer_list<host::Plane4> outerFaces,
                                      const host::Point3& secondaryStart, const host::Point3& secondaryEnd,
                                      double reach, double tolerance) {
  const host::Point3 a = geom.ToMemberLocal(mainId, secondaryStart, 0);
  const host::Point3 b = geom.ToMemberLocal(mainId, secondaryEnd, 0);
  // The end nearer the main member's axis, by the rule the sides are read by; a tie takes the start.
  const bool startNearer = !StartMeetsMain({0, 0, 0}, {1, 0, 0}, b, a);
  const host::Point3& end = startNearer ? secondaryStart : secondaryEnd;
  const host::Vector3 along = geom.VectorBetween(startNearer ? secondaryEnd : secondaryStart, end);
  auto onwardsBy = [&](double t) {
    return host::Point3{end[0] + t * along[0], end[1] + t * along[1], end[2] + t * along[2]};
  };
  // How far the end must go on along the axis to stand inside every outer face: for each face it lies outside, the
  // distance along the axis to that face's plane; the face it runs onto is the last one crossed. A face the axis
  // runs along or away from is never reached.
  double onwards = 0;
  const host::Point3 step = onwardsBy(1);
  for (const host::Plane4& face : outerFaces) {
    const double off = geom.PointPlaneDistance(face, end);
    if (off <= tolerance) continue;
    const double closing = off - geom.PointPlaneDistance(face, step);
    if (!(closing > 1e-9)) return std::nullopt;
    onwards = std::max(onwards, off / closing);
  }
  if (onwards > reach) return std::nullopt;
  const host::Point3 met = onwards > 0 ? onwardsBy(onwards) : end;
  const double x = geom.ToMemberLocal(mainId, met, 0)[0];
  if (x < -tolerance || x > mainLength + tolerance) return std::nullopt;
  for (const host::Plane4& face : outerFaces)
    if (geom.PointPlaneDistance(face, met) > tolerance) return std::nullopt;
  return met;
}

}  // namespace

bool SecondaryEndMeetsMain(host::ZeLMGeometryService& geom, int32_t mainId, double mainLength,
                           std::initializer_list<host::Plane4> outerFaces, const host::Point3& secondaryStart,
                           const host::Point3& secondaryEnd, double reach, double tolerance) {
  return meetingOf(geom, mainId, mainLength, outerFaces, secondaryStart, secondaryEnd, reach, tolerance).has_value();
}

std::optional<host::Point3> SecondaryEndMeeting(host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure,
                                                int32_t main, int32_t secondary) {
  // The secondary's definition points: an earlier generation's fit of its end does not move them.
  host::Point3 start{}, end{}, localStart{}, localEnd{};
  double vY = 0, vPY = 0, vZ = 0, vPZ = 0;
  structure.MemberSectionGeometry(secondary, start, end, localStart, localEnd, vY, vPY, vZ, vPZ);
  const host::PlaneSet h = structure.MemberHorizontalPlanes(main);
  const host::PlaneSet v = structure.MemberVerticalPlanes(main);
  const host::PlaneSet depth = structure.MemberHorizontalPlanes(secondary);
  return meetingOf(geom, main, structure.MemberLength(main), {h.plane(0), h.plane(3), v.plane(0), v.plane(3)}, start,
                   end, FitReach(geom, depth.plane(0), depth.plane(3)), kMeetingTolerance);
}

bool SecondaryEndMeetsMain(host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure, int32_t main,
                           int32_t secondary) {
  return SecondaryEndMeeting(geom, structure, main, secondary).has_value();
}

std::string NotMeetingText(const std::string& secondary, const std::string& main) {
  return "The " + secondary + " does not meet the " + main +
         ": its end lies beside, above or below it, past its end, or farther from its face than the " + secondary +
         "'s own depth.";
}

bool MembersMeetOrRefuse(host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure, int32_t main,
                         int32_t secondary) {
  if (SecondaryEndMeetsMain(geom, structure, main, secondary)) return true;
  frmErrors::instance()->CallErrorPrompt(1);
  return false;
}

}  // namespace common
