#pragma once
// A small frame for the flange angle connection: an IPE 400 main beam along world X and IPE 300 secondary beams
// framing into its web from −Y (at x 3000) and from +Y (at x 1500), their axes 47.2 above the main beam's so that
// the undersides of the top flanges are level (z 186.5); bound into the library's module state as a command binds
// it, and connection objects of the type with their dialog-less parameters registered.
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
#include "quistorben/stif_ang_flan/clZELM_ConStifAngFlan.h"

namespace stifangflantest {

using namespace quistorben;

class StifAngFlanTest : public ::testing::Test {
 protected:
  hostsim::Host host;
  forms::ScriptedUiDriver ui;
  std::unique_ptr<forms::DriverScope> scope;
  int32_t mainBeam = 0, fromMinusY = 0, fromPlusY = 0;
  static constexpr double kFlangeUnderside = 186.5;

  void SetUp() override {
    resetModuleState();
    com::Err().Clear();
    scope = std::make_unique<forms::DriverScope>(ui);
    mainBeam = addMember("IPE 400", {0, 0, 0}, {6000, 0, 0});
    fromMinusY = addMember("IPE 300", {3000, -5000, 47.2}, {3000, -4.3, 47.2});
    fromPlusY = addMember("IPE 300", {1500, 4000, 47.2}, {1500, 4.3, 47.2});
    bind();
  }
  void TearDown() override {
    forms::Unload<common::frmErrors>();
    resetModuleState();
    com::Err().Clear();
    scope.reset();
  }

  void bind() {
    gMacroEnv = host.newServiceFactory();
    gObjDorv = host.dorvApplication();
    gObjPvex = host.pvexApplication();
    gActiveDoc = gObjPvex->ActiveDocument();
    gProfileDB = gObjDorv->ModelDatabase();
  }

  int32_t addMember(const std::string& section, host::Point3 a, host::Point3 b) {
    hostsim::MemberRecord m;
    m.section = section;
    m.start = a;
    m.end = b;
    return host.model().createMember(m);
  }

  // A new connection object as a dialog-less driver makes it.
  std::shared_ptr<clZELM_ConStifAngFlan> fresh(int32_t master, int32_t slave, int32_t idc = 0) {
    auto c = std::make_shared<clZELM_ConStifAngFlan>();
    c->IDmaster = master;
    c->IdSlave = slave;
    c->idc = idc;
    c->initWithOutForm();
    return c;
  }

  // A registered connection with the dialog's usual values: an L 50x5 angle 200 long on the left, gap 9, web bolts
  // 29 beyond the cut end at "57", 25 below the flange; the flange bolt 38 along the angle and 25 from its heel.
  std::shared_ptr<clZELM_ConStifAngFlan> connection(int32_t master, int32_t slave, int32_t idc = 0) {
    auto c = fresh(master, slave, idc);
    c->ctTypAng->Text(com::Variant("L 50x5"));
    c->ctMaterial->Text(com::Variant("S235"));
    set(c->ctLenAng, 200);
    set(c->ctGapProf, 9);
    set(c->ctAngGap, 10);
    set(c->ctDistColEdgeSB, 29);
    c->ctDistColumns->Text(com::Variant("57"));
    set(c->ctDistRowEdgeT, 25);
    set(c->ctDistColEdgeAL, 38);
    set(c->ctRowT, 25);
    set(c->ctHoleDiam, 18);
    return c;
  }
  static void set(const FlanParamPtr& p, double v) { p->SetNumericValue(com::Variant(v), -1); }
  static void flag(const FlanParamPtr& p, bool on) { p->Text(com::Variant(on ? "True" : "False")); }
  // Site option: exactly one of the four set (none when `chosen` is null).
  static void option(clZELM_ConStifAngFlan& c, const FlanParamPtr& chosen) {
    for (const FlanParamPtr& p : {c.ctBolted, c.ctWeldedMain, c.ctWeldedBeam, c.ctWeldedBoth}) flag(p, p == chosen);
  }
  static void side(clZELM_ConStifAngFlan& c, bool left) {
    flag(c.ctLeftAng, left);
    flag(c.ctRightAng, !left);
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
  std::vector<int32_t> weldMarks(int32_t idc) const {
    std::vector<int32_t> out;
    for (int32_t id : generated(idc, hostsim::ObjectType::Weld)) out.push_back(object(id).weld->index);
    return out;
  }
  std::string printed() const { return host.transcriptText(hostsim::Channel::PrintLine); }
};

}  // namespace stifangflantest
