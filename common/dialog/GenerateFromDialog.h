#pragma once
// Apply and OK of a connection dialog, the same for every dialog of both libraries: announce the generation; in an
// asynchronous command hand it to the host (a command the host could not take is reported, not dropped without a
// word), else run it as one step of the command (a failure takes the drawing back to where the step started) and
// report what it left pending. OK then closes the dialog, unless the failure already did.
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

}  // namespace common
