#pragma once
// What a connection dialog of either library does first when it loads, alike for every type: it counts as loaded,
// stands where the user last left a dialog and has its captions translated under its library's and its own form
// name.
#include <memory>
#include <string>

#include "common/CommonState.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMTranslator.h"
#include "platform/com/ComError.h"
#include "platform/forms/UserForm.h"

namespace common {

// The stored position (200, 200 when none is stored or it cannot be read), in single precision as a form keeps it
// unless `singlePrecision` is false (the two-sided beam to beam dialog takes it as stored); `translator` keeps the
// translator for the dialog's later texts. Continues past failing host calls.
inline void OpenAtStoredPosition(forms::UserForm& form, std::shared_ptr<host::ZeLMTranslator>& translator,
                                 const char* library, const std::string& formName, bool singlePrecision = true) {
  gDialogLoaded = -1;
  com::ResumeNext rn;
  double left = 0, top = 0;
  bool stored = false;
  rn.get(stored, [&] { return com::checked(gMacroEnv)->ReadDialogPosition(left, top); });
  const auto kept = [&](double v) { return singlePrecision ? static_cast<double>(static_cast<float>(v)) : v; };
  form.setLeft(stored ? kept(left) : 200.0);
  form.setTop(stored ? kept(top) : 200.0);
  rn.get(translator, [] { return com::checked(gMacroEnv)->Translator(); });
  rn([&] {
    form.setTag(
        com::checked(translator)->TranslateForm(library, form.shared_from_this(), formName, form.Tag(), "ZELM"));
  });
}

// Reads the parameters stored with connection `id` into the dialog's parameter set `set`: the set the host hands back
// (it may give a set of its own, which the dialog then uses).
inline com::ObjectPtr ReadStoredParameters(const std::shared_ptr<host::ZeLMConnectionUtils>& utils, int32_t id,
                                           com::ObjectPtr set) {
  return com::checked(utils)->ExchangeParameters(id, set, -1);
}

// Reads in the parameters of the connection the next opening takes its values from (`gParamSourceId`, set by Match
// properties through the host), once: the opening clears it.
inline void ReadParamSource(const std::shared_ptr<host::ZeLMConnectionUtils>& utils, const com::ObjectPtr& set) {
  int32_t source = gParamSourceId;
  if (!com::checked(gMacroEnv)->IsValidId(source)) return;
  ReadStoredParameters(utils, source, set);
  gParamSourceId = 0;
}

}  // namespace common
