// The dialog side of the BCF row of the command layer's table, and the two macro classes that open the dialog.
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/bcf/frmConAngBCF.h"
#include "tarnovell/dialogs/DialogRegistration.h"

namespace tarnovell {

void installBCFDialog() { dialogs::InstallDialog<frmConAngBCF>(ConnectionType::BCF); }

void registerBCFDialog(com::ClassRegistry& registry) {
  dialogs::RegisterDialog<frmConAngBCF>(registry, ConnectionType::BCF);
}

}  // namespace tarnovell
