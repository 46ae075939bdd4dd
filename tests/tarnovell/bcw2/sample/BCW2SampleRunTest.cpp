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
    // Beam 1 meets the web (11 thick) with its end, beam 2 with its start; each end is cut back 2 mm (gap 3) off
    // the web face it was fitted to.
    EXPECT_NEAR(members[3 * n + 2]["fittedEnd"][1].get<double>(), -7.5, 1e-9);
    EXPECT_NEAR(members[3 * n + 3]["fittedStart"][1].get<double>(), 7.5, 1e-9);
    ++n;
  }
}

// The sample scene with a script of its own; the model dump without the type's stored defaults (host settings,
// kept outside the undo journal).
json runScript(const std::string& name, const std::string& script) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tq_bcw2_" + name);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "script.txt") << script;
  const std::string src = TQ_SOURCE_DIR;
  const std::string cmd = "cd " + dir.string() + " && " + TQ_DORV_SIM + " run --scene " + src +
                          "/data/samples/bcw2.json --script script.txt --out model.json > stdout 2> stderr";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream in(dir / "model.json");
  json model = json::parse(in);
  model.erase("typeDefaults");
  return model;
}

TEST(BCW2Sample, GenerateTwiceGivesTheSameModelAndUndoTakesACommandBack) {
  const std::string update = "set MEASUREMENT 1\nconnection 10 members C1 B1 B2\nrun Tarnovell1.TarnovellBCW2Update\n";
  const std::string generate = "connection 10 members C1 B1 B2\nrun Tarnovell1.TarnovellBCW2Generate\n";
  const std::string copy = "connection 10 members C2 B3 B4 copy new\nrun Tarnovell1.TarnovellBCW2Copy\n";
  const json once = runScript("once", update + generate);
  const json twice = runScript("twice", update + generate + generate);
  EXPECT_EQ(once, twice);
  const json updated = runScript("updated", update);
  const json copiedAndUndone = runScript("undone", update + copy + "undo\n");
  EXPECT_NE(runScript("copied", update + copy), updated);
  // The copy's record was made by the script line before the command, a step of its own; the command's own work
  // (members, fits, parameters, finish) is what the undo takes back.
  ASSERT_EQ(copiedAndUndone["connections"].size(), 2u);
  EXPECT_FALSE(copiedAndUndone["connections"][1]["finished"].get<bool>());
  EXPECT_EQ(copiedAndUndone["connections"][1]["parameters"].size(), 0u);
  EXPECT_EQ(copiedAndUndone["members"], updated["members"]);
}

}  // namespace
