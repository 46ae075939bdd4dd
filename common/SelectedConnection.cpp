#include "common/SelectedConnection.h"

#include <memory>

#include "common/CommonState.h"
#include "common/frmStrings.h"
#include "host/PvexDocument.h"
#include "host/PvexUtility.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"

namespace common {

bool ConnectionIsOfType(int32_t idc, const std::string& typeKey) {
  auto structure = com::checked(com::checked(gMacroEnv)->NewStructureService());
  if (structure->ConnectionTypeName(idc) == typeKey) return true;
  const std::string text = frmStrings::NewInstance()->text("lblErrTypBBW");
  com::checked(com::checked(gActiveDoc)->Utility())->Prompt(text);
  return false;
}

}  // namespace common
