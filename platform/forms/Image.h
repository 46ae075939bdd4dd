#pragma once
// A picture: only the name of its picture is kept.
#include <string>

#include "platform/forms/Control.h"

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

class COM_API Image : public Control {
 public:
  using Control::Control;
  const char* kind() const noexcept override { return "Image"; }
  const std::string& Picture() const noexcept { return picture_; }
  void setPicture(std::string p) { picture_ = std::move(p); }
  void userClick() { raise(Click); }
  Event<> Click;

 private:
  std::string picture_;
};

#pragma GCC visibility pop
}  // namespace forms
