/*
 * Presents the host's list of selected ids as a collection counted from 1. The ids stay in the
 * host, so separate set objects on one host see the same selection, and objects are wrapped only
 * when Item asks for them.
 */
#include "hostsim/PvexSelectionSetImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Host.h"
#include "hostsim/ZeLMMdlObjectImpl.h"

namespace hostsim {

int32_t PvexSelectionSetImpl::Count() { HOSTSIM_CALL(); return static_cast<int32_t>(host_->selection.size()); }

std::shared_ptr<host::ZeLMMdlObject> PvexSelectionSetImpl::Item(int32_t index) {
  HOSTSIM_CALL();
  if (index < 1 || index > Count())
    throwInvalidArg("no selection item " + std::to_string(index) + " of " + std::to_string(Count()));
  const int32_t id = host_->selection[static_cast<std::size_t>(index - 1)];
  host_->model().get(id);  // a deleted object is no item
  return std::make_shared<ZeLMMdlObjectImpl>(host_, id);
}

// Empties the list of ids only; the model is not touched.
void PvexSelectionSetImpl::Clear() { HOSTSIM_CALL(); host_->selection.clear(); }

}  // namespace hostsim
