#pragma once
// What the command layers of both libraries do alike: starting a command, choosing the main member of a copy,
// clearing a mode flag with its command, unloading a dialog that stayed hidden, reporting a failed dialog-less
// rebuild or members it refused, and letting an End procedure attempt every step and end its command once.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace forms {
class UserForm;
}
namespace host {
class ZeLMCommandConnection;
}

namespace common {

// A new command starts (a Run, or Define new): the error registry forgets the last command's cancel and dialog, the
// command's End procedure may run, and the command's undo group opens (a failure to open it goes to the caller).
void StartCommand();

// An angle between two member lines (0..π) folded into 0..π/2: an angle above π/2 becomes π minus it.
double FoldedMemberAngle(double angle);
// Which of the two members of a copy is the main member, from the angles each makes with the reference member: the
// one meeting it at the smaller folded angle; on a tie the second one. 0 or 1.
int MainMemberOfCopy(double angle0, double angle1);

// The two members a copy goes to, as the host's command names them: the main member first (`MainMemberOfCopy` on
// the angles each makes with the command's reference member).
struct CopyMembers {
  int32_t main;
  int32_t secondary;
};
CopyMembers MembersOfCopy(host::ZeLMCommandConnection& cc);

// Sets the active drawing's preference setting to 0 (`gActiveDoc`), as a command does before it builds.
void WritePreference();

// Clears a mode flag when the command that set it ends, however it ends: it tells the connection class how to
// rebuild this command's connection and must not reach the next command.
class CommandFlag {
 public:
  explicit CommandFlag(int16_t& flag) : flag_(flag) {}
  ~CommandFlag() { flag_ = 0; }
  CommandFlag(const CommandFlag&) = delete;
  CommandFlag& operator=(const CommandFlag&) = delete;

 private:
  int16_t& flag_;
};

// Unloads `loaded` (the type's dialog when it is loaded, else null) when it is not visible, the library has a dialog
// loaded and an asynchronous command holds a cookie: a dialog whose own check kept it from showing ends the command
// this way (its Terminate runs the End procedure).
void UnloadHiddenDialog(const std::shared_ptr<forms::UserForm>& loaded, bool dialogLoaded, bool cookieBound);

// A failed dialog-less rebuild is reported by the error registry by its mode (an unregistered failure cancels the
// command, undoing its group) before the caller closes the group and ends the command.
void ReportFailedRebuild(std::exception_ptr failure);
// The end of a dialog-less rebuild, on every path: closes the command's undo group (a failing end is passed over)
// and ends the host command (`gMacroEnv`).
void FinishRebuild();

// How many generations this thread has completed and kept (a generation taken back, or ended by a failure, is not
// counted): a dialog-less command that counts none built nothing.
uint64_t GenerationsKept() noexcept;
void CountKeptGeneration() noexcept;
// A step rolled back takes back the generations completed inside it: the count goes back to `count`.
void TakeBackGenerationsKept(uint64_t count) noexcept;

// Runs the driver of a dialog-less command (Copy, MCopy, Generate, Update). One that built nothing (its members
// refused, a stored set refused, a copy its class declined, a failure) answers the host with failure, state 0, even
// where the driver had set state 1 before its class declined: the host must not record a result it did not get.
// A failure of the driver goes on to the caller.
void RunBuildingDriver(const std::function<void()>& driver);

// The steps of an End procedure: every step is attempted, a failing one skips none of the rest; the first failure
// goes to the caller once all steps have run (`finish`).
class EveryStep {
 public:
  template <class F>
  void operator()(F&& f) {
    try {
      f();
    } catch (...) {
      if (!first_) first_ = std::current_exception();
    }
  }
  void finish() {
    if (first_) std::rethrow_exception(first_);
  }

 private:
  std::exception_ptr first_;
};

// The End procedure of a command runs once. A nested request (unloading the dialog or the error registry runs the
// dialog's Terminate, which asks for the End procedure again) and a second call after it finished leave everything
// as the first run left it: no undo group, command or error check is ended again.
namespace CommandEnd {
// A new command starts (a Run, or Define new): its End procedure may run.
void Begin();
// Forgets everything (the library's state is reset).
void Reset();
// The scope of one End procedure: `entered()` is false when this command's End procedure is running or has run.
class Scope {
 public:
  Scope();
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  bool entered() const noexcept { return entered_; }

 private:
  bool entered_;
};
}  // namespace CommandEnd

}  // namespace common
