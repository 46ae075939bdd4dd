#pragma once
// A frame for the pinned beam to column connection: an HEB 300 column standing on the world origin and an IPE 300
// beam along world X meeting the column's flange face (the column's depth runs along X), bound into the library's
// module state as a command would bind it; and a connection object on the pair with a complete set of values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/ZeLMParamValue.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/SectionTable.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcpin/clTarnovellBCPin_Accessor.h"
#include "tarnovell/bcpin/clZELM_TarnovellBCPin.h"
#include "tarnovell/commands/ModuleState.h"
#include "tests/tarnovell/support/BoundCommandTest.h"

namespace bcpintest {

using namespace tarnovell;

inline constexpr double kPi = 3.14159265358979323846;

class BCPinTest : public tarnovelltest::BoundCommandTest {
 protected:
  int32_t column = 0, beam = 0;

  void SetUp() override {
    BoundCommandTest::SetUp();
    column = addMember("HEB 300", {0, 0, 0}, {0, 0, 4000});
    beam = addMember("IPE 300", {-4000, 0, 3850}, {-150, 0, 3850});
    bind();
  }

  std::shared_ptr<clTarnovellBCPin_Accessor> accessor(int32_t c, int32_t b) {
    return accessorOn<clTarnovellBCPin_Accessor>(c, b);
  }

  // A registered connection object on a qualified pair, with the values the sample uses: the end plate and the spacer
  // reach past the bolts, 40 out from the angles' heels beside the column (150 + 40 + 9 within 200).
  std::shared_ptr<clZELM_TarnovellBCPin> connection(int32_t c, int32_t b) {
    auto a = accessor(c, b);
    EXPECT_EQ(a->PreGenerate(), -1);
    auto k = std::make_shared<clZELM_TarnovellBCPin>();
    k->MasterID = c;
    k->SlaveID = b;
    k->ConnectionPoint = a->ConnectionPoint;
    k->access = a;
    k->initWithOutForm();
    const std::pair<ParamPtr, double> numbers[] = {
        {k->cttxtAngleToUpper, 30},   {k->cttxtEndPlateGap, 10},    {k->cttxtEndPlateToUpper, 20},
        {k->ctcboEndPlateTick, 14},   {k->cttxtEndPlateWidth, 400}, {k->cttxtSpacerToUpper, 20},
        {k->cttxtAngleLenght, 240},   {k->ctcboSpacerTick, 10},     {k->cttxtSpacerWidth, 400},
        {k->cttxtSupportToLower, 10}, {k->cttxtSupportHeight, 100}, {k->ctcboSupportTick, 12},
        {k->cttxtSupportWidth, 200},  {k->cttxtColRight, 40},       {k->cttxtRowUp, 40}};
    for (const auto& [p, v] : numbers) set(p, v);
    text(k->ctcboAngleSec, "L 100x10");
    text(k->cttxtRowMidle, "80 80");
    for (const ParamPtr& p : {k->cttxtAngleWeldTick, k->cttxtEndPlateWeldTick, k->cttxtSupportWeldTick,
                              k->cttxtAngleToColWeldTick})
      set(p, 5);
    set(k->cttxtEndPlateLenght, 10 + a->RealBeamHeight - 20);
    return k;
  }

  // The marks of the record's welds, in the order made.
  std::vector<int32_t> weldMarks(int32_t idc) const {
    std::vector<int32_t> out;
    for (int32_t id : generated(idc, hostsim::ObjectType::Weld)) out.push_back(object(id).weld->index);
    return out;
  }
};

// The same with a connection object on the fixture's pair, ready to generate.
class BCPinConnectionTest : public BCPinTest {
 protected:
  std::shared_ptr<clZELM_TarnovellBCPin> k;
  void SetUp() override {
    BCPinTest::SetUp();
    k = connection(column, beam);
  }
};

}  // namespace bcpintest
