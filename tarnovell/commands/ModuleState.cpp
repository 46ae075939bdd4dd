/*
 * Defines the state that the pick, copy, update and generate steps of a command share, and the
 * routine that returns it to its starting values. The variables are thread_local, so each thread
 * works on its own set and a reset reaches only the calling thread's. It also gives the common
 * code this library's identity.
 */
#include "tarnovell/commands/ModuleState.h"

#include <string_view>

#include "common/CommandSupport.h"
#include "common/frmStrings.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/DorvSessionObject.h"
#include "host/PvexApplication.h"
#include "host/PvexDocument.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMModelDatabase.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZelkCommandCookie.h"
#include "host/ZelkEntity.h"
#include "platform/com/ComError.h"
#include "tarnovell/commands/BCW2Roles.h"

namespace common {

const LibraryIdentity& thisLibrary() { return tarnovellIdentity(); }

}  // namespace common

namespace tarnovell {

thread_local int16_t gBCW2Picking = 0;
thread_local int16_t gBCW2PickCancelled = 0;
thread_local int16_t gMultiCopyActive = 0;
thread_local int16_t gUpdateMode = 0;
thread_local int16_t gGenerateModeBBW = 0;
thread_local int16_t gGenerateModeBCW = 0;
thread_local int16_t gGenerateModeBCF = 0;

thread_local std::shared_ptr<common::frmStrings> gPromptStrings;
thread_local std::shared_ptr<host::ZelkEntity> gFirstSlavePick;
thread_local std::shared_ptr<host::ZelkEntity> gSecondSlavePick;
thread_local int16_t gFirstSide = 0;
thread_local int16_t gSecondSide = 0;

thread_local int16_t gCM66 = 0;
thread_local std::array<com::Variant, 5> gMemberDims;

// Reads one dimension as a number, with 0.0 standing for an empty entry or one that cannot be
// converted, so a caller cannot tell these from a real zero. The index is not checked and must be
// 0 to 4.
double snapshotEntry(const std::array<com::Variant, 5>& dims, std::size_t i) {
  try {
    return dims[i].isEmpty() ? 0.0 : dims[i].toDouble();
  } catch (const com::ComError&) {
    return 0.0;
  }
}
thread_local std::vector<int32_t> gBCW2SectionCodes;
thread_local std::array<int16_t, 4> gBCW2AngleAllowed{};

int16_t designCodeIsCM66() {
  // Compared by length first, with no scan for the literal's end.
  using namespace std::string_view_literals;
  // Needs gObjDorv bound first. The match is exact: "CM 66" gives -1, while "CM66" without the
  // space gives 0.
  return std::string_view(com::checked(com::checked(gObjDorv)->Project())->DesignCodeName()) == "CM 66"sv ? -1 : 0;
}

// Covers every variable defined above; a new one needs its own line here, or its value carries
// over into the next use on the same thread.
void resetModuleState() {
  // The prompt form goes before the host binding it was made under.
  gPromptStrings.reset();
  common::resetCommonState();
  gBCW2Picking = gBCW2PickCancelled = gMultiCopyActive = 0;
  gUpdateMode = gGenerateModeBBW = gGenerateModeBCW = gGenerateModeBCF = 0;
  gFirstSlavePick.reset();
  gSecondSlavePick.reset();
  gFirstSide = gSecondSide = 0;
  gCM66 = 0;
  gMemberDims = {};
  gBCW2SectionCodes.clear();
  gBCW2AngleAllowed = {};
  gBCW2Roles = BCW2Roles{};
}

}  // namespace tarnovell
