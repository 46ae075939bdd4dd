#pragma once
// A small frame for the stiffener connection with one vertical angle: an IPE 400 main beam along world X and
// IPE 300 secondary beams framing into its web from −Y and from +Y, bound into the library's module state as a
// command binds it, and connection objects of the type with their dialog-less parameters registered.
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
#include "quistorben/stif_ang_vert/clZELM_ConStifAngVert.h"

namespace stifangverttest {

using namespace quistorben;

class StifAngVertTest : public ::testing::Test {
 protected:
  hostsim::Host host;
  forms::ScriptedUiDriver ui;
  std::unique_ptr<forms::DriverScope> scope;
  int32_t mainBeam = 0, fromMinusY = 0, fromPlusY = 0;

  void SetUp() override {
    resetModuleState();
    com::Err().Clear();
    scope = std::make_unique<forms::DriverScope>(ui);
    mainBeam = addMember("IPE 400", {0, 0, 0}, {6000, 0, 0});
    fromMinusY = addMember("IPE 300", {3000, -5000, 0}, {3000, -4.3, 0});
    fromPlusY = addMember("IPE 300", {1500, 4000, 0}, {1500, 4.3, 0});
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
  std::shared_ptr<clZELM_ConStifAngVert> fresh(int32_t master, int32_t slave, int32_t idc = 0) {
    auto c = std::make_shared<clZELM_ConStifAngVert>();
    c->IDmaster = master;
    c->IdSlave = slave;
    c->idc = idc;
    c->initWithOutForm();
    return c;
  }

  // A registered connection with the dialog's usual values on IPE 400 / IPE 300: an L 50x5 angle 100 long, 100 below
  // the secondary beam's top, at the left edge; a plate 90 × 10 between both flanges; gap 9; bolted with two rows
  // "50" from 25 below the angle's top, the column 10 from the leg's edge; welds 3.
  std::shared_ptr<clZELM_ConStifAngVert> connection(int32_t master, int32_t slave, int32_t idc = 0) {
    auto c = fresh(master, slave, idc);
    c->ctTypAng->Text(com::Variant("L 50x5"));
    c->ctMaterial->Text(com::Variant("S235"));
    set(c->ctLenAng, 100);
    set(c->ctUpOff, 100);
    set(c->ctWidStif, 90);
    set(c->ctThickStif, 10);
    set(c->ctChamStif, 26);
    set(c->ctGapProf, 9);
    set(c->ctDistColEdgeL, 10);
    set(c->ctDistRowEdgeT, 25);
    c->ctDistRows->Text(com::Variant("50"));
    set(c->ctHoleDiam, 18);
    option(*c, true);
    return c;
  }
  static void set(const VertParamPtr& p, double v) { p->SetNumericValue(com::Variant(v), -1); }
  static void flag(const VertParamPtr& p, bool on) { p->Text(com::Variant(on ? "True" : "False")); }
  static void option(clZELM_ConStifAngVert& c, bool bolted) {
    flag(c.ctBolted, bolted);
    flag(c.ctWelded, !bolted);
  }
  // Location: 1 left, 2 centre, 3 right, 4 offset.
  static void place(clZELM_ConStifAngVert& c, int code) {
    flag(c.ctLeft, code == 1);
    flag(c.ctCenter, code == 2);
    flag(c.ctRight, code == 3);
    flag(c.ctOffset, code == 4);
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
  // The marks of the record's welds that were made (a weld of parts that do not touch is not made).
  std::vector<int32_t> weldMarks(int32_t idc) const {
    std::vector<int32_t> out;
    for (int32_t id : generated(idc, hostsim::ObjectType::Weld)) out.push_back(object(id).weld->index);
    std::sort(out.begin(), out.end());
    return out;
  }
  std::string printed() const { return host.transcriptText(hostsim::Channel::PrintLine); }
};

}  // namespace stifangverttest
