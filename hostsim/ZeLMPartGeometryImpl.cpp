/*
 * Answers geometry questions about one member at a time. BindId picks the member and loads the
 * reader, after which the queries take their values from the design geometry the reader holds,
 * while Length asks it for the fitted length. The id asked for and the member that answers can
 * differ, because a plate of a built-up member is answered by the built-up record. IntersectWith
 * and FindContactPlates share one contact routine, which leaves the touched plates for
 * ContactPlates to return. CutAtPlane and AttachToConnection pass work on to the model instead of
 * reading from it.
 */
#include "hostsim/ZeLMPartGeometryImpl.h"
#include "hostsim/FaultInjection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "hostsim/BuiltUpMembers.h"
#include "hostsim/Host.h"
#include "hostsim/MemberFits.h"
#include "hostsim/ZeLMCoordSystemImpl.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "platform/com/RecyclingAllocator.h"

namespace hostsim {

// Fitted length, whereas AxisStart and AxisEnd give design points, so the distance between those
// two need not equal this value.
double ZeLMPartGeometryImpl::Length() { return reader_.fittedLength(); }

void ZeLMPartGeometryImpl::BindId(int32_t id, int16_t) {
  HOSTSIM_CALL();
  // Loading comes first: if it throws, id_ and the contact plates still describe the member bound
  // before.
  reader_.load(answeringMember(host_.model(), id));
  id_ = id;
  // The plates found earlier belong to the previous member, so they must not outlive the new
  // binding.
  contactPlates_.clear();
}

// Binds and classifies in one call. The owner comes back as the member that answers for the id, so
// it differs from the id when that names a plate of a built-up member.
int32_t ZeLMPartGeometryImpl::LoadMember(int32_t id, int32_t& owner) {
  HOSTSIM_CALL();
  BindId(id, 0);
  owner = reader_.member();
  return PartKind();
}

int32_t ZeLMPartGeometryImpl::PartKind() {
  HOSTSIM_CALL();
  const MemberGeometry& geo = design();
  // An assembly declared on the host under the id asked for decides the kind before the model's
  // own record is looked at.
  if (auto it = host_.declaredAssemblies.find(id_); it != host_.declaredAssemblies.end()) return it->second.kind;
  // A built-up member: 2 a column, 4 a beam; one of its plates one more.
  if (const hostsim::Object& o = host_.model().get(reader_.member()); o.builtUp)
    return (o.builtUp->beam ? 4 : 2) + (reader_.member() != id_ ? 1 : 0);
  // Reached only when the answering member is not built up: -1 for a single plate, 1 for a bent
  // member, 0 for a straight one.
  if (geo.plate) return -1;
  return geo.bent ? 1 : 0;
}

host::Point3 ZeLMPartGeometryImpl::ReferencePoint() {
  HOSTSIM_CALL();
  const MemberGeometry& geo = design();
  // Midpoint of the design axis: ends at (0, 0, 0) and (6000, 0, 0) give (3000, 0, 0).
  return geo::scale(geo::add(geo.start(), geo.end()), 0.5);
}

double ZeLMPartGeometryImpl::SectionDimension(int16_t i) {
  HOSTSIM_CALL();
  const MemberGeometry& geo = design();
  const SectionRecord& s = geo.section;
  const double dimA = s.shape() == SectionShape::IShape || s.shape() == SectionShape::Tube ? s.b / 2
                      : s.shape() == SectionShape::Flat                                      ? 0.0
                                                                                             : s.b;
  // The position in this array is the index callers pass, so the order must not change: 7 is the
  // derived width and 8 the type code.
  const double v[9] = {s.h, s.b, s.tw, s.tf, s.r, s.offsetY, s.offsetZ, dimA, static_cast<double>(s.typeCode)};
  if (i < 0 || i > 8) throwInvalidArg("section dimension index out of range");
  return v[i];
}

double ZeLMPartGeometryImpl::ChannelWeldOffset() {
  HOSTSIM_CALL();
  const MemberGeometry& geo = design();
  // Channel-like sections give their web thickness; other sections give zero.
  return isChannelLikeCode(geo.section.typeCode) ? geo.section.tw : 0.0;
}

std::shared_ptr<host::ZeLMCoordSystem> ZeLMPartGeometryImpl::CoordSystem() {
  HOSTSIM_CALL();
  // Each call makes a new object from the design frame.
  return com::makeRecycled<ZeLMCoordSystemImpl>(design().frame);
}

host::Vector3 ZeLMPartGeometryImpl::LocalAxis(int16_t k) {
  HOSTSIM_CALL();
  return reader_.axis(k);
}

host::Plane4 ZeLMPartGeometryImpl::FacePlane(int16_t k, int16_t index) {
  HOSTSIM_CALL();
  // The portion is only checked for range: 1 and 2 give the same H plane, which k alone selects.
  if (index != 1 && index != 2) throwInvalidArg("face portion must be 1 or 2");
  return design().hPlane(k);
}

// The V-plane counterpart of FacePlane, with the same check on the portion.
host::Plane4 ZeLMPartGeometryImpl::FaceItem(int16_t k, int16_t index) {
  HOSTSIM_CALL();
  if (index != 1 && index != 2) throwInvalidArg("face portion must be 1 or 2");
  return design().vPlane(k);
}

bool ZeLMPartGeometryImpl::contact(host::ZeLMPartGeometry& other, std::vector<host::Point3>& points,
                                   std::vector<int32_t>& plates) {
  // A requested failure uses up one count and throws before anything is written, so the points and
  // the plates of an earlier contact stay as they were.
  if (host_.failNextIntersections > 0) {
    --host_.failNextIntersections;
    throwFail("the bodies could not be intersected");
  }
  const Model& model = host_.model();
  // Only the bodies' boxes and axes are read, which the fits do not change: the kept geometry, not copies.
  const MemberGeometry& mine = design();
  // Must live as long as the reference below, since the geometry returned may be stored in it.
  GeometryScratch theirScratch;
  const MemberGeometry& theirs =
      designGeometryOf(model, host_.sectionTable(), answeringMember(model, other.MemberId()), theirScratch);
  // Emptied before the gap test, so a miss leaves no plates from an earlier contact behind.
  plates.clear();
  // Bodies count as touching up to a gap of 1e-6, which absorbs rounding where faces are flush.
  if (mine.gapTo(theirs) > 1e-6) return false;
  // The other member's axis line; `from` is its end nearer to this body, `to` the far end.
  const host::Point3 c = geo::scale(geo::add(mine.minPoint(), mine.maxPoint()), 0.5);
  host::Point3 from = theirs.start(), to = theirs.end();
  if (geo::distance(to, c) < geo::distance(from, c)) std::swap(from, to);
  LineCrossings hits = mine.crossingsOf(from, geo::sub(to, from));
  // Item 1 is where the other member arrives at this body: the crossing first met coming from its far end.
  if (hits.count == 2 && geo::distance(to, hits.points[1]) < geo::distance(to, hits.points[0]))
    std::swap(hits.points[0], hits.points[1]);
  points.insert(points.end(), hits.begin(), hits.end());  // all or nothing: a failed insert leaves `points` as it was
  // A member built from plates is met where its plates are: the plates the other body touches, the one its axis
  // line reaches first coming from its far end leading (plates it does not reach follow in the member's order).
  if (const hostsim::Object& o = model.get(reader_.member()); o.builtUp) {
    std::vector<std::pair<double, int32_t>> touched;
    for (int32_t p : o.builtUp->plates) {
      if (!model.isLive(p)) continue;
      const MemberGeometry pg = memberGeometry(model, host_.sectionTable(), p);
      if (pg.gapTo(theirs) > 1e-6) continue;
      // A plate that is touched but missed by the axis line keeps an infinite reach and so sorts
      // behind those the line crosses.
      double reach = std::numeric_limits<double>::infinity();
      for (const host::Point3& h : pg.crossingsOf(from, geo::sub(to, from)))
        reach = std::min(reach, geo::distance(to, h));
      touched.emplace_back(reach, p);
    }
    // The sort has to be stable to keep equal reaches in member order. Plates 11, 12 and 13 with
    // reaches 500, infinity and 300 come out as 13, 11, 12.
    std::stable_sort(touched.begin(), touched.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& t : touched) plates.push_back(t.second);
    // For a built-up member a small gap between the whole bodies is not enough: at least one live
    // plate must be touched.
    return !plates.empty();
  }
  // The gap alone decides here, so the answer is true even when the axis line gave no crossing and
  // no point was added.
  return true;
}

bool ZeLMPartGeometryImpl::IntersectWith(host::ZeLMPartGeometry& other, std::vector<host::Point3>& points) {
  HOSTSIM_CALL();
  return contact(other, points, contactPlates_);
}

// Returns a copy of the list left by the last IntersectWith or FindContactPlates; it is empty
// after BindId.
std::vector<int32_t> ZeLMPartGeometryImpl::ContactPlates() {
  HOSTSIM_CALL();
  design();
  return contactPlates_;
}

void ZeLMPartGeometryImpl::FindContactPlates(host::ZeLMPartGeometry& other, std::vector<host::Point3>& points,
                                             bool& found) {
  HOSTSIM_CALL();
  contact(other, points, contactPlates_);
  // Tells whether plates were touched, not whether the bodies meet: a member that is not built up
  // leaves the list empty, so found is false even on contact.
  found = !contactPlates_.empty();
}

// Pure geometry on the arguments; the bound member plays no part.
host::Point3 ZeLMPartGeometryImpl::LinePlanePoint(const host::Point3& p, const host::Vector3& dir,
                                                   const host::Plane4& plane) {
  HOSTSIM_CALL();
  return geo::linePlaneIntersection(p, dir, plane);
}

void ZeLMPartGeometryImpl::CutAtPlane(const host::Point3& point, const host::Vector3& normal, int32_t idc) {
  HOSTSIM_CALL();
  design();
  const Model& m = host_.model();
  const hostsim::Object* rec = m.find(idc);
  // The fit belongs to idc only if that id names a connection record. Otherwise it goes to the
  // regeneration now active on the host.
  const int32_t owner = rec && rec->connection ? idc : host_.activeRegeneration();
  EndFitRequest r;
  r.point = point;
  r.normal = normal;
  r.endSelector = -1;
  r.kindKey = "ZELM_CUT_OBJ";
  r.operation = "CutAtPlane";
  r.arguments = {AttrValue(point), AttrValue(normal)};
  // The answering member is cut, so a cut asked for on a plate of a built-up member is made on the
  // built-up record.
  fitMemberEnd(host_.model(), host_.sectionTable(), reader_.member(), owner, std::move(r));
}

void ZeLMPartGeometryImpl::AttachToConnection(int32_t idc) {
  HOSTSIM_CALL();
  design();
  // The service is a temporary made for this one call. It attaches the answering member, not
  // necessarily the id that was bound.
  ZeLMStructureServiceImpl(host_).AttachMember(idc, reader_.member());
}

host::BuiltUpPlateData ZeLMPartGeometryImpl::BuiltUpPlates() {
  HOSTSIM_CALL();
  design();
  // Declared assemblies are filed under the bound id and come first. The model's built-up record
  // is used only when nothing is declared.
  auto it = host_.declaredAssemblies.find(id_);
  if (it == host_.declaredAssemblies.end()) {
    if (const hostsim::Object& o = host_.model().get(reader_.member()); o.builtUp)
      return {o.builtUp->plates, {o.builtUp->h, o.builtUp->b}};
  }
  // The end test must stay first, as the later ones read through the iterator. A declaration
  // passes only with kind 2, 3 or 4.
  if (it == host_.declaredAssemblies.end() || it->second.kind < 2 || it->second.kind > 4)
    throwFail("BuiltUpPlates: the member is not built up from plates");
  return {it->second.parts, it->second.sizes};
}

std::vector<int32_t> ZeLMPartGeometryImpl::CompoundParts() {
  HOSTSIM_CALL();
  design();
  auto it = host_.declaredAssemblies.find(id_);
  // Compounds come from declarations alone, with kinds 6 to 23; the kinds PartKind derives from
  // the model end at 5.
  if (it == host_.declaredAssemblies.end() || it->second.kind < 6 || it->second.kind > 23)
    throwFail("CompoundParts: the member is no compound");
  return it->second.parts;
}

host::Plane4 ZeLMPartGeometryImpl::PlateFace(int16_t k) {
  HOSTSIM_CALL();
  const MemberGeometry& geo = design();
  // This check protects both the array lookup and the switch, whose default then stands for 6
  // alone.
  if (k < 0 || k > 6) throwInvalidArg("plate face index out of range");
  auto it = host_.declaredAssemblies.find(id_);
  if (it != host_.declaredAssemblies.end() && it->second.plateFaces) return (*it->second.plateFaces)[k];
  // Without declared plates: A, B the outer H faces, C, D the outer V faces, E, F, G the inner faces H1, V1, H2.
  switch (k) {
    case 0: return geo.hPlane(0);
    case 1: return geo.hPlane(3);
    case 2: return geo.vPlane(0);
    case 3: return geo.vPlane(3);
    case 4: return geo.hPlane(1);
    case 5: return geo.vPlane(1);
    default: return geo.hPlane(2);
  }
}

host::Plane4 ZeLMPartGeometryImpl::PlaneAtPoint(const host::Point3& point) {
  HOSTSIM_CALL();
  const host::Vector3 n = design().frame.x;
  // Plane through the point and square to the member's axis, as normal and constant with n·p + d =
  // 0. An x axis of (1, 0, 0) and the point (1500, 20, 30) give (1, 0, 0, -1500).
  return {n[0], n[1], n[2], -(n[0] * point[0] + n[1] * point[1] + n[2] * point[2])};
}

com::Variant ZeLMPartGeometryImpl::SectionAtPlane() {
  HOSTSIM_CALL();
  const MemberGeometry& geo = design();
  // SetSectionPlane has to come first. BindId does not reset the plane, so it carries over to the
  // next member bound.
  if (!sectionPlane_) throwFail("SectionAtPlane: no section plane set");
  const host::Plane4& pl = *sectionPlane_;
  const host::Vector3 x = geo.frame.x;
  const double along = pl[0] * x[0] + pl[1] * x[1] + pl[2] * x[2];
  // The value is the divisor for t below, and a plane parallel to the axis has no single crossing
  // with it.
  if (std::abs(along) < 1e-12) throwFail("SectionAtPlane: the plane runs along the member");
  // The outline's four corners where the plane crosses the member (its extents in y and z), as a Variant array.
  const host::Point3 s = geo.start();
  // Signed distance from the start along the axis to the plane. With the start at the origin, axis
  // (1, 0, 0) and plane (1, 0, 0, -1500), along is 1 and t is 1500.
  const double t = -(pl[0] * s[0] + pl[1] * s[1] + pl[2] * s[2] + pl[3]) / along;
  const host::Point3 lo = geo.extentMin(), hi = geo.extentMax();
  std::vector<com::Variant> corners;
  // The corners go round the outline, so neighbours in the list share an edge.
  for (auto [y, z] : {std::pair{lo[1], lo[2]}, std::pair{hi[1], lo[2]}, std::pair{hi[1], hi[2]},
                      std::pair{lo[1], hi[2]}}) {
    const double lx = geo.frame.toLocal(s)[0] + t;
    const host::Point3 w = geo.frame.toWorld({lx, y, z});
    corners.emplace_back(com::SafeArray::ofDoubles({w[0], w[1], w[2]}));
  }
  return com::Variant(com::SafeArray::ofVariants(std::move(corners), 1));
}

}  // namespace hostsim
