#pragma once
// An allocator that keeps the blocks of freed objects of one size for the next object of that size.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace com {

// The freed blocks of one size, per thread: a block freed on another thread than it was taken on joins that thread's
// list, which is fine, as every block comes from and goes back to the global operator new/delete. At most kKeep
// blocks are kept; the rest go back at once, and all of them when the thread ends. A block freed after that (an
// object held by a static that outlives the thread's objects) goes straight back.
template <std::size_t Size>
class BlockRecycler {
 public:
  static void* take() {
    State& s = state();
    if (Node* n = s.head) {
      s.head = n->next;
      --s.count;
      return n;
    }
    return ::operator new(Size);
  }
  static void give(void* p) noexcept {
    State& s = state();
    if (s.closed || s.count >= kKeep) {
      ::operator delete(p);
      return;
    }
    if (!s.closerArmed) armCloser();
    Node* n = static_cast<Node*>(p);
    n->next = s.head;
    s.head = n;
    ++s.count;
  }

 private:
  static constexpr std::size_t kKeep = 1024;
  struct Node {
    Node* next;
  };
  // Trivial, so that it stays usable while and after the thread's objects are destroyed.
  struct State {
    Node* head;
    std::size_t count;
    bool closed;
    bool closerArmed;
  };
  static State& state() noexcept {
    static thread_local constinit State s{nullptr, 0, false, false};
    return s;
  }
  // Gives the kept blocks back when the thread ends.
  struct Closer {
    ~Closer() {
      State& s = state();
      s.closed = true;
      while (Node* n = s.head) {
        s.head = n->next;
        ::operator delete(n);
      }
      s.count = 0;
    }
  };
  static void armCloser() noexcept {
    static thread_local Closer closer;
    (void)closer;
    state().closerArmed = true;
  }
};

// For std::allocate_shared of objects made and dropped on every command (the parameter values each connection class
// makes, the connection object itself: a fresh heap block of a large object makes the heap sort its small free blocks
// first, which thousands of regenerations repeat thousands of times): a single object's block (the object with its
// shared count) is recycled; arrays are not.
// Under AddressSanitizer every block goes back to the heap, so a use after the last owner let go is still caught.
template <class T>
struct RecyclingAllocator {
  using value_type = T;
  RecyclingAllocator() = default;
  template <class U>
  RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}

  static constexpr bool kRecycles = sizeof(T) >= sizeof(void*) && alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__
#if defined(__SANITIZE_ADDRESS__)
                                    && false
#endif
      ;

  T* allocate(std::size_t n) {
    if (kRecycles && n == 1) return static_cast<T*>(BlockRecycler<sizeof(T)>::take());
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (kRecycles && n == 1)
      BlockRecycler<sizeof(T)>::give(p);
    else
      ::operator delete(p);
  }
  template <class U>
  bool operator==(const RecyclingAllocator<U>&) const noexcept {
    return true;
  }
};

// A shared object in a recycled block: for the host objects a command makes by the dozen and drops at its end.
template <class T, class... Args>
std::shared_ptr<T> makeRecycled(Args&&... args) {
  return std::allocate_shared<T>(RecyclingAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace com
