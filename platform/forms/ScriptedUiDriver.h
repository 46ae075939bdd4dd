#pragma once
// A UI driver that plays scripts: one queue of actions per modal show (queued by form name, taken in show order),
// message-box answers, keys for hidden dialogs, and actions on a form shown modeless. When a modal show's script is
// used up while the form is still shown, the driver presses the close box (QueryClose with CloseMode 0, then
// unload). Script faults (unknown control, wrong kind, disabled control, a close refused with nothing left to do)
// throw ScriptError.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/UiDriver.h"

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Action {
  std::string description;
  std::function<void(UserForm&)> run;
};

// Actions a user can take on the shown form, by control name.
namespace act {
// Replaces the text of a text box or editable combo as one edit (KeyDown, Change, KeyUp, AfterUpdate).
Action setText(std::string control, std::string text);
// Types characters at the end of a text box, key by key.
Action type(std::string control, std::string chars);
// Ticks or clears a check box (nothing when it already is so).
Action check(std::string control, bool checked = true);
// Chooses the row with this text in a combo box.
Action choose(std::string control, std::string item);
// Clicks a command button, option button, check box, label or image.
Action click(std::string control);
Action spinUp(std::string control);
Action spinDown(std::string control);
// Presses a key in a control (KeyDown, KeyUp); Return clicks the form's Default button, Escape its Cancel button.
Action pressKey(std::string control, int16_t keyCode, int16_t shift = 0);
// Clicks the tab of page `index` of a multi-page.
Action selectPage(std::string multiPage, int32_t index);
// Lets virtual time pass (timer ticks fire).
Action wait(int64_t ms);
// Presses the close box.
Action close();
// Anything else, as code.
Action run(std::string description, std::function<void(UserForm&)> fn);
}  // namespace act

class COM_API ScriptedUiDriver : public UiDriver {
 public:
  // Queues the script of the next modal show of the form named `formName`.
  void onShow(std::string formName, std::vector<Action> actions);
  // Queues the answer of the next message box (FIFO); unanswered boxes get their default button.
  void answerMsgBox(int32_t answer) { answers_.push_back(answer); }
  // Queues keys read while a dialog is hidden; when they run out the user presses Escape.
  void queueKeys(const std::vector<int16_t>& keys) { keys_.insert(keys_.end(), keys.begin(), keys.end()); }
  // Runs actions now on the visible modeless form of that name (ScriptError when there is none).
  void act(const std::string& formName, const std::vector<Action>& actions);
  // Runs actions now on a given form.
  void act(UserForm& form, const std::vector<Action>& actions);

  // Scripts queued and not yet used, over all forms.
  std::size_t pendingScripts() const noexcept;
  std::size_t pendingAnswers() const noexcept { return answers_.size(); }

  void runModal(UserForm& form) override;
  void modelessShown(UserForm& form) override;
  int32_t msgBox(const MsgBoxCall& call) override;
  int16_t readKey() override;

 private:
  void perform(UserForm& form, const Action& a);
  std::map<std::string, std::deque<std::vector<Action>>> scripts_;
  std::deque<int32_t> answers_;
  std::deque<int16_t> keys_;
  std::vector<std::weak_ptr<UserForm>> modeless_;
};

#pragma GCC visibility pop
}  // namespace forms
