#pragma once
// Message boxes, beeps and help requests: all go through the current UI driver and are recorded in its log.
#include <cstdint>
#include <string>

#include "platform/forms/Constants.h"

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

// The title of message boxes that give none; each library sets its own ("Tarnovell1", "Quistorben1").
void SetAppTitle(std::string title);
const std::string& AppTitle() noexcept;

// Shows a message box (recorded: text, buttons, icon, title) and returns the answer (vbOK, vbCancel, vbYes, ...).
// An empty title means the app title.
int32_t MsgBox(const std::string& prompt, int32_t buttons = vbOKOnly, const std::string& title = {});

void Beep();
// A request to show help topic `context` of `helpFile`.
void RequestHelp(const std::string& helpFile, int32_t context, const std::string& detail = {});

#pragma GCC visibility pop
}  // namespace forms
