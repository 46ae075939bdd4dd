#pragma once
// The screen-wide mouse pointer (busy hourglass / default), per UI thread; every change is recorded.
#include <cstdint>

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

class Screen {
 public:
  static int16_t MousePointer() noexcept;
  static void setMousePointer(int16_t pointer);
};

#pragma GCC visibility pop
}  // namespace forms
