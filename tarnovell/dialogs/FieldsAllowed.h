#pragma once
// A dialog's check of its fields before anything is built, when the check itself may fail on a host call (a bolt
// diameter the host cannot give, for one).
#include <exception>
#include <memory>

#include "common/frmErrors.h"
#include "platform/com/ComError.h"
#include "platform/forms/UserForm.h"

namespace tarnovell::dialogs {

// What `check` answers; a failure in it is reported as the dialog's failures are (its error mode decides whether
// the command is cancelled) and counts as not allowed, so nothing is built.
template <class Check>
bool AllowedOrReported(forms::UserForm& dialog, Check&& check) {
  try {
    return check();
  } catch (...) {
    common::ReportFailure(com::ComError::fromException(std::current_exception()), dialog.shared_from_this());
    return false;
  }
}

}  // namespace tarnovell::dialogs
