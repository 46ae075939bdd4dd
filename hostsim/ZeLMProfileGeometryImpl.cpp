#include "hostsim/ZeLMProfileGeometryImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Host.h"

namespace hostsim {

const MemberGeometry& ZeLMProfileGeometryImpl::design() const {
  if (id_ == 0) throwFail("the profile reader is not loaded");
  return designGeometryOf(host_.model(), host_.sectionTable(), id_, scratch_);
}

double ZeLMProfileGeometryImpl::Length() {
  if (id_ == 0) throwFail("the profile reader is not loaded");
  return fittedLengthOf(host_.model(), host_.sectionTable(), id_);
}

void ZeLMProfileGeometryImpl::Load(int32_t id, int16_t) {
  HOSTSIM_CALL();
  // Fails for ids that are no member, part or plate.
  designGeometryOf(host_.model(), host_.sectionTable(), id, scratch_);
  id_ = id;
}

host::Vector3 ZeLMProfileGeometryImpl::LocalFrame(int16_t k) {
  HOSTSIM_CALL();
  const MemberGeometry& geo = design();
  switch (k) {
    case 0: return geo.frame.x;
    case 1: return geo.frame.y;
    case 2: return geo.frame.z;
    case 3: return geo.frame.origin;
    default: throwInvalidArg("axis index out of range");
  }
}

}  // namespace hostsim
