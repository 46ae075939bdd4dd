/*
 * Passes prompts to the host and translates coordinates, always by way of the world system. The
 * overload with a normal adds code 4, the object system of that normal, and leaves the other codes
 * to the plain overload, which knows only 0 and 1.
 */
#include "hostsim/PvexUtilityImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Geometry.h"

#include "hostsim/Host.h"
#include "hostsim/PvexDocumentImpl.h"
#include "hostsim/PvexUcsImpl.h"

namespace hostsim {

void PvexUtilityImpl::Prompt(const std::string& text) { HOSTSIM_CALL(); host_->prompt(text); }

// Coordinate systems: 0 world, 1 the active UCS (world when none is active).
host::Point3 PvexUtilityImpl::TranslateCoordinates(const host::Point3& point, int16_t from, int16_t to,
                                                   int16_t displacement) {
  HOSTSIM_CALL();
  if (from < 0 || from > 1 || to < 0 || to > 1)
    throwInvalidArg("coordinate system codes other than 0 (world) and 1 (UCS) are not offered");
  // A displacement is a direction, so the origin of the system is left out.
  const bool direction = displacement != 0;
  const auto ucs = std::dynamic_pointer_cast<PvexUcsImpl>(doc_->ActiveUcs());
  host::Point3 world = point;
  // With no active UCS both steps are skipped and the point comes back unchanged.
  if (from == 1 && ucs) world = ucs->toWorld(point, direction);
  if (to == 1 && ucs) return ucs->toLocal(world, direction);
  return world;
}

host::Point3 PvexUtilityImpl::TranslateCoordinates(const host::Point3& point, int16_t from, int16_t to,
                                                   int16_t displacement, const host::Vector3& normal) {
  HOSTSIM_CALL();
  if (from != 4 && to != 4) return TranslateCoordinates(point, from, to, displacement);
  if (from == 4 && to == 4) return point;
  const geo::Frame ocs = geo::objectFrame(normal);
  const bool direction = displacement != 0;
  if (from == 4) return TranslateCoordinates(ocs.toWorld(point, direction), 0, to, displacement);
  // The reverse order of the case above: first to the world, then into the object system, so 1 to
  // 4 runs as 1 to 0 to 4.
  return ocs.toLocal(TranslateCoordinates(point, from, 0, displacement), direction);
}

}  // namespace hostsim
