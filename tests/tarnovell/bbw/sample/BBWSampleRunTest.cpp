// dorv-sim on the beam to beam web sample: Update, Generate and Copy of the stored connection give cleats against
// both webs and bolts through every part they list.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/SampleRun.h"

namespace bbw_sample_run {

using json = nlohmann::json;

TEST(BBWSample, UpdateGenerateAndCopyGiveCleatsAgainstTheWebsAndBoltsThroughTheParts) {
  const json model = tqtest::runNamedSample("bbw").model;
  ASSERT_EQ(model["connections"].size(), 2u);
  EXPECT_EQ(model["connections"][0]["members"], json::array({1, 2}));
  EXPECT_EQ(model["connections"][1]["members"], json::array({1, 3}));
  std::map<int, json> parts = tqtest::byId(model["parts"]);
  for (const json& c : model["connections"]) {
    int cleats = 0;
    for (const json& id : c["parts"]) {
      if (!parts.count(id.get<int>())) continue;
      const json& p = parts[id.get<int>()];
      ++cleats;
      // The heel line of each cleat lies on the main web face (y ±4.3) and runs up the secondary web.
      EXPECT_NEAR(std::fabs(p["start"][1].get<double>()), 4.3, 1e-9);
      EXPECT_NEAR(std::fabs(p["start"][2].get<double>() - p["end"][2].get<double>()), 200, 1e-9);
    }
    EXPECT_EQ(cleats, 2);
  }
  ASSERT_EQ(model["boltGroups"].size(), 6u);
  for (const json& g : model["boltGroups"]) {
    EXPECT_EQ(g["definition"], "M20 8.8");
    for (const json& pos : g["positions"]) {
      // Within the cleats' height, and (main-web groups) through the main web, (secondary groups) the secondary web.
      EXPECT_LE(std::fabs(pos[2].get<double>()), 100.0);
      if (std::fabs(g["axis"][1].get<double>()) == 1) EXPECT_NEAR(std::fabs(pos[1].get<double>()), 4.3, 1e-9);
      else EXPECT_NEAR(std::fabs(pos[1].get<double>()), 49.3, 1e-9);
    }
  }
}

}  // namespace bbw_sample_run
