// Cleats and welds where a member is curved: the folded cleat of one side and the four-point fallback weld from the
// curved-member solver's results, the cleat's opening angle, and the face search for cleat positions.
#include <cmath>

#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMProfileShape.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bbw/bbw_support.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/geometry/curved_cleats.h"
#include "tarnovell/commands/ModuleState.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;
using namespace bbw;

// Builds the folded cleat from results that ConObj must already hold, taking the right-hand set
// for type 4 and the left-hand set for type 3; other types give 0. Steps run under ResumeNext, so
// a failed one leaves its starting value in place and the building goes on.
int32_t clZELM_ConAngBBW::addCleatForBentProfile(const std::string& SecType, double /*Plen*/,
                                                 const std::string& /*mtr*/, int32_t /*IDM*/, int32_t /*IDS*/,
                                                 int16_t PositionType) {
  if (PositionType != 3 && PositionType != 4) return 0;
  const bool right = PositionType == 4;
  // Takes the names of both sides and reads the one that fits, so the steps below are written once
  // for left and right. The names must be given in the order left, right.
  const auto solved = [&](const char* leftName, const char* rightName) {
    return ConObj->SolvedVector(right ? rightName : leftName);
  };
  com::ResumeNext rn;
  std::shared_ptr<host::ZeLMSectionCatalogue> cat;
  rn.get(cat, [] { return checked(gMacroEnv)->NewSectionCatalogue(); });
  rn([&] { checked(cat)->SelectByName(SecType); });
  double opening = 0;
  rn.get(opening, [&] {
    return CountOptimalAngle(solved("MainLeftLegPoint1", "MainRightLegPoint1"),
                             solved("SecondaryLeftLegPoint1", "SecondaryRightLegPoint1"),
                             solved("MainLeftLegPoint2", "MainRightLegPoint2"),
                             solved("SecondaryLeftLegPoint2", "SecondaryRightLegPoint2"),
                             solved("LeftFaceNormal", "RightFaceNormal"),
                             solved("SecondaryLeftLegDirection", "SecondaryRightLegDirection"));
  });
  Point3 O{};
  Vector3 X{};
  rn.get(O, [&] { return solved("ConnectionPoint", "CounterPoint"); });
  rn.get(X, [&] { return solved("SecondaryLeftLegNormal", "SecondaryRightLegNormal"); });
  double half = 0;
  rn.get(half, [&] { return checked(cat)->ScaleFactor() * cat->Height() / 2; });
  // The point moves half the scaled section height along the secondary leg's normal, as
  // CreateCleat does along S for its bent plate.
  movePointByVector(O, X, half);
  Vector3 S{};
  rn.get(S, [&] { return solved("SecondaryLeftLegDirection", "SecondaryRightLegDirection"); });
  // The angle starts at 90 degrees, so if it cannot be measured the second branch below is taken
  // and S keeps its direction.
  double len2 = 0, angle = Pi / 2;
  rn.get(len2, [&] { return cttxtLen2Ang->NumericValue(); });
  rn.get(angle, [&] { return geom->AngleBetween(S, solved("MainLeftLegNormal", "MainRightLegNormal")); });
  // O goes to the tip of the second leg, and S must then point back from there. With len2 at 80
  // and an angle of 60 degrees, O moves 80 along S and S is reversed; at 120 degrees O moves 80
  // against S, which already points back. Exactly 90 goes with the second case.
  if (angle < Pi / 2) {
    movePointByVector(O, S, len2);
    invertVector(S);
  } else {
    movePointByVector(O, S, -len2);
  }
  int32_t id = 0;
  rn.get(id, [&] {
    return struct_->CreateFoldedAngle(SecType, O, X, S, ctLenAng->NumericValue(), len2, cttxtRAng->NumericValue(),
                                      opening, FamilyIdOf(ctcboProfileFamily), ctMaterial->Value().toString(), "",
                                      right ? 2 : 3);
  });
  rn([&] { struct_->AddPartToConnection(idc, id); });
  return id;
}

// Main and secondary points alternate in the argument list. All four have the same type, so the
// compiler does not notice when two are exchanged.
double clZELM_ConAngBBW::CountOptimalAngle(const Point3& MP1, const Point3& SP1, const Point3& MP2,
                                           const Point3& SP2, const Vector3& TanM, const Vector3& TanS) {
  return tarnovell::CountOptimalAngle(*geom, MP1, SP1, MP2, SP2, TanM, TanS, 0.0);
}

// Lays a four-point weld along one leg of the cleat, taken from the solver's results for the
// chosen member and side. There is no ResumeNext here, so an exception from a lookup reaches the
// caller before a weld is created.
void clZELM_ConAngBBW::WeldForBentType(int32_t ID1, int32_t ID2, int32_t WeldType, double WeldTic, int32_t ConID,
                                       int16_t NegativeWeld, int16_t MasterWeld, int32_t WeldMark,
                                       int32_t PartIndex) {
  double d = 0;
  {
    std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(checked(gMacroEnv)->NewSectionCatalogue());
    cat->SelectByName(ctTypAng->Value().toString());
    d = cat->ScaleFactor() * cat->Width() / 2;
  }
  const std::string side = NegativeWeld != 0 ? "Right" : "Left";
  const std::string member = MasterWeld != 0 ? "Main" : "Secondary";
  const Vector3 R = ConObj->SolvedVector(member + side + "LegNormal");
  const Vector3 W = ConObj->SolvedVector(member + side + "LegWidthDirection");
  const Point3 A = ConObj->SolvedVector(member + side + "LegPoint2");
  const Point3 B = ConObj->SolvedVector(member + side + "LegPoint1");
  // The corners lie half the scaled section width to either side of the leg's two points. They run
  // round the rectangle, +d and -d at A, then -d and +d at B; the same sign order at both ends
  // would make the outline cross itself. A width of 100 gives d = 50.
  Point3 P1 = A, P2 = A, P3 = B, P4 = B;
  movePointByVector(P1, W, d);
  movePointByVector(P2, W, -d);
  movePointByVector(P3, W, -d);
  movePointByVector(P4, W, d);
  struct_->CreateWeldByPoints(ID1, ID2, P1, P2, P3, P4, R, WeldType, WeldTic, ConID, WeldMark, PartIndex + 4);
}

// ---- position search ----

namespace {

// With the origin as the first point, b and c act as directions and the result is perpendicular to
// both. Parallel directions define no plane.
Vector3 planeNormalThrough(host::ZeLMGeometryService& geom, const Point3& a, const Point3& b, const Point3& c) {
  return normalOf(geom.PlaneThroughThreePoints(a, b, c));
}

}  // namespace

// Looks through the four h planes and then the four v planes for those that hold the point to
// within 1e-10. The last match wins, so on an edge shared by both sets the v plane gives the
// normal. Without a match Perpendicular keeps the value the caller passed in. Tangent is
// perpendicular to the normals of the first plane of each set.
void clZELM_ConAngBBW::DefinePerpendicularAndTangent(const Point3& Point, int32_t IdProfile, Vector3& Perpendicular,
                                                     Vector3& Tangent) {
  std::shared_ptr<host::ZeLMProfileShape> shape = checked(checked(gMacroEnv)->NewProfileShape());
  PlaneSet h, v;
  shape->LocalPlanesAt(Point, IdProfile, h, v);
  for (const PlaneSet* set : {&h, &v})
    for (int j = 0; j < 4; ++j)
      if (std::fabs(geom->PointPlaneDistance(set->plane(j), Point)) < 1e-10) Perpendicular = normalOf(set->plane(j));
  Tangent = planeNormalThrough(*geom, {0, 0, 0}, normalOf(v.plane(0)), normalOf(h.plane(0)));
}

// Checks whether points at the given distance can be found along the member, and changes RetVector
// only when the first search does not give exactly two points and the second gives at least two.
// DefineProfilePosition passes the same frame entry as PerVector and RetVector, so RetVector must
// not be written before the first search has read PerVector.
void clZELM_ConAngBBW::CheckTangular(const Point3& Point1, const Point3& Point2, int32_t IdProfile, double Dist,
                                     double /*Tolerance*/, const Vector3& PerVector, const Vector3& ZVector,
                                     const Vector3& HelpVector, const Vector3& Vector, Vector3& RetVector) {
  Vector3 V = Vector;
  // The sign of the incoming direction is arbitrary, so V is turned to within 90 degrees of the
  // line between the two points before the search.
  if (geom->AngleBetween(V, geom->VectorBetween(Point2, Point1)) > Pi / 2) invertVector(V);
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(checked(gMacroEnv)->NewSectionCatalogue());
  std::vector<Point3> found;
  if (!cat->FindPointsAtDistance(IdProfile, V, PerVector, Point1, found, Dist, -1)) return;
  if (found.size() == 2) return;
  found.clear();
  if (!cat->FindPointsAtDistanceEx(IdProfile, Point1, HelpVector, ZVector, Dist, found, 10.0, 0)) return;
  if (found.size() < 2) return;
  FoundPoint1 = found[1];
  const Point3 tipZ = ZVector;
  const Point3 tipV = geom->VectorBetween(Point1, found[1]);
  RetVector = planeNormalThrough(*geom, {0, 0, 0}, tipZ, tipV);
}

// Derives the search normals, lengths and curvature flags from the points in SearchPoint, which
// must be filled first. DefineProfilePosition uses SearchLength1 as its search distance, so that
// value has to be in place before it runs.
void clZELM_ConAngBBW::DefineNewPerpendicular() {
  const auto& P = SearchPoint;
  SearchNormal = planeNormalThrough(*geom, P[1], P[0], P[3]);
  // T stands off P[1] along SearchNormal, so the plane through P[1], P[0] and T contains both that
  // edge and SearchNormal. Its normal is square to the two; the distance of 10 does not affect the
  // direction.
  Point3 T = P[1];
  movePointByVector(T, SearchNormal, 10);
  SearchNormal1 = negated(planeNormalThrough(*geom, P[1], P[0], T));
  SearchNormal2 = negated(planeNormalThrough(*geom, P[4], P[3], T));
  SearchLength1 = geom->Distance(P[0], P[2]);
  SearchLength2 = geom->Distance(P[3], P[5]);
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(checked(gMacroEnv)->NewSectionCatalogue());
  // The direct distance equals the way over P[4] only if P[4] lies on the straight line between
  // P[0] and P[2]. For ends 100 apart, a P[4] in the middle gives 100 against 100 and counts as
  // straight; moved 10 sideways it gives about 102, and the flag becomes -1.
  if (geom->Distance(P[0], P[2]) >= geom->Distance(P[4], P[2]) + geom->Distance(P[4], P[0])) {
    SearchCurved1 = 0;
    SearchOffset1 = 0;
  } else {
    SearchCurved1 = -1;
    std::vector<Point3> found;
    cat->FindPointsAtDistance(IdSlave, SearchNormal1, SearchHelp1, P[1], found, SearchLength1, 0);
  }
  // The same test for the other side, with P[1] as the point between P[3] and P[5].
  if (geom->Distance(P[3], P[5]) >= geom->Distance(P[1], P[5]) + geom->Distance(P[1], P[3])) {
    SearchCurved2 = 0;
    SearchOffset2 = 0;
    return;
  }
  SearchCurved2 = -1;
  std::vector<Point3> found;
  cat->FindPointsAtDistance(IDmaster, SearchNormal2, SearchHelp2, P[4], found, SearchLength2, 0);
}

void clZELM_ConAngBBW::DefineProfilePosition() {
  auto round = [&](const Point3& start, Point3& foundPoint, std::array<Vector3, 6>& frame) {
    Vector3 p{}, t{};
    DefinePerpendicularAndTangent(start, IdSlave, p, t);
    std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(checked(gMacroEnv)->NewSectionCatalogue());
    std::vector<Point3> found;
    cat->FindPointsAtDistance(IDmaster, t, p, start, found, SearchLength1, 0);
    // Of the first two points found, one that lies more than 90 degrees away from SearchHelp1 is
    // taken, the later one if both do. If neither does, foundPoint keeps its earlier value.
    for (std::size_t i = 0; i < found.size() && i < 2; ++i)
      if (geom->AngleBetween(SearchHelp1, geom->VectorBetween(start, found[i])) > Pi / 2) foundPoint = found[i];
    // Entries 0 to 2 of the frame hold the face normal, the tangent and their common perpendicular
    // on IdSlave; entries 3 to 5 hold the same on IDmaster. Each perpendicular needs the two
    // entries before it, so the order matters.
    DefinePerpendicularAndTangent(foundPoint, IdSlave, frame[0], frame[1]);
    frame[2] = planeNormalThrough(*geom, {0, 0, 0}, frame[0], frame[1]);
    DefinePerpendicularAndTangent(foundPoint, IDmaster, frame[3], frame[4]);
    frame[5] = planeNormalThrough(*geom, {0, 0, 0}, frame[3], frame[4]);
    CheckTangular(foundPoint, SearchPoint[1], IDmaster, cttxtLen2Ang->NumericValue(), 0, frame[3], frame[5],
                  frame[1], frame[4], frame[3]);
  };
  round(SearchPoint[5], FoundPoint1, FoundFrame1);
  round(SearchPoint[3], FoundPoint2, FoundFrame2);
}

}  // namespace tarnovell
