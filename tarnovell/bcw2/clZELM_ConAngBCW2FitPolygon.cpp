// The cut line of a beam end at the column: six points in the beam's flange plane, kept off the column by the five
// fit gaps of the beam, built from the beam's hit points or, when the column's faces cut into no part of its
// outline, from the column's own planes; the inverted-tongue collapse; the cut of the beam or its plates.
#include <cmath>
#include <limits>

#include "common/geometry/vector_helpers.h"
#include "host/ZeLMCoordSystem.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw2/bcw2_fitting.h"
#include "tarnovell/bcw2/bcw2_support.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/geometry/upright_member.h"
#include "tarnovell/column_cleat/column_face_fit.h"
#include "tarnovell/commands/BCW2Roles.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;

namespace {

// What both cut-line constructions read of one beam.
struct BeamEnd {
  host::ZeLMPartGeometry* beam = nullptr;
  bool start = false;
  Vector3 x{};       // the beam's axis as stored
  Vector3 out{};     // from the column into the beam
  double gap[6]{};   // gaps 1-5 at [1]..[5]
  double width = 0, height = 0;
};

}  // namespace

namespace {

BeamEnd readBeamEnd(clZELM_ConAngBCW2& c, int b) {
  BeamEnd e;
  e.beam = checked(b == 0 ? gBCW2Roles.current.FirstBeam : gBCW2Roles.current.SecondBeam).get();
  e.start = (b == 0 ? c.isStartFirst : c.isStartSecond) != 0;
  e.x = bcw2::vectorItem(c.GetData(b == 0 ? 4 : 7));
  e.out = e.start ? e.x : negated(e.x);
  for (int k = 1; k <= 5; ++k) e.gap[k] = bcw2::number(c.P((b == 0 ? 38 : 43) + k));
  const double scale = e.beam->ScaleFactor();
  e.width = e.beam->SectionWidth() * scale;
  e.height = e.beam->SectionHeight() * scale;
  return e;
}

Plane4 listed(const clZELM_ConAngBCW2& c, int item) {
  const auto& p = c.ColumnFaceList[static_cast<std::size_t>(item - 1)];
  if (!p) throw com::ComError(com::E_FAIL, "a column or beam face could not be read");
  return *p;
}

}  // namespace

Plane4 clZELM_ConAngBCW2::webFaceToward(const Vector3& out) {
  host::ZeLMPartGeometry& column = *checked(gBCW2Roles.current.Column);
  const int32_t kind = column.PartKind();
  const bool second = checked(geom)->AngleBetween(normalOf(column.FaceItem(1, 1)), out) > Pi / 2;
  if (kind == 2 || kind == 3) return second ? ColumnWebFace2 : ColumnWebFace1;
  return column.FaceItem(second ? 2 : 1, 1);
}

double clZELM_ConAngBCW2::PlatedBeamEndFromWebFace(int beam) {
  double d = 0;
  com::ResumeNext rn;
  rn([&] {
    const BeamEnd e = readBeamEnd(*this, beam);
    if (e.beam->PartKind() == 0) return;
    const Point3 end = e.start ? e.beam->AxisStart() : e.beam->AxisEnd();
    d = checked(geom)->Distance(end, Project_point(end, webFaceToward(e.out)));
  });
  return d;
}

double clZELM_ConAngBCW2::BeamEndAlongLeg(int beam, bool flange, double gap) {
  double end = gap;
  if (flange) {
    const double slope = slopeAngle[beam];
    double thickness = 0;
    com::ResumeNext rn;
    rn([&] {
      const BeamEnd e = readBeamEnd(*this, beam);
      thickness = e.beam->FlangeThickness() * e.beam->ScaleFactor();
    });
    end = gap / std::cos(slope) + thickness * std::fabs(std::tan(slope));
  }
  return std::max(end, PlatedBeamEndFromWebFace(beam));
}

Point3 clZELM_ConAngBCW2::farCorner(const std::array<std::optional<Point3>, 4>& far) {
  host::ZeLMGeometryService& G = *checked(geom);
  const Plane4 R = G.PlaneThroughPoint(bcw2::itemOf<3>(GetData(13)), bcw2::vectorItem(GetData(3)));
  std::array<double, 4> scores{};
  for (std::size_t k = 0; k < 4; ++k)
    scores[k] = far[k] ? std::fabs(R[3] - G.PlaneThroughPoint(*far[k], normalOf(R))[3])
                       : std::numeric_limits<double>::infinity();
  const auto& winner = far[static_cast<std::size_t>(bcw2::knockOut(scores))];
  if (!winner) throw com::ComError(com::E_FAIL, "no far corner of the column could be found");
  return *winner;
}

std::vector<Point3> clZELM_ConAngBCW2::cutLineFromHits(int b, const std::vector<Point3>& hits, uint8_t code,
                                                       const std::array<std::optional<Point3>, 4>& far) {
  host::ZeLMGeometryService& G = *checked(geom);
  host::ZeLMStructureService& S = *checked(struct_);
  const BeamEnd e = readBeamEnd(*this, b);
  const double half = Pi / 2;
  const Vector3 zc = bcw2::vectorItem(GetData(3));
  auto moved = [&](Point3 p, const Vector3& v, double d) {
    S.MovePoint(p, v, d);
    return p;
  };
  // From the column into the beam: every gap that keeps a point off a face moves it this way.
  auto fitting = [&] {
    Vector3 F = bcw2::vectorItem(GetData(2));
    const double a = G.AngleBetween(F, e.x);
    if ((e.start && a > half) || (!e.start && a < half)) F = negated(F);
    return F;
  };
  // The column's z turned to agree with the beam side plane nearer to q.
  auto lateral = [&](const Point3& q) {
    const Plane4 L0 = UprightFaceItem(*e.beam, 0);
    const Plane4 Q = G.PlaneThroughPoint(q, normalOf(L0));
    const Vector3 ref = std::fabs(L0[3] - Q[3]) < e.width / 2 ? normalOf(L0) : normalOf(UprightFaceItem(*e.beam, 3));
    return G.AngleBetween(zc, ref) > half ? negated(zc) : zc;
  };
  // The beam's flange plane that holds the hit point (beam 2 tests with its own top-plane normal).
  const Plane4 top = listed(*this, b == 0 ? 4 : 9), bottom = listed(*this, b == 0 ? 5 : 10);
  auto flangePlane = [&](const Point3& h) {
    const Plane4 Hp = G.PlaneThroughPoint(h, normalOf(top));
    return std::fabs(top[3] - Hp[3]) < e.height / 2 ? top : bottom;
  };
  const Plane4 W = webFaceToward(e.out);

  std::vector<Point3> line;
  const Point3 H1 = hits[0];
  Vector3 F = fitting();
  const Point3 Q1 = moved(H1, F, e.gap[1]);
  const Vector3 L1 = lateral(Q1);
  line.push_back(moved(Q1, L1, e.width));
  const Point3 P2 = moved(Q1, L1, -e.gap[2]);
  line.push_back(P2);
  const Plane4 FP1 = flangePlane(H1);
  const Point3 P3 = moved(G.IntersectThreePlanes(FP1, W, G.PlaneThroughPoint(P2, zc)), F, e.gap[3]);
  line.push_back(P3);
  if (hits.size() >= 2) {
    const Point3 H2 = hits[1];
    F = fitting();
    const Point3 Q2 = moved(H2, F, e.gap[5]);
    const Vector3 L2 = lateral(Q2);
    const Point3 R = moved(Q2, L2, -e.gap[4]);
    const Plane4 FP2 = flangePlane(H2);
    line.push_back(moved(G.IntersectThreePlanes(FP2, W, G.PlaneThroughPoint(R, zc)), F, e.gap[3]));
    line.push_back(R);
    line.push_back(moved(Q2, L2, e.width));
    return line;
  }
  // One hit point: the far side is bounded by column face 1 (a hit on face 2 or 3) or by the far-bound knock-out.
  const Plane4 V = G.PlaneThroughPoint(P3, F);
  Plane4 B{};
  if (code == 2 || code == 3)
    B = listed(*this, 1);
  else
    B = G.PlaneThroughPoint(farCorner(far), zc);
  const Point3 P4 = moved(G.IntersectThreePlanes(FP1, V, B), L1, e.gap[4]);
  line.push_back(P4);
  const Plane4 T = G.PlaneThroughPoint(H1, F);
  const Point3 X = G.IntersectThreePlanes(FP1, T, G.PlaneThroughPoint(P4, zc));
  F = fitting();
  const Point3 P5 = moved(X, F, e.gap[5]);
  line.push_back(P5);
  line.push_back(moved(P5, L1, -e.width));
  return line;
}

std::vector<Point3> clZELM_ConAngBCW2::cutLineWithoutHit(int b, const std::array<std::optional<Point3>, 4>& far,
                                                         Point3& faceOneCorner) {
  host::ZeLMGeometryService& G = *checked(geom);
  host::ZeLMStructureService& S = *checked(struct_);
  host::ZeLMPartGeometry& column = *checked(gBCW2Roles.current.Column);
  const BeamEnd e = readBeamEnd(*this, b);
  const double half = Pi / 2;
  const Plane4 side = listed(*this, b == 0 ? 6 : 13);
  Plane4 level = listed(*this, 4);
  if (b == 1)
    level = G.AngleBetween(normalOf(listed(*this, 4)), normalOf(listed(*this, 9))) > half ? listed(*this, 10)
                                                                                         : listed(*this, 9);
  const Point3 C1 = G.IntersectThreePlanes(side, listed(*this, 1), level);
  faceOneCorner = C1;
  Vector3 F = bcw2::vectorItem(GetData(2));
  if (G.AngleBetween(F, e.x) > half ? e.start : !e.start) F = negated(F);
  const Vector3 N = normalOf(column.FacePlane(0, 1));

  std::vector<Point3> line;
  Point3 Q = C1;
  S.MovePoint(Q, F, e.gap[1]);
  S.MovePoint(Q, N, e.width);
  line.push_back(Q);
  S.MovePoint(Q, N, -(e.gap[2] + e.width));
  line.push_back(Q);
  const Plane4 W = webFaceToward(e.out);
  Q = G.IntersectThreePlanes(W, G.PlaneThroughPoint(Q, N), level);
  S.MovePoint(Q, F, e.gap[3]);
  line.push_back(Q);
  // The far corner: the knock-out's winner brought to the level of the face-one corner.
  const Point3 C2 = Project_point(farCorner(far), G.PlaneThroughPoint(C1, bcw2::vectorItem(GetData(1))));
  Point3 Q5 = C2;
  S.MovePoint(Q5, F, e.gap[5]);
  S.MovePoint(Q5, N, e.gap[4]);
  // Parallel to the web through the web point: the plane takes the face items' normal whatever the column is made of.
  const Vector3 webNormal = G.AngleBetween(normalOf(column.FaceItem(1, 1)), e.out) > half
                                ? normalOf(column.FaceItem(2, 1))
                                : normalOf(column.FaceItem(1, 1));
  const Plane4 V = G.PlaneThroughPoint(line[2], webNormal);
  line.push_back(G.IntersectThreePlanes(V, G.PlaneThroughPoint(Q5, N), level));
  line.push_back(Q5);
  S.MovePoint(Q5, N, -e.width);
  line.push_back(Q5);
  return line;
}

void clZELM_ConAngBCW2::cutBeamEnd(int b, std::vector<Point3>& line, const Point3& reference) {
  host::ZeLMGeometryService& G = *checked(geom);
  const double half = Pi / 2;
  // The inverted tongue: P2 lying further across the beam from P1 than P5 does.
  Vector3 z = bcw2::vectorItem(GetData(3));
  Vector3 y = bcw2::vectorItem(GetData(2));
  if (b == 1) {
    z = G.Normalize(z);
    y = G.Normalize(y);
  }
  const Plane4 A = G.PlaneThroughPoint(line[0], z);
  const Vector3 nz = negated(z), ny = negated(y);
  const double g12 = std::fabs(A[3] + G.PlaneThroughPoint(line[1], nz)[3]);
  const double g15 = std::fabs(A[3] + G.PlaneThroughPoint(line[4], nz)[3]);
  const Plane4 D = G.PlaneThroughPoint(reference, y);
  const double h2 = std::fabs(D[3] + G.PlaneThroughPoint(line[1], ny)[3]);
  const double h5 = std::fabs(D[3] + G.PlaneThroughPoint(line[4], ny)[3]);
  line = bcw2::collapseTongue(line, g12, g15, h2, h5, Project_point(line[4], G.PlaneThroughPoint(line[1], nz)),
                              Project_point(line[1], G.PlaneThroughPoint(line[4], nz)));

  // The cut's plane lies across the column axis turned to the beam's z, its first axis the column's y turned to the
  // beam's axis as stored; the start flag orders the line.
  Vector3 cutX = bcw2::vectorItem(GetData(1));
  if (G.AngleBetween(cutX, bcw2::vectorItem(GetData(b == 0 ? 6 : 9))) > half) cutX = negated(cutX);
  Vector3 cutY = bcw2::vectorItem(GetData(2));
  if (G.AngleBetween(cutY, bcw2::vectorItem(GetData(b == 0 ? 4 : 7))) > half) cutY = negated(cutY);
  const BCW2RoleSet& roles = gBCW2Roles.current;
  host::ZeLMPartGeometry& beam = *checked(b == 0 ? roles.FirstBeam : roles.SecondBeam);
  const bool start = (b == 0 ? isStartFirst : isStartSecond) != 0;
  if (beam.PartKind() == 0) {
    CutPlateByPolygon(b == 0 ? roles.FirstBeamId : roles.SecondBeamId, line, cutX, cutY, start);
  } else {
    for (int item : b == 0 ? std::array<int, 3>{15, 16, 17} : std::array<int, 3>{18, 19, 20})
      CutPlateByPolygon(bcw2::idItem(GetData(item)), line, cutX, cutY, start);
  }
}

void clZELM_ConAngBCW2::fitSlopedBeamEnd(int b) {
  const BCW2RoleSet& roles = gBCW2Roles.current;
  const int first = b == 0 ? 39 : 44;
  auto gap = [&](int k) { return bcw2::number(P(first + k - 1)); };
  checked(struct_)->FitSecondaryToMain(b == 0 ? roles.FirstBeamId : roles.SecondBeamId, roles.ColumnId, IdConnection,
                                       column_cleat::ColumnFaceFitArguments(1, gap(1), gap(2), gap(3), gap(4), gap(5)));
}

void clZELM_ConAngBCW2::CutPlateByPolygon(int32_t partId, const std::vector<Point3>& polygon, Vector3 cutX,
                                          Vector3 cutY, bool start) {
  if (polygon.size() < 6) throw com::ComError(com::E_INVALIDARG, "a cut line needs six points");
  host::ZeLMGeometryService& G = *checked(geom);
  const Vector3 N = G.ToPartCoordinates(partId, cutX, -1);
  const Vector3 X = G.ToPartCoordinates(partId, cutY, -1);
  auto cs = checked(checked(gMacroEnv)->NewCoordSystem());
  cs->SetFromAxes({0, 0, 0}, X, G.Normalize(G.CrossProduct(N, X)));
  std::array<Point3, 6> p{};
  for (int i = 5; i >= 0; --i) p[static_cast<std::size_t>(i)] = cs->ToLocal(G.ToPartCoordinates(partId, polygon[static_cast<std::size_t>(i)], 0), 0);
  const bool T = p[0][1] < p[5][1];
  std::vector<std::array<double, 2>> contour;
  for (int i = 0; i < 6; ++i) {
    const Point3& q = p[static_cast<std::size_t>(T == start ? i : 5 - i)];
    contour.push_back({q[0], q[1]});
  }
  checked(struct_)->CutPlateByContour(partId, contour, std::vector<double>(6, 0.0), {0, 0, 0}, N, X, IdConnection);
}

}  // namespace tarnovell
