#pragma once
// The bare host baseline of an Update of a stored beam to beam web connection: per connection, only the host
// operations whose result ends up in the model, made through the host interfaces the library uses, with the
// arguments the library gave them for the same connection. What the library does beyond these is its own share.
//
// The arguments come from one run of the library on a model of one connection, through host objects that note what
// they were asked (they are the host's own, with the noted calls passed on unchanged). A pair of another model lies
// where the first pair lies moved by BenchModel::pairOffsets, so its points are the noted ones moved as much.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchModel.h"
#include "host/Types.h"
#include "platform/com/Variant.h"

namespace bench {

// What the library asked of the host in its Update of the first pair. Member and part ids are given by role: the
// main member, the secondary member, or the index of a cleat in `cleats`.
struct BareHostCalls {
  static constexpr int32_t kMain = -1;
  static constexpr int32_t kSecondary = -2;

  // The parameter set the stored values were read into: each value as registered (id, default, unit), with the
  // value type and the spacing-list flag it had when the read came.
  struct Parameter {
    int32_t id = 0;
    com::Variant defaultValue;
    std::string unit;
    int16_t valueType = 0;
    bool spacingList = false;
    // What the library wrote back when it differs from what it read: a figure it works out from the members (the
    // upper edges the dialog shows), the same for every pair moved from the first.
    std::optional<com::Variant> written;
  };
  std::vector<Parameter> parameters;

  int32_t regenerationCode = 0;  // the connection type's code its regeneration session began with
  host::Point3 origin{};         // the record's connection point after the Update

  struct Cleat {
    std::string section;
    host::Point3 origin{};
    host::Vector3 orientation{};
    host::Vector3 axis{};
    double length = 0;
    int32_t family = 0;
    std::string material;
    int32_t partIndex = 0;
    std::optional<std::array<double, 2>> offsets;  // SetProfileOffsets, when it was called
    std::optional<std::string> familyName;         // SetPartFamily, when it was called
  };
  std::vector<Cleat> cleats;

  // The end fit of the secondary member (the project's FitMemberEndToPlane).
  struct EndFit {
    host::Point3 point{};
    host::Vector3 normal{};
    int32_t member = 0;  // a role
    int16_t end = 0;
  };
  std::optional<EndFit> fit;

  // The cope (FitSecondaryToMain): the members by role and the arguments.
  struct Cope {
    int32_t secondary = 0, main = 0;
    std::vector<com::Variant> arguments;
  };
  std::optional<Cope> cope;

  struct BoltGroup {
    double diameter = 0;  // of the bolt definition handed over
    std::string grade;
    std::vector<int32_t> parts;  // roles
    std::vector<double> l1, l2;
    int32_t k1 = 0, k2 = 0;
    host::Point3 origin{};
    host::Vector3 axis{}, direction{};
    int32_t code = 0;
    double slotLength = 0, slotRotation = 0, holeDiameter = 0;
    int32_t listId = 0;
  };
  std::vector<BoltGroup> boltGroups;

  // The members' sizes stored with the record after the parameter set was written back (StoreDimensionSnapshot).
  std::optional<std::vector<double>> snapshot;
};

// Noted once per process from a run of the library. Throws std::runtime_error when that run fails or does not make
// what the baseline makes (a fit, a cope, a cleat, a bolt group).
const BareHostCalls& bareHostCalls();

// The bare host work of one Update of connection `idc` of `model` (a model with a main beam per pair): one undo
// group; one read of the stored parameters into a set registered as the library registers it; the two members'
// frames and sections; a regeneration session and one clear of what the connection generated; the members attached
// and the connection point set; the end fit and the cope of the secondary member; the cleats; the bolt groups with
// their holes; the drills dropped from the cleats; the set written back and the members' sizes stored with the
// record (both end up in the model: a record stored with fewer values holds the whole set afterwards); the command
// ended. False when a host operation failed, and
// false without any host operation for a model whose pairs are not the first one moved (one shared main beam).
bool bareUpdate(BenchModel& model, int32_t idc);

}  // namespace bench
