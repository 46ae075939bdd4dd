/*
 * Reads a member's section and axis, turns finished rib outlines into parts, and holds the plane
 * and distance helpers. SetProfile has to run first, because it fills the axis end points and the
 * clear height that the layout reads. GenerateRibs then lets BuildRibOutlines fill an outline for
 * both sides of the web at each position and passes the chosen ones to CreateRib, which either
 * makes and welds a flat bar or just leaves corner points. Options and results share the object's
 * members, so the caller sets gaps, side and corner cuts beforehand.
 */
#include "quistorben/ribs/clZELK_ProfConRibs.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/vector_helpers.h"
#include "host/ZeLMCoordSystem.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "quistorben/commands/ModuleState.h"

namespace quistorben {

using com::checked;

// The two outer faces look in opposite directions, so their fourth terms add up to the distance
// between them: -150 and -150 give 300. Rounding comes before the comparison, so 300.0004 still
// counts as 300 and takes 0.08, while 300.0006 becomes 300.001 and takes 0.05.
std::pair<double, double> ribFlangeSlopeByHeight(const Plane4& outerLow, const Plane4& outerUp) {
  const double h = std::nearbyint(1000.0 * std::fabs(outerLow[3] + outerUp[3])) / 1000.0;
  return h <= 300 ? std::pair{0.08, 4.57} : std::pair{0.05, 2.86};
}

// The global service factory must be set before construction and stay set while the object is
// used, since later methods ask it again for coordinate systems.
clZELK_ProfConRibs::clZELK_ProfConRibs() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  geom_ = checked(env.NewGeometryService());
  struct_ = checked(env.NewStructureService());
  ProfParams = checked(env.NewProfileGeometry());
  pi_ = 4 * std::atan(1.0);
}

void clZELK_ProfConRibs::SetProfile(int32_t profID) {
  ProfParams->Load(profID, 0);
  ProfSPoint = ProfParams->LocalStartPoint();
  ProfEPoint = ProfParams->LocalEndPoint();
  // Y and z are cleared while the points are still in member coordinates; after the conversion
  // below they would no longer be the offsets from the member's axis.
  ProfSPoint[1] = ProfSPoint[2] = 0;
  ProfEPoint[1] = ProfEPoint[2] = 0;
  ProfSPoint = geom_->MemberToWorld(profID, ProfSPoint, 0);
  ProfEPoint = geom_->MemberToWorld(profID, ProfEPoint, 0);
  CalculateHeight();
}

void clZELK_ProfConRibs::CalculateHeight() {
  const int32_t id = ProfParams->MemberId();
  Point3 a{}, b{}, c{}, d{};
  double vY = 0, vPY = 0, vZ = 0, vPZ = 0;
  struct_->MemberSectionGeometry(id, a, b, c, d, vY, vPY, vZ, vPZ);
  const double s = struct_->MemberScaleFactor(id);
  const double t = struct_->MemberFlangeThickness(id) * s;
  vY *= s;
  vPY *= s;
  vZ *= s;
  vPZ *= s;
  const Plane4 M = geom_->PlaneThroughPoint(ProfParams->LocalFrame(3), ProfParams->LocalFrame(1));
  const int32_t code = struct_->MemberSectionType(id);
  HeightOut = vZ + vPZ;
  // Half the distance from the member's origin plane to side B's flange edge: a quarter of an I-section's width.
  auto quarterWidth = [&] {
    // Plane terms fall as a plane moves along its normal. With the origin plane at 0 and the
    // flange edge at -100, mq is -50 and the result is 50.
    const double m = M[3], w = ProfParams->VPlane(3)[3];
    const double mq = m - std::fabs(m - w) / 2;
    return std::fabs(mq - w);
  };
  if (code == 25) {
    // The flange thickness holds at the quarter point, and a sloped flange is thinner at its tip,
    // so the clear height is taken there. Height 200, thickness 10 and quarter width 50 give 200 -
    // 20 + 14 = 194.
    HeightIn = HeightOut - 2 * t + 2 * (0.14 * quarterWidth());
  } else if (code == 38 || code == 40) {
    const double k = ribFlangeSlopeByHeight(ProfParams->HPlane(0), ProfParams->HPlane(3)).first;
    HeightIn = HeightOut - 2 * t + 2 * (k * quarterWidth());
  } else {
    HeightIn = HeightOut - 2 * t;
  }
}

void clZELK_ProfConRibs::GenerateRibs(int32_t ConnID, double RibTh, double StartD, std::vector<double>& SpaceD,
                                      double WeldTh, const std::string& mat) {
  BuildRibOutlines(StartD, SpaceD, RibOutlinesA, RibOutlinesB);
  const auto n = static_cast<int16_t>(RibOutlinesA.size());
  auto rib = [&](const RibOutline& o, int32_t side) {
    CreateRib(o.PolyArr, RibTh, 0, o.insPt, o.Direct, o.Normal, mat, WeldTh, ConnID, side);
  };
  auto run = [&](std::vector<RibOutline>& outlines, int32_t side, int first, int step) {
    for (int i = first; i < n; i += step) rib(outlines[i], side);
  };
  if (StifDistType == 0) {
    run(RibOutlinesB, -4, 0, 1);
  } else if (StifDistType == 1 && SideDist == 0) {
    run(RibOutlinesA, -2, 0, 1);
  } else if (StifDistType == 1 && SideDist == 1) {
    run(RibOutlinesB, -4, 0, 1);
  } else if (StifDistType == 2 && SideDist == 0) {
    // Sides alternate along the member, and SideDist picks the side of the first position. With a
    // single position the run that starts at index 1 makes nothing.
    run(RibOutlinesA, -2, 0, 2);
    run(RibOutlinesB, -4, 1, 2);
  } else if (StifDistType == 2 && SideDist == 1) {
    run(RibOutlinesA, -2, 1, 2);
    run(RibOutlinesB, -4, 0, 2);
  }
}

int32_t clZELK_ProfConRibs::CreateRib(const std::vector<RibVertex>& PolyArr, double, double offset,
                                      const Point3& insPt, const Vector3& Direct, const Vector3& Normal,
                                      const std::string&, double WeldTh, int32_t IdCon, int32_t sideCode) {
  int32_t part = 0;
  if (!SFlat.empty() && Flat) {
    part = GenFlatRib(PolyArr, offset, insPt, Normal, Direct, IdCon, sideCode - 3);
    // The part joins the connection before the weld that refers to both is created.
    struct_->AddPartToConnection(IdCon, part);
    struct_->CreateWeld(part, ProfParams->MemberId(), 0, WeldTh, IdCon, 0, sideCode - 4);
  } else {
    // Plate mode makes no part; an end cut would be asked for part 0, which the caller never reaches (both gaps 0
    // set no cut flag).
    if (isFlangeCutUp) CutByPlane(FlangeCutPlaneUp, part, IdCon);
    if (isFlangeCutLow) CutByPlane(FlangeCutPlaneLow, part, IdCon);
  }
  std::shared_ptr<host::ZeLMCoordSystem> cs = checked(checked(gMacroEnv)->NewCoordSystem());
  // The corner points are laid out on the axes of IDmaster, not on the outline's own directions,
  // so the caller must set IDmaster before ribs are made.
  const Vector3 u = geom_->MemberToWorld(IDmaster, {0, 0, 1}, -1);
  const Vector3 v = geom_->MemberToWorld(IDmaster, {0, -1, 0}, -1);
  cs->SetFromAxes(insPt, u, v);
  Point3* corners[5] = {&P1, &P2, &P3, &P4, &P5};
  for (int k = 0; k < 5; ++k) {
    if (k >= static_cast<int>(PolyArr.size())) throw com::ComError(9, "The rib outline has fewer than five vertices");
    *corners[k] = cs->ToWorld(PolyArr[k], 0);
  }
  return part;
}

clZELK_ProfConRibs::RibPlane clZELK_ProfConRibs::GetRibPlane(double distance) {
  RibPlane r;
  r.UpVector = geom_->VectorBetween(ProfSPoint, ProfEPoint);
  // UpVector still holds the axis direction here and carries the point to the rib position; the
  // cases below then replace it with the rib's real up direction.
  Point3 p = ProfSPoint;
  movePointByVector(p, r.UpVector, distance);
  switch (StifPosition) {
    case 0:
      r.SideVector = ProfParams->WidthAxis(1);
      r.UpVector = ProfParams->HeightAxis(1);
      r.plane = geom_->PlaneThroughPoint(p, geom_->CrossProduct(r.UpVector, r.SideVector));
      r.planeSet = true;
      break;
    case 1:
      r.SideVector = ProfParams->WidthAxis(1);
      r.UpVector = ProfParams->HeightAxis(2);
      invertVector(r.UpVector);
      r.plane = geom_->PlaneThroughPoint(p, geom_->CrossProduct(r.UpVector, r.SideVector));
      r.planeSet = true;
      break;
    case 2:
      r.SideVector = ProfParams->WidthAxis(1);
      // Here the rib stands square to the member axis, and its up direction follows from the plane
      // normal and the side direction.
      r.plane = geom_->PlaneThroughPoint(p, geom_->VectorBetween(ProfEPoint, ProfSPoint));
      r.UpVector = geom_->CrossProduct(PlaneToVect(r.plane), r.SideVector);
      r.planeSet = true;
      break;
    default:
      break;
  }
  return r;
}

std::vector<double> clZELK_ProfConRibs::PtsToDistOnAxis(const std::vector<Point3>& ColPts) {
  std::shared_ptr<host::ZeLMCoordSystem> cs = checked(checked(gMacroEnv)->NewCoordSystem());
  cs->SetFromAxes(ProfSPoint, geom_->VectorBetween(ProfSPoint, ProfEPoint), ProfParams->HeightAxis(1));
  const Plane4 across = geom_->PlaneThroughPoint(ProfSPoint, ProfParams->WidthAxis(1));
  const Plane4 up = geom_->PlaneThroughPoint(ProfSPoint, ProfParams->HeightAxis(1));
  std::vector<double> out;
  for (const Point3& p : ColPts) {
    // Projecting onto two planes that both contain the axis puts the point on the axis line, so
    // its local x is the distance from the start.
    Point3 q = Project_point(*geom_, *struct_, p, across, ProjectFailure::Stop);
    q = Project_point(*geom_, *struct_, q, up, ProjectFailure::Stop);
    cs->PointToLocal(q, 0);
    out.push_back(q[0]);
  }
  SortModifyCol(out);
  double sum = 0;
  for (double v : out) sum += v;
  // First value plus gaps equals the largest distance. On an axis of 1000, points at 700, 200 and
  // 500 give 200, 300, 200 and then 300. Without points the result is the whole length; a point
  // past the end makes the last value negative.
  out.push_back(distby2Point(ProfSPoint, ProfEPoint) - sum);
  return out;
}

void clZELK_ProfConRibs::SortModifyCol(std::vector<double>& col) {
  const size_t n = col.size();
  if (n < 1) return;
  std::vector<double> a = col;
  col.clear();
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (size_t i = 0; i + 1 < n; ++i) {
      // The strict comparison leaves equal values in place, so the loop ends with duplicates too;
      // they later show up as a gap of 0.
      if (a[i + 1] < a[i]) {
        swapVariant(a[i], a[i + 1]);
        swapped = true;
      }
    }
  }
  col.push_back(a[0]);
  for (size_t i = 1; i < n; ++i) col.push_back(a[i] - a[i - 1]);
}

void clZELK_ProfConRibs::CutByPlane(const Plane4& WcsPlane, int32_t IdObj, int32_t IdCon) {
  // The cut is given in the part's own coordinates, so point and normal are both taken from the
  // converted plane.
  const Plane4 q = geom_->PlaneToMember(IdObj, WcsPlane);
  const Point3 point = geom_->PlanePoint(q);
  const Vector3 normal = PlaneToVect(q);
  struct_->CutPartByPlane(IdObj, point, normal, IdCon);
}

void clZELK_ProfConRibs::invertPlane(Plane4& plane) {
  for (double& v : plane) v = -v;
}

void clZELK_ProfConRibs::swapVariant(double& Var1, double& Var2) { std::swap(Var1, Var2); }

}  // namespace quistorben
