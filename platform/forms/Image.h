#pragma once
// A picture: only the name of its picture is kept.
#include <string>

#include "platform/forms/Control.h"

namespace forms {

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

}  // namespace forms
