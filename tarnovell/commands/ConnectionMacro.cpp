#include "tarnovell/commands/ConnectionMacro.h"

#include "common/CommandSupport.h"
#include <optional>

#include "common/CommandStep.h"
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
#include "platform/com/RecyclingAllocator.h"
#include "platform/forms/UserForm.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/commands/Start.h"

namespace tarnovell {

namespace {

using com::checked;

constexpr MacroCommand kCommands[] = {MacroCommand::Create,   MacroCommand::Modify, MacroCommand::Copy,
                                      MacroCommand::MCopy,    MacroCommand::Generate, MacroCommand::Update};

template <class F>
void attempt(F&& f) {
  try {
    f();
  } catch (...) {
  }
}

std::shared_ptr<forms::UserForm> loadedDialogOf(ConnectionType type) {
  const ConnectionTypeRow* row = ConnectionTypeTable::find(type);
  return row && row->loadedDialog ? row->loadedDialog() : nullptr;
}

void newServiceFactory() { gMacroEnv = checked(checked(gObjDorv)->NewServiceFactory()); }

void initializeServiceFactory(const std::shared_ptr<host::DorvApplication>& objDorv,
                              const std::shared_ptr<host::PvexApplication>& objPvex) {
  int16_t flag = 0;
  checked(gMacroEnv)->Initialize(objDorv, objPvex, flag);
}

void activateMainWindow() { checked(checked(checked(gObjDorv)->MainWindow()))->Activate(); }

}  // namespace

std::string ConnectionMacro::className() const {
  return std::string("Tarnovell") + typeInfo(type_).name + commandName(command_);
}

com::HResult ConnectionMacro::ZelkMacro_Run(std::shared_ptr<host::DorvApplication> objDorv,
                                            std::shared_ptr<host::PvexApplication> objPvex) {
  // Every step is attempted; the release steps always run.
  com::ResumeNext rn;
  // The thread's bindings, found once: each mention of a thread-local of the module tests that the thread's copies
  // were set up, and that test was repeated after every call of the command's set-up and release.
  std::shared_ptr<host::PvexDocument>& activeDoc = gActiveDoc;
  std::shared_ptr<host::DorvApplication>& dorv = gObjDorv;
  std::shared_ptr<host::PvexApplication>& pvex = gObjPvex;
  std::shared_ptr<host::DorvSessionObject>& auxService = gDorvAuxService;
  std::shared_ptr<host::ZeLMModelDatabase>& profileDB = gProfileDB;
  std::shared_ptr<host::ZeLMServiceFactory>& env = gMacroEnv;
  const bool bindsPvex = interactive();
  if (bindsPvex) gAMacroMode = 0;
  rn([&] { activeDoc = checked(objPvex)->ActiveDocument(); });
  dorv = objDorv;
  if (bindsPvex) pvex = objPvex;
  rn([&] { auxService = checked(dorv)->SessionObject(); });
  rn([&] { profileDB = checked(dorv)->ModelDatabase(); });
  rn([] { newServiceFactory(); });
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
  env.reset();
  profileDB.reset();
  auxService.reset();
  if (bindsPvex) pvex.reset();
  dorv.reset();
  activeDoc.reset();
  return failure ? com::HResult::fail(*failure) : com::HResult::ok();
}

com::HResult ConnectionMacro::ZelkMacro_Activate() {
  if (!interactive()) return com::HResult::ok();
  com::ResumeNext rn;
  std::shared_ptr<forms::UserForm> dlg;
  rn.get(dlg, [this] { return loadedDialogOf(type()); });
  if (dlg && dlg->Visible()) {
    rn([&] { dlg->ZOrder(0); });
    return com::HResult::ok();
  }
  rn([] { activateMainWindow(); });
  return com::HResult::ok();
}

com::HResult InteractiveConnectionMacro::ZelkAMacro_Run(std::shared_ptr<host::ZelkCommandCookie> ObjCookie,
                                                        std::shared_ptr<host::DorvApplication> objDorv,
                                                        std::shared_ptr<host::PvexApplication> objPvex) {
  const ConnectionTypeInfo& info = typeInfo(type());
  const AsyncRunVariant variant = command() == MacroCommand::Create ? info.createRun : info.modifyRun;
  if (variant == AsyncRunVariant::A || variant == AsyncRunVariant::B)
    return runStopping(variant, std::move(ObjCookie), std::move(objDorv), std::move(objPvex));
  return runContinuing(variant, std::move(ObjCookie), std::move(objDorv), std::move(objPvex));
}

com::HResult InteractiveConnectionMacro::runStopping(AsyncRunVariant variant,
                                                     std::shared_ptr<host::ZelkCommandCookie> cookie,
                                                     std::shared_ptr<host::DorvApplication> objDorv,
                                                     std::shared_ptr<host::PvexApplication> objPvex) {
  bool running = false;
  try {
    gAMacroMode = -1;
    gPicking = -1;
    gActiveDoc = checked(objPvex)->ActiveDocument();
    gObjDorv = objDorv;
    gObjPvex = objPvex;
    gDorvAuxService = checked(gObjDorv)->SessionObject();
    gProfileDB = checked(gObjDorv)->ModelDatabase();
    newServiceFactory();
    gMacroCookie = cookie;
    if (variant == AsyncRunVariant::B) initializeServiceFactory(objDorv, objPvex);
    checked(gMacroCookie)->SetRunning(1);
    running = true;
    gMacroCookie->RegisterChannel("ZELK_AMACRO_CMD", 0);
    if (variant == AsyncRunVariant::A) initializeServiceFactory(objDorv, objPvex);
    // The asynchronous command's undo step lasts until its End procedure (or Define new) closes it.
    common::StartCommand();
    Start::RunDriver(type(), command());
    return com::HResult::ok();
  } catch (...) {
    const com::ComError e = com::ComError::fromException(std::current_exception());
    // The host learns of the failure; a command that stopped part-way must not stay marked as running, nor keep
    // its undo group open unless its dialog is still open to carry on the command.
    if (running && gMacroCookie) attempt([] { gMacroCookie->SetRunning(0); });
    // A dialog that failed while opening (before it showed, or in its Activate) would carry on with what it could
    // not set up: it goes (its Terminate ends the command), so the next command does not find it loaded either.
    attempt([this] {
      if (auto dlg = loadedDialogOf(type())) forms::Unload(*dlg);
    });
    attempt([this] {
      if (!loadedDialogOf(type())) common::CommandUndo::Close();
    });
    return com::HResult::fail(e);
  }
}

com::HResult InteractiveConnectionMacro::runContinuing(AsyncRunVariant variant,
                                                       std::shared_ptr<host::ZelkCommandCookie> cookie,
                                                       std::shared_ptr<host::DorvApplication> objDorv,
                                                       std::shared_ptr<host::PvexApplication> objPvex) {
  com::ResumeNext rn;
  gAMacroMode = -1;
  if (variant == AsyncRunVariant::D) gPicking = -1;
  rn([&] { gActiveDoc = checked(objPvex)->ActiveDocument(); });
  gObjDorv = objDorv;
  gObjPvex = objPvex;
  rn([] { gDorvAuxService = checked(gObjDorv)->SessionObject(); });
  rn([] { gProfileDB = checked(gObjDorv)->ModelDatabase(); });
  rn([] { newServiceFactory(); });
  gMacroCookie = cookie;
  rn([&] { initializeServiceFactory(objDorv, objPvex); });
  rn([] { checked(gMacroCookie)->SetRunning(1); });
  rn([] { checked(gMacroCookie)->RegisterChannel("ZELK_AMACRO_CMD", 0); });
  rn([] { common::StartCommand(); });
  rn([this] { Start::RunDriver(type(), command()); });
  return com::HResult::ok();
}

com::HResult InteractiveConnectionMacro::ZelkAMacro_RunCmd(int32_t cmdIdx, std::shared_ptr<host::DorvApplication>,
                                                           std::shared_ptr<host::PvexApplication>) {
  const ConnectionTypeInfo& info = typeInfo(type());
  const RunCmdVariant variant = command() == MacroCommand::Create ? info.createCmd : info.modifyCmd;
  if (cmdIdx < host::ZelkAMacro::cmdApply || cmdIdx > host::ZelkAMacro::cmdDefNew) {
    attempt([] { common::LibraryMsgBox("Wrong macro command index!"); });
    return com::HResult::ok();
  }

  const ConnectionTypeRow* row = ConnectionTypeTable::find(type());
  // The dialogs post Apply and OK only while they are open; one that arrives after the dialog closed finds nothing
  // to act on (and must not open a second dialog).
  std::shared_ptr<forms::UserForm> dialog = cmdIdx == host::ZelkAMacro::cmdDefNew ? nullptr : loadedDialogOf(type());
  if (cmdIdx != host::ZelkAMacro::cmdDefNew && (!row || !dialog)) return com::HResult::ok();

  const bool okRunsApply = variant == RunCmdVariant::R3;
  const bool applyChecks = variant != RunCmdVariant::R1;
  auto steps = [&](auto&& step) {
    switch (cmdIdx) {
      case host::ZelkAMacro::cmdApply:
        step([&] { dialog->Repaint(); });
        step([&] { common::RunAsStep([&] { row->connOnApply(); }, row->passedOverFailureFails); });
        if (applyChecks) {
          step([&] { common::frmErrors::instance()->CheckError(dialog); });
        } else {
          // Without the registry's check, a failed Apply ends as a failure raised inside it does (the message, the
          // dialog open): left pending, the next resume-next scope would clear it unheard.
          step([] {
            if (auto failure = com::Err().take()) throw *failure;
          });
        }
        break;
      case host::ZelkAMacro::cmdOK:
        step([&] { dialog->Repaint(); });
        step([&] { common::RunAsStep([&] { okRunsApply ? row->connOnApply() : row->connOnOk(); }, row->passedOverFailureFails); });
        step([&] { common::frmErrors::instance()->CheckError(dialog); });
        step([&] { forms::Unload(*dialog); });
        break;
      default:
        step([this] { Start::DefineNew(type()); });
        break;
    }
  };

  if (variant == RunCmdVariant::R1 || variant == RunCmdVariant::R2) {
    try {
      steps([](auto&& f) { f(); });
    } catch (...) {
      const com::ComError e = com::ComError::fromException(std::current_exception());
      com::Err().Clear();
      attempt([&] { common::LibraryMsgBox("Error in ZelkAMacro_RunCmd: " + e.description()); });
      // A failed OK, taken back, still closes the dialog (its End procedure ends the command), as a synchronous OK
      // does: no dialog is left holding the command open after it.
      if (cmdIdx == host::ZelkAMacro::cmdOK && dialog)
        attempt([&] {
          if (dialog->isLoaded()) forms::Unload(*dialog);
        });
    }
  } else {
    com::ResumeNext rn;
    steps([&](auto&& f) { rn(f); });
  }
  return com::HResult::ok();
}

com::HResult InteractiveConnectionMacro::ZelkAMacro_Activate() {
  com::ResumeNext rn;
  const int16_t picking = typeInfo(type()).usesBCW2Picking ? gBCW2Picking : gPicking;
  if (picking != 0) {
    rn([] { activateMainWindow(); });
    return com::HResult::ok();
  }
  rn([this] {
    auto dlg = loadedDialogOf(type());
    checked(checked(gObjDorv)->MainWindow())->ActivateWindow(dlg ? dlg->hWnd() : 0);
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

std::shared_ptr<ConnectionMacro> NewConnectionMacro(ConnectionType type, MacroCommand command) {
  if (command == MacroCommand::Create || command == MacroCommand::Modify)
    return std::make_shared<InteractiveConnectionMacro>(type, command);
  // A dialog-less command's macro object is made and dropped once per connection it rebuilds: a recycled block.
  return com::makeRecycled<ConnectionMacro>(type, command);
}

void RegisterMacroClasses(com::ClassRegistry& registry, ConnectionType type) {
  (void)ConnectionTypeTable::row(type);
  for (MacroCommand command : kCommands) {
    const std::string name = std::string("Tarnovell") + typeInfo(type).name + commandName(command);
    registry.add(name, [type, command]() -> com::ObjectPtr { return NewConnectionMacro(type, command); });
  }
}

}  // namespace tarnovell
