// Nothing moves unasked: a connection built by its dialog (with one field typed) or by an Update after its members
// changed, then an Update right after it and Modify + OK without an edit: neither changes a part, a bolt or a stored
// figure, the figures shown only included, and every build holds together (tests/support/ModelCheck.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/DorvSim.h"
#include "tests/support/BuiltConnection.h"
#include "tests/support/MemberVariants.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/SampleRun.h"
#include "tests/support/StoredSet.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace nothing_moves_unasked {

using nlohmann::json;

// One row: a scene, a first command that builds (its script), then an Update and Modify + OK on what it built.
struct Row {
  std::string name;
  const char* scene;  // the sample scene
  // Sections given to its members before the build, one Update per change on the stored connection 13 but the last
  // (the build's own Update runs on it); none: the sample as it is.
  std::vector<std::pair<std::string, std::string>> changes;
  std::string build;                 // the first command's lines, the connection's id then `@last`
  std::vector<std::string> members;  // the connection's members in attach order, by alias
  std::string type;                  // "Tarnovell1.TarnovellBBW2"
  // Sections given to members of the sample before a build that starts from it (a new connection).
  std::vector<std::pair<std::string, std::string>> sections = {};
  bool inches = false;  // the scene turned into an inch drawing
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

json sample(const char* scene) {
  std::ifstream in(tqtest::sampleFile(scene));
  return json::parse(in);
}

json& member(json& scene, const std::string& alias) {
  for (json& m : scene["members"])
    if (m.value("id", std::string()) == alias) return m;
  throw std::runtime_error("no member " + alias);
}

// The build, then an Update, then Modify + OK without an edit, each followed by a dump.
struct Played {
  tqtest::CheckedRun run;
  std::vector<json> models;  // after the build, the Update, the OK
};

json updatedThrough(const char* scene, int64_t connection, const std::vector<std::string>& members, const char* type,
                    const std::vector<std::pair<std::string, std::string>>& changes);

Played play(const Row& r) {
  json scene = r.changes.empty() ? sample(r.scene) : updatedThrough(r.scene, 13, r.members, r.type.c_str(), r.changes);
  for (const auto& [alias, section] : r.sections) member(scene, alias)["section"] = section;
  if (r.inches) scene = tqtest::inInches(scene);
  const std::filesystem::path dir = tqtest::processDirectory("tq_unasked_" + r.name + "_");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "scene.json") << scene.dump(1);
  std::string members;
  for (const std::string& m : r.members) members += " " + m;
  std::ofstream(dir / "script.txt") << "set MEASUREMENT " << (r.inches ? 0 : 1) << "\n"
                                    << r.build << "\ndump " << (dir / "1.json").string() << "\nconnection @last members"
                                    << members << "\nrun " << r.type << "Update\ndump " << (dir / "2.json").string()
                                    << "\nselect @last\narun " << r.type << "Modify\ndialog click btnOK\ndump "
                                    << (dir / "3.json").string() << "\n";
  Played p;
  p.run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  for (const char* f : {"1.json", "2.json", "3.json"})
    if (std::filesystem::exists(dir / f)) p.models.push_back(tqtest::readModel(dir / f));
  return p;
}

int64_t lastConnection(const json& model) {
  int64_t id = 0;
  for (const json& c : model["connections"])
    if (!c["parts"].empty()) id = std::max(id, c["id"].get<int64_t>());
  return id;
}

std::vector<int64_t> membersOf(const json& model, int64_t connection) {
  for (const json& c : model["connections"])
    if (c["id"] == connection) return c["members"].get<std::vector<int64_t>>();
  return {};
}

class NothingMovesUnasked : public ::testing::TestWithParam<Row> {};

TEST_P(NothingMovesUnasked, UpdateAndOkWithoutAnEditChangeNothing) {
  const Row& r = GetParam();
  const Played p = play(r);
  ASSERT_TRUE(p.run.checked) << p.run.out;
  ASSERT_EQ(p.models.size(), 3u) << p.run.out;
  EXPECT_EQ(p.run.out.find("[failed]"), std::string::npos) << p.run.out;
  EXPECT_EQ(p.run.out.find("Incorrect data"), std::string::npos) << p.run.out;
  std::string unsound;
  for (const std::string& u : tqtest::unsound(p.run.findings))
    unsound += u + "\n";
  EXPECT_TRUE(unsound.empty()) << unsound;
  const int64_t id = lastConnection(p.models[0]);
  ASSERT_NE(id, 0) << p.run.out;
  const std::vector<int64_t> on = membersOf(p.models[0], id);
  const char* steps[] = {"the Update right after the build", "Modify + OK without an edit"};
  for (std::size_t i = 1; i < 3; ++i) {
    SCOPED_TRACE(steps[i - 1]);
    EXPECT_EQ(tqtest::builtOn(p.models[i], on, 0, false), tqtest::builtOn(p.models[i - 1], on, 0, false));
    EXPECT_EQ(tqtest::storedSet(p.models[i], id), tqtest::storedSet(p.models[i - 1], id));
  }
}

// A stored connection on its sample members as an Update leaves it, then `changes` made to its members, one Update
// per change (each on the members as that change leaves them): the build a row starts from.
json updatedThrough(const char* scene, int64_t connection, const std::vector<std::string>& members, const char* type,
                    const std::vector<std::pair<std::string, std::string>>& changes) {
  json s = sample(scene);
  std::string on;
  for (const std::string& m : members) on += " " + m;
  std::vector<std::pair<std::string, std::string>> steps = {{"", ""}};
  steps.insert(steps.end(), changes.begin(), changes.end());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (!steps[i].first.empty()) member(s, steps[i].first)["section"] = steps[i].second;
    if (i + 1 == steps.size()) break;  // the last change is left for the row's own Update
    const std::filesystem::path dir = tqtest::processDirectory("tq_unasked_through_" + std::to_string(i) + "_");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "scene.json") << s.dump(1);
    std::ofstream(dir / "script.txt") << "set MEASUREMENT 1\nconnection " << connection << " members" << on
                                      << "\nrun " << type << "Update\n";
    EXPECT_EQ(tqtest::runDorvSim(dir, (dir / "scene.json").string(), "script.txt"), 0);
    const json model = tqtest::readModel(dir / "model.json");
    for (const json& c : model["connections"])
      if (c["id"] == connection)
        for (json& stored : s["connections"])
          if (stored["members"] == json(members))
            for (const char* key : {"parameters", "dimensionSnapshot", "layoutVersion"})
              if (c.contains(key)) stored[key] = c[key];
  }
  return s;
}

std::vector<Row> rows() {
  const std::string bbw2 = "Tarnovell1.TarnovellBBW2", bcw = "Tarnovell1.TarnovellBCW";
  const std::vector<std::string> bbw2Stored = {"MB", "S1", "S2"}, bbw2New = {"MB3", "U1", "U2"};
  const std::vector<std::string> bcwNew = {"COL5", "B5"};
  const auto bbw2Create = [&](const std::string& field) {
    return "pick MB3\npick U1\npick U2\narun " + bbw2 + "Create\ndialog set " + field + "\ndialog click btnOK";
  };
  const auto bcwCreate = [&](const std::string& fields) {
    return "pick COL5\npick B5\narun " + bcw + "Create\n" + fields + "dialog click btnOK";
  };
  const auto update = [](const std::string& type, const std::vector<std::string>& members) {
    std::string s = "connection 13 members";
    for (const std::string& m : members) s += " " + m;
    return s + "\nrun " + type + "Update";
  };
  return {
      // The first secondary made shallower: its cleat is shortened and the main beam's lines laid again over it;
      // the other side's line, through the same cleat, keeps its rows and takes the rest of it as its last edge.
      {"BBW2FirstShallower", "bbw2.json", {{"S1", "IPE 270"}}, update(bbw2, bbw2Stored), bbw2Stored, bbw2},
      // Made deeper, then shallower: the other side's bottom row would stand on the cleats' very edge.
      {"BBW2FirstDeeperThenShallower", "bbw2.json", {{"S1", "IPE 330"}, {"S1", "IPE 270"}}, update(bbw2, bbw2Stored),
       bbw2Stored, bbw2},
      // A last edge typed moves the first: the upper edge shown beside the line follows it.
      {"BBW2MainLowerRowTyped", "bbw2.json", {}, bbw2Create("txtMainRowLowLC 50"), bbw2New, bbw2},
      {"BBW2SecondLowerRowTyped", "bbw2.json", {}, bbw2Create("txtSecondRowLow 40"), bbw2New, bbw2},
      // A new connection's column position beside the upper flange cleat is stored as the dialog works it out.
      {"BCWNew", "bcw.json", {}, bcwCreate("dialog check chkUp 1\n"), bcwNew, bcw},
      // The upper flange cleat's length typed: its lines add up to it and the positions follow it.
      {"BCWUpperFlangeCleatTyped", "bcw.json", {}, bcwCreate("dialog check chkUp 1\ndialog set txtLenAngU 130\n"),
       bcwNew, bcw},
      // Figures worked out past the decimals their boxes show (the positions beside the edges at 55.5 mm on a beam
      // 171 deep, 4.9055... in): stored as shown, by the dialog and by the Update alike.
      {"BCWNewHalfMillimetre", "bcw.json", {}, bcwCreate("dialog check chkUp 1\n"), bcwNew, bcw, {{"B5", "HEA 180"}}},
      {"BCWNewInInches", "bcw.json", {}, bcwCreate("dialog check chkUp 1\n"), bcwNew, bcw, {}, true},
  };
}

INSTANTIATE_TEST_SUITE_P(Builds, NothingMovesUnasked, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace nothing_moves_unasked
