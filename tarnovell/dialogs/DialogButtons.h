#pragma once
// The Apply, OK and Help buttons of a connection dialog whose fields are checked against what its generator can
// build (`fieldsAllowed(generating)`): the same for every such dialog.
#include "host/ZeLMServiceFactory.h"
#include "host/ZelkAMacro.h"
#include "platform/com/ComError.h"
#include "platform/forms/UserForm.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/dialogs/DialogSupport.h"

namespace tarnovell::dialogs {

// Nothing is built from a field the generator cannot use; the dialog stays for the user to mend it.
template <class Form>
void ApplyClicked(Form& form) {
  auto self = form.enterCall();
  if (!form.fieldsAllowed(true)) return;
  GenerateFromDialog(form, host::ZelkAMacro::cmdApply, false);
}

// OK with a field the generator cannot use builds nothing and closes the dialog.
template <class Form>
void OkClicked(Form& form) {
  auto self = form.enterCall();
  if (!form.fieldsAllowed(true)) {
    if (form.isLoaded()) forms::Unload(form);
    return;
  }
  GenerateFromDialog(form, host::ZelkAMacro::cmdOK, true);
}

inline void HelpClicked(const forms::UserForm& form) {
  com::ResumeNext rn;
  rn([&] { com::checked(gMacroEnv)->ShowHelp(form.HelpContextID(), "", 100); });
}

}  // namespace tarnovell::dialogs
