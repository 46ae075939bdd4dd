// Built-up columns and beams: their section array, the frame, points and planes a reading derives from it, the
// relation to a second member, the axis query and the dimension queries of a built-up beam.
#include <cmath>

#include "host/ZeLMGeometryService.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMProfileShape.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "common/geometry/AttributeAccess.h"
#include "common/geometry/attribute_keys.h"
#include "tarnovell/geometry/clZELM_PartAngle.h"

namespace tarnovell {

namespace {

// Plate i of a built-up array; a record with fewer plates than a derivation needs is a failure, not a stray read.
std::size_t plate(const PrsArray& a, std::size_t i) {
  // Error 9 goes out before any list is read. Returning the checked index lets a caller use it in
  // place, as in widths[plate(a, 0)]. With three plates, index 2 passes and index 3 throws.
  if (i >= a.ids.size())
    throw com::ComError(9, "The built-up section has " + std::to_string(a.ids.size()) + " plates; plate " +
                               std::to_string(i) + " is needed.");
  return i;
}

// Only kinds 2 and 4 have definition points filled in by FillPrsArray, so for another kind even j
// = 0 throws here.
const Point3& definitionPoint(const PrsArray& a, std::size_t j) {
  if (j >= a.points.size()) throw com::ComError(9, "The built-up section has no definition point " + std::to_string(j) + ".");
  return a.points[j];
}

Point3 midpoint(const Point3& a, const Point3& b) {
  return {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
}

// A flange plate's outer face, with the plate's normal. The host keeps a plate's origin at its centre, as every plate
// is made (host conventions §2.2): the outer face lies half the plate's thickness from it, on the side away from
// `inside` (a point of the web).
Plane4 outerFace(host::ZeLMGeometryService& geom, host::ZeLMStructureService& s, const Point3& origin,
                 const Vector3& normal, double thickness, const Point3& inside) {
  // Only the sign of this dot product counts. With the origin 10 above the web point, an upward
  // normal and thickness 4, away is 10 and the face lies 2 further up. With a downward normal away
  // is -10, and moving -2 along that normal reaches the same face. At zero there is no outer side,
  // and the plane stays at the plate's centre.
  double away = 0;
  for (int c = 0; c < 3; ++c) away += normal[c] * (origin[c] - inside[c]);
  Point3 face = origin;
  if (away != 0) s.MovePoint(face, normal, away > 0 ? thickness / 2 : -thickness / 2);
  return geom.PlaneThroughPoint(face, normal);
}

}  // namespace

void clZELM_PartAngle::FillPrsArray(int32_t PrsID, PrsArray& array) {
  // The record is built in a local and moved out at the end, so a read that throws leaves the
  // caller's array as it was.
  PrsArray r;
  AttributeAccess record = AttributeAccess::open(*host_.db, ObjectKindCode::Connection, PrsID);
  // CheckPart takes its argument by reference, so it gets a copy; PrsID is still needed for the
  // reads below.
  int32_t id = PrsID;
  const int16_t kind = CheckPart(id);
  // Kind 2 stores three definition points and kind 4 five. Any other kind leaves the list empty.
  int pointCount = kind == 2 ? 3 : 0;
  if (CheckPart(id) == 4) pointCount = 5;
  if (pointCount > 0) {
    AttributeGroup g = record.group(com::Variant(int16_t{99}));
    for (int j = 0; j < pointCount; ++j) {
      Point3 p{};
      // The coordinates are numbered in one run from 1: point 0 uses keys 1 to 3, and the y of
      // point 1 is 3 * 1 + 1 + 1 = 5.
      for (int c = 0; c < 3; ++c) p[c] = g.getDouble(com::Variant(static_cast<int16_t>(3 * j + c + 1)));
      r.points.push_back(p);
    }
  }
  record.close();

  AttributeAccess parts = AttributeAccess::open(*host_.db, ObjectKindCode::Profile, PrsID);
  // The order of these ids matters: every derivation picks its flanges and web by position in this
  // list.
  r.ids = parts.group(keys::ZELM_CONNECTION_A_PARTS).getIds(keys::ZELM_CONNECTION_P_CREATED);
  parts.close();
  ReadPartFrames(r.ids, "built-up", PrsID,
                 {static_cast<int16_t>(ObjectKindCode::Plate), keys::ZELM_PLT_A_SHAPE, keys::ZELM_PLT_P_DIRECT,
                  keys::ZELM_PLT_P_NORMAL, keys::ZELM_PLT_P_ORIGIN},
                 r.axes, r.origins, [&](AttributeGroup& g) {
                   // These lists are indexed by a plate's position in ids, so each call must add
                   // exactly one value to each of the three.
                   r.thicknesses.push_back(g.getDouble(keys::ZELM_PLT_P_THICKN));
                   r.widths.push_back(g.getDouble(keys::ZELM_PLT_P_WIDTH));
                   r.lengths.push_back(g.getDouble(keys::ZELM_PLT_P_LENGTH));
                 });
  array = std::move(r);
}

void clZELM_PartAngle::ReadBuiltUpBeam() {
  const PrsArray& A = MainPrsArray;
  // Plates 0 and 1 are read as the flanges and plate 2 as the web. All indexes are checked before
  // a member is written, so a short record does not leave a half-set frame.
  const std::size_t p0 = plate(A, 0), p1 = plate(A, 1), p2 = plate(A, 2);
  const Point3 P0 = definitionPoint(A, 0), P1 = definitionPoint(A, 1);
  auto s = NewStructureService();
  const Vector3 &d0 = A.axes[p0][0], &n0 = A.axes[p0][2], &d1 = A.axes[p1][0], &n1 = A.axes[p1][2];
  const Vector3 &d2 = A.axes[p2][0], &c2 = A.axes[p2][1], &n2 = A.axes[p2][2];
  const Point3& o2 = A.origins[p2];

  // The web gives the frame: its direction comes first, its normal second and its in-plane cross
  // axis third, with the web's origin as the frame's.
  SetFrame(d2, n2, c2, o2);
  // From here on vect returns columns; until this is set it returns no value.
  PlanesValid_ = true;
  // The definition points are held in the local system of plate 0, so they must be converted
  // before they are used with the plates' origins.
  PrsFirstPoint = geom->FromPartLocal(A.ids[0], P0, 0);
  PrsSecondPoint = geom->FromPartLocal(A.ids[0], P1, 0);
  PrsMiddlePoint = midpoint(PrsFirstPoint, PrsSecondPoint);
  // Parallel flanges running the same way give 0; a taper shows as the angle between them.
  PrsBeamAngle = geom->AngleBetween(d0, d1);

  // The side planes lie half the width of flange 0 to either side of the web's centre: a width of
  // 200 puts them at +100 and -100.
  const double half = A.widths[p0] / 2;
  Point3 a = o2, b = o2;
  s->MovePoint(a, n2, half);
  s->MovePoint(b, n2, -half);
  // Slots 0 and 3 hold the outer planes and slots 1 and 2 the inner ones; here both inner slots
  // are the web's centre plane.
  VPlaneStore = {geom->PlaneThroughPoint(a, n2), geom->PlaneThroughPoint(o2, n2), geom->PlaneThroughPoint(o2, n2),
                 geom->PlaneThroughPoint(b, n2)};
  const Plane4 h0 = outerFace(*geom, *s, A.origins[p0], n0, A.thicknesses[p0], o2),
               h3 = outerFace(*geom, *s, A.origins[p1], n1, A.thicknesses[p1], o2);
  // Only the outer flange faces are known, so each inner slot repeats its outer neighbour.
  HPlaneStore = {h0, h0, h3, h3};
  orientOuterPlanes(VPlaneStore[0], VPlaneStore[3], o2);
  orientOuterPlanes(HPlaneStore[0], HPlaneStore[3], o2);

  maxPoint = PrsFirstPoint;
  minPoint = PrsSecondPoint;
  SPathPoint = PrsFirstPoint;
  EPathPoint = PrsSecondPoint;
}

void clZELM_PartAngle::ReadBuiltUpColumn() {
  const PrsArray& A = MainPrsArray;
  // The column needs a fourth plate: 0 and 2 are flanges, 1 is the web and 3 is the flange at the
  // first point.
  const std::size_t p0 = plate(A, 0), p1 = plate(A, 1), p2 = plate(A, 2), p3 = plate(A, 3);
  const Point3 P0 = definitionPoint(A, 0), P1 = definitionPoint(A, 1);
  auto s = NewStructureService();
  const Vector3 &d0 = A.axes[p0][0], &c0 = A.axes[p0][1], &n0 = A.axes[p0][2];
  const Vector3 &n1 = A.axes[p1][2], &n2 = A.axes[p2][2], &n3 = A.axes[p3][2], &d3 = A.axes[p3][0];
  const Point3 &o0 = A.origins[p0], &o1 = A.origins[p1];

  // Unlike the beam, the column takes its frame from flange plate 0, again with the normal as
  // second axis.
  SetFrame(d0, n0, c0, o0);
  PlanesValid_ = true;
  PrsColAngle = geom->AngleBetween(d0, d3);
  // The plates may run in opposite directions, so the angle is folded to at most a right angle:
  // 178 degrees becomes 2.
  if (PrsColAngle > Pi / 2) PrsColAngle = Pi - PrsColAngle;
  PrsFirstPoint = geom->FromPartLocal(A.ids[0], P0, 0);
  PrsSecondPoint = geom->FromPartLocal(A.ids[0], P1, 0);
  PrsMiddlePoint = midpoint(PrsFirstPoint, PrsSecondPoint);

  const double half = A.widths[p0] / 2;
  Point3 a = o1, b = o1;
  s->MovePoint(a, n1, half);
  s->MovePoint(b, n1, -half);
  const Plane4 v0 = geom->PlaneThroughPoint(a, n1), v12 = geom->PlaneThroughPoint(o1, n1),
               v3 = geom->PlaneThroughPoint(b, n1);
  VPlaneStore = {v0, v12, v12, v3};
  // The outer faces of the flange plates 0 and 2 (and of plate 3, a flange read at the column's first point).
  const Plane4 h0 = outerFace(*geom, *s, o0, n0, A.thicknesses[p0], o1),
               h3 = outerFace(*geom, *s, A.origins[p2], n2, A.thicknesses[p2], o1);
  HPlaneStore = {h0, h0, h3, h3};
  orientOuterPlanes(VPlaneStore[0], VPlaneStore[3], o1);
  orientOuterPlanes(HPlaneStore[0], HPlaneStore[3], o0);

  // For parallel faces with opposite normals the sum of the constants is the gap: (0,0,1,-150) and
  // (0,0,-1,-150) give 300.
  d = std::fabs(HPlaneStore[0][3] + HPlaneStore[3][3]);
  bf = A.widths[p0];
  // The widest flange counts. The loop starts at 2 to pass over plate 1, the web: widths 200, 600,
  // 250 and 220 give 250.
  for (std::size_t i = 2; i < A.widths.size(); ++i)
    if (bf < A.widths[i]) bf = A.widths[i];
  maxPoint = PrsFirstPoint;
  minPoint = PrsSecondPoint;
  ScaleFactor = 1;

  PRSColPlaneH0Point1 = h0;
  PRSColPlaneH3Point1 = outerFace(*geom, *s, A.origins[p3], n3, A.thicknesses[p3], o1);
  PRSColPlaneH0Point2 = h0;
  PRSColPlaneH3Point2 = h3;
  PRSColPlaneV1Point1 = v12;
  PRSColPlaneV2Point1 = v12;
  PRSColPlaneV0Point1 = VPlaneStore[0];
  PRSColPlaneV3Point1 = VPlaneStore[3];

  SPathPoint = PrsFirstPoint;
  EPathPoint = PrsSecondPoint;
  // The height at the second point is the length of plate 2; a section of ten or more plates adds
  // plate 6. The size test also guarantees that index 6 exists.
  PRSColPoint2Height = A.lengths[p2];
  if (A.ids.size() > 9) PRSColPoint2Height += A.lengths[6];
}

void clZELM_PartAngle::GetPrsParamToProfile(int32_t& SecondID) {
  // The id is stored as the caller gave it. SecondID may be replaced by the owner below, while
  // PrsWithProfile still needs the member itself.
  SecondPartID = SecondID;
  if (!host_.env->IsValidId(SecondID)) {
    SecondPartType = 0;
  } else {
    SecondPartType = CheckPart(SecondID);
    // A plate of a built-up section stands for the whole section: the type, the id handed back and
    // the array then all describe the owner.
    if (SecondID != OwnerID_) {
      int32_t owner = OwnerID_;
      SecondPartType = CheckPart(owner);
      SecondID = owner;
      FillPrsArray(owner, SecondPrsArray);
    }
  }
  // One of three relations runs, depending on which side is a plain profile (type 0). Two plain
  // profiles need nothing here.
  if (PartType != 0 && SecondPartType == 0) PrsWithProfile();
  if (PartType == 0 && SecondPartType != 0) ProfileWithPrs();
  if (PartType != 0 && SecondPartType != 0) PrsWithPrs();
}

void clZELM_PartAngle::PrsWithProfile() {
  auto shape = com::checked(host_.env->NewProfileShape());
  std::vector<Point3> hits;
  std::vector<std::size_t> owners;
  int32_t loaded = 0;
  std::size_t s = 0;
  for (std::size_t i = 0; i < MainPrsArray.ids.size(); ++i) {
    std::array<int16_t, 3> flags{};
    shape->IntersectWithPart(SecondPartID, MainPrsArray.ids[i], hits, flags, loaded);
    if (flags[0] || flags[1] || flags[2]) {
      // Points a plate added without a flag belong to the next plate that reports a meeting.
      owners.resize(hits.size(), i);
      // s counts the points that have an owner; points added after the last flagged plate stay
      // outside the search. If plate 0 brings two points and plate 1 two more, owners is {0, 0, 1,
      // 1}.
      s = hits.size();
    }
  }
  // Without this check hits[0] and owners[0] would be read from empty lists.
  if (s == 0) throw com::ComError(5, "No plate of the built-up section meets the member " + std::to_string(SecondPartID) + ".");
  auto pg = com::checked(host_.env->NewProfileGeometry());
  pg->Load(SecondPartID, static_cast<int16_t>(0));
  (void)loaded;
  const Point3 a = pg->StartPoint(), b = pg->EndPoint();
  const Point3 m{(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
  double best = geom->Distance(hits[0], m);
  std::size_t chosen = owners[0];
  for (std::size_t k = 1; k < s; ++k) {
    const double dk = geom->Distance(hits[k], m);
    // The strict comparison lets the earlier point, and so the earlier plate, win a tie.
    if (best > dk) {
      best = dk;
      chosen = owners[k];
    }
  }
  // The frame moves to the plate met nearest the member's middle. The axes go in their stored
  // order here, so the normal is third, not second as in the readings above.
  const auto& ax = MainPrsArray.axes[chosen];
  SetFrame(ax[0], ax[1], ax[2], MainPrsArray.origins[chosen]);
}

std::optional<Vector3> clZELM_PartAngle::vect(int32_t Coor) const {
  if (!PlanesValid_) return std::nullopt;
  if (Coor < 0 || Coor > 3)
    throw com::ComError(9, "The local system has no column " + std::to_string(Coor) + "; 0-3 are its axes and origin.");
  // The axes are columns of the matrix, so one index is read across three rows; column 3 gives the
  // origin.
  return Vector3{AxesMatrix_[0][Coor], AxesMatrix_[1][Coor], AxesMatrix_[2][Coor]};
}

void clZELM_PartAngle::GetPrsDimensionByPlane(const Plane4& inPlane) {
  if (PartType != 4) return;
  // Both points lie in the given plane and the web's centre plane, so d is measured along the cut:
  // a depth of 300 cut by a plane tilted 60 degrees from square gives 600.
  const Point3 A = geom->IntersectThreePlanes(inPlane, *Vplane(1), *HPlane(0));
  const Point3 B = geom->IntersectThreePlanes(inPlane, *Vplane(1), *HPlane(3));
  HelpVariant = midpoint(A, B);
  d = geom->Distance(A, B);
  const double w0 = MainPrsArray.widths[plate(MainPrsArray, 0)], w1 = MainPrsArray.widths[plate(MainPrsArray, 1)];
  bf = w0 > w1 ? w0 : w1;
  alfa = 0;
  ScaleFactor = 1;
}

void clZELM_PartAngle::GetPrsDimensionByPoint(const Point3& inPoint, const Vector3& DirVector) {
  if (PartType != 4) return;
  // The height there: the extent, along the direction, of where the line through the point meets the plates.
  std::vector<Point3> hits;
  ResultFlags flags{};
  for (int32_t id : MainPrsArray.ids)
    PenetratePartByVector(id, DirVector, {0, 0, 0}, inPoint, hits, flags, 1000, false, false);
  // Without a hit d keeps its earlier value, while bf, alfa and ScaleFactor are still set.
  if (!hits.empty()) {
    const double len = std::sqrt(DirVector[0] * DirVector[0] + DirVector[1] * DirVector[1] + DirVector[2] * DirVector[2]);
    double lo = 0, hi = 0;
    for (std::size_t k = 0; k < hits.size(); ++k) {
      double t = 0;
      for (int c = 0; c < 3; ++c) t += (hits[k][c] - inPoint[c]) * DirVector[c];
      // Dividing by the length makes t a true distance for a direction of any length: with (0,0,2)
      // and hits 150 below and above the point, t is -150 and 150 and d is 300.
      t = len > 0 ? t / len : 0;
      // The first hit seeds both ends, so hits lying wholly on one side of the point still give
      // the right extent.
      if (k == 0 || t < lo) lo = t;
      if (k == 0 || t > hi) hi = t;
    }
    d = hi - lo;
  }
  const double w0 = MainPrsArray.widths[plate(MainPrsArray, 0)], w1 = MainPrsArray.widths[plate(MainPrsArray, 1)];
  bf = w0 > w1 ? w0 : w1;
  alfa = 0;
  ScaleFactor = 1;
}

}  // namespace tarnovell
