/*
 * Serves one loaded member's axis points, box and face planes inline from the reader's design
 * geometry. Load has to come before these queries.
 */
#pragma once
#include "host/ZeLMProfileGeometry.h"
#include "hostsim/MemberReader.h"

namespace hostsim {

class Host;

class ZeLMProfileGeometryImpl : public host::ZeLMProfileGeometry {
 public:
  // The text is the message handed to the reader for use before a member is loaded.
  explicit ZeLMProfileGeometryImpl(Host& host) : reader_(host, "the profile reader is not loaded") {}
  using host::ZeLMProfileGeometry::Length;
  using host::ZeLMProfileGeometry::Plane;
  using host::ZeLMProfileGeometry::SectionTypeCode;

  void Load(int32_t id, int16_t flag) override;
  int32_t MemberId() override { return reader_.member(); }
  int16_t SectionTypeCode() override { return design().section.typeCode; }
  double Length() override;
  host::Point3 StartPoint() override { return design().start(); }
  host::Point3 EndPoint() override { return design().end(); }
  host::Point3 LocalStartPoint() override { return {0, 0, 0}; }
  // In local coordinates the member runs along x from the origin. The end uses the design length,
  // while Length gives the fitted one.
  host::Point3 LocalEndPoint() override { return {design().length, 0, 0}; }
  host::Point3 MinPoint() override { return design().minPoint(); }
  host::Point3 MaxPoint() override { return design().maxPoint(); }
  host::Vector3 LocalFrame(int16_t k) override;
  host::Plane4 Plane(int16_t k) override { return design().axisPlane(k); }
  host::Plane4 HPlane(int16_t k) override { return design().hPlane(k); }
  host::Plane4 VPlane(int16_t k) override { return design().vPlane(k); }
  // Moves the caller's point in place. Like PointDistance, it works on its arguments alone and
  // needs no loaded member.
  void MovePointAlong(host::Point3& p, const host::Vector3& v, double dist) override { geo::movePoint(p, v, dist); }
  double PointDistance(const host::Point3& p, const host::Point3& q) override { return geo::distance(p, q); }

 private:
  const MemberGeometry& design() const { return reader_.design(); }
  MemberReader reader_;
};

}  // namespace hostsim
