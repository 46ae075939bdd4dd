#pragma once
// A reader bound to one member, profile part or plate. Sizes are catalogue values (× ScaleFactor = model length);
// points and planes are model units in world coordinates unless a name says local.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/Types.h"
#include "platform/com/Object.h"
#include "platform/com/Variant.h"

namespace host {

class ZeLMCoordSystem;

struct BuiltUpPlateData {
  std::vector<int32_t> plates;           // item 1
  std::array<double, 2> sizes{0, 0};      // item 5
};

class COM_INTERFACE ZeLMPartGeometry : public virtual com::Object {
 public:
  // Binds the reader; an id that names no member, part or plate fails and leaves the reader as it was.
  virtual void BindId(int32_t id, int16_t flag) = 0;
  // Binds and returns the construction kind (0 straight profile, 1 curved, 2/3 a built-up column or one of its
  // plates, 4/5 a built-up beam or one of its plates, −1 other); `owner` gets the member the id stands for: the
  // built-up record for a record or its plate, else the id itself.
  virtual int32_t LoadMember(int32_t id, int32_t& owner) = 0;
  virtual int32_t MemberId() = 0;
  virtual int32_t PartKind() = 0;

  virtual Point3 AxisStart() = 0;
  virtual Point3 AxisEnd() = 0;
  virtual double Length() = 0;
  // The axis mid point; ReferenceA/B are the two axis ends.
  virtual Point3 ReferencePoint() = 0;
  // The design body's box corners: local (own frame) and world.
  virtual Point3 ExtentMin() = 0;
  virtual Point3 ExtentMax() = 0;
  virtual Point3 MinPoint() = 0;
  virtual Point3 MaxPoint() = 0;
  // Section extents from the reference line along +y and −y (catalogue values).
  virtual double ExtentY() = 0;
  virtual double ExtentNegY() = 0;

  virtual double ScaleFactor() = 0;
  virtual double SectionHeight() = 0;
  virtual double SectionWidth() = 0;
  virtual double FlangeThickness() = 0;
  virtual double WebThickness() = 0;
  virtual double SectionOffsetY() = 0;
  // i = 0..8: h, b, tw, tf, r, OffsetY, OffsetZ, DimensionA, type code.
  virtual double SectionDimension(int16_t i) = 0;
  virtual int16_t SectionTypeCode() = 0;
  virtual double ChannelWeldOffset() = 0;

  virtual std::shared_ptr<ZeLMCoordSystem> CoordSystem() = 0;
  // k = 0, 1, 2 the unit local axes in world coordinates, k = 3 the origin.
  virtual Vector3 LocalAxis(int16_t k) = 0;
  // H face k (0-3); index 1 or 2 picks a portion of a face (the same for straight prismatic members).
  virtual Plane4 FacePlane(int16_t k, int16_t index) = 0;
  // V face k (0-3).
  virtual Plane4 FaceItem(int16_t k, int16_t index) = 0;

  virtual Vector3 FirstDirectionAt(const Point3& p) = 0;
  virtual Vector3 SecondDirectionAt(const Point3& p) = 0;
  virtual Vector3 HeightAxisAt(const Point3& p) = 0;

  // True when the design bodies overlap or touch (1e-6). `points` (item 1 first) gets where the other member's
  // axis line crosses this body's outline, ordered outward from the other member's end nearer to this one.
  virtual bool IntersectWith(ZeLMPartGeometry& other, std::vector<Point3>& points) = 0;
  virtual Point3 LinePlanePoint(const Point3& p, const Vector3& dir, const Plane4& plane) = 0;
  // Cuts the bound member's end nearer the plane (through `point`, normal `normal`) at the plane, as a cut of the
  // connection idc: the end moves to where the member's axis meets the plane.
  virtual void CutAtPlane(const Point3& point, const Vector3& normal, int32_t idc) = 0;
  // Appends the bound member (a built-up plate: its record) to connection idc's members, as the structure service's
  // AttachMember does.
  virtual void AttachToConnection(int32_t idc) = 0;
  // The connection whose members the following binds are read for (recorded; the binds are unchanged).
  virtual void SetConnection(int32_t idc) = 0;
  // Built-up members (kinds 2-5): the plate ids (item 1) and the two outer sizes of the section (item 5, model
  // units: depth, width); a member the host holds no plates for fails.
  virtual BuiltUpPlateData BuiltUpPlates() = 0;
  // The plates of a member built from plates that the other body touches, after the last contact search of this
  // reader (IntersectWith and its names, FindContactPlates): item 1 the plate the other member arrives at. Empty for
  // other members and before any search.
  virtual std::vector<int32_t> ContactPlates() = 0;
  // The contact search for plates: `found` True when a plate of this member touches the other body (ContactPlates
  // then holds them); `points` gets what IntersectWith gives when the bodies touch.
  virtual void FindContactPlates(ZeLMPartGeometry& other, std::vector<Point3>& points, bool& found) = 0;
  // Compound members (kinds 6-23): the component ids (item 1); a member of no compound fails.
  virtual std::vector<int32_t> CompoundParts() = 0;
  // Face k (0 = A … 6 = G) of a built-up member's plates.
  virtual Plane4 PlateFace(int16_t k) = 0;
  // The plane through `point` across the bound member's axis (normal local x).
  virtual Plane4 PlaneAtPoint(const Point3& point) = 0;
  // The member the section is cut against, the cutting plane, and the cut section: the four corners of the bound
  // member's outline in that plane (a Variant array of points); nothing reads it.
  virtual void SetPartner(int32_t memberId) = 0;
  virtual void SetSectionPlane(const Plane4& plane) = 0;
  virtual com::Variant SectionAtPlane() = 0;

  // Other names.
  int32_t Id() { return MemberId(); }
  int32_t BuildKind() { return PartKind(); }
  int32_t AssemblyKind() { return PartKind(); }
  int32_t ConstructionKind() { return PartKind(); }
  void IsBuiltUp(int32_t& out) { const int32_t k = PartKind(); out = (k >= 2 && k <= 5) ? -1 : 0; }
  Point3 EndPointA() { return AxisStart(); }
  Point3 EndPointB() { return AxisEnd(); }
  Point3 ReferenceA() { return AxisStart(); }
  Point3 ReferenceB() { return AxisEnd(); }
  void BoxCornerStart(Point3& out) { out = ExtentMin(); }
  void BoxCornerEnd(Point3& out) { out = ExtentMax(); }
  Point3 BoxCornerA() { return ExtentMin(); }
  Point3 BoxCornerB() { return ExtentMax(); }
  double ExtentPlusY() { return ExtentY(); }
  double ExtentMinusY() { return ExtentNegY(); }
  double SectionScale() { return ScaleFactor(); }
  double SectionBreadth() { return SectionWidth(); }
  Vector3 WidthAxisAt(const Point3& p) { return SecondDirectionAt(p); }
  Vector3 NormalAtPoint(const Point3& p) { return SecondDirectionAt(p); }
  Vector3 TangentAtPoint(const Point3& p) { return FirstDirectionAt(p); }
  bool Intersect(ZeLMPartGeometry& o, std::vector<Point3>& c) { return IntersectWith(o, c); }
  bool IntersectsPart(ZeLMPartGeometry& o, std::vector<Point3>& c) { return IntersectWith(o, c); }
  bool IntersectionPoints(ZeLMPartGeometry& o, std::vector<Point3>& c) { return IntersectWith(o, c); }
  bool FindContact(ZeLMPartGeometry& o, std::vector<Point3>& c) { return IntersectWith(o, c); }
  void FitAtPlane(const Point3& p, const Vector3& n, int32_t idc) { CutAtPlane(p, n, idc); }
  void AssignToConnection(int32_t idc) { AttachToConnection(idc); }
  BuiltUpPlateData Plates() { return BuiltUpPlates(); }
  Plane4 PlateFaceA() { return PlateFace(0); }
  Plane4 PlateFaceB() { return PlateFace(1); }
  Plane4 PlateFaceC() { return PlateFace(2); }
  Plane4 PlateFaceD() { return PlateFace(3); }
  Plane4 PlateFaceE() { return PlateFace(4); }
  Plane4 PlateFaceF() { return PlateFace(5); }
  Plane4 PlateFaceG() { return PlateFace(6); }
  Point3 LinePlaneIntersection(const Point3& p, const Vector3& d, const Plane4& pl) { return LinePlanePoint(p, d, pl); }
};

}  // namespace host
