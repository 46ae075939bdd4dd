#pragma once
// A drawing entity: highlight, erase, and the late-bound members of lines and UCSs.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class COM_INTERFACE ZelkEntity : public virtual com::Object {
 public:
  // −1 on, 0 off.
  virtual void Highlight(int16_t on) = 0;
  virtual void Erase() = 0;
};

}  // namespace host
