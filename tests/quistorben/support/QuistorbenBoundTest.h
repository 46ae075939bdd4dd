#pragma once
// The frame the stiffener library's type tests start from: a fresh host with a scripted UI driver, the library's
// module state reset, and the host's objects bound into it as a macro's Run binds them for one command.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/frmErrors.h"
#include "host/DorvApplication.h"
#include "host/PvexApplication.h"
#include "host/ZeLMServiceFactory.h"
#include "hostsim/Host.h"
#include "hostsim/SectionTable.h"
#include "platform/com/ComError.h"
#include "platform/forms/ScriptedUiDriver.h"
#include "quistorben/commands/ModuleState.h"

namespace quistorbentest {

class QuistorbenBoundTest : public ::testing::Test {
 protected:
  hostsim::Host host;
  forms::ScriptedUiDriver ui;
  std::unique_ptr<forms::DriverScope> scope;

  void SetUp() override {
    quistorben::resetModuleState();
    com::Err().Clear();
    scope = std::make_unique<forms::DriverScope>(ui);
  }
  void TearDown() override {
    forms::Unload<common::frmErrors>();
    quistorben::resetModuleState();
    com::Err().Clear();
    scope.reset();
  }

  void bind() {
    using namespace quistorben;
    gMacroEnv = host.newServiceFactory();
    gObjDorv = host.dorvApplication();
    gObjPvex = host.pvexApplication();
    gActiveDoc = gObjPvex->ActiveDocument();
    gProfileDB = gObjDorv->ModelDatabase();
  }

  // A straight member of the named section from a to b, turned about its axis by `rotation` radians.
  int32_t addMember(const std::string& section, host::Point3 a, host::Point3 b, double rotation = 0) {
    hostsim::MemberRecord m;
    m.section = section;
    m.start = a;
    m.end = b;
    m.rotation = rotation;
    return host.model().createMember(m);
  }

  // A section for this test only: the host reads a copy of the catalogue with it added.
  void addSection(const std::string& name, int code, double h, double b, double tw, double tf, double r) {
    if (!sections_) {
      sections_ = std::make_unique<hostsim::SectionTable>(host.sectionTable());
      host.sections = sections_.get();
    }
    sections_->add(hostsim::makeSection(name, code, h, b, tw, tf, r, false));
  }

 private:
  std::unique_ptr<hostsim::SectionTable> sections_;
};

}  // namespace quistorbentest
