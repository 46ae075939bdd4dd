#pragma once
// A frame: a captioned container. Option buttons inside it form one group.
#include "platform/forms/Container.h"
#include "platform/forms/Control.h"

namespace forms {

class COM_API Frame : public Control, public Container {
 public:
  using Control::Control;
  const char* kind() const noexcept override { return "Frame"; }
};

}  // namespace forms
