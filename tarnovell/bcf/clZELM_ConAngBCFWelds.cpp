// The welds of the three welded site options: every selected cleat to the column, to the beam, or to both; the
// welds of the last option to the column follow the outline of the cleat leg on the column face, ordered from a
// trial weld's way points.
#include <cmath>

#include "host/DorvApplication.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcf/clZELM_ConAngBCF.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/WeldEdgePickers.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;

namespace {

// An empty or Null value counts as not selected, so the conversion to bool is reached only with a
// real value.
bool bcfWeldFlag(const ParamPtr& p) {
  const com::Variant v = p->Value();
  return !v.isEmpty() && !v.isNull() && v.toBool();
}

// One cleat of the welded stages: whether it was asked for, its id, and its kind.
struct BCFWeldCleat {
  // A cleat with this false is skipped by the loop, so its id is not used and need not be valid.
  bool wanted;
  int32_t id;
  bool web;
  // The numbers its two welds are created under, the same as weldsToColumn and weldsToBeam pass:
  // the left cleat is 11 at the column and 13 at the beam.
  int32_t columnIndex, beamIndex;
  bool negativeColumn, negativeBeam;  // which side of its solver a bent-member weld reads
};

}  // namespace

// Web cleats get the plain weld first and the bent-member weld only if that returns 0; flange
// cleats on curved members go straight to the bent-member weld.
void clZELM_ConAngBCF::weldsToColumn() {
  const int32_t webType = ctWeldWebCol->SelectedItemCode(), flType = ctWeldFlCol->SelectedItemCode();
  const double webThick = ctThWeldWebCol->NumericValue(), flThick = ctThWeldFlCol->NumericValue();
  const bool bent = curved();
  // A selected cleat is welded with the id it was given: a cleat that was not built fails the generation.
  auto web = [&](int32_t cleat, int32_t index, bool negative) {
    if (struct_->CreateWeld(cleat, IDmaster, webType, webThick, idc, 0, index) != 0 || !bent) return;
    // Set only while the bent-member weld of a web cleat runs. The catch puts it back to 0 before
    // passing the error on, so a failure cannot leave it set for later calls.
    bFlag = -1;
    try {
      WeldForBentType(IDmaster, cleat, webType, webThick, idc, *LeftRightConObj, negative, true, 0, index);
    } catch (...) {
      bFlag = 0;
      throw;
    }
    bFlag = 0;
  };
  auto flange = [&](int32_t cleat, int32_t index, bool negative) {
    if (bent) WeldForBentType(IDmaster, cleat, flType, flThick, idc, *UpDownConObj, negative, true, 0, index);
    else struct_->CreateWeld(cleat, IDmaster, flType, flThick, idc, 0, index);
  };
  if (bcfWeldFlag(ctLeftAng)) web(LeftCleatID, 11, true);
  if (bcfWeldFlag(ctRightAng)) web(RightCleatID, 12, false);
  if (bcfWeldFlag(ctUpAng)) flange(UpCleatID, 15, false);
  if (bcfWeldFlag(ctLowAng)) flange(LowCleatID, 16, true);
  // This option welds the column side, so the text of the column bolt set is emptied. An exception
  // in a weld above leaves it as it was.
  ctBoltDataFAng->Text(com::Variant(""));
}

// Both cleat kinds take the same path here: the plain weld first, then the bent-member weld if the
// result is 0 and the members are curved. Only the solver, the controls read and the side differ.
void clZELM_ConAngBCF::weldsToBeam() {
  const int32_t webType = ctWeldWebBeam->SelectedItemCode(), flType = ctWeldFlBeam->SelectedItemCode();
  const double webThick = ctThWeldWebBeam->NumericValue(), flThick = ctThWeldFlBeam->NumericValue();
  const bool bent = curved();
  auto weld = [&](int32_t cleat, int32_t type, double thick, int32_t index, host::ZeLMConnectionSolver& solver,
                  bool negative) {
    if (struct_->CreateWeld(cleat, IdSlave, type, thick, idc, 0, index) == 0 && bent)
      WeldForBentType(IdSlave, cleat, type, thick, idc, solver, negative, false, 0, index);
  };
  // The side flags of the web cleats are the reverse of those at the column: left is true there
  // and false here. The flange cleats keep theirs at both ends.
  if (bcfWeldFlag(ctLeftAng)) weld(LeftCleatID, webType, webThick, 13, *LeftRightConObj, false);
  if (bcfWeldFlag(ctRightAng)) weld(RightCleatID, webType, webThick, 14, *LeftRightConObj, true);
  if (bcfWeldFlag(ctUpAng)) weld(UpCleatID, flType, flThick, 17, *UpDownConObj, false);
  if (bcfWeldFlag(ctLowAng)) weld(LowCleatID, flType, flThick, 18, *UpDownConObj, true);
  ctBoltDataW->Text(com::Variant(""));
  ctBoltDataF->Text(com::Variant(""));
}

// Each selected cleat is welded to the column, along ordered way points where more than two are
// left and otherwise as in weldsToColumn, and then to the beam.
void clZELM_ConAngBCF::weldsToBoth() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  std::shared_ptr<host::ZeLMPartGeometry> column = checked(env.NewPartGeometry());
  column->BindId(IDmaster, 0);
  // The shared pointer is held for the whole function because db is only a reference into it.
  const std::shared_ptr<host::ZeLMModelDatabase> database = checked(checked(gObjDorv)->ModelDatabase());
  host::ZeLMModelDatabase& db = *database;
  const bool bent = curved();
  // Curved members whose column reports a section are walked on the column's web axes.
  const bool webAxes = bent && column->SectionTypeCode() != 0;
  const BCFWeldCleat cleats[] = {
      {bcfWeldFlag(ctLeftAng), LeftCleatID, true, 11, 13, true, false},
      {bcfWeldFlag(ctRightAng), RightCleatID, true, 12, 14, false, true},
      {bcfWeldFlag(ctUpAng), UpCleatID, false, 15, 17, false, false},
      {bcfWeldFlag(ctLowAng), LowCleatID, false, 16, 18, true, true},
  };
  for (const BCFWeldCleat& c : cleats) {
    if (!c.wanted) continue;
    const int32_t colType = (c.web ? ctWeldWebCol : ctWeldFlCol)->SelectedItemCode();
    const double colThick = (c.web ? ctThWeldWebCol : ctThWeldFlCol)->NumericValue();
    const int32_t beamType = (c.web ? ctWeldWebBeam : ctWeldFlBeam)->SelectedItemCode();
    const double beamThick = (c.web ? ctThWeldWebBeam : ctThWeldFlBeam)->NumericValue();
    const Plane4 projection = geom->PlaneThroughPoint(ConnectionPoint, column->LocalAxis(c.web ? 2 : 0));

    // The two ids change places between web and flange cleats.
    std::vector<Point3> way = c.web ? GetWeldWayPoints(db, colType, colThick, c.id, IDmaster, false)
                                    : GetWeldWayPoints(db, colType, colThick, IDmaster, c.id, false);
    // Ordering needs at least four points. Exactly three skip it but still pass the test for more
    // than two below, so they are welded in the order the trial weld gave.
    if (way.size() > 3) {
      Point3 pick = Secby2Point(Project_point(*geom, *struct_, way[0], projection, ProjectFailure::Stop),
                                Project_point(*geom, *struct_, way[2], projection, ProjectFailure::Stop));
      Plane4 pickerPlane = projection;
      if (c.web) {
        // For a web cleat the pick is moved onto a column face, and the picker works on a plane
        // from axis 1 instead of the projection plane.
        pick = Project_point(*geom, *struct_, pick, column->FaceItem(1, 1), ProjectFailure::Stop);
        pickerPlane = geom->PlaneThroughPoint(ConnectionPoint, column->LocalAxis(1));
      }
      WeldWay work(way.begin(), way.end());
      if (c.web) (webAxes ? PickWeldEdgeA : PickWeldEdgeD)(*geom, pickerPlane, pick, IDmaster, work);
      else (webAxes ? PickWeldEdgeB : PickWeldEdgeC)(*geom, pickerPlane, pick, IDmaster, work);
      way.clear();
      // Entries left empty after the picker are dropped, which can shorten the way: four points
      // with two emptied leave two, and the cleat then gets the plain weld.
      for (const WayPoint& p : work)
        if (p) way.push_back(*p);
    }
    host::ZeLMConnectionSolver& solver = c.web ? *LeftRightConObj : *UpDownConObj;
    // Too few points for an outline: the same order of attempts as weldsToColumn, but with -1
    // where that passes 0.
    if (way.size() <= 2) {
      if (c.web) {
        if (struct_->CreateWeld(c.id, IDmaster, colType, colThick, idc, -1, c.columnIndex) == 0 && bent) {
          bFlag = -1;
          try {
            WeldForBentType(IDmaster, c.id, colType, colThick, idc, solver, c.negativeColumn, true, -1, c.columnIndex);
          } catch (...) {
            bFlag = 0;
            throw;
          }
          bFlag = 0;
        }
      } else if (bent) {
        WeldForBentType(IDmaster, c.id, colType, colThick, idc, solver, c.negativeColumn, true, -1, c.columnIndex);
      } else {
        struct_->CreateWeld(c.id, IDmaster, colType, colThick, idc, -1, c.columnIndex);
      }
    } else {
      const std::size_t n = way.size();
      auto unit = [&](const Point3& a, const Point3& b) { return geom->Normalize(geom->VectorBetween(a, b)); };
      // One direction fewer than points. With n = 4 the three come from the pairs 3 and 0, 1 and
      // 0, 2 and 1. At least three points reach this branch, so dirs[1], needed for turn, exists.
      std::vector<Vector3> dirs(n - 1);
      dirs[0] = unit(way[n - 1], way[0]);
      for (std::size_t k = 1; k + 1 < n; ++k) dirs[k] = unit(way[k], way[k - 1]);
      const Vector3 turn = unit(dirs[0], dirs[1]);
      struct_->CreateWeldAlongPoints(c.id, IDmaster, way, dirs, dirs, colType, colThick, idc, turn, -1,
                                     c.columnIndex);
    }
    int32_t made = struct_->CreateWeld(c.id, IdSlave, beamType, beamThick, idc, 0, c.beamIndex);
    // A flange cleat's weld to the beam is tried once more with the beam first.
    if (made == 0 && !c.web) made = struct_->CreateWeld(IdSlave, c.id, beamType, beamThick, idc, 0, c.beamIndex);
    // The last resort on curved members, reached by a flange cleat only after both orders of the
    // plain weld returned 0.
    if (made == 0 && bent)
      WeldForBentType(IdSlave, c.id, beamType, beamThick, idc, solver, c.negativeBeam, false, 0, c.beamIndex);
  }
}

}  // namespace tarnovell
