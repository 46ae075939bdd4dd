// The walk around a weld way's rectangle, judged in a column's local system (a column standing on the origin: local
// x is world Z, local y world −Y, local z world X).
#include <gtest/gtest.h>

#include <algorithm>

#include "host/ZeLMGeometryService.h"
#include "host/ZeLMServiceFactory.h"
#include "hostsim/Host.h"
#include "platform/com/ComError.h"
#include "tarnovell/geometry/WeldEdgePickers.h"
#include "tests/support/ModelFixtures.h"

using namespace tarnovell;

namespace {

class WeldEdgePickers : public ::testing::Test {
 protected:
  hostsim::Host host;
  std::shared_ptr<host::ZeLMServiceFactory> env = host.newServiceFactory();
  std::shared_ptr<host::ZeLMGeometryService> geom = env->NewGeometryService();
  int32_t column = 0;
  const host::Plane4 unused{0, 0, 0, 0};

  void SetUp() override { column = testsupport::addMember(host, "HEB 300", {0, 0, 0}, {0, 0, 4000}); }
  // A world point from local coordinates of the column.
  static host::Point3 w(double x, double y, double z) { return {z, -y, x}; }
  // The worked rectangle: (0, 5, 0), (100, 5, 0), (100, 5, 60), (0, 5, 60).
  WeldWay rectangle() const { return {w(0, 5, 0), w(100, 5, 0), w(100, 5, 60), w(0, 5, 60)}; }
  static std::vector<int> order(const WeldWay& picked, const WeldWay& original) {
    std::vector<int> out;
    for (const WayPoint& p : picked) {
      int found = -1;
      for (std::size_t i = 0; p && i < original.size(); ++i)
        if (original[i] && *original[i] == *p) found = static_cast<int>(i);
      out.push_back(found);
    }
    return out;
  }
};

}  // namespace

TEST_F(WeldEdgePickers, WorkedExampleWalksAlongXThenZForAAndZThenXForB) {
  const WeldWay way = rectangle();
  WeldWay a = way, b = way;
  PickWeldEdgeA(*geom, unused, w(101, 5, 61), column, a);
  PickWeldEdgeB(*geom, unused, w(101, 5, 61), column, b);
  EXPECT_EQ(order(a, way), (std::vector<int>{2, 3, 0, 1}));
  EXPECT_EQ(order(b, way), (std::vector<int>{2, 1, 0, 3}));
}

TEST_F(WeldEdgePickers, FlangeFacePickersWalkAlongXThenYForCAndYThenXForD) {
  // A rectangle on a column flange face (local z fixed): (0, 0), (100, 0), (100, 60), (0, 60) in local x, y.
  const WeldWay way{w(0, 0, 150), w(100, 0, 150), w(100, 60, 150), w(0, 60, 150)};
  WeldWay c = way, d = way;
  PickWeldEdgeC(*geom, unused, w(101, 61, 150), column, c);
  PickWeldEdgeD(*geom, unused, w(101, 61, 150), column, d);
  EXPECT_EQ(order(c, way), (std::vector<int>{2, 3, 0, 1}));
  EXPECT_EQ(order(d, way), (std::vector<int>{2, 1, 0, 3}));
  // The web-face walk finds no step along z on a flange face: it ends at the start corner.
  WeldWay a = way;
  PickWeldEdgeA(*geom, unused, w(101, 61, 150), column, a);
  EXPECT_EQ(order(a, way), (std::vector<int>{2, 3, -1, -1}));
}

TEST_F(WeldEdgePickers, EveryCornerOrderAndReferenceCornerGiveTheSameWalk) {
  // The flange-face rectangle in local (x, y): the walk starts at the corner nearest to the reference and goes
  // round it, C along x first, D along y first, whatever order the host listed the corners in.
  const double xs[2] = {0, 100}, ys[2] = {0, 60};
  for (int sx = 0; sx < 2; ++sx)
    for (int sy = 0; sy < 2; ++sy) {
      const host::Point3 reference = w(sx ? 101 : -1, sy ? 61 : -1, 150);
      const int ox = 1 - sx, oy = 1 - sy;
      const std::vector<host::Point3> wantC{w(xs[sx], ys[sy], 150), w(xs[ox], ys[sy], 150), w(xs[ox], ys[oy], 150),
                                            w(xs[sx], ys[oy], 150)};
      const std::vector<host::Point3> wantD{w(xs[sx], ys[sy], 150), w(xs[sx], ys[oy], 150), w(xs[ox], ys[oy], 150),
                                            w(xs[ox], ys[sy], 150)};
      std::vector<host::Point3> corners{w(0, 0, 150), w(100, 0, 150), w(100, 60, 150), w(0, 60, 150)};
      std::sort(corners.begin(), corners.end());
      int orders = 0;
      do {
        SCOPED_TRACE(testing::Message() << "reference corner " << sx << sy << ", order " << orders);
        WeldWay c(corners.begin(), corners.end()), d = c;
        PickWeldEdgeC(*geom, unused, reference, column, c);
        PickWeldEdgeD(*geom, unused, reference, column, d);
        ASSERT_EQ(c.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
          ASSERT_TRUE(c[i] && d[i]) << i;
          EXPECT_EQ(*c[i], wantC[i]) << i;
          EXPECT_EQ(*d[i], wantD[i]) << i;
        }
        ++orders;
      } while (std::next_permutation(corners.begin(), corners.end()));
      EXPECT_EQ(orders, 24);
    }
}

TEST_F(WeldEdgePickers, TiesGoToTheLowerIndexAndAFifthPointComesBackEmpty) {
  WeldWay way = rectangle();
  way.push_back(w(50, 5, 30));
  const WeldWay original = way;
  PickWeldEdgeA(*geom, unused, w(50, 5, 30), column, way);  // all four at the same distance
  EXPECT_EQ(order(way, original), (std::vector<int>{0, 1, 2, 3, -1}));
}

TEST_F(WeldEdgePickers, WalkEndsWhereNoNeighbourPasses) {
  // Corners 0 and 3 lie off the rectangle in local y: after 2 → 1 along z (B) no corner passes along x.
  WeldWay way{w(0, 9, 0), w(100, 5, 0), w(100, 5, 60), w(0, 9, 60)};
  const WeldWay original = way;
  PickWeldEdgeB(*geom, unused, w(101, 5, 61), column, way);
  EXPECT_EQ(order(way, original), (std::vector<int>{2, 1, -1, -1}));
  // A skewed quadrilateral: no corner differs from the start in local x alone.
  WeldWay skew{w(0, 5, 0), w(100, 5, 10), w(110, 5, 60), w(5, 5, 70)};
  const WeldWay skewOriginal = skew;
  PickWeldEdgeA(*geom, unused, w(0, 5, -1), column, skew);
  EXPECT_EQ(order(skew, skewOriginal), (std::vector<int>{0, -1, -1, -1}));
}

TEST_F(WeldEdgePickers, CoordinatesEqualWithinTheFifthDecimalAreTheSameLine) {
  // Corner 3's local y differs in the sixth decimal: still on the rectangle. A seventh-digit difference across the
  // rounding boundary splits it off.
  WeldWay close{w(0, 5, 0), w(100, 5, 0), w(100, 5, 60), w(0, 5.000001, 60)};
  const WeldWay closeOriginal = close;
  PickWeldEdgeA(*geom, unused, w(101, 5, 61), column, close);
  EXPECT_EQ(order(close, closeOriginal), (std::vector<int>{2, 3, 0, 1}));
  WeldWay apart{w(0, 5, 0), w(100, 5, 0), w(100, 5.000004, 60), w(0, 5.000006, 60)};
  const WeldWay apartOriginal = apart;
  PickWeldEdgeA(*geom, unused, w(101, 5, 61), column, apart);
  EXPECT_EQ(order(apart, apartOriginal)[1], -1);
}

TEST_F(WeldEdgePickers, FewerThanFourPointsFailAndLeaveTheWay) {
  WeldWay way{w(0, 5, 0), w(100, 5, 0), w(100, 5, 60)};
  const WeldWay before = way;
  EXPECT_THROW(PickWeldEdgeA(*geom, unused, w(0, 0, 0), column, way), com::ComError);
  EXPECT_EQ(way, before);
}
