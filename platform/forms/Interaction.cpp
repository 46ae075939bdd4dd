/*
 * Turns message boxes, beeps and help requests into entries and calls on the current UI driver,
 * which supplies the answers.
 */
#include "platform/forms/Interaction.h"

#include "platform/forms/UiDriver.h"

namespace forms {

namespace {
// Built on first use, so a title can be set even from another file's static initialiser.
std::string& appTitle() {
  static std::string title;
  return title;
}
}  // namespace

void SetAppTitle(std::string title) { appTitle() = std::move(title); }

const std::string& AppTitle() noexcept { return appTitle(); }

int32_t MsgBox(const std::string& prompt, int32_t buttons, const std::string& title) {
  MsgBoxCall call{prompt, buttons, title.empty() ? AppTitle() : title};
  UiDriver& driver = UiDriver::current();
  driver.recordMsgBox(call);
  return driver.msgBox(call);
}

void Beep() { UiDriver::current().record({"Beep", {}, {}, {}}); }

void RequestHelp(const std::string& helpFile, int32_t context, const std::string& detail) {
  // Help file "a.hlp", context 12 and detail "x" are logged as "a.hlp#12 x".
  std::string text = helpFile + "#" + std::to_string(context);
  if (!detail.empty()) text += " " + detail;
  UiDriver::current().record({"Help", {}, {}, text});
}

}  // namespace forms
