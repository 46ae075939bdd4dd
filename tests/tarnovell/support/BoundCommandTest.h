#pragma once
// The frame every connection type's tests start from: the shared frame over this library's module state.
#include <string>
#include <vector>

#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"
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
  // What a failed generation leaves: its record unfinished and with no parameters stored, the type's defaults not
  // saved, and the mouse pointer given back.
  void expectNothingStored(int32_t idc, const std::string& typeKey) const {
    EXPECT_EQ(forms::Screen::MousePointer(), forms::fmMousePointerDefault);
    ASSERT_NE(idc, 0);
    EXPECT_FALSE(host.model().connection(idc).finished);
    EXPECT_TRUE(host.model().connection(idc).parameters.empty());
    EXPECT_FALSE(host.model().typeDefaults.count(typeKey) && host.model().typeDefaults.at(typeKey).saved);
  }
};

}  // namespace tarnovelltest
