// Where the cleats and their bolts land on a HEA 300 main beam with an IPE 200 secondary beam, top flanges flush:
// rolled angles as the model has always had them, bent plates square to the main web and skewed in plan.
#include "tests/tarnovell/bbw/BBWFixture.h"

#include <cmath>
#include <numbers>

namespace bbwtest {
namespace {

using host::Point3;

class CleatPlacement : public BBWTest {
 protected:
  int32_t hea = 0;

  void SetUp() override {
    BBWTest::SetUp();
    hea = addMember("HEA 300", {0, 0, 0}, {6000, 0, 0});
  }

  // An IPE 200 whose axis lies at z 45 (its top flush with the HEA's) and meets the main web face (y 4.25) at x 3000,
  // coming from +y at the given angle to the main axis in plan.
  int32_t secondaryAt(double degrees, bool startAtMain = false) {
    const double a = degrees * std::numbers::pi / 180;
    const double face = std::sin(a) > 0 ? 4.25 : -4.25;
    const Point3 far{3000 + 5000 * std::cos(a), face + 5000 * std::sin(a), 45}, near{3000, face, 45};
    return startAtMain ? addMember("IPE 200", near, far) : addMember("IPE 200", far, near);
  }

  // Both cleats, both legs bolted, with the bolt layout given to both legs.
  std::shared_ptr<clZELM_ConAngBBW> bolted(int32_t sec, const char* section, double edgeCol, const char* cols,
                                           double edgeRow, const char* rows) {
    auto c = connection(hea, sec);
    c->ctTypAng->Text(com::Variant(section));
    c->ctLenAng->SetNumericValue(com::Variant(120.0), -1);
    c->cttxtLen2Ang->SetNumericValue(com::Variant(120.0), -1);
    c->cttxtRAng->SetNumericValue(com::Variant(12.0), -1);
    for (const ParamPtr& p : {c->ctDistColEdgeL, c->ctDistColEdgeLM}) p->SetNumericValue(com::Variant(edgeCol), -1);
    for (const ParamPtr& p : {c->ctDistRowEdgeT, c->ctDistRowEdgeTM}) p->SetNumericValue(com::Variant(edgeRow), -1);
    for (const ParamPtr& p : {c->ctDistColM, c->ctDistColMM}) p->Text(com::Variant(cols));
    for (const ParamPtr& p : {c->ctDistRows, c->ctDistRowsM}) p->Text(com::Variant(rows));
    cleats(*c, true, true);
    option(*c, c->ctBolted);
    return c;
  }

  const hostsim::BoltGroupRecord& group(int32_t idc, int32_t listId) const {
    for (int32_t id : generated(idc, hostsim::ObjectType::BoltGroup))
      if (object(id).bolts->listId == listId) return *object(id).bolts;
    throw std::runtime_error("no bolt group " + std::to_string(listId));
  }
  const hostsim::FoldRecord& fold(int32_t part) const { return *object(part).member->fold; }

  // A bolt passes through a bent plate when its line crosses the body of the leg whose face it stands on.
  static bool boltThroughBentPlate(const hostsim::FoldRecord& f, const Point3& p, const host::Vector3& axis) {
    for (int leg = 0; leg < 2; ++leg) {
      const Point3& n = f.legs[leg].inward;
      const double c = std::fabs(n[0] * axis[0] + n[1] * axis[1] + n[2] * axis[2]);
      if (c > 1 - 1e-9 && hostsim::foldLegCrossedBy(f, leg, p, axis)) return true;
    }
    return false;
  }

  // Every bolt of every group passes through every part it lists and stands in a leg of one of its plates.
  void expectEveryBoltInItsParts(int32_t idc) const {
    const auto groups = generated(idc, hostsim::ObjectType::BoltGroup);
    EXPECT_EQ(groups.size(), 3u);
    for (int32_t id : groups) {
      const hostsim::BoltGroupRecord& g = *object(id).bolts;
      for (const Point3& p : g.positions) {
        bool inAPlate = false;
        for (int32_t part : g.parts) {
          const hostsim::MemberRecord& m = *object(part).member;
          if (m.fold) {
            EXPECT_TRUE(boltThroughBentPlate(*m.fold, p, g.axis))
                << "group " << g.listId << " misses plate " << part << " at " << p[0] << " " << p[1] << " " << p[2];
            inAPlate = inAPlate || hostsim::foldLegContaining(*m.fold, p, 1e-6) >= 0;
          } else {
            EXPECT_TRUE(boltPasses(p, g.axis, part)) << "group " << g.listId << " misses member " << part;
          }
        }
        EXPECT_TRUE(inAPlate) << "group " << g.listId << " bolt at " << p[0] << " " << p[1] << " " << p[2];
      }
    }
  }
};

void expectPositions(const std::vector<Point3>& got, const std::vector<Point3>& want, int32_t listId) {
  ASSERT_EQ(got.size(), want.size()) << "group " << listId;
  for (std::size_t i = 0; i < got.size(); ++i)
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[i][k], want[i][k], 1e-9) << "group " << listId << " bolt " << i;
}

// The model of rolled angles stays as it always was, whatever way the host lays a group's second list.
TEST_F(CleatPlacement, AngleCleatsKeepTheirBolts) {
  auto c = bolted(secondaryAt(90), "L 50x5", 12, "26", 30, "60");
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  ASSERT_TRUE(c->Generate());
  expectPositions(group(c->idc, 6).positions,
                  {{3002.8, 16.25, 75}, {3002.8, 42.25, 75}, {3002.8, 16.25, 15}, {3002.8, 42.25, 15}}, 6);
  expectPositions(group(c->idc, 4).positions,
                  {{3014.8, 4.25, 75}, {3040.8, 4.25, 75}, {3014.8, 4.25, 15}, {3040.8, 4.25, 15}}, 4);
  expectPositions(group(c->idc, 5).positions,
                  {{2985.2, 4.25, 75}, {2959.2, 4.25, 75}, {2985.2, 4.25, 15}, {2959.2, 4.25, 15}}, 5);
}

TEST_F(CleatPlacement, BentPlatesBendAtTheHeelLineAndHoldTheirBolts) {
  auto c = bolted(secondaryAt(90), "BFL 8x90", 30, "60", 22, "45");
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  ASSERT_TRUE(c->Generate());
  struct Expected {
    int32_t id;
    double heelX, mainEdgeX, thickSide;
  } cleatsOf[] = {{c->LeftCleatId, 3002.8, 3122.8, 1}, {c->RightCleatId, 2997.2, 2877.2, -1}};
  for (const Expected& e : cleatsOf) {
    SCOPED_TRACE(e.id);
    const hostsim::FoldRecord& f = fold(e.id);
    const auto heel = hostsim::foldHeelLine(f);
    for (const Point3& p : heel) {
      EXPECT_NEAR(p[0], e.heelX, 1e-9);
      EXPECT_NEAR(p[1], 4.25, 1e-9);
    }
    EXPECT_NEAR(std::min(heel[0][2], heel[1][2]), 0, 1e-9);  // the width across the cleat level z 45
    EXPECT_NEAR(std::max(heel[0][2], heel[1][2]), 90, 1e-9);
    EXPECT_NEAR(hostsim::foldFreeEdge(f, 0)[0][0], e.mainEdgeX, 1e-9);  // the leg on the main web
    EXPECT_NEAR(hostsim::foldFreeEdge(f, 0)[0][1], 4.25, 1e-9);
    EXPECT_NEAR(hostsim::foldFreeEdge(f, 1)[0][0], e.heelX, 1e-9);  // the leg along the secondary web
    EXPECT_NEAR(hostsim::foldFreeEdge(f, 1)[0][1], 124.25, 1e-9);
    EXPECT_NEAR(f.legs[1].inward[0], e.thickSide, 1e-9);  // off the web, not into it
  }
  expectEveryBoltInItsParts(c->idc);
}

// Skewed in plan only bent plates fit. Square or skewed, from either side, drawn either way, both plates span the
// same cleat level and every bolt goes through the plates it lists: on a skewed leg the columns are laid in the
// bolted face though the face normal they are taken from leaves it.
TEST_F(CleatPlacement, BentPlatesInEveryPlanOrientationShareTheLevelAndHoldTheirBolts) {
  for (const double degrees : {60.0, 120.0, 240.0, 300.0, 90.0, 270.0})
  for (const bool startAtMain : {false, true}) {
    SCOPED_TRACE(std::to_string(degrees) + (startAtMain ? " from the main" : " towards the main"));
    auto c = bolted(secondaryAt(degrees, startAtMain), "BFL 8x90", 30, "60", 22, "45");
    ASSERT_EQ(c->PreGenerateCheck(), 0);
    ASSERT_TRUE(c->Generate());
    ASSERT_NE(c->LeftCleatId, 0);
    ASSERT_NE(c->RightCleatId, 0);
    auto zRange = [&](int32_t id) {
      const auto heel = hostsim::foldHeelLine(fold(id));
      return std::pair(std::min(heel[0][2], heel[1][2]), std::max(heel[0][2], heel[1][2]));
    };
    const auto left = zRange(c->LeftCleatId), right = zRange(c->RightCleatId);
    EXPECT_NEAR(left.first, right.first, 1e-9);
    EXPECT_NEAR(left.second, right.second, 1e-9);
    EXPECT_NEAR(left.second - left.first, 90, 1e-9);
    // One plate opens at the skew angle, the other at its supplement.
    EXPECT_NEAR(fold(c->LeftCleatId).opening + fold(c->RightCleatId).opening, std::numbers::pi, 1e-9);
    expectEveryBoltInItsParts(c->idc);
  }
}

}  // namespace
}  // namespace bbwtest
