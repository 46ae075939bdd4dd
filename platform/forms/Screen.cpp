#include "platform/forms/Screen.h"

#include "platform/forms/UiDriver.h"

namespace forms {

namespace {
thread_local int16_t screenPointer = 0;
}

int16_t Screen::MousePointer() noexcept { return screenPointer; }

void Screen::setMousePointer(int16_t pointer) {
  screenPointer = pointer;
  UiDriver& driver = UiDriver::current();
  driver.recordPointer(pointer);
  driver.pointerChanged(pointer);
}

}  // namespace forms
