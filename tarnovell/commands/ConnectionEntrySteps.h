#pragma once
// Steps the entry commands of the one-sided cleat connection classes share: the parameter exchange between a
// connection's store and one of the class's two sets, bolt sets taken from what a connection stores, the cleat kind
// of a section, Apply/OK run as one step that stores nothing past a failed generation, and the class's row and
// dialog-less commands in the command layer (registered through the macro family).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/SelectedConnection.h"
#include "host/Forward.h"
#include "host/ZeLMFormParamSet.h"
#include "platform/com/ComError.h"
#include "tarnovell/commands/ConnectionMacro.h"  // RegisterDialoglessCommands
#include "tarnovell/commands/ConnectionTypeTable.h"

namespace com {
class ClassRegistry;
class ResumeNext;
}  // namespace com

namespace tarnovell {

// Exchanges the parameters of connection `id` with the dialog's set (`dialogSet`) or the dialog-less one, in the
// direction `dir` (−1 from the store, 0 into it); the set the host hands back takes the place of the one given.
void ExchangeConnectionParameters(host::ZeLMConnectionUtils& utils, int32_t id, int16_t dir, bool dialogSet,
                                  std::shared_ptr<host::ZeLMFormParamSet>& param,
                                  std::shared_ptr<host::ZeLMParamSet>& pparam);

// A bolt set's diameter and grade from the values connection `id` stores under the ids of `diam` and `grade`.
void BoltSetFromStoredValues(const std::shared_ptr<host::ZeLMStructureService>& structure, int32_t id, host::ZeLMBoltDefinition& bolt,
                             const std::shared_ptr<host::ZeLMParamValue>& diam,
                             const std::shared_ptr<host::ZeLMParamValue>& grade);

// The bolt data the text of `data` names; an empty text (a welded option emptied it) names none and the set keeps
// what it has.
void BoltDataFromText(host::ZeLMStructureService& structure, host::ZeLMBoltDefinition& bolt,
                      const std::shared_ptr<host::ZeLMParamValue>& data);

// Whether the section of that name is a plate bent into an angle (type codes 41 and 43).
bool IsBentPlateSection(host::ZeLMServiceFactory& env, const std::string& name);

// A cleat kind flag from its section's name: 0 for a plate bent into an angle, −1 for a rolled angle; an empty name
// leaves the flag as it is.
void CleatKindFromSection(host::ZeLMServiceFactory& env, const std::string& name, int16_t& flag);

// Apply and OK of a connection dialog: refused values print "Incorrect data"; else the dialog's values are taken
// over and the connection generated, and only a generation that built the connection is followed by `store` (each
// of its steps passed over on failure). A failure of the generation stays pending for the error check. True when
// the connection was built.
bool ApplyOrOkSteps(const std::shared_ptr<host::ZeLMFormParamSet>& param, const std::function<bool()>& generate,
                    const std::function<void(com::ResumeNext&)>& store);

// Fills the class side of a one-sided type's row in the command layer's table (the dialog side is left as it is).
void InstallOneSidedConnectionClass(ConnectionType type, std::function<std::shared_ptr<OneSidedConnection>()> make,
                                    bool passedOverFailureFails = false);

// Modify's pick-first selection: the selection and its first item when the item is a connection, each read passed
// over on failure; null when there is no usable selection (`selection` then holds what could be read).
std::shared_ptr<host::ZeLMMdlObject> PickFirstConnection(com::ResumeNext& rn,
                                                         std::shared_ptr<host::PvexSelectionSet>& selection);

// Match properties: the user picks a connection of the type `typeKey`; its parameters are read into the class's
// dialog set, the hole bounds follow the bolt diameters read, and the dialog shows them. Nothing changes when no
// connection of the type is picked.
template <class Connection>
void MatchPickedProperties(Connection& c, const std::string& typeKey, const std::string& prompt,
                           const std::string& notConnection, const std::string& otherType) {
  const int32_t id = common::PickConnectionOfType(typeKey, prompt, notConnection, otherType);
  if (id == 0) return;
  ExchangeConnectionParameters(*com::checked(c.utils), id, -1, true, c.param, c.pparam);
  c.SetHoleDiamRange();
  c.param->TransferValues(0);
}

}  // namespace tarnovell
