#pragma once
// A stiffener dialog's side of its type's row in the command layer's table, the same for every stiffener dialog
// T: the loaded and the loading instance, the opening (with Define new of a synchronous command run once the dialog
// that asked for it has closed), the help context, and Apply from the macro on the open dialog's connection. A T
// whose opening takes arguments (StifAngBFCF's, from its accessor) installs its opening itself.
#include <memory>
#include <utility>

#include "platform/com/ComError.h"
#include "platform/forms/UserForm.h"
#include "quistorben/commands/ConnectionTypeTable.h"
#include "quistorben/commands/Start.h"

namespace quistorben {

template <class T>
void InstallStiffenerDialogRow(StiffenerType type) {
  const StiffenerTypeRow* existing = StiffenerTypeTable::find(type);
  StiffenerTypeRow row = existing ? *existing : StiffenerTypeRow{};
  row.loadedDialog = []() -> std::shared_ptr<forms::UserForm> { return T::loadedInstance(); };
  row.dialog = []() -> std::shared_ptr<forms::UserForm> { return T::instance(); };
  if constexpr (requires(T & t) { t.initForm(); }) {
    row.initForm = [type] {
      T::instance()->initForm();
      // Define new of a synchronous command: the new Create is a command (and undo step) of its own, run once the
      // dialog that asked for it has closed.
      if (T::takeCreateRestart()) Start::DefineNew(type);
    };
  }
  row.helpContext = [] { return T::instance()->HelpContextID(); };
  // The macro classes call this only while the dialog is loaded; it never loads it.
  row.connOnApply = [] {
    if (auto dlg = T::loadedInstance()) com::checked(dlg->Conn)->onApply();
  };
  StiffenerTypeTable::set(type, std::move(row));
}

}  // namespace quistorben
