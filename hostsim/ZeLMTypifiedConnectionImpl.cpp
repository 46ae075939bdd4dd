#include "hostsim/ZeLMTypifiedConnectionImpl.h"
#include "hostsim/FaultInjection.h"

namespace hostsim {

void ZeLMTypifiedConnectionImpl::Initialize(const std::string& t, const std::string& key, com::ObjectPtr p) {
  HOSTSIM_CALL();
  type = t;
  typeKey = key;
  parameters = std::move(p);
  calls.push_back("Initialize " + t + " " + key);
}

void ZeLMTypifiedConnectionImpl::Release() {
  HOSTSIM_CALL();
  parameters.reset();
  calls.push_back("Release");
}

void ZeLMTypifiedConnectionImpl::ApplyToDialog(int32_t mainId, int32_t secId, std::vector<com::ObjectPtr>& controls) {
  HOSTSIM_CALL();
  calls.push_back("ApplyToDialog " + std::to_string(mainId) + " " + std::to_string(secId) + " " +
                  std::to_string(controls.size()));
}

}  // namespace hostsim
