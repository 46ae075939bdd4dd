/*
 * The form holds one pointer to its focused control, and SetFocus moves it: the old control's Exit
 * may veto, then the pointer changes, then Enter is raised.
 */
#include "platform/forms/Control.h"

#include "platform/com/ComError.h"
#include "platform/forms/UiDriver.h"
#include "platform/forms/UserForm.h"

namespace forms {

Control::Control(std::string name) : Placement(std::move(name), 0, 0) {}

Control::~Control() = default;

bool Control::eventsLive() const noexcept { return form_ == nullptr || form_->isLoaded(); }

void Control::record(const std::string& what, const std::string& detail) const {
  UiDriver::current().record({what, form_ ? form_->Name() : std::string(), name_, detail});
}

void Control::notSupported(const char* member) const {
  throw com::ComError(438, std::string("Object doesn't support this property or method: ") + kind() + "." + member);
}

com::Variant Control::Value() const { notSupported("Value"); }

void Control::setValue(const com::Variant&) { notSupported("Value"); }

bool Control::SetFocus() {
  if (!enabled_ || !visible_)
    throw com::ComError(2110, "Can't move focus to the control because it is invisible, not enabled, or of a type "
                              "that does not accept the focus.");
  record("SetFocus");
  if (!form_) return true;
  // An Exit or Enter handler may unload the form; the guard keeps it alive, so form_ can still be
  // written after Exit returns.
  CallGuard guard(form_);
  Control* previous = form_->active_;
  if (previous == this) return true;
  if (previous) {
    int16_t cancel = 0;
    previous->raise(previous->Exit, cancel);
    if (cancel) return false;
  }
  // Set before Enter is raised, so a handler calling SetFocus on this control again returns early
  // instead of recursing.
  form_->active_ = this;
  raise(Enter);
  return true;
}

}  // namespace forms
