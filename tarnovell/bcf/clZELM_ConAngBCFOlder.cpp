// The older cleat path the generator no longer takes: a cleat at the common point of three planes, a profile laid
// out in a temporary user system, and a bolt group from two plain spacing lists.
#include <cmath>

#include "host/PvexDocument.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/older_builders.h"
#include "tarnovell/geometry/cleat_extent.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;

namespace {

// The rows of member relations under which the opening of a folded web cleat turns to its supplement: the three
// plane relations (column plane 0/beam plane 2, 1/1, 2/0 acute), the start flag and the column's and the beam's
// rotations in degrees, compared exactly.
struct FoldedWebTurn {
  bool q1, q2, q3;
  int t;
  double rm, rs;
};
constexpr FoldedWebTurn kFoldedWebTurns[] = {
    {false, false, false, 0, 90, 90},  {true, true, false, 0, 90, 270}, {true, false, true, 0, 270, 270},
    {false, true, true, 0, 270, 90},   {true, true, false, 1, 270, 270}, {true, false, true, 1, 90, 270},
    {false, true, true, 1, 90, 90},    {false, false, false, 1, 270, 90},
};

}  // namespace

int32_t clZELM_ConAngBCF::addCleat(const Plane4& Plane1, const Plane4& Plane2, const Plane4& Plane3,
                                   const std::string& SecType, double Plen, const std::string& /*mtr*/,
                                   int32_t /*IDM*/, int32_t /*IDS*/, int16_t PositionType) {
  com::ResumeNext rn;
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  std::shared_ptr<host::ZeLMSectionCatalogue> cat;
  rn.get(cat, [&] { return env.NewSectionCatalogue(); });
  rn([&] { checked(cat)->SelectByMember(IdSlave); });
  double tw = 0;
  rn.get(tw, [&] { return checked(cat)->WebThickness() * cat->ScaleFactor(); });
  rn([&] { checked(cat)->SelectByName(SecType); });
  std::string material;
  rn.get(material, [&] { return ctMaterial->Value().toString(); });
  int32_t family = 0;
  rn.get(family, [&] { return FamilyId(colFamily, ctcboProfileFamily->Value().toString()); });
  // A section whose kind cannot be read is taken for a plate.
  const bool bent = rn.test([&] {
    const int16_t code = checked(cat)->SectionTypeCode();
    return IsBentPlateCode(code);
  });

  if (!bent) {
    const int32_t id = CreateAngleAtThreePlanes(*geom, *struct_, idc, cat, Plane1, Plane2, Plane3, SecType, Plen,
                                                family, material, PositionType - 1,
                                                PositionType >= 1 && PositionType <= 4);
    GlobalToStartVal = 1;
    return id;
  }

  Point3 P{};
  rn.get(P, [&] { return geom->IntersectThreePlanes(Plane1, Plane2, Plane3); });
  std::shared_ptr<host::ZeLMProfileGeometry> M, S;
  rn.get(M, [&] { return env.NewProfileGeometry(); });
  rn.get(S, [&] { return env.NewProfileGeometry(); });
  rn([&] { checked(M)->Load(IDmaster, 0); });
  rn([&] { checked(S)->Load(IdSlave, 0); });
  auto plane = [&](const std::shared_ptr<host::ZeLMProfileGeometry>& g, int16_t k) {
    Plane4 p{};
    rn.get(p, [&] { return checked(g)->Plane(k); });
    return p;
  };
  auto acute = [&](const Plane4& a, const Plane4& b) {
    return rn.test([&] { return geom->AngleBetween(normalOf(a), normalOf(b)) < Pi / 2; });
  };

  // Whether the cleat point lies in the beam's first half.
  rn.get(P, [&] { return geom->ToMemberLocal(IdSlave, P, 0); });
  const int T = rn.test([&] { return P[0] < checked(S)->Length() / 2; }) ? 1 : 0;
  rn.get(P, [&] { return geom->FromMemberLocal(IdSlave, P, 0); });
  double RS = 0, RM = 0;
  rn.get(RS, [&] { return struct_->MemberRotation(IdSlave); });
  rn.get(RM, [&] { return struct_->MemberRotation(IDmaster); });
  const double sA = SlaZMasXCodirect != 0 ? 1.0 : -1.0;
  const double sB = SlaXMasZCodirect != 0 ? -1.0 : 1.0;
  double hc = 0;
  rn.get(hc, [&] { return checked(cat)->Height() * cat->ScaleFactor(); });
  const bool web = PositionType == 1 || PositionType == 2;
  Vector3 V1 = normalOf(plane(M, 2));
  // The cleat's half height off the column's mid-plane, on the side of the point, the first direction turned with
  // it; `across` moves the point over the beam web as well.
  auto offColumnMidPlane = [&](double across) {
    rn.get(P, [&] { return geom->ToMemberLocal(IDmaster, P, 0); });
    if (rn.test([&] { return P[2] < 0; })) {
      invertVector(V1);
      P[2] -= hc / 2;
    } else {
      P[2] += hc / 2;
    }
    P[1] += across;
    rn.get(P, [&] { return geom->FromMemberLocal(IDmaster, P, 0); });
  };
  int32_t id = 0;

  if (web) {
    const bool right = PositionType == 2;
    const bool Q1 = acute(plane(M, 0), plane(S, 2));
    const bool Q2 = acute(plane(M, 1), plane(S, 1));
    const bool Q3 = acute(plane(M, 2), plane(S, 0));
    double L1 = 0, L2 = 0, R = 0;
    rn.get(L1, [&] { return ctLenFlAng->NumericValue(); });
    rn.get(L2, [&] { return cttxtLen2FlAng->NumericValue(); });
    rn.get(R, [&] { return cttxtRFlAng->NumericValue(); });
    movePointByVector(P, normalOf(plane(M, 1)), (right ? 1 : -1) * sA * sB * L1);
    double across = 0;
    if (T == 0) across = (right ? 1 : -1) * tw / std::cos(AngleToY);
    offColumnMidPlane(across);
    Vector3 V2 = normalOf(plane(M, 1));
    if (right) invertVector(V2);
    if (rn.test([&] { return geom->AngleBetween(normalOf(plane(M, 1)), normalOf(plane(S, 1))) > Pi / 2; }))
      invertVector(V2);
    double a = Pi / 2 < AngleToY ? AngleToY - Pi / 2 : Pi / 2 - AngleToY;
    if (T == 0) a = Pi - a;
    for (const FoldedWebTurn& row : kFoldedWebTurns)
      if (row.q1 == Q1 && row.q2 == Q2 && row.q3 == Q3 && row.t == T && row.rm == RM && row.rs == RS) a = Pi - a;
    const double theta = Pi - a;
    rn.get(id, [&] {
      return struct_->CreateFoldedAngle(SecType, P, V1, V2, L2, L1, R, theta, family, material, "", PositionType - 1);
    });
  } else {
    const bool up = PositionType == 3;
    double L1 = 0, L2 = 0, R = 0;
    rn.get(L1, [&] { return ctLenLowAng->NumericValue(); });
    rn.get(L2, [&] { return cttxtLen2BotAng->NumericValue(); });
    rn.get(R, [&] { return cttxtRBotAng->NumericValue(); });
    movePointByVector(P, normalOf(plane(M, 0)), (up ? 1 : -1) * sA * L1);
    Vector3 V2 = normalOf(plane(M, 0));
    offColumnMidPlane(0);
    if (up) invertVector(V2);
    for (double& v : V2) v *= sA;
    const double theta = (up == (sA > 0)) ? AngleToX : Pi - AngleToX;
    rn.get(id, [&] {
      return struct_->CreateFoldedAngle(SecType, P, V1, V2, L2, L1, R, theta, family, material, "", up ? 2 : 3);
    });
  }
  rn([&] { struct_->AddPartToConnection(idc, id); });
  GlobalToStartVal = T;
  return id;
}

int32_t clZELM_ConAngBCF::CreateLProfile(const std::string& SecType, const Point3& Origin, Vector3& Normal,
                                         Vector3& Direct, double Length, const std::string& Mater) {
  // Without a drawing there is no system to lay the profile out in.
  if (!gActiveDoc) return 0;
  return CreateLProfileInUcs(*gActiveDoc, *geom, *struct_, idc, {MainX, MainY, MainZ}, SecType, Origin, Normal, Direct, Length,
                             Mater, true);
}

int32_t clZELM_ConAngBCF::addBolts(const std::vector<int32_t>& Parts, const std::string& CLine,
                                   const std::string& RLine, const Point3& orB, const Vector3& noB,
                                   const Vector3& dirB, int16_t IsInvert,
                                   const std::shared_ptr<host::ZeLMBoltDefinition>& bolt_, double HoleD,
                                   int32_t ListID, double dSlotLen, double dSlotRotate) {
  return AddBoltsFromSpacingLists(*checked(gMacroEnv), *struct_, idc, Parts, CLine, RLine, orB, noB, dirB,
                                  IsInvert != 0, bolt_, HoleD, ListID, 0, dSlotLen, dSlotRotate, true);
}

}  // namespace tarnovell
