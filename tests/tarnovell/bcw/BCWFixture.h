#pragma once
// A small frame for the beam to column web connection: an HEB 300 column standing on the world origin (its web
// faces are the planes y = ±5.5) and an IPE 300 beam running along world +Y into the column web at the height of
// 2000, bound into the library's module state as a command would bind it, and a connection object of the type with
// its dialog-less parameters registered and a bolted layout that fits the members.
#include <memory>

#include "hostsim/SectionTable.h"
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tests/tarnovell/column_cleat/ColumnCleatEntryChecks.h"

namespace bcwtest {

using namespace tarnovell;

struct BCWSwitches {
  using C = clZELM_ConAngBCW;
  static constexpr ParamPtr C::* site[4] = {&C::ctBolted, &C::ctWeldCol, &C::ctWeldBeam, &C::ctWeldBoth};
  static constexpr ParamPtr C::* cleats[4] = {&C::ctLeftAng, &C::ctRightAng, &C::ctchkUp, &C::ctchkDown};
};

class BCWTest : public columncleattest::ColumnCleatEntryTest<clZELM_ConAngBCW, BCWSwitches> {
 protected:
  BCWTest() : ColumnCleatEntryTest({0, -3000, 2000}, {0, -5.5, 2000}) {}

  // A registered connection object on the pair: angle web cleats of 160 and angle flange cleats, bolt layouts that
  // lie on the legs (a line of one bolt across an 80 leg: 45 from one edge, 35 from the other).
  std::shared_ptr<clZELM_ConAngBCW> connection(int32_t master, int32_t slave, int32_t idc = 0) override {
    using C = clZELM_ConAngBCW;
    auto c = fresh<C>(master, slave, idc);
    apply(*c, {{&C::ctTypAng, 0, "L 80x8"},      {&C::ctLenAng, 160},         {&C::ctDistRows, 0, "80"},
               {&C::ctDistRowEdgeT, 40},         {&C::ctDistRowEdgeB, 40},    {&C::ctDistColM, 0, "0"},
               {&C::ctDistColEdgeR, 45},         {&C::ctDistColEdgeL, 35},    {&C::ctDistRowsB, 0, "80"},  {&C::ctDistRowEdgeTB, 40},
               {&C::ctDistColMB, 0, "0"},        {&C::ctDistColEdgeRB, 45},   {&C::ctcboTypAngU, 0, "L 80x8"},
               {&C::cttxtLenAngU, 120},          {&C::cttxtLen2AngU, 120},    {&C::cttxtColEdgeMU, 0, "60"},
               {&C::cttxtColEdgeRU, 30},         {&C::cttxtDistRowsU, 0, "0"}, {&C::cttxtRowEdgeTU, 45},        {&C::cttxtRowEdgeBU, 35},
               {&C::cttxtDistRowsF, 0, "60"},    {&C::cttxtRowEdgeTF, 30},    {&C::cttxtDistColMF, 0, "0"},
               {&C::cttxtColEdgeLF, 45},        {&C::cttxtColEdgeRF, 35},         {&C::cttxtHoleDiamF, 18},    {&C::ctcboBoltDiamF, 16}});
    // The bolt sets as the dialog leaves them: M16 8.8 on the column, M12 on the beam web, M16 on the flanges.
    c->BoltC->SetDiameterAndGrade(16, "8.8", c->struct_);
    c->BoltB->SetDiameterAndGrade(12, "8.8", c->struct_);
    c->BoltF->SetDiameterAndGrade(16, "8.8", c->struct_);
    return c;
  }
};

}  // namespace bcwtest
