/*
 * Reads and writes single values of a model object, or of its selected machining, addressed by
 * group, group index, key and value index. A read asks the object's own record first, then the
 * model's providers, then the stored attribute set, and the first that answers wins; set and
 * ValueCount go in the same order. The typed getters convert what get returns, and the typed
 * setters hand their value to set. Machining groups rest on state kept in the object, its active
 * machining: one has to be selected or appended before the stored values of those groups can be
 * reached.
 */
#include "hostsim/ZeLMAttributeGroupImpl.h"
#include "hostsim/FaultInjection.h"

#include <cmath>

#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/SectionTable.h"

namespace hostsim {

// A temporary object is used directly and never looked up in the model. Any other is looked up by
// id at each call, with get() for reading and edit() for changing.
const Object& AttrTarget::read() const { return temp ? *temp : host->model().get(id); }
Object& AttrTarget::write() const { return temp ? *temp : host->model().edit(id); }

// A point and a list of three doubles both come out as an array of three doubles, so the caller
// cannot tell from the Variant which one was held.
com::Variant toVariant(const AttrValue& v) {
  struct Visit {
    com::Variant operator()(std::monostate) const { return {}; }
    com::Variant operator()(int32_t i) const { return com::Variant(i); }
    com::Variant operator()(double d) const { return com::Variant(d); }
    com::Variant operator()(const std::string& s) const { return com::Variant(s); }
    com::Variant operator()(const Point3& p) const { return com::SafeArray::ofDoubles({p[0], p[1], p[2]}); }
    com::Variant operator()(const std::vector<double>& a) const { return com::SafeArray::ofDoubles(a); }
    com::Variant operator()(const AttrMatrix& m) const {
      const int32_t rows = static_cast<int32_t>(m.size());
      // The first row sets the width. With rows of 2 and 1 values the second row's last cell is
      // never set, and values beyond the first row's width are left out.
      const int32_t cols = rows ? static_cast<int32_t>(m[0].size()) : 0;
      com::SafeArray a(com::VarType::Double, 0, rows, 0, cols);
      for (int32_t i = 0; i < rows; ++i)
        for (int32_t j = 0; j < cols && j < static_cast<int32_t>(m[i].size()); ++j) a.set(i, j, com::Variant(m[i][j]));
      return a;
    }
  };
  return std::visit(Visit{}, v);
}

// Integers and Booleans all become int32_t, so a Boolean reads back as a Long. A type that is
// neither listed here nor an array, Null among them, ends in the type mismatch.
AttrValue fromVariant(const com::Variant& v) {
  switch (v.vartype()) {
    case com::VarType::Empty: return std::monostate{};
    case com::VarType::Integer:
    case com::VarType::Long:
    case com::VarType::Boolean: return v.toLong();
    case com::VarType::Double: return v.toDouble();
    case com::VarType::String: return v.toString();
    default: break;
  }
  if (v.isArray()) {
    const com::SafeArray& a = v.array();
    // The array's own bounds are walked, so one that starts at 1 gives the same matrix as one that
    // starts at 0.
    if (a.dims() == 2) {
      AttrMatrix m;
      for (int32_t i = a.lbound(1); i <= a.ubound(1); ++i) {
        std::vector<double> row;
        for (int32_t j = a.lbound(2); j <= a.ubound(2); ++j) row.push_back(a.get(i, j).toDouble());
        m.push_back(std::move(row));
      }
      return m;
    }
    std::vector<double> d;
    for (int32_t i = a.lbound(1); i <= a.ubound(1); ++i) d.push_back(a.get(i).toDouble());
    // Exactly three numbers become a Point3, the only form asPoint accepts; two or four stay a
    // list.
    if (d.size() == 3) return Point3{d[0], d[1], d[2]};
    return d;
  }
  throw com::ComError::typeMismatch();
}

// The "#" keeps numeric keys apart from text keys: the number 5 becomes "#5", while the text "5"
// stays "5".
std::string attrKey(const com::Variant& key) {
  if (key.isString()) return key.toString();
  return "#" + std::to_string(key.toLong());
}

// A kind key set on the object goes before the one its type implies.
std::string kindKeyOf(const Object& o) {
  if (!o.kindKey.empty()) return o.kindKey;
  switch (o.type) {
    case ObjectType::Member:
    case ObjectType::ProfilePart: return "ZELM_PRF_OBJ";
    case ObjectType::Plate: return "ZELM_PLT_OBJ";
    case ObjectType::Connection: return "ZELM_CONNECTION_OBJ";
    case ObjectType::Weld: return "ZELM_WELD_OBJ";
    case ObjectType::BoltGroup: return "ZELM_BOLT_OBJ";
    case ObjectType::Entity: return "";
  }
  return "";
}

namespace {

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Groups of the selected machining rather than of the part itself.
bool isMachiningGroup(const std::string& group) {
  // For groups with these prefixes storeOf turns to the selected machining; all others belong to
  // the part.
  return startsWith(group, "ZELM_DRILL_") || startsWith(group, "ZELM_FITLINE_") || startsWith(group, "ZELM_FITOBJ_");
}

[[noreturn]] void missing(const AttrAddress& a) {
  throwInvalidArg("no attribute " + a.key + " in group " + a.group);
}

// Values taken from a list by index; −1 is the single (first) value; past the end fails.
const int32_t* pickId(const std::vector<int32_t>& list, int32_t index) {
  // Any negative index reads the first element. In a list of three, index 3 gives null, and so
  // does every index into an empty list. The pointer is good only as long as the list is.
  const std::size_t i = index < 0 ? 0 : static_cast<std::size_t>(index);
  return i < list.size() ? &list[i] : nullptr;
}

std::vector<int32_t> connectionsOf(const Model& model, int32_t id) {
  return model.connectionsReferencing(id);
}

// Fails for a section the table lacks, so callers can use the record without a check of their own.
const SectionRecord& sectionOf(const Host& host, const MemberRecord& m) {
  const SectionRecord* s = host.sectionTable().find(m.section);
  if (!s) throwInvalidArg("unknown section \"" + m.section + "\"");
  return *s;
}

std::vector<Point3> axisPoints(const MemberRecord& m, const std::string& group) {
  // A folded or curved member lists its whole path; its generated axis has the same points.
  if ((group == "ZELM_PRF_A_DEFINE_FREE" || group == "ZELM_PRF_A_GEN") && !m.path.empty()) return m.path;
  return {m.start, m.end};
}

// ---- record views: one fact, one record ----

std::optional<AttrValue> recordRead(const Host& host, const Object& o, const AttrAddress& a) {
  // An empty result means the key is no fact of this object's records, and get goes on to the
  // providers. A key that is a fact but has no value, such as an index past the end, throws
  // instead, which stops the search. Apart from the machining keys and the choice of axis points,
  // the group is not looked at.
  const Model& model = host.model();
  const std::string& k = a.key;
  if (a.group == "ZELM_PART_A_MACH") {
    if (k == "ZELM_MACH_P_COUNT") return static_cast<int32_t>(o.machinings.size());
    if (k == "ZELM_MACH_P_ACTIVE") return o.activeMachining;
    if (k == "ZELM_MACH_P_TYPE") {
      // The active machining is -1 after a removal, so it has to be checked before it is used as
      // an index.
      if (o.activeMachining < 0 || o.activeMachining >= static_cast<int32_t>(o.machinings.size()))
        throwInvalidArg("no machining selected");
      return o.machinings[o.activeMachining].kindKey;
    }
  }
  if (k == "ZELM_P_CONN_ID") {
    // Held in a local because pickId returns a pointer into it.
    const auto list = connectionsOf(model, o.id);
    const int32_t* v = pickId(list, a.index);
    if (!v) missing(a);
    return *v;
  }
  // Answers how many connections refer to the object and ignores the index; ZELM_P_CONN_ID above
  // answers one of their ids.
  if (k == "ZELM_PRF_P_CONN_ID") return static_cast<int32_t>(connectionsOf(model, o.id).size());
  if (o.member) {
    const MemberRecord& m = *o.member;
    if (k == "ZELM_PRF_P_SEC_TYPE") return m.section;
    if (k == "ZELM_PRF_P_SPOINT") return m.start;
    if (k == "ZELM_PRF_P_EPOINT") return m.end;
    if (k == "ZELM_PRF_P_BULGE") return m.bulge;
    // The straight distance from start to end: (0,0,0) to (3,4,0) gives 5. Neither the bulge nor
    // the points of a path enter into it.
    if (k == "ZELM_PRF_P_LENGTH") {
      const double dx = m.end[0] - m.start[0], dy = m.end[1] - m.start[1], dz = m.end[2] - m.start[2];
      return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    if (k == "ZELM_PRF_P_POINT") {
      const auto pts = axisPoints(m, a.group);
      const std::size_t i = a.index < 0 ? 0 : static_cast<std::size_t>(a.index);
      if (i >= pts.size()) missing(a);
      return pts[i];
    }
    if (k == "ZELM_PRF_P_GAMMA") return 0.0;
    // A temporary profile names a section to be looked up: a name the catalogue lacks has type code 0.
    if (k == "ZELM_PRF_P_SEC_ID" && o.id == 0 && !host.sectionTable().find(m.section)) return int32_t{0};
    static const char* const dims[] = {"ZELM_PRF_P_SEC_ID", "ZELM_PRF_P_SEC_SCALE", "ZELM_PRF_P_H", "ZELM_PRF_P_B",
                                       "ZELM_PRF_P_EA",     "ZELM_PRF_P_ES",        "ZELM_PRF_P_RA", "ZELM_PRF_P_VY",
                                       "ZELM_PRF_P_VZ",     "ZELM_PRF_P_VPY",       "ZELM_PRF_P_VPZ"};
    for (const char* d : dims) {
      // The section is looked up only once the key is known to need it, so a member with an
      // unknown section still answers its points, its length and its section name.
      if (k != d) continue;
      const SectionRecord& s = sectionOf(host, m);
      if (k == "ZELM_PRF_P_SEC_ID") return static_cast<int32_t>(s.typeCode);
      if (k == "ZELM_PRF_P_SEC_SCALE") return scaleFactorFor(model, s);
      // These dimensions are the table's own figures. The scale factor is not multiplied in; a
      // caller gets it through ZELM_PRF_P_SEC_SCALE.
      if (k == "ZELM_PRF_P_H") return s.h;
      if (k == "ZELM_PRF_P_B") return s.b;
      if (k == "ZELM_PRF_P_EA") return s.tw;
      if (k == "ZELM_PRF_P_ES") return s.tf;
      if (k == "ZELM_PRF_P_RA") return s.r;
      if (k == "ZELM_PRF_P_VY") return s.vY;
      if (k == "ZELM_PRF_P_VZ") return s.vZ;
      if (k == "ZELM_PRF_P_VPY") return s.vPY;
      // What is left is ZELM_PRF_P_VPZ. A key added to dims needs its own test above, or it would
      // be answered with vPZ.
      return s.vPZ;
    }
  }
  if (o.plate) {
    const PlateRecord& p = *o.plate;
    if (k == "ZELM_PLT_P_DIRECT") return p.direction;
    if (k == "ZELM_PLT_P_NORMAL") return p.normal;
    if (k == "ZELM_PLT_P_ORIGIN") return p.origin;
    if (k == "ZELM_PLT_P_LENGTH") return p.length;
    if (k == "ZELM_PLT_P_WIDTH") return p.width;
    if (k == "ZELM_PLT_P_THICKN") return p.thickness;
  }
  if (o.weld) {
    const WeldRecord& w = *o.weld;
    if (k == "ZELM_WELD_P_TYPE") return w.type;
    if (k == "ZELM_WELD_P_THICK") return w.thickness;
    if (k == "ZELM_WELD_P_MARK") return w.flag;
    if (k == "ZELM_WELD_P_MASTER") return w.master;
    if (k == "ZELM_WELD_P_SLAVE") return w.slave;
  }
  if (o.connection) {
    const ConnectionRecord& c = *o.connection;
    if (k == "ZELM_CONNECTION_P_ASSIGNED" || k == "ZELM_CONNECTION_P_CREATED") {
      // Both keys read one id by index, from the connected members or from the parts the
      // connection generated.
      const int32_t* v = pickId(k == "ZELM_CONNECTION_P_ASSIGNED" ? c.members : c.generated, a.index);
      if (!v) missing(a);
      return *v;
    }
  }
  return std::nullopt;
}

// Only keys that stand for a list are counted here. For others the empty result sends ValueCount
// on to the providers and then to the stored values.
std::optional<int32_t> recordCount(const Host& host, const Object& o, const AttrAddress& a) {
  const std::string& k = a.key;
  if (k == "ZELM_P_CONN_ID" || k == "ZELM_PRF_P_CONN_ID")
    return static_cast<int32_t>(connectionsOf(host.model(), o.id).size());
  if (o.member && k == "ZELM_PRF_P_POINT") return static_cast<int32_t>(axisPoints(*o.member, a.group).size());
  if (o.connection && k == "ZELM_CONNECTION_P_ASSIGNED") return static_cast<int32_t>(o.connection->members.size());
  if (o.connection && k == "ZELM_CONNECTION_P_CREATED") return static_cast<int32_t>(o.connection->generated.size());
  return std::nullopt;
}

void setId(std::vector<int32_t>& list, int32_t index, int32_t id) {
  const std::size_t i = index < 0 ? 0 : static_cast<std::size_t>(index);
  // The index may be at most one past the end, so the list never gets a gap. With two ids, index 1
  // replaces, 2 appends and 3 fails; a negative index means the first place.
  if (i > list.size()) throwInvalidArg("index " + std::to_string(index) + " past the end of the list");
  if (i == list.size())
    list.push_back(id);
  else
    list[i] = id;
}

// Takes a Point3 only, with no conversion: a list of doubles is a type mismatch whatever its
// length.
Point3 asPoint(const AttrValue& v) {
  if (auto p = std::get_if<Point3>(&v)) return *p;
  throw com::ComError::typeMismatch();
}

double asDouble(const AttrValue& v) { return toVariant(v).toDouble(); }
int32_t asLong(const AttrValue& v) { return toVariant(v).toLong(); }

// A record fact written through the protocol; true when the address belongs to a record.
bool recordWrite(Object& o, const AttrAddress& a, const AttrValue& v) {
  const std::string& k = a.key;
  if (a.group == "ZELM_PART_A_MACH") {
    if (k == "ZELM_MACH_P_ACTIVE") {
      const int32_t i = asLong(v);
      // Checked before the selection is touched, so a wrong index leaves the earlier machining
      // selected. Unlike in pickId, a negative index fails.
      if (i < 0 || i >= static_cast<int32_t>(o.machinings.size()))
        throwInvalidArg("no machining " + std::to_string(i));
      o.activeMachining = i;
      return true;
    }
    if (k == "ZELM_MACH_P_APPEND") {
      Machining m;
      m.kindKey = toVariant(v).toString();
      o.machinings.push_back(std::move(m));
      // The new machining becomes the selected one, so the writes that follow to a drill or fit
      // line group land in it. Its serial is given afterwards in set, which has the model at hand.
      o.activeMachining = static_cast<int32_t>(o.machinings.size()) - 1;
      return true;
    }
    if (k == "ZELM_MACH_P_REMOVE") {
      // The machining to remove is named by the address's index; the value written is not used.
      const int32_t i = a.index;
      if (i < 0 || i >= static_cast<int32_t>(o.machinings.size()))
        throwInvalidArg("no machining " + std::to_string(i));
      o.machinings.erase(o.machinings.begin() + i);
      // Later machinings move down one place, so the old selection could point at a different one.
      // None is selected until the caller picks or appends again.
      o.activeMachining = -1;
      return true;
    }
  }
  if (o.member) {
    MemberRecord& m = *o.member;
    // Here and below the comma assigns first and then returns true, which tells set that the
    // record took the value. If the conversion throws, the field keeps its old value.
    if (k == "ZELM_PRF_P_SEC_TYPE") return m.section = toVariant(v).toString(), true;
    if (k == "ZELM_PRF_P_SPOINT") return m.start = asPoint(v), true;
    if (k == "ZELM_PRF_P_EPOINT") return m.end = asPoint(v), true;
  }
  if (o.plate) {
    PlateRecord& p = *o.plate;
    if (k == "ZELM_PLT_P_ORIGIN") return p.origin = asPoint(v), true;
    if (k == "ZELM_PLT_P_LENGTH") return p.length = asDouble(v), true;
    if (k == "ZELM_PLT_P_WIDTH") return p.width = asDouble(v), true;
    if (k == "ZELM_PLT_P_THICKN") return p.thickness = asDouble(v), true;
  }
  if (o.weld) {
    WeldRecord& w = *o.weld;
    if (k == "ZELM_WELD_P_TYPE") return w.type = asLong(v), true;
    if (k == "ZELM_WELD_P_THICK") return w.thickness = asDouble(v), true;
    if (k == "ZELM_WELD_P_MARK") return w.flag = asLong(v), true;
    if (k == "ZELM_WELD_P_MASTER") return w.master = asLong(v), true;
    if (k == "ZELM_WELD_P_SLAVE") return w.slave = asLong(v), true;
  }
  if (o.connection && k == "ZELM_CONNECTION_P_ASSIGNED") {
    setId(o.connection->members, a.index, asLong(v));
    return true;
  }
  return false;
}

// The attribute set that holds a group: the part itself, or its selected machining.
const AttrSet& storeOf(const Object& o, const std::string& group) {
  // The part's own groups need no selection; only a machining group can fail here.
  if (!isMachiningGroup(group)) return o.attributes;
  if (o.activeMachining < 0 || o.activeMachining >= static_cast<int32_t>(o.machinings.size()))
    throwInvalidArg("no machining selected for group " + group);
  return o.machinings[o.activeMachining].attributes;
}

// For a write: the machining is made the member's own first, since its list shares elements with the undo images
// taken of the member (writing through the shared element would change the image too), and the list is told that an
// element is out for writing.
AttrSet& storeOf(Object& o, const std::string& group) {
  // Run on the const object, so that a failed check neither copies shared machinings nor gives the
  // list a new version.
  static_cast<void>(storeOf(static_cast<const Object&>(o), group));  // the same checks
  if (!isMachiningGroup(group)) return o.attributes;
  return o.machinings[static_cast<std::size_t>(o.activeMachining)].attributes;
}

const std::vector<AttrValue>* storedValues(const Object& o, const AttrAddress& a) {
  const AttrSet& set = storeOf(o, a.group);
  // Looked up with find, since a read must not create the group. A missing group, group index or
  // key gives null, while a machining group with nothing selected throws in storeOf.
  auto g = set.groups.find(a.group);
  if (g == set.groups.end()) return nullptr;
  const std::size_t gi = a.groupIndex < 0 ? 0 : static_cast<std::size_t>(a.groupIndex);
  if (gi >= g->second.size()) return nullptr;
  auto v = g->second[gi].values.find(a.key);
  return v == g->second[gi].values.end() ? nullptr : &v->second;
}

std::vector<AttrValue>& storedValuesForWrite(Object& o, const AttrAddress& a) {
  auto& groups = storeOf(o, a.group).groups[a.group];
  const std::size_t gi = a.groupIndex < 0 ? 0 : static_cast<std::size_t>(a.groupIndex);
  // Creates whatever is missing on the way to the value list. Group index 2 in a new group makes
  // three entries, the first two without values; a negative index means the first.
  if (groups.size() <= gi) groups.resize(gi + 1);
  return groups[gi].values[a.key];
}

}  // namespace

AttrAddress ZeLMAttributeGroupImpl::address(const com::Variant& key, int32_t index) const {
  return AttrAddress{group_, groupIndex_, attrKey(key), index};
}

AttrValue ZeLMAttributeGroupImpl::get(const com::Variant& key, int32_t index) const {
  const AttrAddress a = address(key, index);
  const hostsim::Object& o = target_.read();
  if (auto v = recordRead(*target_.host, o, a)) return *v;
  // Providers are asked in the model's order, and the first that returns a value hides both later
  // providers and the stored set.
  for (const auto& p : target_.host->model().providers())
    if (p.read)
      if (auto v = p.read(target_.host->model(), o, a)) return *v;
  const auto* values = storedValues(o, a);
  const std::size_t i = index < 0 ? 0 : static_cast<std::size_t>(index);
  // An entry holding monostate counts as missing, just like an index past the end, so the caller
  // gets an error rather than an empty value.
  if (!values || i >= values->size() || std::holds_alternative<std::monostate>((*values)[i])) missing(a);
  return (*values)[i];
}

void ZeLMAttributeGroupImpl::set(const com::Variant& key, int32_t index, const AttrValue& value) {
  const AttrAddress a = address(key, index);
  hostsim::Object& o = target_.write();
  if (recordWrite(o, a, value)) {
    // A machining appended through the protocol takes its place in the model's sequence, so a regeneration pass
    // can tell whether it came after its Begin.
    if (a.group == "ZELM_PART_A_MACH" && a.key == "ZELM_MACH_P_APPEND")
      o.machinings.edit(o.machinings.size() - 1,
                        [&](Machining& m) { m.serial = target_.host->model().nextMachiningSerial(); });
    return;
  }
  // A provider that returns true has taken the write: nothing is stored, and the offset and owner
  // handling below is skipped.
  for (const auto& p : target_.host->model().providers())
    if (p.write && p.write(target_.host->model(), o, a, value)) return;
  auto& values = storedValuesForWrite(o, a);
  const std::size_t i = index < 0 ? 0 : static_cast<std::size_t>(index);
  // The list grows to reach the index and is never cut here: writing index 2 into an empty list
  // makes three entries, of which only the last is given a value.
  if (values.size() <= i) values.resize(i + 1);
  values[i] = value;
  // A profile's insertion offsets written by name: "Vpy"/"Vpz" put the section's vPY/vPZ (an angle's heel on the
  // insertion line), a number is the offset itself; the value reads back as written.
  if (o.member && a.group == "ZELM_PRF_A_DEFINE" && (a.key == "ZELM_PRF_P_DX_EX" || a.key == "ZELM_PRF_P_DY_EX")) {
    const com::Variant v = toVariant(value);
    // The DX key sets offsetY and the DY key sets offsetZ.
    const bool alongY = a.key == "ZELM_PRF_P_DX_EX";
    double offset = 0.0;
    if (v.vartype() == com::VarType::String) {
      const std::string text = v.toString();
      // The section is looked up before the text is examined, so even a number written as text
      // needs a section the table knows.
      const SectionRecord& sec = sectionOf(*target_.host, *o.member);
      const double scale = scaleFactorFor(target_.host->model(), sec);
      // The table's figure is brought to the model's scale: a vPY of 20 with a factor of 0.1 gives
      // an offset of 2. The text alone picks the figure, so "Vpz" takes vPZ under either key.
      if (text == "Vpy") offset = sec.vPY * scale;
      else if (text == "Vpz") offset = sec.vPZ * scale;
      else offset = v.toDouble();
    } else {
      // A plain number is taken as it is, without the scale factor.
      offset = v.toDouble();
    }
    (alongY ? o.member->offsetY : o.member->offsetZ) = offset;
  }
  // The owner a fit line is given makes it the connection's, deleted with what the connection generated.
  // A drill given an owner likewise: it goes when its connection regenerates, so a rebuild never doubles it.
  const bool ownerKey = (a.group == "ZELM_FITLINE_A_DEFINE" && a.key == "ZELM_FITLINE_P_OWNER") ||
                        (a.group == "ZELM_DRILL_A_DEFINE" && a.key == "ZELM_DRILL_P_OWNER");
  // The owner is kept twice, as the stored attribute and in the machining's own field. Storing the
  // attribute left the list open, as an element was handed out for writing; edit() changes the
  // field and settles the list again.
  if (ownerKey && o.activeMachining >= 0 &&
      o.activeMachining < static_cast<int32_t>(o.machinings.size()))
    o.machinings.edit(static_cast<std::size_t>(o.activeMachining),
                      [owner = toVariant(value).toLong()](Machining& m) { m.owner = owner; });
}

int32_t ZeLMAttributeGroupImpl::GetInteger(const com::Variant& key, int32_t index) {
  HOSTSIM_CALL();
  return toVariant(get(key, index)).toLong();
}
double ZeLMAttributeGroupImpl::GetDouble(const com::Variant& key, int32_t index) {
  HOSTSIM_CALL();
  return toVariant(get(key, index)).toDouble();
}
std::string ZeLMAttributeGroupImpl::GetText(const com::Variant& key, int32_t index) {
  HOSTSIM_CALL();
  return toVariant(get(key, index)).toString();
}
com::Variant ZeLMAttributeGroupImpl::GetIndexedValue(const com::Variant& key, int32_t index) {
  HOSTSIM_CALL();
  // No conversion to a fixed type here: the caller gets whatever type the value is held in.
  return toVariant(get(key, index));
}
int32_t ZeLMAttributeGroupImpl::GetValueAt(const com::Variant& key, int32_t index) {
  HOSTSIM_CALL();
  return toVariant(get(key, index)).toLong();
}
com::Variant ZeLMAttributeGroupImpl::GetArray(const com::Variant& key, int32_t index) {
  HOSTSIM_CALL();
  com::Variant v = toVariant(get(key, index));
  // Points, lists and matrices pass; a single number or text is a type mismatch, not an array of
  // one.
  if (!v.isArray()) throw com::ComError::typeMismatch();
  return v;
}

int32_t ZeLMAttributeGroupImpl::ValueCount(const com::Variant& key) {
  HOSTSIM_CALL();
  const AttrAddress a = address(key, -1);
  const hostsim::Object& o = target_.read();
  if (auto n = recordCount(*target_.host, o, a)) return *n;
  for (const auto& p : target_.host->model().providers())
    if (p.count)
      if (auto n = p.count(target_.host->model(), o, a)) return *n;
  const auto* values = storedValues(o, a);
  // A key never stored counts as 0, where get would fail. Entries that hold no value are counted
  // too, so a count of 3 does not promise three readable values.
  return values ? static_cast<int32_t>(values->size()) : 0;
}

void ZeLMAttributeGroupImpl::SetInteger(const com::Variant& key, int32_t value, int32_t index) {
  HOSTSIM_CALL();
  set(key, index, value);
}
void ZeLMAttributeGroupImpl::SetDouble(const com::Variant& key, double value, int32_t index) {
  HOSTSIM_CALL();
  set(key, index, value);
}
void ZeLMAttributeGroupImpl::SetPoint(const com::Variant& key, const com::Variant& point, int32_t index) {
  HOSTSIM_CALL();
  // Any array passes, not only a point: fromVariant turns three numbers into a Point3, another
  // length into a list and two dimensions into a matrix.
  if (!point.isArray()) throw com::ComError::typeMismatch();
  set(key, index, fromVariant(point));
}
void ZeLMAttributeGroupImpl::SetValue(const com::Variant& key, const std::string& text, int32_t index) {
  HOSTSIM_CALL();
  set(key, index, text);
}
// An id is stored as a plain int32_t, the same as SetInteger would store it.
void ZeLMAttributeGroupImpl::SetObjectId(const com::Variant& key, int32_t id, int32_t index) {
  HOSTSIM_CALL();
  set(key, index, id);
}

void ZeLMAttributeGroupImpl::SetValueCount(const com::Variant& key, int32_t count) {
  HOSTSIM_CALL();
  // Refused before write() is called, so a negative count never opens the object for a change.
  if (count < 0) throwInvalidArg("negative value count");
  const AttrAddress a = address(key, -1);
  hostsim::Object& o = target_.write();
  // Providers see a count as a write to the key with "#COUNT" added, with the count as its value,
  // so they can tell it from a write of the value itself.
  for (const auto& p : target_.host->model().providers())
    if (p.write && p.write(target_.host->model(), o, AttrAddress{a.group, a.groupIndex, a.key + "#COUNT", -1},
                           static_cast<int32_t>(count)))
      return;
  // A smaller count drops values from the end, a larger one adds entries with no value given yet.
  // A count of 0 keeps the key with an empty list.
  storedValuesForWrite(o, a).resize(static_cast<std::size_t>(count));
}

}  // namespace hostsim
