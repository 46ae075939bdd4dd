#pragma once
// An option button. Options are exclusive within their group: the same container and GroupName. One becoming True
// turns the others of its group False silently, then raises its own Click. Writing True to an option that is True,
// or False to any option, raises nothing.
#include <string>

#include "platform/forms/Control.h"

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

class COM_API OptionButton : public Control {
 public:
  using Control::Control;
  const char* kind() const noexcept override { return "OptionButton"; }

  bool isSelected() const noexcept { return value_; }
  void setSelected(bool v);
  com::Variant Value() const override { return com::Variant(value_); }
  void setValue(const com::Variant& v) override { setSelected(v.toBool()); }

  const std::string& GroupName() const noexcept { return groupName_; }
  void setGroupName(std::string g) { groupName_ = std::move(g); }

  // The user clicks it (error 380 when disabled or locked).
  void userClick();

  Event<> Click;

 private:
  bool sameGroup(const OptionButton& other) const;
  bool value_ = false;
  std::string groupName_;
};

#pragma GCC visibility pop
}  // namespace forms
