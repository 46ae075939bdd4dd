/*
 * Finds family groups and their items by walking the host's list and numbering groups as it goes.
 * A caller turns a name into a handle, uses it to get item ids, then trades an id for its name.
 * Nothing is cached, so handles and ids hold only while groups and items keep their order.
 */
#include "hostsim/DorvCatalogueImpl.h"
#include "hostsim/FaultInjection.h"

#include <string>

#include "hostsim/Host.h"

namespace hostsim {

namespace {

// The refusals of a group or item the catalogue lacks.
[[noreturn]] void noGroupNamed(const std::string& name) {
  throwInvalidArg("no family group \"" + name + "\"");
}
[[noreturn]] void noGroupHandle(int32_t group) {
  throwInvalidArg("no family group handle " + std::to_string(group));
}
[[noreturn]] void noItemAt(int32_t index) {
  throwInvalidArg("no family item " + std::to_string(index));
}
[[noreturn]] void noItemId(int32_t item) {
  throwInvalidArg("no family item id " + std::to_string(item));
}

}  // namespace

int32_t DorvCatalogueImpl::FindGroup(const std::string& name) {
  HOSTSIM_CALL();
  int32_t handle = 1;
  for (const auto& [groupName, list] : host_->familyGroups) {
    if (groupName == name) return handle;
    ++handle;
  }
  // Reached only when no group matched; the helper is [[noreturn]], so no return value follows.
  noGroupNamed(name);
}

const std::vector<std::string>& DorvCatalogueImpl::items(int32_t group) const {
  int32_t handle = 1;
  for (const auto& [groupName, list] : host_->familyGroups) {
    if (handle == group) return list;
    ++handle;
  }
  noGroupHandle(group);
}

int32_t DorvCatalogueImpl::ItemCount(int32_t group) { HOSTSIM_CALL(); return static_cast<int32_t>(items(group).size()); }

int32_t DorvCatalogueImpl::ItemAt(int32_t group, int32_t index) {
  HOSTSIM_CALL();
  // An unknown group is refused here, before the index is looked at.
  const auto count = static_cast<int32_t>(items(group).size());
  if (index < 0 || index >= count) noItemAt(index);
  // Group 2, index 4 gives 2005; ItemName splits it back into group 2 and index 4.
  return group * 1000 + index + 1;
}

std::string DorvCatalogueImpl::ItemName(int32_t item) {
  HOSTSIM_CALL();
  const auto& list = items(item / 1000);
  const int32_t i = item % 1000 - 1;
  if (i < 0 || i >= static_cast<int32_t>(list.size())) noItemId(item);
  return list[static_cast<std::size_t>(i)];
}

}  // namespace hostsim
