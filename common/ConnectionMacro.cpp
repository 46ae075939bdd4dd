#include "common/ConnectionMacro.h"

#include <optional>

#include "common/CommandStep.h"
#include "common/CommandSupport.h"
#include "common/CommandUndo.h"
#include "common/CommonState.h"
#include "common/LibraryMsgBox.h"
#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "host/DorvApplication.h"
#include "host/DorvMainWindow.h"
#include "host/PvexApplication.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZelkCommandCookie.h"

namespace common {

using com::checked;

void BindHost(com::ResumeNext& rn, const MacroBinding& b, const std::shared_ptr<host::DorvApplication>& objDorv,
              const std::shared_ptr<host::PvexApplication>& objPvex, bool bindsPvex) {
  // The thread's bindings are found once: each mention of a thread-local of the module tests that the thread's
  // copies were set up.
  std::shared_ptr<host::PvexDocument>& activeDoc = gActiveDoc;
  std::shared_ptr<host::DorvApplication>& dorv = gObjDorv;
  rn([&] { activeDoc = checked(objPvex)->ActiveDocument(); });
  dorv = objDorv;
  if (bindsPvex) b.pvex = objPvex;
  rn([&] { b.auxService = checked(dorv)->SessionObject(); });
  rn([&] { b.profileDB = checked(dorv)->ModelDatabase(); });
  rn([&] { gMacroEnv = checked(checked(dorv)->NewServiceFactory()); });
}

void InitializeServiceFactory(const std::shared_ptr<host::DorvApplication>& objDorv,
                              const std::shared_ptr<host::PvexApplication>& objPvex) {
  int16_t flag = 0;
  checked(gMacroEnv)->Initialize(objDorv, objPvex, flag);
}

void ReleaseHost(const MacroBinding& b, bool bindsPvex) {
  gMacroEnv.reset();
  b.profileDB.reset();
  b.auxService.reset();
  if (bindsPvex) b.pvex.reset();
  gObjDorv.reset();
  gActiveDoc.reset();
}

void BeginCommandEnd(EveryStep& step, const MacroBinding& b) {
  step([&] {
    if (b.cookie) b.cookie->SetRunning(0);
  });
  step([] {
    if (com::Err().pending()) frmErrors::instance()->CheckError();
  });
  step([] { CommandUndo::Close(); });
}

void UnloadSharedForms(EveryStep& step) {
  step([] {
    if (gErrorsLoaded) forms::Unload<frmErrors>();
  });
  step([] {
    if (gStringsLoaded) forms::Unload<frmStrings>();
  });
}

void ActivateMainWindow() { checked(checked(checked(gObjDorv)->MainWindow()))->Activate(); }

void ReportIgnoredCommand() {
  Attempt([] { LibraryMsgBox("Macro command ignored!!!", forms::vbOKOnly | forms::vbCritical); });
}

void ReportRunCmdFailure(std::exception_ptr failure) {
  const com::ComError e = com::ComError::fromException(failure);
  com::Err().Clear();
  Attempt([&] { LibraryMsgBox("Error in ZelkAMacro_RunCmd: " + ReportedDescription(e)); });
}

void EndCommandLeftOpen(const std::shared_ptr<forms::UserForm>& dialog) {
  if (dialog) Attempt([&] { forms::Unload(*dialog); });
}

bool RunAsyncContinuing(com::ResumeNext& rn, const MacroBinding& b, std::shared_ptr<host::ZelkCommandCookie> cookie,
                        const std::shared_ptr<host::DorvApplication>& objDorv,
                        const std::shared_ptr<host::PvexApplication>& objPvex, const std::function<void()>& driver) {
  b.aMacroMode = -1;
  BindHost(rn, b, objDorv, objPvex, true);
  b.cookie = std::move(cookie);
  rn([&] { InitializeServiceFactory(objDorv, objPvex); });
  rn([&] { checked(b.cookie)->SetRunning(1); });
  rn([&] { checked(b.cookie)->RegisterChannel("ZELK_AMACRO_CMD", 0); });
  // The asynchronous command's undo step lasts until its End procedure (or Define new) closes it.
  rn([] { StartCommand(); });
  return rn(driver);
}

com::HResult RunSynchronous(const MacroBinding& b, bool interactive,
                            const std::shared_ptr<host::DorvApplication>& objDorv,
                            const std::shared_ptr<host::PvexApplication>& objPvex,
                            const std::function<void()>& driver) {
  com::ResumeNext rn;
  const bool bindsPvex = interactive;
  if (bindsPvex) b.aMacroMode = 0;
  BindHost(rn, b, objDorv, objPvex, bindsPvex);
  rn([&] { InitializeServiceFactory(objDorv, objPvex); });
  // A command whose binding to the host failed does not run, and one whose driver failed does not answer success:
  // the host learns of the failure instead of a command that silently did nothing.
  std::optional<com::ComError> failure = com::Err().take();
  if (!failure) {
    // A synchronous command is one undo step from here to its return, whatever path its driver takes.
    rn([] { StartCommand(); });
    // A dialog-less command that built nothing answers the host with failure, whatever its type's driver set.
    if (interactive)
      rn(driver);
    else
      rn([&] { RunBuildingDriver(driver); });
    failure = com::Err().take();
  }
  rn([] { CommandUndo::Close(); });
  ReleaseHost(b, bindsPvex);
  return failure ? com::HResult::fail(*failure) : com::HResult::ok();
}

}  // namespace common
