#pragma once
#include "host/PvexPreferenceGroup.h"
#include "host/PvexPreferences.h"
#include "platform/com/RecyclingAllocator.h"

namespace hostsim {

class Host;

// The one preference group the pick drivers touch; its setting is recorded in the host's preferences.
class PvexPreferenceGroupImpl : public host::PvexPreferenceGroup {
 public:
  explicit PvexPreferenceGroupImpl(Host* host) : host_(host) {}
  void Setting(const com::Variant& value) override;
  com::Variant Setting() override;

 private:
  Host* host_;
};

class PvexPreferencesImpl : public host::PvexPreferences {
 public:
  explicit PvexPreferencesImpl(Host* host) : host_(host) {}
  std::shared_ptr<host::PvexPreferenceGroup> PreferenceGroup() override {
    return com::makeRecycled<PvexPreferenceGroupImpl>(host_);
  }

 private:
  Host* host_;
};

}  // namespace hostsim
