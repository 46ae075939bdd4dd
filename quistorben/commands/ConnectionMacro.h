#pragma once
// The 25 macro classes of the library, one per stiffener type and command (prefix + command: "ConStifAngHorCreate").
// They keep no state of their own: Run binds the host's objects into the module state and runs the command's
// driver. Copy, MCopy and Update classes implement ZelkMacro; Create and Modify classes also ZelkAMacro.
#include <cstdint>
#include <memory>
#include <string>

#include "host/ZelkAMacro.h"
#include "host/ZelkMacro.h"
#include "quistorben/commands/ConnectionTypeTable.h"

namespace com {
class ClassRegistry;
}

namespace quistorben {

class ConnectionMacro : public host::ZelkMacro {
 public:
  ConnectionMacro(StiffenerType type, MacroCommand command) : type_(type), command_(command) {}

  StiffenerType type() const noexcept { return type_; }
  MacroCommand command() const noexcept { return command_; }
  // "ConStifAngHorCreate"
  std::string className() const;

  com::HResult ZelkMacro_Run(std::shared_ptr<host::DorvApplication> objDorv,
                             std::shared_ptr<host::PvexApplication> objPvex) override;
  com::HResult ZelkMacro_Activate() override;

 protected:
  bool interactive() const noexcept {
    return command_ == MacroCommand::Create || command_ == MacroCommand::Modify;
  }

 private:
  StiffenerType type_;
  MacroCommand command_;
};

class InteractiveConnectionMacro : public ConnectionMacro, public host::ZelkAMacro {
 public:
  using ConnectionMacro::ConnectionMacro;

  com::HResult ZelkAMacro_Activate() override;
  com::HResult ZelkAMacro_CmdCancelled(int32_t cmdIdx) override;
  com::HResult ZelkAMacro_CmdEnded(int32_t cmdIdx) override;
  com::HResult ZelkAMacro_CmdFailed(int32_t cmdIdx) override;
  com::HResult ZelkAMacro_CmdIgnored(int32_t cmdIdx) override;
  com::HResult ZelkAMacro_CmdWillStart(int32_t cmdIdx) override;
  com::HResult ZelkAMacro_Run(std::shared_ptr<host::ZelkCommandCookie> ObjCookie,
                              std::shared_ptr<host::DorvApplication> objDorv,
                              std::shared_ptr<host::PvexApplication> objPvex) override;
  com::HResult ZelkAMacro_RunCmd(int32_t cmdIdx, std::shared_ptr<host::DorvApplication> Dorv,
                                 std::shared_ptr<host::PvexApplication> Pvex) override;
};

// A new macro object of the type and command.
std::shared_ptr<ConnectionMacro> NewConnectionMacro(StiffenerType type, MacroCommand command);
// Registers the five macro classes of a type whose row exists (E_FAIL otherwise).
void RegisterMacroClasses(com::ClassRegistry& registry, StiffenerType type);

}  // namespace quistorben
