#include "quistorben/commands/ConnectionMacro.h"

#include "common/CommandStep.h"
#include "common/LibraryMsgBox.h"
#include "common/frmErrors.h"
#include "host/DorvApplication.h"
#include "host/DorvMainWindow.h"
#include "platform/forms/UserForm.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/commands/Start.h"

namespace quistorben {

namespace {

using com::checked;

std::shared_ptr<forms::UserForm> loadedDialogOf(StiffenerType type) {
  const StiffenerTypeRow* row = StiffenerTypeTable::find(type);
  return row && row->loadedDialog ? row->loadedDialog() : nullptr;
}

}  // namespace

std::string StiffenerMacros::className(StiffenerType type, MacroCommand command) {
  return std::string(typeInfo(type).prefix) + commandName(command);
}

void StiffenerMacros::requireRow(StiffenerType type) { (void)StiffenerTypeTable::row(type); }

void StiffenerMacros::runDriver(StiffenerType type, MacroCommand command) { Start::RunDriver(type, command); }

common::MacroBinding StiffenerMacros::binding() {
  return {gObjPvex, gDorvAuxService, gProfileDB, gMacroCookie, gAMacroMode, gPicking};
}

std::shared_ptr<forms::UserForm> StiffenerMacros::activationDialog(StiffenerType type) {
  return StiffenerTypeTable::row(type).dialog();
}

std::shared_ptr<forms::UserForm> StiffenerMacros::loadedDialog() {
  return StiffenerTypeTable::firstOf(
      [](const StiffenerTypeRow& row) { return row.loadedDialog ? row.loadedDialog() : nullptr; });
}

int16_t StiffenerMacros::picking(StiffenerType) { return gPicking; }

void StiffenerMacros::activateDialogWindow(StiffenerType type) {
  std::shared_ptr<host::DorvMainWindow> window = checked(checked(gObjDorv)->MainWindow());
  // Reading the help context loads the dialog (invisible) when it does not exist.
  const int32_t context = StiffenerTypeTable::row(type).helpContext();
  window->ActivateWithContext(context);
}

com::HResult StiffenerMacros::runAsync(StiffenerType type, MacroCommand command,
                                       std::shared_ptr<host::ZelkCommandCookie> cookie,
                                       std::shared_ptr<host::DorvApplication> objDorv,
                                       std::shared_ptr<host::PvexApplication> objPvex) {
  com::ResumeNext rn;
  if (!common::RunAsyncContinuing(rn, binding(), std::move(cookie), objDorv, objPvex,
                                  [&] { Start::RunDriver(type, command); }) &&
      !loadedDialogOf(type)) {
    // A driver that failed with no dialog open leaves nothing to carry the command on: it ends here, its failure
    // reported, rather than staying marked as running.
    rn([type] { Start::End(type); });
  }
  return com::HResult::ok();
}

void StiffenerMacros::runCmd(StiffenerType type, MacroCommand, int32_t cmdIdx) {
  try {
    switch (cmdIdx) {
      case host::ZelkAMacro::cmdApply:
      case host::ZelkAMacro::cmdOK: {
        // The dialogs post Apply and OK only while they are open; one that arrives after the dialog closed (OK
        // clicked twice) finds nothing to act on and must not load a fresh dialog whose failure would undo the
        // finished command.
        std::shared_ptr<forms::UserForm> dialog = loadedDialogOf(type);
        if (!dialog) break;
        const StiffenerTypeRow& row = StiffenerTypeTable::row(type);
        dialog->Repaint();
        // The stiffener generations pass no host failure over in their normal course: one passed over fails the
        // step too.
        common::RunAsStep([&] { row.connOnApply(); }, true);
        common::frmErrors::instance()->CheckError(dialog);
        if (cmdIdx == host::ZelkAMacro::cmdOK && dialog->isLoaded()) forms::Unload(*dialog);
        break;
      }
      case host::ZelkAMacro::cmdDefNew:
        Start::DefineNew(type);
        break;
      default:
        common::Attempt([] { common::LibraryMsgBox("Wrong macro command index!"); });
        break;
    }
  } catch (...) {
    common::ReportRunCmdFailure(std::current_exception());
  }
}

}  // namespace quistorben
