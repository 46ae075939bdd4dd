#include "hostsim/FaultInjection.h"

#include "hostsim/Host.h"
#include "platform/com/ComError.h"

namespace hostsim {

namespace {
// The host whose calls are counted: the one a test armed last on this thread (a host lives on one thread).
thread_local Host* tArmed = nullptr;

// Makes `host` (or none) the armed host of this thread, keeping the count of threads with one.
void arm(Host* host) {
  if (!tArmed && host) fault::armedThreads.fetch_add(1, std::memory_order_relaxed);
  else if (tArmed && !host) fault::armedThreads.fetch_sub(1, std::memory_order_relaxed);
  tArmed = host;
}
}  // namespace

void Host::failCallAt(int k) {
  faults_ = {};
  faults_.failAt = k;
  arm(this);
}

void Host::failNextCallOf(const std::string& operation) {
  faults_ = {};
  faults_.failOf = operation;
  arm(this);
}

void Host::stopFaultInjection() {
  faults_.failAt = 0;
  if (tArmed == this) arm(nullptr);
}

void Host::countCall(const char* operation) {
  ++faults_.calls;
  if (faults_.raised) return;
  const bool hit = faults_.failOf.empty() ? faults_.failAt > 0 && faults_.calls == faults_.failAt
                                          : faults_.failOf == operation;
  if (!hit) return;
  faults_.raised = true;
  faults_.operation = operation;
  throw com::ComError(com::E_FAIL, std::string("The host could not carry out ") + operation);
}

void Host::disarm() {
  if (tArmed == this) arm(nullptr);
}

namespace fault {

void countArmedCall(const char* operation) {
  if (tArmed) tArmed->countCall(operation);
}

}  // namespace fault

}  // namespace hostsim
