#pragma once
// A small frame for the flange angle connection: an IPE 400 main beam along world X and IPE 300 secondary beams
// framing into its web from −Y (at x 3000) and from +Y (at x 1500), their axes 47.2 above the main beam's so that
// the undersides of the top flanges are level (z 186.5); bound into the library's module state as a command binds
// it, and connection objects of the type with their dialog-less parameters registered.
#include "quistorben/stif_ang_flan/clZELM_ConStifAngFlan.h"
#include "tests/quistorben/support/StiffenerClassFixture.h"

namespace stifangflantest {

using namespace quistorben;

class StifAngFlanTest : public quistorbentest::StiffenerClassTest<clZELM_ConStifAngFlan> {
 protected:
  static constexpr double kFlangeUnderside = 186.5;
  StifAngFlanTest() { level = 47.2; }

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
  // Site option: exactly one of the four set (none when `chosen` is null).
  static void option(clZELM_ConStifAngFlan& c, const FlanParamPtr& chosen) {
    for (const FlanParamPtr& p : {c.ctBolted, c.ctWeldedMain, c.ctWeldedBeam, c.ctWeldedBoth}) flag(p, p == chosen);
  }
  static void side(clZELM_ConStifAngFlan& c, bool left) {
    flag(c.ctLeftAng, left);
    flag(c.ctRightAng, !left);
  }
};

}  // namespace stifangflantest
