#pragma once
// A CAD preference group; the pick drivers set its setting to 0.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class COM_INTERFACE PvexPreferenceGroup : public virtual com::Object {
 public:
  virtual void Setting(const com::Variant& value) = 0;
  virtual com::Variant Setting() = 0;
  void CommandOption(const com::Variant& value) { Setting(value); }
  void PutSetting(const com::Variant& value) { Setting(value); }
};

}  // namespace host
