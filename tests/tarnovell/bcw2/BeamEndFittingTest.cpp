// The beam-end fitting: the far-bound knock-out, the hit points of a beam, the inverted-tongue collapse, the cut
// lines of beams narrower and wider than the column's flange gap, and the cut of a part by six points.
#include <array>
#include <optional>
#include <vector>

#include "BCW2Fixture.h"
#include "hostsim/MemberGeometry.h"
#include "tarnovell/bcw2/bcw2_fitting.h"

namespace bcw2test {
namespace {

using host::Point3;
using tarnovell::bcw2::collapseTongue;
using tarnovell::bcw2::knockOut;
using tarnovell::bcw2::selectHits;

TEST(FarBoundKnockOut, TiesGoBySlotAndASingleSmallestScoreWins) {
  struct Row {
    std::array<double, 4> v;
    int winner;
  };
  const Row rows[] = {
      {{1, 1, 1, 1}, 1},  // all equal: candidate 4
      {{1, 1, 5, 5}, 1},  // 3 and 4 tied: 4
      {{1, 5, 1, 5}, 2},  // 3 and 5: 5
      {{1, 5, 5, 1}, 3},  // 3 and 6: 6
      {{5, 1, 1, 5}, 1},  // 4 and 5: 4
      {{5, 1, 5, 1}, 1},  // 4 and 6: 4
      {{1, 5, 2, 2}, 0},  // 3 smallest alone
      {{5, 9, 2, 2}, 2},  // 5 and 6 tied, v3 < v4: 5
      {{5, 3, 2, 2}, 3},  // 5 and 6 tied after 4 won: 6
      {{2, 3, 1, 1}, 2},  // the same
      {{4, 3, 2, 1}, 3},
      {{1, 2, 3, 4}, 0},
  };
  for (const Row& r : rows) EXPECT_EQ(knockOut(r.v), r.winner) << r.v[0] << " " << r.v[1] << " " << r.v[2] << " " << r.v[3];
}

TEST(HitSelection, PairsChooseTheInnerPointsAndThreeHitsArePrunedToTwo) {
  // Points along x; inside the width when |x| < 100 (strictly); the centre plane at x = 0.
  auto inside = [](const Point3& p) { return p[0] > -100 && p[0] < 100; };
  auto distance = [](const Point3& p) { return std::abs(p[0]); };
  auto pt = [](double x, double z) { return std::optional<Point3>(Point3{x, 0, z}); };
  // None inside; a point on a side plane is no hit.
  auto none = selectHits({pt(200, 1), pt(100, 2), pt(-100, 3), pt(300, 4), pt(150, 5), pt(-150, 6)}, inside, distance);
  EXPECT_TRUE(none.points.empty());
  EXPECT_EQ(none.code, 0);
  // Hits in all three pairs: the face-1 point and the nearer of the other two (top on a tie); code 1.
  auto three = selectHits({pt(50, 1), pt(60, 2), pt(40, 3), pt(500, 4), pt(30, 5), pt(500, 6)}, inside, distance);
  ASSERT_EQ(three.points.size(), 2u);
  EXPECT_EQ(three.points[0][2], 1);
  EXPECT_EQ(three.points[1][2], 5);
  EXPECT_EQ(three.code, 1);
  auto tie = selectHits({pt(50, 1), pt(50, 2), pt(30, 3), pt(500, 4), pt(-30, 5), pt(500, 6)}, inside, distance);
  ASSERT_EQ(tie.points.size(), 2u);
  EXPECT_EQ(tie.points[0][2], 1);  // the face-1 pair on a tie: its first point
  EXPECT_EQ(tie.points[1][2], 3);
  // Top and bottom pairs only: one point stays, the code set by the top pair even when its point goes.
  auto topBottom = selectHits({pt(500, 1), pt(500, 2), pt(500, 3), pt(40, 4), pt(20, 5), pt(500, 6)}, inside, distance);
  ASSERT_EQ(topBottom.points.size(), 1u);
  EXPECT_EQ(topBottom.points[0][2], 5);
  EXPECT_EQ(topBottom.code, 3);
}

TEST(TongueCollapse, APointReachingFurtherAcrossThanTheOtherIsBroughtBack) {
  const std::vector<Point3> line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}};
  const Point3 p5AtP2{9, 9, 5}, p2AtP5{8, 8, 2};
  EXPECT_EQ(collapseTongue(line, 10, 10, 1, 2, p5AtP2, p2AtP5), line);  // g12 = g15: as built
  EXPECT_EQ(collapseTongue(line, 10, 5, 3, 1, p5AtP2, p2AtP5),
            (std::vector<Point3>{line[0], line[1], p5AtP2, p5AtP2, p5AtP2, line[5]}));
  // h2 = h5: P2 is moved across to P5.
  EXPECT_EQ(collapseTongue(line, 10, 5, 2, 2, p5AtP2, p2AtP5),
            (std::vector<Point3>{line[0], p2AtP5, p2AtP5, p2AtP5, line[4], line[5]}));
}

class Fitting : public BCW2Test {
 protected:
  std::shared_ptr<clZELM_ConAngBCW2> generated(int32_t col, int32_t b1, int32_t b2) {
    bindBCW2Members(col, b1, b2);
    auto c = std::make_shared<clZELM_ConAngBCW2>();
    c->initWithOutForm();
    for (int id = 7; id <= 14; ++id) c->P(id)->Text(com::Variant("False"));
    EXPECT_TRUE(c->PreGenerate());
    EXPECT_TRUE(c->Generate());
    return c;
  }
  const hostsim::Machining* contourCut(int32_t id) {
    for (const auto& m : host.model().get(id).machinings)
      if (m.operation == "CutPlateByContour") return &m;
    return nullptr;
  }
};

TEST_F(Fitting, ABeamBetweenTheFlangesIsCutToATongueTwoMillimetresOffTheWebWithNoCleatOn) {
  auto c = generated(column, beam1, beam2);
  for (const auto& p : c->ColumnFaceList) EXPECT_TRUE(p.has_value());
  EXPECT_TRUE(c->lastHitPoints[0].empty());
  EXPECT_TRUE(c->lastHitPoints[1].empty());
  ASSERT_TRUE(c->FitOutlineUp1);
  EXPECT_EQ(c->FitOutlineUp1, c->FitOutlineDown1);
  EXPECT_EQ(c->FitOutlineUp2, c->FitOutlineDown2);
  ASSERT_EQ(c->FitOutlineUp1->size(), 6u);
  // Beam 1 (drawn towards the column) keeps its start, beam 2 (drawn away) its end.
  EXPECT_NEAR(geometry(beam1).fittedEnd()[1], -7.5, 1e-9);
  EXPECT_NEAR(geometry(beam1).fittedStart()[1], -5000, 1e-9);
  EXPECT_NEAR(geometry(beam2).fittedStart()[1], 7.5, 1e-9);
  EXPECT_NEAR(geometry(beam2).fittedEnd()[1], 5000, 1e-9);
  const hostsim::Machining* cut = contourCut(beam1);
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->owner, c->IdConnection);
  // The outline: from one beam width outside face 1 (x −131) over the tongue to the far face (x 131).
  const auto& line = *c->FitOutlineUp1;
  EXPECT_NEAR(line[0][0], -281, 1e-9);
  EXPECT_NEAR(line[1][0], -131, 1e-9);
  EXPECT_NEAR(line[2][1], -7.5, 1e-9);
  EXPECT_NEAR(line[4][0], 131, 1e-9);
  EXPECT_NEAR(line[5][0], 281, 1e-9);
  // Generating again gives the same ends.
  ASSERT_TRUE(c->Generate());
  EXPECT_NEAR(geometry(beam1).fittedEnd()[1], -7.5, 1e-9);
  EXPECT_NEAR(geometry(beam2).fittedStart()[1], 7.5, 1e-9);
}

TEST_F(Fitting, ABeamWiderThanTheFlangeGapHasTwoHitPointsAndIsCutAroundTheFlanges) {
  const int32_t col = addMember("HEB 300", {7000, 0, 0}, {7000, 0, 4000});
  const int32_t b1 = addMember("HEB 300", {7000, -5000, 3000}, {7000, -10, 3000});
  const int32_t b2 = addMember("HEB 300", {7000, 10, 3000}, {7000, 5000, 3000});
  auto c = generated(col, b1, b2);
  for (int b = 0; b < 2; ++b) {
    SCOPED_TRACE(b);
    ASSERT_EQ(c->lastHitPoints[b].size(), 2u);
    EXPECT_EQ(c->lastHitFace[b], 1);
    EXPECT_NEAR(c->lastHitPoints[b][0][0], 7000 - 131, 1e-9);  // the face-1 point first
    EXPECT_NEAR(c->lastHitPoints[b][1][0], 7000 + 131, 1e-9);
  }
  const auto& line = *c->FitOutlineUp1;
  const double xs[6] = {-431, -131, -131, 131, 131, 431}, ys[6] = {-150, -150, -7.5, -7.5, -150, -150};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(line[static_cast<std::size_t>(i)][0] - 7000, xs[i], 1e-9) << i;
    EXPECT_NEAR(line[static_cast<std::size_t>(i)][1], ys[i], 1e-9) << i;
  }
  EXPECT_NEAR(geometry(b1).fittedEnd()[1], -7.5, 1e-9);
  EXPECT_NEAR(geometry(b2).fittedStart()[1], 7.5, 1e-9);
}

TEST_F(Fitting, WithOneHitPointTheFarSideIsBoundedByFaceOneOrByTheKnockOutsCorner) {
  auto c = generated(column, beam1, beam2);
  // One hit where column face 1 (x −131) meets the outer side plane (y −150) at beam 1's bottom plane.
  const std::vector<Point3> hit{{-131, -150, 2850}};
  const std::array<std::optional<Point3>, 4> far{Point3{131, -150, 2850}, Point3{131, -150, 2850},
                                                 Point3{131, -150, 3150}, Point3{131, -150, 3150}};
  // Gaps 0, 0, 2, 0, 0: the tongue 2 off the web face; P1 and P6 one beam width (150) beyond.
  for (uint8_t code : {uint8_t{2}, uint8_t{3}}) {
    const auto line = c->cutLineFromHits(0, hit, code, far);
    ASSERT_EQ(line.size(), 6u);
    EXPECT_NEAR(line[0][0], -281, 1e-9);
    EXPECT_NEAR(line[2][1], -7.5, 1e-9);
    EXPECT_NEAR(line[3][0], -131, 1e-9);  // bounded by face 1 itself
    EXPECT_NEAR(line[5][0], 19, 1e-9);
  }
  const auto knockedOut = c->cutLineFromHits(0, hit, 1, far);
  EXPECT_NEAR(knockedOut[3][0], 131, 1e-9);
  EXPECT_NEAR(knockedOut[3][1], -7.5, 1e-9);
  EXPECT_NEAR(knockedOut[4][1], -150, 1e-9);
  EXPECT_NEAR(knockedOut[5][0], 281, 1e-9);
}

TEST_F(Fitting, APartIsCutByTheFirstSixPointsOrderedByTheStartFlag) {
  auto c = generated(column, beam1, beam2);
  std::vector<Point3> line = *c->FitOutlineUp1;
  line.push_back({0, -9999, 3000});  // a seventh point is not used
  // A beam running through the joint, so that either side of the line may go.
  const int32_t through = addMember("IPE 300", {0, -5000, 3000}, {0, 5000, 3000});
  auto worldPoints = [&](bool start) {
    host.model().edit(through).machinings.clear();
    c->CutPlateByPolygon(through, line, {0, 0, 1}, {0, 1, 0}, start);
    std::vector<Point3> out;
    for (const auto& a : contourCut(through)->arguments) out.push_back(std::get<Point3>(a));
    return out;
  };
  const std::vector<Point3> asEnd = worldPoints(false);
  ASSERT_EQ(asEnd.size(), 6u);
  EXPECT_NEAR(geometry(through).fittedEnd()[1], -7.5, 1e-9);
  const std::vector<Point3> asStart = worldPoints(true);
  EXPECT_NEAR(geometry(through).fittedStart()[1], -7.5, 1e-9);
  ASSERT_EQ(asStart.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i)
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(asStart[i][k], asEnd[5 - i][k], 1e-9);
      // The points are the line's own (laid into the plane through the beam's axis).
      if (k != 2) { EXPECT_NEAR(asEnd[i][k], line[i][k], 1e-9); }
    }
  EXPECT_THROW(c->CutPlateByPolygon(beam1, {line[0], line[1]}, {0, 0, 1}, {0, 1, 0}, true), com::ComError);
}

}  // namespace
}  // namespace bcw2test
