// The test a column and a beam pass before a connection of the type is opened or rebuilt: curved or straight,
// the beam's web not lying across the column's web, the beam's axis within the admission window; it keeps the
// members' frames, planes and end points for generation and the dialog.
#include <cmath>

#include "common/BuiltFromPlates.h"
#include "common/frmErrors.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMProfileShape.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/geometry/upright_member.h"
#include "tarnovell/column_cleat/ColumnCleatGeneration.h"
#include "tarnovell/commands/ModuleState.h"
#include "common/MemberMeeting.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;

namespace {

// A pair that does not qualify is said on the command line (the criteria text) wherever the check runs: the dialog's
// opening and the dialog-less commands alike.
int16_t rejectPair() {
  common::frmErrors::instance()->CallErrorPrompt(1);
  forms::Screen::setMousePointer(forms::fmMousePointerDefault);
  return 1;
}

// Rows 0-2 of a curved member's frame from its V plane 2 and H plane 0; returns the width across V planes 0 and 3.
double frameFromPlanes(host::ZeLMGeometryService& geom, host::Axes4x3& cs, const PlaneSet& v, const PlaneSet& h) {
  const Vector3 Y = normalOf(v.plane(2));
  const Vector3 Z = normalOf(h.plane(0));
  const Plane4 N = geom.PlaneThroughThreePoints({0, 0, 0}, Y, Z);
  cs[0] = {N[0], N[1], N[2]};
  cs[1] = Y;
  cs[2] = Z;
  return std::fabs(v.P[3][0] + v.P[3][3]);
}

}  // namespace

bool clZELM_ConAngBCW::curved() const { return gFirstSide != 0 || gSecondSide != 0; }

int16_t clZELM_ConAngBCW::AdmissionWindow(double a, double pi) {
  if ((pi / 2 - 0.01 <= a && a <= pi / 2 + 0.01) || (pi - 0.01 <= a && a <= pi + 0.01)) return 0;
  // Both bounds are out: a beam turned 45° in plan gives 45° or 135° give or take the last bits of its axis, and
  // the cleat builders cannot serve it (its bolts miss the cleats), so those last bits do not let it in.
  constexpr double kBound = 1e-9;
  const double deg = a * 180.0 / pi;
  return (45.0 + kBound < deg && deg < 135.0 - kBound) ? -1 : 1;
}

int16_t clZELM_ConAngBCW::PreGenerateCheck() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  if (!common::RolledOrRefuse(env, {{"column", IDmaster}, {"beam", IdSlave}})) return rejectPair();
  std::shared_ptr<host::ZeLMProfileGeometry> colG = checked(env.NewProfileGeometry());
  std::shared_ptr<host::ZeLMProfileGeometry> beamG = checked(env.NewProfileGeometry());
  std::shared_ptr<host::ZeLMProfileShape> shape = checked(env.NewProfileShape());
  gFirstSide = shape->BentState(IDmaster) == 1 ? -1 : 0;
  gSecondSide = shape->BentState(IdSlave) == 1 ? -1 : 0;
  const bool bent = curved();
  Qualified = false;

  if (bent) {
    if (!ConObj->Solve(IDmaster, IdSlave, 2, -1)) {
      ConObj->Clear();
      return rejectPair();
    }
    if (!ConObjUD->Solve(IDmaster, IdSlave, 1, -1)) {
      ConObjUD->Clear();
      return rejectPair();
    }
  }
  colG->Load(IDmaster, 0);
  beamG->Load(IdSlave, 0);

  if (!bent) {
    MasHPlanes = struct_->MemberHPlanes(IDmaster);
    MasVPlanes = struct_->MemberVPlanes(IDmaster);
    SlaHPlanes = struct_->MemberHPlanes(IdSlave);
    SlaVPlanes = struct_->MemberVPlanes(IdSlave);
  } else {
    shape->PlanesAtPoint(ConObj->ReferencePoint(), IDmaster, MasHPlanes, MasVPlanes);
    shape->PlanesAtPoint(ConObj->ReferencePoint(), IdSlave, SlaHPlanes, SlaVPlanes);
  }
  MasCS = struct_->MemberCoordSystem(IDmaster);
  SlaCS = struct_->MemberCoordSystem(IdSlave);
  // Which flange a flange cleat takes and the cleats' offset from the axis read the beam's z: a beam rolled a half
  // turn, the same body, builds the same connection.
  SlaTurnedOver = !bent && ReadUpright(SlaCS, SlaVPlanes, SlaHPlanes);
  double width = 0;
  if (bent) {
    width = frameFromPlanes(*geom, MasCS, MasVPlanes, MasHPlanes);
    frameFromPlanes(*geom, SlaCS, SlaVPlanes, SlaHPlanes);
    ConObj->Clear();
    ConObjUD->Clear();
  }

  column_cleat::ReadMemberFrame(*struct_, *geom, IDmaster, MasCS,
                                {MasX, MasY, MasZ, MasOrigin, MasEnd, MasLength, MasPlaneX, MasPlaneY, MasPlaneZ});
  column_cleat::ReadMemberFrame(*struct_, *geom, IdSlave, SlaCS,
                                {SlaX, SlaY, SlaZ, SlaOrigin, SlaEnd, SlaLength, SlaPlaneX, SlaPlaneY, SlaPlaneZ});

  AngleXX = geom->AngleBetween(MasX, SlaX);
  AngleXZ = geom->AngleBetween(MasZ, SlaX);
  SlaZMasXCodirect = geom->AngleBetween(MasX, SlaZ) > dPi / 2 ? 0 : -1;

  colG->Load(IDmaster, 0);
  beamG->Load(IdSlave, 0);
  const double webs = geom->AngleBetween(normalOf(colG->Plane(2)), normalOf(beamG->Plane(1)));
  if (webs > dPi / 4 && webs < 3 * dPi / 4) return rejectPair();

  // The beam's definition points: an earlier generation's fit of its end does not move them.
  const Point3 beamStart = beamG->StartPoint();
  const Point3 beamEnd = beamG->EndPoint();
  Point3 s = geom->ToMemberLocal(IDmaster, beamStart, 0);
  Point3 e = geom->ToMemberLocal(IDmaster, beamEnd, 0);
  MasYToSlave = s[1] + e[1] > 0 ? -1 : 0;

  DisableOldVersion = -1;
  const int16_t window = AdmissionWindow(AngleXZ, dPi);
  if (window == 1) return rejectPair();
  // A sloped beam is let in as the window has it (plan only): its connection height is read at the slope and its
  // flange cleats fold to it. Only a level beam is square, and only a square pair takes rolled angles.
  const bool level = dPi / 2 - 0.01 <= AngleXX && AngleXX <= dPi / 2 + 0.01;
  if (window == 0 && level) DisableOldVersion = 0;
  // The beam's end must meet the column within its length and its section, or stop short of the face it runs onto
  // within the reach of its fit: a beam beside or above the column, past its end or far from it would get a full
  // connection floating in space. Rejected as a pair outside the window is.
  if (!bent && !common::SecondaryEndMeetsMain(*geom, IDmaster, MasLength,
                                              {MasHPlanes.plane(0), MasHPlanes.plane(3), MasVPlanes.plane(0),
                                               MasVPlanes.plane(3)},
                                              beamStart, beamEnd,
                                              common::FitReach(*geom, SlaHPlanes.plane(0), SlaHPlanes.plane(3))))
    return column_cleat::RefuseBeamNotMeetingColumn();

  XXPerpendicular = level ? -1 : 0;
  SlaZDir = SlaZ;
  SlaStartAtMas = column_cleat::SecondaryStartsAtMain(*geom, MasOrigin, MasEnd, MasX, SlaOrigin, SlaEnd);
  if (bent) {
    DisableOldVersion = -1;
    IsPlate = -1;
    ConObj->SetMainMemberWidth(width);
    ConObjUD->SetMainMemberWidth(width);
  }
  Qualified = true;
  CountValueForNewControls();
  return 0;
}

}  // namespace tarnovell
