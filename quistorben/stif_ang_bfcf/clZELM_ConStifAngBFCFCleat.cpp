// The angle builder: one column face and one beam face chosen by the position and location types, the line where
// they meet, and a rolled angle laid along it (or an angle folded from plate); the rolled angle's heel is put on the
// insertion line. Also the plane and vector helpers the builder and the bolting use.
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/geometry/AttributeAccess.h"
#include "common/geometry/section_codes.h"
#include "common/geometry/vector_helpers.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stif_ang_bfcf/clZELM_ConStifAngBFCF.h"
#include "quistorben/stiffener_connection/UprightMemberFrames.h"

namespace quistorben {

using com::checked;

std::array<Vector3, 4> clZELM_ConStifAngBFCF::CountPointAndVectors(const Plane4& Plane1, const Plane4& Plane2) {
  common::PointAndVectorsRule rule;
  rule.steps = common::PointAndVectorsRule::Steps::AsReturned;
  return common::CountPointAndVectors(*geom, ConnectionPoint, Plane1, Plane2, rule);
}

Vector3 clZELM_ConStifAngBFCF::FindPerpendicularAtPlane(const Plane4& plane, const Vector3& Vector) {
  return common::FindPerpendicularAtPlane(*geom, plane, Vector);
}

void clZELM_ConStifAngBFCF::movePointByVector(Point3& point, const Vector3& vect, double Dist) {
  common::movePointByVector(point, vect, Dist);
}

int32_t clZELM_ConStifAngBFCF::CreateCleat(int32_t IDM, int32_t IDS, const std::string& CleatName,
                                           int16_t MainPositionType, int16_t MainLocationType,
                                           int16_t SlavePositionType, int16_t SlaveLocationType, double CleatL1,
                                           double CleatL2, double CleatR, double& Offset,
                                           const std::string& Matirial, int32_t PartIndex) {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  std::shared_ptr<host::ZeLMProfileGeometry> mainG = checked(env.NewProfileGeometry());
  std::shared_ptr<host::ZeLMProfileGeometry> secG = checked(env.NewProfileGeometry());
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
  mainG->Load(IDM, 0);
  secG->Load(IDS, 0);

  bool chosen = false;
  Plane4 plane1{}, plane2{};
  bool reverse = false;
  if (MainPositionType == 1 && MainLocationType == 1) {
    // The secondary member's middle decides which web face of the main member.
    const Point3 s = secG->StartPoint(), e = secG->EndPoint();
    const Point3 m{(s[0] + e[0]) / 2, (s[1] + e[1]) / 2, (s[2] + e[2]) / 2};
    const Vector3 v = geom->VectorBetween(mainG->StartPoint(), m);
    const int16_t side = geom->AngleBetween(normalOf(mainG->Plane(1)), v) > Pi / 2 ? 1 : 2;
    int16_t secFace = -1;
    if (SlavePositionType == 1 && SlaveLocationType == 1) secFace = 1;
    if (SlavePositionType == 1 && SlaveLocationType == 2) secFace = 0;
    if (SlavePositionType == 2 && SlaveLocationType == 1) secFace = 2;
    if (secFace >= 0) {
      plane1 = mainG->VPlane(side);
      plane2 = secG->VPlane(secFace);
      chosen = true;
    }
  } else if (MainPositionType != 1 && MainLocationType != 1) {
    const int16_t side = ColumnFlangeSide(IDM, *secG);
    int16_t secFace = -1;
    if (SlavePositionType == 3 && SlaveLocationType == 2) secFace = 3;
    if (SlavePositionType == 4 && SlaveLocationType == 2) secFace = 0;
    if (secFace >= 0) {
      plane1 = mainG->HPlane(side);
      // A quarter-turned tube shows its top and bottom in the other face family.
      // Upper and lower in the world: a beam drawn upside down (a doubly symmetric one rolled a half turn is the
      // same body) has its own upper face below.
      secFace = UprightFace(*geom, IDS, secFace);
      plane2 = SquerProfileIsRotate ? secG->VPlane(secFace) : secG->HPlane(secFace);
      reverse = true;
      chosen = true;
    }
  }
  if (!chosen) throw com::ComError(com::E_INVALIDARG, "CreateCleat: no faces for these position and location types");
  const std::array<Vector3, 4> r = CountPointAndVectors(plane1, plane2);
  Point3 P = r[0];
  Vector3 V = r[1];
  if (reverse) V = negated(V);
  const Vector3 N1 = r[2], N2 = r[3];

  cat->SelectByName(CleatName);
  const int16_t t = cat->SectionTypeCode();
  int32_t id = 0;
  if (common::IsBentPlateCode(t)) {
    const double h = cat->Height() * cat->ScaleFactor();
    movePointByVector(P, N1, h / 2);
    const Plane4 PL = geom->PlaneThroughPoint(P, V);
    Vector3 W = FindPerpendicularAtPlane(PL, N1);
    if (geom->AngleBetween(W, N2) > Pi / 2) W = negated(W);
    movePointByVector(P, W, CleatL2);
    movePointByVector(P, V, Offset);
    W = negated(W);
    const double ang = Pi - geom->AngleBetween(N1, N2);
    id = struct_->CreateFoldedAngle(CleatName, P, N1, W, CleatL1, CleatL2, CleatR, ang, 0, Matirial, "", PartIndex);
  } else if (common::IsRolledAngleCode(t)) {
    movePointByVector(P, negated(V), CleatL1 / 2);
    const Point3 s = secG->StartPoint(), e = secG->EndPoint();
    const Point3 m{(s[0] + e[0]) / 2, (s[1] + e[1]) / 2, (s[2] + e[2]) / 2};
    const Vector3 v = geom->VectorBetween(mainG->StartPoint(), m);
    const Plane4 mainPlane1 = mainG->Plane(1);
    Offset = geom->AngleBetween(normalOf(mainPlane1), v) > Pi / 2 ? -std::fabs(Offset) : std::fabs(Offset);
    movePointByVector(P, normalOf(mainPlane1), Offset);
    // A beam rolled a hair off square (within the members' tolerance): its face under the beam leg is not square to
    // the column flange, and the leg, square to the column leg, would reach into the beam towards its far edge (0.44
    // over a 50 leg at half a degree). The angle moves along the column flange until that edge rests on the face.
    const Vector3 intoBeam = fromTo(P, m);
    const Vector3 D = unitOf(dotOf(intoBeam, N1) < 0 ? negated(N1) : N1);
    const double inside = distanceTo(plane2, m) < 0 ? -1 : 1;  // the sign of a point inside the beam
    Point3 far = P;
    movePointByVector(far, D, cat->Height() * cat->ScaleFactor());
    const double depth = std::max(0.0, std::max(inside * distanceTo(plane2, far), inside * distanceTo(plane2, P)));
    Vector3 U = unitOf(crossOf(V, D));
    const double out = -inside * dotOf(U, unitOf(normalOf(plane2)));
    if (out < 0) U = negated(U);
    if (depth > 1e-9 && std::fabs(out) > 1e-9) movePointByVector(P, U, depth / std::fabs(out));
    id = struct_->CreateProfilePart(CleatName, P, N1, V, CleatL1, 0, Matirial, PartIndex);
    MoveProfileToVpyVpz(id);
  }
  return id;
}

int16_t clZELM_ConStifAngBFCF::ColumnFlangeSide(int32_t column, host::ZeLMProfileGeometry& beam) const {
  // The column flange on the beam's side: the one the beam end nearer the column's axis lies towards.
  const Point3 S = geom->ToMemberLocal(column, beam.StartPoint(), 0);
  const Point3 E = geom->ToMemberLocal(column, beam.EndPoint(), 0);
  const Point3 Cn = std::fabs(S[1]) + std::fabs(S[2]) > std::fabs(E[1]) + std::fabs(E[2]) ? E : S;
  return Cn[2] <= 0 ? 1 : 2;
}

std::optional<std::pair<double, double>> clZELM_ConStifAngBFCF::BeamAcrossBeamLeg() const {
  int32_t column = MasterID, beam = SlaveID;
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  if (column == 0 || beam == 0 || !env.IsValidId(column) || !env.IsValidId(beam)) return std::nullopt;
  std::shared_ptr<host::ZeLMProfileGeometry> mainG = checked(env.NewProfileGeometry());
  std::shared_ptr<host::ZeLMProfileGeometry> secG = checked(env.NewProfileGeometry());
  mainG->Load(column, 0);
  secG->Load(beam, 0);
  // The face the angles' heels stand on, its normal out of the flange towards the beam; the beam's faces parallel
  // to it (its flange edges, a tube's sides, in whichever face family a rotation put them) bound the beam across.
  const Plane4 face = mainG->HPlane(ColumnFlangeSide(column, *secG));
  const Vector3 n = normalOf(face);
  const double nn = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  if (!(nn > 0)) return std::nullopt;
  double from = std::numeric_limits<double>::infinity(), to = -from;
  for (bool vertical : {true, false})
    for (int16_t k = 0; k < 4; ++k) {
      const Plane4 p = vertical ? secG->VPlane(k) : secG->HPlane(k);
      const Vector3 m = normalOf(p);
      const double mm = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
      if (!(mm > 0) || std::fabs(m[0] * n[0] + m[1] * n[1] + m[2] * n[2]) < 0.999 * mm * nn) continue;
      const double d = geom->PointPlaneDistance(face, geom->PointOnPlane(p));
      from = std::min(from, d);
      to = std::max(to, d);
    }
  if (!(from <= to)) return std::nullopt;
  return std::pair{from, to};
}

void clZELM_ConStifAngBFCF::MoveProfileToVpyVpz(int32_t ProfileID) {
  common::AttributeAccess data =
      common::AttributeAccess::open(*checked(gProfileDB), common::ObjectKindCode::Profile, ProfileID);
  try {
    common::AttributeGroup g = data.group("ZELM_PRF_A_DEFINE");
    g.setText("ZELM_PRF_P_DX_EX", "Vpy");
    g.setText("ZELM_PRF_P_DY_EX", "Vpz");
    data.commit();
  } catch (...) {
    data.close();
    throw;
  }
  data.close();
}

void clZELM_ConStifAngBFCF::GetVectorForUpLeg(Vector3& Vector, int32_t BentCleatID) {
  common::AttributeAccess data =
      common::AttributeAccess::open(*checked(gProfileDB), common::ObjectKindCode::Profile, BentCleatID);
  Point3 a{}, b{};
  try {
    common::AttributeGroup g = data.group("ZELM_PRF_A_DEFINE_FREE");
    const int32_t n = g.count("ZELM_PRF_P_POINT");
    a = g.getPoint("ZELM_PRF_P_POINT", n - 1);
    b = g.getPoint("ZELM_PRF_P_POINT", n - 2);
  } catch (...) {
    data.close();
    throw;
  }
  data.close();
  Vector = geom->VectorBetween(b, a);
}

}  // namespace quistorben
