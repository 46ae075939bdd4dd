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

double bcfHalfHeight(host::ZeLMServiceFactory& env, const std::string& section) {
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
  cat->SelectByName(section);
  return cat->Height() * cat->ScaleFactor() / 2;
}

bool bcfChannel(int16_t code) { return code == 37 || code == 38 || code == 42; }

}  // namespace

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
    theta = Pi - geom->AngleBetween(s.SolvedVector(A), s.SolvedVector(D));
  }
  if (theta == 0 || theta == Pi) return 0;

  const Point3 conPoint = s.SolvedVector("ConnectionPoint");
  Point3 P = left ? conPoint : s.SolvedVector("NegativeConnectionPoint");
  if (channel) {
    const Vector3 N = geom->CrossProduct(V, B);
    const double toZ = geom->AngleBetween(N, bm->LocalAxis(2));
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
    if (!(geom->AngleBetween(normalOf(F), B) < Pi / 2)) F = col->FacePlane(3, 1);
    P = Project_point(*geom, *struct_, P, F, ProjectFailure::Stop);
    B = normalOf(F);
    (left ? pNYNX : pPYNX) = P;
  }
  movePointByVector(P, X, hh);
  if (channel) s.SetSolvedVector(D, B);
  Vector3 Y = s.SolvedVector(D);
  const double L1 = ctLenFlAng->NumericValue(), L2 = cttxtLen2FlAng->NumericValue();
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
  if (!up && (theta == 0 || theta == Pi)) return 0;
  Point3 P = up ? s.SolvedVector("ConnectionPoint") : v("SlaveCorner2");
  const Vector3 X = v("VectorA");
  movePointByVector(P, X, hh);
  const Vector3 Y = v("VectorB");
  const double L1 = ctLenLowAng->NumericValue(), L2 = cttxtLen2BotAng->NumericValue();
  if (up) movePointByVector(P, Y, -L2);
  Vector3 C{};
  {
    std::shared_ptr<host::ZeLMPartGeometry> col = checked(env.NewPartGeometry());
    col->BindId(IDM, 0);
    C = col->LocalAxis(0);
  }
  if (!(geom->AngleBetween(X, C) < Pi / 2)) invertVector(C);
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
