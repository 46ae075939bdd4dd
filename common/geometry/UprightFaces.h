#pragma once
// Which way up a member stands, and its faces counted upright: the one rule both libraries read a member by when a
// type means "up" in the world.
//
// A doubly symmetric member rolled a half turn about its axis is the same body, but its own z points down in the
// world. The host's face planes (its H and V families, `FacePlane`, `FaceItem`, `HPlane`, `VPlane`) are world planes
// ordered along the member's own z and y: counted upright, a member drawn upside down has them in the other order,
// its face k the host's face 3 - k (its upper flange the host's lower one, its side A the host's side B), each the
// same plane with its normal still out of the material. A member whose z lies level is read as drawn.
#include <cstdint>

#include "host/Types.h"

namespace common {

// How far from an exact angle (square, level, along) two directions read from members' axes still count as at it:
// far above the rounding a unit vector read from a member's axes carries (1.2e-16 rad for a beam rolled a half turn),
// far below any lean a drawing means.
inline constexpr double kAxisRoundingAngle = 1e-9;

// Whether a member whose own z is `z` (world coordinates) stands upside down.
inline bool PointsDown(const host::Vector3& z) { return z[2] < -kAxisRoundingAngle; }

// A member's axes (rows x, y, z, origin, world coordinates) read upright: the same member rolled back a half turn,
// its y and z turned over, when its z points down; true when they were turned.
inline bool AxesReadUpright(host::Axes4x3& axes) {
  if (!PointsDown(axes[2])) return false;
  for (int k = 0; k < 3; ++k) {
    axes[1][k] = -axes[1][k];
    axes[2][k] = -axes[2][k];
  }
  return true;
}

// A height above a member's axis read upright from its own local z, or an upright height given in its own local z
// (the same turn both ways): turned over when the member stands upside down.
inline double UprightHeight(double alongOwnZ, bool upsideDown) { return upsideDown ? -alongOwnZ : alongOwnZ; }

// Face k of a member counted upright: the host's face 3 - k when it stands upside down.
inline int16_t FaceCountedUpright(int16_t k, bool upsideDown) { return upsideDown ? static_cast<int16_t>(3 - k) : k; }

// A plane set (four faces of one family) counted upright.
inline host::PlaneSet PlanesCountedUpright(const host::PlaneSet& planes, bool upsideDown) {
  if (!upsideDown) return planes;
  host::PlaneSet out;
  for (int16_t k = 0; k < 4; ++k) out.setPlane(k, planes.plane(FaceCountedUpright(k, true)));
  return out;
}

}  // namespace common
