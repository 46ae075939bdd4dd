// Counted allocations: how many heap blocks a regeneration asks for is a measure of its own, steadier than time;
// the bytes they ask for show a cost that grows faster than the input without timing anything (tests use that).
// The replaced operators live in a file of their own, compiled apart from the rest (see CMakeLists.txt): where the
// compiler sees `free` in a delete beside a `new` it inlined, it takes the pair for a mismatch and warns.
#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/AllocationCount.h"

namespace {
std::atomic<std::size_t> gAllocations{0};
std::atomic<std::size_t> gAllocatedBytes{0};
}  // namespace

std::size_t bench::allocations() { return gAllocations.load(std::memory_order_relaxed); }
std::size_t bench::allocatedBytes() { return gAllocatedBytes.load(std::memory_order_relaxed); }

void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  gAllocatedBytes.fetch_add(n, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
// The no-throw forms too: a library that asks for one would otherwise get the runtime's own block, which the delete
// above would give back to `free`.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return operator new(n);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
