/*
 * Wraps one geo::Frame as a coordinate system object. The setters replace the whole frame, and the
 * conversions and Matrix read whichever frame was set last, so results obtained earlier are not
 * updated.
 */
#pragma once
#include "host/ZeLMCoordSystem.h"
#include "hostsim/Geometry.h"

namespace hostsim {

// A local system; a fresh one is the world system.
class ZeLMCoordSystemImpl : public host::ZeLMCoordSystem {
 public:
  ZeLMCoordSystemImpl() = default;
  explicit ZeLMCoordSystemImpl(const geo::Frame& f) : frame_(f) {}

  void SetFromAxes(const host::Point3& origin, const host::Vector3& a, const host::Vector3& b) override;
  void SetAxes(const host::Axes4x3& axes) override;
  void SetMatrix(const host::Matrix4& m) override;
  host::Matrix4 Matrix() override { return frame_.rowMatrix(); }
  // Any nonzero flag counts as set, so 1 and a VB True of -1 act alike.
  host::Point3 ToWorld(const host::Point3& p, int16_t flag) override { return frame_.toWorld(p, flag != 0); }
  host::Point3 ToLocal(const host::Point3& p, int16_t flag) override { return frame_.toLocal(p, flag != 0); }
  host::Plane4 PlaneToLocal(const host::Plane4& plane) override { return frame_.planeToLocal(plane); }
  host::Plane4 PlaneToWorld(const host::Plane4& plane) override { return frame_.planeToWorld(plane); }

  // Refers to the member itself: it shows later changes and must not outlive this object.
  const geo::Frame& frame() const { return frame_; }

 private:
  geo::Frame frame_;
};

}  // namespace hostsim
