/*
 * Runs the passes of one connection's regeneration. Begin notes where the model stands, StartPass
 * clears generated objects before each pass, and Finish closes the session.
 */
#include "hostsim/ZeLMRegenSessionImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Host.h"
#include "hostsim/ZeLMStructureServiceImpl.h"

namespace hostsim {

bool ZeLMRegenSessionImpl::Begin(int32_t idc, int32_t code) {
  HOSTSIM_CALL();
  host_.model().connection(idc);  // fails for anything but a live connection record
  idc_ = idc;
  code_ = code;
  begun_ = true;
  finished_ = false;
  beginLastId_ = host_.model().lastId();
  beginSerial_ = host_.model().lastMachiningSerial();
  // Works only when a shared_ptr owns the session. The host's weak reference does not keep it
  // alive.
  host_.activeSession = weak_from_this();
  host_.begins.emplace_back(idc, code);
  // The session's own counter goes first, so one refused Begin never uses up both counters.
  if (refuseNextBegins > 0) {
    --refuseNextBegins;
    return false;
  }
  if (host_.refuseNextBegins > 0) {
    --host_.refuseNextBegins;
    return false;
  }
  return true;
}

void ZeLMRegenSessionImpl::StartPass(int32_t idc) {
  HOSTSIM_CALL();
  host_.model().connection(idc);
  // Tested before anything is cleared: the 16th pass still runs, and the 17th call throws with the
  // record untouched.
  if (passes_ >= kMaxPasses) throwFail("the regeneration did not settle within 16 passes");
  ++passes_;
  if (begun_ && idc == idc_)
    clearGenerated(host_.model(), idc, GeneratedSince{beginLastId_, beginSerial_});
  else
    clearGenerated(host_.model(), idc);
  ConnectionRecord& rec = host_.model().editConnection(idc);
  // Each pass collects its members anew.
  rec.members.clear();
  ++rec.passes;
}

void ZeLMRegenSessionImpl::Finish() {
  HOSTSIM_CALL();
  begun_ = false;
  finished_ = true;
}

int32_t ZeLMRegenSessionImpl::PassItemId(int32_t) { HOSTSIM_CALL(); return idc_; }

}  // namespace hostsim
