// The stiffener plate in the main beam's web and the fit of the secondary beam's end to a plane; the orientation
// search for a profile part, which nothing in the library calls.
#include <cmath>

#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stif_ang_hor/clZELM_ConStifAngHor.h"

namespace quistorben {

using com::checked;

void clZELM_ConStifAngHor::readMemberGeometry(Point3& refFirst, Point3& refSecond, double& mainVY, double& mainVZ) {
  Point3 unused{};
  double mvY = 0, mvPY = 0, mvZ = 0, mvPZ = 0;
  struct_->MemberSectionGeometry(IDmaster, unused, unused, unused, unused, mvY, mvPY, mvZ, mvPZ);
  struct_->MemberSectionGeometry(IdSlave, refFirst, refSecond, unused, unused, S_vY, S_vPY, S_vZ, S_vPZ);
  SFM = struct_->MemberScaleFactor(IDmaster);
  Web = struct_->MemberWebThickness(IDmaster);
  M_Flange = struct_->MemberFlangeThickness(IDmaster) * SFM;
  mainVY = mvY * SFM;
  mainVZ = mvZ * SFM;
  Web *= SFM;
  WebR = utils->ToModelLength(Web, 0, -1);
  SFS = struct_->MemberScaleFactor(IdSlave);
  WebS = struct_->MemberWebThickness(IdSlave);
  S_Flange = struct_->MemberFlangeThickness(IdSlave) * SFS;
  S_vY *= SFS;
  S_vPY *= SFS;
  S_vZ *= SFS;
  S_vPZ *= SFS;
  WebS *= SFS;
  WebSR = utils->ToModelLength(WebS, 0, -1);
}

int32_t clZELM_ConStifAngHor::CreateStiffener(int16_t reverse, int16_t LocA, double OffVal, double A_vZ,
                                              double A_vPZ, StiffenerPlacement& out) {
  double mainVY = 0, mainVZ = 0;
  readMemberGeometry(SlaveRefA, SlaveRefB, mainVY, mainVZ);

  const double t = SlaveFromEnd != 0 ? 1 : 0;
  const double w = 1 - 2 * t;
  const int16_t side = SlavePosSide != 0 ? 1 : -1;

  // Whether the two members stand upright alike, and which way the secondary beam's reference axis points.
  int16_t parallel = 0;
  Vector3 reference{};
  const Vector3 mainZ = geom->MemberToMember(IDmaster, IdSlave, {0, 0, 1}, -1);
  if (vb::Round(std::abs(mainZ[2]), 0) == 1) {
    parallel = 1;
    reference = geom->MemberToMember(IdSlave, IDmaster, {0, 0, 1}, -1);
  } else {
    reference = geom->MemberToMember(IdSlave, IDmaster, {0, 1, 0}, -1);
  }
  const int16_t fv = com::Variant(reference[2]).toInteger();

  const Plane4 flange = geom->SetPlane(0, 0, 1, -(mainVZ - M_Flange));
  const Plane4 web = geom->SetPlane(0, 1, 0, 0);

  // The location plane in the secondary beam's frame, by location code and placement.
  const bool up = fv == 1;
  const double reduced = A_vZ + A_vPZ;
  double d = 0;
  bool known = true;
  switch (LocA) {
    case 1:
      if (reverse == 0) d = parallel ? (up ? w * S_vPY : -w * S_vY) : (up ? -w * S_vZ : w * S_vPZ);
      else d = parallel ? (up ? w * (S_vPY - reduced) : -w * (S_vY - reduced))
                        : (up ? -w * (S_vZ - reduced) : w * (S_vPZ - reduced));
      break;
    case 2: d = 0; break;
    case 3:
      if (reverse == 0) d = parallel ? (up ? -w * (S_vY - reduced) : w * (S_vPY - reduced))
                                     : (up ? w * (S_vPZ - reduced) : -w * (S_vZ - reduced));
      else d = parallel ? (up ? -w * S_vY : w * S_vPY) : (up ? w * S_vPZ : -w * S_vZ);
      break;
    case 4: {
      const double s = (parallel != 0) == up ? -1 : 1;  // the sign of the "reverse 0" column
      d = (reverse == 0 ? s : -s) * w * OffVal;
      break;
    }
    default: known = false;
  }
  Plane4 location{0, 0, 0, 0};
  if (known) location = parallel ? geom->SetPlane(0, 1, 0, d) : geom->SetPlane(0, 0, 1, d);
  const Plane4 locationMain = geom->PlaneMemberToMember(IdSlave, IDmaster, location);

  const Point3 origin = geom->IntersectThreePlanes(web, flange, locationMain);
  const double length = ctBothFlan->Value().toBool() ? 0.0 : ctLenStif->Value().toDouble();

  // The plate's normal in the secondary beam's frame; n its one component that is not zero.
  double n = (parallel ? (up ? w : -w) : (up ? -w : w)) * (reverse == 0 ? 1 : -1);
  const Vector3 local = parallel ? Vector3{0, n, 0} : Vector3{0, 0, n};
  const Vector3 normal = geom->MemberToMember(IdSlave, IDmaster, local, -1);

  const Vector3 mainX = geom->MemberToWorld(IDmaster, {1, 0, 0}, -1);
  const Vector3 slaveX = geom->MemberToWorld(IdSlave, {1, 0, 0}, -1);
  const double alpha = geom->AngleBetween(mainX, slaveX);
  // Members along one line have no skew to offset by: sin α of anti-parallel axes is 1.2e−16, not 0, and would put
  // the plate 10^16 away; both fail as a division by zero does.
  const double sinA = std::abs(std::sin(alpha)) < 1e-9 ? 0.0 : std::sin(alpha);
  const double thickness = ctThickStif->Value().toDouble();
  double g = vb::div(Web / 2, sinA) - Web / 2;
  const double k = fv * n * thickness / std::tan(alpha);
  if (side == 1 && k > 0) g += k;
  else if (side == -1 && k < 0) g -= k;

  utils->SetStructureService(struct_);
  int32_t zero = 0;
  const int16_t sideCode = reverse != 0 ? 10 : 11;
  utils->CreateStiffenerPlate(IDmaster, idc, sideCode, origin, normal, "Recta", length,
                              ctWidStif->Value().toDouble(), thickness, ctMaterial->Value().toString(),
                              sideCode == 10 ? IdStif : zero, sideCode == 10 ? zero : IdStif,
                              ctChamStif->Value().toDouble(), g, 0);

  out.slaveSide = side;
  out.parallel = parallel;
  out.flagV = fv;
  out.flange = flange;
  out.web = web;
  out.location = locationMain;
  out.origin = origin;
  out.normal = normal;
  return IdStif;
}

int32_t clZELM_ConStifAngHor::FitPrfToPlane(host::ZeLMGeometryService& geometry, int32_t IdPrf,
                                            const Plane4& FitPlane, int32_t /*IdConn*/, int16_t /*IsStart2*/) {
  struct_->FitProfileToPlane(IdPrf);
  const Plane4 reversed{-FitPlane[0], -FitPlane[1], -FitPlane[2], -FitPlane[3]};
  const Vector3 normal{reversed[0], reversed[1], reversed[2]};
  const Point3 point = geometry.PointOnPlane(reversed);
  int32_t result = 0;
  checked(checked(gObjDorv)->Project())->FitMemberEndToPlane(point, normal, IdPrf, -1, result);
  struct_->FitProfileToPlane(IdPrf);
  return result;
}

void clZELM_ConStifAngHor::OrientAnglePart(int32_t partId, int32_t referenceId, int16_t flag1, int16_t flag2,
                                           double& offset1, double& offset2) {
  const Vector3 ones = geom->SetVector(1, 1, 1);
  Vector3 wanted{};
  if (flag2 != 0) wanted = flag1 == -1 ? Vector3{-1, -1, -1} : Vector3{1, 1, -1};
  else wanted = flag1 == -1 ? Vector3{1, -1, -1} : Vector3{-1, 1, -1};
  for (int angle : {0, 90, 180, 270}) {
    struct_->SetPartRotation(partId, angle);
    const Vector3 turned = geom->MemberToMember(partId, referenceId, ones, -1);
    // The signs are compared, the host's transform carrying rounding noise in the last digits.
    bool match = true;
    for (int i = 0; i < 3; ++i) match = match && std::abs(turned[i] - wanted[i]) < 1e-9;
    if (!match) continue;
    if (angle == 90) offset2 = -offset2;
    else if (angle == 180) offset1 = -offset1, offset2 = -offset2;
    else if (angle == 270) offset1 = -offset1;
    struct_->SetInsertionOffsets(partId, offset2, offset1);
    return;
  }
}

}  // namespace quistorben
