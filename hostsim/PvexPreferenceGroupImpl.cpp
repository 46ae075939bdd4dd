#include "hostsim/PvexPreferenceGroupImpl.h"
#include "hostsim/FaultInjection.h"

#include <string_view>

#include "hostsim/Host.h"

namespace hostsim {

namespace {
// The preference's name as the host's table keys it, made once: the drivers write it on every command.
constexpr std::string_view kSettingName = "Setting";
const std::string& settingKey() {
  static const std::string key(kSettingName);
  return key;
}

// The setting's value in the host's table, null when it has none. The drivers' setting is the only preference the
// host keeps, so it is looked for first where the table begins, compared with the name of known length in place; any
// other table is searched.
com::Variant* settingIn(std::map<std::string, com::Variant>& preferences) {
  if (!preferences.empty()) {
    auto& [name, value] = *preferences.begin();
    if (std::string_view(name) == kSettingName) return &value;
  }
  const auto it = preferences.find(settingKey());
  return it == preferences.end() ? nullptr : &it->second;
}

// The first write of the setting: out of line, as every later one is an assignment.
[[gnu::noinline]] void addSetting(std::map<std::string, com::Variant>& preferences, const com::Variant& value) {
  preferences.emplace(settingKey(), value);
}
}  // namespace

void PvexPreferenceGroupImpl::Setting(const com::Variant& value) {
  HOSTSIM_CALL();
  if (com::Variant* setting = settingIn(host_->preferences)) [[likely]]
    *setting = value;
  else
    addSetting(host_->preferences, value);
}

com::Variant PvexPreferenceGroupImpl::Setting() {
  HOSTSIM_CALL();
  const com::Variant* setting = settingIn(host_->preferences);
  return setting ? *setting : com::Variant();
}

}  // namespace hostsim
