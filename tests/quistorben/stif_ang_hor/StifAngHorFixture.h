#pragma once
// A small frame for the stiffener connection with one horizontal angle: an IPE 400 main beam along world X and
// IPE 300 secondary beams framing into its web from −Y and from +Y, bound into the library's module state as a
// command binds it, and connection objects of the type with their dialog-less parameters registered.
#include <map>
#include <string>
#include <vector>

#include "host/ZeLMFormParamSet.h"
#include "quistorben/stif_ang_hor/clZELM_ConStifAngHor.h"
#include "tests/quistorben/support/ParamValues.h"
#include "tests/quistorben/support/StiffenerClassFixture.h"

namespace stifanghortest {

using namespace quistorben;

class StifAngHorTest : public quistorbentest::StiffenerClassTest<clZELM_ConStifAngHor> {
 protected:
  static constexpr quistorbentest::EntryConstants kEntry{kStifAngHorTypeKey, 12, false, ""};
  static inline const std::vector<quistorbentest::StoredOption> kOptions{
      {"Bolted", {"angle", "weld 6 type 11", "M20 8.8"}, {}, {{33, "M20 8.8"}}},
      {"Welded", {"angle", "weld 6 type 11", "M20 8.8"}, {}, {}},
      {"WeldBeam", {"angle", "weld 6 type 11", "M20 8.8"}, {}, {}},
      {"WeldBoth", {"angle", "weld 6 type 11"}, {}, {{33, "0"}}},
  };

  // A registered connection with the dialog's usual values: an L 50x5 angle 200 long on the left, a stiffener
  // 90 × 8 between both flanges, bolts 30 from the angle's start and a group at "70 70", welded 3.
  std::shared_ptr<clZELM_ConStifAngHor> connection(int32_t master, int32_t slave, int32_t idc = 0) {
    auto c = fresh(master, slave, idc);
    quistorbentest::setValues({{c->ctTypAng, "L 50x5"}, {c->ctMaterial, "S235"}, {c->ctLenAng, 200},
                                {c->ctWidStif, 90}, {c->ctThickStif, 8}, {c->ctGapProf, 9}, {c->ctDistColEdgeL, 30},
                                {c->ctDistRowEdgeT, 25}, {c->ctDistColumns, "70 70"}, {c->ctHoleDiam, 18},
                                {c->ctThickWeldMain, 3}, {c->ctThickWeldSec, 3}, {c->ctThickWeldAngStif, 3}});
    return c;
  }
  // Site option: exactly one of the four set.
  static void option(clZELM_ConStifAngHor& c, const StifParamPtr& chosen) {
    for (const StifParamPtr& p : {c.ctBolted, c.ctWelded, c.ctWeldBeam, c.ctWeldBoth}) flag(p, p == chosen);
  }
  static void choose(clZELM_ConStifAngHor& c, const std::string& name) {
    const std::map<std::string, StifParamPtr> options{
        {"Bolted", c.ctBolted}, {"Welded", c.ctWelded}, {"WeldBeam", c.ctWeldBeam}, {"WeldBoth", c.ctWeldBoth}};
    option(c, options.at(name));
  }
  static void side(clZELM_ConStifAngHor& c, bool left) {
    flag(c.ctLeftAng, left);
    flag(c.ctRightAng, !left);
  }
  // The dialog's set with the type's parameters in it, as the dialog's binding leaves it.
  void dialogSet(clZELM_ConStifAngHor& c) {
    for (const auto& [id, p] : c.parameterTable()) c.param->Register(p, p->Value(), "mm", id);
  }
};

}  // namespace stifanghortest
