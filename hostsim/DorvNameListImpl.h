#pragma once
#include "host/DorvNameList.h"

namespace hostsim {

class Host;

// The section pool: the catalogue in its order, from 0.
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
