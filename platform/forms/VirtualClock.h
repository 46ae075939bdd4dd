#pragma once
// The virtual time of the UI thread, in milliseconds. Only the UI driver moves it; timers tick as it passes.
//
// Each copy of the toolkit (the host program and every library links its own) keeps its own clock and timers. A
// driver advances every clock attached to it, and installing a driver attaches the installing copy's clock, so one
// tick of the host's driver reaches the timers of the host and of every library that uses that driver.
#include <cstdint>

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

class Timer;

class ClockSink {
 public:
  virtual void advance(int64_t ms) = 0;

 protected:
  ~ClockSink() = default;
};

class VirtualClock {
 public:
  static int64_t now() noexcept;
  // Moves this copy's time forward by ms, firing every tick that falls due on the way in time order (timers due at
  // the same moment in creation order). Handlers may start, stop, create or destroy timers.
  static void advance(int64_t ms);
  // This copy's clock, as a driver attaches it.
  static ClockSink& sink() noexcept;

 private:
  friend class Timer;
  static void add(Timer* t);
  static void remove(Timer* t) noexcept;
};

#pragma GCC visibility pop
}  // namespace forms
