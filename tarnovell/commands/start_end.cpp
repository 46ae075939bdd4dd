// End procedures of the six connection types.
#include <exception>

#include "common/CommandSupport.h"
#include "common/CommandUndo.h"
#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "common/frmTimer.h"
#include "host/PvexDocument.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZelkCommandCookie.h"
#include "platform/com/ComError.h"
#include "platform/forms/UserForm.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/commands/Start.h"

namespace tarnovell::Start {

namespace {

// The loaded flag is tested first, so the type's accessor is not asked when no dialog is up. A
// type without a row, without an accessor or whose accessor returns null unloads nothing.
void unloadTypeDialog(ConnectionType type) {
  if (gDialogLoaded == 0) return;
  const ConnectionTypeRow* row = ConnectionTypeTable::find(type);
  if (!row || !row->loadedDialog) return;
  if (auto dlg = row->loadedDialog()) forms::Unload(*dlg);
}

// OneSided also unloads the timer form and drops the prompt strings; Accessor leaves both alone.
// BCW2 has its own routine and uses neither.
enum class EndVariant { OneSided, Accessor };

// Takes the forms down while the host objects are still bound, then ends the host command, lets go
// of the picks and the type's own state, and finishes the cookie before the binding is released.
// Keep this order: EndCommand is reached through gMacroEnv and Finish through gMacroCookie, so
// both must come before their pointers are dropped.
void endCommand(ConnectionType type, EndVariant variant) {
  // Once per command: the nested request from the dialog's Terminate, or a second call, ends nothing again.
  common::CommandEnd::Scope once;
  if (!once.entered()) return;

  common::EveryStep step;
  // Reports an error left pending by the routine that ended the command.
  common::BeginCommandEnd(step, ConnectionMacros::binding());
  if (variant == EndVariant::OneSided)
    step([] {
      if (gTimerLoaded) forms::Unload<common::frmTimer>();
    });
  step([type] { unloadTypeDialog(type); });
  common::UnloadSharedForms(step);
  step([] {
    if (gMacroEnv) gMacroEnv->EndCommand();
  });
  step([variant] {
    gPicker.reset();
    if (variant == EndVariant::OneSided) gPromptStrings.reset();
    gFirstPick.reset();
    gSecondPick.reset();
  });
  step([type] {
    if (const ConnectionTypeRow* row = ConnectionTypeTable::find(type); row && row->releaseCommandState)
      row->releaseCommandState();
  });
  step([] {
    if (gMacroCookie) gMacroCookie->Finish();
  });
  gMacroCookie.reset();
  common::ReleaseHost(ConnectionMacros::binding(), true);
  step.finish();
}

}  // namespace

void EndConAngBBW() { endCommand(ConnectionType::BBW, EndVariant::OneSided); }
void EndConAngBCW() { endCommand(ConnectionType::BCW, EndVariant::OneSided); }
void EndConAngBCF() { endCommand(ConnectionType::BCF, EndVariant::OneSided); }
void EndConAngBBW2() { endCommand(ConnectionType::BBW2, EndVariant::Accessor); }
void EndTarnovellBCPin() { endCommand(ConnectionType::BCPin, EndVariant::Accessor); }

// Differs from endCommand in closing the undo group and clearing the running state in steps of its
// own, and in releasing the host binding before the cookie is finished. EndCommand still has to
// come before ReleaseHost, as it goes through gMacroEnv.
void EndConAngBCW2() {
  // Once per command: the nested request from the dialog's Terminate, or a second call, ends nothing again.
  common::CommandEnd::Scope once;
  if (!once.entered()) return;
  // Passes every failing step over; begins, as every such routine, with nothing pending.
  com::ResumeNext rn;
  rn([] {
    if (com::Err().pending()) common::frmErrors::instance()->CheckError();
  });
  rn([] { common::CommandUndo::Close(); });
  // There is no null test here: without a cookie the step fails, rn passes it over and the dialog
  // below is still unloaded.
  rn([] { com::checked(gMacroCookie)->SetRunning(0); });
  rn([] { unloadTypeDialog(ConnectionType::BCW2); });
  rn([] {
    if (gErrorsLoaded) forms::Unload<common::frmErrors>();
  });
  rn([] {
    if (gStringsLoaded) forms::Unload<common::frmStrings>();
  });
  rn([] {
    if (gMacroEnv) gMacroEnv->EndCommand();
  });
  rn([] {
    if (const ConnectionTypeRow* row = ConnectionTypeTable::find(ConnectionType::BCW2); row && row->releaseCommandState)
      row->releaseCommandState();
  });
  gPicker.reset();
  common::ReleaseHost(ConnectionMacros::binding(), true);
  rn([] {
    if (gMacroCookie) gMacroCookie->Finish();
  });
  gMacroCookie.reset();
}

// Create and Modify come here to end their command, for instance on Escape at a pick. The switch
// has no default, so a value outside the six types ends nothing.
void End(ConnectionType type) {
  switch (type) {
    case ConnectionType::BBW: return EndConAngBBW();
    case ConnectionType::BCW: return EndConAngBCW();
    case ConnectionType::BCF: return EndConAngBCF();
    case ConnectionType::BBW2: return EndConAngBBW2();
    case ConnectionType::BCPin: return EndTarnovellBCPin();
    case ConnectionType::BCW2: return EndConAngBCW2();
  }
}

}  // namespace tarnovell::Start
