// The shared frame of the accessor-style types' command drivers.
#include "tarnovell/commands/AccessorDrivers.h"

#include "common/CommandSupport.h"
#include "common/CommandStep.h"
#include "common/CommandUndo.h"
#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "host/PvexApplication.h"
#include "host/PvexDocument.h"
#include "host/PvexPreferenceGroup.h"
#include "host/PvexPreferences.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"
#include "platform/forms/UserForm.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/commands/Start.h"

namespace tarnovell::Start::accessor_drivers {

using com::checked;

void commandOptionOff() {
  checked(checked(checked(checked(gActiveDoc)->Application())->Preferences())->Group())
      ->CommandOption(com::Variant(int16_t{0}));
}

int32_t pickOrEnd(com::ResumeNext& rn, const std::string& prompt) {
  int32_t id = 0;
  if (!rn.get(id, [&] { return checked(gPicker)->PickObject(prompt).toLong(); })) id = -1;
  return id;
}

bool openDialog(ConnectionType type, std::shared_ptr<com::Object> accessor) {
  const ConnectionTypeRow* row = ConnectionTypeTable::find(type);
  if (!row || !row->initFormWithAccessor) return false;
  row->initFormWithAccessor(std::move(accessor));
  return true;
}

std::shared_ptr<forms::UserForm> loadedDialog(ConnectionType type) {
  const ConnectionTypeRow* row = ConnectionTypeTable::find(type);
  return row && row->loadedDialog ? row->loadedDialog() : nullptr;
}

void create(ConnectionType type, const std::function<void()>& start) {
  // The command's undo group (begun by the macro already; a Create run on its own opens it here).
  common::CommandUndo::Open();
  gEditExisting = 0;
  start();
  if (gAMacroMode != 0 && gDialogLoaded != 0) {
    auto dlg = loadedDialog(type);
    if (dlg && !dlg->Visible() && gMacroCookie) forms::Unload(*dlg);
  }
}

void modify(ConnectionType type, const std::function<void()>& modifyAccessor) {
  common::CommandUndo::Open();
  gEditExisting = -1;
  com::ResumeNext rn;
  rn([&] { modifyAccessor(); });
  gEditExisting = 0;
  if (gAMacroMode == 0) {
    rn([] { checked(gMacroEnv)->EndCommand(); });
    rn([] { common::CommandUndo::Close(); });
    rn([] {
      if (gStringsLoaded) forms::Unload<common::frmStrings>();
    });
    rn([] {
      if (gErrorsLoaded) forms::Unload<common::frmErrors>();
    });
    rn([type] {
      if (auto dlg = loadedDialog(type)) forms::Unload(*dlg);
    });
    return;
  }
  // An asynchronous Modify whose dialog opened ends with the dialog (its End procedure ends the command and closes
  // the group); with none open it ends here.
  if (gDialogLoaded == 0) {
    rn([type] { End(type); });
    return;
  }
  auto dlg = loadedDialog(type);
  if (dlg && !dlg->Visible() && gMacroCookie) rn([&] { forms::Unload(*dlg); });
}

void rebuild(bool update, const std::function<void()>& body) {
  common::CommandFlag updateMode(gUpdateMode);
  common::WritePreference();
  common::CommandUndo::Open();
  try {
    // A rebuild that fails, or passes a host failure over on the way, leaves the connection as it was.
    common::CommandStep step;
    gEditExisting = -1;
    if (update) gUpdateMode = -1;
    body();
    step.keepUnlessFailed();
  } catch (...) {
    common::ReportFailedRebuild(std::current_exception());
  }
  common::FinishRebuild();
}

}  // namespace tarnovell::Start::accessor_drivers
