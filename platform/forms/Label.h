#pragma once
// A static text. Its Caption is what translation replaces; Value is not supported.
#include "platform/forms/Control.h"

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

class COM_API Label : public Control {
 public:
  using Control::Control;
  const char* kind() const noexcept override { return "Label"; }
  void userClick() { raise(Click); }
  Event<> Click;
};

#pragma GCC visibility pop
}  // namespace forms
