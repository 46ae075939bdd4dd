#pragma once
// A vector whose heap block is kept per thread between uses, for the lists a generation hands the host on every
// connection it rebuilds (spacing distances, argument lists, part lists, size snapshots). Thousands of regenerations
// in a row would otherwise take and give back the same small blocks each time, and on a heap the host model keeps
// busy a fresh block costs more than filling the list.
//
// Each use starts empty. The blocks are only storage: nothing a use leaves is seen by the next one. Uses may nest
// (a use that starts while others of the same element type are open takes the next kept vector, or one of its own
// past the last), so a function that holds one may call anything. For locals only: uses of one thread end in the
// reverse order they began (as locals do), which lets a use work in its kept vector in place, with no move in or out;
// the kept vectors go when the thread ends.
#include <cstddef>
#include <vector>

namespace common {

template <class T>
class ReusedVector {
 public:
  ReusedVector() noexcept {
    Pool& p = pool();
    v_ = p.open < kKeep ? &p.kept[p.open++] : &own_;
  }
  ~ReusedVector() {
    v_->clear();
    // The last use opened is the one that ends: its kept vector is the top one.
    if (v_ != &own_) --pool().open;
  }
  ReusedVector(const ReusedVector&) = delete;
  ReusedVector& operator=(const ReusedVector&) = delete;

  std::vector<T>& operator*() noexcept { return *v_; }
  std::vector<T>* operator->() noexcept { return v_; }

 private:
  static constexpr std::size_t kKeep = 8;
  struct Pool {
    std::vector<T> kept[kKeep];
    std::size_t open = 0;  // kept[0 .. open) are in use
  };
  static Pool& pool() noexcept {
    thread_local Pool p;
    return p;
  }
  std::vector<T>* v_;
  std::vector<T> own_;  // for a use nested deeper than the kept vectors reach
};

}  // namespace common
