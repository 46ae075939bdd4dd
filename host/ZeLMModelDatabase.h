#pragma once
// The model database: makes attribute accessors.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class ZeLMObjectData;

class COM_INTERFACE ZeLMModelDatabase : public virtual com::Object {
 public:
  // kind: 1 profiles and parts, 3 plates, 5 connection records, 7 welds.
  virtual std::shared_ptr<ZeLMObjectData> NewObjectData(int16_t kind, int32_t mode) = 0;
};

}  // namespace host
