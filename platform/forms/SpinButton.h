#pragma once
// A spin button: Value between Min and Max, stepped by SmallChange. The user's arrows raise SpinUp / SpinDown and
// then, when Value moved, Change. Writing Value raises Change when it changes; a value outside Min..Max fails (380).
#include <cstdint>

#include "platform/forms/Control.h"

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

class COM_API SpinButton : public Control {
 public:
  using Control::Control;
  const char* kind() const noexcept override { return "SpinButton"; }

  int32_t value() const noexcept { return value_; }
  void setValue(int32_t v);
  com::Variant Value() const override { return com::Variant(value_); }
  void setValue(const com::Variant& v) override { setValue(v.toLong()); }
  int32_t Min() const noexcept { return min_; }
  int32_t Max() const noexcept { return max_; }
  int32_t SmallChange() const noexcept { return smallChange_; }
  // Changing the range pulls Value inside it (Change when it moves).
  void setMin(int32_t v);
  void setMax(int32_t v);
  void setSmallChange(int32_t v) { smallChange_ = v; }

  // The user's arrows (error 380 when disabled).
  void userSpinUp();
  void userSpinDown();

  Event<> SpinUp;
  Event<> SpinDown;
  Event<> Change;

 private:
  void step(int32_t delta);
  int32_t clamp(int32_t v) const;
  int32_t value_ = 0;
  int32_t min_ = 0;
  int32_t max_ = 100;
  int32_t smallChange_ = 1;
};

#pragma GCC visibility pop
}  // namespace forms
