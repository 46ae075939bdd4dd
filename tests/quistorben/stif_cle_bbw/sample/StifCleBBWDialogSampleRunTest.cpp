// dorv-sim on the beam to beam web stiffener dialog script: Create through the dialog (rows, spacing and the web gap
// edited, Apply, OK) gives the stiffener plate, the bolt group through it and the secondary web and the weld to the
// main beam; Modify rebuilds it welded; Update, Copy and the multiple copy follow on their own pairs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/OwnedInModel.h"

namespace stif_cle_bbw_dialog_sample_run {

using json = nlohmann::json;

using tqtest::firstDump;
using tqtest::SampleRun;

TEST(StifCleBBWDialogSample, CreateModifyUpdateCopyAndMultipleCopyThroughTheDialog) {
  const SampleRun run = tqtest::runSampleVariant("stifclebbw", "dialog");
  const std::string& t = run.transcript;
  EXPECT_EQ(t.find("[failed]"), std::string::npos) << t;
  EXPECT_NE(t.find("[dialog frmQuistorbenBBW modeless]"), std::string::npos);
  EXPECT_NE(t.find("txtGap3 TextBox \"10\""), std::string::npos) << "the web gap follows into its fit twin";
  EXPECT_NE(t.find("txtRowEdgeT TextBox \"48.5\""), std::string::npos) << "(277 - 90 - 90) / 2";
  EXPECT_NE(t.find("Generation of connection"), std::string::npos);

  // After the Create: one bolted connection on M4/B5 with its plate, bolts and weld.
  const json created = firstDump(t);
  json conn;
  for (const json& c : created["connections"])
    if (c["members"] == json::array({8, 9})) conn = c;
  ASSERT_FALSE(conn.is_null());
  EXPECT_EQ(conn["parameters"]["5"], "True");
  EXPECT_EQ(conn["parameters"]["19"], "90 90");
  EXPECT_EQ(conn["parameters"]["10"], 10);
  const int id = conn["id"].get<int>();
  int plates = 0, bolts = 0, welds = 0;
  for (const json& p : created["parts"]) plates += p["owner"] == id ? 1 : 0;
  for (const json& g : created["boltGroups"])
    if (g["owner"] == id) {
      ++bolts;
      EXPECT_EQ(g["count"], 3);
      EXPECT_EQ(g["parts"].size(), 2u);
      EXPECT_EQ(g["parts"][1], 9) << "through the secondary beam";
    }
  for (const json& w : created["welds"])
    if (w["owner"] == id) {
      ++welds;
      EXPECT_EQ(w["parts"][1], 8) << "to the main beam";
    }
  EXPECT_EQ(plates, 1);
  EXPECT_EQ(bolts, 1);
  EXPECT_GE(welds, 1);

  // At the end: rebuilt welded, updated, copied onto M2/B3 and M3/B4, no bolts left.
  const json& model = run.model;
  int welded = 0;
  for (const json& c : model["connections"]) {
    if (c["parts"].empty()) continue;  // the stored connections the script does not touch
    EXPECT_EQ(c["parameters"]["4"], "True");
    EXPECT_TRUE(c["finished"].get<bool>());
    ++welded;
  }
  EXPECT_EQ(welded, 3);
  EXPECT_TRUE(model["boltGroups"].empty());
}

}  // namespace stif_cle_bbw_dialog_sample_run
