/*
 * Replays the host calls of one library Update without running the library. On first use record()
 * runs the library once on a one-pair model, with RecordingApplication in place of the host's
 * application; the factory, project, structure service and utilities it hands out do the host's
 * work and note the arguments in one shared Recording. bareUpdate() then makes the noted calls on
 * a connection of another model, turning roles back into ids and moving points by that pair's
 * offset. A noted call keeps its place in the list, because cleats are referred to by their index.
 */
#include "bench/BareHostBaseline.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/PvexApplication.h"
#include "host/PvexDocument.h"
#include "host/ZeLMAttributeGroup.h"
#include "host/ZeLMAttributeSet.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMModelDatabase.h"
#include "host/ZeLMObjectData.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMRegenSession.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "hostsim/DorvApplicationImpl.h"
#include "hostsim/DorvProjectImpl.h"
#include "hostsim/ZeLMConnectionUtilsImpl.h"
#include "hostsim/ZeLMParamSetImpl.h"
#include "hostsim/ZeLMServiceFactoryImpl.h"
#include "hostsim/ZeLMStructureServiceImpl.h"

namespace bench {

namespace {

using Calls = BareHostCalls;

// What the recording host objects note, and the ids of the reference pair to give as roles.
struct Recording {
  // Filled during the library's run and copied out by record() at its end.
  Calls calls;
  // Both must be set before the run starts, since role() compares each id it is given with them.
  int32_t main = 0, secondary = 0;
  // Runs in step with calls.cleats: the id at index i belongs to the cleat noted at index i, and
  // that index is the cleat's role.
  std::vector<int32_t> cleatIds;
  // The registrations of each parameter set the library made: id -> default and unit.
  struct Registered {
    com::Variant defaultValue;
    std::string unit;
  };
  // Set at the first read of stored values. It sits here and not in RecordingUtils because each
  // NewConnectionUtils call makes a new object, and only one read is to be noted.
  bool read = false;

  // Turns an id of the recorded model into a role that holds in other models too. With cleat ids
  // 41 and 42 noted, 42 gives 1, while the main member gives -1. An id that is neither a member
  // nor a noted cleat throws, so no call is noted that could not be replayed.
  int32_t role(int32_t id) const {
    if (id == main) return Calls::kMain;
    if (id == secondary) return Calls::kSecondary;
    auto it = std::find(cleatIds.begin(), cleatIds.end(), id);
    if (it == cleatIds.end())
      throw std::runtime_error("the baseline knows no part " + std::to_string(id) + " the library passed");
    return static_cast<int32_t>(it - cleatIds.begin());
  }
  // Takes cleat ids only: the role of a main or secondary member is negative, becomes a huge index
  // in the cast, and at() throws std::out_of_range.
  Calls::Cleat& cleat(int32_t id) { return calls.cleats.at(static_cast<std::size_t>(role(id))); }
};

// Passes each call on to the host's implementation and notes its arguments with ids as roles. The
// connection id is not noted, as bareUpdate() gives its own.
class RecordingStructure : public hostsim::ZeLMStructureServiceImpl {
 public:
  RecordingStructure(hostsim::Host& host, Recording& r) : ZeLMStructureServiceImpl(host), r_(r) {}

  int32_t CreateProfilePart(const std::string& section, const host::Point3& origin, const host::Vector3& orient,
                            const host::Vector3& axisDir, double length, int32_t family, const std::string& material,
                            int32_t partIndex) override {
    // The host has to make the part first, because its id is what later calls name it by.
    const int32_t id = ZeLMStructureServiceImpl::CreateProfilePart(section, origin, orient, axisDir, length, family,
                                                                   material, partIndex);
    // The two push_backs belong together; one without the other would shift the roles of all later
    // cleats. The two empty values at the end are the offsets and the family name, filled only if
    // their setters are called.
    r_.cleatIds.push_back(id);
    r_.calls.cleats.push_back({section, origin, orient, axisDir, length, family, material, partIndex, {}, {}});
    return id;
  }
  void SetProfileOffsets(int32_t partId, double offY, double offZ) override {
    ZeLMStructureServiceImpl::SetProfileOffsets(partId, offY, offZ);
    r_.cleat(partId).offsets = std::array<double, 2>{offY, offZ};
  }
  void SetPartFamily(int32_t partId, const std::string& family) override {
    ZeLMStructureServiceImpl::SetPartFamily(partId, family);
    r_.cleat(partId).familyName = family;
  }
  void FitSecondaryToMain(int32_t secId, int32_t mainId, int32_t idc, const std::vector<com::Variant>& args) override {
    ZeLMStructureServiceImpl::FitSecondaryToMain(secId, mainId, idc, args);
    // A single cope is kept, so a second call would replace the first.
    r_.calls.cope = Calls::Cope{r_.role(secId), r_.role(mainId), args};
  }
  int32_t CreateBoltGroup(std::shared_ptr<host::ZeLMBoltDefinition> def, const std::vector<int32_t>& parts,
                          const std::vector<double>& l1, const std::vector<double>& l2, int32_t k1, int32_t k2,
                          const host::Point3& origin, const host::Vector3& axis, const host::Vector3& dir, int32_t idc,
                          int32_t code, double slotLength, double slotRotation, double holeDiameter,
                          int32_t listId) override {
    Calls::BoltGroup g;
    if (!def) throw std::runtime_error("the library made a bolt group without a bolt definition");
    // The values are copied out of the definition now, since the caller may change the same object
    // before its next group, as bareUpdate() does with its own.
    g.diameter = def->Diameter();
    g.grade = def->Grade();
    // The cleats of a group must have been created through this recorder already, or role()
    // throws.
    for (int32_t p : parts) g.parts.push_back(r_.role(p));
    g.l1 = l1;
    g.l2 = l2;
    g.k1 = k1;
    g.k2 = k2;
    g.origin = origin;
    g.axis = axis;
    g.direction = dir;
    g.code = code;
    g.slotLength = slotLength;
    g.slotRotation = slotRotation;
    g.holeDiameter = holeDiameter;
    g.listId = listId;
    r_.calls.boltGroups.push_back(std::move(g));
    // Comes last because it moves the definition away, which the lines above still read.
    return ZeLMStructureServiceImpl::CreateBoltGroup(std::move(def), parts, l1, l2, k1, k2, origin, axis, dir, idc,
                                                     code, slotLength, slotRotation, holeDiameter, listId);
  }
  void StoreDimensionSnapshot(const std::vector<double>& values, int32_t idc) override {
    ZeLMStructureServiceImpl::StoreDimensionSnapshot(values, idc);
    r_.calls.snapshot = values;
  }

 private:
  Recording& r_;
};

// Notes the end fit. The application makes a new project on each request, so the note goes to the
// shared Recording and not into this object.
class RecordingProject : public hostsim::DorvProjectImpl {
 public:
  RecordingProject(hostsim::Host& host, Recording& r) : DorvProjectImpl(&host), r_(r) {}
  void FitMemberEndToPlane(const host::Point3& point, const host::Point3& normal, int32_t memberId,
                           int16_t endSelector, int32_t& result) override {
    DorvProjectImpl::FitMemberEndToPlane(point, normal, memberId, endSelector, result);
    r_.calls.fit = Calls::EndFit{point, normal, r_.role(memberId), endSelector};
  }

 private:
  Recording& r_;
};

// Keeps each registration's default and unit beside the host's own handling, so that
// RecordingUtils can look them up by id when the read comes.
class RecordingParamSet : public hostsim::ZeLMParamSetImpl {
 public:
  RecordingParamSet() = default;
  void Register(const std::shared_ptr<host::ZeLMParamValue>& value, const com::Variant& defaultValue,
                const std::string& unit, int32_t id) override {
    ZeLMParamSetImpl::Register(value, defaultValue, unit, id);
    registered_.emplace_back(id, Recording::Registered{defaultValue, unit});
  }
  const std::vector<std::pair<int32_t, Recording::Registered>>& registered() const { return registered_; }

 private:
  std::vector<std::pair<int32_t, Recording::Registered>> registered_;
};

// Notes the set of the first read of stored values, as it stands when the read comes.
class RecordingUtils : public hostsim::ZeLMConnectionUtilsImpl {
 public:
  // A direction of 0 writes the set back; any other direction reads stored values into it.
  RecordingUtils(hostsim::Host& host, Recording& r) : ZeLMConnectionUtilsImpl(host), r_(r) {}
  com::ObjectPtr ExchangeParameters(int32_t& idc, com::ObjectPtr& set, int16_t dir) override {
    if (dir != 0 && !r_.read) {
      // The cast succeeds only for sets made by RecordingFactory::NewParamSet, the only ones that
      // carry their registrations.
      auto s = std::dynamic_pointer_cast<RecordingParamSet>(set);
      if (!s) throw std::runtime_error("the library read its stored values into a set the baseline did not make");
      // Everything up to the end of this block happens before the host fills the set, so the value
      // type and flag are those the library gave, not what the read may leave.
      r_.read = true;
      for (const auto& [id, value] : s->entries()) {
        Calls::Parameter p;
        p.id = id;
        // The search runs on after a match, so if an id was registered twice the last registration
        // counts.
        for (const auto& [rid, reg] : s->registered())
          if (rid == id) {
            p.defaultValue = reg.defaultValue;
            p.unit = reg.unit;
          }
        p.valueType = value->ValueType();
        p.spacingList = value->SpacingListFlag() != 0;
        r_.calls.parameters.push_back(std::move(p));
      }
    }
    // Compares before the host's write. A value read as 5 and now 7 is noted as written 7; one
    // still 5 leaves written empty, and the replay then leaves it as read.
    if (dir == 0 && r_.read)
      if (auto s = std::dynamic_pointer_cast<RecordingParamSet>(set))
        for (const auto& [id, value] : s->entries())
          for (Calls::Parameter& p : r_.calls.parameters)
            if (p.id == id && value->Value() != read_[id]) p.written = value->Value();
    // The first read also keeps the values as the host filled them in, which the comparison at the
    // write needs. It therefore makes the host call itself and returns early; later reads go
    // straight through.
    if (dir != 0 && read_.empty())
      if (auto s = std::dynamic_pointer_cast<RecordingParamSet>(set)) {
        com::ObjectPtr back = ZeLMConnectionUtilsImpl::ExchangeParameters(idc, set, dir);
        for (const auto& [id, value] : s->entries()) read_[id] = value->Value();
        return back;
      }
    return ZeLMConnectionUtilsImpl::ExchangeParameters(idc, set, dir);
  }

 private:
  Recording& r_;
  // Values by parameter id as they stood just after the first read.
  std::map<int32_t, com::Variant> read_;
};

// Hands out the recording versions of the three services whose calls are noted; whatever else the
// library asks of the factory comes from the host's own.
class RecordingFactory : public hostsim::ZeLMServiceFactoryImpl {
 public:
  RecordingFactory(hostsim::Host& host, Recording& r) : ZeLMServiceFactoryImpl(&host), host_(host), r_(r) {}
  std::shared_ptr<host::ZeLMStructureService> NewStructureService() override {
    return std::make_shared<RecordingStructure>(host_, r_);
  }
  std::shared_ptr<host::ZeLMConnectionUtils> NewConnectionUtils() override {
    return std::make_shared<RecordingUtils>(host_, r_);
  }
  std::shared_ptr<host::ZeLMParamSet> NewParamSet() override { return std::make_shared<RecordingParamSet>(); }

 private:
  hostsim::Host& host_;
  Recording& r_;
};

// The way in for the recorder: given to the library as its application, it leads to the recording
// project and factory. It holds references to the host and the Recording, so both must outlive it,
// as record()'s locals do during the run.
class RecordingApplication : public hostsim::DorvApplicationImpl {
 public:
  RecordingApplication(hostsim::Host& host, Recording& r) : DorvApplicationImpl(&host), host_(host), r_(r) {}
  std::shared_ptr<host::DorvProject> Project() override { return std::make_shared<RecordingProject>(host_, r_); }
  std::shared_ptr<host::ZeLMServiceFactory> NewServiceFactory() override {
    return std::make_shared<RecordingFactory>(host_, r_);
  }

 private:
  hostsim::Host& host_;
  Recording& r_;
};

Calls record() {
  // A model of one pair puts it at offset zero, so the noted points are the base to which
  // bareUpdate() adds another pair's offset.
  BenchModel m(1);
  const int32_t idc = m.connections.front();
  Recording r;
  // Members are stored main first, then secondary, which is also the order bareUpdate() asks for
  // them by index.
  r.main = m.host.model().connection(idc).members.at(0);
  r.secondary = m.host.model().connection(idc).members.at(1);
  if (!m.update(idc, std::make_shared<RecordingApplication>(m.host, r)))
    throw std::runtime_error("the library's Update of the reference connection failed");
  if (!r.read || r.calls.parameters.empty()) throw std::runtime_error("the library read no stored values");
  // These checks are what lets bareUpdate() dereference the fit, the cope and the snapshot without
  // testing them.
  if (!r.calls.fit || !r.calls.cope) throw std::runtime_error("the library made no end fit or no cope");
  if (r.calls.cleats.empty() || r.calls.boltGroups.empty())
    throw std::runtime_error("the library made no cleat or no bolt group");
  if (!r.calls.snapshot) throw std::runtime_error("the library stored no snapshot of the members' sizes");
  if (m.host.begins.empty()) throw std::runtime_error("the library began no regeneration session");
  // The code of the last session begun, should there be more than one.
  r.calls.regenerationCode = m.host.begins.back().second;
  r.calls.origin = m.host.model().connection(idc).origin;
  return r.calls;
}

// Keeps a value the baseline reads but does not use from being optimised away.
template <class T>
void keep(const T& value) {
  // The empty assembly takes the object's address and declares that it touches memory, so the
  // compiler must have the value really stored there, at the cost of no instruction of its own.
  asm volatile("" : : "r"(&value) : "memory");
}

// For points only; directions and normals are the same for every pair and are passed on as noted.
// A point (3000, 0, 0) for the third pair, offset (0, 40000, 0), becomes (3000, 40000, 0).
host::Point3 moved(const host::Point3& p, const host::Point3& by) { return {p[0] + by[0], p[1] + by[1], p[2] + by[2]}; }

// Drops the drill machinings of a part through its machining attributes, as a program of the host does.
void dropDrills(host::ZeLMModelDatabase& db, int32_t partId) {
  std::shared_ptr<host::ZeLMObjectData> data = db.NewObjectData(1, 0);
  data->Open(partId);
  std::shared_ptr<host::ZeLMAttributeGroup> group = data->Attributes()->Group(com::Variant("ZELM_PART_A_MACH"), -1);
  const int32_t n = group->GetInteger(com::Variant("ZELM_MACH_P_COUNT"), -1);
  // Goes from the last machining to the first, so that removing one does not shift the indexes
  // still to be visited. With three it takes 2, 1, 0; with none the loop does not run.
  for (int32_t i = n - 1; i >= 0; --i) {
    // Selects machining i, so that the type read next is that machining's.
    group->SetInteger(com::Variant("ZELM_MACH_P_ACTIVE"), i, -1);
    if (group->GetText(com::Variant("ZELM_MACH_P_TYPE"), -1) == "ZELM_DRILL_OBJ")
      group->SetObjectId(com::Variant("ZELM_MACH_P_REMOVE"), 0, i);
  }
  data->Commit();
  data->Close();
}

}  // namespace

const BareHostCalls& bareHostCalls() {
  // Initialised on the first call, which costs a whole library run; a caller that measures time or
  // allocations should call this beforehand. If record() throws, nothing is kept and the next call
  // tries again.
  static const Calls calls = record();
  return calls;
}

bool bareUpdate(BenchModel& model, int32_t idc) {
  // Stands outside the try, so a failed recording throws to the caller and is not mistaken for a
  // failed host operation.
  const Calls& c = bareHostCalls();
  hostsim::Host& h = model.host;
  // A model whose pairs are not the first pair moved (secondaries on one main beam) has no baseline.
  auto pair = model.pairOffsets.find(idc);
  if (pair == model.pairOffsets.end()) return false;
  const host::Point3 offset = pair->second;
  try {
    std::shared_ptr<host::PvexDocument> doc = h.pvexApplication()->ActiveDocument();
    std::shared_ptr<host::DorvApplication> dorv = h.dorvApplication();
    doc->StartUndoMark();
    std::shared_ptr<host::ZeLMServiceFactory> env = dorv->NewServiceFactory();
    std::shared_ptr<host::ZeLMStructureService> structure = env->NewStructureService();

    // One read of the stored values, into a set registered as the library registers its own; the same set is
    // written back once the parts are made.
    std::shared_ptr<host::ZeLMParamSet> set = env->NewParamSet();
    // The values the library works out itself, with the figure each must hold at the write.
    std::vector<std::pair<std::shared_ptr<host::ZeLMParamValue>, com::Variant>> worked;
    for (const Calls::Parameter& p : c.parameters) {
      std::shared_ptr<host::ZeLMParamValue> v = env->NewParamValue();
      if (p.written) worked.emplace_back(v, *p.written);
      set->Register(v, p.defaultValue, p.unit, p.id);
      // Registering may already give the value the right type, so the setter is called only where
      // the noted type differs.
      if (v->ValueType() != p.valueType) v->ValueType(p.valueType);
      if (p.spacingList) v->SpacingListFlag(-1);
    }
    std::shared_ptr<host::ZeLMConnectionUtils> utils = env->NewConnectionUtils();
    // The set an exchange hands back replaces the one given, as the library keeps it.
    com::ObjectPtr held = set;
    auto exchange = [&](int16_t direction) {
      // The exchange takes the id by reference, so it gets a copy and idc stays what the later
      // calls need.
      int32_t id = idc;
      if (com::ObjectPtr back = utils->ExchangeParameters(id, held, direction)) held = std::move(back);
    };
    exchange(-1);
    // Has to follow the read, which would otherwise put the stored value back over the figure.
    for (const auto& [value, figure] : worked) value->SetNumericValue(figure, -1);

    const int32_t main = structure->MemberOfConnection(idc, 0);
    const int32_t secondary = structure->MemberOfConnection(idc, 1);
    std::vector<int32_t> cleats;
    // The reverse of Recording::role(). It sees the cleats vector by reference, so a cleat's role
    // resolves only once that cleat is made; before that, at() throws and the update returns
    // false.
    auto idOf = [&](int32_t role) {
      if (role == Calls::kMain) return main;
      if (role == Calls::kSecondary) return secondary;
      return cleats.at(static_cast<std::size_t>(role));
    };

    // The members' frames and sections.
    for (int32_t member : {main, secondary}) {
      host::Axes4x3 axes = structure->MemberAxes(member);
      host::Point3 p1{}, p2{}, p3{}, p4{};
      double y = 0, py = 0, z = 0, pz = 0;
      structure->MemberSectionGeometry(member, p1, p2, p3, p4, y, py, z, pz);
      // The geometry is read only for the cost of reading it, as the library's work needs it too;
      // nothing below uses the values.
      keep(axes);
      keep(p1);
    }

    std::shared_ptr<host::ZeLMRegenSession> session = env->NewRegenSession();
    structure->AttachRegenSession(session);
    session->Begin(idc, c.regenerationCode);
    // Must come before the cleats and bolt groups are made, or it would remove the new ones;
    // without it a repeated update would add a second set of parts.
    structure->ClearGeneratedParts(idc);
    structure->AttachMember(idc, main);
    structure->AttachMember(idc, secondary);
    structure->SetConnectionPoint(idc, moved(c.origin, offset));

    int32_t result = 0;
    dorv->Project()->FitMemberEndToPlane(moved(c.fit->point, offset), c.fit->normal, idOf(c.fit->member), c.fit->end,
                                         result);
    structure->FitSecondaryToMain(idOf(c.cope->secondary), idOf(c.cope->main), idc, c.cope->arguments);

    for (const Calls::Cleat& k : c.cleats) {
      const int32_t id = structure->CreateProfilePart(k.section, moved(k.origin, offset), k.orientation, k.axis,
                                                      k.length, k.family, k.material, k.partIndex);
      if (k.offsets) structure->SetProfileOffsets(id, (*k.offsets)[0], (*k.offsets)[1]);
      if (k.familyName) structure->SetPartFamily(id, *k.familyName);
      // Appending in the noted order keeps each id at the index that is its role in the bolt
      // groups.
      cleats.push_back(id);
    }

    std::shared_ptr<host::ZeLMBoltDefinition> bolt = env->NewBoltDefinition();
    for (const Calls::BoltGroup& g : c.boltGroups) {
      // One definition serves all groups and is set anew before each, as diameter and grade may
      // differ between them.
      bolt->Diameter(g.diameter);
      bolt->Grade(g.grade);
      std::vector<int32_t> parts;
      for (int32_t role : g.parts) parts.push_back(idOf(role));
      structure->CreateBoltGroup(bolt, parts, g.l1, g.l2, g.k1, g.k2, moved(g.origin, offset), g.axis, g.direction,
                                 idc, g.code, g.slotLength, g.slotRotation, g.holeDiameter, g.listId);
    }

    std::shared_ptr<host::ZeLMModelDatabase> db = dorv->ModelDatabase();
    // Only the cleats lose their drills; those of the two members stay.
    for (int32_t id : cleats) dropDrills(*db, id);

    session->Finish();
    // Writes back the set held since the read, now with the worked-out figures in it.
    exchange(0);
    // The noted sizes fit every pair, because the pairs differ only in position.
    structure->StoreDimensionSnapshot(*c.snapshot, idc);
    doc->EndUndoMark();
    env->EndCommand();
    return true;
  } catch (...) {
    // Any exception, whether from the host or from a role with no cleat, ends here as a plain
    // false without its message.
    return false;
  }
}

}  // namespace bench
