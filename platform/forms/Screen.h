#pragma once
// The screen-wide mouse pointer (busy hourglass / default), per UI thread; every change is recorded.
#include <cstdint>

namespace forms {

class Screen {
 public:
  static int16_t MousePointer() noexcept;
  static void setMousePointer(int16_t pointer);
};

}  // namespace forms
