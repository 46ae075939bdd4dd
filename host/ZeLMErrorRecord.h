#pragma once
// An error record as the host makes it for the error registry: plain writable fields.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class COM_INTERFACE ZeLMErrorRecord : public virtual com::Object {
 public:
  int32_t Id = 0;
  int32_t Number = 0;
  std::string Description;
  std::string HelpFile;
  int32_t HelpContext = 0;
  int16_t Mode = 0;
};

}  // namespace host
