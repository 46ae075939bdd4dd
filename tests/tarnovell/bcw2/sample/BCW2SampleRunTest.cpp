// dorv-sim on the two-sided beam to column web sample: Update, Generate, Copy (copy new) and multiple copy leave
// finished records on the column and both beams, with all parameters, and both beam ends fitted to the web faces.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

using json = nlohmann::json;

struct SampleRun {
  json model;
  std::string transcript;
};

SampleRun runSample() {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tq_bcw2_sample";
  std::filesystem::create_directories(dir);
  const std::string src = TQ_SOURCE_DIR;
  const std::string cmd = "cd " + dir.string() + " && " + TQ_DORV_SIM + " run --scene " + src +
                          "/data/samples/bcw2.json --script " + src + "/data/samples/bcw2.txt --out model.json" +
                          " > stdout 2> stderr";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  SampleRun r;
  std::ifstream in(dir / "model.json");
  r.model = json::parse(in);
  std::ifstream out(dir / "stdout");
  std::stringstream ss;
  ss << out.rdbuf();
  r.transcript = ss.str();
  return r;
}

TEST(BCW2Sample, EveryCommandLeavesAFinishedRecordWithItsBeamEndsOnTheWebFaces) {
  const SampleRun run = runSample();
  EXPECT_NE(run.transcript.find("[result] state 1 connection 10"), std::string::npos);
  EXPECT_NE(run.transcript.find("[result] state 1 connection 11"), std::string::npos);
  const json& connections = run.model["connections"];
  ASSERT_EQ(connections.size(), 3u);
  std::map<int, json> members;
  for (const json& m : run.model["members"]) members[m["id"].get<int>()] = m;
  int n = 0;
  for (const json& c : connections) {
    SCOPED_TRACE(c["id"].get<int>());
    EXPECT_EQ(c["name"], "TarnovellBCW2");
    EXPECT_EQ(c["typeKey"], "Tarnovell#TarnovellBCW2");
    EXPECT_TRUE(c["finished"].get<bool>());
    EXPECT_EQ(c["parameters"].size(), 159u);
    EXPECT_EQ(c["members"], json::array({3 * n + 1, 3 * n + 2, 3 * n + 3}));
    // The origin on the column web, at the beams' level.
    EXPECT_NEAR(c["origin"][1].get<double>(), 0, 1e-9);
    EXPECT_NEAR(c["origin"][2].get<double>(), 3000, 1e-9);
    // Beam 1 meets the web (11 thick) with its end, beam 2 with its start.
    EXPECT_NEAR(members[3 * n + 2]["fittedEnd"][1].get<double>(), -5.5, 1e-9);
    EXPECT_NEAR(members[3 * n + 3]["fittedStart"][1].get<double>(), 5.5, 1e-9);
    ++n;
  }
}

}  // namespace
