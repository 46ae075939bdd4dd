/*
 * Offers vector, plane and frame calculations to connection code. The pure calculations pass
 * straight to geo and need no host. Those that take an id first find the object's frame through
 * frameOf, then convert between that frame and the world; conversions between two objects go by
 * way of the world. The id-based methods share scratch_, so a frame reference has to be used up
 * before the next frame is asked for.
 */
#include "hostsim/ZeLMGeometryServiceImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Geometry.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"

namespace hostsim {

namespace {
// The frame of a member, part or plate: a member's read from the geometry kept with it, without a copy (valid until
// the next geometry query); another object's worked out into `scratch`.
const geo::Frame& frameOf(Host& host, int32_t id, GeometryScratch& scratch) {
  // The scratch comes from the caller because the returned reference may point into it; a local
  // one would be gone on return.
  return designGeometryOf(host.model(), host.sectionTable(), id, scratch).frame;
}
}  // namespace

double ZeLMGeometryServiceImpl::AngleBetween(const host::Vector3& u, const host::Vector3& v) {
  HOSTSIM_CALL();
  return geo::angleBetween(u, v);
}
host::Vector3 ZeLMGeometryServiceImpl::CrossProduct(const host::Vector3& u, const host::Vector3& v) {
  HOSTSIM_CALL();
  // The order of the arguments decides the sign: (1,0,0) with (0,1,0) gives (0,0,1), and swapped
  // gives (0,0,-1).
  return geo::cross(u, v);
}
host::Vector3 ZeLMGeometryServiceImpl::Normalize(const host::Vector3& v) { HOSTSIM_CALL(); return geo::normalize(v); }
double ZeLMGeometryServiceImpl::Distance(const host::Point3& p, const host::Point3& q) { HOSTSIM_CALL(); return geo::distance(p, q); }
host::Vector3 ZeLMGeometryServiceImpl::VectorBetween(const host::Point3& a, const host::Point3& b) {
  HOSTSIM_CALL();
  return geo::vectorBetween(a, b);
}
host::Plane4 ZeLMGeometryServiceImpl::PlaneThroughPoint(const host::Point3& p, const host::Vector3& n) {
  HOSTSIM_CALL();
  return geo::planeThroughPoint(p, n);
}
host::Plane4 ZeLMGeometryServiceImpl::PlaneThroughThreePoints(const host::Point3& p, const host::Point3& q,
                                                              const host::Point3& r) {
  HOSTSIM_CALL();
  return geo::planeThroughThreePoints(p, q, r);
}
host::Point3 ZeLMGeometryServiceImpl::IntersectThreePlanes(const host::Plane4& a, const host::Plane4& b,
                                                           const host::Plane4& c) {
  HOSTSIM_CALL();
  return geo::intersectThreePlanes(a, b, c);
}
host::Point3 ZeLMGeometryServiceImpl::PointOnPlane(const host::Plane4& plane) { HOSTSIM_CALL(); return geo::pointOnPlane(plane); }
double ZeLMGeometryServiceImpl::PointPlaneDistance(const host::Plane4& plane, const host::Point3& p) {
  HOSTSIM_CALL();
  return geo::pointPlaneDistance(plane, p);
}
host::Vector3 ZeLMGeometryServiceImpl::ProjectOnPlane(const host::Vector3& v, const host::Plane4& plane) {
  HOSTSIM_CALL();
  return geo::projectOnPlane(v, plane);
}
host::Point3 ZeLMGeometryServiceImpl::FromMemberLocal(int32_t id, const host::Point3& value, int16_t flag) {
  HOSTSIM_CALL();
  // The frame is looked up on every call and used within this one expression, so no reference to
  // it is left for a later query to invalidate.
  return frameOf(host_, id, scratch_).toWorld(value, flag != 0);
}
host::Point3 ZeLMGeometryServiceImpl::ToMemberLocal(int32_t id, const host::Point3& value, int16_t flag) {
  HOSTSIM_CALL();
  // The inverse direction of FromMemberLocal; a round trip needs the same id and the same flag.
  return frameOf(host_, id, scratch_).toLocal(value, flag != 0);
}
host::Point3 ZeLMGeometryServiceImpl::MemberToMember(int32_t fromId, int32_t toId, const host::Point3& value,
                                                     int16_t flag) {
  HOSTSIM_CALL();
  // In world coordinates while the first frame is at hand: the second query may work out its frame where the first's
  // lies.
  const host::Point3 world = frameOf(host_, fromId, scratch_).toWorld(value, flag != 0);
  // The flag must be the same in both steps. For a position and frames parallel to the world, with
  // origins (100,0,0) and (40,0,0), the local point (5,0,0) becomes (105,0,0) in the world and
  // (65,0,0) in the target.
  return frameOf(host_, toId, scratch_).toLocal(world, flag != 0);
}
host::Plane4 ZeLMGeometryServiceImpl::PlaneMemberToMember(int32_t fromId, int32_t toId, const host::Plane4& plane) {
  HOSTSIM_CALL();
  // Held by value, so it stays good when the next line asks for the second frame.
  const host::Plane4 world = frameOf(host_, fromId, scratch_).planeToWorld(plane);  // as in MemberToMember
  return frameOf(host_, toId, scratch_).planeToLocal(world);
}
host::Plane4 ZeLMGeometryServiceImpl::PlaneToLocal(int32_t id, const host::Plane4& plane) {
  HOSTSIM_CALL();
  // Planes have their own conversion because the offset changes with the frame's origin as well as
  // the normal with its axes; converting the normal alone would not do.
  return frameOf(host_, id, scratch_).planeToLocal(plane);
}
host::Plane4 ZeLMGeometryServiceImpl::PlaneToWorld(int32_t id, const host::Plane4& plane) {
  HOSTSIM_CALL();
  return frameOf(host_, id, scratch_).planeToWorld(plane);
}

}  // namespace hostsim
