#pragma once
// The UI driver of a dorv-sim run: plays the script's dialog actions and message-box answers, and prints the
// dialogs and message boxes as they happen.
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/forms/ScriptedUiDriver.h"

namespace dorvsim {

class SimUiDriver : public forms::ScriptedUiDriver {
 public:
  explicit SimUiDriver(std::ostream& out) : out_(out) {}

  // Runs before the driver prints anything, so that the transcript written so far comes out first.
  std::function<void()> beforePrint;

  // Acts at once on the dialog shown modeless, when there is one; otherwise keeps the action for the next modal show.
  void dialogAction(forms::Action action);
  std::size_t pendingDialogActions() const noexcept { return pending_.size(); }

  // A shown modeless dialog's name, "" when none.
  std::string modelessDialog() const;

  void runModal(forms::UserForm& form) override;
  void modelessShown(forms::UserForm& form) override;
  void recordMsgBox(const forms::MsgBoxCall& call) override;
  int32_t msgBox(const forms::MsgBoxCall& call) override;

 private:
  std::shared_ptr<forms::UserForm> shownModeless() const;
  void print(const std::string& line);

  std::ostream& out_;
  std::vector<forms::Action> pending_;
  std::vector<std::weak_ptr<forms::UserForm>> modeless_;
};

// "OK", "Cancel", … for a message-box answer code.
std::string answerName(int32_t answer);

}  // namespace dorvsim
