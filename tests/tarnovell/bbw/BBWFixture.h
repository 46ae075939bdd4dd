#pragma once
// A small frame for the beam to beam web connection: an IPE 400 main beam along world X and an IPE 300 secondary
// beam framing into its web from −Y, bound into the library's module state as a command would bind it, and a
// connection object of the type with its dialog-less parameters registered.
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
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/commands/ModuleState.h"
#include "tests/tarnovell/support/BoundCommandTest.h"

namespace bbwtest {

using namespace tarnovell;

class BBWTest : public tarnovelltest::BoundCommandTest {
 protected:
  int32_t mainBeam = 0, secondary = 0;

  void SetUp() override {
    BoundCommandTest::SetUp();
    mainBeam = addMember("IPE 400", {0, 0, 0}, {6000, 0, 0});
    secondary = addMember("IPE 300", {3000, -5000, 0}, {3000, -4.3, 0});
    bind();
  }

  // A registered connection object on the two beams, with an angle cleat on the left, welded both sides.
  std::shared_ptr<clZELM_ConAngBBW> connection(int32_t master, int32_t slave, int32_t idc = 0) {
    auto c = fresh<clZELM_ConAngBBW>(master, slave, idc);
    c->ctTypAng->Text(com::Variant("L 80x8"));
    c->ctLenAng->SetNumericValue(com::Variant(200.0), -1);
    c->ctDistRows->Text(com::Variant("70 70"));
    c->ctDistRowsM->Text(com::Variant("70 70"));
    c->ctDistRowEdgeT->SetNumericValue(com::Variant(30.0), -1);
    c->ctDistRowEdgeTM->SetNumericValue(com::Variant(30.0), -1);
    c->ctDistColEdgeL->SetNumericValue(com::Variant(45.0), -1);
    c->ctDistColEdgeLM->SetNumericValue(com::Variant(45.0), -1);
    return c;
  }

  // Site option: exactly one of the four flags set.
  static void option(clZELM_ConAngBBW& c, const ParamPtr& chosen) {
    for (const ParamPtr& p : {c.ctBolted, c.ctWeldMain, c.ctWeldSec, c.ctWeldBoth})
      p->Text(com::Variant(p == chosen ? "True" : "False"));
  }
  static void cleats(clZELM_ConAngBBW& c, bool right, bool left) {
    c.ctRightAng->Text(com::Variant(right ? "True" : "False"));
    c.ctLeftAng->Text(com::Variant(left ? "True" : "False"));
  }

  // True when the bolt's axis line passes through the part's body.
  bool boltPasses(const host::Point3& p, const host::Vector3& axis, int32_t part) const {
    return !geometry(part).lineCrossings(p, axis).empty();
  }

  // A compact picture of the model the connection generated: parts, groups and welds with their places.
  std::string modelPicture(int32_t idc) const {
    std::string out;
    auto num = [](double v) { return std::to_string(std::lround(v * 1000)); };
    auto pt = [&](const host::Point3& p) { return "(" + num(p[0]) + "," + num(p[1]) + "," + num(p[2]) + ")"; };
    for (int32_t id : host.model().connection(idc).generated) {
      const hostsim::Object& o = object(id);
      if (o.member) out += "part " + o.member->section + pt(o.member->start) + pt(o.member->end) + ";";
      if (o.bolts) {
        out += "bolts " + std::to_string(o.bolts->listId) + " " + o.bolts->definition;
        for (const auto& p : o.bolts->positions) out += pt(p);
        out += ";";
      }
      if (o.weld) out += "weld " + std::to_string(o.weld->index) + ";";
    }
    return out;
  }
};

}  // namespace bbwtest
