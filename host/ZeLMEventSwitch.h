#pragma once
// The re-entrancy gate of a dialog: handlers do their work only while it is True. A new gate is closed.
#include <cstdint>

#include "platform/com/Object.h"

namespace host {

class COM_INTERFACE ZeLMEventSwitch : public virtual com::Object {
 public:
  virtual bool EventsEnabled() = 0;
  virtual void EventsEnabled(bool enabled) = 0;

  void SetEventsEnabled(bool enabled) { EventsEnabled(enabled); }
};

}  // namespace host
