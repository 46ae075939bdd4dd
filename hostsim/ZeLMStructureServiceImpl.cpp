/*
 * Implements the structure service of the simulated host over its Model: it reads member geometry,
 * creates profiles, plates, bolt groups and welds, and records fits and cuts as machinings on
 * parts. A creation call fills a record, makes the object and hands its id to adopt, which books
 * it to the connection that ownerFor picks. That booking, with the owner and serial stored on
 * machinings, is what clearGenerated relies on to take a connection's output away again, so a new
 * creation call has to follow the same path. The attached session is shared state: while it is
 * begun, work that names no live connection goes to the session's own.
 */
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "platform/com/vb.h"
#include "hostsim/FaultInjection.h"

#include "platform/forms/ComboBox.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "host/ZeLMBoltDefinition.h"
#include "hostsim/BoltCatalogue.h"
#include "hostsim/Geometry.h"
#include "hostsim/Host.h"
#include "hostsim/MemberFits.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/ValueText.h"
#include "hostsim/ZeLMRegenSessionImpl.h"

namespace hostsim {

namespace {

// Kind key of the hole machinings that CreateBoltGroup puts on the bolted parts.
constexpr const char* kDrillKey = "ZELM_DRILL_OBJ";

// Linear search; AttachMember and adopt use it to keep an id from entering a list twice.
bool contains(const std::vector<int32_t>& v, int32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Builds the text that BoltDataText later returns. A diameter of 0.75 with grade A325 in an inch
// model gives "0.75in A325"; 16 with grade 8.8 in a metric model gives "M16 8.8".
std::string boltText(double diameter, const std::string& grade, bool inch) {
  // The diameter as "%g" writes it (six significant digits, the shorter of fixed and exponent form): made for every
  // bolt group, so without the printf machinery.
  char buf[64];
  // to_chars writes no terminating zero, so the view below takes its length from the returned end
  // pointer, and is empty if the conversion failed.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, diameter, std::chars_format::general, 6);
  const std::string_view number(buf, ec == std::errc() ? static_cast<std::size_t>(end - buf) : 0);
  std::string text;
  // The three extra characters cover the longer decoration, "in " for inches; the metric form adds
  // just the M and a blank.
  text.reserve(number.size() + grade.size() + 3);
  if (!inch) text += 'M';
  text += number;
  text += inch ? "in " : " ";
  text += grade;
  return text;
}

}  // namespace

// Takes back what was generated for a record: everything without a since point, otherwise what
// came after it. Objects are judged by id and machinings by serial, because a machining sits on a
// part that may be older than the point and must survive. With lastId 40 and a generated list of
// 38, 41, 42, object 38 is kept while 41 and 42 are erased.
void clearGenerated(Model& model, int32_t idc, std::optional<GeneratedSince> since) {
  // Ids and machining serials only grow, undo included: when neither moved since that point nothing can have been
  // made for the record after it (a pass started again before it made anything), and there is nothing to look at.
  if (since && model.lastId() == since->lastId && model.lastMachiningSerial() == since->serial) {
    model.connection(idc);  // the record must still be one
    return;
  }
  // Strictly greater: the serial stored in the since point was already given out when the point
  // was taken.
  auto madeAfter = [&](uint64_t serial) { return !since || serial > since->serial; };
  std::vector<int32_t> kept;
  for (int32_t id : model.connection(idc).generated) {
    if (since && id <= since->lastId) {
      kept.push_back(id);
      continue;
    }
    // An id in the list may belong to an object that is gone already; it then just drops out of
    // the list.
    if (model.isLive(id)) model.erase(id);
  }
  for (int32_t id : model.objectsMachinedBy(idc)) {
    const hostsim::Object& o = model.get(id);
    // The owner is compared as well as the serial, since several connections can machine the same
    // part and the others' work has to stay.
    auto goes = [&](const Machining& m) { return m.owner == idc && madeAfter(m.serial); };
    // Tested on the read-only object first, so that a part with nothing to remove is not opened
    // for editing.
    if (std::none_of(o.machinings.begin(), o.machinings.end(), goes)) continue;
    const Model::MachiningsEdit e = model.editMachinings(id);
    e.machinings.erase_if(goes);
    // Erasing entries shifts the positions of those behind them, so an index held from before
    // could point at the wrong machining.
    e.activeMachining = -1;
  }
  // Compared before it is written, so an unchanged list causes no edit of the record.
  if (model.connection(idc).generated != kept) model.editConnection(idc).generated = std::move(kept);
}

// Decides who owns new work: the given id if it is a live connection, else the connection of a
// begun session, else 0 for nobody. An id that is dead or belongs to something other than a
// connection falls through to the session without an error. Creation calls that have no connection
// parameter pass 0 and so depend on the session alone.
int32_t ZeLMStructureServiceImpl::ownerFor(int32_t idc) const {
  const Model& m = host_.model();
  // isLive has to come first, so that get is not asked for an object that no longer exists.
  if (idc != 0 && m.isLive(idc) && m.get(idc).connection) return idc;
  if (session_ && session_->begun()) return session_->connectionId();
  return 0;
}

// Ties an object to a connection from both sides: the owner on the object and the id in the
// record's generated list. Owner 0 leaves the object unowned. Calling it again with the same pair
// changes nothing.
void ZeLMStructureServiceImpl::adopt(int32_t objectId, int32_t owner) {
  if (owner == 0) return;
  Model& m = host_.model();
  // Only what changes is edited: a part made in the record's session already belongs to it, and adding it to the
  // record afterwards must cost no before-image of the part or of the record.
  if (m.get(objectId).owner != owner) m.edit(objectId).owner = owner;
  if (!contains(m.connection(owner).generated, objectId)) m.editConnection(owner).generated.push_back(objectId);
}

// ---- connection records ----

int32_t ZeLMStructureServiceImpl::CreateConnection(const std::string& name, const std::string& typeKey,
                                                   const host::Point3& origin) {
  HOSTSIM_CALL();
  return host_.model().createConnection(name, typeKey, origin);
}

// Attaching a member twice leaves one entry, so the indexes MemberOfConnection takes follow the
// order of first attachment. The id returned is that of the connection, not of the member.
int32_t ZeLMStructureServiceImpl::AttachMember(int32_t idc, int32_t memberId) {
  HOSTSIM_CALL();
  Model& m = host_.model();
  // Looked up for the check alone: a wrong connection id is reported before the member is
  // examined.
  m.connection(idc);
  const hostsim::Object& o = m.get(memberId);
  if (!o.member && !o.builtUp) throwInvalidArg("only a member can be attached to a connection");
  if (!contains(m.connection(idc).members, memberId)) m.editConnection(idc).members.push_back(memberId);
  return idc;
}

// Sets the session that ownerFor falls back on. The concrete type is needed because ownerFor asks
// it for begun and connectionId. A null session detaches the current one; a session of another
// class throws and also leaves none attached.
void ZeLMStructureServiceImpl::AttachRegenSession(std::shared_ptr<host::ZeLMRegenSession> session) {
  HOSTSIM_CALL();
  session_ = std::dynamic_pointer_cast<ZeLMRegenSessionImpl>(session);
  if (session && !session_) throwInvalidArg("the session was not made by this host");
}

// Writes the record's origin and nothing else; parts that were already generated are not moved
// here.
void ZeLMStructureServiceImpl::SetConnectionPoint(int32_t idc, const host::Point3& origin) {
  HOSTSIM_CALL();
  host_.model().editConnection(idc).origin = origin;
}

host::Point3 ZeLMStructureServiceImpl::ConnectionPoint(int32_t idc) { HOSTSIM_CALL(); return host_.model().connection(idc).origin; }

std::string ZeLMStructureServiceImpl::ConnectionTypeName(int32_t idc) {
  HOSTSIM_CALL();
  return host_.model().connection(idc).typeKey;
}

// Connection 0 leaves the caller's text as it was, whereas an existing record without a value
// under n empties it. A caller can therefore preset a default for the case where there is no
// connection yet.
void ZeLMStructureServiceImpl::StoredValueText(int32_t idc, int32_t n, std::string& text, int32_t) {
  HOSTSIM_CALL();
  if (idc == 0) return;
  const StoredParameters& parameters = host_.model().connection(idc).parameters;
  const auto it = parameters.find(n);
  // A stored text is copied into the caller's string, whose room is reused; any other value as its text.
  if (it == parameters.end())
    text.clear();
  else if (it->second.isString())
    text = it->second.heldText();
  else
    assignVariantText(text, it->second);
}

// Indexes count from zero: with two members attached, 0 and 1 are valid and 2 throws.
int32_t ZeLMStructureServiceImpl::MemberOfConnection(int32_t idc, int32_t index) {
  HOSTSIM_CALL();
  const ConnectionRecord& rec = host_.model().connection(idc);
  // The negative case is tested before the cast to size_t further down, which would turn −1 into a
  // huge index.
  if (index < 0 || index >= static_cast<int32_t>(rec.members.size()))
    throwInvalidArg("the connection has no member at index " + std::to_string(index));
  return rec.members[static_cast<std::size_t>(index)];
}

int32_t ZeLMStructureServiceImpl::MemberCount(int32_t idc) {
  HOSTSIM_CALL();
  return static_cast<int32_t>(host_.model().connection(idc).members.size());
}

void ZeLMStructureServiceImpl::SetConnectionMode(int32_t idc, int32_t mode) {
  HOSTSIM_CALL();
  host_.model().editConnection(idc).mode = mode;
}

int32_t ZeLMStructureServiceImpl::ConnectionLayoutVersion(int32_t idc) {
  HOSTSIM_CALL();
  return host_.model().connection(idc).layoutVersion;
}

void ZeLMStructureServiceImpl::SetConnectionLayoutVersion(int32_t idc, int32_t version) {
  HOSTSIM_CALL();
  host_.model().editConnection(idc).layoutVersion = version;
}

// Gives clearGenerated no since point, so all of the record's generated objects go, and with them
// its machinings on parts that stay.
void ZeLMStructureServiceImpl::ClearGeneratedParts(int32_t idc) {
  HOSTSIM_CALL();
  host_.model().connection(idc);
  clearGenerated(host_.model(), idc);
}

// Books an existing part to the record, which also puts it under clearGenerated: the next full
// clear erases it like a part the connection made itself. The record is checked even when the part
// id is 0.
void ZeLMStructureServiceImpl::AddPartToConnection(int32_t idc, int32_t partId) {
  HOSTSIM_CALL();
  host_.model().connection(idc);
  if (partId == 0) return;  // a part that is switched off
  host_.model().get(partId);
  adopt(partId, idc);
}

void ZeLMStructureServiceImpl::FinishConnection(int32_t idc) {
  HOSTSIM_CALL();
  host_.model().editConnection(idc).finished = true;
}

// Replaces the whole snapshot; entries of a longer earlier one do not survive. The doubles are
// turned into Variants because that is how the record holds them.
void ZeLMStructureServiceImpl::StoreDimensionSnapshot(const std::vector<double>& values, int32_t idc) {
  HOSTSIM_CALL();
  std::vector<com::Variant> v(values.begin(), values.end());
  host_.model().editConnection(idc).dimensionSnapshot = std::move(v);
}

// Fills the first count values from the snapshot and pads with zeros where fewer were stored: a
// count of 5 with 3 stored gives three values and two zeros. A count of 0 changes nothing, and a
// negative one throws.
void ZeLMStructureServiceImpl::ReadDimensionSnapshot(std::vector<double>& values, int32_t idc, int32_t count) {
  HOSTSIM_CALL();
  if (count < 0) throwInvalidArg("negative count");
  const ConnectionRecord& rec = host_.model().connection(idc);
  const auto n = static_cast<std::size_t>(count);
  // The smaller of the two sizes, so neither loop below reads past the end of the snapshot.
  const std::size_t stored = std::min(n, rec.dimensionSnapshot.size());
  // Every stored entry is read before anything is written (an entry that is no number fails and leaves the values
  // as they were); then the values are filled in place rather than through a copy.
  for (std::size_t k = 0; k < stored; ++k) (void)rec.dimensionSnapshot[k].toDouble();
  // Grows the vector if needed but does not shrink it; entries beyond count keep the caller's
  // values.
  if (values.size() < n) values.resize(n);
  for (std::size_t k = 0; k < n; ++k) values[k] = k < stored ? rec.dimensionSnapshot[k].toDouble() : 0.0;
}

// ---- member readers ----

void ZeLMStructureServiceImpl::MemberSectionGeometry(int32_t id, host::Point3& p1, host::Point3& p2,
                                                     host::Point3& p3, host::Point3& p4, double& vY, double& vPY,
                                                     double& vZ, double& vPZ) {
  HOSTSIM_CALL();
  // Must stay in scope as long as g is used, since g is a reference that may lead into this
  // storage.
  GeometryScratch scratch;
  const MemberGeometry& g = designGeometryOf(host_.model(), host_.sectionTable(), id, scratch);
  p1 = g.start();
  p2 = g.end();
  p3 = {0, 0, 0};
  // The second pair of points gives the same axis in the member's own coordinates, running from
  // zero along x to the design length.
  p4 = {g.length, 0, 0};
  // Section extents are passed on as the section holds them. They are not multiplied by the
  // member's scale, unlike those SectionDimensionsByName returns, so a caller who wants drawing
  // lengths has to apply MemberScaleFactor.
  vY = g.section.vY;
  vPY = g.section.vPY;
  vZ = g.section.vZ;
  vPZ = g.section.vPZ;
}

// Readers of what the member's fits do not change, from its design geometry.
#define HOSTSIM_MEMBER_READ(name, expr)                                                        \
  double ZeLMStructureServiceImpl::name(int32_t id) {                                        \
    GeometryScratch scratch;                                                                 \
    const MemberGeometry& g = designGeometryOf(host_.model(), host_.sectionTable(), id, scratch); \
    return expr;                                                                             \
  }
// Each use expands to a whole method, hence no semicolon. Thicknesses and the root radius come out
// unscaled, while MemberHeight already includes the scale; multiplying it by MemberScaleFactor
// again would count the scale twice.
HOSTSIM_MEMBER_READ(MemberScaleFactor, g.scale)
HOSTSIM_MEMBER_READ(MemberWebThickness, g.section.tw)
HOSTSIM_MEMBER_READ(MemberFlangeThickness, g.section.tf)
HOSTSIM_MEMBER_READ(MemberRootRadius, g.section.r)
HOSTSIM_MEMBER_READ(MemberHeight, g.section.h * g.scale)
#undef HOSTSIM_MEMBER_READ

double ZeLMStructureServiceImpl::MemberLength(int32_t id) {
  // Takes the fitted length, so end fits and extensions made on the member show here, while
  // MemberSectionGeometry reports the design length.
  return fittedLengthOf(host_.model(), host_.sectionTable(), id);
}

// The record keeps the angle in radians and callers get degrees: a stored π/2 comes back as 90.
// SetPartRotation does the reverse.
double ZeLMStructureServiceImpl::MemberRotation(int32_t id) {
  HOSTSIM_CALL();
  const hostsim::Object& o = host_.model().get(id);
  if (!o.member) throwInvalidArg("the object " + std::to_string(id) + " is no member");
  return o.member->rotation * 180.0 / geo::kPi;
}

int32_t ZeLMStructureServiceImpl::MemberSectionTypeCode(int32_t id) {
  HOSTSIM_CALL();
  GeometryScratch scratch;
  return designGeometryOf(host_.model(), host_.sectionTable(), id, scratch).section.typeCode;
}

host::Axes4x3 ZeLMStructureServiceImpl::MemberAxes(int32_t id) {
  HOSTSIM_CALL();
  GeometryScratch scratch;
  return designGeometryOf(host_.model(), host_.sectionTable(), id, scratch).frame.axes();
}

host::PlaneSet ZeLMStructureServiceImpl::MemberHorizontalPlanes(int32_t id) {
  HOSTSIM_CALL();
  GeometryScratch scratch;
  return designGeometryOf(host_.model(), host_.sectionTable(), id, scratch).hPlanes();
}

host::PlaneSet ZeLMStructureServiceImpl::MemberVerticalPlanes(int32_t id) {
  HOSTSIM_CALL();
  GeometryScratch scratch;
  return designGeometryOf(host_.model(), host_.sectionTable(), id, scratch).vPlanes();
}

void ZeLMStructureServiceImpl::SectionDimensionsByName(const std::string& name, double& vY, double& vPY, double& vZ,
                                                       double& vPZ, double& extra) {
  HOSTSIM_CALL();
  const SectionRecord* s = host_.sectionTable().find(name);
  if (!s) throwInvalidArg("the section \"" + name + "\" is not in the catalogue");
  // Asked by name, the extents are lengths of the drawing: a metric cleat in an inch drawing answers in inches.
  const double f = scaleFactorFor(host_.model(), *s);
  // For a metric section in an inch drawing an extent of 101.6 therefore comes out as 4.
  vY = s->vY * f;
  vPY = s->vPY * f;
  vZ = s->vZ * f;
  vPZ = s->vPZ * f;
  // The section's type code is no length, so it is handed over without the factor.
  extra = s->typeCode;
}

// Gives the corners of the section's outline box relative to the axis. vY and vZ reach to the
// positive side, vPY and vPZ to the negative one, hence the minus signs. With 50 for both y
// extents, 100 for both z extents and a factor of 1, the corners are (0, −50, −100) and (0, 50,
// 100); x stays 0 because a section has no length.
void ZeLMStructureServiceImpl::SectionExtents(const std::string& name, host::Point3& lower, host::Point3& upper) {
  HOSTSIM_CALL();
  const SectionRecord* s = host_.sectionTable().find(name);
  if (!s) throwInvalidArg("the section \"" + name + "\" is not in the catalogue");
  const double f = scaleFactorFor(host_.model(), *s);
  lower = {0, -s->vPY * f, -s->vPZ * f};
  upper = {0, s->vY * f, s->vZ * f};
}

void ZeLMStructureServiceImpl::MovePoint(host::Point3& p, const host::Vector3& v, double dist) {
  HOSTSIM_CALL();
  geo::movePoint(p, v, dist);
}

// ---- parts ----

int32_t ZeLMStructureServiceImpl::CreateProfilePart(const std::string& section, const host::Point3& origin,
                                                    const host::Vector3& orient, const host::Vector3& axisDir,
                                                    double length, int32_t family, const std::string& material,
                                                    int32_t partIndex) {
  HOSTSIM_CALL();
  if (!host_.sectionTable().find(section)) throwInvalidArg("the section \"" + section + "\" is not in the catalogue");
  // The orientation need not be exactly square to the axis, it just must not be parallel to it.
  // The two texts are the errors for the two inputs that define no frame.
  const geo::AxisPair axes =
      geo::perpendicularAxes(axisDir, orient, "CreateProfilePart: the axis direction has no length",
                             "CreateProfilePart: the orientation is parallel to the axis");
  // Written as a negated comparison so that NaN is refused too, which a test for length <= 0 would
  // let through.
  if (!(length > 0)) throwInvalidArg("CreateProfilePart: the length must be positive");
  MemberRecord rec;
  rec.section = section;
  rec.start = origin;
  // The axis vector has unit length, so scaling it by length sets the far end: from (0, 0, 0)
  // along x with 200 the part ends at (200, 0, 0).
  rec.end = geo::add(origin, geo::scale(axes.x, length));
  rec.localZ = axes.z;
  rec.extra["family"] = family;
  rec.extra["partIndex"] = partIndex;
  Model& m = host_.model();
  const int32_t id = m.createMember(rec, ObjectType::ProfilePart);
  m.edit(id).material = material;
  // This call takes no connection id, so the part is owned when a session is begun and otherwise
  // stays free until AddPartToConnection books it.
  adopt(id, ownerFor(0));
  return id;
}

int32_t ZeLMStructureServiceImpl::CreateFoldedAngle(const std::string& section, const host::Point3& edge,
                                                    const host::Vector3& d1, const host::Vector3& d2, double l1,
                                                    double l2, double radius, double angle, int32_t family,
                                                    const std::string& material, const std::string& familyText,
                                                    int32_t partIndex) {
  HOSTSIM_CALL();
  const SectionRecord* s = host_.sectionTable().find(section);
  if (!s) throwInvalidArg("the section \"" + section + "\" is not in the catalogue");
  // The section's height and width are brought to drawing units first, because the edge point and
  // the leg lengths given by the caller are in those units already.
  const double scale = scaleFactorFor(host_.model(), *s);
  // Works out the whole shape before anything is created; the record below takes its bend, path
  // and legs from this one result, so they agree with each other.
  const FoldLayout layout = foldFromCreation(edge, d1, d2, l1, l2, angle, s->h * scale, s->b * scale, radius);
  MemberRecord rec;
  rec.section = section;
  // The record's axis is leg 0's mid-plane from its free edge to the bend, so the part's frame is that leg's: x
  // towards the bend, y along the width, z the leg's normal towards the other leg.
  rec.start = edge;
  rec.end = layout.bend;
  rec.localZ = layout.fold.legs[0].inward;
  rec.path = layout.path;
  rec.fold = layout.fold;
  // Keeps the caller's inputs as given, next to the layout derived from them.
  rec.extra = {{"L1", l1}, {"L2", l2}, {"radius", radius}, {"angle", angle},
               {"family", family}, {"partIndex", partIndex}};
  Model& m = host_.model();
  const int32_t id = m.createMember(rec, ObjectType::ProfilePart);
  hostsim::Object& o = m.edit(id);
  o.material = material;
  // An empty text leaves the family the object was created with, just as SetPartFamily does.
  if (!familyText.empty()) o.family = familyText;
  adopt(id, ownerFor(0));
  return id;
}

int32_t ZeLMStructureServiceImpl::CreatePartFromPoints(const host::Point3& start, const host::Point3& end,
                                                       const std::string& section, int32_t family,
                                                       const std::string& material, int32_t partIndex) {
  HOSTSIM_CALL();
  if (!host_.sectionTable().find(section)) throwInvalidArg("the section \"" + section + "\" is not in the catalogue");
  // An exact comparison: it refuses identical points, for which the axis would have no direction,
  // but not points that merely lie close together.
  if (geo::distance(start, end) == 0.0) throwInvalidArg("CreatePartFromPoints: the points coincide");
  MemberRecord rec;
  rec.section = section;
  rec.start = start;
  rec.end = end;
  // No local z is set on this record, unlike in CreateProfilePart, since two points alone say
  // nothing about the turn of the section around its axis.
  rec.extra = {{"family", family}, {"partIndex", partIndex}};
  Model& m = host_.model();
  const int32_t id = m.createMember(rec, ObjectType::ProfilePart);
  m.edit(id).material = material;
  adopt(id, ownerFor(0));
  return id;
}

int32_t ZeLMStructureServiceImpl::CreatePlate(double length, double width, double thickness, int32_t,
                                              const host::Point3& origin, const host::Vector3& direction,
                                              const host::Vector3& normal, int32_t, const std::string& material,
                                              int32_t partIndex) {
  HOSTSIM_CALL();
  if (!(length > 0) || !(width > 0) || !(thickness > 0))
    throwInvalidArg("CreatePlate: length, width and thickness must be positive");
  // Normalised before the test; a zero direction is recognised by the result having zero length.
  const host::Vector3 x = geo::normalize(direction);
  if (geo::norm(x) == 0.0) throwInvalidArg("CreatePlate: the length direction has no length");
  // Removes the part of the normal that runs along x, so the plate's frame is square even if the
  // caller's vectors are not. A normal of (1, 0, 1) with x along (1, 0, 0) becomes (0, 0, 1).
  const host::Vector3 z = geo::sub(normal, geo::scale(x, geo::dot(normal, x)));
  // The limit is relative to the normal's own length, so short and long vectors are judged alike.
  // The tiny floor is there for a zero normal: without it the test would be 0 < 0 and let it pass.
  if (geo::norm(z) < 1e-9 * std::max(geo::norm(normal), 1e-300))
    throwInvalidArg("CreatePlate: the thickness direction is zero or runs along the length direction");
  Model& m = host_.model();
  hostsim::Object& o = m.create(ObjectType::Plate);
  const int32_t id = o.id;
  o.plate = PlateRecord{origin, x, geo::normalize(z), length, width, thickness, {}, partIndex};
  o.material = material;
  adopt(id, ownerFor(0));
  return id;
}

void ZeLMStructureServiceImpl::SetProfileOffsets(int32_t partId, double offY, double offZ) {
  HOSTSIM_CALL();
  Model& m = host_.model();
  // Checked on the read-only object, so a call that is refused does not open the part for editing.
  if (!m.get(partId).member) throwInvalidArg("the object " + std::to_string(partId) + " is no profile");
  MemberRecord& rec = *m.edit(partId).member;
  rec.offsetY = offY;
  rec.offsetZ = offZ;
}

void ZeLMStructureServiceImpl::SetPartFamily(int32_t partId, const std::string& family) {
  HOSTSIM_CALL();
  // Looked up before the empty test, so a wrong part id is noticed even when there is no family to
  // set.
  host_.model().get(partId);
  if (family.empty()) return;
  host_.model().edit(partId).family = family;
}

// ---- fits, cuts and extensions ----

void ZeLMStructureServiceImpl::recordCut(int32_t partId, int32_t idc, const std::string& kindKey,
                                         const std::string& operation, std::vector<AttrValue> args) {
  Model& m = host_.model();
  m.get(partId);
  Machining mc;
  mc.kindKey = kindKey;
  mc.owner = ownerFor(idc);
  mc.operation = operation;
  mc.arguments = std::move(args);
  // Made again for the same owner (a second Apply outside a session), it takes the place of the earlier one.
  const auto& list = m.get(partId).machinings;
  // Two entries count as the same when owner, operation and first argument agree. For
  // FitSecondaryToMain the first argument is the main member's id, so a repeated fit to member 12
  // replaces the earlier one while a fit to member 15 is added beside it. Entries that carry a
  // fit, or have no arguments, do not match.
  const auto same = std::find_if(list.begin(), list.end(), [&](const Machining& x) {
    return !x.fit && x.owner == mc.owner && x.operation == mc.operation && !x.arguments.empty() &&
           !mc.arguments.empty() && x.arguments[0] == mc.arguments[0];
  });
  // Kept as a position rather than an iterator, because the list is opened for editing before the
  // entry is erased and the iterator belongs to the read-only view.
  const auto at = same - list.begin();
  // A replacement gets a new serial as well, so clearGenerated with a since point sees it as made
  // after that point.
  mc.serial = m.nextMachiningSerial();
  const Model::MachiningsEdit o = m.editMachinings(partId);
  // When nothing matched, the position equals the list's size and nothing is erased.
  if (at < static_cast<std::ptrdiff_t>(o.machinings.size())) {
    o.machinings.erase(o.machinings.begin() + at);
    o.activeMachining = -1;
  }
  // Appended even when it replaces an entry, so the list stays in order of serial for machinings
  // made here.
  o.machinings.push_back(std::move(mc));
}

// Has two outcomes. If secondaryFitPlane finds a plane, the member's end is fitted to it, copes
// included; if not, the request is merely noted by recordCut, without a change of geometry. Both
// carry the same kind key, operation and arguments, so a reader of the machinings sees what was
// asked for either way.
void ZeLMStructureServiceImpl::FitSecondaryToMain(int32_t secId, int32_t mainId, int32_t idc,
                                                  const std::vector<com::Variant>& args) {
  HOSTSIM_CALL();
  host_.model().get(mainId);
  if (!host_.model().get(secId).member) throwInvalidArg("FitSecondaryToMain: the object " + std::to_string(secId) +
                                                        " is no member");
  // The main member's id goes first, since recordCut compares the first argument to recognise a
  // repeated request.
  std::vector<AttrValue> rec{AttrValue(mainId)};
  // Longs stay whole numbers: the fit type, mode and object index read as the codes they are.
  for (const auto& a : args)
    rec.push_back(a.vartype() == com::VarType::Long || a.vartype() == com::VarType::Integer ? AttrValue(a.toLong())
                  : a.isNumber()                                                           ? AttrValue(a.toDouble())
                                                                                           : AttrValue(a.toString()));
  // The fit type (0 a plain fit to the outer face, 1 a cope around the main member's flanges) and the five gaps; a
  // negative gap is none.
  auto number = [&](std::size_t i) { return i < args.size() && args[i].isNumber() ? args[i].toDouble() : 0.0; };
  // A missing or non-numeric argument reads as 0, which makes a plain fit the default.
  const int32_t fitType = static_cast<int32_t>(number(0));
  std::array<double, 5> gaps{};
  // The gaps sit at argument positions 2 to 6; position 1 is recorded but not used here. Arguments
  // 1, 0, 10, −5 give fit type 1 and the gaps 10, 0, 0, 0, 0.
  for (std::size_t g = 0; g < gaps.size(); ++g) gaps[g] = std::max(0.0, number(2 + g));
  auto fit = secondaryFitPlane(host_.model(), host_.sectionTable(), secId, mainId, fitType, gaps);
  if (!fit) {
    recordCut(secId, idc, "ZELM_FITOBJ_OBJ", "FitSecondaryToMain", std::move(rec));
    return;
  }
  EndFitRequest r;
  r.point = fit->point;
  r.normal = fit->normal;
  r.endSelector = fit->end;
  r.kindKey = "ZELM_FITOBJ_OBJ";
  r.operation = "FitSecondaryToMain";
  r.arguments = std::move(rec);
  r.copes = std::move(fit->copes);
  // The owner is resolved here from the given connection or the session, as it is in recordCut.
  fitMemberEnd(host_.model(), host_.sectionTable(), secId, ownerFor(idc), std::move(r));
}

int32_t ZeLMStructureServiceImpl::FitProfileToPlane(int32_t memberId) {
  HOSTSIM_CALL();
  host_.model().get(memberId);
  return 0;
}

void ZeLMStructureServiceImpl::CutSecondaryForTee(std::shared_ptr<host::ZeLMGeometryService>, int32_t secId,
                                                  const host::Plane4& plane, int32_t idc, int32_t flag) {
  HOSTSIM_CALL();
  EndFitRequest r;
  r.normal = {plane[0], plane[1], plane[2]};
  // Refused before pointOnPlane is called, because a plane with a zero normal has no point to
  // offer.
  if (geo::norm(r.normal) == 0.0) throwInvalidArg("CutSecondaryForTee: the plane has a zero normal");
  r.point = geo::pointOnPlane(plane);
  r.endSelector = -1;
  r.kindKey = "ZELM_CUT_OBJ";
  r.operation = "CutSecondaryForTee";
  // The four plane coefficients are kept as one list argument, followed by the flag.
  r.arguments = {AttrValue(std::vector<double>(plane.begin(), plane.end())), AttrValue(flag)};
  fitMemberEnd(host_.model(), host_.sectionTable(), secId, ownerFor(idc), std::move(r));
}

void ZeLMStructureServiceImpl::ExtendMainToPlane(std::shared_ptr<host::ZeLMGeometryService>, int32_t memberId,
                                                 const host::Point3& point, int32_t idc) {
  HOSTSIM_CALL();
  extendMemberTo(host_.model(), host_.sectionTable(), memberId, ownerFor(idc), point, "ExtendMainToPlane");
}

// ---- bolts ----

std::vector<double> ZeLMStructureServiceImpl::linePositions(const std::vector<double>& d, int32_t k) {
  // Turns a list of distances into bolt positions, starting at 0 and taking k + 1 steps. Distances
  // 50, 70 with k = 2 give 0, 50, 120, 190, the last step repeating the 70. With k = −1 no step is
  // taken and the single position 0 remains.
  std::vector<double> unique;
  // Room for the start and k + 1 steps; the max keeps a k below −1 from becoming a huge size in
  // the cast.
  unique.reserve(static_cast<std::size_t>(std::max(k, -1) + 2));
  auto add = [&](double p) {
    // Compared with all earlier positions, not just the last one, so a zero step or a step back
    // onto an earlier bolt does not put two bolts in one place.
    if (std::none_of(unique.begin(), unique.end(), [&](double q) { return std::fabs(q - p) < 1e-9; }))
      unique.push_back(p);
  };
  add(0.0);
  double at = 0.0;
  for (int32_t j = 0; j <= k; ++j) {
    // A list shorter than its upper index repeats its last distance.
    const double step = d.empty() ? 0.0 : d[std::min<std::size_t>(static_cast<std::size_t>(j), d.size() - 1)];
    // The running sum moves on even when the position is dropped as a duplicate, so later
    // positions stay where the list puts them.
    at += step;
    add(at);
  }
  return unique;
}

// Lays out a grid of bolts, stores it as one object and adds a hole machining to the listed parts.
// The parts, directions and upper indexes are checked before the first change to the model, so a
// call refused by these checks leaves no half-made group behind.
int32_t ZeLMStructureServiceImpl::CreateBoltGroup(std::shared_ptr<host::ZeLMBoltDefinition> def,
                                                  const std::vector<int32_t>& parts, const std::vector<double>& l1,
                                                  const std::vector<double>& l2, int32_t k1, int32_t k2,
                                                  const host::Point3& origin, const host::Vector3& axis,
                                                  const host::Vector3& dir, int32_t idc, int32_t code,
                                                  double slotLength, double slotRotation, double holeDiameter,
                                                  int32_t listId) {
  HOSTSIM_CALL();
  Model& m = host_.model();
  if (parts.empty()) throwInvalidArg("CreateBoltGroup: no part to bolt");
  for (int32_t p : parts)
    if (!m.isLive(p)) throwInvalidArg("CreateBoltGroup: the part " + std::to_string(p) + " does not exist");
  const host::Vector3 n = geo::normalize(axis);
  if (geo::norm(dir) == 0.0 || geo::norm(n) == 0.0) throwInvalidArg("CreateBoltGroup: zero bolt axis or direction");
  // The bolts stand on the plane normal to their axis: a direction that leans out of it (a column direction taken
  // from a neighbouring face of a skewed leg) is laid back into it.
  const host::Vector3 inPlane = geo::sub(dir, geo::scale(n, geo::dot(dir, n)));
  // Measured against the length of dir, so the result does not depend on how long a vector the
  // caller passes.
  if (geo::norm(inPlane) <= 1e-9 * geo::norm(dir))
    throwInvalidArg("CreateBoltGroup: the direction runs along the bolt axis");
  const host::Vector3 u = geo::normalize(inPlane);
  // The second list runs along dir × axis: the layouts of every type's calls keep their bolts on their plates so.
  const host::Vector3 v = geo::normalize(geo::cross(u, n));
  // −1 is the upper index of an empty list and yields a single row; anything lower has no meaning.
  if (k1 < -1 || k2 < -1) throwInvalidArg("CreateBoltGroup: an upper index below −1");

  BoltGroupRecord rec;
  const bool inch = modelIsInch(m);
  // Without a definition the group gets a default that suits the model's units: 0.75 and A325 in
  // inches, 16 and 8.8 in metric.
  if (def) {
    rec.diameter = def->Diameter();
    rec.grade = def->Grade();
  } else {
    rec.diameter = inch ? 0.75 : 16.0;
    rec.grade = DefaultBoltGrade();
  }
  rec.definition = boltText(rec.diameter, rec.grade, inch);
  rec.holeDiameter = holeDiameter;
  rec.slotLength = slotLength;
  rec.slotRotation = slotRotation;
  rec.code = code;
  rec.listId = listId;
  rec.parts = parts;
  rec.origin = origin;
  // The record keeps the unit axis and the direction laid into the bolt plane, not the caller's
  // vectors, so the two are square to each other.
  rec.axis = n;
  rec.direction = u;
  const std::vector<double> along1 = linePositions(l1, k1), along2 = linePositions(l2, k2);
  rec.positions.reserve(along1.size() * along2.size());
  // The inner loop runs along the first list, so the bolts are stored row by row. With the axis
  // along z, dir along x, steps of 60 and 40 and both upper indexes 0, the offsets are (0, 0),
  // (60, 0), (0, −40), (60, −40); the second list goes towards −y because x × z is −y.
  for (double b : along2)
    for (double a : along1) rec.positions.push_back(geo::add(origin, geo::add(geo::scale(u, a), geo::scale(v, b))));

  // Resolved once and used for both the group and its holes, so that clearing the connection
  // removes them together.
  const int32_t owner = ownerFor(idc);
  hostsim::Object& o = m.create(ObjectType::BoltGroup);
  const int32_t id = o.id;
  o.bolts = std::move(rec);
  adopt(id, owner);
  for (int32_t p : parts) {
    Machining drill;
    drill.kindKey = kDrillKey;
    drill.owner = owner;
    drill.operation = "CreateBoltGroup";
    // The group's id comes first in the arguments; CreateSingleBolt finds its own holes by it.
    drill.arguments = {AttrValue(id), AttrValue(holeDiameter)};
    drill.serial = m.nextMachiningSerial();
    m.editMachinings(p).machinings.push_back(std::move(drill));
  }
  return id;
}

// Returns the text stored when the group was made, so it names the diameter and grade of that
// moment.
std::string ZeLMStructureServiceImpl::BoltDataText(int32_t groupId) {
  HOSTSIM_CALL();
  const hostsim::Object& o = host_.model().get(groupId);
  if (!o.bolts) throwInvalidArg("the object " + std::to_string(groupId) + " is no bolt group");
  return o.bolts->definition;
}

int32_t ZeLMStructureServiceImpl::BoltDataId(const std::string& text) {
  HOSTSIM_CALL();
  // The bolt definitions read the same ids, so a text's id must come from the one bolt catalogue.
  const int32_t id = bolt_catalogue::idOfText(text);
  if (id == 0) throwInvalidArg("no bolt data \"" + text + "\"");
  return id;
}

// Reads a decimal or a fraction, with or without a closing inch mark or "in": 3/4in and 0.75 both
// give 0.75. A size that is not in the catalogue throws, as does a text that is no number.
double ZeLMStructureServiceImpl::BoltDiameterFromText(const std::string& text) {
  HOSTSIM_CALL();
  std::string t = text;
  while (!t.empty() && (t.back() == ' ' || t.back() == '"')) t.pop_back();
  // The length test leaves a bare "in" alone, which then fails as not numeric.
  if (t.size() > 2 && t.compare(t.size() - 2, 2, "in") == 0) t.resize(t.size() - 2);
  // Stays negative when nothing could be read, a zero denominator included, and the search below
  // then finds no match.
  double d = -1;
  const auto slash = t.find('/');
  if (slash != std::string::npos) {
    const double num = vb::Val(t.substr(0, slash)), den = vb::Val(t.substr(slash + 1));
    if (den != 0) d = num / den;
  } else if (vb::IsNumeric(t)) {
    d = vb::Val(t);
  }
  // Returns the catalogue's own value instead of the parsed one, so small rounding differences do
  // not reach the caller.
  for (double known : bolt_catalogue::diameters(false))
    if (d > 0 && std::abs(known - d) < 1e-9) return known;
  throwInvalidArg("BoltDiameterFromText: no imperial bolt diameter \"" + text + "\"");
}

std::string ZeLMStructureServiceImpl::DefaultBoltGrade() { HOSTSIM_CALL(); return modelIsInch(host_.model()) ? "A325" : "8.8"; }

// ---- welds ----

namespace {
// A weld of the two parts as its maker records it.
WeldRecord weldRecord(const char* creator, int32_t master, int32_t slave, int32_t type, double thickness,
                      int32_t flag, int32_t index, std::vector<host::Point3> points) {
  // What the points mean depends on the creator: contact corners, four given corners, a path or
  // two end points. A reader of the record has to look at both.
  WeldRecord rec;
  rec.creator = creator;
  rec.master = master;
  rec.slave = slave;
  rec.type = type;
  rec.thickness = thickness;
  rec.flag = flag;
  rec.index = index;
  rec.points = std::move(points);
  return rec;
}
}  // namespace

// The common last step of the four weld calls. It checks nothing about the parts, which is left to
// the callers.
int32_t ZeLMStructureServiceImpl::addWeld(const WeldRecord& rec, int32_t idc) {
  const int32_t owner = ownerFor(idc);
  hostsim::Object& o = host_.model().create(ObjectType::Weld);
  const int32_t id = o.id;
  o.weld = rec;
  adopt(id, owner);
  return id;
}

// Finds the weld's place itself from where the two parts touch. Parts that do not touch within the
// tolerance get no weld and the result is 0, an id that AddPartToConnection accepts and ignores.
int32_t ZeLMStructureServiceImpl::CreateWeld(int32_t part1, int32_t part2, int32_t type, double thickness,
                                             int32_t idc, int16_t flag, int32_t index) {
  HOSTSIM_CALL();
  Model& m = host_.model();
  std::vector<host::Point3> contact =
      weldContactCorners(m, host_.sectionTable(), part1, part2, touchTolerance(m));
  if (contact.empty()) return 0;
  return addWeld(weldRecord("CreateWeld", part1, part2, type, thickness, flag, index, std::move(contact)), idc);
}

int32_t ZeLMStructureServiceImpl::CreateWeldByCorners(int32_t part1, int32_t part2, const host::Point3& p1,
                                                      const host::Point3& p2, const host::Point3& p3,
                                                      const host::Point3& p4, const host::Vector3&, int32_t type,
                                                      double thickness, int32_t idc, int32_t mark, int32_t index) {
  HOSTSIM_CALL();
  Model& m = host_.model();
  // Both lookups serve as checks that the parts exist, because the given corners are taken over
  // without comparing them with the parts.
  m.get(part1);
  m.get(part2);
  return addWeld(weldRecord("CreateWeldByCorners", part1, part2, type, thickness, mark, index, {p1, p2, p3, p4}), idc);
}

int32_t ZeLMStructureServiceImpl::CreateWeldAlongPoints(int32_t master, int32_t slave,
                                                        const std::vector<host::Point3>& way,
                                                        const std::vector<host::Vector3>&,
                                                        const std::vector<host::Vector3>&, int32_t type,
                                                        double thickness, int32_t idc, const host::Vector3&,
                                                        int32_t mark, int32_t index) {
  HOSTSIM_CALL();
  Model& m = host_.model();
  m.get(master);
  m.get(slave);
  // The way is stored as given; the unnamed vector arguments do not enter the record.
  return addWeld(weldRecord("CreateWeldAlongPoints", master, slave, type, thickness, mark, index, way), idc);
}

int32_t ZeLMStructureServiceImpl::CreatePlateWeld(int32_t part1, int32_t part2, const host::Point3& p1,
                                                  const host::Point3& p2, int32_t type, double thickness, int32_t idc,
                                                  int32_t position, int32_t mark) {
  HOSTSIM_CALL();
  Model& m = host_.model();
  m.get(part1);
  m.get(part2);
  // There is no separate index parameter here: position goes into the record's flag and mark into
  // its index, whereas the two calls above store mark as the flag.
  return addWeld(weldRecord("CreatePlateWeld", part1, part2, type, thickness, position, mark, {p1, p2}), idc);
}

// ---- host defaults and dialogs ----

std::string ZeLMStructureServiceImpl::DefaultProfileMaterial() { HOSTSIM_CALL(); return modelIsInch(host_.model()) ? "A36" : "S235"; }
std::string ZeLMStructureServiceImpl::DefaultPlateMaterial() { HOSTSIM_CALL(); return modelIsInch(host_.model()) ? "A36" : "S235"; }
// Opens nothing; the call leaves its name in the host's event list, where it can be read
// afterwards. EditProfileFamilies and DrawPolyline do the same.
void ZeLMStructureServiceImpl::OpenSectionDatabase() { HOSTSIM_CALL(); host_.events.push_back("OpenSectionDatabase"); }
void ZeLMStructureServiceImpl::EditProfileFamilies() { HOSTSIM_CALL(); host_.events.push_back("EditProfileFamilies"); }

// Kind 2 offers the profile materials, and other values offer the plate materials. The first row
// in either unit system is the same name that DefaultProfileMaterial and DefaultPlateMaterial
// return.
void ZeLMStructureServiceImpl::FillMaterialCombo(forms::ComboBox* combo, int16_t kind) {
  HOSTSIM_CALL();
  if (!combo) throwInvalidArg("FillMaterialCombo: no combo");
  const bool inch = modelIsInch(host_.model());
  const std::vector<std::string> profiles = inch ? std::vector<std::string>{"A36", "A572-50", "A992"}
                                                 : std::vector<std::string>{"S235", "S275", "S355"};
  const std::vector<std::string> plates = inch ? std::vector<std::string>{"A36", "A572-50"}
                                               : std::vector<std::string>{"S235", "S355"};
  // The text a binding showed before the list existed stays, now as a row of it; refilled in one write, so a
  // list-only combo never passes through an empty text that its Change handler would take.
  combo->refill(kind == 2 ? profiles : plates, combo->Text());
}

void ZeLMStructureServiceImpl::FillWeldTypeCombo(forms::ComboBox* combo) {
  HOSTSIM_CALL();
  if (!combo) throwInvalidArg("FillWeldTypeCombo: no combo");
  // Emptied first, so that filling the same combo again does not double its rows.
  combo->Clear();
  const std::pair<const char*, int32_t> types[] = {{"Fillet", 10}, {"Double fillet", 11}, {"V-butt", 20}};
  for (const auto& [name, code] : types) {
    combo->AddItem(name);
    // The row just added is the last one; its second column takes the numeric code as text beside
    // the visible name.
    combo->setList(combo->ListCount() - 1, 1, std::to_string(code));
  }
}
void ZeLMStructureServiceImpl::DrawPolyline(const std::vector<host::Point3>&, const std::string& layer) {
  HOSTSIM_CALL();
  // The points are not kept; the event tells just the layer.
  host_.events.push_back("DrawPolyline " + layer);
}

// ---- one bolt, part rotation (the stiffener connections) ----

int32_t ZeLMStructureServiceImpl::CreateSingleBolt(std::shared_ptr<host::ZeLMBoltDefinition> def,
                                                   const std::vector<int32_t>& parts, const host::Point3& pos,
                                                   const host::Vector3& axis, const host::Vector3& dir, int32_t idc,
                                                   int32_t code, double slotLength, double slotRotation,
                                                   double holeDiameter, int32_t listId) {
  HOSTSIM_CALL();
  // Normalised so that the projection below can take the share along the axis with a plain dot
  // product.
  const host::Vector3 n = geo::normalize(axis);
  if (geo::norm(n) == 0.0) throwInvalidArg("CreateSingleBolt: zero bolt axis");
  // One bolt lays no line, so a direction along the axis (or none) is taken as any direction across it.
  host::Vector3 across = geo::sub(dir, geo::scale(n, geo::dot(dir, n)));
  // The floor keeps the limit above zero when dir is zero, so that case also gets a replacement
  // direction.
  if (geo::norm(across) <= 1e-9 * std::max(geo::norm(dir), 1e-300)) {
    across = geo::cross(n, {1, 0, 0});
    // The cross product with x vanishes when the bolt itself runs along x, and y is taken then. A
    // bolt along z gets (0, 1, 0), one along x gets (0, 0, 1).
    if (geo::norm(across) < 1e-6) across = geo::cross(n, {0, 1, 0});
  }
  // Upper indexes of −1 make linePositions return the single position 0 for both lists, so the
  // group has one bolt, exactly at pos.
  const int32_t id = CreateBoltGroup(std::move(def), parts, {0.0}, {0.0}, -1, -1, pos, n, across, idc, code,
                                     slotLength, slotRotation, holeDiameter, listId);
  Model& m = host_.model();
  for (int32_t p : parts)
    m.editMachinings(p).machinings.editEach([&](Machining& drill) {
      // A part can carry holes of other groups too, so just those whose first argument is the new
      // group's id are renamed.
      if (drill.operation == "CreateBoltGroup" && !drill.arguments.empty() && drill.arguments[0] == AttrValue(id))
        drill.operation = "CreateSingleBolt";
    });
  return id;
}

// Takes degrees and stores radians, so 90 is kept as about 1.5708; MemberRotation turns it back.
// The angle replaces the earlier one and is not added to it.
void ZeLMStructureServiceImpl::SetPartRotation(int32_t partId, double degrees) {
  HOSTSIM_CALL();
  Model& m = host_.model();
  if (!m.isLive(partId) || !m.get(partId).member)
    throwInvalidArg("SetPartRotation: the object " + std::to_string(partId) + " is no profile part");
  m.edit(partId).member->rotation = degrees * geo::kPi / 180.0;
}

// ---- cuts by a contour ----

void ZeLMStructureServiceImpl::CutPlateByContour(int32_t partId, const std::vector<std::array<double, 2>>& contour,
                                                 const std::vector<double>& /*zeros*/, const host::Point3& origin,
                                                 const host::Vector3& N, const host::Vector3& X, int32_t idc) {
  HOSTSIM_CALL();
  // The contour is two-dimensional, so origin, N and X are needed to place it in space. The owner
  // is resolved as for the other cuts, from the given connection or the session.
  cutByContour(host_.model(), host_.sectionTable(), partId, ownerFor(idc), contour, origin, N, X);
}

}  // namespace hostsim
