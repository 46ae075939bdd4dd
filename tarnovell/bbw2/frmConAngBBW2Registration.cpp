// The dialog side of the BBW2 row of the command layer's table, and the two macro classes that open the dialog.
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComError.h"
#include "tarnovell/bbw2/clConAngBBW2_Accessor.h"
#include "tarnovell/bbw2/clZELM_ConAngBBW2.h"
#include "tarnovell/bbw2/frmConAngBBW2.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/Start.h"

namespace tarnovell {

void installBBW2Dialog() {
  const ConnectionTypeRow* existing = ConnectionTypeTable::find(ConnectionType::BBW2);
  ConnectionTypeRow row = existing ? *existing : ConnectionTypeRow{};
  row.loadedDialog = []() -> std::shared_ptr<forms::UserForm> { return frmConAngBBW2::loadedInstance(); };
  row.initFormWithAccessor = [](std::shared_ptr<com::Object> accessor) {
    auto a = std::dynamic_pointer_cast<clConAngBBW2_Accessor>(accessor);
    if (!a) throw com::ComError(com::E_FAIL, "The dialog needs the accessor of the two-sided beam to beam web type");
    frmConAngBBW2::instance()->initForm(a);
    // Define new of a synchronous command: the new Create is a complete command (and undo step) of its own, run once
    // the old dialog's modal show has ended.
    if (frmConAngBBW2::takeCreateRestart()) Start::DefineNew(ConnectionType::BBW2);
  };
  // The macro classes call these only while the dialog is loaded; they never load it.
  row.connOnApply = [] {
    if (auto dlg = frmConAngBBW2::loadedInstance()) com::checked(dlg->Conn)->onApply();
  };
  row.connOnOk = [] {
    if (auto dlg = frmConAngBBW2::loadedInstance()) com::checked(dlg->Conn)->onOk();
  };
  ConnectionTypeTable::set(ConnectionType::BBW2, std::move(row));
}

void registerBBW2Dialog(com::ClassRegistry& registry) {
  installBBW2Dialog();
  RegisterDialogCommands(registry, ConnectionType::BBW2);
}

}  // namespace tarnovell
