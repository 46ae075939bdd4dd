// A detailer's day on one connection: for every type, its stored connection as an Update stores it, and seeded
// sequences of the commands that rebuild it (Update, Generate, Modify + OK without an edit, Modify with an edit and
// OK, undo), of copies of it onto other members (Copy, MCopy) and of changes to its first secondary between them
// (resized, turned in plan, sloped, or given back what it had; dorv-sim's `member` verb). After every step: what a
// command built holds together (tests/support/ModelCheck.h) or the command refused, said why and changed nothing; an
// undo gives back the model before the step it undoes; an Update or Modify + OK without an edit right after a build
// changes no part, bolt or stored figure; a copy onto members as the copied connection's stand builds what it built;
// members changed and brought back give the connection built on them before the change. A failing sequence prints
// its seed and its steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <random>
#include <sstream>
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

enum class Step { Create, Update, Generate, ModifyOk, ModifyEdit, Undo, Copy, MCopy, Resize, Turn, Slope };
const char* nameOf(Step s) {
  switch (s) {
    case Step::Create: return "Create";
    case Step::Update: return "Update";
    case Step::Generate: return "Generate";
    case Step::ModifyOk: return "ModifyOk";
    case Step::ModifyEdit: return "ModifyEdit";
    case Step::Undo: return "Undo";
    case Step::Copy: return "Copy";
    case Step::MCopy: return "MCopy";
    case Step::Resize: return "Resize";
    case Step::Turn: return "Turn";
    case Step::Slope: return "Slope";
  }
  return "";
}
bool changesAMember(Step s) { return s == Step::Resize || s == Step::Turn || s == Step::Slope; }
bool copies(Step s) { return s == Step::Copy || s == Step::MCopy; }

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

// What a member step does to the first secondary: a change from the member as the scene has it, or, when the member
// has that change already, the change taken back (the section or the far end as the scene had it).
const tqtest::Variant kTurn{"Plan", tqtest::Change::Plan, 10};
const tqtest::Variant kSlope{"Slope", tqtest::Change::Slope, 5};

struct Sequence {
  std::string name;
  const SampleType* type;
  const Start* start;
  std::vector<Step> steps;
  unsigned seed;
  int sectionStep = -30;  // what a Resize adds to the section's size
  std::size_t changed = 1;  // the member a member step changes, by its place among the connection's (0 the main)
  // The connection made by the dialog on its defaults (a Create, the first step) on the sample's own members, in an
  // inch drawing, instead of stored as the sample stores it.
  bool inches = false;
};
void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

std::string described(const Sequence& s) {
  std::string out = std::string(s.type->name) + " seed " + std::to_string(s.seed) + ", " + s.start->name +
                    (s.inches ? " in inches" : "") + ", member " + std::to_string(s.changed) + " changed:";
  for (Step step : s.steps) out += std::string(" ") + nameOf(step);
  return out;
}

std::string resized(const std::string& section, int step) {
  const std::size_t space = section.rfind(' ');
  return section.substr(0, space + 1) + std::to_string(std::stoi(section.substr(space + 1)) + step);
}

// The copies of the stored connection's members a Copy (prefix "C") and a multiple copy (prefix "M") go onto: the
// members as the sample has them, moved along X far from everything else.
const char* const kCopyPrefixes[] = {"C", "M"};
double offsetOf(const std::string& prefix) { return prefix == "C" ? tqtest::kCopyOffset : 2 * tqtest::kCopyOffset; }

// The scene: the stored connection's members (the first secondary as the start has it), the two copies of them, then
// the stored connection as an Update stores it.
json sceneOf(const Sequence& s, std::vector<std::string>& members) {
  const SampleType& t = *s.type;
  const json sample = tqtest::sampleOf(t);
  const json& stored = tqtest::storedAsBuilt(t);
  if (s.inches)
    members.assign(t.members.begin(), t.members.end());
  else
    members = stored["members"].get<std::vector<std::string>>();
  json scene = {{"units", sample["units"]}, {"members", json::array()}};
  if (!s.inches) scene["connections"] = json::array({stored});
  if (sample.contains("settings")) scene["settings"] = sample["settings"];
  for (std::size_t i = 0; i < members.size(); ++i) {
    json m = tqtest::memberOf(sample, members[i]);
    if (i == 1) {
      m = tqtest::changed(m, tqtest::memberOf(sample, members[0]), s.start->variant);
      if (s.start->sectionStep != 0) m["section"] = resized(m["section"], s.start->sectionStep);
    }
    scene["members"].push_back(m);
  }
  for (const std::string prefix : kCopyPrefixes)
    for (const std::string& alias : members) {
      json m = tqtest::memberOf(sample, alias);
      for (const char* end : {"start", "end"}) m[end][0] = m[end][0].get<double>() + offsetOf(prefix);
      m["id"] = prefix + alias;
      scene["members"].push_back(m);
    }
  return s.inches ? tqtest::inInches(scene) : scene;
}

json dumpedMember(const json& model, const std::string& alias) {
  for (const json& m : model["members"])
    if (m.value("alias", std::string()) == alias) return m;
  return nullptr;
}

// The script line of a member step, played on the model as it stands (`now`): the first secondary's section, or its
// far end, changed from the scene's, or given back the scene's when it differs from it already.
std::string memberLine(const Sequence& s, Step step, const json& scene, const std::vector<std::string>& members,
                       const json& now) {
  const std::string& alias = members[s.changed];
  const json& main = scene["members"][0];
  const json& original = scene["members"][s.changed];
  const json current = now.is_null() ? original : dumpedMember(now, alias);
  if (step == Step::Resize) {
    const std::string section = current["section"] == original["section"]
                                    ? resized(original["section"], s.sectionStep)
                                    : original["section"].get<std::string>();
    return "member " + alias + " section " + section + "\n";
  }
  using tqtest::operator-;
  const tqtest::Vec mainStart = tqtest::vec(main["start"]);
  const auto [near, far] = tqtest::nearEnd(original, mainStart, tqtest::unit(tqtest::vec(main["end"]) - mainStart));
  const json changed = tqtest::changed(original, main, step == Step::Turn ? kTurn : kSlope);
  const json target = tqtest::rounded(current[far]) == tqtest::rounded(changed[far]) ? original[far] : changed[far];
  std::ostringstream line;
  line.precision(17);
  line << "member " << alias << " " << far << " " << target[0].get<double>() << " " << target[1].get<double>() << " "
       << target[2].get<double>() << "\n";
  return line.str();
}

// The script lines of a command step.
std::string commandLines(const Sequence& s, Step step, const std::vector<std::string>& members) {
  const SampleType& t = *s.type;
  const std::string id = std::to_string(3 * members.size() + 1);
  std::string on;
  for (const std::string& m : members) on += " " + m;
  std::string edit;
  for (const char* a : t.lines.front().oneColumn.empty() ? t.lines.front().oneRow : t.lines.front().oneColumn)
    edit += std::string(a) + "\n";
  switch (step) {
    case Step::Create:
      // The dialog's own defaults: the sample's actions type millimetres.
      return tqtest::createThroughDialog(t, members, "dialog click " + std::string(t.ok) + "\n");
    case Step::Update:
    case Step::Generate:
      return "connection " + id + " members" + on + "\nrun " + t.progId + nameOf(step) + "\n";
    case Step::ModifyOk:
    case Step::ModifyEdit: {
      const std::string actions = (step == Step::ModifyEdit ? edit : "") + "dialog click " + t.ok + "\n";
      return "select " + id + "\n" + (t.asynchronous ? "arun " + std::string(t.progId) + "Modify\n" + actions
                                                     : actions + "run " + t.progId + "Modify\n");
    }
    case Step::Copy: {
      std::string targets;
      for (const std::string& m : tqtest::copyOrder(t, members)) targets += " C" + m;
      return "connection " + id + " members" + targets + (t.copyNew ? " copy new" : "") + "\nrun " + t.progId +
             "Copy\n";
    }
    case Step::MCopy: {
      std::string targets;
      for (const std::string& m : members) targets += " M" + m;
      return "connection " + id + " copy-to" + targets + "\nrun " + t.progId + "MCopy\n";
    }
    default:
      return "undo\n";
  }
}

// The model as two states of it compare: every list but the type defaults.
json state(const json& model) {
  json out = model;
  out.erase("typeDefaults");
  out.erase("settings");
  return out;
}

// The stored connection's members as they stand: what the connection is built from.
json membersOf(const json& model, const std::vector<std::string>& members) {
  json out = json::array();
  for (const std::string& alias : members) {
    const json m = dumpedMember(model, alias);
    json kept = json::object();
    for (const char* key : {"section", "start", "end", "rotation", "localZ"})
      if (m.contains(key)) kept[key] = m[key];
    out.push_back(tqtest::rounded(kept));
  }
  return out;
}

// What a check found that it had not found before a step: a copy answers for what it built, not for a connection
// left as built on members changed since (a command rebuilds that one), in every list the verdict reads. (The rims
// of StifAngFlan's web bolts, left on a secondary sloped since, stood in its flange and were laid at a Copy's door.)
tqtest::ModelFindings newSince(tqtest::ModelFindings f, const tqtest::ModelFindings& before) {
  const auto drop = [](std::vector<std::string>& lines, const std::vector<std::string>& old) {
    std::erase_if(lines, [&](const std::string& line) { return std::find(old.begin(), old.end(), line) != old.end(); });
  };
  drop(f.bolts, before.bolts);
  drop(f.welds, before.welds);
  drop(f.fits, before.fits);
  drop(f.joints, before.joints);
  drop(f.overlaps, before.overlaps);
  drop(f.contacts, before.contacts);
  drop(f.held, before.held);
  drop(f.holes, before.holes);
  drop(f.sharedHoles, before.sharedHoles);
  drop(f.outlines, before.outlines);
  drop(f.headRoom, before.headRoom);
  return f;
}

// A build of the stored connection: the members it stood on, what it built and the set it stored.
struct Built {
  json members, parts, stored;
  std::size_t step;
};

class CommandSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(CommandSequence, EveryStepSoundOrRefusedAndNothingMovesUnasked) {
  const Sequence& s = GetParam();
  SCOPED_TRACE(described(s));
  std::vector<std::string> members;
  const json scene = sceneOf(s, members);
  const int64_t id = static_cast<int64_t>(3 * members.size()) + 1;
  std::vector<int64_t> ids;
  for (int64_t m = 1; m <= static_cast<int64_t>(members.size()); ++m) ids.push_back(m);
  std::vector<json> before, after;  // the model before and after each step
  std::vector<bool> built;          // whether the step was a command that changed the model
  std::vector<std::string> lines;   // each step's script lines
  // The builds since the last Modify with an edit, Generate or undo: members changed and brought back give the same
  // connection.
  std::vector<Built> builds;
  // Whether the stored connection stands as built before a member changed since, after each step.
  std::vector<bool> stale;
  tqtest::ModelFindings findings;  // what the check found after the last step
  // After an undo: as the model stood when it was this state last.
  const auto staleAsBefore = [&](const json& model) {
    for (std::size_t i = after.size() - 1; i-- > 0;)
      if (state(after[i]) == state(model)) return static_cast<bool>(stale[i]);
    return state(before.front()) != state(model);
  };
  for (std::size_t count = 1; count <= s.steps.size(); ++count) {
    const Step step = s.steps[count - 1];
    SCOPED_TRACE(std::string("step ") + std::to_string(count) + " " + nameOf(step));
    const std::filesystem::path dir =
        tqtest::processDirectory("tq_sequence_" + s.name + "_" + std::to_string(count) + "_");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    lines.push_back(changesAMember(step) ? memberLine(s, step, scene, members, count == 1 ? json() : after.back())
                                         : commandLines(s, step, members));
    std::string script = s.inches ? "set MEASUREMENT 0\n" : "set MEASUREMENT 1\n";
    for (std::size_t i = 0; i + 1 < count; ++i) script += lines[i];
    script += "dump " + (dir / "before.json").string() + "\n" + lines.back() + "dump " +
              (dir / "after.json").string() + "\n";
    std::ofstream(dir / "scene.json") << scene.dump(1);
    std::ofstream(dir / "script.txt") << script;
    const tqtest::CheckedRun run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
    ASSERT_TRUE(run.checked) << run.out;
    before.push_back(tqtest::readModel(dir / "before.json"));
    after.push_back(tqtest::readModel(dir / "after.json"));
    // A copy refused leaves the record the host made for it.
    const bool changed = state(tqtest::withoutEmptyRecords(before.back())) !=
                         state(tqtest::withoutEmptyRecords(after.back()));
    const bool command = step != Step::Undo && !changesAMember(step);
    built.push_back(changed && command);
    // A member changed leaves the stored connection as it was until a command rebuilds it; an undo gives back a
    // model as it stood.
    const bool rebuilt = changed && command && !copies(step);
    stale.push_back(changesAMember(step) ? true
                    : step == Step::Undo ? staleAsBefore(after.back())
                    : rebuilt            ? false
                                         : count >= 2 && stale[count - 2]);
    EXPECT_EQ(run.out.find("[failed]"), std::string::npos) << run.out;
    // What a command built holds together; an undo gives back a model checked when it stood.
    if (built.back()) {
      std::string unsound;
      for (const std::string& u : tqtest::unsound(copies(step) ? newSince(run.findings, findings) : run.findings))
        unsound += u + "\n";
      EXPECT_TRUE(unsound.empty()) << unsound;
    }
    findings = run.findings;
    if (step == Step::Undo) {
      builds.clear();
      // The step undone is the last one that was not an undo itself, and that changed something.
      if (count >= 2 && s.steps[count - 2] != Step::Undo && state(before[count - 2]) != state(after[count - 2])) {
        EXPECT_EQ(state(after.back()), state(before[count - 2])) << "undo did not give back the model\n" << run.out;
      }
      continue;
    }
    if (!command) continue;
    if (!changed) {
      EXPECT_FALSE(tqtest::saidLines(run.out).empty()) << "refused without a word\n" << run.out;
    }
    if (copies(step)) {
      if (!changed) continue;
      // A copy onto members as the copied connection's stand builds what that connection built on them.
      const std::string prefix = step == Step::Copy ? "C" : "M";
      std::vector<int64_t> targets;
      for (std::size_t i = 0; i < members.size(); ++i)
        targets.push_back(static_cast<int64_t>((step == Step::Copy ? 1 : 2) * members.size() + i + 1));
      int64_t copy = 0;
      const json copied = tqtest::builtOn(after.back(), targets, offsetOf(prefix), true, &copy);
      EXPECT_FALSE(copied.is_null()) << "the copy built nothing\n" << run.out;
      const json source = tqtest::builtOn(after.back(), ids, 0, true);
      if (membersOf(after.back(), members) == membersOf(scene, members) && count >= 2 && built[count - 2] &&
          !stale[count - 2] && !copied.is_null()) {
        EXPECT_EQ(copied, source) << "the copy differs from the connection it copies\n" << run.out;
        EXPECT_EQ(tqtest::storedSet(after.back(), copy), tqtest::storedSet(after.back(), id)) << run.out;
      }
      continue;
    }
    // Right after a build, on members as the connection was built on, an Update and an OK without an edit change
    // nothing.
    const bool unasked = step == Step::ModifyOk || step == Step::Update;
    if (unasked && count >= 2 && built[count - 2] && !stale[count - 2] &&
        !tqtest::builtOn(before.back(), ids, 0, false).is_null()) {
      EXPECT_EQ(tqtest::builtOn(after.back(), ids, 0, false), tqtest::builtOn(before.back(), ids, 0, false))
          << run.out;
      EXPECT_EQ(tqtest::storedSet(after.back(), id), tqtest::storedSet(before.back(), id)) << run.out;
    }
    if (!changed) continue;
    // Members changed and brought back give the connection built on them before the change. An edit sets other
    // figures; a Generate refits figures from the members that an Update keeps as stored (BBW's main-beam offsets).
    if (step == Step::ModifyEdit || step == Step::Generate) builds.clear();
    const Built now{membersOf(after.back(), members), tqtest::builtOn(after.back(), ids, 0, false),
                    tqtest::storedSet(after.back(), id), count};
    for (const Built& b : builds)
      if (b.members == now.members) {
        EXPECT_EQ(now.parts, b.parts) << "not what step " << b.step << " built on the same members\n" << run.out;
        EXPECT_EQ(now.stored, b.stored) << "not what step " << b.step << " stored on the same members\n" << run.out;
        break;
      }
    builds.push_back(now);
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

// A detailer's day: the connection as stored built by an Update, then seven steps drawn from every command the type has, copies onto
// other members among them, and the first secondary changed (resized, turned, sloped, or given back what it had)
// between them; most member changes are followed by an Update or Generate, as a detailer rebuilds after one.
// Swept over 25 seeds a type when written (about 20 s). A few seeds a type stay in the table.
constexpr int kDaysPerType = 6;
std::vector<Sequence> days() {
  std::vector<Sequence> out;
  const std::vector<const SampleType*>& types = tqtest::allSampleTypes();
  for (std::size_t i = 0; i < types.size(); ++i) {
    const SampleType* t = types[i];
    unsigned seed = 700 + 100 * static_cast<unsigned>(i);
    for (int n = 0; n < kDaysPerType; ++n) {
      std::mt19937 draw(++seed);
      std::vector<Step> pool = {Step::Update, Step::ModifyOk, Step::ModifyEdit, Step::Undo, Step::Copy,
                                Step::MCopy,  Step::Resize,   Step::Turn,       Step::Slope};
      if (t->hasGenerate) pool.push_back(Step::Generate);
      std::vector<Step> steps = {Step::Update};
      bool copied = false, multiplyCopied = false;
      while (steps.size() < 8) {
        const Step step = pool[draw() % pool.size()];
        // One copy of each kind: a second onto the same members would build a second connection there.
        if ((step == Step::Copy && copied) || (step == Step::MCopy && multiplyCopied)) continue;
        copied = copied || step == Step::Copy;
        multiplyCopied = multiplyCopied || step == Step::MCopy;
        steps.push_back(step);
        if (changesAMember(step) && draw() % 4 != 0 && steps.size() < 8)
          steps.push_back(t->hasGenerate && draw() % 3 == 0 ? Step::Generate : Step::Update);
      }
      const int sectionStep = draw() % 2 == 0 ? -30 : 30;
      out.push_back({std::string(t->name) + "_day_seed" + std::to_string(seed), t, &kStarts[0], steps, seed,
                     sectionStep});
    }
  }
  return out;
}

// A section a resize gives another size of its family: a family and a size ("IPE 300"), not a tube's dimensions.
bool resizable(const std::string& section) {
  const std::string size = section.substr(section.rfind(' ') + 1);
  return !size.empty() && std::all_of(size.begin(), size.end(), [](char c) { return c >= '0' && c <= '9'; });
}
std::string memberSection(const SampleType& t, const std::string& alias) {
  return tqtest::memberOf(tqtest::sampleOf(t), alias)["section"].get<std::string>();
}

// What a resize adds to a main member's size to give the next section of its family up (`direction` 1) or down (-1):
// the main members of the samples are rolled I sections whose sizes do not step evenly.
int nextSizeStep(const std::string& section, int direction) {
  static const std::vector<int> ipe = {270, 300, 330, 360, 400, 450, 500}, heb = {260, 280, 300, 320, 340, 360, 400};
  const std::vector<int>& sizes = section.rfind("HEB", 0) == 0 ? heb : ipe;
  const int size = std::stoi(section.substr(section.rfind(' ') + 1));
  const auto at = std::find(sizes.begin(), sizes.end(), size);
  if (at == sizes.end() || at + direction < sizes.begin() || at + direction >= sizes.end()) return 0;
  return *(at + direction) - size;
}

// Each type's connection with one member changed and brought back, each change in turn, with Modify + OK without an
// edit after the rebuild on the changed member, Modify with an edit after the one on the member brought back, and an
// Update after each: the shortest sequences that show a connection built anew on the members it had. The first
// secondary takes every change; the main member is resized (to the next size of its family either way), the second
// secondary of the types that have one takes every change; in an inch drawing the first secondary is resized and
// turned on a connection the dialog made.
std::vector<Sequence> roundTrips() {
  struct Change {
    const char* name;
    Step step;
    int sectionStep;
  };
  const Change changes[] = {{"Deeper", Step::Resize, 30},
                            {"Shallower", Step::Resize, -30},
                            {"Turned", Step::Turn, 0},
                            {"Sloped", Step::Slope, 0}};
  const auto steps = [](Step change, bool created) {
    std::vector<Step> out = {Step::Update, change, Step::Update, Step::ModifyOk, change, Step::Update, Step::ModifyOk,
                             Step::ModifyEdit, Step::Update};
    if (created) out.insert(out.begin(), Step::Create);
    return out;
  };
  std::vector<Sequence> out;
  for (const SampleType* t : tqtest::allSampleTypes()) {
    // The sample's own record names the members: the table is listed when the test program starts, for every test
    // it runs, so it plays nothing here.
    const json stored = tqtest::storedConnectionOf(tqtest::sampleOf(*t), *t);
    const std::size_t count = stored["members"].size();
    for (const Change& c : changes) {
      out.push_back({std::string(t->name) + "_" + c.name + "AndBack", t, &kStarts[0], steps(c.step, false), 0,
                     c.sectionStep});
      if (count >= 3)
        out.push_back({std::string(t->name) + "_SecondSecondary" + c.name + "AndBack", t, &kStarts[0],
                       steps(c.step, false), 0, c.sectionStep, 2});
      if (c.step == Step::Turn || (c.sectionStep > 0 && resizable(memberSection(*t, t->members[1]))))
        out.push_back({std::string(t->name) + "_" + c.name + "AndBackInInches", t, &kStarts[0], steps(c.step, true), 0,
                       c.sectionStep, 1, true});
    }
    const std::string main = memberSection(*t, stored["members"][0].get<std::string>());
    for (int direction : {1, -1})
      if (const int step = nextSizeStep(main, direction); step != 0)
        out.push_back({std::string(t->name) + (direction > 0 ? "_MainLarger" : "_MainSmaller") + "AndBack", t,
                       &kStarts[0], steps(Step::Resize, false), 0, step, 0});
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(RoundTrips, CommandSequence, ::testing::ValuesIn(roundTrips()),
                         [](const ::testing::TestParamInfo<Sequence>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Days, CommandSequence, ::testing::ValuesIn(days()),
                         [](const ::testing::TestParamInfo<Sequence>& info) { return info.param.name; });

}  // namespace command_sequence
