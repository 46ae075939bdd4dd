#include "hostsim/DorvProjectImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Host.h"
#include "hostsim/MemberFits.h"

namespace hostsim {

std::string DorvProjectImpl::DesignCodeName() { HOSTSIM_CALL(); return host_->model().designCode; }

void DorvProjectImpl::PrintLine(const std::string& text) { HOSTSIM_CALL(); host_->printLine(text); }

int32_t DorvProjectImpl::MapObjectId(int32_t id) { HOSTSIM_CALL(); return host_->model().isLive(id) ? id : -1; }

int32_t DorvProjectImpl::MapConnectionId(int32_t id) {
  HOSTSIM_CALL();
  const hostsim::Object* o = host_->model().find(id);
  return o && o->connection ? id : -1;
}

// The member's end moves to the plane; its definition points stay. The call names no connection: the fit belongs
// to the record being regenerated, so the record's next pass replaces it instead of adding another.
void DorvProjectImpl::FitMemberEndToPlane(const host::Point3& point, const host::Point3& normal, int32_t memberId,
                                          int16_t endSelector, int32_t& result) {
  HOSTSIM_CALL();
  EndFitRequest r;
  r.point = point;
  r.normal = normal;
  r.endSelector = endSelector;
  r.kindKey = "ZELM_FITLINE_OBJ";
  r.operation = "FitMemberEndToPlane";
  r.arguments = {point, normal, static_cast<int32_t>(endSelector)};
  AttrGroup g;
  g.values["ZELM_FITLINE_P_ORIGIN"] = {point};
  g.values["ZELM_FITLINE_P_NORMAL"] = {normal};
  r.attributes.groups["ZELM_FITLINE_A_DEFINE"].push_back(std::move(g));
  fitMemberEnd(host_->model(), host_->sectionTable(), memberId, host_->activeRegeneration(), std::move(r));
  result = 0;
}

}  // namespace hostsim
