/*
 * Shows a message box titled from the current library's identity and returns its answer.
 */
#include "common/LibraryMsgBox.h"

#include "common/CommonState.h"
#include "platform/forms/Interaction.h"

namespace common {

int32_t LibraryMsgBox(const std::string& prompt, int32_t buttons) {
  return forms::MsgBox(prompt, buttons, thisLibrary().title);
}

}  // namespace common
