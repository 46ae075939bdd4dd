// dorv-sim on the beam to column flange sample: Update and Generate of the stored bolted connection, Generate of
// the stored welded one, Copy and the multiple copy give the cleats, bolt groups and welds of their site options,
// with their part indexes in the dump; Create and Modify through the dialog build a fifth connection and weld it.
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

namespace bcf_sample_run {

using json = nlohmann::json;

TEST(BCFSample, UpdateGenerateCopyAndMultipleCopyGiveTheCleatsGroupsAndWeldsOfTheirOptions) {
  auto [model, members, parts] = tqtest::sampleDump("bcf", 5u);
  tqtest::forEachConnection(model, "Tarnovell#TarnovellBCF", [&](const json& c, int id) {
    std::vector<int> indexes;
    for (const json& p : c["parts"])
      if (parts.count(p.get<int>())) indexes.push_back(parts[p.get<int>()]["index"].get<int>());
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3}));

    std::vector<int> lists, welds;
    for (const json& g : model["boltGroups"])
      if (g["owner"] == id) {
        lists.push_back(g["listId"].get<int>());
        // Every bolt lies in the cleats around the beam end at the column flange.
        for (const json& pos : g["positions"]) {
          EXPECT_LE(std::fabs(pos[2].get<double>() - 2000), 235.0);
          EXPECT_GE(pos[0].get<double>(), 150.0 - 1e-9);
        }
      }
    for (const json& w : model["welds"])
      if (w["owner"] == id) welds.push_back(w["index"].get<int>());
    const bool welded = c["parameters"]["4"] == "True";
    if (welded) {
      EXPECT_TRUE(lists.empty());
      EXPECT_EQ(welds, (std::vector<int>{11, 13, 12, 14, 15, 17, 16, 18}));
      // The column welds follow the cleat legs on the flange face and are marked; the beam welds are not.
      for (const json& w : model["welds"]) {
        if (w["owner"] != id) continue;
        const int index = w["index"].get<int>();
        const bool toColumn = index == 11 || index == 12 || index == 15 || index == 16;
        EXPECT_EQ(w["flag"].get<int>(), toColumn ? -1 : 0) << index;
        if (toColumn) {
          EXPECT_EQ(w["creator"], "CreateWeldAlongPoints");
          for (const json& p : w["points"]) EXPECT_NEAR(std::fabs(p[0].get<double>()), 150.0, 1e-6);
        }
      }
    } else {
      EXPECT_EQ(lists, (std::vector<int>{4, 5, 6, 8, 7, 10, 9}));
      EXPECT_TRUE(welds.empty());
      EXPECT_EQ(c["parameters"]["66"], "M16 8.8");
      EXPECT_EQ(c["parameters"]["32"], "M12 8.8");
    }
    // The beam end is cut back to 10 from the flange face.
    const json& beam = members[c["members"][1].get<int>()];
    EXPECT_NEAR(std::fabs(beam["fittedEnd"][0].get<double>()), 160.0, 1e-9);
  });
  // The copy and the multiple copy sit on their own pairs and bolt with the copied connection's bolts.
  EXPECT_EQ(model["connections"][2]["members"], json::array({4, 5}));
  EXPECT_EQ(model["connections"][3]["members"], json::array({6, 7}));
  for (const json& g : model["boltGroups"]) {
    const int list = g["listId"].get<int>();
    EXPECT_EQ(g["definition"], list == 6 ? "M12 8.8" : "M16 8.8");
  }
  // The short column of the multiple copy was lengthened past its beam's upper flange (2150) to the top of the upper
  // flange cleat standing on it (L 80x8), so that it holds every bolt through it.
  EXPECT_NEAR(members[6]["fittedLength"].get<double>(), 2230, 1e-6);
  tqtest::expectMemberHoldsItsBolts(model, members[6], 6);
  EXPECT_NEAR(members[1]["fittedLength"].get<double>(), 4000, 1e-9);
  // The dialog's connection: created on COL5 and B5 with three bolt rows in the beam web, then welded to both.
  const json& created = model["connections"][4];
  EXPECT_EQ(created["members"], json::array({8, 9}));
  EXPECT_EQ(created["parameters"]["27"], 3.0);
  // The third row spreads the rows evenly between the edges the two had (30): a copy of the last spacing would have
  // put the end rows on the cleat's ends.
  EXPECT_EQ(created["parameters"]["25"], "30 30");
  EXPECT_EQ(created["parameters"]["8"], "L 80x8");
  EXPECT_EQ(created["parameters"]["10"], "L 80x8");
}

}  // namespace bcf_sample_run
