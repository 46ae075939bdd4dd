#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/ZeLMConnectionSolver.h"

namespace hostsim {

class Host;
struct MemberGeometry;

// A scripted stand-in for the curved-member solver: tests set its answers, it records every call. Points and
// directions that no test set are answered from the main member's straight geometry.
class ZeLMConnectionSolverImpl : public host::ZeLMConnectionSolver {
 public:
  explicit ZeLMConnectionSolverImpl(Host& host) : host_(host) {}

  bool Solve(int32_t mainId, int32_t secId, int16_t mode, int16_t flag) override;
  void Clear() override;
  void BindConnection(int32_t idc) override { calls.push_back("BindConnection " + std::to_string(idc)); }
  int32_t MainMemberId() override { return mainId_; }
  int32_t SecondaryMemberId() override { return secId_; }
  bool ResolveFlag() override { return resolve_; }
  void SetResolveFlag(bool flag) override { resolve_ = flag; }
  void SetCleatLength(double length) override;
  void SetLegLength2(double length) override;
  void SetMainMemberWidth(double width) override;
  void SetMainHeight(double height) override;
  int16_t GeometryKind() override { return geometryKind; }
  void SetCleatOffsets(int32_t mainId, double width, double offset) override;
  bool CheckCleatSize(double l2, double l1, double radius) override;
  com::Variant ConnectionPoint() override;
  void SetConnectionPoint(const host::Point3& p) override;
  com::Variant SolutionData() override;
  bool SameSide() override { return sameSide; }
  host::Point3 SolvedVector(const std::string& name) override;
  void SetSolvedVector(const std::string& name, const host::Point3& value) override;
  void FitSecondary(int32_t secId, const host::Point3& point, const host::Vector3& normal, int32_t idc) override;
  int16_t SolveMode() override { return mode_; }
  host::PlaneSet SecondaryHPlanes() override;
  host::PlaneSet SecondaryVPlanes() override;

  // ---- script and record ----
  bool solveResult = true;
  bool checkResult = true;
  bool sameSide = true;
  int16_t geometryKind = 0;
  std::map<std::string, host::Point3> vectors;  // scripted answers by name
  std::vector<std::string> calls;               // "Solve 3 4 1 -1", "CheckCleatSize 90 120 10", …
  double cleatLength = 0, legLength2 = 0, mainWidth = 0, mainHeight = 0;
  double cleatWidth = 0, cleatOffset = 0;
  // Scripted secondary plane sets; unset, the secondary member's straight plane sets.
  std::optional<host::PlaneSet> secondaryH, secondaryV;

 private:
  // The scripted plane set, or else the secondary member's own straight planes (none without a live secondary).
  host::PlaneSet secondaryPlanes(const std::optional<host::PlaneSet>& scripted,
                                 host::PlaneSet (MemberGeometry::*planes)() const) const;
  Host& host_;
  int32_t mainId_ = 0, secId_ = 0;
  bool solved_ = false;
  bool resolve_ = false;
  int16_t mode_ = 0;
};

}  // namespace hostsim
