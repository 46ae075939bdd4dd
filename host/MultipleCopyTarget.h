#pragma once
// A connection object handed to the host multiple copy: the host sets the source connection and the two members by name, registers its parameters and calls onMCopy once per target.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class COM_INTERFACE MultipleCopyTarget : public virtual com::Object {
 public:
  virtual void set_idc(int32_t idc) = 0;
  virtual void set_IDmaster(int32_t id) = 0;
  virtual void set_IdSlave(int32_t id) = 0;
  virtual void initWithOutForm() = 0;
  virtual void onMCopy() = 0;
};

}  // namespace host
