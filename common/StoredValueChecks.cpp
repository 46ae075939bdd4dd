#include "common/StoredValueChecks.h"

#include "common/frmErrors.h"
#include "platform/com/ComError.h"

namespace common {

// Lengths the code holds in 16-bit integers further on.
constexpr double kLargestHole = 32767;

std::optional<std::string> RefusedHole(const char* caption, double hole, double bolt) {
  if (hole >= bolt) return std::nullopt;
  return AllowedRangeText({caption, ValueRule::Number, bolt, kLargestHole});
}

void RefuseStoredValue(const std::optional<std::string>& refusal) {
  if (!refusal) return;
  auto errors = frmErrors::instance();
  errors->SendStr("\n\r" + *refusal + "\n\r");
  errors->CallError(3);  // "Incorrect data": the command builds nothing
  throw com::ComError(com::E_FAIL, "Incorrect data");
}

}  // namespace common
