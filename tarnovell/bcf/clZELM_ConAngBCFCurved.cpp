// The cleats on curved members: plates folded into angles, placed from the points and directions the bent-member
// solvers found for the pair (the left/right solver for the web cleats, the up/down solver for the flange cleats).
#include <cmath>

#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/curved_cleats.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;

namespace {

// Both builders below shift the plate's point by this amount along its first leg direction, the
// same half-height step that CreateCleat takes for a bent plate. The catalogue figure is scaled
// first: a height of 200 at scale factor 1 gives 100.
double bcfHalfHeight(host::ZeLMServiceFactory& env, const std::string& section) {
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
  cat->SelectByName(section);
  return cat->Height() * cat->ScaleFactor() / 2;
}

// Beams with these codes take their own branch: the web cleat is laid from the members' axes and
// faces rather than from the solver's directions alone, and the welds correct their corner points.
bool bcfChannel(int16_t code) { return code == 37 || code == 38 || code == 42; }

}  // namespace

// Position 1 reads the left/right solver's Positive vectors and position 2 the Negative ones; the
// result is the part's id, or 0 if nothing is built. For a channel beam it also writes directions
// back into the solver and stores a corner point in a member. WeldForBentType reads both, so the
// cleat has to be placed before its welds. Length and material arguments are ignored in favour of
// the form's own values.
int32_t clZELM_ConAngBCF::addCleatForBentProfileLR(const std::string& SecType, double /*Plen*/,
                                                   const std::string& /*Mtr*/, int32_t IDM, int32_t IDS,
                                                   int16_t PositionType) {
  if (PositionType != 1 && PositionType != 2) return 0;
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  host::ZeLMConnectionSolver& s = *checked(LeftRightConObj);
  const bool left = PositionType == 1;
  const double hh = bcfHalfHeight(env, SecType);
  const std::string A = left ? "PositiveVectorA" : "NegativeVectorA";
  const std::string D = left ? "PositiveVectorD" : "NegativeVectorD";

  std::shared_ptr<host::ZeLMPartGeometry> col = checked(env.NewPartGeometry());
  col->BindId(IDM, 0);
  const Vector3 Xc = col->LocalAxis(0);
  const Plane4 Pc = geom->PlaneThroughPoint(col->AxisStart(), Xc);
  // Both directions are laid into the plane square to the column's axis, so the angle between them
  // is not distorted by a beam that slopes along the column.
  Vector3 V = geom->ProjectOnPlane(col->LocalAxis(1), Pc);
  std::shared_ptr<host::ZeLMPartGeometry> bm = checked(env.NewPartGeometry());
  bm->BindId(IDS, 0);
  const bool channel = bcfChannel(bm->SectionTypeCode());

  Vector3 B{};
  double theta = 0;
  if (channel) {
    B = geom->ProjectOnPlane(bm->LocalAxis(0), Pc);
    theta = geom->AngleBetween(V, B);
  } else {
    // The opening is the supplement of the angle between the leg directions: directions 80 degrees
    // apart give 100.
    theta = Pi - geom->AngleBetween(s.SolvedVector(A), s.SolvedVector(D));
  }
  // Legs folded shut or lying in one line make no angle. Leaving here, before the first write to
  // the solver, keeps its values as they were.
  if (theta == 0 || theta == Pi) return 0;

  const Point3 conPoint = s.SolvedVector("ConnectionPoint");
  Point3 P = left ? conPoint : s.SolvedVector("NegativeConnectionPoint");
  if (channel) {
    const Vector3 N = geom->CrossProduct(V, B);
    const double toZ = geom->AngleBetween(N, bm->LocalAxis(2));
    // Reversing V reverses N as well. Afterwards N lies within 90 degrees of the beam's z for the
    // left cleat and at least 90 from it for the right: a left cleat that reads 120 is turned to
    // 60.
    if (left ? toZ > Pi / 2 : toZ < Pi / 2) invertVector(V);
    s.SetSolvedVector(A, V);
  }
  const Vector3 X = s.SolvedVector(A);
  if (channel) {
    if (left) {
      movePointByVector(P, B, hh);
    } else {
      P = Project_point(*geom, *struct_, P, geom->PlaneThroughPoint(conPoint, Xc), ProjectFailure::Stop);
    }
    P = Project_point(*geom, *struct_, P, geom->PlaneThroughPoint(conPoint, B), ProjectFailure::Stop);
    P = Project_point(*geom, *struct_, P, bm->FaceItem(left ? 1 : 2, 1), ProjectFailure::Stop);
    Plane4 F = col->FacePlane(0, 1);
    // Of the two column faces, the one whose normal runs with B is used; at exactly 90 degrees the
    // second is taken.
    if (!(geom->AngleBetween(normalOf(F), B) < Pi / 2)) F = col->FacePlane(3, 1);
    P = Project_point(*geom, *struct_, P, F, ProjectFailure::Stop);
    // The corner is stored before the half-height and leg shifts below, because the column weld
    // measures its own distances from the corner and not from the plate's shifted point.
    B = normalOf(F);
    (left ? pNYNX : pPYNX) = P;
  }
  movePointByVector(P, X, hh);
  if (channel) s.SetSolvedVector(D, B);
  Vector3 Y = s.SolvedVector(D);
  const double L1 = ctLenFlAng->NumericValue(), L2 = cttxtLen2FlAng->NumericValue();
  // Either way P ends up L2 from the corner, on the side away from SecondaryDirection, with Y
  // pointing back to the corner. With L2 of 80, an angle of 120 moves P by 80 along Y and then
  // reverses Y; an angle of 60 moves it by -80 and leaves Y alone.
  if (geom->AngleBetween(s.SolvedVector("SecondaryDirection"), Y) > Pi / 2) {
    movePointByVector(P, Y, L2);
    invertVector(Y);
  } else {
    movePointByVector(P, Y, -L2);
  }
  const int32_t family = FamilyId(colFamily, ctcboProfileFamily->Value().toString());
  const int32_t id = struct_->CreateFoldedAngle(SecType, P, X, Y, L1, L2, cttxtRFlAng->NumericValue(), theta, family,
                                                ctMaterial->Value().toString(), "", left ? 0 : 1);
  struct_->AddPartToConnection(idc, id);
  return id;
}

// Position 3 reads the up/down solver's Positive values and position 4 the Negative ones, and both
// cleats take the lower flange cleat's sizes. Unlike the web cleats, nothing is written back to
// the solver.
int32_t clZELM_ConAngBCF::addCleatForBentProfileUD(const std::string& SecType, double /*Plen*/,
                                                   const std::string& /*Mtr*/, int32_t IDM, int32_t /*IDS*/,
                                                   int16_t PositionType) {
  if (PositionType != 3 && PositionType != 4) return 0;
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  host::ZeLMConnectionSolver& s = *checked(UpDownConObj);
  const bool up = PositionType == 3;
  const double hh = bcfHalfHeight(env, SecType);
  const std::string side = up ? "Positive" : "Negative";
  auto v = [&](const std::string& name) { return s.SolvedVector(side + name); };

  double theta = Pi - geom->AngleBetween(v("VectorA"), v("VectorD"));
  try {
    theta = CountOptimalAngle(*geom, v("MasterCorner1"), v("SlaveCorner1"), v("MasterCorner2"), v("SlaveCorner2"),
                              v("VectorE"), v("VectorB"), 1e-5);
  } catch (const com::ComError&) {
    // The first estimate stands.
  }
  // Only the lower cleat gives up here. The upper one may still get a usable opening from the
  // column's line further down, and the second check then covers both.
  if (!up && (theta == 0 || theta == Pi)) return 0;
  Point3 P = up ? s.SolvedVector("ConnectionPoint") : v("SlaveCorner2");
  const Vector3 X = v("VectorA");
  movePointByVector(P, X, hh);
  const Vector3 Y = v("VectorB");
  const double L1 = ctLenLowAng->NumericValue(), L2 = cttxtLen2BotAng->NumericValue();
  // The upper cleat starts from the connection point, so it is moved to the leg's far end with Y
  // pointing back. The lower one starts at the solver's own corner and needs no shift.
  if (up) movePointByVector(P, Y, -L2);
  Vector3 C{};
  {
    std::shared_ptr<host::ZeLMPartGeometry> col = checked(env.NewPartGeometry());
    col->BindId(IDM, 0);
    C = col->LocalAxis(0);
  }
  if (!(geom->AngleBetween(X, C) < Pi / 2)) invertVector(C);
  // The column's line, turned to run with X, gives a second candidate for the opening. It replaces
  // theta only if both it and its supplement are larger: against a theta of 80 degrees, 95 is
  // taken (supplement 85) but 110 is not (supplement 70).
  double a = geom->AngleBetween(C, Y);
  if (geom->AngleBetween(Y, X) >= Pi / 2) a = Pi - a;
  // A cleat opened wider along the column than the solvers' corners say is opened to the column's line.
  if (a > theta && vb::Round(Pi - a, 14) > vb::Round(theta, 14)) theta = a;
  if (theta == 0 || theta == Pi) return 0;
  const int32_t family = FamilyId(colFamily, ctcboProfileFamily->Value().toString());
  const int32_t id = struct_->CreateFoldedAngle(SecType, P, X, Y, L1, L2, cttxtRBotAng->NumericValue(), theta,
                                                family, ctMaterial->Value().toString(), "", up ? 2 : 3);
  struct_->AddPartToConnection(idc, id);
  return id;
}

}  // namespace tarnovell

namespace tarnovell {

// Lays one rectangular weld on one leg of a placed cleat. The corners come from the solver's
// corner points when its geometry kind is 1; otherwise they are measured from the connection
// point, along L1 for the column's leg and L2 for the beam's.
void clZELM_ConAngBCF::WeldForBentType(int32_t ProfileID, int32_t CleatID, int32_t WeldType, double WeldTic,
                                       int32_t ConID, host::ZeLMConnectionSolver& s, bool NegativeWeld,
                                       bool MasterWeld, int32_t WeldMark, int32_t PartIndex) {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  const std::string side = NegativeWeld ? "Negative" : "Positive";
  auto v = [&](const std::string& name) { return s.SolvedVector(side + name); };
  const bool corners = s.GeometryKind() == 1;

  // The weld's length across the leg: the cleat's width unless the member offers less.
  double w = 0;
  {
    std::shared_ptr<host::ZeLMSectionCatalogue> member = checked(env.NewSectionCatalogue());
    std::shared_ptr<host::ZeLMSectionCatalogue> cleat = checked(env.NewSectionCatalogue());
    member->SelectByMember(ProfileID);
    cleat->SelectByMember(CleatID);
    const double bp = member->Width(), hp = member->Height(), tp = member->FlangeThickness();
    const double kp = member->ScaleFactor(), bc = cleat->Width(), kc = cleat->ScaleFactor();
    // At scale factor 1, a cleat 150 wide on a member 120 wide gives 120. In the other case the
    // limit is the depth between the flanges: height 300 with flanges of 10 leaves 280.
    if (corners) w = bc <= bp ? kc * bc : kp * bp;
    else w = hp - 2 * tp >= bc ? kc * bc : kp * hp - 2 * tp * kp;
  }
  const double e = w / 2;
  auto beamIsChannel = [&] {
    std::shared_ptr<host::ZeLMPartGeometry> b = checked(env.NewPartGeometry());
    b->BindId(IdSlave, 0);
    return bcfChannel(b->SectionTypeCode());
  };
  auto columnAxis = [&](int16_t k) {
    std::shared_ptr<host::ZeLMPartGeometry> col = checked(env.NewPartGeometry());
    col->BindId(IDmaster, 0);
    return col->LocalAxis(k);
  };

  Point3 P1{}, P2{}, P3{}, P4{};
  Vector3 D{};
  if (corners) {
    D = v("VectorD");
    const Vector3 U = v("VectorF");
    const Point3 A = MasterWeld ? v("MasterCorner2") : v("SlaveCorner2");
    const Point3 B = MasterWeld ? v("MasterCorner1") : v("SlaveCorner1");
    P1 = P2 = A;
    P3 = P4 = B;
    if (bFlag != 0) {
      const Vector3 X = columnAxis(0);
      std::shared_ptr<host::ZeLMPartGeometry> b = checked(env.NewPartGeometry());
      b->BindId(IdSlave, 0);
      if (bcfChannel(b->SectionTypeCode())) {
        const double a = geom->AngleBetween(X, checked(UpDownConObj)->SolvedVector("PositiveVectorA"));
        const double c = std::cos(a);
        // A beam square to the solver's direction would move the face an unbounded distance: no weld.
        if (std::fabs(c) < 1e-9)
          throw com::ComError(11, "The weld face of a channel beam's cleat cannot be placed: the beam is square to it");
        // Dividing by the cosine turns a depth measured along the solver's direction into a
        // distance along the column: 190 at 60 degrees becomes 380.
        const double shift = (b->SectionHeight() - b->FlangeThickness()) * b->ScaleFactor() / c;
        // At 120 degrees the cosine is -0.5 and the shift -380, which is turned back to 380.
        const double signedShift = a - Pi / 2 <= 0.053 ? shift : -shift;
        for (Point3* p : {&P1, &P2, &P3, &P4}) movePointByVector(*p, X, signedShift);
      }
    }
    // The signs run +, -, -, + so that the four points go round the rectangle instead of crossing
    // it.
    movePointByVector(P1, U, e);
    movePointByVector(P2, U, -e);
    movePointByVector(P3, U, -e);
    movePointByVector(P4, U, e);
  } else if (MasterWeld) {
    D = v("VectorD");
    Vector3 W = D;
    Vector3 U = v("VectorE");
    Point3 O = NegativeWeld ? s.SolvedVector("NegativeConnectionPoint") : s.SolvedVector("ConnectionPoint");
    double sigma = 1;
    if (bFlag != 0) {
      if (beamIsChannel()) O = NegativeWeld ? pNYNX : pPYNX;
      Vector3 X = columnAxis(0);
      // The column's axes replace the solver's directions, each turned to point against the one it
      // replaces.
      if (geom->AngleBetween(X, U) - Pi / 2 < 0) invertVector(X);
      U = X;
      Vector3 Y = columnAxis(1);
      if (geom->AngleBetween(Y, W) - Pi / 2 < 0) invertVector(Y);
      W = Y;
      sigma = NegativeWeld ? -1 : 1;
    }
    const double r = cttxtRFlAng->NumericValue(), L1 = ctLenFlAng->NumericValue();
    auto corner = [&](double along, double across) {
      Point3 p = O;
      movePointByVector(p, U, along);
      movePointByVector(p, W, sigma * across);
      return p;
    };
    // The weld starts at the fold radius, on the flat of the leg. With e 60, r 10 and L1 100 the
    // corners are (60, 10), (60, 100), (-60, 100) and (-60, 10).
    P1 = corner(e, r);
    P2 = corner(e, L1);
    P3 = corner(-e, L1);
    P4 = corner(-e, r);
    // A negative sigma mirrors the rectangle and so reverses its direction round; the swaps
    // restore it.
    if (bFlag != 0 && NegativeWeld) {
      std::swap(P1, P2);
      std::swap(P3, P4);
    }
  } else {
    D = v("VectorD");
    Vector3 U = v("VectorE");
    Vector3 W = D;
    Point3 O{};
    if (NegativeWeld) {
      std::shared_ptr<host::ZeLMPartGeometry> b = checked(env.NewPartGeometry());
      b->BindId(IdSlave, 0);
      const Plane4 F1 = b->FaceItem(1, 1), F2 = b->FaceItem(2, 1);
      // The directions are laid into the beam's face so that the weld lies flat on it even when
      // the solver's vectors are tilted.
      D = geom->ProjectOnPlane(D, F1);
      U = geom->ProjectOnPlane(U, F1);
      W = geom->ProjectOnPlane(W, F1);
      const Point3 p = s.SolvedVector("NegativeConnectionPoint");
      const Point3 q1 = Project_point(*geom, *struct_, p, F1, ProjectFailure::Stop);
      const Point3 q2 = Project_point(*geom, *struct_, p, F2, ProjectFailure::Stop);
      // The nearer face wins, the second on a tie. The moved point is written back, so later reads
      // of the solver start from the face.
      s.SetSolvedVector("NegativeConnectionPoint", geom->Distance(p, q1) < geom->Distance(p, q2) ? q1 : q2);
      O = s.SolvedVector("NegativeConnectionPoint");
    } else {
      O = s.SolvedVector("ConnectionPoint");
    }
    const double r = cttxtRFlAng->NumericValue(), L2 = cttxtLen2FlAng->NumericValue();
    auto corner = [&](double along, double across) {
      Point3 p = O;
      movePointByVector(p, U, along);
      movePointByVector(p, W, across);
      return p;
    };
    P1 = corner(e, r);
    P2 = corner(e, L2);
    P3 = corner(-e, L2);
    P4 = corner(-e, r);
  }
  // The index is passed on raised by 8, so 2 becomes 10, apart from the 0 to 3 used for the
  // cleats.
  struct_->CreateWeldByCorners(ProfileID, CleatID, P1, P2, P3, P4, D, WeldType, WeldTic, ConID, WeldMark,
                               PartIndex + 8);
}

}  // namespace tarnovell
