// The final model of every sample script, run with both connection libraries, as a detailer would check it (see
// tests/support/ModelCheck.h): every bolt passes through every part its group lists, every weld lies on both parts it
// joins and has length, no fitted secondary member passes through its main member, no two connections join the same
// members, every part and secondary a connection joins is held to its main member by its bolts and welds, and no two
// parts share volume. A test of the host and of all types together; the checks themselves are
// shown on small hand-built models first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "app/DorvSim.h"
#include "hostsim/Host.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/ModelFixtures.h"

namespace {

using host::Point3;
namespace fs = std::filesystem;

const fs::path kSamples = fs::path(TQ_SOURCE_DIR) / "data" / "samples";

// An IPE 300 along x from the origin (web faces at y ±3.55, flanges 150 wide and 10.7 thick, inner faces at
// z ±139.3) and the plates a connection made against it.
class ModelCheck : public ::testing::Test {
 protected:
  hostsim::Host host;
  const int32_t beam = testsupport::addMember(host, "IPE 300", {0, 0, 0}, {2000, 0, 0});
  const int32_t connection = host.model().createConnection("C_TEST", "Test#Cleat", {1000, 0, 0});

  // A plate of the connection centred on `centre`: its length along `direction`, its thickness along `normal`.
  int32_t plate(const Point3& centre, const Point3& direction, const Point3& normal, double length, double width,
                double thickness) {
    hostsim::Object& o = host.model().create(hostsim::ObjectType::Plate);
    o.owner = connection;
    o.plate = hostsim::PlateRecord{};
    o.plate->origin = centre;
    o.plate->direction = direction;
    o.plate->normal = normal;
    o.plate->length = length;
    o.plate->width = width;
    o.plate->thickness = thickness;
    return o.id;
  }
};

// A cleat lying on the web with a bolt through both, a plate against a flange's inner face without a weld, and a
// cleat pressed a rounding's width into the web: parts touch, none runs through another.
TEST_F(ModelCheck, TouchingPartsAndTheBoltsThroughThemShareNoVolume) {
  const int32_t cleat = plate({1000, 3.55 + 5, 0}, {1, 0, 0}, {0, 1, 0}, 200, 200, 10);
  plate({1500, 40, 139.3 - 5}, {1, 0, 0}, {0, 0, 1}, 100, 60, 10);
  plate({500, -3.55 - 5 + 0.04, 0}, {1, 0, 0}, {0, 1, 0}, 100, 100, 10);
  hostsim::Object& bolts = host.model().create(hostsim::ObjectType::BoltGroup);
  bolts.owner = connection;
  bolts.bolts = hostsim::BoltGroupRecord{};
  bolts.bolts->parts = {beam, cleat};
  bolts.bolts->axis = {0, 1, 0};
  bolts.bolts->positions = {{1000, 0, 0}, {1050, 0, 50}};
  const tqtest::ModelFindings f = tqtest::checkModel(host);
  EXPECT_TRUE(f.overlaps.empty()) << tqtest::listed(f.overlaps);
  EXPECT_TRUE(f.crossings.empty()) << tqtest::listed(f.crossings);
  EXPECT_TRUE(f.bolts.empty()) << tqtest::listed(f.bolts);
}

// A stiffener 8 thick standing in the web's plane across the upper flange, as a fit that ends a secondary member too
// soon leaves it: it runs through the flange and into the web. The finding names both objects and each piece, how
// thick the material they share is and where.
TEST_F(ModelCheck, APlateThroughTheFlangeAndTheWebIsFound) {
  const int32_t stiffener = plate({1000, 0, 150}, {0, 1, 0}, {1, 0, 0}, 90, 100, 8);
  const std::vector<tqtest::PieceOverlap> pieces = tqtest::overlapsBetween(host, stiffener, beam);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].first, "");
  EXPECT_EQ(pieces[0].second, "upper flange");
  EXPECT_NEAR(pieces[0].depth, 8, 1e-9);  // the stiffener's thickness
  EXPECT_EQ(pieces[1].second, "web");
  EXPECT_NEAR(pieces[1].depth, 7.1, 1e-9);  // the web's
  const double lo[3] = {996, -45, 139.3}, hi[3] = {1004, 45, 150};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(pieces[0].lo[k], lo[k], 1e-9) << k;
    EXPECT_NEAR(pieces[0].hi[k], hi[k], 1e-9) << k;
  }
  const tqtest::ModelFindings f = tqtest::checkModel(host, {{beam, "MB"}});
  ASSERT_EQ(f.overlaps.size(), 1u) << tqtest::listed(f.overlaps);
  EXPECT_EQ(f.overlaps[0], "member 1 MB (IPE 300) and plate 3 (90 x 100 x 8) of connection 2 (Test#Cleat) share "
                           "volume: 8 deep (upper flange / the body) over x 996..1004, y -45..45, z 139.3..150; "
                           "7.1 deep (web / the body) over x 996..1004, y -3.55..3.55, z 100..139.3");
}

// Two members of the scene that cross with no connection between them are the scene's own: listed, not failed.
// Once a connection built on them, their material is the connection's business.
TEST_F(ModelCheck, MembersThatOnlyCrossAreTheScenesUntilAConnectionJoinsThem) {
  const int32_t other = testsupport::addMember(host, "IPE 300", {1000, -1000, 100}, {1000, 1000, 100});
  tqtest::ModelFindings f = tqtest::checkModel(host);
  EXPECT_TRUE(f.overlaps.empty()) << tqtest::listed(f.overlaps);
  EXPECT_EQ(f.crossings.size(), 1u) << tqtest::listed(f.crossings);
  host.model().editConnection(connection).members = {beam, other};
  // A stored set that built nothing yet (a scene's, before Update) leaves them the scene's.
  f = tqtest::checkModel(host);
  EXPECT_TRUE(f.overlaps.empty()) << tqtest::listed(f.overlaps);
  EXPECT_EQ(f.crossings.size(), 1u) << tqtest::listed(f.crossings);
  const int32_t cleat = plate({1500, 500, 500}, {1, 0, 0}, {0, 1, 0}, 100, 100, 10);
  host.model().editConnection(connection).generated = {cleat};
  f = tqtest::checkModel(host);
  EXPECT_EQ(f.overlaps.size(), 1u) << tqtest::listed(f.overlaps);
  EXPECT_TRUE(f.crossings.empty()) << tqtest::listed(f.crossings);
}

// A connection holds what it joins: a secondary beam and its cleat bolted together but to nothing of the main beam
// hang free, both of them; a weld of the cleat to the main beam holds them; a plate of the connection that no bolt
// or weld touches is found by itself.
TEST_F(ModelCheck, APartOrSecondaryNoBoltOrWeldJoinsToTheMainMemberIsFound) {
  const int32_t secondary = testsupport::addMember(host, "IPE 200", {1000, -1000, 0}, {1000, -10, 0});
  const int32_t cleat = plate({1000, -20, 0}, {0, 1, 0}, {1, 0, 0}, 100, 100, 8);
  hostsim::Model& model = host.model();
  hostsim::Object& bolts = model.create(hostsim::ObjectType::BoltGroup);
  bolts.owner = connection;
  bolts.bolts = hostsim::BoltGroupRecord{};
  bolts.bolts->parts = {secondary, cleat};
  const int32_t boltGroup = bolts.id;
  model.editConnection(connection).members = {beam, secondary};
  model.editConnection(connection).generated = {cleat, boltGroup};
  tqtest::ModelFindings f = tqtest::checkModel(host, {{beam, "MB"}, {secondary, "S1"}});
  ASSERT_EQ(f.held.size(), 2u) << tqtest::listed(f.held);
  EXPECT_EQ(f.held[0], "connection 2 (Test#Cleat): member 3 S1 (IPE 200) is joined to the main member by no bolt "
                       "or weld");
  EXPECT_EQ(f.held[1], "connection 2 (Test#Cleat): plate 4 (100 x 100 x 8) is joined to the main member by no bolt or "
                       "weld");

  hostsim::Object& weld = model.create(hostsim::ObjectType::Weld);
  weld.owner = connection;
  weld.weld = hostsim::WeldRecord{};
  weld.weld->master = beam;
  weld.weld->slave = cleat;
  const int32_t weldId = weld.id;
  model.editConnection(connection).generated.push_back(weldId);
  f = tqtest::checkModel(host);
  EXPECT_TRUE(f.held.empty()) << tqtest::listed(f.held);

  const int32_t loose = plate({1500, 500, 500}, {1, 0, 0}, {0, 1, 0}, 100, 100, 10);
  model.editConnection(connection).generated.push_back(loose);
  f = tqtest::checkModel(host);
  ASSERT_EQ(f.held.size(), 1u) << tqtest::listed(f.held);
  EXPECT_NE(f.held[0].find("plate " + std::to_string(loose) + " "), std::string::npos) << f.held[0];
}

// A sample script names its scene in its opening comment ("... (bbw.json) ...").
std::string sceneOf(const fs::path& script) {
  std::ifstream in(script);
  const std::string head((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::smatch m;
  if (!std::regex_search(head, m, std::regex(R"(([A-Za-z0-9_-]+\.json))"))) return "";
  return m[1];
}

std::vector<std::string> sampleScripts() {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(kSamples))
    if (e.path().extension() == ".txt") out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Each sample runs once; its checks read what the run found.
const tqtest::CheckedRun& runOnce(const std::string& script) {
  static std::map<std::string, tqtest::CheckedRun> done;
  auto it = done.find(script);
  if (it == done.end())
    it = done.emplace(script, tqtest::runAndCheck((kSamples / sceneOf(kSamples / script)).string(),
                                                  (kSamples / script).string())).first;
  return it->second;
}

class ModelConsistency : public ::testing::TestWithParam<std::string> {
 protected:
  const tqtest::CheckedRun& sample() {
    const tqtest::CheckedRun& r = runOnce(GetParam());
    EXPECT_EQ(r.status, dorvsim::kExitOk) << r.err;
    EXPECT_TRUE(r.checked) << "the run ended before the script did";
    return r;
  }
};

TEST(ModelConsistencySamples, EverySampleScriptNamesASceneOfTheSamples) {
  const std::vector<std::string> scripts = sampleScripts();
  ASSERT_FALSE(scripts.empty());
  for (const std::string& s : scripts) {
    const std::string scene = sceneOf(kSamples / s);
    EXPECT_TRUE(!scene.empty() && fs::exists(kSamples / scene)) << s << " names no scene of data/samples";
  }
}

TEST_P(ModelConsistency, EveryBoltPassesThroughEveryPartItsGroupLists) {
  const tqtest::CheckedRun& r = sample();
  EXPECT_TRUE(r.findings.bolts.empty()) << tqtest::listed(r.findings.bolts);
}

TEST_P(ModelConsistency, EveryWeldLiesOnBothPartsAndHasLength) {
  const tqtest::CheckedRun& r = sample();
  EXPECT_TRUE(r.findings.welds.empty()) << tqtest::listed(r.findings.welds);
}

TEST_P(ModelConsistency, NoFittedSecondaryMemberRunsIntoItsMainMember) {
  const tqtest::CheckedRun& r = sample();
  EXPECT_TRUE(r.findings.fits.empty()) << tqtest::listed(r.findings.fits);
}

TEST_P(ModelConsistency, NoTwoConnectionsJoinTheSameMembers) {
  const tqtest::CheckedRun& r = sample();
  EXPECT_TRUE(r.findings.joints.empty()) << tqtest::listed(r.findings.joints);
}

TEST_P(ModelConsistency, EveryConnectionHoldsWhatItJoins) {
  const tqtest::CheckedRun& r = sample();
  EXPECT_TRUE(r.findings.held.empty()) << tqtest::listed(r.findings.held);
}

TEST_P(ModelConsistency, NoTwoPartsShareVolume) {
  const tqtest::CheckedRun& r = sample();
  EXPECT_TRUE(r.findings.overlaps.empty())
      << tqtest::listed(r.findings.overlaps)
      << (r.findings.crossings.empty() ? "" : "members of the scene crossing besides:\n" +
                                                  tqtest::listed(r.findings.crossings));
}

INSTANTIATE_TEST_SUITE_P(Samples, ModelConsistency, ::testing::ValuesIn(sampleScripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param.substr(0, info.param.size() - 4);
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
