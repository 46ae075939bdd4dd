// The dialog side of the BBW row of the command layer's table, and the two macro classes that open the dialog.
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComError.h"
#include "tarnovell/bbw/frmConAngBBW.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/Start.h"

namespace tarnovell {

void installBBWDialog() {
  const ConnectionTypeRow* existing = ConnectionTypeTable::find(ConnectionType::BBW);
  ConnectionTypeRow row = existing ? *existing : ConnectionTypeRow{};
  row.loadedDialog = []() -> std::shared_ptr<forms::UserForm> { return frmConAngBBW::loadedInstance(); };
  row.initForm = [] {
    com::Variant result = frmConAngBBW::instance()->initForm();
    // Define new of a synchronous command: the new Create is a complete command (and undo step) of its own, run
    // before the command that opened this dialog finishes.
    if (frmConAngBBW::takeCreateRestart()) Start::DefineNew(ConnectionType::BBW);
    return result;
  };
  // The macro classes call these only while the dialog is loaded; they never load it.
  row.connOnApply = [] {
    if (auto dlg = frmConAngBBW::loadedInstance()) com::checked(dlg->Conn)->onApply();
  };
  row.connOnOk = [] {
    if (auto dlg = frmConAngBBW::loadedInstance()) com::checked(dlg->Conn)->onOk();
  };
  ConnectionTypeTable::set(ConnectionType::BBW, std::move(row));
}

void registerBBWDialog(com::ClassRegistry& registry) {
  installBBWDialog();
  RegisterDialogCommands(registry, ConnectionType::BBW);
}

}  // namespace tarnovell
