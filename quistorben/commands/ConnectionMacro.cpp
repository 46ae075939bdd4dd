#include "quistorben/commands/ConnectionMacro.h"

#include <optional>

#include "common/CommandStep.h"
#include "common/CommandSupport.h"
#include "common/CommandUndo.h"
#include "common/LibraryMsgBox.h"
#include "common/frmErrors.h"
#include "host/DorvApplication.h"
#include "host/DorvMainWindow.h"
#include "host/PvexApplication.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZelkCommandCookie.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComError.h"
#include "platform/forms/UserForm.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/commands/Start.h"

namespace quistorben {

namespace {

using com::checked;

constexpr MacroCommand kCommands[] = {MacroCommand::Create, MacroCommand::Modify, MacroCommand::Copy,
                                      MacroCommand::MCopy, MacroCommand::Update};

template <class F>
void attempt(F&& f) {
  try {
    f();
  } catch (...) {
  }
}

std::shared_ptr<forms::UserForm> loadedDialogOf(StiffenerType type) {
  const StiffenerTypeRow* row = StiffenerTypeTable::find(type);
  return row && row->loadedDialog ? row->loadedDialog() : nullptr;
}

void bindHost(com::ResumeNext& rn, const std::shared_ptr<host::DorvApplication>& objDorv,
              const std::shared_ptr<host::PvexApplication>& objPvex, bool bindsPvex) {
  rn([&] { gActiveDoc = checked(objPvex)->ActiveDocument(); });
  gObjDorv = objDorv;
  if (bindsPvex) gObjPvex = objPvex;
  rn([] { gDorvAuxService = checked(gObjDorv)->SessionObject(); });
  rn([] { gProfileDB = checked(gObjDorv)->ModelDatabase(); });
  rn([] { gMacroEnv = checked(checked(gObjDorv)->NewServiceFactory()); });
}

void initializeServiceFactory(const std::shared_ptr<host::DorvApplication>& objDorv,
                              const std::shared_ptr<host::PvexApplication>& objPvex) {
  int16_t flag = 0;
  checked(gMacroEnv)->Initialize(objDorv, objPvex, flag);
}

std::shared_ptr<host::DorvMainWindow> mainWindow() { return checked(checked(gObjDorv)->MainWindow()); }

}  // namespace

std::string ConnectionMacro::className() const {
  return std::string(typeInfo(type_).prefix) + commandName(command_);
}

com::HResult ConnectionMacro::ZelkMacro_Run(std::shared_ptr<host::DorvApplication> objDorv,
                                            std::shared_ptr<host::PvexApplication> objPvex) {
  // Every step is attempted; the release steps always run.
  com::ResumeNext rn;
  const bool bindsPvex = interactive();
  if (bindsPvex) gAMacroMode = 0;
  bindHost(rn, objDorv, objPvex, bindsPvex);
  rn([&] { initializeServiceFactory(objDorv, objPvex); });
  // A command whose binding to the host failed does not run, and one whose driver failed does not answer success:
  // the host learns of the failure instead of a command that silently did nothing.
  std::optional<com::ComError> failure = com::Err().take();
  if (!failure) {
    // A synchronous command is one undo step from here to its return, whatever path its driver takes.
    rn([] { common::StartCommand(); });
    // A dialog-less command that built nothing answers the host with failure, whatever its type's driver set.
    if (interactive())
      rn([this] { Start::RunDriver(type(), command()); });
    else
      rn([this] { common::RunBuildingDriver([this] { Start::RunDriver(type(), command()); }); });
    failure = com::Err().take();
  }
  rn([] { common::CommandUndo::Close(); });
  gMacroEnv.reset();
  gProfileDB.reset();
  gDorvAuxService.reset();
  if (bindsPvex) gObjPvex.reset();
  gObjDorv.reset();
  gActiveDoc.reset();
  return failure ? com::HResult::fail(*failure) : com::HResult::ok();
}

com::HResult ConnectionMacro::ZelkMacro_Activate() {
  if (!interactive()) return com::HResult::ok();
  com::ResumeNext rn;
  // Asking the dialog's visibility loads it (invisible) when it does not exist; it stays loaded until an End
  // procedure or a driver unloads it.
  std::shared_ptr<forms::UserForm> dlg;
  rn.get(dlg, [this] { return StiffenerTypeTable::row(type()).dialog(); });
  if (rn.test_or(false, [&] { return checked(dlg)->Visible(); })) {
    rn([&] { dlg->ZOrder(0); });
    return com::HResult::ok();
  }
  rn([] { mainWindow()->Activate(); });
  return com::HResult::ok();
}

com::HResult InteractiveConnectionMacro::ZelkAMacro_Run(std::shared_ptr<host::ZelkCommandCookie> ObjCookie,
                                                        std::shared_ptr<host::DorvApplication> objDorv,
                                                        std::shared_ptr<host::PvexApplication> objPvex) {
  com::ResumeNext rn;
  gAMacroMode = -1;
  bindHost(rn, objDorv, objPvex, true);
  gMacroCookie = ObjCookie;
  rn([&] { initializeServiceFactory(objDorv, objPvex); });
  rn([] { checked(gMacroCookie)->SetRunning(1); });
  rn([] { checked(gMacroCookie)->RegisterChannel("ZELK_AMACRO_CMD", 0); });
  // The asynchronous command's undo step lasts until its End procedure (or Define new) closes it.
  rn([] { common::StartCommand(); });
  if (!rn([this] { Start::RunDriver(type(), command()); }) && !loadedDialogOf(type())) {
    // A driver that failed with no dialog open leaves nothing to carry the command on: it ends here, its failure
    // reported, rather than staying marked as running.
    rn([this] { Start::End(type()); });
  }
  return com::HResult::ok();
}

com::HResult InteractiveConnectionMacro::ZelkAMacro_RunCmd(int32_t cmdIdx, std::shared_ptr<host::DorvApplication>,
                                                           std::shared_ptr<host::PvexApplication>) {
  try {
    switch (cmdIdx) {
      case host::ZelkAMacro::cmdApply:
      case host::ZelkAMacro::cmdOK: {
        // The dialogs post Apply and OK only while they are open; one that arrives after the dialog closed (OK
        // clicked twice) finds nothing to act on and must not load a fresh dialog whose failure would undo the
        // finished command.
        std::shared_ptr<forms::UserForm> dialog = loadedDialogOf(type());
        if (!dialog) break;
        const StiffenerTypeRow& row = StiffenerTypeTable::row(type());
        dialog->Repaint();
        // The stiffener generations pass no host failure over in their normal course: one passed over fails the
        // step too.
        common::RunAsStep([&] { row.connOnApply(); }, true);
        common::frmErrors::instance()->CheckError(dialog);
        if (cmdIdx == host::ZelkAMacro::cmdOK && dialog->isLoaded()) forms::Unload(*dialog);
        break;
      }
      case host::ZelkAMacro::cmdDefNew:
        Start::DefineNew(type());
        break;
      default:
        attempt([] { common::LibraryMsgBox("Wrong macro command index!"); });
        break;
    }
  } catch (...) {
    const com::ComError e = com::ComError::fromException(std::current_exception());
    com::Err().Clear();
    attempt([&] { common::LibraryMsgBox("Error in ZelkAMacro_RunCmd: " + e.description()); });
  }
  return com::HResult::ok();
}

com::HResult InteractiveConnectionMacro::ZelkAMacro_Activate() {
  com::ResumeNext rn;
  if (gPicking != 0) {
    rn([] { mainWindow()->Activate(); });
    return com::HResult::ok();
  }
  rn([this] {
    std::shared_ptr<host::DorvMainWindow> window = mainWindow();
    // Reading the help context loads the dialog (invisible) when it does not exist.
    const int32_t context = StiffenerTypeTable::row(type()).helpContext();
    window->ActivateWithContext(context);
  });
  return com::HResult::ok();
}

com::HResult InteractiveConnectionMacro::ZelkAMacro_CmdIgnored(int32_t) {
  attempt([] { common::LibraryMsgBox("Macro command ignored!!!", forms::vbOKOnly | forms::vbCritical); });
  return com::HResult::ok();
}
com::HResult InteractiveConnectionMacro::ZelkAMacro_CmdCancelled(int32_t) { return com::HResult::ok(); }
com::HResult InteractiveConnectionMacro::ZelkAMacro_CmdEnded(int32_t) { return com::HResult::ok(); }
com::HResult InteractiveConnectionMacro::ZelkAMacro_CmdFailed(int32_t) { return com::HResult::ok(); }
com::HResult InteractiveConnectionMacro::ZelkAMacro_CmdWillStart(int32_t) { return com::HResult::ok(); }

std::shared_ptr<ConnectionMacro> NewConnectionMacro(StiffenerType type, MacroCommand command) {
  if (command == MacroCommand::Create || command == MacroCommand::Modify)
    return std::make_shared<InteractiveConnectionMacro>(type, command);
  return std::make_shared<ConnectionMacro>(type, command);
}

void RegisterMacroClasses(com::ClassRegistry& registry, StiffenerType type) {
  (void)StiffenerTypeTable::row(type);
  for (MacroCommand command : kCommands) {
    const std::string name = std::string(typeInfo(type).prefix) + commandName(command);
    registry.add(name, [type, command]() -> com::ObjectPtr { return NewConnectionMacro(type, command); });
  }
}

}  // namespace quistorben
