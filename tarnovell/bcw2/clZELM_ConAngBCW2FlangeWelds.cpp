// The flange cleats welded to their beam flanges (fully welded and welded to beams). The weld runs around the part
// of the cleat's flat leg that lies on the flange: the fitted beam end is closed towards the beam's far end, the
// leg's footprint is drawn, the two are intersected by the drawing, the boundary lines are chained into a path, the
// path is clipped once more by the beam's own body rectangle, and the host lays a path weld along it.
#include <cmath>

#include "common/frmErrors.h"
#include "common/geometry/section_codes.h"
#include "common/geometry/vector_helpers.h"
#include "host/PvexModelSpace.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw2/bcw2_support.h"
#include "tarnovell/bcw2/bcw2_welds.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/geometry/upright_member.h"
#include "tarnovell/commands/BCW2Roles.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;

namespace bcw2 {

const std::array<clZELM_ConAngBCW2::FlangeWeldRow, 4> kFlangeWeldRows = {{
    {"CTchkUp1", 1, true, 33, 15, "CTcmbAngleTop1", "CTtxtL1AngleTop1", "CTtxtL2AngleTop1", "CTcmbWeldBeamUp1",
     "CTtxtThWeldBeamUp1", 23},
    {"CTchkDown1", 1, false, 34, 17, "CTcmbAngleTop1", "CTtxtL1AngleTop1", "CTtxtL2AngleTop1", "CTcmbWeldBeamUp1",
     "CTtxtThWeldBeamUp1", 24},
    {"CTchkUp2", 2, true, 37, 18, "CTcmbAngleTop2", "CTtxtL1AngleTop2", "CTtxtL2AngleTop2", "CTcmbWeldBeamUp2",
     "CTtxtThWeldBeamUp2", 25},
    {"CTchkDown2", 2, false, 38, 20, "CTcmbAngleTop2", "CTtxtL1AngleTop2", "CTtxtL2AngleTop2", "CTcmbWeldBeamUp2",
     "CTtxtThWeldBeamUp2", 26},
}};

const clZELM_ConAngBCW2::FlangeWeldStep kWeldedToBoth{true, 3, true};
const clZELM_ConAngBCW2::FlangeWeldStep kWeldedToBeams{false, 0, false};

std::vector<Point3> ChainEdges(std::vector<std::shared_ptr<host::PvexLine>>& edges) {
  std::vector<Point3> path;
  if (edges.empty()) return path;
  auto take = [&](std::size_t i) {
    try {
      edges[i]->Delete();
    } catch (...) {
      com::Err().Clear();
    }
    edges.erase(edges.begin() + static_cast<std::ptrdiff_t>(i));
  };
  // The last line starts the path.
  path.push_back(edges.back()->StartPoint());
  path.push_back(edges.back()->EndPoint());
  take(edges.size() - 1);
  const std::size_t passes = edges.size();
  for (std::size_t pass = 0; pass < passes && !edges.empty(); ++pass) {
    const Point3 tail = path.back();
    // The drawing's lines share their end points exactly, so exact comparison chains them.
    for (std::size_t k = edges.size(); k-- > 0;) {
      const Point3 s = edges[k]->StartPoint(), e = edges[k]->EndPoint();
      if (s == tail) {
        path.push_back(e);
      } else if (e == tail) {
        path.push_back(s);
      } else {
        continue;
      }
      take(k);
      break;
    }
  }
  return path;
}

void DeleteEdges(std::vector<std::shared_ptr<host::PvexLine>>& edges) {
  for (auto& e : edges) {
    try {
      if (e) e->Delete();
    } catch (...) {
      com::Err().Clear();
    }
  }
  edges.clear();
}

}  // namespace bcw2

namespace {

// An angle test against π/2 as the connection makes it: exactly π/2 is neither above nor below.
bool flangeAbove(double angle, double pi) { return angle - pi / 2 > 0; }
bool flangeBelow(double angle, double pi) { return angle - pi / 2 < 0; }

// Closes a path once (its last point back on its first) and gives one unit direction per segment.
void closeFlangePath(host::ZeLMGeometryService& g, std::vector<Point3>& path, std::vector<Vector3>& dirs) {
  if (path.size() > 1 && path.back() != path.front()) path.push_back(path.front());
  dirs.clear();
  for (std::size_t i = 0; i + 1 < path.size(); ++i) dirs.push_back(g.Normalize(g.VectorBetween(path[i], path[i + 1])));
}

}  // namespace

void clZELM_ConAngBCW2::weldFlangeCleatsToBeams(const FlangeWeldStep& step) {
  std::shared_ptr<host::ZeLMSectionCatalogue> catalogue;
  try {
    catalogue = checked(checked(gMacroEnv)->NewSectionCatalogue());
  } catch (...) {
    com::Err().Clear();
    return;
  }
  // Each flange block takes its beam's reference points in turn, top before bottom.
  std::vector<Point3> points1 = flangeCleatPoints1_, points2 = flangeCleatPoints2_;
  for (const FlangeWeldRow& row : bcw2::kFlangeWeldRows)
    weldFlangeCleatToBeam(row, step, row.beam == 1 ? points1 : points2, *catalogue);
}

void clZELM_ConAngBCW2::weldFlangeCleatToBeam(const FlangeWeldRow& row, const FlangeWeldStep& step,
                                              std::vector<Point3>& points, host::ZeLMSectionCatalogue& catalogue) {
  const int32_t cleat = bcw2::weldedCleat(*this, row.sw, row.cleatItem);
  if (cleat == 0) return;
  const std::optional<std::vector<Point3>>& cornerList =
      row.beam == 1 ? (row.top ? TopCleatCorner1 : BotCleatCorner1) : (row.top ? TopCleatCorner2 : BotCleatCorner2);
  const std::shared_ptr<std::vector<Point3>>& fitted =
      row.beam == 1 ? (row.top ? FitOutlineUp1 : FitOutlineDown1) : (row.top ? FitOutlineUp2 : FitOutlineDown2);
  try {
    host::ZeLMGeometryService& g = *checked(geom);
    host::ZeLMStructureService& st = *checked(struct_);
    const BCW2RoleSet& roles = gBCW2Roles.current;
    host::ZeLMPartGeometry& beam = *checked(row.beam == 1 ? roles.FirstBeam : roles.SecondBeam);
    host::ZeLMPartGeometry& beam1 = *checked(roles.FirstBeam);
    const int32_t beamId = row.beam == 1 ? roles.FirstBeamId : roles.SecondBeamId;
    const int base = row.beam == 1 ? 4 : 7;
    const Vector3 XB = bcw2::vectorItem(GetData(base)), YB = bcw2::vectorItem(GetData(base + 1)),
                  ZB = bcw2::vectorItem(GetData(base + 2));
    const Vector3 colX = bcw2::vectorItem(GetData(1)), colY = bcw2::vectorItem(GetData(2)),
                  colZ = bcw2::vectorItem(GetData(3));
    const bool SB = (row.beam == 1 ? isStartFirst : isStartSecond) != 0;
    auto face = [&](host::ZeLMPartGeometry& b, int16_t kind) { return UprightFacePlane(b, kind); };

    // The faces of this cleat: beam 1's top on face 3 and bottom on face 0; beam 2's follow its turning.
    const int16_t own = row.top ? 3 : 0;
    int16_t projectionFace = own, intersectionFace = own;
    if (row.beam == 2) {
      const bool same = flangeBelow(g.AngleBetween(normalOf(face(beam, 0)), normalOf(face(beam1, 0))), Pi);
      projectionFace = same ? own : static_cast<int16_t>(3 - own);
      if (row.top)
        intersectionFace = flangeAbove(g.AngleBetween(normalOf(face(beam1, 0)), normalOf(face(beam, 0))), Pi) ? 0 : 3;
      else
        intersectionFace = flangeAbove(g.AngleBetween(normalOf(face(beam1, 3)), normalOf(face(beam, 3))), Pi) ? 3 : 0;
    }
    const int16_t firstFace = (row.beam == 2 && !step.turnedFirstIntersection) ? own : intersectionFace;
    const int16_t footprintFace = (row.beam == 1 && !row.top) ? step.bottom1FootprintFace : int16_t{3};

    // 1. The fitted outline, this block's own copy, closed across the beam's far end.
    std::vector<Point3> outline = fitted ? *fitted : std::vector<Point3>{};
    if (!outline.empty()) {
      const Vector3 d = g.Normalize(g.VectorBetween(outline.front(), outline.back()));
      Vector3 side = YB;
      if (!flangeAbove(g.AngleBetween(d, YB), Pi)) NegateVector(side);
      Point3 far = SB ? beam.AxisEnd() : beam.AxisStart();
      const double k = beam.ScaleFactor();
      const double a = beam.ExtentY() * k, b = beam.ExtentNegY() * k;
      st.MovePoint(far, side, a);
      outline.insert(outline.begin(), far);
      st.MovePoint(far, side, -(a + b));
      outline.push_back(far);
    }

    // 2. Where the footprint starts, and a bent plate's offset from its corner.
    const std::string section = bcw2::text(byName(row.section));
    catalogue.SelectByName(section);
    const int16_t code = catalogue.SectionTypeCode();
    const bool angle = common::IsRolledAngleCode(code), bent = IsBentPlateCode(code);
    if (!angle && !bent) return;  // no footprint for another section: no weld
    if (!cornerList || cornerList->empty()) return;
    Point3 origin = cornerList->front();
    double off = 0;
    if (bent) {
      if (points.empty()) return;
      origin = Project_point(points.front(), face(beam, projectionFace));
      off = g.Distance(cornerList->front(), origin);
      points.erase(points.begin());
    } else if (step.angleTakesPoint && !points.empty()) {
      points.erase(points.begin());
    }

    // 3. The leg: W across the beam, D into it.
    double W = 0, D = 0;
    if (angle) {
      W = bcw2::number(byName(row.l1));
      const bool second = bcw2::isOn(byName("CTchkLeng")) && (row.beam == 1 ? flgUp1 : flgUp2) != 0;
      D = catalogue.ScaleFactor() * (second ? catalogue.Width() : catalogue.Height());
    } else {
      double vY = 0, vPY = 0, vZ = 0, vPZ = 0, extra = 0;
      st.SectionDimensionsByName(section, vY, vPY, vZ, vPZ, extra);
      W = vY + vPY;
      D = bcw2::number(byName(row.l2));
    }

    // 4. The leg's footprint: width W centred on the origin, reaching D − off into the beam.
    const Plane4 legFace = face(beam, footprintFace);
    Vector3 w = colZ;
    if (!flangeBelow(g.AngleBetween(YB, colZ), Pi)) NegateVector(w);
    w = g.ProjectOnPlane(w, legFace);
    const double xy = g.AngleBetween(XB, colY);
    Vector3 v = colY;
    if (!((SB && flangeBelow(xy, Pi)) || (!SB && flangeAbove(xy, Pi)))) NegateVector(v);
    v = g.ProjectOnPlane(v, legFace);
    std::vector<Point3> footprint;
    Point3 p = origin;
    st.MovePoint(p, w, W / 2);
    footprint.push_back(p);
    st.MovePoint(p, v, D - off);
    footprint.push_back(p);
    st.MovePoint(p, w, -W);
    footprint.push_back(p);
    st.MovePoint(p, v, off - D);
    footprint.push_back(p);

    // 5. The overlap of leg and beam end, chained into a path.
    std::vector<std::shared_ptr<host::PvexLine>> edges;
    struct EdgeGuard {
      std::vector<std::shared_ptr<host::PvexLine>>& e;
      ~EdgeGuard() { bcw2::DeleteEdges(e); }
    } guard{edges};
    bool drawn = true;
    if (!outline.empty()) drawn = IntersectPolygons(face(beam, firstFace), outline, footprint, edges);
    if (edges.empty()) {
      if (!drawn) common::frmErrors::instance()->SendStr(bcw2::kFlangeWeldMissing);
      return;
    }
    std::vector<Point3> path = bcw2::ChainEdges(edges);
    bcw2::DeleteEdges(edges);

    // 6. Clipped by the beam's own body rectangle across the beam and at its far end; an empty clip keeps the first
    // path. The body's box ends square at the beam's definition point, where the fitted outline of step 5 bounds
    // the connected end: the box is carried past it by the section's depth there. A sloped beam's flange reaches
    // the column face half its depth times the slope's tangent beyond the box's end (86.6 up an IPE 300's top
    // flange at 30 degrees), and the box cut the weld to a quarter of the leg's contact.
    std::vector<Point3> body;
    const Point3 A0 = beam.ExtentMin(), B0 = beam.ExtentMax();
    const double past = std::fabs(B0[2] - A0[2]);
    if (beam.PartKind() == 0) {
      Point3 A = A0, B = B0;
      (SB ? A[0] : B[0]) += SB ? -past : past;
      for (const Point3& c : {A, Point3{A[0], B[1], A[2]}, B, Point3{B[0], A[1], B[2]}})
        body.push_back(g.FromMemberLocal(beamId, c, 0));
    } else {
      const double k = beam.ScaleFactor();
      const double a = beam.ExtentY() * k, b = beam.ExtentNegY() * k;
      Point3 q = beam.AxisStart();
      if (SB) st.MovePoint(q, XB, -past);
      st.MovePoint(q, YB, a);
      body.push_back(q);
      st.MovePoint(q, YB, -(a + b));
      body.push_back(q);
      q = beam.AxisEnd();
      if (!SB) st.MovePoint(q, XB, past);
      st.MovePoint(q, YB, -b);
      body.push_back(q);
      st.MovePoint(q, YB, a + b);
      body.push_back(q);
    }
    if (!path.empty()) {
      IntersectPolygons(face(beam, intersectionFace), path, body, edges);
      if (!edges.empty()) path = bcw2::ChainEdges(edges);
      bcw2::DeleteEdges(edges);
    }

    // 7. The path weld: the final path closed once, one model direction per segment.
    std::vector<Vector3> dirs;
    closeFlangePath(g, path, dirs);
    std::vector<Vector3> axes(dirs.size(), colX);
    Vector3 sideVector = ZB;
    if (!row.top) NegateVector(sideVector);
    const int32_t plate = bcw2::cleatIdOf(*this, row.plateItem);
    const bcw2::WeldSettings s = bcw2::weldSettings(*this, row.type, row.thickness);
    st.CreateWeldAlongPoints(cleat, plate, path, dirs, axes, s.type, s.thickness, IdConnection, sideVector, 0,
                             row.index);
  } catch (...) {
    com::Err().Clear();
  }
}

}  // namespace tarnovell
