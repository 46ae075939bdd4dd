#pragma once
// Bolt positions of a group lying in a plane square to a world axis, compared as sets of the two coordinates that
// vary over the group.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "host/Types.h"

namespace tarnovelltest {

using PositionPairs = std::set<std::pair<double, double>>;

// Every pair (a, b) of the two lists.
inline PositionPairs boltGrid(const std::vector<double>& as, const std::vector<double>& bs) {
  PositionPairs out;
  for (double a : as)
    for (double b : bs) out.insert({a, b});
  return out;
}

// The positions' two coordinates other than `fixedAxis` (in axis order, rounded to 1e-6), each position checked to
// lie at `fixed` on that axis.
inline PositionPairs inPlane(const std::vector<host::Point3>& positions, int fixedAxis, double fixed) {
  PositionPairs out;
  const int a = fixedAxis == 0 ? 1 : 0, b = fixedAxis == 2 ? 1 : 2;
  for (const host::Point3& p : positions) {
    EXPECT_NEAR(p[fixedAxis], fixed, 1e-9);
    out.insert({std::round(p[a] * 1e6) / 1e6, std::round(p[b] * 1e6) / 1e6});
  }
  return out;
}

}  // namespace tarnovelltest
