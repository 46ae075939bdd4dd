#pragma once
// A scene: the units, the settings and the members a dorv-sim run starts from, read and checked in full before
// anything is built.
//
// Member ids: the model gives the members ids 1, 2, 3, … in the order the scene lists them. A member's optional "id"
// is an alias that scripts may use instead of the number; a purely numeric alias must be the id the model gives it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hostsim/Model.h"
#include "hostsim/SectionTable.h"

namespace hostsim {
class Host;
}  // namespace hostsim

namespace dorvsim {

using AliasMap = std::map<std::string, int32_t, std::less<>>;

struct SceneMember {
  std::string alias;  // "" when the scene gives none
  int32_t id = 0;     // the id the model will give it
  std::string family;
  std::string material;
  hostsim::MemberRecord record;
  // A member built from plates ("builtUp"): its record stands in the member's place, its plates come after every
  // member and stored connection.
  std::optional<hostsim::BuiltUpRecord> builtUp;
};

// A connection stored in the scene, as an earlier command would have left it: its record, members and parameters.
struct SceneConnection {
  int32_t id = 0;  // the id the model will give it (after every member)
  std::string name = "C_TEST";
  std::string typeKey;
  host::Point3 origin{};
  std::vector<int32_t> members;  // in attach order
  hostsim::StoredParameters parameters;
  std::vector<com::Variant> dimensionSnapshot;  // empty: none stored
  int32_t layoutVersion = 0;                     // 0: none stored (an earlier layout)
};

// What the connection solver answers for one member pair and solve mode (named points and vectors).
struct SceneSolverAnswer {
  int32_t main = 0, secondary = 0;
  int16_t mode = 0;
  std::map<std::string, host::Point3> values;
  std::optional<bool> cleatSizeFits;  // what a cleat-size check of the solved pair answers; unset: the default
};

struct Scene {
  std::string path;
  bool metric = true;  // "units": "mm" (true) or "in"
  int16_t measurement = 1;
  std::optional<std::string> designCode;
  std::vector<SceneMember> members;
  std::vector<SceneConnection> connections;
  std::vector<SceneSolverAnswer> solvers;
  // The section catalogue the run uses when the scene restricts it ("catalogue"); unset: the whole catalogue.
  std::optional<hostsim::SectionTable> catalogue;
  AliasMap aliases;

  // Reads and checks a scene file; throws InputError naming the file, the JSON path and the problem.
  static Scene load(const std::string& path, const hostsim::SectionTable& sections);
  // Puts the settings and members into a host whose model is still empty.
  void build(hostsim::Host& host) const;
};

}  // namespace dorvsim
