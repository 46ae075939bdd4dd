/*
 * Offers vector and plane arithmetic, and moves points, directions and planes between the frame of
 * a member, part or plate and the world, or straight from one member's frame to another's. The
 * pure virtual methods are the part an implementation supplies. The inline methods further down
 * hold no arithmetic: each passes its arguments to one of those virtuals, so a changed override
 * changes its other names too. Frames are chosen by object id on every call, and results come back
 * by value or through an out reference.
 */
#pragma once
// Stateless vector, plane and member-frame arithmetic.
// Flags: 0 a point, any other value (−1/True) a direction (turned, not moved).
#include <cstdint>

#include "host/Types.h"
#include "platform/com/Object.h"

namespace host {

// A new inline name here costs implementers nothing, while a new pure virtual must be overridden
// by each concrete class.
class COM_INTERFACE ZeLMGeometryService : public virtual com::Object {
 public:
  virtual double AngleBetween(const Vector3& u, const Vector3& v) = 0;
  // Operand order matters: swapping u and v reverses the result. With u = (1, 0, 0) and v = (0, 1,
  // 0) the cross product is (0, 0, 1).
  virtual Vector3 CrossProduct(const Vector3& u, const Vector3& v) = 0;
  virtual Vector3 Normalize(const Vector3& v) = 0;
  virtual double Distance(const Point3& p, const Point3& q) = 0;
  virtual Vector3 VectorBetween(const Point3& a, const Point3& b) = 0;
  virtual Vector3 SetVector(double x, double y, double z) = 0;
  virtual Plane4 SetPlane(double a, double b, double c, double d) = 0;
  virtual Plane4 PlaneThroughPoint(const Point3& p, const Vector3& normal) = 0;
  // Three points on one line fix no plane, so the points must not be collinear.
  virtual Plane4 PlaneThroughThreePoints(const Point3& p, const Point3& q, const Point3& r) = 0;
  // Three planes meet in a single point only when their normals are linearly independent; two
  // parallel planes already rule that out. The signature has no separate success flag.
  virtual Point3 IntersectThreePlanes(const Plane4& a, const Plane4& b, const Plane4& c) = 0;
  virtual Point3 PointOnPlane(const Plane4& plane) = 0;
  virtual double PointPlaneDistance(const Plane4& plane, const Point3& p) = 0;
  virtual Vector3 ProjectOnPlane(const Vector3& v, const Plane4& plane) = 0;

  // Member (or part, plate) frame conversions.
  virtual Point3 FromMemberLocal(int32_t id, const Point3& value, int16_t flag) = 0;
  virtual Point3 ToMemberLocal(int32_t id, const Point3& value, int16_t flag) = 0;
  // Source id first, target id second. Both are plain integers, so a swapped pair still compiles
  // and asks for the reverse conversion.
  virtual Point3 MemberToMember(int32_t fromId, int32_t toId, const Point3& value, int16_t flag) = 0;
  // No flag here, unlike the point form: a plane has both a position and a normal.
  virtual Plane4 PlaneMemberToMember(int32_t fromId, int32_t toId, const Plane4& plane) = 0;
  virtual Plane4 PlaneToLocal(int32_t id, const Plane4& plane) = 0;
  virtual Plane4 PlaneToWorld(int32_t id, const Plane4& plane) = 0;

  // Other names.
  void MakeVector(Vector3& out, double x, double y, double z) { out = SetVector(x, y, z); }
  void MakePlane(Plane4& out, double a, double b, double c, double d) { out = SetPlane(a, b, c, d); }
  Point3 IntersectPlanes(const Plane4& a, const Plane4& b, const Plane4& c) { return IntersectThreePlanes(a, b, c); }
  Point3 PlanesIntersection(const Plane4& a, const Plane4& b, const Plane4& c) {
    return IntersectThreePlanes(a, b, c);
  }
  Point3 PlanePoint(const Plane4& plane) { return PointOnPlane(plane); }
  Vector3 ProjectVectorOnPlane(const Vector3& v, const Plane4& p) { return ProjectOnPlane(v, p); }
  Vector3 ProjectVectorToPlane(const Vector3& v, const Plane4& p) { return ProjectOnPlane(v, p); }
  // Measures point to point; PointPlaneDistance is the one that takes a plane.
  double PointDistance(const Point3& p, const Point3& q) { return Distance(p, q); }

  Point3 MemberToWorld(int32_t id, const Point3& v, int16_t flag) { return FromMemberLocal(id, v, flag); }
  Point3 FromPartLocal(int32_t id, const Point3& v, int16_t flag) { return FromMemberLocal(id, v, flag); }
  Point3 LocalToWorld(int32_t id, const Point3& v, int16_t flag) { return FromMemberLocal(id, v, flag); }
  Point3 ObjectToWorld(int32_t id, const Point3& v, int16_t flag) { return FromMemberLocal(id, v, flag); }
  Point3 ToGlobal(int32_t id, const Point3& v, int16_t flag) { return FromMemberLocal(id, v, flag); }
  // The name gives no direction: this goes out of the member's frame, as does TransformByMember.
  Point3 MemberTransform(int32_t id, const Point3& v, int16_t flag) { return FromMemberLocal(id, v, flag); }
  Point3 TransformByMember(int32_t id, const Point3& v, int16_t flag) { return FromMemberLocal(id, v, flag); }
  // Takes loose coordinates and packs them in x, y, z order: (7, 100, 0, 0, 0) becomes
  // FromMemberLocal(7, {100, 0, 0}, 0), the last 0 being the flag for a point.
  Point3 MemberToGlobal(int32_t id, double x, double y, double z, int16_t flag) {
    return FromMemberLocal(id, {x, y, z}, flag);
  }

  Point3 WorldToLocal(int32_t id, const Point3& v, int16_t flag) { return ToMemberLocal(id, v, flag); }
  Point3 WorldToMember(int32_t id, const Point3& v, int16_t flag) { return ToMemberLocal(id, v, flag); }
  Point3 ToLocal(int32_t id, const Point3& v, int16_t flag) { return ToMemberLocal(id, v, flag); }
  Point3 ToPartLocal(int32_t id, const Point3& v, int16_t flag) { return ToMemberLocal(id, v, flag); }
  Point3 ToPartCoordinates(int32_t id, const Point3& v, int16_t flag) { return ToMemberLocal(id, v, flag); }
  Point3 GlobalToMember(int32_t id, double x, double y, double z, int16_t flag) {
    return ToMemberLocal(id, {x, y, z}, flag);
  }
  // The result is returned by value before it is assigned, so v and out may be the same object.
  void ToMemberSystem(int32_t id, const Point3& v, int16_t flag, Point3& out) { out = ToMemberLocal(id, v, flag); }

  Point3 MemberToMemberLocal(int32_t a, int32_t b, const Point3& v, int16_t flag) {
    return MemberToMember(a, b, v, flag);
  }
  Point3 LocalToLocal(int32_t a, int32_t b, const Point3& v, int16_t flag) { return MemberToMember(a, b, v, flag); }
  Point3 BetweenMemberSystems(int32_t a, int32_t b, const Point3& v, int16_t flag) {
    return MemberToMember(a, b, v, flag);
  }
  Plane4 PlaneLocalToLocal(int32_t a, int32_t b, const Plane4& p) { return PlaneMemberToMember(a, b, p); }
  Plane4 PlaneToMember(int32_t id, const Plane4& p) { return PlaneToLocal(id, p); }
  Plane4 PlaneWorldToMember(int32_t id, const Plane4& p) { return PlaneToLocal(id, p); }
  // Same conversion with the arguments the other way round; the parameter types select the
  // overload.
  Plane4 PlaneWorldToMember(const Plane4& p, int32_t id) { return PlaneToLocal(id, p); }
  Plane4 PlaneToMemberLocal(int32_t id, const Plane4& p) { return PlaneToLocal(id, p); }
  Plane4 PlaneMemberToWorld(int32_t id, const Plane4& p) { return PlaneToWorld(id, p); }
  Plane4 PlaneMemberToWorld(const Plane4& p, int32_t id) { return PlaneToWorld(id, p); }
  Plane4 PlaneToGlobal(int32_t id, const Plane4& p) { return PlaneToWorld(id, p); }
};

}  // namespace host
