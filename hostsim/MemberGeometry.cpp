#include "hostsim/MemberGeometry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>
#include <set>
#include <utility>

#include "hostsim/BuiltUpMembers.h"
#include "hostsim/MemberFits.h"
#include "hostsim/Model.h"

namespace hostsim {

using host::Plane4;
using host::Point3;
using namespace geo;

double scaleFactorFor(const Model& model, const SectionRecord& section) {
  return scaleFactorFor(modelIsInch(model), section);
}

namespace {

// memberFrame, with the length of the axis it works out on the way: the same number as distance(start, end).
Frame memberFrameAndLength(const MemberRecord& rec, double& len) {
  const Point3 axis = sub(rec.end, rec.start);
  len = norm(axis);
  if (len == 0.0) throwInvalidArg("the member's axis has no length");
  const Point3 x = geo::scale(axis, 1.0 / len);
  auto perpendicular = [&](const Point3& v) { return sub(v, geo::scale(x, dot(v, x))); };
  Point3 z{};
  if (rec.localZ) z = perpendicular(*rec.localZ);
  if (norm(z) < 1e-9) z = perpendicular({0, 0, 1});
  if (norm(z) < 1e-9) z = perpendicular({1, 0, 0});
  z = normalize(z);
  if (rec.rotation != 0.0) {
    // Right-hand turn about x.
    const double c = std::cos(rec.rotation), s = std::sin(rec.rotation);
    z = normalize(add(geo::scale(z, c), geo::scale(cross(x, z), s)));
  }
  Frame f;
  f.origin = rec.start;
  f.x = x;
  f.z = z;
  f.y = cross(z, x);
  return f;
}

// The geometry kept with a member (see GeometryMemo) is checked against the record's fields read here and in
// memberFrameAndLength: a field read here for the first time joins GeometryInputs.
// memberGeometry(rec, section, sc) written over every field of g, its frame and axis length already worked out: a
// member's kept geometry is remade where it lies, with no geometry made aside and moved in.
void setMemberGeometry(MemberGeometry& g, const Frame& frame, double length, const MemberRecord& rec,
                       const SectionRecord& section, double sc) {
  g.frame = frame;
  g.length = length;
  g.startX = 0;
  g.fitStart = 0;
  g.fitEnd = length;
  g.section = section;
  g.scale = sc;
  g.offsetY = rec.offsetY;
  g.offsetZ = rec.offsetZ;
  g.bent = rec.bulge != 0.0;
  g.plate = false;
}

}  // namespace

Frame memberFrame(const MemberRecord& rec) {
  double len;
  return memberFrameAndLength(rec, len);
}

MemberGeometry memberGeometry(const MemberRecord& rec, const SectionRecord& section, double sc) {
  MemberGeometry g;
  double length;
  const Frame frame = memberFrameAndLength(rec, length);
  setMemberGeometry(g, frame, length, rec, section, sc);
  return g;
}

MemberGeometry plateGeometry(const PlateRecord& rec) {
  if (!rec.contour.empty()) {
    // A contour plate: its own frame at the outline's origin, the body the outline's box, thickness on +z.
    MemberGeometry g;
    g.plate = true;
    g.frame = Frame::fromAxes(rec.origin, rec.direction, cross(rec.normal, rec.direction));
    const auto [x0, x1, y0, y1] = outlineBox(rec.contour);
    g.length = x1 - x0;
    g.startX = x0;
    g.fitStart = g.startX;
    g.fitEnd = g.startX + g.length;
    g.section = makeSection("", 41, rec.thickness, y1 - y0, rec.thickness, rec.thickness, 0, false);
    g.scale = 1.0;
    g.offsetY = (y0 + y1) / 2;
    g.offsetZ = rec.thickness / 2;
    return g;
  }
  // A plate reads like a flat: x along its length, z its normal (thickness), y its width. Its origin is the point
  // it was created at, its centre, so x runs −length/2..length/2 and its axis ends are the centres of its edges.
  MemberGeometry g;
  g.plate = true;
  g.frame = Frame::fromAxes(rec.origin, rec.direction, cross(rec.normal, rec.direction));
  g.length = rec.length;
  g.startX = -rec.length / 2;
  g.fitStart = g.startX;
  g.fitEnd = g.startX + g.length;
  g.section = makeSection("", 41, rec.thickness, rec.width, rec.thickness, rec.thickness, 0, false);
  g.scale = 1.0;
  return g;
}

// A member's geometry before its fits, with everything it was worked out from: the fields of the member record that
// memberGeometry(record, …) and memberFrame read, the section table as it stood (its generation) and the model's
// units. While the object is open the fields are compared by value, not by a stamp: a write through a reference that
// `Model::edit` handed out may come after a read that made the memo, and a comparison of values sees it all the same.
// Once it is closed (see GeometryStamp) and the values were found unchanged, its stamp stands for them until it is
// opened again. (What the record holds besides, its path, fold and further numbers, does not enter this geometry.)
struct GeometryInputs {
  std::string section;
  Point3 start{}, end{};
  double rotation = 0, bulge = 0, offsetY = 0, offsetZ = 0;
  std::optional<Point3> localZ;

  // The numbers are compared as bit patterns: equal patterns are equal numbers, so a match is never wrong; −0 against
  // 0, equal as numbers, only makes the geometry worked out again.
  static bool sameBits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }
  static bool sameBits(const Point3& a, const Point3& b) {
    return sameBits(a[0], b[0]) && sameBits(a[1], b[1]) && sameBits(a[2], b[2]);
  }

  void take(const MemberRecord& r) {
    section = r.section;
    start = r.start;
    end = r.end;
    rotation = r.rotation;
    bulge = r.bulge;
    offsetY = r.offsetY;
    offsetZ = r.offsetZ;
    localZ = r.localZ;
  }
  bool same(const MemberRecord& r) const {
    if (localZ.has_value() != r.localZ.has_value()) return false;
    if (localZ && !sameBits(*localZ, *r.localZ)) return false;
    return sameBits(start, r.start) && sameBits(end, r.end) && sameBits(rotation, r.rotation) &&
           sameBits(bulge, r.bulge) && sameBits(offsetY, r.offsetY) && sameBits(offsetZ, r.offsetZ) &&
           section == r.section;
  }
};

struct GeometryMemo {
  GeometryInputs inputs;
  uint64_t tableGeneration = 0;  // 0 while the memo holds nothing: no table has that generation
  bool inchModel = false;
  // The object's stamp when the inputs were last found to be its fields while it was closed (see GeometryStamp), else
  // a number no object holds: while the object holds the same number its fields are still the inputs.
  static constexpr uint64_t kUnstamped = ~uint64_t{0};
  uint64_t stamp = kUnstamped;
  MemberGeometry design;

  // The inputs were just found to be the object's fields: a closed object's stamp is taken, so the next query while it
  // stays closed needs no comparison. An open one's fields may still change unseen: its stamp (0) is not taken.
  void confirmed(const Object& o) {
    if (!o.geometryStamp.open()) stamp = o.geometryStamp.value();
  }
};

void GeometryMemoDelete::operator()(GeometryMemo* m) const { delete m; }

namespace {

// Works the geometry of a member or profile part out afresh and keeps it with the object; fails (nothing kept) for an
// unknown section or a zero-length axis.
const MemberGeometry& remakeDesignGeometry(const SectionTable& table, const Object& obj, bool inch) {
  const MemberRecord& rec = *obj.member;
  const SectionRecord* s = table.find(rec.section);
  if (!s) throwInvalidArg("the section \"" + rec.section + "\" is not in the catalogue");
  double length;
  const Frame frame = memberFrameAndLength(rec, length);  // fails (memo untouched) for a zero-length axis
  GeometryMemo* memo = obj.geometryMemo.p.get();
  if (!memo) obj.geometryMemo.p.reset(memo = new GeometryMemo);
  // Holding for no table until it is whole again: a failure to copy a name on the way leaves a memo that never holds.
  memo->tableGeneration = 0;
  memo->stamp = GeometryMemo::kUnstamped;
  setMemberGeometry(memo->design, frame, length, rec, *s, scaleFactorFor(inch, *s));
  memo->inputs.take(rec);
  memo->inchModel = inch;
  memo->tableGeneration = table.generation();
  memo->confirmed(obj);
  return memo->design;
}

// The geometry of a member or profile part before its fits, kept with the object while nothing it depends on
// changed: the object's stamp vouches for its record while it stays closed; else the record's fields are compared
// with those the geometry was worked out from; else it is worked out afresh.
inline const MemberGeometry& designGeometry(const SectionTable& table, const Object& obj, bool inch) {
  GeometryMemo* memo = obj.geometryMemo.p.get();
  if (memo && memo->tableGeneration == table.generation() && memo->inchModel == inch) {
    if (memo->stamp == obj.geometryStamp.value()) return memo->design;
    if (memo->inputs.same(*obj.member)) {
      memo->confirmed(obj);
      return memo->design;
    }
  }
  return remakeDesignGeometry(table, obj, inch);
}

[[noreturn]] void throwNoGeometry(const Model& model, int32_t id) {
  if (!model.find(id)) throwInvalidArg("no model object has the id " + std::to_string(id));
  throwInvalidArg("the object " + std::to_string(id) + " is no member or part");
}

// The live object with a member, plate or built-up record; fails for any other id.
const Object& geometryObject(const Model& model, int32_t id) {
  const Object* obj = model.find(id);
  if (!obj || (!obj->member && !obj->plate && !obj->builtUp)) throwNoGeometry(model, id);
  return *obj;
}

// The member's fits as they stand on `g`: the span its end fits leave, its copes and its ends fitted askew. Read
// afresh each time: they are the member's machinings, kept by their own index (fitPositions).
void withFits(MemberGeometry& g, const Object& obj) {
  const auto span = fittedSpan(obj, g.startX, g.length);
  g.fitStart = span[0];
  g.fitEnd = span[1];
  g.copes = copesOf(obj);
  g.endNormals = skewedEndNormals(obj, g.frame, span);
}

MemberGeometry builtUpGeometry(const Object& obj) {
  // A member built from plates: its axis and frame as a member's, its body the outline of its plates.
  const BuiltUpRecord& b = *obj.builtUp;
  MemberRecord axis;
  axis.start = b.start;
  axis.end = b.end;
  axis.localZ = b.localZ;
  axis.rotation = b.rotation;
  MemberGeometry g = memberGeometry(axis, builtUpSection(b), 1.0);
  withFits(g, obj);
  return g;
}

// designGeometryOf for what is no member or profile part: a plate or built-up member worked out into the scratch, or
// the failure for an id that has no geometry.
const MemberGeometry& otherDesignGeometry(const Model& model, int32_t id, GeometryScratch& scratch) {
  const Object& obj = geometryObject(model, id);
  MemberGeometry g = obj.plate ? plateGeometry(*obj.plate) : builtUpGeometry(obj);
  if (scratch) *scratch = std::move(g);
  else scratch = std::make_unique<MemberGeometry>(std::move(g));
  return *scratch;
}

}  // namespace

namespace {

// A box plate as it stands after the cuts made across its length (CutPartByPlane, normal along its x, in its own
// frame): the material on the normal's side is gone, as a fit takes an end away. A connection cuts the plates of a
// member built from plates so, where the host fits the member as a whole and leaves its plates as they are. A cut
// not square to the length is recorded only.
MemberGeometry cutPlateGeometry(const Object& obj) {
  MemberGeometry g = plateGeometry(*obj.plate);
  if (!obj.plate->contour.empty()) return g;
  for (const Machining& mc : obj.machinings) {
    if (mc.operation != "CutPartByPlane" || mc.arguments.size() < 2) continue;
    const Point3* p = std::get_if<Point3>(&mc.arguments[0]);
    const Point3* n = std::get_if<Point3>(&mc.arguments[1]);
    if (!p || !n) continue;
    const double across = std::hypot((*n)[1], (*n)[2]);
    if (!(std::fabs((*n)[0]) > 1e6 * across)) continue;
    const double at = (*p)[0];
    if ((*n)[0] > 0)
      g.fitEnd = std::max(g.fitStart, std::min(g.fitEnd, at));
    else
      g.fitStart = std::min(g.fitEnd, std::max(g.fitStart, at));
  }
  return g;
}

}  // namespace

MemberGeometry memberGeometry(const Model& model, const SectionTable& table, int32_t id) {
  const Object& obj = geometryObject(model, id);
  if (obj.plate) return cutPlateGeometry(obj);
  if (obj.builtUp) return builtUpGeometry(obj);
  MemberGeometry g = designGeometry(table, obj, modelIsInch(model));
  g.sliceStep = touchTolerance(model);
  withFits(g, obj);
  return g;
}

const MemberGeometry& designGeometryOf(const Model& model, const SectionTable& table, int32_t id,
                                       GeometryScratch& scratch) {
  const Object* obj = model.find(id);
  if (obj && obj->member) return designGeometry(table, *obj, modelIsInch(model));
  return otherDesignGeometry(model, id, scratch);
}

double fittedLengthOf(const Model& model, const SectionTable& table, int32_t id) {
  const Object& obj = geometryObject(model, id);
  if (obj.plate) return cutPlateGeometry(obj).fittedLength();
  if (obj.builtUp) return builtUpGeometry(obj).fittedLength();
  const MemberGeometry& g = designGeometry(table, obj, modelIsInch(model));
  const auto span = fittedSpan(obj, g.startX, g.length);
  return span[1] - span[0];
}

geo::Frame memberFrameOf(const Model& model, const SectionTable& table, int32_t id) {
  const Object& obj = geometryObject(model, id);
  if (obj.plate) return plateGeometry(*obj.plate).frame;
  if (obj.builtUp) return builtUpGeometry(obj).frame;
  return designGeometry(table, obj, modelIsInch(model)).frame;
}

FoldLayout foldFromCreation(const Point3& point, const Point3& d1, const Point3& d2, double length1,
                            double length2, double opening, double thickness, double width, double radius) {
  const Point3 toBend = normalize(d2);
  if (norm(toBend) == 0.0) throwInvalidArg("CreateFoldedAngle: the leg directions are parallel or zero");
  const Point3 n1raw = sub(d1, geo::scale(toBend, dot(d1, toBend)));
  if (norm(n1raw) <= 1e-9 * norm(d1) || norm(d1) == 0.0)
    throwInvalidArg("CreateFoldedAngle: the leg directions are parallel or zero");
  if (!(opening > 0.0) || opening > std::numbers::pi + 1e-12)
    throwInvalidArg("CreateFoldedAngle: the opening angle must lie above 0 and at most π");
  if (!(length1 > 0.0) || !(length2 > 0.0)) throwInvalidArg("CreateFoldedAngle: the leg lengths must be positive");
  const Point3 n1 = normalize(n1raw);
  const Point3 m = geo::scale(toBend, -1.0);  // along leg 0, from the bend to its free edge
  const double c = std::cos(opening), s = std::sin(opening);
  const Point3 along1 = add(geo::scale(m, c), geo::scale(n1, s));
  const Point3 inward1 = sub(geo::scale(m, s), geo::scale(n1, c));
  // How far from the heel line the two mid-planes meet, along each leg.
  const double bendSetback = s < 1e-12 ? 0.0 : thickness / 2 * (1 + c) / s;
  if (!(bendSetback < length1) || !(bendSetback < length2))
    throwInvalidArg("CreateFoldedAngle: a leg is not longer than the bend takes");

  FoldLayout out;
  FoldRecord& f = out.fold;
  // The point lies in leg 0's mid-plane; its outer face reaches the heel line after length2.
  f.heel = sub(add(point, geo::scale(toBend, length2)), geo::scale(n1, thickness / 2));
  f.across = normalize(cross(n1, toBend));
  f.width = width;
  f.thickness = thickness;
  f.radius = radius;
  f.opening = opening;
  f.legs[0] = {m, n1, length2};
  f.legs[1] = {along1, inward1, length1};
  out.bend = add(add(f.heel, geo::scale(n1, thickness / 2)), geo::scale(m, bendSetback));
  const Point3 end1 = add(add(f.heel, geo::scale(inward1, thickness / 2)), geo::scale(along1, length1));
  out.path = {point, out.bend, end1};
  return out;
}

MemberGeometry foldLegGeometry(const FoldRecord& fold, int leg) {
  if (leg < 0 || leg > 1) throwInvalidArg("a folded plate has legs 0 and 1");
  const FoldRecord::Leg& l = fold.legs[leg];
  const double c = std::cos(fold.opening), s = std::sin(fold.opening);
  const double setback = s < 1e-12 ? 0.0 : fold.thickness / 2 * (1 + c) / s;
  MemberGeometry g;
  g.plate = true;
  g.frame.origin = add(add(fold.heel, geo::scale(l.inward, fold.thickness / 2)), geo::scale(l.direction, setback));
  g.frame.x = l.direction;
  g.frame.z = l.inward;
  g.frame.y = cross(l.inward, l.direction);
  g.length = l.length - setback;
  g.section = makeSection("", 41, fold.thickness, fold.width, fold.thickness, fold.thickness, 0, false);
  g.scale = 1.0;
  return g;
}

std::array<Point3, 2> foldHeelLine(const FoldRecord& fold) {
  const Point3 half = geo::scale(fold.across, fold.width / 2);
  return {sub(fold.heel, half), add(fold.heel, half)};
}

std::array<Point3, 2> foldFreeEdge(const FoldRecord& fold, int leg) {
  if (leg < 0 || leg > 1) throwInvalidArg("a folded plate has legs 0 and 1");
  const std::array<Point3, 2> heel = foldHeelLine(fold);
  const Point3 out = geo::scale(fold.legs[leg].direction, fold.legs[leg].length);
  return {add(heel[0], out), add(heel[1], out)};
}

int foldLegContaining(const FoldRecord& fold, const Point3& p, double tolerance) {
  for (int leg = 0; leg < 2; ++leg) {
    const MemberGeometry g = foldLegGeometry(fold, leg);
    const Point3 local = g.frame.toLocal(p), lo = g.extentMin(), hi = g.extentMax();
    bool inside = true;
    for (int k = 0; k < 3; ++k) inside = inside && local[k] >= lo[k] - tolerance && local[k] <= hi[k] + tolerance;
    if (inside) return leg;
  }
  return -1;
}

bool foldLegCrossedBy(const FoldRecord& fold, int leg, const Point3& p, const Point3& dir) {
  return !foldLegGeometry(fold, leg).crossingsOf(p, dir).empty();
}

std::vector<MemberGeometry> memberBodies(const Model& model, const SectionTable& table, int32_t id) {
  const Object* obj = model.find(id);
  if (obj && obj->member && obj->member->fold) return {foldLegGeometry(*obj->member->fold, 0),
                                                       foldLegGeometry(*obj->member->fold, 1)};
  return {memberGeometry(model, table, id)};
}

std::pair<MemberGeometry, MemberGeometry> nearestBodies(const Model& model, const SectionTable& table, int32_t a,
                                                        int32_t b) {
  const std::vector<MemberGeometry> as = memberBodies(model, table, a), bs = memberBodies(model, table, b);
  std::pair<MemberGeometry, MemberGeometry> best{as.front(), bs.front()};
  double gap = best.first.gapTo(best.second);
  for (const MemberGeometry& x : as)
    for (const MemberGeometry& y : bs)
      if (const double g = x.gapTo(y); g < gap) {
        gap = g;
        best = {x, y};
      }
  return best;
}

Plane4 MemberGeometry::endPlane(int k) const {
  if (k < 0 || k > 1) throwInvalidArg("end index out of range");
  return k == 0 ? sectionPlane(frame, frame.x, -1, startX) : sectionPlane(frame, frame.x, 1, startX + length);
}

// The four planes of a family at once, each as vPlane or hPlane gives it.
host::PlaneSet MemberGeometry::vPlanes() const {
  host::PlaneSet s;
  for (int j = 0; j < 4; ++j)
    s.setPlane(j, sectionPlane(frame, frame.y, section.vSign[j], section.vPos[j] * scale + offsetY));
  return s;
}

host::PlaneSet MemberGeometry::hPlanes() const {
  host::PlaneSet s;
  for (int j = 0; j < 4; ++j)
    s.setPlane(j, sectionPlane(frame, frame.z, section.hSign[j], section.hPos[j] * scale + offsetZ));
  return s;
}

namespace {

struct Box {
  Point3 centre;
  Point3 axis[3];
  double half[3];
};

Box boxOf(const MemberGeometry& g) {
  const Point3 lo = g.extentMin(), hi = g.extentMax();
  Box b;
  b.centre = g.frame.toWorld(geo::scale(add(lo, hi), 0.5));
  b.axis[0] = g.frame.x;
  b.axis[1] = g.frame.y;
  b.axis[2] = g.frame.z;
  for (int i = 0; i < 3; ++i) b.half[i] = (hi[i] - lo[i]) / 2;
  return b;
}

inline double radiusAlong(const Box& b, const Point3& n) {
  double r = 0;
  r += b.half[0] * std::fabs(dot(b.axis[0], n));
  r += b.half[1] * std::fabs(dot(b.axis[1], n));
  r += b.half[2] * std::fabs(dot(b.axis[2], n));
  return r;
}

// The separating axes of two boxes in turn: the boxes' 3 + 3 axes, then the (at most 9) unit cross products of one
// axis of each.
template <class Visit>
void forEachSeparatingAxis(const Box& a, const Box& b, Visit&& visit) {
  for (const auto& v : a.axis) visit(v);
  for (const auto& v : b.axis) visit(v);
  for (const auto& u : a.axis)
    for (const auto& v : b.axis) {
      const Point3 c = cross(u, v);
      if (const double n = std::sqrt(dot(c, c)); n > 1e-9) visit(geo::scale(c, 1.0 / n));
    }
}

// Gap between two boxes (0 or less when they overlap or touch), from the separating axes.
double boxGap(const Box& a, const Box& b) {
  const Point3 d = sub(b.centre, a.centre);
  double gap = -std::numeric_limits<double>::infinity();
  forEachSeparatingAxis(a, b, [&](const Point3& n) {
    gap = std::max(gap, std::fabs(dot(d, n)) - radiusAlong(a, n) - radiusAlong(b, n));
  });
  return gap;
}

// How far two boxes share their extents along the separating axis where they share least: on each axis the length
// of the common part of the two projections (at most the shorter projection; minus the gap where they part).
double boxOverlap(const Box& a, const Box& b) {
  const Point3 d = sub(b.centre, a.centre);
  double overlap = std::numeric_limits<double>::infinity();
  forEachSeparatingAxis(a, b, [&](const Point3& n) {
    const double ra = radiusAlong(a, n), rb = radiusAlong(b, n);
    overlap = std::min(overlap, std::min({ra + rb - std::fabs(dot(d, n)), 2 * ra, 2 * rb}));
  });
  return overlap;
}

}  // namespace

double MemberGeometry::gapTo(const MemberGeometry& other) const { return boxGap(boxOf(*this), boxOf(other)); }


LineCrossings MemberGeometry::crossingsOf(const Point3& p, const Point3& dir) const {
  const Point3 lp = frame.toLocal(p), ld = frame.toLocal(dir, true);
  const Point3 lo = extentMin(), hi = extentMax();
  double t0 = -std::numeric_limits<double>::infinity(), t1 = std::numeric_limits<double>::infinity();
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(ld[i]) < 1e-15) {
      if (lp[i] < lo[i] - 1e-6 || lp[i] > hi[i] + 1e-6) return {};
      continue;
    }
    double a = (lo[i] - lp[i]) / ld[i], b = (hi[i] - lp[i]) / ld[i];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
  }
  if (t0 > t1 + 1e-9 || !std::isfinite(t0) || !std::isfinite(t1)) return {};
  LineCrossings out;
  out.points[out.count++] = add(p, geo::scale(dir, t0));
  if (t1 - t0 > 1e-9) out.points[out.count++] = add(p, geo::scale(dir, t1));
  return out;
}

std::vector<Point3> MemberGeometry::lineCrossings(const Point3& p, const Point3& dir) const {
  const LineCrossings c = crossingsOf(p, dir);
  return {c.begin(), c.end()};
}

namespace {

// A plane across a member's end read as where it stands along x at (y, z) of the member's frame: x0 + sy·y + sz·z;
// `end` the end whose material beyond it goes (0 the start, 1 the end).
struct SlopedCut {
  double x0, sy, sz;
  int32_t end;
  double step = 0.5;  // the slices' run of the cut along x
  double at(double y, double z) const { return x0 + sy * y + sz * z; }
  // Of two places along x, the one that keeps less of the member.
  double shallower(double a, double b) const { return end == 1 ? std::min(a, b) : std::max(a, b); }
};

// The slices of a piece across the cut's slope (the cut's `step` of run along x each way it leans, at most 128 a way),
// each with where the cut meets its nearest corner: a slice cut there keeps nothing past the plane and lies within
// that step of it for each way it leans. A piece the cut does not lean across is one slice.
template <class Slice>
void forEachSlice(const MemberGeometry::Solid& p, const SlopedCut& c, Slice&& slice) {
  const auto count = [&c](double slope, double width) {
    return static_cast<int>(std::clamp(std::ceil(std::fabs(slope) * width / c.step), 1.0, 128.0));
  };
  const int ny = count(c.sy, p.hi[1] - p.lo[1]), nz = count(c.sz, p.hi[2] - p.lo[2]);
  for (int i = 0; i < ny; ++i)
    for (int j = 0; j < nz; ++j) {
      MemberGeometry::Solid s = p;
      s.lo[1] = p.lo[1] + (p.hi[1] - p.lo[1]) * i / ny;
      s.hi[1] = i + 1 == ny ? p.hi[1] : p.lo[1] + (p.hi[1] - p.lo[1]) * (i + 1) / ny;
      s.lo[2] = p.lo[2] + (p.hi[2] - p.lo[2]) * j / nz;
      s.hi[2] = j + 1 == nz ? p.hi[2] : p.lo[2] + (p.hi[2] - p.lo[2]) * (j + 1) / nz;
      double x = c.at(s.lo[1], s.lo[2]);
      for (const double y : {s.lo[1], s.hi[1]})
        for (const double z : {s.lo[2], s.hi[2]}) x = c.shallower(x, c.at(y, z));
      slice(s, x);
    }
}

}  // namespace

std::vector<MemberGeometry::Solid> MemberGeometry::solids() const {
  const Point3 lo = extentMin(), hi = extentMax();
  double x0 = lo[0], x1 = hi[0];
  if (fitEnd - fitStart > 0) {
    x0 = fitStart;
    x1 = fitEnd;
  }
  // Section coordinates of the frame: a face position plus the reference line's offset, in model units.
  auto y = [&](int k) { return section.vPos[k] * scale + offsetY; };
  auto z = [&](int k) { return section.hPos[k] * scale + offsetZ; };
  int32_t pieces = 0;
  auto piece = [&](double y0, double y1, double z0, double z1) {
    return Solid{{x0, y0, z0}, {x1, y1, z1}, pieces++};
  };
  std::vector<Solid> out;
  const SectionShape shape = plate || bent ? SectionShape::Flat : section.shape();
  switch (shape) {
    case SectionShape::IShape:
    case SectionShape::Channel:
      // Two flanges over the full width, the web between their inner faces (a channel's from its back).
      out.push_back(piece(y(0), y(3), z(0), z(1)));
      out.push_back(piece(y(0), y(3), z(2), z(3)));
      out.push_back(piece(shape == SectionShape::Channel ? y(0) : y(1), y(2), z(1), z(2)));
      break;
    case SectionShape::Angle:
      // The z-leg from the heel to its tip, the y-leg from the z-leg's inner face to its own tip.
      out.push_back(piece(y(0), y(2), z(0), z(3)));
      out.push_back(piece(y(2), y(3), z(0), z(1)));
      break;
    case SectionShape::Tube:
      out.push_back(piece(y(0), y(3), z(0), z(1)));
      out.push_back(piece(y(0), y(3), z(2), z(3)));
      out.push_back(piece(y(0), y(1), z(1), z(2)));
      out.push_back(piece(y(2), y(3), z(1), z(2)));
      break;
    case SectionShape::Flat: out.push_back(piece(lo[1], hi[1], lo[2], hi[2])); break;
  }
  // A piece without thickness (a section whose outline repeats a face) is no material.
  std::erase_if(out, [](const Solid& p) { return !(p.hi[1] > p.lo[1] && p.hi[2] > p.lo[2]); });
  if (out.empty()) out.push_back(piece(lo[1], hi[1], lo[2], hi[2]));
  // An end fitted to a plane not square to the axis ends on that plane: each piece is sliced across the plane's
  // slope, each slice ending where the plane meets its nearest corner, so the body keeps nothing past the plane and
  // lies within the slice step of it for each way the plane leans (a wide flange steeply turned: what 128 slices
  // give).
  for (std::size_t e = 0; e < 2; ++e) {
    if (!endNormals[e]) continue;
    const Point3& n = *endNormals[e];
    const SlopedCut plane{e == 0 ? fitStart : fitEnd, -n[1] / n[0], -n[2] / n[0], static_cast<int32_t>(e), sliceStep};
    std::vector<Solid> cut;
    for (const Solid& p : out)
      forEachSlice(p, plane, [&](Solid s, double x) {
        if (e == 1) s.hi[0] = x;
        else s.lo[0] = x;
        if (s.hi[0] > s.lo[0]) cut.push_back(s);
      });
    out = std::move(cut);
  }
  // A cope takes a corner off each piece it reaches: what stays is the piece short of the cope's bound over its
  // whole length, and the rest of the piece short of the cope along x. A cope whose end follows a skewed flange edge
  // is applied slice by slice across the slope, each slice cut where that edge meets its nearest corner.
  for (std::size_t ci = 0; ci < copes.size(); ++ci) {
    const EndFit::Cope& c = copes[ci];
    const auto a = static_cast<std::size_t>(c.axis);
    std::vector<Solid> kept;
    // A piece (or slice) that reaches the cope's bound, cut where the cope's end stands across it (`cx`).
    const auto cut = [&](const Solid& p, double cx) {
      const bool reachesX = c.end == 1 ? p.hi[0] > cx : p.lo[0] < cx;
      if (!reachesX) {
        kept.push_back(p);
        return;
      }
      Solid whole = p, shortOfX = p;
      if (c.sign > 0) {
        whole.hi[a] = std::min(p.hi[a], c.bound);
        shortOfX.lo[a] = std::max(p.lo[a], c.bound);
      } else {
        whole.lo[a] = std::max(p.lo[a], c.bound);
        shortOfX.hi[a] = std::min(p.hi[a], c.bound);
      }
      if (c.end == 1) shortOfX.hi[0] = std::min(p.hi[0], cx);
      else shortOfX.lo[0] = std::max(p.lo[0], cx);
      // Beyond the bound the piece is a piece of its own: with the part within it, it would not be convex.
      shortOfX.piece = (p.piece + 1) * 16 + static_cast<int32_t>(ci % 16);
      for (const Solid& q : {whole, shortOfX})
        if (q.hi[0] > q.lo[0] && q.hi[1] > q.lo[1] && q.hi[2] > q.lo[2]) kept.push_back(q);
    };
    const SlopedCut edge{c.x, c.slopeY, c.slopeZ, c.end, sliceStep};
    for (const Solid& p : out) {
      // A piece the cope reaches nowhere stays whole, unsliced.
      double nearest = edge.at(p.lo[1], p.lo[2]), farthest = nearest;
      for (const double y : {p.lo[1], p.hi[1]})
        for (const double z : {p.lo[2], p.hi[2]}) {
          nearest = std::min(nearest, edge.at(y, z));
          farthest = std::max(farthest, edge.at(y, z));
        }
      const bool reachesBound = c.sign > 0 ? p.hi[a] > c.bound : p.lo[a] < c.bound;
      if (!reachesBound || (c.end == 1 ? p.hi[0] <= nearest : p.lo[0] >= farthest)) {
        kept.push_back(p);
        continue;
      }
      forEachSlice(p, edge, cut);
    }
    out = std::move(kept);
  }
  return out;
}

namespace {

// One solid piece of a body placed in the world; a contour plate's piece is its outline's box, and `outline` the
// outline itself (in the frame's x, y), the material the box only bounds.
struct PlacedSolid {
  const geo::Frame* frame;
  MemberGeometry::Solid s;
  const std::vector<Point3>* outline = nullptr;
  int32_t body = 0;  // which body of its object (a folded plate's leg); with s.piece, the piece it is a slice of
  Box box() const {
    Box b;
    b.centre = frame->toWorld(geo::scale(add(s.lo, s.hi), 0.5));
    b.axis[0] = frame->x;
    b.axis[1] = frame->y;
    b.axis[2] = frame->z;
    for (int i = 0; i < 3; ++i) b.half[i] = (s.hi[i] - s.lo[i]) / 2;
    return b;
  }
};

// Corner `c` of a box: bit k of c chooses the upper end along axis k.
Point3 boxCorner(const Box& b, int c) {
  Point3 w = b.centre;
  for (int k = 0; k < 3; ++k) w = add(w, geo::scale(b.axis[k], (c >> k & 1) ? b.half[k] : -b.half[k]));
  return w;
}

// The face of a slave piece a contact lies on: `axis` of the slave's frame is its normal, at `side` along it (`sign`
// +1 the upper face, −1 the lower), and u = axis + 1, v = axis + 2 (mod 3) the face's own two axes. A point of the
// face is written by its (u, v) as a Point3 {u, v, 0}, the form the outline clips take.
struct ContactFace {
  const geo::Frame* frame;
  int axis = 0, u = 1, v = 2;
  double side = 0, sign = 1;
  double uLo = 0, uHi = 0, vLo = 0, vHi = 0;  // the slave piece's extent over the face

  Point3 toWorld(const Point3& f) const {
    Point3 l{};
    l[axis] = side;
    l[u] = f[0];
    l[v] = f[1];
    return frame->toWorld(l);
  }
  Point3 toFace(const Point3& w) const {
    const Point3 l = frame->toLocal(w);
    return {l[u], l[v], 0.0};
  }
  // How far a world point stands out of the face (negative: into the slave piece).
  double standOff(const Point3& w) const { return sign * (frame->toLocal(w)[axis] - side); }
  Point3 normal() const { return geo::scale(axisOf(axis), sign); }
  const Point3& axisOf(int k) const { return k == 0 ? frame->x : k == 1 ? frame->y : frame->z; }
};

// The face of a piece whose normal is its frame's axis `axis`, the upper one or the lower.
ContactFace faceOf(const PlacedSolid& p, int axis, bool upper) {
  const int u = (axis + 1) % 3, v = (axis + 2) % 3;
  return {p.frame, axis, u, v, upper ? p.s.hi[axis] : p.s.lo[axis], upper ? 1.0 : -1.0,
          p.s.lo[u], p.s.hi[u], p.s.lo[v], p.s.hi[v]};
}

// The contact of a master piece on a slave piece: four corners on the slave's face, the area they span and their
// longer side; and what they were taken of: the face and the contact region on it (world points; the corners
// themselves where the contact is a rectangle).
struct PieceContact {
  std::vector<Point3> corners;
  double area = 0, span = 0;
  std::vector<Point3> region;
  ContactFace face{};
};

// Whether each axis of one frame runs along an axis of the other: a piece laid square on another.
bool squareTo(const geo::Frame& a, const geo::Frame& b) {
  for (const Point3* x : {&a.x, &a.y, &a.z}) {
    double along = 0;
    for (const Point3* y : {&b.x, &b.y, &b.z}) along = std::max(along, std::fabs(dot(*x, *y)));
    if (along < 1 - 1e-12) return false;
  }
  return true;
}

// Whether the point (x, y) lies in the outline or within `tolerance` of its edge.
bool inOutline(const std::vector<Point3>& outline, double x, double y, double tolerance) {
  bool inside = false;
  const std::size_t n = outline.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Point3& a = outline[i];
    const Point3& b = outline[j];
    if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0]) inside = !inside;
    const double ex = b[0] - a[0], ey = b[1] - a[1], len2 = ex * ex + ey * ey;
    const double t = len2 > 0 ? std::clamp(((x - a[0]) * ex + (y - a[1]) * ey) / len2, 0.0, 1.0) : 0.0;
    if (std::hypot(x - a[0] - t * ex, y - a[1] - t * ey) <= tolerance) return true;
  }
  return inside;
}

// The stretch [t0, t1] of the segment p + t d (t in 0..1, outline coordinates) that lies on the outline: from the
// first to the last point on it, of the longest run on it. Empty when no stretch of length lies on it.
std::optional<std::pair<double, double>> segmentOnOutline(const std::vector<Point3>& outline, double px, double py,
                                                          double dx, double dy, double tolerance) {
  const double len2 = dx * dx + dy * dy;
  if (!(len2 > 0)) return std::nullopt;
  // Where the segment may enter or leave the outline: its ends, where it crosses an edge, and where a corner stands
  // beside it.
  std::vector<double> ts{0.0, 1.0};
  const std::size_t n = outline.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Point3& a = outline[j];
    const Point3& b = outline[i];
    ts.push_back(((a[0] - px) * dx + (a[1] - py) * dy) / len2);
    const double ex = b[0] - a[0], ey = b[1] - a[1];
    const double den = dx * ey - dy * ex;
    if (std::fabs(den) > 1e-12) {
      const double t = ((a[0] - px) * ey - (a[1] - py) * ex) / den;
      const double s = ((a[0] - px) * dy - (a[1] - py) * dx) / den;
      if (s >= 0 && s <= 1) ts.push_back(t);
    }
  }
  std::erase_if(ts, [](double t) { return !(t >= 0 && t <= 1); });
  std::sort(ts.begin(), ts.end());
  // The runs on the outline, as they start and end; a run's start is NaN while none is open.
  double bestFrom = 0, bestTo = -1, from = std::numeric_limits<double>::quiet_NaN();
  for (std::size_t k = 0; k + 1 < ts.size(); ++k) {
    const double a = ts[k], b = ts[k + 1];
    if (b - a < 1e-12) continue;
    const double m = (a + b) / 2;
    if (!inOutline(outline, px + m * dx, py + m * dy, tolerance)) {
      from = std::numeric_limits<double>::quiet_NaN();
      continue;
    }
    if (std::isnan(from)) from = a;
    if (b - from > bestTo - bestFrom) {
      bestFrom = from;
      bestTo = b;
    }
  }
  if (!(bestTo > bestFrom)) return std::nullopt;
  return std::pair{bestFrom, bestTo};
}

// Twice the signed area of a polygon in (x, y): positive counter-clockwise.
double twiceArea(const std::vector<Point3>& poly) {
  double a = 0;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    a += poly[j][0] * poly[i][1] - poly[i][0] * poly[j][1];
  return a;
}

// The convex hull of points in (x, y), counter-clockwise, collinear points dropped (Andrew's monotone chain): two
// points when they all lie on a line.
std::vector<Point3> convexHull(std::vector<Point3> pts) {
  std::sort(pts.begin(), pts.end(), [](const Point3& a, const Point3& b) {
    return a[0] < b[0] || (a[0] == b[0] && a[1] < b[1]);
  });
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  if (pts.size() < 3) return pts;
  const auto turn = [](const Point3& o, const Point3& a, const Point3& b) {
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
  };
  std::vector<Point3> hull(2 * pts.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  hull.resize(k - 1);
  return hull;
}

// The part of a polygon within a convex one (both in (x, y)): the polygon clipped by each edge of the convex one.
std::vector<Point3> clipToConvex(std::vector<Point3> poly, const std::vector<Point3>& convex) {
  const double orient = twiceArea(convex) >= 0 ? 1.0 : -1.0;
  for (std::size_t i = 0, j = convex.size() - 1; i < convex.size() && !poly.empty(); j = i++) {
    const Point3 &p = convex[j], &q = convex[i];
    // Inside: left of p → q for a counter-clockwise polygon, as a·x + b·y + c ≤ 0.
    const double a = orient * (q[1] - p[1]), b = -orient * (q[0] - p[0]);
    poly = clipOutline(poly, a, b, -(a * p[0] + b * p[1]));
  }
  return poly;
}

// The two points of a region farthest apart, the first the lower along x (then y): a region without area as the
// stretch it is.
std::pair<Point3, Point3> longestStretch(const std::vector<Point3>& region) {
  Point3 a = region[0], b = region[0];
  for (const Point3& p : region)
    for (const Point3& q : region)
      if (distance(p, q) > distance(a, b)) a = p, b = q;
  if (b[0] < a[0] || (b[0] == a[0] && b[1] < a[1])) std::swap(a, b);
  return {a, b};
}

// The rectangle a weld takes of a contact region (a polygon in (x, y), convex but for what an outline cut out of
// it): of the rectangles within it with a side along the face's first axis or, when `turns`, along an edge of the
// region, the largest (the face's axes on a tie, so a square contact keeps its own rectangle). Its first axis is the one of its
// sides nearer the face's first axis, pointing its way, the second that axis turned a right angle forward; corners
// (lo, lo), (hi, lo), (hi, hi), (lo, hi). A region without area gives its longest stretch (two corners each twice).
std::vector<Point3> rectangleIn(const std::vector<Point3>& region, bool turns) {
  if (region.size() < 2) return {};
  double size = 0;
  for (const Point3& p : region) size = std::max({size, std::fabs(p[0] - region[0][0]), std::fabs(p[1] - region[0][1])});
  const double eps = 1e-9 * std::max(1.0, size);
  if (std::fabs(twiceArea(region)) <= eps * size) {
    const auto [a, b] = longestStretch(region);
    if (distance(a, b) <= eps) return {};
    return {a, b, b, a};
  }
  std::vector<double> angles{0.0};
  for (std::size_t i = 0, j = region.size() - 1; turns && i < region.size(); j = i++) {
    const double dx = region[i][0] - region[j][0], dy = region[i][1] - region[j][1];
    if (std::hypot(dx, dy) <= eps) continue;
    const double a = std::remainder(std::atan2(dy, dx), kPi / 2);
    if (std::none_of(angles.begin(), angles.end(), [&](double b) { return std::fabs(a - b) < 1e-9; }))
      angles.push_back(a);
  }
  double bestArea = 0, bestAngle = 0, best[4] = {0, 0, 0, 0};
  std::vector<Point3> turned(region.size());
  std::vector<double> levels;
  std::vector<std::pair<double, double>> chords;
  for (const double angle : angles) {
    const double c = std::cos(angle), s = std::sin(angle);
    levels.clear();
    for (std::size_t i = 0; i < region.size(); ++i) {
      turned[i] = {region[i][0] * c + region[i][1] * s, -region[i][0] * s + region[i][1] * c, 0.0};
      levels.push_back(turned[i][1]);
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end(), [&](double a, double b) { return b - a <= eps; }),
                 levels.end());
    // Halfway levels too: the widest rectangle need not reach from corner to corner of the region.
    for (std::size_t i = 0, n = levels.size(); i + 1 < n; ++i) levels.push_back((levels[i] + levels[i + 1]) / 2);
    std::sort(levels.begin(), levels.end());
    // The region's width at each level: from the first to the last edge that crosses it.
    chords.clear();
    for (const double b : levels) {
      double lo = std::numeric_limits<double>::infinity(), hi = -lo;
      for (std::size_t i = 0, j = turned.size() - 1; i < turned.size(); j = i++) {
        const Point3 &p = turned[j], &q = turned[i];
        if (b < std::min(p[1], q[1]) - eps || b > std::max(p[1], q[1]) + eps) continue;
        if (std::fabs(q[1] - p[1]) <= eps) {
          // An edge along the level: all of it.
          lo = std::min({lo, p[0], q[0]});
          hi = std::max({hi, p[0], q[0]});
          continue;
        }
        const double t = std::clamp((b - p[1]) / (q[1] - p[1]), 0.0, 1.0), a = p[0] + t * (q[0] - p[0]);
        lo = std::min(lo, a);
        hi = std::max(hi, a);
      }
      chords.emplace_back(lo, hi);
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
      double lo = chords[i].first, hi = chords[i].second;
      for (std::size_t j = i + 1; j < levels.size() && hi > lo; ++j) {
        lo = std::max(lo, chords[j].first);
        hi = std::min(hi, chords[j].second);
        const double area = (hi - lo) * (levels[j] - levels[i]);
        if (!(area > bestArea * (1 + 1e-9))) continue;
        // Where an outline cut a notch, the widths at the levels alone may bridge it: every corner on the region
        // and no corner of the region within the rectangle.
        const auto at = [&](double a, double b) { return Point3{a * c - b * s, a * s + b * c, 0.0}; };
        const Point3 corners[4] = {at(lo, levels[i]), at(hi, levels[i]), at(hi, levels[j]), at(lo, levels[j])};
        if (!std::all_of(std::begin(corners), std::end(corners),
                         [&](const Point3& p) { return inOutline(region, p[0], p[1], eps); }))
          continue;
        if (std::any_of(turned.begin(), turned.end(), [&](const Point3& p) {
              return p[0] > lo + eps && p[0] < hi - eps && p[1] > levels[i] + eps && p[1] < levels[j] - eps;
            }))
          continue;
        bestArea = area;
        bestAngle = angle;
        best[0] = lo, best[1] = hi, best[2] = levels[i], best[3] = levels[j];
      }
    }
  }
  if (!(bestArea > 0)) return {};
  const double c = std::cos(bestAngle), s = std::sin(bestAngle);
  const auto at = [&](double a, double b) { return Point3{a * c - b * s, a * s + b * c, 0.0}; };
  return {at(best[0], best[2]), at(best[1], best[2]), at(best[1], best[3]), at(best[0], best[3])};
}

// A contact that a contour plate's box gave cut down to the plate's outline, for a piece laid square on the other:
// the plate touches only where its outline reaches, so a chamfered corner or a cope leaves the weld short of the
// box's edge. A contact across the plate's thickness (an edge of the plate on a face) keeps the stretch of that edge
// on the outline; a contact on the plate's side (a face on the plate) keeps the largest rectangle along its own axes
// within the outline (a chamfer or cope inside the contact leaves its corners on the plate). Empty when nothing of
// the outline touches.
std::optional<PieceContact> onOutline(PieceContact c, const geo::Frame& f, const std::vector<Point3>& outline,
                                      double tolerance) {
  const Point3 o = f.toLocal(c.corners[0]);
  const Point3 du = sub(f.toLocal(c.corners[1]), o), dv = sub(f.toLocal(c.corners[3]), o);
  const Point3 U = sub(c.corners[1], c.corners[0]), V = sub(c.corners[3], c.corners[0]);
  const double lu = std::hypot(du[0], du[1]), lv = std::hypot(dv[0], dv[1]);
  const auto rect = [&](double s0, double s1, double t0, double t1) {
    PieceContact out;
    const Point3 base = c.corners[0];
    const double ss[4] = {s0, s1, s1, s0}, tt[4] = {t0, t0, t1, t1};
    for (int k = 0; k < 4; ++k) out.corners.push_back(add(base, add(geo::scale(U, ss[k]), geo::scale(V, tt[k]))));
    const double a = (s1 - s0) * norm(U), b = (t1 - t0) * norm(V);
    out.area = a * b;
    out.span = std::max(a, b);
    return out;
  };
  const double eps = 1e-9 * std::max({1.0, norm(U), norm(V)});
  if (lu <= eps || lv <= eps) {
    // Across the thickness: one side runs along the plate's normal, the other along an edge of the outline.
    const bool alongV = lu <= eps;
    const Point3& d = alongV ? dv : du;
    const auto run = segmentOnOutline(outline, o[0], o[1], d[0], d[1], tolerance);
    if (!run) return std::nullopt;
    return alongV ? rect(0, 1, run->first, run->second) : rect(run->first, run->second, 0, 1);
  }
  // On the plate's side: the outline in the contact's own coordinates (s along U, t along V), clipped to 0..1.
  const double det = du[0] * dv[1] - du[1] * dv[0];
  if (std::fabs(det) <= eps * eps) return c;
  std::vector<Point3> poly;
  for (const Point3& p : outline) {
    const double x = p[0] - o[0], y = p[1] - o[1];
    poly.push_back({(x * dv[1] - y * dv[0]) / det, (du[0] * y - du[1] * x) / det, 0.0});
  }
  // s ≥ 0, s ≤ 1, t ≥ 0, t ≤ 1, each as a·s + b·t + c ≤ 0.
  constexpr double kSides[4][3] = {{-1, 0, 0}, {1, 0, -1}, {0, -1, 0}, {0, 1, -1}};
  for (const auto& side : kSides)
    if (!poly.empty()) poly = clipOutline(poly, side[0], side[1], side[2]);
  if (poly.empty()) return std::nullopt;
  const OutlineBox b = outlineBox(poly);
  if (!(b.x1 > b.x0 && b.y1 > b.y0)) return std::nullopt;
  // The outline fills its box within the contact: that box. Else a chamfer or cope lies inside the contact, whose
  // box would put corners off the plate.
  if (std::fabs(twiceArea(poly)) / 2 >= (b.x1 - b.x0) * (b.y1 - b.y0) * (1 - 1e-9)) return rect(b.x0, b.x1, b.y0, b.y1);
  const std::vector<Point3> r = rectangleIn(poly, false);
  if (r.empty() || !(r[2][0] > r[0][0] && r[2][1] > r[0][1])) return std::nullopt;
  return rect(r[0][0], r[2][0], r[0][1], r[2][1]);
}

// A contact region on the face cut down to a contour plate's outline, the plate being either piece, `level` the
// stand-off from the face at which the plate touches it. A plate lying along the face (its side on the face, or the
// face on its side, or tilted off it so little that its side stays within the tolerance of the face over more than
// its thickness) keeps the part of the region its outline covers, as the rectangle the weld takes of it; a plate
// standing across the face keeps the stretch of the region along the line where it meets the face at that level
// that lies on its outline (the longest), and across that line what its outline, seen along the face's normal
// through the plate's thickness, covers. Empty when nothing of the outline touches.
std::vector<Point3> onOutline(std::vector<Point3> region, const ContactFace& face, const PlacedSolid& plate,
                              double level, double tolerance) {
  const geo::Frame& pf = *plate.frame;
  const std::vector<Point3>& outline = *plate.outline;
  const Point3 n = face.normal(), across = cross(n, pf.z), nl = pf.toLocal(n, true);
  const double sine = norm(across), thickness = plate.s.hi[2] - plate.s.lo[2];
  // The side of the plate's thickness nearer the face.
  const double z = nl[2] > 0 ? plate.s.lo[2] : plate.s.hi[2];
  if (sine * thickness <= tolerance) {
    std::vector<Point3> own;
    for (const Point3& p : outline) own.push_back(face.toFace(pf.toWorld({p[0], p[1], z})));
    if (region.size() < 3 || std::fabs(twiceArea(region)) <= 1e-12 * std::max(1.0, std::fabs(twiceArea(own)))) {
      // A stretch without width: the part of it on the outline.
      const auto [a, b] = longestStretch(region);
      const Point3 d = sub(b, a);
      const auto run = segmentOnOutline(own, a[0], a[1], d[0], d[1], tolerance);
      if (!run) return {};
      return {add(a, geo::scale(d, run->first)), add(a, geo::scale(d, run->second))};
    }
    return rectangleIn(clipToConvex(std::move(own), region), true);
  }
  const Point3 dir = geo::scale(across, 1 / sine), e = pf.toLocal(dir, true);
  // The line of the plate's plane nearest the face at the level: on the side of its thickness nearer the face.
  const double g2 = nl[0] * nl[0] + nl[1] * nl[1];
  const double r = (level - face.standOff(pf.origin) - nl[2] * z) / g2;
  const Point3 p0{nl[0] * r, nl[1] * r, z}, base = pf.toWorld(p0);
  // The region's extent along that line, and the stretch of it on the outline.
  const auto along = [&](const Point3& f) { return dot(sub(face.toWorld(f), base), dir); };
  double t0 = std::numeric_limits<double>::infinity(), t1 = -t0;
  for (const Point3& f : region) {
    t0 = std::min(t0, along(f));
    t1 = std::max(t1, along(f));
  }
  const double span = t1 - t0;
  const auto run =
      segmentOnOutline(outline, p0[0] + t0 * e[0], p0[1] + t0 * e[1], span * e[0], span * e[1], tolerance);
  if (!run) return {};
  const double from = t0 + run->first * span, to = t0 + run->second * span;
  // along(f) = c0 + f·(du, dv); keep from ≤ along ≤ to.
  const double c0 = along({0, 0, 0}), du = along({1, 0, 0}) - c0, dv = along({0, 1, 0}) - c0;
  region = clipOutline(region, -du, -dv, from - c0);
  if (!region.empty()) region = clipOutline(region, du, dv, c0 - to);
  // Across the line: a plate leaning off square touches along its side too, as far as its outline reaches there.
  std::vector<Point3> seen;
  for (const Point3& p : outline)
    for (const double at : {plate.s.lo[2], plate.s.hi[2]}) seen.push_back(face.toFace(pf.toWorld({p[0], p[1], at})));
  seen = convexHull(std::move(seen));
  if (seen.size() > 2 && region.size() > 2) region = clipToConvex(std::move(region), seen);
  return region;
}

// The contact over a region of a face (in the face's own coordinates): the region and the rectangle a weld takes of
// it (see rectangleIn), in world coordinates; empty when no rectangle fits.
std::optional<PieceContact> contactOver(const std::vector<Point3>& region, const ContactFace& face) {
  const std::vector<Point3> rect = rectangleIn(region, true);
  if (rect.empty()) return std::nullopt;
  PieceContact out;
  out.face = face;
  for (const Point3& f : region) out.region.push_back(face.toWorld(f));
  for (const Point3& f : rect) out.corners.push_back(face.toWorld(f));
  const double a = distance(rect[0], rect[1]), b = distance(rect[1], rect[2]);
  out.area = a * b;
  out.span = std::max(a, b);
  return out;
}

// The contact of a master piece laid at an angle on the slave's face: the part of the master within the tolerance
// of the face (from where it comes nearest, or from the face where it reaches into the slave, to the tolerance off
// it), seen along the face's normal, within the face's extent, cut down to either piece's outline; the rectangle
// the weld takes of it (see rectangleIn) lies on both parts.
std::optional<PieceContact> obliqueContact(const PlacedSolid& master, const PlacedSolid& slave,
                                           const ContactFace& face, double tolerance) {
  const Box box = master.box();
  std::array<Point3, 8> w;
  std::array<double, 8> off;
  double nearest = std::numeric_limits<double>::infinity(), size = 1;
  for (int c = 0; c < 8; ++c) {
    w[c] = boxCorner(box, c);
    off[c] = face.standOff(w[c]);
    nearest = std::min(nearest, off[c]);
    size = std::max(size, std::fabs(off[c]));
  }
  if (nearest > tolerance) return std::nullopt;
  const double from = std::max(nearest, 0.0), to = std::max(tolerance, from), eps = 1e-9 * size;
  std::vector<Point3> pts;
  for (int c = 0; c < 8; ++c) {
    if (off[c] >= from - eps && off[c] <= to + eps) pts.push_back(face.toFace(w[c]));
    for (int k = 0; k < 3; ++k) {
      const int o = c | 1 << k;
      if (o == c) continue;
      for (const double at : {from, to})
        if ((off[c] - at) * (off[o] - at) < 0)
          pts.push_back(face.toFace(add(w[c], geo::scale(sub(w[o], w[c]), (at - off[c]) / (off[o] - off[c])))));
    }
  }
  std::vector<Point3> region = convexHull(std::move(pts));
  const double sides[4][3] = {
      {-1, 0, face.uLo}, {1, 0, -face.uHi}, {0, -1, face.vLo}, {0, 1, -face.vHi}};
  for (const auto& s : sides)
    if (!region.empty()) region = clipOutline(region, s[0], s[1], s[2]);
  if (master.outline && !region.empty()) region = onOutline(std::move(region), face, master, from, tolerance);
  if (slave.outline && !region.empty()) region = onOutline(std::move(region), face, slave, 0.0, tolerance);
  return contactOver(region, face);
}

// The contact of a master piece on a slave piece: on the slave's face the master lies against (the one it reaches
// least far into, or stands off least from; of equal ones the one it covers most). A master laid square on the
// slave gives the rectangle of its extent across the face; one at an angle the rectangle obliqueContact finds.
std::optional<PieceContact> pieceContact(const PlacedSolid& master, const PlacedSolid& slave, double tolerance) {
  const geo::Frame& f = *slave.frame;
  const Point3 lo = slave.s.lo, hi = slave.s.hi;
  Point3 minL{}, maxL{};
  for (int k = 0; k < 3; ++k) {
    minL[k] = std::numeric_limits<double>::infinity();
    maxL[k] = -minL[k];
  }
  const Box mine = master.box();
  for (int corner = 0; corner < 8; ++corner) {
    const Point3 l = f.toLocal(boxCorner(mine, corner));
    for (int k = 0; k < 3; ++k) {
      minL[k] = std::min(minL[k], l[k]);
      maxL[k] = std::max(maxL[k], l[k]);
    }
  }
  auto overlap = [&](int k) { return std::max(0.0, std::min(hi[k], maxL[k]) - std::max(lo[k], minL[k])); };
  int axis = 0;
  bool upperSide = false;
  double bestDepth = std::numeric_limits<double>::infinity(), bestArea = -1;
  for (int i = 0; i < 3; ++i) {
    const double area = overlap((i + 1) % 3) * overlap((i + 2) % 3);
    for (const bool upper : {false, true}) {
      const double depth = upper ? hi[i] - minL[i] : maxL[i] - lo[i];
      if (depth < bestDepth - 1e-9 || (depth <= bestDepth + 1e-9 && area > bestArea)) {
        bestDepth = depth;
        bestArea = area;
        axis = i;
        upperSide = upper;
      }
    }
  }
  const int u = (axis + 1) % 3, v = (axis + 2) % 3;
  const ContactFace face = faceOf(slave, axis, upperSide);
  if (!squareTo(*master.frame, f)) return obliqueContact(master, slave, face, tolerance);
  const double uLo = std::max(lo[u], minL[u]), uHi = std::max(uLo, std::min(hi[u], maxL[u]));
  const double vLo = std::max(lo[v], minL[v]), vHi = std::max(vLo, std::min(hi[v], maxL[v]));
  std::optional<PieceContact> out{PieceContact{}};
  const double us[4] = {uLo, uHi, uHi, uLo}, vs[4] = {vLo, vLo, vHi, vHi};
  for (int k = 0; k < 4; ++k) out->corners.push_back(face.toWorld({us[k], vs[k], 0.0}));
  out->area = (uHi - uLo) * (vHi - vLo);
  out->span = std::max(uHi - uLo, vHi - vLo);
  for (const PlacedSolid* p : {&master, &slave})
    if (out && p->outline) out = onOutline(std::move(*out), *p->frame, *p->outline, tolerance);
  if (out) {
    out->face = face;
    out->region = out->corners;
  }
  return out;
}

// A polygon (in (x, y), convex) without the corners that lie on the line through their neighbours, to a
// millionth of its size: the hull of a staircase of slices whose outer corners all lie on the plane that cut them
// keeps the corners of the contact alone.
std::vector<Point3> withoutStraightCorners(std::vector<Point3> poly) {
  double size = 0;
  for (const Point3& p : poly) size = std::max({size, std::fabs(p[0] - poly[0][0]), std::fabs(p[1] - poly[0][1])});
  const double eps = 1e-6 * std::max(1.0, size);
  for (bool removed = true; removed && poly.size() > 3;) {
    removed = false;
    for (std::size_t i = 0; i < poly.size() && poly.size() > 3; ++i) {
      const Point3& a = poly[(i + poly.size() - 1) % poly.size()];
      const Point3& b = poly[i];
      const Point3& c = poly[(i + 1) % poly.size()];
      const double base = std::hypot(c[0] - a[0], c[1] - a[1]);
      const double height = base > 0 ? std::fabs((c[0] - a[0]) * (b[1] - a[1]) - (c[1] - a[1]) * (b[0] - a[0])) / base
                                     : std::hypot(b[0] - a[0], b[1] - a[1]);
      if (height <= eps) {
        poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
        --i;
      }
    }
  }
  return poly;
}

// The contact of a piece that a skewed end (or a cope along a skewed edge) sliced, made of its slices' contacts: the
// piece is convex, so the convex hull of their regions lies on it. The regions are seen on the face they share (a
// web face the slices all lie in); where they lie on faces apart (the staggered ends of the slices, against a plate
// on the skewed end) on the face of the other piece, one piece unsliced, that they lie nearest, cut to its extent.
// Empty when neither is so (both pieces sliced across faces apart) or the regions stand off that face farther than
// the tolerance and a slice's step.
std::optional<PieceContact> unionContact(const std::vector<PieceContact>& parts, const PlacedSolid* partner,
                                         double tolerance) {
  ContactFace face = parts.front().face;
  const bool shared = std::all_of(parts.begin(), parts.end(), [&](const PieceContact& c) {
    return c.face.frame == face.frame && c.face.axis == face.axis && c.face.sign == face.sign &&
           std::fabs(c.face.side - face.side) <= 1e-9 * std::max(1.0, std::fabs(face.side));
  });
  if (!shared) {
    if (!partner) return std::nullopt;
    double nearest = std::numeric_limits<double>::infinity();
    for (int axis = 0; axis < 3; ++axis)
      for (const bool upper : {false, true}) {
        const ContactFace f = faceOf(*partner, axis, upper);
        double farthest = 0;
        for (const PieceContact& c : parts)
          for (const Point3& p : c.region) farthest = std::max(farthest, std::fabs(f.standOff(p)));
        if (farthest < nearest) {
          nearest = farthest;
          face = f;
        }
      }
    if (nearest > tolerance + 1.0) return std::nullopt;
  } else {
    // The extent of the face is the union of the slices'.
    for (const PieceContact& c : parts) {
      face.uLo = std::min(face.uLo, c.face.uLo);
      face.uHi = std::max(face.uHi, c.face.uHi);
      face.vLo = std::min(face.vLo, c.face.vLo);
      face.vHi = std::max(face.vHi, c.face.vHi);
    }
  }
  std::vector<Point3> pts;
  for (const PieceContact& c : parts)
    for (const Point3& p : c.region) pts.push_back(face.toFace(p));
  std::vector<Point3> region = convexHull(std::move(pts));
  const double sides[4][3] = {{-1, 0, face.uLo}, {1, 0, -face.uHi}, {0, -1, face.vLo}, {0, 1, -face.vHi}};
  for (const auto& s : sides)
    if (!region.empty()) region = clipOutline(region, s[0], s[1], s[2]);
  if (region.size() > 3) region = withoutStraightCorners(std::move(region));
  return contactOver(region, face);
}

}  // namespace

double solidOverlap(const geo::Frame& fa, const MemberGeometry::Solid& a, const geo::Frame& fb,
                    const MemberGeometry::Solid& b) {
  return boxOverlap(PlacedSolid{&fa, a}.box(), PlacedSolid{&fb, b}.box());
}

std::vector<Point3> weldContactCorners(const Model& model, const SectionTable& table, int32_t master, int32_t slave,
                                       double tolerance) {
  const std::vector<MemberGeometry> as = memberBodies(model, table, master), bs = memberBodies(model, table, slave);
  const auto outlineOf = [&](int32_t id) -> const std::vector<Point3>* {
    const Object* o = model.find(id);
    return o && o->plate && !o->plate->contour.empty() ? &o->plate->contour : nullptr;
  };
  const auto place = [](const std::vector<MemberGeometry>& bodies, const std::vector<Point3>* outline) {
    std::vector<PlacedSolid> out;
    for (std::size_t k = 0; k < bodies.size(); ++k)
      for (const MemberGeometry::Solid& s : bodies[k].solids())
        out.push_back({&bodies[k].frame, s, outline, static_cast<int32_t>(k)});
    return out;
  };
  const std::vector<PlacedSolid> mine = place(as, outlineOf(master)), theirs = place(bs, outlineOf(slave));
  // The contacts of every pair of touching pieces, a piece being all its slices: a skewed end touches slice by slice,
  // and the slices' contacts together are the piece's.
  struct Pair {
    std::array<int32_t, 4> key;  // the master's body and piece, the slave's
    std::vector<PieceContact> contacts;
    std::set<std::size_t> masters, slaves;  // the slices that touch
  };
  std::vector<Pair> pairs;
  for (std::size_t i = 0; i < mine.size(); ++i)
    for (std::size_t j = 0; j < theirs.size(); ++j) {
      const PlacedSolid &a = mine[i], &b = theirs[j];
      if (boxGap(a.box(), b.box()) > tolerance) continue;
      std::optional<PieceContact> found = pieceContact(a, b, tolerance);
      if (!found) continue;
      const std::array<int32_t, 4> key{a.body, a.s.piece, b.body, b.s.piece};
      auto at = std::find_if(pairs.begin(), pairs.end(), [&](const Pair& p) { return p.key == key; });
      if (at == pairs.end()) at = pairs.insert(pairs.end(), Pair{key, {}, {}, {}});
      at->contacts.push_back(std::move(*found));
      at->masters.insert(i);
      at->slaves.insert(j);
    }
  // Of the pairs, the one with the largest contact area (then the longest, then the lowest in the world, then the
  // first) is the weld's. A piece's face is real material, so the weld never lies on a face across empty space. Of
  // two contacts alike (a plate between a beam's flanges touching both) the lower is taken, not the one the member's
  // own order lists first: that order turns over with a member drawn upside down, the same body, and the weld went to
  // the other flange.
  std::optional<PieceContact> best;
  const auto height = [](const PieceContact& c) {
    double z = 0;
    for (const Point3& p : c.corners) z += p[2];
    return c.corners.empty() ? 0.0 : z / static_cast<double>(c.corners.size());
  };
  const auto consider = [&](PieceContact c) {
    const bool sameArea = best && c.area >= best->area - 1e-9 && c.area <= best->area + 1e-9;
    const bool sameSpan = best && c.span >= best->span - 1e-9 && c.span <= best->span + 1e-9;
    if (!best || c.area > best->area + 1e-9 || (sameArea && c.span > best->span + 1e-9) ||
        (sameArea && sameSpan && height(c) < height(*best) - tolerance))
      best = std::move(c);
  };
  for (Pair& p : pairs) {
    if (p.contacts.size() > 1) {
      const PlacedSolid* partner = p.masters.size() == 1   ? &mine[*p.masters.begin()]
                                   : p.slaves.size() == 1 ? &theirs[*p.slaves.begin()]
                                                          : nullptr;
      if (std::optional<PieceContact> whole = unionContact(p.contacts, partner, tolerance)) {
        consider(std::move(*whole));
        continue;
      }
    }
    for (PieceContact& c : p.contacts) consider(std::move(c));
  }
  if (!best) return {};
  return std::move(best->corners);
}

}  // namespace hostsim
