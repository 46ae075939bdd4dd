// dorv-sim on the beam to beam web stiffener sample: Update of a stored bolted and of a stored double-sided welded
// connection, Copy of the bolted one and the multiple copy of the welded one give their stiffener plates, plate
// welds and bolt groups with their part indexes in the dump, the welds keeping their weld type.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/OwnedInModel.h"

namespace stif_cle_bbw_sample_run {

using json = nlohmann::json;

TEST(StifCleBBWSample, UpdateCopyAndMultipleCopyGiveTheStiffenersWeldsAndBolts) {
  auto [model, members, parts] = tqtest::sampleDump("stifclebbw", 4u);
  tqtest::forEachConnection(model, "Quistorben#QuistorbenBBW", [&](const json& c, int id) {
    const bool bolted = c["parameters"]["5"] == "True";
    std::vector<int> plateIndexes, weldIndexes, lists;
    std::vector<json> plates;
    for (const json& p : c["parts"])
      if (parts.count(p.get<int>())) {
        plateIndexes.push_back(parts[p.get<int>()]["index"].get<int>());
        plates.push_back(parts[p.get<int>()]);
      }
    for (const json& w : model["welds"])
      if (w["owner"] == id) {
        weldIndexes.push_back(w["index"].get<int>());
        EXPECT_EQ(w["type"], 10);  // the stored weld type of the welds to the main beam
      }
    for (const json& g : model["boltGroups"])
      if (g["owner"] == id) {
        lists.push_back(g["listId"].get<int>());
        EXPECT_EQ(g["definition"], "M16 8.8");
        ASSERT_EQ(g["positions"].size(), 2u);
        // Rows 140 apart, running down, inside the stiffener (373 high about 3000) and the secondary's web.
        const double z0 = g["positions"][0][2].get<double>(), z1 = g["positions"][1][2].get<double>();
        EXPECT_NEAR(z0 - z1, 140, 1e-9);
        for (double z : {z0, z1}) {
          EXPECT_LT(std::fabs(z - 3000), 186.5);
          EXPECT_LT(std::fabs(z - 3000), 150 - 10.7);
        }
      }
    for (const json& p : plates) {
      EXPECT_EQ(p["material"], "S235");
      EXPECT_EQ(p["contour"].size(), 6u);
      EXPECT_NEAR(p["length"].get<double>(), 373, 1e-9);
    }
    if (bolted) {
      EXPECT_EQ(plateIndexes, std::vector<int>{0});
      EXPECT_EQ(weldIndexes, std::vector<int>{3});
      EXPECT_EQ(lists, std::vector<int>{1});
      EXPECT_EQ(c["parameters"]["25"], "M16 8.8");
    } else {
      EXPECT_EQ(plateIndexes, (std::vector<int>{0, 9}));
      EXPECT_EQ(weldIndexes, (std::vector<int>{3, 12, 2}));
      EXPECT_TRUE(lists.empty());
      EXPECT_EQ(c["parameters"]["25"], "");
    }
  });
  // The copy and the multiple copy sit on their own pairs.
  EXPECT_EQ(model["connections"][2]["members"], json::array({4, 5}));
  EXPECT_EQ(model["connections"][3]["members"], json::array({6, 7}));
  // No temporary line or region is left in the drawing.
  EXPECT_FALSE(model.contains("drawingEntities"));
  // The bolted secondaries carry the holes of their bolt groups.
  EXPECT_EQ(members[2]["holes"].size(), 1u);
  EXPECT_EQ(members[5]["holes"].size(), 1u);
}

}  // namespace stif_cle_bbw_sample_run
