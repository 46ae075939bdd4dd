#pragma once
// Small helpers of the pinned connection class.
#include <memory>

#include "host/ZeLMParamValue.h"
#include "platform/com/Variant.h"

namespace tarnovell::bcpin {

// A check box parameter as the generator tests it: an empty or null value counts as not ticked.
inline bool isChecked(const std::shared_ptr<host::ZeLMParamValue>& p) {
  const com::Variant v = p->Value();
  if (v.isEmpty() || v.isNull()) return false;
  return v.toBool();
}

}  // namespace tarnovell::bcpin
