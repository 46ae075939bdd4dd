// dorv-sim on the two-sided beam to beam web sample: Update, Generate, Copy and MCopy give records with the main and
// both secondary beams, four cleats against the webs and four bolt groups through every part they list; Create and
// Modify through the dialog give a record whose values are the dialog's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>
#include <algorithm>

#include "tests/support/SampleRun.h"

namespace bbw2_sample_run {

using json = nlohmann::json;

TEST(BBW2Sample, UpdateGenerateCopyAndMultipleCopyBuildFourCleatsAndFourGroupsPerRecord) {
  const json model = tqtest::runNamedSample("bbw2").model;
  // The stored one, the copy, the multiple copy and the one the dialog made, each on a triple of its own.
  ASSERT_EQ(model["connections"].size(), 4u);
  EXPECT_EQ(model["connections"][0]["members"], json::array({1, 2, 3}));
  EXPECT_EQ(model["connections"][1]["members"], json::array({4, 5, 6}));
  EXPECT_EQ(model["connections"][2]["members"], json::array({10, 11, 12}));
  std::map<int, json> parts = tqtest::byId(model["parts"]);
  std::map<int, json> groups = tqtest::byId(model["boltGroups"]);
  for (int i = 0; i < 3; ++i) {
    const json& c = model["connections"][i];
    EXPECT_EQ(c["name"], "C_TEST");
    EXPECT_EQ(c["typeKey"], "Tarnovell#TarnovellBBW2");
    const double level = c["members"][0] == 1 ? 0.0 : c["members"][0] == 4 ? 3000.0 : 9000.0;
    int cleats = 0, bolts = 0;
    for (const json& id : c["parts"]) {
      if (parts.count(id.get<int>())) {
        const json& p = parts[id.get<int>()];
        ++cleats;
        // Each cleat's heel runs up a secondary web face (x 3000 ± 3.55) on a main web face (y ±4.3), 200 long,
        // centred on the level.
        EXPECT_NEAR(std::fabs(p["start"][0].get<double>() - 3000), 3.55, 1e-4);
        EXPECT_NEAR(std::fabs(p["start"][1].get<double>()), 4.3, 1e-9);
        EXPECT_NEAR((p["start"][2].get<double>() + p["end"][2].get<double>()) / 2, level, 1e-9);
      }
      if (groups.count(id.get<int>())) {
        const json& g = groups[id.get<int>()];
        ++bolts;
        EXPECT_EQ(g["definition"], "M20 8.8");
        EXPECT_EQ(g["parts"].size(), 3u);
        for (const json& pos : g["positions"]) {
          EXPECT_LE(std::fabs(pos[2].get<double>() - level), 100.0);
          // Main-web groups through the main web, secondary groups through their secondary web.
          if (std::fabs(g["axis"][1].get<double>()) == 1) EXPECT_NEAR(std::fabs(pos[1].get<double>()), 4.3, 1e-9);
          else EXPECT_NEAR(std::fabs(pos[0].get<double>() - 3000), 3.55, 1e-4);
        }
      }
    }
    EXPECT_EQ(cleats, 4);
    EXPECT_EQ(bolts, 4);
  }
}

// Created through the dialog on the third triple (heavier angles 200 long, three rows on the first beam), then
// modified through it: welded to the main beam, the first beam's cleats 20 higher.
TEST(BBW2Sample, CreateAndModifyThroughTheDialogBuildWhatTheDialogShows) {
  const json model = tqtest::runNamedSample("bbw2").model;
  ASSERT_EQ(model["connections"].size(), 4u);
  const json& c = model["connections"][3];
  EXPECT_EQ(c["typeKey"], "Tarnovell#TarnovellBBW2");
  EXPECT_EQ(c["members"], json::array({7, 8, 9}));
  std::map<int, json> parts = tqtest::byId(model["parts"]);
  std::map<int, json> groups = tqtest::byId(model["boltGroups"]);
  std::map<int, json> welds = tqtest::byId(model["welds"]);
  int cleats = 0, welded = 0;
  std::vector<size_t> boltCounts;
  for (const json& id : c["parts"]) {
    const int i = id.get<int>();
    if (parts.count(i)) {
      const json& p = parts[i];
      ++cleats;
      EXPECT_EQ(p["section"], "L 90x9");
      const double lo = std::min(p["start"][2].get<double>(), p["end"][2].get<double>());
      const double hi = std::max(p["start"][2].get<double>(), p["end"][2].get<double>());
      EXPECT_NEAR(hi - lo, 200.0, 1e-9);
      // The first beam's cleats (on the −Y side) moved up by the axis offset 20.
      const double centre = p["start"][1].get<double>() < 0 ? 6020.0 : 6000.0;
      EXPECT_NEAR((hi + lo) / 2, centre, 1e-9);
    }
    if (groups.count(i)) boltCounts.push_back(groups[i]["positions"].size());
    if (welds.count(i)) ++welded;
  }
  EXPECT_EQ(cleats, 4);
  // Welded to the main beam: only the secondary beams' groups stay, the first with three rows. One column each: on
  // the L 90x9's leg, flat from 20 on (thickness 9, root 11), two columns a quarter of the leg from the heel would cut
  // their 22 holes into the root.
  std::sort(boltCounts.begin(), boltCounts.end());
  EXPECT_EQ(boltCounts, (std::vector<size_t>{2, 3}));
  EXPECT_EQ(welded, 4);
  // The dialog's values are stored with the record and saved as the type's defaults.
  EXPECT_TRUE(model["typeDefaults"].contains("Tarnovell#TarnovellBBW2"));
}

}  // namespace bbw2_sample_run
