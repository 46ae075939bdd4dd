#pragma once
// A push button. Default is clicked by Return, Cancel by Escape when the driver presses those keys on the form.
#include "platform/forms/Control.h"

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

class COM_API CommandButton : public Control {
 public:
  using Control::Control;
  const char* kind() const noexcept override { return "CommandButton"; }

  bool Default() const noexcept { return default_; }
  void setDefault(bool v) { default_ = v; }
  bool Cancel() const noexcept { return cancel_; }
  void setCancel(bool v) { cancel_ = v; }
  const std::string& Picture() const noexcept { return picture_; }
  void setPicture(std::string p) { picture_ = std::move(p); }

  // The user presses it (error 380 when disabled).
  void userClick();

  Event<> Click;

 private:
  bool default_ = false;
  bool cancel_ = false;
  std::string picture_;
};

#pragma GCC visibility pop
}  // namespace forms
