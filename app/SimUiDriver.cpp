#include "app/SimUiDriver.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>
#include <utility>

#include "hostsim/ZeLMFormParamSetImpl.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Image.h"
#include "platform/forms/MultiPage.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/SpinButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/UserForm.h"

namespace dorvsim {

namespace {

// A text in double quotes on one line: quotes, backslashes and control characters escaped, other bytes as they are.
std::string escapedQuote(const std::string& text) {
  std::string q = "\"";
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      q += '\\';
      q += ch;
    } else if (ch == '\n') {
      q += "\\n";
    } else if (ch == '\r') {
      q += "\\r";
    } else if (ch == '\t') {
      q += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      q += buf;
    } else {
      q += ch;
    }
  }
  return q + '"';
}

// A colour as the forms toolkit holds it: an RGB value, or a system colour with its top bit set (0x80000005).
std::string colour(forms::OleColor c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(c));
  return buf;
}

// A position in the shortest form that reads back the same (120, 37.5).
std::string coordinate(double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace

std::string describeForm(const forms::UserForm& form) {
  return form.Name() + " UserForm " + escapedQuote(form.Caption()) + " left " + coordinate(form.Left()) + " top " +
         coordinate(form.Top());
}

std::string describeControl(const forms::Control& control) {
  // What the user reads on the control: the text of a text field or combo, the caption of a control that shows one,
  // nothing on an image, spin button or multi-page (their captions are never drawn).
  std::string text = control.Caption();
  std::string value;
  const bool stateOnly = dynamic_cast<const forms::SpinButton*>(&control) ||
                         dynamic_cast<const forms::MultiPage*>(&control);
  if (auto* t = dynamic_cast<const forms::TextBox*>(&control)) text = t->Text();
  else if (auto* cb = dynamic_cast<const forms::ComboBox*>(&control)) text = cb->Text();
  else if (stateOnly || dynamic_cast<const forms::Image*>(&control)) text.clear();
  if (stateOnly || dynamic_cast<const forms::CheckBox*>(&control) ||
      dynamic_cast<const forms::OptionButton*>(&control)) {
    const com::Variant v = control.Value();
    value = v.isNull() ? "Null" : v.toString();
  }
  std::string line = control.Name() + " " + control.kind() + " " + escapedQuote(text) +
                     (control.Enabled() ? " enabled" : " disabled") + (control.Visible() ? " visible" : " hidden");
  if (control.Locked()) line += " locked";
  if (!value.empty()) line += " value " + value;
  line += " back " + colour(control.BackColor()) + " fore " + colour(control.ForeColor());
  // The parameter the box is bound to, so a reader can hold what a dialog shows against what it stores.
  if (const std::optional<int32_t> id = hostsim::boundParameterId(control)) line += " param " + std::to_string(*id);
  // The decimals its binding shows, where the binding gives them: what the box may show and the connection store.
  if (const std::optional<int16_t> decimals = hostsim::boundDecimals(control))
    line += " decimals " + std::to_string(*decimals);
  return line;
}

forms::Action SimUiDriver::show(const std::string& control) {
  return forms::act::run("show " + (control.empty() ? std::string("every control") : control),
                         [this, control](forms::UserForm& form) {
                           const std::string head = "[show " + form.Name() + "] ";
                           // The form by its own name, or first of all when every control is shown.
                           if (control.empty() || (control == form.Name() && !form.findControl(control)))
                             print(head + describeForm(form));
                           if (control == form.Name() && !form.findControl(control)) return;
                           if (!control.empty()) {
                             const forms::Control* c = form.findControl(control);
                             if (!c) throw forms::ScriptError("form " + form.Name() + " has no control " + control);
                             print(head + describeControl(*c));
                             return;
                           }
                           for (const forms::Control* c : form.controls()) print(head + describeControl(*c));
                         });
}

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

void SimUiDriver::unloadDialogsLeftOpen() {
  // A later one may go with an earlier one's command: each is asked again before it is unloaded. One that fails to
  // unload keeps none of the others loaded; the first failure goes to the caller once all are done.
  std::vector<std::weak_ptr<forms::UserForm>> shown = std::exchange(modalLeftLoaded_, {});
  for (std::weak_ptr<forms::UserForm>& w : std::exchange(modeless_, {})) shown.push_back(std::move(w));
  std::exception_ptr first;
  for (const std::weak_ptr<forms::UserForm>& w : shown) {
    auto form = w.lock();
    if (!form || !form->isLoaded()) continue;
    print("[dialog " + form->Name() + " unloaded: the run ended]");
    try {
      forms::Unload(*form);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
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
  // A modal show that ends with its form still loaded (a failure out of it, a close box it refused) leaves a dialog
  // the run's end must unload while the host lives: its command's End procedure reaches the host.
  struct LeftLoaded {
    forms::UserForm& form;
    std::vector<std::weak_ptr<forms::UserForm>>& list;
    ~LeftLoaded() {
      if (form.isLoaded())
        if (auto self = form.weak_from_this().lock()) list.push_back(self);
    }
  } leftLoaded{form, modalLeftLoaded_};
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

void SimUiDriver::pointerChanged(int16_t pointer) { print("[pointer " + std::to_string(pointer) + "]"); }

int32_t SimUiDriver::msgBox(const forms::MsgBoxCall& call) {
  const int32_t answer = ScriptedUiDriver::msgBox(call);
  print("[answer] " + answerName(answer));
  return answer;
}

}  // namespace dorvsim
