/*
 * Holds one pointer value per thread and passes each write on to that thread's current driver.
 */
#include "platform/forms/Screen.h"

#include <string>

#include "platform/forms/UiDriver.h"

namespace forms {

namespace {
thread_local int16_t screenPointer = 0;
}

int16_t Screen::MousePointer() noexcept { return screenPointer; }

void Screen::setMousePointer(int16_t pointer) {
  // Stored first, so a driver reading MousePointer back gets the new value.
  screenPointer = pointer;
  UiDriver& driver = UiDriver::current();
  driver.record({"ScreenMousePointer", {}, {}, std::to_string(pointer)});
  driver.pointerChanged(pointer);
}

}  // namespace forms
