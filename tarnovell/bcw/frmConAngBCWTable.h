#pragma once
// The BCW dialog's binding table: one row per binding of a connection parameter to a control.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {
class ZeLMParamValue;
}

namespace tarnovell {
class clZELM_ConAngBCW;
}

namespace tarnovell::bcw_binding {

enum class Unit {
  Length,   // "mm", "in" in imperial
  None,     // "***"
  Empty,    // "" (the web-cleat section name)
  WebList,  // the web cleats' spacing lists: "***", "in" in imperial
};

enum class Default {
  Bool,      // metric value 1 True, 0 False
  Integer,   // an Integer in metric, the imperial value as an Integer too unless it has a fraction
  Number,    // a Double in both
  Text,      // ""
  Material,  // "STEEL"
  Grade,     // the host's default bolt grade
  Section,   // the section the web-cleat list shows at that moment
  Hole,      // metric: the value; imperial: the bolt set's hole for a 0.5 bolt
  Computed,  // worked out from the members and earlier bindings
};

enum class Setting {
  None,
  Text,         // value type 8
  SpacingList,  // spacing-list flag, set just before the binding
  Lower,        // lower bound (metric, imperial) with the flags (first, True)
};

struct BindingRow {
  const char* control;
  std::shared_ptr<host::ZeLMParamValue> clZELM_ConAngBCW::*parameter;
  int32_t id;
  Unit unit;
  Default def;
  double metric;
  double imperial;
  Setting setting;
  double lowerMetric = 0;
  double lowerImperial = 0;
  bool lowerFirstFlag = true;
};

const std::vector<BindingRow>& bindingTable();
const BindingRow& row(int32_t id);
std::string unitText(const BindingRow& r, bool imperial);
// The display precision of a binding: the dialog's precision for the lengths of the imperial binding, else −1.
int16_t precision(int32_t id, bool imperial);
// The binding's last flag: False for the counts and slot rotations of the imperial binding, else True.
int16_t lastFlag(int32_t id, bool imperial);
// False only for the beam-end distance.
int16_t firstFlag(int32_t id);

}  // namespace tarnovell::bcw_binding
