#pragma once
// A secondary member's frame and plane sets as a clip-angle connection reads them: "up" is up in the world however
// the member is described.
//
// A doubly symmetric beam rolled a half turn about its axis is the same body, but its own z points down: a type that
// lays its cleats' bolt rows from the top, a flange cleat on the lower flange or a cleat at an offset above the axis
// along the member's z builds them upside down. A member whose z points down in the world is read as the same member
// rolled back a half turn: its y and z turned over, and each plane set, ordered along one of them, read from its other
// end (plane j is the host's plane 3 - j: the same plane, its normal still out of the material). A member whose z
// lies level (a beam in a wall plane) is read as drawn.
#include <cstdint>
#include <utility>

#include "host/Types.h"

namespace tarnovell {

// Whether a member whose own z is `z` (world coordinates) is read turned over.
inline bool ZPointsDown(const host::Vector3& z) { return z[2] < -1e-9; }

// A plane set ordered along an axis the reading turns over, read from its other end.
inline void ReadFromOtherEnd(host::PlaneSet& set) {
  for (int k = 0; k < 4; ++k) {
    std::swap(set.P[k][0], set.P[k][3]);
    std::swap(set.P[k][1], set.P[k][2]);
  }
}

// The member's axes (rows x, y, z, origin) and its plane sets parallel to its web (`v`) and to its flanges (`h`) read
// upright; true when they were turned over.
inline bool ReadUpright(host::Axes4x3& axes, host::PlaneSet& v, host::PlaneSet& h) {
  if (!ZPointsDown(axes[2])) return false;
  for (int k = 0; k < 3; ++k) {
    axes[1][k] = -axes[1][k];
    axes[2][k] = -axes[2][k];
  }
  ReadFromOtherEnd(v);
  ReadFromOtherEnd(h);
  return true;
}

// A plane through the member's origin with normal its own y or z (the host's `Plane(1)`, `Plane(2)`), read upright.
inline host::Plane4 UprightAxisPlane(const host::Plane4& plane, bool turnedOver) {
  if (!turnedOver) return plane;
  return {-plane[0], -plane[1], -plane[2], -plane[3]};
}

}  // namespace tarnovell
