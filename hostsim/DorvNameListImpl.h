#pragma once
#include "host/DorvNameList.h"

namespace hostsim {

class Host;

// The section pool, from 0: the drawing's own sections first (inch ones in an inch drawing), each kind in the
// catalogue's order.
class DorvNameListImpl : public host::DorvNameList {
 public:
  explicit DorvNameListImpl(Host* host) : host_(host) {}
  int32_t Count() override;
  std::string Name(int32_t index) override;
  int16_t SectionTypeCode(int32_t index) override;
  using host::DorvNameList::Count;

 private:
  Host* host_;
};

}  // namespace hostsim
