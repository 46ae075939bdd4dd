#pragma once
// The dialog-less Update of a connection class that reads its members and id by `set_IDmaster`, `set_IdSlave`,
// `set_idc`: one road for every type built that way, so that the undo group, the step, what the host hears and the
// report of a failure cannot differ between the libraries.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "common/CommandStep.h"
#include "common/CommandSupport.h"
#include "common/CommandUndo.h"
#include "common/CommonState.h"
#include "host/ZeLMCommandConnection.h"
#include "host/ZeLMCommandResult.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"

namespace common {

// Binds `conn` to the stored connection the host's command names: its main member, its secondary and its id.
template <class Conn>
void BindToStoredConnection(host::ZeLMCommandConnection& cc, host::ZeLMStructureService& structure, Conn& conn) {
  const int32_t id = cc.ConnectionId();
  conn.set_IDmaster(structure.MemberOfConnection(id, 0));
  conn.set_IdSlave(structure.MemberOfConnection(id, 1));
  conn.set_idc(id);
}

// How a type takes part in its Update.
template <class Conn>
struct StoredRebuild {
  std::function<std::shared_ptr<Conn>()> newConnection;
  // Run once the command is marked as editing a stored connection, before the stored set is read: a type's own mode
  // flag (may be empty).
  std::function<void()> markMode;
  // Checks the members and stored values the class has read and builds; false when it refused (it has said why).
  std::function<bool(Conn&)> build;
  // Keeps the step by the type's rule on host failures passed over on the way.
  std::function<void(CommandStep&)> keep;
};

// Rebuilds the stored connection the host's command names, as one step of the command's undo group: a rebuild that
// fails leaves the connection as it was (its parts, its stored values, its finished mark) and is reported by the
// error registry; the host hears of a result only once the rebuild is kept, as one taken back is no result.
template <class Conn>
void UpdateStoredConnection(const StoredRebuild<Conn>& type) {
  WritePreference();
  CommandUndo::Open();
  try {
    CommandStep step;
    std::shared_ptr<host::ZeLMCommandConnection> cc = com::checked(com::checked(gMacroEnv)->CommandConnection());
    std::shared_ptr<Conn> conn = type.newConnection();
    WritePreference();
    gEditExisting = -1;
    if (type.markMode) type.markMode();
    BindToStoredConnection(*cc, *com::checked(cc->Structure()), *conn);
    conn->initWithOutForm();
    const bool built = type.build(*conn);
    type.keep(step);
    if (built) {
      cc->SetState(1);
      com::checked(cc->Result())->SetConnectionId(conn->get_idc());
    }
  } catch (...) {
    ReportFailedRebuild(std::current_exception());
  }
  FinishRebuild();
}

}  // namespace common
