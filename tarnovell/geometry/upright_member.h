#pragma once
// A secondary member's frame and plane sets as a clip-angle connection reads them: "up" is up in the world however
// the member is described.
//
// A doubly symmetric beam rolled a half turn about its axis is the same body, but its own z points down: a type that
// lays its cleats' bolt rows from the top, a flange cleat on the lower flange or a cleat at an offset above the axis
// along the member's z builds them upside down. A member whose z points down in the world is read as the same member
// rolled back a half turn: its y and z turned over, its faces counted upright (`common/geometry/UprightFaces.h`).
#include "common/geometry/UprightFaces.h"
#include "host/Types.h"
#include "host/ZeLMPartGeometry.h"

namespace tarnovell {

// The member's axes (rows x, y, z, origin) and its plane sets parallel to its web (`v`) and to its flanges (`h`) read
// upright; true when they were turned over.
inline bool ReadUpright(host::Axes4x3& axes, host::PlaneSet& v, host::PlaneSet& h) {
  if (!common::AxesReadUpright(axes)) return false;
  v = common::PlanesCountedUpright(v, true);
  h = common::PlanesCountedUpright(h, true);
  return true;
}

// A plane through the member's origin with normal its own y or z (the host's `Plane(1)`, `Plane(2)`), read upright.
inline host::Plane4 UprightAxisPlane(const host::Plane4& plane, bool turnedOver) {
  if (!turnedOver) return plane;
  return {-plane[0], -plane[1], -plane[2], -plane[3]};
}

// The host's `Plane(2)` of a member (normal its own z) read upright: its normal points up in the world whichever
// way the member is rolled, so an offset "above the axis" along it raises a part on a beam rolled a half turn too.
inline host::Plane4 UprightZPlane(const host::Plane4& zPlane) {
  return UprightAxisPlane(zPlane, common::PointsDown({zPlane[0], zPlane[1], zPlane[2]}));
}

// A member as a part geometry of it reads it, upright by the same rule: whether its own z points down in the world,
// its axis k (y and z turned over when it does) and its face k of the plane set parallel to its flanges
// (`FacePlane`) or to its web (`FaceItem`), counted upright.
inline bool DrawnUpsideDown(host::ZeLMPartGeometry& m) { return common::PointsDown(m.LocalAxis(2)); }
inline host::Vector3 UprightLocalAxis(host::ZeLMPartGeometry& m, int16_t k) {
  host::Vector3 v = m.LocalAxis(k);
  if (k != 0 && DrawnUpsideDown(m))
    for (double& c : v) c = -c;
  return v;
}
inline host::Plane4 UprightFacePlane(host::ZeLMPartGeometry& m, int16_t k) {
  return m.FacePlane(common::FaceCountedUpright(k, DrawnUpsideDown(m)), 1);
}
inline host::Plane4 UprightFaceItem(host::ZeLMPartGeometry& m, int16_t k) {
  return m.FaceItem(common::FaceCountedUpright(k, DrawnUpsideDown(m)), 1);
}

}  // namespace tarnovell
