#include "tarnovell/commands/ConnectionMacro.h"

#include "common/CommandStep.h"
#include "common/CommandSupport.h"
#include "common/CommandUndo.h"
#include "common/LibraryMsgBox.h"
#include "common/frmErrors.h"
#include "host/DorvApplication.h"
#include "host/DorvMainWindow.h"
#include "host/PvexApplication.h"
#include "host/ZelkCommandCookie.h"
#include "platform/forms/UserForm.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/commands/Start.h"

namespace tarnovell {

namespace {

using com::checked;
using common::Attempt;

std::shared_ptr<forms::UserForm> loadedDialogOf(ConnectionType type) {
  const ConnectionTypeRow* row = ConnectionTypeTable::find(type);
  return row && row->loadedDialog ? row->loadedDialog() : nullptr;
}

// Variants A and B: the first failure stops the run.
com::HResult runStopping(ConnectionType type, MacroCommand command, AsyncRunVariant variant,
                         std::shared_ptr<host::ZelkCommandCookie> cookie,
                         const std::shared_ptr<host::DorvApplication>& objDorv,
                         const std::shared_ptr<host::PvexApplication>& objPvex) {
  bool running = false;
  try {
    gAMacroMode = -1;
    gPicking = -1;
    gActiveDoc = checked(objPvex)->ActiveDocument();
    gObjDorv = objDorv;
    gObjPvex = objPvex;
    gDorvAuxService = checked(gObjDorv)->SessionObject();
    gProfileDB = checked(gObjDorv)->ModelDatabase();
    gMacroEnv = checked(checked(gObjDorv)->NewServiceFactory());
    gMacroCookie = cookie;
    if (variant == AsyncRunVariant::B) common::InitializeServiceFactory(objDorv, objPvex);
    checked(gMacroCookie)->SetRunning(1);
    running = true;
    gMacroCookie->RegisterChannel("ZELK_AMACRO_CMD", 0);
    if (variant == AsyncRunVariant::A) common::InitializeServiceFactory(objDorv, objPvex);
    // The asynchronous command's undo step lasts until its End procedure (or Define new) closes it.
    common::StartCommand();
    Start::RunDriver(type, command);
    return com::HResult::ok();
  } catch (...) {
    const com::ComError e = com::ComError::fromException(std::current_exception());
    // The host learns of the failure; a command that stopped part-way must not stay marked as running, nor keep
    // its undo group open unless its dialog is still open to carry on the command.
    if (running && gMacroCookie) Attempt([] { gMacroCookie->SetRunning(0); });
    // A dialog that failed while opening (before it showed, or in its Activate) would carry on with what it could
    // not set up: it goes (its Terminate ends the command), so the next command does not find it loaded either.
    Attempt([type] {
      if (auto dlg = loadedDialogOf(type)) forms::Unload(*dlg);
    });
    Attempt([type] {
      if (!loadedDialogOf(type)) common::CommandUndo::Close();
    });
    return com::HResult::fail(e);
  }
}

}  // namespace

std::string ConnectionMacros::className(ConnectionType type, MacroCommand command) {
  return std::string("Tarnovell") + typeInfo(type).name + commandName(command);
}

void ConnectionMacros::requireRow(ConnectionType type) { (void)ConnectionTypeTable::row(type); }

void ConnectionMacros::runDriver(ConnectionType type, MacroCommand command) { Start::RunDriver(type, command); }

common::MacroBinding ConnectionMacros::binding() {
  return {gObjPvex, gDorvAuxService, gProfileDB, gMacroCookie, gAMacroMode, gPicking};
}

std::shared_ptr<forms::UserForm> ConnectionMacros::activationDialog(ConnectionType type) {
  return loadedDialogOf(type);
}

std::shared_ptr<forms::UserForm> ConnectionMacros::loadedDialog() {
  return ConnectionTypeTable::firstOf(
      [](const ConnectionTypeRow& row) { return row.loadedDialog ? row.loadedDialog() : nullptr; });
}

int16_t ConnectionMacros::picking(ConnectionType type) {
  return typeInfo(type).usesBCW2Picking ? gBCW2Picking : gPicking;
}

void ConnectionMacros::activateDialogWindow(ConnectionType type) {
  auto dlg = loadedDialogOf(type);
  checked(checked(gObjDorv)->MainWindow())->ActivateWindow(dlg ? dlg->hWnd() : 0);
}

com::HResult ConnectionMacros::runAsync(ConnectionType type, MacroCommand command,
                                        std::shared_ptr<host::ZelkCommandCookie> cookie,
                                        std::shared_ptr<host::DorvApplication> objDorv,
                                        std::shared_ptr<host::PvexApplication> objPvex) {
  const ConnectionTypeInfo& info = typeInfo(type);
  const AsyncRunVariant variant = command == MacroCommand::Create ? info.createRun : info.modifyRun;
  if (variant == AsyncRunVariant::A || variant == AsyncRunVariant::B)
    return runStopping(type, command, variant, std::move(cookie), objDorv, objPvex);
  // Variants C and D go on past failures; D starts in the picking phase.
  com::ResumeNext rn;
  if (variant == AsyncRunVariant::D) gPicking = -1;
  common::RunAsyncContinuing(rn, binding(), std::move(cookie), objDorv, objPvex,
                             [&] { Start::RunDriver(type, command); });
  return com::HResult::ok();
}

void ConnectionMacros::runCmd(ConnectionType type, MacroCommand command, int32_t cmdIdx) {
  const ConnectionTypeInfo& info = typeInfo(type);
  const RunCmdVariant variant = command == MacroCommand::Create ? info.createCmd : info.modifyCmd;
  if (cmdIdx < host::ZelkAMacro::cmdApply || cmdIdx > host::ZelkAMacro::cmdDefNew) {
    Attempt([] { common::LibraryMsgBox("Wrong macro command index!"); });
    return;
  }

  const ConnectionTypeRow* row = ConnectionTypeTable::find(type);
  // The dialogs post Apply and OK only while they are open; one that arrives after the dialog closed finds nothing
  // to act on (and must not open a second dialog).
  std::shared_ptr<forms::UserForm> dialog = cmdIdx == host::ZelkAMacro::cmdDefNew ? nullptr : loadedDialogOf(type);
  if (cmdIdx != host::ZelkAMacro::cmdDefNew && (!row || !dialog)) return;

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
        step([type] { Start::DefineNew(type); });
        break;
    }
  };

  if (variant == RunCmdVariant::R1 || variant == RunCmdVariant::R2) {
    try {
      steps([](auto&& f) { f(); });
    } catch (...) {
      common::ReportRunCmdFailure(std::current_exception());
      // A failed OK, taken back, still closes the dialog (its End procedure ends the command), as a synchronous OK
      // does: no dialog is left holding the command open after it.
      if (cmdIdx == host::ZelkAMacro::cmdOK && dialog)
        Attempt([&] {
          if (dialog->isLoaded()) forms::Unload(*dialog);
        });
    }
  } else {
    com::ResumeNext rn;
    steps([&](auto&& f) { rn(f); });
  }
}

}  // namespace tarnovell
