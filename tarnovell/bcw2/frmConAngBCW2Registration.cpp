// The dialog side of the BCW2 row of the command layer's table, and the two macro classes that open the dialog.
#include "tarnovell/bcw2/frmConAngBCW2.h"
#include "tarnovell/dialogs/DialogRegistration.h"

namespace tarnovell {

void installBCW2Dialog() { dialogs::InstallDialog<frmConAngBCW2>(ConnectionType::BCW2); }

void registerBCW2Dialog(com::ClassRegistry& registry) {
  dialogs::RegisterDialog<frmConAngBCW2>(registry, ConnectionType::BCW2);
}

}  // namespace tarnovell
