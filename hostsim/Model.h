#pragma once
// The host's model database: every object with its id, host class, attribute groups and typed record, the
// connection records, the stored type defaults and settings, and the change journal behind undo.
//
// One store, many views: the attribute protocol, the structure service and the part geometry all read and write
// the records held here. Every change to an object goes through `edit`/`create`/`erase`, so the journal can put
// the model back exactly as it was before an undo group.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "host/Types.h"
#include "hostsim/Boxed.h"
#include "hostsim/SharedList.h"
#include "hostsim/StoredParameters.h"
#include "platform/com/Variant.h"

namespace hostsim {

using host::Point3;

// A 2-D array of doubles as the attribute protocol hands it out: [first index][second index].
using AttrMatrix = std::vector<std::vector<double>>;

// One attribute value: Long, Double, text, point, 1-D or 2-D array of doubles; monostate = not set.
using AttrValue = std::variant<std::monostate, int32_t, double, std::string, Point3, std::vector<double>, AttrMatrix>;

// The values of one group: key -> values (index −1 is the single value, element 0; 0..n−1 the values of a
// multi-valued key). Numeric keys of groups 99/101 are held as "#1", "#2", …
struct AttrGroup {
  std::map<std::string, std::vector<AttrValue>> values;
  bool operator==(const AttrGroup&) const = default;
};

// The groups of one object: group key -> repeated groups (index −1 is element 0). Numeric group keys as "#99".
struct AttrSet {
  std::map<std::string, std::vector<AttrGroup>> groups;
  bool operator==(const AttrSet&) const = default;
};

// What a model object is; decides its host class name and attribute kind code.
enum class ObjectType : int16_t {
  Member = 1,       // scene member (beam, column): "ZeLMMdlProfile"
  ProfilePart = 2,  // profile part created by a connection (cleat, stiffener angle): "ZeLMMdlProfile"
  Plate = 3,        // "ZeLMMdlPlate"
  BoltGroup = 4,    // "ZeLMMdlBoltGroup"
  Weld = 5,         // "ZeLMMdlWeld"
  Connection = 6,   // "ZeLMMdlConnection"
  Entity = 7,       // drawing entity without model meaning (UCS, temporary line): "PvexEntity"
};

// The host class name the model reports for an object type ("ZeLMMdlProfile", …).
std::string defaultClassName(ObjectType type);
// The attribute kind code of an object type: 1 profile/part, 3 plate, 5 connection, 7 weld, 0 other.
int16_t attributeKindCode(ObjectType type);

// Where a plate folded into an angle lies. Leg 0 is the leg at whose free edge the plate was created, leg 1 the
// other. Each leg's outer face starts at the heel line (where the two outer faces meet) and runs along its direction
// for its length; its material lies on the side its inward normal points to, one thickness deep. The width is laid
// along `across`, centred on `heel`.
struct FoldRecord {
  struct Leg {
    Point3 direction{};  // unit, from the heel line towards the free edge
    Point3 inward{};     // unit, from the outer face into the plate
    double length = 0.0;
    bool operator==(const Leg&) const = default;
  };
  Point3 heel{};         // the heel line's point in the middle of the width
  Point3 across{};       // unit, along the heel line
  double width = 0.0;
  double thickness = 0.0;
  double radius = 0.0;   // inner bend radius as given; the legs are bodies up to the bend
  double opening = 0.0;  // angle between the legs, radians
  Leg legs[2];
  bool operator==(const FoldRecord&) const = default;
};

// A member or profile part: a section extruded from start to end (bulge ≠ 0: an arc).
struct MemberRecord {
  std::string section;            // catalogue name
  Point3 start{};                 // definition points, world
  Point3 end{};
  std::optional<Point3> localZ;   // given local z; none: the default rule (world Z made perpendicular to x)
  double rotation = 0.0;          // radians about the axis, applied to the local z
  double bulge = 0.0;             // 0 straight
  double offsetY = 0.0;           // reference line moved in the part's y/z (SetProfileOffsets)
  double offsetZ = 0.0;
  std::vector<Point3> path;       // definition path of a folded angle (its mid-plane: free edge, bend, free edge)
  std::optional<FoldRecord> fold; // a plate folded into an angle: its legs (the record's axis is leg 0's)
  std::map<std::string, double> extra;  // further numbers a creator records (bend radius, leg lengths, …)
  bool operator==(const MemberRecord&) const = default;
};

// A plate: origin, in-plane direction, normal, length along the direction, width, thickness; optional contour.
struct PlateRecord {
  Point3 origin{};
  Point3 direction{1, 0, 0};
  Point3 normal{0, 0, 1};
  double length = 0.0;
  double width = 0.0;
  double thickness = 0.0;
  // A contour plate: its outline in its own frame (x, y; z 0), origin `origin`, x `direction`, z `normal`, the
  // thickness on its +z side. Empty: a box plate centred on `origin`.
  std::vector<Point3> contour;
  std::optional<int32_t> partIndex;  // the part number CreatePlate was given
  bool operator==(const PlateRecord&) const = default;
};

// A member built from plates, as the host keeps it on its built-up record ("…PrsColumn…" or "…PrsBeam…"): the axis
// and frame as a member's (MemberRecord's rule), the outline of its plates as an I-section in model units, and its
// plates (the record's created parts): 0 the lower flange (−z), 1 the upper flange (+z), then the web plates along
// the axis, one or, with a divided web, two.
struct BuiltUpRecord {
  bool beam = false;              // a beam (build kind 4), else a column (2)
  Point3 start{};
  Point3 end{};
  std::optional<Point3> localZ;
  double rotation = 0.0;          // radians about the axis, applied to the local z
  double h = 0.0;                 // depth along local z
  double b = 0.0;                 // flange width along local y
  double tw = 0.0;                // web thickness
  double tf = 0.0;                // flange thickness
  std::optional<double> webSplit; // a divided web: where along the axis (from the start) the first web plate ends
  std::vector<int32_t> plates;
  bool operator==(const BuiltUpRecord&) const = default;
};

// A bolt group as laid out by the structure service.
struct BoltGroupRecord {
  std::string definition;          // bolt data text, e.g. "M16 8.8"
  double diameter = 0.0;
  std::string grade;
  double holeDiameter = 0.0;
  double slotLength = 0.0;
  double slotRotation = 0.0;
  int32_t code = 0;
  int32_t listId = 0;
  std::vector<int32_t> parts;
  Point3 origin{};
  Point3 axis{};
  Point3 direction{};
  std::vector<Point3> positions;
  bool operator==(const BoltGroupRecord&) const = default;
};

// A weld between two parts.
struct WeldRecord {
  std::string creator;             // "CreateWeld", "CreateWeldAlongPoints", …
  int32_t master = 0;
  int32_t slave = 0;
  int32_t type = 0;
  double thickness = 0.0;
  int32_t flag = 0;
  int32_t index = 0;
  std::vector<Point3> points;
  bool operator==(const WeldRecord&) const = default;
};

// A connection record: the model object of one connection.
struct ConnectionRecord {
  std::string name;                // "C_TEST" or the type's own
  std::string typeKey;             // "Tarnovell#TarnovellBBW"
  Point3 origin{};
  std::vector<int32_t> members;    // attach order: 0 main, 1 secondary, 2 second secondary
  std::vector<int32_t> generated;  // parts, bolt groups, welds the record generated (added or created in session)
  StoredParameters parameters;     // stored parameter set, id -> value
  std::vector<com::Variant> dimensionSnapshot;
  int32_t layoutVersion = 0;
  int32_t mode = 0;                // SetConnectionMode
  bool finished = false;
  int32_t passes = 0;              // regeneration passes counted on this record
};

// What a fit, a plane cut of a member's end or an extension does to the member: one end of the member is moved
// along its design axis to `at` (the design frame's x). A fit sets that end there; an extension only lengthens the
// member, so it moves the end only when `at` lies beyond it.
struct EndFit {
  int32_t end = 1;                 // 0 the start, 1 the end
  double at = 0.0;                 // where the design axis meets the plane, as a distance along it from the start
  bool extension = false;
  // A cut by a contour: it only trims, so the end stands at the innermost of its fits and such cuts.
  bool trim = false;
  std::vector<Point3> polygon;     // the cut face: the design body's outline in the plane, world
  // The corners a cope takes off the end: the material beyond `x` towards the fitted end whose coordinate along the
  // frame's axis `axis` (1 y, 2 z) lies beyond `bound` on the side of `sign` (+1 above, −1 below). Frame of the
  // member's design, so that they stand with the member however its fits move its end.
  struct Cope {
    int32_t end = 1;               // the end it takes its corners off: 0 the start, 1 the end
    double x = 0.0;
    int32_t axis = 2;
    double sign = 1.0;
    double bound = 0.0;
    // Where the main flange's edge it stops at is not square to the member (a secondary turned in plan or sloped),
    // the cope's end follows it: at (y, z) of the member's frame it stands at x + slopeY·y + slopeZ·z.
    double slopeY = 0.0;
    double slopeZ = 0.0;
    std::vector<Point3> outline;   // the notch in the member's web plane, world: what the dump shows
    bool operator==(const Cope&) const = default;
  };
  std::vector<Cope> copes;
  bool operator==(const EndFit&) const = default;
};

// A machining or recorded cut of a part: drill, fit line, fit by object, or a structure-service cut kept with
// its arguments. Its attribute groups are what the machining list shows while it is selected.
struct Machining {
  std::string kindKey;             // "ZELM_DRILL_OBJ", "ZELM_FITLINE_OBJ", "ZELM_FITOBJ_OBJ", "ZELM_CUT_OBJ", …
  int32_t owner = 0;               // owning connection, 0 none
  std::string operation;           // the host operation that made it, when one did
  std::vector<AttrValue> arguments;
  AttrSet attributes;
  std::optional<EndFit> fit;       // set when it moves an end of the member
  // When it was made, in the model's machining sequence: a regeneration pass rolls back what came after its Begin.
  uint64_t serial = 0;
  bool operator==(const Machining&) const = default;
};

// What the geometry of a member was last worked out from and came to (see memberGeometry): kept beside the object,
// it is looked at only after its inputs were compared with the object's present ones.
struct GeometryMemo;
struct GeometryMemoDelete {
  void operator()(GeometryMemo* m) const;
};
// The memo slot of an object: a copy of the object (an undo image, a copy handed out) starts without one, and one put
// back by an undo takes the slot of the image (none), so a memo only ever lives with the object it was made for.
class GeometryMemoSlot {
 public:
  GeometryMemoSlot() = default;
  GeometryMemoSlot(const GeometryMemoSlot&) {}
  GeometryMemoSlot(GeometryMemoSlot&&) noexcept {}
  GeometryMemoSlot& operator=(const GeometryMemoSlot&) {
    p.reset();
    return *this;
  }
  GeometryMemoSlot& operator=(GeometryMemoSlot&&) noexcept {
    p.reset();
    return *this;
  }
  std::unique_ptr<GeometryMemo, GeometryMemoDelete> p;
};

// Whether the fields of an object may still change without the model seeing it: 0 while the object is open (an edit
// reference handed out for it may still be written, see Model), else the number the model gave it when it was last
// closed, a number never given before. A geometry kept with the object (see GeometryMemo) that was confirmed against
// the record while the object held a number holds while it holds the same number. A copy of an object (an undo
// image, an object an undo puts back, a copy handed out) is open: it carries no number of the original.
class GeometryStamp {
 public:
  GeometryStamp() = default;
  GeometryStamp(const GeometryStamp&) {}
  GeometryStamp& operator=(const GeometryStamp&) {
    value_ = 0;
    return *this;
  }
  uint64_t value() const { return value_; }
  bool open() const { return value_ == 0; }

 private:
  friend class Model;
  uint64_t value_ = 0;
};

// One model object.
struct Object {
  int32_t id = 0;
  ObjectType type = ObjectType::Entity;
  bool highlighted = false;        // beside the type, where it takes no room of its own
  std::string className;           // host class ("ZeLMMdlProfile", …), compared case-sensitively by callers
  std::string kindKey;             // attribute-set kind key ("ZELM_USEROBJ_OBJ" for user objects), may be empty
  int32_t owner = 0;               // connection that generated it, 0 none
  std::string family;
  std::string material;
  AttrSet attributes;              // free attributes; record facts are served from the records below
  SharedList<Machining> machinings;  // shared with the undo images taken of the object, see SharedList
  int32_t activeMachining = -1;
  // The positions in `machinings` of those that move an end (fits, extensions, trims), as they stood at
  // machinings.version() == fitIndexVersion: a member that many connections drill has a few of these among many
  // holes, and its fitted span is read on every geometry query. Worked out again when the version differs (see
  // fitPositions); an image of the object carries the index of its own list. kNoFitIndex: the index was worked out
  // while an element of the list was out for writing, and is not to be reused.
  static constexpr uint64_t kNoFitIndex = ~uint64_t{0};
  mutable uint64_t fitIndexVersion = 0;
  mutable std::vector<uint32_t> fitIndex;
  mutable GeometryMemoSlot geometryMemo;
  GeometryStamp geometryStamp;
  // The stretch of the undo journal (see Model) in which the object's before-image was last taken, 0 none: a change
  // within the same stretch takes no second image.
  uint64_t imagedIn = 0;
  // Its record, at most one of them.
  Boxed<MemberRecord> member;
  Boxed<PlateRecord> plate;
  Boxed<BoltGroupRecord> bolts;
  Boxed<WeldRecord> weld;
  Boxed<ConnectionRecord> connection;
  Boxed<BuiltUpRecord> builtUp;  // on a built-up record: the member it stands for
};

// Stored defaults of one connection type (keyed by the type key given to InitForType).
struct TypeDefaults {
  bool saved = false;                                  // a parameter set was saved
  std::map<int32_t, com::Variant> parameters;
  std::map<int32_t, std::map<std::string, com::Variant>> boltDefinitions;  // by bolt index, field -> value
  std::optional<std::vector<com::Variant>> dimensionSnapshot;
};

// Where an attribute value lives, as the attribute protocol addresses it.
struct AttrAddress {
  std::string group;   // group key ("ZELM_PRF_A_DEFINE", "#99")
  int32_t groupIndex;  // −1 or the index of a repeated group
  std::string key;     // value key ("ZELM_PRF_P_SPOINT", "#1")
  int32_t index;       // −1 or the index of a multi-valued key
};

// The model's system variables by name ("MEASUREMENT", …): a map, read and written like one. The units are asked on
// every geometry query, so the holder remembers where the "MEASUREMENT" entry lies (a map's entry stays where it is
// until it is erased); any change of which entries exist forgets it. The value is always read from the entry itself,
// so a write through a reference to it is seen at once.
class SystemVariables {
 public:
  using Map = std::map<std::string, com::Variant, std::less<>>;
  using iterator = Map::iterator;
  using const_iterator = Map::const_iterator;

  SystemVariables() = default;
  SystemVariables(const SystemVariables& o) : map_(o.map_) {}
  SystemVariables& operator=(const SystemVariables& o) {
    map_ = o.map_;
    forget();
    return *this;
  }

  iterator begin() { return map_.begin(); }
  iterator end() { return map_.end(); }
  const_iterator begin() const { return map_.begin(); }
  const_iterator end() const { return map_.end(); }
  iterator find(std::string_view name) { return map_.find(name); }
  const_iterator find(std::string_view name) const { return map_.find(name); }
  bool contains(std::string_view name) const { return map_.find(name) != map_.end(); }
  std::size_t size() const { return map_.size(); }
  bool empty() const { return map_.empty(); }
  com::Variant& operator[](const std::string& name) {
    auto it = map_.find(name);
    if (it != map_.end()) return it->second;
    forget();
    return map_[name];
  }
  std::size_t erase(std::string_view name) {
    auto it = map_.find(name);
    if (it == map_.end()) return 0;
    forget();
    map_.erase(it);
    return 1;
  }
  void clear() {
    forget();
    map_.clear();
  }

  // The "MEASUREMENT" entry, or nullptr when there is none.
  const com::Variant* measurement() const {
    if (!measurementKnown_) {
      auto it = map_.find(std::string_view("MEASUREMENT"));
      measurement_ = it == map_.end() ? nullptr : &it->second;
      measurementKnown_ = true;
    }
    return measurement_;
  }

 private:
  void forget() { measurementKnown_ = false; }
  Map map_;
  mutable const com::Variant* measurement_ = nullptr;
  mutable bool measurementKnown_ = false;
};

class Model;

// A computed view of an attribute: answers the values that a record holds (or the host computes) instead of the
// free attribute store. A reader returns nullopt when it does not serve the address; `count` likewise.
struct AttrProvider {
  std::function<std::optional<AttrValue>(const Model&, const Object&, const AttrAddress&)> read;
  // Number of values under a key (ValueCount); nullopt: not served.
  std::function<std::optional<int32_t>(const Model&, const Object&, const AttrAddress&)> count;
  // Handles a write; true when served (the free store is then not written).
  std::function<bool(Model&, Object&, const AttrAddress&, const AttrValue&)> write;
};

class Model {
 public:
  Model() = default;
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  // ---- objects ----
  // Creates an object with the next id (positive, sequential, never reused, not even after undo). The reference is
  // used as one from `edit` is.
  Object& create(ObjectType type, std::string className = {});
  // The live object with this id, or nullptr.
  const Object* find(int32_t id) const { return slot(id); }
  bool isLive(int32_t id) const { return find(id) != nullptr; }
  // The live object; throws com::ComError(E_INVALIDARG) for an unknown id.
  const Object& get(int32_t id) const {
    if (const Object* o = slot(id)) return *o;
    throwNoObject(id);
  }
  // The live object for change; records its state in the open undo group first. Throws like `get`.
  // The reference is used only within the undo group it was taken in, or, taken outside any group, within the stretch
  // of changes outside groups it was taken in (until the next group opens, an undo, or the history is cleared): a
  // write after that would escape undo, whose before-image was taken here. The object is open until then (see
  // GeometryStamp), and what is kept of its geometry is checked against its fields on every query.
  Object& edit(int32_t id);
  // What of an object may change without changing what its geometry is worked out from: its machinings (a fit moves
  // an end, but fits are read afresh on every query) and which of them is active. Recorded for undo as `edit` does;
  // the object is not opened. Throws like `get`.
  struct MachiningsEdit {
    SharedList<Machining>& machinings;
    int32_t& activeMachining;
  };
  MachiningsEdit editMachinings(int32_t id);
  // Deletes the object; throws like `get`.
  void erase(int32_t id);
  // Live ids in ascending order, optionally of one type.
  std::vector<int32_t> ids() const;
  std::vector<int32_t> ids(ObjectType type) const;
  int32_t lastId() const { return nextId_ - 1; }
  // The next number of the machining sequence (never reused, not even after undo).
  uint64_t nextMachiningSerial() { return ++machiningSerial_; }
  uint64_t lastMachiningSerial() const { return machiningSerial_; }

  // ---- convenience for typed records ----
  int32_t createMember(const MemberRecord& record, ObjectType type = ObjectType::Member);
  int32_t createConnection(const std::string& name, const std::string& typeKey, const Point3& origin);
  // The connection record of a live connection; throws com::ComError(E_INVALIDARG) otherwise.
  const ConnectionRecord& connection(int32_t idc) const {
    const Object& o = get(idc);
    if (!o.connection) throwNoConnection(idc);
    return *o.connection;
  }
  ConnectionRecord& editConnection(int32_t idc);
  const MemberRecord& member(int32_t id) const;

  // The live objects that hold a machining (drill, fit, cut, …) owned by the connection `idc`, in ascending order:
  // what clearing a connection visits, so that its cost follows what the connection made, not the model's size.
  std::vector<int32_t> objectsMachinedBy(int32_t idc) const;
  // The live connections whose member list or generated list holds `id`, in ascending order.
  std::vector<int32_t> connectionsReferencing(int32_t id) const;

  // ---- attribute views ----
  void addProvider(AttrProvider provider) { providers_.push_back(std::move(provider)); }
  const std::vector<AttrProvider>& providers() const { return providers_; }

  // ---- undo journal ----
  // Every change is journaled. Changes made while no group is open are a step of their own, which ends when the next
  // group opens or an undo is asked for.
  // Opens an undo group; groups nest, only the outermost one is a unit of undo.
  void beginUndoGroup();
  // Closes the innermost open group; ignored when none is open.
  void endUndoGroup();
  int undoDepth() const { return depth_; }
  // Closed groups (changes outside any group count once the next group opens).
  std::size_t closedUndoGroups() const { return closed_.size(); }
  bool hasChangesOutsideGroups() const { return !loose_.empty(); }
  // Undoes the last step — the changes made outside any group since the last group, else the last closed group:
  // every object it created, changed or deleted is put back exactly as it was before. False when there is none.
  bool undoLastGroup();
  // Forgets every step: the model as it stands is the model as opened (a scene just built), with nothing to undo.
  void clearUndoHistory();
  // The host keeps this many undo steps; the oldest is forgotten when a newer one closes.
  static constexpr std::size_t kUndoSteps = 100;

  // A point inside the open undo group to roll back to: a failed step of a command is taken back without undoing
  // what the command did before it. Valid until the group closes.
  struct Savepoint {
    uint64_t group = 0;       // which group it was taken in
    std::size_t entries = 0;  // how many before-images the group held then
  };
  // Marks the present state of the open group; throws com::ComError(E_FAIL) when no group is open.
  Savepoint savepoint();
  // Puts every object changed, created or deleted since the savepoint back as it was then; the group stays open
  // with what came before the savepoint. False (nothing done) when the savepoint's group is no longer open.
  bool rollbackTo(const Savepoint& savepoint);
  // Bytes held by the undo steps' before-images (an estimate, for measurements).
  std::size_t journalBytes() const;

  // ---- settings and stored data outside the journal (not undone) ----
  SystemVariables systemVariables;   // "MEASUREMENT", …
  std::string designCode;
  std::optional<std::pair<double, double>> dialogPosition;
  std::map<std::string, TypeDefaults> typeDefaults;

 private:
  // Before-images of one undo group, in the order they were taken: id -> the object as it was (null: did not
  // exist). An object gets one image per stretch between savepoints, the first time it changes in that stretch;
  // putting the images back from the last to the first leaves each object as it was when the group opened (should an
  // object get a second image in a stretch, the first still wins).
  struct Journal {
    std::vector<std::pair<int32_t, std::unique_ptr<Object>>> entries;
    // The stretch since the group opened or the last savepoint: a number never given before, which an object imaged
    // in it carries (Object::imagedIn). 0: none given yet.
    uint64_t stretch = 0;
    bool empty() const { return entries.empty(); }
    void clear() {
      entries.clear();
      stretch = 0;
    }
  };
  // The journal changes go to now, nullptr while an undo puts objects back outside any group.
  Journal* journaling();
  void remember(int32_t id);
  // A copy of `o` for the journal, made in a block an earlier image left behind when there is one.
  std::unique_ptr<Object> imageOf(const Object& o);
  // Keeps a before-image that is done with for a later copy (up to a few; the rest are freed).
  void recycle(std::unique_ptr<Object> image);
  void closeLooseChanges();
  void close(Journal&& journal);
  // Puts back the images of `journal` from its end down to `keep` entries, newest first, and drops them.
  void restore(Journal& journal, std::size_t keep);
  void touched(int32_t id) const;
  // The live object, recorded for undo and noted as changed, as edit and editMachinings take it.
  Object& changing(int32_t id);
  // Makes the object open (see GeometryStamp) until the stretch of changes it is in ends.
  void opened(Object& o, int32_t id) {
    if (o.geometryStamp.value_ == 0) return;
    o.geometryStamp.value_ = 0;
    openObjects_.push_back(id);
  }
  // Ends the stretch in which edit references may be written (the outermost group closed, the changes outside groups
  // ended, an undo made outside groups, the history cleared): every open object gets a number never given before.
  void closeOpenObjects();
  // The failures of the lookups above, kept out of line.
  [[noreturn]] static void throwNoObject(int32_t id);
  [[noreturn]] static void throwNoConnection(int32_t idc);
  // Brings one of the indexes below up to date: the machinings' owners (what a pass's clear asks, several times per
  // command) or the connections' lists (asked seldom: their changes wait and are taken together, so parts made and
  // dropped again in between never reach the index).
  void refreshMachiningIndex() const;
  void refreshReferenceIndex() const;

  // The objects by id (ids are sequential and never reused): slot 0 and the slots of deleted objects are empty. An
  // object keeps its address while it lives, also when an undo puts its earlier state back.
  std::vector<std::unique_ptr<Object>> slots_;
  std::size_t live_ = 0;
  Object* slot(int32_t id) const {
    return id > 0 && static_cast<std::size_t>(id) < slots_.size() ? slots_[static_cast<std::size_t>(id)].get() : nullptr;
  }
  int32_t nextId_ = 1;
  uint64_t machiningSerial_ = 0;
  std::vector<AttrProvider> providers_;
  int depth_ = 0;
  Journal open_;
  uint64_t openSerial_ = 0;  // counts the groups opened, so a savepoint knows its own
  Journal loose_;            // changes made outside any group since the last one
  std::deque<Journal> closed_;
  bool restoring_ = false;
  uint64_t stretches_ = 0;  // the last stretch number given
  // The open objects (every live object whose stamp is 0 is listed; an id may be listed twice), and the last number
  // given to closed ones.
  std::vector<int32_t> openObjects_;
  uint64_t stamps_ = 0;
  // Images done with (the oldest undo step forgotten, an image put back), kept to copy the next images into: a copy
  // into an object of the same kind reuses its blocks (texts, attribute maps, the record's box) instead of allocating.
  std::vector<std::unique_ptr<Object>> spareImages_;
  static constexpr std::size_t kSpareImages = 64;

  // Which objects carry machinings of which connection, and which connections list which objects as members or as
  // generated. Kept up to date lazily: every object created, changed, deleted or put back is noted as stale (once
  // until it is looked at), and the stale ones are looked at again when the index is asked. The lists of ids are
  // sorted and short (a connection machines a few objects; a member that many connections share is the longest), so
  // a vector serves them with one block each.
  struct Indexed {
    std::vector<int32_t> machines;     // connection: the objects carrying its machinings
    std::vector<int32_t> owners;       // object: the connections it is indexed under in `machines`
    std::vector<int32_t> referencing;  // object: the connections listing it
    std::vector<int32_t> refs;         // connection: the objects it is indexed under in `referencing`
    bool staleOwners = false;
    bool staleRefs = false;
  };
  // An id's entry. The ids given so far are kept in blocks by id, which never move, so neither a large model nor one
  // that grows pays for rehashing or a lookup's misses; any other number (an owner or a listed object written as an
  // attribute) is kept aside until an object gets that id.
  Indexed& indexed(int32_t id) const;
  // The entry of an id if it has one, for a question that must not add any.
  const Indexed* lookIndexed(int32_t id) const;
  static constexpr int kIndexedBlockBits = 10;
  mutable std::vector<std::unique_ptr<Indexed[]>> indexed_;
  mutable std::unordered_map<int32_t, Indexed> strays_;
  mutable std::vector<int32_t> staleOwners_;
  mutable std::vector<int32_t> staleRefs_;
};

}  // namespace hostsim

namespace hostsim {
// The host's failures, thrown as com::ComError with E_INVALIDARG (bad input) or E_FAIL (the operation cannot be
// done now), and E_NOTIMPL for a service this host does not offer yet.
[[noreturn]] void throwInvalidArg(const std::string& what);
[[noreturn]] void throwFail(const std::string& what);
[[noreturn]] void throwNotImpl(const std::string& what);
}  // namespace hostsim
