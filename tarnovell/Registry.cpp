#include "tarnovell/Registry.h"

#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/bbw/frmConAngBBW.h"
#include "tarnovell/bbw2/clZELM_ConAngBBW2.h"
#include "tarnovell/bbw2/frmConAngBBW2.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/bcf/frmConAngBCF.h"
#include "tarnovell/bcpin/clZELM_TarnovellBCPin.h"
#include "tarnovell/bcpin/frmTarnovellBCPin.h"
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/bcw/frmConAngBCW.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2Drivers.h"
#include "tarnovell/bcw2/frmConAngBCW2.h"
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
    // The beam to beam web type: its dialog-less commands, and the two that open its dialog.
    registerBBWType(r);
    registerBBWDialog(r);
    // The two-sided beam to beam web type: its public classes, its dialog-less commands and the two that open its
    // dialog.
    registerBBW2Type(r);
    registerBBW2Dialog(r);
    // The beam to column web type: its dialog-less commands, and the two that open its dialog.
    registerBCWType(r);
    registerBCWDialog(r);
    // The two-sided beam to column web type: its dialog-less commands.
    registerBCW2Type(r);
    // The two-sided beam to column web type: the two commands that open its dialog.
    registerBCW2Dialog(r);
    // The beam to column flange type: its dialog-less commands.
    registerBCFType(r);
    // The beam to column flange type: the two commands that open its dialog.
    registerBCFDialog(r);
    // The pinned beam to column type: its public classes and its six commands.
    registerBCPinType(r);
    installBCPinDialog();
    return r;
  }();
  return r;
}

}  // namespace tarnovell
