// The mounting hole of a hollow beam: one extra hole, round or slotted, next to the beam bolts of the single angle,
// on the beam face that angle lies on, appended to the beam as a drill owned by the connection.
#include <algorithm>
#include <cmath>

#include "common/geometry/AttributeAccess.h"
#include "common/geometry/vector_helpers.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stif_ang_bfcf/clZELM_ConStifAngBFCF.h"

namespace quistorben {

using com::checked;

Point3 clZELM_ConStifAngBFCF::Project_point(const Point3& point, const Plane4& plane) {
  return common::Project_point(*geom, *struct_, point, plane, common::ProjectFailure::GoOn);
}

int32_t clZELM_ConStifAngBFCF::AddMountingHole(int32_t partId, double diameter, const Point3& origin,
                                               const Vector3& normal, const Vector3& direction, int32_t owner,
                                               double slotLength, double slotRotation, double depth) {
  common::AttributeAccess data =
      common::AttributeAccess::open(*checked(gProfileDB), common::ObjectKindCode::Profile, partId);
  bool appended = false;
  int32_t active = -1;
  try {
    common::AttributeGroup mach = data.group("ZELM_PART_A_MACH");
    mach.setText("ZELM_MACH_P_APPEND", "ZELM_DRILL_OBJ");
    appended = true;
    active = mach.getLong("ZELM_MACH_P_ACTIVE");
    data.group("ZELM_DRILL_A_DRMAP").setLong("ZELM_DRILL_P_TYPEMAP", 0);
    common::AttributeGroup def = data.group("ZELM_DRILL_A_DEFINE");
    def.setPoint("ZELM_DRILL_P_ORIGIN", origin);
    Transformation(normal);
    def.setPoint("ZELM_DRILL_P_NORMAL", DrillVector);
    Transformation(direction);
    def.setPoint("ZELM_DRILL_P_DIRECT", DrillVector);
    int32_t ownerId = owner;
    if (checked(gMacroEnv)->IsValidId(ownerId)) def.setId("ZELM_DRILL_P_OWNER", owner);
    common::AttributeGroup gen = data.group("ZELM_DRILL_A_GEN");
    gen.setDouble("ZELM_DRILL_P_DIAM", diameter);
    gen.setLong("ZELM_DRILL_P_BFLANGE", 0);
    gen.setLong("ZELM_DRILL_P_TFLANGE", 0);
    gen.setLong("ZELM_DRILL_P_ISBOLT", 0);
    if (slotLength > 0) {
      gen.setLong("ZELM_DRILL_P_ISSLOT", 1);
      gen.setDouble("ZELM_DRILL_P_SLOT", slotLength);
      gen.setDouble("ZELM_DRILL_P_ROTATE", slotRotation);
    }
    if (depth != 0) {
      gen.setLong("ZELM_DRILL_P_ISDEPTH", 1);
      gen.setDouble("ZELM_DRILL_P_DEPTHVAL", depth);
    }
    active = data.group("ZELM_PART_A_MACH").getLong("ZELM_MACH_P_ACTIVE");
    data.commit();
  } catch (...) {
    // The drill goes whole or not at all: a half-written drill would be corrupted model data.
    if (appended && active >= 0) {
      try {
        data.group("ZELM_PART_A_MACH").setText("ZELM_MACH_P_REMOVE", "", active);
      } catch (...) {
      }
    }
    try {
      data.close();
    } catch (...) {
    }
    throw;
  }
  data.close();
  return active;
}

// The hole's centre, in the beam's frame, moved across the wall it is drilled in (square to its axis `normal` and to
// the slot's `direction`) no further than it takes to keep the hole on the wall's flat, between the tube's rounded
// corners. Under the beam bolts' line the hole centred there ran off the wall: an 80 hole under bolts 25 from an SHS
// 150x150x6's side took 15 out of its corner; moved 24 towards the middle, it still spans the bolts' line. A hole
// wider than the flat is refused before any build; it is left centred on the flat.
Point3 clZELM_ConStifAngBFCF::onWallFlat(host::ZeLMPartGeometry& beam, Point3 origin, const Vector3& normal,
                                         const Vector3& direction, double diameter) {
  const Vector3 across = geom->CrossProduct(normal, direction);
  const int k = std::fabs(across[1]) >= std::fabs(across[2]) ? 1 : 2;
  const Point3 lo = beam.ExtentMin(), hi = beam.ExtentMax();
  const double half = TubeWallFlat(hi[k] - lo[k], beam.SectionDimension(4) * beam.ScaleFactor()) / 2;
  const double middle = (lo[k] + hi[k]) / 2, room = std::max(0.0, half - diameter / 2);
  origin[k] = std::clamp(origin[k], middle - room, middle + room);
  return origin;
}

void clZELM_ConStifAngBFCF::PlaceMountingHole(int32_t beam, int32_t column, Point3& origin, int32_t cleat) {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  com::ResumeNext rn;
  std::shared_ptr<host::ZeLMPartGeometry> beamG, columnG, cleatG;
  rn.get(beamG, [&] { return env.NewPartGeometry(); });
  rn.get(columnG, [&] { return env.NewPartGeometry(); });
  rn.get(cleatG, [&] { return env.NewPartGeometry(); });
  rn([&] { checked(beamG)->BindId(beam, 0); });
  rn([&] { checked(columnG)->BindId(column, 0); });
  rn([&] { checked(cleatG)->BindId(cleat, 0); });

  Vector3 X{}, Y{};
  rn.get(X, [&] { return geom->MemberToMember(cleat, beam, Vector3{1, 0, 0}, -1); });
  rn.get(Y, [&] { return geom->MemberToMember(cleat, beam, Vector3{0, -1, 0}, -1); });

  Vector3 nA{}, nB{}, yC{};
  rn.get(nA, [&] { return normalOf(beamG->FacePlane(0, 1)); });
  rn.get(nB, [&] { return normalOf(beamG->FaceItem(0, 1)); });
  rn.get(yC, [&] { return cleatG->LocalAxis(1); });
  double a1 = Pi / 2, a2 = Pi / 2;
  rn.get(a1, [&] { return geom->AngleBetween(yC, nA); });
  rn.get(a2, [&] { return geom->AngleBetween(yC, nB); });
  bool haveFace = true;
  Plane4 face{};
  if (a1 < Pi / 4) rn.get(face, [&] { return beamG->FacePlane(3, 1); });
  else if (a1 > 0.75 * Pi) rn.get(face, [&] { return beamG->FacePlane(0, 1); });
  else if (a2 < Pi / 4) rn.get(face, [&] { return beamG->FaceItem(3, 1); });
  else if (a2 > 0.75 * Pi) rn.get(face, [&] { return beamG->FaceItem(0, 1); });
  else haveFace = false;
  if (haveFace) origin = Project_point(origin, face);

  double diameter = 0, length = 0, depth = 0;
  rn.get(diameter, [&] { return cttxtHoleDiameter->NumericValue(); });
  rn.get(length, [&] { return cttxtHoleLength->NumericValue(); });
  rn.get(depth, [&] { return beamG->FlangeThickness() * beamG->ScaleFactor(); });

  // The fallback direction: towards the column web side the beam's nearer end lies on.
  Vector3 M{};
  bool haveMove = false;
  {
    Point3 P{};
    double dA = 0, dB = 0;
    const bool projected = rn.get(P, [&] { return Project_point(origin, columnG->FaceItem(1, 1)); });
    const bool distances = rn.get(dA, [&] { return geom->Distance(origin, beamG->ReferenceA()); }) &&
                           rn.get(dB, [&] { return geom->Distance(origin, beamG->ReferenceB()); });
    if (projected && distances && dA != dB) {
      haveMove = rn.get(M, [&] { return geom->VectorBetween(origin, P); });
      if (haveMove && dA < dB) M = negated(M);
    }
  }
  if (rn.get(M, [&] { return geom->CrossProduct(vMHolDirect, vMHolNormal); })) haveMove = true;
  FirstColumnDistance = FirstColumnDistance / 2;
  if (haveMove) rn([&] { struct_->MovePoint(origin, M, FirstColumnDistance); });
  rn.get(origin, [&] { return geom->ToMemberLocal(beam, origin, 0); });
  rn([&] { origin = onWallFlat(*beamG, origin, Y, X, diameter); });
  rn([&] { AddMountingHole(beam, diameter, origin, Y, X, ConnectID, length - diameter, 0, depth); });
}

}  // namespace quistorben
