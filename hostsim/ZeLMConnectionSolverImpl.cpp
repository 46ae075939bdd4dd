/*
 * Answers solver calls from scripted data and logs many of them as text. Solve looks up the script
 * by main id, secondary id and mode, spreads the answer over vectors and checkResult, and sets
 * solved_, without which ConnectionPoint and SolutionData stay empty. SolvedVector prefers a
 * stored vector and falls back on the main member's geometry, as secondaryPlanes does for the
 * secondary member. Stored vectors outlive both Clear and the next Solve, so an answer may stem
 * from an earlier call.
 */
#include "hostsim/ZeLMConnectionSolverImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "platform/com/vb.h"

namespace hostsim {

namespace {
// The record needs CStr's short form: 90.0 is logged as "90", where std::to_string would give
// "90.000000" and no longer match a record such as "CheckCleatSize 90 120 10".
std::string num(double v) { return vb::CStr(v); }

// A scripted setter: the call joins the record with its value, which is kept for the test to read.
void keep(std::vector<std::string>& calls, const char* call, double& field, double value) {
  calls.push_back(std::string(call) + " " + num(value));
  field = value;
}
}  // namespace

bool ZeLMConnectionSolverImpl::Solve(int32_t mainId, int32_t secId, int16_t mode, int16_t flag) {
  HOSTSIM_CALL();
  calls.push_back("Solve " + std::to_string(mainId) + " " + std::to_string(secId) + " " + std::to_string(mode) + " " +
                  std::to_string(flag));
  mainId_ = mainId;
  secId_ = secId;
  mode_ = mode;
  // The flag is logged but is not part of the key. The answer is merged by name: names it does not
  // hold keep the value of an earlier solve or setter, and names it holds overwrite that value.
  if (const auto it = host_.solverAnswers.find({mainId, secId, mode}); it != host_.solverAnswers.end())
    for (const auto& [name, value] : it->second) vectors[name] = value;
  // Without an entry for this key checkResult stays as it was, so a size answer taken over by one
  // solve also serves later unscripted ones.
  if (const auto it = host_.solverCleatSizeAnswers.find({mainId, secId, mode}); it != host_.solverCleatSizeAnswers.end())
    checkResult = it->second;
  // Ids, mode and scripted vectors are taken over even when solveResult is false; only the solved
  // state then reports the failure.
  solved_ = solveResult;
  return solved_;
}

void ZeLMConnectionSolverImpl::Clear() {
  HOSTSIM_CALL();
  calls.push_back("Clear");
  // Id 0 stands for no member, which SolvedVector and secondaryPlanes test for. The mode, the
  // vectors, the setter values and the record itself are kept.
  mainId_ = secId_ = 0;
  solved_ = false;
}

void ZeLMConnectionSolverImpl::SetCleatLength(double length) {
  HOSTSIM_CALL();
  keep(calls, "SetCleatLength", cleatLength, length);
}

void ZeLMConnectionSolverImpl::SetLegLength2(double length) {
  HOSTSIM_CALL();
  keep(calls, "SetLegLength2", legLength2, length);
}

void ZeLMConnectionSolverImpl::SetMainMemberWidth(double width) {
  HOSTSIM_CALL();
  keep(calls, "SetMainMemberWidth", mainWidth, width);
}

void ZeLMConnectionSolverImpl::SetMainHeight(double height) {
  HOSTSIM_CALL();
  keep(calls, "SetMainHeight", mainHeight, height);
}

void ZeLMConnectionSolverImpl::SetCleatOffsets(int32_t mainId, double width, double offset) {
  HOSTSIM_CALL();
  calls.push_back("SetCleatOffsets " + std::to_string(mainId) + " " + num(width) + " " + num(offset));
  cleatWidth = width;
  cleatOffset = offset;
}

bool ZeLMConnectionSolverImpl::CheckCleatSize(double l2, double l1, double radius) {
  HOSTSIM_CALL();
  // The sizes only go into the record; the answer does not depend on them.
  calls.push_back("CheckCleatSize " + num(l2) + " " + num(l1) + " " + num(radius));
  return checkResult;
}

com::Variant ZeLMConnectionSolverImpl::ConnectionPoint() {
  HOSTSIM_CALL();
  // A point stored by SetConnectionPoint does not show here until a Solve has succeeded, though
  // SolvedVector gives it at once.
  if (!solved_) return com::Variant();
  const host::Point3 p = SolvedVector("ConnectionPoint");
  return com::Variant(com::SafeArray::ofDoubles({p[0], p[1], p[2]}));
}

void ZeLMConnectionSolverImpl::SetConnectionPoint(const host::Point3& p) { HOSTSIM_CALL(); SetSolvedVector("ConnectionPoint", p); }

com::Variant ZeLMConnectionSolverImpl::SolutionData() {
  HOSTSIM_CALL();
  if (!solved_) return com::Variant();
  return ConnectionPoint();
}

host::Point3 ZeLMConnectionSolverImpl::SolvedVector(const std::string& name) {
  HOSTSIM_CALL();
  const auto it = vectors.find(name);
  if (it != vectors.end()) return it->second;
  // Without a live main member there is no geometry to fall back on, so the zero vector is given,
  // for axis and direction names too.
  if (mainId_ == 0 || !host_.model().isLive(mainId_)) return {0, 0, 0};
  // Unscripted: the main member's straight geometry at its axis mid point.
  const MemberGeometry g = memberGeometry(host_.model(), host_.sectionTable(), mainId_);
  const host::Point3 mid = geo::scale(geo::add(g.start(), g.end()), 0.5);
  if (name == "AxisX") return g.frame.x;
  if (name == "AxisY") return g.frame.y;
  if (name == "AxisZ") return g.frame.z;
  // The exact axis names are tested before these substrings, and Normal before Direction, so a
  // name holding both gets the y axis. Any other name gets the mid point: an axis from (0,0,0) to
  // (6000,0,0) gives (3000,0,0).
  if (name.find("Normal") != std::string::npos) return g.frame.y;
  if (name.find("Direction") != std::string::npos) return g.frame.x;
  return mid;
}

void ZeLMConnectionSolverImpl::SetSolvedVector(const std::string& name, const host::Point3& value) {
  HOSTSIM_CALL();
  calls.push_back("Set" + name);
  vectors[name] = value;
}

void ZeLMConnectionSolverImpl::FitSecondary(int32_t secId, const host::Point3&, const host::Vector3&, int32_t idc) {
  HOSTSIM_CALL();
  calls.push_back("FitSecondary " + std::to_string(secId) + " " + std::to_string(idc));
}

host::PlaneSet ZeLMConnectionSolverImpl::secondaryPlanes(const std::optional<host::PlaneSet>& scripted,
                                                          host::PlaneSet (MemberGeometry::*planes)() const) const {
  // A scripted set wins even when it holds no planes; only an unset optional leads on to the
  // member's geometry. The member pointer lets the H and V queries share this order of choice.
  if (scripted) return *scripted;
  if (secId_ == 0 || !host_.model().isLive(secId_)) return {};
  return (memberGeometry(host_.model(), host_.sectionTable(), secId_).*planes)();
}

host::PlaneSet ZeLMConnectionSolverImpl::SecondaryHPlanes() {
  HOSTSIM_CALL();
  return secondaryPlanes(secondaryH, &MemberGeometry::hPlanes);
}

host::PlaneSet ZeLMConnectionSolverImpl::SecondaryVPlanes() {
  HOSTSIM_CALL();
  return secondaryPlanes(secondaryV, &MemberGeometry::vPlanes);
}

}  // namespace hostsim
