#pragma once
// The macro classes both libraries register, one per connection type and command. They keep no state of their own:
// Run binds the host's objects into the library's module state and runs the command's driver. Dialog-less commands
// implement ZelkMacro; Create and Modify classes also ZelkAMacro.
//
// One family for both libraries: what is the same (binding the host, the synchronous run, activation, the host's
// notifications) is written here once; what a library does its own way comes from its `Library` description:
//   using Type, Command;                      the library's connection types and macro commands
//   static constexpr Command kCommands[];     the commands a type registers, in registration order
//   static constexpr bool kRecycledMacros;    dialog-less macro objects come from a recycled block
//   static std::string className(Type, Command);
//   static void requireRow(Type);             E_FAIL when the type is not available in this library
//   static void runDriver(Type, Command);
//   static MacroBinding binding();            the library's copies of the host objects a command binds
//   static std::shared_ptr<forms::UserForm> activationDialog(Type);  the dialog a synchronous Activate raises
//   static std::shared_ptr<forms::UserForm> loadedDialog();  the library's dialog that is loaded, of any type, or null
//   static int16_t picking(Type);             non-zero while the command picks on the command line
//   static void activateDialogWindow(Type);   Activate of an asynchronous command that is not picking
//   static com::HResult runAsync(Type, Command, cookie, dorv, pvex);  ZelkAMacro.Run
//   static void runCmd(Type, Command, int32_t cmdIdx);                 ZelkAMacro.RunCmd
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/CommandSupport.h"
#include "host/ZelkAMacro.h"
#include "host/ZelkMacro.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComError.h"
#include "platform/com/RecyclingAllocator.h"
#include "platform/forms/UserForm.h"

namespace host {
class DorvSessionObject;
class ZeLMModelDatabase;
}  // namespace host

namespace common {

// The library's own copies of the host objects and flags a command binds (thread-locals of its module state; the
// references are found once per call, on the thread that runs it).
struct MacroBinding {
  std::shared_ptr<host::PvexApplication>& pvex;
  std::shared_ptr<host::DorvSessionObject>& auxService;
  std::shared_ptr<host::ZeLMModelDatabase>& profileDB;
  std::shared_ptr<host::ZelkCommandCookie>& cookie;
  int16_t& aMacroMode;
  int16_t& picking;
};

// Binds the active document, the applications, the session object, the model database and a new service factory,
// each step attempted. `bindsPvex`: the asynchronous and interactive commands also keep the drawing application.
void BindHost(com::ResumeNext& rn, const MacroBinding& b, const std::shared_ptr<host::DorvApplication>& objDorv,
              const std::shared_ptr<host::PvexApplication>& objPvex, bool bindsPvex);
// Initialises the bound service factory with the command's applications.
void InitializeServiceFactory(const std::shared_ptr<host::DorvApplication>& objDorv,
                              const std::shared_ptr<host::PvexApplication>& objPvex);
// Releases what BindHost bound.
void ReleaseHost(const MacroBinding& b, bool bindsPvex);
// The first steps of an End procedure, each attempted: the command no longer running, an error it left pending
// reported (with nothing pending the registry is not loaded just to be unloaded again), its undo step closed.
void BeginCommandEnd(EveryStep& step, const MacroBinding& b);
// The shared forms a command loaded, unloaded: the error registry, then the prompt texts.
void UnloadSharedForms(EveryStep& step);
void ActivateMainWindow();
// What the host's notice of an ignored command shows.
void ReportIgnoredCommand();
// The asynchronous Run that goes on past failures: binds the host and the cookie, marks the command running, opens
// its undo step (closed by its End procedure or Define new) and runs the driver. True when the driver succeeded.
bool RunAsyncContinuing(com::ResumeNext& rn, const MacroBinding& b, std::shared_ptr<host::ZelkCommandCookie> cookie,
                        const std::shared_ptr<host::DorvApplication>& objDorv,
                        const std::shared_ptr<host::PvexApplication>& objPvex, const std::function<void()>& driver);
// The ZelkMacro.Run every command shares: every step is attempted and the release steps always run.
com::HResult RunSynchronous(const MacroBinding& b, bool interactive,
                            const std::shared_ptr<host::DorvApplication>& objDorv,
                            const std::shared_ptr<host::PvexApplication>& objPvex, const std::function<void()>& driver);
// Runs a step whose failure is of no consequence to the caller (a message box, a last clean-up).
template <class F>
void Attempt(F&& f) {
  try {
    f();
  } catch (...) {
  }
}
// Reports the failure of a RunCmd in progress (the message may itself fail) and clears the pending error.
void ReportRunCmdFailure(std::exception_ptr failure);
// A command starts while a dialog of the library is still loaded: an OK or Apply its own check refused left it open,
// or the host starts a command without the dialog's being closed. The command the dialog belongs to ends first, as
// its Close would end it (the dialog unloaded, its Terminate running its type's End procedure, which closes that
// command's undo step, finishes its cookie and releases what it bound), so that nothing of that dialog, its
// connection object or its command's bindings reaches the new command. `dialog` null: nothing.
void EndCommandLeftOpen(const std::shared_ptr<forms::UserForm>& dialog);

template <class Library>
class ConnectionMacro : public host::ZelkMacro {
 public:
  using Type = typename Library::Type;
  using Command = typename Library::Command;

  ConnectionMacro(Type type, Command command) : type_(type), command_(command) {}

  Type type() const noexcept { return type_; }
  Command command() const noexcept { return command_; }
  std::string className() const { return Library::className(type_, command_); }

  com::HResult ZelkMacro_Run(std::shared_ptr<host::DorvApplication> objDorv,
                             std::shared_ptr<host::PvexApplication> objPvex) override {
    EndCommandLeftOpen(Library::loadedDialog());
    return RunSynchronous(Library::binding(), interactive(), objDorv, objPvex,
                          [this] { Library::runDriver(type_, command_); });
  }

  com::HResult ZelkMacro_Activate() override {
    if (!interactive()) return com::HResult::ok();
    com::ResumeNext rn;
    std::shared_ptr<forms::UserForm> dlg;
    rn.get(dlg, [this] { return Library::activationDialog(type_); });
    // A dialog that is not loaded, or whose visibility cannot be read, is not raised: the main window is.
    if (rn.test_or(false, [&] { return dlg && dlg->Visible(); })) {
      rn([&] { dlg->ZOrder(0); });
      return com::HResult::ok();
    }
    rn([] { ActivateMainWindow(); });
    return com::HResult::ok();
  }

 protected:
  bool interactive() const noexcept { return command_ == Command::Create || command_ == Command::Modify; }

 private:
  Type type_;
  Command command_;
};

template <class Library>
class InteractiveConnectionMacro : public ConnectionMacro<Library>, public host::ZelkAMacro {
 public:
  using ConnectionMacro<Library>::ConnectionMacro;

  com::HResult ZelkAMacro_Activate() override {
    com::ResumeNext rn;
    if (Library::picking(this->type()) != 0) {
      rn([] { ActivateMainWindow(); });
      return com::HResult::ok();
    }
    rn([this] { Library::activateDialogWindow(this->type()); });
    return com::HResult::ok();
  }
  com::HResult ZelkAMacro_CmdIgnored(int32_t) override {
    ReportIgnoredCommand();
    return com::HResult::ok();
  }
  com::HResult ZelkAMacro_CmdCancelled(int32_t) override { return com::HResult::ok(); }
  com::HResult ZelkAMacro_CmdEnded(int32_t) override { return com::HResult::ok(); }
  com::HResult ZelkAMacro_CmdFailed(int32_t) override { return com::HResult::ok(); }
  com::HResult ZelkAMacro_CmdWillStart(int32_t) override { return com::HResult::ok(); }
  com::HResult ZelkAMacro_Run(std::shared_ptr<host::ZelkCommandCookie> ObjCookie,
                              std::shared_ptr<host::DorvApplication> objDorv,
                              std::shared_ptr<host::PvexApplication> objPvex) override {
    EndCommandLeftOpen(Library::loadedDialog());
    return Library::runAsync(this->type(), this->command(), std::move(ObjCookie), std::move(objDorv),
                             std::move(objPvex));
  }
  com::HResult ZelkAMacro_RunCmd(int32_t cmdIdx, std::shared_ptr<host::DorvApplication>,
                                 std::shared_ptr<host::PvexApplication>) override {
    Library::runCmd(this->type(), this->command(), cmdIdx);
    return com::HResult::ok();
  }
};

// A new macro object of the type and command.
template <class Library>
std::shared_ptr<ConnectionMacro<Library>> NewConnectionMacro(typename Library::Type type,
                                                             typename Library::Command command) {
  using Command = typename Library::Command;
  if (command == Command::Create || command == Command::Modify)
    return std::make_shared<InteractiveConnectionMacro<Library>>(type, command);
  // A dialog-less command's macro object may be made and dropped once per connection it rebuilds.
  if constexpr (Library::kRecycledMacros) return com::makeRecycled<ConnectionMacro<Library>>(type, command);
  return std::make_shared<ConnectionMacro<Library>>(type, command);
}

// Registers the type's macro classes of `commands`, in that order.
template <class Library, class Commands>
void RegisterMacroCommands(com::ClassRegistry& registry, typename Library::Type type, const Commands& commands) {
  for (typename Library::Command command : commands)
    registry.add(Library::className(type, command),
                 [type, command]() -> com::ObjectPtr { return NewConnectionMacro<Library>(type, command); });
}

// Registers the macro classes of a type whose row exists (E_FAIL otherwise), one per command.
template <class Library>
void RegisterMacroClasses(com::ClassRegistry& registry, typename Library::Type type) {
  Library::requireRow(type);
  RegisterMacroCommands<Library>(registry, type, Library::kCommands);
}

}  // namespace common
