#pragma once
// The pick-first selection: Item(1) is the first item.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class ZeLMMdlObject;

class COM_INTERFACE PvexSelectionSet : public virtual com::Object {
 public:
  virtual int32_t Count() = 0;
  // Item(1) is the first item; an index outside 1..Count (an empty selection included) fails.
  virtual std::shared_ptr<ZeLMMdlObject> Item(int32_t index) = 0;
  virtual void Clear() = 0;
};

}  // namespace host
