// Every command a user has, on the pairs a new user meets first and on their neighbours: for every type, in a metric
// drawing and in an inch drawing of American wide-flange shapes, the members its sample picks with the first
// secondary as the sample has it, turned in plan, sloped, rolled, moved along the main member, stopping short of it
// or drawn from its end to its start. On each, one session: a Create through the dialog on its own proposal (OK),
// then on what it built an Update, Modify + OK without an edit and Generate (each must change nothing), a Copy onto the
// same pair drawn far off (undone, and made again), and a multiple copy onto a third such pair (each must build what
// the Create built: the same members give the same connection however the connection is made). The Create either
// refuses in words, the model as it was, or builds; what the session leaves holds together (tests/support/
// ModelCheck.h: every bolt through its parts and every hole in its material, no two holes sharing it, nothing
// sharing volume, everything held).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/BuiltConnection.h"
#include "tests/support/MemberVariants.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/SampleRun.h"
#include "tests/support/SampleScene.h"
#include "tests/support/SampleTypes.h"
#include "tests/support/StoredSet.h"
#include "tests/support/WideFlangeScene.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace neighbour_sweep {

using nlohmann::json;
using tqtest::countedIds;
using tqtest::modelIfWritten;
using tqtest::prefixedAliases;
using tqtest::Change;
using tqtest::SampleType;

// The neighbours of the sampled pair; a swapped member is the sampled one drawn end to start.
struct Neighbour {
  const char* name;
  tqtest::Variant variant;
  bool swapped;
};
const Neighbour kNeighbours[] = {
    {"AsSampled", {"", Change::None, 0}, false},     {"PlanPlus10", {"", Change::Plan, 10}, false},
    {"PlanMinus30", {"", Change::Plan, -30}, false}, {"SlopePlus10", {"", Change::Slope, 10}, false},
    {"SlopeMinus30", {"", Change::Slope, -30}, false}, {"Rolled90", {"", Change::Roll, 90}, false},
    {"Moved500", {"", Change::Along, 500}, false},   {"Short100", {"", Change::Short, 100}, false},
    {"Swapped", {"", Change::None, 0}, true},
    {"PlanMinus10", {"", Change::Plan, -10}, false}, {"PlanPlus30", {"", Change::Plan, 30}, false},
    {"PlanPlus45", {"", Change::Plan, 45}, false}, {"PlanMinus45", {"", Change::Plan, -45}, false},
    {"SlopeMinus10", {"", Change::Slope, -10}, false},
    {"SlopePlus10Swapped", {"", Change::Slope, 10}, true}, {"Moved500Swapped", {"", Change::Along, 500}, true},
    {"Short20", {"", Change::Short, 20}, false},      {"SlopePlus30", {"", Change::Slope, 30}, false},
};

// The rows whose Create is refused, in both units, and words the refusal says; every other row builds. A row that
// builds today and is refused tomorrow (or the other way) fails here: a refusal is the last resort, never a quiet
// change. The members that do not qualify for the type refuse on its picking.
constexpr const char* kNotForType = "Selected profiles does not meet criteria of this type of connection.";
struct ExpectedRefusal {
  const char* type;
  std::vector<std::string> neighbours;
  const char* words;
};
const std::vector<std::string> kSloped = {"SlopePlus10", "SlopeMinus30", "SlopeMinus10", "SlopePlus30",
                                          "SlopePlus10Swapped"};
const std::vector<std::string> kTurned = {"PlanPlus10", "PlanMinus10", "PlanPlus30", "PlanMinus30", "PlanPlus45",
                                          "PlanMinus45"};
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
const std::vector<ExpectedRefusal>& expectedRefusals() {
  static const std::vector<ExpectedRefusal> rows = {
      // Depths not parallel within 0.01 rad.
      {"BBW", plus(kSloped, {"Rolled90"}), kNotForType},
      // The beam turned 45 degrees or more in plan, or its web lying flat.
      {"BCW", {"PlanPlus45", "PlanMinus45", "Rolled90"}, kNotForType},
      {"BCF", {"Rolled90"}, kNotForType},
      // The two secondaries run parallel within 0.01 rad, and upright.
      {"BBW2", plus(plus(kTurned, kSloped), {"Rolled90"}), kNotForType},
      {"BBW2", {"Short100"}, "The first secondary beam does not meet the main beam"},
      {"BCW2", {"Rolled90"}, kNotForType},
      {"BCW2", kTurned, "a beam turned in plan would run its end into the column's web"},
      {"BCPin", {"PlanPlus30", "PlanMinus30", "PlanPlus45", "PlanMinus45"}, "within 15 degrees of square in plan"},
      {"StifAngBFCF", plus(kTurned, kSloped), kNotForType},
      {"StifAngFlan", {"PlanPlus45", "PlanMinus45"}, "turned in plan by at most 30 degrees"},
      {"StifAngVert", {"PlanPlus45", "PlanMinus45"}, "turned in plan by at most 40 degrees"},
  };
  return rows;
}
// The stiffener types take a level, upright secondary only.
constexpr const char* kLevelStiffenerTypes[] = {"StifAngFlan", "StifAngHor", "StifAngVert", "StifCleBBW"};
constexpr const char* kNotLevel = "must run level with the main beam and stand upright";

// The words a row's Create must refuse with, or nullptr where it must build.
const char* refusalExpected(const std::string& type, const std::string& neighbour) {
  for (const ExpectedRefusal& r : expectedRefusals())
    if (type == r.type && std::find(r.neighbours.begin(), r.neighbours.end(), neighbour) != r.neighbours.end())
      return r.words;
  for (const char* t : kLevelStiffenerTypes)
    if (type == t && (neighbour == "Rolled90" ||
                      std::find(kSloped.begin(), kSloped.end(), neighbour) != kSloped.end()))
      return kNotLevel;
  return nullptr;
}

// A row: a type, a drawing's units and a neighbour.
struct SweepCase {
  std::string name;
  const SampleType* type;
  bool inches;
  const Neighbour* neighbour;

  tqtest::PickedMembers how() const {
    tqtest::PickedMembers how;
    how.inches = inches;
    how.variant = neighbour->variant;
    how.swapped = neighbour->swapped;
    return how;
  }
};
void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

// The session, each step dumped to a file of its own in `dir`. With no connection built `connection @last` stops the
// run there: the Create was refused.
std::string sessionScript(const SweepCase& c, std::size_t members, const std::filesystem::path& dir) {
  const SampleType& t = *c.type;
  const std::vector<std::string> picked(t.members.begin(), t.members.end());
  const std::string made = std::to_string(3 * members + 1);  // the scene's members and two copies of them, then it
  const std::string prog = t.progId;
  const auto dump = [&](const char* name) { return "dump " + (dir / name).string() + "\n"; };
  const std::string copy = "connection " + made + " members" + prefixedAliases("C", tqtest::copyOrder(t, picked)) +
                           (t.copyNew ? " copy new" : "") + "\nrun " + prog + "Copy\n";
  std::string s = std::string(c.inches ? "set MEASUREMENT 0\n" : "set MEASUREMENT 1\n") + dump("before.json");
  s += tqtest::createThroughDialog(t, "dialog click " + std::string(t.ok) + "\n") + dump("created.json");
  s += "connection @last members" + prefixedAliases("", picked) + "\nrun " + prog + "Update\n" + dump("updated.json");
  s += "select " + made + "\narun " + prog + "Modify\ndialog click " + t.ok + "\n" + dump("modified.json");
  if (t.hasGenerate)
    s += "connection " + made + " members" + prefixedAliases("", picked) + "\nrun " + prog + "Generate\n" +
         dump("generated.json");
  s += dump("uncopied.json") + copy + dump("copied.json") + "undo\n" + dump("undone.json") + copy;
  s += "connection " + made + " copy-to" + prefixedAliases("M", picked) + "\nrun " + prog + "MCopy\n" +
       dump("after.json");
  return s;
}

class NeighbourSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(NeighbourSweep, EveryCommandBuildsWhatTheCreateBuiltOrNothingWasBuilt) {
  const SweepCase& c = GetParam();
  const SampleType& t = *c.type;
  const std::filesystem::path dir = tqtest::freshDirectory("tq_neighbour_" + c.name + "_");
  const json scene = tqtest::newUserScene(t, c.how(), {"C", "M"});
  const std::size_t n = t.members.size();
  std::ofstream(dir / "scene.json") << scene.dump(2);
  std::ofstream(dir / "script.txt") << sessionScript(c, n, dir);
  const tqtest::CheckedRun run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  const json before = modelIfWritten(dir / "before.json"), created = modelIfWritten(dir / "created.json");
  ASSERT_FALSE(created.is_null()) << run.err << run.out;

  tqtest::RowVerdict verdict = tqtest::judgeRow(run, before, created, false, false);
  std::vector<std::string>& faults = verdict.faults;
  const char* words = refusalExpected(t.name, c.neighbour->name);
  if (words == nullptr) {
    EXPECT_FALSE(verdict.refused) << "refused where it builds:\n" << run.out;
  } else {
    EXPECT_TRUE(verdict.refused) << "built where it is refused with \"" << words << "\"";
    if (verdict.refused) {
      EXPECT_NE(run.out.find(words), std::string::npos) << words << "\n" << run.out;
    }
  }
  if (verdict.refused) {
    // Nothing built, nothing to rebuild: the session stops at its first use of the connection.
    EXPECT_TRUE(faults.empty()) << tqtest::listed(faults) << "\n" << run.out;
    std::filesystem::remove_all(dir);
    return;
  }
  ASSERT_TRUE(run.checked) << run.err << run.out;

  const int64_t made = static_cast<int64_t>(3 * n + 1);
  const std::vector<int64_t> own = countedIds(1, n);
  const json built = tqtest::builtOn(created, own, 0, false);
  const auto same = [&](const char* file, const char* command) {
    const json model = modelIfWritten(dir / file);
    if (tqtest::builtOn(model, own, 0, false) != built)
      faults.push_back(std::string(command) + " rebuilt it otherwise");
    if (tqtest::storedSet(model, made) != tqtest::storedSet(created, made))
      faults.push_back(std::string(command) + " stored another set");
  };
  same("updated.json", "Update");
  same("modified.json", "Modify + OK without an edit");
  if (t.hasGenerate) same("generated.json", "Generate");
  if (modelIfWritten(dir / "undone.json") != modelIfWritten(dir / "uncopied.json"))
    faults.push_back("undo left the Copy's traces");
  if (modelIfWritten(dir / "copied.json").is_null()) faults.push_back("no copy");
  const json after = modelIfWritten(dir / "after.json");
  const double offset = c.inches ? tqtest::kCopyOffset / 25.4 : tqtest::kCopyOffset;
  const json asCopied = tqtest::builtOnUnrounded(created, own, 0, true);
  const auto copiedAlike = [&](std::size_t k, const char* command) {
    const std::vector<int64_t> copy = countedIds(static_cast<int64_t>(k * n) + 1, n);
    if (!tqtest::alike(tqtest::builtOnUnrounded(after, copy, static_cast<double>(k) * offset, true), asCopied))
      faults.push_back(std::string(command) + " built otherwise");
  };
  copiedAlike(1, "the Copy");
  copiedAlike(2, "the multiple copy");
  for (const char* word : {"[failed]", "Incorrect data", "***"})
    if (run.out.find(word) != std::string::npos) faults.push_back(std::string("said ") + word);
  EXPECT_TRUE(faults.empty()) << tqtest::listed(faults) << "\nthe session's files: " << dir.string()
                              << "\ntranscript:\n" << run.out;
  if (faults.empty()) std::filesystem::remove_all(dir);
}

std::vector<SweepCase> cases() {
  std::vector<SweepCase> out;
  for (const SampleType* t : tqtest::allSampleTypes())
    for (const bool inches : {false, true})
      for (const Neighbour& v : kNeighbours)
        out.push_back({std::string(t->name) + (inches ? "_Inches_" : "_Millimetres_") + v.name, t, inches, &v});
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryType, NeighbourSweep, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<SweepCase>& info) { return info.param.name; });

}  // namespace neighbour_sweep
