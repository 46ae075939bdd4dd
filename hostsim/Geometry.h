#pragma once
// Vector, plane and frame arithmetic shared by every geometric view of the host stand-in.
// Planes are (a, b, c, d) with a·x + b·y + c·z + d = 0; failures throw com::ComError (E_INVALIDARG).
#include <algorithm>
#include <cmath>
#include <vector>

#include "host/Types.h"

namespace hostsim::geo {

using host::Plane4;
using host::Point3;

constexpr double kPi = 3.14159265358979323846;

// The small ones are here in full: every geometric query makes dozens of them.
inline Point3 add(const Point3& a, const Point3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline Point3 sub(const Point3& a, const Point3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline Point3 scale(const Point3& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
inline Point3 negate(const Point3& a) { return {-a[0], -a[1], -a[2]}; }
inline double dot(const Point3& a, const Point3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline Point3 cross(const Point3& a, const Point3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double norm(const Point3& a) { return std::sqrt(dot(a, a)); }
inline double distance(const Point3& a, const Point3& b) { return norm(sub(b, a)); }
// Unit vector; the zero vector stays zero.
inline Point3 normalize(const Point3& v) {
  const double n = norm(v);
  if (n == 0.0) return {0, 0, 0};
  return scale(v, 1.0 / n);
}
// Throws E_INVALIDARG with the text: the failure of a geometric reader.
[[noreturn]] void failGeometry(const char* what);
// Unit direction a → b; (0, 0, 0) when they coincide.
inline Point3 vectorBetween(const Point3& a, const Point3& b) { return normalize(sub(b, a)); }
// Elements 0-2 of a plane: its normal as a vector.
inline Point3 normalOf(const Plane4& p) { return {p[0], p[1], p[2]}; }

// The plane through p with normal n, kept exactly as given (d = −n·p).
inline Plane4 planeThroughPoint(const Point3& p, const Point3& n) { return {n[0], n[1], n[2], -dot(n, p)}; }
// Unit normal unit((q − p) × (r − p)); collinear points fail.
Plane4 planeThroughThreePoints(const Point3& p, const Point3& q, const Point3& r);
// (n·p + d) / |n|, positive on the normal's side; a plane without normal fails.
double pointPlaneDistance(const Plane4& plane, const Point3& p);
// The plane's point nearest the world origin.
Point3 pointOnPlane(const Plane4& plane);
// The common point; nearly parallel planes (relative determinant < 1e-12) fail.
Point3 intersectThreePlanes(const Plane4& a, const Plane4& b, const Plane4& c);
// In [0, π]; a zero-length argument fails.
double angleBetween(const Point3& u, const Point3& v);
// Two axes of a local system: x = unit(x), z = unit(z − (z·x)x). Fails with `noX` for a zero x and with `zAlongX`
// for a z that is zero or runs along x.
struct AxisPair {
  Point3 x;
  Point3 z;
};
AxisPair perpendicularAxes(const Point3& x, const Point3& z, const char* noX, const char* zAlongX);
// The box of an outline in its own plane: the least and greatest x and y of its corners (at least one corner).
struct OutlineBox {
  double x0, x1, y0, y1;
};
OutlineBox outlineBox(const std::vector<Point3>& outline);
// The part of a closed outline (x, y of its corners) on the side of the line a·x + b·y + c ≤ 0, Sutherland–Hodgman
// against that one edge; corners on the line stay. Empty when nothing of it lies there.
std::vector<Point3> clipOutline(const std::vector<Point3>& outline, double a, double b, double c);
// v − (v·n̂)n̂.
Point3 projectOnPlane(const Point3& v, const Plane4& plane);
// Moves p by dist along unit(v); a zero v leaves p where it is.
void movePoint(Point3& p, const Point3& v, double dist);
// Where the line through p along dir meets the plane; a line parallel to the plane fails.
Point3 linePlaneIntersection(const Point3& p, const Point3& dir, const Plane4& plane);
// A plane with unit normal, d scaled alike; a plane without normal fails.
Plane4 normalizePlane(const Plane4& plane);

// A right-handed local system: unit axes and origin in world coordinates.
struct Frame {
  Point3 origin{0, 0, 0};
  Point3 x{1, 0, 0};
  Point3 y{0, 1, 0};
  Point3 z{0, 0, 1};

  // x = unit(a), y = unit(b − (b·x)x), z = x × y; a zero a or b parallel to a fails.
  static Frame fromAxes(const Point3& origin, const Point3& a, const Point3& b);

  Point3 toWorld(const Point3& l, bool direction = false) const {
    Point3 w = add(add(scale(x, l[0]), scale(y, l[1])), scale(z, l[2]));
    return direction ? w : add(w, origin);
  }
  Point3 toLocal(const Point3& w, bool direction = false) const {
    const Point3 v = direction ? w : sub(w, origin);
    return {dot(v, x), dot(v, y), dot(v, z)};
  }
  Plane4 planeToWorld(const Plane4& local) const;
  Plane4 planeToLocal(const Plane4& world) const;
  // Column form: columns 0-2 the axes, column 3 the origin, row 3 = (0, 0, 0, 1).
  host::Matrix4 columnMatrix() const;
  // Row form: row k = axis k, row 3 = origin, column 3 = (0, 0, 0, 1).
  host::Matrix4 rowMatrix() const;
  host::Axes4x3 axes() const { return {x, y, z, origin}; }
};

// The object coordinate system of a normal: z the unit normal; x = unit(world y × z) when the normal lies within
// 1/64 of world z (both its x and y smaller than 1/64 of its length), else unit(world z × z); y = z × x. Origin
// the world origin. A zero normal fails.
Frame objectFrame(const Point3& normal);

}  // namespace hostsim::geo
