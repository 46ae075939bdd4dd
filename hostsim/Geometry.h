#pragma once
// Vector, plane and frame arithmetic shared by every geometric view of the host stand-in.
// Planes are (a, b, c, d) with a·x + b·y + c·z + d = 0; failures throw com::ComError (E_INVALIDARG).
#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
// The square root of a sum of squares, which is never below 0: the same number as std::sqrt gives, without the test
// std::sqrt makes first for an argument below 0 (kept for setting errno). For the few readers asked many times a
// command; the values they compare and return stay bit for bit those of std::sqrt.
inline double rootOfSquares(double sumOfSquares) {
#if defined(__SSE2__)
  return _mm_cvtsd_f64(_mm_sqrt_sd(_mm_setzero_pd(), _mm_set_sd(sumOfSquares)));
#else
  return std::sqrt(sumOfSquares);
#endif
}
inline double distance(const Point3& a, const Point3& b) { return norm(sub(b, a)); }
// Unit vector; the zero vector stays zero.
inline Point3 normalize(const Point3& v) {
  const double n = norm(v);
  if (n == 0.0) return {0, 0, 0};
  return scale(v, 1.0 / n);
}
// norm and normalize with the root taken by rootOfSquares: the same numbers, for the readers asked many times a command.
inline double lengthOf(const Point3& v) { return rootOfSquares(dot(v, v)); }
inline Point3 unitOf(const Point3& v) {
  const double n = lengthOf(v);
  if (n == 0.0) return {0, 0, 0};
  return scale(v, 1.0 / n);
}
// The failure of a geometric reader written inline (E_INVALIDARG with the text), out of line: the text of a failure
// is made only when one happens, and a reader needs no frame of its own for it.
[[noreturn, gnu::noinline, gnu::cold]] void failGeometry(const char* what);
// Unit direction a → b; (0, 0, 0) when they coincide.
inline Point3 vectorBetween(const Point3& a, const Point3& b) { return unitOf(sub(b, a)); }
// Elements 0-2 of a plane: its normal as a vector.
inline Point3 normalOf(const Plane4& p) { return {p[0], p[1], p[2]}; }

// The plane through p with normal n, kept exactly as given (d = −n·p).
inline Plane4 planeThroughPoint(const Point3& p, const Point3& n) { return {n[0], n[1], n[2], -dot(n, p)}; }
// The readers below that a regeneration asks through the geometry service are here in full, so that the service's
// query is one piece of code rather than a call into another: each is asked a few times a command, and a call costs
// about as much as the arithmetic.
// Unit normal unit((q − p) × (r − p)); collinear points fail.
inline Plane4 planeThroughThreePoints(const Point3& p, const Point3& q, const Point3& r) {
  const Point3 u = sub(q, p), v = sub(r, p);
  const Point3 c = cross(u, v);
  const double scaleLen = std::max(lengthOf(u) * lengthOf(v), 1e-300);
  if (lengthOf(c) <= 1e-12 * scaleLen) [[unlikely]] failGeometry("PlaneThroughThreePoints: the points are collinear");
  return planeThroughPoint(p, unitOf(c));
}
// (n·p + d) / |n|, positive on the normal's side; a plane without normal fails.
inline double pointPlaneDistance(const Plane4& plane, const Point3& p) {
  const double n = lengthOf(normalOf(plane));
  if (n == 0.0) [[unlikely]] failGeometry("PointPlaneDistance: the plane has no normal");
  return (dot(normalOf(plane), p) + plane[3]) / n;
}
// The plane's point nearest the world origin.
Point3 pointOnPlane(const Plane4& plane);
// The common point; nearly parallel planes (relative determinant < 1e-12) fail. Always inline: the compiler would
// keep a body of this size out of line, and the geometry service's query is its only caller.
[[gnu::always_inline]] inline Point3 intersectThreePlanes(const Plane4& a, const Plane4& b, const Plane4& c) {
  const Point3 na = normalOf(a), nb = normalOf(b), nc = normalOf(c);
  const double det = dot(na, cross(nb, nc));
  const double ref = lengthOf(na) * lengthOf(nb) * lengthOf(nc);
  if (ref == 0.0 || std::fabs(det) < 1e-12 * ref) [[unlikely]]
    failGeometry("IntersectThreePlanes: the planes have no single common point");
  // x = (−d_a (nb × nc) − d_b (nc × na) − d_c (na × nb)) / det
  Point3 r = add(add(scale(cross(nb, nc), -a[3]), scale(cross(nc, na), -b[3])), scale(cross(na, nb), -c[3]));
  return scale(r, 1.0 / det);
}
// std::atan2(y, x), bit for bit. The last arguments asked on this thread are kept with their angle: a command asks
// the same slanted angle more than once (and every connection of a repeated layout asks it again), and atan2's work
// is many times that of the comparison of the two arguments' bit patterns.
double keptAtan2(double y, double x);
// The failure of angleBetween, out of line.
[[noreturn, gnu::cold]] void failAngleOfZeroVector();
// In [0, π]; a zero-length argument fails. Here in full: a regeneration asks for a dozen angles, mostly of parallel or
// perpendicular axes, which take no atan2.
inline double angleBetween(const Point3& u, const Point3& v) {
  // A length is 0 exactly when its square is.
  if (dot(u, u) == 0.0 || dot(v, v) == 0.0) [[unlikely]] failAngleOfZeroVector();
  // atan2 of |u×v| and u·v stays accurate near 0 and π, where acos loses digits.
  const Point3 c = cross(u, v);
  const double acrossSquared = dot(c, c), along = dot(u, v);
  // Parallel and perpendicular directions, most of what is asked (the axes of members and parts), have their angle
  // exactly: the values atan2 gives for them, without its work. |u×v| is 0 exactly when its square is and above 0
  // exactly when its square is, so the root is taken only for atan2.
  if (acrossSquared == 0.0) {
    if (along > 0.0) return 0.0;
    if (along != 0.0) return kPi;  // below 0, or NaN
  } else if (along == 0.0 && acrossSquared > 0.0) {
    return kPi / 2;
  }
  return keptAtan2(rootOfSquares(acrossSquared), along);
}
// v − (v·n̂)n̂.
inline Point3 projectOnPlane(const Point3& v, const Plane4& plane) {
  const Point3 n = unitOf(normalOf(plane));
  return sub(v, scale(n, dot(v, n)));
}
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
