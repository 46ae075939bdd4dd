#pragma once
// The macro classes of the library, one per connection type and command ("Tarnovell" + type + command). They keep
// no state of their own: Run binds the host's objects into the module state and runs the command's driver.
// Copy, MCopy, Generate and Update classes implement ZelkMacro; Create and Modify classes also ZelkAMacro.
#include <cstdint>
#include <memory>
#include <string>

#include "host/ZelkAMacro.h"
#include "host/ZelkMacro.h"
#include "tarnovell/commands/ConnectionTypeTable.h"

namespace com {
class ClassRegistry;
}

namespace tarnovell {

class ConnectionMacro : public host::ZelkMacro {
 public:
  ConnectionMacro(ConnectionType type, MacroCommand command) : type_(type), command_(command) {}

  ConnectionType type() const noexcept { return type_; }
  MacroCommand command() const noexcept { return command_; }
  // "TarnovellBBWCreate"
  std::string className() const;

  com::HResult ZelkMacro_Run(std::shared_ptr<host::DorvApplication> objDorv,
                             std::shared_ptr<host::PvexApplication> objPvex) override;
  com::HResult ZelkMacro_Activate() override;

 protected:
  bool interactive() const noexcept {
    return command_ == MacroCommand::Create || command_ == MacroCommand::Modify;
  }

 private:
  ConnectionType type_;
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
  com::HResult ZelkAMacro_RunCmd(int32_t cmdIdx, std::shared_ptr<host::DorvApplication> dorv,
                                 std::shared_ptr<host::PvexApplication> pvex) override;

 private:
  com::HResult runStopping(AsyncRunVariant variant, std::shared_ptr<host::ZelkCommandCookie> cookie,
                           std::shared_ptr<host::DorvApplication> objDorv,
                           std::shared_ptr<host::PvexApplication> objPvex);
  com::HResult runContinuing(AsyncRunVariant variant, std::shared_ptr<host::ZelkCommandCookie> cookie,
                             std::shared_ptr<host::DorvApplication> objDorv,
                             std::shared_ptr<host::PvexApplication> objPvex);
};

// A new macro object of the type and command.
std::shared_ptr<ConnectionMacro> NewConnectionMacro(ConnectionType type, MacroCommand command);
// Registers the six macro classes of a type whose row exists (E_FAIL otherwise).
void RegisterMacroClasses(com::ClassRegistry& registry, ConnectionType type);

}  // namespace tarnovell
