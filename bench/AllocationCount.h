#pragma once
// The heap allocations a process makes through operator new, counted by bench/AllocationCount.cpp; a program (or a
// test executable) that links that file gets the counts.
#include <cstddef>

namespace bench {

// Heap allocations made by the process so far (operator new).
std::size_t allocations();
// Bytes asked for by those allocations so far (never reduced by a delete).
std::size_t allocatedBytes();

}  // namespace bench
