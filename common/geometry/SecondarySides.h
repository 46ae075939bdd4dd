#pragma once
// Which side of a secondary member's web is which: the one rule every connection reads a side by, whether it lays a
// cleat, an angle or a stiffener on it, lays the bolts through the web from its face, or stores it as "left" or
// "right".
//
// A member's own y (z × x) turns over with the way it was drawn: a secondary drawn end to start, or rolled a half turn,
// has its y, and its web faces counted along it (the host's V family), on the other side of the same web. A side read
// from them put a cleat on the acute side of a pair turned in plan drawn one way and on the obtuse side drawn the
// other, its bolts 8.2 mm along the main beam. The same members give the same connection however they are described,
// so a side is read from where the members stand: looking along the secondary towards the main member, upright in the
// world, the web face on the right is side A (faces 0 and 1 of the V family), the one on the left side B (faces 2 and
// 3). A secondary drawn towards its main member and upright (its end meeting it, its z up) is read as drawn; one drawn
// from it, or upside down, has its sides turned over; both at once, none. Where two secondaries meet one main member
// from either side, the second is read along the first, looking away from the main member, so that both sides of the
// main member name the same side of the line they make.
//
// A handed rule: a mirrored model takes the same side as the model unmirrored (docs/host-conventions.md, §2.2).
#include <cstdint>

#include "common/geometry/UprightFaces.h"
#include "host/Types.h"

namespace common {

// Which way along a secondary its sides are read: towards the main member (a one-sided connection, the first of two
// secondaries), or away from it (the second of two, read along the first).
enum class SidesReadAlong { TowardsMain, AwayFromMain };

// Whether the secondary's start, not its end, is the end that meets the main member: the end nearer the main member's
// axis (the line through `mainOrigin` along `mainX`). A tie takes the end, as the usual drawing has it. Read from
// the frames a type holds already: no host call.
inline bool StartMeetsMain(const host::Point3& mainOrigin, const host::Vector3& mainX, const host::Point3& start,
                           const host::Point3& end) {
  const double xx = mainX[0] * mainX[0] + mainX[1] * mainX[1] + mainX[2] * mainX[2];
  auto offAxis = [&](const host::Point3& p) {
    const double d[3] = {p[0] - mainOrigin[0], p[1] - mainOrigin[1], p[2] - mainOrigin[2]};
    const double along = d[0] * mainX[0] + d[1] * mainX[1] + d[2] * mainX[2];
    return d[0] * d[0] + d[1] * d[1] + d[2] * d[2] - (xx > 0 ? along * along / xx : 0);
  };
  return offAxis(start) < offAxis(end);
}

// Whether the sides the secondary's own y counts (its V family, faces 0-1 side A) are turned over from the sides as
// it stands: drawn the other way than `along` reads it, or upside down, not both.
inline bool SidesTurnedOver(bool startMeetsMain, bool upsideDown,
                            SidesReadAlong along = SidesReadAlong::TowardsMain) {
  const bool drawnOtherWay = along == SidesReadAlong::TowardsMain ? startMeetsMain : !startMeetsMain;
  return drawnOtherWay != upsideDown;
}

// Face k of the secondary's V family counted by its sides as it stands: the host's face 3 - k when they are turned
// over.
inline int16_t SideFace(int16_t k, bool sidesTurnedOver) { return FaceCountedUpright(k, sidesTurnedOver); }

// The secondary's V family counted by its sides as it stands.
inline host::PlaneSet SideFaces(const host::PlaneSet& v, bool sidesTurnedOver) {
  return PlanesCountedUpright(v, sidesTurnedOver);
}

// The direction towards side B (the secondary's own y read as it stands).
inline host::Vector3 TowardsSideB(const host::Vector3& ownY, bool sidesTurnedOver) {
  if (!sidesTurnedOver) return ownY;
  return {-ownY[0], -ownY[1], -ownY[2]};
}

}  // namespace common
