/*
 * Works out the acute angle between a beam's axis and a column's web normal, seen along the
 * column's axis. Setup keeps only the two member ids, and Angle reads both frames from the model
 * at each call, so it follows later changes of the members; calling it before Setup fails.
 */
#include "hostsim/ZeLMAngleCalculatorImpl.h"
#include "hostsim/FaultInjection.h"

#include <algorithm>

#include "host/ZeLMPartGeometry.h"
#include "hostsim/BuiltUpMembers.h"
#include "hostsim/Geometry.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "platform/com/ComError.h"

namespace hostsim {

void ZeLMAngleCalculatorImpl::Setup(const std::shared_ptr<host::ZeLMPartGeometry>& column,
                                    const std::shared_ptr<host::ZeLMPartGeometry>& beam, com::Variant& status) {
  HOSTSIM_CALL();
  column_ = com::checked(column)->MemberId();
  beam_ = com::checked(beam)->MemberId();
  status = com::Variant(int16_t{0});
}

double ZeLMAngleCalculatorImpl::Angle() {
  HOSTSIM_CALL();
  if (column_ == 0 || beam_ == 0) throw com::ComError(com::E_FAIL, "angle calculator not set up");
  // An angle set on the host replaces the computed one, but only once Setup has given both ids.
  if (host_.angleCalculator.angle) return *host_.angleCalculator.angle;
  const Model& model = host_.model();
  const geo::Frame c = memberGeometry(model, host_.sectionTable(), answeringMember(model, column_)).frame;
  const geo::Frame b = memberGeometry(model, host_.sectionTable(), answeringMember(model, beam_)).frame;
  // In the plane normal to the column's axis: the beam's axis against the web normal (the column's y), acute.
  const host::Plane4 plan{c.x[0], c.x[1], c.x[2], 0};
  const host::Point3 v = geo::projectOnPlane(b.x, plan);
  // A beam parallel to the column leaves no direction in this plane to measure.
  if (geo::norm(v) < 1e-12) return 0;
  const double a = geo::angleBetween(v, c.y);
  // The beam's two directions count the same: 2.0 radians folds to about 1.14.
  return std::min(a, geo::kPi - a);
}

void ZeLMAngleCalculatorImpl::TestA(bool& result) { HOSTSIM_CALL(); result = host_.angleCalculator.testA; }
void ZeLMAngleCalculatorImpl::TestB(bool& result) { HOSTSIM_CALL(); result = host_.angleCalculator.testB; }
void ZeLMAngleCalculatorImpl::TestC(bool& result) { HOSTSIM_CALL(); result = host_.angleCalculator.testC; }

}  // namespace hostsim
