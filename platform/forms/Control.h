#pragma once
// Common part of every control: name, state, colours, position, tab order, focus and the Enter/Exit events.
// A control belongs to one form and sits in a container (the form, a frame or a page). Its events are raised only
// while the form is loaded; a running handler keeps the form alive (CallGuard).
#include <cstdint>
#include <string>
#include <utility>

#include "platform/com/Object.h"
#include "platform/com/Variant.h"
#include "platform/forms/CallGuard.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Event.h"
#include "platform/forms/Placement.h"

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

class Container;
class UserForm;

class COM_API Control : public com::Object, public Placement {
 public:
  explicit Control(std::string name);
  ~Control() override;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // The control's kind as the toolkit names it ("TextBox", "ComboBox", ...).
  virtual const char* kind() const noexcept = 0;

  bool Enabled() const noexcept { return enabled_; }
  virtual void setEnabled(bool v) { enabled_ = v; }
  bool Locked() const noexcept { return locked_; }
  void setLocked(bool v) { locked_ = v; }
  bool Visible() const noexcept { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  OleColor BackColor() const noexcept { return backColor_; }
  void setBackColor(OleColor c) { backColor_ = c; }
  OleColor ForeColor() const noexcept { return foreColor_; }
  void setForeColor(OleColor c) { foreColor_ = c; }
  int16_t TabIndex() const noexcept { return tabIndex_; }
  void setTabIndex(int16_t i) { tabIndex_ = i; }
  void setWidth(double v) { width_ = v; }
  void setHeight(double v) { height_ = v; }

  // The container the control sits in (the form, a frame, a multi-page or a page); null for a free control.
  Container* Parent() const noexcept { return parent_; }
  // The owning form; null for a free control.
  UserForm* form() const noexcept { return form_; }

  // Moves the focus here (recorded): the control that had it gets Exit (which may cancel), this one Enter.
  // Returns false when the move was cancelled.
  bool SetFocus();

  // The control's default value. Controls without one fail with error 438.
  virtual com::Variant Value() const;
  virtual void setValue(const com::Variant& v);

  Event<> Enter;
  Event<int16_t&> Exit;  // Cancel

 protected:
  // Raises an event of this control: nothing while the form is not loaded; the form stays alive until it returns.
  template <class... A, class... P>
  void raise(const Event<A...>& ev, P&&... args) {
    if (ev.empty()) return;
    CallGuard guard(form_);
    if (!eventsLive()) return;
    ev.fire(std::forward<P>(args)...);
  }
  bool eventsLive() const noexcept;
  // Adds an entry to the current UI driver's log.
  void record(const std::string& what, const std::string& detail = {}) const;
  [[noreturn]] void notSupported(const char* member) const;

 private:
  friend class UserForm;
  bool enabled_ = true;
  bool locked_ = false;
  bool visible_ = true;
  OleColor backColor_ = vbWindowBackground;
  OleColor foreColor_ = vbWindowText;
  int16_t tabIndex_ = 0;
  Container* parent_ = nullptr;
  UserForm* form_ = nullptr;
};

#pragma GCC visibility pop
}  // namespace forms
