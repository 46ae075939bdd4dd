#pragma once
// The frame of the command drivers of the types whose members an accessor picks and qualifies (BBW2, BCPin): what
// their Create, Modify, Update and Generate drivers do alike around the type's own steps. One undo group per
// command, closed once: Create leaves it to the End procedure; a Modify whose dialog stays open (asynchronous)
// leaves both the group and the command to the End procedure; the dialog-less rebuilds close it on every path.
#include <functional>
#include <memory>

#include "tarnovell/commands/ConnectionTypeTable.h"

namespace forms {
class UserForm;
}

namespace tarnovell::Start::accessor_drivers {

// The CAD preference the dialog-less rebuilds set to 0 before they begin.
void writePreference();
// The type's dialog when it is loaded, else null.
std::shared_ptr<forms::UserForm> loadedDialog(ConnectionType type);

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

}  // namespace tarnovell::Start::accessor_drivers
