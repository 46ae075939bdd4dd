#pragma once
// A member's own axes as a stiffener connection reads them: "up" is up in the world however the member is described.
//
// A doubly symmetric beam rolled a half turn about its axis is the same body, but its own z points down: a connection
// that lays its stiffener, angle and bolts "above" along the member's z would build upside down, or off the flange it
// is meant to hold. Every frame conversion of the connection's members goes through this view, which reads a member
// whose z points down in the world as the same member rolled back a half turn (its y and z turned over), so every
// type builds the same parts in the same places whichever way up its members were drawn.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "host/Types.h"
#include "host/ZeLMGeometryService.h"

namespace quistorben {

class UprightMemberFrames final : public host::ZeLMGeometryService {
 public:
  // `readsUpright` answers whether a frame id is one the view reads upright (it turns no part's frame).
  UprightMemberFrames(std::shared_ptr<host::ZeLMGeometryService> host, std::function<bool(int32_t)> readsUpright)
      : host_(std::move(host)), readsUpright_(std::move(readsUpright)) {}

  double AngleBetween(const host::Vector3& u, const host::Vector3& v) override { return host_->AngleBetween(u, v); }
  host::Vector3 CrossProduct(const host::Vector3& u, const host::Vector3& v) override {
    return host_->CrossProduct(u, v);
  }
  host::Vector3 Normalize(const host::Vector3& v) override { return host_->Normalize(v); }
  double Distance(const host::Point3& p, const host::Point3& q) override { return host_->Distance(p, q); }
  host::Vector3 VectorBetween(const host::Point3& a, const host::Point3& b) override {
    return host_->VectorBetween(a, b);
  }
  host::Vector3 SetVector(double x, double y, double z) override { return host_->SetVector(x, y, z); }
  host::Plane4 SetPlane(double a, double b, double c, double d) override { return host_->SetPlane(a, b, c, d); }
  host::Plane4 PlaneThroughPoint(const host::Point3& p, const host::Vector3& normal) override {
    return host_->PlaneThroughPoint(p, normal);
  }
  host::Plane4 PlaneThroughThreePoints(const host::Point3& p, const host::Point3& q, const host::Point3& r) override {
    return host_->PlaneThroughThreePoints(p, q, r);
  }
  host::Point3 IntersectThreePlanes(const host::Plane4& a, const host::Plane4& b, const host::Plane4& c) override {
    return host_->IntersectThreePlanes(a, b, c);
  }
  host::Point3 PointOnPlane(const host::Plane4& plane) override { return host_->PointOnPlane(plane); }
  double PointPlaneDistance(const host::Plane4& plane, const host::Point3& p) override {
    return host_->PointPlaneDistance(plane, p);
  }
  host::Vector3 ProjectOnPlane(const host::Vector3& v, const host::Plane4& plane) override {
    return host_->ProjectOnPlane(v, plane);
  }

  host::Point3 FromMemberLocal(int32_t id, const host::Point3& value, int16_t flag) override {
    return host_->FromMemberLocal(id, turned(id, value), flag);
  }
  host::Point3 ToMemberLocal(int32_t id, const host::Point3& value, int16_t flag) override {
    return turned(id, host_->ToMemberLocal(id, value, flag));
  }
  host::Point3 MemberToMember(int32_t fromId, int32_t toId, const host::Point3& value, int16_t flag) override {
    return ToMemberLocal(toId, FromMemberLocal(fromId, value, flag), flag);
  }
  // A plane a x + b y + c z + d = 0 in a frame turned over takes its normal's y and z turned over.
  host::Plane4 PlaneMemberToMember(int32_t fromId, int32_t toId, const host::Plane4& plane) override {
    return PlaneToLocal(toId, PlaneToWorld(fromId, plane));
  }
  host::Plane4 PlaneToLocal(int32_t id, const host::Plane4& plane) override {
    return turned(id, host_->PlaneToLocal(id, plane));
  }
  host::Plane4 PlaneToWorld(int32_t id, const host::Plane4& plane) override {
    return host_->PlaneToWorld(id, turned(id, plane));
  }

  // A point or direction in member `id`'s frame as read here, in the frame the host reads it in: for the host's own
  // calls that take member coordinates.
  template <class V>
  V inHostFrame(int32_t id, V v) {
    return turned(id, v);
  }

  // Whether member `id` is read turned over: one of the connection's members whose own z points down in the world.
  bool turnedOver(int32_t id) {
    if (id == 0 || !readsUpright_(id)) return false;
    return drawnUpsideDown(id);
  }
  // Whether member `id`'s own z, as the host has it, points down in the world (whether or not this view turns it).
  bool drawnUpsideDown(int32_t id) { return id != 0 && host_->FromMemberLocal(id, {0, 0, 1}, -1)[2] < -1e-9; }

 private:
  template <class V>
  V turned(int32_t id, V v) {
    if (turnedOver(id)) {
      v[1] = -v[1];
      v[2] = -v[2];
    }
    return v;
  }

  std::shared_ptr<host::ZeLMGeometryService> host_;
  std::function<bool(int32_t)> readsUpright_;
};

}  // namespace quistorben

namespace quistorben {

// A point or direction in member `id`'s frame as `geom` reads it, in the frame the host reads it in.
template <class V>
V InHostMemberFrame(host::ZeLMGeometryService& geom, int32_t id, V v) {
  if (auto* upright = dynamic_cast<UprightMemberFrames*>(&geom)) return upright->inHostFrame(id, v);
  return v;
}

// Whether member `id`'s own z points down in the world, as the host has it (not as `geom` may read it turned).
inline bool DrawnUpsideDown(host::ZeLMGeometryService& geom, int32_t id) {
  if (auto* upright = dynamic_cast<UprightMemberFrames*>(&geom)) return upright->drawnUpsideDown(id);
  return id != 0 && geom.FromMemberLocal(id, {0, 0, 1}, -1)[2] < -1e-9;
}

// The host's face planes (its H and V families, the part's `FacePlane` and `FaceItem`, the profile's `HPlane` and
// `VPlane`) are world planes ordered along the member's own z and y. Counted upright, a member drawn upside down has
// them in the other order: its face k is the host's face 3 - k (its upper flange the host's lower one, its side A the
// host's side B). Whichever member a type reads this way, its "upper" is upper in the world.
inline int16_t UprightFace(host::ZeLMGeometryService& geom, int32_t id, int16_t k) {
  return DrawnUpsideDown(geom, id) ? static_cast<int16_t>(3 - k) : k;
}
inline host::PlaneSet UprightPlanes(host::ZeLMGeometryService& geom, int32_t id, const host::PlaneSet& planes) {
  if (!DrawnUpsideDown(geom, id)) return planes;
  host::PlaneSet out;
  for (int k = 0; k < 4; ++k) out.setPlane(k, planes.plane(3 - k));
  return out;
}

// The geometry service a stiffener connection reads its members through: the host's, with its main member (held in
// `main`, a field of the connection read at each call) read upright. The secondary member is read as drawn: each type
// reads which way up it stands from its faces (the host's face planes follow its own axes).
inline std::shared_ptr<host::ZeLMGeometryService> UprightFramesOf(std::shared_ptr<host::ZeLMGeometryService> host,
                                                                  const int32_t& main) {
  return std::make_shared<UprightMemberFrames>(std::move(host), [&main](int32_t id) { return id == main; });
}

}  // namespace quistorben
