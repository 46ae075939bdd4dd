#include "hostsim/MemberFits.h"

#include <algorithm>
#include <cmath>

#include "hostsim/Geometry.h"
#include "hostsim/MemberGeometry.h"

namespace hostsim {

using namespace geo;

namespace {

// Shorter than this a fitted member has no length left.
constexpr double kMinLength = 1e-6;

void apply(std::array<double, 2>& span, const EndFit& f) {
  const auto e = static_cast<std::size_t>(f.end);
  if (!f.extension) span[e] = f.at;
  else if (f.end == 0) span[0] = std::min(span[0], f.at);
  else span[1] = std::max(span[1], f.at);
}

// The member's machinings with `replaced` dropped and `added` put last, as they will stand after the change.
std::array<double, 2> spanAfter(const Object& o, const MemberGeometry& g, std::size_t replaced, const EndFit& added) {
  std::array<double, 2> span{g.startX, g.startX + g.length};
  for (std::size_t i = 0; i < o.machinings.size(); ++i)
    if (i != replaced && o.machinings[i].fit) apply(span, *o.machinings[i].fit);
  apply(span, added);
  return span;
}

// Puts the fit on the member in place of an earlier one of the same owner, end and kind of change; the model is
// changed only when the member keeps a length.
void place(Model& model, const MemberGeometry& g, int32_t memberId, Machining m) {
  const Object& o = model.get(memberId);
  std::size_t replaced = o.machinings.size();
  for (std::size_t i = 0; i < o.machinings.size(); ++i) {
    const Machining& x = o.machinings[i];
    if (x.fit && x.owner == m.owner && x.fit->end == m.fit->end && x.fit->extension == m.fit->extension &&
        x.kindKey == m.kindKey) {
      replaced = i;
      break;
    }
  }
  const auto span = spanAfter(o, g, replaced, *m.fit);
  if (!(span[1] - span[0] > kMinLength)) throwInvalidArg("the fit would leave the member no length");
  m.serial = model.nextMachiningSerial();
  Object& e = model.edit(memberId);
  if (replaced < e.machinings.size()) {
    e.machinings.erase(e.machinings.begin() + static_cast<std::ptrdiff_t>(replaced));
    e.activeMachining = -1;
  }
  e.machinings.push_back(std::move(m));
}

MemberGeometry memberOnly(const Model& model, const SectionTable& table, int32_t memberId) {
  const Object& o = model.get(memberId);
  if (!o.member) throwInvalidArg("the object " + std::to_string(memberId) + " is no member or profile part");
  return memberGeometry(model, table, memberId);
}

}  // namespace

std::array<double, 2> fittedSpan(const Object& o, double designStart, double designLength) {
  std::array<double, 2> span{designStart, designStart + designLength};
  for (const Machining& m : o.machinings)
    if (m.fit) apply(span, *m.fit);
  return span;
}

std::vector<Point3> cutOutline(const MemberGeometry& g, const host::Plane4& plane) {
  const Point3 lo = g.extentMin(), hi = g.extentMax();
  const double ys[4] = {lo[1], hi[1], hi[1], lo[1]}, zs[4] = {lo[2], lo[2], hi[2], hi[2]};
  std::vector<Point3> out;
  for (int k = 0; k < 4; ++k) out.push_back(linePlaneIntersection(g.frame.toWorld({0, ys[k], zs[k]}), g.frame.x, plane));
  return out;
}

int32_t fitMemberEnd(Model& model, const SectionTable& table, int32_t memberId, int32_t owner,
                     const EndFitRequest& r) {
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
  Machining m;
  m.kindKey = r.kindKey;
  m.owner = owner;
  m.operation = r.operation;
  m.arguments = r.arguments;
  m.attributes = r.attributes;
  m.fit = std::move(fit);
  place(model, g, memberId, std::move(m));
  return end;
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

}  // namespace hostsim
