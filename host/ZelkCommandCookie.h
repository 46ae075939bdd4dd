#pragma once
// The cookie of a running asynchronous command.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class COM_INTERFACE ZelkCommandCookie : public virtual com::Object {
 public:
  virtual void SetRunning(int16_t running) = 0;
  virtual void RegisterChannel(const std::string& channel, int32_t flags) = 0;
  // Queues command 1 Apply, 2 OK or 3 Define new; the host delivers it through ZelkAMacro::RunCmd after the
  // current call into the library has returned.
  virtual void PostCommand(int32_t command) = 0;
  virtual void Finish() = 0;
};

}  // namespace host
