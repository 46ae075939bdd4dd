/*
 * Ties parameter values to form controls and can answer later which value a control shows.
 * BindControl picks the initial value, adds the parameter to the set, binds it and notes the pair
 * in a list shared by all sets. The lookups by control search that list and trust an entry only if
 * its value still lives and still names the control. AttachDefaults must come before BindControl
 * for stored defaults to take part.
 */
#include "hostsim/ZeLMFormParamSetImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Model.h"
#include "hostsim/ZeLMDefaultsServiceImpl.h"
#include "platform/forms/Control.h"

#include <utility>
#include <vector>

namespace hostsim {

namespace {

// Every binding made, newest last; a value that has died or moved to another control no longer counts.
std::vector<std::pair<const forms::Control*, std::weak_ptr<ZeLMParamValueImpl>>>& bindings() {
  // The list holds weak pointers, so being noted here does not keep a parameter value alive.
  static std::vector<std::pair<const forms::Control*, std::weak_ptr<ZeLMParamValueImpl>>> all;
  return all;
}

void noteBinding(const forms::Control* control, const std::shared_ptr<ZeLMParamValueImpl>& value) {
  auto& all = bindings();
  // Dead entries are cleared at each new binding, which keeps the list from growing with every
  // dialog opened.
  std::erase_if(all, [](const auto& b) { return b.second.expired(); });
  all.emplace_back(control, value);
}

}  // namespace

namespace {

std::shared_ptr<ZeLMParamValueImpl> boundValue(const forms::Control& control) {
  const auto& all = bindings();
  // Searched from the newest end, so that the latest binding wins when a control was bound more
  // than once. The control is compared by address only, hence the further check that the value
  // itself still holds it.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (it->first == &control)
      if (auto value = it->second.lock(); value && value->Control() == &control) return value;
  return nullptr;
}

}  // namespace

std::optional<int32_t> boundParameterId(const forms::Control& control) {
  if (auto value = boundValue(control)) return value->ParameterId();
  return std::nullopt;
}

std::optional<int16_t> boundDecimals(const forms::Control& control) {
  // A negative precision means no fixed number of decimals, while 0 is a real answer: whole
  // numbers.
  if (auto value = boundValue(control); value && value->bindingPrecision() >= 0) return value->bindingPrecision();
  return std::nullopt;
}

void ZeLMFormParamSetImpl::BindControl(const std::shared_ptr<host::ZeLMParamValue>& value,
                                       forms::Control* control,
                                       const com::Variant& defaultValue, const std::string& unit, int32_t id,
                                       int16_t derivedFlag, int16_t, int16_t precision, int16_t notLength) {
  HOSTSIM_CALL();
  auto v = own(value);
  if (!control) throwInvalidArg("BindControl: no control");
  // Works on a copy, since the stored default may take the place of the one passed in.
  com::Variant initial = defaultValue;
  // A stored user default replaces the bound default only for a new connection, and never a derived default.
  if (defaults_ && !editExisting_ && derivedFlag != 0 && defaults_->HasStoredDefaults())
    if (auto stored = defaults_->storedParameter(id)) initial = *stored;
  add(id, v);
  v->bind(control, initial, unit, id, precision, notLength != 0);
  noteBinding(control, v);
}

void ZeLMFormParamSetImpl::AttachDefaults(const std::shared_ptr<host::ZeLMDefaultsService>& defaults,
                                          int16_t editExisting) {
  HOSTSIM_CALL();
  if (defaults && !std::dynamic_pointer_cast<ZeLMDefaultsServiceImpl>(defaults))
    throwInvalidArg("not a defaults service of this host");
  // A null service is accepted and detaches the earlier one, after which bindings use the defaults
  // passed to them.
  defaults_ = std::dynamic_pointer_cast<ZeLMDefaultsServiceImpl>(defaults);
  editExisting_ = editExisting != 0;
}

bool ZeLMFormParamSetImpl::Validate(int16_t flag) {
  HOSTSIM_CALL();
  bool ok = true;
  // Does not stop at the first failure: IsValid runs on every entry, so whatever it does for a bad
  // value happens for all of them.
  for (const auto& e : entries())
    if (!e.second->IsValid(flag)) ok = false;
  return ok;
}

}  // namespace hostsim
