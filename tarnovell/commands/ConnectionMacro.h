#pragma once
// The macro classes of the library, one per connection type and command ("Tarnovell" + type + command): the shared
// macro family, with what this library does its own way (the run and Apply/OK variants of its types).
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "common/ConnectionMacro.h"
#include "tarnovell/commands/ConnectionTypeTable.h"

namespace tarnovell {

struct ConnectionMacros {
  using Type = ConnectionType;
  using Command = MacroCommand;
  static constexpr MacroCommand kCommands[] = {MacroCommand::Create, MacroCommand::Modify,   MacroCommand::Copy,
                                               MacroCommand::MCopy,  MacroCommand::Generate, MacroCommand::Update};
  // A dialog-less command's macro object is made and dropped once per connection it rebuilds: a recycled block.
  static constexpr bool kRecycledMacros = true;

  // "TarnovellBBWCreate"
  static std::string className(ConnectionType type, MacroCommand command);
  static void requireRow(ConnectionType type);
  static void runDriver(ConnectionType type, MacroCommand command);
  static common::MacroBinding binding();
  // The loaded dialog (none is loaded for the asking).
  static std::shared_ptr<forms::UserForm> activationDialog(ConnectionType type);
  static std::shared_ptr<forms::UserForm> loadedDialog();
  static int16_t picking(ConnectionType type);
  static void activateDialogWindow(ConnectionType type);
  static com::HResult runAsync(ConnectionType type, MacroCommand command,
                               std::shared_ptr<host::ZelkCommandCookie> cookie,
                               std::shared_ptr<host::DorvApplication> objDorv,
                               std::shared_ptr<host::PvexApplication> objPvex);
  static void runCmd(ConnectionType type, MacroCommand command, int32_t cmdIdx);
};

using ConnectionMacro = common::ConnectionMacro<ConnectionMacros>;
using InteractiveConnectionMacro = common::InteractiveConnectionMacro<ConnectionMacros>;

// A new macro object of the type and command.
inline std::shared_ptr<ConnectionMacro> NewConnectionMacro(ConnectionType type, MacroCommand command) {
  return common::NewConnectionMacro<ConnectionMacros>(type, command);
}
// Registers the six macro classes of a type whose row exists (E_FAIL otherwise).
inline void RegisterMacroClasses(com::ClassRegistry& registry, ConnectionType type) {
  common::RegisterMacroClasses<ConnectionMacros>(registry, type);
}
// Registers the macro classes a type's dialog opens with (Create, Modify), and those of its dialog-less commands
// (Copy, MCopy, Generate, Update), which come with its connection class.
inline void RegisterDialogCommands(com::ClassRegistry& registry, ConnectionType type) {
  common::RegisterMacroCommands<ConnectionMacros>(
      registry, type, std::initializer_list<MacroCommand>{MacroCommand::Create, MacroCommand::Modify});
}
inline void RegisterDialoglessCommands(com::ClassRegistry& registry, ConnectionType type) {
  common::RegisterMacroCommands<ConnectionMacros>(
      registry, type,
      std::initializer_list<MacroCommand>{MacroCommand::Copy, MacroCommand::MCopy, MacroCommand::Generate,
                                          MacroCommand::Update});
}

}  // namespace tarnovell
