#pragma once
// A main beam IPE 400 along world X at the height of 3000 (its web faces the planes y = ±4.3, its inner flange faces
// z = 3000 ± 186.5) and IPE 300 secondary beams at the same height into its web, bound into the library's module
// state as a command binds them, with a connection object of the type registered without a dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "host/ZeLMParamValue.h"
#include "hostsim/Model.h"
#include "quistorben/stif_cle_bbw/clZELM_QuistorbenBBW.h"
#include "tests/quistorben/support/ParamValues.h"
#include "tests/quistorben/support/QuistorbenBoundTest.h"

namespace stifclebbwtest {

using namespace quistorben;

class StifCleBBWTest : public quistorbentest::QuistorbenBoundTest {
 protected:
  int32_t mainBeam = 0, fromMinusY = 0;

  void SetUp() override {
    QuistorbenBoundTest::SetUp();
    mainBeam = addMember("IPE 400", {0, 0, 3000}, {6000, 0, 3000});
    fromMinusY = addMember("IPE 300", {2000, -3000, 3000}, {2000, -4.3, 3000});
    bind();
  }

  // A registered object on the pair with a stiffener 100 wide, 10 thick, chamfered 21, bolted with two rows 140
  // apart, 50 from the top and from the stiffener's edge; the web's end 10 short of the main web, the flanges coped
  // 15 beyond the main flanges' edges and 48 below and above their inner faces: just past the secondary's flanges
  // (47.2), so that the stiffener (its edge 104.3 off the main web's middle) stands clear of them.
  std::shared_ptr<clZELM_QuistorbenBBW> connection(int32_t master, int32_t slave, bool bolted = true) {
    auto c = fresh<clZELM_QuistorbenBBW>(master, slave);
    flag(c->ctBolted, bolted);
    flag(c->ctWelded, !bolted);
    quistorbentest::setValues({{c->ctMaterial, "S235"}, {c->ctWidStif, 100}, {c->ctThickStif, 10}, {c->ctChamStif, 21},
                                {c->ctGap1, 15}, {c->ctGap2, 48}, {c->ctGap3, 10}, {c->ctGap4, 48}, {c->ctGap5, 15},
                                {c->ctDistColEdgeR, 50}, {c->ctDistRowEdgeT, 50}, {c->ctDistRows, "140"},
                                {c->ctHoleDiam, 18}, {c->ctWeldMain, 10}, {c->ctWeldSec, 11}, {c->ctThickWeldMain, 4},
                                {c->ctThickWeldSec, 5}});
    return c;
  }

  std::vector<const hostsim::Object*> generated(int32_t idc, hostsim::ObjectType type) {
    std::vector<const hostsim::Object*> out;
    for (int32_t id : host.model().get(idc).connection->generated) {
      const hostsim::Object* o = host.model().find(id);
      if (o && o->type == type) out.push_back(o);
    }
    return out;
  }
  int prompts(const std::string& text) {
    const std::string all = host.transcriptText(hostsim::Channel::Prompt);
    int n = 0;
    for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
    return n;
  }
  int lines(const std::string& text) {
    const std::string all = host.transcriptText(hostsim::Channel::PrintLine);
    int n = 0;
    for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
    return n;
  }
};

inline constexpr const char* kRefused = "Selected profiles does not meet criteria of this type of connection.";

}  // namespace stifclebbwtest
