#pragma once
// A dialog's writes with its events switched off: no handler answers a field the dialog writes itself, and the events
// come back on however the writes end, also when a host call throws.
#include <memory>

#include "host/ZeLMEventSwitch.h"

namespace common {

// Switches the events off for a scope and on again when it ends; inactive (nothing switched) with no switch or
// `active` false, as where the events were already off and must stay so.
class EventsOffScope {
 public:
  explicit EventsOffScope(const std::shared_ptr<host::ZeLMEventSwitch>& sw, bool active = true)
      : sw_(active ? sw : nullptr) {
    if (sw_) sw_->EventsEnabled(false);
  }
  ~EventsOffScope() {
    if (!sw_) return;
    try {
      sw_->EventsEnabled(true);
    } catch (...) {
      // A switch that cannot be set again is passed over, as every other step of the dialog's writes is.
    }
  }
  EventsOffScope(const EventsOffScope&) = delete;
  EventsOffScope& operator=(const EventsOffScope&) = delete;

 private:
  std::shared_ptr<host::ZeLMEventSwitch> sw_;
};

}  // namespace common
