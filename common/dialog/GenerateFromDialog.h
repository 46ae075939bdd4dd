#pragma once
// Apply and OK of a connection dialog, the same for every dialog of both libraries: the dialog's own check of its
// fields first, then announce the generation; in an asynchronous command hand it to the host (a command the host
// could not take is reported, not dropped without a word), else run it as one step of the command (a failure takes
// the drawing back to where the step started) and report what it left pending. OK then closes the dialog, unless the
// failure already did.
#include <cstdint>
#include <memory>

#include "common/CommandStep.h"
#include "common/frmErrors.h"
#include "host/ZelkCommandCookie.h"
#include "platform/com/ComError.h"
#include "platform/forms/Forms.h"

namespace common {

// `asynchronous`: the library's command runs asynchronously, `cookie` is its command cookie. The dialog's `Conn`
// has onApply and onOk. `passedOverFails`: the type's generation passes no host failure over in its normal course,
// so one passed over fails the step too.
template <class Dialog>
void GenerateFromDialog(Dialog& dialog, int32_t command, bool ok, bool asynchronous,
                        const std::shared_ptr<host::ZelkCommandCookie>& cookie, bool passedOverFails = false) {
  auto self = dialog.enterCall();
  com::ResumeNext rn;
  rn([] {
    auto errors = frmErrors::instance();
    errors->SendStr(errors->text("Gen_con"));
  });
  if (asynchronous) {
    if (!rn([&] { com::checked(cookie)->PostCommand(command); }))
      rn([&] { frmErrors::instance()->CheckError(dialog.shared_from_this()); });
    return;
  }
  auto conn = dialog.Conn;
  rn([&] { RunAsStep([&] { ok ? com::checked(conn)->onOk() : com::checked(conn)->onApply(); }, passedOverFails); });
  rn([&] { frmErrors::instance()->CheckError(dialog.shared_from_this()); });
  if (ok && dialog.isLoaded()) rn([&] { forms::Unload(dialog); });
}

// Apply and OK of a dialog that checks its fields before anything is built: `allowed(true)` is the dialog's own
// check, which says on the command line what it refuses (the field, and where there is one the value that would
// build). A refused Apply or OK builds nothing and leaves the dialog open with the user's values: what the check
// refuses is mended in the dialog, and closing it would lose every edit (and in an asynchronous command end the
// command). Only OK that builds closes the dialog.
template <class Dialog, class Allowed>
void GenerateIfAllowed(Dialog& dialog, Allowed&& allowed, int32_t command, bool ok, bool asynchronous,
                       const std::shared_ptr<host::ZelkCommandCookie>& cookie, bool passedOverFails = false) {
  auto self = dialog.enterCall();
  if (!allowed(true)) return;
  GenerateFromDialog(dialog, command, ok, asynchronous, cookie, passedOverFails);
}

}  // namespace common
