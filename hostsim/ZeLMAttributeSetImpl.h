/*
 * Serves an object's attribute groups by key; each call reads the target first, and each group
 * gets its own copy of that target.
 */
#pragma once
#include "host/ZeLMAttributeSet.h"
#include "hostsim/ZeLMAttributeGroupImpl.h"

namespace hostsim {

class ZeLMAttributeSetImpl : public host::ZeLMAttributeSet {
 public:
  explicit ZeLMAttributeSetImpl(AttrTarget target) : target_(std::move(target)) {}
  std::shared_ptr<host::ZeLMAttributeGroup> Group(const com::Variant& key, int32_t index) override;
  int32_t GroupCount(const com::Variant& key) override;
  std::string KindKey() override;

 private:
  AttrTarget target_;
};

}  // namespace hostsim
