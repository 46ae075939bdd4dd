#include "hostsim/ZeLMParamSetImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Model.h"

namespace hostsim {

std::shared_ptr<ZeLMParamValueImpl> ZeLMParamSetImpl::own(const std::shared_ptr<host::ZeLMParamValue>& value) {
  auto v = std::dynamic_pointer_cast<ZeLMParamValueImpl>(value);
  if (!v) throwInvalidArg("not a parameter value of this host");
  return v;
}

std::shared_ptr<ZeLMParamSetImpl> ownParamSet(const std::shared_ptr<host::ZeLMParamSet>& set) {
  auto s = std::dynamic_pointer_cast<ZeLMParamSetImpl>(set);
  if (!s) throwInvalidArg("not a parameter set of this host");
  return s;
}

void ZeLMParamSetImpl::add(int32_t id, const std::shared_ptr<ZeLMParamValueImpl>& value) {
  for (auto& e : entries_)
    if (e.first == id) {
      e.second = value;
      return;
    }
  entries_.emplace_back(id, value);
}

std::shared_ptr<ZeLMParamValueImpl> ZeLMParamSetImpl::find(int32_t id) const {
  for (const auto& e : entries_)
    if (e.first == id) return e.second;
  return nullptr;
}

void ZeLMParamSetImpl::Register(const std::shared_ptr<host::ZeLMParamValue>& value, const com::Variant& defaultValue,
                                const std::string& unit, int32_t id) {
  HOSTSIM_CALL();
  auto v = own(value);
  add(id, v);
  v->registerAs(defaultValue, unit, id);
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
