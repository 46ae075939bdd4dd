// Polylines of the drawing in the object coordinate system of their normal, regions made of them, their common area
// and its size, and the coordinate translation into that system.
#include <gtest/gtest.h>

#include <cmath>

#include "host/PvexApplication.h"
#include "host/PvexDocument.h"
#include "host/PvexModelSpace.h"
#include "host/PvexUtility.h"
#include "hostsim/Host.h"
#include "platform/com/ComError.h"

namespace {

using host::Point3;

struct Drawing : ::testing::Test {
  hostsim::Host host;
  std::shared_ptr<host::PvexDocument> doc = host.pvexApplication()->ActiveDocument();
  std::shared_ptr<host::PvexModelSpace> space = doc->ModelSpace();
  std::shared_ptr<host::PvexUtility> utility = doc->Utility();

  // A closed polyline of world points laid into the normal's system, as a caller draws one.
  std::shared_ptr<host::PvexPolyline> draw(const std::vector<Point3>& world, const Point3& normal) {
    std::vector<double> v;
    double elevation = 0;
    for (const Point3& p : world) {
      const Point3 o = utility->TranslateCoordinates(p, 0, 4, 0, normal);
      v.insert(v.end(), {o[0], o[1], 0.0});
      elevation = o[2];
    }
    auto poly = space->AddPolyline(v);
    poly->Put("Normal", com::Variant(com::SafeArray::ofDoubles({normal[0], normal[1], normal[2]})));
    poly->Put("Elevation", com::Variant(elevation));
    poly->Put("Closed", com::Variant(true));
    return poly;
  }
};

TEST_F(Drawing, TheObjectSystemFollowsTheOneRuleForEveryNormalAndTurnsBack) {
  // Near world z: x from world y × z; otherwise from world z × normal.
  const struct {
    Point3 normal, p, expected;
  } cases[] = {
      {{0, 0, 1}, {1, 2, 3}, {1, 2, 3}},
      {{0, 0, -2}, {1, 2, 3}, {-1, 2, -3}},
      {{0, 1, 0}, {1, 2, 3}, {-1, 3, 2}},
      {{1, 0, 0}, {1, 2, 3}, {2, 3, 1}},
  };
  for (const auto& c : cases) {
    const Point3 o = utility->TranslateCoordinates(c.p, 0, 4, 0, c.normal);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(o[i], c.expected[i], 1e-12) << i;
    const Point3 back = utility->TranslateCoordinates(o, 4, 0, 0, c.normal);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], c.p[i], 1e-12) << i;
  }
}

TEST_F(Drawing, ClosedPolylinesMakeRegionsWhoseIntersectionHasTheCommonArea) {
  // Two rectangles in the plane y = 10 (normal along −y: a tilted system), overlapping in 50 × 20.
  const Point3 n{0, -1, 0};
  auto a = draw({{0, 10, 0}, {100, 10, 0}, {100, 10, 40}, {0, 10, 40}}, n);
  auto b = draw({{50, 10, 20}, {200, 10, 20}, {200, 10, 90}, {50, 10, 90}}, n);
  auto ra = space->AddRegion({a}).at(0);
  auto rb = space->AddRegion({b}).at(0);
  EXPECT_NEAR(ra->Area(), 4000, 1e-9);
  ra->Boolean(1, rb);
  EXPECT_NEAR(ra->Area(), 1000, 1e-9);
  const auto lines = ra->Explode();
  ASSERT_EQ(lines.size(), 4u);
  for (const auto& l : lines) EXPECT_NEAR(l->StartPoint()[1], 10, 1e-9);
  EXPECT_EQ(host.drawingEntities, 2 + 1 + 4);  // two polylines, region A (B consumed), four lines
  ra->Erase();
  a->Erase();
  b->Erase();
  for (const auto& l : lines) l->Delete();
  EXPECT_EQ(host.drawingEntities, 0);
}

TEST_F(Drawing, AnOpenErasedOrMisnamedPolylineFails) {
  auto open = space->AddPolyline({0, 0, 0, 10, 0, 0, 10, 10, 0});
  EXPECT_THROW(space->AddRegion({open}), com::ComError);
  EXPECT_THROW(open->Put("Colour", com::Variant(1)), com::ComError);
  EXPECT_THROW(open->Put("Normal", com::Variant(com::SafeArray::ofDoubles({0, 0, 0}))), com::ComError);
  open->Put("Closed", com::Variant(true));
  EXPECT_EQ(space->AddRegion({open}).size(), 1u);
  open->Erase();
  EXPECT_THROW(open->Erase(), com::ComError);
  EXPECT_THROW(space->AddPolyline({0, 0, 0, 1}), com::ComError);
}

}  // namespace
