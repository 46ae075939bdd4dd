// dorv-sim on the stiffener sample with one horizontal angle: a connection created and modified through the dialog,
// and Update, Copy and multiple copy of the stored one, each leaving a finished record with its stiffener plate,
// angle, bolts and welds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/SampleRun.h"

namespace stif_ang_hor_sample_run {

using json = nlohmann::json;

using tqtest::SampleRun;

SampleRun runSample() {
  return tqtest::runNamedSample("stif_ang_hor");
}

TEST(StifAngHorSample, EveryCommandLeavesAFinishedConnectionWithItsParts) {
  const SampleRun run = runSample();
  EXPECT_NE(run.transcript.find("[show frmConStifAngHor] txtDistColumns TextBox \"70 70 70\""), std::string::npos);
  EXPECT_NE(run.transcript.find("[show frmConStifAngHor] txtColEdgeL TextBox \"45\""), std::string::npos);
  EXPECT_NE(run.transcript.find("[result] state 1 connection 6"), std::string::npos);

  // By connection: members, plates, angles, bolt counts per group, weld marks.
  struct Made {
    std::vector<int> members;
    int plates = 0, angles = 0;
    std::vector<int> bolts, welds;
  };
  std::map<int, Made> made;
  for (const json& c : run.model["connections"]) {
    EXPECT_EQ(c["typeKey"], "Quistorben#ConStifAngHor");
    EXPECT_TRUE(c["finished"].get<bool>());
    EXPECT_EQ(c["parameters"].size(), 35u);
    made[c["id"].get<int>()].members = c["members"].get<std::vector<int>>();
  }
  for (const json& p : run.model["parts"]) {
    Made& m = made[p["owner"].get<int>()];
    if (p["kind"] == "plate") ++m.plates;
    else ++m.angles;
  }
  for (const json& b : run.model["boltGroups"]) made[b["owner"].get<int>()].bolts.push_back(b["count"].get<int>());
  for (const json& w : run.model["welds"]) made[w["owner"].get<int>()].welds.push_back(w["index"].get<int>());

  ASSERT_EQ(made.size(), 4u);
  const std::vector<int> bolted{1, 2};
  for (const auto& [id, m] : made) {
    SCOPED_TRACE(id);
    EXPECT_EQ(m.plates, 1);
    EXPECT_EQ(m.angles, 1);
    if (id == 7) {
      // Created with four bolts, then modified: the angle on the right, welded to both.
      EXPECT_TRUE(m.bolts.empty());
      EXPECT_EQ(m.welds, (std::vector<int>{4, 5, 6}));
    } else {
      EXPECT_EQ(m.bolts, bolted);
      EXPECT_EQ(m.welds, std::vector<int>{6});
    }
  }
  EXPECT_EQ(made[6].members, (std::vector<int>{1, 2}));
  EXPECT_EQ(made[7].members, (std::vector<int>{1, 5}));
}

}  // namespace stif_ang_hor_sample_run
