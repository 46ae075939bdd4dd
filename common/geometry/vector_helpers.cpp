/*
 * Works out points and directions from planes, members and bolt spacings, leaning on the host's
 * geometry and structure services for planes, intersections and moves. Plane results come from
 * stepping a point along normals and laying a plane through the three points, so the steps must
 * never shrink to nothing. One small tolerance guards that throughout. Nothing is kept between
 * calls.
 */
#include "common/geometry/vector_helpers.h"

#include <cmath>

#include "host/ZeLMGeometryService.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"

namespace common {

namespace {
// Serves both as the limit below which a point counts as on the plane and as the shortest step
// taken.
constexpr double kOnPlane = 1e-6;

// The step away from a plane: the distance by the class's rule, or the stand-off when the point lies on the plane.
double stepFrom(double distance, const PointAndVectorsRule& rule, const std::function<double()>& standOff) {
  // Absolute steps go along the normal whichever side the point lies on: a distance of −4 gives 4,
  // while the signed rule keeps −4.
  const double d = rule.steps == PointAndVectorsRule::Steps::Absolute ? std::fabs(distance) : distance;
  if (std::fabs(d) >= kOnPlane) return d;
  // Asked only when the point lies on the plane, so a costly look-up is spared otherwise. No
  // function, or an answer below the tolerance, gives 1e-6.
  const double s = standOff ? standOff() : kOnPlane;
  return s >= kOnPlane ? s : kOnPlane;
}
}  // namespace

double eps(double value) {
  // The text round trip drops the binary noise below 15 significant digits (0.1 + 0.2 gives 0.3).
  const double x = vb::CDbl(vb::CStr(value));
  // Near 0, 1 and −1 the value snaps exactly: 3e-11 becomes 0, but 2.00000000001 stays as it is.
  if (x >= -1e-10 && x <= 1e-10) return 0.0;
  if (x >= 0.9999999999 && x <= 1.0000000001) return 1.0;
  if (x >= -1.0000000001 && x <= -0.9999999999) return -1.0;
  return x;
}

double eps(const com::Variant& value) { return eps(value.toDouble()); }

// Steps from the reference along both normals; the plane Q through the three points holds both
// normals, so it cuts the line common to the two planes squarely, at X. Parallel planes would put
// the points on one line and define no Q.
std::array<Vector3, 4> CountPointAndVectors(host::ZeLMGeometryService& geom, const Point3& reference,
                                            const Plane4& Plane1, const Plane4& Plane2,
                                            const PointAndVectorsRule& rule) {
  const Point3 C = reference;
  const Vector3 N1 = normalOf(Plane1);
  const Vector3 N2 = normalOf(Plane2);
  const bool fixed = rule.steps == PointAndVectorsRule::Steps::Fixed;

  const double m1 = fixed ? rule.fixedStep : stepFrom(geom.PointPlaneDistance(Plane1, C), rule, rule.standOff1);
  Point3 P1 = C;
  movePointByVector(P1, N1, m1);

  // Measured from P1, not C: unless the planes are square to each other, the first step has
  // changed the distance to Plane2.
  const double m2 = fixed ? rule.fixedStep : stepFrom(geom.PointPlaneDistance(Plane2, P1), rule, rule.standOff2);
  Point3 P2 = P1;
  movePointByVector(P2, N2, m2);

  const Plane4 Q = geom.PlaneThroughThreePoints(C, P1, P2);
  const Point3 X = geom.IntersectThreePlanes(Q, Plane1, Plane2);
  // Q's normal runs along the common line. Its sense follows the order C, P1, P2, so exchanging
  // the two planes turns it over.
  return {X, Vector3{-Q[0], -Q[1], -Q[2]}, N1, N2};
}

double memberStandOff(host::ZeLMServiceFactory& env, int32_t memberId) {
  std::shared_ptr<host::ZeLMPartGeometry> part = com::checked(env.NewPartGeometry());
  part->BindId(memberId, 0);
  double v = part->ScaleFactor() * part->SectionDimension(0);
  // Falls back on the difference of two face offsets when the scaled dimension is nearly zero:
  // offsets of 150 and −140 give 10.
  if (v < kOnPlane) v = std::fabs(part->FaceItem(1, 1)[3]) - std::fabs(part->FaceItem(2, 1)[3]);
  part.reset();
  return v < kOnPlane ? kOnPlane : v;
}

// The result is square to both Vector and the plane's normal, so it lies in the plane. Vector must
// not run along the normal, or the three points fall on one line.
Vector3 FindPerpendicularAtPlane(host::ZeLMGeometryService& geom, const Plane4& plane, const Vector3& Vector) {
  const Point3 P0 = geom.PointOnPlane(plane);
  Point3 P1 = P0;
  movePointByVector(P1, Vector, 10);
  Point3 P2 = P0;
  movePointByVector(P2, normalOf(plane), 10);
  const Plane4 Q = geom.PlaneThroughThreePoints(P0, P1, P2);
  return {Q[0], Q[1], Q[2]};
}

Point3 Project_point(host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure, const Point3& Point,
                     const Plane4& plane, ProjectFailure onFailure) {
  Point3 copy = Point;
  if (onFailure == ProjectFailure::Stop) {
    // The parallel plane through the point shares the normal, so the difference of the fourth
    // coefficients is the step along it.
    const Plane4 through = geom.PlaneThroughPoint(Point, normalOf(plane));
    structure.MovePoint(copy, normalOf(plane), through[3] - plane[3]);
    return copy;
  }
  com::ResumeNext rn;
  double t = 0;
  rn([&] {
    const Plane4 through = geom.PlaneThroughPoint(Point, normalOf(plane));
    t = through[3] - plane[3];
  });
  // Runs even when the step could not be found; t is then still 0 and the point stays where it
  // was.
  rn([&] { structure.MovePoint(copy, normalOf(plane), t); });
  return copy;
}

namespace {

// A line's positions from its start: 0, then each distance added in turn, up to the upper index.
std::vector<double> linePositions(const std::vector<double>& distances, int last) {
  // Distances 70, 70, 80 with last = 1 give 0, 70, 140; last = −1 gives only the start, and a last
  // past the end stops at the list's end.
  std::vector<double> out{0.0};
  double at = 0;
  for (int i = 0; i <= last && i < static_cast<int>(distances.size()); ++i) out.push_back(at += distances[i]);
  return out;
}

}  // namespace

std::vector<Point3> BoltGroupPoints(const Point3& origin, const Vector3& axis, const Vector3& dir,
                                    const std::vector<double>& list1, int last1, const std::vector<double>& list2,
                                    int last2) {
  const Vector3 a = unitOf(axis), d = unitOf(dir);
  // Normalised again because axis and dir need not be square to each other; they must not be
  // parallel.
  const Vector3 across = unitOf(crossOf(d, a));
  std::vector<Point3> out;
  // list1 runs fastest: with 70 in list1 and 100 in list2 the order is (0, 0), (70, 0), (0, 100),
  // (70, 100) along dir and across.
  for (double v : linePositions(list2, last2))
    for (double u : linePositions(list1, last1))
      out.push_back({origin[0] + u * d[0] + v * across[0], origin[1] + u * d[1] + v * across[1],
                     origin[2] + u * d[2] + v * across[2]});
  return out;
}

}  // namespace common
