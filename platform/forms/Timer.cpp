/*
 * Keeps a countdown as an absolute due time on the thread's virtual clock, which scans its
 * registered timers, moves the due time on and then calls fire().
 */
#include "platform/forms/Timer.h"

#include "platform/com/ComError.h"
#include "platform/forms/VirtualClock.h"

namespace forms {

Timer::Timer(std::string name) : Control(std::move(name)) { VirtualClock::add(this); }

Timer::~Timer() { VirtualClock::remove(this); }

bool Timer::counting() const noexcept { return Enabled() && interval_ > 0; }

void Timer::restart() { dueAt_ = VirtualClock::now() + interval_; }

void Timer::setInterval(int32_t ms) {
  if (ms < 0) throw com::ComError::invalidPropertyValue();
  const bool changed = ms != interval_;
  interval_ = ms;
  // Assigning the interval it already has leaves a running countdown untouched.
  if (changed) restart();
}

void Timer::setEnabled(bool v) {
  const bool was = Enabled();
  Control::setEnabled(v);
  if (v && !was) restart();
}

void Timer::fire() { raise(Tick); }

}  // namespace forms
