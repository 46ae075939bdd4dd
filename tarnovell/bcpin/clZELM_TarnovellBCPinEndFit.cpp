// The beam's end brought to the column before the parts are made: a rolled beam is fitted to a plane through the
// column's middle (or through the connection point), a built-up or compound beam cut at a plane through the
// connection point. The end plate trims the end to its final place later in the pass.
#include <cmath>

#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcpin/bcpin_frame.h"
#include "tarnovell/bcpin/clTarnovellBCPin_Accessor.h"
#include "tarnovell/bcpin/clZELM_TarnovellBCPin.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;

int32_t clZELM_TarnovellBCPin::FitPrfToPlane(host::ZeLMGeometryService& g, int32_t IdPrf, const Plane4& FitPlane,
                                             int32_t /*IdConn*/, bool /*IsStart2*/) {
  struct_->FitProfileToPlane(IdPrf);
  const Plane4 P{-FitPlane[0], -FitPlane[1], -FitPlane[2], -FitPlane[3]};
  const Vector3 n{P[0], P[1], P[2]};
  const Point3 q = g.PointOnPlane(P);
  int32_t r = 0;
  // The end nearer the plane is the one at the column (−1: the host's choice of end).
  checked(checked(gObjDorv)->Project())->FitMemberEndToPlane(q, n, IdPrf, -1, r);
  struct_->FitProfileToPlane(IdPrf);
  return r;
}

void clZELM_TarnovellBCPin::PrepareProfileTConnect(int32_t IDM, int32_t IDS, double, double, double, double,
                                                   double) {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  host::ZeLMGeometryService& g = *checked(geom);
  std::shared_ptr<host::ZeLMPartGeometry> sg = checked(env.NewPartGeometry());
  std::shared_ptr<host::ZeLMPartGeometry> mg = checked(env.NewPartGeometry());
  sg->BindId(IDS, 0);
  mg->BindId(IDM, 0);
  bcpin::PinMember S(*sg), M(*mg);
  const int k = checked(access)->SlavePerpendicularToZ != 0 ? 1 : 2;

  const double a = g.AngleBetween(normalOf(M.FaceItem(1, 1)), S.LocalAxis(0));
  const bool planes = (Pi / 4 <= a && a <= 3 * Pi / 4) || (5 * Pi / 4 <= a && a <= 7 * Pi / 4);
  const Plane4 F1 = planes ? M.FacePlane(1, 1) : M.FaceItem(1, 1);
  const Plane4 F2 = planes ? M.FacePlane(2, 1) : M.FaceItem(2, 1);
  const double d = std::fabs(F1[3] + F2[3]);
  Point3 p = g.PointOnPlane(F1);
  const Vector3 n = normalOf(F1);
  struct_->MovePoint(p, n, -(d / 2 - std::pow(10.0, -6)));
  const Plane4 MidPlane = g.PlaneThroughPoint(p, n);

  const int32_t kS = sg->PartKind();
  if (kS == 0) {
    const Plane4 throughPoint = g.PlaneThroughPoint(ConnectionPoint, M.LocalAxis(k));
    if (mg->PartKind() == 0) FitPrfToPlane(g, IDS, MidPlane, ConnectId, false);
    if (mg->PartKind() == 4) FitPrfToPlane(g, IDS, throughPoint, ConnectId, false);
    if (mg->PartKind() == 2) FitPrfToPlane(g, IDS, throughPoint, ConnectId, false);
    const int32_t kM = mg->PartKind();
    if (kM > 5 && kM < 24) FitPrfToPlane(g, IDS, throughPoint, ConnectId, false);
  }
  auto cut = [&](const Vector3& axis) {
    const Point3 s = sg->AxisStart(), e = sg->AxisEnd();
    const Point3 mid{(s[0] + e[0]) / 2, (s[1] + e[1]) / 2, (s[2] + e[2]) / 2};
    const Vector3 w = g.VectorBetween(ConnectionPoint, mid);
    Vector3 v = axis;
    if (g.AngleBetween(w, v) < Pi / 2) v = negated(v);
    sg->CutAtPlane(ConnectionPoint, v, ConnectId);
  };
  if (sg->PartKind() == 4) cut(M.LocalAxis(k));
  if (sg->PartKind() == 2) cut(M.LocalAxis(1));
  const int32_t kS2 = sg->PartKind();
  if (kS2 > 5 && kS2 < 24) cut(M.LocalAxis(k));
}

}  // namespace tarnovell
