// The weld stages of a generated connection under each site option: which welds are made, in which order, with
// which part index, creator, master and slave, mark and settings; the flange cleats' path welds; the polygon
// intersection the path welds are found by; and that no temporary entity stays in the drawing.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "BCW2Fixture.h"
#include "host/PvexDocument.h"
#include "host/PvexModelSpace.h"
#include "host/ZeLMParamValue.h"
#include "tarnovell/bcw2/bcw2_welds.h"

namespace bcw2test {
namespace {

using com::Variant;
using hostsim::ObjectType;

// Eight L 90x9 cleats laid out so that every bolt group lands on its leg; weld sizes 4 mm to the beams (side 2 6 mm
// to its beam web), to the column 5 mm for beam 1's cleats, 7 mm for beam 2's flange cleats and 8 mm for its web cleats.
const std::map<int, Variant> kWeldLayout = withCleatLayout({
    {126, Variant(4.0)}, {128, Variant(4.0)}, {134, Variant(4.0)}, {136, Variant(6.0)},
    {124, Variant(5.0)}, {130, Variant(5.0)}, {132, Variant(7.0)}, {138, Variant(8.0)},
    {140, Variant(false)}});

// Site options 1 bolted, 2 welded to column, 3 welded to beams, 4 welded to both; switches 7-14 in the order Left1,
// Right1, Up1, Down1, Left2, Right2, Up2, Down2.
class Welded : public BCW2Test {
 protected:
  std::shared_ptr<clZELM_ConAngBCW2> prepare(int option, const std::vector<int>& switches) {
    bindBCW2Members(column, beam1, beam2);
    auto c = std::make_shared<clZELM_ConAngBCW2>();
    c->initWithOutForm();
    for (const auto& [id, v] : kWeldLayout) setParameter(*c, id, v);
    for (int id = 1; id <= 4; ++id) setParameter(*c, id, Variant(id == option));
    for (int id = 7; id <= 14; ++id)
      setParameter(*c, id, Variant(std::find(switches.begin(), switches.end(), id) != switches.end()));
    c->flgSide1 = c->flgSide2 = c->flgUp1 = c->flgUp2 = -1;
    EXPECT_TRUE(c->PreGenerate());
    return c;
  }
  // The connection's welds in the order they were made.
  std::vector<hostsim::WeldRecord> welds(const clZELM_ConAngBCW2& c) {
    std::vector<hostsim::WeldRecord> out;
    for (int32_t id : host.model().ids(ObjectType::Weld))
      if (host.model().get(id).owner == c.IdConnection) out.push_back(*host.model().get(id).weld);
    return out;
  }
  std::vector<int32_t> indexes(const std::vector<hostsim::WeldRecord>& w) {
    std::vector<int32_t> out;
    for (const auto& r : w) out.push_back(r.index);
    return out;
  }
  int32_t item(clZELM_ConAngBCW2& c, int n) { return c.GetData(n).toLong(); }
};

const std::vector<int> kAllEight = {7, 8, 9, 10, 11, 12, 13, 14};

TEST_F(Welded, WeldedToBothWithAllEightWeldsTheWebCleatsTwiceFirstThenTheFlangeCleatsAlongTheirPaths) {
  auto c = prepare(4, kAllEight);
  ASSERT_TRUE(c->Generate());
  const auto w = welds(*c);
  // No bolt group in the fully welded option.
  for (int32_t id : host.model().ids(ObjectType::BoltGroup)) EXPECT_NE(host.model().get(id).owner, c->IdConnection);
  ASSERT_EQ(indexes(w), (std::vector<int32_t>{19, 35, 20, 36, 21, 37, 22, 38, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                                              33, 34}));
  // Web pairs: cleat → web, then web → cleat, beam side settings of their beam, mark off.
  const int32_t web1 = item(*c, 16), web2 = item(*c, 19);
  const struct {
    int cleatItem;
    int32_t web;
    double thickness;
  } pairs[] = {{31, web1, 4.0}, {32, web1, 4.0}, {35, web2, 6.0}, {36, web2, 6.0}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const int32_t cleat = item(*c, pairs[k].cleatItem);
    EXPECT_EQ(w[2 * k].creator, "CreateWeld");
    EXPECT_EQ(std::make_pair(w[2 * k].master, w[2 * k].slave), std::make_pair(cleat, pairs[k].web));
    EXPECT_EQ(std::make_pair(w[2 * k + 1].master, w[2 * k + 1].slave), std::make_pair(pairs[k].web, cleat));
    EXPECT_EQ(w[2 * k].thickness, pairs[k].thickness);
    EXPECT_EQ(w[2 * k + 1].thickness, pairs[k].thickness);
    EXPECT_EQ(w[2 * k].flag, 0);
    EXPECT_EQ(w[2 * k + 1].flag, 0);
  }
  // Flange path welds: cleat to its flange part, closed once around a quadrilateral, mark off.
  const int flangeItems[4][2] = {{33, 15}, {34, 17}, {37, 18}, {38, 20}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const hostsim::WeldRecord& r = w[8 + k];
    EXPECT_EQ(r.creator, "CreateWeldAlongPoints");
    EXPECT_EQ(r.master, item(*c, flangeItems[k][0]));
    EXPECT_EQ(r.slave, item(*c, flangeItems[k][1]));
    EXPECT_EQ(r.thickness, 4.0);
    EXPECT_EQ(r.flag, 0);
    ASSERT_EQ(r.points.size(), 5u);
    EXPECT_EQ(r.points.front(), r.points.back());
    for (std::size_t i = 0; i + 1 < r.points.size(); ++i) EXPECT_NE(r.points[i], r.points[i + 1]);
  }
  // Column welds, Up1, Up2, Down1, Down2, Left1, Left2, Right1, Right2: each cleat to the column along the four
  // corners of its contact on the web face of its beam's side (the web is 11 thick), walked edge by edge, marked;
  // the Down cleats take the Up settings.
  const int cleatItems[8] = {33, 37, 34, 38, 31, 35, 32, 36};
  const double thickness[8] = {5, 7, 5, 7, 5, 8, 5, 8};
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    const hostsim::WeldRecord& r = w[12 + k];
    EXPECT_EQ(r.creator, "CreateWeldAlongPoints");
    EXPECT_EQ(r.master, item(*c, cleatItems[k]));
    EXPECT_EQ(r.slave, item(*c, 14));
    EXPECT_EQ(r.thickness, thickness[k]);
    EXPECT_EQ(r.flag, -1);
    ASSERT_EQ(r.points.size(), 4u);
    const bool beam1 = k == 0 || k == 2 || k == 4 || k == 6;
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(r.points[i][1], beam1 ? -5.5 : 5.5, 1e-9) << i;
      const host::Point3 &a = r.points[i], &b = r.points[(i + 1) % 4];
      EXPECT_NE(std::fabs(a[0] - b[0]) > 1e-9, std::fabs(a[2] - b[2]) > 1e-9) << "an edge along one axis " << i;
    }
  }
  EXPECT_EQ(host.drawingEntities, 0);
}

TEST_F(Welded, WeldedToBothOnlyLeft2WeldsThatCleatToItsWebTwiceAndToTheColumn) {
  auto c = prepare(4, {11});
  ASSERT_TRUE(c->Generate());
  const auto w = welds(*c);
  ASSERT_EQ(indexes(w), (std::vector<int32_t>{21, 37, 32}));
  const int32_t cleat = item(*c, 35);
  EXPECT_EQ(std::make_pair(w[0].master, w[0].slave), std::make_pair(cleat, item(*c, 19)));
  EXPECT_EQ(std::make_pair(w[1].master, w[1].slave), std::make_pair(item(*c, 19), cleat));
  EXPECT_EQ(std::make_pair(w[2].master, w[2].slave), std::make_pair(cleat, item(*c, 14)));
  EXPECT_EQ(w[2].flag, -1);
  EXPECT_EQ(w[2].thickness, 8.0);
}

TEST_F(Welded, WeldedToColumnWeldsEveryCleatToTheColumnWebInPlanOrderUnmarked) {
  auto c = prepare(2, kAllEight);
  ASSERT_TRUE(c->Generate());
  const auto w = welds(*c);
  EXPECT_EQ(indexes(w), (std::vector<int32_t>{27, 28, 29, 30, 31, 32, 33, 34}));
  const int cleatItems[8] = {33, 37, 34, 38, 31, 35, 32, 36};
  const double thickness[8] = {5, 7, 5, 7, 5, 8, 5, 8};
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(w[k].creator, "CreateWeld");
    EXPECT_EQ(w[k].master, item(*c, cleatItems[k]));
    EXPECT_EQ(w[k].slave, item(*c, 14));
    EXPECT_EQ(w[k].thickness, thickness[k]);
    EXPECT_EQ(w[k].flag, 0);
  }
}

TEST_F(Welded, WeldedToColumnAsksForTheSwappedWeldWhenTheFirstAttemptFails) {
  auto c = prepare(2, {9, 10});
  ASSERT_TRUE(c->Generate());
  for (int32_t id : host.model().ids(ObjectType::Weld)) host.model().erase(id);
  host.failNextCallOf("CreateWeld");  // Up1's first attempt fails outright; Down1's is not touched
  c->WeldCleatsToColumn();
  host.stopFaultInjection();
  const auto w = welds(*c);
  ASSERT_EQ(indexes(w), (std::vector<int32_t>{27, 29}));
  EXPECT_EQ(std::make_pair(w[0].master, w[0].slave), std::make_pair(item(*c, 14), item(*c, 33)));
  EXPECT_EQ(std::make_pair(w[1].master, w[1].slave), std::make_pair(item(*c, 34), item(*c, 14)));
}

TEST_F(Welded, WeldedToBeamsWeldsWebPairsAndFlangePathsButNothingToTheColumn) {
  auto c = prepare(3, kAllEight);
  ASSERT_TRUE(c->Generate());
  const auto w = welds(*c);
  EXPECT_EQ(indexes(w), (std::vector<int32_t>{19, 35, 20, 36, 21, 37, 22, 38, 23, 24, 25, 26}));
  for (std::size_t i = 8; i < w.size(); ++i) {
    EXPECT_EQ(w[i].creator, "CreateWeldAlongPoints");
    EXPECT_EQ(w[i].points.size(), 5u);
  }
  EXPECT_EQ(host.drawingEntities, 0);
}

TEST_F(Welded, AnOptionOtherThanItsOwnMakesNoWeldAndDrawsNothing) {
  for (int option : {1, 2, 3, 4}) {
    SCOPED_TRACE(option);
    auto c = prepare(option, kAllEight);
    c->WeldCleatsToBoth();
    if (option != 4) {
      EXPECT_TRUE(welds(*c).empty());
    }
    EXPECT_EQ(host.drawingEntities, 0);
  }
  auto bolted = prepare(1, kAllEight);
  ASSERT_TRUE(bolted->Generate());
  EXPECT_TRUE(welds(*bolted).empty());
}

// A switch or option whose value cannot be read as a Boolean counts as off: no weld of a position or option nobody
// chose.
TEST_F(Welded, AnUnreadableSwitchOrOptionCountsAsOff) {
  auto c = prepare(4, kAllEight);
  ASSERT_TRUE(c->Generate());
  for (int32_t id : host.model().ids(ObjectType::Weld)) host.model().erase(id);
  c->P(9)->Text(Variant("maybe"));  // Up1
  ASSERT_THROW(c->P(9)->Value().toBool(), com::ComError);
  c->WeldCleatsToBoth();
  EXPECT_EQ(indexes(welds(*c)), (std::vector<int32_t>{19, 35, 20, 36, 21, 37, 22, 38, 24, 25, 26, 28, 29, 30, 31,
                                                      32, 33, 34}));
  for (int32_t id : host.model().ids(ObjectType::Weld)) host.model().erase(id);
  c->P(4)->Text(Variant("maybe"));  // welded to both
  c->WeldCleatsToBoth();
  EXPECT_TRUE(welds(*c).empty());
  EXPECT_EQ(host.drawingEntities, 0);
}

TEST_F(Welded, ASwitchedOnPositionWhoseCleatWasNotMadeRequestsNoWeld) {
  auto c = prepare(3, {7});
  ASSERT_TRUE(c->Generate());
  c->SetData(Variant(int32_t{0}), 31);
  const std::size_t before = welds(*c).size();
  c->WeldCleatsToBeams();
  EXPECT_EQ(welds(*c).size(), before);
}

TEST_F(Welded, AFlangeWeldTheDrawingCannotWorkOutIsReportedOnTheCommandLine) {
  auto c = prepare(3, {9, 10, 13, 14});
  ASSERT_TRUE(c->Generate());
  const std::size_t before = welds(*c).size();
  auto doc = gActiveDoc;
  gActiveDoc = nullptr;  // no drawing to intersect in
  c->WeldCleatsToBeams();
  gActiveDoc = doc;
  EXPECT_EQ(welds(*c).size(), before);  // no path weld made again
  int reported = 0;
  for (const auto& e : host.transcript())
    if (e.text.find(bcw2::kFlangeWeldMissing) != std::string::npos) ++reported;
  EXPECT_EQ(reported, 4);
}

// ---- the flange cleats' path welds ----

// The extent of a path weld's points along each world axis.
struct Extent {
  host::Point3 lo, hi;
};
Extent extentOf(const std::vector<host::Point3>& points) {
  Extent e{points.at(0), points.at(0)};
  for (const auto& p : points)
    for (int k = 0; k < 3; ++k) {
      e.lo[k] = std::min(e.lo[k], p[k]);
      e.hi[k] = std::max(e.hi[k], p[k]);
    }
  return e;
}

class FlangePath : public Welded {
 protected:
  // The welded-to-beams path weld of the top flange cleat of beam 1 alone, after the given parameters.
  hostsim::WeldRecord top1(const std::map<int, Variant>& params, int16_t flag = -1) {
    bindBCW2Members(column, beam1, beam2);
    auto c = prepare(3, {9});
    for (const auto& [id, v] : params) setParameter(*c, id, v);
    c->flgUp1 = flag;
    EXPECT_TRUE(c->Generate());
    const auto w = welds(*c);
    EXPECT_EQ(indexes(w), (std::vector<int32_t>{23}));
    EXPECT_EQ(host.drawingEntities, 0);
    return w.empty() ? hostsim::WeldRecord{} : w[0];
  }
};

// The top cleat of beam 1 lies on its top flange (z 3150) from the column web face (y −5.5) into the beam; the path
// is clipped where the beam's end is fitted (y −7.5), not at its definition point (y −10): the flange runs on to the
// fitted end. An angle's footprint is L1 wide, centred on its corner, and reaches
// its leg along the beam: the first leg (catalogue height), or the second (width) when the long leg is asked for on
// an angle section.
TEST_F(FlangePath, AnAnglesFootprintIsL1WideAndReachesTheChosenLeg) {
  const struct {
    const char* what;
    std::map<int, Variant> params;
    int16_t flag;
    double halfWidth, farY;
  } cases[] = {
      {"L 90x9, L1 120", {}, -1, 60, -95.5},
      {"L1 100", {{24, Variant(100.0)}}, -1, 50, -95.5},
      {"unequal legs: the first", {{23, Variant("L 100x50x8")}}, -1, 60, -105.5},
      {"the second leg asked for", {{23, Variant("L 100x50x8")}, {141, Variant(true)}}, -1, 60, -55.5},
      {"asked for, but the flag is off", {{23, Variant("L 100x50x8")}, {141, Variant(true)}}, 0, 60, -105.5},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    const hostsim::WeldRecord r = top1(k.params, k.flag);
    ASSERT_EQ(r.points.size(), 5u);
    EXPECT_EQ(r.points.front(), r.points.back());
    const Extent e = extentOf(r.points);  // the drawing's regions are exact to a few hundred-thousandths
    EXPECT_NEAR(e.lo[0], -k.halfWidth, 1e-3);
    EXPECT_NEAR(e.hi[0], k.halfWidth, 1e-3);
    EXPECT_NEAR(e.lo[1], k.farY, 1e-3);
    EXPECT_NEAR(e.hi[1], -7.5, 1e-3);
    EXPECT_NEAR(e.lo[2], 3150, 1e-3);
    EXPECT_NEAR(e.hi[2], 3150, 1e-3);
    for (int32_t id : host.model().ids(ObjectType::Weld)) host.model().erase(id);
  }
}

TEST_F(FlangePath, AFootprintOffTheFittedBeamEndGivesNoWeldAndLeavesNothingDrawn) {
  auto c = prepare(3, {9});
  ASSERT_TRUE(c->Generate());
  for (int32_t id : host.model().ids(ObjectType::Weld)) host.model().erase(id);
  // The fitted outline moved 1 m across the beam, clear of the cleat's leg.
  auto moved = std::make_shared<std::vector<host::Point3>>(*c->FitOutlineUp1);
  for (auto& p : *moved) p[0] += 1000;
  c->FitOutlineUp1 = moved;
  c->WeldCleatsToBeams();
  EXPECT_TRUE(welds(*c).empty());
  EXPECT_EQ(host.drawingEntities, 0);
  EXPECT_EQ(host.transcriptText().find(bcw2::kFlangeWeldMissing), std::string::npos) << "no overlap is no failure";
}

// A bent-plate cleat's footprint is its section width wide and starts at its reference point laid onto the flange
// (12 off the web face here), so it reaches L2 less that offset: its far edge stands L2 from the web face.
TEST_F(FlangePath, ABentPlatesFootprintStartsAtItsReferencePointAndReachesL2FromTheWebFace) {
  for (double l2 : {100.0, 60.0}) {
    SCOPED_TRACE(l2);
    const hostsim::WeldRecord r = top1({{23, Variant("BFL 8x90")}, {25, Variant(l2)}}, 0);
    ASSERT_EQ(r.points.size(), 5u);
    const Extent e = extentOf(r.points);
    EXPECT_NEAR(e.lo[0], -45, 1e-3);
    EXPECT_NEAR(e.hi[0], 45, 1e-3);
    EXPECT_NEAR(e.lo[1], -5.5 - l2, 1e-3);
    EXPECT_NEAR(e.hi[1], -17.5, 1e-3);
    for (int32_t id : host.model().ids(ObjectType::Weld)) host.model().erase(id);
  }
}

// A leg that overlaps the fitted end's tongue (|x| ≤ 131, reaching y −7.5) but not the beam's own body (|x| ≤ 75): the
// second intersection gives nothing and the first path is welded, closed once, up to the tongue.
TEST_F(FlangePath, AnEmptySecondIntersectionKeepsTheFirstPath) {
  auto c = prepare(3, {9});
  setParameter(*c, 24, Variant(40.0));
  ASSERT_TRUE(c->Generate());
  for (int32_t id : host.model().ids(ObjectType::Weld)) host.model().erase(id);
  ASSERT_TRUE(c->TopCleatCorner1 && !c->TopCleatCorner1->empty());
  (*c->TopCleatCorner1)[0][0] += 105;  // the footprint now spans x 85 … 125
  c->WeldCleatsToBeams();
  const auto w = welds(*c);
  ASSERT_EQ(indexes(w), (std::vector<int32_t>{23}));
  ASSERT_EQ(w[0].points.size(), 5u);
  EXPECT_EQ(w[0].points.front(), w[0].points.back());
  const Extent e = extentOf(w[0].points);
  EXPECT_NEAR(e.lo[0], 85, 1e-3);
  EXPECT_NEAR(e.hi[0], 125, 1e-3);
  EXPECT_NEAR(e.lo[1], -95.5, 1e-3);
  EXPECT_NEAR(e.hi[1], -7.5, 1e-3);
  EXPECT_EQ(host.drawingEntities, 0);
}

// Beam 2 drawn upside down (its local z down): its top cleat still lies on the upper flange and is welded there,
// its bottom cleat on the lower one; both cleats of beam 2 reach from the web face (y 5.5) into the beam.
TEST_F(FlangePath, ATurnedOverBeam2IsWeldedOnTheFlangesItsCleatsLieOn) {
  host.model().edit(beam2).member->rotation = std::acos(-1.0);
  for (int option : {3, 4}) {
    SCOPED_TRACE(option);
    auto c = prepare(option, {13, 14});
    ASSERT_TRUE(c->Generate());
    const auto w = welds(*c);
    ASSERT_GE(w.size(), 2u);
    EXPECT_EQ(w[0].index, 25);
    EXPECT_EQ(w[1].index, 26);
    const double z[2] = {3150, 2850};
    for (int k = 0; k < 2; ++k) {
      ASSERT_EQ(w[k].points.size(), 5u);
      const Extent e = extentOf(w[k].points);
      EXPECT_NEAR(e.lo[2], z[k], 1e-3) << k;
      EXPECT_NEAR(e.hi[2], z[k], 1e-3) << k;
      EXPECT_NEAR(e.lo[1], 7.5, 1e-3) << k;
      EXPECT_NEAR(e.hi[1], 95.5, 1e-3) << k;
    }
    EXPECT_EQ(host.drawingEntities, 0);
    for (int32_t id : host.model().ids(ObjectType::Weld)) host.model().erase(id);
  }
}

// ---- one cleat's weld to the column web, from the way its trial weld gave ----

// The column is upright along world Z (its local x), its local z along world X: a contact on the web face of beam
// 1's side (y = −5.5) spans world X and Z. The reference plane is square to the column at the way's lower edge.
class ColumnWeld : public Welded {
 protected:
  const host::Plane4 reference{0, 0, 1, -3150};
  static constexpr double y = -5.5;
  const host::Point3 lowRight{60, y, 3150}, highLeft{-60, y, 3240}, lowLeft{-60, y, 3150}, highRight{60, y, 3240};
};

TEST_F(ColumnWeld, FourCornersAreWalkedFromTheNearestAlongTheColumnFirstForPickerAAcrossItForB) {
  auto c = prepare(4, {});
  // Corners 0 and 2 lie on the reference plane: the reference point is their middle, both as near; the first wins.
  const std::vector<host::Point3> way = {lowRight, highLeft, lowLeft, highRight};
  const auto a = c->columnWeldPath(way, reference, true);
  EXPECT_EQ(a.way, (std::vector<host::Point3>{lowRight, highRight, highLeft, lowLeft}));
  // One direction per segment but the closing one: the first from the last corner back to the first, each other
  // from a corner back to the one before.
  const double r = std::sqrt(0.5);
  EXPECT_EQ(a.dirs, (std::vector<host::Vector3>{{1, 0, 0}, {0, 0, -1}, {1, 0, 0}}));
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(a.side[k], (host::Vector3{-r, 0, -r})[k], 1e-12);
  const auto b = c->columnWeldPath(way, reference, false);
  EXPECT_EQ(b.way, (std::vector<host::Point3>{lowRight, lowLeft, highLeft, highRight}));
  EXPECT_EQ(b.dirs.size(), 3u);
  // A closing point that repeats the first is not walked to.
  const auto closed = c->columnWeldPath({lowRight, highLeft, lowLeft, highRight, lowRight}, reference, true);
  EXPECT_EQ(closed.way, a.way);
  EXPECT_EQ(closed.dirs, a.dirs);
}

TEST_F(ColumnWeld, ThreePointsAreWeldedAsGivenFewerOrAnUnchainableWayNotAtAll) {
  auto c = prepare(4, {});
  const auto three = c->columnWeldPath({highLeft, lowRight, lowLeft}, reference, true);
  EXPECT_EQ(three.way, (std::vector<host::Point3>{highLeft, lowRight, lowLeft}));
  EXPECT_EQ(three.dirs.size(), 2u);
  EXPECT_TRUE(c->columnWeldPath({lowRight, highLeft}, reference, true).way.empty());
  EXPECT_TRUE(c->columnWeldPath({lowRight}, reference, true).way.empty());
  // A quadrilateral whose edges do not follow the column's axes: the walk stops after its first corner.
  const std::vector<host::Point3> skew = {lowRight, {-50, y, 3240}, lowLeft, {70, y, 3240}};
  EXPECT_TRUE(c->columnWeldPath(skew, reference, true).way.empty());
}

TEST_F(ColumnWeld, AWayIsWeldedAlongItsPathNoWayByTheHostsOwnWeldSwappedAfterAFailureAllMarked) {
  auto c = prepare(4, {9});
  ASSERT_TRUE(c->Generate());
  for (int32_t id : host.model().ids(ObjectType::Weld)) host.model().erase(id);
  const int32_t cleat = item(*c, 33), plate = item(*c, 14);
  c->weldToColumnAlongWay({lowRight, highLeft, lowLeft, highRight}, reference, true, cleat, plate, 3, 5.0, 27);
  c->weldToColumnAlongWay({lowRight, highLeft}, reference, true, cleat, plate, 3, 5.0, 27);  // no weld
  c->weldToColumnAlongWay({}, reference, true, cleat, plate, 3, 5.0, 27);
  host.failNextCallOf("CreateWeld");
  c->weldToColumnAlongWay({}, reference, true, cleat, plate, 3, 5.0, 27);
  host.stopFaultInjection();
  const auto w = welds(*c);
  ASSERT_EQ(w.size(), 3u);
  EXPECT_EQ(w[0].creator, "CreateWeldAlongPoints");
  EXPECT_EQ(w[0].points, (std::vector<host::Point3>{lowRight, highRight, highLeft, lowLeft}));
  EXPECT_EQ(w[1].creator, "CreateWeld");
  EXPECT_EQ(std::make_pair(w[1].master, w[1].slave), std::make_pair(cleat, plate));
  EXPECT_EQ(std::make_pair(w[2].master, w[2].slave), std::make_pair(plate, cleat));
  for (const auto& r : w) {
    EXPECT_EQ(r.flag, -1);
    EXPECT_EQ(r.index, 27);
    EXPECT_EQ(r.type, 3);
    EXPECT_EQ(r.thickness, 5.0);
  }
}

// A column of section code 0 walks the flange cleats' contacts across the column first and the web cleats' along
// it; any other code the other way round.
TEST_F(ColumnWeld, TheColumnsSectionCodeChoosesThePickerOfFlangeAndWebCleats) {
  sections.add(hostsim::makeSection("TEST I0", 0, 300, 300, 11, 19, 27, false));
  for (const char* section : {"HEB 300", "TEST I0"}) {
    SCOPED_TRACE(section);
    host.model().edit(column).member->section = section;
    auto c = prepare(4, {7, 9});  // Left1, Up1
    ASSERT_TRUE(c->Generate());
    const auto w = welds(*c);
    ASSERT_EQ(indexes(w), (std::vector<int32_t>{19, 35, 23, 27, 31}));
    // Along the column (world Z) first, or across it (world X).
    auto alongFirst = [](const hostsim::WeldRecord& r) { return r.points.at(0)[0] == r.points.at(1)[0]; };
    const bool codeZero = std::string(section) == "TEST I0";
    EXPECT_EQ(alongFirst(w[3]), !codeZero) << "flange cleat";
    EXPECT_EQ(alongFirst(w[4]), codeZero) << "web cleat";
    for (int32_t id : host.model().ids(ObjectType::Weld)) host.model().erase(id);
  }
}

// ---- the polygon intersection ----

class Intersection : public BCW2Test {
 protected:
  std::shared_ptr<clZELM_ConAngBCW2> c;
  // The horizontal plane z = 3000; the column's axis is world z, so points are carried onto it vertically.
  const host::Plane4 plane{0, 0, 1, -3000};
  void SetUp() override {
    BCW2Test::SetUp();
    c = connection();
    c->initWithOutForm();
    ASSERT_TRUE(c->PreGenerate());
  }
  static std::vector<host::Point3> rect(double x0, double y0, double x1, double y1, double z = 3000) {
    return {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
  }
  // The corners the lines run through, each once.
  static std::vector<host::Point3> corners(const std::vector<std::shared_ptr<host::PvexLine>>& lines) {
    std::vector<host::Point3> out;
    for (const auto& l : lines)
      for (const host::Point3& p : {l->StartPoint(), l->EndPoint()}) {
        host::Point3 r{std::round(p[0] * 1e6) / 1e6, std::round(p[1] * 1e6) / 1e6, std::round(p[2] * 1e6) / 1e6};
        if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
      }
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(Intersection, OverlappingRectanglesAppendTheirCommonRectanglesFourEdgesAfterWhatTheListHeld) {
  std::vector<std::shared_ptr<host::PvexLine>> edges;
  auto existing = gActiveDoc->ModelSpace()->AddLine({0, 0, 0}, {1, 0, 0});
  edges.push_back(existing);
  const int before = host.drawingEntities;
  // The second outline lies 500 above the plane: carried down onto it along the column's axis.
  EXPECT_TRUE(c->IntersectPolygons(plane, rect(0, 0, 100, 100), rect(50, 50, 200, 200, 3500), edges));
  ASSERT_EQ(edges.size(), 5u);
  EXPECT_EQ(edges[0], existing);
  EXPECT_EQ(corners({edges.begin() + 1, edges.end()}),
            (std::vector<host::Point3>{{50, 50, 3000}, {50, 100, 3000}, {100, 50, 3000}, {100, 100, 3000}}));
  // Only the four lines were added: no polyline and no region stays.
  EXPECT_EQ(host.drawingEntities, before + 4);
  for (std::size_t i = 1; i < edges.size(); ++i) edges[i]->Delete();
  EXPECT_EQ(host.drawingEntities, before);
}

TEST_F(Intersection, OutlinesTouchingAlongAnEdgeOrAtACornerOrApartAppendNothing) {
  const std::vector<host::Point3> a = rect(0, 0, 100, 100);
  for (const auto& b : {rect(100, 0, 200, 100), rect(100, 100, 200, 200), rect(300, 300, 400, 400)}) {
    std::vector<std::shared_ptr<host::PvexLine>> edges;
    EXPECT_TRUE(c->IntersectPolygons(plane, a, b, edges));
    EXPECT_TRUE(edges.empty());
    EXPECT_EQ(host.drawingEntities, 0);
  }
}

TEST_F(Intersection, OneOutlineInsideTheOtherGivesTheInnersEdges) {
  std::vector<std::shared_ptr<host::PvexLine>> edges;
  c->IntersectPolygons(plane, rect(0, 0, 300, 300), rect(100, 100, 200, 150), edges);
  ASSERT_EQ(edges.size(), 4u);
  EXPECT_EQ(corners(edges),
            (std::vector<host::Point3>{{100, 100, 3000}, {100, 150, 3000}, {200, 100, 3000}, {200, 150, 3000}}));
  bcw2::DeleteEdges(edges);
  EXPECT_EQ(host.drawingEntities, 0);
}

TEST_F(Intersection, AnOutlineThatCannotBeDrawnIsReportedAsADrawingFailureAndLeavesNothing) {
  std::vector<std::shared_ptr<host::PvexLine>> edges;
  // Two points enclose no area: the polyline is drawn but makes no region.
  EXPECT_FALSE(c->IntersectPolygons(plane, {{0, 0, 3000}, {100, 0, 3000}}, rect(0, 0, 100, 100), edges));
  EXPECT_TRUE(edges.empty());
  EXPECT_EQ(host.drawingEntities, 0);
  EXPECT_EQ(c->DrawPoly({}, {0, 0, 1}, plane), nullptr);
}

TEST_F(Intersection, ChainingStartsAtTheLastLineAndJoinsEndsExactly) {
  auto space = gActiveDoc->ModelSpace();
  std::vector<std::shared_ptr<host::PvexLine>> edges = {
      space->AddLine({1, 0, 0}, {1, 1, 0}), space->AddLine({0, 1, 0}, {1, 1, 0}),
      space->AddLine({5, 5, 0}, {6, 6, 0}),  // never reached
      space->AddLine({0, 0, 0}, {1, 0, 0})};
  const std::vector<host::Point3> path = bcw2::ChainEdges(edges);
  EXPECT_EQ(path, (std::vector<host::Point3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
  ASSERT_EQ(edges.size(), 1u);
  EXPECT_EQ(host.drawingEntities, 1);
  bcw2::DeleteEdges(edges);
  EXPECT_EQ(host.drawingEntities, 0);
}

}  // namespace
}  // namespace bcw2test
