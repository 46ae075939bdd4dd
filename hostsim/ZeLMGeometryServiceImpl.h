#pragma once
#include "host/ZeLMGeometryService.h"
#include "hostsim/MemberGeometry.h"

namespace hostsim {

class Host;

class ZeLMGeometryServiceImpl : public host::ZeLMGeometryService {
 public:
  explicit ZeLMGeometryServiceImpl(Host& host) : host_(host) {}

  double AngleBetween(const host::Vector3& u, const host::Vector3& v) override;
  host::Vector3 CrossProduct(const host::Vector3& u, const host::Vector3& v) override;
  host::Vector3 Normalize(const host::Vector3& v) override;
  double Distance(const host::Point3& p, const host::Point3& q) override;
  host::Vector3 VectorBetween(const host::Point3& a, const host::Point3& b) override;
  host::Vector3 SetVector(double x, double y, double z) override { return {x, y, z}; }
  host::Plane4 SetPlane(double a, double b, double c, double d) override { return {a, b, c, d}; }
  host::Plane4 PlaneThroughPoint(const host::Point3& p, const host::Vector3& n) override;
  host::Plane4 PlaneThroughThreePoints(const host::Point3& p, const host::Point3& q, const host::Point3& r) override;
  host::Point3 IntersectThreePlanes(const host::Plane4& a, const host::Plane4& b, const host::Plane4& c) override;
  host::Point3 PointOnPlane(const host::Plane4& plane) override;
  double PointPlaneDistance(const host::Plane4& plane, const host::Point3& p) override;
  host::Vector3 ProjectOnPlane(const host::Vector3& v, const host::Plane4& plane) override;
  host::Point3 FromMemberLocal(int32_t id, const host::Point3& value, int16_t flag) override;
  host::Point3 ToMemberLocal(int32_t id, const host::Point3& value, int16_t flag) override;
  host::Point3 MemberToMember(int32_t fromId, int32_t toId, const host::Point3& value, int16_t flag) override;
  host::Plane4 PlaneMemberToMember(int32_t fromId, int32_t toId, const host::Plane4& plane) override;
  host::Plane4 PlaneToLocal(int32_t id, const host::Plane4& plane) override;
  host::Plane4 PlaneToWorld(int32_t id, const host::Plane4& plane) override;

 private:
  Host& host_;
  // Where the geometry of a plate or built-up member is worked out for a query that reads its frame: kept with the
  // service, so that a query of a member, nearly every one, neither makes nor clears a scratch of its own. (A query
  // of two objects takes what it needs from the first one's frame before it reads the second's.)
  GeometryScratch scratch_;
};

}  // namespace hostsim
