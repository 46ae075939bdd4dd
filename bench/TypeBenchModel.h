#pragma once
// Models of N stored connections of one connection type, for measuring its dialog-less Update at scale.
//
// A type's model is built from its sample scene (data/samples/): the members of one of the sample's stored
// connections are laid out N times on a grid, far apart, and every copy gets a stored connection record holding
// the parameter set the library stored when it updated the sample's connection: the model a detailer has after
// making N such connections. No JSON is read and no process starts once a type's template is made.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hostsim/Host.h"

namespace bench {

// A connection type as its model is built and its Update run.
struct BenchType {
  std::string name;      // "BBW2": the benchmark is BM_<name>Update
  std::string sample;    // the sample scene in data/samples/
  std::string progId;    // ProgID prefix of the type's commands: prefix + "Update"
  std::size_t stored{};  // which of the scene's stored connections is repeated (0 the first)
};

// The types measured besides the beam to beam web one.
const std::vector<BenchType>& benchTypes();
// The row named `name`; throws std::invalid_argument naming the known types when there is none.
const BenchType& benchType(std::string_view name);

// What one Update of one stored connection makes, from a run of the library on a model of that one connection.
struct TypeOutcome {
  std::size_t objectsPerConnection = 0;  // model objects of one connection after its Update: members, record, parts
  std::vector<std::string> generated;    // kinds of the objects it generated, sorted ("type/class/kind")
  std::size_t machinings = 0;            // machinings it left on its members
};

// The kinds of the objects connection `idc` generated, sorted, and the machinings it owns on its members.
TypeOutcome outcomeOf(const hostsim::Model& model, int32_t idc);

class TypeBenchModel {
 public:
  // N copies of the type's sample connection. Throws std::runtime_error when the sample cannot be read or its
  // Update fails on the sample itself.
  TypeBenchModel(const BenchType& type, int n);

  hostsim::Host host;
  std::vector<int32_t> connections;

  // Runs the type's dialog-less Update on one stored connection, as the host's command line does; false when the
  // command failed or did not report the connection updated, and then `failure` says why.
  bool update(int32_t idc);
  std::string failure;

  // What every connection's Update must make.
  const TypeOutcome& expected() const { return *expected_; }

 private:
  const BenchType& type_;
  std::string updateProgId_;
  std::shared_ptr<const TypeOutcome> expected_;
};

}  // namespace bench
