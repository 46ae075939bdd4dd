#pragma once
// The attributes of one model object, as groups.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class ZeLMAttributeGroup;

class COM_INTERFACE ZeLMAttributeSet : public virtual com::Object {
 public:
  // The group under the key (text, or Integer 99/101); index −1 the single group, i one of repeated groups.
  virtual std::shared_ptr<ZeLMAttributeGroup> Group(const com::Variant& key, int32_t index) = 0;
  virtual int32_t GroupCount(const com::Variant& key) = 0;
  // The kind key of the object ("ZELM_USEROBJ_OBJ", …).
  virtual std::string KindKey() = 0;
};

}  // namespace host
