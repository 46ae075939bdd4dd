#include "hostsim/DorvProjectImpl.h"

#include "hostsim/Host.h"

namespace hostsim {

std::string DorvProjectImpl::DesignCodeName() { return host_->model().designCode; }

void DorvProjectImpl::PrintLine(const std::string& text) { host_->printLine(text); }

int32_t DorvProjectImpl::MapObjectId(int32_t id) { return host_->model().isLive(id) ? id : -1; }

int32_t DorvProjectImpl::MapConnectionId(int32_t id) {
  const hostsim::Object* o = host_->model().find(id);
  return o && o->connection ? id : -1;
}

// The fit is recorded on the member as a fit-line machining; its definition points stay where they are.
void DorvProjectImpl::FitMemberEndToPlane(const host::Point3& point, const host::Point3& normal, int32_t memberId,
                                          int16_t endSelector, int32_t& result) {
  host_->model().member(memberId);
  if (normal[0] == 0 && normal[1] == 0 && normal[2] == 0) throwInvalidArg("zero plane normal");
  Machining m;
  m.kindKey = "ZELM_FITLINE_OBJ";
  m.operation = "FitMemberEndToPlane";
  m.arguments = {point, normal, static_cast<int32_t>(endSelector)};
  AttrGroup g;
  g.values["ZELM_FITLINE_P_ORIGIN"] = {point};
  g.values["ZELM_FITLINE_P_NORMAL"] = {normal};
  m.attributes.groups["ZELM_FITLINE_A_DEFINE"] = {g};
  host_->model().edit(memberId).machinings.push_back(std::move(m));
  result = 0;
}

}  // namespace hostsim
