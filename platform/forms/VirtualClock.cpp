#include "platform/forms/VirtualClock.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/forms/Timer.h"

namespace forms {

namespace {
// Timers may outlive the registry at thread exit (a form held in a thread_local slot); the flag, which needs no
// destruction, tells them it is gone.
thread_local bool registryAlive = false;

struct Registry {
  std::vector<Timer*> timers;  // creation order
  int64_t now = 0;
  Registry() { registryAlive = true; }
  ~Registry() { registryAlive = false; }
};

Registry& registry() {
  thread_local Registry r;
  return r;
}

class LocalClock final : public ClockSink {
 public:
  void advance(int64_t ms) override { VirtualClock::advance(ms); }
};
}  // namespace

ClockSink& VirtualClock::sink() noexcept {
  static LocalClock clock;
  return clock;
}

int64_t VirtualClock::now() noexcept { return registry().now; }

void VirtualClock::add(Timer* t) { registry().timers.push_back(t); }

void VirtualClock::remove(Timer* t) noexcept {
  if (!registryAlive) return;
  std::erase(registry().timers, t);
}

void VirtualClock::advance(int64_t ms) {
  if (ms < 0) throw std::invalid_argument("the virtual clock cannot go back");
  Registry& r = registry();
  const int64_t target = r.now + ms;
  for (;;) {
    // The list is scanned afresh after every tick: handlers may start, stop, create or destroy timers.
    Timer* next = nullptr;
    for (Timer* t : r.timers)
      if (t->counting() && t->dueAt() <= target && (!next || t->dueAt() < next->dueAt())) next = t;
    if (!next) break;
    r.now = std::max(r.now, next->dueAt());
    next->dueAt_ = r.now + next->interval_;
    next->fire();
  }
  r.now = target;
}

}  // namespace forms
