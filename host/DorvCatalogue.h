#pragma once
// The profile-family groups of the detailing application ("Profile", "Sub parts").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class COM_INTERFACE DorvCatalogue : public virtual com::Object {
 public:
  // A handle of the named group; an unknown name fails.
  virtual int32_t FindGroup(const std::string& name) = 0;
  virtual int32_t ItemCount(int32_t group) = 0;
  // The item id at index i (0-based); out of range fails.
  virtual int32_t ItemAt(int32_t group, int32_t index) = 0;
  virtual std::string ItemName(int32_t item) = 0;

  int32_t GroupByName(const std::string& name) { return FindGroup(name); }
  int32_t GroupItemCount(int32_t group) { return ItemCount(group); }
  int32_t ItemId(int32_t group, int32_t index) { return ItemAt(group, index); }
  int32_t GroupItemId(int32_t group, int32_t index) { return ItemAt(group, index); }
};

}  // namespace host
