// Every connection a dialog accepts regenerates: for each type, a connection made through its dialog (with its
// sample's values, and again with one bolt row and with one bolt column on each bolted line), then Update, Generate
// (where the type has it), Copy and multiple copy, played by dorv-sim. Each command succeeds, and what it builds is
// what OK built: the same parts, bolt positions, welds and member fits, moved by the offset of the members a copy
// goes onto. The model the row leaves, its copies and all, then holds together as every sample's does (see
// tests/support/ModelCheck.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/DorvSim.h"
#include "tests/support/BuiltConnection.h"
#include "tests/support/SampleTypes.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/SampleRun.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace round_trip {

using nlohmann::json;
using tqtest::builtOn;
using tqtest::readModel;
using tqtest::BoltLine;
using RoundTripType = tqtest::SampleType;

// A row of the table: a type, and the dialog actions that give one of its bolted lines one bolt.
struct RoundTripCase {
  std::string name;
  const RoundTripType* type;
  std::vector<std::string> oneBolt;  // none: the sample's values as they are
};
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

// The copies go onto the same members moved this far along X: far from everything else.
constexpr double kCopyOffset = 100000;
constexpr double kMultipleCopyOffset = 200000;

// The scene: the type's members from its sample, then the same members moved for the copy and for the multiple
// copy (aliases with "C" and "M" put in front).
json sceneFor(const RoundTripType& type) {
  std::ifstream in(tqtest::sampleFile(type.scene));
  const json sample = json::parse(in);
  json scene = {{"units", sample["units"]}, {"members", json::array()}};
  if (sample.contains("settings")) scene["settings"] = sample["settings"];
  for (const auto& [prefix, dx] : {std::pair<std::string, double>{"", 0}, {"C", kCopyOffset},
                                   {"M", kMultipleCopyOffset}}) {
    for (const char* alias : type.members) {
      for (const json& m : sample["members"]) {
        if (m.value("id", std::string()) != alias) continue;
        json moved = m;
        moved["id"] = prefix + alias;
        moved["start"][0] = m["start"][0].get<double>() + dx;
        moved["end"][0] = m["end"][0].get<double>() + dx;
        scene["members"].push_back(moved);
      }
    }
  }
  return scene;
}

std::string joined(const std::string& prefix, const std::vector<const char*>& members) {
  std::string out;
  for (const char* m : members) out += " " + prefix + m;
  return out;
}

// Made through the dialog (dump ok.json), then Update (update.json), Generate (generate.json), a Copy onto the
// moved members and a multiple copy of the first connection onto the second moved members (copies.json); the dumps
// go to `dir`.
std::string scriptFor(const RoundTripCase& c, int32_t connection, const std::filesystem::path& dir) {
  const auto dump = [&](const char* file) { return "dump " + (dir / file).string() + "\n"; };
  const RoundTripType& t = *c.type;
  std::string s = "set MEASUREMENT 1\n";
  std::string actions;
  for (const char* line : t.dialog) actions += std::string(line) + "\n";
  for (const std::string& line : c.oneBolt) actions += line + "\n";
  s += tqtest::createThroughDialog(t, actions + "dialog click " + t.ok + "\n") + dump("ok.json");
  const std::string id = std::to_string(connection);
  s += "connection " + id + " members" + joined("", t.members) + "\nrun " + t.progId + "Update\n" + dump("update.json");
  if (t.hasGenerate)
    s += "connection " + id + " members" + joined("", t.members) + "\nrun " + t.progId +
         "Generate\n" + dump("generate.json");
  const auto& copyOrder = t.copyOrder.empty() ? t.members : t.copyOrder;
  s += "connection " + id + " members" + joined("C", copyOrder) + (t.copyNew ? " copy new" : "") + "\nrun " +
       t.progId + "Copy\n";
  s += "connection " + id + " copy-to" + joined("M", t.members) + "\nrun " + t.progId + "MCopy\n";
  s += dump("copies.json");
  return s;
}

// The scene's members are 1..3n, so the connection the dialog makes is the next id.
int32_t madeConnection(const RoundTripType& t) { return static_cast<int32_t>(3 * t.members.size() + 1); }

// A row played once in this process, with both libraries: its dumps lie in `dir`, and what the final model's checks
// found is with the run.
struct PlayedRow {
  std::filesystem::path dir;
  tqtest::CheckedRun run;
};

const PlayedRow& played(const RoundTripCase& c) {
  static std::map<std::string, PlayedRow> done;
  if (const auto it = done.find(c.name); it != done.end()) return it->second;
  PlayedRow row;
  row.dir = tqtest::processDirectory("tq_roundtrip_" + c.name + "_");
  std::filesystem::remove_all(row.dir);
  std::filesystem::create_directories(row.dir);
  std::ofstream(row.dir / "scene.json") << sceneFor(*c.type).dump(2);
  std::ofstream(row.dir / "script.txt") << scriptFor(c, madeConnection(*c.type), row.dir);
  row.run = tqtest::runAndCheck((row.dir / "scene.json").string(), (row.dir / "script.txt").string());
  return done.emplace(c.name, std::move(row)).first->second;
}

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, WhatTheDialogBuiltRegeneratesAndCopies) {
  const RoundTripCase& c = GetParam();
  const RoundTripType& t = *c.type;
  const size_t n = t.members.size();
  ASSERT_EQ(sceneFor(t)["members"].size(), 3 * n);
  const int32_t connection = madeConnection(t);
  const PlayedRow& row = played(c);
  const std::filesystem::path& dir = row.dir;
  ASSERT_EQ(row.run.status, dorvsim::kExitOk) << row.run.err;
  const std::string& transcript = row.run.out;
  SCOPED_TRACE(transcript);

  EXPECT_EQ(transcript.find("[failed]"), std::string::npos);
  EXPECT_EQ(transcript.find("Incorrect data"), std::string::npos);
  EXPECT_EQ(transcript.find("***"), std::string::npos);

  std::vector<int64_t> own, copied, multiplied;
  for (size_t i = 0; i < n; ++i) {
    own.push_back(static_cast<int64_t>(i + 1));
    multiplied.push_back(static_cast<int64_t>(2 * n + i + 1));
  }
  const auto& copyOrder = t.copyOrder.empty() ? t.members : t.copyOrder;
  for (const char* m : copyOrder)
    for (size_t i = 0; i < n; ++i)
      if (std::string(t.members[i]) == m) copied.push_back(static_cast<int64_t>(n + i + 1));

  int64_t madeId = 0;
  const json okModel = readModel(dir / "ok.json");
  const json ok = builtOn(okModel, own, 0, false, &madeId);
  ASSERT_FALSE(ok.is_null()) << "OK built nothing";
  ASSERT_EQ(madeId, connection);
  ASSERT_FALSE(ok["parts"].empty() && ok["boltGroups"].empty());
  if (!c.oneBolt.empty()) {
    // The line of one bolt is stored as it is typed: an empty spacing list.
    bool emptyList = false;
    for (const json& stored : okModel["connections"])
      for (const auto& [id, value] : stored["parameters"].items()) emptyList = emptyList || value == "";
    EXPECT_TRUE(emptyList) << "no line of one bolt was stored";
  }

  EXPECT_EQ(builtOn(readModel(dir / "update.json"), own, 0, false), ok) << "Update";
  if (t.hasGenerate) {
    EXPECT_EQ(builtOn(readModel(dir / "generate.json"), own, 0, false), ok) << "Generate";
  }
  const json copies = readModel(dir / "copies.json");
  const json okCopied = builtOn(okModel, own, 0, true);
  EXPECT_EQ(builtOn(copies, copied, kCopyOffset, true), okCopied) << "Copy";
  EXPECT_EQ(builtOn(copies, multiplied, kMultipleCopyOffset, true), okCopied) << "multiple copy";
}

std::vector<RoundTripCase> cases() {
  std::vector<RoundTripCase> out;
  const auto add = [&](const RoundTripType& t, const std::string& variant, std::vector<std::string> oneBolt) {
    out.push_back({std::string(t.name) + variant, &t, std::move(oneBolt)});
  };
  for (const RoundTripType* t : tqtest::allSampleTypes()) {
    add(*t, "Sample", {});
    for (const BoltLine& line : t->lines) {
      if (!line.oneRow.empty()) add(*t, std::string(line.name) + "OneRow", {line.oneRow.begin(), line.oneRow.end()});
      if (!line.oneColumn.empty())
        add(*t, std::string(line.name) + "OneColumn", {line.oneColumn.begin(), line.oneColumn.end()});
    }
  }
  return out;
}

// Every bolt through the parts it lists, every weld on both its parts, no fitted member into its main member, no
// two parts sharing volume and every part and secondary joined to the main member: what OK built, regenerated and copied twice, all in one model.
TEST_P(RoundTrip, TheFinalModelHoldsTogether) {
  const PlayedRow& row = played(GetParam());
  ASSERT_EQ(row.run.status, dorvsim::kExitOk) << row.run.err;
  ASSERT_TRUE(row.run.checked) << "the run ended before the script did";
  const tqtest::ModelFindings& f = row.run.findings;
  EXPECT_TRUE(f.bolts.empty()) << "bolts:\n" << tqtest::listed(f.bolts);
  EXPECT_TRUE(f.welds.empty()) << "welds:\n" << tqtest::listed(f.welds);
  EXPECT_TRUE(f.fits.empty()) << "fits:\n" << tqtest::listed(f.fits);
  EXPECT_TRUE(f.overlaps.empty()) << "parts sharing volume:\n" << tqtest::listed(f.overlaps);
  EXPECT_TRUE(f.held.empty()) << "held by nothing:\n" << tqtest::listed(f.held);
  EXPECT_TRUE(f.holes.empty()) << "holes across an edge of their part:\n" << tqtest::listed(f.holes);
}

INSTANTIATE_TEST_SUITE_P(Types, RoundTrip, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

}  // namespace round_trip
