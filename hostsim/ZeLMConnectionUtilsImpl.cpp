/*
 * Supplies rounding, the current coordinate system and parameter exchange to connection code. The
 * number of decimals for lengths follows from whether the host's model is in inches, and
 * ToModelLength rounds by that same number.
 */
#include "hostsim/ZeLMConnectionUtilsImpl.h"
#include "hostsim/FaultInjection.h"

#include "host/ZeLMParamSet.h"
#include "hostsim/ConnectionParameters.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/ZeLMCoordSystemImpl.h"
#include "platform/com/vb.h"

namespace hostsim {

double ZeLMConnectionUtilsImpl::Round(double value, int16_t decimals, int16_t) { HOSTSIM_CALL(); return vb::Round(value, decimals); }

double ZeLMConnectionUtilsImpl::ToModelLength(double value, int32_t, int16_t) {
  HOSTSIM_CALL();
  // The value is only rounded, not converted between units; the other two arguments have no
  // effect.
  return vb::Round(value, LengthPrecision());
}

int16_t ZeLMConnectionUtilsImpl::LengthPrecision() { HOSTSIM_CALL(); return common::LengthDecimals(modelIsInch(host_.model())); }

void ZeLMConnectionUtilsImpl::CurrentUcs(std::shared_ptr<host::ZeLMCoordSystem>& ucs) {
  HOSTSIM_CALL();
  // The drawing works in the world system.
  ucs = std::make_shared<ZeLMCoordSystemImpl>();
}

com::ObjectPtr ZeLMConnectionUtilsImpl::ExchangeParameters(int32_t& idc, com::ObjectPtr& set, int16_t dir) {
  HOSTSIM_CALL();
  // A set of another kind becomes a null pointer in this cast and is passed on as such, while the
  // caller still gets its own object back.
  exchangeParameters(host_.model(), idc, std::dynamic_pointer_cast<host::ZeLMParamSet>(set), dir);
  return set;  // the same set comes back
}

}  // namespace hostsim
