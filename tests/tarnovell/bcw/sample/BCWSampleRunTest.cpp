// dorv-sim on the beam to column web sample: Update and Generate of the stored bolted connection, Generate of the
// stored welded one, Copy and the multiple copy give the cleats, bolt groups and welds of their site options, with
// their part indexes in the dump; a Copy onto a curved pair folds its cleats where the solver places them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/SampleRun.h"

namespace bcw_sample_run {

using json = nlohmann::json;

TEST(BCWSample, UpdateGenerateCopyAndMultipleCopyGiveTheCleatsGroupsAndWeldsOfTheirOptions) {
  auto [model, members, parts] = tqtest::sampleDump("bcw", 6u);
  tqtest::forEachConnection(model, "Tarnovell#TarnovellBCW", [&](const json& c, int id) {
    if (c["members"] == json::array({8, 9})) return;  // the dialog's connection, below
    std::vector<int> indexes;
    for (const json& p : c["parts"])
      if (parts.count(p.get<int>())) indexes.push_back(parts[p.get<int>()]["index"].get<int>());
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 9, 10}));

    std::vector<int> lists, welds;
    for (const json& g : model["boltGroups"])
      if (g["owner"] == id) {
        lists.push_back(g["listId"].get<int>());
        EXPECT_EQ(g["definition"], "M16 8.8");
        // Every bolt lies on the column web face or in the beam: within the cleats around the beam.
        for (const json& pos : g["positions"]) EXPECT_LE(std::fabs(pos[2].get<double>() - 2000), 235.0);
      }
    for (const json& w : model["welds"])
      if (w["owner"] == id) welds.push_back(w["index"].get<int>());
    const bool welded = c["members"][1].get<int>() == 3;
    if (welded) {
      EXPECT_TRUE(lists.empty());
      EXPECT_EQ(welds, (std::vector<int>{15, 16, 17, 18, 5, 6, 7, 8}));
      // The column welds follow the trial weld's way around the contact on the column web, although the beam
      // meets the column away from its mid-length.
      for (const json& w : model["welds"]) {
        const int index = w["index"].get<int>();
        if (w["owner"] == id && (index == 5 || index == 7 || index == 15 || index == 17)) {
          EXPECT_EQ(w["creator"], "CreateWeldAlongPoints") << index;
          // On the web face the cleats lie against (B2 comes from +y).
          for (const json& p : w["points"]) EXPECT_NEAR(p[1].get<double>(), 5.5, 1e-9) << index;
        }
      }
    } else {
      EXPECT_EQ(lists, (std::vector<int>{11, 12, 13, 14, 2, 3, 4}));
      EXPECT_TRUE(welds.empty());
    }
  });
  // The copy and the multiple copy sit on their own pairs.
  EXPECT_EQ(model["connections"][2]["members"], json::array({4, 5}));
  EXPECT_EQ(model["connections"][3]["members"], json::array({6, 7}));
  // The short column of the multiple copy was lengthened past its beam's upper flange (2150) to the top of the upper
  // flange cleat standing on it (L 80x8), so that it holds every bolt through it.
  EXPECT_NEAR(members[6]["fittedLength"].get<double>(), 2230, 1e-9);
  tqtest::expectMemberHoldsItsBolts(model, members[6], 6);
  EXPECT_NEAR(members[1]["fittedLength"].get<double>(), 4000, 1e-9);
}

// Create and Modify through the dialog: the cleat length and the row spun up reach the stored parameters; after
// Modify (welded to both) the left web cleat and the lower flange cleat are welded and no bolt group is left.
TEST(BCWSample, CreateAndModifyRunThroughTheDialog) {
  const json model = tqtest::runNamedSample("bcw").model;
  ASSERT_EQ(model["connections"].size(), 6u);
  const json& c = model["connections"][4];
  EXPECT_EQ(c["typeKey"], "Tarnovell#TarnovellBCW");
  EXPECT_EQ(c["members"], json::array({8, 9}));
  EXPECT_TRUE(c["finished"].get<bool>());
  const json& p = c["parameters"];
  EXPECT_EQ(p["4"], "True");
  EXPECT_EQ(p["6"], "L 80x8");
  EXPECT_EQ(p["7"], 180.0);
  EXPECT_EQ(p["24"], "60 60");
  EXPECT_EQ(p["26"], 3.0);
  EXPECT_EQ(p["23"], 30.0);
  EXPECT_EQ(p["25"], 30.0);
  EXPECT_EQ(p["51"], "True");
  std::map<int, int> index;
  for (const json& part : model["parts"]) index[part["id"].get<int>()] = part["index"].get<int>();
  std::vector<int> indexes, welds;
  for (const json& id : c["parts"])
    if (index.count(id.get<int>())) indexes.push_back(index[id.get<int>()]);
  for (const json& w : model["welds"])
    if (w["owner"] == c["id"]) welds.push_back(w["index"].get<int>());
  for (const json& g : model["boltGroups"]) EXPECT_NE(g["owner"], c["id"]);
  EXPECT_EQ(indexes, (std::vector<int>{0, 10}));
  EXPECT_EQ(welds, (std::vector<int>{17, 18, 5, 6}));
  // The column welds of the lower flange cleat and the web cleat follow the trial way on the column's web face.
  for (const json& w : model["welds"]) {
    const int index = w["index"].get<int>();
    if (w["owner"] != c["id"] || (index != 17 && index != 5)) continue;
    EXPECT_EQ(w["creator"], "CreateWeldAlongPoints") << index;
    for (const json& p : w["points"]) EXPECT_NEAR(p[1].get<double>(), -5.5, 1e-9) << index;
  }
}

// The copy onto the curved pair (the solver's answers come with the scene): four cleats folded from plate where the
// solver places them, the web cleats either side of the beam web, the flange cleats below and above the beam; the
// straight pairs' cleats are rolled angles.
TEST(BCWSample, CopyOntoACurvedPairFoldsTheCleatsWhereTheSolverPlacesThem) {
  const json model = tqtest::runNamedSample("bcw").model;
  ASSERT_EQ(model["connections"].size(), 6u);
  const json& c = model["connections"][5];
  EXPECT_EQ(c["members"], json::array({10, 11}));
  EXPECT_TRUE(c["finished"].get<bool>());
  std::map<int, json> byIndex;
  for (const json& part : model["parts"]) {
    if (part["owner"] == c["id"]) byIndex[part["index"].get<int>()] = part;
    else if (part["owner"] == model["connections"][0]["id"]) { EXPECT_EQ(part["kind"], "profile"); }
  }
  ASSERT_EQ(byIndex.size(), 4u);
  for (const auto& [index, part] : byIndex) EXPECT_EQ(part["kind"], "bentPlate") << index;
  EXPECT_LT(byIndex[0]["start"][0].get<double>(), 24000);
  EXPECT_GT(byIndex[1]["start"][0].get<double>(), 24000);
  EXPECT_GT(byIndex[9]["start"][2].get<double>(), 2000);
  EXPECT_LT(byIndex[10]["start"][2].get<double>(), 2000);
  // The web cleats are folds in place of the L 80x8 cleats 160 long: as wide as those are long, with their legs.
  // The leg on the column lies in the room between the beam's web and COL6's flanges (inner faces at x ±131).
  for (int index : {0, 1}) {
    SCOPED_TRACE(index);
    const json& fold = byIndex[index];
    EXPECT_EQ(fold["width"], 160.0);
    for (const json& leg : fold["legs"]) EXPECT_EQ(leg["length"], 80.0);
    for (const json& p : fold["legs"][1]["freeEdge"]) EXPECT_LE(std::fabs(p[0].get<double>() - 24000), 131.0);
  }
}

}  // namespace bcw_sample_run
