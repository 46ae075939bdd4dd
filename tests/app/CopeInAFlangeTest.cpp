// StifCleBBW sets stored with cope depths that end inside the secondary beam's flanges: Gap 2 = Gap 4 = 47, what the
// dialog proposed before it rounded the least depth that clears the IPE 300's flanges (47.2) up, and 47.5, which the
// fit takes as 48. The cope takes such a flange off whole, so Update, Copy and the multiple copy build them, bolted
// and welded, with the bolts where the stored values put them, and the model holds together (tests/support/
// ModelCheck.h). Modify + OK without an edit on such a set is OkWithoutEditTest.cpp's.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "app/DorvSim.h"
#include "tests/support/BuiltConnection.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/SampleRun.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace cope_in_a_flange {

using nlohmann::json;

struct Case {
  std::string name;
  double gap;          // Gap 2 and Gap 4 of both stored connections
  std::string script;  // the command, on the sample scene
  int32_t built;       // the connection whose parts it builds (a copy's new one is the next id)
  bool bolted;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The sample's stored connections: 10 bolted on M1/B1, 11 welded on M1/B2; the free pairs M2/B3 and M3/B4. The scene
// holds 9 members and 2 connections, so a copy's connection is 12.
const std::string kUpdateBolted = "connection 10 members M1 B1\nrun Quistorben1.QuistorbenBBWUpdate";
const std::string kUpdateWelded = "connection 11 members M1 B2\nrun Quistorben1.QuistorbenBBWUpdate";
const std::string kCopyBolted = "connection 10 members M2 B3\nrun Quistorben1.QuistorbenBBWCopy";
const std::string kMCopyBolted = "connection 10 copy-to M2 B3\nrun Quistorben1.QuistorbenBBWMCopy";
const std::string kMCopyWelded = "connection 11 copy-to M3 B4\nrun Quistorben1.QuistorbenBBWMCopy";

const Case kCases[] = {
    {"Update47Bolted", 47, kUpdateBolted, 10, true},   {"Update47Welded", 47, kUpdateWelded, 11, false},
    {"Copy47Bolted", 47, kCopyBolted, 12, true},       {"MCopy47Bolted", 47, kMCopyBolted, 12, true},
    {"MCopy47Welded", 47, kMCopyWelded, 12, false},    {"Update47_5Bolted", 47.5, kUpdateBolted, 10, true},
    {"Copy47_5Bolted", 47.5, kCopyBolted, 12, true},
};

class CopeInAFlange : public ::testing::TestWithParam<Case> {};

TEST_P(CopeInAFlange, BuildsWithTheFlangeTakenOffWhole) {
  const Case& c = GetParam();
  std::ifstream in(tqtest::sampleFile("stifclebbw.json"));
  json scene = json::parse(in);
  for (json& stored : scene["connections"])
    for (const char* gap : {"12", "14"}) stored["parameters"][gap] = c.gap;
  const std::filesystem::path dir = tqtest::processDirectory("tq_cope_in_a_flange_" + c.name + "_");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "scene.json") << scene.dump(2);
  std::ofstream(dir / "script.txt") << "set MEASUREMENT 1\n" << c.script << "\ndump " << (dir / "after.json").string()
                                    << "\n";
  const tqtest::CheckedRun r = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  ASSERT_EQ(r.status, dorvsim::kExitOk) << r.err;
  ASSERT_TRUE(r.checked) << "the run ended before the script did";
  EXPECT_EQ(r.out.find("Incorrect data"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("[failed]"), std::string::npos) << r.out;
  // The multiple copy answers the host no state of its own (the host drives the copies).
  if (c.script.find("MCopy") == std::string::npos) {
    EXPECT_NE(r.out.find("[result] state 1"), std::string::npos) << r.out;
  }
  const tqtest::ModelFindings& f = r.findings;
  EXPECT_TRUE(f.bolts.empty()) << tqtest::listed(f.bolts);
  EXPECT_TRUE(f.welds.empty()) << tqtest::listed(f.welds);
  EXPECT_TRUE(f.fits.empty()) << tqtest::listed(f.fits);
  EXPECT_TRUE(f.overlaps.empty()) << tqtest::listed(f.overlaps);
  EXPECT_TRUE(f.holes.empty()) << tqtest::listed(f.holes);

  const json after = tqtest::readModel(dir / "after.json");
  std::size_t plates = 0, bolts = 0, welds = 0;
  for (const json& p : after["parts"]) plates += p.value("owner", 0) == c.built ? 1 : 0;
  for (const json& w : after["welds"]) welds += w.value("owner", 0) == c.built ? 1 : 0;
  EXPECT_GT(plates, 0u) << "no stiffener built";
  EXPECT_GT(welds, 0u) << "no weld built";
  // The rows run down from the main flange's inner face (z 3186.5) less the stored Gap 2, the first the stored 50
  // below it, the next the stored 140 further; the gap is read as stored, not as the cope took the flange.
  for (const json& g : after["boltGroups"]) {
    if (g.value("owner", 0) != c.built) continue;
    ++bolts;
    ASSERT_EQ(g["positions"].size(), 2u);
    EXPECT_NEAR(g["positions"][0][2].get<double>(), 3186.5 - c.gap - 50, 1e-6);
    EXPECT_NEAR(g["positions"][1][2].get<double>(), 3186.5 - c.gap - 50 - 140, 1e-6);
  }
  EXPECT_EQ(bolts, c.bolted ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(StoredSets, CopeInAFlange, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace cope_in_a_flange
