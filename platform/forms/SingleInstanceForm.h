#pragma once
// The one shared instance of a form class (per thread), as the dialogs and hidden service forms use it:
//   class frmErrors : public forms::SingleInstanceForm<frmErrors> { ... };
//   frmErrors::instance()->CheckError(dlg);   // creates and loads (Initialize) on first use
//   frmErrors::isLoaded();                    // never creates
//   forms::Unload<frmErrors>();               // nothing when not loaded
// Unloading drops the instance; a later instance() makes a new one. While a handler or guarded method of the
// unloaded instance still runs, instance() answers that dying instance (logged as "UnloadedAccess") instead of
// loading a new one, so the running method finishes without reloading its form.
#include <functional>
#include <memory>

#include "platform/forms/UserForm.h"

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

template <class T>
class SingleInstanceForm : public UserForm {
 public:
  using UserForm::UserForm;

  static std::shared_ptr<T> instance() {
    if (auto& s = slot()) return s;
    if (auto d = dying().lock(); d && d->isBusy()) {
      d->record("UnloadedAccess", "instance");
      return d;
    }
    auto p = std::make_shared<T>();
    slot() = p;
    p->detach_ = [] {
      dying() = slot();
      slot().reset();
    };
    p->setLoadHook(hook());
    try {
      p->load();
    } catch (...) {
      if (slot() == p) slot().reset();
      throw;
    }
    return p;
  }
  // The loaded instance, or null; never creates one.
  static std::shared_ptr<T> loadedInstance() noexcept { return slot(); }
  static bool isLoaded() noexcept { return slot() != nullptr; }

  // A callback that follows the life of every instance of the class (shared and extra): true on load, false on
  // unload. Lets a library keep its "loaded" flag of the form.
  static void onLoadChange(std::function<void(bool)> fn) { hook() = std::move(fn); }
  static std::function<void(bool)> loadHookOfClass() { return hook(); }

 private:
  static std::shared_ptr<T>& slot() noexcept {
    thread_local std::shared_ptr<T> s;
    return s;
  }
  static std::weak_ptr<T>& dying() noexcept {
    thread_local std::weak_ptr<T> d;
    return d;
  }
  static std::function<void(bool)>& hook() noexcept {
    thread_local std::function<void(bool)> h;
    return h;
  }
};

// Unloads the shared instance of T if it is loaded; nothing otherwise.
template <class T>
bool Unload() {
  auto p = T::loadedInstance();
  return p ? Unload(*p) : false;
}

#pragma GCC visibility pop
}  // namespace forms
