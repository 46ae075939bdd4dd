#pragma once
// How a parameter value reaches its control and comes back: the one place that knows the control kinds.
// Showing writes through the control's own setters, so Change and Click fire nested exactly when the toolkit
// raises them (only on a real change of text or value).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/com/Variant.h"

namespace forms {
class Control;
class ComboBox;
class UserForm;
}  // namespace forms

namespace hostsim::control_access {

// A control held by a host object. Forms own their controls, so the reference also watches the form: once the form
// is destroyed the control is gone and get() answers null.
class ControlRef {
 public:
  ControlRef() = default;
  explicit ControlRef(forms::Control* control);
  forms::Control* get() const;

 private:
  forms::Control* control_ = nullptr;
  std::weak_ptr<forms::UserForm> form_;
  bool watched_ = false;
};

enum class Kind { Text, Combo, Check, Option, Other };

Kind kindOf(const forms::Control& control);
// The control's current content as text (text and combo boxes), or its Value (check, option, other).
com::Variant content(const forms::Control& control);
void showText(forms::Control& control, const std::string& text);
void showFlag(forms::Control& control, const com::Variant& value);
// Codes of a coded combo live in column 1 of each row; a row without one answers its row index.
int32_t selectedCode(const forms::ComboBox& combo);
// Selects the row of `code`; none found: no selection.
void selectCode(forms::ComboBox& combo, int32_t code);

}  // namespace hostsim::control_access
