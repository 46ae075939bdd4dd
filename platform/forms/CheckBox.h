#pragma once
// A check box with the value True, False or Null. Every change of Value, from code or from the user, raises Click
// inside the write; writing the same value again raises nothing.
#include "platform/forms/Control.h"

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

class COM_API CheckBox : public Control {
 public:
  enum class State { False, True, Null };
  using Control::Control;
  const char* kind() const noexcept override { return "CheckBox"; }

  State state() const noexcept { return state_; }
  bool isChecked() const noexcept { return state_ == State::True; }
  void setState(State s);
  void setChecked(bool v) { setState(v ? State::True : State::False); }
  // Value: Boolean True/False or Null. Any value Basic reads as a Boolean is accepted (else error 13).
  com::Variant Value() const override;
  void setValue(const com::Variant& v) override;

  bool TripleState() const noexcept { return tripleState_; }
  void setTripleState(bool v) { tripleState_ = v; }

  // The user clicks it: False -> True -> (Null, when triple-state) -> False. Refused (380) when disabled or locked.
  void userClick();
  // The user sets a given state by clicking as often as needed; the same state again does nothing.
  void userSet(bool checked);

  Event<> Click;

 private:
  void checkUserEditable() const;
  State state_ = State::False;
  bool tripleState_ = false;
};

#pragma GCC visibility pop
}  // namespace forms
