// The end fit of a secondary beam: cut inside the main beam's web just short of its middle, then coped against the
// main beam with the side's five gaps.
#include <cmath>

#include "host/ZeLMCoordSystem.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bbw2/clZELM_ConAngBBW2.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/clZELM_PartAngle.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;

namespace {

bool isChannelLike(int32_t code) {
  switch (code) {
    case 37: case 38: case 42: case 45: case 1004: case 1005: case 1010: return true;
    default: return false;
  }
}

}  // namespace

// Nothing here resumes past an error, so a failing call leaves Generate before that pass makes its
// cleats.
void clZELM_ConAngBBW2::PrepareProfileTConnect(int32_t IDM, int32_t IDSec, double Gap1, double Gap2, double Gap3,
                                               double Gap4, double Gap5) {
  std::shared_ptr<host::ZeLMProfileGeometry> mainG = checked(checked(gMacroEnv)->NewProfileGeometry());
  mainG->Load(IDM, 0);
  // The two web faces look in opposite directions, so their plane constants add up to the web
  // thickness wherever the beam stands: -105 and 95 give 10.
  const double t = std::fabs(mainG->VPlane(1)[3] + mainG->VPlane(2)[3]);
  Point3 cut = geom->PointOnPlane(mainG->VPlane(1));
  const Vector3 n1 = mainG->VPlaneNormal(1);
  // From face 1 inward against its normal: a web of 10 moves the point 4.999999.
  mainG->MovePointAlong(cut, Vector3{-n1[0], -n1[1], -n1[2]}, t / 2 - std::pow(10.0, -6));
  const Plane4 cutPlane = geom->PlaneThroughPoint(cut, mainG->VPlaneNormal(1));
  struct_->CutSecondaryForTee(geom, IDSec, cutPlane, ConnectId, 1);

  auto part = std::make_shared<clZELM_PartAngle>(PartAngleHost{gMacroEnv, gProfileDB, gObjDorv, gActiveDoc});
  int32_t id = IDSec, none = 0;
  part->SetID(id, none);
  // The secondary's extents must be read before the next SetID, which switches the same object to
  // the main beam. From there on OCS and SecType are the main beam's.
  Point3 centre = Secby2Point(part->minPoint.value_or(Point3{}), part->maxPoint.value_or(Point3{}));
  id = IDM;
  part->SetID(id, none);
  checked(part->OCS)->ToLocalInPlace(centre, 0);

  int32_t mode = 1;
  double first = Gap1;
  // For a main beam with one of the listed codes and a secondary centred on its negative y side,
  // Gap3 takes the first place as well as its own: gaps 10, 20, 30, 40, 50 go out as 30, 20, 30,
  // 40, 50.
  if (isChannelLike(part->SecType) && centre[1] < 0) {
    mode = 0;
    first = Gap3;
  }
  // The values are told apart by position alone, so keep their order and their integer or double
  // types.
  const std::vector<com::Variant> args{
      com::Variant(mode), com::Variant(int32_t{1}), com::Variant(first), com::Variant(Gap2), com::Variant(Gap3),
      com::Variant(Gap4), com::Variant(Gap5), com::Variant(-1.0), com::Variant(0.0), com::Variant(0.0),
      com::Variant(0.0), com::Variant(0.0), com::Variant(0.0), com::Variant(int32_t{0}), com::Variant(int32_t{1}),
      com::Variant(0.09)};
  struct_->FitSecondaryToMain(IDSec, IDM, ConnectId, args);
}

}  // namespace tarnovell
