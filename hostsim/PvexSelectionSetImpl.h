#pragma once
#include "host/PvexSelectionSet.h"

namespace hostsim {

class Host;

// The host's pick-first selection; Item(1) is the first item.
class PvexSelectionSetImpl : public host::PvexSelectionSet {
 public:
  explicit PvexSelectionSetImpl(Host* host) : host_(host) {}
  int32_t Count() override;
  std::shared_ptr<host::ZeLMMdlObject> Item(int32_t index) override;
  void Clear() override;

 private:
  Host* host_;
};

}  // namespace hostsim
