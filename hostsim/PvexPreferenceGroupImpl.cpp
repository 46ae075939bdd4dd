#include "hostsim/PvexPreferenceGroupImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Host.h"

namespace hostsim {

namespace {
// The preference's name as the host's table keys it, made once: the drivers write it on every command.
const std::string& settingKey() {
  static const std::string key("Setting");
  return key;
}
}  // namespace

void PvexPreferenceGroupImpl::Setting(const com::Variant& value) {
  HOSTSIM_CALL();
  host_->preferences[settingKey()] = value;
}

com::Variant PvexPreferenceGroupImpl::Setting() {
  HOSTSIM_CALL();
  auto it = host_->preferences.find(settingKey());
  return it == host_->preferences.end() ? com::Variant() : it->second;
}

}  // namespace hostsim
