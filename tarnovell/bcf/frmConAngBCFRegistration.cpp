// The dialog side of the BCF row of the command layer's table, and the two macro classes that open the dialog.
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/bcf/frmConAngBCF.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/Start.h"

namespace tarnovell {

void installBCFDialog() {
  const ConnectionTypeRow* existing = ConnectionTypeTable::find(ConnectionType::BCF);
  ConnectionTypeRow row = existing ? *existing : ConnectionTypeRow{};
  row.loadedDialog = []() -> std::shared_ptr<forms::UserForm> { return frmConAngBCF::loadedInstance(); };
  row.initForm = [] {
    com::Variant result = frmConAngBCF::instance()->initForm();
    // Define new of a synchronous command: the new Create is a command of its own, run once the modal show ended.
    if (frmConAngBCF::takeCreateRestart()) Start::DefineNew(ConnectionType::BCF);
    return result;
  };
  // The macro classes call these only while the dialog is loaded; they never load it.
  row.connOnApply = [] {
    if (auto dlg = frmConAngBCF::loadedInstance()) com::checked(dlg->Conn)->onApply();
  };
  row.connOnOk = [] {
    if (auto dlg = frmConAngBCF::loadedInstance()) com::checked(dlg->Conn)->onOk();
  };
  ConnectionTypeTable::set(ConnectionType::BCF, std::move(row));
}

void registerBCFDialog(com::ClassRegistry& registry) {
  installBCFDialog();
  for (MacroCommand command : {MacroCommand::Create, MacroCommand::Modify}) {
    registry.add(std::string("TarnovellBCF") + commandName(command),
                 [command]() -> com::ObjectPtr { return NewConnectionMacro(ConnectionType::BCF, command); });
  }
}

}  // namespace tarnovell
