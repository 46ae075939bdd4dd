// dorv-sim on the flange angle sample: a connection created and modified through the dialog, and Update, Copy and
// multiple copy of the stored one, each leaving a finished record with its angle, its flange bolt and its web bolts
// (list ids 2 and 1) or the welds of its site option.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/OwnedInModel.h"

namespace stif_ang_flan_sample_run {

// Bolt count by list id.
std::map<int, int> boltsByList(const tqtest::Owned& m) {
  std::map<int, int> out;
  for (const nlohmann::json& b : m.boltGroups) out[b["listId"].get<int>()] = b["count"].get<int>();
  return out;
}

TEST(StifAngFlanSample, EveryCommandLeavesAFinishedConnectionWithItsParts) {
  const tqtest::SampleRun run = tqtest::runNamedSample("stif_ang_flan");
  // The dialog's defaults, and a third column that takes a copy of the last distance.
  tqtest::expectSaid(run.transcript, {"[show frmConStifAngFlan] txtColEdgeSB TextBox \"29\"",
                                      "[show frmConStifAngFlan] txtColEdgeMB TextBox \"38\"",
                                      "[show frmConStifAngFlan] txtDistColumns TextBox \"57 57\"",
                                      "[result] state 1 connection 6"});
  std::map<int, tqtest::Owned> made = tqtest::ownedByConnection(run.model, "Quistorben#ConStifAngFlan", 32);
  ASSERT_EQ(made.size(), 4u);
  const std::map<int, int> bolted{{1, 2}, {2, 1}};
  for (const auto& [id, m] : made) {
    SCOPED_TRACE(id);
    ASSERT_EQ(m.parts.size(), 1u) << "one angle";
    const std::string section = m.parts[0]["section"].get<std::string>();
    if (id == 7) {
      // Created with three web bolts, then modified: right-hand, welded to the beam, the flange bolt kept.
      EXPECT_EQ(section, "L 60x6");
      EXPECT_EQ(boltsByList(m), (std::map<int, int>{{2, 1}}));
      EXPECT_EQ(tqtest::fieldOf(m.welds, "index"), std::vector<int>{3});
    } else {
      EXPECT_EQ(section, "L 50x5");
      EXPECT_EQ(boltsByList(m), bolted);
      EXPECT_TRUE(m.welds.empty());
    }
  }
  EXPECT_EQ(made[6].members, (std::vector<int>{1, 2}));
  EXPECT_EQ(made[7].members, (std::vector<int>{1, 5}));
}

}  // namespace stif_ang_flan_sample_run
