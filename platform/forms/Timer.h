#pragma once
// A timer on the virtual clock of the UI thread. While Enabled with an Interval above 0 it ticks every Interval ms
// of virtual time; each tick raises Tick, calling every subscribed handler in order. Enabled False -> True and a
// new Interval restart the countdown; Interval 0 or disabled: no ticks. Unloading its form stops it.
#include <cstdint>

#include "platform/forms/Control.h"

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

class COM_API Timer : public Control {
 public:
  explicit Timer(std::string name);
  ~Timer() override;
  const char* kind() const noexcept override { return "Timer"; }

  int32_t Interval() const noexcept { return interval_; }
  void setInterval(int32_t ms);
  void setEnabled(bool v) override;

  // True while a countdown runs (enabled, interval above 0).
  bool counting() const noexcept;
  // Virtual time of the next tick (meaningful while counting).
  int64_t dueAt() const noexcept { return dueAt_; }

  Event<> Tick;

 private:
  friend class VirtualClock;
  void restart();
  void fire();
  int32_t interval_ = 0;
  int64_t dueAt_ = 0;
};

#pragma GCC visibility pop
}  // namespace forms
