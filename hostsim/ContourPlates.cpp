// The structure service's stiffener-plate operations: contour plates, plane and contour cuts, plate welds, the part
// refresh and plate dimensions; and the faces of a part's body, copes taken off.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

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
    std::vector<Point3> clipped = geo_sp::clipOutline(o.plate->contour, n[0], n[1], c);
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
  const double tolerance = touchTolerance(model);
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

constexpr double kCopeTolerance = 1e-9;

// Twice the signed area of a loop in two of its coordinates.
double loopArea(const std::vector<Point3>& loop, int i, int j) {
  double a = 0;
  for (size_t n = 0; n < loop.size(); ++n) {
    const Point3& p = loop[n];
    const Point3& q = loop[(n + 1) % loop.size()];
    a += p[i] * q[j] - q[i] * p[j];
  }
  return a;
}

using Loop2 = std::vector<std::array<double, 2>>;

// A polygon whose edges run along the two axes, less an axis-parallel rectangle that reaches past it on one side at
// least: the loops of what stays, counter-clockwise, their corners the given coordinates exactly (a grid of the
// coordinates of both, its cells kept or not, the boundary of the kept ones chained); none when it takes all, nullopt
// when it takes nothing.
std::optional<std::vector<Loop2>> rectilinearLess(const Loop2& polygon,
                                                  const std::array<std::array<double, 2>, 2>& cut) {
  std::vector<double> us, vs;
  for (const auto& p : polygon) us.push_back(p[0]), vs.push_back(p[1]);
  const auto [u0, u1] = std::minmax_element(us.begin(), us.end());
  const auto [v0, v1] = std::minmax_element(vs.begin(), vs.end());
  const double uLo = *u0, uHi = *u1, vLo = *v0, vHi = *v1;
  for (double u : cut[0])
    if (u > uLo && u < uHi) us.push_back(u);
  for (double v : cut[1])
    if (v > vLo && v < vHi) vs.push_back(v);
  for (auto* c : {&us, &vs}) {
    std::sort(c->begin(), c->end());
    c->erase(std::unique(c->begin(), c->end()), c->end());
  }
  const auto inside = [&](double u, double v) {
    bool in = false;
    for (size_t n = 0, m = polygon.size() - 1; n < polygon.size(); m = n++) {
      const auto& p = polygon[n];
      const auto& q = polygon[m];
      if ((p[1] > v) != (q[1] > v) && u < (q[0] - p[0]) * (v - p[1]) / (q[1] - p[1]) + p[0]) in = !in;
    }
    return in;
  };
  const size_t nu = us.size() - 1, nv = vs.size() - 1;
  std::vector<char> kept(nu * nv, 0);
  bool taken = false;
  for (size_t a = 0; a < nu; ++a)
    for (size_t b = 0; b < nv; ++b) {
      const double u = (us[a] + us[a + 1]) / 2, v = (vs[b] + vs[b + 1]) / 2;
      if (!inside(u, v)) continue;
      const bool cutAway = u > cut[0][0] && u < cut[0][1] && v > cut[1][0] && v < cut[1][1];
      taken = taken || cutAway;
      kept[a * nv + b] = cutAway ? 0 : 1;
    }
  if (!taken) return std::nullopt;
  const auto isKept = [&](long a, long b) {
    return a >= 0 && b >= 0 && a < static_cast<long>(nu) && b < static_cast<long>(nv) && kept[a * nv + b];
  };
  // The boundary edges, each with its kept cell on its left, keyed by their start on the grid.
  using Node = std::pair<long, long>;
  std::multimap<Node, Node> edges;
  for (long a = 0; a < static_cast<long>(nu); ++a)
    for (long b = 0; b < static_cast<long>(nv); ++b) {
      if (!isKept(a, b)) continue;
      if (!isKept(a, b - 1)) edges.insert({{a, b}, {a + 1, b}});
      if (!isKept(a + 1, b)) edges.insert({{a + 1, b}, {a + 1, b + 1}});
      if (!isKept(a, b + 1)) edges.insert({{a + 1, b + 1}, {a, b + 1}});
      if (!isKept(a - 1, b)) edges.insert({{a, b + 1}, {a, b}});
    }
  std::vector<Loop2> loops;
  while (!edges.empty()) {
    std::vector<Node> nodes{edges.begin()->first};
    Node at = edges.begin()->second;
    edges.erase(edges.begin());
    while (at != nodes.front()) {
      nodes.push_back(at);
      auto next = edges.find(at);
      if (next == edges.end()) break;
      at = next->second;
      edges.erase(next);
    }
    Loop2 loop;
    for (size_t n = 0; n < nodes.size(); ++n) {
      const Node& p = nodes[(n + nodes.size() - 1) % nodes.size()];
      const Node& q = nodes[n];
      const Node& r = nodes[(n + 1) % nodes.size()];
      // A corner only where the boundary turns.
      if ((q.first - p.first) * (r.second - q.second) - (q.second - p.second) * (r.first - q.first) == 0) continue;
      loop.push_back({us[static_cast<size_t>(q.first)], vs[static_cast<size_t>(q.second)]});
    }
    if (loop.size() >= 3) loops.push_back(std::move(loop));
  }
  return loops;
}

// A face whose normal runs along a frame axis, less the part of its plane a cope takes away: none, one or more
// faces. `removed` bounds, per frame axis, the range the cope takes (the whole line where it takes any).
void faceLessCope(std::vector<BodyFace>& out, const BodyFace& f, const std::array<std::array<double, 2>, 3>& removed) {
  int k = 0;
  for (int n = 1; n < 3; ++n)
    if (std::fabs(f.normal[n]) > std::fabs(f.normal[k])) k = n;
  const int i = k == 0 ? 1 : 0, j = k == 2 ? 1 : 2;
  Loop2 face;
  for (const Point3& p : f.loop) face.push_back({p[i], p[j]});
  if (face.size() < 3) return out.push_back(f);
  const bool counter = loopArea(f.loop, i, j) > 0;
  if (!counter) std::reverse(face.begin(), face.end());
  const std::optional<std::vector<Loop2>> left = rectilinearLess(face, {removed[i], removed[j]});
  if (!left) return out.push_back(f);
  for (const Loop2& l : *left) {
    BodyFace piece{f.normal, f.dist, {}};
    for (const auto& q : l) {
      Point3 p{};
      p[k] = f.loop[0][k];
      p[i] = q[0];
      p[j] = q[1];
      piece.loop.push_back(p);
    }
    if (!counter) std::reverse(piece.loop.begin(), piece.loop.end());
    out.push_back(std::move(piece));
  }
}

// A rectangular face of a box piece: on the plane where frame axis k stands at `at`, its outward normal `sign` along
// k, spanning lo..hi along the other two axes; its loop turns about the normal.
BodyFace boxFace(int k, double sign, double at, const Point3& lo, const Point3& hi) {
  const int i = (k + 1) % 3, j = (k + 2) % 3;
  BodyFace f;
  f.normal[k] = sign;
  for (const auto& [u, v] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
    Point3 p{};
    p[k] = at;
    p[i] = u ? hi[i] : lo[i];
    p[j] = v ? hi[j] : lo[j];
    f.loop.push_back(p);
  }
  if (sign < 0) std::reverse(f.loop.begin(), f.loop.end());
  f.dist = -geo_sp::dot(f.normal, f.loop[0]);
  return f;
}

// A member's faces once its copes have cut it: each face less what a cope took from its plane, and the faces each
// cope leaves where it cut, across the member at the cope's x and along it at its bound, on the material that stays.
void copeFaces(std::vector<BodyFace>& faces, const MemberGeometry& g) {
  if (g.copes.empty()) return;
  constexpr double far = 1e12;
  for (const EndFit::Cope& c : g.copes) {
    const auto a = static_cast<std::size_t>(c.axis);
    const std::array<double, 2> along = c.end == 1 ? std::array<double, 2>{c.x, far} : std::array<double, 2>{-far, c.x};
    const std::array<double, 2> across =
        c.sign > 0 ? std::array<double, 2>{c.bound, far} : std::array<double, 2>{-far, c.bound};
    // Whether a coordinate of the material stands where the cope takes it away.
    const auto beyondX = [&](double x) { return c.end == 1 ? x > c.x + kCopeTolerance : x < c.x - kCopeTolerance; };
    const auto beyondBound = [&](double v) {
      return c.sign > 0 ? v > c.bound + kCopeTolerance : v < c.bound - kCopeTolerance;
    };
    std::vector<BodyFace> kept;
    for (const BodyFace& f : faces) {
      int k = 0;
      for (int n = 1; n < 3; ++n)
        if (std::fabs(f.normal[n]) > std::fabs(f.normal[k])) k = n;
      const double at = f.loop.empty() ? 0 : f.loop[0][k];
      std::array<std::array<double, 2>, 3> removed{{{-far, far}, {-far, far}, {-far, far}}};
      // The material a face bounds lies behind it: a face across the cope's x or its axis is cut only where that
      // material is the cope's; a face along both loses the corner.
      const double behind = at - f.normal[k] * 2 * kCopeTolerance;
      if (k == 0) {
        if (!beyondX(behind)) {
          kept.push_back(f);
          continue;
        }
        removed[a] = across;
      } else if (static_cast<std::size_t>(k) == a) {
        if (!beyondBound(behind)) {
          kept.push_back(f);
          continue;
        }
        removed[0] = along;
      } else {
        removed[0] = along;
        removed[a] = across;
      }
      faceLessCope(kept, f, removed);
    }
    faces = std::move(kept);
  }
  // Where the copes cut, read from the material that stays: a piece that ends at a cope's x within the cope's reach
  // across, and one that ends at its bound past its x.
  for (const EndFit::Cope& c : g.copes) {
    const auto a = static_cast<std::size_t>(c.axis);
    for (const MemberGeometry::Solid& p : g.solids()) {
      const double endX = c.end == 1 ? p.hi[0] : p.lo[0];
      const bool within = c.sign > 0 ? p.lo[a] >= c.bound - kCopeTolerance : p.hi[a] <= c.bound + kCopeTolerance;
      if (std::fabs(endX - c.x) <= kCopeTolerance && within)
        faces.push_back(boxFace(0, c.end == 1 ? 1.0 : -1.0, c.x, p.lo, p.hi));
      const double top = c.sign > 0 ? p.hi[a] : p.lo[a];
      const bool past = c.end == 1 ? p.hi[0] > c.x + kCopeTolerance : p.lo[0] < c.x - kCopeTolerance;
      if (std::fabs(top - c.bound) <= kCopeTolerance && past) {
        Point3 lo = p.lo, hi = p.hi;
        if (c.end == 1) lo[0] = std::max(lo[0], c.x);
        else hi[0] = std::min(hi[0], c.x);
        faces.push_back(boxFace(static_cast<int>(a), c.sign, c.bound, lo, hi));
      }
    }
  }
}

// A member's end fitted to a plane not square to its axis (`g.endNormals`): where along x the plane stands at (y, z)
// of the frame.
struct SkewedEnd {
  int end;                // 0 the start, 1 the end
  double x0, sy, sz;      // x = x0 + sy·y + sz·z
  Point3 normal;          // out of the material
  double at(double y, double z) const { return x0 + sy * y + sz * z; }
  // How far a point lies inside the material, along x.
  double inside(const Point3& p) const { return end == 1 ? at(p[1], p[2]) - p[0] : p[0] - at(p[1], p[2]); }
};

std::vector<SkewedEnd> skewedEnds(const MemberGeometry& g) {
  std::vector<SkewedEnd> out;
  for (int e = 0; e < 2; ++e) {
    if (!g.endNormals[static_cast<std::size_t>(e)]) continue;
    Point3 n = *g.endNormals[static_cast<std::size_t>(e)];
    if ((e == 1) != (n[0] > 0)) n = {-n[0], -n[1], -n[2]};
    out.push_back({e, e == 0 ? g.fitStart : g.fitEnd, -n[1] / n[0], -n[2] / n[0], n});
  }
  return out;
}

// A face of the body between square ends cut back to a skewed end: the part of its loop inside the material (a side
// face), or, for the square end's own face, that face laid onto the plane along x.
void endOnPlane(std::vector<BodyFace>& faces, const SkewedEnd& cut) {
  std::vector<BodyFace> kept;
  for (BodyFace f : faces) {
    if (std::fabs(f.normal[0]) > 1 - 1e-12 && (f.normal[0] > 0) == (cut.end == 1)) {
      for (Point3& p : f.loop) p[0] = cut.at(p[1], p[2]);
      f.normal = cut.normal;
      f.dist = -geo_sp::dot(f.normal, f.loop[0]);
      kept.push_back(std::move(f));
      continue;
    }
    std::vector<Point3> loop;
    for (std::size_t i = 0; i < f.loop.size(); ++i) {
      const Point3& p = f.loop[i];
      const Point3& q = f.loop[(i + 1) % f.loop.size()];
      const double dp = cut.inside(p), dq = cut.inside(q);
      if (dp >= 0) loop.push_back(p);
      if ((dp < 0) != (dq < 0)) {
        const double t = dp / (dp - dq);
        loop.push_back({p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]), p[2] + t * (q[2] - p[2])});
      }
    }
    if (loop.size() < 3) continue;
    f.loop = std::move(loop);
    kept.push_back(std::move(f));
  }
  faces = std::move(kept);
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
  // An end fitted to a skewed plane ends on it: the prism runs out to where the plane stands furthest over the
  // outline, and each face is cut back to the plane, the end's face laid onto it.
  const std::vector<SkewedEnd> ends = o.plate ? std::vector<SkewedEnd>{} : skewedEnds(g);
  double from = g.fitStart, to = g.fitEnd;
  for (const SkewedEnd& e : ends)
    for (const auto& [py, pz] : outline) {
      if (e.end == 1) to = std::max(to, e.at(py, pz));
      else from = std::min(from, e.at(py, pz));
    }
  prismFaces(faces, outline, 1, 2, 0, from, to);
  if (!o.plate) copeFaces(faces, g);
  for (const SkewedEnd& e : ends) endOnPlane(faces, e);
  return faces;
}

}  // namespace hostsim
