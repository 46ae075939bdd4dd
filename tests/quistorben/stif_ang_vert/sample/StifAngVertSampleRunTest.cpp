// dorv-sim on the stiffener sample with one vertical angle: a connection created and modified through the dialog,
// and Update, Copy and multiple copy of the stored one, each leaving a finished record with its stiffener plate,
// angle, bolts (with their list id) or the angle's weld, and the welds of every option.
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

namespace stif_ang_vert_sample_run {

using json = nlohmann::json;

using VertSampleRun = tqtest::SampleRun;

VertSampleRun runVertSample() {
  return tqtest::runSample(tqtest::processDirectory("tq_stif_ang_vert_sample_"),
                           tqtest::sampleFile("stif_ang_vert.json"), tqtest::sampleFile("stif_ang_vert.txt"));
}

TEST(StifAngVertSample, EveryCommandLeavesAFinishedConnectionWithItsParts) {
  const VertSampleRun run = runVertSample();
  EXPECT_EQ(run.transcript.find("[failed]"), std::string::npos);
  // The angle 150 long centred on the secondary beam's depth, three rows laid out over it.
  EXPECT_NE(run.transcript.find("[show frmConStifAngVert] txtUpOff TextBox \"75\""), std::string::npos);
  EXPECT_NE(run.transcript.find("[show frmConStifAngVert] txtDistRows TextBox \"50 50\""), std::string::npos);
  EXPECT_NE(run.transcript.find("[result] state 1 connection 6"), std::string::npos);

  struct Made {
    std::vector<int> members;
    int plates = 0, angles = 0;
    std::vector<int> bolts, listIds, welds;
    std::string reverse, welded;
  };
  std::map<int, Made> made;
  for (const json& c : run.model["connections"]) {
    EXPECT_EQ(c["typeKey"], "Quistorben#ConStifAngVert");
    EXPECT_TRUE(c["finished"].get<bool>());
    EXPECT_EQ(c["parameters"].size(), 37u);
    Made& m = made[c["id"].get<int>()];
    m.members = c["members"].get<std::vector<int>>();
    m.reverse = c["parameters"]["15"].get<std::string>();
    m.welded = c["parameters"]["4"].get<std::string>();
  }
  for (const json& p : run.model["parts"]) {
    Made& m = made[p["owner"].get<int>()];
    if (p["kind"] == "plate") ++m.plates;
    else ++m.angles;
  }
  for (const json& b : run.model["boltGroups"]) {
    Made& m = made[b["owner"].get<int>()];
    m.bolts.push_back(b["count"].get<int>());
    m.listIds.push_back(b["listId"].get<int>());
  }
  for (const json& w : run.model["welds"]) made[w["owner"].get<int>()].welds.push_back(w["index"].get<int>());

  ASSERT_EQ(made.size(), 4u);
  for (const auto& [id, m] : made) {
    SCOPED_TRACE(id);
    EXPECT_EQ(m.plates, 1);
    EXPECT_EQ(m.angles, 1);
    if (id == 7) {
      // Created with three rows, then modified: the angle reversed and welded to the plate.
      EXPECT_EQ(m.reverse, "True");
      EXPECT_EQ(m.welded, "True");
      EXPECT_TRUE(m.bolts.empty());
      EXPECT_EQ(m.welds, (std::vector<int>{3, 4, 5}));
    } else {
      EXPECT_EQ(m.bolts, std::vector<int>{2});
      EXPECT_EQ(m.listIds, std::vector<int>{2});
      EXPECT_EQ(m.welds, (std::vector<int>{4, 5}));
    }
  }
  EXPECT_EQ(made[6].members, (std::vector<int>{1, 2}));
  EXPECT_EQ(made[7].members, (std::vector<int>{1, 4}));
}

}  // namespace stif_ang_vert_sample_run
