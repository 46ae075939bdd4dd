/*
 * Holds one flag, off at first, that one EventsEnabled overload sets and the other reads.
 */
#pragma once
#include "host/ZeLMEventSwitch.h"

namespace hostsim {

class ZeLMEventSwitchImpl : public host::ZeLMEventSwitch {
 public:
  bool EventsEnabled() override { return enabled_; }
  void EventsEnabled(bool enabled) override { enabled_ = enabled; }

 private:
  bool enabled_ = false;
};

}  // namespace hostsim
