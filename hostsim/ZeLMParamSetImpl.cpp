#include "hostsim/ZeLMParamSetImpl.h"

#include <algorithm>
#include <typeinfo>

#include "hostsim/FaultInjection.h"

#include "hostsim/Model.h"

namespace hostsim {

std::shared_ptr<ZeLMParamValueImpl> ZeLMParamSetImpl::own(const std::shared_ptr<host::ZeLMParamValue>& value) {
  // The class is final, so a value is ours exactly when its dynamic type is: one comparison of type identities
  // instead of a search of the class hierarchy, on every registration and binding.
  if (!value || typeid(*value) != typeid(ZeLMParamValueImpl)) throwInvalidArg("not a parameter value of this host");
  return std::static_pointer_cast<ZeLMParamValueImpl>(value);
}

std::shared_ptr<ZeLMParamSetImpl> ownParamSet(const std::shared_ptr<host::ZeLMParamSet>& set) {
  auto s = std::dynamic_pointer_cast<ZeLMParamSetImpl>(set);
  if (!s) throwInvalidArg("not a parameter set of this host");
  return s;
}

std::ptrdiff_t ZeLMParamSetImpl::position(int32_t id) const {
  if (id >= 0 && id < kDirectIds)
    return static_cast<std::size_t>(id) < positions_.size() ? positions_[static_cast<std::size_t>(id)] : -1;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].first == id) return static_cast<std::ptrdiff_t>(i);
  return -1;
}

void ZeLMParamSetImpl::add(int32_t id, std::shared_ptr<ZeLMParamValueImpl> value) {
  if (const auto at = position(id); at >= 0) {
    entries_[static_cast<std::size_t>(at)].second = std::move(value);
    return;
  }
  if (entries_.empty()) entries_.reserve(kTypicalSize);
  if (id >= 0 && id < kDirectIds) {
    const auto slot = static_cast<std::size_t>(id);
    // Grown in steps, not to each larger id: ids mostly come in rising order.
    if (slot >= positions_.size())
      positions_.resize(std::min<std::size_t>(std::max({slot + 1, 2 * positions_.size(), kTypicalIds}), kDirectIds),
                        -1);
    positions_[slot] = static_cast<int32_t>(entries_.size());
  }
  entries_.emplace_back(id, std::move(value));
}

std::shared_ptr<ZeLMParamValueImpl> ZeLMParamSetImpl::find(int32_t id) const {
  const auto at = position(id);
  return at < 0 ? nullptr : entries_[static_cast<std::size_t>(at)].second;
}

void ZeLMParamSetImpl::Register(const std::shared_ptr<host::ZeLMParamValue>& value, const com::Variant& defaultValue,
                                const std::string& unit, int32_t id) {
  HOSTSIM_CALL();
  auto v = own(value);
  ZeLMParamValueImpl& held = *v;
  add(id, std::move(v));
  held.registerAs(defaultValue, unit, id);
}

void ZeLMParamSetImpl::TransferValues(int16_t direction) {
  HOSTSIM_CALL();
  // A copy: a nested handler may bind or register more values while we walk the list.
  const auto list = entries_;
  for (const auto& e : list) {
    if (direction != 0)
      e.second->take();
    else
      e.second->show();
  }
}

}  // namespace hostsim
