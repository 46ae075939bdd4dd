#include "common/StoredValueChecks.h"

#include <algorithm>
#include <cmath>

#include "common/frmErrors.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"

namespace common {

// Lengths the code holds in 16-bit integers further on.
constexpr double kLargestHole = kLargestHeldValue;

std::optional<std::string> RefusedStoredEntry(const com::Variant& value, const ValueRange& range) {
  switch (value.vartype()) {
    case com::VarType::Integer:
    case com::VarType::Long:
      return RefusedNumber(value.toDouble(), range);
    case com::VarType::Double: {
      // Below 10^15 a whole number's text holds every digit, so the text reads back as the same number.
      const double v = value.toDouble();
      if (std::isfinite(v) && std::fabs(v) < 1e15 && std::trunc(v) == v) return RefusedNumber(v, range);
      return RefusedValue(value.toString(), range);
    }
    default:
      return RefusedValue(value.toString(), range);
  }
}

std::optional<std::string> RefusedHole(const char* caption, double hole, double bolt) {
  if (hole >= bolt) return std::nullopt;
  return AllowedRangeText({caption, ValueRule::Number, bolt, kLargestHole});
}

std::optional<std::string> RefusedBoltLine(const std::string& caption, const char* plate, double first,
                                           const std::vector<double>& spacing, double extent) {
  // Lengths come in as typed and computed in the display's precision; a hair past the edge is still on it.
  constexpr double rounding = 1e-6;
  double last = first;
  for (double d : spacing) last += d;
  if (first >= -rounding && last <= extent + rounding) return std::nullopt;
  return caption + ": Edge distance and Bolt spacing must keep the bolts on the " + plate + ", within 0 .. " +
         vb::CStr(extent);
}

std::optional<std::string> RefusedBoltLine(const std::string& caption, const char* plate, double first,
                                           const std::string& spacing, host::ZeLMParamValue& parser, double extent) {
  std::vector<double> d;
  int16_t last = -1;
  parser.ParseSpacingList(com::Variant(spacing), d, last);
  d.resize(std::min(d.size(), static_cast<std::size_t>(std::max<int>(0, last + 1))));
  return RefusedBoltLine(caption, plate, first, d, extent);
}

void RefuseStoredValue(const std::optional<std::string>& refusal) {
  if (!refusal) return;
  auto errors = frmErrors::instance();
  errors->SendStr("\n\r" + *refusal + "\n\r");
  errors->CallError(3);  // "Incorrect data": the command builds nothing
  throw com::ComError(com::E_FAIL, "Incorrect data");
}

}  // namespace common
