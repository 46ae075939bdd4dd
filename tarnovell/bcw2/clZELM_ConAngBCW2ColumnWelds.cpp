// The cleats welded to the column web in the fully welded option: along the corners of the contact the host reports
// for a trial weld, walked in order from the corner nearest a reference point, or by the host's own weld when the
// trial gives no way at all.
#include "common/geometry/vector_helpers.h"
#include "common/geometry/SecondarySides.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw2/bcw2_support.h"
#include "tarnovell/bcw2/bcw2_welds.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/geometry/upright_member.h"
#include "tarnovell/commands/BCW2Roles.h"
#include "tarnovell/commands/ModuleState.h"
#include "host/DorvApplication.h"
#include "tarnovell/geometry/WeldEdgePickers.h"

namespace tarnovell {

using com::checked;

namespace {

// What a column weld position takes beyond the weld plan: its beam's face plane and face item (beam 2's chosen by
// its turning against beam 1), the column web face, the normal of the reference plane and the corner walk.
struct ColumnContactRow {
  int beam;
  int16_t plane, planeTurned;  // face plane kind when beam 2's face plane 0 points with beam 1's / against it
  int16_t item, itemTurned;    // face item kind likewise (by the face items 0)
  int16_t webAbove, webOther;  // the column's face item when α > π/2 / otherwise
  int referenceItem;           // store item of the reference plane's normal
  bool flange;                 // flange cleats walk x first on a column of code ≠ 0, web cleats z first
};

// In the order of the weld plan's column rows: Up1, Up2, Down1, Down2, Left1, Left2, Right1, Right2.
constexpr ColumnContactRow kContactRows[8] = {
    {1, 0, 0, 0, 0, 2, 1, 1, true},  {2, 0, 3, 0, 3, 2, 1, 1, true},  {1, 3, 3, 0, 0, 2, 1, 1, true},
    {2, 3, 0, 0, 3, 2, 1, 1, true},  {1, 0, 0, 1, 1, 2, 1, 3, false}, {2, 3, 0, 1, 2, 1, 2, 3, false},
    {1, 0, 0, 1, 1, 2, 1, 3, false}, {2, 3, 0, 1, 2, 1, 2, 3, false},
};

}  // namespace

void clZELM_ConAngBCW2::weldCleatsToColumnWebAlongContact() {
  const int32_t plate = bcw2::cleatIdOf(*this, 14);
  for (int k = 0; k < 8; ++k) {
    const bcw2::ColumnWeldRow& row = bcw2::kColumnWeldRows[k];
    const ColumnContactRow& cr = kContactRows[k];
    const int32_t cleat = bcw2::weldedCleat(*this, row.sw, row.cleatItem);
    if (cleat == 0) continue;
    const bcw2::WeldSettings s = bcw2::weldSettings(*this, row.type, row.thickness);
    try {
      host::ZeLMGeometryService& g = *checked(geom);
      const BCW2RoleSet& roles = gBCW2Roles.current;
      host::ZeLMPartGeometry& column = *checked(roles.Column);
      host::ZeLMPartGeometry& beam1 = *checked(roles.FirstBeam);
      host::ZeLMPartGeometry& beam = *checked(cr.beam == 1 ? roles.FirstBeam : roles.SecondBeam);

      int16_t planeKind = cr.plane, itemKind = cr.item;
      if (cr.beam == 2) {
        const double b0 = g.AngleBetween(normalOf(UprightFacePlane(beam, 0)), normalOf(UprightFacePlane(beam1, 0)));
        const double b1 = g.AngleBetween(normalOf(BeamWebFace(beam, 0)), normalOf(BeamWebFace(beam1, 0)));
        if (!(b0 - Pi / 2 < 0)) planeKind = cr.planeTurned;
        if (!(b1 - Pi / 2 < 0)) itemKind = cr.itemTurned;
      }
      Vector3 d = bcw2::vectorItem(GetData(cr.beam == 1 ? 4 : 7));
      if ((cr.beam == 1 ? isStartFirst : isStartSecond) == 0) NegateVector(d);
      const double alpha = g.AngleBetween(normalOf(column.FaceItem(0, 1)), d);
      const Plane4 web = column.FaceItem(alpha - Pi / 2 > 0 ? cr.webAbove : cr.webOther, 1);
      const Point3 p = g.IntersectThreePlanes(UprightFacePlane(beam, planeKind), BeamWebFace(beam, itemKind), web);
      const Plane4 reference = g.PlaneThroughPoint(p, bcw2::vectorItem(GetData(cr.referenceItem)));

      // The trial: weld type 0, marked; a refused trial leaves no way point.
      std::vector<Point3> way;
      try {
        way = GetWeldWayPoints(*checked(checked(gObjDorv)->ModelDatabase()), 0, s.thickness, cleat, plate, true);
      } catch (...) {
        com::Err().Clear();
        way.clear();
      }
      weldToColumnAlongWay(way, reference, (column.SectionTypeCode() != 0) == cr.flange, cleat, plate, s.type,
                           s.thickness, row.index);
    } catch (...) {
      com::Err().Clear();
    }
  }
}

clZELM_ConAngBCW2::ColumnWeldPath clZELM_ConAngBCW2::columnWeldPath(std::vector<Point3> way, const Plane4& reference,
                                                                    bool pickA) {
  ColumnWeldPath out;
  host::ZeLMGeometryService& g = *checked(geom);
  if (way.size() >= 4) {
    WeldWay walk(way.begin(), way.end());
    const Point3 m = Secby2Point(Project_point(way[0], reference), Project_point(way[2], reference));
    if (pickA)
      PickWeldEdgeA(g, reference, m, gBCW2Roles.current.ColumnId, walk);
    else
      PickWeldEdgeB(g, reference, m, gBCW2Roles.current.ColumnId, walk);
    way.clear();
    for (const WayPoint& w : walk) {
      if (!w) break;
      way.push_back(*w);
    }
  }
  if (way.size() < 3) return out;  // one or two points lay no weld
  const std::size_t n = way.size() - 1;
  auto unit = [&](const Point3& a, const Point3& b) { return g.Normalize(g.VectorBetween(a, b)); };
  out.dirs.resize(n);
  out.dirs[0] = unit(way[n], way[0]);
  for (std::size_t i = 1; i < n; ++i) out.dirs[i] = unit(way[i], way[i - 1]);
  out.side = unit(out.dirs[0], out.dirs[1]);
  out.way = std::move(way);
  return out;
}

void clZELM_ConAngBCW2::weldToColumnAlongWay(const std::vector<Point3>& way, const Plane4& reference, bool pickA,
                                             int32_t cleat, int32_t plate, int32_t type, double thickness,
                                             int32_t index) {
  try {
    host::ZeLMStructureService& st = *checked(struct_);
    if (way.empty()) {
      bcw2::weldEitherWay(st, cleat, plate, {type, thickness}, IdConnection, -1, index);
      return;
    }
    const ColumnWeldPath path = columnWeldPath(way, reference, pickA);
    if (path.way.empty()) return;
    st.CreateWeldAlongPoints(cleat, plate, path.way, path.dirs, path.dirs, type, thickness, IdConnection, path.side,
                             -1, index);
  } catch (...) {
    com::Err().Clear();
  }
}

}  // namespace tarnovell
