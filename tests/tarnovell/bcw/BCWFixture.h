#pragma once
// A small frame for the beam to column web connection: an HEB 300 column standing on the world origin (its web
// faces are the planes y = ±5.5) and an IPE 300 beam running along world +Y into the column web at the height of
// 2000, bound into the library's module state as a command would bind it, and a connection object of the type with
// its dialog-less parameters registered and a bolted layout that fits the members.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/frmErrors.h"
#include "host/DorvApplication.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/PvexApplication.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/SectionTable.h"
#include "platform/com/ComError.h"
#include "platform/forms/ScriptedUiDriver.h"
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/commands/ModuleState.h"
#include "tests/tarnovell/support/BoundCommandTest.h"

namespace bcwtest {

using namespace tarnovell;

class BCWTest : public tarnovelltest::BoundCommandTest {
 protected:
  int32_t column = 0, beam = 0;

  void SetUp() override {
    BoundCommandTest::SetUp();
    column = addMember("HEB 300", {0, 0, 0}, {0, 0, 4000});
    beam = addMember("IPE 300", {0, -3000, 2000}, {0, -5.5, 2000});
    bind();
  }

  static void set(const ParamPtr& p, double v) { p->SetNumericValue(com::Variant(v), -1); }
  static void text(const ParamPtr& p, const std::string& v) { p->Text(com::Variant(v)); }
  static void flag(const ParamPtr& p, bool on) { p->Text(com::Variant(on ? "True" : "False")); }

  // A registered connection object on the pair: angle web cleats of 160 and angle flange cleats, bolt layouts that
  // lie on the legs.
  std::shared_ptr<clZELM_ConAngBCW> connection(int32_t master, int32_t slave, int32_t idc = 0) {
    auto c = std::make_shared<clZELM_ConAngBCW>();
    c->IDmaster = master;
    c->IdSlave = slave;
    c->idc = idc;
    c->initWithOutForm();
    text(c->ctTypAng, "L 80x8");
    set(c->ctLenAng, 160);
    text(c->ctDistRows, "80");
    set(c->ctDistRowEdgeT, 40);
    set(c->ctDistRowEdgeB, 40);
    text(c->ctDistColM, "0");
    set(c->ctDistColEdgeR, 45);
    text(c->ctDistRowsB, "80");
    set(c->ctDistRowEdgeTB, 40);
    text(c->ctDistColMB, "0");
    set(c->ctDistColEdgeRB, 45);
    text(c->ctcboTypAngU, "L 80x8");
    set(c->cttxtLenAngU, 120);
    set(c->cttxtLen2AngU, 120);
    text(c->cttxtColEdgeMU, "60");
    set(c->cttxtColEdgeRU, 30);
    text(c->cttxtDistRowsU, "0");
    set(c->cttxtRowEdgeTU, 45);
    text(c->cttxtDistRowsF, "60");
    set(c->cttxtRowEdgeTF, 30);
    text(c->cttxtDistColMF, "0");
    set(c->cttxtColEdgeLF, 45);
    set(c->cttxtHoleDiamF, 18);
    set(c->ctcboBoltDiamF, 16);
    // The bolt sets as the dialog leaves them: M16 8.8 on the column, M12 on the beam web, M16 on the flanges.
    c->BoltC->SetDiameterAndGrade(16, "8.8", c->struct_);
    c->BoltB->SetDiameterAndGrade(12, "8.8", c->struct_);
    c->BoltF->SetDiameterAndGrade(16, "8.8", c->struct_);
    return c;
  }

  static void option(clZELM_ConAngBCW& c, const ParamPtr& chosen) {
    for (const ParamPtr& p : {c.ctBolted, c.ctWeldCol, c.ctWeldBeam, c.ctWeldBoth}) flag(p, p == chosen);
  }
  static void cleats(clZELM_ConAngBCW& c, bool left, bool right, bool up, bool down) {
    flag(c.ctLeftAng, left);
    flag(c.ctRightAng, right);
    flag(c.ctchkUp, up);
    flag(c.ctchkDown, down);
  }

  const hostsim::Object& object(int32_t id) const { return host.model().get(id); }
  std::vector<int32_t> generated(int32_t idc, hostsim::ObjectType type) const {
    std::vector<int32_t> out;
    for (int32_t id : host.model().connection(idc).generated)
      if (host.model().isLive(id) && object(id).type == type) out.push_back(id);
    std::sort(out.begin(), out.end());
    return out;
  }
  // The list ids of the connection's bolt groups in creation order.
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
  // True when the bolt's axis line passes through the part's body (a plate folded into an angle: through one of its
  // legs).
  bool boltPasses(const host::Point3& p, const host::Vector3& axis, int32_t part) const {
    const hostsim::MemberRecord* m = object(part).member ? &*object(part).member : nullptr;
    if (m && m->fold) {
      for (int leg : {0, 1})
        if (!hostsim::foldLegGeometry(*m->fold, leg).lineCrossings(p, axis).empty()) return true;
      return false;
    }
    return !hostsim::memberGeometry(host.model(), host.sectionTable(), part).lineCrossings(p, axis).empty();
  }
  std::string printed() const { return host.transcriptText(hostsim::Channel::PrintLine); }
};

}  // namespace bcwtest
