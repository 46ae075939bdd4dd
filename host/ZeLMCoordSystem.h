#pragma once
// A local coordinate system: set from axes or a matrix, converts points, directions and planes.
// Flags: 0 a point, any other value (−1/True) a direction.
#include <cstdint>

#include "host/Types.h"
#include "platform/com/Object.h"

namespace host {

class COM_INTERFACE ZeLMCoordSystem : public virtual com::Object {
 public:
  // x = unit(a), y = unit(b − (b·x)x), z = x × y.
  virtual void SetFromAxes(const Point3& origin, const Vector3& a, const Vector3& b) = 0;
  // From a MemberAxes array (rows X, Y, Z, origin).
  virtual void SetAxes(const Axes4x3& axes) = 0;
  // Column form: columns 0-2 the axes, column 3 the origin.
  virtual void SetMatrix(const Matrix4& m) = 0;
  // Row form: row k = axis k, row 3 = origin, column 3 = (0, 0, 0, 1).
  virtual Matrix4 Matrix() = 0;
  virtual Point3 ToWorld(const Point3& p, int16_t flag) = 0;
  virtual Point3 ToLocal(const Point3& p, int16_t flag) = 0;
  virtual Plane4 PlaneToLocal(const Plane4& plane) = 0;
  virtual Plane4 PlaneToWorld(const Plane4& plane) = 0;

  // In-place forms and other names.
  void PointToWorld(Point3& p, int16_t flag) { p = ToWorld(p, flag); }
  void PointToLocal(Point3& p, int16_t flag) { p = ToLocal(p, flag); }
  void ToLocalInPlace(Point3& p, int16_t flag) { p = ToLocal(p, flag); }
  void SetOriginAndAxes(const Point3& o, const Vector3& a, const Vector3& b) { SetFromAxes(o, a, b); }
  void SetAxes(const Point3& o, const Vector3& a, const Vector3& b) { SetFromAxes(o, a, b); }
};

}  // namespace host
