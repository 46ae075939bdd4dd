#pragma once
// A member reader loaded with Load; faces, frame and end points of one member or profile part.
#include <cstdint>

#include "host/Types.h"
#include "platform/com/Object.h"

namespace host {

class COM_INTERFACE ZeLMProfileGeometry : public virtual com::Object {
 public:
  // Loads a member or part; an invalid id fails and leaves the reader as it was.
  virtual void Load(int32_t id, int16_t flag) = 0;
  virtual int32_t MemberId() = 0;
  virtual int16_t SectionTypeCode() = 0;
  virtual double Length() = 0;
  virtual Point3 StartPoint() = 0;
  virtual Point3 EndPoint() = 0;
  virtual Point3 LocalStartPoint() = 0;
  virtual Point3 LocalEndPoint() = 0;
  // The design body's box corners in world coordinates.
  virtual Point3 MinPoint() = 0;
  virtual Point3 MaxPoint() = 0;
  // k 0-2 the unit local axes, k 3 the local origin.
  virtual Vector3 LocalFrame(int16_t k) = 0;
  // The plane through the local origin whose normal is local axis k (0-2).
  virtual Plane4 Plane(int16_t k) = 0;
  // H face k, parallel to the flanges, ordered along local z.
  virtual Plane4 HPlane(int16_t k) = 0;
  // V face k, parallel to the web, ordered along local y.
  virtual Plane4 VPlane(int16_t k) = 0;
  // Moves p in place by dist along unit(v); a zero v: no move.
  virtual void MovePointAlong(Point3& p, const Vector3& v, double dist) = 0;
  virtual double PointDistance(const Point3& p, const Point3& q) = 0;

  // Other names.
  void SectionTypeCode(int16_t& out) { out = SectionTypeCode(); }
  void Length(double& out) { out = Length(); }
  Point3 AxisStart() { return StartPoint(); }
  Point3 AxisEnd() { return EndPoint(); }
  Point3 AxisStartPoint() { return StartPoint(); }
  Point3 AxisEndPoint() { return EndPoint(); }
  Point3 PathStartPoint() { return StartPoint(); }
  Point3 StartPosition() { return StartPoint(); }
  Point3 EndPosition() { return EndPoint(); }
  Point3 BodyStartPoint() { return StartPoint(); }
  Point3 BodyEndPoint() { return EndPoint(); }
  Point3 LimitPointA() { return StartPoint(); }
  Point3 LimitPointB() { return EndPoint(); }
  void FirstEndPoint(Point3& out) { out = StartPoint(); }
  void SecondEndPoint(Point3& out) { out = EndPoint(); }
  void ReferencePoint(Point3& out) { out = StartPoint(); }
  void SecondReferencePoint(Point3& out) { out = EndPoint(); }
  Vector3 WidthAxis(int16_t) { return LocalFrame(1); }
  Vector3 HeightAxis(int16_t) { return LocalFrame(2); }
  void Plane(int16_t k, Plane4& out) { out = Plane(k); }
  void HorizontalPlane(int16_t k, Plane4& out) { out = HPlane(k); }
  Plane4 DepthFacePlane(int16_t k) { return HPlane(k); }
  void VerticalPlane(int16_t k, Plane4& out) { out = VPlane(k); }
  Plane4 FacePlane(int16_t k) { return VPlane(k); }
  Vector3 VPlaneNormal(int16_t k) {
    const Plane4 p = VPlane(k);
    return {p[0], p[1], p[2]};
  }
  Vector3 FaceNormal(int16_t k) { return VPlaneNormal(k); }
  void MovePoint(Point3& p, const Vector3& v, double dist) { MovePointAlong(p, v, dist); }
};

}  // namespace host
