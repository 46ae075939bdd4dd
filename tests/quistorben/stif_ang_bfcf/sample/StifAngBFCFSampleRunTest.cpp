// dorv-sim on the top-and-seat angle sample: Update, Copy and multiple copy of the stored connection (onto a square
// tube), each leaving a finished record with its two angles along the beam, the column and beam bolt groups with
// their part indexes, the rows at the entered distances from the backs of the legs.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/support/OwnedInModel.h"

namespace stif_ang_bfcf_sample_run {

using json = nlohmann::json;

TEST(StifAngBFCFSample, UpdateCopyAndMultipleCopyBuildBothAnglesWithTheirBolts) {
  const tqtest::SampleRun run = tqtest::runNamedSample("stif_ang_bfcf");
  EXPECT_NE(run.transcript.find("[result] state 1 connection 7"), std::string::npos);

  // The stored one on [C1, B1], its copy on [C1, B2], the multiple copy on [C2, T1].
  std::map<int, tqtest::Owned> members = tqtest::ownedByConnection(run.model, "Quistorben#ConStifAngBFCF", 30);
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(members[7].members, (std::vector<int>{1, 3}));

  for (const json& p : run.model["parts"]) {
    // Heel on the inner face of the column flange (131 off the column axis), the angle along the beam from the gap
    // off the column web (41.5) for its length 288.
    const double x = p["start"][0].get<double>();
    EXPECT_NEAR(std::fmod(x, 1000.0), 131.0, 1e-6);
    const double y1 = std::fabs(p["start"][1].get<double>()), y2 = std::fabs(p["end"][1].get<double>());
    EXPECT_NEAR(std::min(y1, y2), 41.5, 1e-6);
    EXPECT_NEAR(std::max(y1, y2), 329.5, 1e-6);
  }
  for (const json& b : run.model["boltGroups"]) {
    const int owner = b["owner"].get<int>();
    const int index = b["listId"].get<int>();
    // Column groups: one bolt through the angle and the column, 40 from the heel; beam groups: two through the
    // angle and the beam.
    const std::vector<int> parts = b["parts"].get<std::vector<int>>();
    ASSERT_EQ(parts.size(), 2u);
    ASSERT_EQ(members[owner].members.size(), 2u) << owner;
    EXPECT_EQ(parts[1], members[owner].members[index >= 4 ? 0 : 1]);
    EXPECT_EQ(b["count"].get<int>(), index >= 4 ? 1 : 2);
    if (index >= 4) {
      const double along = std::fabs(b["positions"][0][1].get<double>());
      EXPECT_NEAR(along, 41.5 + 40, 1e-6);
    } else {
      EXPECT_NEAR(std::fmod(b["positions"][0][0].get<double>(), 1000.0), 131.0 - 40, 1e-6);
    }
  }
  for (const auto& [owner, m] : members) {
    SCOPED_TRACE(owner);
    EXPECT_EQ(tqtest::fieldOf(m.parts, "index"), (std::vector<int>{0, 1}));
    EXPECT_EQ(tqtest::fieldOf(m.boltGroups, "listId"), (std::vector<int>{4, 5, 2, 3}));
  }
}

}  // namespace stif_ang_bfcf_sample_run
