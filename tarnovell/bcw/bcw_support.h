#pragma once
// Small helpers of the beam to column web connection class.
#include <memory>

#include "host/ZeLMParamValue.h"
#include "platform/com/Variant.h"
#include "tarnovell/commands/ColumnCleatValues.h"

namespace tarnovell::bcw {

// A flag parameter's value as the generator tests it ("True"/"False" texts, Booleans, numbers); an empty or Null
// value is off.
inline bool isOn(const std::shared_ptr<host::ZeLMParamValue>& p) { return CleatFlagOn(p); }

}  // namespace tarnovell::bcw
