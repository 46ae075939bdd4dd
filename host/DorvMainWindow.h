#pragma once
// The host main window.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class COM_INTERFACE DorvMainWindow : public virtual com::Object {
 public:
  virtual void Activate() = 0;
  // Activation with the window handle (or context number) of the caller.
  virtual void ActivateWindow(int32_t hwnd) = 0;
  void ActivateWithContext(int32_t context) { ActivateWindow(context); }
};

}  // namespace host
