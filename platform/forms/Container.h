#pragma once
// Anything that holds controls: the form itself, frames, multi-pages and their pages. Holds them in creation order;
// the form owns them.
#include <vector>

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

class Control;

class Container {
 public:
  virtual ~Container() = default;
  const std::vector<Control*>& children() const noexcept { return children_; }

 private:
  friend class UserForm;
  std::vector<Control*> children_;
};

#pragma GCC visibility pop
}  // namespace forms
