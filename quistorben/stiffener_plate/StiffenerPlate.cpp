// The stiffener plate in the main beam's web and the fit of the secondary beam's end to a plane, shared by the
// stiffener connection classes.
#include "common/geometry/GeometryNames.h"
#include "quistorben/stiffener_plate/StiffenerPlate.h"
#include "quistorben/stiffener_connection/UprightMemberFrames.h"

#include <algorithm>
#include <cmath>

#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/Variant.h"
#include "platform/com/vb.h"
#include "quistorben/commands/ModuleState.h"

namespace quistorben {

using com::checked;

StiffenerMemberGeometry ReadStiffenerMembers(const StiffenerPlateOwner& owner) {
  host::ZeLMStructureService& st = *checked(owner.stiffenerStructure());
  host::ZeLMConnectionUtils& utils = *checked(owner.stiffenerUtils());
  const int32_t mainId = owner.stiffenerMainId();
  const int32_t slaveId = owner.stiffenerSecondaryId();
  StiffenerMemberGeometry g;
  Point3 unused{};
  st.MemberSectionGeometry(mainId, unused, unused, unused, unused, g.mainVY, g.mainVPY, g.mainVZ, g.mainVPZ);
  st.MemberSectionGeometry(slaveId, g.slaveFirst, g.slaveSecond, unused, unused, g.S_vY, g.S_vPY, g.S_vZ, g.S_vPZ);
  g.SFM = st.MemberScaleFactor(mainId);
  g.Web = st.MemberWebThickness(mainId) * g.SFM;
  g.M_Flange = st.MemberFlangeThickness(mainId) * g.SFM;
  g.mainVY *= g.SFM;
  g.mainVPY *= g.SFM;
  g.mainVZ *= g.SFM;
  g.mainVPZ *= g.SFM;
  g.WebR = utils.ToModelLength(g.Web, 0, -1);
  g.SFS = st.MemberScaleFactor(slaveId);
  g.WebS = st.MemberWebThickness(slaveId) * g.SFS;
  g.S_Flange = st.MemberFlangeThickness(slaveId) * g.SFS;
  g.S_vY *= g.SFS;
  g.S_vPY *= g.SFS;
  g.S_vZ *= g.SFS;
  g.S_vPZ *= g.SFS;
  g.WebSR = utils.ToModelLength(g.WebS, 0, -1);
  return g;
}

double StiffenerFitGap(host::ZeLMConnectionUtils& utils, double mainVY, double web, double gap, double plateWidth,
                       double* raised) {
  const double section = mainVY - web / 2;
  const double outstand = utils.ToModelLength(section, 0, -1);
  const double held = plateWidth > outstand ? gap + (plateWidth - outstand) : gap;
  // The outstand as a model length is rounded to the drawing's precision, which may take it past the section's own
  // (85.7 to 86 on the sample's main beam): the beam is then held back by less than the plate's real excess, and a
  // gap under that rounding (a stored set's 0) left the plate's edge 0.3 into the secondary beam's end. The beam is
  // held back at least by the real excess, so the edge at most touches the end.
  const double fit = plateWidth > section ? std::max(held, plateWidth - section) : held;
  if (raised) *raised = fit - held;
  return fit;
}

bool StiffenerMembersUpright(host::ZeLMGeometryService& geom, int32_t IDmaster, int32_t IdSlave) {
  const Vector3 mainZ = geom.MemberToMember(IDmaster, IdSlave, {0, 0, 1}, -1);
  return vb::Round(std::abs(mainZ[2]), 0) == 1;
}

void StiffenerPlacement::moveAlongNormal(double by) {
  for (int k = 0; k < 3; ++k) origin[k] += by * normal[k];
  // The plane's normal lies along the plate's (either way): its constant moves by the normal's share of `by`.
  location[3] -= by * (location[0] * normal[0] + location[1] * normal[1] + location[2] * normal[2]);
}

StiffenerPlacement PlaceStiffener(StiffenerPlateOwner& owner, int16_t reverse, int16_t LocA, double OffVal,
                                  double A_vZ, double A_vPZ) {
  const StiffenerMemberGeometry g = ReadStiffenerMembers(owner);
  owner.takeMemberGeometry(g);
  host::ZeLMGeometryService& geom = *checked(owner.stiffenerGeometry());
  const int32_t IDmaster = owner.stiffenerMainId();
  const int32_t IdSlave = owner.stiffenerSecondaryId();
  const StiffenerPlateParameters p = owner.stiffenerParameters();

  const double w = owner.slaveSecondNearer() ? -1 : 1;
  const int16_t side = owner.slaveOnPlusSide() ? 1 : -1;

  // Whether the two members stand upright alike, and which way the secondary beam's reference axis points.
  int16_t parallel = 0;
  Vector3 reference{};
  if (StiffenerMembersUpright(geom, IDmaster, IdSlave)) {
    parallel = 1;
    reference = geom.MemberToMember(IdSlave, IDmaster, {0, 0, 1}, -1);
  } else {
    reference = geom.MemberToMember(IdSlave, IDmaster, {0, 1, 0}, -1);
  }
  const int16_t fv = com::Variant(reference[2]).toInteger();

  const Plane4 flange = geom.SetPlane(0, 0, 1, -(g.mainVZ - g.M_Flange));
  const Plane4 web = geom.SetPlane(0, 1, 0, 0);

  // The location plane in the secondary beam's frame, by location code and placement: at the edge of the secondary
  // beam's flange, inset by the angle's extent on the side it would overhang, in its web plane, or at the offset.
  const bool up = fv == 1;
  const double a = A_vZ + A_vPZ;
  double d = 0;
  bool known = true;
  switch (LocA) {
    case 1:
      if (reverse == 0) d = parallel ? (up ? w * g.S_vPY : -w * g.S_vY) : (up ? -w * g.S_vZ : w * g.S_vPZ);
      else d = parallel ? (up ? w * (g.S_vPY - a) : -w * (g.S_vY - a)) : (up ? -w * (g.S_vZ - a) : w * (g.S_vPZ - a));
      break;
    case 2: d = 0; break;
    case 3:
      if (reverse == 0) d = parallel ? (up ? -w * (g.S_vY - a) : w * (g.S_vPY - a))
                                     : (up ? w * (g.S_vPZ - a) : -w * (g.S_vZ - a));
      else d = parallel ? (up ? -w * g.S_vY : w * g.S_vPY) : (up ? w * g.S_vPZ : -w * g.S_vZ);
      break;
    case 4: {
      const double s = (parallel != 0) == up ? -1 : 1;  // the sign of the "reverse 0" column
      d = (reverse == 0 ? s : -s) * w * OffVal;
      break;
    }
    default: known = false;
  }
  Plane4 location{0, 0, 0, 0};
  if (known) location = parallel ? geom.SetPlane(0, 1, 0, d) : geom.SetPlane(0, 0, 1, d);
  const Plane4 locationMain = geom.PlaneMemberToMember(IdSlave, IDmaster, location);

  const Point3 origin = geom.IntersectThreePlanes(web, flange, locationMain);

  // The plate's normal in the secondary beam's frame; n its one component that is not zero.
  const double n = (parallel ? (up ? w : -w) : (up ? -w : w)) * (reverse == 0 ? 1 : -1);
  const Vector3 local = parallel ? Vector3{0, n, 0} : Vector3{0, 0, n};
  const Vector3 normal = geom.MemberToMember(IdSlave, IDmaster, local, -1);

  const Vector3 mainX = geom.MemberToWorld(IDmaster, {1, 0, 0}, -1);
  const Vector3 slaveX = geom.MemberToWorld(IdSlave, {1, 0, 0}, -1);
  const double alpha = geom.AngleBetween(mainX, slaveX);
  // Members along one line have no skew to offset by: sin α of anti-parallel axes is 1.2e−16, not 0, and would put
  // the plate 10^16 away; both fail as a division by zero does.
  const double sinA = std::abs(std::sin(alpha)) < 1e-9 ? 0.0 : std::sin(alpha);
  const double thickness = p.thickness->Value().toDouble();
  double offset = vb::div(g.Web / 2, sinA) - g.Web / 2;
  const double k = fv * n * thickness / std::tan(alpha);
  if (side == 1 && k > 0) offset += k;
  else if (side == -1 && k < 0) offset -= k;

  StiffenerPlacement out;
  out.slaveSide = side;
  out.parallel = parallel;
  out.flagV = fv;
  out.flange = flange;
  out.web = web;
  out.location = locationMain;
  out.origin = origin;
  out.normal = normal;
  out.skewOffset = offset;
  return out;
}

int32_t BuildStiffener(StiffenerPlateOwner& owner, int16_t reverse, const StiffenerPlacement& at) {
  const StiffenerPlateParameters p = owner.stiffenerParameters();
  const double length = p.bothFlanges->Value().toBool() ? 0.0 : p.length->Value().toDouble();
  host::ZeLMConnectionUtils& utils = *checked(owner.stiffenerUtils());
  utils.SetStructureService(owner.stiffenerStructure());
  int32_t zero = 0;
  int32_t& slot = owner.stiffenerIdSlot();
  const int16_t sideCode = reverse != 0 ? 10 : 11;
  // The host lays the plate in the main member's frame as it reads it.
  host::ZeLMGeometryService& geom = *checked(owner.stiffenerGeometry());
  const int32_t main = owner.stiffenerMainId();
  utils.CreateStiffenerPlate(main, owner.stiffenerConnectionId(), sideCode, InHostMemberFrame(geom, main, at.origin),
                             InHostMemberFrame(geom, main, at.normal),
                             "Recta", length, p.width->Value().toDouble(), p.thickness->Value().toDouble(),
                             p.material->Value().toString(), sideCode == 10 ? slot : zero,
                             sideCode == 10 ? zero : slot, p.chamfer->Value().toDouble(), at.skewOffset, 0);
  return slot;
}

int32_t CreateStiffener(StiffenerPlateOwner& owner, int16_t reverse, int16_t LocA, double OffVal, double A_vZ,
                        double A_vPZ, StiffenerPlacement& out) {
  out = PlaceStiffener(owner, reverse, LocA, OffVal, A_vZ, A_vPZ);
  return BuildStiffener(owner, reverse, out);
}

int32_t FitPrfToPlane(StiffenerPlateOwner& owner, host::ZeLMGeometryService& geometry, int32_t IdPrf,
                      const Plane4& FitPlane) {
  host::ZeLMStructureService& st = *checked(owner.stiffenerStructure());
  st.FitProfileToPlane(IdPrf);
  const Plane4 reversed{-FitPlane[0], -FitPlane[1], -FitPlane[2], -FitPlane[3]};
  const Vector3 normal{reversed[0], reversed[1], reversed[2]};
  const Point3 point = geometry.PointOnPlane(reversed);
  int32_t result = 0;
  checked(checked(gObjDorv)->Project())->FitMemberEndToPlane(point, normal, IdPrf, -1, result);
  st.FitProfileToPlane(IdPrf);
  return result;
}

}  // namespace quistorben
