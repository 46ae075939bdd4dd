#pragma once
// The binding table of the dialog as data: one row per parameter, in binding order.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/Variant.h"
#include "tarnovell/bbw2/clZELM_ConAngBBW2.h"

namespace tarnovell::bbw2binding {

// A default: a constant, or a value worked out at binding time from the members and the cleat sizes.
struct Default {
  enum Kind {
    Number, Text, Flag, Material, Grade,
    MainFreeDistance,   // (main height − 2 × flange − clearance) / 2, one decimal in metric
    FirstBeamOffset,    // (first secondary height − clearance) / 2, one decimal in metric
    SecondBeamOffset,
    FirstL1, FirstL2, FirstH, SecondL1, SecondL2, SecondH,  // factor × the cleat size − minus
    HoleFirst, HoleSecond, HoleMain,                          // the host's hole for a 0.5 bolt
  };
  Kind kind = Number;
  double number = 0;  // the constant, or the factor of a cleat size
  const char* text = "";
  double minus = 0;
};

// −1 always; the form's precision; −1 in metric and the form's precision in imperial; one decimal in metric (the
// column edges of the cleat legs, which the bolt-line rule writes to one decimal so that they share the rest of the
// leg) and the form's precision in imperial.
enum class Precision { Own, Form, OffsetRow, ColumnEdge };

struct Row {
  int32_t id = 0;
  ParamPtr clZELM_ConAngBBW2::*param = nullptr;
  const char* control = "";
  bool length = false;  // unit "mm" / "in"; else "***"
  Default metric, imperial;
  Precision precision = Precision::Own;
  bool text = false;                     // held as text
  std::optional<int16_t> bound;          // lower bound
  bool boundInclusive = false;
  ParamPtr clZELM_ConAngBBW2::*spacingFlagOn = nullptr;  // the line's list gets the spacing-list flag
  bool materialList = false, weldList = false;
  bool notLengthImperial = false;  // ninth argument 0 in imperial
  bool recountCleatsAfter = false;
};

// What the computed defaults are worked out from.
struct Context {
  std::string material, grade;
  double masterHeight = 0, masterFlange = 0, firstHeight = 0, secondHeight = 0;
  double firstL1 = 0, firstL2 = 0, firstH = 0, secondL1 = 0, secondL2 = 0, secondH = 0;
  double holeFirst = 0, holeSecond = 0, holeMain = 0;
};

const std::vector<Row>& rows();
com::Variant defaultValue(const Default& d, bool imperial, const Context& x);

}  // namespace tarnovell::bbw2binding
