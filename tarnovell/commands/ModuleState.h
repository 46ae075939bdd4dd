#pragma once
// The command module state of the Tarnovell library: the host objects a command works with, the mode of the running
// command, the picks, the loaded state of the library's forms and the values the connection classes hand to each
// other. One copy per thread, zeroed at start; flags hold −1 for true and 0 for false.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/CommonState.h"
#include "platform/com/Variant.h"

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

namespace common {
class frmStrings;
}

namespace tarnovell {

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
extern thread_local int16_t gBCW2Picking;
extern thread_local int16_t gBCW2PickCancelled;
extern thread_local int16_t gEditExisting;
extern thread_local int16_t gMultiCopyActive;
extern thread_local int16_t gUpdateMode;
extern thread_local int16_t gGenerateModeBBW;
extern thread_local int16_t gGenerateModeBCW;
extern thread_local int16_t gGenerateModeBCF;

// Form bookkeeping.
extern thread_local int16_t gDialogLoaded;
using common::gErrorsLoaded;
using common::gStringsLoaded;
using common::gTimerLoaded;

// Picking on the command line.
extern thread_local std::shared_ptr<host::ZeLMInteractionService> gPicker;
extern thread_local std::shared_ptr<common::frmStrings> gPromptStrings;
extern thread_local std::shared_ptr<host::ZelkEntity> gFirstPick;
extern thread_local std::shared_ptr<host::ZelkEntity> gSecondPick;
extern thread_local std::shared_ptr<host::ZelkEntity> gFirstSlavePick;
extern thread_local std::shared_ptr<host::ZelkEntity> gSecondSlavePick;
extern thread_local int32_t gFirstPickId;
extern thread_local int32_t gSecondPickId;
extern thread_local int16_t gFirstSide;
extern thread_local int16_t gSecondSide;
extern thread_local int32_t gSelConnId;

// Values shared by the connection classes and dialogs.
extern thread_local int16_t gCM66;
extern thread_local std::array<com::Variant, 5> gMemberDims;  // the member-dimension snapshot
// Entry i of a member-dimension snapshot as a number: an empty or unreadable entry counts as 0.
double snapshotEntry(const std::array<com::Variant, 5>& dims, std::size_t i);
extern thread_local int32_t gParamSourceId;
extern thread_local std::vector<int32_t> gBCW2SectionCodes;
extern thread_local std::array<int16_t, 4> gBCW2AngleAllowed;

enum class UnitSystem { Metric, Imperial };
// The unit rule: "MEASUREMENT" of the active drawing, 0 imperial, any other value metric. Read afresh every time.
UnitSystem currentUnitSystem();
// The design-code rule: −1 when the host project's design code is exactly "CM 66", else 0.
int16_t designCodeIsCM66();

// Zeroes the whole state, as when the library is loaded. Releases every bound object.
void resetModuleState();

}  // namespace tarnovell
