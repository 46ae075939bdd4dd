#pragma once
// The 25 macro classes of the library, one per stiffener type and command (prefix + command: "ConStifAngHorCreate"):
// the shared macro family, with what this library does its own way.
#include <cstdint>
#include <memory>
#include <string>

#include "common/ConnectionMacro.h"
#include "quistorben/commands/ConnectionTypeTable.h"

namespace quistorben {

struct StiffenerMacros {
  using Type = StiffenerType;
  using Command = MacroCommand;
  static constexpr MacroCommand kCommands[] = {MacroCommand::Create, MacroCommand::Modify, MacroCommand::Copy,
                                               MacroCommand::MCopy, MacroCommand::Update};
  static constexpr bool kRecycledMacros = false;

  // "ConStifAngHorCreate"
  static std::string className(StiffenerType type, MacroCommand command);
  static void requireRow(StiffenerType type);
  static void runDriver(StiffenerType type, MacroCommand command);
  static common::MacroBinding binding();
  // Asking the dialog's visibility loads it (invisible) when it does not exist; it stays loaded until an End
  // procedure or a driver unloads it.
  static std::shared_ptr<forms::UserForm> activationDialog(StiffenerType type);
  static std::shared_ptr<forms::UserForm> loadedDialog();
  static int16_t picking(StiffenerType type);
  static void activateDialogWindow(StiffenerType type);
  static com::HResult runAsync(StiffenerType type, MacroCommand command,
                               std::shared_ptr<host::ZelkCommandCookie> cookie,
                               std::shared_ptr<host::DorvApplication> objDorv,
                               std::shared_ptr<host::PvexApplication> objPvex);
  static void runCmd(StiffenerType type, MacroCommand command, int32_t cmdIdx);
};

using ConnectionMacro = common::ConnectionMacro<StiffenerMacros>;
using InteractiveConnectionMacro = common::InteractiveConnectionMacro<StiffenerMacros>;

// A new macro object of the type and command.
inline std::shared_ptr<ConnectionMacro> NewConnectionMacro(StiffenerType type, MacroCommand command) {
  return common::NewConnectionMacro<StiffenerMacros>(type, command);
}
// Registers the five macro classes of a type whose row exists (E_FAIL otherwise).
inline void RegisterMacroClasses(com::ClassRegistry& registry, StiffenerType type) {
  common::RegisterMacroClasses<StiffenerMacros>(registry, type);
}

}  // namespace quistorben
