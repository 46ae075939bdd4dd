#pragma once
// The host's solver for curved member pairs. After Solve it answers a frame, points, normals and directions by name;
// a value given to a setter is what later reads return.
#include <cstdint>
#include <string>

#include "host/Types.h"
#include "platform/com/Object.h"
#include "platform/com/Variant.h"

namespace host {

class COM_INTERFACE ZeLMConnectionSolver : public virtual com::Object {
 public:
  // Non-zero when the pair is solved.
  virtual bool Solve(int32_t mainId, int32_t secId, int16_t mode, int16_t flag) = 0;
  virtual void Clear() = 0;
  // Binds the solver to the connection record being regenerated.
  virtual void BindConnection(int32_t idc) = 0;
  virtual int32_t MainMemberId() = 0;
  virtual int32_t SecondaryMemberId() = 0;
  virtual bool ResolveFlag() = 0;
  virtual void SetResolveFlag(bool flag) = 0;
  virtual void SetCleatLength(double length) = 0;
  virtual void SetLegLength2(double length) = 0;
  virtual void SetMainMemberWidth(double width) = 0;
  // How the solved contact is described: 1 by corner points of the two members, any other value by a point and two
  // directions.
  virtual int16_t GeometryKind() = 0;
  // The main member's height across its outer faces, as a generator measured it; recorded.
  virtual void SetMainHeight(double height) = 0;
  // The cleats' section width and their signed offset from the secondary member's axis; recorded.
  virtual void SetCleatOffsets(int32_t mainId, double width, double offset) = 0;
  // (second leg, first leg, bend radius): True when such a cleat fits the solved pair.
  virtual bool CheckCleatSize(double l2, double l1, double radius) = 0;
  // Empty when there is no solution.
  virtual com::Variant ConnectionPoint() = 0;
  virtual void SetConnectionPoint(const Point3& p) = 0;
  virtual com::Variant SolutionData() = 0;
  virtual bool SameSide() = 0;
  // A solved point or direction by its name ("CounterPoint", "FitNormal", "MainLeftLegPoint1", …).
  virtual Point3 SolvedVector(const std::string& name) = 0;
  virtual void SetSolvedVector(const std::string& name, const Point3& value) = 0;
  virtual void FitSecondary(int32_t secId, const Point3& point, const Vector3& normal, int32_t idc) = 0;
  // The mode of the last Solve (1 up/down, 2 left/right); 0 before any.
  virtual int16_t SolveMode() = 0;
  // The secondary member's plane sets at the connection, laid out as the structure service's member plane sets.
  virtual PlaneSet SecondaryHPlanes() = 0;
  virtual PlaneSet SecondaryVPlanes() = 0;

  // Named reads and writes.
  void LegLength(double v) { SetCleatLength(v); }
  void CleatLength(double v) { SetCleatLength(v); }
  void CleatLength1(double v) { SetCleatLength(v); }
  void Length1(double v) { SetCleatLength(v); }
  void SetLegLength1(double v) { SetCleatLength(v); }
  void SecondLegLength(double v) { SetLegLength2(v); }
  void SecondCleatLength(double v) { SetLegLength2(v); }
  void CleatLength2(double v) { SetLegLength2(v); }
  void Length2(double v) { SetLegLength2(v); }
  void SetMainWidth(double w) { SetMainMemberWidth(w); }
  bool CheckCleat(double l2, double l1, double r) { return CheckCleatSize(l2, l1, r); }
  bool CheckCleatSizes(double l1, double l2, double r) { return CheckCleatSize(l2, l1, r); }
  bool CheckLegs(double l1, double l2, double r) { return CheckCleatSize(l2, l1, r); }
  com::Variant SolvedPoints() { return SolutionData(); }
  Point3 ReferencePoint() { return SolvedVector("ReferencePoint"); }
  Point3 CounterPoint() { return SolvedVector("CounterPoint"); }
  void SetCounterPoint(const Point3& p) { SetSolvedVector("CounterPoint", p); }
  Vector3 OffsetDirection() { return SolvedVector("OffsetDirection"); }
  Vector3 FitNormal() { return SolvedVector("FitNormal"); }
  Vector3 MainFaceNormal() { return SolvedVector("MainFaceNormal"); }
  Point3 MainFacePoint() { return SolvedVector("MainFacePoint"); }
  Vector3 RightFaceNormal() { return SolvedVector("RightFaceNormal"); }
  Vector3 LeftFaceNormal() { return SolvedVector("LeftFaceNormal"); }
  Point3 LevelPoint2() { return SolvedVector("LevelPoint2"); }
  Point3 LevelPoint3() { return SolvedVector("LevelPoint3"); }
  Vector3 MainLeftLegNormal() { return SolvedVector("MainLeftLegNormal"); }
  Vector3 MainRightLegNormal() { return SolvedVector("MainRightLegNormal"); }
  Point3 MainLeftLegPoint1() { return SolvedVector("MainLeftLegPoint1"); }
  Point3 MainLeftLegPoint2() { return SolvedVector("MainLeftLegPoint2"); }
  Point3 MainRightLegPoint1() { return SolvedVector("MainRightLegPoint1"); }
  Point3 MainRightLegPoint2() { return SolvedVector("MainRightLegPoint2"); }
  Vector3 MainLeftLegWidthDirection() { return SolvedVector("MainLeftLegWidthDirection"); }
  Vector3 MainRightLegWidthDirection() { return SolvedVector("MainRightLegWidthDirection"); }
  Vector3 SecondaryLeftLegNormal() { return SolvedVector("SecondaryLeftLegNormal"); }
  Vector3 SecondaryRightLegNormal() { return SolvedVector("SecondaryRightLegNormal"); }
  Vector3 SecondaryLeftLegDirection() { return SolvedVector("SecondaryLeftLegDirection"); }
  Vector3 SecondaryRightLegDirection() { return SolvedVector("SecondaryRightLegDirection"); }
  Point3 SecondaryLeftLegPoint1() { return SolvedVector("SecondaryLeftLegPoint1"); }
  Point3 SecondaryLeftLegPoint2() { return SolvedVector("SecondaryLeftLegPoint2"); }
  Point3 SecondaryRightLegPoint1() { return SolvedVector("SecondaryRightLegPoint1"); }
  Point3 SecondaryRightLegPoint2() { return SolvedVector("SecondaryRightLegPoint2"); }
  Vector3 SecondaryLeftLegWidthDirection() { return SolvedVector("SecondaryLeftLegWidthDirection"); }
  Vector3 SecondaryRightLegWidthDirection() { return SolvedVector("SecondaryRightLegWidthDirection"); }

  // The names of the beam-to-column solver: the frame of the solved pair and the two sides' results (side A the
  // first cleat of a pair, side B the second), all read and written through the one named store.
  bool Initialized() { return ResolveFlag(); }
  void SetInitialized(bool v) { SetResolveFlag(v); }
  void SetConnectionId(int32_t idc) { BindConnection(idc); }
  void SetCleatPlacement(int32_t mainId, double width, double offset) { SetCleatOffsets(mainId, width, offset); }
  void CutSecondaryAtPlane(int32_t secId, const Point3& point, const Vector3& normal, int32_t idc) {
    FitSecondary(secId, point, normal, idc);
  }
  Vector3 AxisX() { return SolvedVector("AxisX"); }
  Vector3 AxisY() { return SolvedVector("AxisY"); }
  Vector3 AxisZ() { return SolvedVector("AxisZ"); }
  Point3 ConnectionPointA() { return SolvedVector("ConnectionPoint"); }
  Point3 ConnectionPointB() { return SolvedVector("ConnectionPointB"); }
  void SetConnectionPointB(const Point3& p) { SetSolvedVector("ConnectionPointB", p); }
  Vector3 MainNormalA() { return SolvedVector("MainNormalA"); }
  Vector3 MainNormalB() { return SolvedVector("MainNormalB"); }
  void SetMainNormalA(const Vector3& v) { SetSolvedVector("MainNormalA", v); }
  void SetMainNormalB(const Vector3& v) { SetSolvedVector("MainNormalB", v); }
  Vector3 SecondaryNormalA() { return SolvedVector("SecondaryNormalA"); }
  Vector3 SecondaryNormalB() { return SolvedVector("SecondaryNormalB"); }
  void SetSecondaryNormalA(const Vector3& v) { SetSolvedVector("SecondaryNormalA", v); }
  void SetSecondaryNormalB(const Vector3& v) { SetSolvedVector("SecondaryNormalB", v); }
  Vector3 MainTangentA() { return SolvedVector("MainTangentA"); }
  Vector3 MainTangentB() { return SolvedVector("MainTangentB"); }
  Vector3 SecondaryTangentA() { return SolvedVector("SecondaryTangentA"); }
  Vector3 SecondaryTangentB() { return SolvedVector("SecondaryTangentB"); }
  Vector3 MainCrossA() { return SolvedVector("MainCrossA"); }
  Vector3 MainCrossB() { return SolvedVector("MainCrossB"); }
  Point3 MainPoint1A() { return SolvedVector("MainPoint1A"); }
  Point3 MainPoint2A() { return SolvedVector("MainPoint2A"); }
  Point3 MainPoint1B() { return SolvedVector("MainPoint1B"); }
  Point3 MainPoint2B() { return SolvedVector("MainPoint2B"); }
  Point3 SecondaryPoint1A() { return SolvedVector("SecondaryPoint1A"); }
  Point3 SecondaryPoint2A() { return SolvedVector("SecondaryPoint2A"); }
  Point3 SecondaryPoint1B() { return SolvedVector("SecondaryPoint1B"); }
  Point3 SecondaryPoint2B() { return SolvedVector("SecondaryPoint2B"); }
};

}  // namespace host
