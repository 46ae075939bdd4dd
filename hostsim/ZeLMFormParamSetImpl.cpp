#include "hostsim/ZeLMFormParamSetImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Model.h"
#include "hostsim/ZeLMDefaultsServiceImpl.h"
#include "platform/forms/Control.h"

namespace hostsim {

void ZeLMFormParamSetImpl::BindControl(const std::shared_ptr<host::ZeLMParamValue>& value,
                                       forms::Control* control,
                                       const com::Variant& defaultValue, const std::string& unit, int32_t id,
                                       int16_t derivedFlag, int16_t, int16_t precision, int16_t notLength) {
  HOSTSIM_CALL();
  auto v = own(value);
  if (!control) throwInvalidArg("BindControl: no control");
  com::Variant initial = defaultValue;
  // A stored user default replaces the bound default only for a new connection, and never a derived default.
  if (defaults_ && !editExisting_ && derivedFlag != 0 && defaults_->HasStoredDefaults())
    if (auto stored = defaults_->storedParameter(id)) initial = *stored;
  add(id, v);
  v->bind(control, initial, unit, id, precision, notLength != 0);
}

void ZeLMFormParamSetImpl::AttachDefaults(const std::shared_ptr<host::ZeLMDefaultsService>& defaults,
                                          int16_t editExisting) {
  HOSTSIM_CALL();
  if (defaults && !std::dynamic_pointer_cast<ZeLMDefaultsServiceImpl>(defaults))
    throwInvalidArg("not a defaults service of this host");
  defaults_ = std::dynamic_pointer_cast<ZeLMDefaultsServiceImpl>(defaults);
  editExisting_ = editExisting != 0;
}

bool ZeLMFormParamSetImpl::Validate(int16_t flag) {
  HOSTSIM_CALL();
  bool ok = true;
  for (const auto& e : entries())
    if (!e.second->IsValid(flag)) ok = false;
  return ok;
}

}  // namespace hostsim
