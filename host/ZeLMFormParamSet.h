#pragma once
// The dialog-bound parameter set of a connection class: each value bound to one control, in binding order, with the
// type's stored defaults applied at binding when a new connection is made.
#include <cstdint>
#include <memory>
#include <string>

#include "host/ZeLMParamSet.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/Variant.h"

namespace forms {
class Control;
}

namespace host {

class ZeLMDefaultsService;

class COM_INTERFACE ZeLMFormParamSet : public virtual ZeLMParamSet {
 public:
  // The control belongs to its form; the value stops showing in it once the form is gone.
  // Registers id (binding order kept), attaches the control, sets and shows the value: the type's stored default for
  // id when AttachDefaults had edit flag 0, the type has stored defaults and derivedFlag is −1; else defaultValue.
  // derivedFlag 0 marks a derived default; reserved is ignored; notLength 0 marks a number that is no length.
  virtual void BindControl(const std::shared_ptr<ZeLMParamValue>& value, forms::Control* control,
                           const com::Variant& defaultValue, const std::string& unit, int32_t id, int16_t derivedFlag,
                           int16_t reserved, int16_t precision, int16_t notLength) = 0;
  // The type's defaults service, and whether a stored connection is edited (then stored defaults never apply).
  virtual void AttachDefaults(const std::shared_ptr<ZeLMDefaultsService>& defaults, int16_t editExisting) = 0;
  // True when every bound value would take a valid value (complete numbers, spacing lists, bounds). Changes nothing.
  virtual bool Validate(int16_t flag) = 0;

  bool Validate(int16_t flag, bool& ok) {
    const bool r = Validate(flag);
    ok = r;
    return r;
  }
  void AttachDefaultsService(const std::shared_ptr<ZeLMDefaultsService>& d, int16_t edit) { AttachDefaults(d, edit); }
  void SetDefaultsService(const std::shared_ptr<ZeLMDefaultsService>& d, int16_t edit) { AttachDefaults(d, edit); }
};

}  // namespace host
