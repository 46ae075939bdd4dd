#pragma once
// The frame of the command drivers of the types whose members an accessor picks and qualifies (BBW2, BCPin): what
// their Create, Modify, Update and Generate drivers do alike around the type's own steps. One undo group per
// command, closed once: Create leaves it to the End procedure; a Modify whose dialog stays open (asynchronous)
// leaves both the group and the command to the End procedure; the dialog-less rebuilds close it on every path.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/CommandStep.h"
#include "common/CommandSupport.h"
#include "common/frmErrors.h"
#include "host/ZeLMCommandConnection.h"
#include "host/ZeLMCommandResult.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/commands/ConnectionTypeTable.h"
#include "tarnovell/commands/ModuleState.h"

namespace forms {
class UserForm;
}

namespace tarnovell::Start::accessor_drivers {

// The type's dialog when it is loaded, else null.
std::shared_ptr<forms::UserForm> loadedDialog(ConnectionType type);

// Switches the CAD command option off before an accessor's picks.
void commandOptionOff();
// One pick on the command line: the id picked, 0 for nothing, −1 when the command is to end (Escape, or a pick the
// host cannot make, which would otherwise prompt for ever).
int32_t pickOrEnd(com::ResumeNext& rn, const std::string& prompt);
// Opens the type's dialog with the accessor that picked and qualified the members; false when the type has no
// dialog to open.
bool openDialog(ConnectionType type, std::shared_ptr<com::Object> accessor);

// Create: the command's undo group, then the accessor's Start (`start`); in an asynchronous command a dialog that
// loaded without showing is unloaded afterwards (its Terminate ends the command).
void create(ConnectionType type, const std::function<void()>& start);
// Modify: the command's undo group, the accessor's Modify (`modify`, run with gEditExisting set, every failure
// passed over), then the command ended as the mode and the dialog require.
void modify(ConnectionType type, const std::function<void()>& modify);
// Update (true) or Generate (false): the preference, the command's undo group, `body` as one step; a failure of
// `body` (thrown, or a host failure passed over on the way) takes the step back and is reported by the error registry; the group is closed and the command ended on every path. gUpdateMode is cleared
// with the command.
void rebuild(bool update, const std::function<void()>& body);

// Update (true) or Generate (false) of an accessor type: the stored connection rebuilt on its members as the
// accessor qualifies them, at the record's connection point, as one rebuild. `setMembers(c, a, cc, id)` gives both
// objects the record's members; `handOver(c, a)` passes on what the qualified accessor derived. Members that do not
// qualify get nothing.
// Whether the accessor's members qualify. Members that do not (no longer, or a copy's) are refused with the criteria
// text, as a Create is: the command answers no connection.
template <class Accessor>
bool qualified(Accessor& a) {
  if (a.PreGenerate() != 0) return true;
  common::frmErrors::instance()->CallErrorPrompt(1);
  return false;
}

// Whether the accessor's members qualify, a check that fails read as members that do not: the selected connection a
// Modify opens is then refused in the accessor's own words.
template <class Accessor>
bool qualifiesOrFails(Accessor& a) {
  try {
    return a.PreGenerate() != 0;
  } catch (...) {
    return false;
  }
}

template <class Connection, class Accessor, class SetMembers, class HandOver>
void regenerate(bool update, SetMembers setMembers, HandOver handOver) {
  rebuild(update, [&] {
    using com::checked;
    auto a = std::make_shared<Accessor>();
    std::shared_ptr<host::ZeLMCommandConnection> cc = checked(checked(gMacroEnv)->CommandConnection());
    auto c = std::make_shared<Connection>();
    const int32_t id = cc->ConnectionId();
    setMembers(*c, *a, *cc, id);
    c->ConnectId = id;
    c->ConnectionPoint = a->ConnectionPoint = checked(cc->Structure())->ConnectionPoint(id);
    c->initWithOutForm();
    if (!qualified(*a)) return;
    handOver(*c, a);
    c->onGen();
    if (update) {
      cc->SetState(1);
      checked(cc->Result())->SetConnectionId(c->ConnectId);
    } else {
      common::frmErrors::instance()->CheckError();
    }
  });
}

// The end of Copy: `c` made as the copy the host asks for, the step kept unless it failed, the host told.
template <class Connection>
void finishCopy(host::ZeLMCommandConnection& cc, Connection& c, common::CommandStep& step) {
  int32_t newCon = 0;
  cc.CopyId(newCon);
  int32_t source = cc.ConnectionId();
  c.onCopy(newCon, source);
  step.keepUnlessFailed();
  cc.SetState(1);
}

}  // namespace tarnovell::Start::accessor_drivers
