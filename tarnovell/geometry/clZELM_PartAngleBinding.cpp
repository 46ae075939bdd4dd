// The part reader made by the host through the class registry works with the running command's host objects.
#include "host/DorvApplication.h"
#include "tarnovell/Registry.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/clZELM_PartAngle.h"

namespace tarnovell {

clZELM_PartAngle::clZELM_PartAngle() : clZELM_PartAngle(PartAngleHost{gMacroEnv, gProfileDB, gObjDorv, gActiveDoc}) {}

}  // namespace tarnovell
