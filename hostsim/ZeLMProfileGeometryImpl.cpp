/*
 * Loads a member into the reader and takes its fitted length and local axes from there.
 */
#include "hostsim/ZeLMProfileGeometryImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Host.h"

namespace hostsim {

double ZeLMProfileGeometryImpl::Length() { return reader_.fittedLength(); }

void ZeLMProfileGeometryImpl::Load(int32_t id, int16_t) {
  HOSTSIM_CALL();
  // The id is loaded as given, without first looking for a built-up record that answers for it.
  reader_.load(id);
}

host::Vector3 ZeLMProfileGeometryImpl::LocalFrame(int16_t k) {
  HOSTSIM_CALL();
  return reader_.axis(k);
}

}  // namespace hostsim
