// Every connection a dialog accepts regenerates: for each type, a connection made through its dialog (with its
// sample's values, and again with one bolt row and with one bolt column on each bolted line), then Update, Generate
// (where the type has it), Copy and multiple copy, played by dorv-sim. Each command succeeds, and what it builds is
// what OK built: the same parts, bolt positions, welds and member fits, moved by the offset of the members a copy
// goes onto.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/BuiltConnection.h"
#include "tests/support/SampleRun.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace round_trip {

using nlohmann::json;
using tqtest::builtOn;
using tqtest::readModel;

// A bolted line of a type and the dialog actions that leave it one bolt row, or one bolt column (none: the line has
// no such count).
struct BoltLine {
  const char* name;
  std::vector<const char*> oneRow;
  std::vector<const char*> oneColumn;
};

// One connection type as its sample makes it through the dialog.
struct RoundTripType {
  const char* name;
  const char* scene;                    // the sample scene the members come from
  std::vector<const char*> members;     // picked in this order; also the attach order of Update and Generate
  std::vector<const char*> copyOrder;   // the members in the order Copy takes them (empty: as picked)
  bool copyNew;                         // Copy builds into a record the host makes for it
  const char* progId;                   // "Tarnovell1.TarnovellBBW": the commands are progId + Create, Update, ...
  bool asynchronous;                    // Create runs as an asynchronous command (else its dialog is modal)
  bool hasGenerate;
  std::vector<const char*> dialog;      // the sample's dialog actions before OK
  const char* ok;                       // the OK button
  std::vector<BoltLine> lines;
};

// A row of the table: a type, and the dialog actions that give one of its bolted lines one bolt.
struct RoundTripCase {
  std::string name;
  const RoundTripType* type;
  std::vector<std::string> oneBolt;  // none: the sample's values as they are
};
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

// Counts are brought to 1 as a user would: by the spin button from what the sample's actions leave (a spin past 1
// and a count typed over several steps give other layouts), typed where the line has no spin button, or the
// spacing list emptied where the count does not reach the list (BCPin's columns).
const RoundTripType kBBW{"BBW", "bbw.json", {"MB", "S2"}, {}, false, "Tarnovell1.TarnovellBBW", true, true,
                         {"dialog set txtLenAng 160"}, "btnOK",
                         {{"Secondary", {"dialog spin spnRows down"}, {"dialog spin spnColumns down"}},
                          {"Main", {"dialog spin SpinButton5 down"}, {"dialog spin SpinButton4 down"}}}};
const RoundTripType kBCW{"BCW", "bcw.json", {"COL5", "B5"}, {}, false, "Tarnovell1.TarnovellBCW", true, true,
                         {"dialog choose cboTypAng L 80x8", "dialog set txtLenAng 180", "dialog check chkDown 1",
                          "dialog spin spnNumRowsB up"},
                         "btnOK",
                         {{"BeamWeb", {"dialog spin spnNumRowsB down", "dialog spin spnNumRowsB down"},
                           {"dialog spin spnNumColB down"}},
                          {"BeamFlange", {"dialog spin spnNumRowsF down"}, {"dialog spin spnNumColF down"}},
                          {"Column", {"dialog spin spnNumRows down"}, {"dialog spin spnNumCol down"}}}};
const RoundTripType kBCF{"BCF", "bcf.json", {"COL5", "B5"}, {}, false, "Tarnovell1.TarnovellBCF", true, true,
                         {"dialog choose cboFlAng L 80x8", "dialog check chkUp 1", "dialog check chkDown 1",
                          "dialog choose cboLowAng L 80x8", "dialog spin spnNumRowsW up"},
                         "btnOK",
                         {{"BeamWeb", {"dialog spin spnNumRowsW down", "dialog spin spnNumRowsW down"},
                           {"dialog spin spnNumColW down"}},
                          {"BeamFlange", {"dialog spin spnNumRowsF down"}, {"dialog spin spnNumColF down"}},
                          {"ColumnWeb", {"dialog spin spnNumRowsCW down"}, {"dialog spin spnNumColCW down"}},
                          {"ColumnFlange", {"dialog spin spnNumRowsCF down"}, {"dialog spin spnNumColCF down"}}}};
const RoundTripType kBBW2{"BBW2", "bbw2.json", {"MB3", "U1", "U2"}, {"U1", "U2", "MB3"}, false,
                          "Tarnovell1.TarnovellBBW2", true, true,
                          {"dialog choose cboFirstProfileType L 90x9", "dialog choose cboSecondProfileType L 90x9",
                           "dialog set txtFirstL1 200", "dialog set txtSecondL1 200", "dialog set txtRowFirst 3"},
                          "btnOK",
                          {{"First", {"dialog set txtRowFirst 2", "dialog set txtRowFirst 1"},
                            {"dialog set txtColFirst 1"}},
                           {"Second", {"dialog set txtRowSecond 1"}, {"dialog set txtColSecond 1"}},
                           {"MainLeft", {"dialog set txtRowMain 1"}, {"dialog set txtColMain 1"}},
                           {"MainRight", {"dialog set txtRowMainR 1"}, {"dialog set txtColMainR 1"}}}};
const RoundTripType kBCW2{"BCW2", "bcw2.json", {"C2", "B3", "B4"}, {}, true, "Tarnovell1.TarnovellBCW2", true, true,
                          {"dialog choose cmbAngleSide1 L 100x10", "dialog set txtL1AngleSide1 200",
                           "dialog spin spnNumRowsB1 up", "dialog set txtLeftTopWeb1 20", "dialog set txtUpOff1 80",
                           "dialog check chkLeft1 0"},
                          "cmdOK",
                          {{"Beam1Web", {"dialog spin spnNumRowsB1 down", "dialog spin spnNumRowsB1 down"},
                            {"dialog spin spnNumColB1 down"}},
                           {"Beam2Web", {"dialog spin spnNumRowsB2 down", "dialog spin spnNumRowsB2 down"},
                            {"dialog spin spnNumColB2 down"}},
                           {"Beam1Flange", {"dialog spin spnNumRowsF1 down"}, {"dialog spin spnNumColF1 down"}},
                           {"Beam2Flange", {"dialog spin spnNumRowsF2 down"}, {"dialog spin spnNumColF2 down"}},
                           {"Column", {"dialog spin spnNumRows down"}, {"dialog spin spnNumCol down"}},
                           {"ColumnUpper", {"dialog spin spnNumRowsU down"}, {"dialog spin spnNumColU down"}}}};
const RoundTripType kBCPin{"BCPin", "bcpin.json", {"C1", "B4"}, {}, true, "Tarnovell1.TarnovellBCPin", true, true,
                           {}, "btnOK", {{"EndPlate", {"dialog set txtRows 1"}, {"dialog set txtColMidle"}}}};
const RoundTripType kHor{"StifAngHor", "stif_ang_hor.json", {"MB", "S4"}, {}, false, "Quistorben1.ConStifAngHor", true,
                         false,
                         {"dialog choose cboTypAng L 80x8", "dialog set txtLenAng 300", "dialog set txtDistColumns 70",
                          "dialog set txtRows 3", "dialog set txtRows 4"},
                         "btnOK",
                         {{"Angle", {},
                           {"dialog spin spnRows down", "dialog spin spnRows down", "dialog spin spnRows down"}}}};
const RoundTripType kVert{"StifAngVert", "stif_ang_vert.json", {"MB", "S3"}, {}, false, "Quistorben1.ConStifAngVert",
                          true, false,
                          {"dialog choose cboTypAng L 60x6", "dialog set txtLenAng 150", "dialog set txtRows 3"},
                          "btnOK", {{"Angle", {"dialog spin spnRows down", "dialog spin spnRows down"}, {}}}};
const RoundTripType kFlan{"StifAngFlan", "stif_ang_flan.json", {"MB", "S4"}, {}, false, "Quistorben1.ConStifAngFlan",
                          true, false,
                          {"dialog choose cboTypAng L 60x6", "dialog set txtLenAng 220", "dialog set txtColumns 3"},
                          "btnOK", {{"Web", {}, {"dialog spin spnColumns down", "dialog spin spnColumns down"}}}};
const RoundTripType kCleBBW{"StifCleBBW", "stifclebbw.json", {"M4", "B5"}, {}, false, "Quistorben1.QuistorbenBBW",
                            true, false,
                            {"dialog set txtRows 3", "dialog set txtDistRows 90 90", "dialog set txtGap 10"}, "btnOK",
                            {{"Cleat", {"dialog spin spnRows down", "dialog spin spnRows down"}, {}}}};
const RoundTripType kBFCF{"StifAngBFCF", "stif_ang_bfcf.json", {"C2", "T1"}, {}, false, "Quistorben1.ConStifAngBFCF",
                          false, false, {"dialog check chkLowerAng 0"}, "btnOK",
                          {{"Beam", {}, {"dialog set txtFirtsSecondBoltDist"}}}};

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
// moved members and a multiple copy of the first connection onto the second moved members (copies.json).
std::string scriptFor(const RoundTripCase& c, int32_t connection) {
  const RoundTripType& t = *c.type;
  std::string s = "set MEASUREMENT 1\n";
  for (const char* m : t.members) s += std::string("pick ") + m + "\n";
  const std::string create = std::string(t.asynchronous ? "arun " : "run ") + t.progId + "Create\n";
  if (t.asynchronous) s += create;
  for (const char* line : t.dialog) s += std::string(line) + "\n";
  for (const std::string& line : c.oneBolt) s += line + "\n";
  s += std::string("dialog click ") + t.ok + "\n";
  if (!t.asynchronous) s += create;
  s += "dump ok.json\n";
  const std::string id = std::to_string(connection);
  s += "connection " + id + " members" + joined("", t.members) + "\nrun " + t.progId + "Update\ndump update.json\n";
  if (t.hasGenerate)
    s += "connection " + id + " members" + joined("", t.members) + "\nrun " + t.progId +
         "Generate\ndump generate.json\n";
  const auto& copyOrder = t.copyOrder.empty() ? t.members : t.copyOrder;
  s += "connection " + id + " members" + joined("C", copyOrder) + (t.copyNew ? " copy new" : "") + "\nrun " +
       t.progId + "Copy\n";
  s += "connection " + id + " copy-to" + joined("M", t.members) + "\nrun " + t.progId + "MCopy\n";
  s += "dump copies.json\n";
  return s;
}

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, WhatTheDialogBuiltRegeneratesAndCopies) {
  const RoundTripCase& c = GetParam();
  const RoundTripType& t = *c.type;
  const std::filesystem::path dir = tqtest::testDirectory("tq_roundtrip_");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const json scene = sceneFor(t);
  const size_t n = t.members.size();
  ASSERT_EQ(scene["members"].size(), 3 * n);
  // Members 1..3n, so the connection the dialog makes is the next id.
  const int32_t connection = static_cast<int32_t>(3 * n + 1);
  std::ofstream(dir / "scene.json") << scene.dump(2);
  std::ofstream(dir / "script.txt") << scriptFor(c, connection);
  ASSERT_EQ(tqtest::runDorvSim(dir, "scene.json", "script.txt"), 0) << tqtest::readText(dir / "stderr");
  const std::string transcript = tqtest::readText(dir / "stdout");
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
  for (const RoundTripType* t : {&kBBW, &kBCW, &kBCF, &kBBW2, &kBCW2, &kBCPin, &kHor, &kVert, &kFlan, &kCleBBW, &kBFCF}) {
    add(*t, "Sample", {});
    for (const BoltLine& line : t->lines) {
      if (!line.oneRow.empty()) add(*t, std::string(line.name) + "OneRow", {line.oneRow.begin(), line.oneRow.end()});
      if (!line.oneColumn.empty())
        add(*t, std::string(line.name) + "OneColumn", {line.oneColumn.begin(), line.oneColumn.end()});
    }
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Types, RoundTrip, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

}  // namespace round_trip
