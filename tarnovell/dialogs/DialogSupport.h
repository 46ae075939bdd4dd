#pragma once
// What the Tarnovell connection dialogs share beyond the common dialog base: the family list and the family
// editor's round trip.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/dialog/GenerateFromDialog.h"
#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZelkAMacro.h"
#include "host/ZelkCommandCookie.h"
#include "platform/com/ComError.h"
#include "platform/forms/Forms.h"
#include "tarnovell/commands/ModuleState.h"

namespace host {
class ZeLMInteractionService;
class ZeLMParamValue;
}  // namespace host

namespace tarnovell {

class FamilyTable;

namespace dialogs {

// A bent plate's bend radius field once its section is chosen, `least` the plate's thickness: a larger radius stays
// (shown again at `precision`), a smaller one becomes the radius proposed for it (`ProposedBendRadius`).
void SettleBendRadius(host::ZeLMParamValue& radius, double least, int16_t precision, bool inches);

// The family list: the "Profile" families, then the "Sub parts" families; the table maps each to its code (0, or 4
// for a "Sub parts" family, also when a "Profile" family has the same name). Selects nothing; continues past
// failing host calls.
void FillFamilyList(const std::shared_ptr<forms::UserForm>& form, forms::ComboBox& list,
                    const std::shared_ptr<host::ZeLMInteractionService>& interf,
                    std::shared_ptr<FamilyTable>& colFamily);

// The family a dialog opens with: a new connection without one starts at the list's first family; a stored
// connection keeps the family it was built with, also none (its parts were built as sub parts), so that opening it
// and OK changes nothing.
void SettleFamily(forms::ComboBox& list, int16_t editExisting);

// The family button: hides the dialog, opens the host's family editor, refills the list and selects again the
// position shown before when the family shown before is still listed (anywhere), else the first family; then shows
// the dialog again. Continues past failing steps.
void FamilyEditorAndBack(forms::ComboBox& list, const std::function<void()>& hide,
                         const std::function<void()>& openEditor, const std::function<void()>& refill,
                         const std::function<void()>& showAgain);


// The on look of a field (enabled, window background) or its off look (disabled, inactive caption grey).
void SetLook(forms::Control& control, bool on);

// A host dialog opened from a connection dialog (bolt settings and the like): the dialog hides while the user works
// in the host's, and comes back whatever the host dialog did.
void HostDialogAndBack(forms::UserForm& dialog, const std::function<void()>& open,
                       const std::function<void()>& showAgain);

// Define new: what the fields show becomes the type's defaults (taken from the fields first, unvalidated, as it
// stands), the bolt sets are saved under their positions in `boltSets`, and the dialog closes without ending the
// command so that a new Create starts: posted to the host in an asynchronous command, else marked in
// `createRestart` for the driver once the modal show has ended. A failing save is reported and leaves the dialog
// open, with `pending` and the picking flag given back.
template <class Dialog, class Flag>
void DefineNewFromDialog(Dialog& dialog, Flag& pending,
                         const std::vector<std::shared_ptr<host::ZeLMBoltDefinition>>& boltSets,
                         bool& createRestart) {
  auto self = dialog.enterCall();
  const int16_t editing = gEditExisting;
  pending = static_cast<Flag>(-1);
  gEditExisting = 0;
  gPicking = -1;
  try {
    auto conn = com::checked(dialog.Conn);
    com::checked(conn->param)->TransferValues(-1);
    com::checked(conn->DefServ)->SaveParameterSet(conn->param);
    for (size_t i = 0; i < boltSets.size(); ++i)
      conn->DefServ->SaveBoltDefinition(boltSets[i], static_cast<int16_t>(i), 0);
  } catch (...) {
    const com::ComError e = com::ComError::fromException(std::current_exception());
    pending = Flag{};
    gEditExisting = editing;
    gPicking = 0;
    com::ResumeNext rn;
    rn([&] { common::frmErrors::instance()->SendStr(e.description()); });
    return;
  }
  forms::Unload(dialog);
  if (gAMacroMode != 0)
    com::checked(gMacroCookie)->PostCommand(host::ZelkAMacro::cmdDefNew);
  else
    createRestart = true;
}

// Match properties: the dialog hides, events off, while the user picks a connection of the type; its values come
// into the fields and the bolt combos are bound again (`rebind`). Whatever fails, the dialog comes back usable:
// events on, picking over, shown again, and the failure reported.
template <class Dialog>
void MatchPropertiesAndBack(Dialog& dialog, const std::function<void(bool)>& events,
                            const std::function<void()>& rebind, const std::function<void()>& showAgain) {
  auto self = dialog.enterCall();
  gPicking = -1;
  events(false);
  bool failed = false;
  try {
    dialog.Hide();
    auto strings = common::frmStrings::instance();
    std::string prompt = strings->text("lblSelCon");
    std::string notConnection = strings->text("lblErrNotCon");
    std::string otherType = strings->text("lblErrTypBBW");
    com::checked(dialog.Conn)->MatchProperties(prompt, notConnection, otherType);
    rebind();
  } catch (...) {
    failed = true;
    const com::ComError e = com::ComError::fromException(std::current_exception());
    com::ResumeNext rn;
    rn([&] { common::frmErrors::instance()->SendStr(e.description()); });
  }
  events(true);
  gPicking = 0;
  if (!dialog.isLoaded()) return;
  if (failed) {
    com::ResumeNext rn;
    rn(showAgain);
  } else {
    showAgain();
  }
}

// Apply and OK of a Tarnovell connection dialog: the shared routine with this library's command mode and cookie. The
// Tarnovell generations pass no host failure over in their normal course: one passed over fails the step.
template <class Dialog>
void GenerateFromDialog(Dialog& dialog, int32_t command, bool ok, bool passedOverFails = true) {
  common::GenerateFromDialog(dialog, command, ok, gAMacroMode != 0, gMacroCookie, passedOverFails);
}

}  // namespace dialogs

}  // namespace tarnovell
