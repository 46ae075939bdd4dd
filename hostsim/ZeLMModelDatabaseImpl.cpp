/*
 * Makes a new, unbound accessor on each call; a kind that has no temporary object fails only at
 * Begin.
 */
#include "hostsim/ZeLMModelDatabaseImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/ZeLMObjectDataImpl.h"

namespace hostsim {

std::shared_ptr<host::ZeLMObjectData> ZeLMModelDatabaseImpl::NewObjectData(int16_t kind, int32_t /*mode*/) {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMObjectDataImpl>(host_, kind);
}

}  // namespace hostsim
