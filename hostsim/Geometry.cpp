#include "hostsim/Geometry.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "hostsim/Model.h"

namespace hostsim::geo {

namespace {
// The failures, out of line: the text of a failure is made only when one happens, and the arithmetic around it,
// asked for many times a command, needs no frame of its own for it.
[[noreturn, gnu::noinline, gnu::cold]] void fail(const char* what) { throwInvalidArg(what); }

// norm and normalize with the root of the sum of squares taken as rootOfSquares takes it: the same numbers, for the
// readers a regeneration asks many times.
inline double length(const Point3& v) { return rootOfSquares(dot(v, v)); }
inline Point3 unit(const Point3& v) {
  const double n = length(v);
  if (n == 0.0) return {0, 0, 0};
  return scale(v, 1.0 / n);
}
}  // namespace

Point3 vectorBetween(const Point3& a, const Point3& b) { return unit(sub(b, a)); }

Plane4 planeThroughThreePoints(const Point3& p, const Point3& q, const Point3& r) {
  const Point3 u = sub(q, p), v = sub(r, p);
  const Point3 c = cross(u, v);
  const double scaleLen = std::max(length(u) * length(v), 1e-300);
  if (length(c) <= 1e-12 * scaleLen) fail("PlaneThroughThreePoints: the points are collinear");
  return planeThroughPoint(p, unit(c));
}

double pointPlaneDistance(const Plane4& plane, const Point3& p) {
  const double n = length(normalOf(plane));
  if (n == 0.0) fail("PointPlaneDistance: the plane has no normal");
  return (dot(normalOf(plane), p) + plane[3]) / n;
}

Point3 pointOnPlane(const Plane4& plane) {
  const Point3 n = normalOf(plane);
  const double nn = dot(n, n);
  if (nn == 0.0) fail("PointOnPlane: the plane has no normal");
  return scale(n, -plane[3] / nn);
}

Point3 intersectThreePlanes(const Plane4& a, const Plane4& b, const Plane4& c) {
  const Point3 na = normalOf(a), nb = normalOf(b), nc = normalOf(c);
  const double det = dot(na, cross(nb, nc));
  const double ref = rootOfSquares(dot(na, na)) * rootOfSquares(dot(nb, nb)) * rootOfSquares(dot(nc, nc));
  if (ref == 0.0 || std::fabs(det) < 1e-12 * ref)
    fail("IntersectThreePlanes: the planes have no single common point");
  // x = (−d_a (nb × nc) − d_b (nc × na) − d_c (na × nb)) / det
  Point3 r = add(add(scale(cross(nb, nc), -a[3]), scale(cross(nc, na), -b[3])), scale(cross(na, nb), -c[3]));
  return scale(r, 1.0 / det);
}

namespace {
// The last arguments keptAtan2 was asked for, as bit patterns, and their angle. It starts as atan2(+0, +0), which is
// +0, so it needs no mark of its own for "nothing kept".
struct KeptAngle {
  uint64_t y, x;
  double angle;
};
constinit thread_local KeptAngle keptAngle{0, 0, 0.0};
}  // namespace

double keptAtan2(double y, double x) {
  KeptAngle& kept = keptAngle;
  const uint64_t yBits = std::bit_cast<uint64_t>(y), xBits = std::bit_cast<uint64_t>(x);
  // Equal patterns are the same arguments (a NaN included), whose angle is the one kept; −0 against 0 only makes the
  // angle worked out again.
  if (yBits == kept.y && xBits == kept.x) return kept.angle;
  const double angle = std::atan2(y, x);
  kept = {yBits, xBits, angle};
  return angle;
}

void failAngleOfZeroVector() { fail("AngleBetween: a zero-length vector has no direction"); }

Point3 projectOnPlane(const Point3& v, const Plane4& plane) {
  const Point3 n = unit(normalOf(plane));
  return sub(v, scale(n, dot(v, n)));
}

void movePoint(Point3& p, const Point3& v, double dist) {
  const Point3 u = normalize(v);
  p = add(p, scale(u, dist));
}

Point3 linePlaneIntersection(const Point3& p, const Point3& dir, const Plane4& plane) {
  const Point3 n = normalOf(plane);
  const double den = dot(n, dir);
  if (std::fabs(den) <= 1e-12 * std::max(norm(n) * norm(dir), 1e-300))
    fail("LinePlaneIntersection: the line is parallel to the plane");
  const double t = -(dot(n, p) + plane[3]) / den;
  return add(p, scale(dir, t));
}

Plane4 normalizePlane(const Plane4& plane) {
  const double n = norm(normalOf(plane));
  if (n == 0.0) fail("the plane has no normal");
  return {plane[0] / n, plane[1] / n, plane[2] / n, plane[3] / n};
}

Frame Frame::fromAxes(const Point3& origin, const Point3& a, const Point3& b) {
  const Point3 x = normalize(a);
  if (norm(x) == 0.0) fail("the first axis has no length");
  const Point3 yRaw = sub(b, scale(x, dot(b, x)));
  if (norm(yRaw) <= 1e-12 * std::max(norm(b), 1e-300)) fail("the second axis is parallel to the first");
  Frame f;
  f.origin = origin;
  f.x = x;
  f.y = normalize(yRaw);
  f.z = cross(f.x, f.y);
  return f;
}


Plane4 Frame::planeToWorld(const Plane4& l) const {
  // n_w = R n_l; a world point p has local coordinates R^T (p − o): n_l·R^T(p − o) + d = n_w·p − n_w·o + d.
  const Point3 nw = toWorld(normalOf(l), true);
  return {nw[0], nw[1], nw[2], l[3] - dot(nw, origin)};
}

Plane4 Frame::planeToLocal(const Plane4& w) const {
  const Point3 nw = normalOf(w);
  const Point3 nl = toLocal(nw, true);
  return {nl[0], nl[1], nl[2], w[3] + dot(nw, origin)};
}

host::Matrix4 Frame::columnMatrix() const {
  host::Matrix4 m{};
  for (int r = 0; r < 3; ++r) {
    m[r][0] = x[r];
    m[r][1] = y[r];
    m[r][2] = z[r];
    m[r][3] = origin[r];
  }
  m[3] = {0, 0, 0, 1};
  return m;
}

host::Matrix4 Frame::rowMatrix() const {
  host::Matrix4 m{};
  const Point3* rows[4] = {&x, &y, &z, &origin};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 3; ++c) m[r][c] = (*rows[r])[c];
    m[r][3] = r == 3 ? 1.0 : 0.0;
  }
  return m;
}

Frame objectFrame(const Point3& normal) {
  const double len = norm(normal);
  if (len == 0.0) fail("a normal of no length");
  const Point3 z = scale(normal, 1.0 / len);
  const Point3 seed = (std::fabs(z[0]) < 1.0 / 64 && std::fabs(z[1]) < 1.0 / 64) ? Point3{0, 1, 0} : Point3{0, 0, 1};
  const Point3 x = normalize(cross(seed, z));
  Frame f;
  f.origin = {0, 0, 0};
  f.x = x;
  f.z = z;
  f.y = cross(z, x);
  return f;
}

}  // namespace hostsim::geo
