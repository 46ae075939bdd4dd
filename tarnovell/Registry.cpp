#include "tarnovell/Registry.h"

#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/clZELM_PartAngle.h"

namespace tarnovell {

com::ClassRegistry& registry() {
  static com::ClassRegistry r = [] {
    com::ClassRegistry r("Tarnovell1");
    // The part reader the host makes works with the running command's host objects.
    r.add("clZELM_PartAngle", [] {
      return std::make_shared<clZELM_PartAngle>(PartAngleHost{gMacroEnv, gProfileDB, gObjDorv, gActiveDoc});
    });
    return r;
  }();
  return r;
}

}  // namespace tarnovell
