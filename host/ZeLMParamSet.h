#pragma once
// The dialog-less parameter set of a connection class: values registered under their ids, in call order.
#include <cstdint>
#include <memory>
#include <string>

#include "host/ZeLMParamValue.h"
#include "platform/com/Object.h"
#include "platform/com/Variant.h"

namespace host {

class COM_INTERFACE ZeLMParamSet : public virtual com::Object {
 public:
  // The value joins the set under id (a second registration of the id replaces the first in place) and holds the
  // default. Stored user defaults are never applied here.
  virtual void Register(const std::shared_ptr<ZeLMParamValue>& value, const com::Variant& defaultValue,
                        const std::string& unit, int32_t id) = 0;
  // −1: take every bound control into its value; 0: show every value in its control; in registration order.
  virtual void TransferValues(int16_t direction) = 0;
  virtual void PrepareCopy(int16_t flag) = 0;

  void ApplyValues(int16_t direction) { TransferValues(direction); }
  void TransferValues(int16_t direction, int16_t& /*unused*/) { TransferValues(direction); }
};

}  // namespace host
