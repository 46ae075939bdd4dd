// What a new user gets first: for every type, a Create through its dialog with nothing changed (the dialog's own
// proposal, OK) on the members its sample picks, in a metric drawing and in an inch drawing of American wide-flange
// shapes. Each builds a connection that holds together (tests/support/ModelCheck.h: every hole in its material), and
// in inches every angle it builds is an inch section: the host lists the drawing's own sections first.
#include <gtest/gtest.h>

#include <cmath>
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

// The wide-flange shape nearest a metric I or H section in depth and width; any other section stays as it is (the
// host scales a metric catalogue section into the inch drawing).
std::string wideFlangeFor(const std::string& section) {
  const hostsim::SectionTable& table = hostsim::SectionTable::standard();
  const hostsim::SectionRecord* metric = table.find(section);
  if (!metric || metric->inch || metric->shape() != hostsim::SectionShape::IShape) return section;
  std::string best = section;
  double nearest = std::numeric_limits<double>::infinity();
  for (const hostsim::SectionRecord& s : table.sections()) {
    if (!s.inch || s.shape() != hostsim::SectionShape::IShape) continue;
    const double off = std::fabs(s.h - metric->h / 25.4) + std::fabs(s.b - metric->b / 25.4);
    if (off < nearest) nearest = off, best = s.name;
  }
  return best;
}

// Half the clear height between a section's flanges, in millimetres.
double halfClear(const std::string& section) {
  const hostsim::SectionRecord* s = hostsim::SectionTable::standard().find(section);
  if (!s) return 0;
  const double scale = s->inch ? 25.4 : 1;
  return (s->h / 2 - s->tf) * scale;
}

// The sample's members the type picks; in inches every coordinate over 25.4 and the I and H sections turned into
// wide-flange shapes. A level secondary that the sample set higher or lower than its level main member keeps the
// undersides of their upper flanges as they were to each other.
json sceneFor(const DefaultsCase& c) {
  const json sample = tqtest::sampleOf(*c.type);
  json scene = {{"units", sample["units"]}, {"members", json::array()}};
  if (sample.contains("settings")) scene["settings"] = sample["settings"];
  const json main = tqtest::memberOf(sample, c.type->members.front());
  const auto level = [](const json& m) { return m["start"][2].get<double>() == m["end"][2].get<double>(); };
  for (const char* alias : c.type->members) {
    json m = tqtest::memberOf(sample, alias);
    if (c.inches && m.contains("section")) {
      const std::string was = m["section"];
      m["section"] = wideFlangeFor(was);
      const double above = m["start"][2].get<double>() - main["start"][2].get<double>();
      if (m != main && level(m) && level(main) && above != 0 && main.contains("section")) {
        const std::string mainWas = main["section"];
        const double moved = (halfClear(wideFlangeFor(mainWas)) - halfClear(mainWas)) -
                             (halfClear(m["section"]) - halfClear(was));
        for (const char* end : {"start", "end"}) m[end][2] = m[end][2].get<double>() + moved;
      }
    }
    scene["members"].push_back(m);
  }
  return c.inches ? tqtest::inInches(scene) : scene;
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

std::vector<DefaultsCase> cases() {
  std::vector<DefaultsCase> out;
  for (const SampleType* t : tqtest::allSampleTypes())
    for (const bool inches : {false, true})
      out.push_back({std::string(t->name) + (inches ? "_Inches" : "_Millimetres"), t, inches});
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryType, DefaultsInBothUnits, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<DefaultsCase>& info) { return info.param.name; });

}  // namespace defaults_in_both_units
