#pragma once
// Small helpers of the beam to beam web connection class: parameter truth, the snapshot's numbers.
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/Types.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/Variant.h"
#include "platform/com/vb.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell::bbw {

// Val of a stored text. A bolt's diameter is stored as a short plain number ("12"), which the reader of plain decimals
// takes at once, as Val itself would after scanning the text; any other text goes to Val.
inline double storedNumber(std::string_view text) {
  double plain;
  if (vb::ShortDecimal(text, plain)) return plain;
  return vb::Val(text);
}

// A number made in the place of the value before it, whatever that held: the general assignment between values
// (its cases for texts, objects and arrays) is not needed for a number.
template <class T>
inline void putNumber(com::Variant& slot, T number) noexcept {
  static_assert(std::is_arithmetic_v<T>, "a number");
  std::destroy_at(&slot);
  std::construct_at(&slot, number);
}

// |cos a| for an angle the geometry service gave. A member crossing square to another gives 0 or the double nearest
// pi, whose cosine is exactly 1 or -1: those take no call to cos (every check before a generation asks twice).
inline double absCos(double a) {
  if (a == 0.0 || a == std::numbers::pi) return 1.0;
  return std::abs(std::cos(a));
}

// A value's text where it stands: a text (as a stored section, material, family or bolt data is) is read in place,
// any other value's text is made in `made`. Moving a read's text out into a string of its own copies a short text
// once more.
inline const std::string& textIn(const com::Variant& value, std::string& made) {
  if (value.isString()) return value.heldText();
  made = value.toString();
  return made;
}

// A flag parameter's value as the generator tests it ("True"/"False" texts, Booleans, numbers).
inline bool isOn(const std::shared_ptr<host::ZeLMParamValue>& p) { return p->Value().toBool(); }


// The shared member-dimension snapshot as numbers (an empty entry counts as 0), into `out` (what it held goes).
inline void snapshotValues(const std::array<com::Variant, 5>& dims, std::vector<double>& out) {
  out.clear();
  out.reserve(dims.size());
  for (const com::Variant& v : dims) out.push_back(v.isEmpty() ? 0.0 : v.toDouble());
}
inline std::vector<double> snapshotValues(const std::array<com::Variant, 5>& dims) {
  std::vector<double> out;
  snapshotValues(dims, out);
  return out;
}

// The widths of a cleat's two legs: the leg on the secondary beam and the leg on the main beam.
struct LegWidths {
  double secondary, main;
};

// The registry's text of the "Incorrect data" error, as the command line shows it.
std::string incorrectDataText();

}  // namespace tarnovell::bbw
