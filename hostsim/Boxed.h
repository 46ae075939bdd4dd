#pragma once
// An optional value kept on the heap: what a model object holds of its typed records. An object carries one record
// at most (a member, a plate, a bolt group, ...), so keeping each of them inline would make every object as large
// as all of them together; boxed, an object is small and a copy of it (an undo image) copies only the record it
// has. Reads and writes like std::optional; a copy is a deep copy.
#include <concepts>
#include <memory>
#include <optional>
#include <utility>

namespace hostsim {

template <class T>
class Boxed {
 public:
  Boxed() = default;
  Boxed(std::nullopt_t) {}
  Boxed(const T& v) : p_(std::make_unique<T>(v)) {}
  Boxed(T&& v) : p_(std::make_unique<T>(std::move(v))) {}
  Boxed(const Boxed& o) : p_(o.p_ ? std::make_unique<T>(*o.p_) : nullptr) {}
  Boxed(Boxed&&) noexcept = default;
  Boxed& operator=(const Boxed& o) {
    if (this == &o) return *this;
    if (!o.p_) p_.reset();
    else if (p_) *p_ = *o.p_;  // the box is reused
    else p_ = std::make_unique<T>(*o.p_);
    return *this;
  }
  // Like std::optional, a record that is there takes the other's value in place: a reference to it stays valid when
  // an undo puts an earlier state of its object back.
  Boxed& operator=(Boxed&& o) noexcept {
    if (this == &o) return *this;
    if (p_ && o.p_) *p_ = std::move(*o.p_);
    else p_ = std::move(o.p_);
    return *this;
  }
  Boxed& operator=(std::nullopt_t) {
    p_.reset();
    return *this;
  }
  Boxed& operator=(const T& v) {
    if (p_) *p_ = v;
    else p_ = std::make_unique<T>(v);
    return *this;
  }
  Boxed& operator=(T&& v) {
    if (p_) *p_ = std::move(v);
    else p_ = std::make_unique<T>(std::move(v));
    return *this;
  }

  bool has_value() const { return p_ != nullptr; }
  explicit operator bool() const { return p_ != nullptr; }
  T* operator->() { return p_.get(); }
  const T* operator->() const { return p_.get(); }
  T& operator*() { return *p_; }
  const T& operator*() const { return *p_; }
  T& value() {
    if (!p_) throw std::bad_optional_access();
    return *p_;
  }
  const T& value() const {
    if (!p_) throw std::bad_optional_access();
    return *p_;
  }
  template <class... Args>
  T& emplace(Args&&... args) {
    p_ = std::make_unique<T>(std::forward<Args>(args)...);
    return *p_;
  }
  void reset() { p_.reset(); }

  friend bool operator==(const Boxed& a, const Boxed& b)
    requires std::equality_comparable<T>
  {
    if (!a.p_ || !b.p_) return !a.p_ && !b.p_;
    return *a.p_ == *b.p_;
  }
  friend bool operator==(const Boxed& a, std::nullopt_t) { return !a.p_; }

 private:
  std::unique_ptr<T> p_;
};

}  // namespace hostsim
