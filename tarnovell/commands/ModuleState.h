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
class ZelkEntity;
}  // namespace host

namespace common {
class frmStrings;
}

namespace tarnovell {

// What both libraries hold alike (the host binding, the command mode, the dialogs' loaded flag, the picks and the
// connection a Modify works on): this library's copy.
using namespace common::module_state;

// Command mode.
extern thread_local int16_t gBCW2Picking;
extern thread_local int16_t gBCW2PickCancelled;
extern thread_local int16_t gMultiCopyActive;
extern thread_local int16_t gUpdateMode;
extern thread_local int16_t gGenerateModeBBW;
extern thread_local int16_t gGenerateModeBCW;
extern thread_local int16_t gGenerateModeBCF;

// Picking on the command line.
extern thread_local std::shared_ptr<common::frmStrings> gPromptStrings;
extern thread_local std::shared_ptr<host::ZelkEntity> gFirstSlavePick;
extern thread_local std::shared_ptr<host::ZelkEntity> gSecondSlavePick;
extern thread_local int16_t gFirstSide;
extern thread_local int16_t gSecondSide;

// Values shared by the connection classes and dialogs.
extern thread_local int16_t gCM66;
extern thread_local std::array<com::Variant, 5> gMemberDims;  // the member-dimension snapshot
// Entry i of a member-dimension snapshot as a number: an empty or unreadable entry counts as 0.
double snapshotEntry(const std::array<com::Variant, 5>& dims, std::size_t i);
extern thread_local std::vector<int32_t> gBCW2SectionCodes;
extern thread_local std::array<int16_t, 4> gBCW2AngleAllowed;

// The design-code rule: −1 when the host project's design code is exactly "CM 66", else 0.
int16_t designCodeIsCM66();

// Zeroes the whole state, as when the library is loaded. Releases every bound object.
void resetModuleState();

}  // namespace tarnovell
