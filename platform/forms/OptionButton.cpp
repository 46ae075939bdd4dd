/*
 * Keeps options exclusive: turning one on first clears its group, then raises its Click.
 */
#include "platform/forms/OptionButton.h"

#include "platform/com/ComError.h"
#include "platform/forms/Container.h"
#include "platform/forms/UserForm.h"

namespace forms {

bool OptionButton::sameGroup(const OptionButton& other) const {
  // Two unnamed options match by container; otherwise only the names count, so equal names match
  // across containers.
  if (groupName_.empty() && other.groupName_.empty()) return Parent() == other.Parent();
  return groupName_ == other.groupName_;
}

void OptionButton::setSelected(bool v) {
  if (v == value_) return;
  if (!v) {
    value_ = false;
    return;
  }
  // The others of the group turn off silently; only the option that turned on clicks.
  auto turnOff = [this](Control* c) {
    auto* o = dynamic_cast<OptionButton*>(c);
    if (o && o != this && sameGroup(*o)) o->value_ = false;
  };
  if (form())
    for (Control* c : form()->controls()) turnOff(c);
  else if (Parent())
    for (Control* c : Parent()->children()) turnOff(c);
  // Set after the others are off and before Click, so the handler sees exactly this option chosen.
  value_ = true;
  raise(Click);
}

void OptionButton::userClick() {
  if (!Enabled() || Locked()) throw com::ComError::invalidPropertyValue();
  SetFocus();
  setSelected(true);
}

}  // namespace forms
