/*
 * Ends commands that run without a dialog: one function hands a caught failure to the error
 * registry, the other closes the undo group and the host command.
 */
#include "common/DialoglessCommand.h"

#include "common/CommandUndo.h"
#include "common/CommonState.h"
#include "common/frmErrors.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"

namespace common {

void reportCommandFailure(std::exception_ptr failure) {
  com::Err().set(com::ComError::fromException(failure));
  try {
    frmErrors::instance()->CheckError();
  } catch (...) {
  }
}

void finishDialoglessCommand() {
  // A throw from Close is dropped so that EndCommand below still runs.
  try {
    CommandUndo::Close();
  } catch (...) {
  }
  com::checked(gMacroEnv)->EndCommand();
}

}  // namespace common
