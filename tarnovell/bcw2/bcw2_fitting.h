#pragma once
// The decisions of the beam-end fitting that need no host: which of four far-bound candidates wins the knock-out,
// which column-face points cut into a beam's outline, and the collapse of an inverted tongue.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "host/Types.h"

namespace tarnovell::bcw2 {

// The winner (0-3) of the far-bound knock-out: two slots, the first candidate in A, the second in B; A wins only
// when its score is strictly smaller; the next candidate takes the loser's slot. Ties go to slot B.
int knockOut(const std::array<double, 4>& scores);

// The hit points of one beam from its six face points (face-1 pair, top pair, bottom pair) and its hit code: 1 a
// hit on column face 1, 2 or 3 the face of the first hit found (top pair before bottom pair), 0 none. `inside`
// tells whether a point lies strictly within the beam's width, `centreDistance` its distance from the beam's centre
// plane. At most two points stay: the face-1 point first.
struct HitSelection {
  std::vector<host::Point3> points;
  uint8_t code = 0;
};
HitSelection selectHits(const std::array<std::optional<host::Point3>, 6>& candidates,
                        const std::function<bool(const host::Point3&)>& inside,
                        const std::function<double(const host::Point3&)>& centreDistance);

// The inverted-tongue collapse of a six-point cut line, from the distances of P2 and P5 from P1 across the beam
// (g12, g15) and from the reference plane along the column's y (h2, h5). `projectP5ToP2` moves P5 across to P2's
// position along the column's z, `projectP2ToP5` the other way. Returns the line to cut by.
std::vector<host::Point3> collapseTongue(const std::vector<host::Point3>& line, double g12, double g15, double h2,
                                         double h5, const host::Point3& p5AtP2, const host::Point3& p2AtP5);

}  // namespace tarnovell::bcw2
