#include "app/SimUiDriver.h"

#include "platform/forms/Constants.h"
#include "platform/forms/UserForm.h"

namespace dorvsim {

std::string answerName(int32_t answer) {
  switch (answer) {
    case forms::vbOK: return "OK";
    case forms::vbCancel: return "Cancel";
    case forms::vbAbort: return "Abort";
    case forms::vbRetry: return "Retry";
    case forms::vbIgnore: return "Ignore";
    case forms::vbYes: return "Yes";
    case forms::vbNo: return "No";
    default: return std::to_string(answer);
  }
}

void SimUiDriver::print(const std::string& line) {
  if (beforePrint) beforePrint();
  out_ << line << '\n';
}

std::shared_ptr<forms::UserForm> SimUiDriver::shownModeless() const {
  for (auto it = modeless_.rbegin(); it != modeless_.rend(); ++it)
    if (auto f = it->lock(); f && f->isLoaded() && f->Visible() && !f->isModal()) return f;
  return nullptr;
}

std::string SimUiDriver::modelessDialog() const {
  auto f = shownModeless();
  return f ? f->Name() : std::string();
}

void SimUiDriver::dialogAction(forms::Action action) {
  if (auto form = shownModeless()) {
    act(*form, {std::move(action)});
    return;
  }
  pending_.push_back(std::move(action));
}

void SimUiDriver::runModal(forms::UserForm& form) {
  print("[dialog " + form.Name() + "]");
  if (!pending_.empty()) {
    onShow(form.Name(), std::move(pending_));
    pending_.clear();
  }
  ScriptedUiDriver::runModal(form);
  print("[dialog " + form.Name() + " closed]");
}

void SimUiDriver::modelessShown(forms::UserForm& form) {
  print("[dialog " + form.Name() + " modeless]");
  std::erase_if(modeless_, [](const std::weak_ptr<forms::UserForm>& w) { return w.expired(); });
  if (auto self = form.weak_from_this().lock()) modeless_.push_back(self);
  ScriptedUiDriver::modelessShown(form);
}

void SimUiDriver::recordMsgBox(const forms::MsgBoxCall& call) {
  ScriptedUiDriver::recordMsgBox(call);
  print("[msgbox " + call.title + "] " + call.prompt);
}

int32_t SimUiDriver::msgBox(const forms::MsgBoxCall& call) {
  const int32_t answer = ScriptedUiDriver::msgBox(call);
  print("[answer] " + answerName(answer));
  return answer;
}

}  // namespace dorvsim
