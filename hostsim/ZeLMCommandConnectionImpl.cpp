/*
 * Gives a running command access to the host's shared command record: its connection, members,
 * copy source, state and result. The accessors keep no data of their own, so a change to the
 * record shows at the next call. Only the angle calculation goes on to the model, for the members'
 * end points.
 */
#include "hostsim/ZeLMCommandConnectionImpl.h"
#include "hostsim/FaultInjection.h"

#include <cmath>
#include <utility>

#include "hostsim/Host.h"
#include "hostsim/ZeLMServiceFactoryImpl.h"

namespace hostsim {

void ZeLMCommandResultImpl::SetConnectionId(int32_t idc) { HOSTSIM_CALL(); host_->command.resultConnectionId = idc; }
int32_t ZeLMCommandResultImpl::ConnectionId() { HOSTSIM_CALL(); return host_->command.resultConnectionId; }

int32_t ZeLMCommandConnectionImpl::ConnectionId() { HOSTSIM_CALL(); return host_->command.connectionId; }

void ZeLMCommandConnectionImpl::CopyId(int32_t& out) { HOSTSIM_CALL(); out = host_->command.copyId; }

int32_t ZeLMCommandConnectionImpl::MemberId(int32_t index) {
  HOSTSIM_CALL();
  const auto& m = host_->command.members;
  if (index < 0 || index >= static_cast<int32_t>(m.size())) throwInvalidArg("no command member " + std::to_string(index));
  return m[static_cast<std::size_t>(index)];
}

int32_t ZeLMCommandConnectionImpl::ReferenceId(int32_t index) {
  HOSTSIM_CALL();
  if (index != 0) throwInvalidArg("no reference member " + std::to_string(index));
  return host_->command.referenceId;
}

namespace {

// A member's definition points: a rolled member's, or those of a member built from plates (its record).
std::pair<Point3, Point3> axisOf(const Model& model, int32_t id) {
  // Built-up objects are tested first, as their axis comes from their own record and not from a
  // member record.
  const Object& o = model.get(id);
  if (o.builtUp) return {o.builtUp->start, o.builtUp->end};
  const MemberRecord& m = model.member(id);
  return {m.start, m.end};
}

}  // namespace

// Angle in radians between the two start-to-end directions, from 0 to pi, so swapping one member's
// ends changes it. Axes (2,0,0) and (-3,0,0) give uv = -6 and uu * vv = 36, so c = -1 and the
// result is pi.
double ZeLMCommandConnectionImpl::MemberAngle(int32_t memberId, int32_t referenceId) {
  HOSTSIM_CALL();
  const auto [aStart, aEnd] = axisOf(host_->model(), memberId);
  const auto [bStart, bEnd] = axisOf(host_->model(), referenceId);
  double u[3], v[3], uu = 0, vv = 0, uv = 0;
  for (int k = 0; k < 3; ++k) {
    u[k] = aEnd[k] - aStart[k];
    v[k] = bEnd[k] - bStart[k];
    uu += u[k] * u[k];
    vv += v[k] * v[k];
    uv += u[k] * v[k];
  }
  if (uu == 0 || vv == 0) throwInvalidArg("member of zero length");
  const double c = uv / std::sqrt(uu * vv);
  // Rounding can push c just past 1 or -1 for parallel members, where acos would return NaN.
  return std::acos(c > 1 ? 1 : (c < -1 ? -1 : c));
}

std::shared_ptr<host::ZeLMStructureService> ZeLMCommandConnectionImpl::Structure() {
  HOSTSIM_CALL();
  return factory_->NewStructureService();
}

void ZeLMCommandConnectionImpl::SetState(int16_t state) { HOSTSIM_CALL(); host_->command.state = state; }

std::shared_ptr<host::ZeLMCommandResult> ZeLMCommandConnectionImpl::Result() {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMCommandResultImpl>(host_);
}

void ZeLMCommandConnectionImpl::CopySource(int32_t& sourceConnection, std::vector<int32_t>& members) {
  HOSTSIM_CALL();
  const CommandConnectionData& c = host_->command;
  // Once currentCopy is past the last copy, or with no copies at all, the command's own connection
  // and members are the source.
  if (c.currentCopy < c.copies.size()) {
    const CopyTarget& t = c.copies[c.currentCopy];
    sourceConnection = t.source;
    // Master and slave always lead the list: master 5, slave 7 and rest {9} give {5, 7, 9}.
    members = {t.master, t.slave};
    members.insert(members.end(), t.rest.begin(), t.rest.end());
    return;
  }
  sourceConnection = c.connectionId;
  members = c.members;
}

}  // namespace hostsim
