// dorv-sim on the pinned beam to column sample: every command builds a record "C_TEST" of the type with the column
// and the beam, its end plate within the column's flange face, its support plate, two angles b/2 to either side,
// two bolt groups through the parts they list and the welds by mark.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

namespace {

using json = nlohmann::json;

struct SampleRun {
  json model;
  std::string out;
};

SampleRun runSample() {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tq_bcpin_sample";
  std::filesystem::create_directories(dir);
  const std::string src = TQ_SOURCE_DIR;
  const std::string cmd = "cd " + dir.string() + " && " + TQ_DORV_SIM + " run --scene " + src +
                          "/data/samples/bcpin.json --script " + src + "/data/samples/bcpin.txt --out model.json" +
                          " > stdout 2> stderr";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  SampleRun r;
  std::ifstream in(dir / "model.json");
  r.model = json::parse(in);
  std::ifstream o(dir / "stdout");
  std::stringstream s;
  s << o.rdbuf();
  r.out = s.str();
  return r;
}

class BCPinSample : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { run_ = new SampleRun(runSample()); }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }
  static const json& model() { return run_->model; }
  static const std::string& out() { return run_->out; }
  static inline SampleRun* run_ = nullptr;
};

TEST_F(BCPinSample, EveryCommandBuildsARecordOfTheTypeOnItsColumnAndBeam) {
  EXPECT_NE(out().find("[run Tarnovell1.TarnovellBCPinUpdate]\n[result] state 1 connection 8\n"), std::string::npos)
      << out();
  EXPECT_EQ(out().find("[failed]"), std::string::npos) << out();
  const json& connections = model()["connections"];
  ASSERT_EQ(connections.size(), 3u);  // the stored one, the copy, the multiple copy
  const std::vector<std::vector<int>> members = {{1, 7}, {2, 5}, {2, 6}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(connections[i]["name"], "C_TEST");
    EXPECT_EQ(connections[i]["typeKey"], "Tarnovell#TarnovellBCPin");
    EXPECT_EQ(connections[i]["members"], json(members[i]));
    EXPECT_EQ(connections[i]["layoutVersion"], 2);
    EXPECT_EQ(connections[i]["parameters"]["9"], 290.0) << "10 + 300 - 20";
  }
}

TEST_F(BCPinSample, PartsBoltGroupsAndWeldsCarryTheirNumbersAndLieOnTheFlangeFace) {
  std::map<int, json> parts, groups, welds;
  for (const json& p : model()["parts"]) parts[p["id"].get<int>()] = p;
  for (const json& g : model()["boltGroups"]) groups[g["id"].get<int>()] = g;
  for (const json& w : model()["welds"]) welds[w["id"].get<int>()] = w;
  for (const json& c : model()["connections"]) {
    std::multiset<int> partNumbers, listIds, marks;
    const double columnX = c["members"][0] == 1 ? 0.0 : 6000.0;
    for (const json& id : c["parts"]) {
      const int i = id.get<int>();
      if (parts.count(i)) {
        const json& p = parts[i];
        partNumbers.insert(p.contains("index") ? p["index"].get<int>() : p["extra"]["partIndex"].get<int>());
        if (p["kind"] == "plate" && p["length"] == 290.0) {
          // The end plate: across the flange face (|y| ≤ 150), 10 off it.
          EXPECT_NEAR(p["origin"][1].get<double>(), 0, 1e-9);
          EXPECT_LE(p["width"].get<double>() / 2, 150.0);
          EXPECT_NEAR(std::fabs(p["origin"][0].get<double>() - columnX), 150 + 10 + 7, 1e-9);
        }
      }
      if (groups.count(i)) {
        listIds.insert(groups[i]["listId"].get<int>());
        EXPECT_EQ(groups[i]["parts"].size(), 2u);
      }
      if (welds.count(i)) marks.insert(welds[i]["index"].get<int>());
    }
    EXPECT_EQ(partNumbers, (std::multiset<int>{1, 2, 3, 4}));
    EXPECT_EQ(listIds, (std::multiset<int>{6, 7}));
    EXPECT_EQ(marks, (std::multiset<int>{9, 10, 11, 12, 13, 15, 25, 26}));
  }
}

TEST_F(BCPinSample, TheAnglesHeelsStandHalfTheFlangeWidthToEitherSide) {
  std::map<int, json> welds;
  for (const json& w : model()["welds"]) welds[w["id"].get<int>()] = w;
  for (const json& c : model()["connections"])
    for (const json& id : c["parts"])
      if (welds.count(id.get<int>())) {
        const json& w = welds[id.get<int>()];
        const int mark = w["index"].get<int>();
        if (mark == 10 || mark == 12)
          for (const json& p : w["points"]) EXPECT_NEAR(std::fabs(p[1].get<double>()), 150, 1e-9) << mark;
      }
}

}  // namespace
