#include "common/CommandUndo.h"

#include <memory>
#include <string>
#include <utility>

#include "common/CommonState.h"
#include "host/PvexDocument.h"
#include "platform/com/ComError.h"

namespace common::CommandUndo {

namespace {

// The drawing whose group this library's command holds open. Kept apart from `gActiveDoc`, which the End procedures
// release, so the group is closed in the drawing it was opened in; held weakly, so a drawing that went away with
// its host is not kept alive (nor told anything) by a group it can no longer close.
thread_local bool tOpen = false;
thread_local std::weak_ptr<host::PvexDocument> tOpenIn;
// The savepoint at the start of the group: a cancel takes the drawing back to it first, so what the command saved
// outside the undo journal (the type defaults an earlier Apply saved) goes with the rest of the command.
thread_local int32_t tStart = 0;

// The drawing's undo command: "_u" followed by LF and CR.
const std::string kUndoCommand = std::string("_u") + "\n\r";

}  // namespace

void Begin() {
  Close();
  Open();
}

void Open() {
  if (tOpen) return;
  std::shared_ptr<host::PvexDocument> doc = com::checked(gActiveDoc);
  doc->StartUndoMark();
  tOpenIn = doc;
  tOpen = true;
  try {
    tStart = doc->UndoSavepoint();
  } catch (...) {
    tStart = 0;
  }
}

void Close() {
  if (!std::exchange(tOpen, false)) return;
  // Forgotten first: a failing end must not leave the library believing the group is still its to close.
  std::shared_ptr<host::PvexDocument> doc = tOpenIn.lock();
  tOpenIn.reset();
  if (doc) doc->EndUndoMark();
}

bool IsOpen() { return tOpen; }

bool Cancel() {
  std::shared_ptr<host::PvexDocument> doc = tOpenIn.lock();
  if (!tOpen) return false;
  if (doc && tStart != 0) {
    try {
      doc->RollbackToSavepoint(tStart);
    } catch (...) {
    }
  }
  Close();
  if (!doc) return false;
  doc->SendCommand(kUndoCommand);
  return true;
}

void Reset() {
  tStart = 0;
  tOpen = false;
  tOpenIn.reset();
}

}  // namespace common::CommandUndo
