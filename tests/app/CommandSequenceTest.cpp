// A detailer's day on one connection: for every type, its stored connection as an Update stores it on members that
// then changed (a secondary made shallower, turned in plan or sloped, or left alone), and a seeded sequence of the
// commands that rebuild it (Update, Generate, Modify + OK without an edit, Modify with an edit and OK, undo). After
// every step: a build holds together (tests/support/ModelCheck.h) or the command refused, said why and changed
// nothing; an undo gives back the model before the command it undoes; an Update or Modify + OK without an edit right
// after a build changes no part, bolt or stored figure. A failing sequence prints its seed and its steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/DorvSim.h"
#include "tests/support/BuiltConnection.h"
#include "tests/support/MemberVariants.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/SampleRun.h"
#include "tests/support/SampleScene.h"
#include "tests/support/SampleTypes.h"
#include "tests/support/StoredSet.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace command_sequence {

using nlohmann::json;
using tqtest::SampleType;

enum class Step { Update, Generate, ModifyOk, ModifyEdit, Undo };
const char* nameOf(Step s) {
  switch (s) {
    case Step::Update: return "Update";
    case Step::Generate: return "Generate";
    case Step::ModifyOk: return "ModifyOk";
    case Step::ModifyEdit: return "ModifyEdit";
    case Step::Undo: return "Undo";
  }
  return "";
}

// How the secondary changed since the connection was stored.
struct Start {
  const char* name;
  tqtest::Variant variant;  // Change::None for a section change or nothing
  int sectionStep;          // added to the first secondary's size ("IPE 300" + -30: "IPE 270")
};
const Start kStarts[] = {{"AsStored", {"None", tqtest::Change::None, 0}, 0},
                         {"Shallower", {"None", tqtest::Change::None, 0}, -30},
                         {"Turned10", {"Plan", tqtest::Change::Plan, 10}, 0},
                         {"Sloped5", {"Slope", tqtest::Change::Slope, 5}, 0}};

struct Sequence {
  std::string name;
  const SampleType* type;
  const Start* start;
  std::vector<Step> steps;
  unsigned seed;
};
void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

std::string described(const Sequence& s) {
  std::string out = std::string(s.type->name) + " seed " + std::to_string(s.seed) + ", " + s.start->name + ":";
  for (Step step : s.steps) out += std::string(" ") + nameOf(step);
  return out;
}

json sceneOf(const Sequence& s, std::vector<std::string>& members) {
  const SampleType& t = *s.type;
  const json sample = tqtest::sampleOf(t);
  const json& stored = tqtest::storedAsBuilt(t);
  members = stored["members"].get<std::vector<std::string>>();
  json scene = {{"units", sample["units"]}, {"members", json::array()}, {"connections", json::array({stored})}};
  if (sample.contains("settings")) scene["settings"] = sample["settings"];
  for (std::size_t i = 0; i < members.size(); ++i) {
    json m = tqtest::memberOf(sample, members[i]);
    if (i == 1) {
      m = tqtest::changed(m, tqtest::memberOf(sample, members[0]), s.start->variant);
      if (s.start->sectionStep != 0) {
        const std::string section = m["section"];
        const std::size_t space = section.rfind(' ');
        m["section"] = section.substr(0, space + 1) + std::to_string(std::stoi(section.substr(space + 1)) +
                                                                     s.start->sectionStep);
      }
    }
    scene["members"].push_back(m);
  }
  return scene;
}

// The script of the first `count` steps, a dump before and after the last.
std::string scriptOf(const Sequence& s, std::size_t count, const std::vector<std::string>& members,
                     const std::filesystem::path& dir) {
  const SampleType& t = *s.type;
  const std::string id = std::to_string(members.size() + 1);
  std::string on;
  for (const std::string& m : members) on += " " + m;
  std::string edit;
  for (const char* a : t.lines.front().oneColumn.empty() ? t.lines.front().oneRow : t.lines.front().oneColumn)
    edit += std::string(a) + "\n";
  std::string script = "set MEASUREMENT 1\n";
  for (std::size_t i = 0; i < count; ++i) {
    if (i + 1 == count) script += "dump " + (dir / "before.json").string() + "\n";
    switch (s.steps[i]) {
      case Step::Update:
      case Step::Generate:
        script += "connection " + id + " members" + on + "\nrun " + t.progId + nameOf(s.steps[i]) + "\n";
        break;
      case Step::ModifyOk:
      case Step::ModifyEdit: {
        const std::string actions = (s.steps[i] == Step::ModifyEdit ? edit : "") + "dialog click " + t.ok + "\n";
        script += "select " + id + "\n" + (t.asynchronous ? "arun " + std::string(t.progId) + "Modify\n" + actions
                                                          : actions + "run " + t.progId + "Modify\n");
        break;
      }
      case Step::Undo:
        script += "undo\n";
        break;
    }
  }
  return script + "dump " + (dir / "after.json").string() + "\n";
}

// The model as two states of it compare: every list but the type defaults.
json state(const json& model) {
  json out = model;
  out.erase("typeDefaults");
  out.erase("settings");
  return out;
}

class CommandSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(CommandSequence, EveryStepSoundOrRefusedAndNothingMovesUnasked) {
  const Sequence& s = GetParam();
  SCOPED_TRACE(described(s));
  std::vector<std::string> members;
  const json scene = sceneOf(s, members);
  const int64_t id = static_cast<int64_t>(members.size()) + 1;
  std::vector<int64_t> ids;
  for (int64_t m = 1; m < id; ++m) ids.push_back(m);
  std::vector<json> before, after;  // the model before and after each step
  std::vector<bool> built;          // whether the step changed the model
  for (std::size_t count = 1; count <= s.steps.size(); ++count) {
    const Step step = s.steps[count - 1];
    SCOPED_TRACE(std::string("step ") + std::to_string(count) + " " + nameOf(step));
    const std::filesystem::path dir =
        tqtest::processDirectory("tq_sequence_" + s.name + "_" + std::to_string(count) + "_");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "scene.json") << scene.dump(1);
    std::ofstream(dir / "script.txt") << scriptOf(s, count, members, dir);
    const tqtest::CheckedRun run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
    ASSERT_TRUE(run.checked) << run.out;
    before.push_back(tqtest::readModel(dir / "before.json"));
    after.push_back(tqtest::readModel(dir / "after.json"));
    const bool changed = state(before.back()) != state(after.back());
    built.push_back(changed && step != Step::Undo);
    std::string unsound;
    for (const std::string& u : tqtest::unsound(run.findings)) unsound += u + "\n";
    EXPECT_TRUE(unsound.empty()) << unsound;
    EXPECT_EQ(run.out.find("[failed]"), std::string::npos) << run.out;
    if (step == Step::Undo) {
      // The command undone is the last one that was not an undo itself, and that changed something.
      if (count >= 2 && s.steps[count - 2] != Step::Undo && built[count - 2]) {
        EXPECT_EQ(state(after.back()), state(before[count - 2])) << "undo did not give back the model\n" << run.out;
      }
      continue;
    }
    if (!changed && (step == Step::Update || step == Step::Generate)) {
      EXPECT_FALSE(tqtest::saidLines(run.out).empty()) << "refused without a word\n" << run.out;
    }
    // Right after a build, an Update and an OK without an edit change nothing.
    const bool unasked = step == Step::ModifyOk || step == Step::Update;
    if (unasked && count >= 2 && built[count - 2]) {
      EXPECT_EQ(tqtest::builtOn(after.back(), ids, 0, false), tqtest::builtOn(before.back(), ids, 0, false))
          << run.out;
      EXPECT_EQ(tqtest::storedSet(after.back(), id), tqtest::storedSet(before.back(), id)) << run.out;
    }
  }
}

// A few seeds per type and start: six steps each, drawn from the commands the type has.
std::vector<Sequence> sequences() {
  std::vector<Sequence> out;
  unsigned seed = 77;
  for (const SampleType* t : tqtest::allSampleTypes())
    for (const Start& start : kStarts) {
      std::mt19937 draw(++seed);
      std::vector<Step> pool = {Step::Update, Step::ModifyOk, Step::ModifyEdit, Step::Undo};
      if (t->hasGenerate) pool.push_back(Step::Generate);
      std::vector<Step> steps;
      for (int i = 0; i < 6; ++i) steps.push_back(pool[draw() % pool.size()]);
      out.push_back({std::string(t->name) + "_" + start.name + "_seed" + std::to_string(seed), t, &start, steps,
                     seed});
    }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Types, CommandSequence, ::testing::ValuesIn(sequences()),
                         [](const ::testing::TestParamInfo<Sequence>& info) { return info.param.name; });

}  // namespace command_sequence
