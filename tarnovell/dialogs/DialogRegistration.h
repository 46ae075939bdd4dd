#pragma once
// The dialog side of a type's row in the command layer's table, and the two macro classes (Create, Modify) that
// open the dialog: the same for every type whose dialog is a single form class with a loaded instance, an
// instance to open, a pending Define new restart and a connection object.
#include <memory>
#include <string>
#include <utility>

#include "platform/com/ClassRegistry.h"
#include "platform/com/ComError.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/ConnectionTypeTable.h"
#include "tarnovell/commands/Start.h"

namespace tarnovell::dialogs {

template <class Form>
void InstallDialog(ConnectionType type) {
  const ConnectionTypeRow* existing = ConnectionTypeTable::find(type);
  ConnectionTypeRow row = existing ? *existing : ConnectionTypeRow{};
  row.loadedDialog = []() -> std::shared_ptr<forms::UserForm> { return Form::loadedInstance(); };
  row.initForm = [type] {
    com::Variant result = Form::instance()->initForm();
    // Define new of a synchronous command: the new Create is a complete command (and undo step) of its own, run
    // before the command that opened this dialog finishes.
    if (Form::takeCreateRestart()) Start::DefineNew(type);
    return result;
  };
  // The macro classes call these only while the dialog is loaded; they never load it.
  row.connOnApply = [] {
    if (auto dlg = Form::loadedInstance()) com::checked(dlg->Conn)->onApply();
  };
  row.connOnOk = [] {
    if (auto dlg = Form::loadedInstance()) com::checked(dlg->Conn)->onOk();
  };
  ConnectionTypeTable::set(type, std::move(row));
}

// The dialog's row, and the macro classes its dialog opens with (Create, Modify).
template <class Form>
void RegisterDialog(com::ClassRegistry& registry, ConnectionType type) {
  InstallDialog<Form>(type);
  RegisterDialogCommands(registry, type);
}

}  // namespace tarnovell::dialogs
