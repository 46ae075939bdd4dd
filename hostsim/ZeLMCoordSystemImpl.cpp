/*
 * Builds the frame of a coordinate system from three input layouts, each reduced to an origin and
 * two axes for Frame::fromAxes.
 */
#include "hostsim/ZeLMCoordSystemImpl.h"
#include "hostsim/FaultInjection.h"

namespace hostsim {

void ZeLMCoordSystemImpl::SetFromAxes(const host::Point3& origin, const host::Vector3& a, const host::Vector3& b) {
  HOSTSIM_CALL();
  frame_ = geo::Frame::fromAxes(origin, a, b);
}

void ZeLMCoordSystemImpl::SetAxes(const host::Axes4x3& axes) {
  HOSTSIM_CALL();
  // Row 3 is the origin; row 2, the third axis, is not read.
  frame_ = geo::Frame::fromAxes(axes[3], axes[0], axes[1]);
}

void ZeLMCoordSystemImpl::SetMatrix(const host::Matrix4& m) {
  HOSTSIM_CALL();
  // Axes and origin lie in columns; column 2 is not read.
  const host::Point3 x{m[0][0], m[1][0], m[2][0]}, y{m[0][1], m[1][1], m[2][1]}, o{m[0][3], m[1][3], m[2][3]};
  frame_ = geo::Frame::fromAxes(o, x, y);
}

}  // namespace hostsim
