// The top-and-seat angles' dialog on its own proposals, OK with nothing changed, across the member pairs the type
// takes: tube and I beams into columns of several depths and widths, in millimetres and in inches, the tube also a
// quarter turn round, the beam against the column's flange or clear of it. Each builds soundly (the model check): a
// proposal the dialog's own OK refuses, or one that builds a hole out of its material, fails its row. Why: on an
// SHS 100x100x5 into an HEB 300 the dialog proposed a gap of 24 where the column's root fillet asks 27, and a beam row
// of 25 on a leg whose hole had to lie over the tube, 34 .. 41 from the heel.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "hostsim/SectionTable.h"
#include "tests/support/MemberVariants.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/SampleRun.h"
#include "tests/support/SampleScene.h"
#include "tests/support/SampleTypes.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace stif_ang_bfcf_defaults_sweep {

using nlohmann::json;

struct SweepCase {
  std::string name;
  std::string column, beam;
  bool inches;
  bool quarterTurn;  // the tube lies a quarter turn round its axis
  bool flush;        // the beam's side against the column flange's face, else halfway to the web
};
void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

// A catalogue section's figure in millimetres.
double mm(const hostsim::SectionRecord& s, double v) { return s.inch ? v * 25.4 : v; }

// The column upright at the origin; the beam level, square to the column's web, its end 20 inside the flange tips,
// beside the web between the flanges (as the type's sample lays it). Millimetres; inches over 25.4.
json sceneFor(const SweepCase& c) {
  const hostsim::SectionTable& table = hostsim::SectionTable::standard();
  const hostsim::SectionRecord& col = *table.find(c.column);
  const hostsim::SectionRecord& beam = *table.find(c.beam);
  const double inner = mm(col, col.h / 2 - col.tf), web = mm(col, col.tw / 2);
  const double across = mm(beam, c.quarterTurn ? beam.h : beam.b);
  const double x = c.flush ? inner - across / 2 : (inner + web) / 2;
  const double y = mm(col, col.b / 2) - 20;
  json beamMember = {{"id", "B"}, {"section", c.beam}, {"start", {x, 3000, 2000}}, {"end", {x, y, 2000}},
                     {"family", "Beam"}};
  if (c.quarterTurn) beamMember["rotation"] = 90;
  json scene = {{"units", "mm"},
                {"settings", {{"MEASUREMENT", 1}, {"designCode", "EC3"}}},
                {"members",
                 {{{"id", "C"}, {"section", c.column}, {"start", {0, 0, 0}}, {"end", {0, 0, 4000}}, {"family", "Column"}},
                  beamMember}}};
  return c.inches ? tqtest::inInches(scene) : scene;
}

class StifAngBFCFDefaultsSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(StifAngBFCFDefaultsSweep, BuildSoundly) {
  const SweepCase& c = GetParam();
  const std::filesystem::path dir = tqtest::processDirectory("tq_bfcf_sweep_" + c.name + "_");
  const std::filesystem::path scene = dir / "scene.json", script = dir / "script.txt";
  const std::string dumpBefore = "dump " + (dir / "before.json").string() + "\n";
  const std::string dumpAfter = "dump " + (dir / "after.json").string() + "\n";
  const std::string create =
      tqtest::createThroughDialog(tqtest::connection_types::kBFCF, {"C", "B"}, "dialog click btnOK\n");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(scene) << sceneFor(c).dump(2);
  std::ofstream(script) << (c.inches ? "" : "set MEASUREMENT 1\n") << dumpBefore << create << dumpAfter;
  const tqtest::CheckedRun run = tqtest::runAndCheck(scene.string(), script.string());
  ASSERT_TRUE(run.checked) << "the run ended before the script did\n" << run.out << run.err;
  tqtest::RowVerdict verdict = tqtest::judgeRow(run, tqtest::readModel(dir / "before.json"),
                                                tqtest::readModel(dir / "after.json"), false, false);
  if (verdict.refused) verdict.faults.push_back("the dialog's own proposal is refused");
  std::filesystem::remove_all(dir);
  std::string found;
  for (const std::string& f : verdict.faults) found += f + "\n";
  EXPECT_TRUE(verdict.faults.empty()) << found << "\ntranscript:\n" << run.out;
}

std::vector<SweepCase> cases() {
  struct Pair {
    const char *column, *beam;
    bool tube;
  };
  // Metric columns shallow to deep, narrow to wide; tubes square and oblong, and I beams; the W pair an inch one.
  const Pair pairs[] = {
      {"HEB 300", "SHS 100x100x5", true},  {"HEB 500", "SHS 100x100x5", true}, {"HEA 300", "SHS 150x150x6", true},
      {"HEB 400", "RHS 200x100x6", true},  {"HEB 300", "IPE 300", false},      {"HEB 500", "IPE 200", false},
      {"HEA 200", "IPE 160", false},       {"W14X48", "W12X26", false},
  };
  std::vector<SweepCase> out;
  for (const Pair& p : pairs)
    for (const bool inches : {false, true})
      for (const bool turned : {false, true})
        for (const bool flush : {true, false}) {
          if (turned && !p.tube) continue;
          std::string name = std::string(p.column) + "_" + p.beam + (inches ? "_Inches" : "_Millimetres") +
                             (turned ? "_QuarterTurn" : "") + (flush ? "_Flush" : "_Clear");
          for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_') ch = '_';
          out.push_back({name, p.column, p.beam, inches, turned, flush});
        }
  return out;
}

INSTANTIATE_TEST_SUITE_P(MemberPairs, StifAngBFCFDefaultsSweep, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<SweepCase>& info) { return info.param.name; });

}  // namespace stif_ang_bfcf_defaults_sweep
