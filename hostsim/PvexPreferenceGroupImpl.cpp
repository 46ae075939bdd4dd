/*
 * Keeps the setting in the host's preferences under one fixed key, so group objects made
 * separately for one host share it.
 */
#include "hostsim/PvexPreferenceGroupImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Host.h"

namespace hostsim {

namespace {
const char* const kSettingName = "Setting";
}  // namespace

void PvexPreferenceGroupImpl::Setting(const com::Variant& value) {
  HOSTSIM_CALL();
  host_->preferences[kSettingName] = value;
}

com::Variant PvexPreferenceGroupImpl::Setting() {
  HOSTSIM_CALL();
  // Looked up with find, so reading an unset setting adds no entry.
  auto it = host_->preferences.find(kSettingName);
  return it == host_->preferences.end() ? com::Variant() : it->second;
}

}  // namespace hostsim
