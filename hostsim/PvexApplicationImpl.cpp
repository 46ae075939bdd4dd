#include "hostsim/PvexApplicationImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/PvexDocumentImpl.h"
#include "hostsim/PvexPreferenceGroupImpl.h"
#include "platform/com/RecyclingAllocator.h"

namespace hostsim {

PvexApplicationImpl::PvexApplicationImpl(Host* host) : host_(host), doc_(std::make_shared<PvexDocumentImpl>(host)) {}

std::shared_ptr<host::PvexDocument> PvexApplicationImpl::ActiveDocument() { HOSTSIM_CALL(); return doc_; }

std::shared_ptr<host::PvexPreferences> PvexApplicationImpl::Preferences() {
  HOSTSIM_CALL();
  // Asked for at the start of every command (the drivers write a preference): a recycled block.
  return com::makeRecycled<PvexPreferencesImpl>(host_);
}

}  // namespace hostsim
