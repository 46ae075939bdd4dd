#pragma once
// Keeps a form alive and marked busy while one of its handlers or methods runs, so that a handler which unloads its
// own form (or calls something that does) finishes safely: the unloaded instance lives until the guard ends, and
// accesses to the form class from inside meet the dying instance instead of loading a new one.
#include <memory>

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

class UserForm;

class CallGuard {
 public:
  explicit CallGuard(UserForm* form);  // null: guards nothing
  ~CallGuard();
  CallGuard(CallGuard&& other) noexcept;
  CallGuard(const CallGuard&) = delete;
  CallGuard& operator=(const CallGuard&) = delete;
  CallGuard& operator=(CallGuard&&) = delete;

 private:
  UserForm* form_;
  std::shared_ptr<UserForm> keep_;
};

#pragma GCC visibility pop
}  // namespace forms
