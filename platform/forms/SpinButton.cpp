/*
 * Holds Value inside a range that may run either way; arrows and range changes both end in
 * setValue, which raises Change.
 */
#include "platform/forms/SpinButton.h"

#include <algorithm>

#include "platform/com/ComError.h"

namespace forms {

int32_t SpinButton::clamp(int32_t v) const {
  const int32_t lo = std::min(min_, max_);
  const int32_t hi = std::max(min_, max_);
  return std::clamp(v, lo, hi);
}

void SpinButton::setValue(int32_t v) {
  if (clamp(v) != v) throw com::ComError::invalidPropertyValue();
  if (v == value_) return;
  value_ = v;
  raise(Change);
}

void SpinButton::setMin(int32_t v) {
  // Raising Min from 0 to 20 while Value is 5 moves Value to 20.
  min_ = v;
  setValue(clamp(value_));
}

void SpinButton::setMax(int32_t v) {
  max_ = v;
  setValue(clamp(value_));
}

void SpinButton::step(int32_t direction) {
  // Up moves towards Max, whichever way the range runs.
  const int32_t sign = max_ >= min_ ? 1 : -1;
  // Computed in 64 bits so a step near the int32_t limits cannot overflow. With Min 10, Max 0,
  // Value 3 and SmallChange 5, up gives -2, clamped to 0.
  const int64_t next = static_cast<int64_t>(value_) + static_cast<int64_t>(direction) * sign * smallChange_;
  const int64_t lo = std::min(min_, max_);
  const int64_t hi = std::max(min_, max_);
  setValue(static_cast<int32_t>(std::clamp(next, lo, hi)));
}

void SpinButton::userSpinUp() {
  if (!Enabled()) throw com::ComError::invalidPropertyValue();
  // Raised before the step, so a handler can still change SmallChange or the range for it.
  raise(SpinUp);
  step(+1);
}

void SpinButton::userSpinDown() {
  if (!Enabled()) throw com::ComError::invalidPropertyValue();
  raise(SpinDown);
  step(-1);
}

}  // namespace forms
