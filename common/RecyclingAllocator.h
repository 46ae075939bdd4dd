#pragma once
// An allocator that keeps the last freed block of its type for the next allocation of one. A connection class is
// made and dropped once per command: its object is large enough that each fresh heap allocation of it sorts the
// heap's small free blocks first, which a regeneration of thousands of connections repeats thousands of times.
// With one block kept per type, the next command's object takes the block the last one left.
#include <atomic>
#include <cstddef>
#include <new>

namespace common {

template <class T>
class RecyclingAllocator {
 public:
  using value_type = T;
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "the kept block comes from plain operator new");

  RecyclingAllocator() noexcept = default;
  template <class U>
  RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n == 1)
      if (void* kept = slot().exchange(nullptr, std::memory_order_acquire)) return static_cast<T*>(kept);
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }

  void deallocate(T* p, std::size_t n) noexcept {
    if (n == 1) {
      // Keep this block; the one kept before (from a second object alive at once) goes back to the heap.
      if (void* before = slot().exchange(p, std::memory_order_acq_rel)) ::operator delete(before, sizeof(T));
      return;
    }
    ::operator delete(p, n * sizeof(T));
  }

  template <class U>
  bool operator==(const RecyclingAllocator<U>&) const noexcept {
    return true;
  }

 private:
  // One block per type, for the whole process; still kept at exit, where it is reachable from here.
  static std::atomic<void*>& slot() noexcept {
    static std::atomic<void*> kept{nullptr};
    return kept;
  }
};

}  // namespace common
