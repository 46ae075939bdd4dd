// dorv-sim on the flange angle sample: a connection created and modified through the dialog, and Update, Copy and
// multiple copy of the stored one, each leaving a finished record with its angle, its flange bolt and its web bolts
// (list ids 2 and 1) or the welds of its site option.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/SampleRun.h"

namespace stif_ang_flan_sample_run {

using json = nlohmann::json;

using tqtest::SampleRun;

SampleRun runSample() {
  return tqtest::runSample(tqtest::processDirectory("tq_stif_ang_flan_sample_"),
                           tqtest::sampleFile("stif_ang_flan.json"), tqtest::sampleFile("stif_ang_flan.txt"));
}

struct Made {
  std::vector<int> members;
  int angles = 0;
  std::string section;
  std::map<int, int> boltsByList;  // list id -> bolt count
  std::vector<int> welds;
};

std::map<int, Made> byConnection(const json& model) {
  std::map<int, Made> made;
  for (const json& c : model["connections"]) {
    EXPECT_EQ(c["typeKey"], "Quistorben#ConStifAngFlan");
    EXPECT_TRUE(c["finished"].get<bool>());
    EXPECT_EQ(c["parameters"].size(), 32u);
    made[c["id"].get<int>()].members = c["members"].get<std::vector<int>>();
  }
  for (const json& p : model["parts"]) {
    made[p["owner"].get<int>()].section = p["section"].get<std::string>();
    ++made[p["owner"].get<int>()].angles;
  }
  for (const json& b : model["boltGroups"])
    made[b["owner"].get<int>()].boltsByList[b["listId"].get<int>()] = b["count"].get<int>();
  for (const json& w : model["welds"]) made[w["owner"].get<int>()].welds.push_back(w["index"].get<int>());
  return made;
}

TEST(StifAngFlanSample, EveryCommandLeavesAFinishedConnectionWithItsParts) {
  const SampleRun run = runSample();
  // The dialog's defaults, and a third column that takes a copy of the last distance.
  EXPECT_NE(run.transcript.find("[show frmConStifAngFlan] txtColEdgeSB TextBox \"29\""), std::string::npos);
  EXPECT_NE(run.transcript.find("[show frmConStifAngFlan] txtColEdgeMB TextBox \"38\""), std::string::npos);
  EXPECT_NE(run.transcript.find("[show frmConStifAngFlan] txtDistColumns TextBox \"57 57\""), std::string::npos);
  EXPECT_NE(run.transcript.find("[result] state 1 connection 6"), std::string::npos);
  std::map<int, Made> made = byConnection(run.model);
  ASSERT_EQ(made.size(), 4u);
  const std::map<int, int> bolted{{1, 2}, {2, 1}};
  for (const auto& [id, m] : made) {
    SCOPED_TRACE(id);
    EXPECT_EQ(m.angles, 1);
    if (id == 7) {
      // Created with three web bolts, then modified: right-hand, welded to the beam, the flange bolt kept.
      EXPECT_EQ(m.section, "L 60x6");
      EXPECT_EQ(m.boltsByList, (std::map<int, int>{{2, 1}}));
      EXPECT_EQ(m.welds, std::vector<int>{3});
    } else {
      EXPECT_EQ(m.section, "L 50x5");
      EXPECT_EQ(m.boltsByList, bolted);
      EXPECT_TRUE(m.welds.empty());
    }
  }
  EXPECT_EQ(made[6].members, (std::vector<int>{1, 2}));
  EXPECT_EQ(made[7].members, (std::vector<int>{1, 5}));
}

}  // namespace stif_ang_flan_sample_run
