/*
 * Does the longer vector, plane and frame arithmetic, working on its arguments alone with no
 * shared state. Bad input such as a missing normal or parallel directions goes to failGeometry,
 * which throws, so callers need no error value to test. The parallel and collinear tests are
 * relative to the lengths involved and so judge the angle, not the size of the model. Frame
 * conversions use dot products in place of a matrix inverse, which holds only while the axes are
 * unit and perpendicular, as fromAxes and objectFrame make them.
 */
#include "hostsim/Geometry.h"

#include <algorithm>
#include <cmath>

#include "hostsim/Model.h"

namespace hostsim::geo {

void failGeometry(const char* what) { throwInvalidArg(what); }

Plane4 planeThroughThreePoints(const Point3& p, const Point3& q, const Point3& r) {
  const Point3 u = sub(q, p), v = sub(r, p);
  const Point3 c = cross(u, v);
  const double scaleLen = std::max(norm(u) * norm(v), 1e-300);
  // The ratio of the two sides is the sine of the angle at p. With p (0, 0, 0), q (1000, 0, 0) and
  // r (2000, 1e-9, 0) the cross product is 1e-6 long and the limit 2e-6, so the points count as
  // collinear.
  if (norm(c) <= 1e-12 * scaleLen) failGeometry("PlaneThroughThreePoints: the points are collinear");
  return planeThroughPoint(p, normalize(c));
}

double pointPlaneDistance(const Plane4& plane, const Point3& p) {
  const double n = norm(normalOf(plane));
  if (n == 0.0) failGeometry("PointPlaneDistance: the plane has no normal");
  return (dot(normalOf(plane), p) + plane[3]) / n;
}

Point3 pointOnPlane(const Plane4& plane) {
  const Point3 n = normalOf(plane);
  const double nn = dot(n, n);
  if (nn == 0.0) failGeometry("PointOnPlane: the plane has no normal");
  // Dividing by n·n lets the normal have any length: (0, 0, 2, -10) gives the factor 10 / 4 = 2.5
  // and the point (0, 0, 5).
  return scale(n, -plane[3] / nn);
}

Point3 intersectThreePlanes(const Plane4& a, const Plane4& b, const Plane4& c) {
  const Point3 na = normalOf(a), nb = normalOf(b), nc = normalOf(c);
  const double det = dot(na, cross(nb, nc));
  const double ref = norm(na) * norm(nb) * norm(nc);
  // A zero normal needs its own test, since 0 < 0 would let it through to the division.
  if (ref == 0.0 || std::fabs(det) < 1e-12 * ref)
    failGeometry("IntersectThreePlanes: the planes have no single common point");
  // x = (−d_a (nb × nc) − d_b (nc × na) − d_c (na × nb)) / det
  Point3 r = add(add(scale(cross(nb, nc), -a[3]), scale(cross(nc, na), -b[3])), scale(cross(na, nb), -c[3]));
  return scale(r, 1.0 / det);
}

double angleBetween(const Point3& u, const Point3& v) {
  if (norm(u) == 0.0 || norm(v) == 0.0) failGeometry("AngleBetween: a zero-length vector has no direction");
  // atan2 of |u×v| and u·v stays accurate near 0 and π, where acos loses digits.
  return std::atan2(norm(cross(u, v)), dot(u, v));
}

AxisPair perpendicularAxes(const Point3& x, const Point3& z, const char* noX, const char* zAlongX) {
  const Point3 ux = normalize(x);
  if (norm(ux) == 0.0) failGeometry(noX);
  const Point3 uz = sub(z, scale(ux, dot(z, ux)));
  // The 1e-300 floor is what catches a zero z: both sides would otherwise be 0 and the strict
  // comparison would pass it.
  if (norm(uz) < 1e-9 * std::max(norm(z), 1e-300)) failGeometry(zAlongX);
  return {ux, normalize(uz)};
}

OutlineBox outlineBox(const std::vector<Point3>& outline) {
  OutlineBox box{outline[0][0], outline[0][0], outline[0][1], outline[0][1]};
  for (const Point3& p : outline) {
    box.x0 = std::min(box.x0, p[0]);
    box.x1 = std::max(box.x1, p[0]);
    box.y0 = std::min(box.y0, p[1]);
    box.y1 = std::max(box.y1, p[1]);
  }
  return box;
}

// Walks the edges in order, the last one closing back to the first corner, so the result keeps the
// outline's direction. Kept corners keep their third coordinate; new ones get 0.
std::vector<Point3> clipOutline(const std::vector<Point3>& outline, double a, double b, double c) {
  std::vector<Point3> out;
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    const Point3& p = outline[i];
    const Point3& q = outline[(i + 1) % n];
    const double fp = a * p[0] + b * p[1] + c, fq = a * q[0] + b * q[1] + c;
    if (fp <= 0) out.push_back(p);
    // Strict signs on both ends: a corner on the line was already added above and must not come
    // again as a crossing, and fp − fq cannot be zero.
    if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
      // With fp = -2 and fq = 6, t = -2 / -8 = 0.25, a quarter of the way from p to q.
      const double t = fp / (fp - fq);
      out.push_back({p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]), 0.0});
    }
  }
  return out;
}

// Treats v as a direction, so the plane's d plays no part. A plane without normal returns v
// unchanged instead of failing.
Point3 projectOnPlane(const Point3& v, const Plane4& plane) {
  const Point3 n = normalize(normalOf(plane));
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
    failGeometry("LinePlaneIntersection: the line is parallel to the plane");
  // `dir` need not be unit: t counts in lengths of `dir`, and the scaling below cancels that out.
  const double t = -(dot(n, p) + plane[3]) / den;
  return add(p, scale(dir, t));
}

Plane4 normalizePlane(const Plane4& plane) {
  const double n = norm(normalOf(plane));
  if (n == 0.0) failGeometry("the plane has no normal");
  return {plane[0] / n, plane[1] / n, plane[2] / n, plane[3] / n};
}

// The first axis keeps its direction and the second gives way: a (2, 0, 0) and b (3, 4, 0) give x
// (1, 0, 0) and y (0, 1, 0).
Frame Frame::fromAxes(const Point3& origin, const Point3& a, const Point3& b) {
  const Point3 x = normalize(a);
  if (norm(x) == 0.0) failGeometry("the first axis has no length");
  const Point3 yRaw = sub(b, scale(x, dot(b, x)));
  if (norm(yRaw) <= 1e-12 * std::max(norm(b), 1e-300)) failGeometry("the second axis is parallel to the first");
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
  // The local plane z = 5, (0, 0, 1, -5), in an unrotated frame at (0, 0, 10) gets d = -5 - 10 =
  // -15, the world plane z = 15.
  return {nw[0], nw[1], nw[2], l[3] - dot(nw, origin)};
}

// The inverse of planeToWorld, hence the opposite sign on the origin's term.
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

// The transpose of columnMatrix; a caller that takes one for the other gets the rotation reversed.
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
  if (len == 0.0) failGeometry("a normal of no length");
  const Point3 z = scale(normal, 1.0 / len);
  // The seed must not run along z, or the cross product vanishes. Normal (0, 0, 1) takes world y
  // and gives x (1, 0, 0); (0, 0, -1) gives x (-1, 0, 0).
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
