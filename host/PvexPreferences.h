/*
 * Hands out the preference group through one pure virtual call, with Group() as a second name that
 * forwards to it.
 */
#pragma once
// The CAD preferences.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class PvexPreferenceGroup;

class COM_INTERFACE PvexPreferences : public virtual com::Object {
 public:
  virtual std::shared_ptr<PvexPreferenceGroup> PreferenceGroup() = 0;
  std::shared_ptr<PvexPreferenceGroup> Group() { return PreferenceGroup(); }
};

}  // namespace host
