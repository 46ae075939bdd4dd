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

#include "tests/support/SampleRun.h"

namespace bcpin_sample_run {

using json = nlohmann::json;

using tqtest::SampleRun;

SampleRun runSample() {
  return tqtest::runNamedSample("bcpin");
}

class BCPinSample : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { run_ = new SampleRun(runSample()); }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }
  static const json& model() { return run_->model; }
  static const std::string& out() { return run_->transcript; }
  static inline SampleRun* run_ = nullptr;
};

TEST_F(BCPinSample, EveryCommandBuildsARecordOfTheTypeOnItsColumnAndBeam) {
  EXPECT_EQ(out().find("[failed]"), std::string::npos) << out();
  // The refused pair: the criteria text and no dialog.
  // The refusal takes the highlights off and ends the command: its undo mark closes and it tells the host its End.
  const std::size_t refused = out().find("> Select Beam:\n[highlight 3 on]\n[highlight 1 off]\n[highlight 3 off]\n"
                                         "Selected profiles does not meet criteria of this type of "
                                         "connection.\n[undomark end]\n[end]\n[@last 9]\n"
                                         "[arun Tarnovell1.TarnovellBCPinModify]");
  EXPECT_NE(refused, std::string::npos) << out();
  EXPECT_NE(out().find("[run Tarnovell1.TarnovellBCPinUpdate]\n[undomark start]\n[pointer 11]\n[pointer 0]\n"
                       "[undomark end]\n[end]\n[result] state 1 connection 9\n"),
            std::string::npos);
  const json& connections = model()["connections"];
  ASSERT_EQ(connections.size(), 4u);  // the stored one, the created one, its copy, the multiple copy
  const std::vector<std::vector<int>> members = {{1, 7}, {1, 4}, {2, 5}, {2, 6}};
  const std::vector<bool> spacer = {false, true, true, false};
  for (std::size_t i = 0; i < connections.size(); ++i) {
    const json& c = connections[i];
    EXPECT_EQ(c["name"], "C_TEST");
    EXPECT_EQ(c["typeKey"], "Tarnovell#TarnovellBCPin");
    EXPECT_EQ(c["members"], json(members[i]));
    EXPECT_EQ(c["layoutVersion"], 2);
    EXPECT_EQ(c["parameters"]["11"], spacer[i] ? "True" : "False");
  }
  // The stored connection's end plate reaches 10 below the beam: 10 + 300 − 20.
  EXPECT_EQ(connections[0]["parameters"]["9"], 290.0);
  // The dialog's defaults: L = 25 + 5.35 + 300 = 330.35 with T = −F/2 = −5.35, shown "330" and built as shown.
  EXPECT_NEAR(connections[1]["parameters"]["9"].get<double>(), 330, 1e-9);
}

TEST_F(BCPinSample, PartsBoltGroupsAndWeldsCarryTheirNumbersAndLieOnTheFlangeFace) {
  std::map<int, json> parts, groups, welds;
  for (const json& p : model()["parts"]) parts[p["id"].get<int>()] = p;
  for (const json& g : model()["boltGroups"]) groups[g["id"].get<int>()] = g;
  for (const json& w : model()["welds"]) welds[w["id"].get<int>()] = w;
  for (const json& c : model()["connections"]) {
    const bool spacer = c["parameters"]["11"] == "True";
    std::multiset<int> partNumbers, listIds, marks;
    const double columnX = c["members"][0] == 1 ? 0.0 : 6000.0;
    const double side = c["members"][1] == 6 ? 1.0 : -1.0;  // B6 meets C2 from +X
    for (const json& id : c["parts"]) {
      const int i = id.get<int>();
      if (parts.count(i)) {
        const json& p = parts[i];
        partNumbers.insert(p["index"].get<int>());
        if (p["index"] == 1) {
          // The end plate: centred across the flange face, gap and half its thickness off it.
          EXPECT_NEAR(p["origin"][1].get<double>(), 0, 1e-9);
          const double off = c["parameters"]["4"].get<double>() + c["parameters"]["6"].get<double>() / 2;
          EXPECT_NEAR(p["origin"][0].get<double>(), columnX + side * (150 + off), 1e-9);
        }
      }
      if (groups.count(i)) {
        listIds.insert(groups[i]["listId"].get<int>());
        EXPECT_EQ(groups[i]["parts"].size(), spacer ? 3u : 2u);
      }
      if (welds.count(i)) marks.insert(welds[i]["index"].get<int>());
    }
    EXPECT_EQ(partNumbers, spacer ? (std::multiset<int>{1, 2, 3, 4, 5}) : (std::multiset<int>{1, 2, 3, 4}));
    EXPECT_EQ(listIds, (std::multiset<int>{6, 7}));
    // The rolled pair's marks; the support's edge at the flange face gets no mark 14; 26 only for a plate below the
    // beam's top.
    std::multiset<int> expected{9, 10, 11, 12, 13, 15, 25};
    if (c["parameters"]["5"].get<double>() > 0) expected.insert(26);
    EXPECT_EQ(marks, expected) << c["id"];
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
        if (mark == 10 || mark == 12) {
          for (const json& p : w["points"]) EXPECT_NEAR(std::fabs(p[1].get<double>()), 150, 1e-9) << mark;
        }
      }
}

TEST(BCPinSampleUndo, OneUndoAfterACreateRemovesThatConnectionWhole) {
  const std::filesystem::path dir = tqtest::processDirectory("tq_bcpin_undo_");
  std::filesystem::create_directories(dir);
  {
    std::ofstream script(dir / "undo.txt");
    script << "set MEASUREMENT 1\npick C1\npick B4\narun Tarnovell1.TarnovellBCPinCreate\ndialog click btnOK\nundo\n";
  }
  ASSERT_EQ(tqtest::runDorvSim(dir, tqtest::sampleFile("bcpin.json"), "undo.txt"), 0);
  std::ifstream in(dir / "model.json");
  const json model = json::parse(in);
  ASSERT_EQ(model["connections"].size(), 1u);
  EXPECT_EQ(model["connections"][0]["id"], 8);
  for (const json& p : model["parts"]) EXPECT_NE(p["owner"], 9);
  for (const json& m : model["members"])
    if (m["alias"] == "B4") { EXPECT_EQ(m["fittedEnd"], m["end"]) << "the beam's end is back where it was"; }
}

}  // namespace bcpin_sample_run
