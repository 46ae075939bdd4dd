// The two-sided types' secondaries meeting the main member apart along it, bolted to it, as a detailer sets two beams
// at different levels on a column or at different places along a main beam: for BCW2 and BBW2, in a metric drawing
// and in an inch drawing of American wide-flange shapes, the first secondary moved along the main member by a table of
// distances, then a Create through the dialog on its own proposal (OK) on the pair as it stands, and a session that
// builds the pair meeting at one point, moves that secondary and then runs an Update and Modify + OK. The three agree:
// either each builds a connection that holds together (tests/support/ModelCheck.h), or each refuses in words that
// name the distances apart where the bolts stand clear; each such bound builds, and a step short of it (or past the
// end of a stretch) is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/BuiltConnection.h"
#include "tests/support/MemberVariants.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/SampleRun.h"
#include "tests/support/SampleScene.h"
#include "tests/support/SampleTypes.h"
#include "tests/support/WideFlangeScene.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace secondaries_apart_sweep {

using nlohmann::json;
using tqtest::SampleType;

// A row: a type, a drawing's units, and how far the first secondary is moved along the main member (millimetres; an
// inch drawing moves it as far).
struct ApartCase {
  std::string name;
  const SampleType* type;
  bool inches;
  double apart;
};
void PrintTo(const ApartCase& c, std::ostream* os) { *os << c.name; }

// The picked members, the first secondary moved `apart` millimetres along the main member.
json sceneFor(const SampleType& t, bool inches, double apart) {
  tqtest::PickedMembers how;
  how.inches = inches;
  how.variant = {"Apart", tqtest::Change::Along, apart};
  return tqtest::newUserScene(t, how);
}

std::string units(bool inches) { return inches ? "set MEASUREMENT 0\n" : "set MEASUREMENT 1\n"; }

// A Create through the dialog on the pair `apart` millimetres apart, judged as a table row.
tqtest::PlayedCreate create(const ApartCase& c, double apart) {
  return tqtest::playCreateChecked("tq_apart_" + c.name + "_" + std::to_string(apart), *c.type,
                                   sceneFor(*c.type, c.inches, apart),
                                   "dialog click " + std::string(c.type->ok) + "\n");
}

// The stretches of distances apart a refusal names as building: "from A to B" and "from C" (no end).
struct Stretch {
  double from, to;  // to < 0: no end
};
std::vector<Stretch> stretchesNamed(const std::string& transcript) {
  std::vector<Stretch> out;
  for (const std::string& line : tqtest::saidLines(transcript)) {
    if (line.find(" apart") == std::string::npos) continue;
    static const std::regex stretch(R"(from ([0-9]+(?:\.[0-9]+)?)(?: to ([0-9]+(?:\.[0-9]+)?))?)");
    for (std::sregex_iterator m(line.begin(), line.end(), stretch), end; m != end; ++m)
      out.push_back({std::stod((*m)[1]), (*m)[2].matched ? std::stod((*m)[2]) : -1.0});
  }
  return out;
}

class SecondariesApartSweep : public ::testing::TestWithParam<ApartCase> {};

TEST_P(SecondariesApartSweep, BuiltSoundlyOrRefusedNamingDistancesThatBuild) {
  const ApartCase& c = GetParam();
  const SampleType& t = *c.type;
  const std::vector<std::string> picked(t.members.begin(), t.members.end());

  // The pair built meeting at one point, then the first secondary moved, then Update and Modify + OK.
  const json level = sceneFor(t, c.inches, 0);
  const json moved = sceneFor(t, c.inches, c.apart)["members"][1];
  const std::filesystem::path dir = tqtest::freshDirectory("tq_apart_session_" + c.name + "_");
  const auto dump = [&](const char* name) { return "dump " + (dir / name).string() + "\n"; };
  const auto point = [](const json& p) {
    return std::to_string(p[0].get<double>()) + " " + std::to_string(p[1].get<double>()) + " " +
           std::to_string(p[2].get<double>());
  };
  std::string s = units(c.inches) + tqtest::createThroughDialog(t, "dialog click " + std::string(t.ok) + "\n");
  s += dump("created.json") + "member " + picked[1] + " start " + point(moved["start"]) + "\nmember " + picked[1] +
       " end " + point(moved["end"]) + "\n" + dump("moved.json");
  s += "connection @last members";
  for (const std::string& m : picked) s += " " + m;
  s += "\nrun " + std::string(t.progId) + "Update\n" + dump("updated.json");
  s += "select @last\narun " + std::string(t.progId) + "Modify\ndialog click " + t.ok + "\n" + dump("modified.json");
  std::ofstream(dir / "scene.json") << level.dump(2);
  std::ofstream(dir / "script.txt") << s;
  const tqtest::CheckedRun session = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  ASSERT_TRUE(session.checked) << session.err << session.out;
  const json created = tqtest::modelIfWritten(dir / "created.json");
  const json movedModel = tqtest::modelIfWritten(dir / "moved.json");
  const json updated = tqtest::modelIfWritten(dir / "updated.json");
  const json modified = tqtest::modelIfWritten(dir / "modified.json");
  ASSERT_FALSE(created["boltGroups"].empty()) << "the pair meeting at one point is built\n" << session.out;

  const tqtest::PlayedCreate made = create(c, c.apart);
  ASSERT_TRUE(made.run.checked) << made.run.err << made.run.out;
  EXPECT_TRUE(made.verdict.faults.empty()) << "Create: " << tqtest::listed(made.verdict.faults) << made.run.out;
  const bool updateRefused = tqtest::withoutEmptyRecords(movedModel) == tqtest::withoutEmptyRecords(updated);
  EXPECT_EQ(updateRefused, made.verdict.refused) << "Update and Create agree\n" << session.out << made.run.out;
  // Modify + OK without an edit builds what the Update built, or refuses as it did: either way nothing changes.
  const std::vector<int64_t> own = tqtest::countedIds(1, picked.size());
  EXPECT_EQ(tqtest::builtOn(updated, own, 0, false), tqtest::builtOn(modified, own, 0, false)) << session.out;
  if (!updateRefused) {
    EXPECT_TRUE(tqtest::unsound(session.findings).empty()) << tqtest::listed(tqtest::unsound(session.findings));
    EXPECT_NE(tqtest::stateLine(session.out).find("[result] state 1"), std::string::npos) << session.out;
  }
  if (!made.verdict.refused) {
    std::filesystem::remove_all(dir);
    return;
  }

  // Refused: every distance the words name builds, and a step short of a stretch or past its end is refused.
  const std::vector<Stretch> named = stretchesNamed(made.run.out);
  ASSERT_FALSE(named.empty()) << "the refusal names where the bolts stand clear\n" << made.run.out;
  std::string words;
  for (const std::string& line : tqtest::saidLines(made.run.out))
    if (line.find(" apart") != std::string::npos) words = line;
  const std::size_t first = session.out.find(words);
  EXPECT_NE(first, std::string::npos) << "Update refuses in the Create's words\n" << session.out;
  if (first != std::string::npos) {
    EXPECT_NE(session.out.find(words, first + 1), std::string::npos) << "and Modify + OK too\n" << session.out;
  }
  const double step = c.inches ? 0.01 : 1.0, scale = c.inches ? 25.4 : 1.0;
  for (const Stretch& n : named) {
    for (const double bound : {n.from, n.to}) {
      if (bound < 0) continue;
      SCOPED_TRACE("the bound " + std::to_string(bound));
      const tqtest::PlayedCreate at = create(c, bound * scale);
      EXPECT_FALSE(at.verdict.refused) << at.run.out;
      EXPECT_TRUE(at.verdict.faults.empty()) << tqtest::listed(at.verdict.faults) << at.run.out;
      const double beyond = bound == n.from ? bound - step : bound + step;
      EXPECT_TRUE(create(c, beyond * scale).verdict.refused) << "a step beyond " << bound;
    }
  }
  std::filesystem::remove_all(dir);
}

std::vector<ApartCase> cases() {
  std::vector<ApartCase> out;
  for (const SampleType* t : {&tqtest::connection_types::kBCW2, &tqtest::connection_types::kBBW2})
    for (const bool inches : {false, true})
      for (const double apart : {0.0, 100.0, 200.0, 250.0, 300.0, 350.0, 384.0, 450.0}) {
        out.push_back({std::string(t->name) + (inches ? "_Inches_" : "_Millimetres_") +
                           std::to_string(static_cast<int>(apart)),
                       t, inches, apart});
      }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Apart, SecondariesApartSweep, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<ApartCase>& info) { return info.param.name; });

}  // namespace secondaries_apart_sweep
