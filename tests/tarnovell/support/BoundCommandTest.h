#pragma once
// The frame every connection type's tests start from: the shared frame over this library's module state.
#include <string>
#include <vector>

#include "tarnovell/commands/ModuleState.h"
#include "tests/support/BoundCommandTest.h"

namespace tarnovelltest {

struct TarnovellModule {
  static void reset() { tarnovell::resetModuleState(); }
  static auto& pvex() { return tarnovell::gObjPvex; }
  static auto& profileDB() { return tarnovell::gProfileDB; }
};

class BoundCommandTest : public testsupport::BoundCommandTest<TarnovellModule> {
 public:
  // The bolt data texts of the groups a connection generated.
  std::vector<std::string> boltTexts(int32_t idc) const {
    std::vector<std::string> out;
    for (int32_t id : generated(idc, hostsim::ObjectType::BoltGroup)) out.push_back(object(id).bolts->definition);
    return out;
  }
};

}  // namespace tarnovelltest
