/*
 * A weld way's first four corners are reordered into a walk along two local axes, and the points
 * of a trial weld are fetched for such use. The lettered pickers only fix the pair of axes and
 * hand the rest to PickWeldEdge. That method collects distances and local coordinates from the
 * host, finds the start corner, then searches for neighbours, and replaces the caller's way as its
 * last step.
 */
#include "tarnovell/geometry/WeldEdgePickers.h"

#include "tarnovell/geometry/AttributeQuery.h"

#include <array>

#include "host/ZeLMGeometryService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"

namespace tarnovell {

namespace {

// The three candidates after the start corner, in the order they are tried.
constexpr std::array<std::array<int, 3>, 4> kCandidates{{{1, 2, 3}, {0, 2, 3}, {1, 0, 3}, {1, 2, 0}}};

using Local = std::array<double, 3>;

// A step along `axis`: that coordinate differs, the other two are equal.
bool neighbour(const Local& from, const Local& to, int axis) {
  // For axis 0, (0, 0, 5) and (80, 0, 5) are neighbours. (80, 0, 9) is not, nor is a corner
  // repeating the first, since the coordinate along the axis must differ.
  for (int k = 0; k < 3; ++k) {
    const bool same = from[k] == to[k];
    if (k == axis ? same : !same) return false;
  }
  return true;
}

}  // namespace

void PickWeldEdge(host::ZeLMGeometryService& geom, const host::Point3& reference, int32_t memberId, WeldWay& way,
                  int firstAxis, int secondAxis) {
  if (way.size() < 4) com::Err().Raise(com::rt::SubscriptOutOfRange);
  std::array<host::Point3, 4> corner{};
  for (int i = 0; i < 4; ++i) {
    if (!way[i]) com::Err().Raise(com::rt::TypeMismatch);
    corner[i] = *way[i];
  }
  std::array<double, 4> d{};
  for (int i = 0; i < 4; ++i) d[i] = vb::Round(geom.Distance(reference, corner[i]), 5);
  std::array<Local, 4> local{};
  for (int i = 0; i < 4; ++i) {
    const host::Point3 p = geom.ToMemberLocal(memberId, corner[i], 0);
    for (int k = 0; k < 3; ++k) local[i][k] = vb::Round(p[k], 5);
  }

  int n = 0;
  // The strict comparison keeps the lowest index among corners equally near after rounding.
  for (int i = 1; i < 4; ++i)
    if (d[i] < d[n]) n = i;

  WeldWay result(way.size());
  result[0] = corner[n];
  const std::array<int, 3>& cand = kCandidates[n];
  int m = -1, mi = -1;
  // The first match in the table's order wins; starting from corner 2, corners 1, 0 and 3 are
  // tried. Without a match only the start corner is returned.
  for (int j = 0; j < 3 && m < 0; ++j)
    if (neighbour(local[n], local[cand[j]], firstAxis)) {
      m = cand[j];
      mi = j;
    }
  if (m >= 0) {
    result[1] = corner[m];
    int rest[2], r = 0;
    for (int j = 0; j < 3; ++j)
      if (j != mi) rest[r++] = cand[j];
    // The second step leaves from corner m, not from the start. With start 0 and m 1, the rest is
    // 2 and 3: the walk ends 2, 3 if corner 2 is the neighbour, or 3, 2 if corner 3 is. The last
    // corner is placed without a test of its own.
    if (neighbour(local[m], local[rest[0]], secondAxis)) {
      result[2] = corner[rest[0]];
      result[3] = corner[rest[1]];
    } else if (neighbour(local[m], local[rest[1]], secondAxis)) {
      result[2] = corner[rest[1]];
      result[3] = corner[rest[0]];
    }
  }
  way = std::move(result);
}

void PickWeldEdgeA(host::ZeLMGeometryService& geom, const host::Plane4& /*plane*/, const host::Point3& reference,
                   int32_t memberId, WeldWay& way) {
  PickWeldEdge(geom, reference, memberId, way, 0, 2);
}

void PickWeldEdgeB(host::ZeLMGeometryService& geom, const host::Plane4& /*plane*/, const host::Point3& reference,
                   int32_t memberId, WeldWay& way) {
  PickWeldEdge(geom, reference, memberId, way, 2, 0);
}

void PickWeldEdgeC(host::ZeLMGeometryService& geom, const host::Plane4& /*plane*/, const host::Point3& reference,
                   int32_t memberId, WeldWay& way) {
  PickWeldEdge(geom, reference, memberId, way, 0, 1);
}

void PickWeldEdgeD(host::ZeLMGeometryService& geom, const host::Plane4& /*plane*/, const host::Point3& reference,
                   int32_t memberId, WeldWay& way) {
  PickWeldEdge(geom, reference, memberId, way, 1, 0);
}

std::vector<host::Point3> GetWeldWayPoints(host::ZeLMModelDatabase& db, int32_t weldType, double thickness,
                                           int32_t firstPart, int32_t secondPart, bool marked) {
  const std::vector<std::vector<host::Point3>> ways = trialWeldWays(db, weldType, thickness, marked, firstPart,
                                                                    secondPart);
  std::vector<host::Point3> points;
  if (ways.empty()) return points;
  points = ways.back();
  // The size test keeps a way of one point, whose first and last are the same entry, from being
  // emptied.
  if (points.size() > 1 && points.back() == points.front()) points.pop_back();
  return points;
}

}  // namespace tarnovell
