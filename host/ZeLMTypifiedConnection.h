#pragma once
// The typified-connection helper of a connection class: keeps its type and parameter set, fills dialog controls.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/Object.h"

namespace host {

class COM_INTERFACE ZeLMTypifiedConnection : public virtual com::Object {
 public:
  virtual void Initialize(const std::string& type, const std::string& typeKey, com::ObjectPtr parameters) = 0;
  virtual void Release() = 0;
  // Writes the typified values into the controls (section, bolt diameter, grade, two gaps).
  virtual void ApplyToDialog(int32_t mainId, int32_t secId, std::vector<com::ObjectPtr>& controls) = 0;
};

}  // namespace host
