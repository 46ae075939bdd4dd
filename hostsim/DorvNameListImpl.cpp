#include "hostsim/DorvNameListImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Host.h"
#include "hostsim/SectionTable.h"

namespace hostsim {

namespace {
const SectionRecord& entry(const Host& host, int32_t index) {
  const auto& all = host.sectionTable().sections();
  if (index < 0 || index >= static_cast<int32_t>(all.size()))
    throwInvalidArg("no section list entry " + std::to_string(index));
  return all[static_cast<std::size_t>(index)];
}
}  // namespace

int32_t DorvNameListImpl::Count() { HOSTSIM_CALL(); return static_cast<int32_t>(host_->sectionTable().sections().size()); }
std::string DorvNameListImpl::Name(int32_t index) { HOSTSIM_CALL(); return entry(*host_, index).name; }
int16_t DorvNameListImpl::SectionTypeCode(int32_t index) { HOSTSIM_CALL(); return entry(*host_, index).typeCode; }

}  // namespace hostsim
