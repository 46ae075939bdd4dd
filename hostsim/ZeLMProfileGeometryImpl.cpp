#include "hostsim/ZeLMProfileGeometryImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Host.h"

namespace hostsim {

double ZeLMProfileGeometryImpl::Length() { return reader_.fittedLength(); }

void ZeLMProfileGeometryImpl::Load(int32_t id, int16_t) {
  HOSTSIM_CALL();
  reader_.load(id);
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
