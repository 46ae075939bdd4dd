#pragma once
// A headless user form: properties, owned controls findable by name, and the life cycle of the toolkit.
//
// Life cycle: load() (Initialize, once, on creation) -> Show (Layout once before the first show, Activate on every
// show; modal shows run the UI driver until Hide or unload) -> Unload (QueryClose, then Terminate). An unloaded form
// object may still be referenced (by a handler still running, see CallGuard); it shows nothing, raises no control
// events and cannot be loaded again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/com/ComError.h"
#include "platform/com/Object.h"
#include "platform/forms/CallGuard.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Container.h"
#include "platform/forms/Control.h"
#include "platform/forms/Placement.h"

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

class CommandButton;

class COM_API UserForm : public com::Object,
                         public Container,
                         public Placement,
                         public std::enable_shared_from_this<UserForm> {
 public:
  // `name` is the form's class name ("frmConAngBBW"); the caption starts as the name.
  explicit UserForm(std::string name);
  ~UserForm() override;
  UserForm(const UserForm&) = delete;
  UserForm& operator=(const UserForm&) = delete;

  // A new size of a form that has been shown raises Layout again.
  void setWidth(double v);
  void setHeight(double v);
  bool Enabled() const noexcept { return enabled_; }
  void setEnabled(bool v) { enabled_ = v; }
  bool Visible() const noexcept { return visible_; }
  int32_t HelpContextID() const noexcept { return helpContextId_; }
  void setHelpContextID(int32_t id) { helpContextId_ = id; }
  // A fake window handle, fixed for the life of the instance and different for every instance.
  int32_t hWnd() const noexcept { return hWnd_; }

  // Recorded in the driver log.
  int16_t MousePointer() const noexcept { return mousePointer_; }
  void setMousePointer(int16_t p);
  void ZOrder(int16_t position = 0);
  void Repaint();

  // vbModal: hands the form to the UI driver and returns when it is hidden or unloaded (error 400 when it is shown
  // modally already). vbModeless: visible at once, returns at once. On an unloaded form: a logged no-op.
  void Show(int16_t modal = vbModal);
  // Ends a modal show; the form stays loaded.
  void Hide();

  bool isLoaded() const noexcept { return state_ == State::Loaded; }
  bool isUnloaded() const noexcept { return state_ == State::Unloaded; }
  bool isModal() const noexcept { return modal_; }
  // True while a handler or guarded method of the form runs.
  bool isBusy() const noexcept { return busy_ > 0; }

  // Loads a new instance: runs Initialize. Single-instance access and New<T>() call it; a second call does nothing.
  void load();
  // The close box: QueryClose with CloseMode 0, then unloads unless a handler cancelled. Returns true when unloaded.
  bool pressCloseBox();
  // Marks a form method running: keeps the form alive and makes later access to its class meet this instance even
  // if the method unloads it.
  [[nodiscard]] CallGuard enterCall() { return CallGuard(this); }

  // Controls in creation order; by name (null / error -2147024809 when there is none); typed (error 13 when the
  // control is of another kind).
  const std::vector<Control*>& controls() const noexcept { return order_; }
  Control* findControl(std::string_view name) const noexcept;
  Control& control(std::string_view name) const;
  template <class C>
  C& control(std::string_view name) const {
    auto* c = dynamic_cast<C*>(&control(name));
    if (!c) throw com::ComError::typeMismatch();
    return *c;
  }
  Control* ActiveControl() const noexcept { return active_; }
  // The buttons marked Default / Cancel (null when none).
  CommandButton* defaultButton() const noexcept;
  CommandButton* cancelButton() const noexcept;

  // Called with true when the instance loads (before Initialize) and false when it unloads (before Terminate).
  void setLoadHook(std::function<void(bool)> hook) { loadHook_ = std::move(hook); }

 protected:
  // Creates a control owned by this form in `parent` (the form itself when null). Names are unique in the form.
  template <class C>
  C* add(std::string name, Container* parent = nullptr) {
    static_assert(std::is_base_of_v<Control, C>);
    auto owned = std::make_unique<C>(std::move(name));
    C* raw = owned.get();
    adopt(std::move(owned), parent);
    return raw;
  }

  // The form's own events.
  virtual void UserForm_Initialize() {}
  virtual void UserForm_Activate() {}
  virtual void UserForm_Layout() {}
  virtual void UserForm_QueryClose(int16_t& Cancel, int16_t CloseMode) {
    (void)Cancel;
    (void)CloseMode;
  }
  virtual void UserForm_Terminate() {}

 private:
  friend class CallGuard;
  friend class Control;
  friend bool Unload(UserForm& form);
  template <class T>
  friend class SingleInstanceForm;

  // Sets one extent of the form; a change to a form that has been laid out raises Layout again.
  void resize(double& extent, double v);

  enum class State { New, Loaded, Unloaded };
  void adopt(std::unique_ptr<Control> c, Container* parent);
  bool unloadWith(int16_t closeMode);
  void record(const std::string& what, const std::string& detail = {}) const;

  bool enabled_ = true;
  bool visible_ = false;
  bool modal_ = false;
  bool layoutDone_ = false;
  int32_t helpContextId_ = 0;
  int32_t hWnd_;
  int16_t mousePointer_ = fmMousePointerDefault;
  State state_ = State::New;
  int32_t busy_ = 0;
  std::vector<std::unique_ptr<Control>> owned_;
  std::vector<Control*> order_;
  Control* active_ = nullptr;
  std::function<void(bool)> loadHook_;
  std::function<void()> detach_;  // drops the single-instance slot
};

// Unloads a form: QueryClose (CloseMode 1), then Terminate; the single instance of its class is dropped. A form that
// is not loaded: nothing. Returns true when the form was unloaded (false also when QueryClose cancelled).
bool Unload(UserForm& form);
inline bool Unload(const std::shared_ptr<UserForm>& form) { return form ? Unload(*form) : false; }

// A new extra instance of a form class, loaded; it lives as long as its references.
template <class T>
std::shared_ptr<T> New() {
  auto p = std::make_shared<T>();
  if constexpr (requires { T::loadHookOfClass(); }) p->setLoadHook(T::loadHookOfClass());
  p->load();
  return p;
}

#pragma GCC visibility pop
}  // namespace forms
