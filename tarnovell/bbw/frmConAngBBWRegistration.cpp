// The dialog side of the BBW row of the command layer's table, and the two macro classes that open the dialog.
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/bbw/frmConAngBBW.h"
#include "tarnovell/dialogs/DialogRegistration.h"

namespace tarnovell {

void installBBWDialog() { dialogs::InstallDialog<frmConAngBBW>(ConnectionType::BBW); }

void registerBBWDialog(com::ClassRegistry& registry) {
  dialogs::RegisterDialog<frmConAngBBW>(registry, ConnectionType::BBW);
}

}  // namespace tarnovell
