#pragma once
// A static text. Its Caption is what translation replaces; Value is not supported.
#include "platform/forms/Control.h"

namespace forms {

class COM_API Label : public Control {
 public:
  using Control::Control;
  const char* kind() const noexcept override { return "Label"; }
  void userClick() { raise(Click); }
  Event<> Click;
};

}  // namespace forms
