#pragma once
// The base of every connection dialog: one shared instance per library (forms::SingleInstanceForm), controls built
// from a control table and found by name, the events gate of the host's event switch, and the key timer that runs a
// dialog's delayed check after the last keystroke.
//
//   class frmConAngXYZ : public common::ConnectionDialog<frmConAngXYZ> {
//    public:
//     frmConAngXYZ() : ConnectionDialog("frmConAngXYZ") {
//       buildControls(controlTable());          // the layout: a table of rows
//       lookup(txtRows, "txtRows");             // typed members found by name
//       on(txtRows->Change, &frmConAngXYZ::txtRows_Change);
//     }
//     void KeyTimer_Timer();                    // only when the dialog hooks the key timer
//   };
//
// Handlers guard their flags with common::FlagOnExit and return at once while eventsOn() is false.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/dialog/ControlTable.h"
#include "common/dialog/FlagOnExit.h"
#include "common/frmTimer.h"
#include "host/ZeLMEventSwitch.h"
#include "platform/forms/Forms.h"
#include "platform/forms/SingleInstanceForm.h"

namespace common {

template <class T>
class ConnectionDialog : public forms::SingleInstanceForm<T> {
 public:
  using forms::SingleInstanceForm<T>::SingleInstanceForm;

  // The host's event switch of the dialog: off while the dialog fills its controls, on once it is shown.
  std::shared_ptr<host::ZeLMEventSwitch> EventSwitch;
  // The shared timer form's timer while the dialog has hooked it; null otherwise.
  forms::Timer* KeyTimer = nullptr;

  // The events gate: handlers do nothing while the dialog has no event switch or its events are off.
  bool eventsOn() const { return EventSwitch && EventSwitch->EventsEnabled(); }

 protected:
  // Creates the controls of `rows` in this form (see ControlTable.h).
  void buildControls(ControlTable rows) {
    buildControlTable(*this, rows, [this](ControlKind kind, std::string name, forms::Container* parent) {
      return make(kind, std::move(name), parent);
    });
  }

  // Points a typed member at the control of that name: error -2147024809 when there is none, 13 when it is of
  // another kind.
  template <class C>
  C& lookup(C*& member, std::string_view name) {
    member = &this->template control<C>(name);
    return *member;
  }

  // Wires a control's event to a handler of the dialog: on(btnOK->Click, &frmXxx::btnOK_Click). The form owns its
  // controls, so a control's handler never outlives the dialog.
  template <class... A>
  void on(forms::Event<A...>& event, void (T::*handler)(A...)) {
    event = [this, handler](A... args) { (static_cast<T*>(this)->*handler)(args...); };
  }

  // Takes the shared timer form's timer for this dialog: its ticks run T::KeyTimer_Timer while this instance is
  // loaded. Only one handler of the timer is a dialog's; a later hookup replaces it.
  void hookKeyTimer() {
    KeyTimer = &frmTimer::instance()->Timer();
    KeyTimer->Tick = [weak = this->weak_from_this()] {
      // This instance's own state: the class's static isLoaded() would answer for the shared instance instead.
      if (auto dialog = std::static_pointer_cast<T>(weak.lock()); dialog && dialog->forms::UserForm::isLoaded())
        dialog->KeyTimer_Timer();
    };
  }
  // Starts the delay again: the check runs `intervalMs` after the last call.
  void restartKeyTimer(int32_t intervalMs = 500) {
    if (!KeyTimer) return;
    KeyTimer->setEnabled(false);
    KeyTimer->setInterval(intervalMs);
    KeyTimer->setEnabled(true);
  }
  // Ends a running delay (the check has run, or must not).
  void stopKeyTimer() {
    if (!KeyTimer) return;
    KeyTimer->setInterval(0);
    KeyTimer->setEnabled(false);
  }
  // On termination: the timer form may outlive the dialog, so its ticks must not reach a dialog that is gone.
  void releaseKeyTimer() {
    if (auto timerForm = frmTimer::loadedInstance()) {
      timerForm->Timer().Tick.clear();
      timerForm->Timer().setEnabled(false);
    }
    KeyTimer = nullptr;
  }

 private:
  forms::Control* make(ControlKind kind, std::string name, forms::Container* parent) {
    switch (kind) {
      case ControlKind::Button: return this->template add<forms::CommandButton>(std::move(name), parent);
      case ControlKind::Label: return this->template add<forms::Label>(std::move(name), parent);
      case ControlKind::Text: return this->template add<forms::TextBox>(std::move(name), parent);
      case ControlKind::Combo: return this->template add<forms::ComboBox>(std::move(name), parent);
      case ControlKind::Check: return this->template add<forms::CheckBox>(std::move(name), parent);
      case ControlKind::Option: return this->template add<forms::OptionButton>(std::move(name), parent);
      case ControlKind::Frame: return this->template add<forms::Frame>(std::move(name), parent);
      case ControlKind::MultiPage: return this->template add<forms::MultiPage>(std::move(name), parent);
      case ControlKind::Page: return this->template add<forms::Page>(std::move(name), parent);
      case ControlKind::Spin: return this->template add<forms::SpinButton>(std::move(name), parent);
      case ControlKind::Image: return this->template add<forms::Image>(std::move(name), parent);
    }
    throw std::logic_error("unknown control kind for " + name);
  }
};

}  // namespace common
