#include "hostsim/ZeLMAttributeSetImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Host.h"

namespace hostsim {

std::shared_ptr<host::ZeLMAttributeGroup> ZeLMAttributeSetImpl::Group(const com::Variant& key, int32_t index) {
  HOSTSIM_CALL();
  target_.read();  // an accessor bound to a deleted object fails here
  // Groups come into being when first written; reading a value a group lacks is what fails.
  return std::make_shared<ZeLMAttributeGroupImpl>(target_, attrKey(key), index);
}

int32_t ZeLMAttributeSetImpl::GroupCount(const com::Variant& key) {
  HOSTSIM_CALL();
  const hostsim::Object& o = target_.read();
  const std::string k = attrKey(key);
  for (const auto& p : target_.host->model().providers())
    if (p.count)
      if (auto n = p.count(target_.host->model(), o, AttrAddress{k, -1, "", -1})) return *n;
  auto g = o.attributes.groups.find(k);
  return g == o.attributes.groups.end() ? 0 : static_cast<int32_t>(g->second.size());
}

std::string ZeLMAttributeSetImpl::KindKey() { HOSTSIM_CALL(); return kindKeyOf(target_.read()); }

}  // namespace hostsim
