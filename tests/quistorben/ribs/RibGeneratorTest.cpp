// The rib generator over the host stand-in: section heights, the one rib position, the automatic gaps and length,
// the outlines of flanged and channel sections with their corner cuts, the distribution over the two sides, the
// utilities, and the plate mode the StifCleBBW generation runs it in (no part made).
#include <cmath>
#include <memory>

#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "hostsim/Model.h"
#include "quistorben/ribs/clZELK_ProfConRibs.h"
#include "tests/quistorben/support/QuistorbenBoundTest.h"

namespace ribtest {

using namespace quistorben;
using com::checked;

class RibTest : public quistorbentest::QuistorbenBoundTest {
 protected:
  int32_t beam = 0;
  void SetUp() override {
    QuistorbenBoundTest::SetUp();
    beam = addMember("IPE 400", {0, 0, 3000}, {6000, 0, 3000});
  }
  std::unique_ptr<clZELK_ProfConRibs> ribs(int32_t member) {
    bind();
    auto r = std::make_unique<clZELK_ProfConRibs>();
    r->SetProfile(member);
    r->IDmaster = member;
    return r;
  }
  size_t objectCount() { return host.model().ids().size(); }
};

TEST_F(RibTest, SectionHeightsByTypeCode) {
  // h, b, tf: the clear height is h − 2·tf, plus 2·k·b/4 for sloped flanges.
  struct Case {
    int code;
    double h;
    double expectedIn;
  };
  const Case cases[] = {
      {12, 400, 400 - 27},
      {37, 400, 400 - 27},
      {25, 400, 400 - 27 + 0.28 * 45},
      {40, 300, 300 - 27 + 0.16 * 45},
      {40, 300.0004, 300.0004 - 27 + 0.16 * 45},
      {40, 300.002, 300.002 - 27 + 0.10 * 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const std::string name = "CODE " + std::to_string(c.code) + " " + std::to_string(c.h);
    addSection(name, c.code, c.h, 180, 8.6, 13.5, 21);
    const int32_t m = addMember(name, {0, 5000, 0}, {6000, 5000, 0});
    auto r = ribs(m);
    EXPECT_NEAR(r->HeightOut, c.h, 1e-9);
    EXPECT_NEAR(r->HeightIn, c.expectedIn, 1e-9);
  }
}

TEST_F(RibTest, OneRibPositionAtTheStartDistanceWhateverTheSpacing) {
  auto r = ribs(beam);
  r->Width = 80;
  r->Length = 373;
  std::vector<double> spacing{100, 200, 300};
  r->StifDistType = 1;
  r->GenerateRibs(0, 1, 1000, spacing, 1, "1");
  EXPECT_EQ(spacing, (std::vector<double>{0}));
  ASSERT_EQ(r->RibOutlinesA.size(), 1u);
  ASSERT_EQ(r->RibOutlinesB.size(), 1u);
  // The rib plane stands at 1000 along the axis; the outline starts at the low flange's inner face.
  EXPECT_NEAR(r->RibOutlinesB[0].insPt[0], 1000, 1e-9);
  EXPECT_NEAR(r->RibOutlinesB[0].insPt[2], 3000 - 186.5, 1e-9);
  EXPECT_NEAR(std::fabs(r->RibOutlinesB[0].insPt[1]), 4.3 + 80, 1e-9);
  EXPECT_NEAR(r->RibOutlinesA[0].insPt[1], -r->RibOutlinesB[0].insPt[1], 1e-9);
}

TEST_F(RibTest, AutomaticLengthTruncatedOrRoundedByUnits) {
  struct Case {
    int16_t measurement;
    double gapUp, heightIn, expected;
  };
  const Case cases[] = {
      {1, 0, 28.9, 28}, {0, 0, 28.9, 28.9}, {1, 1, 28.5, 28}, {1, 1, 27.5, 26}, {0, 1, 28.5, 27.5}, {0, 1, 27.5, 26.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heightIn);
    host.setMeasurement(c.measurement);
    auto r = ribs(beam);
    r->HeightIn = c.heightIn;
    r->GapUp = c.gapUp;
    r->isLengthAuto = true;
    std::vector<double> spacing;
    r->GenerateRibs(0, 1, 1, spacing, 1, "1");
    EXPECT_DOUBLE_EQ(r->Length, c.expected);
  }
}

TEST_F(RibTest, GapUpComputedFromTheOldLengthBeforeTheLength) {
  auto r = ribs(beam);
  r->HeightIn = 100;
  r->Length = 60;
  r->GapLow = 10;
  r->isGapUpAuto = true;
  r->isLengthAuto = true;
  std::vector<double> spacing;
  r->GenerateRibs(0, 1, 1, spacing, 1, "1");
  EXPECT_DOUBLE_EQ(r->GapUp, 30);
  EXPECT_DOUBLE_EQ(r->Length, 60);
}

TEST_F(RibTest, CornerCutsGiveFiveSixOrSevenVerticesWithOpposedBulges) {
  const double t = std::tan(std::atan(1.0) / 2);  // tan 22.5°
  struct Case {
    bool low, up;
    uint8_t type;
    size_t vertices;
    double bulge;
  };
  const Case cases[] = {
      {false, false, 0, 5, 0}, {true, true, 0, 7, t}, {true, false, 0, 6, t},
      {false, true, 0, 6, t},  {true, true, 1, 7, 0}, {true, true, 2, 7, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vertices);
    auto r = ribs(beam);
    r->Width = 80;
    r->Length = 373;
    r->CornerCutValue = 20;
    r->isCornerCutLow = c.low;
    r->isCornerCutUp = c.up;
    r->CornerCutType = c.type;
    std::vector<double> spacing;
    r->GenerateRibs(0, 1, 500, spacing, 1, "1");
    const auto& a = r->RibOutlinesA[0].PolyArr;
    const auto& b = r->RibOutlinesB[0].PolyArr;
    ASSERT_EQ(a.size(), c.vertices);
    ASSERT_EQ(b.size(), c.vertices);
    EXPECT_EQ(a.back(), (RibVertex{0, 0, 0}));
    EXPECT_EQ(b.back(), (RibVertex{0, 0, 0}));
    double sumA = 0, sumB = 0;
    for (const RibVertex& v : a) sumA += v[2];
    for (const RibVertex& v : b) sumB += v[2];
    const int cuts = (c.low ? 1 : 0) + (c.up ? 1 : 0);
    EXPECT_NEAR(sumA, -cuts * c.bulge, 1e-12);
    EXPECT_NEAR(sumB, cuts * c.bulge, 1e-12);
  }
}

TEST_F(RibTest, UncutOutlineIsTheFourCornersFromOuterLow) {
  auto r = ribs(beam);
  r->Width = 80;
  r->Length = 373;
  std::vector<double> spacing;
  r->StifDistType = 1;
  r->SideDist = 1;
  r->GenerateRibs(0, 1, 500, spacing, 1, "1");
  const auto& b = r->RibOutlinesB[0].PolyArr;
  ASSERT_EQ(b.size(), 5u);
  // Local x along the rib's up direction, y across: the rib is 373 long and 80 wide.
  EXPECT_NEAR(b[1][0], 0, 1e-9);
  EXPECT_NEAR(std::fabs(b[1][1]), 80, 1e-9);
  EXPECT_NEAR(b[2][0], 373, 1e-9);
  EXPECT_NEAR(b[3][0], 373, 1e-9);
  EXPECT_NEAR(b[3][1], 0, 1e-9);
  // P1 to P5 are the last rib's corners in model coordinates, P5 repeating P1.
  EXPECT_EQ(r->P5, r->P1);
  EXPECT_NEAR(r->P1[0], 500, 1e-9);
  EXPECT_NEAR(r->P1[2], 3000 - 186.5, 1e-9);
}

TEST_F(RibTest, DistributionOverTheSidesPicksTheLastRib) {
  // With one position the last rib made shows which side was used: its P1 is that side's insertion point.
  struct Case {
    uint8_t type, side;
    int expected;  // 0 none, 1 side A, 2 side B
  };
  const Case cases[] = {{0, 0, 2}, {0, 1, 2}, {1, 0, 1}, {1, 1, 2}, {2, 0, 1}, {2, 1, 2}, {3, 0, 0}, {1, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type) * 10 + c.side);
    auto r = ribs(beam);
    r->Width = 80;
    r->Length = 373;
    r->StifDistType = c.type;
    r->SideDist = c.side;
    std::vector<double> spacing;
    r->GenerateRibs(0, 1, 500, spacing, 1, "1");
    const Point3 expected = c.expected == 1 ? r->RibOutlinesA[0].insPt
                            : c.expected == 2 ? r->RibOutlinesB[0].insPt
                                              : Point3{0, 0, 0};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(r->P1[k], expected[k], 1e-9);
  }
}

TEST_F(RibTest, ChannelsHaveSideAAtTheOrigin) {
  for (const char* section : {"UPN 300", "UPE 300"}) {
    SCOPED_TRACE(section);
    const int32_t m = addMember(section, {0, 5000, 0}, {6000, 5000, 0});
    auto r = ribs(m);
    r->Width = 50;
    r->Length = 200;
    std::vector<double> spacing;
    r->GenerateRibs(0, 1, 500, spacing, 1, "1");
    EXPECT_EQ(r->RibOutlinesA[0].insPt, (Point3{0, 0, 0}));
    for (const RibVertex& v : r->RibOutlinesA[0].PolyArr) EXPECT_EQ(v, (RibVertex{0, 0, 0}));
    EXPECT_NE(r->RibOutlinesB[0].insPt, (Point3{0, 0, 0}));
  }
}

TEST_F(RibTest, SlopedChannelEndFollowsTheFaceUpToItsRise) {
  const int32_t m = addMember("UPN 300", {0, 5000, 0}, {6000, 5000, 0});
  auto r = ribs(m);
  r->Width = 50;
  r->Length = 200;
  std::vector<double> spacing;
  // Both gaps 0: both ends follow the sloped faces, no cut flag.
  r->GenerateRibs(0, 1, 500, spacing, 1, "1");
  EXPECT_FALSE(r->flangeCutUp());
  EXPECT_FALSE(r->flangeCutLow());
  // A small up gap keeps the end on the face and asks for the flange cut, which in plate mode names part 0: the
  // host refuses it and the failure ends the call.
  r->GapUp = 0.5;
  EXPECT_THROW(r->GenerateRibs(0, 1, 500, spacing, 1, "1"), com::ComError);
  EXPECT_TRUE(r->flangeCutUp());
  // A gap above the rise makes the end straight.
  r->GapUp = 30;
  r->GenerateRibs(0, 1, 500, spacing, 1, "1");
  EXPECT_FALSE(r->flangeCutUp());
}

TEST_F(RibTest, SectionWithoutOutlineRuleMakesNoRib) {
  addSection("CODE 45", 45, 300, 100, 10, 16, 16);
  const int32_t m = addMember("CODE 45", {0, 5000, 0}, {6000, 5000, 0});
  auto r = ribs(m);
  r->Flat = true;
  r->SFlat = "FL 10x100";
  const size_t before = objectCount();
  std::vector<double> spacing;
  EXPECT_THROW(r->GenerateRibs(0, 1, 500, spacing, 1, "1"), com::ComError);
  EXPECT_EQ(objectCount(), before);
}

TEST_F(RibTest, PlateModeAsTheConnectionRunsItMakesNoPart) {
  auto r = ribs(beam);
  r->Width = 100;
  r->GapLow = 0;
  r->Length = 373;
  r->GapUp = 0;
  r->Clearance = 0;
  r->CornerCutValue = 21;
  r->StifDistType = 1;
  r->SideDist = 1;
  const size_t before = objectCount();
  std::vector<double> spacing{1};
  r->GenerateRibs(0, 1.0, 1.0, spacing, 1.0, "1");
  EXPECT_EQ(objectCount(), before);
}

TEST_F(RibTest, SortModifyColAndDistancesOnTheAxis) {
  std::vector<double> col{30, 10, 20};
  clZELK_ProfConRibs::SortModifyCol(col);
  EXPECT_EQ(col, (std::vector<double>{10, 10, 10}));
  std::vector<double> none;
  clZELK_ProfConRibs::SortModifyCol(none);
  EXPECT_TRUE(none.empty());

  const int32_t m = addMember("IPE 400", {0, 8000, 0}, {100, 8000, 0});
  auto r = ribs(m);
  // Points off the axis count by their place along it.
  const std::vector<double> d = r->PtsToDistOnAxis({{30, 8050, 40}, {10, 7990, -20}});
  ASSERT_EQ(d.size(), 3u);
  EXPECT_NEAR(d[0], 10, 1e-9);
  EXPECT_NEAR(d[1], 20, 1e-9);
  EXPECT_NEAR(d[2], 70, 1e-9);
}

TEST_F(RibTest, FlatBarRibIsMadeWeldedAndAddedToTheConnection) {
  auto r = ribs(beam);
  r->Flat = true;
  r->SFlat = "FL 10x100";
  r->Width = 60;
  r->Length = 373;
  r->StifDistType = 1;
  r->SideDist = 1;
  const int32_t idc = checked(gMacroEnv)->NewStructureService()->CreateConnection("C_TEST", "T", {0, 0, 0});
  const size_t before = objectCount();
  std::vector<double> spacing;
  r->GenerateRibs(idc, 6, 500, spacing, 4, "S235");
  // One bar and its weld, both the connection's.
  EXPECT_EQ(objectCount(), before + 2);
  const auto& generated = host.model().get(idc).connection->generated;
  EXPECT_EQ(generated.size(), 2u);
}

}  // namespace ribtest
