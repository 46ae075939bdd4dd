#pragma once
// A small frame for the stiffener connection with one vertical angle: an IPE 400 main beam along world X and
// IPE 300 secondary beams framing into its web from −Y and from +Y, bound into the library's module state as a
// command binds it, and connection objects of the type with their dialog-less parameters registered.
#include <string>
#include <vector>

#include "host/ZeLMFormParamSet.h"
#include "quistorben/stif_ang_vert/clZELM_ConStifAngVert.h"
#include "tests/quistorben/support/ParamValues.h"
#include "tests/quistorben/support/StiffenerClassFixture.h"

namespace stifangverttest {

using namespace quistorben;

class StifAngVertTest : public quistorbentest::StiffenerClassTest<clZELM_ConStifAngVert> {
 protected:
  static constexpr quistorbentest::EntryConstants kEntry{kStifAngVertTypeKey, 10, true, ""};
  static inline const std::vector<quistorbentest::StoredOption> kOptions{
      {"Bolted", {"angle", "weld 5 type 11", "bolts M20 8.8"}, {}, {{43, "M20 8.8"}}},
      {"Welded", {"angle", "weld 5 type 11", "weld 3"}, {}, {{43, "0"}}},
  };

  // A registered connection with the dialog's usual values on IPE 400 / IPE 300: an L 50x5 angle 100 long, 100 below
  // the secondary beam's top, at the left edge; a plate 90 × 10 between both flanges; gap 9; bolted with two rows
  // "50" from 25 below the angle's top, the column 10 from the leg's edge; welds 3.
  std::shared_ptr<clZELM_ConStifAngVert> connection(int32_t master, int32_t slave, int32_t idc = 0) {
    auto c = fresh(master, slave, idc);
    quistorbentest::setValues({{c->ctTypAng, "L 50x5"}, {c->ctMaterial, "S235"}, {c->ctLenAng, 100},
                                {c->ctUpOff, 100}, {c->ctWidStif, 90}, {c->ctThickStif, 10}, {c->ctChamStif, 26},
                                {c->ctGapProf, 9}, {c->ctDistColEdgeL, 10}, {c->ctDistRowEdgeT, 25},
                                {c->ctDistRows, "50"}, {c->ctHoleDiam, 18}});
    option(*c, true);
    return c;
  }
  static void option(clZELM_ConStifAngVert& c, bool bolted) {
    flag(c.ctBolted, bolted);
    flag(c.ctWelded, !bolted);
  }
  static void choose(clZELM_ConStifAngVert& c, const std::string& name) { option(c, name == "Bolted"); }
  // Location: 1 left, 2 centre, 3 right, 4 offset.
  static void place(clZELM_ConStifAngVert& c, int code) {
    flag(c.ctLeft, code == 1);
    flag(c.ctCenter, code == 2);
    flag(c.ctRight, code == 3);
    flag(c.ctOffset, code == 4);
  }

  // The dialog's set with the type's parameters in it, as the dialog's binding leaves it.
  void dialogSet(clZELM_ConStifAngVert& c) {
    for (const auto& r : clZELM_ConStifAngVert::parameterRows()) {
      const VertParamPtr& p = c.*(r.member);
      c.param->Register(p, p->Value(), "mm", r.id);
    }
  }

  // The marks of the record's welds that were made (a weld of parts that do not touch is not made).
  std::vector<int32_t> weldMarks(int32_t idc) const {
    std::vector<int32_t> out;
    for (int32_t id : generated(idc, hostsim::ObjectType::Weld)) out.push_back(object(id).weld->index);
    std::sort(out.begin(), out.end());
    return out;
  }
};

}  // namespace stifangverttest
