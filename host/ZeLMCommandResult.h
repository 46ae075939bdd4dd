#pragma once
// The answer object of a dialog-less command.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class COM_INTERFACE ZeLMCommandResult : public virtual com::Object {
 public:
  virtual void SetConnectionId(int32_t idc) = 0;
  virtual int32_t ConnectionId() = 0;
};

}  // namespace host
