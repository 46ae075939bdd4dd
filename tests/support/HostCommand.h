#pragma once
// What the host hands a dialog-less command, and what a connection built, as the tests of the app set and count them.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "hostsim/Host.h"

namespace tqtest {

// The host's command for connection `idc` on `members`; the first member is the reference one.
inline void setDialoglessCommand(hostsim::Host& host, int32_t idc, std::vector<int32_t> members) {
  host.command = {};
  host.command.connectionId = idc;
  host.command.members = std::move(members);
  host.command.referenceId = host.command.members.front();
}

// How many objects of the model connection `idc` owns.
inline std::size_t partsOwnedBy(const hostsim::Host& host, int32_t idc) {
  std::size_t n = 0;
  for (int32_t id : host.model().ids())
    if (host.model().get(id).owner == idc) ++n;
  return n;
}

}  // namespace tqtest
