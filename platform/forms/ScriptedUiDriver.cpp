/*
 * Plays a user's part from prepared scripts. The builders in act only describe a step; its code
 * runs later, when the driver hands it a form, and looks its control up by name at that moment.
 * runModal takes the oldest script queued under the form's name, while act plays a list at once;
 * both pass each step to perform, which logs and then runs it. Message boxes and key reads draw on
 * two separate queues, so they can be answered in the middle of a step.
 */
#include "platform/forms/ScriptedUiDriver.h"

#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/MultiPage.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/SpinButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/UserForm.h"

namespace forms {

namespace {

// Stands for what a user could reach: the control must exist, be enabled and be visible. Locked is
// not looked at here, since it matters only to some kinds; the actions or the controls test it
// themselves.
Control& usable(UserForm& form, const std::string& name) {
  Control* c = form.findControl(name);
  if (!c) throw ScriptError("form " + form.Name() + " has no control " + name);
  if (!c->Enabled()) throw ScriptError("control " + name + " of " + form.Name() + " is disabled");
  if (!c->Visible()) throw ScriptError("control " + name + " of " + form.Name() + " is hidden");
  return *c;
}

// Adds the kind to the checks of usable. Asking for a spin button under a label's name fails with
// a message ending in "is a Label".
template <class C>
C& usableAs(UserForm& form, const std::string& name) {
  Control& c = usable(form, name);
  auto* typed = dynamic_cast<C*>(&c);
  if (!typed) throw ScriptError("control " + name + " of " + form.Name() + " is a " + c.kind());
  return *typed;
}

[[noreturn]] void wrongKind(const Control& c, const std::string& what) {
  throw ScriptError("cannot " + what + " control " + c.Name() + ", a " + c.kind());
}

}  // namespace

namespace act {

Action setText(std::string control, std::string text) {
  // The strings are captured by copy because the action outlives this call; it may sit in a queue
  // until the form is shown.
  return {"set " + control + " to \"" + text + "\"", [control, text](UserForm& f) {
            Control& c = usable(f, control);
            if (auto* t = dynamic_cast<TextBox*>(&c)) {
              if (t->Locked()) throw ScriptError("control " + control + " of " + f.Name() + " is locked");
              t->userReplace(text);
            } else if (auto* cb = dynamic_cast<ComboBox*>(&c)) {
              if (cb->listOnly()) throw ScriptError("combo " + control + " of " + f.Name() + " takes no typing");
              cb->userReplace(text);
            } else {
              wrongKind(c, "type into");
            }
          }};
}

Action type(std::string control, std::string chars) {
  return {"type \"" + chars + "\" into " + control, [control, chars](UserForm& f) {
            auto& t = usableAs<TextBox>(f, control);
            if (t.Locked()) throw ScriptError("control " + control + " of " + f.Name() + " is locked");
            t.userType(chars);
          }};
}

Action check(std::string control, bool checked) {
  return {(checked ? "check " : "uncheck ") + control,
          [control, checked](UserForm& f) { usableAs<CheckBox>(f, control).userSet(checked); }};
}

Action choose(std::string control, std::string item) {
  return {"choose \"" + item + "\" in " + control, [control, item](UserForm& f) {
            auto& cb = usableAs<ComboBox>(f, control);
            // Looked up beforehand so that a missing row is reported as a script fault naming the
            // combo and the form.
            if (cb.findItem(item) < 0) throw ScriptError("combo " + control + " of " + f.Name() + " has no item " + item);
            cb.userChoose(item);
          }};
}

Action click(std::string control) {
  return {"click " + control, [control](UserForm& f) {
            // The kind is found out at run time, so one builder serves all five clickable kinds. A
            // locked option button passes usable, and its own userClick then refuses with error
            // 380 instead of a ScriptError.
            Control& c = usable(f, control);
            if (auto* b = dynamic_cast<CommandButton*>(&c))
              b->userClick();
            else if (auto* o = dynamic_cast<OptionButton*>(&c))
              o->userClick();
            else if (auto* k = dynamic_cast<CheckBox*>(&c))
              k->userClick();
            else if (auto* l = dynamic_cast<Label*>(&c))
              l->userClick();
            else if (auto* i = dynamic_cast<Image*>(&c))
              i->userClick();
            else
              wrongKind(c, "click");
          }};
}

Action spinUp(std::string control) {
  return {"spin up " + control, [control](UserForm& f) { usableAs<SpinButton>(f, control).userSpinUp(); }};
}

Action spinDown(std::string control) {
  return {"spin down " + control, [control](UserForm& f) { usableAs<SpinButton>(f, control).userSpinDown(); }};
}

Action pressKey(std::string control, int16_t keyCode, int16_t shift) {
  return {"press key " + std::to_string(keyCode) + " in " + (control.empty() ? "the form" : control),
          [control, keyCode, shift](UserForm& f) {
            // With an empty name no control gets the key or the focus, but Return and Escape still
            // reach the form's buttons below. Controls other than text boxes only take the focus.
            if (!control.empty()) {
              Control& c = usable(f, control);
              if (auto* t = dynamic_cast<TextBox*>(&c))
                t->userKey(keyCode, shift);
              else
                c.SetFocus();
            }
            // A handler run by the key may have unloaded the form, and then there is no button
            // left to press.
            if (!f.isLoaded()) return;
            CommandButton* b = keyCode == vbKeyReturn   ? f.defaultButton()
                               : keyCode == vbKeyEscape ? f.cancelButton()
                                                        : nullptr;
            // A missing or disabled button is passed over without an error, so the key then does
            // nothing more.
            if (b && b->Enabled()) b->userClick();
          }};
}

Action selectPage(std::string multiPage, int32_t index) {
  return {"select page " + std::to_string(index) + " of " + multiPage, [multiPage, index](UserForm& f) {
            auto& mp = usableAs<MultiPage>(f, multiPage);
            // Both tests come before userSelect, which would refuse the same cases with a bare
            // error 380; here the message names the page.
            if (index < 0 || index >= mp.Count()) throw ScriptError(multiPage + " has no page " + std::to_string(index));
            const Page& p = mp.Pages(index);
            if (!p.Enabled() || !p.Visible())
              throw ScriptError("page " + std::to_string(index) + " of " + multiPage + " is disabled or hidden");
            mp.userSelect(index);
          }};
}

Action wait(int64_t ms) {
  return {"wait " + std::to_string(ms) + " ms", [ms](UserForm&) { UiDriver::current().tick(ms); }};
}

Action close() {
  return {"close", [](UserForm& f) { f.pressCloseBox(); }};
}

Action run(std::string description, std::function<void(UserForm&)> fn) {
  return {std::move(description), std::move(fn)};
}

}  // namespace act

void ScriptedUiDriver::onShow(std::string formName, std::vector<Action> actions) {
  // Scripts for the same name line up: the first show takes the first one, the second show the
  // next.
  scripts_[std::move(formName)].push_back(std::move(actions));
}

std::size_t ScriptedUiDriver::pendingScripts() const noexcept {
  std::size_t n = 0;
  // A name whose scripts are used up keeps its empty queue in the map and adds 0.
  for (const auto& [name, queue] : scripts_) n += queue.size();
  return n;
}

void ScriptedUiDriver::perform(UserForm& form, const Action& a) {
  // Logged before it runs, so the entry precedes whatever the action causes and is there even if
  // the action throws.
  record({"Action", form.Name(), {}, a.description});
  CallGuard guard(&form);
  a.run(form);
}

void ScriptedUiDriver::runModal(UserForm& form) {
  std::vector<Action> script;
  if (auto it = scripts_.find(form.Name()); it != scripts_.end() && !it->second.empty()) {
    // Taken off the queue before the first action runs. If an action shows a form of the same name
    // again, that inner show gets the next script, not this one.
    script = std::move(it->second.front());
    it->second.pop_front();
  }
  // Asked anew before each action, because any action may hide or unload the form.
  auto shown = [&form] { return form.isLoaded() && form.Visible(); };
  std::size_t i = 0;
  for (; i < script.size() && shown(); ++i) perform(form, script[i]);
  // Leftover actions are logged, not thrown. If the second of five closes the form, i stops at 2
  // and the entry says 3 actions are left.
  if (i < script.size())
    record({"UnusedActions", form.Name(), {}, std::to_string(script.size() - i) + " actions left after the form closed"});
  if (!shown()) return;
  // The script is used up and the form is still shown: the user closes it with the close box.
  if (!form.pressCloseBox() && shown())
    throw ScriptError("form " + form.Name() + " refused its close box and the script has nothing left to do");
}

void ScriptedUiDriver::modelessShown(UserForm& form) {
  // Weak references let forms die without the driver's consent; the dead entries are dropped at
  // each new show.
  std::erase_if(modeless_, [](const std::weak_ptr<UserForm>& w) { return w.expired(); });
  // A form not owned by a shared_ptr gives null here and is not listed; it can still be driven
  // through the act overload that takes the form itself.
  if (auto self = form.weak_from_this().lock()) modeless_.push_back(self);
}

void ScriptedUiDriver::act(const std::string& formName, const std::vector<Action>& actions) {
  // Searched from the newest, so of two visible forms with one name the last shown is used. The
  // locked pointer keeps the form alive while its actions run, even if one of them unloads it.
  for (auto it = modeless_.rbegin(); it != modeless_.rend(); ++it) {
    auto form = it->lock();
    if (form && form->Name() == formName && form->isLoaded() && form->Visible()) {
      act(*form, actions);
      return;
    }
  }
  throw ScriptError("no form " + formName + " is shown modeless");
}

void ScriptedUiDriver::act(UserForm& form, const std::vector<Action>& actions) {
  // Held over the whole list, on top of perform's guard for the single action, so the form stays
  // guarded between actions too.
  CallGuard guard(&form);
  for (const Action& a : actions) {
    // Unlike in a modal script, actions left over after an unload are an error. Hiding the form
    // does not stop the list.
    if (!form.isLoaded()) throw ScriptError("form " + form.Name() + " was unloaded before: " + a.description);
    perform(form, a);
  }
}

int32_t ScriptedUiDriver::msgBox(const MsgBoxCall& call) {
  if (answers_.empty()) return call.defaultAnswer();
  // The first box to come takes the front answer whatever its text, so answers must be queued in
  // the order the boxes appear.
  const int32_t answer = answers_.front();
  answers_.pop_front();
  return answer;
}

int16_t ScriptedUiDriver::readKey() {
  if (keys_.empty()) return vbKeyEscape;
  const int16_t key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace forms
