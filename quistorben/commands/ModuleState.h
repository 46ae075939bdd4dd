#pragma once
// The command module state of the Quistorben library: the host objects a command works with, the mode of the
// running command, the picks and the loaded state of the library's forms. One copy per thread, zeroed at start;
// flags hold −1 for true and 0 for false. A variable keeps its value from one command to the next unless a step
// overwrites or releases it.
#include <cstdint>
#include <memory>

#include "common/CommonState.h"

namespace host {
class DorvApplication;
class DorvSessionObject;
class PvexApplication;
class PvexDocument;
class ZeLMInteractionService;
class ZeLMModelDatabase;
class ZeLMServiceFactory;
class ZelkCommandCookie;
class ZelkEntity;
}  // namespace host

namespace quistorben {

// Host binding (the part the shared forms read is declared with them).
using common::gActiveDoc;
using common::gMacroEnv;
using common::gObjDorv;
extern thread_local std::shared_ptr<host::PvexApplication> gObjPvex;
extern thread_local std::shared_ptr<host::DorvSessionObject> gDorvAuxService;
extern thread_local std::shared_ptr<host::ZeLMModelDatabase> gProfileDB;
extern thread_local std::shared_ptr<host::ZelkCommandCookie> gMacroCookie;

// Command mode.
extern thread_local int16_t gAMacroMode;
extern thread_local int16_t gPicking;
extern thread_local int16_t gEditExisting;

// Form bookkeeping: one flag for the library's five dialogs.
extern thread_local int16_t gDialogLoaded;
using common::gErrorsLoaded;
using common::gStringsLoaded;

// Picking on the command line, and the connection a Modify works on.
extern thread_local std::shared_ptr<host::ZeLMInteractionService> gPicker;
extern thread_local std::shared_ptr<host::ZelkEntity> gFirstPick;
extern thread_local std::shared_ptr<host::ZelkEntity> gSecondPick;
extern thread_local int32_t gFirstPickId;
extern thread_local int32_t gSecondPickId;
extern thread_local int32_t gSelConnId;
// A connection whose stored parameters the next dialog opening reads in (once; the opening clears it).
extern thread_local int32_t gParamSourceId;

// Zeroes the whole state, as when the library is loaded. Releases every bound object.
void resetModuleState();

}  // namespace quistorben
