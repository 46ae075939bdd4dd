#pragma once
// Message boxes, beeps and help requests: all go through the current UI driver and are recorded in its log.
#include <cstdint>
#include <string>

#include "platform/forms/Constants.h"

namespace forms {

// The title of message boxes that give none; each library sets its own ("Tarnovell1", "Quistorben1").
void SetAppTitle(std::string title);
const std::string& AppTitle() noexcept;

// Shows a message box (recorded: text, buttons, icon, title) and returns the answer (vbOK, vbCancel, vbYes, ...).
// An empty title means the app title.
int32_t MsgBox(const std::string& prompt, int32_t buttons = vbOKOnly, const std::string& title = {});

void Beep();
// A request to show help topic `context` of `helpFile`.
void RequestHelp(const std::string& helpFile, int32_t context, const std::string& detail = {});

}  // namespace forms
