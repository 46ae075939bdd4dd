#pragma once
// A frame: a captioned container. Option buttons inside it form one group.
#include "platform/forms/Container.h"
#include "platform/forms/Control.h"

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

class COM_API Frame : public Control, public Container {
 public:
  using Control::Control;
  const char* kind() const noexcept override { return "Frame"; }
};

#pragma GCC visibility pop
}  // namespace forms
