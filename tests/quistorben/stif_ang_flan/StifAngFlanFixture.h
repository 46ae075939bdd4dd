#pragma once
// A small frame for the flange angle connection: an IPE 400 main beam along world X and IPE 300 secondary beams
// framing into its web from −Y (at x 3000) and from +Y (at x 1500), their axes 47.2 above the main beam's so that
// the undersides of the top flanges are level (z 186.5); bound into the library's module state as a command binds
// it, and connection objects of the type with their dialog-less parameters registered.
#include <map>
#include <string>
#include <vector>

#include "host/ZeLMFormParamSet.h"
#include "quistorben/stif_ang_flan/clZELM_ConStifAngFlan.h"
#include "tests/quistorben/support/ParamValues.h"
#include "tests/quistorben/support/StiffenerClassFixture.h"

namespace stifangflantest {

using namespace quistorben;

class StifAngFlanTest : public quistorbentest::StiffenerClassTest<clZELM_ConStifAngFlan> {
 protected:
  static constexpr double kFlangeUnderside = 186.5;
  static constexpr quistorbentest::EntryConstants kEntry{kStifAngFlanTypeKey, 3, false, "WeldedBoth"};
  static inline const std::vector<quistorbentest::StoredOption> kOptions{
      {"Bolted", {"angle", "M20 8.8", "M16 10.9"}, {}, {{17, "M20 8.8"}, {24, "M16 10.9"}}},
      {"WeldedMain", {"angle", "M20 8.8"}, {"M16 10.9"}, {{17, "M20 8.8"}, {24, "0"}}},
      {"WeldedBeam", {"angle", "M16 10.9"}, {"M20 8.8"}, {{17, "0"}, {24, "M16 10.9"}}},
      {"WeldedBoth", {"angle"}, {"M20 8.8", "M16 10.9"}, {{17, "0"}, {24, "0"}}},
  };
  StifAngFlanTest() { level = 47.2; }

  // A registered connection with the dialog's usual values: an L 50x5 angle 200 long on the left, gap 9, web bolts
  // 29 beyond the cut end at "57", 25 below the flange; the flange bolt 38 along the angle and 25 from its heel.
  std::shared_ptr<clZELM_ConStifAngFlan> connection(int32_t master, int32_t slave, int32_t idc = 0) {
    auto c = fresh(master, slave, idc);
    quistorbentest::setValues({{c->ctTypAng, "L 50x5"}, {c->ctMaterial, "S235"}, {c->ctLenAng, 200},
                                {c->ctGapProf, 9}, {c->ctAngGap, 10}, {c->ctDistColEdgeSB, 29},
                                {c->ctDistColumns, "57"}, {c->ctDistRowEdgeT, 25}, {c->ctDistColEdgeAL, 38},
                                {c->ctRowT, 25}, {c->ctHoleDiam, 18}});
    return c;
  }
  // Site option: exactly one of the four set (none when `chosen` is null).
  static void option(clZELM_ConStifAngFlan& c, const FlanParamPtr& chosen) {
    for (const FlanParamPtr& p : {c.ctBolted, c.ctWeldedMain, c.ctWeldedBeam, c.ctWeldedBoth}) flag(p, p == chosen);
  }
  static void choose(clZELM_ConStifAngFlan& c, const std::string& name) {
    const std::map<std::string, FlanParamPtr> options{{"Bolted", c.ctBolted},
                                                      {"WeldedMain", c.ctWeldedMain},
                                                      {"WeldedBeam", c.ctWeldedBeam},
                                                      {"WeldedBoth", c.ctWeldedBoth}};
    option(c, options.at(name));
  }
  static void side(clZELM_ConStifAngFlan& c, bool left) {
    flag(c.ctLeftAng, left);
    flag(c.ctRightAng, !left);
  }
  // The dialog's set with the type's parameters in it, as the dialog's binding leaves it.
  void dialogSet(clZELM_ConStifAngFlan& c) {
    for (const StifAngFlanParameterRow& r : clZELM_ConStifAngFlan::parameterRows()) {
      const FlanParamPtr p = c.parameter(r.id);
      c.param->Register(p, p->Value(), r.unit, r.id);
    }
  }
};

}  // namespace stifangflantest
