/*
 * Holds a type name, key and parameter object from Initialize until Release, which lets go of the
 * parameters but leaves both strings readable.
 */
#include "hostsim/ZeLMTypifiedConnectionImpl.h"
#include "hostsim/FaultInjection.h"

namespace hostsim {

void ZeLMTypifiedConnectionImpl::Initialize(const std::string& t, const std::string& key, com::ObjectPtr p) {
  HOSTSIM_CALL();
  type = t;
  typeKey = key;
  parameters = std::move(p);
}

void ZeLMTypifiedConnectionImpl::Release() {
  HOSTSIM_CALL();
  parameters.reset();
}

void ZeLMTypifiedConnectionImpl::ApplyToDialog(int32_t, int32_t, std::vector<com::ObjectPtr>&) { HOSTSIM_CALL(); }

}  // namespace hostsim
