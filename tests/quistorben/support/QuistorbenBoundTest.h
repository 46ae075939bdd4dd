#pragma once
// The frame the stiffener library's type tests start from: the shared frame over this library's module state.
#include "quistorben/commands/ModuleState.h"
#include "tests/support/BoundCommandTest.h"

namespace quistorbentest {

struct QuistorbenModule {
  static void reset() { quistorben::resetModuleState(); }
  static auto& pvex() { return quistorben::gObjPvex; }
  static auto& profileDB() { return quistorben::gProfileDB; }
};

class QuistorbenBoundTest : public testsupport::BoundCommandTest<QuistorbenModule> {};

}  // namespace quistorbentest
