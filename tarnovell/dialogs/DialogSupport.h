#pragma once
// What the Tarnovell connection dialogs share beyond the common dialog base: the family list and the family
// editor's round trip.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/dialog/GenerateFromDialog.h"
#include "common/frmErrors.h"
#include "host/ZelkCommandCookie.h"
#include "platform/com/ComError.h"
#include "platform/forms/Forms.h"
#include "tarnovell/commands/ModuleState.h"

namespace host {
class ZeLMInteractionService;
}

namespace tarnovell {

class FamilyTable;

namespace dialogs {

// The family list: the "Profile" families, then the "Sub parts" families; the table maps each to its code (0, or 4
// for a "Sub parts" family, also when a "Profile" family has the same name). Selects nothing; continues past
// failing host calls.
void FillFamilyList(const std::shared_ptr<forms::UserForm>& form, forms::ComboBox& list,
                    const std::shared_ptr<host::ZeLMInteractionService>& interf,
                    std::shared_ptr<FamilyTable>& colFamily);

// The family button: hides the dialog, opens the host's family editor, refills the list and selects again the
// position shown before when the family shown before is still listed (anywhere), else the first family; then shows
// the dialog again. Continues past failing steps.
void FamilyEditorAndBack(forms::ComboBox& list, const std::function<void()>& hide,
                         const std::function<void()>& openEditor, const std::function<void()>& refill,
                         const std::function<void()>& showAgain);


// Apply and OK of a Tarnovell connection dialog: the shared routine with this library's command mode and cookie. The
// Tarnovell generations pass no host failure over in their normal course: one passed over fails the step.
template <class Dialog>
void GenerateFromDialog(Dialog& dialog, int32_t command, bool ok, bool passedOverFails = true) {
  common::GenerateFromDialog(dialog, command, ok, gAMacroMode != 0, gMacroCookie, passedOverFails);
}

}  // namespace dialogs

}  // namespace tarnovell
