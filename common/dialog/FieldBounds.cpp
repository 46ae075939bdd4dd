/*
 * Sets limits on the host's parameters and keeps a copy of each, keyed by the parameter's address,
 * so a refused value can be explained in words. Each change goes to the host first, so a host call
 * that throws leaves the copy as it was. The check reads only these copies.
 */
#include "common/dialog/FieldBounds.h"

#include <cmath>

#include "common/DrawingUnits.h"
#include "common/ValueRanges.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/Variant.h"

namespace common {

void FieldBounds::lower(host::ZeLMParamValue& p, double min, bool inclusive) {
  p.LowerBound(com::Variant(min), inclusive ? int16_t{-1} : int16_t{0}, -1);
  bounds_[&p].lower = Bound{min, inclusive};
}

void FieldBounds::upper(host::ZeLMParamValue& p, double max, bool inclusive) {
  p.UpperBound(com::Variant(max), inclusive ? int16_t{-1} : int16_t{0}, -1);
  bounds_[&p].upper = Bound{max, inclusive};
}

// The entry stays in the map, so a lower bound kept for the parameter still applies.
void FieldBounds::clearUpper(host::ZeLMParamValue& p) {
  p.ClearUpperBound();
  bounds_[&p].upper.reset();
}

std::optional<std::string> FieldBounds::refused(const host::ZeLMParamValue& p, const std::string& caption,
                                                double value) const {
  const auto it = bounds_.find(&p);
  if (it == bounds_.end()) return std::nullopt;
  // The decimals shape only the printed figure; the comparisons use the bound as it was set.
  const int decimals = DisplayDecimals();
  const Bounds& b = it->second;
  // Printed as the user reads the field: an admitted bound rounded inward, so the figure printed is allowed.
  if (const auto& l = b.lower; l && (value < l->value || (!l->inclusive && value == l->value)))
    return caption + (l->inclusive ? ": at least " + MeasuredText(ShownLowerBound(l->value, decimals))
                                   : ": above " + MeasuredText(l->value));
  // A value past both bounds has already been answered with the lower one. With an upper bound of
  // 50, the value 50 passes if inclusive and is refused if not.
  if (const auto& u = b.upper; u && (value > u->value || (!u->inclusive && value == u->value)))
    return caption + (u->inclusive ? ": at most " + MeasuredText(ShownUpperBound(u->value, decimals))
                                   : ": below " + MeasuredText(u->value));
  return std::nullopt;
}

}  // namespace common
