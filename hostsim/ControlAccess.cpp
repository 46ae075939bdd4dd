#include "hostsim/ControlAccess.h"

#include "platform/com/vb.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/UserForm.h"

namespace hostsim::control_access {

ControlRef::ControlRef(forms::Control* control) : control_(control) {
  if (control && control->form()) {
    form_ = control->form()->weak_from_this();
    watched_ = !form_.expired();
  }
}

forms::Control* ControlRef::get() const {
  if (watched_ && form_.expired()) return nullptr;
  return control_;
}

Kind kindOf(const forms::Control& control) {
  if (dynamic_cast<const forms::TextBox*>(&control)) return Kind::Text;
  if (dynamic_cast<const forms::ComboBox*>(&control)) return Kind::Combo;
  if (dynamic_cast<const forms::CheckBox*>(&control)) return Kind::Check;
  if (dynamic_cast<const forms::OptionButton*>(&control)) return Kind::Option;
  return Kind::Other;
}

com::Variant content(const forms::Control& control) {
  if (auto* t = dynamic_cast<const forms::TextBox*>(&control)) return com::Variant(t->Text());
  if (auto* c = dynamic_cast<const forms::ComboBox*>(&control)) return com::Variant(c->Text());
  return control.Value();
}

void showText(forms::Control& control, const std::string& text) {
  if (auto* t = dynamic_cast<forms::TextBox*>(&control)) return t->setText(text);
  if (auto* c = dynamic_cast<forms::ComboBox*>(&control)) return c->showValue(text);
  control.setValue(com::Variant(text));
}

namespace {
// A stored flag as the control's state: never fails (an unreadable text is False).
std::optional<bool> flagOf(const com::Variant& v) {
  if (v.isNull()) return std::nullopt;
  if (v.isEmpty()) return false;
  try {
    return v.toBool();
  } catch (const com::ComError&) {
    return false;
  }
}
}  // namespace

void showFlag(forms::Control& control, const com::Variant& value) {
  const auto flag = flagOf(value);
  if (auto* c = dynamic_cast<forms::CheckBox*>(&control)) {
    c->setState(!flag ? forms::CheckBox::State::Null
                      : (*flag ? forms::CheckBox::State::True : forms::CheckBox::State::False));
    return;
  }
  if (auto* o = dynamic_cast<forms::OptionButton*>(&control)) return o->setSelected(flag.value_or(false));
  control.setValue(value);
}

int32_t selectedCode(const forms::ComboBox& combo) {
  const int32_t row = combo.ListIndex();
  if (row < 0) return 0;
  const std::string code = combo.List(row, 1);
  if (code.empty() || !vb::IsNumeric(code)) return row;
  return vb::CLng(code);
}

void selectCode(forms::ComboBox& combo, int32_t code) {
  for (int32_t row = 0; row < combo.ListCount(); ++row) {
    const std::string c = combo.List(row, 1);
    const bool match = (c.empty() || !vb::IsNumeric(c)) ? row == code : vb::CLng(c) == code;
    if (match) return combo.setListIndex(row);
  }
  combo.setListIndex(-1);
}

}  // namespace hostsim::control_access
