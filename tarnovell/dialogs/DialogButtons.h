#pragma once
// What the connection dialogs' buttons and their end share beyond the dialog support.
//
// Apply and OK of the connection dialogs check their fields first (`common::GenerateIfAllowed`): nothing is built
// from a field the code cannot hold, and a refused Apply or OK leaves the dialog open with the user's values.
// `allowed(generating)` is the dialog's own check, which reports what it refuses.
#include <functional>

#include "common/dialog/GenerateFromDialog.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZelkAMacro.h"
#include "platform/com/ComError.h"
#include "platform/forms/Forms.h"
#include "platform/forms/UserForm.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/dialogs/DialogSupport.h"

namespace tarnovell::dialogs {

template <class Dialog, class Allowed>
void ApplyIfAllowed(Dialog& dialog, Allowed&& allowed, bool passedOverFails = true) {
  common::GenerateIfAllowed(dialog, allowed, host::ZelkAMacro::cmdApply, false, gAMacroMode != 0, gMacroCookie,
                            passedOverFails);
}

template <class Dialog, class Allowed>
void OkIfAllowed(Dialog& dialog, Allowed&& allowed, bool passedOverFails = true) {
  common::GenerateIfAllowed(dialog, allowed, host::ZelkAMacro::cmdOK, true, gAMacroMode != 0, gMacroCookie,
                            passedOverFails);
}

// Apply and OK of a dialog whose own check is `fieldsAllowed(generating)`.
template <class Form>
void ApplyClicked(Form& form, bool passedOverFails = true) {
  ApplyIfAllowed(form, [&form](bool generating) { return form.fieldsAllowed(generating); }, passedOverFails);
}
template <class Form>
void OkClicked(Form& form, bool passedOverFails = true) {
  OkIfAllowed(form, [&form](bool generating) { return form.fieldsAllowed(generating); }, passedOverFails);
}

inline void HelpClicked(const forms::UserForm& form) {
  com::ResumeNext rn;
  rn([&] { com::checked(gMacroEnv)->ShowHelp(form.HelpContextID(), "", 100); });
}

// Hide: the dialog goes out of the way of the drawing until the user presses Escape; the command picks while it is
// hidden, and stops picking however the hiding ends.
template <class Dialog>
void HideUntilEscape(Dialog& dialog) {
  auto self = dialog.enterCall();
  auto interaction = com::checked(gMacroEnv)->NewInteractionService();
  gPicking = -1;
  struct PickingOff {
    ~PickingOff() { gPicking = 0; }
  } pickingOff;
  int16_t asyncMode = gAMacroMode;
  com::checked(interaction)
      ->HideUntilEscape(dialog.shared_from_this(), common::frmStrings::instance()->text("hide_str"), asyncMode);
}

// The end of a connection dialog (its Terminate): no longer loaded, its position kept for the next opening, its
// objects released (the connection, then `release`), and in an asynchronous command the command ended (`end`)
// unless Define new is starting a new one. Every step is attempted.
template <class Dialog, class Flag>
void EndOfDialog(Dialog& dialog, Flag& defineNew, const std::function<void()>& release, void (*end)()) {
  gDialogLoaded = 0;
  com::ResumeNext rn;
  rn([&] { com::checked(gMacroEnv)->StoreDialogPosition(dialog.Left(), dialog.Top()); });
  dialog.Conn.reset();
  release();
  if (gAMacroMode != 0 && !defineNew) rn(end);
  defineNew = Flag{};
  dialog.EventSwitch.reset();
}

// Match properties through the dialog's own event switch: the events go off on the switch the dialog must have, and
// come back on when it still has one.
template <class Dialog>
void MatchThroughEventSwitch(Dialog& dialog, const std::function<void()>& rebind,
                             const std::function<void()>& showAgain) {
  MatchPropertiesAndBack(
      dialog,
      [&dialog](bool on) {
        if (!on)
          com::checked(dialog.EventSwitch)->EventsEnabled(false);
        else if (dialog.EventSwitch)
          dialog.EventSwitch->EventsEnabled(true);
      },
      rebind, showAgain);
}

}  // namespace tarnovell::dialogs
