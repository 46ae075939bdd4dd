// Members given another section, the commonest edit of a model: for every type, the sample's stored connection as
// the library stores it after a build (its parameters and dimension snapshot as an Update on the sample's members
// left them), then the first secondary member made shallower or deeper, or the main member smaller or larger, by a
// step of its family (IPE 300 to IPE 200 or IPE 400), and each dialog-less command run on it: Update and Generate on
// the resized members, Copy and multiple copy from the sample's members onto resized ones. Each run either refuses,
// saying why, and leaves the model as it was, or builds a connection that holds together (tests/support/ModelCheck.h).
// After an Update that builds, Modify and OK without an edit change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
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
#include "tests/support/StoredSet.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace section_variant {

using nlohmann::json;
using tqtest::SampleType;
using tqtest::copyOrder;
using tqtest::kCopyOffset;
using tqtest::storedAsBuilt;
using tqtest::withoutEmptyRecords;

struct Resize {
  const char* name;
  std::size_t member;  // 0 the main member, 1 the first secondary
  int step;            // added to the size in the section's name
};

const Resize kResizes[] = {{"SecondaryShallower", 1, -100},
                           {"SecondaryDeeper", 1, 100},
                           {"MainSmaller", 0, -100},
                           {"MainLarger", 0, 100}};

enum class Command { Update, Generate, Copy, MCopy };
const std::pair<Command, const char*> kCommands[] = {
    {Command::Update, "Update"}, {Command::Generate, "Generate"}, {Command::Copy, "Copy"}, {Command::MCopy, "MCopy"}};

struct SectionCase {
  std::string name;
  const SampleType* type;
  const Resize* resize;
  Command command;
  const char* commandName;
};
void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.name; }

// "IPE 300" with a step of -100: "IPE 200".
std::string resized(const std::string& section, int step) {
  const std::size_t space = section.rfind(' ');
  return section.substr(0, space + 1) + std::to_string(std::stoi(section.substr(space + 1)) + step);
}

// The scene: the stored connection's members (resized for an Update or a Generate; as they are, and after them a
// moved and resized copy of each, aliases with "C" put in front, for a copy), then the stored connection.
json sceneFor(const SectionCase& c, const std::vector<std::string>& members) {
  const json sample = tqtest::sampleOf(*c.type);
  const std::string changed = members[c.resize->member];
  const bool copy = c.command == Command::Copy || c.command == Command::MCopy;
  json scene = {{"units", sample["units"]}, {"members", json::array()}};
  if (sample.contains("settings")) scene["settings"] = sample["settings"];
  for (const std::string& alias : members) {
    json m = tqtest::memberOf(sample, alias);
    if (!copy && alias == changed) m["section"] = resized(m["section"], c.resize->step);
    scene["members"].push_back(m);
  }
  if (copy)
    for (const std::string& alias : members) {
      json m = tqtest::memberOf(sample, alias);
      m["id"] = "C" + alias;
      m["start"][0] = m["start"][0].get<double>() + kCopyOffset;
      m["end"][0] = m["end"][0].get<double>() + kCopyOffset;
      if (alias == changed) m["section"] = resized(m["section"], c.resize->step);
      scene["members"].push_back(m);
    }
  scene["connections"] = json::array({storedAsBuilt(*c.type)});
  return scene;
}

// The command between a dump before and a dump after it; with `modify`, an Update followed by Modify and OK without
// an edit and a third dump.
std::string scriptFor(const SectionCase& c, const std::vector<std::string>& members, int64_t connection,
                      const std::filesystem::path& dir, bool modify) {
  const SampleType& t = *c.type;
  const std::string id = std::to_string(connection);
  const auto joined = [](const std::string& prefix, const std::vector<std::string>& aliases) {
    std::string out;
    for (const std::string& a : aliases) out += " " + prefix + a;
    return out;
  };
  std::string s = "set MEASUREMENT 1\ndump " + (dir / "before.json").string() + "\n";
  switch (c.command) {
    case Command::Update:
    case Command::Generate:
      s += "connection " + id + " members" + joined("", members) + "\n";
      break;
    case Command::Copy:
      s += "connection " + id + " members" + joined("C", copyOrder(t, members)) + (t.copyNew ? " copy new" : "") + "\n";
      break;
    case Command::MCopy:
      s += "connection " + id + " copy-to" + joined("C", members) + "\n";
      break;
  }
  s += "run " + std::string(t.progId) + c.commandName + "\ndump " + (dir / "after.json").string() + "\n";
  if (modify)
    s += "select " + id + "\narun " + t.progId + "Modify\ndialog click " + t.ok + "\ndump " +
         (dir / "ok.json").string() + "\n";
  return s;
}

struct PlayedRow {
  tqtest::CheckedRun run;
  json before, after, ok;
};

PlayedRow play(const SectionCase& c, bool modify) {
  PlayedRow row;
  const std::filesystem::path dir =
      tqtest::processDirectory("tq_section_" + c.name + (modify ? "_modify_" : "_"));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::vector<std::string> members = storedAsBuilt(*c.type)["members"].get<std::vector<std::string>>();
  const json scene = sceneFor(c, members);
  const int64_t connection = static_cast<int64_t>(scene["members"].size()) + 1;
  std::ofstream(dir / "scene.json") << scene.dump(2);
  std::ofstream(dir / "script.txt") << scriptFor(c, members, connection, dir, modify);
  row.run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  for (auto [file, into] : {std::pair{"before.json", &row.before}, {"after.json", &row.after}, {"ok.json", &row.ok}})
    if (std::filesystem::exists(dir / file)) *into = tqtest::readModel(dir / file);
  return row;
}

class SectionVariant : public ::testing::TestWithParam<SectionCase> {};

TEST_P(SectionVariant, RefusesWithAWordOrBuildsSoundly) {
  const SectionCase& c = GetParam();
  const PlayedRow row = play(c, false);
  const tqtest::CheckedRun& run = row.run;
  ASSERT_EQ(run.status, dorvsim::kExitOk) << run.err;
  ASSERT_TRUE(run.checked) << "the run ended before the script did";
  ASSERT_FALSE(row.before.is_null());
  ASSERT_FALSE(row.after.is_null());

  const tqtest::RowVerdict verdict = tqtest::judgeRow(run, row.before, row.after, true, c.command == Command::Update);
  const std::vector<std::string>& faults = verdict.faults;
  const bool refused = verdict.refused;
  const std::vector<std::string> said = tqtest::saidLines(run.out);
  std::string found;
  for (const std::string& f : faults) found += f + "\n";
  EXPECT_TRUE(faults.empty()) << found << "\nsaid:\n" << tqtest::listed(said) << "\ntranscript:\n" << run.out;

  // What the Update built, the dialog opened on it and closed with OK leaves as it was.
  if (c.command != Command::Update || refused || !faults.empty()) return;
  const PlayedRow modified = play(c, true);
  ASSERT_FALSE(modified.ok.is_null()) << modified.run.out;
  const int64_t connection = static_cast<int64_t>(row.before["members"].size()) + 1;
  std::vector<int64_t> members;
  for (int64_t id = 1; id < connection; ++id) members.push_back(id);
  EXPECT_EQ(tqtest::builtOn(modified.ok, members, 0, false), tqtest::builtOn(modified.after, members, 0, false))
      << "Modify and OK without an edit rebuilt the connection otherwise\n" << modified.run.out;
  EXPECT_EQ(tqtest::storedSet(modified.ok, connection), tqtest::storedSet(modified.after, connection))
      << "Modify and OK without an edit stored another set\n" << modified.run.out;
}

std::vector<SectionCase> cases() {
  std::vector<SectionCase> out;
  for (const SampleType* t : tqtest::allSampleTypes())
    for (const Resize& r : kResizes)
      for (const auto& [command, name] : kCommands) {
        if (command == Command::Generate && !t->hasGenerate) continue;
        out.push_back({std::string(t->name) + "_" + r.name + "_" + name, t, &r, command, name});
      }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Types, SectionVariant, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<SectionCase>& info) { return info.param.name; });

}  // namespace section_variant
