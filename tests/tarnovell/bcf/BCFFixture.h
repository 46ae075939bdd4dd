#pragma once
// A small frame for the beam to column flange connection: an HEB 300 column standing on the world origin (its
// flange faces are the planes x = ±150) and an IPE 300 beam running along world −X into the column's +X flange at
// the height of 2000, bound into the library's module state as a command would bind it, and a connection object of
// the type with its dialog-less parameters registered and a bolted layout that fits the members.
#include <memory>

#include "host/ZeLMParamSet.h"
#include "hostsim/ZeLMConnectionSolverImpl.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tests/tarnovell/column_cleat/ColumnCleatEntryChecks.h"

namespace bcftest {

using namespace tarnovell;

inline constexpr double kPi = 3.14159265358979323846;

struct BCFSwitches {
  using C = clZELM_ConAngBCF;
  static constexpr ParamPtr C::* site[4] = {&C::ctBolted, &C::ctWeldCol, &C::ctWeldBeam, &C::ctWeldBoth};
  static constexpr ParamPtr C::* cleats[4] = {&C::ctLeftAng, &C::ctRightAng, &C::ctUpAng, &C::ctLowAng};
};

class BCFTest : public columncleattest::ColumnCleatEntryTest<clZELM_ConAngBCF, BCFSwitches> {
 protected:
  BCFTest() : ColumnCleatEntryTest({3000, 0, 2000}, {150, 0, 2000}) {}

  // An HEB 300 column like `column`, curved (bulge 50).
  int32_t addCurvedColumn() {
    hostsim::MemberRecord m;
    m.section = "HEB 300";
    m.start = {0, 0, 0};
    m.end = {0, 0, 4000};
    m.bulge = 50;
    return host.model().createMember(m);
  }
  static hostsim::ZeLMConnectionSolverImpl& solver(const std::shared_ptr<host::ZeLMConnectionSolver>& s) {
    return dynamic_cast<hostsim::ZeLMConnectionSolverImpl&>(*s);
  }

  // A registered connection object on the pair: L 80x8 cleats everywhere, web cleats 160 long, flange cleats 120,
  // one row of two bolts on each leg.
  std::shared_ptr<clZELM_ConAngBCF> connection(int32_t master, int32_t slave, int32_t idc = 0) override {
    using C = clZELM_ConAngBCF;
    auto c = fresh<C>(master, slave, idc);
    apply(*c, {{&C::ctTypFlAng, 0, "L 80x8"}, {&C::ctTypLowAng, 0, "L 80x8"}, {&C::ctTypUpAng, 0, "L 80x8"},
               {&C::ctLenFlAng, 160}, {&C::ctLenLowAng, 120}});
    // Web cleats: rows along the cleat (the group's rows go to the column arguments), one column across the leg.
    apply(*c, {{&C::ctDistRowBWAng, 40},  {&C::ctDistRowsWAng, 0, "80"}, {&C::ctDistRowTWAng, 40},
               {&C::ctDistColLWAng, 45},  {&C::ctDistColWAng, 0, ""},    {&C::ctDistColRWAng, 35},
               {&C::ctDistRowEdgeBW, 40}, {&C::ctDistRowsW, 0, "80"},    {&C::ctDistRowEdgeTW, 40},
               {&C::ctDistColEdgeLW, 45}, {&C::ctDistColMW, 0, ""},      {&C::ctDistColEdgeRW, 35}});
    // Flange cleats.
    apply(*c, {{&C::ctDistColLFAng, 30},  {&C::ctDistColFAng, 0, "60"}, {&C::ctDistColRFAng, 30},
               {&C::ctDistRowBFAng, 45},  {&C::ctDistRowsFAng, 0, ""},   {&C::ctDistRowTFAng, 35},
               {&C::ctDistRowEdgeBF, 30}, {&C::ctDistRowsF, 0, "60"},    {&C::ctDistRowEdgeTF, 30},
               {&C::ctDistColEdgeLF, 35}, {&C::ctDistColMF, 0, ""},      {&C::ctDistColEdgeRF, 45},
               {&C::ctHoleDiamW, 14},     {&C::ctHoleDiamF, 18},         {&C::ctHoleDiamFAng, 18}});
    c->BoltC->SetDiameterAndGrade(16, "8.8", c->struct_);
    c->BoltW->SetDiameterAndGrade(12, "8.8", c->struct_);
    c->BoltF->SetDiameterAndGrade(16, "8.8", c->struct_);
    c->flgSide = -1;
    c->flgUp = -1;
    return c;
  }
};

// A type's fixture with a curved HEB 300 column (bulge 50) beside the straight one.
template <class Fixture>
class WithCurvedColumn : public Fixture {
 protected:
  int32_t curvedColumn = 0;
  void SetUp() override {
    Fixture::SetUp();
    curvedColumn = this->addCurvedColumn();
  }
};

}  // namespace bcftest
