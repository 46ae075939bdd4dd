#pragma once
// Point, vector and plane helpers shared by every connection class while it places cleats, bolt groups, plates and
// cuts. Nothing here keeps state: each call works on its arguments and the caller's geometry service.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "common/geometry/GeometryNames.h"
#include "common/geometry/library_namespaces.h"
#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {
class ZeLMGeometryService;
class ZeLMServiceFactory;
class ZeLMStructureService;
}  // namespace host

namespace common {

// A plane's normal: its first three coefficients, as they stand (unit for the host's planes).
inline Vector3 normalOf(const Plane4& plane) { return {plane[0], plane[1], plane[2]}; }
// A new vector of the plane's first three coefficients, its normal as stored; the plane stays as it is.
inline Vector3 PlaneToVect(const Plane4& plane) { return {plane[0], plane[1], plane[2]}; }
// The opposite direction.
inline Vector3 negated(const Vector3& v) { return {-v[0], -v[1], -v[2]}; }

// The four below are inline: a generation places its cleats and bolt origins with a few dozen of them, each a
// handful of operations that a call would double.
// The plain Euclidean distance of two points.
inline double distby2Point(const Point3& p1, const Point3& p2) {
  const double dx = p2[0] - p1[0], dy = p2[1] - p1[1], dz = p2[2] - p1[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}
// A new point half way between p1 and p2; both arguments stay as they are.
inline Point3 Secby2Point(const Point3& p1, const Point3& p2) {
  return {(p1[0] + p2[0]) / 2, (p1[1] + p2[1]) / 2, (p1[2] + p2[2]) / 2};
}
// Negates the three elements in place.
inline void invertVector(Vector3& vect) {
  for (double& v : vect) v = -v;
}
// Point := Point + vect × Dist in place; the vector is not normalised, so the point moves Dist times its length.
// Element by element, so a vector that is the point itself moves each element by its own value.
inline void movePointByVector(Point3& Point, const Vector3& vect, double Dist) {
  for (int i = 0; i < 3; ++i) Point[i] += vect[i] * Dist;
}

// The dot and cross products, a vector scaled to unit length (a zero vector stays as it is), the vector from b to a,
// and a point's signed distance from a plane (its normal taken as a unit; 0 for a plane without one).
inline double dotOf(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline Vector3 crossOf(const Vector3& a, const Vector3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline Vector3 unitOf(const Vector3& v) {
  const double l = std::sqrt(dotOf(v, v));
  return l > 0 ? Vector3{v[0] / l, v[1] / l, v[2] / l} : v;
}
inline Vector3 fromTo(const Point3& b, const Point3& a) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline double distanceTo(const Plane4& plane, const Point3& p) {
  const double l = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
  return l > 0 ? (plane[0] * p[0] + plane[1] * p[1] + plane[2] * p[2] + plane[3]) / l : 0;
}

// The direction a slotted hole is drawn out along, as the host cuts it: the group's column direction `dir` laid into
// the bolt's plane (normal to `axis`), turned by `rotationDegrees` about `axis` (from `dir` towards axis × dir).
inline Vector3 SlotDirection(const Vector3& axis, const Vector3& dir, double rotationDegrees) {
  const Vector3 a = unitOf(axis);
  const double along = dotOf(dir, a);
  const Vector3 u = unitOf({dir[0] - along * a[0], dir[1] - along * a[1], dir[2] - along * a[2]});
  const Vector3 v = crossOf(a, u);
  const double turn = rotationDegrees * std::acos(-1.0) / 180;
  return {u[0] * std::cos(turn) + v[0] * std::sin(turn), u[1] * std::cos(turn) + v[1] * std::sin(turn),
          u[2] * std::cos(turn) + v[2] * std::sin(turn)};
}

// How far a hole's rim reaches from its bolt along a unit direction `line` in the bolt's plane: its radius, and a
// slotted hole's half length more as far as its slot (`slot`, a unit direction; `slotLength` apart its round ends)
// runs along `line`. One figure for every check that keeps a hole in its material: a slot 60 long drawn across a leg
// reaches 39 from its bolt where an 18 hole reaches 9.
inline double SlotReach(double radius, double slotLength, const Vector3& slot, const Vector3& line) {
  return radius + std::max(0.0, slotLength) / 2 * std::fabs(dotOf(slot, line));
}
// The same in a bolt group's own frame, for a check that knows the group's lines but not their directions in space:
// the slot drawn out along the group's `dir` turned by `rotationDegrees` (SlotDirection), its reach along `dir` (the
// line of the group's first list) or across it (along `dir × axis`, its second list).
inline double SlotReachInGroup(double radius, double slotLength, double rotationDegrees, bool alongDir) {
  const Vector3 slot = SlotDirection({0, 0, 1}, {1, 0, 0}, rotationDegrees);
  return SlotReach(radius, slotLength, slot, alongDir ? Vector3{1, 0, 0} : Vector3{0, 1, 0});
}

// The value rounded to the 15 significant digits of its text form, then snapped: within 1e-10 of 0, 1 or −1 (all
// bounds inclusive) it becomes exactly 0, 1 or −1. A value that is no number fails (error 13).
double eps(double value);
double eps(const com::Variant& value);

// How a connection class turns the distances of its reference point from the two planes into the steps that keep
// the three construction points apart.
struct PointAndVectorsRule {
  enum class Steps {
    AsReturned,  // the signed distances as the geometry service gives them
    Absolute,    // their absolute values
    Fixed,       // a fixed step for both planes; no distance is asked
  };
  Steps steps = Steps::Absolute;
  double fixedStep = 100.0;
  // A positive distance used instead of a step below 1e-6 (the point already lies on the plane, so the three
  // points would not span a plane); one per plane. Empty: 1e-6.
  std::function<double()> standOff1;
  std::function<double()> standOff2;
};

// The rule of the cleat connections: absolute steps, each plane's member (`first`, `second`) standing off by its
// `memberStandOff` in `env` (the command's service factory); all three are read when a stand-off is needed.
PointAndVectorsRule MemberStandOffRule(const std::shared_ptr<host::ZeLMServiceFactory>& env, const int32_t& first,
                                       const int32_t& second);

// The line where Plane1 and Plane2 meet, as seen from `reference`: element 0 the point of the line nearest to the
// reference point, 1 a direction of the line (the negated normal of the plane through the three construction
// points), 2 the normal of Plane1, 3 the normal of Plane2. Failures of the geometry service pass to the caller.
std::array<Vector3, 4> CountPointAndVectors(host::ZeLMGeometryService& geom, const Point3& reference,
                                            const Plane4& Plane1, const Plane4& Plane2,
                                            const PointAndVectorsRule& rule);

// The stand-off of a member: a distance clearly larger than 1e-6 that keeps construction points apart when a
// reference point lies on one of the member's faces (its scaled section height; failing that, the difference of
// its web face offsets; at least 1e-6).
double memberStandOff(host::ZeLMServiceFactory& env, int32_t memberId);

// A new vector lying in `plane`, perpendicular to `Vector`: the normal of the plane through a point of `plane`, that
// point moved 10 along `Vector` and the same point moved 10 along the plane's normal.
Vector3 FindPerpendicularAtPlane(host::ZeLMGeometryService& geom, const Plane4& plane, const Vector3& Vector);

// The bolts a host bolt group lays (host conventions §4.3): the first at `origin`, list 1 running along `dir` and
// list 2 along `dir` × `axis` (both taken as unit vectors), each line's positions 0, d0, d0 + d1, … as far as its
// upper index (`last1`, `last2`: one position for −1), listed by list 2's positions, each with every position of
// list 1. What a connection class lays, checked before the group is made.
std::vector<Point3> BoltGroupPoints(const Point3& origin, const Vector3& axis, const Vector3& dir,
                                    const std::vector<double>& list1, int last1, const std::vector<double>& list2,
                                    int last2);

// How Project_point meets a failing host call.
enum class ProjectFailure {
  GoOn,  // the step is skipped: a failed distance leaves the point where it was
  Stop,  // the failure passes to the caller
};

// The foot of `Point` on `plane`, moved along the plane's normal by the difference of the constant terms of the
// plane through the point and `plane` (the normal is not normalised: a plane with a longer normal moves the point
// by that many times the distance). The argument stays as it is.
Point3 Project_point(host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure, const Point3& Point,
                     const Plane4& plane, ProjectFailure onFailure);

}  // namespace common
