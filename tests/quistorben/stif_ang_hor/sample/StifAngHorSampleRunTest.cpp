// dorv-sim on the stiffener sample with one horizontal angle: a connection created and modified through the dialog,
// and Update, Copy and multiple copy of the stored one, each leaving a finished record with its stiffener plate,
// angle, bolts and welds.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/support/OwnedInModel.h"

namespace stif_ang_hor_sample_run {

TEST(StifAngHorSample, EveryCommandLeavesAFinishedConnectionWithItsParts) {
  const tqtest::SampleRun run = tqtest::runNamedSample("stif_ang_hor");
  tqtest::expectSaid(run.transcript, {"[show frmConStifAngHor] txtDistColumns TextBox \"70 70 70\"",
                                      "[show frmConStifAngHor] txtColEdgeL TextBox \"45\"",
                                      "[result] state 1 connection 6"});

  // By connection: members, plates, angles, bolt counts per group, weld marks.
  std::map<int, tqtest::Owned> made = tqtest::ownedByConnection(run.model, "Quistorben#ConStifAngHor", 35);
  ASSERT_EQ(made.size(), 4u);
  const std::vector<int> bolted{1, 2};
  for (const auto& [id, m] : made) {
    SCOPED_TRACE(id);
    tqtest::expectOnePlateAndOneAngle(m);
    if (id == 7) {
      // Created with four bolts, then modified: the angle on the right, welded to both.
      EXPECT_TRUE(m.boltGroups.empty());
      EXPECT_EQ(tqtest::fieldOf(m.welds, "index"), (std::vector<int>{4, 5, 6}));
    } else {
      EXPECT_EQ(tqtest::fieldOf(m.boltGroups, "count"), bolted);
      EXPECT_EQ(tqtest::fieldOf(m.welds, "index"), std::vector<int>{6});
    }
  }
  EXPECT_EQ(made[6].members, (std::vector<int>{1, 2}));
  EXPECT_EQ(made[7].members, (std::vector<int>{1, 5}));

  // Every secondary beam ends 103 from the main web's middle: the main flange's edge (90), the gap 9 and the
  // 90 wide stiffener's excess over the flange's outstand (4), on either side.
  for (const auto& member : run.model["members"]) {
    if (member["alias"] == "MB") continue;
    SCOPED_TRACE(member["alias"].get<std::string>());
    EXPECT_NEAR(std::abs(member["fittedEnd"][1].get<double>()), 103, 1e-9);
  }
}

}  // namespace stif_ang_hor_sample_run
