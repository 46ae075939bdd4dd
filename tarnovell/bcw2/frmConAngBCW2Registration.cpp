// The dialog side of the BCW2 row of the command layer's table, and the two macro classes that open the dialog.
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw2/frmConAngBCW2.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/Start.h"

namespace tarnovell {

void installBCW2Dialog() {
  const ConnectionTypeRow* existing = ConnectionTypeTable::find(ConnectionType::BCW2);
  ConnectionTypeRow row = existing ? *existing : ConnectionTypeRow{};
  row.loadedDialog = []() -> std::shared_ptr<forms::UserForm> { return frmConAngBCW2::loadedInstance(); };
  row.initForm = [] {
    const bool shown = frmConAngBCW2::instance()->StartConAngBCW2();
    // Define new of a synchronous command: the new Create is a complete command (and undo step) of its own, run once
    // the old dialog's modal show has ended.
    if (frmConAngBCW2::takeCreateRestart()) Start::DefineNew(ConnectionType::BCW2);
    return com::Variant(shown);
  };
  // The macro classes call these only while the dialog is loaded; they never load it.
  row.connOnApply = [] {
    if (auto dlg = frmConAngBCW2::loadedInstance()) com::checked(dlg->Conn)->onApply();
  };
  row.connOnOk = [] {
    if (auto dlg = frmConAngBCW2::loadedInstance()) com::checked(dlg->Conn)->onOk();
  };
  ConnectionTypeTable::set(ConnectionType::BCW2, std::move(row));
}

void registerBCW2Dialog(com::ClassRegistry& registry) {
  installBCW2Dialog();
  RegisterDialogCommands(registry, ConnectionType::BCW2);
}

}  // namespace tarnovell
