#pragma once
// A small frame for a stiffener connection's class: an IPE 400 main beam along world X and IPE 300 secondary beams
// framing into its web from −Y (at x 3000) and from +Y (at x 1500), their axes `level` above the main beam's, bound
// into the library's module state as a command binds it, and connection objects of the type `Conn` with their
// dialog-less parameters registered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/frmErrors.h"
#include "host/DorvApplication.h"
#include "host/PvexApplication.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/SectionTable.h"
#include "platform/com/ComError.h"
#include "platform/forms/ScriptedUiDriver.h"
#include "quistorben/commands/ModuleState.h"

namespace quistorbentest {

using namespace quistorben;

template <class Conn>
class StiffenerClassTest : public ::testing::Test {
 protected:
  hostsim::Host host;
  forms::ScriptedUiDriver ui;
  std::unique_ptr<forms::DriverScope> scope;
  int32_t mainBeam = 0, fromMinusY = 0, fromPlusY = 0;
  double level = 0;  // the secondary beams' axes above the main beam's; a fixture sets it in its constructor

  void SetUp() override {
    resetModuleState();
    com::Err().Clear();
    scope = std::make_unique<forms::DriverScope>(ui);
    mainBeam = addMember("IPE 400", {0, 0, 0}, {6000, 0, 0});
    fromMinusY = addMember("IPE 300", {3000, -5000, level}, {3000, -4.3, level});
    fromPlusY = addMember("IPE 300", {1500, 4000, level}, {1500, 4.3, level});
    bind();
  }
  void TearDown() override {
    forms::Unload<common::frmErrors>();
    resetModuleState();
    com::Err().Clear();
    scope.reset();
  }

  // What a macro's Run binds for one command.
  void bind() {
    gMacroEnv = host.newServiceFactory();
    gObjDorv = host.dorvApplication();
    gObjPvex = host.pvexApplication();
    gActiveDoc = gObjPvex->ActiveDocument();
    gProfileDB = gObjDorv->ModelDatabase();
  }

  int32_t addMember(const std::string& section, host::Point3 a, host::Point3 b, double rotation = 0) {
    hostsim::MemberRecord m;
    m.section = section;
    m.start = a;
    m.end = b;
    m.rotation = rotation;
    return host.model().createMember(m);
  }

  // A new connection object as a dialog-less driver makes it.
  std::shared_ptr<Conn> fresh(int32_t master, int32_t slave, int32_t idc = 0) {
    auto c = std::make_shared<Conn>();
    c->IDmaster = master;
    c->IdSlave = slave;
    c->idc = idc;
    c->initWithOutForm();
    return c;
  }

  template <class Param>
  static void set(const Param& p, double v) {
    p->SetNumericValue(com::Variant(v), -1);
  }
  template <class Param>
  static void flag(const Param& p, bool on) {
    p->Text(com::Variant(on ? "True" : "False"));
  }

  const hostsim::Object& object(int32_t id) const { return host.model().get(id); }
  std::vector<int32_t> generated(int32_t idc, hostsim::ObjectType type) const {
    std::vector<int32_t> out;
    for (int32_t id : host.model().connection(idc).generated)
      if (host.model().isLive(id) && object(id).type == type) out.push_back(id);
    std::sort(out.begin(), out.end());
    return out;
  }
  hostsim::MemberGeometry geometry(int32_t id) const {
    return hostsim::memberGeometry(host.model(), host.sectionTable(), id);
  }
  bool boltPasses(const host::Point3& p, const host::Vector3& axis, int32_t part) const {
    return !geometry(part).lineCrossings(p, axis).empty();
  }
  // The weld marks of the record's welds, in creation order.
  std::vector<int32_t> weldMarks(int32_t idc) const {
    std::vector<int32_t> out;
    for (int32_t id : generated(idc, hostsim::ObjectType::Weld)) out.push_back(object(id).weld->index);
    return out;
  }
  std::string printed() const { return host.transcriptText(hostsim::Channel::PrintLine); }
};

}  // namespace quistorbentest
