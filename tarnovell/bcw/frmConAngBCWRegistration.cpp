// The dialog side of the BCW row of the command layer's table, and the two macro classes that open the dialog.
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/bcw/frmConAngBCW.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/Start.h"

namespace tarnovell {

void installBCWDialog() {
  const ConnectionTypeRow* existing = ConnectionTypeTable::find(ConnectionType::BCW);
  ConnectionTypeRow row = existing ? *existing : ConnectionTypeRow{};
  row.loadedDialog = []() -> std::shared_ptr<forms::UserForm> { return frmConAngBCW::loadedInstance(); };
  row.initForm = [] {
    com::Variant result = frmConAngBCW::instance()->initForm();
    // Define new of a synchronous command: the new Create is a complete command (and undo step) of its own, run
    // before the command that opened this dialog finishes.
    if (frmConAngBCW::takeCreateRestart()) Start::DefineNew(ConnectionType::BCW);
    return result;
  };
  // The macro classes call these only while the dialog is loaded; they never load it.
  row.connOnApply = [] {
    if (auto dlg = frmConAngBCW::loadedInstance()) com::checked(dlg->Conn)->onApply();
  };
  row.connOnOk = [] {
    if (auto dlg = frmConAngBCW::loadedInstance()) com::checked(dlg->Conn)->onOk();
  };
  ConnectionTypeTable::set(ConnectionType::BCW, std::move(row));
}

void registerBCWDialog(com::ClassRegistry& registry) {
  installBCWDialog();
  for (MacroCommand command : {MacroCommand::Create, MacroCommand::Modify}) {
    registry.add(std::string("TarnovellBCW") + commandName(command),
                 [command]() -> com::ObjectPtr { return NewConnectionMacro(ConnectionType::BCW, command); });
  }
}

}  // namespace tarnovell
