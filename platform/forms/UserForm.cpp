/*
 * Drives a form through its one-way states, New to Loaded to Unloaded, and raises the form's
 * events on the way. Handlers may hide, unload or release the form they run in, so the methods
 * that raise events hold a CallGuard and look at the state again after a handler returns. Show
 * hands the visible form to the current UI driver, while Hide and unloadWith clear the flags that
 * mark it visible and modal.
 */
#include "platform/forms/UserForm.h"

#include <stdexcept>

#include "platform/forms/CommandButton.h"
#include "platform/forms/MultiPage.h"
#include "platform/forms/Timer.h"
#include "platform/forms/UiDriver.h"

namespace forms {

namespace {
int32_t nextWindowHandle() noexcept {
  thread_local int32_t next = 0x00020A10;
  int32_t h = next;
  next += 0x10;
  return h;
}
}  // namespace

CallGuard::CallGuard(UserForm* form) : form_(form) {
  if (!form_) return;
  // Null when no shared_ptr owns the form; the guard then only counts the call and does not extend
  // the form's life.
  keep_ = form_->weak_from_this().lock();
  ++form_->busy_;
}

CallGuard::~CallGuard() {
  // keep_ is released after this body, so the count drops while the form still exists, even if
  // this guard held the last reference.
  if (form_) --form_->busy_;
}

CallGuard::CallGuard(CallGuard&& other) noexcept : form_(other.form_), keep_(std::move(other.keep_)) {
  other.form_ = nullptr;
}

UserForm::UserForm(std::string name) : Placement(std::move(name), 240, 180), hWnd_(nextWindowHandle()) {}

UserForm::~UserForm() = default;

void UserForm::record(const std::string& what, const std::string& detail) const {
  UiDriver::current().record({what, name_, {}, detail});
}

void UserForm::setWidth(double v) { resize(width_, v); }

void UserForm::setHeight(double v) { resize(height_, v); }

void UserForm::resize(double& extent, double v) {
  bool changed = v != extent;
  extent = v;
  // Sizes set before the first Layout, for instance in Initialize, raise nothing, since Show will
  // lay the form out anyway. A Layout handler that sets a different size re-enters itself; one
  // that sets the same size does not.
  if (changed && layoutDone_ && isLoaded()) {
    CallGuard guard(this);
    UserForm_Layout();
  }
}

void UserForm::setMousePointer(int16_t p) {
  mousePointer_ = p;
  record("MousePointer", std::to_string(p));
}

void UserForm::ZOrder(int16_t position) { record("ZOrder", std::to_string(position)); }

void UserForm::Repaint() { record("Repaint"); }

void UserForm::load() {
  if (state_ != State::New) return;
  // Set before the hook and Initialize run, so a Show or load from inside them does not initialize
  // the form a second time.
  state_ = State::Loaded;
  CallGuard guard(this);
  if (loadHook_) loadHook_(true);
  UserForm_Initialize();
}

void UserForm::Show(int16_t modal) {
  if (state_ == State::New) load();
  if (!isLoaded()) {
    record("UnloadedAccess", "Show");
    return;
  }
  CallGuard guard(this);
  const bool asModal = modal != vbModeless;
  if (asModal && modal_) throw com::ComError(400, "Form already displayed; can't show modally");
  if (!layoutDone_) {
    layoutDone_ = true;
    UserForm_Layout();
    // The Layout handler may have unloaded the form, which must then not become visible.
    if (!isLoaded()) return;
  }
  const bool wasVisible = visible_;
  visible_ = true;
  record(asModal ? "Show" : "ShowModeless");
  // Activate is raised only on the change from hidden to visible; showing a visible form modeless
  // again goes straight to the driver.
  if (!wasVisible) {
    try {
      UserForm_Activate();
    } catch (...) {
      // The form is on screen whatever its Activate did: a modeless one is still the driver's to act on.
      if (!asModal && isLoaded() && visible_) UiDriver::current().modelessShown(*this);
      throw;
    }
    // A form that its Activate handler hid or unloaded never reaches the driver, so a modal Show
    // returns at once.
    if (!isLoaded() || !visible_) return;
  }
  if (!asModal) {
    UiDriver::current().modelessShown(*this);
    return;
  }
  modal_ = true;
  try {
    UiDriver::current().runModal(*this);
  } catch (...) {
    modal_ = false;
    throw;
  }
  modal_ = false;
}

void UserForm::Hide() {
  if (!isLoaded()) {
    record("UnloadedAccess", "Hide");
    return;
  }
  visible_ = false;
  modal_ = false;
  record("Hide");
}

bool UserForm::pressCloseBox() {
  if (!isLoaded()) return false;
  record("CloseBox");
  return unloadWith(vbFormControlMenu);
}

bool UserForm::unloadWith(int16_t closeMode) {
  if (state_ != State::Loaded) return false;
  CallGuard guard(this);
  int16_t cancel = 0;
  UserForm_QueryClose(cancel, closeMode);
  // The nested unload has already run the teardown and Terminate, so going on would run them
  // twice.
  if (state_ != State::Loaded) return true;  // the handler unloaded the form itself
  if (cancel) {
    record("UnloadCancelled", std::to_string(closeMode));
    return false;
  }
  // Changed before the hooks and Terminate, so an Unload call from inside them returns false
  // instead of starting over.
  state_ = State::Unloaded;
  visible_ = false;
  modal_ = false;
  active_ = nullptr;
  // The clock knows timers independently of their form, so those of an unloaded form that is still
  // referenced would go on ticking unless disabled here.
  for (Control* c : order_)
    if (auto* t = dynamic_cast<Timer*>(c)) t->setEnabled(false);
  record("Unload", std::to_string(closeMode));
  if (detach_) {
    // Moved to a local first, so the callback runs once and is not destroyed while running if the
    // form's members change under it. The guard above keeps a shared form alive when this drops
    // the slot's reference.
    auto detach = std::move(detach_);
    detach_ = nullptr;
    detach();
  }
  if (loadHook_) loadHook_(false);
  UserForm_Terminate();
  return true;
}

bool Unload(UserForm& form) { return form.unloadWith(vbFormCode); }

Control* UserForm::findControl(std::string_view name) const noexcept {
  for (Control* c : order_)
    if (c->Name() == name) return c;
  return nullptr;
}

Control& UserForm::control(std::string_view name) const {
  if (Control* c = findControl(name)) return *c;
  throw com::ComError(com::E_INVALIDARG, "Could not find the specified object: " + std::string(name));
}

CommandButton* UserForm::defaultButton() const noexcept {
  // When several buttons are marked, the first one created wins.
  for (Control* c : order_)
    if (auto* b = dynamic_cast<CommandButton*>(c); b && b->Default()) return b;
  return nullptr;
}

CommandButton* UserForm::cancelButton() const noexcept {
  for (Control* c : order_)
    if (auto* b = dynamic_cast<CommandButton*>(c); b && b->Cancel()) return b;
  return nullptr;
}

void UserForm::adopt(std::unique_ptr<Control> c, Container* parent) {
  if (findControl(c->Name())) throw std::logic_error("duplicate control name " + c->Name() + " in " + name_);
  if (!parent) parent = this;
  const bool isPage = dynamic_cast<Page*>(c.get()) != nullptr;
  const bool intoMultiPage = dynamic_cast<MultiPage*>(parent) != nullptr;
  // Both true or both false is accepted: a page into a multi-page, or another control elsewhere.
  // The checks come before any linking, so a refused control is simply destroyed and the form
  // stays unchanged.
  if (isPage != intoMultiPage)
    throw std::logic_error("pages belong in a multi-page, and a multi-page holds only pages: " + c->Name());
  c->parent_ = parent;
  c->form_ = this;
  // The parent's list and order_ hold plain pointers, taken before the move into owned_ empties c.
  parent->children_.push_back(c.get());
  order_.push_back(c.get());
  owned_.push_back(std::move(c));
}

}  // namespace forms
