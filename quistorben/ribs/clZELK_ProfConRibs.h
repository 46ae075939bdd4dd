#pragma once
// The rib generator: lays out rib stiffeners across one member (a rolled beam with two flanges and a web, or a
// channel). It works out the section's clear height, one rib position along the axis, the automatic gaps and
// length, the rib outline on either side of the web with its corner cuts, and in flat-bar mode makes each rib as a
// flat-bar part welded to the member. In plate mode (no flat-bar section set) it makes no part at all and only
// leaves the outlines and the corner points of the last rib in its members.
//
// The code is split by concern: interface, heights, rib creation and utilities (clZELK_ProfConRibs.cpp), the
// outlines of flanged sections, channels and the corner cuts (…Outlines.cpp), flat-bar ribs (…FlatBar.cpp).
// Nothing here traps a failure: a failing host call ends the operation and reaches the caller.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/geometry/GeometryNames.h"
#include "host/Types.h"

namespace host {
class ZeLMGeometryService;
class ZeLMProfileGeometry;
class ZeLMStructureService;
}  // namespace host

namespace quistorben {

// One vertex of a rib outline: x and y in the outline's local system and the bulge of the segment to the next vertex
// (0 straight, else tan of a quarter of the arc's included angle, positive counter-clockwise).
using RibVertex = std::array<double, 3>;

// The outline of one rib position on one side of the web.
struct RibOutline {
  std::vector<RibVertex> PolyArr;  // closed: the last vertex repeats the first
  Point3 insPt{};                  // origin of the local system, model coordinates
  Vector3 Normal{};                // the rib plane's normal
  Vector3 Direct{};                // the rib's up direction, the local x axis
};

class clZELK_ProfConRibs {
 public:
  // Makes the geometry service, the structure service and the profile reader from the command's service factory.
  clZELK_ProfConRibs();

  // ---- public members, in declaration order ----
  Point3 P1{}, P2{}, P3{}, P4{}, P5{};  // the last rib's outline vertices 0-4, model coordinates
  double GapUp = 0, Length = 0, GapLow = 0, Width = 0, Clearance = 0;
  bool Flat = false;
  std::string SFlat;
  int32_t IDmaster = 0;
  int32_t StifID = 0;  // kept for the caller; no result depends on it
  bool CUp = false, CLow = false;
  bool isGapUpAuto = false, isLengthAuto = false, isGapLowAuto = false;
  uint8_t CornerCutType = 0;  // 0 arcs, 1 straight cuts
  double CornerCutValue = 0;
  bool isCornerCutLow = false, isCornerCutUp = false;
  uint8_t StifPosition = 0;
  uint8_t StifDistType = 0;
  uint8_t SideDist = 0;
  std::shared_ptr<host::ZeLMStructureService> struct_;
  std::shared_ptr<host::ZeLMProfileGeometry> ProfParams;
  Point3 ProfSPoint{}, ProfEPoint{};
  double HeightOut = 0, HeightIn = 0;

  // ---- public operations ----
  // Loads the member, puts its axis end points on the local x axis in model coordinates, computes the heights.
  void SetProfile(int32_t profID);
  void CalculateHeight();
  // Lays out the outlines (the spacing is replaced by the one-element list {0}: one position, at StartD) and makes
  // one rib per chosen position and side.
  void GenerateRibs(int32_t ConnID, double RibTh, double StartD, std::vector<double>& SpaceD, double WeldTh,
                    const std::string& mat);
  // The points' distances along the member axis, turned by SortModifyCol into first value and gaps, followed by
  // the rest of the axis length.
  std::vector<double> PtsToDistOnAxis(const std::vector<Point3>& ColPts);
  // Sorts ascending, then keeps the smallest value followed by the gaps between successive values.
  static void SortModifyCol(std::vector<double>& col);
  void CutByPlane(const Plane4& WcsPlane, int32_t IdObj, int32_t IdCon);
  static void invertPlane(Plane4& plane);
  static void swapVariant(double& Var1, double& Var2);
  // One flat-bar rib from an outline; its part id.
  int32_t GenFlatRib(const std::vector<RibVertex>& PolyArr, double Offset, const Point3& insPt, const Vector3& Normal,
                     const Vector3& Direct, int32_t idk, int32_t pidx);

  // ---- what the last outline step left (read by tests) ----
  std::vector<RibOutline> RibOutlinesA, RibOutlinesB;
  bool flangeCutUp() const { return isFlangeCutUp; }
  bool flangeCutLow() const { return isFlangeCutLow; }
  const Plane4& flangeCutPlaneUp() const { return FlangeCutPlaneUp; }
  const Plane4& flangeCutPlaneLow() const { return FlangeCutPlaneLow; }

  // The rib plane at a distance along the axis, with its up and side directions (planeSet false: position code
  // without a plane).
  struct RibPlane {
    Plane4 plane{};
    Vector3 UpVector{};
    Vector3 SideVector{};
    bool planeSet = false;
  };
  RibPlane GetRibPlane(double distance);
  // One rib from one outline: a flat bar in flat-bar mode, else no part (0); sets P1-P5 either way.
  int32_t CreateRib(const std::vector<RibVertex>& PolyArr, double RibTh, double offset, const Point3& insPt,
                    const Vector3& Direct, const Vector3& Normal, const std::string& mat, double WeldTh, int32_t IdCon,
                    int32_t sideCode);
  void BuildRibOutlines(double& StartD, std::vector<double>& SpaceD, std::vector<RibOutline>& A,
                        std::vector<RibOutline>& B);

 private:
  struct SidePoints;
  void parallelFlanges(const RibPlane& rp, SidePoints& a, SidePoints& b, double& angleUp, double& angleLow);
  // One side of a section with parallel flanges: its web face `web`, the corner cuts turned by `sigma` (+1 side A,
  // -1 side B).
  void parallelSide(const RibPlane& rp, SidePoints& s, const Plane4& web, double sigma);
  void slopedFlanges(const RibPlane& rp, int32_t code, const Plane4& originPlane, SidePoints& a, SidePoints& b,
                     double& angleUp, double& angleLow);
  void slopedChannel(const RibPlane& rp, SidePoints& b, double& angleUp, double& angleLow);
  void parallelChannel(const RibPlane& rp, SidePoints& b, double& angleUp, double& angleLow);
  void cornerCuts(const SidePoints& a, const SidePoints& b, double angleUp, double angleLow, double& upBulge,
                  double& lowBulge, RibOutline& outA, RibOutline& outB) const;

  std::shared_ptr<host::ZeLMGeometryService> geom_;
  bool isFlangeCutUp = false, isFlangeCutLow = false;
  Plane4 FlangeCutPlaneUp{}, FlangeCutPlaneLow{};
  double pi_ = 0;
};

// Slope and slope angle (degrees) of sloped flanges by the section height between the outer flange faces: the
// height rounded to thousandths (halves to even), 0.08 / 4.57 up to 300, else 0.05 / 2.86.
std::pair<double, double> ribFlangeSlopeByHeight(const Plane4& outerLow, const Plane4& outerUp);

}  // namespace quistorben
