// The structure service's stiffener-plate operations: contour plates, plane and contour cuts, plate welds, the part
// refresh and plate dimensions.
#include <algorithm>
#include <cmath>
#include <array>

#include "host/ZeLMRibFactory.h"
#include "hostsim/Geometry.h"
#include "hostsim/FaultInjection.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/SectionTable.h"
#include "hostsim/ZeLMStructureServiceImpl.h"

namespace hostsim {

namespace geo_sp = geo;

int32_t ZeLMStructureServiceImpl::CreateContourPlate(const std::vector<std::array<double, 3>>& contour,
                                                     double thickness, int32_t side, const host::Point3& origin,
                                                     const host::Vector3& x, const host::Vector3& z, int32_t kind,
                                                     const std::string& material, int32_t partIndex, int32_t) {
  HOSTSIM_CALL();
  if (contour.size() < 3) throwInvalidArg("CreateContourPlate: the contour needs three vertices at least");
  if (!(thickness > 0)) throwInvalidArg("CreateContourPlate: the thickness must be positive");
  const geo_sp::AxisPair axes = geo_sp::perpendicularAxes(x, z, "CreateContourPlate: the x direction has no length",
                                                         "CreateContourPlate: the z direction is zero or runs along x");
  PlateRecord rec;
  rec.origin = origin;
  rec.direction = axes.x;
  rec.normal = axes.z;
  rec.thickness = thickness;
  for (const auto& v : contour) rec.contour.push_back({v[0], v[1], 0.0});
  // A closing vertex that repeats the first adds no corner.
  if (rec.contour.size() > 3 && rec.contour.front() == rec.contour.back()) rec.contour.pop_back();
  rec.partIndex = partIndex;
  const geo_sp::OutlineBox box = geo_sp::outlineBox(rec.contour);
  rec.length = box.x1 - box.x0;
  rec.width = box.y1 - box.y0;
  if (!(rec.length > 0) || !(rec.width > 0)) throwInvalidArg("CreateContourPlate: the contour encloses no area");
  Model& m = host_.model();
  hostsim::Object& o = m.create(ObjectType::Plate);
  const int32_t id = o.id;
  o.plate = rec;
  o.material = material;
  o.attributes.groups["ZELM_PLT_A_CREATION"].push_back(
      AttrGroup{{{"side", {AttrValue{side}}}, {"kind", {AttrValue{kind}}}}});
  adopt(id, ownerFor(0));
  return id;
}

namespace {

// The part of a closed outline on the side of the line a·x + b·y + c ≤ 0 (Sutherland–Hodgman against one edge).
std::vector<Point3> clipOutline(const std::vector<Point3>& poly, double a, double b, double c) {
  std::vector<Point3> out;
  const size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    const Point3& p = poly[i];
    const Point3& q = poly[(i + 1) % n];
    const double fp = a * p[0] + b * p[1] + c, fq = a * q[0] + b * q[1] + c;
    if (fp <= 0) out.push_back(p);
    if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
      const double t = fp / (fp - fq);
      out.push_back({p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]), 0.0});
    }
  }
  return out;
}

}  // namespace

void ZeLMStructureServiceImpl::CutPartByPlane(int32_t partId, const host::Point3& point, const host::Vector3& normal,
                                              int32_t idc) {
  HOSTSIM_CALL();
  Model& m = host_.model();
  const hostsim::Object& o = m.get(partId);
  if (geo_sp::norm(normal) == 0.0) throwInvalidArg("CutPartByPlane: the normal has no length");
  if (o.plate && !o.plate->contour.empty()) {
    // Evaluated in the plate's middle surface: a cut across the plate clips its outline.
    const host::Vector3 n = geo_sp::normalize(normal);
    const double mid = o.plate->thickness / 2;
    const double c = -(n[0] * point[0] + n[1] * point[1] + n[2] * point[2]) + n[2] * mid;
    std::vector<Point3> clipped = clipOutline(o.plate->contour, n[0], n[1], c);
    if (clipped.size() < 3) throwInvalidArg("CutPartByPlane: the cut removes the whole plate");
    PlateRecord rec = *o.plate;
    rec.contour = std::move(clipped);
    const geo_sp::OutlineBox box = geo_sp::outlineBox(rec.contour);
    rec.length = box.x1 - box.x0;
    rec.width = box.y1 - box.y0;
    m.edit(partId).plate = rec;
  }
  recordCut(partId, idc, "ZELM_CUT_OBJ", "CutPartByPlane",
            {AttrValue{point}, AttrValue{normal}});
}

void ZeLMStructureServiceImpl::RefreshPart(int32_t id) { HOSTSIM_CALL(); host_.model().get(id); }

host::Point3 ZeLMStructureServiceImpl::PlateDimensions(int32_t id) {
  HOSTSIM_CALL();
  const hostsim::Object& o = host_.model().get(id);
  if (!o.plate) throwInvalidArg("PlateDimensions: the object " + std::to_string(id) + " is no plate");
  return {o.plate->length, o.plate->width, o.plate->thickness};
}

namespace {

class RibImpl : public host::ZeLMRib {
 public:
  void Setting(const std::string& name, const com::Variant& value) override { settings.emplace_back(name, value); }
  std::vector<std::pair<std::string, com::Variant>> settings;
};

// Records the ribs it is handed; makes no plate (no type of this system depends on one).
class RibFactoryImpl : public host::ZeLMRibFactory {
 public:
  explicit RibFactoryImpl(Host& host) : host_(host) {}
  std::shared_ptr<host::ZeLMRib> NewRib(std::shared_ptr<host::ZeLMStructureService>& structure) override {
    if (!structure) throwInvalidArg("NewRib: no structure service");
    return std::make_shared<RibImpl>();
  }
  void CreateRib(std::shared_ptr<host::ZeLMRib> rib, int32_t masterId, int32_t& rightRib, int32_t& leftRib) override {
    auto r = std::dynamic_pointer_cast<RibImpl>(rib);
    if (!r) throwInvalidArg("CreateRib: a rib of this factory");
    host_.model().get(masterId);
    host_.ribRequests.push_back({masterId, r->settings});
    rightRib = leftRib = 0;
  }

 private:
  Host& host_;
};

}  // namespace

std::shared_ptr<host::ZeLMRibFactory> ZeLMStructureServiceImpl::RibFactory() {
  HOSTSIM_CALL();
  return std::make_shared<RibFactoryImpl>(host_);
}

std::optional<int32_t> plateMemberWays(const Model& model, const SectionTable& table, int32_t a, int32_t b) {
  const Object* oa = model.find(a);
  const Object* ob = model.find(b);
  if (!oa || !ob) return std::nullopt;
  if (!(oa->plate && !oa->plate->contour.empty())) std::swap(oa, ob);
  if (!(oa->plate && !oa->plate->contour.empty()) || !ob->member) return std::nullopt;
  const MemberGeometry plate = plateGeometry(*oa->plate);
  const MemberGeometry member = memberGeometry(model, table, ob->id);
  const double tolerance = modelIsInch(model) ? 0.02 : 0.5;
  std::vector<Point3> corners;
  for (const Point3& v : oa->plate->contour)
    for (double z : {0.0, oa->plate->thickness}) corners.push_back(plate.frame.toWorld({v[0], v[1], z}));
  int32_t ways = 0;
  for (const host::Plane4& face : {member.vPlane(1), member.vPlane(2), member.hPlane(1), member.hPlane(2)}) {
    int on = 0;
    for (const Point3& c : corners)
      if (std::fabs(geo_sp::pointPlaneDistance(face, c)) <= tolerance) ++on;
    if (on >= 2) ++ways;
  }
  return ways;
}

namespace {

// The side faces of a prism: outline (x, y) counter-clockwise extruded along z from z0 to z1... given as a profile in
// the plane of two axes (u, v) of the part and extruded along the third (w).
void prismFaces(std::vector<BodyFace>& faces, std::vector<std::array<double, 2>> outline, int u, int v, int w,
                double w0, double w1) {
  double area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const auto& p = outline[i];
    const auto& q = outline[(i + 1) % outline.size()];
    area += p[0] * q[1] - q[0] * p[1];
  }
  if (area < 0) std::reverse(outline.begin(), outline.end());
  auto point = [&](const std::array<double, 2>& p, double at) {
    Point3 r{};
    r[u] = p[0];
    r[v] = p[1];
    r[w] = at;
    return r;
  };
  for (size_t i = 0; i < outline.size(); ++i) {
    const auto& p = outline[i];
    const auto& q = outline[(i + 1) % outline.size()];
    const double du = q[0] - p[0], dv = q[1] - p[1], len = std::hypot(du, dv);
    if (len == 0) continue;
    BodyFace f;
    f.normal[u] = dv / len;
    f.normal[v] = -du / len;
    f.loop = {point(p, w0), point(q, w0), point(q, w1), point(p, w1)};
    f.dist = -geo_sp::dot(f.normal, f.loop[0]);
    faces.push_back(f);
  }
  for (int end = 0; end < 2; ++end) {
    BodyFace f;
    f.normal[w] = end ? 1.0 : -1.0;
    for (const auto& p : outline) f.loop.push_back(point(p, end ? w1 : w0));
    if (!end) std::reverse(f.loop.begin(), f.loop.end());
    f.dist = -geo_sp::dot(f.normal, f.loop[0]);
    faces.push_back(f);
  }
}

}  // namespace

std::vector<BodyFace> bodyFaces(const Object& o, const MemberGeometry& g) {
  std::vector<BodyFace> faces;
  if (o.plate && !o.plate->contour.empty()) {
    std::vector<std::array<double, 2>> outline;
    for (const Point3& p : o.plate->contour) outline.push_back({p[0], p[1]});
    prismFaces(faces, outline, 0, 1, 2, 0.0, o.plate->thickness);
    return faces;
  }
  // Plane k in the part's frame: its offset along the frame axis it is normal to.
  auto offset = [&](const host::Plane4& world, int axis) {
    const host::Plane4 l = g.frame.planeToLocal(world);
    return -l[3] / l[axis];
  };
  double y[4], z[4];
  for (int k = 0; k < 4; ++k) {
    y[k] = offset(g.vPlane(k), 1);
    z[k] = offset(g.hPlane(k), 2);
  }
  std::vector<std::array<double, 2>> outline;
  if (!o.plate && g.section.shape() == SectionShape::IShape) {
    outline = {{y[0], z[0]}, {y[3], z[0]}, {y[3], z[1]}, {y[2], z[1]}, {y[2], z[2]}, {y[3], z[2]},
               {y[3], z[3]}, {y[0], z[3]}, {y[0], z[2]}, {y[1], z[2]}, {y[1], z[1]}, {y[0], z[1]}};
  } else if (!o.plate && g.section.shape() == SectionShape::Channel) {
    outline = {{y[0], z[0]}, {y[3], z[0]}, {y[3], z[1]}, {y[2], z[1]},
               {y[2], z[2]}, {y[3], z[2]}, {y[3], z[3]}, {y[0], z[3]}};
  } else {
    outline = {{y[0], z[0]}, {y[3], z[0]}, {y[3], z[3]}, {y[0], z[3]}};
  }
  prismFaces(faces, outline, 1, 2, 0, g.fitStart, g.fitEnd);
  return faces;
}

}  // namespace hostsim
