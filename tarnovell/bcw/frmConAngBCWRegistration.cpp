// The dialog side of the BCW row of the command layer's table, and the two macro classes that open the dialog.
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/bcw/frmConAngBCW.h"
#include "tarnovell/dialogs/DialogRegistration.h"

namespace tarnovell {

void installBCWDialog() { dialogs::InstallDialog<frmConAngBCW>(ConnectionType::BCW); }

void registerBCWDialog(com::ClassRegistry& registry) {
  dialogs::RegisterDialog<frmConAngBCW>(registry, ConnectionType::BCW);
}

}  // namespace tarnovell
