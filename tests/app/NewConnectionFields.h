#pragma once
// A new connection's dialog with fields typed in, met by Apply: a layout or value the dialog cannot take is refused
// ("Incorrect data" with the line naming it, nothing built) and the dialog stays for the user to mend it; one it can
// take is built. One parameterised test serves every type: each type's test file instantiates it with its own table.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/StoredSetCommand.h"

namespace tqtest {

using TypedFields = std::vector<std::pair<const char*, std::string>>;  // typed in order; "click" clicks the control

struct NewConnectionFieldsCase {
  const char* name;
  const StoredConnection* sample;  // the scene, the type, and the pair the new connection is made on
  TypedFields fields;
  const char* refusal;  // the refusal line's start; nullptr: Apply builds
};

inline void PrintTo(const NewConnectionFieldsCase& c, std::ostream* os) { *os << c.name; }

}  // namespace tqtest

class NewConnectionFields : public ::testing::TestWithParam<tqtest::NewConnectionFieldsCase> {};

inline std::string newConnectionFieldsCaseName(
    const ::testing::TestParamInfo<tqtest::NewConnectionFieldsCase>& info) {
  return info.param.name;
}
