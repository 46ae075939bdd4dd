// What a new user gets first: for every type, a Create through its dialog with nothing changed (the dialog's own
// proposal, OK) on the members its sample picks, in a metric drawing and in an inch drawing of American wide-flange
// shapes. Each builds a connection that holds together (tests/support/ModelCheck.h: every hole in its material), and
// in inches every angle it builds is an inch section: the host lists the drawing's own sections first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "app/DorvSim.h"
#include "hostsim/SectionTable.h"
#include "tests/support/MemberVariants.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/SampleRun.h"
#include "tests/support/SampleScene.h"
#include "tests/support/SampleTypes.h"
#include "tests/support/WideFlangeScene.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace defaults_in_both_units {

using nlohmann::json;
using tqtest::SampleType;

struct DefaultsCase {
  std::string name;
  const SampleType* type;
  bool inches;
};
void PrintTo(const DefaultsCase& c, std::ostream* os) { *os << c.name; }

// The sample's members the type picks (tests/support/WideFlangeScene.h), copies of them moved far off once per prefix.
json sceneFor(const DefaultsCase& c, const std::vector<std::string>& copyPrefixes = {}) {
  tqtest::PickedMembers how;
  how.inches = c.inches;
  return tqtest::newUserScene(*c.type, how, copyPrefixes);
}

struct PlayedRow {
  tqtest::CheckedRun run;
  json before, after;
};

PlayedRow play(const DefaultsCase& c) {
  const std::filesystem::path dir = tqtest::processDirectory("tq_defaults_" + c.name + "_");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "scene.json") << sceneFor(c).dump(2);
  const SampleType& t = *c.type;
  std::ofstream(dir / "script.txt") << std::string(c.inches ? "" : "set MEASUREMENT 1\n") + "dump " +
                                           (dir / "before.json").string() + "\n" +
                                           tqtest::createThroughDialog(t, "dialog click " + std::string(t.ok) + "\n") +
                                           "dump " + (dir / "after.json").string() + "\n";
  PlayedRow row;
  row.run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  if (std::filesystem::exists(dir / "before.json")) row.before = tqtest::readModel(dir / "before.json");
  if (std::filesystem::exists(dir / "after.json")) row.after = tqtest::readModel(dir / "after.json");
  return row;
}

class DefaultsInBothUnits : public ::testing::TestWithParam<DefaultsCase> {};

TEST_P(DefaultsInBothUnits, BuildSoundly) {
  const DefaultsCase& c = GetParam();
  const PlayedRow row = play(c);
  ASSERT_EQ(row.run.status, dorvsim::kExitOk) << row.run.err;
  ASSERT_TRUE(row.run.checked) << "the run ended before the script did";
  ASSERT_FALSE(row.before.is_null());
  ASSERT_FALSE(row.after.is_null());
  tqtest::RowVerdict verdict = tqtest::judgeRow(row.run, row.before, row.after, false, false);
  if (verdict.refused) verdict.faults.push_back("the dialog's own proposal is refused");
  if (c.inches)
    for (const json& part : row.after["parts"]) {
      const hostsim::SectionRecord* s = hostsim::SectionTable::standard().find(part.value("section", std::string()));
      if (s && s->shape() == hostsim::SectionShape::Angle && !s->inch)
        verdict.faults.push_back("a metric angle in an inch drawing: " + s->name);
    }
  std::string found;
  for (const std::string& f : verdict.faults) found += f + "\n";
  EXPECT_TRUE(verdict.faults.empty()) << found << "\ntranscript:\n" << row.run.out;
}

// What the defaults built, met by every dialog-less command, in millimetres and in inches: Update and Generate on the
// same members, Copy and multiple copy onto the members moved far off. Each builds soundly what the dialog built,
// the copies as many parts, bolt groups and welds: the same members give the same connection however it is made (in
// an inch drawing the default L 50x5 left the bolt column 0.01 in in front of the beam's end at Update, Generate and
// Copy, its bolt through no beam at all).
TEST_P(DefaultsInBothUnits, DialoglessCommandsBuildSoundly) {
  const DefaultsCase& c = GetParam();
  const SampleType& t = *c.type;
  const std::filesystem::path dir = tqtest::processDirectory("tq_defaults_commands_" + c.name + "_");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const json scene = sceneFor(c, {"C", "M"});
  std::ofstream(dir / "scene.json") << scene.dump(2);
  const std::vector<std::string> members(t.members.begin(), t.members.end());
  const std::string made = std::to_string(scene["members"].size() + 1);
  const auto joined = [](const std::string& prefix, const std::vector<std::string>& aliases) {
    std::string out;
    for (const std::string& a : aliases) out += " " + prefix + a;
    return out;
  };
  std::string script = std::string(c.inches ? "" : "set MEASUREMENT 1\n") +
                       tqtest::createThroughDialog(t, "dialog click " + std::string(t.ok) + "\n") + "dump " +
                       (dir / "created.json").string() + "\n";
  std::vector<std::string> commands = {"Update"};
  if (t.hasGenerate) commands.push_back("Generate");
  for (const std::string& command : commands)
    script += "connection " + made + " members" + joined("", members) + "\nrun " + t.progId + command + "\n";
  script += "connection " + made + " members" + joined("C", tqtest::copyOrder(t, members)) +
            (t.copyNew ? " copy new" : "") + "\nrun " + t.progId + "Copy\n";
  script += "connection " + made + " copy-to" + joined("M", members) + "\nrun " + t.progId + "MCopy\n";
  script += "dump " + (dir / "after.json").string() + "\n";
  std::ofstream(dir / "script.txt") << script;
  const tqtest::CheckedRun run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  ASSERT_EQ(run.status, dorvsim::kExitOk) << run.err;
  ASSERT_TRUE(run.checked) << "the run ended before the script did";
  const json created = tqtest::readModel(dir / "created.json"), after = tqtest::readModel(dir / "after.json");
  std::filesystem::remove_all(dir);
  EXPECT_TRUE(tqtest::unsound(run.findings).empty()) << tqtest::listed(tqtest::unsound(run.findings)) << run.out;
  for (const char* word : {"[failed]", "Incorrect data", "***"})
    EXPECT_EQ(run.out.find(word), std::string::npos) << run.out;
  // The parts, bolt groups and welds each connection owns, by the aliases of its members.
  const auto counts = [](const json& model, const std::string& prefix, const std::vector<std::string>& aliases) {
    std::vector<int64_t> ids;
    for (const json& m : model["members"])
      for (const std::string& a : aliases)
        if (m.value("alias", std::string()) == prefix + a) ids.push_back(m["id"].get<int64_t>());
    std::sort(ids.begin(), ids.end());
    std::vector<std::size_t> n(3, 0);
    for (const json& k : model["connections"]) {
      std::vector<int64_t> on = k["members"].get<std::vector<int64_t>>();
      std::sort(on.begin(), on.end());
      if (on != ids) continue;
      const char* const lists[] = {"parts", "boltGroups", "welds"};
      for (std::size_t i = 0; i < 3; ++i)
        for (const json& o : model[lists[i]])
          if (o.value("owner", int64_t{0}) == k["id"].get<int64_t>()) ++n[i];
    }
    return n;
  };
  const std::vector<std::size_t> built = counts(created, "", members);
  ASSERT_GT(built[0], 0u) << run.out;
  EXPECT_EQ(counts(after, "", members), built) << "Update or Generate built otherwise\n" << run.out;
  EXPECT_EQ(counts(after, "C", members), built) << "Copy built otherwise\n" << run.out;
  EXPECT_EQ(counts(after, "M", members), built) << "the multiple copy built otherwise\n" << run.out;
}

std::vector<DefaultsCase> cases() {
  std::vector<DefaultsCase> out;
  for (const SampleType* t : tqtest::allSampleTypes())
    for (const bool inches : {false, true})
      out.push_back({std::string(t->name) + (inches ? "_Inches" : "_Millimetres"), t, inches});
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryType, DefaultsInBothUnits, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<DefaultsCase>& info) { return info.param.name; });

// The same members, metric sections and all, in a metric drawing and in an inch one (every coordinate over 25.4):
// Create through the dialog on its own proposal, the first secondary turned in plan. Both drawings build soundly, or
// both refuse in the same words: a tolerance taken in the drawing's units judged a beam 1.76 mm off the column's
// centre off in millimetres (1.0) and on it in inches (an inch), where its flanges ran 0.42 in into the column's web.
struct SameMembersCase {
  std::string name;
  const SampleType* type;
  tqtest::Variant turn;
};
void PrintTo(const SameMembersCase& c, std::ostream* os) { *os << c.name; }

struct UnitRun {
  tqtest::CheckedRun run;
  tqtest::RowVerdict verdict;
};

UnitRun playIn(const SameMembersCase& c, bool inches) {
  const json sample = tqtest::sampleOf(*c.type);
  json scene = {{"units", sample["units"]}, {"members", json::array()}};
  if (sample.contains("settings")) scene["settings"] = sample["settings"];
  const json main = tqtest::memberOf(sample, c.type->members.front());
  for (std::size_t i = 0; i < c.type->members.size(); ++i) {
    const json m = tqtest::memberOf(sample, c.type->members[i]);
    scene["members"].push_back(i == 1 ? tqtest::changed(m, main, c.turn) : m);
  }
  if (inches) scene = tqtest::inInches(scene);
  const std::filesystem::path dir = tqtest::processDirectory("tq_same_members_" + c.name + (inches ? "_in_" : "_mm_"));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "scene.json") << scene.dump(2);
  const SampleType& t = *c.type;
  std::ofstream(dir / "script.txt") << std::string(inches ? "set MEASUREMENT 0\n" : "set MEASUREMENT 1\n") + "dump " +
                                           (dir / "before.json").string() + "\n" +
                                           tqtest::createThroughDialog(t, "dialog click " + std::string(t.ok) + "\n") +
                                           "dump " + (dir / "after.json").string() + "\n";
  UnitRun r;
  r.run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  if (std::filesystem::exists(dir / "after.json"))
    r.verdict = tqtest::judgeRow(r.run, tqtest::readModel(dir / "before.json"), tqtest::readModel(dir / "after.json"),
                                 false, false);
  std::filesystem::remove_all(dir);
  return r;
}

// What a run says on the command line, its figures left out (they are in each drawing's units).
std::string refusalWords(const std::string& out) {
  std::string words;
  for (std::size_t at = 0; at < out.size();) {
    const std::size_t end = std::min(out.find('\n', at), out.size());
    const std::string line = out.substr(at, end - at);
    at = end + 1;
    if (line.empty() || line[0] == '[' || line[0] == '>') continue;
    for (const char ch : line)
      if (!std::isdigit(static_cast<unsigned char>(ch)) && ch != '.') words += ch;
    words += "\n";
  }
  return words;
}

class SameMembersInBothUnits : public ::testing::TestWithParam<SameMembersCase> {};

TEST_P(SameMembersInBothUnits, BuildOrRefuseAlike) {
  const UnitRun mm = playIn(GetParam(), false), in = playIn(GetParam(), true);
  for (const UnitRun* r : {&mm, &in}) {
    ASSERT_TRUE(r->run.checked) << r->run.out;
    EXPECT_TRUE(r->verdict.faults.empty()) << tqtest::listed(r->verdict.faults) << "\n" << r->run.out;
  }
  EXPECT_EQ(mm.verdict.refused, in.verdict.refused) << "millimetres:\n" << mm.run.out << "\ninches:\n" << in.run.out;
  if (mm.verdict.refused && in.verdict.refused) {
    EXPECT_EQ(refusalWords(mm.run.out), refusalWords(in.run.out));
  }
}

INSTANTIATE_TEST_SUITE_P(Turned, SameMembersInBothUnits,
                         ::testing::Values(SameMembersCase{"BCW2_Plan10", &tqtest::connection_types::kBCW2,
                                                           {"Plan10", tqtest::Change::Plan, 10}},
                                           SameMembersCase{"BCW2_Plan30", &tqtest::connection_types::kBCW2,
                                                           {"Plan30", tqtest::Change::Plan, 30}},
                                           // Each drawing lists its own angles first: an L3X3X1/4 in inches, whose
                                           // leg needs the angle 2.13 from the web on the acute side, where the
                                           // width of the main flange's outstand left it lapping the stiffener by
                                           // less than the stiffener bolt's hole. The width proposed follows it.
                                           SameMembersCase{"StifAngHor_PlanMinus45", &tqtest::connection_types::kHor,
                                                           {"PlanMinus45", tqtest::Change::Plan, -45}},
                                           SameMembersCase{"StifAngHor_Plan45", &tqtest::connection_types::kHor,
                                                           {"Plan45", tqtest::Change::Plan, 45}}),
                         [](const ::testing::TestParamInfo<SameMembersCase>& info) { return info.param.name; });

}  // namespace defaults_in_both_units
