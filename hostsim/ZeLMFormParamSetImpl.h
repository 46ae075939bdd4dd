#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "host/ZeLMFormParamSet.h"
#include "hostsim/ZeLMParamSetImpl.h"

namespace hostsim {

class ZeLMDefaultsServiceImpl;

class ZeLMFormParamSetImpl : public host::ZeLMFormParamSet, public ZeLMParamSetImpl {
 public:
  void BindControl(const std::shared_ptr<host::ZeLMParamValue>& value, forms::Control* control,
                   const com::Variant& defaultValue, const std::string& unit, int32_t id, int16_t derivedFlag,
                   int16_t reserved, int16_t precision, int16_t notLength) override;
  void AttachDefaults(const std::shared_ptr<host::ZeLMDefaultsService>& defaults, int16_t editExisting) override;
  bool Validate(int16_t flag) override;
  using host::ZeLMFormParamSet::Validate;

 private:
  std::shared_ptr<ZeLMDefaultsServiceImpl> defaults_;
  bool editExisting_ = false;
};

// The id of the parameter value a form parameter set last bound to `control`, while that value lives and still holds
// the control; none for a control no value holds. What `dorv-sim`'s `dialog show` names beside a box.
std::optional<int32_t> boundParameterId(const forms::Control& control);
// The decimals that value's binding shows its numbers at; none for a binding at the set's standard precision
// (general format) and for a control no value holds. What `dialog show` gives beside the parameter.
std::optional<int16_t> boundDecimals(const forms::Control& control);

}  // namespace hostsim
