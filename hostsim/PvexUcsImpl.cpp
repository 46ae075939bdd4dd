/*
 * Builds user coordinate systems from three points and converts points or directions between them
 * and the world. Add makes the axes unit length and perpendicular, and both conversions rely on
 * that; the z axis is not stored but worked out as x × y.
 */
#include "hostsim/PvexUcsImpl.h"
#include "hostsim/FaultInjection.h"

#include <cmath>

#include "hostsim/Model.h"

namespace hostsim {

namespace {
host::Point3 sub(const host::Point3& a, const host::Point3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double dot(const host::Point3& a, const host::Point3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
host::Point3 cross(const host::Point3& a, const host::Point3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
// Also refuses bad input to Add: an axis point on the origin, or a y point on the x axis line,
// leaves no length here.
host::Point3 unit(const host::Point3& a) {
  const double l = std::sqrt(dot(a, a));
  if (l < 1e-12) throwInvalidArg("degenerate coordinate system axes");
  return {a[0] / l, a[1] / l, a[2] / l};
}
}  // namespace

host::Point3 PvexUcsImpl::toWorld(const host::Point3& p, bool direction) const {
  const host::Point3 z = cross(x_, y_);
  host::Point3 r{};
  for (int k = 0; k < 3; ++k) r[k] = (direction ? 0.0 : origin_[k]) + p[0] * x_[k] + p[1] * y_[k] + p[2] * z[k];
  return r;
}

// Plain dot products undo toWorld only because the axes are orthonormal.
host::Point3 PvexUcsImpl::toLocal(const host::Point3& p, bool direction) const {
  const host::Point3 d = direction ? p : sub(p, origin_);
  return {dot(d, x_), dot(d, y_), dot(d, cross(x_, y_))};
}

std::shared_ptr<host::PvexUcs> PvexUserCoordinateSystemsImpl::Add(const host::Point3& origin,
                                                                  const host::Point3& xAxisPoint,
                                                                  const host::Point3& yAxisPoint,
                                                                  const std::string& name) {
  HOSTSIM_CALL();
  const host::Point3 x = unit(sub(xAxisPoint, origin));
  const host::Point3 b = sub(yAxisPoint, origin);
  const double bx = dot(b, x);
  // Takes the part along x out of b: x = (1,0,0) and b = (1,3,0) give bx = 1 and y = (0,1,0).
  const host::Point3 y = unit({b[0] - bx * x[0], b[1] - bx * x[1], b[2] - bx * x[2]});
  auto u = std::make_shared<PvexUcsImpl>(name, origin, x, y);
  items_.push_back(u);
  return u;
}

int32_t PvexUserCoordinateSystemsImpl::Count() {
  HOSTSIM_CALL();
  int32_t n = 0;
  for (const auto& u : items_) n += u->deleted() ? 0 : 1;
  return n;
}

}  // namespace hostsim
