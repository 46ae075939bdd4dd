// dorv-sim on the stiffener sample with one vertical angle: a connection created and modified through the dialog,
// and Update, Copy and multiple copy of the stored one, each leaving a finished record with its stiffener plate,
// angle, bolts (with their list id) or the angle's weld, and the welds of every option.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/OwnedInModel.h"

namespace stif_ang_vert_sample_run {

TEST(StifAngVertSample, EveryCommandLeavesAFinishedConnectionWithItsParts) {
  const tqtest::SampleRun run = tqtest::runNamedSample("stif_ang_vert");
  EXPECT_EQ(run.transcript.find("[failed]"), std::string::npos);
  // The angle 150 long centred on the secondary beam's depth, three rows laid out over it.
  tqtest::expectSaid(run.transcript, {"[show frmConStifAngVert] txtUpOff TextBox \"75\"",
                                      "[show frmConStifAngVert] txtDistRows TextBox \"50 50\"",
                                      "[result] state 1 connection 6"});

  std::map<int, tqtest::Owned> made = tqtest::ownedByConnection(run.model, "Quistorben#ConStifAngVert", 37);
  ASSERT_EQ(made.size(), 4u);
  for (const auto& [id, m] : made) {
    SCOPED_TRACE(id);
    tqtest::expectOnePlateAndOneAngle(m);
    if (id == 7) {
      // Created with three rows, then modified: the angle reversed and welded to the plate.
      EXPECT_EQ(m.connection["parameters"]["15"], "True");
      EXPECT_EQ(m.connection["parameters"]["4"], "True");
      EXPECT_TRUE(m.boltGroups.empty());
      EXPECT_EQ(tqtest::fieldOf(m.welds, "index"), (std::vector<int>{3, 4, 5}));
    } else {
      EXPECT_EQ(tqtest::fieldOf(m.boltGroups, "count"), std::vector<int>{2});
      EXPECT_EQ(tqtest::fieldOf(m.boltGroups, "listId"), std::vector<int>{2});
      EXPECT_EQ(tqtest::fieldOf(m.welds, "index"), (std::vector<int>{4, 5}));
    }
  }
  EXPECT_EQ(made[6].members, (std::vector<int>{1, 2}));
  EXPECT_EQ(made[7].members, (std::vector<int>{1, 4}));
}

}  // namespace stif_ang_vert_sample_run
