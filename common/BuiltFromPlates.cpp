#include "common/BuiltFromPlates.h"

#include "common/frmErrors.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"

namespace common {

bool BuiltFromPlates(host::ZeLMServiceFactory& env, int32_t id) {
  try {
    std::shared_ptr<host::ZeLMPartGeometry> part = com::checked(env.NewPartGeometry());
    int32_t owner = 0;
    const int32_t kind = part->LoadMember(id, owner);
    return kind >= 2 && kind <= 5;
  } catch (const com::ComError&) {
    return false;
  }
}

std::string BuiltFromPlatesText(const std::string& role, int32_t id) {
  return "The " + role + " (member " + std::to_string(id) +
         ") is built from plates: this connection is made only on a rolled section there.";
}

bool RolledOrRefuse(host::ZeLMServiceFactory& env, std::initializer_list<MemberInRole> members) {
  for (const MemberInRole& m : members) {
    if (!BuiltFromPlates(env, m.id)) continue;
    frmErrors::instance()->SendStr(BuiltFromPlatesText(m.role, m.id));
    return false;
  }
  return true;
}

}  // namespace common
