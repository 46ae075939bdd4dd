#pragma once
// A connection dialog coming back after the user worked elsewhere (a host dialog, the section database, a pick):
// the same steps for every type.
#include <functional>
#include <memory>

#include "host/ZeLMInteractionService.h"
#include "platform/com/ComError.h"
#include "platform/forms/UserForm.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell::dialogs {

// Shown again: through the interaction service `picker()` gives in an asynchronous command (read only then), modal
// otherwise.
template <class Picker>
void ShowAgain(forms::UserForm& dialog, Picker&& picker) {
  if (gAMacroMode != 0)
    com::checked(picker())->ShowDialog(dialog.shared_from_this());
  else
    dialog.Show(forms::vbModal);
}

// The section database button: the dialog hides while the user works in the host's section database (`open`), then
// its section lists are filled again (`refill`, 1 when they cannot be, which closes the dialog: nothing else
// follows); filled, `refreshed` runs and the dialog comes back (`showAgain`). Continues past failing steps.
template <class Dialog>
void SectionDatabaseAndBack(Dialog& dialog, const std::function<void()>& open, const std::function<int16_t()>& refill,
                            const std::function<void()>& refreshed, const std::function<void()>& showAgain) {
  com::ResumeNext rn;
  gPicking = -1;
  rn([&] { dialog.Hide(); });
  rn(open);
  if (refill() == 1) {
    rn([&] { forms::Unload(dialog); });
    return;
  }
  gPicking = 0;
  if (refreshed) rn(refreshed);
  rn(showAgain);
}

}  // namespace tarnovell::dialogs
