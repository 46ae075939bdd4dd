// A member given another size after its connection was made, as a detailer changes one: for every type, in a metric
// drawing and in an inch drawing of American wide-flange shapes, on the members its sample picks (as sampled, turned
// in plan and sloped), a Create through the dialog on its own proposal (OK), then the main member or one secondary
// made one size larger or one size smaller in its own series (`member X section ...`), then on the connection an
// Update, Modify + OK without an edit, and a Copy onto the same members, resized alike, drawn far off. Either the
// Update builds and holds together (tests/support/ModelCheck.h), Modify + OK builds what it built and stores the same
// set, and the Copy builds the same again; or the Update refuses in words that give a figure (what does not fit and
// the bound that would), answers the host no connection and leaves the model as it was, and Modify + OK and the Copy
// refuse alike: the same members give the same connection however the connection is made.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "hostsim/SectionTable.h"
#include "tests/support/BuiltConnection.h"
#include "tests/support/MemberVariants.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/SampleRun.h"
#include "tests/support/SampleScene.h"
#include "tests/support/SampleTypes.h"
#include "tests/support/StoredSet.h"
#include "tests/support/WideFlangeScene.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace resized_sweep {

using nlohmann::json;
using tqtest::countedIds;
using tqtest::modelIfWritten;
using tqtest::prefixedAliases;
using tqtest::Change;
using tqtest::SampleType;

struct Neighbour {
  const char* name;
  tqtest::Variant variant;
};
const Neighbour kNeighbours[] = {
    {"AsSampled", {"", Change::None, 0}},
    {"PlanPlus10", {"", Change::Plan, 10}},
    {"SlopePlus10", {"", Change::Slope, 10}},
};

// A row: a type, a drawing's units, a neighbour, and which picked member (0 the main one) takes a size one step
// larger (+1) or smaller (-1).
struct ResizeCase {
  std::string name;
  const SampleType* type;
  bool inches;
  const Neighbour* neighbour;
  std::size_t member;
  int step;
};
void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.name; }

// The series a section belongs to: the letters its name starts with ("IPE", "HEB", "W", "SHS").
std::string seriesOf(const std::string& section) {
  std::string out;
  for (char ch : section) {
    if (!std::isalpha(static_cast<unsigned char>(ch))) break;
    out += ch;
  }
  return out;
}

// The section `step` places from `section` in the catalogue's order among those of its series and shape ("" when the
// series ends there): the catalogue lists each series from its smallest size to its largest.
std::string nextSize(const std::string& section, int step) {
  const hostsim::SectionTable& table = hostsim::SectionTable::standard();
  const hostsim::SectionRecord* own = table.find(section);
  if (!own) return {};
  std::vector<std::string> series;
  std::size_t at = 0;
  for (const hostsim::SectionRecord& s : table.sections()) {
    if (seriesOf(s.name) != seriesOf(section) || s.typeCode != own->typeCode || s.inch != own->inch) continue;
    if (s.name == section) at = series.size();
    series.push_back(s.name);
  }
  const long to = static_cast<long>(at) + step;
  return to < 0 || to >= static_cast<long>(series.size()) ? std::string() : series[static_cast<std::size_t>(to)];
}

// The session, each step dumped to a file of its own in `dir`; the scene holds the picked members, then the same
// resized alike and moved far off ("C" before their aliases), then the connection the Create makes.
std::string sessionScript(const ResizeCase& c, const std::string& alias, const std::string& section,
                          const std::filesystem::path& dir) {
  const SampleType& t = *c.type;
  const std::vector<std::string> picked(t.members.begin(), t.members.end());
  const std::string made = std::to_string(2 * picked.size() + 1);
  const std::string prog = t.progId;
  const auto dump = [&](const char* name) { return "dump " + (dir / name).string() + "\n"; };
  std::string s = std::string(c.inches ? "set MEASUREMENT 0\n" : "set MEASUREMENT 1\n") + dump("before.json");
  s += tqtest::createThroughDialog(t, "dialog click " + std::string(t.ok) + "\n") + dump("created.json");
  s += "connection @last members" + prefixedAliases("", picked) + "\n";
  s += "member " + alias + " section " + section + "\n" + dump("resized.json");
  s += "run " + prog + "Update\n" + dump("updated.json");
  s += "select " + made + "\narun " + prog + "Modify\ndialog click " + t.ok + "\n" + dump("modified.json");
  s += "connection " + made + " members" + prefixedAliases("C", tqtest::copyOrder(t, picked)) +
       (t.copyNew ? " copy new" : "") + "\nrun " + prog + "Copy\n" + dump("copied.json");
  return s;
}

// The words a refusal says hold a figure: what does not fit, by how much, or the bound that fits. Members that no
// longer meet (a column made smaller than the beam's end reaches) are refused as a Create on them is, by the pair's
// own criteria.
bool saysAFigure(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (line.find("does not meet criteria of this type of connection") != std::string::npos) return true;
    for (char ch : line)
      if (std::isdigit(static_cast<unsigned char>(ch))) return true;
  }
  return false;
}

class ResizedSweep : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(ResizedSweep, TheResizedMemberIsBuiltOnSoundlyOrRefusedAlikeByEveryCommand) {
  const ResizeCase& c = GetParam();
  const SampleType& t = *c.type;
  const std::size_t n = t.members.size();
  tqtest::PickedMembers how;
  how.inches = c.inches;
  how.variant = c.neighbour->variant;
  json scene = tqtest::newUserScene(t, how, {"C"});
  const std::string alias = t.members[c.member];
  const std::string section = nextSize(scene["members"][c.member]["section"], c.step);
  ASSERT_FALSE(section.empty()) << scene["members"][c.member]["section"] << " has no size beside it";
  scene["members"][n + c.member]["section"] = section;

  const std::filesystem::path dir = tqtest::freshDirectory("tq_resized_sweep_" + c.name + "_");
  std::ofstream(dir / "scene.json") << scene.dump(2);
  std::ofstream(dir / "script.txt") << sessionScript(c, alias, section, dir);
  const tqtest::CheckedRun run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  const json before = modelIfWritten(dir / "before.json"), created = modelIfWritten(dir / "created.json");
  ASSERT_FALSE(created.is_null()) << run.err << run.out;

  std::vector<std::string> faults;
  const tqtest::RowVerdict create = tqtest::judgeRow(run, before, created, false, false);
  if (create.refused) {
    // Nothing built, nothing to resize it on: the session stops at its first use of the connection.
    EXPECT_TRUE(create.faults.empty()) << tqtest::listed(create.faults) << "\n" << run.out;
    if (c.neighbour->variant.change == Change::None) ADD_FAILURE() << "the sampled pair is refused\n" << run.out;
    std::filesystem::remove_all(dir);
    return;
  }
  ASSERT_TRUE(run.checked) << run.err << run.out;

  const json resized = modelIfWritten(dir / "resized.json"), updated = modelIfWritten(dir / "updated.json"),
             modified = modelIfWritten(dir / "modified.json"), copied = modelIfWritten(dir / "copied.json");
  const int64_t made = static_cast<int64_t>(2 * n + 1);
  const std::vector<int64_t> own = countedIds(1, n), copy = countedIds(static_cast<int64_t>(n) + 1, n);
  const bool updateRefused = tqtest::withoutEmptyRecords(resized) == tqtest::withoutEmptyRecords(updated);
  const std::string state = tqtest::stateLine(run.out);
  if (updateRefused) {
    const std::vector<std::string> said = tqtest::saidLines(run.out);
    if (said.empty()) faults.push_back("the Update refused without a word");
    else if (!saysAFigure(said)) faults.push_back("the Update refused without a figure");
    if (state != "[result] state 0 connection 0") faults.push_back("the Update refused, but answered " + state);
    if (tqtest::withoutEmptyRecords(modified) != tqtest::withoutEmptyRecords(updated))
      faults.push_back("the Update refused, but Modify + OK built");
    if (tqtest::withoutEmptyRecords(copied) != tqtest::withoutEmptyRecords(modified))
      faults.push_back("the Update refused, but the Copy built");
  } else {
    if (state.rfind("[result] state 1", 0) != 0) faults.push_back("the Update built, but answered " + state);
    const json built = tqtest::builtOn(updated, own, 0, false);
    if (tqtest::builtOn(modified, own, 0, false) != built) faults.push_back("Modify + OK rebuilt it otherwise");
    if (tqtest::storedSet(modified, made) != tqtest::storedSet(updated, made))
      faults.push_back("Modify + OK stored another set");
    const double offset = c.inches ? tqtest::kCopyOffset / 25.4 : tqtest::kCopyOffset;
    if (!tqtest::alike(tqtest::builtOnUnrounded(copied, copy, offset, true),
                       tqtest::builtOnUnrounded(modified, own, 0, true)))
      faults.push_back("the Copy built otherwise");
    for (const std::string& u : tqtest::unsound(run.findings)) faults.push_back(u);
    for (const char* word : {"[failed]", "Incorrect data", "***"})
      if (run.out.find(word) != std::string::npos) faults.push_back(std::string("said ") + word);
  }
  EXPECT_TRUE(faults.empty()) << alias << " made " << section << ":\n"
                              << tqtest::listed(faults) << "\nthe session's files: " << dir.string()
                              << "\ntranscript:\n" << run.out;
  if (faults.empty()) std::filesystem::remove_all(dir);
}

std::vector<ResizeCase> cases() {
  std::vector<ResizeCase> out;
  for (const SampleType* t : tqtest::allSampleTypes())
    for (const bool inches : {false, true})
      for (const Neighbour& v : kNeighbours)
        for (std::size_t m = 0; m < t->members.size(); ++m)
          for (const int step : {1, -1}) {
            const std::string which = m == 0 ? "Main" : t->members.size() > 2 ? "Secondary" + std::to_string(m)
                                                                              : std::string("Secondary");
            const std::string name = std::string(t->name) + (inches ? "_Inches_" : "_Millimetres_") + v.name + "_" +
                                     which + (step > 0 ? "Larger" : "Smaller");
            out.push_back({name, t, inches, &v, m, step});
          }
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryType, ResizedSweep, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<ResizeCase>& info) { return info.param.name; });

}  // namespace resized_sweep
