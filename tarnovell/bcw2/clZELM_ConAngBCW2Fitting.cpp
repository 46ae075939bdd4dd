// The frame of the beam-end fitting: the 13 column and beam planes, each in its fixed place, the column-face points
// of each beam and its hit points, then each beam's cut line, cut and fit outlines (the cut lines themselves are
// built in …FitPolygon.cpp).
#include <cmath>

#include "common/geometry/vector_helpers.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMPartGeometry.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw2/bcw2_fitting.h"
#include "tarnovell/bcw2/bcw2_support.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/geometry/upright_member.h"
#include "tarnovell/commands/BCW2Roles.h"

namespace tarnovell {

using com::checked;

namespace bcw2 {

int knockOut(const std::array<double, 4>& v) {
  int A = 0, B = 1;
  int winner = v[A] < v[B] ? A : B;
  for (int next = 2; next < 4; ++next) {
    if (winner == A)
      B = next;
    else
      A = next;
    winner = v[A] < v[B] ? A : B;
  }
  return winner;
}

HitSelection selectHits(const std::array<std::optional<Point3>, 6>& c,
                        const std::function<bool(const Point3&)>& inside,
                        const std::function<double(const Point3&)>& centreDistance) {
  // 0 none, 1 the first, 2 the second of a pair; both inside: the nearer to the centre plane, the first on a tie.
  auto choose = [&](const std::optional<Point3>& p1, const std::optional<Point3>& p2) {
    const bool in1 = p1 && inside(*p1), in2 = p2 && inside(*p2);
    if (in1 && in2) return centreDistance(*p2) < centreDistance(*p1) ? 2 : 1;
    if (in1) return 1;
    if (in2) return 2;
    return 0;
  };
  HitSelection s;
  if (const int k = choose(c[0], c[1])) {
    s.points.push_back(k == 1 ? *c[0] : *c[1]);
    s.code = 1;
  }
  for (int pair = 1; pair <= 2; ++pair) {
    const std::optional<Point3>& a = c[2 * pair];
    const std::optional<Point3>& b = c[2 * pair + 1];
    if (const int k = choose(a, b)) {
      s.points.push_back(k == 1 ? *a : *b);
      if (s.code == 0) s.code = static_cast<uint8_t>(k == 1 ? 2 : 3);
    }
  }
  auto prune = [&](std::size_t i, std::size_t j) {
    const int k = choose(s.points[i], s.points[j]);
    if (k == 1)
      s.points.erase(s.points.begin() + static_cast<std::ptrdiff_t>(j));
    else if (k == 2)
      s.points.erase(s.points.begin() + static_cast<std::ptrdiff_t>(i));
  };
  if (s.points.size() == 3)
    prune(1, 2);
  else if (s.points.size() == 2 && s.code != 1)
    prune(0, 1);
  return s;
}

std::vector<Point3> collapseTongue(const std::vector<Point3>& line, double g12, double g15, double h2, double h5,
                                   const Point3& p5AtP2, const Point3& p2AtP5) {
  if (line.size() < 6 || !(g12 > g15)) return line;
  if (h2 > h5) return {line[0], line[1], p5AtP2, p5AtP2, p5AtP2, line[5]};
  return {line[0], p2AtP5, p2AtP5, p2AtP5, line[4], line[5]};
}

}  // namespace bcw2

void clZELM_ConAngBCW2::FitBeamEnds() {
  const BCW2RoleSet& roles = gBCW2Roles.current;
  host::ZeLMGeometryService* G = geom.get();
  const double half = Pi / 2;
  com::ResumeNext rn;
  host::ZeLMPartGeometry* column = roles.Column.get();
  host::ZeLMPartGeometry* beams[2] = {roles.FirstBeam.get(), roles.SecondBeam.get()};

  // The column and beam planes, each in its own place: a face that cannot be read leaves its place empty, so no
  // plane ever takes another's role.
  ColumnFaceList = {};
  auto put = [&](int item, auto&& read) {
    rn([&] { ColumnFaceList[static_cast<std::size_t>(item - 1)] = read(); });
  };
  put(1, [&] { return checked(column)->FacePlane(1, 1); });
  put(2, [&] { return checked(column)->FacePlane(2, 1); });
  put(3, [&] { return checked(column)->FacePlane(2, 2); });
  for (int b = 0; b < 2; ++b) {
    host::ZeLMPartGeometry* beam = beams[b];
    const int base = b == 0 ? 4 : 9;
    put(base, [&] { return UprightFacePlane(*checked(beam), 0); });
    put(base + 1, [&] { return UprightFacePlane(*checked(beam), 3); });
    // The column's outer side plane toward the beam.
    const int sideItem = b == 0 ? 6 : 13;
    put(sideItem, [&] {
      Vector3 out = bcw2::vectorItem(GetData(b == 0 ? 4 : 7));
      if (!(b == 0 ? isStartFirst : isStartSecond)) NegateVector(out);
      const bool away = rn.test([&] { return checked(G)->AngleBetween(normalOf(column->FaceItem(0, 1)), out) > half; });
      return checked(column)->FaceItem(away ? 3 : 0, 1);
    });
    // The beam's two side planes, the second turned to point the same way as the first.
    const int sides = b == 0 ? 7 : 11;
    put(sides, [&] { return UprightFaceItem(*checked(beam), 0); });
    put(sides + 1, [&] {
      Plane4 r = UprightFaceItem(*checked(beam), 3);
      if (rn.test([&] { return checked(G)->AngleBetween(normalOf(UprightFaceItem(*beam, 0)), normalOf(r)) > half; }))
        for (double& c : r) c = -c;
      return r;
    });
  }

  // The column-face points of each beam, on the outer side plane toward it.
  std::array<std::optional<Point3>, 20> facePoints{};
  auto plane = [&](int item) -> const std::optional<Plane4>& { return ColumnFaceList[static_cast<std::size_t>(item - 1)]; };
  for (int b = 0; b < 2; ++b) {
    const int T = b == 0 ? 4 : 9, B = b == 0 ? 5 : 10, S = b == 0 ? 6 : 13;
    const int triples[6][3] = {{1, S, T}, {1, S, B}, {2, S, T}, {3, S, T}, {2, S, B}, {3, S, B}};
    for (int k = 0; k < 6; ++k) {
      const auto& p1 = plane(triples[k][0]);
      const auto& p2 = plane(triples[k][1]);
      const auto& p3 = plane(triples[k][2]);
      if (!p1 || !p2 || !p3) continue;
      rn([&] { facePoints[static_cast<std::size_t>(b * 10 + k)] = checked(G)->IntersectThreePlanes(*p1, *p2, *p3); });
    }
  }
  bool anyPoint = false;
  for (const auto& p : facePoints) anyPoint = anyPoint || p.has_value();

  bcw2::HitSelection hits[2];
  for (int b = 0; b < 2 && anyPoint; ++b) {
    host::ZeLMPartGeometry* beam = beams[b];
    const auto& L = plane(b == 0 ? 7 : 11);
    const auto& R = plane(b == 0 ? 8 : 12);
    auto inside = [&](const Point3& p) {
      return rn.test([&] {
        const Plane4 Q = checked(G)->PlaneThroughPoint(p, normalOf(L.value()));
        const double dL = L.value()[3], dR = R.value()[3];
        return (Q[3] > dL && Q[3] < dR) || (Q[3] > dR && Q[3] < dL);
      });
    };
    Plane4 centre{};
    rn([&] {
      const Plane4 f0 = UprightFaceItem(*checked(beam), 0), f3 = UprightFaceItem(*beam, 3);
      centre = f0;
      centre[3] += std::fabs(f0[3] + f3[3]) / 2;
    });
    auto distance = [&](const Point3& p) {
      double d = 0;
      rn.get(d, [&] { return std::fabs(checked(G)->PlaneThroughPoint(p, normalOf(L.value()))[3] - centre[3]); });
      return d;
    };
    std::array<std::optional<Point3>, 6> six{};
    for (int k = 0; k < 6; ++k) six[static_cast<std::size_t>(k)] = facePoints[static_cast<std::size_t>(b * 10 + k)];
    hits[b] = bcw2::selectHits(six, inside, distance);
    lastHitPoints[b] = hits[b].points;
    lastHitFace[b] = hits[b].code;
  }
  if (!anyPoint) {
    lastHitPoints[0].clear();
    lastHitPoints[1].clear();
    lastHitFace[0] = lastHitFace[1] = 0;
  }

  // Each beam in turn: its cut line, its cut, its fit outlines. A beam whose cut line cannot be built is not cut;
  // the first such failure is raised once both beams have been handled.
  bcw2::FirstFailure failures;
  for (int b = 0; b < 2; ++b) {
    auto line = std::make_shared<std::vector<Point3>>();
    failures.run([&] {
      std::vector<Point3>& h = hits[b].points;
      if (h.size() >= 2) {
        // Both hit points at the level of the first along the column.
        const Plane4 level = checked(G)->PlaneThroughPoint(h[0], bcw2::vectorItem(GetData(1)));
        const Point3 moved = Project_point(h[1], level);
        h.erase(h.begin() + 1);
        h.push_back(moved);
      }
      std::array<std::optional<Point3>, 4> candidates{};
      for (int k = 0; k < 4; ++k)
        candidates[static_cast<std::size_t>(k)] = facePoints[static_cast<std::size_t>(b * 10 + 2 + k)];
      // Without a hit point the face-one corner stands in the first hit point's place for the collapse.
      Point3 reference{};
      if (h.empty()) {
        *line = cutLineWithoutHit(b, candidates, reference);
      } else {
        *line = cutLineFromHits(b, h, hits[b].code, candidates);
        reference = h[0];
      }
      // A sloped beam is fitted to the web face along its slope; its cut line stays the outline the welds read.
      if (sloped[b])
        fitSlopedBeamEnd(b);
      else
        cutBeamEnd(b, *line, reference);
    });
    (b == 0 ? FitOutlineUp1 : FitOutlineUp2) = line;
    (b == 0 ? FitOutlineDown1 : FitOutlineDown2) = line;
  }
  failures.raise();
}

}  // namespace tarnovell
