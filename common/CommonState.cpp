/*
 * Defines the per-thread variables through which the macro layer, the undo group and the shared
 * forms reach the running command's host objects, picks and flags. BindHost fills several of them
 * and ReleaseHost empties them again, while resetCommonState clears the calling thread's copies
 * only.
 */
#include "common/CommonState.h"

#include "common/CommandSupport.h"
#include "common/CommandUndo.h"
#include "host/DorvApplication.h"
#include "host/DorvSessionObject.h"
#include "host/PvexApplication.h"
#include "host/PvexDocument.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMModelDatabase.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZelkCommandCookie.h"
#include "host/ZelkEntity.h"

namespace common {

inline namespace module_state {

thread_local std::shared_ptr<host::ZeLMServiceFactory> gMacroEnv;
// CommandUndo::Open needs this bound; closing the group does not, because CommandUndo keeps its
// own weak reference.
thread_local std::shared_ptr<host::PvexDocument> gActiveDoc;
thread_local std::shared_ptr<host::DorvApplication> gObjDorv;
thread_local std::shared_ptr<host::PvexApplication> gObjPvex;
thread_local std::shared_ptr<host::DorvSessionObject> gDorvAuxService;
thread_local std::shared_ptr<host::ZeLMModelDatabase> gProfileDB;
thread_local std::shared_ptr<host::ZelkCommandCookie> gMacroCookie;

thread_local int16_t gAMacroMode = 0;
thread_local int16_t gPicking = 0;
thread_local int16_t gEditExisting = 0;

thread_local int16_t gDialogLoaded = 0;
thread_local int16_t gErrorsLoaded = 0;
thread_local int16_t gStringsLoaded = 0;
thread_local int16_t gTimerLoaded = 0;

thread_local std::shared_ptr<host::ZeLMInteractionService> gPicker;
thread_local std::shared_ptr<host::ZelkEntity> gFirstPick;
thread_local std::shared_ptr<host::ZelkEntity> gSecondPick;
thread_local int32_t gFirstPickId = 0;
thread_local int32_t gSecondPickId = 0;
thread_local int32_t gSelConnId = 0;
thread_local int32_t gParamSourceId = 0;

}  // namespace module_state

void resetCommonState() {
  // Only forgets the group: no end mark reaches the drawing, even though gActiveDoc is still bound
  // here.
  CommandUndo::Reset();
  CommandEnd::Reset();
  // Each reset drops this thread's reference; an object held elsewhere lives on.
  gMacroEnv.reset();
  gActiveDoc.reset();
  gObjDorv.reset();
  gObjPvex.reset();
  gDorvAuxService.reset();
  gProfileDB.reset();
  gMacroCookie.reset();
  gAMacroMode = gPicking = gEditExisting = 0;
  gDialogLoaded = 0;
  gPicker.reset();
  gFirstPick.reset();
  gSecondPick.reset();
  gFirstPickId = gSecondPickId = gSelConnId = 0;
  gParamSourceId = 0;
  // StartCommand makes the same call, so a reset leaves no subject behind even if no command
  // follows.
  ForgetCommandSubject();
}

}  // namespace common
