#pragma once
#include "host/DorvCatalogue.h"

namespace hostsim {

class Host;

// The family groups of the host (Host::familyGroups). Group handles are 1-based positions of the groups; item
// ids are group handle × 1000 + index + 1.
class DorvCatalogueImpl : public host::DorvCatalogue {
 public:
  explicit DorvCatalogueImpl(Host* host) : host_(host) {}
  int32_t FindGroup(const std::string& name) override;
  int32_t ItemCount(int32_t group) override;
  int32_t ItemAt(int32_t group, int32_t index) override;
  std::string ItemName(int32_t item) override;

 private:
  const std::vector<std::string>& items(int32_t group) const;
  Host* host_;
};

}  // namespace hostsim
