#pragma once
// What the command layers of both libraries do alike: choosing the main member of a copy, unloading a dialog that
// stayed hidden, reporting a failed dialog-less rebuild, and letting an End procedure end its command once.
#include <exception>
#include <memory>

namespace forms {
class UserForm;
}

namespace common {

// An angle between two member lines (0..π) folded into 0..π/2: an angle above π/2 becomes π minus it.
double FoldedMemberAngle(double angle);
// Which of the two members of a copy is the main member, from the angles each makes with the reference member: the
// one meeting it at the smaller folded angle; on a tie the second one. 0 or 1.
int MainMemberOfCopy(double angle0, double angle1);

// Unloads `loaded` (the type's dialog when it is loaded, else null) when it is not visible, the library has a dialog
// loaded and an asynchronous command holds a cookie: a dialog whose own check kept it from showing ends the command
// this way (its Terminate runs the End procedure).
void UnloadHiddenDialog(const std::shared_ptr<forms::UserForm>& loaded, bool dialogLoaded, bool cookieBound);

// A failed dialog-less rebuild is reported by the error registry by its mode (an unregistered failure cancels the
// command, undoing its group) before the caller closes the group and ends the command.
void ReportFailedRebuild(std::exception_ptr failure);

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
