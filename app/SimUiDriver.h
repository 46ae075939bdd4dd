#pragma once
// The UI driver of a dorv-sim run: plays the script's dialog actions and message-box answers, and prints the
// dialogs and message boxes as they happen.
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/ScriptedUiDriver.h"
#include "platform/forms/UserForm.h"

namespace dorvsim {

class SimUiDriver : public forms::ScriptedUiDriver {
 public:
  explicit SimUiDriver(std::ostream& out) : out_(out) {}

  // Runs before the driver prints anything, so that the transcript written so far comes out first.
  std::function<void()> beforePrint;

  // Acts at once on the dialog shown modeless, when there is one; otherwise keeps the action for the next modal show.
  void dialogAction(forms::Action action);
  std::size_t pendingDialogActions() const noexcept { return pending_.size(); }

  // An action that prints one control of the dialog it acts on (all of them, in creation order, for ""): one line
  // each, `[show FORM] CONTROL KIND "TEXT" enabled|disabled visible|hidden`, then ` locked` for a locked control,
  // ` value V` for a control whose state is no text (check box, option button, spin button, multi-page), and
  // ` back 0xNNNNNNNN fore 0xNNNNNNNN`, its colours. The form itself (`FORM UserForm "CAPTION" left L top T`) comes
  // first when every control is shown, and alone when the form's own name is asked for.
  forms::Action show(const std::string& control);

  // A shown modeless dialog's name, "" when none.
  std::string modelessDialog() const;

  // The end of the run: every dialog shown that is still loaded is unloaded (one shown modeless, or a modal one its
  // run left loaded: a close box it refused, a failure out of its show), as the host closes its windows when the
  // session ends, so the command it belongs to ends (its End procedure runs) while the host still holds the model.
  // Each one prints `[dialog FORM unloaded: the run ended]` first.
  void unloadDialogsLeftOpen();

  void runModal(forms::UserForm& form) override;
  void modelessShown(forms::UserForm& form) override;
  void recordMsgBox(const forms::MsgBoxCall& call) override;
  // `[pointer N]`: the screen's mouse pointer changed (0 the default, 11 the hourglass).
  void pointerChanged(int16_t pointer) override;
  int32_t msgBox(const forms::MsgBoxCall& call) override;

 private:
  std::shared_ptr<forms::UserForm> shownModeless() const;
  void print(const std::string& line);

  std::ostream& out_;
  std::vector<forms::Action> pending_;
  std::vector<std::weak_ptr<forms::UserForm>> modeless_;
  std::vector<std::weak_ptr<forms::UserForm>> modalLeftLoaded_;  // modal shows that ended with the form still loaded
};

// "OK", "Cancel", … for a message-box answer code.
std::string answerName(int32_t answer);

// The form as `dialog show` prints it, without the `[show FORM] ` in front: name, caption and position.
std::string describeForm(const forms::UserForm& form);

// One control as `dialog show` prints it, without the `[show FORM] ` in front.
std::string describeControl(const forms::Control& control);

}  // namespace dorvsim
