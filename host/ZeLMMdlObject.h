#pragma once
// A model object as the host hands it out: its host class and id.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class COM_INTERFACE ZeLMMdlObject : public virtual com::Object {
 public:
  // "ZeLMMdlProfile", "ZeLMMdlConnection", "ZeLMMdlPlate", … compared case-sensitively by callers.
  virtual std::string ClassName() = 0;
  virtual int32_t ObjectId() = 0;
};

}  // namespace host
