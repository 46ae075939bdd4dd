#include "hostsim/MemberGeometry.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>

#include "hostsim/BuiltUpMembers.h"
#include "hostsim/MemberFits.h"
#include "hostsim/Model.h"

namespace hostsim {

using host::Plane4;
using host::Point3;
using namespace geo;

// Out of line: the kept-geometry check reads the units on every query and seldom needs this.
[[gnu::noinline]] bool convertedMeansInch(const com::Variant& v) {
  try {
    return v.toDouble() == 0.0;
  } catch (const com::ComError&) {
    return false;
  }
}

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
    double x0 = rec.contour[0][0], x1 = x0, y0 = rec.contour[0][1], y1 = y0;
    for (const Point3& p : rec.contour) {
      x0 = std::min(x0, p[0]);
      x1 = std::max(x1, p[0]);
      y0 = std::min(y0, p[1]);
      y1 = std::max(y1, p[1]);
    }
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
  // The numbers in pairs, as the check reads them from the record two at a time: start's x and y, end's x and y,
  // start's z with end's z, rotation with bulge, the two offsets. A pair is two machine words side by side.
  using Pair = uint64_t __attribute__((vector_size(16)));
  using DoublePair = double __attribute__((vector_size(16)));
  std::string section;
  Pair startXY{};
  Pair endXY{};
  Pair startEndZ{};
  Pair rotationBulge{};
  Pair offsets{};
  std::optional<Point3> localZ;

  // Two numbers as they lie in memory, or two apart, side by side, bit patterns unchanged.
  [[gnu::always_inline]] static Pair pairAt(const double* p) {
    Pair v;
    std::memcpy(&v, p, sizeof v);
    return v;
  }
  [[gnu::always_inline]] static Pair pairOf(double a, double b) { return reinterpret_cast<Pair>(DoublePair{a, b}); }

  // The length of the section name when the quick check compares it in place (sameShortName), 4 to 16 characters;
  // else a length no name has. Worked out when the name is taken, not on every check, and kept by the memo beside
  // its other small fields, where it takes no room of its own (a larger memo would take a larger block).
  static constexpr uint32_t kNoQuickName = ~uint32_t{0};
  static uint32_t quickNameSizeOf(const std::string& name) {
    const std::size_t n = name.size();
    return n >= 4 && n <= 16 ? static_cast<uint32_t>(n) : kNoQuickName;
  }

  void take(const MemberRecord& r) {
    section = r.section;
    startXY = pairAt(r.start.data());
    endXY = pairAt(r.end.data());
    startEndZ = pairOf(r.start[2], r.end[2]);
    rotationBulge = pairOf(r.rotation, r.bulge);
    offsets = pairOf(r.offsetY, r.offsetZ);
    localZ = r.localZ;
  }
  // The numbers are compared as bit patterns, all at once without a branch per number: this runs on every geometry
  // query. Equal patterns are equal numbers, so a match is never wrong; −0 against 0, equal as numbers, only makes
  // the geometry worked out again.
  static uint64_t differ(const double& a, const double& b) { return bitsOf(a) ^ bitsOf(b); }
  // Read straight as a machine word, not through a floating-point register.
  static uint64_t bitsOf(const double& x) {
    uint64_t w;
    std::memcpy(&w, &x, sizeof w);
    return w;
  }
  [[gnu::always_inline]] bool same(const MemberRecord& r) const {
    return sameNumbers(r) && sameSectionName(section, r.section);
  }
  [[gnu::always_inline]] bool sameNumbers(const MemberRecord& r) const {
    if (localZ.has_value() != r.localZ.has_value()) return false;
    const Pair p = (pairAt(r.start.data()) ^ startXY) | (pairAt(r.end.data()) ^ endXY) |
                   (pairOf(r.start[2], r.end[2]) ^ startEndZ) | (pairOf(r.rotation, r.bulge) ^ rotationBulge) |
                   (pairOf(r.offsetY, r.offsetZ) ^ offsets);
    uint64_t d = p[0] | p[1];
    if (localZ) {
      const Point3 &a = *localZ, &b = *r.localZ;
      d |= differ(a[0], b[0]) | differ(a[1], b[1]) | differ(a[2], b[2]);
    }
    return d == 0;
  }
  // same(r) for a section name of 4 to 16 characters, false for any other (the caller then asks same): the name
  // compared as sameSectionName does, with no call of memcmp, so that the quick check of the kept geometry calls
  // nothing.
  [[gnu::always_inline]] bool sameShortName(const MemberRecord& r, uint32_t quickNameSize) const {
    const std::size_t n = r.section.size();
    if (n != quickNameSize || !sameNumbers(r)) return false;
    const char *p = r.section.data(), *q = section.data();
    using namespace short_text;
    if (n >= 8) return word(p) == word(q) && word(p + n - 8) == word(q + n - 8);
    return halfWord(p) == halfWord(q) && halfWord(p + n - 4) == halfWord(q + n - 4);
  }
};

struct GeometryMemo {
  GeometryInputs inputs;
  uint64_t tableGeneration = 0;  // 0 while the memo holds nothing: no table has that generation
  uint32_t quickNameSize = GeometryInputs::kNoQuickName;  // of inputs.section, see GeometryInputs::quickNameSizeOf
  bool inchModel = false;
  // The object's stamp when the inputs were last found to be its fields while it was closed (see GeometryStamp), else
  // a number no object holds: while the object holds the same number its fields are still the inputs.
  static constexpr uint64_t kUnstamped = ~uint64_t{0};
  uint64_t stamp = kUnstamped;
  MemberGeometry design;

  // True while the object is closed at the stamp the inputs were confirmed at, and the table and units stand: the
  // record need not be looked at.
  [[gnu::always_inline]] bool holdsUnchanged(const Object& o, const SectionTable& table, bool inch) const {
    return stamp == o.geometryStamp.value() && tableGeneration == table.generation() && inchModel == inch;
  }
  // True while what the geometry was worked out from still stands.
  [[gnu::always_inline]] bool holds(const MemberRecord& r, const SectionTable& table, bool inch) const {
    return tableGeneration == table.generation() && inchModel == inch && inputs.same(r);
  }
  // holds for a section name of 4 to 16 characters, false for any other (see sameShortName).
  [[gnu::always_inline]] bool holdsShortName(const MemberRecord& r, const SectionTable& table, bool inch) const {
    return tableGeneration == table.generation() && inchModel == inch && inputs.sameShortName(r, quickNameSize);
  }
  // The inputs were just found to be the object's fields: a closed object's stamp is taken, so the next query while it
  // stays closed needs no comparison. An open one's fields may still change unseen: its stamp (0) is not taken.
  [[gnu::always_inline]] void confirmed(const Object& o) {
    if (!o.geometryStamp.open()) stamp = o.geometryStamp.value();
  }
};

void GeometryMemoDelete::operator()(GeometryMemo* m) const { delete m; }

namespace {

// The failure of a member's section that the catalogue does not have, out of line: the making of its message would
// otherwise sit in the path of every geometry made afresh.
[[noreturn, gnu::noinline, gnu::cold]] void throwUnknownSection(const std::string& name) {
  throwInvalidArg("the section \"" + name + "\" is not in the catalogue");
}

// Works the geometry of a member or profile part out afresh for the units the caller has just read (inch) and keeps
// it with the object; fails (nothing kept) for an unknown section or a zero-length axis. Out of line: the kept
// geometry answers nearly every query, and the check that it still holds stays small without the work done here.
[[gnu::noinline]] const MemberGeometry& remakeDesignGeometry(const SectionTable& table, const Object& obj, bool inch) {
  const MemberRecord& rec = *obj.member;
  const SectionRecord* s = table.find(rec.section);
  if (!s) [[unlikely]] throwUnknownSection(rec.section);
  double length;
  const Frame frame = memberFrameAndLength(rec, length);  // fails (memo untouched) for a zero-length axis
  GeometryMemo* memo = obj.geometryMemo.p.get();
  if (!memo) obj.geometryMemo.p.reset(memo = new GeometryMemo);
  // Holding for no table until it is whole again: a failure to copy a name on the way leaves a memo that never holds.
  memo->tableGeneration = 0;
  memo->stamp = GeometryMemo::kUnstamped;
  setMemberGeometry(memo->design, frame, length, rec, *s, scaleFactorFor(inch, *s));
  memo->inputs.take(rec);
  memo->quickNameSize = GeometryInputs::quickNameSizeOf(memo->inputs.section);
  memo->inchModel = inch;
  memo->tableGeneration = table.generation();
  memo->confirmed(obj);
  return memo->design;
}

// The geometry of a member or profile part before its fits, kept with the object while nothing it depends on
// changed. Inlined into every reader of it: this check is all most geometry queries do.
[[gnu::always_inline]] inline const MemberGeometry& designGeometry(const SectionTable& table, const Object& obj,
                                                                  bool inch) {
  GeometryMemo* memo = obj.geometryMemo.p.get();
  if (memo) [[likely]] {
    if (memo->holdsUnchanged(obj, table, inch)) [[likely]] return memo->design;
    if (memo->holds(*obj.member, table, inch)) {
      memo->confirmed(obj);
      return memo->design;
    }
  }
  return remakeDesignGeometry(table, obj, inch);
}

[[noreturn, gnu::noinline]] void throwNoGeometry(const Model& model, int32_t id) {
  if (!model.find(id)) throwInvalidArg("no model object has the id " + std::to_string(id));
  throwInvalidArg("the object " + std::to_string(id) + " is no member or part");
}

// The live object with a member, plate or built-up record; fails for any other id.
inline const Object& geometryObject(const Model& model, int32_t id) {
  const Object* obj = model.find(id);
  if (!obj || (!obj->member && !obj->plate && !obj->builtUp)) [[unlikely]] throwNoGeometry(model, id);
  return *obj;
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
  const auto span = fittedSpan(obj, g.startX, g.length);
  g.fitStart = span[0];
  g.fitEnd = span[1];
  return g;
}

// designGeometryOf for what is no member or profile part: a plate or built-up member worked out into the scratch, or
// the failure for an id that has no geometry. Out of line: the check of a member's kept geometry, which nearly every
// query is, stays small without it.
[[gnu::noinline]] const MemberGeometry& otherDesignGeometry(const Model& model, int32_t id, GeometryScratch& scratch) {
  const Object& obj = geometryObject(model, id);
  MemberGeometry g = obj.plate ? plateGeometry(*obj.plate) : builtUpGeometry(obj);
  if (scratch) *scratch = std::move(g);
  else scratch = std::make_unique<MemberGeometry>(std::move(g));
  return *scratch;
}

}  // namespace

MemberGeometry memberGeometry(const Model& model, const SectionTable& table, int32_t id) {
  const Object& obj = geometryObject(model, id);
  if (obj.plate) return plateGeometry(*obj.plate);
  if (obj.builtUp) return builtUpGeometry(obj);
  MemberGeometry g = designGeometry(table, obj, modelIsInch(model));
  // The fits are read afresh each time: they are the member's machinings, kept by their own index (fitPositions).
  const auto span = fittedSpan(obj, g.startX, g.length);
  g.fitStart = span[0];
  g.fitEnd = span[1];
  return g;
}

namespace {

// designGeometryOf in full: every object, every state of the units' variable, every section name.
[[gnu::noinline]] const MemberGeometry& checkedDesignGeometry(const Model& model, const SectionTable& table, int32_t id,
                                                             GeometryScratch& scratch) {
  // The units are read first, while little else is at hand: what the check holds in registers then need not be kept
  // safe across the rare lookup of the units' variable.
  const bool inch = modelIsInch(model);
  const Object* obj = model.find(id);
  if (obj && obj->member) [[likely]] return designGeometry(table, *obj, inch);  // one record at most
  return otherDesignGeometry(model, id, scratch);
}

// The kept geometry of a member whose memo the quick check did not take (none kept, a change, a name of another
// length): checked in full, remade when it no longer holds.
[[gnu::noinline]] const MemberGeometry& checkedMemberGeometry(const Model& model, const SectionTable& table,
                                                             const Object& obj) {
  return designGeometry(table, obj, modelIsInch(model));
}

// The units as modelIsInch reads them, found without calling anything: false when they are not to be had so (the
// variable to be looked up again, or held as other than a whole number or empty). A whole number is 0 exactly when
// it is false, and its truth is read without converting it to a double.
[[gnu::always_inline]] inline bool quickUnits(const Model& model, bool& inch) {
  const com::Variant* units;
  if (!model.systemVariables.measurementFound(units)) [[unlikely]] return false;
  inch = false;
  if (!units) [[unlikely]] return true;
  // A whole number, as the host writes the variable, or empty.
  const com::VarType type = units->vartype();
  if (type == com::VarType::Integer || type == com::VarType::Long) [[likely]] inch = !units->toBool();
  else if (type != com::VarType::Empty) return false;
  return true;
}

// designGeometryOf past its quick check: a member's kept geometry not confirmed under the object's stamp (the object
// open, changed or never closed since), the units or the section table changed, or no member. The units and a section
// name of the usual length are read in the quick way, and the record's fields compared in place; the rest is left to
// the full check.
[[gnu::noinline]] const MemberGeometry& unstampedGeometry(const Model& model, const SectionTable& table, int32_t id,
                                                          GeometryScratch& scratch) {
  bool inch;
  if (!quickUnits(model, inch)) [[unlikely]] return checkedDesignGeometry(model, table, id, scratch);
  const Object* obj = model.find(id);
  if (!obj || !obj->member) [[unlikely]] return checkedDesignGeometry(model, table, id, scratch);
  GeometryMemo* memo = obj->geometryMemo.p.get();
  // A member asked for the first time has its geometry made at once.
  if (!memo) return remakeDesignGeometry(table, *obj, inch);
  if (memo->holdsShortName(*obj->member, table, inch)) {
    memo->confirmed(*obj);
    return memo->design;
  }
  return checkedMemberGeometry(model, table, *obj);
}

}  // namespace

// Nearly every query finds a member's kept geometry confirmed under the stamp its object still holds, with the units
// read in the quick way: that path calls nothing and keeps what it reads in the registers a call may change, so it
// saves and restores none of the others, and hands every other case on with the arguments as they came.
const MemberGeometry& designGeometryOf(const Model& model, const SectionTable& table, int32_t id,
                                       GeometryScratch& scratch) {
  bool inch;
  if (quickUnits(model, inch)) [[likely]]
    if (const Object* obj = model.find(id)) [[likely]]
      // A memo is made only for a member record, and the object still holds the stamp it held when the memo was
      // confirmed: it was neither opened nor put back since, so it still has that record, unchanged.
      if (const GeometryMemo* memo = obj->geometryMemo.p.get(); memo && memo->holdsUnchanged(*obj, table, inch))
        [[likely]] return memo->design;
  return unstampedGeometry(model, table, id, scratch);
}

double fittedLengthOf(const Model& model, const SectionTable& table, int32_t id) {
  const Object& obj = geometryObject(model, id);
  if (obj.plate) return plateGeometry(*obj.plate).fittedLength();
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
  // Unrolled: the loop's counting and branching cost more than its three subtractions; a gap takes two boxes.
#pragma GCC unroll 3
  for (int i = 0; i < 3; ++i) b.half[i] = (hi[i] - lo[i]) / 2;
  return b;
}

// The nine-bit patterns of three axes along the world axes in some order: bit 3i + k for axis i running along world
// axis k, one bit to an axis and one to a world axis. A set of 512 bits, bit m for pattern m.
constexpr std::array<uint64_t, 8> kWorldAxisOrders = [] {
  std::array<uint64_t, 8> set{};
  int k[3] = {0, 1, 2};
  do {
    const unsigned m = 1u << k[0] | 1u << (3 + k[1]) | 1u << (6 + k[2]);
    set[m >> 6] |= uint64_t{1} << (m & 63);
  } while (std::next_permutation(k, k + 3));
  return set;
}();

// Where the box's axes lie when they are the three world axes in some order, each either way (every component ±1 or 0
// of either sign, one ±1 to an axis and one to a world axis): bit 3i + k set for axis i along world axis k; else 0.
// Asked on every gap, so the nine components are read two at a time where the machine can.
unsigned worldAxesOf(const Box& b) {
  static_assert(sizeof(b.axis) == 9 * sizeof(double), "the axes' components lie in a row");
  double c[9];
  std::memcpy(c, b.axis, sizeof c);
  unsigned one = 0, zero = 0;  // bit 3i + k: component k of axis i is ±1, or 0
  int k = 0;
#if defined(__SSE2__)
  const __m128d sign = _mm_set1_pd(-0.0), unit = _mm_set1_pd(1.0), none = _mm_setzero_pd();
#pragma GCC unroll 4
  for (; k < 8; k += 2) {
    const __m128d m = _mm_andnot_pd(sign, _mm_loadu_pd(c + k));
    one |= static_cast<unsigned>(_mm_movemask_pd(_mm_cmpeq_pd(m, unit))) << k;
    zero |= static_cast<unsigned>(_mm_movemask_pd(_mm_cmpeq_pd(m, none))) << k;
  }
#endif
  for (; k < 9; ++k) {
    const double m = std::fabs(c[k]);
    one |= unsigned{m == 1.0} << k;
    zero |= unsigned{m == 0.0} << k;
  }
  return (one | zero) == 0x1FF && (kWorldAxisOrders[one >> 6] >> (one & 63) & 1) != 0 ? one : 0;
}

// The gap of two boxes along the world axes (their worldAxesOf patterns `alongA`, `alongB`), their centres `d` apart,
// d finite. Along an axis of either box, n = ± world axis r, what BoxPair::separations works out is known term by
// term: |d·n| is |d_r| (the other products ±0), and |axis·n| is 1 for the one axis of each box along r, else 0. So it
// is worked out here from those, sum by sum in the same order, the same number with none of the dot products; and it
// is the same number for a's axis and b's along r. The cross product of an axis of each is exactly 0, which gives no
// axis, or exactly ± the third world axis, whose separation is that number again. Numbers already taken leave the
// largest as it is: the gap is the largest of the three, taken in the order of a's axes.
// The loops run in full, unrolled: each is three steps, and their counting and branching cost more than the sums.
double worldAxesGap(const Box& a, const Box& b, const Point3& d, unsigned alongA, unsigned alongB) {
  int worldA[3], worldB[3];  // the world axis each axis runs along
#pragma GCC unroll 3
  for (int i = 0; i < 3; ++i) {
    worldA[i] = std::countr_zero(alongA >> (3 * i) & 7u);
    worldB[i] = std::countr_zero(alongB >> (3 * i) & 7u);
  }
  double along[3];  // the separation along world axis r
#pragma GCC unroll 3
  for (int r = 0; r < 3; ++r) {
    double ra = 0, rb = 0;
#pragma GCC unroll 3
    for (int m = 0; m < 3; ++m) ra += a.half[m] * (worldA[m] == r ? 1.0 : 0.0);
#pragma GCC unroll 3
    for (int m = 0; m < 3; ++m) rb += b.half[m] * (worldB[m] == r ? 1.0 : 0.0);
    along[r] = std::fabs(d[r]) - ra - rb;
  }
  double gap = -std::numeric_limits<double>::infinity();
#pragma GCC unroll 3
  for (const int r : worldA) gap = std::max(gap, along[r]);
  return gap;
}

// A body's gap to another is worked out for two directions at once, each number in its own lane: the arithmetic of
// each lane is that of one direction alone, the same operations on the same numbers in the same order, so each lane's
// result is bit for bit the one the direction gives by itself (see the test against the scalar form). The lanes are a
// GCC vector type, as the kept-geometry check uses.
using Lanes = double __attribute__((vector_size(16)));
using LaneBits = uint64_t __attribute__((vector_size(16)));

// Two directions, component by component: x holds both x components, and so on.
struct Directions {
  Lanes x, y, z;
};
inline Directions directions(const Point3& p, const Point3& q) {
  return {Lanes{p[0], q[0]}, Lanes{p[1], q[1]}, Lanes{p[2], q[2]}};
}
inline Lanes both(double v) { return Lanes{v, v}; }
inline Lanes absolute(Lanes v) {
  const uint64_t noSign = ~(uint64_t{1} << 63);
  return reinterpret_cast<Lanes>(reinterpret_cast<LaneBits>(v) & LaneBits{noSign, noSign});
}
// cross(u, v) lane by lane.
inline Directions crossOf(const Directions& u, const Directions& v) {
  return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

// Two boxes, each number they are measured by held in both lanes: d = b's centre − a's centre, their axes and
// half sizes.
struct BoxPair {
  Lanes d[3];
  Lanes aAxis[3][3], bAxis[3][3];
  Lanes aHalf[3], bHalf[3];

  BoxPair(const Box& a, const Box& b, const Point3& centres) {
    for (int k = 0; k < 3; ++k) {
      d[k] = both(centres[k]);
      aHalf[k] = both(a.half[k]);
      bHalf[k] = both(b.half[k]);
      for (int m = 0; m < 3; ++m) {
        aAxis[k][m] = both(a.axis[k][m]);
        bAxis[k][m] = both(b.axis[k][m]);
      }
    }
  }
  // dot(v, n) for both directions n, v given by its components in both lanes.
  [[gnu::always_inline]] static Lanes dot(const Lanes (&v)[3], const Directions& n) {
    return v[0] * n.x + v[1] * n.y + v[2] * n.z;
  }
  // How far the boxes lie apart along each of two unit directions: per lane |d·n| − radius of a along n − radius of
  // b along n, each radius summed term by term from 0.
  [[gnu::always_inline]] Lanes separations(const Directions& n) const {
    Lanes ra = Lanes{0, 0};
    ra += aHalf[0] * absolute(dot(aAxis[0], n));
    ra += aHalf[1] * absolute(dot(aAxis[1], n));
    ra += aHalf[2] * absolute(dot(aAxis[2], n));
    Lanes rb = Lanes{0, 0};
    rb += bHalf[0] * absolute(dot(bAxis[0], n));
    rb += bHalf[1] * absolute(dot(bAxis[1], n));
    rb += bHalf[2] * absolute(dot(bAxis[2], n));
    return absolute(dot(d, n)) - ra - rb;
  }
  // The separations along the unit cross products u × v of two pairs of axes, each lane −∞ where the axes are
  // parallel (|u × v| at most 1e-9) and give no axis: a separation of −∞ leaves the gap as it is.
  [[gnu::always_inline]] Lanes crossSeparations(const Directions& u, const Directions& v) const {
    const Directions c = crossOf(u, v);
#if defined(__SSE2__)
    const Lanes n = _mm_sqrt_pd(c.x * c.x + c.y * c.y + c.z * c.z);  // rootOfSquares of each lane
#else
    const Lanes squares = c.x * c.x + c.y * c.y + c.z * c.z;
    const Lanes n = {std::sqrt(squares[0]), std::sqrt(squares[1])};
#endif
    const Lanes inverse = 1.0 / n;
    const Lanes s = separations({c.x * inverse, c.y * inverse, c.z * inverse});
    const LaneBits isAxis = reinterpret_cast<LaneBits>(n > 1e-9);
    const Lanes none = both(-std::numeric_limits<double>::infinity());
    return reinterpret_cast<Lanes>((reinterpret_cast<LaneBits>(s) & isAxis) |
                                   (reinterpret_cast<LaneBits>(none) & ~isAxis));
  }
};

// Gap between two boxes (0 or less when they overlap or touch), from the separating axes.
double boxGap(const Box& a, const Box& b) {
  const Point3 d = sub(b.centre, a.centre);
  // Both boxes along the world axes, as most members and their parts lie, take their gap from their own six axes.
  if (const unsigned alongA = worldAxesOf(a))
    if (const unsigned alongB = worldAxesOf(b); alongB && std::isfinite(d[0]) && std::isfinite(d[1]) &&
                                                std::isfinite(d[2]))
      return worldAxesGap(a, b, d, alongA, alongB);
  const BoxPair boxes(a, b, d);
  // The separating axes: the boxes' 3 + 3 axes, then the (at most 9) unit cross products of one axis of each, a's
  // axis the outer loop. The gap is the largest separation, taken in that order.
  Lanes s[8];
  s[0] = boxes.separations(directions(a.axis[0], a.axis[1]));
  s[1] = boxes.separations(directions(a.axis[2], b.axis[0]));
  s[2] = boxes.separations(directions(b.axis[1], b.axis[2]));
  const Directions b01 = directions(b.axis[0], b.axis[1]);
  for (int i = 0; i < 3; ++i)
    s[3 + i] = boxes.crossSeparations(directions(a.axis[i], a.axis[i]), b01);  // a's axis i with b's 0 and 1
  const Directions b22 = directions(b.axis[2], b.axis[2]);
  s[6] = boxes.crossSeparations(directions(a.axis[0], a.axis[1]), b22);  // a's axes 0 and 1 with b's axis 2
  s[7] = boxes.crossSeparations(directions(a.axis[2], a.axis[2]), b22);  // a's axis 2 with b's axis 2 (twice)
  const double inOrder[15] = {s[0][0], s[0][1], s[1][0], s[1][1], s[2][0], s[2][1],
                              s[3][0], s[3][1], s[6][0], s[4][0], s[4][1], s[6][1], s[5][0], s[5][1], s[7][0]};
  double gap = -std::numeric_limits<double>::infinity();
  for (const double x : inOrder) gap = std::max(gap, x);
  return gap;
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
  auto piece = [&](double y0, double y1, double z0, double z1) { return Solid{{x0, y0, z0}, {x1, y1, z1}}; };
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
  return out;
}

namespace {

// One solid piece of a body placed in the world.
struct PlacedSolid {
  const geo::Frame* frame;
  MemberGeometry::Solid s;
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

// The contact of a master piece on a slave piece: the slave's face the master lies against (the one it reaches
// least far into, or stands off least from; of equal ones the one it covers most), cut down to the master's extent.
struct PieceContact {
  std::vector<Point3> corners;
  double area = 0, span = 0;
};

PieceContact pieceContact(const PlacedSolid& master, const PlacedSolid& slave) {
  const Box mine = master.box();
  const geo::Frame& f = *slave.frame;
  const Point3 lo = slave.s.lo, hi = slave.s.hi;
  Point3 minL{}, maxL{};
  for (int k = 0; k < 3; ++k) {
    minL[k] = std::numeric_limits<double>::infinity();
    maxL[k] = -minL[k];
  }
  for (int corner = 0; corner < 8; ++corner) {
    Point3 w = mine.centre;
    for (int k = 0; k < 3; ++k) w = add(w, geo::scale(mine.axis[k], (corner >> k & 1) ? mine.half[k] : -mine.half[k]));
    const Point3 l = f.toLocal(w);
    for (int k = 0; k < 3; ++k) {
      minL[k] = std::min(minL[k], l[k]);
      maxL[k] = std::max(maxL[k], l[k]);
    }
  }
  auto overlap = [&](int k) { return std::max(0.0, std::min(hi[k], maxL[k]) - std::max(lo[k], minL[k])); };
  int axis = 0;
  double side = lo[0], bestDepth = std::numeric_limits<double>::infinity(), bestArea = -1;
  for (int i = 0; i < 3; ++i) {
    const double area = overlap((i + 1) % 3) * overlap((i + 2) % 3);
    for (const bool upper : {false, true}) {
      const double depth = upper ? hi[i] - minL[i] : maxL[i] - lo[i];
      if (depth < bestDepth - 1e-9 || (depth <= bestDepth + 1e-9 && area > bestArea)) {
        bestDepth = depth;
        bestArea = area;
        axis = i;
        side = upper ? hi[i] : lo[i];
      }
    }
  }
  const int u = (axis + 1) % 3, v = (axis + 2) % 3;
  const double uLo = std::max(lo[u], minL[u]), uHi = std::max(uLo, std::min(hi[u], maxL[u]));
  const double vLo = std::max(lo[v], minL[v]), vHi = std::max(vLo, std::min(hi[v], maxL[v]));
  PieceContact out;
  const double us[4] = {uLo, uHi, uHi, uLo}, vs[4] = {vLo, vLo, vHi, vHi};
  for (int k = 0; k < 4; ++k) {
    Point3 c{};
    c[axis] = side;
    c[u] = us[k];
    c[v] = vs[k];
    out.corners.push_back(f.toWorld(c));
  }
  out.area = (uHi - uLo) * (vHi - vLo);
  out.span = std::max(uHi - uLo, vHi - vLo);
  return out;
}

}  // namespace

std::vector<Point3> weldContactCorners(const Model& model, const SectionTable& table, int32_t master, int32_t slave,
                                       double tolerance) {
  const std::vector<MemberGeometry> as = memberBodies(model, table, master), bs = memberBodies(model, table, slave);
  std::vector<PlacedSolid> mine, theirs;
  for (const MemberGeometry& g : as)
    for (const MemberGeometry::Solid& s : g.solids()) mine.push_back({&g.frame, s});
  for (const MemberGeometry& g : bs)
    for (const MemberGeometry::Solid& s : g.solids()) theirs.push_back({&g.frame, s});
  // Every pair of touching pieces is a candidate; the one with the largest contact area (then the longest, then the
  // first) is the weld's. A piece's face is real material, so the weld never lies on a face across empty space.
  std::optional<PieceContact> best;
  for (const PlacedSolid& a : mine)
    for (const PlacedSolid& b : theirs) {
      if (boxGap(a.box(), b.box()) > tolerance) continue;
      PieceContact c = pieceContact(a, b);
      if (!best || c.area > best->area + 1e-9 || (c.area >= best->area - 1e-9 && c.span > best->span + 1e-9))
        best = std::move(c);
    }
  if (!best) return {};
  return std::move(best->corners);
}

}  // namespace hostsim
