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
#include "tarnovell/geometry/WeldEdgePickers.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;

namespace {

using bcw::isOn;

}  // namespace

void clZELM_ConAngBCW::weldingStage() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  auto valid = [&](int32_t id) { return env.IsValidId(id); };

  const bool bent = curved();
  if (isOn(ctWeldBoth)) {
    // On curved members a column with a section picks the upper cleat's edge the other way.
    bool upperPickA = true;
    if (bent) {
      std::shared_ptr<host::ZeLMPartGeometry> col = checked(env.NewPartGeometry());
      col->BindId(IDmaster, 0);
      upperPickA = col->SectionTypeCode() == 0;
    }
    if (valid(UpperCleatId)) {
      columnWeld(UpperCleatId, ctcboWeldColU->SelectedItemCode(), cttxtThWeldColU->NumericValue(), 15, false,
                 upperPickA);
      directWeld(UpperCleatId, IdSlave, ctcboWeldBeamU->SelectedItemCode(), cttxtThWeldBeamU->NumericValue(), 0, 16,
                 ConObjUD.get(), true, false, true);
    }
    if (valid(LowerCleatId)) {
      columnWeld(LowerCleatId, ctcboWeldColU->SelectedItemCode(), cttxtThWeldColU->NumericValue(), 17, false, false);
      directWeld(LowerCleatId, IdSlave, ctcboWeldBeamU->SelectedItemCode(), cttxtThWeldBeamU->NumericValue(), 0, 18,
                 ConObjUD.get(), false, false, true);
    }
  }

  const int32_t colType = ctWeldColTy->SelectedItemCode();
  const int32_t beamType = ctWeldBeamTy->SelectedItemCode();
  const double colThick = ctThickWeldCol->NumericValue();
  const double beamThick = ctThickWeldBeam->NumericValue();
  const bool left = isOn(ctLeftAng), right = isOn(ctRightAng);

  // A web cleat is welded whenever its switch is on: a switched-on cleat that was not made fails the generation.
  if (isOn(ctWeldCol)) {
    if (left) directWeld(IDmaster, LeftCleatId, colType, colThick, 0, 5, ConObj.get(), true, true, true);
    if (right) directWeld(IDmaster, RightCleatId, colType, colThick, 0, 7, ConObj.get(), false, true, true);
    ctBoltData->Text(com::Variant(""));
  }
  if (isOn(ctWeldBeam)) {
    if (left) directWeld(LeftCleatId, IdSlave, beamType, beamThick, 0, 6, ConObj.get(), true, false, false);
    if (right) directWeld(RightCleatId, IdSlave, beamType, beamThick, 0, 8, ConObj.get(), false, false, false);
    ctBoltDataB->Text(com::Variant(""));
  }
  if (isOn(ctWeldBoth)) {
    if (left) {
      columnWeld(LeftCleatId, colType, colThick, 5, true, true);
      directWeld(LeftCleatId, IdSlave, beamType, beamThick, 0, 6, ConObj.get(), true, false, false);
    }
    if (right) {
      columnWeld(RightCleatId, colType, colThick, 7, true, true);
      directWeld(RightCleatId, IdSlave, beamType, beamThick, 0, 8, ConObj.get(), false, false, false);
    }
  }
}

void clZELM_ConAngBCW::GetWeldWayPoints(std::vector<Point3>& WayPoints, int32_t WeldType, double WeldThick,
                                        int32_t MasterID, int32_t SlaveID, int16_t WeldMark) {
  WayPoints = tarnovell::GetWeldWayPoints(*checked(checked(gObjDorv)->ModelDatabase()), WeldType, WeldThick, MasterID,
                                          SlaveID, WeldMark != 0);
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
    // Without a usable way: a direct weld, the column as master for a web cleat; on curved members a flange
    // cleat takes the solver's weld at once and a web cleat when the direct weld was not made.
    const bool negative = cleat == LeftCleatId || cleat == UpperCleatId;
    if (webCleat) directWeld(IDmaster, cleat, type, thickness, -1, index, ConObj.get(), negative, true, true);
    else if (curved()) bentWeld(IDmaster, cleat, type, thickness, *ConObjUD, negative, true, -1, index, false);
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
