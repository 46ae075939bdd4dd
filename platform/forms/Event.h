#pragma once
// Event slots of the headless forms: a form wires its handlers into its controls' slots, and the control raises them
// synchronously, nested inside whatever write or user action caused them.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Assigning replaces every handler by this one (the usual single handler of a form's control).
  Event& operator=(Handler h) {
    handlers_.clear();
    if (h) handlers_.push_back({nextId_++, std::move(h)});
    return *this;
  }

  // Adds a handler after the others; the returned id removes it again.
  int32_t subscribe(Handler h) {
    if (!h) return 0;
    handlers_.push_back({nextId_++, std::move(h)});
    return handlers_.back().id;
  }
  void unsubscribe(int32_t id) {
    std::erase_if(handlers_, [id](const Slot& s) { return s.id == id; });
  }
  void clear() { handlers_.clear(); }
  bool empty() const noexcept { return handlers_.empty(); }
  std::size_t size() const noexcept { return handlers_.size(); }

  // Calls every handler in subscription order. The list is copied first, so a handler may subscribe, unsubscribe
  // or destroy the control that owns this event without invalidating the loop.
  void fire(Args... args) const {
    if (handlers_.empty()) return;
    auto copy = handlers_;
    for (auto& slot : copy) slot.fn(args...);
  }

 private:
  struct Slot {
    int32_t id;
    Handler fn;
  };
  std::vector<Slot> handlers_;
  int32_t nextId_ = 1;
};

#pragma GCC visibility pop
}  // namespace forms
