#pragma once
// A frame for the two-sided beam to beam web connection: an IPE 400 main beam along world X and two IPE 300
// secondary beams framing into its web from −Y and from +Y at one level, bound into the library's module state as a
// command would bind it.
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
#include "tarnovell/bbw2/clConAngBBW2_Accessor.h"
#include "tarnovell/bbw2/clZELM_ConAngBBW2.h"
#include "tarnovell/commands/ModuleState.h"
#include "tests/tarnovell/support/BoundCommandTest.h"

namespace bbw2test {

using namespace tarnovell;

class BBW2Test : public tarnovelltest::BoundCommandTest {
 protected:
  int32_t mainBeam = 0, first = 0, second = 0;

  void SetUp() override {
    BoundCommandTest::SetUp();
    mainBeam = addMember("IPE 400", {0, 0, 0}, {6000, 0, 0});
    first = addMember("IPE 300", {3000, -5000, 0}, {3000, -4.3, 0});
    second = addMember("IPE 300", {3000, 4.3, 0}, {3000, 5000, 0});
    bind();
  }

  // A member turned about its axis by `rotationDeg` degrees.
  int32_t addMember(const std::string& section, host::Point3 a, host::Point3 b, double rotationDeg = 0) {
    return BoundCommandTest::addMember(section, a, b, rotationDeg * 4.0 * std::atan(1.0) / 180.0);
  }

  // A section of the given type code for this test only: the host reads a copy of the catalogue with it added.
  // I-shaped sizes (300 high, 150 wide), so a member of it frames like the secondary beams.
  void addSection(const std::string& name, int code) {
    BoundCommandTest::addSection(name, code, 300, 150, 7.1, 10.7, 15);
  }

  std::shared_ptr<clConAngBBW2_Accessor> accessor(int32_t m, int32_t s1, int32_t s2) {
    auto a = std::make_shared<clConAngBBW2_Accessor>();
    a->MasterID = m;
    a->FirstSlaveID = s1;
    a->SecondSlaveID = s2;
    return a;
  }

  // A connection object on a triple its accessor qualified, given what the accessor derived as the commands give it;
  // its parameters not yet registered.
  std::shared_ptr<clZELM_ConAngBBW2> qualifiedConnection(int32_t m, int32_t s1, int32_t s2) {
    auto a = accessor(m, s1, s2);
    EXPECT_EQ(a->PreGenerate(), -1);
    auto c = std::make_shared<clZELM_ConAngBBW2>();
    c->MasterID = m;
    c->FirstSlaveID = s1;
    c->SecondSlaveID = s2;
    c->ConnectionPoint = a->ConnectionPoint;
    c->SodirectSlaveY = a->SodirectSlaveY;
    c->FirstSlaveIsPerpendicular = a->FirstSlaveIsPerpendicular;
    c->SecondSlaveIsPerpendicular = a->SecondSlaveIsPerpendicular;
    return c;
  }

  // A registered connection object on a qualified triple, four rolled-angle cleats, bolted on both legs.
  std::shared_ptr<clZELM_ConAngBBW2> connection(int32_t m, int32_t s1, int32_t s2, const std::string& cleat = "L 90x9") {
    auto c = qualifiedConnection(m, s1, s2);
    c->initWithOutForm();
    sections(*c, cleat);
    c->cttxtFirstL1->SetNumericValue(com::Variant(200.0), -1);
    c->cttxtSecondL1->SetNumericValue(com::Variant(200.0), -1);
    for (const ParamPtr& p : {c->cttxtFirstRowMiddle, c->cttxtSecondRowMiddle, c->cttxtMainRowMiddleLC,
                              c->cttxtMainRowMiddleRC})
      p->Text(com::Variant(cleat.rfind("BFL", 0) == 0 ? "30" : "70 70"));  // a bent plate is 90 wide
    for (const ParamPtr& p : {c->cttxtFirstRowUp, c->cttxtFirstRowDown, c->cttxtSecondRowUp, c->cttxtSecondRowLow,
                              c->cttxtMainRowUpLC, c->cttxtMainRowLowLC, c->cttxtMainRowUpRC, c->cttxtMainRowLowRC})
      p->SetNumericValue(com::Variant(30.0), -1);
    for (const ParamPtr& p : {c->cttxtFirstColLeft, c->cttxtFirstColRight, c->cttxtSecondColLeft,
                              c->cttxtSecondColRight, c->cttxtMainColLeftLC, c->cttxtMainColRightLC,
                              c->cttxtMainColLeftRC, c->cttxtMainColRightRC})
      p->SetNumericValue(com::Variant(50.0), -1);
    for (const ParamPtr& p : {c->cttxtFirstColMidle, c->cttxtSecondColMiddle, c->cttxtMainColMidleLC,
                              c->cttxtMainColMidleRC})
      p->Text(com::Variant("0"));
    return c;
  }
  static void sections(clZELM_ConAngBBW2& c, const std::string& cleat) {
    c.ctcboFirstProfileType->Text(com::Variant(cleat));
    c.ctcboSecondProfileType->Text(com::Variant(cleat));
    const bool bent = cleat.rfind("BFL", 0) == 0;
    c.flgAngPlL = c.flgAngPlR = bent ? 0 : -1;
  }
  static void option(clZELM_ConAngBBW2& c, const ParamPtr& chosen) {
    for (const ParamPtr& p : {c.CToptBolted, c.ctoptWeldMain, c.ctoptWeldSlave, c.ctoptWeld})
      p->Text(com::Variant(p == chosen ? "True" : "False"));
  }
  static void cleats(clZELM_ConAngBBW2& c, bool fl, bool fr, bool sl, bool sr) {
    c.ctchkFirstSlaveLeft->Text(com::Variant(fl ? "True" : "False"));
    c.ctchkFirstSlaveRight->Text(com::Variant(fr ? "True" : "False"));
    c.ctchkSecondSlaveLeft->Text(com::Variant(sl ? "True" : "False"));
    c.ctchkSecondSlaveRight->Text(com::Variant(sr ? "True" : "False"));
  }

  // Bent plates answer with the leg nearer the other part.
  bool touches(int32_t a, int32_t b) const {
    const auto bodies = hostsim::nearestBodies(host.model(), host.sectionTable(), a, b);
    return bodies.first.gapTo(bodies.second) < 0.5;
  }
  // A bolt passes a bent plate when it crosses either leg.
  bool boltPasses(const host::Point3& p, const host::Vector3& axis, int32_t part) const {
    const hostsim::Object& o = object(part);
    if (o.member && o.member->fold)
      return hostsim::foldLegCrossedBy(*o.member->fold, 0, p, axis) ||
             hostsim::foldLegCrossedBy(*o.member->fold, 1, p, axis);
    return !geometry(part).lineCrossings(p, axis).empty();
  }
  // Every cleat lies against the main web and its secondary web; every bolt passes through every part it lists.
  void expectSound(const clZELM_ConAngBBW2& c, int32_t m, int32_t s1, int32_t s2) const {
    for (int i = 0; i < 4; ++i) {
      const int32_t cleat = c.CleatIds[static_cast<std::size_t>(i)];
      ASSERT_NE(cleat, 0) << "cleat " << i;
      EXPECT_TRUE(touches(cleat, m)) << "cleat " << i << " against the main web";
      EXPECT_TRUE(touches(cleat, i < 2 ? s1 : s2)) << "cleat " << i << " against its secondary web";
    }
    for (int32_t g : generated(c.ConnectId, hostsim::ObjectType::BoltGroup)) {
      const hostsim::BoltGroupRecord& b = *object(g).bolts;
      ASSERT_FALSE(b.positions.empty());
      for (const host::Point3& p : b.positions)
        for (int32_t part : b.parts) EXPECT_TRUE(boltPasses(p, b.axis, part)) << "group " << g << " part " << part;
    }
  }
};

}  // namespace bbw2test
