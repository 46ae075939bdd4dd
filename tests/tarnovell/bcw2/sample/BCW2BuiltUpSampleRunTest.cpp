// dorv-sim on the two-sided beam to column web sample of members built from plates: Update, Generate, Copy (copy
// new) and multiple copy serve welded columns and beams through the plates the beams meet.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/SampleRun.h"

namespace bcw2_built_up_sample_run {

using json = nlohmann::json;

using BuiltUpRun = tqtest::SampleRun;

BuiltUpRun runBuiltUpSample() {
  return tqtest::runSample(tqtest::testDirectory("tq_bcw2_builtup_sample_"), tqtest::sampleFile("bcw2-builtup.json"),
                           tqtest::sampleFile("bcw2-builtup.txt"));
}

std::map<std::string, json> membersByAlias(const json& model) {
  std::map<std::string, json> out;
  for (const json& m : model["members"]) out[m["alias"].get<std::string>()] = m;
  return out;
}

// The record on that column (by its member id); null when there is none.
json recordOn(const json& model, int column) {
  for (const json& c : model["connections"])
    if (c["members"][0] == column) return c;
  return json();
}

TEST(BCW2BuiltUpSample, EveryCommandServesTheMembersBuiltFromPlates) {
  const BuiltUpRun run = runBuiltUpSample();
  EXPECT_EQ(run.transcript.find("Selected profiles does not meet criteria"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("[result] state 1 connection 16"), std::string::npos);
  EXPECT_NE(run.transcript.find("[result] state 1 connection 17"), std::string::npos);
  auto members = membersByAlias(run.model);
  // The members built from plates are listed with the members, their records not with the connections.
  ASSERT_TRUE(members["WC1"].contains("builtUp"));
  EXPECT_EQ(members["WC1"]["builtUp"]["plates"].size(), 3u);
  ASSERT_EQ(run.model["connections"].size(), 5u);
  const std::vector<std::array<const char*, 3>> rows = {
      {"WC1", "B1", "B2"}, {"WC2", "WB3", "WB4"}, {"WC3", "B5", "B6"}, {"WC4", "WB7", "WB8"}, {"WC5", "WB9", "WB10"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row[0]);
    const json c = recordOn(run.model, members[row[0]]["id"].get<int>());
    ASSERT_FALSE(c.is_null());
    EXPECT_EQ(c["typeKey"], "Tarnovell#TarnovellBCW2");
    EXPECT_TRUE(c["finished"].get<bool>());
    EXPECT_EQ(c["mark"], 2);
    EXPECT_EQ(c["parameters"].size(), 159u);
    EXPECT_EQ(c["members"], json::array({members[row[0]]["id"], members[row[1]]["id"], members[row[2]]["id"]}));
    EXPECT_NEAR(c["origin"][1].get<double>(), 0, 1e-9);
    EXPECT_NEAR(c["origin"][2].get<double>(), 3000, 1e-9);
  }
}

TEST(BCW2BuiltUpSample, RolledBeamsMeetTheWebPlateAndBoltsGoThroughIt) {
  const BuiltUpRun run = runBuiltUpSample();
  auto members = membersByAlias(run.model);
  for (const char* column : {"WC1", "WC3"}) {
    SCOPED_TRACE(column);
    const json c = recordOn(run.model, members[column]["id"].get<int>());
    const int first = c["members"][1].get<int>(), second = c["members"][2].get<int>();
    // The web plate is 11 thick: each rolled beam stops 2 mm off its face.
    for (const json& m : run.model["members"]) {
      if (m["id"] == first) { EXPECT_NEAR(m["fittedEnd"][1].get<double>(), -7.5, 1e-9); }
      if (m["id"] == second) { EXPECT_NEAR(m["fittedStart"][1].get<double>(), 7.5, 1e-9); }
    }
    // The column groups through the flange and side cleats go through the column's web plate, not its record.
    const json web = members[column]["builtUp"]["plates"][1];
    int throughWeb = 0;
    for (const json& b : run.model["boltGroups"])
      if (b["owner"] == c["id"] && b["listId"].get<int>() >= 15) {
        EXPECT_EQ(b["parts"][1], web) << b["listId"];
        ++throughWeb;
      }
    EXPECT_EQ(throughWeb, 4);
  }
}

TEST(BCW2BuiltUpSample, BeamsOfPlatesAreFittedAsMembersAndTheirPlatesCutAndBolted) {
  const BuiltUpRun run = runBuiltUpSample();
  auto members = membersByAlias(run.model);
  std::map<int, json> parts;
  for (const json& p : run.model["parts"]) parts[p["id"].get<int>()] = p;
  for (const char* beam : {"WB3", "WB4", "WB7", "WB8"}) {
    SCOPED_TRACE(beam);
    const json& m = members[beam];
    const json c = recordOn(run.model, members[std::string(beam) < "WB5" ? "WC2" : "WC4"]["id"].get<int>());
    // The member is fitted by the record at the plane through the connection's centre, on the column web.
    ASSERT_TRUE(m.contains("machinings"));
    EXPECT_EQ(m["machinings"][0]["owner"], c["id"]);
    const bool first = m["start"][1].get<double>() < 0;
    EXPECT_NEAR(m[first ? "fittedEnd" : "fittedStart"][1].get<double>(), 0, 1e-9);
    // Each of its plates is cut around the column by the record; its web plate takes the web cleats' bolts.
    for (const json& id : m["builtUp"]["plates"]) {
      const json& p = parts[id.get<int>()];
      ASSERT_TRUE(p.contains("machinings")) << id;
      EXPECT_EQ(p["machinings"][0]["operation"], "CutPlateByContour");
      EXPECT_EQ(p["machinings"][0]["owner"], c["id"]);
    }
    const json web = m["builtUp"]["plates"][2];
    bool bolted = false;
    for (const json& b : run.model["boltGroups"])
      if (b["owner"] == c["id"] && b["listId"] == (first ? 9 : 10)) bolted = b["parts"][1] == web;
    EXPECT_TRUE(bolted);
  }
}

TEST(BCW2BuiltUpSample, UndoTakesAGenerationOnMembersOfPlatesBackWhole) {
  const std::filesystem::path dir = tqtest::processDirectory("tq_bcw2_builtup_sample_undo_");
  std::filesystem::create_directories(dir);
  {
    std::ofstream script(dir / "undo.txt");
    script << "set MEASUREMENT 1\ndump before.json\nconnection 17 members WC2 WB3 WB4\n"
              "run Tarnovell1.TarnovellBCW2Generate\ndump generated.json\nundo\ndump after.json\n";
  }
  ASSERT_EQ(tqtest::runDorvSim(dir, tqtest::sampleFile("bcw2-builtup.json"), "undo.txt"), 0);
  auto read = [&](const char* name) { return tqtest::readText(dir / name); };
  // The generation built the connection's cleats; the undo leaves the model exactly as it was.
  const json generated = json::parse(read("generated.json"));
  int cleats = 0;
  for (const json& p : generated["parts"]) cleats += p["owner"] == 17 ? 1 : 0;
  EXPECT_EQ(cleats, 4);
  EXPECT_EQ(read("after.json"), read("before.json"));
}

TEST(BCW2BuiltUpSample, CleatsWeldedToTheColumnAreWeldedToItsWebPlate) {
  const BuiltUpRun run = runBuiltUpSample();
  auto members = membersByAlias(run.model);
  const json c = recordOn(run.model, members["WC5"]["id"].get<int>());
  ASSERT_FALSE(c.is_null());
  const json web = members["WC5"]["builtUp"]["plates"][1];
  std::vector<int> cleats;
  for (const json& p : run.model["parts"])
    if (p["owner"] == c["id"]) cleats.push_back(p["id"].get<int>());
  EXPECT_EQ(cleats.size(), 8u);
  int welds = 0;
  for (const json& w : run.model["welds"])
    if (w["owner"] == c["id"]) {
      EXPECT_EQ(w["parts"][1], web);
      ++welds;
    }
  EXPECT_EQ(welds, 8);
  // Bolted to the beams: through the welded beams' web and flange plates.
  std::set<int> beamPlates;
  for (const char* beam : {"WB9", "WB10"})
    for (const json& id : members[beam]["builtUp"]["plates"]) beamPlates.insert(id.get<int>());
  int bolted = 0;
  for (const json& b : run.model["boltGroups"])
    if (b["owner"] == c["id"]) {
      EXPECT_EQ(beamPlates.count(b["parts"][1].get<int>()), 1u) << b["listId"];
      ++bolted;
    }
  EXPECT_EQ(bolted, 6);
}

// The beams of plates on WC5 stand in the upper part of their column. Each flange cleat's group on the beam takes the
// flange plate the cleat lies on: the top cleat's the upper one, the bottom cleat's the lower one, so every bolt of a
// flange group stands at the plate it lists.
TEST(BCW2BuiltUpSample, FlangeCleatsOfBeamsOfPlatesAreBoltedToTheirOwnFlangePlate) {
  const BuiltUpRun run = runBuiltUpSample();
  auto members = membersByAlias(run.model);
  const json c = recordOn(run.model, members["WC5"]["id"].get<int>());
  ASSERT_FALSE(c.is_null());
  // The level of each flange plate (0 the lower, 1 the upper) of both beams.
  std::map<int, double> flangeLevel;
  for (const char* beam : {"WB9", "WB10"}) {
    const json& plates = members[beam]["builtUp"]["plates"];
    flangeLevel[plates[0].get<int>()] = 3000 - 150;
    flangeLevel[plates[1].get<int>()] = 3000 + 150;
  }
  int flangeGroups = 0;
  for (const json& b : run.model["boltGroups"]) {
    if (b["owner"] != c["id"] || !flangeLevel.count(b["parts"][1].get<int>())) continue;
    ++flangeGroups;
    const double plate = flangeLevel[b["parts"][1].get<int>()];
    for (const json& pos : b["positions"])
      EXPECT_LT(std::fabs(pos[2].get<double>() - plate), 20.0) << "group " << b["id"] << " at z " << pos[2];
  }
  EXPECT_EQ(flangeGroups, 4);
}

}  // namespace bcw2_built_up_sample_run
