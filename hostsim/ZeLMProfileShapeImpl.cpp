/*
 * Answers shape questions by member id without keeping a loaded member: each call takes fresh
 * geometry or binds temporary readers. Highlight is the exception that changes the model.
 */
#include "hostsim/ZeLMProfileShapeImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/ZeLMPartGeometryImpl.h"

namespace hostsim {

int16_t ZeLMProfileShapeImpl::BentState(int32_t id) {
  HOSTSIM_CALL();
  // Has to outlive the geometry reference used in the next statement, which may point into it.
  GeometryScratch scratch;
  return designGeometryOf(host_.model(), host_.sectionTable(), id, scratch).bent ? 1 : 0;
}

void ZeLMProfileShapeImpl::PlanesAtPoint(const host::Point3&, int32_t memberId, host::PlaneSet& hPlanes,
                                         host::PlaneSet& vPlanes) {
  HOSTSIM_CALL();
  // A curved member is read along its chord, so its planes are the same everywhere.
  const MemberGeometry g = memberGeometry(host_.model(), host_.sectionTable(), memberId);
  // Both sets are worked out before either output is written, so a failure up to here leaves the
  // caller's sets alone.
  const host::PlaneSet h = g.hPlanes(), v = g.vPlanes();
  hPlanes = h;
  vPlanes = v;
}

void ZeLMProfileShapeImpl::Highlight(int32_t id, int16_t on) {
  HOSTSIM_CALL();
  host_.model().get(id);
  host_.model().edit(id).highlighted = on != 0;
  host_.notify("[highlight " + std::to_string(id) + (on ? " on]" : " off]"));
}

void ZeLMProfileShapeImpl::IntersectWithPart(int32_t memberId, int32_t partId, std::vector<host::Point3>& points,
                                             std::array<int16_t, 3>& flags, int32_t& loadId) {
  HOSTSIM_CALL();
  ZeLMPartGeometryImpl member(host_), part(host_);
  member.BindId(memberId, 0);
  part.BindId(partId, 0);
  // Works on a copy that starts with the caller's points: new ones are added behind them, and a
  // throw leaves the caller's list unchanged.
  std::vector<host::Point3> found = points;
  const bool meet = part.IntersectWith(member, found);
  points = std::move(found);
  // -1 is true in the COM convention. All three flags get the same answer.
  const int16_t f = meet ? int16_t(-1) : int16_t(0);
  flags = {f, f, f};
  loadId = memberId;
}

}  // namespace hostsim
