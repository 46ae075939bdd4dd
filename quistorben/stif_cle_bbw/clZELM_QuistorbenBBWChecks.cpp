// StifCleBBW: the members' acceptance, the member objects, axes and angles the generation reads, the minimum gaps,
// the axis offset, the stiffener height and the side of the main member the secondary lies on.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "common/BoltGroupRules.h"
#include "common/BuiltFromPlates.h"
#include "common/DrawingUnits.h"
#include "common/MemberMeeting.h"
#include "common/ValueRanges.h"
#include "common/frmErrors.h"
#include "common/geometry/UprightFaces.h"
#include "common/geometry/vector_helpers.h"
#include "host/ZeLMCoordSystem.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stif_cle_bbw/clZELM_QuistorbenBBW.h"

namespace quistorben {

using com::checked;

namespace {
void refuseMembers() { common::frmErrors::instance()->CallErrorPrompt(1); }
}  // namespace

double clZELM_QuistorbenBBW::HeightBetweenFlanges() {
  const host::PlaneSet MH = struct_->MemberHPlanes(IDmaster);
  return std::fabs(MH.P[3][1] + MH.P[3][2]);
}

double clZELM_QuistorbenBBW::LargestTurnForChamfers() {
  const double radius = struct_->MemberScaleFactor(IDmaster) * struct_->MemberCornerSize(IDmaster);
  const double height = HeightBetweenFlanges();
  if (!(height > 0) || 2 * radius >= height) return 0;
  return std::min(std::acos(2 * radius / height), kLargestPlanTurn * Pi / 180);
}

double clZELM_QuistorbenBBW::MostChamfer(double thickness) {
  // Each chamfer's leg along the plate runs from its flange towards the other: at half the height they meet, and
  // past it the outline folds over itself. Short of that the plate's weld to the web runs along what is left between
  // them: an edge a millimetre long (chamfers of 186 on an IPE 400 turned 75 degrees) is met by the web over the
  // chamfers' ends as much as over the edge, and the weld covers a third of that contact. The edge is kept at least
  // as long as the plate is thick. Turned within a fifth of a degree of the turn where the least chamfers meet, the
  // least across the turn leaves less: the plate is cut with it whatever the field holds, so it is the most.
  const double radius = struct_->MemberScaleFactor(IDmaster) * struct_->MemberCornerSize(IDmaster);
  return std::max(common::ShownUpperBound((HeightBetweenFlanges() - thickness) / 2, uniPrec),
                  common::ShownLowerBound(ChamferMinimum(radius), uniPrec));
}

std::string clZELM_QuistorbenBBW::TurnedTooFarText(double largest) {
  // The bound to the tenth of a degree below it, as a beam turned that far still builds.
  const double degrees = std::floor(largest * 180 / Pi * 10 + 1e-9) / 10;
  std::ostringstream bound;
  bound << degrees;
  return "The secondary beam must meet the main beam within " + bound.str() +
         " degrees of square in plan: turned further, the stiffener's chamfers clearing the main beam's root radius "
         "(the radius over the cosine of the turn, each) would meet between its flanges.";
}

bool clZELM_QuistorbenBBW::PreGenerate() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  if (!common::RolledOrRefuse(env, {{"main beam", IDmaster}, {"secondary beam", IdSlave}})) {
    refuseMembers();
    return false;
  }
  MasterPart = checked(env.NewPartGeometry());
  SlavePart = checked(env.NewPartGeometry());
  {
    com::ResumeNext rn;  // the bind results are not looked at
    rn([&] { MasterPart->BindId(IDmaster, 0); });
    rn([&] { SlavePart->BindId(IdSlave, 0); });
  }
  // Read upright: a member rolled a half turn is the same body, and the angle between the two z axes decides how the
  // second plate of a double-sided set is carried across the main web (read as drawn, a secondary rolled on a pair
  // turned 30 degrees in plan had it carried along the main beam's y instead of the secondary's web line, 110 mm off).
  host::Axes4x3 ma = struct_->MemberAxes(IDmaster);
  host::Axes4x3 sa = struct_->MemberAxes(IdSlave);
  common::AxesReadUpright(ma);
  common::AxesReadUpright(sa);
  MasterXDir = ma[0];
  MasterZDir = ma[2];
  MasterOrigin = ma[3];
  SlaveXDir = sa[0];
  SlaveZDir = sa[2];
  SlaveOrigin = sa[3];

  double a = geom->AngleBetween(MasterXDir, SlaveXDir);
  if (a > Pi / 2) a = Pi - a;
  // How far the secondary is turned in plan from square: 0 square, π/2 along the main beam (either way). The profile
  // angle takes π/2 for a square pair as well, so the turn is judged on this.
  const double offSquare = Pi / 2 - a;
  ProfileAngle = offSquare != 0 ? offSquare : Pi / 2;
  ZAxisAngle = geom->AngleBetween(MasterZDir, SlaveZDir);
  XAxisAngle = geom->AngleBetween(MasterXDir, SlaveXDir);

  bool result = true;
  const double z = ZAxisAngle;
  const bool tiltOk = (0 <= z && z <= 30 * Pi / 180) || (150 * Pi / 180 <= z && z <= Pi) ||
                      (-0.01 <= z && z <= 0.01) || (Pi - 0.01 <= z && z <= Pi + 0.01);
  // The plate stands square between the main flanges and the secondary is fitted to it square: one sloped or
  // rolled, within the tilt window too, would run through the main beam, so it is refused with the reason, as the
  // angle types refuse it.
  const bool upright = StiffenerMembersUpright(*geom, MasterZDir, SlaveZDir);
  if (!tiltOk || !upright) {
    result = false;
    refuseMembers();
  }
  const bool level = LevelAlike();
  const bool planOk = level ? XAxisAngle != 0 : XAxisAngle == Pi / 2;
  // The stiffener turns with the secondary beam (its outline, chamfer and bolt zone laid across the turn) as long as
  // its chamfers, which grow with the turn, leave an edge along the main web (turned 84 degrees on an IPE 400 they
  // met, and its outline folded over: the weld to the secondary ran off it); a chamfer longer than the plate is wide
  // ends at its outer edge. A beam lying along the main beam, either way, is turned furthest of all and is told so
  // too. A bolted set's column is judged by its bolts' own check.
  const double largest = LargestTurnForChamfers();
  const bool turnedTooFar = !TurnInPlanWithin(offSquare, 0) && offSquare > largest + 1e-9;
  if (turnedTooFar) common::frmErrors::instance()->SendStr(TurnedTooFarText(largest));
  if (!planOk || turnedTooFar) {
    result = false;
    refuseMembers();
  }
  UpDir = SlaveZDir;
  // Parallel or anti-parallel members: the planes of the minimum gaps never meet. Such a pair is refused, with
  // one message, rather than ending in a host error.
  if (std::fabs(std::sin(XAxisAngle)) < 1e-9) {
    if (result) refuseMembers();
    return false;
  }
  // The secondary beam's end must meet the main beam within its length and depth: a beam above it or past its end
  // would get a connection floating in space.
  if (result && !common::SecondaryEndMeetsMain(*geom, *struct_, IDmaster, IdSlave)) {
    refuseMembers();
    return false;
  }
  CalcMinDefGaps();
  return result;
}

void clZELM_QuistorbenBBW::CalcMinDefGaps() {
  const std::array<FlangeDepths, 2> g = flangeCopeGaps(ctGap3->NumericValue());
  MinDefGap2 = g[0].clears < Web ? Web : g[0].clears;
  MinDefGap4 = g[1].clears < Web ? Web : g[1].clears;
}

std::array<clZELM_QuistorbenBBW::FlangeDepths, 2> clZELM_QuistorbenBBW::flangeCopeGaps(double gap3) {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  const host::PlaneSet MH = UprightPlanes(*geom, IDmaster, struct_->MemberHPlanes(IDmaster));
  host::PlaneSet SH = struct_->MemberHPlanes(IdSlave);
  const host::PlaneSet MV = struct_->MemberVPlanes(IDmaster);
  const host::PlaneSet SV = struct_->MemberVPlanes(IdSlave);
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
  cat->SelectByMember(IdSlave);
  const double tf = cat->FlangeThickness() * cat->ScaleFactor();
  const double g3 = gap3;

  const Plane4 S0 = SH.plane(0), S3 = SH.plane(3);
  const Vector3 N0 = PlaneToVect(S0), N3 = PlaneToVect(S3);
  const Vector3 Zm = geom->MemberToWorld(IDmaster, {0, 0, 1}, -1);
  const Plane4 V1 = SV.plane(1);
  Point3 q{cat->EntryLength() / 2, 0, 0};
  q = geom->MemberToWorld(IdSlave, q, 0);
  q = geom->WorldToMember(IDmaster, q, 0);
  Plane4 W = q[1] < 0 ? MV.plane(1) : MV.plane(2);
  W[3] -= g3;
  const Point3 A = geom->IntersectThreePlanes(W, S0, V1);
  Plane4 S0p = geom->PlaneThroughPoint(A, Zm);
  if (geom->AngleBetween(PlaneToVect(S0p), N0) > Pi / 2)
    for (double& v : S0p) v = -v;
  const Point3 B = geom->IntersectThreePlanes(W, S3, V1);
  Plane4 S3p = geom->PlaneThroughPoint(B, Zm);
  if (geom->AngleBetween(PlaneToVect(S3p), N3) > Pi / 2)
    for (double& v : S3p) v = -v;
  SH.P[3][0] = S0p[3];
  SH.P[3][3] = S3p[3];

  // Where neither of the secondary's outer faces meets a main flange face, the earlier minimum stands.
  const Vector3 M1 = PlaneToVect(MH.plane(1)), M2 = PlaneToVect(MH.plane(2));
  double g2 = MinDefGap2, g4 = MinDefGap4;
  if (geom->AngleBetween(M2, N3) > Pi / 2) g2 = MH.P[3][2] + SH.P[3][3];
  if (geom->AngleBetween(M2, N0) > Pi / 2) g2 = MH.P[3][2] + SH.P[3][0];
  if (geom->AngleBetween(M1, N3) > Pi / 2) g4 = MH.P[3][1] + SH.P[3][3];
  if (geom->AngleBetween(M1, N0) > Pi / 2) g4 = MH.P[3][1] + SH.P[3][0];
  return {FlangeDepths{g2, g2 + tf}, FlangeDepths{g4, g4 + tf}};
}

double clZELM_QuistorbenBBW::SkewCosine() const {
  return ProfileAngle != Pi / 2 ? std::cos(ProfileAngle) : std::sin(ProfileAngle);
}

double clZELM_QuistorbenBBW::BuiltChamfer() {
  const double radius = struct_->MemberScaleFactor(IDmaster) * struct_->MemberCornerSize(IDmaster);
  return Start::ChamferToBuild(ctChamStif->NumericValue(), radius, uniPrec, SkewCosine());
}

void clZELM_QuistorbenBBW::GetConData(double& Dif_Axis) {
  Vector3 Zm = MasterZDir, Zs = SlaveZDir;
  if (geom->AngleBetween(Zm, UpDir) > Pi / 2) invertVector(Zm);
  if (geom->AngleBetween(Zs, UpDir) > Pi / 2) invertVector(Zs);
  const Plane4 Pm = geom->PlaneThroughPoint(MasterOrigin, Zm);
  const Plane4 Ps = geom->PlaneThroughPoint(SlaveOrigin, Zs);
  Dif_Axis = Ps[3] - Pm[3];
}

void clZELM_QuistorbenBBW::CalcHSP() {
  const Plane4 Pw = geom->PlaneThroughPoint(SlavePart->AxisStart(), SlavePart->LocalAxis(1));
  Point3 r = SlavePart->ReferencePoint();
  checked(MasterPart->CoordSystem())->PointToLocal(r, 0);
  // Across the web is the main part's y: the web face towards the secondary is chosen by the second coordinate.
  Plane4 W = r[1] < 0 ? MasterPart->FaceItem(1, 1) : MasterPart->FaceItem(2, 1);
  // Gap 2 stands below the upper main flange, Gap 4 above the lower one, upper and lower in the world.
  const int16_t lower = UprightFace(*geom, IDmaster, 1), upper = UprightFace(*geom, IDmaster, 2);
  Plane4 F1 = MasterPart->FacePlane(lower, 1);
  for (double& v : F1) v = -v;
  F1[3] += ctGap4->NumericValue();
  Plane4 F2 = MasterPart->FacePlane(upper, 1);
  for (double& v : F2) v = -v;
  F2[3] += ctGap2->NumericValue();
  if (ctOneFlan->Value().toBool()) {
    Plane4 G = MasterPart->FacePlane(upper, 1);
    G[3] -= ctLenStif->NumericValue();
    if (G[3] > F1[3]) F1 = G;
  }
  W[3] -= ctGap3->NumericValue();
  const Plane4 S0 = SlavePart->FacePlane(0, 1);
  const Point3 T0 = geom->IntersectThreePlanes(W, Pw, S0);
  const Point3 T3 = geom->IntersectThreePlanes(W, Pw, SlavePart->FacePlane(3, 1));
  const bool f1AtFace0 = geom->AngleBetween(PlaneToVect(F1), PlaneToVect(S0)) < Pi / 2;
  const Plane4& F0side = f1AtFace0 ? F1 : F2;
  const Plane4& F3side = f1AtFace0 ? F2 : F1;
  auto limit = [&](const Plane4& F, const Point3& T) {
    const Plane4 C = geom->PlaneThroughPoint(T, PlaneToVect(F));
    return C[3] > F[3] ? C : F;
  };
  HSPPlane0 = limit(F0side, T0);
  HSPPlane3 = limit(F3side, T3);
  HSP = std::fabs(HSPPlane0[3] + HSPPlane3[3]);
}

void clZELM_QuistorbenBBW::ReadSlaveSide() {
  Point3 a{}, b{}, P3{}, P4{};
  double vY = 0, vPY = 0, vZ = 0, vPZ = 0;
  struct_->MemberSectionGeometry(IdSlave, a, b, P3, P4, vY, vPY, vZ, vPZ);
  P3 = geom->MemberToMember(IdSlave, IDmaster, P3, 0);
  P4 = geom->MemberToMember(IdSlave, IDmaster, P4, 0);
  const Point3 mid = Secby2Point(P3, P4);
  SlaveSideFlag = mid[1] > 0;
  SlaveEndFlag = SlaveSideFlag ? P3[1] > P4[1] : !(P3[1] > P4[1]);
}

bool clZELM_QuistorbenBBW::SecondaryWebNearerMainWeb() {
  ReadSlaveSide();
  // The main web's face towards the secondary, its normal out of the web (as the rows' height reads it).
  Point3 r = SlavePart->ReferencePoint();
  checked(MasterPart->CoordSystem())->PointToLocal(r, 0);
  const Vector3 out = PlaneToVect(r[1] < 0 ? MasterPart->FaceItem(1, 1) : MasterPart->FaceItem(2, 1));
  // The stiffener stands on the secondary web's face at its own y = -s v tw / 2 (`CreateStiffener`): from the web
  // into the stiffener is its y times -s v.
  const double s = SlaveEndFlag ? -1 : 1;
  const double v = std::nearbyint(geom->MemberToMember(IdSlave, IDmaster, {0, 0, 1}, -1)[2]) < 0 ? -1 : 1;
  const Vector3 y = geom->MemberToWorld(IdSlave, {0, -s * v, 0}, -1);
  return (y[0] * out[0] + y[1] * out[1] + y[2] * out[2]) > 0;
}

double clZELM_QuistorbenBBW::SecondaryWebReach(double width, double gap3, double thickness) {
  const double c = SkewCosine();
  const double k = std::sqrt(std::max(0.0, 1 - c * c));  // the sine of the turn
  if (k < 1e-9) return width - gap3;
  const bool webNearer = SecondaryWebNearerMainWeb();
  const double tw = SlavePart->WebThickness() * SlavePart->ScaleFactor();
  // Square to the main web, the stiffener's outer edge stands its width times the cosine off it at the stiffener's
  // face nearer the main web; a point c along the stiffener from that edge stands c times the cosine nearer, and
  // across the web the distance changes by the sine per unit of thickness.
  if (webNearer) return width - (gap3 + tw * k) / c;
  return width + (thickness * k - gap3) / c;
}

double clZELM_QuistorbenBBW::ColumnMostForHeadRoom(double width, const common::BoltEnds& ends) {
  const double c = SkewCosine();
  const double k = std::sqrt(std::max(0.0, 1 - c * c));
  if (k < 1e-9) return width;
  // The grip ends at the face of the stiffener or of the secondary web, whichever stands nearer the main web; the
  // stiffener's face nearer it meets the main web's face its width from the outer edge.
  const double beyond = SecondaryWebNearerMainWeb() ? SlavePart->WebThickness() * SlavePart->ScaleFactor() : 0.0;
  return width - common::LeastDistanceForHeadRoom(std::atan2(c, k), beyond, ends);
}

double clZELM_QuistorbenBBW::LeastWidthForBolts(double hole, double bolt, double gap3, double thickness) {
  // What each reach falls short of the width by does not depend on the width: read on a width of 0.
  const double webShort = -SecondaryWebReach(0, gap3, thickness);
  const double roomShort = -ColumnMostForHeadRoom(0, common::BoltEndsOf(hole, bolt));
  // The column's least edge distance: half a hole, as a field shows it (rounded up: 0.29 for a 0.5625 in hole, where
  // 0.28 cut the hole across the stiffener's edge).
  const double edge = common::ShownLowerBound(hole / 2, common::DisplayDecimals());
  // The holes wholly in the web (its reach half a hole past the column), and the column no further from the outer
  // edge than the room allows.
  return std::max(webShort + edge + hole / 2, roomShort + edge);
}

void clZELM_QuistorbenBBW::DefSlavePosition() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  std::shared_ptr<host::ZeLMProfileGeometry> slave = checked(env.NewProfileGeometry());
  slave->Load(IdSlave, 0);
  const Point3 M = Secby2Point(slave->StartPosition(), slave->EndPosition());
  const Point3 O = geom->MemberToWorld(IDmaster, {0, 0, 0}, 0);
  const Vector3 D = geom->VectorBetween(O, M);
  // The main member's y as the stiffener's position reads it (upright): the side agrees with the one the pass took.
  const Vector3 P = geom->MemberToWorld(IDmaster, {0, 1, 0}, -1);
  SlaveSideFlag = !(geom->AngleBetween(D, P) > 2 * std::atan(1.0));
}

}  // namespace quistorben
