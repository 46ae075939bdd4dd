#pragma once
// A connection's values given as its dialog gives them: a number through the parameter's numeric setter, a text (a
// section, a material, a spacing list) as typed. A fixture's usual values read as one table this way.
#include <initializer_list>
#include <memory>
#include <utility>

#include "host/ZeLMParamValue.h"
#include "platform/com/Variant.h"

namespace quistorbentest {

struct ParamValue {
  ParamValue(std::shared_ptr<host::ZeLMParamValue> p, double n) : param(std::move(p)), number(n) {}
  ParamValue(std::shared_ptr<host::ZeLMParamValue> p, const char* t) : param(std::move(p)), text(t) {}
  std::shared_ptr<host::ZeLMParamValue> param;
  double number = 0;
  const char* text = nullptr;  // null: the number
};

// Sets the values in the order given.
inline void setValues(std::initializer_list<ParamValue> values) {
  for (const ParamValue& v : values) {
    if (v.text)
      v.param->Text(com::Variant(v.text));
    else
      v.param->SetNumericValue(com::Variant(v.number), -1);
  }
}

}  // namespace quistorbentest
