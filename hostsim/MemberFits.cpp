#include "hostsim/MemberFits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "hostsim/Geometry.h"
#include "hostsim/MemberGeometry.h"

namespace hostsim {

using namespace geo;

namespace {

// Shorter than this a fitted member has no length left.
constexpr double kMinLength = 1e-6;

void apply(std::array<double, 2>& span, const EndFit& f) {
  const auto e = static_cast<std::size_t>(f.end);
  if (f.trim) {
    if (f.end == 0) span[0] = std::max(span[0], f.at);
    else span[1] = std::min(span[1], f.at);
  } else if (!f.extension) {
    span[e] = f.at;
  } else if (f.end == 0) {
    span[0] = std::min(span[0], f.at);
  } else {
    span[1] = std::max(span[1], f.at);
  }
}

// Fits and extensions in the order they were made, then the contour cuts, each trimming its end to the innermost.
// The positions of the machinings that move an end, in order, worked out again only after the list changed.
// While an element of the list is out for writing the index is worked out but not kept: the write may still come
// under the same version.
const std::vector<uint32_t>& fitPositions(const Object& o) {
  const bool settled = o.machinings.settled();
  if (!settled || o.fitIndexVersion != o.machinings.version()) {
    o.fitIndex.clear();
    for (std::size_t i = 0; i < o.machinings.size(); ++i)
      if (o.machinings[i].fit) o.fitIndex.push_back(static_cast<uint32_t>(i));
    o.fitIndexVersion = settled ? o.machinings.version() : Object::kNoFitIndex;
  }
  return o.fitIndex;
}

std::array<double, 2> spanOf(const Object& o, std::array<double, 2> span, std::size_t replaced, const EndFit* added) {
  const std::vector<uint32_t>& fits = fitPositions(o);
  for (bool trims : {false, true}) {
    for (uint32_t i : fits)
      if (i != replaced && o.machinings[i].fit->trim == trims) apply(span, *o.machinings[i].fit);
    if (added && added->trim == trims) apply(span, *added);
  }
  return span;
}

// The member's machinings with `replaced` dropped and `added` put last, as they will stand after the change.
std::array<double, 2> spanAfter(const Object& o, const MemberGeometry& g, std::size_t replaced, const EndFit& added) {
  return spanOf(o, {g.startX, g.startX + g.length}, replaced, &added);
}

// Puts the fit on the member in place of an earlier one of the same owner, end and kind of change; the model is
// changed only when the member keeps a length.
void place(Model& model, const MemberGeometry& g, int32_t memberId, Machining m) {
  const Object& o = model.get(memberId);
  std::size_t replaced = o.machinings.size();
  for (std::size_t i : fitPositions(o)) {
    const Machining& x = o.machinings[i];
    // A fit to a main member (its first argument) takes the place of one to the same main member only.
    const bool sameMain = x.kindKey != "ZELM_FITOBJ_OBJ" ||
                          (!x.arguments.empty() && !m.arguments.empty() && x.arguments[0] == m.arguments[0]);
    if (x.fit && x.owner == m.owner && x.fit->end == m.fit->end && x.fit->extension == m.fit->extension &&
        x.fit->trim == m.fit->trim && x.kindKey == m.kindKey && sameMain) {
      replaced = i;
      break;
    }
  }
  const auto span = spanAfter(o, g, replaced, *m.fit);
  if (!(span[1] - span[0] > kMinLength)) throwInvalidArg("the fit would leave the member no length");
  m.serial = model.nextMachiningSerial();
  const Model::MachiningsEdit e = model.editMachinings(memberId);
  if (replaced < e.machinings.size()) {
    e.machinings.erase(e.machinings.begin() + static_cast<std::ptrdiff_t>(replaced));
    e.activeMachining = -1;
  }
  e.machinings.push_back(std::move(m));
}

MemberGeometry memberOnly(const Model& model, const SectionTable& table, int32_t memberId) {
  const Object& o = model.get(memberId);
  if (!o.member && !o.builtUp)
    throwInvalidArg("the object " + std::to_string(memberId) + " is no member or profile part");
  return memberGeometry(model, table, memberId);
}

}  // namespace

std::array<double, 2> fittedSpan(const Object& o, double designStart, double designLength) {
  return spanOf(o, {designStart, designStart + designLength}, o.machinings.size(), nullptr);
}

std::vector<Point3> cutOutline(const MemberGeometry& g, const host::Plane4& plane) {
  const Point3 lo = g.extentMin(), hi = g.extentMax();
  const double ys[4] = {lo[1], hi[1], hi[1], lo[1]}, zs[4] = {lo[2], lo[2], hi[2], hi[2]};
  std::vector<Point3> out;
  for (int k = 0; k < 4; ++k) out.push_back(linePlaneIntersection(g.frame.toWorld({0, ys[k], zs[k]}), g.frame.x, plane));
  return out;
}

int32_t fitMemberEnd(Model& model, const SectionTable& table, int32_t memberId, int32_t owner, EndFitRequest r) {
  const MemberGeometry g = memberOnly(model, table, memberId);
  const Point3 n = normalize(r.normal);
  if (norm(n) == 0.0) throwInvalidArg("the fit plane has a zero normal");
  if (std::fabs(dot(n, g.frame.x)) < 1e-9) throwInvalidArg("the fit plane runs along the member's axis");
  if (r.endSelector < -1 || r.endSelector > 1) throwInvalidArg("the end selector must be 0, 1 or -1");
  const host::Plane4 plane = planeThroughPoint(r.point, n);
  int32_t end = r.endSelector;
  if (end == -1)
    end = std::fabs(pointPlaneDistance(plane, g.start())) <= std::fabs(pointPlaneDistance(plane, g.end())) ? 0 : 1;
  EndFit fit;
  fit.end = end;
  fit.at = g.frame.toLocal(linePlaneIntersection(g.frame.origin, g.frame.x, plane))[0];
  fit.polygon = cutOutline(g, plane);
  fit.copes = std::move(r.copes);
  Machining m;
  m.kindKey = std::move(r.kindKey);
  m.owner = owner;
  m.operation = std::move(r.operation);
  m.arguments = std::move(r.arguments);
  m.attributes = std::move(r.attributes);
  m.fit = std::move(fit);
  place(model, g, memberId, std::move(m));
  return end;
}

namespace {

// Where the secondary's design axis meets a plane, as its local x.
double axisMeets(const MemberGeometry& gs, const host::Plane4& plane) {
  return gs.frame.toLocal(linePlaneIntersection(gs.frame.origin, gs.frame.x, plane))[0];
}

// The plane moved by `by` along its own normal.
host::Plane4 movedAlongNormal(const host::Plane4& p, double by) {
  const Point3 n{p[0], p[1], p[2]};
  return planeThroughPoint(add(pointOnPlane(p), scale(n, by)), n);
}

// The secondary's own flange on the side a cope along `axis` takes (`sign` +1: the high side): its inner and outer
// faces in the member's frame. None where the depth does not run across flanges (a section on its side, a plate, a
// section without flanges).
std::optional<std::pair<double, double>> ownFlange(const MemberGeometry& g, int axis, double sign) {
  if (axis != 2 || g.plate || g.bent) return std::nullopt;
  const SectionShape shape = g.section.shape();
  if (shape != SectionShape::IShape && shape != SectionShape::Channel) return std::nullopt;
  const auto z = [&](int k) { return g.section.hPos[k] * g.scale + g.offsetZ; };
  return sign > 0 ? std::pair{z(2), z(3)} : std::pair{z(1), z(0)};
}

// The copes of a secondary whose web ends at `endX` (its local x) in front of an I or channel main member's web:
// one per main flange that reaches out past the web face towards the secondary. `edge` is the main member's outer
// plane on the secondary's side (its flange edges), `webFace` the web face the secondary's web stops at.
std::vector<EndFit::Cope> copesAround(const MemberGeometry& gm, const MemberGeometry& gs, int32_t end, double endX,
                                      const host::Plane4& edge, const host::Plane4& webFace,
                                      const std::array<double, 5>& gaps) {
  std::vector<EndFit::Cope> out;
  // A channel met from its back has no flange on the secondary's side: nothing to cope around.
  if (std::fabs(pointPlaneDistance(edge, pointOnPlane(webFace))) < 1e-9) return out;
  // The secondary's axis that stands nearest the main member's z: the cope's depth is measured along it.
  const int axis = std::fabs(dot(gs.frame.y, gm.frame.z)) > std::fabs(dot(gs.frame.z, gm.frame.z)) ? 1 : 2;
  const Point3& along = axis == 1 ? gs.frame.y : gs.frame.z;
  const double up = dot(along, gm.frame.z) >= 0 ? 1.0 : -1.0;
  const Point3 lo = gs.extentMin(), hi = gs.extentMax();
  struct Flange {
    int inner;        // the flange's inner face among the main member's H planes
    double edgeGap;   // clearance from the flange edge
    double depthGap;  // clearance from the flange's inner face
    double sign;      // +1: the cope takes what lies above the bound along the main member's z
  };
  for (const Flange& f : {Flange{2, gaps[0], gaps[1], 1.0}, Flange{1, gaps[4], gaps[3], -1.0}}) {
    EndFit::Cope c;
    c.end = end;
    c.axis = axis;
    const host::Plane4 edgePlane = movedAlongNormal(edge, f.edgeGap);
    c.x = axisMeets(gs, edgePlane);
    // The edge's plane across the member: x on it moves by −n_y/n_x per unit of y and −n_z/n_x per unit of z.
    const Point3 n = gs.frame.toLocal({edgePlane[0], edgePlane[1], edgePlane[2]}, true);
    if (std::fabs(n[0]) > 1e-9) {
      c.slopeY = std::fabs(n[1] / n[0]) > 1e-9 ? -n[1] / n[0] : 0.0;
      c.slopeZ = std::fabs(n[2] / n[0]) > 1e-9 ? -n[2] / n[0] : 0.0;
    }
    // The bound: the flange's inner face less its clearance, where the secondary's axis stands at the cope.
    const host::Plane4 inner = movedAlongNormal(gm.hPlane(f.inner), f.depthGap);
    const Point3 at = gs.frame.toWorld({c.x, 0, 0});
    const Point3 onInner = linePlaneIntersection(at, gm.frame.z, inner);
    c.bound = gs.frame.toLocal(onInner)[axis];
    c.sign = f.sign * up;
    // A depth that ends inside the secondary's own flange takes that flange off whole: what it would leave is a skin
    // of flange (a depth 0.2 short of the flange's inner face left 0.2 mm of it standing in the part the cope makes
    // room for), which no shop cuts and nothing holds.
    if (const auto own = ownFlange(gs, axis, c.sign)) {
      const auto [inner, outer] = *own;
      if (c.sign * (c.bound - inner) > 1e-9 && c.sign * (outer - c.bound) > 1e-9) c.bound = inner;
    }
    const bool reachesEnd = end == 1 ? endX > c.x + 1e-9 : endX < c.x - 1e-9;
    const bool reachesFlange = c.sign > 0 ? hi[axis] > c.bound + 1e-9 : lo[axis] < c.bound - 1e-9;
    if (!reachesEnd || !reachesFlange) continue;
    const double outer = c.sign > 0 ? hi[axis] : lo[axis];
    for (const auto& [x, d] : {std::pair{c.x, c.bound}, {endX, c.bound}, {endX, outer}, {c.x, outer}}) {
      Point3 l{x, 0, 0};
      l[static_cast<std::size_t>(axis)] = d;
      c.outline.push_back(gs.frame.toWorld(l));
    }
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace

std::optional<SecondaryFit> secondaryFitPlane(const Model& model, const SectionTable& table, int32_t secondaryId,
                                              int32_t mainId, int32_t fitType, const std::array<double, 5>& gaps) {
  const Object& sec = model.get(secondaryId);
  const Object& main = model.get(mainId);
  auto straight = [](const Object& o) { return !o.member || (!o.member->fold && o.member->bulge == 0.0); };
  if (!sec.member || !straight(sec) || !straight(main)) return std::nullopt;
  const MemberGeometry gs = memberGeometry(model, table, secondaryId);
  const MemberGeometry gm = memberGeometry(model, table, mainId);
  // The end nearer the main member's box: its distance to the box, in the main member's frame.
  const Point3 lo = gm.extentMin(), hi = gm.extentMax();
  auto toBox = [&](const Point3& p) {
    const Point3 l = gm.frame.toLocal(p);
    double d2 = 0;
    for (int k = 0; k < 3; ++k) {
      const double out = std::max({lo[k] - l[k], 0.0, l[k] - hi[k]});
      d2 += out * out;
    }
    return d2;
  };
  SecondaryFit fit;
  fit.end = toBox(gs.start()) <= toBox(gs.end()) ? 0 : 1;
  // The way the secondary runs towards the main member, in the main member's frame.
  const Point3 towards = gm.frame.toLocal(fit.end == 1 ? gs.frame.x : scale(gs.frame.x, -1.0), true);
  // The face it runs into: the one through which its axis, coming from its far end, enters the main member's box,
  // whatever the angle it meets it at (turned 45° in plan it still meets the long side, not the end 3 m away). A
  // secondary whose axis misses the box meets the face whose normal lies nearest its axis.
  const Point3 far = gm.frame.toLocal(fit.end == 1 ? gs.start() : gs.end());
  int k = -1;
  double enter = -std::numeric_limits<double>::infinity(), leave = std::numeric_limits<double>::infinity();
  bool misses = false;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(towards[i]) < 1e-12) {
      misses = misses || far[i] < lo[i] || far[i] > hi[i];
      continue;
    }
    const double a = (lo[i] - far[i]) / towards[i], b = (hi[i] - far[i]) / towards[i];
    if (std::min(a, b) > enter) {
      enter = std::min(a, b);
      k = i;
    }
    leave = std::min(leave, std::max(a, b));
  }
  if (misses || k < 0 || enter > leave) {
    k = 0;
    for (int i = 1; i < 3; ++i)
      if (std::fabs(towards[i]) > std::fabs(towards[k])) k = i;
  }
  const bool rising = towards[k] > 0;  // the secondary comes from the main member's low side along axis k
  const SectionShape shape = gm.plate || gm.bent ? SectionShape::Flat : gm.section.shape();
  const bool acrossWeb = k == 1 && (shape == SectionShape::IShape || shape == SectionShape::Channel);
  const bool cope = fitType == 1;
  host::Plane4 face;
  if (k == 0) face = gm.endPlane(rising ? 0 : 1);
  else if (k == 1) face = gm.vPlane(cope && acrossWeb ? (rising ? 1 : 2) : (rising ? 0 : 3));
  else face = gm.hPlane(rising ? 0 : 3);
  const Point3 n{face[0], face[1], face[2]};
  if (std::fabs(dot(n, gs.frame.x)) < 1e-9) return std::nullopt;
  const host::Plane4 endPlane = movedAlongNormal(face, cope ? gaps[2] : gaps[0]);
  fit.normal = n;
  fit.point = pointOnPlane(endPlane);
  if (cope && acrossWeb)
    fit.copes = copesAround(gm, gs, fit.end, axisMeets(gs, endPlane), gm.vPlane(rising ? 0 : 3), face, gaps);
  return fit;
}

std::array<std::optional<Point3>, 2> skewedEndNormals(const Object& o, const geo::Frame& frame,
                                                       const std::array<double, 2>& span) {
  std::array<std::optional<Point3>, 2> out;
  for (uint32_t i : fitPositions(o)) {
    const EndFit& f = *o.machinings[i].fit;
    if (f.trim || f.extension || f.polygon.size() < 4 || f.end < 0 || f.end > 1) continue;
    const auto e = static_cast<std::size_t>(f.end);
    if (std::fabs(f.at - span[e]) > 1e-9) continue;
    // The cut outline's corners lie on the plane: two of its sides give the normal.
    const Point3 n = normalize(frame.toLocal(cross(sub(f.polygon[1], f.polygon[0]), sub(f.polygon[3], f.polygon[0])), true));
    out[e] = std::fabs(n[0]) > 1e-6 && std::fabs(n[0]) < 1 - 1e-12 ? std::optional<Point3>(n) : std::nullopt;
  }
  return out;
}

std::vector<EndFit::Cope> copesOf(const Object& o) {
  std::vector<EndFit::Cope> out;
  for (uint32_t i : fitPositions(o))
    for (const EndFit::Cope& c : o.machinings[i].fit->copes) out.push_back(c);
  return out;
}

bool extendMemberTo(Model& model, const SectionTable& table, int32_t memberId, int32_t owner, const Point3& point,
                    const std::string& operation) {
  const MemberGeometry g = memberOnly(model, table, memberId);
  const double at = g.frame.toLocal(point)[0];
  if (at >= g.fitStart && at <= g.fitEnd) return false;
  EndFit fit;
  fit.end = at < g.fitStart ? 0 : 1;
  fit.at = at;
  fit.extension = true;
  fit.polygon = cutOutline(g, planeThroughPoint(g.frame.toWorld({at, 0, 0}), g.frame.x));
  Machining m;
  m.kindKey = "ZELM_CUT_OBJ";
  m.owner = owner;
  m.operation = operation;
  m.arguments = {AttrValue(point)};
  m.fit = std::move(fit);
  place(model, g, memberId, std::move(m));
  return true;
}

// ---- cuts by a contour ----

std::vector<Point3> contourToWorld(const MemberGeometry& g, const std::vector<std::array<double, 2>>& contour,
                                   const Point3& origin, const Point3& N, const Point3& X) {
  const Point3 xAxis = normalize(X);
  const Point3 yAxis = normalize(cross(N, X));
  if (norm(xAxis) == 0.0 || norm(yAxis) == 0.0)
    throwInvalidArg("CutPlateByContour: the contour's plane needs a normal and a first axis across it");
  std::vector<Point3> world;
  for (const auto& c : contour) world.push_back(g.frame.toWorld(add(origin, add(scale(xAxis, c[0]), scale(yAxis, c[1])))));
  return world;
}

// The corners a contour cut takes off beside the end it trims. The cut runs through the member along its plane's
// normal; where that normal is the member's y or z, the contour read across the other axis (u) is a staircase of
// ends, and each step short of the trimmed end is a cope: BCW2's tongue, the web reaching the column's web, the
// flanges stopped at the column flanges' edges. A stretch of the contour oblique to the member counts at its
// shallower end, so the body never keeps material the cut took. `local` is the contour in the member's frame.
std::vector<EndFit::Cope> contourCopes(const MemberGeometry& g, const std::vector<Point3>& local, const Point3& normal,
                                       const EndFit& fit) {
  std::vector<EndFit::Cope> out;
  int axis = 0;
  if (std::fabs(normal[2]) > 0.999) axis = 1;
  else if (std::fabs(normal[1]) > 0.999) axis = 2;
  if (axis == 0 || local.size() < 2) return out;
  const auto a = static_cast<std::size_t>(axis);
  const bool atEnd = fit.end == 1;
  const auto shallower = [&](double p, double q) { return atEnd ? p < q : p > q; };
  std::vector<double> us;
  for (const Point3& p : local) us.push_back(p[a]);
  std::sort(us.begin(), us.end());
  us.erase(std::unique(us.begin(), us.end(), [](double p, double q) { return q - p < 1e-9; }), us.end());
  // The end the contour sets over each stretch of u between two of its corners.
  struct Step {
    double lo, hi, x;
  };
  std::vector<Step> steps;
  for (std::size_t i = 0; i + 1 < us.size(); ++i) {
    const double lo = us[i], hi = us[i + 1];
    std::optional<double> x;
    for (std::size_t k = 0; k + 1 < local.size(); ++k) {
      const Point3 &p = local[k], &q = local[k + 1];
      const double du = q[a] - p[a];
      if (std::fabs(du) < 1e-9 || std::min(p[a], q[a]) > lo + 1e-9 || std::max(p[a], q[a]) < hi - 1e-9) continue;
      for (const double u : {lo, hi}) {
        const double xu = p[0] + (q[0] - p[0]) * (u - p[a]) / du;
        if (!x || shallower(xu, *x)) x = xu;
      }
    }
    if (x) steps.push_back({lo, hi, *x});
  }
  const Point3 lo = g.extentMin(), hi = g.extentMax();
  const auto cope = [&](double x, double sign, double bound) {
    EndFit::Cope c;
    c.end = fit.end;
    c.x = x;
    c.axis = axis;
    c.sign = sign;
    c.bound = bound;
    const double outer = sign > 0 ? hi[a] : lo[a];
    for (const auto& [px, d] : {std::pair{x, bound}, {fit.at, bound}, {fit.at, outer}, {x, outer}}) {
      Point3 l{px, 0, 0};
      l[a] = d;
      c.outline.push_back(g.frame.toWorld(l));
    }
    out.push_back(std::move(c));
  };
  // From the stretch the design axis runs through (u 0) outwards on each side, each end shallower than all before it.
  std::size_t base = 0;
  while (base + 1 < steps.size() && steps[base].hi < 0) ++base;
  double cur = fit.at;
  for (std::size_t i = base + 1; i < steps.size(); ++i)
    if (shallower(steps[i].x, cur - (atEnd ? 1e-9 : -1e-9))) {
      cope(steps[i].x, 1.0, steps[i].lo);
      cur = steps[i].x;
    }
  cur = fit.at;
  for (std::size_t i = base; i-- > 0;)
    if (shallower(steps[i].x, cur - (atEnd ? 1e-9 : -1e-9))) {
      cope(steps[i].x, -1.0, steps[i].hi);
      cur = steps[i].x;
    }
  return out;
}

void cutByContour(Model& model, const SectionTable& table, int32_t partId, int32_t owner,
                  const std::vector<std::array<double, 2>>& contour, const Point3& origin, const Point3& N,
                  const Point3& X) {
  const Object* o = model.find(partId);
  if (!o || (!o->member && !o->plate)) throwInvalidArg("CutPlateByContour: the object is no part");
  if (contour.size() < 2) throwInvalidArg("CutPlateByContour: a contour needs two points at least");
  const MemberGeometry g = memberGeometry(model, table, partId);
  const std::vector<Point3> world = contourToWorld(g, contour, origin, N, X);

  Machining m;
  m.kindKey = "ZELM_CUT_OBJ";
  m.owner = owner;
  m.operation = "CutPlateByContour";
  for (const Point3& p : world) m.arguments.push_back(AttrValue(p));

  // Where the design axis, laid into the contour's plane, crosses the cut line: the material on the left of the
  // line's direction (first axis turned towards the second) is removed, and the end on that side stands there.
  std::optional<EndFit> fit;
  if (o->member && !o->member->fold && o->member->bulge == 0.0) {
    const Point3 xAxis = normalize(X), yAxis = normalize(cross(N, X));
    auto in2d = [&](const Point3& local, bool direction) {
      const Point3 d = direction ? local : sub(local, origin);
      return std::array<double, 2>{dot(d, xAxis), dot(d, yAxis)};
    };
    const auto a0 = in2d({0, 0, 0}, false);
    const auto ad = in2d({1, 0, 0}, true);
    const double adLen2 = ad[0] * ad[0] + ad[1] * ad[1];
    if (adLen2 > 1e-18) {
      for (std::size_t i = 0; i + 1 < contour.size(); ++i) {
        const auto& c0 = contour[i];
        const std::array<double, 2> d{contour[i + 1][0] - c0[0], contour[i + 1][1] - c0[1]};
        // a0 + t·ad = c0 + s·d
        const double det = ad[0] * (-d[1]) - ad[1] * (-d[0]);
        if (std::fabs(det) < 1e-12) continue;
        const double rx = c0[0] - a0[0], ry = c0[1] - a0[1];
        const double t = (rx * (-d[1]) - ry * (-d[0])) / det;
        const double s = (ad[0] * ry - ad[1] * rx) / det;
        if (s < -1e-9 || s > 1 + 1e-9) continue;
        const double leftAlongAxis = -d[1] * ad[0] + d[0] * ad[1];
        const int32_t end = leftAlongAxis > 0 ? 1 : 0;
        if (!fit || fit->end != end || (end == 1 ? t < fit->at : t > fit->at)) {
          EndFit f;
          f.end = end;
          f.at = t;
          f.trim = true;
          f.polygon = world;
          fit = f;
        }
      }
    }
  }
  if (fit) {
    const Point3 xAxis = normalize(X), yAxis = normalize(cross(N, X));
    std::vector<Point3> local;
    for (const auto& c : contour) local.push_back(add(origin, add(scale(xAxis, c[0]), scale(yAxis, c[1]))));
    fit->copes = contourCopes(g, local, normalize(N), *fit);
    m.fit = std::move(fit);
    place(model, g, partId, std::move(m));
    return;
  }
  m.serial = model.nextMachiningSerial();
  model.editMachinings(partId).machinings.push_back(std::move(m));
}

}  // namespace hostsim
