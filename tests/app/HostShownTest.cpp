// What a user at the host sees, as a script sees it: the drill record of a mounting hole in the dump, the host's own
// transcript lines, and the scene's stored dimension snapshot, restricted catalogue and cleat-size answer.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/SampleRun.h"

namespace {

using json = nlohmann::json;

json readJson(const std::string& path) {
  std::ifstream in(path);
  return json::parse(in);
}

void writeJson(const std::filesystem::path& file, const json& j) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << j.dump(2);
}

// The holes of a member that no bolt group drilled.
json ownHoles(const json& model, int id) {
  json out = json::array();
  for (const json& m : model["members"])
    if (m["id"] == id)
      for (const json& h : m["holes"])
        if (!h.contains("boltGroup")) out.push_back(h);
  return out;
}

// The top-and-seat sample with the lower angle off: the multiple copy onto the tube T1 (member 5) drills a mounting
// hole next to the bolts, slotted when the hole is longer than its diameter; its depth is the tube's wall.
TEST(HostShown, MountingHoleGivesItsDrillRecord) {
  const struct {
    const char* name;
    int holeLength;
    bool slotted;
  } cases[] = {{"Slotted", 30, true}, {"Round", 18, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto dir = tqtest::testDirectory("hostshown-") / c.name;
    json scene = readJson(tqtest::sampleFile("stif_ang_bfcf.json"));
    scene["connections"][0]["parameters"]["3"] = "False";
    scene["connections"][0]["parameters"]["29"] = c.holeLength;
    writeJson(dir / "scene.json", scene);
    const auto run = tqtest::runSample(dir, "scene.json", tqtest::sampleFile("stif_ang_bfcf.txt"));
    const json holes = ownHoles(run.model, 5);
    ASSERT_EQ(holes.size(), 1u) << run.model["members"][4].dump();
    const json& h = holes[0];
    EXPECT_EQ(h["diameter"], 18.0);
    EXPECT_EQ(h["depth"], 6.0);
    ASSERT_TRUE(h["origin"].is_array() && h["origin"].size() == 3) << h.dump();
    EXPECT_EQ(h["normal"].size(), 3u);
    EXPECT_EQ(h["direction"].size(), 3u);
    if (c.slotted)
      EXPECT_EQ(h["slot"], json::array({12.0, 0.0}));
    else
      EXPECT_FALSE(h.contains("slot")) << h.dump();
    // The hole is the connection's: its owner is the connection the multiple copy built.
    EXPECT_GT(h["owner"].get<int>(), 5);
  }
}

// A dialog-less command tells its undo mark, the busy pointer and its End, each where it was called.
TEST(HostShown, DialogLessCommandShowsItsHostCalls) {
  const auto dir = tqtest::testDirectory("hostshown-");
  const auto run = tqtest::runSample(dir, tqtest::sampleFile("bbw.json"), tqtest::sampleFile("bbw.txt"));
  EXPECT_NE(run.transcript.find("[run Tarnovell1.TarnovellBBWUpdate]\n[undomark start]\n[pointer 11]\n[pointer 0]\n"
                                "[undomark end]\n[end]\n[result] state 1"),
            std::string::npos)
      << run.transcript;
}

// A stored connection's snapshot is in the model as the scene gave it, before any command ran.
TEST(HostShown, StoredSnapshotIsKept) {
  const auto dir = tqtest::testDirectory("hostshown-");
  json scene = readJson(tqtest::sampleFile("bbw.json"));
  scene["connections"][0]["dimensionSnapshot"] = json::array({400, 300, 12.5});
  writeJson(dir / "scene.json", scene);
  std::ofstream(dir / "script.txt") << "dump\n";
  const auto run = tqtest::runSample(dir, "scene.json", "script.txt");
  bool found = false;
  for (const json& c : run.model["connections"])
    if (c.contains("dimensionSnapshot")) {
      EXPECT_EQ(c["dimensionSnapshot"], json::array({400.0, 300.0, 12.5}));
      found = true;
    }
  EXPECT_TRUE(found) << run.model["connections"].dump();
}

// The solver refuses the cleat sizes on the curved pair: the copy onto it builds nothing and says so.
TEST(HostShown, SolverCleatSizeRefusalStopsTheCurvedCopy) {
  const struct {
    const char* name;
    bool fits;
  } cases[] = {{"Fits", true}, {"Refused", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto dir = tqtest::testDirectory("hostshown-") / c.name;
    json scene = readJson(tqtest::sampleFile("bcw.json"));
    for (json& s : scene["solvers"]) s["cleatSizeFits"] = c.fits;
    writeJson(dir / "scene.json", scene);
    std::ofstream(dir / "script.txt") << "connection 12 members COL6 B6\nrun Tarnovell1.TarnovellBCWCopy\n";
    const auto run = tqtest::runSample(dir, "scene.json", "script.txt");
    EXPECT_EQ(run.transcript.find("Incorrect data") == std::string::npos, c.fits) << run.transcript;
    EXPECT_EQ(run.model["parts"].empty(), !c.fits) << run.transcript;
  }
}

// A catalogue without angle sections, nor the flats bent into cleats: the dialog finds no cleat section to offer.
TEST(HostShown, CatalogueWithoutAnglesLeavesTheCleatListEmpty) {
  const auto dir = tqtest::testDirectory("hostshown-");
  json scene = readJson(tqtest::sampleFile("frame.json"));
  scene["catalogue"] = {{"without", {"angle", "flat"}}};
  writeJson(dir / "scene.json", scene);
  std::ofstream(dir / "script.txt") << "pick MB\npick S1\narun Tarnovell1.TarnovellBBWCreate\n";
  const auto run = tqtest::runSample(dir, "scene.json", "script.txt");
  EXPECT_NE(run.transcript.find("no Angle profile in pool"), std::string::npos) << run.transcript;
  EXPECT_TRUE(run.model["parts"].empty());
}

}  // namespace
