// A dialog opened and closed with OK changes nothing: for every stored connection of every type's sample scene, the
// connection is built by an Update, then opened by Modify (from the pick-first selection) and closed with OK, with no
// edit, or with Match properties picking the connection itself first, as dorv-sim plays them. What the connection
// built (parts, bolt groups, welds, and the fits, holes and cuts of its members) and its stored parameter set are as
// the Update left them; only the ids the regeneration gives anew differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/BuiltConnection.h"
#include "tests/support/SampleRun.h"
#include "tests/support/StoredSet.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace ok_without_edit {

using nlohmann::json;

// A connection type's commands and dialog buttons.
struct DialogType {
  const char* name;
  const char* typeKey;   // as a scene stores it
  const char* progId;    // the commands are progId + Update, Modify
  const char* matchButton;
  const char* okButton;
};

const DialogType kTypes[] = {
    {"BBW", "Tarnovell#TarnovellBBW", "Tarnovell1.TarnovellBBW", "btnMatchProp", "btnOK"},
    {"BCW", "Tarnovell#TarnovellBCW", "Tarnovell1.TarnovellBCW", "btnMatchProp", "btnOK"},
    {"BCF", "Tarnovell#TarnovellBCF", "Tarnovell1.TarnovellBCF", "btnMatchProp", "btnOK"},
    {"BBW2", "Tarnovell#TarnovellBBW2", "Tarnovell1.TarnovellBBW2", "btnMatchProp", "btnOK"},
    {"BCW2", "Tarnovell#TarnovellBCW2", "Tarnovell1.TarnovellBCW2", "cmdMatchProp", "cmdOK"},
    {"BCPin", "Tarnovell#TarnovellBCPin", "Tarnovell1.TarnovellBCPin", "btnMatchProp", "btnOK"},
    {"StifAngHor", "Quistorben#ConStifAngHor", "Quistorben1.ConStifAngHor", "btnMatchProp", "btnOK"},
    {"StifAngVert", "Quistorben#ConStifAngVert", "Quistorben1.ConStifAngVert", "btnMatchProp", "btnOK"},
    {"StifAngFlan", "Quistorben#ConStifAngFlan", "Quistorben1.ConStifAngFlan", "btnMatchProp", "btnOK"},
    {"StifCleBBW", "Quistorben#QuistorbenBBW", "Quistorben1.QuistorbenBBW", "btnMatchProp", "btnOK"},
    {"StifAngBFCF", "Quistorben#ConStifAngBFCF", "Quistorben1.ConStifAngBFCF", "btnMatchProp", "btnOK"},
};

// One stored connection of a sample scene, opened one way.
struct Row {
  std::string name;
  const DialogType* type;
  std::string scene;                 // the sample's file name
  int64_t connection;                // its model id
  std::vector<std::string> members;  // as the scene names them (aliases or ids), in attach order
  std::vector<int64_t> memberIds;
  bool matchItself;                  // Match properties picking the connection itself before OK
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

std::string alnum(const std::string& s) {
  std::string out;
  for (char c : s)
    if (std::isalnum(static_cast<unsigned char>(c))) out += c;
  return out;
}

// Every stored connection of every sample scene of data/samples, twice: OK alone, and Match properties then OK.
std::vector<Row> rows() {
  std::vector<Row> out;
  std::vector<std::filesystem::path> scenes;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(TQ_SOURCE_DIR) + "/data/samples"))
    if (entry.path().extension() == ".json") scenes.push_back(entry.path());
  std::sort(scenes.begin(), scenes.end());
  for (const auto& file : scenes) {
    std::ifstream in(file);
    const json scene = json::parse(in);
    if (!scene.contains("connections")) continue;
    std::map<std::string, int64_t> alias;
    int64_t id = 0;
    for (const json& m : scene["members"]) {
      ++id;
      if (m.contains("id")) alias[m["id"].is_string() ? m["id"].get<std::string>() : m["id"].dump()] = id;
    }
    for (const json& c : scene["connections"]) {
      ++id;
      const DialogType* type = nullptr;
      for (const DialogType& t : kTypes)
        if (c["type"] == t.typeKey) type = &t;
      if (!type) {
        ADD_FAILURE() << file << ": no dialog type for " << c["type"];
        continue;
      }
      Row r{"", type, file.filename().string(), id, {}, {}, false};
      for (const json& m : c["members"]) {
        const std::string name = m.is_string() ? m.get<std::string>() : m.dump();
        r.members.push_back(name);
        r.memberIds.push_back(alias.count(name) ? alias.at(name) : std::stoll(name));
      }
      for (bool match : {false, true}) {
        r.matchItself = match;
        r.name = std::string(type->name) + "_" + alnum(file.stem().string()) + "_" + std::to_string(id) +
                 (match ? "_Match" : "_Ok");
        out.push_back(r);
      }
    }
  }
  return out;
}

// Update, dump, then Modify with or without Match properties on itself, OK, dump.
std::string scriptFor(const Row& r) {
  const std::string id = std::to_string(r.connection);
  std::string members;
  for (const std::string& m : r.members) members += " " + m;
  std::string s = "connection " + id + " members" + members + "\nrun " + r.type->progId + "Update\ndump update.json\n";
  s += "select " + id + "\narun " + std::string(r.type->progId) + "Modify\n";
  if (r.matchItself) s += "pick " + id + "\ndialog click " + r.type->matchButton + "\n";
  s += std::string("dialog click ") + r.type->okButton + "\ndump ok.json\n";
  return s;
}

using tqtest::storedSet;

// Plays the row on the scene and compares what the Update left with what OK left.
void expectLeftAsItWas(const Row& r, const std::filesystem::path& dir, const std::string& scene) {
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "script.txt") << scriptFor(r);
  ASSERT_EQ(tqtest::runDorvSim(dir, scene, "script.txt"), 0) << tqtest::readText(dir / "stderr");
  const std::string transcript = tqtest::readText(dir / "stdout");
  for (const char* said : {"[failed]", "Incorrect data", "***", "[note]", "[msgbox"})
    EXPECT_EQ(transcript.find(said), std::string::npos) << tqtest::linesHolding(transcript, said);

  const json updated = tqtest::readModel(dir / "update.json");
  const json ok = tqtest::readModel(dir / "ok.json");
  const json built = tqtest::builtOn(updated, r.memberIds, 0, false);
  EXPECT_EQ(tqtest::builtOn(ok, r.memberIds, 0, false), built) << "what the connection built";
  const json before = storedSet(updated, r.connection), after = storedSet(ok, r.connection);
  for (const auto& [key, value] : before.items())
    EXPECT_EQ(after.value(key, json()), value) << "parameter " << key;
  for (const auto& [key, value] : after.items())
    EXPECT_TRUE(before.contains(key)) << "parameter " << key << " added: " << value;
}

class OkWithoutEdit : public ::testing::TestWithParam<Row> {};

TEST_P(OkWithoutEdit, LeavesTheConnectionAsItWas) {
  const Row& r = GetParam();
  expectLeftAsItWas(r, tqtest::testDirectory("tq_ok_without_edit_"), tqtest::sampleFile(r.scene));
}

// Rows built off the middle (the upper edge typed, the lower the remainder along the angle) stay where they are: the
// dialog lays the rows again as it opens only when they do not fill the angle. Both ways, OK and Match properties.
TEST(OkWithoutEditRows, BCPinRowsOffTheMiddleStay) {
  std::ifstream in(tqtest::sampleFile("bcpin.json"));
  json scene = json::parse(in);
  scene["connections"][0]["layoutVersion"] = 2;  // stored as the library stores it now: nothing to convert
  json& stored = scene["connections"][0]["parameters"];
  stored["21"] = 65;  // one column: 65 + 35 = 100, the angle's leg, its hole clear of the root (22 + 9)
  stored["23"] = 35;
  stored["24"] = 55;  // 55 + 80 + 80 + 25 = 240, the angle's length
  stored["26"] = 25;
  const DialogType& pin = *std::find_if(std::begin(kTypes), std::end(kTypes),
                                        [](const DialogType& t) { return std::string(t.name) == "BCPin"; });
  for (bool match : {false, true}) {
    SCOPED_TRACE(match ? "Match" : "Ok");
    const std::filesystem::path dir = tqtest::testDirectory("tq_ok_without_edit_rows_");
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "scene.json") << scene.dump();
    // C1 is the first member, B7 the seventh; the connection comes after them.
    const Row r{"BCPin_rows", &pin, "bcpin.json", 8, {"C1", "B7"}, {1, 7}, match};
    expectLeftAsItWas(r, dir, (dir / "scene.json").string());
  }
}

// A stored set that lacks values (the web-cleat sample's connection 12 stores neither the beam-web columns' first
// edge, 19, nor the gaps, 11 and 14..18): Modify + OK without an edit, with no Update before it, builds what the
// Update builds from the type's registered defaults (bolts 40 from the heel, the beam 10 off the column) and stores
// the same set. The dialog showed its own defaults there: OK put the bolts on the heel and the beam 2 off.
TEST(OkWithoutEditRows, BCWSetLackingValuesBuildsWhatTheUpdateBuilds) {
  const std::filesystem::path dir = tqtest::testDirectory("tq_ok_without_edit_lacking_");
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "update.txt") << "connection 12 members COL B1\nrun Tarnovell1.TarnovellBCWUpdate\n"
                                       "dump update.json\n";
  std::ofstream(dir / "ok.txt") << "select 12\narun Tarnovell1.TarnovellBCWModify\ndialog click btnOK\n"
                                   "dump ok.json\n";
  const std::string scene = tqtest::sampleFile("bcw.json");
  ASSERT_EQ(tqtest::runDorvSim(dir, scene, "update.txt"), 0) << tqtest::readText(dir / "stderr");
  ASSERT_EQ(tqtest::runDorvSim(dir, scene, "ok.txt"), 0) << tqtest::readText(dir / "stderr");
  EXPECT_EQ(tqtest::readText(dir / "stdout").find("Incorrect data"), std::string::npos);
  const json updated = tqtest::readModel(dir / "update.json"), ok = tqtest::readModel(dir / "ok.json");
  const std::vector<int64_t> pair{1, 2};  // COL and B1, the scene's first two members
  EXPECT_EQ(tqtest::builtOn(ok, pair, 0, false), tqtest::builtOn(updated, pair, 0, false));
  const json before = storedSet(updated, 12), after = storedSet(ok, 12);
  for (const char* key : {"11", "16", "19"}) EXPECT_EQ(after.value(key, json()), before.value(key, json())) << key;
}

// A cleat connection whose stored offsets disagree with the figure that places its web cleats (BCW2: its centre
// offsets, BCW: its axis distance): the Update builds the cleats where that figure puts them, as the consistent set
// builds them, and writes the offsets that go with it; the dialog then opens on it and OK changes nothing, both ways.
struct DisagreeingOffsets {
  const char* name;
  const char* scene;
  int64_t connection;            // its model id
  std::size_t stored;            // its index among the scene's connections
  const char* placing;           // the parameter that places the cleats, and its stored figure
  json placed;
  std::vector<std::pair<std::vector<const char*>, json>> set;  // the stored offsets made to disagree
  std::vector<std::pair<const char*, json>> updated;           // as the Update writes them
};
void PrintTo(const DisagreeingOffsets& c, std::ostream* os) { *os << c.name; }

const DisagreeingOffsets kDisagreeingOffsets[] = {
    // Both cleats centred on a 300 beam, 120 long: 90 above and below. The upper offsets (and the distances measured
    // from the beam tops with them) set to 0 and the first row edges 30 below them; the dialog used to work the centre
    // out of the upper offset and move the cleats and their bolts by 90.
    {"BCW2CentreOffsets", "bcw2.json", 50, 1, "20", 0,
     {{{"19", "31"}, 0}, {{"21", "33"}, 180}, {{"58", "72", "114"}, 30}},
     {{"19", 90}, {"114", 120}}},
    // The 160 cleats centred on the 300 beam: 70 above and below. The dialog used to work the axis distance out of the
    // upper offset and move the cleats and their bolts 60 up.
    {"BCWAxisDistance", "bcw.json", 12, 0, "10", 0, {{{"8"}, 10}, {{"9"}, 130}}, {{"8", 70}, {"9", 70}}},
};

class OkWithoutEditDisagreeingOffsets : public ::testing::TestWithParam<DisagreeingOffsets> {};

TEST_P(OkWithoutEditDisagreeingOffsets, WebCleatsStayWhereThePlacingFigurePutsThem) {
  const DisagreeingOffsets& c = GetParam();
  const std::vector<Row> all = rows();
  const auto stored = std::find_if(all.begin(), all.end(),
                                   [&](const Row& r) { return r.scene == c.scene && r.connection == c.connection; });
  ASSERT_NE(stored, all.end());
  const std::filesystem::path reference = tqtest::testDirectory("tq_ok_without_edit_offsets_reference_");
  expectLeftAsItWas(*stored, reference, tqtest::sampleFile(c.scene));
  const json asLaid = tqtest::builtOn(tqtest::readModel(reference / "update.json"), stored->memberIds, 0, false);
  ASSERT_FALSE(asLaid.is_null());

  std::ifstream in(tqtest::sampleFile(c.scene));
  json scene = json::parse(in);
  json& set = scene["connections"][c.stored]["parameters"];
  ASSERT_EQ(set[c.placing], c.placed);
  for (const auto& [ids, value] : c.set)
    for (const char* id : ids) set[id] = value;
  for (bool match : {false, true}) {
    SCOPED_TRACE(match ? "Match" : "Ok");
    Row r = *stored;
    r.matchItself = match;
    const std::filesystem::path dir = tqtest::testDirectory("tq_ok_without_edit_offsets_");
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "scene.json") << scene.dump();
    expectLeftAsItWas(r, dir, (dir / "scene.json").string());
    EXPECT_EQ(tqtest::builtOn(tqtest::readModel(dir / "update.json"), r.memberIds, 0, false), asLaid);
    const json updated = storedSet(tqtest::readModel(dir / "update.json"), r.connection);
    for (const auto& [id, value] : c.updated) EXPECT_EQ(updated[id], value) << "parameter " << id;
  }
}

INSTANTIATE_TEST_SUITE_P(CleatTypes, OkWithoutEditDisagreeingOffsets, ::testing::ValuesIn(kDisagreeingOffsets),
                         [](const ::testing::TestParamInfo<DisagreeingOffsets>& info) { return info.param.name; });

// A BCW connection made in an inch drawing: neither an Update nor Modify and OK without an edit changes where its
// cleats and bolts stand. Rows: an 8 beam with cleats typed 3.5 long, centred (2.25 above and below; the length handler
// stored 2.2 and 2.3, one decimal, which the Update and the dialog's opening then wrote as 2.25); a 12.2 beam with the
// dialog's defaults (its depth measured 12.199999999999989, which Update took for a shallower beam than the stored
// 12.2 and refitted: cleats 4 long became 10.2, the offsets 4.1 became 1.0, every row edge moved).
TEST(OkWithoutEditRows, BCWInInchesCleatsAndBoltsStay) {
  struct Row {
    const char* beam;
    const char* edits;
  };
  for (const Row& r : {Row{"W8X31", "dialog choose cboTypAng L3X3X1/4\ndialog set txtLenAng 3.5\n"},
                       Row{"W12X26", ""}}) {
    SCOPED_TRACE(r.beam);
    const json scene = {
        {"units", "in"},
        {"settings", {{"MEASUREMENT", 0}, {"designCode", "AISC"}}},
        {"members",
         {{{"id", "COL"}, {"section", "W14X48"}, {"start", {0, 0, 0}}, {"end", {0, 0, 160}}, {"family", "Column"}},
          {{"id", "B1"}, {"section", r.beam}, {"start", {0, -200, 80}}, {"end", {0, -0.17, 80}}, {"family", "Beam"}}}}};
    const std::filesystem::path dir = tqtest::testDirectory("tq_ok_without_edit_bcw_inch_");
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "scene.json") << scene.dump();
    // The members are 1 and 2, the new connection 3.
    std::ofstream(dir / "script.txt") << "set MEASUREMENT 0\npick COL\npick B1\narun Tarnovell1.TarnovellBCWCreate\n"
                                      << r.edits
                                      << "dialog click btnOK\ndump created.json\n"
                                         "connection 3 members COL B1\nrun Tarnovell1.TarnovellBCWUpdate\n"
                                         "dump updated.json\nselect 3\narun Tarnovell1.TarnovellBCWModify\n"
                                         "dialog click btnOK\ndump ok.json\n";
    ASSERT_EQ(tqtest::runDorvSim(dir, (dir / "scene.json").string(), "script.txt"), 0)
        << tqtest::readText(dir / "stderr");
    const std::string transcript = tqtest::readText(dir / "stdout");
    EXPECT_EQ(transcript.find("[failed]"), std::string::npos) << tqtest::linesHolding(transcript, "[failed]");
    const json created = storedSet(tqtest::readModel(dir / "created.json"), 3);
    ASSERT_FALSE(created.is_null());
    if (std::string(r.beam) == "W8X31") {
      EXPECT_EQ(created["7"], 3.5);
      EXPECT_EQ(created["8"], 2.25);
      EXPECT_EQ(created["9"], 2.25);
      EXPECT_EQ(created["10"], 0);
    }
    // The cleat's place (its length, the two offsets and the axis distance) and the bolt rows and columns on it.
    for (const char* file : {"updated.json", "ok.json"}) {
      const json after = storedSet(tqtest::readModel(dir / file), 3);
      for (const char* id : {"7", "8", "9", "10", "19", "20", "21", "23", "24", "25", "32", "33", "34", "35", "36",
                             "37"})
        EXPECT_EQ(after[id], created[id]) << file << " parameter " << id;
    }
  }
}

// A new connection's rows, laid centred as its dialog opened, fill the angle it was built with: Modify and OK without
// an edit leave them, and every bolt, where they are.
TEST(OkWithoutEditRows, BCPinNewConnectionsRowsStayAtModify) {
  const std::filesystem::path dir = tqtest::testDirectory("tq_ok_without_edit_new_rows_");
  std::filesystem::create_directories(dir);
  // C1 is the first member, B4 the fourth; the sample's stored connection is 8, the new one 9.
  std::ofstream(dir / "script.txt") << "set MEASUREMENT 1\npick C1\npick B4\narun Tarnovell1.TarnovellBCPinCreate\n"
                                       "dialog click btnOK\ndump created.json\nselect 9\n"
                                       "arun Tarnovell1.TarnovellBCPinModify\ndialog click btnOK\ndump ok.json\n";
  ASSERT_EQ(tqtest::runDorvSim(dir, tqtest::sampleFile("bcpin.json"), "script.txt"), 0)
      << tqtest::readText(dir / "stderr");
  const json created = tqtest::readModel(dir / "created.json"), ok = tqtest::readModel(dir / "ok.json");
  const json set = storedSet(created, 9);
  ASSERT_FALSE(set.is_null());
  EXPECT_EQ(set["24"], 123);
  EXPECT_EQ(set["26"], 124);
  EXPECT_EQ(tqtest::builtOn(ok, {1, 4}, 0, false), tqtest::builtOn(created, {1, 4}, 0, false));
  EXPECT_EQ(storedSet(ok, 9), set);
}

// A StifCleBBW set stored with cope depths that end inside the secondary's flanges (Gap 2 = Gap 4 = 47, 0.2 short
// of their inner faces, as the dialog proposed them before it rounded up; 47.5, which the fit takes as 48): the
// dialog opens on them and OK rebuilds what the Update built, bolted and welded, both ways.
TEST(OkWithoutEditRows, StifCleBBWCopeEndingInAFlangeStays) {
  const DialogType& cle = *std::find_if(std::begin(kTypes), std::end(kTypes),
                                        [](const DialogType& t) { return std::string(t.name) == "StifCleBBW"; });
  for (double gap : {47.0, 47.5}) {
    std::ifstream in(tqtest::sampleFile("stifclebbw.json"));
    json scene = json::parse(in);
    for (json& stored : scene["connections"])
      for (const char* id : {"12", "14"}) stored["parameters"][id] = gap;
    // M1 is the first member, B1 the second, B2 the third; the connections 10 and 11 come after the nine members.
    const Row rows[] = {{"StifCleBBW_bolted", &cle, "stifclebbw.json", 10, {"M1", "B1"}, {1, 2}, false},
                        {"StifCleBBW_welded", &cle, "stifclebbw.json", 11, {"M1", "B2"}, {1, 3}, false}};
    for (Row r : rows)
      for (bool match : {false, true}) {
        SCOPED_TRACE(r.name + (match ? " Match " : " Ok ") + std::to_string(gap));
        r.matchItself = match;
        const std::filesystem::path dir = tqtest::testDirectory("tq_ok_without_edit_cope_");
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "scene.json") << scene.dump();
        expectLeftAsItWas(r, dir, (dir / "scene.json").string());
      }
  }
}

INSTANTIATE_TEST_SUITE_P(StoredConnections, OkWithoutEdit, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

// A stored connection whose secondary beams got the neighbouring size of their family since it was built: the
// Update rebuilds it on the new section, and the dialog, which works its dependent values out of the members as it
// opens, must then find nothing to change. One row per type, on a size the type still accepts, and for the cleat types
// a size low enough that the Update recalculates the cleat.
struct SectionChange {
  const char* type;
  const char* scene;
  int64_t connection;
  std::vector<std::string> beams;  // the secondaries, by their scene aliases
  const char* section;
};
void PrintTo(const SectionChange& c, std::ostream* os) { *os << c.type << " " << c.section; }

const SectionChange kSectionChanges[] = {
    {"BBW", "bbw.json", 4, {"S1"}, "IPE 330"},
    {"BCW", "bcw.json", 12, {"B1"}, "IPE 330"},
    {"BCF", "bcf.json", 10, {"B1"}, "IPE 330"},
    {"BBW2", "bbw2.json", 13, {"S1", "S2"}, "IPE 330"},
    {"BCW2", "bcw2.json", 50, {"B7", "B8"}, "IPE 330"},
    {"BCPin", "bcpin.json", 8, {"B7"}, "IPE 330"},
    {"StifAngHor", "stif_ang_hor.json", 6, {"S1"}, "IPE 330"},
    {"StifAngVert", "stif_ang_vert.json", 6, {"S1"}, "IPE 330"},
    // The flange angle stands under the secondary's upper flange: a deeper secondary at the sample's level lifts that
    // flange above the main flange's underside, which the type refuses; a shallower one is the size it takes.
    {"StifAngFlan", "stif_ang_flan.json", 6, {"S1"}, "IPE 270"},
    {"StifCleBBW", "stifclebbw.json", 10, {"B1"}, "IPE 330"},
    {"StifAngBFCF", "stif_ang_bfcf.json", 7, {"B1"}, "IPE 330"},
    // Made lower, the cleat types' Update recalculates the cleat and lays its bolts again.
    {"BBW", "bbw.json", 4, {"S1"}, "IPE 200"},
    {"BCW", "bcw.json", 12, {"B1"}, "IPE 200"},
    {"BCF", "bcf.json", 10, {"B1"}, "IPE 200"},
    {"BBW2", "bbw2.json", 13, {"S1"}, "IPE 200"},
};

class OkWithoutEditAfterSectionChange : public ::testing::TestWithParam<SectionChange> {};

TEST_P(OkWithoutEditAfterSectionChange, LeavesTheUpdateAsItWas) {
  const SectionChange& change = GetParam();
  const std::vector<Row> all = rows();
  const auto built = std::find_if(all.begin(), all.end(), [&](const Row& r) {
    return r.scene == change.scene && r.connection == change.connection && !r.matchItself;
  });
  ASSERT_NE(built, all.end());
  ASSERT_EQ(std::string(built->type->name), change.type);
  std::ifstream in(tqtest::sampleFile(change.scene));
  json scene = json::parse(in);
  // Stored as an Update on the old section left it: with the dimensions the types that keep them compare with.
  {
    const std::filesystem::path dir = tqtest::testDirectory(std::string("tq_ok_section_before_") + change.type + "_");
    std::string members;
    for (const std::string& m : built->members) members += " " + m;
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "script.txt") << "connection " << change.connection << " members" << members << "\nrun "
                                      << built->type->progId << "Update\n";
    ASSERT_EQ(tqtest::runDorvSim(dir, tqtest::sampleFile(change.scene), "script.txt"), 0);
    const json updated = tqtest::readModel(dir / "model.json");  // held: the loop reads into it
    for (const json& c : updated["connections"])
      if (c["id"] == change.connection && c.contains("dimensionSnapshot"))
        for (json& stored : scene["connections"])
          if (stored["members"] == json(built->members)) stored["dimensionSnapshot"] = c["dimensionSnapshot"];
  }
  for (json& m : scene["members"])
    for (const std::string& beam : change.beams)
      if (m.value("id", json()) == beam) {
        ASSERT_NE(m["section"], change.section) << beam;
        m["section"] = change.section;
      }
  for (bool match : {false, true}) {
    SCOPED_TRACE(match ? "Match" : "Ok");
    Row row = *built;
    row.matchItself = match;
    const std::filesystem::path dir = tqtest::testDirectory(std::string("tq_ok_section_") + change.type + "_");
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "scene.json") << scene.dump();
    expectLeftAsItWas(row, dir, (dir / "scene.json").string());
  }
}

TEST(OkWithoutEditAfterSectionChangeRows, CoverEveryType) {
  for (const DialogType& t : kTypes)
    EXPECT_TRUE(std::any_of(std::begin(kSectionChanges), std::end(kSectionChanges),
                            [&](const SectionChange& c) { return std::string(c.type) == t.name; }))
        << t.name;
}

INSTANTIATE_TEST_SUITE_P(EveryType, OkWithoutEditAfterSectionChange, ::testing::ValuesIn(kSectionChanges),
                         [](const ::testing::TestParamInfo<SectionChange>& info) {
                           return std::string(info.param.type) + "_" + alnum(info.param.section);
                         });

// The stiffener connections on a secondary turned in plan: the stored connection, its secondary turned about its end
// at the joint (and its stored set changed where the row says), built by an Update; Modify and OK change nothing.
struct TurnedStiffener {
  std::string name;
  const char* type;
  const char* scene;
  int64_t connection;
  std::vector<std::string> members;
  std::vector<int64_t> memberIds;
  double degrees;                                  // the secondary's turn in plan, about its end at the joint
  std::vector<std::pair<const char*, json>> set;   // stored parameters changed
};
void PrintTo(const TurnedStiffener& t, std::ostream* os) { *os << t.name; }

const TurnedStiffener kTurnedStiffeners[] = {
    // MB is the first member, S1 the second; the connection 6 comes after the five members.
    {"VertPlus30", "StifAngVert", "stif_ang_vert.json", 6, {"MB", "S1"}, {1, 2}, 30, {}},
    {"VertMinus30", "StifAngVert", "stif_ang_vert.json", 6, {"MB", "S1"}, {1, 2}, -30, {}},
    {"VertMinus10Welded", "StifAngVert", "stif_ang_vert.json", 6, {"MB", "S1"}, {1, 2}, -10,
     {{"4", "True"}, {"5", "False"}}},
    {"VertPlus10Reversed", "StifAngVert", "stif_ang_vert.json", 6, {"MB", "S1"}, {1, 2}, 10, {{"15", "True"}}},
    // The horizontal angle at the least angle gap of a turn of 45 degrees, on a stiffener 99 wide, the least that
    // laps the angle by the hole of the bolt through it there: that bolt in the middle of the lap.
    {"HorMinus45LeastGap", "StifAngHor", "stif_ang_hor.json", 6, {"MB", "S1"}, {1, 2}, -45,
     {{"17", 56.57}, {"9", 99}}},
    {"HorPlus10", "StifAngHor", "stif_ang_hor.json", 6, {"MB", "S1"}, {1, 2}, 10, {}},
    // The stiffener with ribs, bolted, and double-sided and welded (M1 is the first member, B1 the second, B2 the
    // third; the connections 10 and 11 come after the nine members).
    {"CleMinus45", "StifCleBBW", "stifclebbw.json", 10, {"M1", "B1"}, {1, 2}, -45, {}},
    {"CleDoublePlus30", "StifCleBBW", "stifclebbw.json", 11, {"M1", "B2"}, {1, 3}, 30, {}},
    {"CleDoubleMinus30", "StifCleBBW", "stifclebbw.json", 11, {"M1", "B2"}, {1, 3}, -30, {}},
};

class TurnedStiffenerOk : public ::testing::TestWithParam<TurnedStiffener> {};

TEST_P(TurnedStiffenerOk, LeavesTheConnectionAsItWas) {
  const TurnedStiffener& t = GetParam();
  const DialogType& type = *std::find_if(std::begin(kTypes), std::end(kTypes),
                                         [&](const DialogType& d) { return t.type == std::string(d.name); });
  std::ifstream in(tqtest::sampleFile(t.scene));
  json scene = json::parse(in);
  json& secondary = scene["members"][static_cast<std::size_t>(t.memberIds[1] - 1)];
  const json& main = scene["members"][static_cast<std::size_t>(t.memberIds[0] - 1)];
  // The secondary's end at the joint: the one nearer the main member's axis (which runs along x or y).
  const auto off = [&](const char* end) {
    double d = 0;
    for (int k = 0; k < 2; ++k)
      if (main["start"][k] == main["end"][k])
        d += std::abs(secondary[end][k].get<double>() - main["start"][k].get<double>());
    return d;
  };
  const char* joint = off("start") < off("end") ? "start" : "end";
  const char* far = std::string(joint) == "start" ? "end" : "start";
  const double a = t.degrees * std::numbers::pi / 180;
  const double ex = secondary[joint][0], ey = secondary[joint][1];
  const double dx = secondary[far][0].get<double>() - ex, dy = secondary[far][1].get<double>() - ey;
  secondary[far][0] = ex + dx * std::cos(a) - dy * std::sin(a);
  secondary[far][1] = ey + dx * std::sin(a) + dy * std::cos(a);
  for (json& c : scene["connections"])
    if (c["members"] == json(t.members))
      for (const auto& [id, value] : t.set) c["parameters"][id] = value;
  for (bool match : {false, true}) {
    SCOPED_TRACE(match ? "Match" : "Ok");
    const Row r{t.name, &type, t.scene, t.connection, t.members, t.memberIds, match};
    const std::filesystem::path dir = tqtest::testDirectory("tq_ok_without_edit_turned_");
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "scene.json") << scene.dump();
    expectLeftAsItWas(r, dir, (dir / "scene.json").string());
    EXPECT_FALSE(tqtest::builtOn(tqtest::readModel(dir / "update.json"), t.memberIds, 0, false).is_null())
        << "the Update built the connection";
  }
}

INSTANTIATE_TEST_SUITE_P(Turned, TurnedStiffenerOk, ::testing::ValuesIn(kTurnedStiffeners),
                         [](const ::testing::TestParamInfo<TurnedStiffener>& info) { return info.param.name; });

}  // namespace ok_without_edit
