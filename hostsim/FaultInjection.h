#pragma once
// Fault injection: every host operation the libraries reach counts itself with one line at its start,
//
//   void ZeLMStructureServiceImpl::CreateConnection(...) { HOSTSIM_CALL(); ... }
//
// and while a test has armed a host (`Host::failCallAt(k)`), the k-th counted call fails before it does anything,
// with the error a real host raises for an operation it cannot carry out (E_FAIL, naming the operation). A new
// host operation joins by starting with the same line. The undo marks, the undo command and the savepoints are not
// counted: they are what a command relies on to take a failure back.
namespace hostsim::fault {

// Counts one call of `operation`; throws com::ComError(E_FAIL) when it is the call the armed host is to fail.
void countCall(const char* operation);

}  // namespace hostsim::fault

#define HOSTSIM_CALL() ::hostsim::fault::countCall(__func__)
