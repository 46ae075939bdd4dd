// The generation driver: one regeneration pass that makes or maps the record, assigns the three members, fits both
// beam ends to the column web and runs the stages the switches and the site option ask for.
#include <cmath>
#include <optional>

#include "common/CommandSupport.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMRegenSession.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"
#include "tarnovell/bcw2/bcw2_support.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/commands/BCW2Roles.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;
using bcw2::itemOf;

namespace {

// Runs one regeneration of the connection from start to finish. Generate opens a session, settles
// which record it works on, attaches the column and the two beams, cuts both beam ends and then
// makes cleats, bolts and welds according to the parameters. IdConnection is the shared state: it
// must have its final value before the session begins and the members are attached, because those
// calls use it. FitToPlaneColumn does the cut for a beam whose PartKind is 0. Errors are gathered
// on the way and decide the result at the end.
inline constexpr const char* kBCW2RecordName = "TarnovellBCW2";
inline constexpr int32_t kBCW2RegenerationCode = 150;
inline constexpr int32_t kBCW2MarkCode = 2;

}  // namespace

// Cuts one member end at the plane, with FitProfileToPlane called before and after the cut. Each
// call is guarded on its own, so a failure does not stop the next one, and the result stays 0 when
// the cut never sets it. bPoint true selects end 0, false end 1.
int32_t clZELM_ConAngBCW2::FitToPlaneColumn(host::ZeLMGeometryService& g, int32_t IdPrf, Plane4& FitPlane,
                                            bool bPoint) {
  com::ResumeNext rn;
  int32_t result = 0;
  rn([&] { checked(struct_)->FitProfileToPlane(IdPrf); });
  // Snaps a tiny offset to zero in the caller's own array: -0.000004 becomes 0, while 0.00002
  // stays.
  if (std::fabs(FitPlane[3]) < 0.00001) FitPlane[3] = 0;
  const Vector3 n{-FitPlane[0], -FitPlane[1], -FitPlane[2]};
  Point3 p{};
  rn([&] {
    p = g.PointOnPlane(FitPlane);
    p[0] = vb::Round(p[0], 1);
  });
  rn([&] { checked(checked(gObjDorv)->Project())->FitMemberEndToPlane(p, n, IdPrf, bPoint ? 0 : 1, result); });
  rn([&] { checked(struct_)->FitProfileToPlane(IdPrf); });
  return result;
}

bool clZELM_ConAngBCW2::Generate() {
  // Every step runs; the first failure is kept and handed back.
  bcw2::FirstFailure failures("generation step failed");
  auto step = [&](auto&& f) { failures.run(f); };
  forms::Screen::setMousePointer(forms::fmMousePointerHourGlass);
  const BCW2RoleSet& roles = gBCW2Roles.current;

  step([&] {
    RegenSession = checked(gMacroEnv)->NewRegenSession();
    checked(struct_)->AttachRegenSession(RegenSession);
  });
  bool valid = false;
  step([&] { valid = checked(gMacroEnv)->IsValidId(IdConnection); });
  if (valid) {
    step([&] { checked(RegenSession)->StartPass(IdConnection); });
    step([&] { checked(ConObj)->BindConnection(IdConnection); });
    step([&] { IdConnection = checked(checked(gObjDorv)->Project())->MapConnectionId(IdConnection); });
  } else {
    // A stored id the host no longer knows would store parameters on a dead record: a new record is made instead.
    IdConnection = 0;
  }

  Point3 centre{};
  step([&] { centre = itemOf<3>(GetData(13)); });
  // Tested again rather than placed in the branch above, so an id that the mapping turned into 0
  // gets a new record too.
  if (IdConnection == 0)
    step([&] { IdConnection = checked(struct_)->CreateConnection(kBCW2RecordName, kBCW2TypeKey, centre); });
  step([&] { checked(struct_)->MarkConnection(IdConnection, kBCW2MarkCode); });
  step([&] { checked(struct_)->SetConnectionPoint(IdConnection, centre); });
  step([&] { checked(RegenSession)->Begin(IdConnection, kBCW2RegenerationCode); });
  // The session is started again here because the id may have been mapped or newly created since
  // the first StartPass.
  step([&] { checked(RegenSession)->StartPass(IdConnection); });
  for (const auto* m : {&roles.Column, &roles.FirstBeam, &roles.SecondBeam})
    step([&] { checked(*m)->AttachToConnection(IdConnection); });

  FitPointBeam1 = centre;
  FitPointBeam2 = centre;
  // v: the connection's X axis turned to beam 1's side of the web; a built-up beam 1 is cut with −v, beam 2 with v.
  Vector3 v{};
  step([&] {
    host::ZeLMGeometryService& g = *checked(geom);
    const Plane4 H = g.PlaneThroughPoint(centre, itemOf<3>(GetData(11)));
    Vector3 b = itemOf<3>(GetData(4));
    // The beam axis is reversed when beam 1 does not join at its start, so that the angle test
    // below sees one consistent direction.
    if (!isStartFirst) NegateVector(b);
    b = g.ProjectOnPlane(b, H);
    v = itemOf<3>(GetData(10));
    // Beyond a right angle v is turned round: at 120 degrees it is flipped and then lies at 60. At
    // exactly 90 it is left alone.
    if (g.AngleBetween(b, v) - Pi / 2 > 0) NegateVector(v);
  });
  auto fit = [&](const std::shared_ptr<host::ZeLMPartGeometry>& beamPart, int32_t item, int16_t isStart,
                 const Point3& point, const Vector3& normal) {
    step([&] {
      host::ZeLMPartGeometry& beam = *checked(beamPart);
      if (beam.PartKind() == 0) {
        Plane4 face = itemOf<4>(GetData(item));
        FitToPlaneColumn(*checked(geom), beam.MemberId(), face, isStart != 0);
      } else {
        beam.FitAtPlane(point, normal, IdConnection);
      }
    });
  };
  Vector3 minusV = v;
  NegateVector(minusV);
  fit(roles.FirstBeam, 29, isStartFirst, FitPointBeam1, minusV);
  fit(roles.SecondBeam, 30, isStartSecond, FitPointBeam2, v);

  auto on = [&](int id) {
    bool value = false;
    step([&] { value = checked(P(id))->Value().toBool(); });
    return value;
  };
  bool anyCleat = false;
  // on(id) stands left of the || so that all eight switches are read and a failing read is
  // recorded even after one was found on.
  for (int id = 7; id <= 14; ++id) anyCleat = on(id) || anyCleat;
  if (anyCleat) {
    step([&] { CreateCleats(); });
    if (!on(4)) step([&] { CreateBolts(); });
  }
  // Runs without cleats as well, and after the cleats and bolts when there are some.
  step([&] { FitBeamEnds(); });
  if (anyCleat && !on(1)) {
    step([&] { WeldCleatsToBoth(); });
    step([&] { WeldCleatsToBeams(); });
    step([&] { WeldCleatsToColumn(); });
  }
  step([&] { checked(RegenSession)->Finish(); });
  // Reached after failed steps too, since step keeps the error instead of letting it leave, so the
  // hourglass does not stay.
  forms::Screen::setMousePointer(forms::fmMousePointerDefault);
  if (const auto& first = failures.first()) {
    com::Err().set(*first);
    return false;
  }
  common::CountKeptGeneration();
  return true;
}

}  // namespace tarnovell
