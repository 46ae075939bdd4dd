#pragma once
// Fault injection: every host operation the libraries reach counts itself with one line at its start,
//
//   void ZeLMStructureServiceImpl::CreateConnection(...) { HOSTSIM_CALL(); ... }
//
// and while a test has armed a host (`Host::failCallAt(k)`), the k-th counted call fails before it does anything,
// with the error a real host raises for an operation it cannot carry out (E_FAIL, naming the operation). A new
// host operation joins by starting with the same line. The undo marks, the undo command and the savepoints are not
// counted: they are what a command relies on to take a failure back.
#include <atomic>

namespace hostsim::fault {

// How many threads have an armed host. Every host operation counts itself, so while no test has armed a host (the
// normal case) a count is one load and a compare, made where the operation starts.
inline std::atomic<int> armedThreads{0};

// Counts one call on this thread's armed host; throws com::ComError(E_FAIL) when it is the call to fail.
void countArmedCall(const char* operation);

// Counts one call of `operation`; throws com::ComError(E_FAIL) when it is the call the armed host is to fail.
inline void countCall(const char* operation) {
  if (armedThreads.load(std::memory_order_relaxed) != 0)
    countArmedCall(operation);
}

}  // namespace hostsim::fault

#define HOSTSIM_CALL() ::hostsim::fault::countCall(__func__)
