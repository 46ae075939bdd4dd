#pragma once
// A small frame for the beam to column flange connection: an HEB 300 column standing on the world origin (its
// flange faces are the planes x = ±150) and an IPE 300 beam running along world −X into the column's +X flange at
// the height of 2000, bound into the library's module state as a command would bind it, and a connection object of
// the type with its dialog-less parameters registered and a bolted layout that fits the members.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMParamValue.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/commands/ModuleState.h"
#include "tests/tarnovell/support/BoundCommandTest.h"

namespace bcftest {

using namespace tarnovell;

inline constexpr double kPi = 3.14159265358979323846;

class BCFTest : public tarnovelltest::BoundCommandTest {
 protected:
  int32_t column = 0, beam = 0;

  void SetUp() override {
    BoundCommandTest::SetUp();
    column = addMember("HEB 300", {0, 0, 0}, {0, 0, 4000});
    beam = addMember("IPE 300", {3000, 0, 2000}, {150, 0, 2000});
    bind();
  }

  static void set(const ParamPtr& p, double v) { p->SetNumericValue(com::Variant(v), -1); }
  static void text(const ParamPtr& p, const std::string& v) { p->Text(com::Variant(v)); }
  static void flag(const ParamPtr& p, bool on) { p->Text(com::Variant(on ? "True" : "False")); }

  // A registered connection object on the pair: L 80x8 cleats everywhere, web cleats 160 long, flange cleats 120,
  // one row of two bolts on each leg.
  std::shared_ptr<clZELM_ConAngBCF> connection(int32_t master, int32_t slave, int32_t idc = 0) {
    auto c = std::make_shared<clZELM_ConAngBCF>();
    c->IDmaster = master;
    c->IdSlave = slave;
    c->idc = idc;
    c->initWithOutForm();
    text(c->ctTypFlAng, "L 80x8");
    text(c->ctTypLowAng, "L 80x8");
    text(c->ctTypUpAng, "L 80x8");
    set(c->ctLenFlAng, 160);
    set(c->ctLenLowAng, 120);
    // Web cleats: rows along the cleat (the group's rows go to the column arguments), one column across the leg.
    set(c->ctDistRowBWAng, 40);
    text(c->ctDistRowsWAng, "80");
    set(c->ctDistRowTWAng, 40);
    set(c->ctDistColLWAng, 45);
    text(c->ctDistColWAng, "");
    set(c->ctDistColRWAng, 35);
    set(c->ctDistRowEdgeBW, 40);
    text(c->ctDistRowsW, "80");
    set(c->ctDistRowEdgeTW, 40);
    set(c->ctDistColEdgeLW, 45);
    text(c->ctDistColMW, "");
    set(c->ctDistColEdgeRW, 35);
    // Flange cleats.
    set(c->ctDistColLFAng, 30);
    text(c->ctDistColFAng, "60");
    set(c->ctDistColRFAng, 30);
    set(c->ctDistRowBFAng, 45);
    text(c->ctDistRowsFAng, "");
    set(c->ctDistRowTFAng, 35);
    set(c->ctDistRowEdgeBF, 30);
    text(c->ctDistRowsF, "60");
    set(c->ctDistRowEdgeTF, 30);
    set(c->ctDistColEdgeLF, 35);
    text(c->ctDistColMF, "");
    set(c->ctDistColEdgeRF, 45);
    set(c->ctHoleDiamW, 14);
    set(c->ctHoleDiamF, 18);
    set(c->ctHoleDiamFAng, 18);
    c->BoltC->SetDiameterAndGrade(16, "8.8", c->struct_);
    c->BoltW->SetDiameterAndGrade(12, "8.8", c->struct_);
    c->BoltF->SetDiameterAndGrade(16, "8.8", c->struct_);
    c->flgSide = -1;
    c->flgUp = -1;
    return c;
  }

  static void option(clZELM_ConAngBCF& c, const ParamPtr& chosen) {
    for (const ParamPtr& p : {c.ctBolted, c.ctWeldCol, c.ctWeldBeam, c.ctWeldBoth}) flag(p, p == chosen);
  }
  static void cleats(clZELM_ConAngBCF& c, bool left, bool right, bool up, bool low) {
    flag(c.ctLeftAng, left);
    flag(c.ctRightAng, right);
    flag(c.ctUpAng, up);
    flag(c.ctLowAng, low);
  }

  const hostsim::Object& object(int32_t id) const { return host.model().get(id); }
  std::vector<int32_t> generated(int32_t idc, hostsim::ObjectType type) const {
    std::vector<int32_t> out;
    for (int32_t id : host.model().connection(idc).generated)
      if (host.model().isLive(id) && object(id).type == type) out.push_back(id);
    std::sort(out.begin(), out.end());
    return out;
  }
  std::vector<int32_t> boltLists(int32_t idc) const {
    std::vector<int32_t> out;
    for (int32_t id : generated(idc, hostsim::ObjectType::BoltGroup)) out.push_back(object(id).bolts->listId);
    return out;
  }
  std::vector<int32_t> weldIndexes(int32_t idc) const {
    std::vector<int32_t> out;
    for (int32_t id : generated(idc, hostsim::ObjectType::Weld)) out.push_back(object(id).weld->index);
    return out;
  }
  const hostsim::BoltGroupRecord* group(int32_t idc, int32_t listId) const {
    for (int32_t id : generated(idc, hostsim::ObjectType::BoltGroup))
      if (object(id).bolts->listId == listId) return &*object(id).bolts;
    return nullptr;
  }
  bool boltPasses(const host::Point3& p, const host::Vector3& axis, int32_t part) const {
    return !hostsim::memberGeometry(host.model(), host.sectionTable(), part).lineCrossings(p, axis).empty();
  }
  std::string printed() const { return host.transcriptText(hostsim::Channel::PrintLine); }
};

}  // namespace bcftest
