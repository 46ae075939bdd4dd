#include "common/CommandStep.h"

#include "common/CommandSupport.h"
#include "common/CommonState.h"
#include "host/PvexDocument.h"

namespace common {

CommandStep::CommandStep() {
  try {
    // The thread's drawing found once: each mention of a thread-local from another file goes through its wrapper.
    if (const auto& doc = gActiveDoc) savepoint_ = doc->UndoSavepoint();
  } catch (...) {
    savepoint_ = 0;  // no open group: nothing to roll back to
  }
}

CommandStep::~CommandStep() {
  if (!kept_) rollBack();
}

bool CommandStep::rollBack() noexcept {
  const int sp = std::exchange(savepoint_, 0);
  // The generations completed inside the step are taken back with it: a command whose step failed after its
  // generation completed (a failure passed over on the way, found when the step is kept) built nothing, and must
  // not answer the host as if it had.
  if (!kept_) TakeBackGenerationsKept(generationsAtStart_);
  kept_ = true;
  if (sp == 0 || !gActiveDoc) return false;
  try {
    return gActiveDoc->RollbackToSavepoint(sp);
  } catch (...) {
    return false;
  }
}

}  // namespace common
