/*
 * State changes from code and from the user all end in setState, which stores the state before
 * raising Click, so a handler already reads the new one.
 */
#include "platform/forms/CheckBox.h"

#include "platform/com/ComError.h"

namespace forms {

void CheckBox::setState(State s) {
  if (s == state_) return;
  state_ = s;
  raise(Click);
}

com::Variant CheckBox::Value() const {
  if (state_ == State::Null) return com::Variant::null();
  return com::Variant(state_ == State::True);
}

void CheckBox::setValue(const com::Variant& v) {
  if (v.isNull())
    setState(State::Null);
  else
    setChecked(v.toBool());
}

void CheckBox::checkUserEditable() const {
  if (!Enabled() || Locked()) throw com::ComError::invalidPropertyValue();
}

void CheckBox::userClick() {
  checkUserEditable();
  SetFocus();
  switch (state_) {
    case State::False: setState(State::True); break;
    case State::True: setState(tripleState_ ? State::Null : State::False); break;
    case State::Null: setState(State::False); break;
  }
}

void CheckBox::userSet(bool checked) {
  checkUserEditable();
  // Null matches neither request, so userSet(false) on a Null box moves it to False and raises one
  // Click.
  if (state_ == (checked ? State::True : State::False)) return;
  SetFocus();
  setChecked(checked);
}

}  // namespace forms
