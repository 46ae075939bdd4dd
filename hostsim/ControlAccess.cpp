/*
 * Moves values between parameters and form controls by testing the control's class with
 * dynamic_cast, and falls back to the plain Value of a control that is none of the four known
 * kinds. The reading side gives either a Variant or a comparable text key. The writing side stores
 * the matching key in the caller's variable before it touches the control. Both sides spell states
 * the same way, so comparing the stored key with a fresh one tells whether the control still shows
 * what was put there.
 */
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
    // An empty weak_ptr also reports expired, so this flag keeps a control that never had a form
    // from reading as gone; for such a control get() hands back the bare pointer.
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

ContentKey contentKey(const forms::Control& control) {
  if (auto* t = dynamic_cast<const forms::TextBox*>(&control)) return t->Text();
  if (auto* c = dynamic_cast<const forms::ComboBox*>(&control)) return c->Text();
  if (auto* c = dynamic_cast<const forms::CheckBox*>(&control)) {
    // Null is tested before toBool so that the third state gets its own key and doesn't merge with
    // False.
    const com::Variant v = c->Value();
    return std::string(v.isNull() ? "Null" : (v.toBool() ? "True" : "False"));
  }
  if (auto* o = dynamic_cast<const forms::OptionButton*>(&control)) return std::string(o->isSelected() ? "True" : "False");
  return std::nullopt;
}

void showText(forms::Control& control, const std::string& text, ContentKey& shown) {
  if (auto* t = dynamic_cast<forms::TextBox*>(&control)) {
    shown = text;
    return t->setText(text);
  }
  if (auto* c = dynamic_cast<forms::ComboBox*>(&control)) {
    // The combo is asked what it will show for this text, so the key follows its own rendering and
    // not the raw input.
    shown = c->shownText(text);
    return c->showValue(text);
  }
  shown = std::nullopt;
  control.setValue(com::Variant(text));
}

namespace {
// A stored flag as the control's state: never fails (an unreadable text is False).
std::optional<bool> flagOf(const com::Variant& v) {
  if (v.isNull()) return std::nullopt;
  // An empty value counts as False, while Null above stays a separate answer that a check box can
  // show.
  if (v.isEmpty()) return false;
  try {
    return v.toBool();
  } catch (const com::ComError&) {
    return false;
  }
}
}  // namespace

void showFlag(forms::Control& control, const com::Variant& value, ContentKey& shown) {
  const auto flag = flagOf(value);
  if (auto* c = dynamic_cast<forms::CheckBox*>(&control)) {
    shown = std::string(!flag ? "Null" : (*flag ? "True" : "False"));
    c->setState(!flag ? forms::CheckBox::State::Null
                      : (*flag ? forms::CheckBox::State::True : forms::CheckBox::State::False));
    return;
  }
  if (auto* o = dynamic_cast<forms::OptionButton*>(&control)) {
    // An option button has no third state: Null becomes False in both the key and the selection,
    // so the two agree.
    shown = std::string(flag.value_or(false) ? "True" : "False");
    return o->setSelected(flag.value_or(false));
  }
  shown = std::nullopt;
  control.setValue(value);
}

int32_t selectedCode(const forms::ComboBox& combo) {
  const int32_t row = combo.ListIndex();
  if (row < 0) return 0;
  const std::string code = combo.List(row, 1);
  // A row with "7" in column 1 answers 7; if row 2 has nothing numeric there, the answer is 2. No
  // selection answers 0.
  if (code.empty() || !vb::IsNumeric(code)) return row;
  return vb::CLng(code);
}

void selectCode(forms::ComboBox& combo, std::optional<int32_t> code, ContentKey& shown) {
  int32_t found = -1;
  for (int32_t row = 0; code && found < 0 && row < combo.ListCount(); ++row) {
    const std::string c = combo.List(row, 1);
    // The same rule as selectedCode, so a code read there finds its row again; the loop stops at
    // the first match when codes repeat.
    if ((c.empty() || !vb::IsNumeric(c)) ? row == *code : vb::CLng(c) == *code) found = row;
  }
  shown = found < 0 ? std::string() : combo.List(found, 0);
  combo.setListIndex(found);
}

}  // namespace hostsim::control_access
