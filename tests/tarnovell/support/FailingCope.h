#pragma once
// A host whose end fit (the cope of the secondary beam) fails: a generation stops half-way, after the record exists
// and the session has begun.
#include <cstdint>
#include <vector>

#include "hostsim/ZeLMStructureServiceImpl.h"
#include "platform/com/ComError.h"

namespace tarnovelltest {

class FailingCope : public hostsim::ZeLMStructureServiceImpl {
 public:
  using hostsim::ZeLMStructureServiceImpl::ZeLMStructureServiceImpl;
  void FitSecondaryToMain(int32_t, int32_t, int32_t, const std::vector<com::Variant>&) override {
    throw com::ComError::fail("the cope cannot be made");
  }
};

}  // namespace tarnovelltest
