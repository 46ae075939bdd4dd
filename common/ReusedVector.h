#pragma once
// A vector whose heap block is kept per thread between uses, for the lists a generation hands the host on every
// connection it rebuilds (spacing distances, argument lists, part lists, size snapshots). Thousands of regenerations
// in a row would otherwise take and give back the same small blocks each time, and on a heap the host model keeps
// busy a fresh block costs more than filling the list.
//
// Each use starts empty. The blocks are only storage: nothing a use leaves is seen by the next one. Uses may nest
// (a use that starts while others of the same element type are open takes another block or a new one), so a
// function that holds one may call anything. For locals only: the kept blocks go when the thread ends.
#include <cstddef>
#include <utility>
#include <vector>

namespace common {

template <class T>
class ReusedVector {
 public:
  ReusedVector() {
    std::vector<std::vector<T>>& kept = pool();
    if (!kept.empty()) {
      v_ = std::move(kept.back());
      kept.pop_back();
    }
  }
  ~ReusedVector() {
    v_.clear();
    std::vector<std::vector<T>>& kept = pool();
    // A block that is still empty is not worth keeping; the pool itself stays small.
    if (v_.capacity() != 0 && kept.size() < kKeep) kept.push_back(std::move(v_));
  }
  ReusedVector(const ReusedVector&) = delete;
  ReusedVector& operator=(const ReusedVector&) = delete;

  std::vector<T>& operator*() noexcept { return v_; }
  std::vector<T>* operator->() noexcept { return &v_; }

 private:
  static constexpr std::size_t kKeep = 8;
  static std::vector<std::vector<T>>& pool() {
    thread_local std::vector<std::vector<T>> kept = [] {
      std::vector<std::vector<T>> v;
      v.reserve(kKeep);
      return v;
    }();
    return kept;
  }
  std::vector<T> v_;
};

}  // namespace common
