// What the cleat types do with a secondary beam given a shallower section (IPE 300 to IPE 200) under a stored
// connection, stored as the library stores it after a build; the section-variant table checks that every such run
// builds soundly or refuses with a word, these rows what each builds or says. Update and Generate recalculate the cleat
// and lay its bolts again; a Copy or a multiple copy keeps the stored figures and refuses one the beam no longer holds,
// naming it and the value that fits; BCW places its web cleats by the axis distance, which every command keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "app/DorvSim.h"
#include "tests/support/BuiltConnection.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/SampleRun.h"
#include "tests/support/SampleScene.h"
#include "tests/support/SampleTypes.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace shallower_secondary {

using nlohmann::json;
using tqtest::SampleType;
namespace types = tqtest::connection_types;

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
  int64_t connection = 0;  // the stored connection's id
};

// The type's stored connection (its set changed by `edit`) on its members, the first secondary given `section` (for a
// copy, on the members moved by tqtest::kCopyOffset, aliases with "C" put in front, which the copy goes onto), the
// command run on it between two dumps.
Played play(const SampleType& t, Command command, const std::string& section, const std::string& name,
            const std::function<void(json& set)>& edit = {}) {
  const std::filesystem::path dir = tqtest::processDirectory("tq_shallower_" + name + "_");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const json sample = tqtest::sampleOf(t);
  json stored = tqtest::storedAsBuilt(t);
  if (edit) edit(stored["parameters"]);
  const std::vector<std::string> members = stored["members"].get<std::vector<std::string>>();
  const bool copy = command == Command::Copy || command == Command::MCopy;
  json scene = {{"units", sample["units"]}, {"members", json::array()}, {"settings", sample["settings"]}};
  for (const std::string& alias : members) {
    json m = tqtest::memberOf(sample, alias);
    if (!copy && alias == members[1]) m["section"] = section;
    scene["members"].push_back(m);
  }
  if (copy)
    for (const std::string& alias : members) {
      json m = tqtest::memberOf(sample, alias);
      m["id"] = "C" + alias;
      m["start"][0] = m["start"][0].get<double>() + tqtest::kCopyOffset;
      m["end"][0] = m["end"][0].get<double>() + tqtest::kCopyOffset;
      if (alias == members[1]) m["section"] = section;
      scene["members"].push_back(m);
    }
  scene["connections"] = json::array({stored});
  std::ofstream(dir / "scene.json") << scene.dump(2);

  Played p;
  p.connection = static_cast<int64_t>(scene["members"].size()) + 1;
  const auto joined = [](const std::string& prefix, const std::vector<std::string>& aliases) {
    std::string out;
    for (const std::string& a : aliases) out += " " + prefix + a;
    return out;
  };
  std::string s = "set MEASUREMENT 1\ndump " + (dir / "before.json").string() + "\nconnection " +
                  std::to_string(p.connection);
  if (command == Command::Copy)
    s += " members" + joined("C", tqtest::copyOrder(t, members)) + (t.copyNew ? " copy new" : "");
  else if (command == Command::MCopy)
    s += " copy-to" + joined("C", members);
  else
    s += " members" + joined("", members);
  s += std::string("\nrun ") + t.progId + nameOf(command) + "\ndump " + (dir / "after.json").string() + "\n";
  std::ofstream(dir / "script.txt") << s;
  p.run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  p.before = tqtest::readModel(dir / "before.json");
  p.after = tqtest::readModel(dir / "after.json");
  return p;
}

void expectSound(const Played& p) {
  ASSERT_TRUE(p.run.checked) << p.run.out;
  EXPECT_NE(p.before, p.after) << "nothing was built\n" << p.run.out;
  EXPECT_EQ(p.run.out.find("Incorrect data"), std::string::npos) << p.run.out;
  const std::vector<std::string> unsound = tqtest::unsound(p.run.findings);
  EXPECT_TRUE(unsound.empty()) << tqtest::listed(unsound);
}

void expectRefused(const Played& p, const std::string& line) {
  EXPECT_NE(p.run.out.find(line), std::string::npos) << p.run.out;
  EXPECT_NE(p.run.out.find("Incorrect data"), std::string::npos) << p.run.out;
  EXPECT_EQ(tqtest::withoutEmptyRecords(p.after), tqtest::withoutEmptyRecords(p.before)) << "the model changed";
  EXPECT_EQ(tqtest::stateLine(p.run.out), "[result] state 0 connection 0");
}

struct CopyRow {
  const SampleType* type;
  Command command;
  const char* refusal;
};
void PrintTo(const CopyRow& r, std::ostream* os) { *os << r.type->name << "_" << nameOf(r.command); }

// The 200 cleats of BBW and BBW2, centred on the beam's axis, run 8.5 into an IPE 200's flanges; 183 fit between them.
const CopyRow kCopies[] = {
    {&types::kBBW, Command::Copy,
     "Clip angles, Cleat length: the cleats run into the secondary beam's flanges; at most 183 fits (value \"200\")"},
    {&types::kBBW, Command::MCopy,
     "Clip angles, Cleat length: the cleats run into the secondary beam's flanges; at most 183 fits (value \"200\")"},
    {&types::kBBW2, Command::Copy,
     "Clip angles, Cleat length: the cleats run into the first slave beam's flanges; at most 183 fits (value "
     "\"200\")"},
    {&types::kBBW2, Command::MCopy,
     "Clip angles, Cleat length: the cleats run into the first slave beam's flanges; at most 183 fits (value "
     "\"200\")"},
};

class ShallowerSecondaryCopy : public ::testing::TestWithParam<CopyRow> {};

TEST_P(ShallowerSecondaryCopy, KeepsTheStoredCleatAndRefusesItNamingTheLengthThatFits) {
  const CopyRow& r = GetParam();
  expectRefused(play(*r.type, r.command, "IPE 200", std::string(r.type->name) + nameOf(r.command)), r.refusal);
}

INSTANTIATE_TEST_SUITE_P(Types, ShallowerSecondaryCopy, ::testing::ValuesIn(kCopies),
                         [](const ::testing::TestParamInfo<CopyRow>& info) {
                           return std::string(info.param.type->name) + "_" + nameOf(info.param.command);
                         });

json connectionOf(const json& model, int64_t id) {
  for (const json& c : model["connections"])
    if (c["id"] == id) return c;
  return nullptr;
}

// The recalculation shortens BBW's 200 cleats to the web of the IPE 200 (from 60 below its top to 20 above its
// bottom, 120 long) and lays both legs' rows again over them: their spacings of 70 no longer fit, so both take the
// dialogs' default two, 30 / 60 / 30. Generate, which rebuilds the same connection, recalculates alike.
TEST(ShallowerSecondaryRows, BBWUpdateAndGenerateLayBothLegsRowsOverTheShortenedCleat) {
  for (Command command : {Command::Update, Command::Generate}) {
    SCOPED_TRACE(nameOf(command));
    const Played p = play(types::kBBW, command, "IPE 200", std::string("BBWRows") + nameOf(command));
    expectSound(p);
    const json set = connectionOf(p.after, p.connection)["parameters"];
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
    const double depth = std::stod(std::string(section).substr(4));
    const Played p = play(types::kBCW, Command::Copy, section, "BCWCopy" + std::to_string(int(depth)));
    expectSound(p);
    json copy;
    for (const json& c : p.after["connections"])
      if (c["id"] != p.connection && !c["parts"].empty()) copy = c;
    ASSERT_FALSE(copy.is_null());
    const double beamAxis = tqtest::memberOf(tqtest::sampleOf(types::kBCW), "B1")["end"][2].get<double>();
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
    for (const char* offset : {"8", "9"})  // the upper and lower offsets, worked out of the axis distance
      EXPECT_EQ(copy["parameters"][offset], (depth - 160) / 2) << offset;
  }
}

// A stored BCW cleat longer than an IPE 200's web holds (200 against its 183) is refused on a copy with the length
// that fits, and one whose axis distance sets it past a flange with the distances that lay it clear; Update
// recalculates the long one instead and builds.
TEST(ShallowerSecondaryRows, BCWCopyRefusesCleatsTheShallowerBeamCannotHold) {
  const auto stored = [](double length, double axis) {
    return [=](json& set) {
      set["7"] = length;
      set["10"] = axis;
      set["8"] = (300 - length) / 2 - axis;
      set["9"] = (300 - length) / 2 + axis;
      // Rows of both legs that a cleat of 100 holds.
      for (const char* edge : {"23", "25", "35", "37"}) set[edge] = 20;
      for (const char* list : {"24", "36"}) set[list] = "60";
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
    expectRefused(play(types::kBCW, Command::Copy, "IPE 200", std::string("BCWRefused") + c.name,
                       stored(c.length, c.axis)),
                  c.refusal);
  }
  expectSound(play(types::kBCW, Command::Update, "IPE 200", "BCWLongUpdate", stored(200, 0)));
}

}  // namespace shallower_secondary
