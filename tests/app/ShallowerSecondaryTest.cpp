// A secondary beam given a shallower section (IPE 300 to IPE 200) under a stored cleat connection, stored as the
// library stores it after a build (its dimension snapshot included): Update and Generate recalculate the cleat and lay
// its bolts again, and what they build holds together (tests/support/ModelCheck.h); a Copy or a multiple copy keeps
// the stored figures and either builds a cleat the beam holds or refuses, naming the figure and the value that fits,
// and leaves the model as it was. BCW places its web cleats by the axis distance, which every command keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "app/DorvSim.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/SampleRun.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace shallower_secondary {

using nlohmann::json;

// A type's sample: its stored connection and its members, and the free members its script copies onto.
struct StoredType {
  const char* name;
  const char* scene;
  const char* progId;
  int connection;
  std::vector<std::string> members;      // the stored connection's, in attach order
  std::vector<std::string> copyMembers;  // a Copy's, in the order the sample's script gives them
  std::vector<std::string> mcopyTarget;  // a multiple copy's target
  std::string beam, copyBeam, mcopyBeam;  // the (first) secondary beam of each
};

const StoredType kBBW{"BBW", "bbw.json", "Tarnovell1.TarnovellBBW", 4, {"MB", "S1"}, {"MB", "S2"}, {"MB", "S2"},
                      "S1", "S2", "S2"};
const StoredType kBCW{"BCW", "bcw.json", "Tarnovell1.TarnovellBCW", 12, {"COL", "B1"}, {"COL2", "B3"},
                      {"COL3", "B4"}, "B1", "B3", "B4"};
const StoredType kBCF{"BCF", "bcf.json", "Tarnovell1.TarnovellBCF", 10, {"COL", "B1"}, {"COL2", "B3"},
                      {"COL3", "B4"}, "B1", "B3", "B4"};
const StoredType kBBW2{"BBW2", "bbw2.json", "Tarnovell1.TarnovellBBW2", 13, {"MB", "S1", "S2"}, {"T1", "T2", "MB2"},
                       {"MB4", "V1", "V2"}, "S1", "T1", "V1"};

std::string joined(const std::vector<std::string>& words) {
  std::string s;
  for (const std::string& w : words) s += " " + w;
  return s;
}

json sample(const StoredType& t) {
  std::ifstream in(tqtest::sampleFile(t.scene));
  return json::parse(in);
}

// The sample with its stored connection as an Update on the sample's members stores it: the parameter set the
// library writes back and the members' dimensions it was built for.
json storedAsBuilt(const StoredType& t, const std::filesystem::path& dir) {
  json scene = sample(t);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "store.txt") << "set MEASUREMENT 1\nconnection " << t.connection << " members"
                                   << joined(t.members) << "\nrun " << t.progId << "Update\n";
  EXPECT_EQ(tqtest::runDorvSim(dir, tqtest::sampleFile(t.scene), "store.txt"), 0);
  const json updated = tqtest::readModel(dir / "model.json");  // held: the loop reads into it
  for (const json& c : updated["connections"])
    if (c["id"] == t.connection)
      for (json& stored : scene["connections"])
        if (stored["members"] == json(t.members)) {
          stored["parameters"] = c["parameters"];
          stored["dimensionSnapshot"] = c["dimensionSnapshot"];
          stored["layoutVersion"] = c.value("layoutVersion", 0);
        }
  return scene;
}

enum class Command { Update, Generate, Copy, MCopy };
const char* nameOf(Command c) {
  switch (c) {
    case Command::Update: return "Update";
    case Command::Generate: return "Generate";
    case Command::Copy: return "Copy";
    case Command::MCopy: return "MCopy";
  }
  return "";
}

struct Played {
  tqtest::CheckedRun run;
  json before, after;
  std::filesystem::path dir;
};

// The stored connection's scene with the beam the command builds on given `section`, the command run on it between
// two dumps.
Played play(const StoredType& t, Command command, const std::string& section, const std::string& name,
            const std::function<void(json&)>& edit = {}) {
  Played p;
  p.dir = tqtest::processDirectory("tq_shallower_" + name + "_");
  std::filesystem::remove_all(p.dir);
  json scene = storedAsBuilt(t, p.dir / "stored");
  if (edit) edit(scene);
  const std::string beam = command == Command::Copy ? t.copyBeam : command == Command::MCopy ? t.mcopyBeam : t.beam;
  for (json& m : scene["members"])
    if (m["id"] == beam) m["section"] = section;
  std::ofstream(p.dir / "scene.json") << scene.dump(2);
  std::string s = "set MEASUREMENT 1\ndump " + (p.dir / "before.json").string() + "\n";
  const std::string id = std::to_string(t.connection);
  switch (command) {
    case Command::Copy: s += "connection " + id + " members" + joined(t.copyMembers) + "\n"; break;
    case Command::MCopy: s += "connection " + id + " copy-to" + joined(t.mcopyTarget) + "\n"; break;
    default: s += "connection " + id + " members" + joined(t.members) + "\n"; break;
  }
  s += std::string("run ") + t.progId + nameOf(command) + "\ndump " + (p.dir / "after.json").string() + "\n";
  std::ofstream(p.dir / "script.txt") << s;
  p.run = tqtest::runAndCheck((p.dir / "scene.json").string(), (p.dir / "script.txt").string());
  p.before = tqtest::readModel(p.dir / "before.json");
  p.after = tqtest::readModel(p.dir / "after.json");
  return p;
}

void expectSound(const Played& p) {
  ASSERT_TRUE(p.run.checked) << p.run.out;
  EXPECT_NE(p.before, p.after) << "nothing was built\n" << p.run.out;
  for (const char* word : {"[failed]", "Incorrect data", "***"})
    EXPECT_EQ(p.run.out.find(word), std::string::npos) << word << "\n" << p.run.out;
  const tqtest::ModelFindings& f = p.run.findings;
  EXPECT_TRUE(f.bolts.empty()) << tqtest::listed(f.bolts);
  EXPECT_TRUE(f.welds.empty()) << tqtest::listed(f.welds);
  EXPECT_TRUE(f.overlaps.empty()) << tqtest::listed(f.overlaps);
}

json connectionOf(const json& model, int64_t id) {
  for (const json& c : model["connections"])
    if (c["id"] == id) return c;
  return nullptr;
}

struct Row {
  const StoredType* type;
  Command command;
  // A copy that keeps a figure the beam no longer holds: the line that refuses it (none: the copy builds).
  const char* refusal;
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.type->name << "_" << nameOf(r.command); }

const Row kRows[] = {
    {&kBBW, Command::Update, nullptr},
    {&kBBW, Command::Generate, nullptr},
    {&kBBW, Command::Copy,
     "Clip angles, Cleat length: the cleats run into the secondary beam's flanges; at most 183 fits (value \"200\")"},
    {&kBBW, Command::MCopy,
     "Clip angles, Cleat length: the cleats run into the secondary beam's flanges; at most 183 fits (value \"200\")"},
    {&kBCW, Command::Update, nullptr},
    {&kBCW, Command::Generate, nullptr},
    // The 160 cleats, centred on the beam's axis, stand within an IPE 200's web.
    {&kBCW, Command::Copy, nullptr},
    {&kBCW, Command::MCopy, nullptr},
    {&kBCF, Command::Update, nullptr},
    {&kBCF, Command::Generate, nullptr},
    {&kBCF, Command::Copy, nullptr},
    {&kBCF, Command::MCopy, nullptr},
    {&kBBW2, Command::Update, nullptr},
    {&kBBW2, Command::Generate, nullptr},
    {&kBBW2, Command::Copy,
     "Clip angles, Cleat length: the cleats run into the first slave beam's flanges; at most 183 fits (value "
     "\"200\")"},
    {&kBBW2, Command::MCopy,
     "Clip angles, Cleat length: the cleats run into the first slave beam's flanges; at most 183 fits (value "
     "\"200\")"},
};

class ShallowerSecondary : public ::testing::TestWithParam<Row> {};

TEST_P(ShallowerSecondary, BuildsSoundlyOrRefusesNamingWhatFits) {
  const Row& r = GetParam();
  const Played p = play(*r.type, r.command, "IPE 200", std::string(r.type->name) + nameOf(r.command));
  ASSERT_EQ(p.run.status, dorvsim::kExitOk) << p.run.err;
  if (!r.refusal) {
    expectSound(p);
    return;
  }
  EXPECT_NE(p.run.out.find(r.refusal), std::string::npos) << p.run.out;
  EXPECT_NE(p.run.out.find("Incorrect data"), std::string::npos) << p.run.out;
  EXPECT_EQ(p.before, p.after) << "the model changed";
}

INSTANTIATE_TEST_SUITE_P(Types, ShallowerSecondary, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           return std::string(info.param.type->name) + "_" + nameOf(info.param.command);
                         });

// The recalculation shortens BBW's 200 cleats to the web of the IPE 200 (from 60 below its top to 20 above its
// bottom, 120 long) and lays both legs' rows again over them: their spacings of 70 no longer fit, so both take the
// dialogs' default two, 30 / 60 / 30. Generate, which rebuilds the same connection, recalculates alike.
TEST(ShallowerSecondaryRows, BBWUpdateAndGenerateLayBothLegsRowsOverTheShortenedCleat) {
  for (Command command : {Command::Update, Command::Generate}) {
    SCOPED_TRACE(nameOf(command));
    const Played p = play(kBBW, command, "IPE 200", std::string("BBWRows") + nameOf(command));
    const json set = connectionOf(p.after, kBBW.connection)["parameters"];
    EXPECT_EQ(set["6"], 120);  // the cleat length
    for (const char* first : {"24", "36"}) EXPECT_EQ(set[first], 30) << first;
    for (const char* list : {"25", "37"}) EXPECT_EQ(set[list], "60") << list;
    for (const char* last : {"26", "38"}) EXPECT_EQ(set[last], 30) << last;
  }
}

// BCW's web cleats stay where the stored axis distance places them: a Copy onto an IPE 200 and onto an IPE 400 builds
// the 160 cleats centred on the beam's axis (the distance is 0), within its web; the offsets follow the beam.
TEST(ShallowerSecondaryRows, BCWCopyKeepsTheWebCleatsWhereTheAxisDistancePlacesThem) {
  for (const char* section : {"IPE 200", "IPE 400"}) {
    SCOPED_TRACE(section);
    const Played p = play(kBCW, Command::Copy, section, std::string("BCWCopy") + (section[4] == '2' ? "200" : "400"));
    expectSound(p);
    json copy;
    for (const json& c : p.after["connections"])
      if (c["id"] != kBCW.connection && c["typeKey"] == "Tarnovell#TarnovellBCW" && !c["parts"].empty()) copy = c;
    ASSERT_FALSE(copy.is_null());
    const double beamAxis = 2000;  // B3 runs level at this height
    int webCleats = 0;
    for (const json& part : p.after["parts"]) {
      if (part["owner"] != copy["id"]) continue;
      const double z0 = part["start"][2].get<double>(), z1 = part["end"][2].get<double>();
      if (z0 == z1) continue;  // a flange cleat runs across the beam
      ++webCleats;
      EXPECT_DOUBLE_EQ((z0 + z1) / 2, beamAxis);
      EXPECT_DOUBLE_EQ(std::fabs(z1 - z0), 160);
    }
    EXPECT_EQ(webCleats, 2);
    const double depth = section[4] == '2' ? 200 : 400;
    EXPECT_EQ(copy["parameters"]["8"], (depth - 160) / 2);  // the upper offset, worked out of the axis distance
    EXPECT_EQ(copy["parameters"]["9"], (depth - 160) / 2);
  }
}

// A stored BCW cleat longer than an IPE 200's web holds (200 against its 183) is refused on a copy with the length
// that fits, and with an axis distance that sets even a shorter one past a flange, with the distances that lay it
// clear; Update shortens it instead.
TEST(ShallowerSecondaryRows, BCWCopyRefusesCleatsTheShallowerBeamCannotHold) {
  const auto stored = [](double length, double axis) {
    return [=](json& scene) {
      json& set = scene["connections"][0]["parameters"];
      set["7"] = length;
      set["10"] = axis;
      // Rows of both legs that a cleat of 100 holds.
      for (const char* edge : {"23", "25", "35", "37"}) set[edge] = 20;
      for (const char* list : {"24", "36"}) set[list] = "60";
      set["8"] = (300 - length) / 2 - axis;
      set["9"] = (300 - length) / 2 + axis;
    };
  };
  struct Case {
    const char* name;
    double length, axis;
    const char* refusal;
  };
  for (const Case& c : {Case{"Long", 200, 0,
                             "Clip angles, Cleat length: the cleats run into the beam's flanges; at most 183 fits "
                             "(value \"200\")"},
                        Case{"High", 100, 95,
                             "Clip angles, Offset from the beam axis: the cleats run into the beam's flanges; -41 .. "
                             "41 lays them clear (value \"95\")"}}) {
    SCOPED_TRACE(c.name);
    const Played p = play(kBCW, Command::Copy, "IPE 200", std::string("BCWRefused") + c.name, stored(c.length, c.axis));
    EXPECT_NE(p.run.out.find(c.refusal), std::string::npos) << p.run.out;
    EXPECT_EQ(p.before, p.after);
  }
  const Played updated = play(kBCW, Command::Update, "IPE 200", "BCWLongUpdate", stored(200, 0));
  expectSound(updated);
}

}  // namespace shallower_secondary
