/*
 * Declares the reader that serves one bound member's geometry, with the plain queries answered
 * inline from its design geometry. BindId or LoadMember has to come before those queries. The
 * object also carries state between calls: the plates of the last contact and the section plane,
 * which later calls read back.
 */
#pragma once
#include <optional>

#include "host/ZeLMPartGeometry.h"
#include "hostsim/MemberReader.h"

namespace hostsim {

class Host;

class ZeLMPartGeometryImpl : public host::ZeLMPartGeometry {
 public:
  // The host is held by reference and must outlive this object. The text is the message the reader
  // is given for use while unbound.
  explicit ZeLMPartGeometryImpl(Host& host) : host_(host), reader_(host, "the part reader is not bound") {}

  void BindId(int32_t id, int16_t flag) override;
  int32_t LoadMember(int32_t id, int32_t& owner) override;
  // The id as it was bound, not the answering member. The contact routine resolves it again when
  // this object is passed as the other body.
  int32_t MemberId() override { return id_; }
  int32_t PartKind() override;
  host::Point3 AxisStart() override { return design().start(); }
  host::Point3 AxisEnd() override { return design().end(); }
  double Length() override;
  host::Point3 ReferencePoint() override;
  host::Point3 ExtentMin() override { return design().extentMin(); }
  host::Point3 ExtentMax() override { return design().extentMax(); }
  host::Point3 MinPoint() override { return design().minPoint(); }
  host::Point3 MaxPoint() override { return design().maxPoint(); }
  // Section values are passed on as the section record holds them; ScaleFactor is not applied
  // here.
  double ExtentY() override { return design().section.vY; }
  double ExtentNegY() override { return design().section.vPY; }
  double ScaleFactor() override { return design().scale; }
  double SectionHeight() override { return design().section.h; }
  double SectionWidth() override { return design().section.b; }
  double FlangeThickness() override { return design().section.tf; }
  double WebThickness() override { return design().section.tw; }
  double SectionOffsetY() override { return design().section.offsetY; }
  double SectionDimension(int16_t i) override;
  int16_t SectionTypeCode() override { return design().section.typeCode; }
  double ChannelWeldOffset() override;
  std::shared_ptr<host::ZeLMCoordSystem> CoordSystem() override;
  host::Vector3 LocalAxis(int16_t k) override;
  host::Plane4 FacePlane(int16_t k, int16_t index) override;
  host::Plane4 FaceItem(int16_t k, int16_t index) override;
  // The three direction queries ignore the point: the frame is the same along the whole member.
  host::Vector3 FirstDirectionAt(const host::Point3&) override { return design().frame.x; }
  host::Vector3 SecondDirectionAt(const host::Point3&) override { return design().frame.y; }
  host::Vector3 HeightAxisAt(const host::Point3&) override { return design().frame.z; }
  bool IntersectWith(host::ZeLMPartGeometry& other, std::vector<host::Point3>& points) override;
  host::Point3 LinePlanePoint(const host::Point3& p, const host::Vector3& dir, const host::Plane4& plane) override;
  void CutAtPlane(const host::Point3& point, const host::Vector3& normal, int32_t idc) override;
  void AttachToConnection(int32_t idc) override;
  void SetConnection(int32_t idc) override { connection_ = idc; }
  host::BuiltUpPlateData BuiltUpPlates() override;
  std::vector<int32_t> ContactPlates() override;
  void FindContactPlates(host::ZeLMPartGeometry& other, std::vector<host::Point3>& points, bool& found) override;
  std::vector<int32_t> CompoundParts() override;
  host::Plane4 PlateFace(int16_t k) override;
  host::Plane4 PlaneAtPoint(const host::Point3& point) override;
  void SetPartner(int32_t memberId) override { partner_ = memberId; }
  // Only stored here; SectionAtPlane does the work and fails if no plane was set.
  void SetSectionPlane(const host::Plane4& plane) override { sectionPlane_ = plane; }
  com::Variant SectionAtPlane() override;

 private:
  // Shared access to the reader's geometry, returned by reference and not copied.
  const MemberGeometry& design() const { return reader_.design(); }
  // The body contact of IntersectWith; `plates` gets the member's plates the other body touches, in order.
  bool contact(host::ZeLMPartGeometry& other, std::vector<host::Point3>& points, std::vector<int32_t>& plates);
  Host& host_;
  // The member the reader answers for: id_, or the built-up record of id_.
  MemberReader reader_;
  // Key for the host's declared assemblies, which are filed under the bound id and not under the
  // answering member.
  int32_t id_ = 0;
  // Rewritten by each contact test that is not made to fail, and emptied by BindId.
  std::vector<int32_t> contactPlates_;
  int32_t connection_ = 0;
  int32_t partner_ = 0;
  // Empty until SetSectionPlane is called, which tells an unset plane from one with zero
  // coefficients.
  std::optional<host::Plane4> sectionPlane_;
};

}  // namespace hostsim
