/*
 * Matches connections against a type key, either for an id already chosen or by letting the user
 * pick until one fits. Mismatches are told through the drawing's prompt, not raised as errors.
 */
#include "common/FailureWords.h"
#include "common/SelectedConnection.h"

#include <memory>

#include "common/CommonState.h"
#include "common/frmStrings.h"
#include "host/PvexDocument.h"
#include "host/PvexUtility.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMMdlObject.h"
#include "host/ZelkEntity.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"

namespace common {

// A match is also noted as the command's subject, replacing members noted before, so a later
// failure names this connection; a mismatch leaves the subject as it was.
bool ConnectionIsOfType(int32_t idc, const std::string& typeKey) {
  auto structure = com::checked(com::checked(gMacroEnv)->NewStructureService());
  if (structure->ConnectionTypeName(idc) == typeKey) {
    NoteCommandConnection(idc);
    return true;
  }
  const std::string text = frmStrings::NewInstance()->text("lblErrTypBBW");
  com::checked(com::checked(gActiveDoc)->Utility())->Prompt(text);
  return false;
}

int32_t PickConnectionOfType(const std::string& typeKey, const std::string& prompt, const std::string& notConnection,
                             const std::string& otherType) {
  auto picker = com::checked(com::checked(gMacroEnv)->NewInteractionService());
  auto structure = com::checked(gMacroEnv->NewStructureService());
  auto utility = com::checked(com::checked(gActiveDoc)->Utility());
  for (;;) {
    int32_t id = picker->PickObject(prompt).toLong();
    // An id the host does not hold valid ends the loop with 0, so callers must test for 0 before
    // using the result.
    if (!gMacroEnv->IsValidId(id)) return 0;
    auto picked = std::dynamic_pointer_cast<host::ZeLMMdlObject>(gActiveDoc->ObjectFromId(id));
    // The cast gives null for any other kind of object, and testing that first keeps ClassName off
    // a null pointer. Only ids that pass here are asked for their connection type.
    if (!picked || picked->ClassName() != "ZeLMMdlConnection") {
      utility->Prompt(notConnection);
      continue;
    }
    if (structure->ConnectionTypeName(id) != typeKey) {
      utility->Prompt(otherType);
      continue;
    }
    return id;
  }
}

}  // namespace common
