// The welds of the web cleats in every welded variant and all eight welds of the fully welded variant: direct welds
// between a cleat and a member, and the column welds laid along an edge path of a trial weld's way points.
#include <cmath>

#include "host/DorvApplication.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw/bcw_support.h"
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/AttributeQuery.h"
#include "tarnovell/geometry/WeldEdgePickers.h"
#include "tarnovell/geometry/WeldWayPoints.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;

namespace {

using bcw::isOn;

}  // namespace

void clZELM_ConAngBCW::weldingStage() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  auto valid = [&](int32_t id) { return env.IsValidId(id); };

  if (isOn(ctWeldBoth)) {
    if (valid(UpperCleatId)) {
      columnWeld(UpperCleatId, ctcboWeldColU->SelectedItemCode(), cttxtThWeldColU->NumericValue(), 15, false, true);
      struct_->CreateWeld(UpperCleatId, IdSlave, ctcboWeldBeamU->SelectedItemCode(),
                          cttxtThWeldBeamU->NumericValue(), idc, 0, 16);
    }
    if (valid(LowerCleatId)) {
      columnWeld(LowerCleatId, ctcboWeldColU->SelectedItemCode(), cttxtThWeldColU->NumericValue(), 17, false, false);
      struct_->CreateWeld(LowerCleatId, IdSlave, ctcboWeldBeamU->SelectedItemCode(),
                          cttxtThWeldBeamU->NumericValue(), idc, 0, 18);
    }
  }

  const int32_t colType = ctWeldColTy->SelectedItemCode();
  const int32_t beamType = ctWeldBeamTy->SelectedItemCode();
  const double colThick = ctThickWeldCol->NumericValue();
  const double beamThick = ctThickWeldBeam->NumericValue();
  const bool left = isOn(ctLeftAng), right = isOn(ctRightAng);

  // A web cleat is welded whenever its switch is on: a switched-on cleat that was not made fails the generation.
  if (isOn(ctWeldCol)) {
    if (left) struct_->CreateWeld(IDmaster, LeftCleatId, colType, colThick, idc, 0, 5);
    if (right) struct_->CreateWeld(IDmaster, RightCleatId, colType, colThick, idc, 0, 7);
    ctBoltData->Text(com::Variant(""));
  }
  if (isOn(ctWeldBeam)) {
    if (left) struct_->CreateWeld(LeftCleatId, IdSlave, beamType, beamThick, idc, 0, 6);
    if (right) struct_->CreateWeld(RightCleatId, IdSlave, beamType, beamThick, idc, 0, 8);
    ctBoltDataB->Text(com::Variant(""));
  }
  if (isOn(ctWeldBoth)) {
    if (left) {
      columnWeld(LeftCleatId, colType, colThick, 5, true, true);
      struct_->CreateWeld(LeftCleatId, IdSlave, beamType, beamThick, idc, 0, 6);
    }
    if (right) {
      columnWeld(RightCleatId, colType, colThick, 7, true, true);
      struct_->CreateWeld(RightCleatId, IdSlave, beamType, beamThick, idc, 0, 8);
    }
  }
}

void clZELM_ConAngBCW::GetWeldWayPoints(std::vector<Point3>& WayPoints, int32_t WeldType, double WeldThick,
                                        int32_t MasterID, int32_t SlaveID, int16_t WeldMark) {
  tarnovell::GetWeldWayPoints(*checked(checked(gObjDorv)->ModelDatabase()), WayPoints, WeldType, WeldThick, MasterID, SlaveID, WeldMark);
}

void clZELM_ConAngBCW::columnWeld(int32_t cleat, int32_t type, double thickness, int32_t index, bool webCleat,
                                  bool pickA) {
  std::shared_ptr<host::ZeLMPartGeometry> col = checked(checked(gMacroEnv)->NewPartGeometry());
  col->BindId(IDmaster, 0);
  const Plane4 P1 = geom->PlaneThroughPoint(ConnectionPoint, col->LocalAxis(webCleat ? 1 : 0));
  std::vector<Point3> way;
  GetWeldWayPoints(way, type, thickness, cleat, IDmaster, 0);
  if (way.size() >= 4) {
    Point3 m = Secby2Point(Project_point(*geom, *struct_, way[0], P1, ProjectFailure::Stop),
                           Project_point(*geom, *struct_, way[2], P1, ProjectFailure::Stop));
    Plane4 pick = P1;
    if (webCleat) {
      pick = geom->PlaneThroughPoint(ConnectionPoint, col->LocalAxis(2));
      m = Project_point(*geom, *struct_, m, pick, ProjectFailure::Stop);
    }
    WeldWay copy(way.begin(), way.end());
    if (pickA) PickWeldEdgeA(*geom, pick, m, IDmaster, copy);
    else PickWeldEdgeB(*geom, pick, m, IDmaster, copy);
    way.clear();
    for (const WayPoint& p : copy)
      if (p) way.push_back(*p);
  }
  if (way.size() < 3) {
    // Without a usable way: a direct weld, the column as master for a web cleat.
    if (webCleat) struct_->CreateWeld(IDmaster, cleat, type, thickness, idc, -1, index);
    else struct_->CreateWeld(cleat, IDmaster, type, thickness, idc, -1, index);
    return;
  }
  const std::size_t n = way.size() - 1;
  auto u = [&](const Point3& a, const Point3& b) { return geom->Normalize(geom->VectorBetween(a, b)); };
  std::vector<Vector3> d(n);
  d[0] = u(way[n], way[0]);
  for (std::size_t i = 1; i < n; ++i) d[i] = u(way[i], way[i - 1]);
  const Vector3 side = u(d[0], d[1]);
  struct_->CreateWeldAlongPoints(cleat, IDmaster, way, d, d, type, thickness, idc, side, -1, index);
}

}  // namespace tarnovell
