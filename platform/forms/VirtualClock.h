#pragma once
// The virtual time of the UI thread, in milliseconds. Only the UI driver moves it; timers tick as it passes.
#include <cstdint>

namespace forms {

class Timer;

class VirtualClock {
 public:
  static int64_t now() noexcept;
  // Moves time forward by ms, firing every tick that falls due on the way in time order (timers due at the same
  // moment in creation order). Handlers may start, stop, create or destroy timers.
  static void advance(int64_t ms);

 private:
  friend class Timer;
  static void add(Timer* t);
  static void remove(Timer* t) noexcept;
};

}  // namespace forms
