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

// What a take compares to tell whether a control still shows what its value put there: the text of a text or combo
// box, the state of a check box ("True", "False", "Null") or of an option button ("True", "False"). Other controls
// have none: their content is always read.
using ContentKey = std::optional<std::string>;
ContentKey contentKey(const forms::Control& control);

// The shows. Each first sets `shown` to the content key the control holds once its own write is made, then writes:
// the handlers the write raises run nested inside it and may write the control again (or show the value anew, which
// sets `shown` in its turn), so the key is the write's own, never what the control holds when the write returns.
void showText(forms::Control& control, const std::string& text, ContentKey& shown);
void showFlag(forms::Control& control, const com::Variant& value, ContentKey& shown);
// Codes of a coded combo live in column 1 of each row; a row without one answers its row index.
int32_t selectedCode(const forms::ComboBox& combo);
// Selects the row of `code`; none found, or no code: no selection.
void selectCode(forms::ComboBox& combo, std::optional<int32_t> code, ContentKey& shown);

}  // namespace hostsim::control_access
