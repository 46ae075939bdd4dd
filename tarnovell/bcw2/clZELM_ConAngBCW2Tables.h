#pragma once
// The two parameter tables of the connection: the dialog binding (metric and imperial in one row) and the dialog-less
// registration. Both list the 159 parameters in the same order (the ids are persisted; 141 and 140 come after 4, 23
// after 26, 35 after 38), but their defaults and unit texts differ, so each has a table of its own. One binding step
// and one registration step read them (clZELM_ConAngBCW2Binding.cpp, clZELM_ConAngBCW2Registration.cpp).
#include <cstdint>
#include <vector>

#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"

namespace tarnovell {

// Unit texts: None "***"; Len "mm" metric, "in" imperial; In "in" always; Mm "mm" always.
enum class BCW2Unit : uint8_t { None, Len, In, Mm };
// Lower bounds: none; 0 exclusive (legs, radii, weld thicknesses); 0 inclusive; 1 inclusive (bolt counts).
enum class BCW2Bound : uint8_t { None, Above0, From0, From1 };

// Follow-up flags of a row.
inline constexpr uint8_t kText = 1;               // ValueType 8 after the binding
inline constexpr uint8_t kCoded = 2;              // CodedListFlag True after the value type
inline constexpr uint8_t kSpacing = 4;            // SpacingListFlag True before the binding
inline constexpr uint8_t kImperialNoLength = 8;   // the imperial binding passes False as the ninth argument
// The metric binding shows one decimal: a derived length the dialog's recount writes to one decimal (a web cleat's
// offsets, the distances from the beam's top worked out from them), so that a box shows what it stores. Bound at
// whole millimetres, a sloped beam's offset 92.3 showed there and was stored as the box did not show it.
inline constexpr uint8_t kMetricTenths = 16;

// The default of a row, in the units of the drawing it is bound or registered in (imperial or metric).
enum class BCW2Default : uint8_t {
  True,
  False,
  Empty,            // ""
  Blank,            // " ", the weld types
  Whole,            // the whole number `value`, both units
  Mm,               // metric the whole number `value`, imperial uni(value, True)
  Uni,              // uni(value, True), both units
  Frac,             // value × size1, both units
  HalfPlusQuarter,  // size1 / 2 + 0.25 × size2
  QuarterLessGap,   // 0.25 × size1 − 2 (metric) or − uni(2, True) (imperial)
  QuarterLessTwo,   // 0.25 × size1 − 2, both units
  BoltDiam,         // 16 metric, 0.625 imperial
  BoltDiamInch,     // 0.625, both units
  Grade,            // the host's default bolt grade
  FlangeCount1,     // 1 for a channel beam 1, else 2
  FlangeCount2,     // the same for beam 2
  ColumnCountU,     // metric 2; imperial as FlangeCount1
};

struct BCW2BindRow {
  int16_t id;
  BCW2Default def;
  double value;
  BCW2Size size1, size2;
  BCW2Unit unit;
  bool uniPrecision;  // precision uniPrec, else −1
  BCW2Bound bound;
  uint8_t flags;
};

struct BCW2RegisterRow {
  int16_t id;
  BCW2Default def;
  double value;
  BCW2Size size1, size2;
  BCW2Unit unit;
  BCW2Bound bound;
  uint8_t flags;
};

// The 159 rows in binding order.
const std::vector<BCW2BindRow>& bcw2BindingTable();
// The 159 rows in registration order.
const std::vector<BCW2RegisterRow>& bcw2RegistrationTable();

}  // namespace tarnovell
