#include "hostsim/PvexPreferenceGroupImpl.h"

#include "hostsim/Host.h"

namespace hostsim {

void PvexPreferenceGroupImpl::Setting(const com::Variant& value) { host_->preferences["Setting"] = value; }

com::Variant PvexPreferenceGroupImpl::Setting() {
  auto it = host_->preferences.find("Setting");
  return it == host_->preferences.end() ? com::Variant() : it->second;
}

}  // namespace hostsim
