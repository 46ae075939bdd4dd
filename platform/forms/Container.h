#pragma once
// Anything that holds controls: the form itself, frames, multi-pages and their pages. Holds them in creation order;
// the form owns them.
#include <vector>

namespace forms {

class Control;

class Container {
 public:
  virtual ~Container() = default;
  const std::vector<Control*>& children() const noexcept { return children_; }

 private:
  friend class UserForm;
  std::vector<Control*> children_;
};

}  // namespace forms
