// Part bodies and temporary solids: a plate's face outline, the nearest of several faces of one direction, lines
// chained end to end, the common area of two regions, and the welded variant on a skewed secondary.
#include <algorithm>
#include <cmath>

#include "StifCleBBWFixture.h"
#include "host/PvexApplication.h"
#include "host/PvexDocument.h"
#include "host/PvexModelSpace.h"
#include "host/ZeLMParamSet.h"

namespace stifclebbwtest {

namespace {
std::shared_ptr<host::PvexModelSpace> modelSpace() { return quistorben::gActiveDoc->ModelSpace(); }
}  // namespace

TEST_F(StifCleBBWTest, PlateFaceOutlineAndNearestMemberFace) {
  auto c = connection(mainBeam, fromMinusY, false);
  ASSERT_TRUE(c->PreGenerate());
  c->pparam->TransferValues(-1);
  int32_t a = 0, b = 0;
  c->onCopy(a, b);
  std::vector<Point3> outline;
  Point3 near{};
  c->ReadPartBody({0, 0, -1}, c->IdStif, false, outline, near);
  // Six corners and the first once more; the first point handed back.
  ASSERT_EQ(outline.size(), 7u);
  EXPECT_EQ(outline.front(), outline.back());
  EXPECT_EQ(near, outline.front());
  // The secondary's faces along its local +y (world −X here): its web face and two flange tips; the web face is
  // the nearest, as the copes left it: 0.8 of the web gone above and below, from the cope's edge (the main flanges'
  // edges and Gap 1, 90 + 15) to the web's end (10 short of the main web's face).
  std::vector<Point3> face;
  Point3 onWeb{2000 - 7.1 / 2, -50, 3000};
  c->ReadPartBody({0, 1, 0}, fromMinusY, true, face, onWeb);
  ASSERT_EQ(face.size(), 9u);
  for (const Point3& p : face) {
    EXPECT_NEAR(p[0], onWeb[0], 1e-9);
    EXPECT_LE(std::fabs(p[2] - 3000), 150 - 10.7 + 1e-9);
    // Past the cope's edge, the web only below the cope's bound (48 below the main flange's inner face).
    if (p[1] > -105 + 1e-9) {
      EXPECT_LE(std::fabs(p[2] - 3000), 186.5 - 48 + 1e-9) << p[1];
    }
  }
  double end = -1e9;
  for (const Point3& p : face) end = std::max(end, p[1]);
  EXPECT_NEAR(end, -14.3, 1e-9);
  // A direction off by more than rounding matches no face.
  std::vector<Point3> none;
  c->ReadPartBody({0, 1, 0.01}, fromMinusY, true, none, onWeb);
  EXPECT_TRUE(none.empty());
}

TEST_F(StifCleBBWTest, LinesChainIntoOneClosedListWhateverTheirOrder) {
  auto space = modelSpace();
  const Point3 p[4] = {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}};
  std::vector<std::shared_ptr<host::PvexLine>> lines{space->AddLine(p[2], p[1]), space->AddLine(p[0], p[1]),
                                                     space->AddLine(p[3], p[0]), space->AddLine(p[2], p[3])};
  std::vector<Point3> points;
  clZELM_QuistorbenBBW::ReadLineEnds(lines, points);
  ASSERT_EQ(points.size(), 5u);
  EXPECT_EQ(points.front(), points.back());
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(space->Count(), 0);

  // Two loops: the chain follows the last line's loop; the other loop's lines are left to the caller.
  std::vector<std::shared_ptr<host::PvexLine>> two{
      space->AddLine({100, 0, 0}, {110, 0, 0}), space->AddLine({110, 0, 0}, {100, 0, 0}),
      space->AddLine(p[0], p[1]), space->AddLine(p[1], p[0])};
  clZELM_QuistorbenBBW::ReadLineEnds(two, points);
  EXPECT_EQ(points.size(), 3u);
  EXPECT_EQ(two.size(), 2u);
  std::vector<std::shared_ptr<host::PvexLine>> empty;
  clZELM_QuistorbenBBW::ReadLineEnds(empty, points);
  EXPECT_EQ(points.size(), 3u);
  for (auto& l : two) l->Erase();
  EXPECT_EQ(space->Count(), 0);
}

TEST_F(StifCleBBWTest, RegionsIntersectAsGeneralPolygons) {
  auto space = modelSpace();
  auto loop = [&](std::vector<Point3> pts) {
    std::vector<std::shared_ptr<host::PvexLine>> lines;
    for (size_t i = 0; i < pts.size(); ++i) lines.push_back(space->AddLine(pts[i], pts[(i + 1) % pts.size()]));
    auto regions = space->AddRegion(lines);
    for (auto& l : lines) l->Erase();
    return regions;
  };
  // An L-shaped region and a square overlapping its corner, in the plane x = 5.
  auto L = loop({{5, 0, 0}, {5, 20, 0}, {5, 20, 10}, {5, 10, 10}, {5, 10, 20}, {5, 0, 20}});
  auto S = loop({{5, 5, 5}, {5, 15, 5}, {5, 15, 15}, {5, 5, 15}});
  ASSERT_EQ(L.size(), 1u);
  L[0]->Boolean(1, S[0]);
  EXPECT_THROW(S[0]->Delete(), com::ComError);  // consumed by the Boolean
  auto lines = L[0]->Explode();
  EXPECT_EQ(lines.size(), 6u);  // the common area is L-shaped too
  std::vector<Point3> points;
  clZELM_QuistorbenBBW::ReadLineEnds(lines, points);
  EXPECT_EQ(points.size(), 7u);
  L[0]->Delete();
  EXPECT_EQ(space->Count(), 0);
  // Regions in different planes have no common area to compute.
  auto a = loop({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  auto b = loop({{0, 0, 1}, {1, 0, 1}, {1, 1, 1}});
  EXPECT_THROW(a[0]->Boolean(1, b[0]), com::ComError);
}

// The welded variant on a secondary beam turned 30 degrees in plan, which the stiffener takes: the weld of the
// stiffener to the secondary's web runs round their contact outline, found through temporary regions of the drawing,
// and none of those is left behind.
TEST_F(StifCleBBWTest, ATurnedSecondaryIsWeldedAlongItsContactOutline) {
  const double pi = 4 * std::atan(1.0);
  const double c60 = std::cos(pi / 3) * 3000, s60 = std::sin(pi / 3) * 3000;
  const int32_t skewed = addMember("IPE 300", {3000 - c60, -4.3 - s60, 3000}, {3000, -4.3, 3000});
  auto c = connection(mainBeam, skewed, false);
  ASSERT_TRUE(c->PreGenerate());
  c->pparam->TransferValues(-1);
  int32_t a = 0, b = 0;
  c->onCopy(a, b);
  const auto welds = generated(c->idc, hostsim::ObjectType::Weld);
  const auto contact = std::find_if(welds.begin(), welds.end(), [](const hostsim::Object* w) {
    return w->weld->index == 2;
  });
  ASSERT_NE(contact, welds.end());
  EXPECT_GE((*contact)->weld->points.size(), 4u);
  EXPECT_EQ((*contact)->weld->points.front(), (*contact)->weld->points.back());
  EXPECT_EQ(modelSpace()->Count(), 0);
}

}  // namespace stifclebbwtest
