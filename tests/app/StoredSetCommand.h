#pragma once
// A stored set met by a dialog-less command: the sample's stored connection is built once by an Update, the case's
// values are written into its set, and the command must refuse a set it cannot use before it clears anything
// ("Incorrect data" once, with the line naming the value or the bolts and the extent, the model as it was), or build
// a set it can. One parameterised test serves every type: each type's test file instantiates it with its own table.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "hostsim/Model.h"
#include "tests/app/BBWSampleHost.h"

namespace tqtest {

// A type's sample scene with its stored connection.
struct StoredConnection {
  const char* scene;
  const char* type;  // the commands' ProgID prefix
  int32_t stored;
  std::vector<const char*> members;          // the aliases it stands on
  std::vector<const char*> freshPair = {};   // where the dialog's cases make a new connection
  const char* apply = "BtnApply";            // the dialog's Apply button
};

using StoredValues = std::vector<std::pair<int32_t, com::Variant>>;  // parameter id, stored value

struct StoredSetCase {
  const char* name;
  const StoredConnection* sample;
  StoredValues values;
  const char* refusal;                  // the refusal line's start; nullptr: it builds
  const char* command = "Update";       // Update, Generate, Copy or MCopy
  std::vector<const char*> onto = {};   // the members a copy goes onto; empty: the stored connection's own
  bool saidOnTheCommandLine = true;     // false: "Incorrect data" may come back as the command's failure instead
};

inline void PrintTo(const StoredSetCase& c, std::ostream* os) { *os << c.name; }

// The sample's stored connection built by an Update, then `values` written into its set; the undo history and the
// command line cleared, so that what follows is the next command's alone.
inline void buildStoredThenStore(TypeSampleHost& t, const StoredConnection& s, const StoredValues& values) {
  t.stored = s.stored;
  t.dialogless(s.stored, t.ids(s.members));
  ASSERT_TRUE(t.run("Update")) << t.transcript();
  ASSERT_GT(t.partsOf(s.stored), 0u);
  for (const auto& [id, value] : values) t.host.model().editConnection(s.stored).parameters[id] = value;
  t.host.model().clearUndoHistory();
  t.host.clearTranscript();
}

}  // namespace tqtest

class StoredSetCommand : public ::testing::TestWithParam<tqtest::StoredSetCase> {};

// The test's name in a table's instantiation.
inline std::string storedSetCaseName(const ::testing::TestParamInfo<tqtest::StoredSetCase>& info) {
  return info.param.name;
}
