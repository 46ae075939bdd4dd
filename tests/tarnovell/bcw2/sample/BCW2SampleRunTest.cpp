// dorv-sim on the two-sided beam to column web sample: Update, Generate, Copy (copy new) and multiple copy leave
// finished records on the column and both beams, with all parameters, and both beam ends fitted to the web faces.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <set>
#include <vector>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/SampleRun.h"

namespace bcw2_sample_run {

using json = nlohmann::json;

using tqtest::SampleRun;

SampleRun runSample() {
  return tqtest::runNamedSample("bcw2", tqtest::testDirectory("tq_bcw2_sample_"));
}

TEST(BCW2Sample, EveryCommandLeavesAFinishedRecordWithItsBeamEndsOnTheWebFaces) {
  const SampleRun run = runSample();
  EXPECT_NE(run.transcript.find("[result] state 1 connection 49"), std::string::npos);
  EXPECT_NE(run.transcript.find("[result] state 1 connection 56"), std::string::npos);
  const json& connections = run.model["connections"];
  ASSERT_EQ(connections.size(), 16u);
  std::map<int, json> members;
  for (const json& m : run.model["members"]) members[m["id"].get<int>()] = m;
  for (const json& c : connections) {
    SCOPED_TRACE(c["id"].get<int>());
    EXPECT_EQ(c["name"], "TarnovellBCW2");
    EXPECT_EQ(c["typeKey"], "Tarnovell#TarnovellBCW2");
    EXPECT_TRUE(c["finished"].get<bool>());
    EXPECT_EQ(c["mark"], 2);
    EXPECT_EQ(c["parameters"].size(), 159u);
    const int column = c["members"][0].get<int>();
    EXPECT_EQ(c["members"], json::array({column, column + 1, column + 2}));
    // The origin on the column web, at the beams' level.
    EXPECT_NEAR(c["origin"][1].get<double>(), 0, 1e-9);
    EXPECT_NEAR(c["origin"][2].get<double>(), 3000, 1e-9);
    // Beam 1 meets the web (11 thick) with its end, beam 2 with its start; each end is cut back 2 mm (gap 3) off
    // the web face it was fitted to, its far end kept.
    EXPECT_NEAR(members[column + 1]["fittedEnd"][1].get<double>(), -7.5, 1e-9);
    EXPECT_NEAR(members[column + 1]["fittedStart"][1].get<double>(), -5000, 1e-9);
    EXPECT_NEAR(members[column + 2]["fittedStart"][1].get<double>(), 7.5, 1e-9);
    EXPECT_NEAR(members[column + 2]["fittedEnd"][1].get<double>(), 5000, 1e-9);
  }
}

// The parts, bolt groups and cuts a connection owns.
struct Owned {
  std::vector<json> parts, bolts;
};
Owned ownedBy(const json& model, int idc) {
  Owned o;
  for (const json& p : model["parts"])
    if (p["owner"] == idc) o.parts.push_back(p);
  for (const json& b : model["boltGroups"])
    if (b["owner"] == idc) o.bolts.push_back(b);
  return o;
}

// The connection record whose first member (the column) has that id; 0 when there is none.
int connectionOn(const json& model, int column) {
  for (const json& c : model["connections"])
    if (c["members"][0] == column) return c["id"].get<int>();
  return 0;
}

json contourCut(const json& member) {
  for (const json& m : member["machinings"])
    if (m["operation"] == "CutPlateByContour") return m;
  return json();
}

TEST(BCW2Sample, EightAngleCleatsBoltedToTheBeamsAndThroughTheColumnWeb) {
  const SampleRun run = runSample();
  // The stored connection and its multiple copy (the record on C7, member 19).
  for (int idc : {50, connectionOn(run.model, 19)}) {
    SCOPED_TRACE(idc);
    const Owned o = ownedBy(run.model, idc);
    ASSERT_EQ(o.parts.size(), 8u);
    std::set<int> indexes;
    std::map<int, int> cleatOfIndex;
    for (const json& p : o.parts) {
      EXPECT_EQ(p["section"], "L 90x9");
      EXPECT_EQ(p["kind"], "profile");
      indexes.insert(p["index"].get<int>());
      cleatOfIndex[p["index"].get<int>()] = p["id"].get<int>();
    }
    EXPECT_EQ(indexes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_EQ(o.bolts.size(), 10u);
    std::map<int, json> groups;
    for (const json& b : o.bolts) groups[b["listId"].get<int>()] = b;
    for (int g = 9; g <= 18; ++g) EXPECT_EQ(groups.count(g), 1u) << g;
    // Group 9 through Left 1, beam 1's web, Right 1; the column groups through the cleats of both beams and the web.
    const json& record = *std::find_if(run.model["connections"].begin(), run.model["connections"].end(),
                                       [&](const json& c) { return c["id"] == idc; });
    const int column = record["members"][0].get<int>();
    EXPECT_EQ(groups[9]["parts"], json::array({cleatOfIndex[1], column + 1, cleatOfIndex[2]}));
    EXPECT_EQ(groups[15]["parts"], json::array({cleatOfIndex[3], column, cleatOfIndex[7]}));
    EXPECT_EQ(groups[18]["parts"], json::array({cleatOfIndex[2], column, cleatOfIndex[6]}));
    for (const auto& [g, b] : groups) EXPECT_EQ(b["positions"].size(), 2u) << g;
  }
}

TEST(BCW2Sample, BentPlateWebCleatsAndAWideBeamCutAroundTheColumnFlanges) {
  const SampleRun run = runSample();
  const Owned bent = ownedBy(run.model, 51);
  ASSERT_EQ(bent.parts.size(), 4u);
  for (const json& p : bent.parts) EXPECT_EQ(p["kind"], "bentPlate");
  EXPECT_EQ(bent.bolts.size(), 4u);

  std::map<std::string, json> members;
  for (const json& m : run.model["members"])
    if (m.contains("alias")) members[m["alias"].get<std::string>()] = m;
  // The HEB 300 beam (300 wide) meets an HEB 300 column whose flanges stand 262 apart: its end is cut back to the
  // flange tips (y −150) outside the flanges, and reaches between them to 2 mm off the web.
  const json cut = contourCut(members["B11"]);
  ASSERT_FALSE(cut.is_null());
  EXPECT_EQ(cut["owner"], 52);
  ASSERT_EQ(cut["arguments"].size(), 6u);
  const double xs[6] = {-431, -131, -131, 131, 131, 431}, ys[6] = {-150, -150, -7.5, -7.5, -150, -150};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(cut["arguments"][i][0].get<double>() - 40000, xs[i], 1e-6) << i;
    EXPECT_NEAR(cut["arguments"][i][1].get<double>(), ys[i], 1e-6) << i;
  }
  // The IPE 300 (150 wide) fits between the flanges: the same tongue, its ends one beam width out.
  const json narrow = contourCut(members["B1"]);
  ASSERT_FALSE(narrow.is_null());
  EXPECT_NEAR(narrow["arguments"][0][0].get<double>(), -281, 1e-6);
  EXPECT_NEAR(narrow["arguments"][2][1].get<double>(), -7.5, 1e-6);
}

// The welds a connection owns, in the order they were made.
std::vector<json> weldsOf(const json& model, int idc) {
  std::vector<json> out;
  for (const json& w : model["welds"])
    if (w["owner"] == idc) out.push_back(w);
  return out;
}

TEST(BCW2Sample, WeldedVariantsGiveTheirWeldsAndBoltGroupsThroughEveryCommand) {
  const SampleRun run = runSample();
  // No temporary entity of the drawing is left over.
  EXPECT_FALSE(run.model.contains("drawingEntities"));
  EXPECT_EQ(run.transcript.find("Flange cleat weld was not created."), std::string::npos);
  // Each stored welded connection (updated and regenerated), its Copy (copy new) and its multiple copy.
  const struct {
    int stored, copy, multiple;
    std::size_t bolts;
    std::vector<int> indexes;  // the weld part indexes in the order made
  } kinds[] = {
      {53, 31, 34, 0, {19, 35, 20, 36, 21, 37, 22, 38, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34}},
      {54, 37, 40, 4, {19, 35, 20, 36, 21, 37, 22, 38, 23, 24, 25, 26}},
      {55, 43, 46, 6, {27, 28, 29, 30, 31, 32, 33, 34}},
  };
  for (const auto& k : kinds) {
    for (int idc : {k.stored, connectionOn(run.model, k.copy), connectionOn(run.model, k.multiple)}) {
      SCOPED_TRACE(idc);
      ASSERT_NE(idc, 0);
      const Owned o = ownedBy(run.model, idc);
      EXPECT_EQ(o.parts.size(), 8u);
      EXPECT_EQ(o.bolts.size(), k.bolts);
      const std::vector<json> w = weldsOf(run.model, idc);
      ASSERT_EQ(w.size(), k.indexes.size());
      for (std::size_t i = 0; i < k.indexes.size(); ++i) {
        EXPECT_EQ(w[i]["index"], k.indexes[i]) << i;
        // Marked only the column welds of the fully welded option.
        EXPECT_EQ(w[i]["flag"], k.stored == 53 && i >= 12 ? -1 : 0) << i;
      }
      if (k.stored == 55) {
        EXPECT_EQ(w.size(), 8u);
        continue;
      }
      // The flange cleats' path welds: closed once around the overlap of leg and flange.
      for (std::size_t i = 8; i < 12; ++i) {
        EXPECT_EQ(w[i]["creator"], "CreateWeldAlongPoints");
        ASSERT_EQ(w[i]["points"].size(), 5u);
        EXPECT_EQ(w[i]["points"][0], w[i]["points"][4]);
      }
      // Welded to both: each cleat welded to the column along its contact on the web face of its beam's side (the
      // HEB 300's web is 11 thick), four corners walked edge by edge.
      for (std::size_t i = 12; i < w.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w[i]["creator"], "CreateWeldAlongPoints");
        ASSERT_EQ(w[i]["points"].size(), 4u);
        const double y = w[i]["index"].get<int>() % 2 == 1 ? -5.5 : 5.5;  // beam 1's positions have odd indexes
        for (const json& p : w[i]["points"]) EXPECT_NEAR(p[1].get<double>(), y, 1e-9);
      }
    }
  }
}

// The sample scene with a script of its own; the model dump without the type's stored defaults (host settings,
// kept outside the undo journal).
json runScript(const std::string& name, const std::string& script) {
  const std::filesystem::path dir = tqtest::processDirectory("tq_bcw2_") / name;
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "script.txt") << script;
  json model = tqtest::runSample(dir, tqtest::sampleFile("bcw2.json"), "script.txt").model;
  model.erase("typeDefaults");
  return model;
}

// The model with the ids of generated parts and bolt groups replaced by their order: a second generation makes the
// same objects under new ids.
json canonical(json model) {
  std::map<int, int> parts, groups;
  for (const json& p : model["parts"]) parts.emplace(p["id"].get<int>(), -1 - static_cast<int>(parts.size()));
  for (const json& b : model["boltGroups"]) groups.emplace(b["id"].get<int>(), -1001 - static_cast<int>(groups.size()));
  auto map = [](json& v, const std::map<int, int>& m) {
    if (v.is_number_integer())
      if (auto it = m.find(v.get<int>()); it != m.end()) v = it->second;
  };
  auto holes = [&](json& o) {
    if (o.contains("holes"))
      for (json& h : o["holes"]) map(h["boltGroup"], groups);
  };
  for (json& p : model["parts"]) {
    map(p["id"], parts);
    holes(p);
  }
  for (json& m : model["members"]) holes(m);
  std::map<int, int> welds;
  for (const json& w : model["welds"]) welds.emplace(w["id"].get<int>(), -2001 - static_cast<int>(welds.size()));
  for (json& w : model["welds"]) {
    map(w["id"], welds);
    for (json& q : w["parts"]) map(q, parts);
  }
  for (json& b : model["boltGroups"]) {
    map(b["id"], groups);
    for (json& q : b["parts"]) map(q, parts);
  }
  for (json& c : model["connections"])
    for (json& q : c["parts"]) {
      map(q, parts);
      map(q, groups);
      map(q, welds);
    }
  return model;
}

TEST(BCW2Sample, GenerateTwiceGivesTheSameModelAndUndoTakesACommandBack) {
  const std::string update = "set MEASUREMENT 1\nconnection 49 members C1 B1 B2\nrun Tarnovell1.TarnovellBCW2Update\n";
  const std::string generate = "connection 49 members C1 B1 B2\nrun Tarnovell1.TarnovellBCW2Generate\n"
                               "connection 50 members C4 B7 B8\nrun Tarnovell1.TarnovellBCW2Generate\n"
                               "connection 53 members C8 B15 B16\nrun Tarnovell1.TarnovellBCW2Generate\n"
                               "connection 54 members C9 B17 B18\nrun Tarnovell1.TarnovellBCW2Generate\n"
                               "connection 55 members C10 B19 B20\nrun Tarnovell1.TarnovellBCW2Generate\n";
  const std::string copy = "connection 49 members C2 B3 B4 copy new\nrun Tarnovell1.TarnovellBCW2Copy\n";
  const json once = runScript("once", update + generate);
  const json twice = runScript("twice", update + generate + generate);
  EXPECT_EQ(canonical(once), canonical(twice));
  EXPECT_EQ(once["parts"].size(), 32u);
  EXPECT_EQ(once["boltGroups"].size(), 20u);  // 10 bolted, 4 welded to beams, 6 welded to column
  EXPECT_EQ(once["welds"].size(), 40u);       // 20 welded to both, 12 to beams, 8 to column
  const json updated = runScript("updated", update);
  const json copiedAndUndone = runScript("undone", update + copy + "undo\n");
  EXPECT_NE(runScript("copied", update + copy), updated);
  // The copy's record is made in the command's undo step: the undo takes it back with the command's own work
  // (members, fits, parameters, finish), and no empty record is left.
  EXPECT_EQ(copiedAndUndone["connections"], updated["connections"]);
  EXPECT_EQ(copiedAndUndone["members"], updated["members"]);
  EXPECT_EQ(copiedAndUndone["parts"], updated["parts"]);
}

// The bolts of the groups a connection owns: their definitions and counts, by list id.
json boltsOf(const json& model, int idc) {
  json out = json::object();
  for (const json& b : model["boltGroups"])
    if (b["owner"] == idc)
      out[std::to_string(b["listId"].get<int>())].push_back(json{{"definition", b["definition"]}, {"count", b["count"]}});
  return out;
}

// The parameters of the five bolt sets: bolt data, diameter and grade.
constexpr const char* kBoltSetIds[] = {"60", "61", "62", "74", "75", "76", "87", "88", "89",
                                       "100", "101", "102", "121", "122", "123"};

json connectionOf(const json& model, int idc) {
  for (const json& c : model["connections"])
    if (c["id"] == idc) return c;
  return json();
}

// The cleated sample connection stores no bolt diameters nor grades: the Update keeps those it built with, and a
// Modify shows them beside their bolt data, so OK without an edit builds the same bolts and stores the same values.
TEST(BCW2Sample, AStoredSetWithoutBoltDiametersKeepsTheBoltsItIsBuiltWith) {
  const std::filesystem::path dir = tqtest::processDirectory("tq_bcw2_") / "bolts";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "script.txt") << "set MEASUREMENT 1\n"
                                       "connection 50 members C4 B7 B8\nrun Tarnovell1.TarnovellBCW2Update\n"
                                       "dump\n"
                                       "select 50\narun Tarnovell1.TarnovellBCW2Modify\n"
                                       "dialog show cboBoltDiamB1\ndialog show cboBoltDiam\ndialog click cmdOK\n";
  const SampleRun run = tqtest::runSample(dir, tqtest::sampleFile("bcw2.json"), "script.txt");
  const json updated = tqtest::firstDump(run.transcript);
  const json stored = connectionOf(updated, 50)["parameters"];
  for (const char* id : {"61", "75", "88", "101", "122"}) EXPECT_DOUBLE_EQ(stored[id].get<double>(), 16) << id;
  for (const char* id : {"62", "76", "89", "102", "123"}) EXPECT_EQ(stored[id], "8.8") << id;
  EXPECT_NE(run.transcript.find("cboBoltDiamB1 ComboBox \"16\""), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("cboBoltDiam ComboBox \"16\""), std::string::npos) << run.transcript;
  const json bolts = boltsOf(updated, 50);
  ASSERT_EQ(bolts.size(), 10u);
  for (const auto& [list, groups] : bolts.items())
    for (const json& g : groups) EXPECT_EQ(g["definition"], "M16 8.8") << list;
  EXPECT_EQ(boltsOf(run.model, 50), bolts);
  const json after = connectionOf(run.model, 50)["parameters"];
  for (const char* id : kBoltSetIds) EXPECT_EQ(after[id], stored[id]) << id;
}

// A stored set that names its bolts by their bolt data alone: both the dialog-less commands and the dialog take the
// diameter and grade of that bolt, not the unit default of another size (not symmetric: each side keeps its own).
TEST(BCW2Sample, AStoredSetNamingItsBoltsByBoltDataAloneIsShownAndBuiltWithThem) {
  const std::filesystem::path dir = tqtest::processDirectory("tq_bcw2_") / "boltdata";
  std::filesystem::create_directories(dir);
  json scene = json::parse(std::ifstream(tqtest::sampleFile("bcw2.json")));
  for (json& c : scene["connections"])
    if (c["members"] == json::array({"C4", "B7", "B8"})) {
      c["parameters"]["60"] = "M20 10.9";
      c["parameters"]["51"] = 22;
      c["parameters"]["140"] = "False";
    }
  std::ofstream(dir / "scene.json") << scene.dump();
  std::ofstream(dir / "modify.txt") << "set MEASUREMENT 1\nselect 50\narun Tarnovell1.TarnovellBCW2Modify\n"
                                       "dialog show cboBoltDiamB1\ndialog show cboGradeB1\ndialog click cmdOK\n";
  std::ofstream(dir / "update.txt") << "set MEASUREMENT 1\nconnection 50 members C4 B7 B8\n"
                                       "run Tarnovell1.TarnovellBCW2Update\n";
  for (const char* script : {"modify.txt", "update.txt"}) {
    SCOPED_TRACE(script);
    const SampleRun run = tqtest::runSample(dir, "scene.json", script);
    EXPECT_EQ(run.transcript.find("[failed]"), std::string::npos) << run.transcript;
    if (std::string(script) == "modify.txt") {
      EXPECT_NE(run.transcript.find("cboBoltDiamB1 ComboBox \"20\""), std::string::npos) << run.transcript;
      EXPECT_NE(run.transcript.find("cboGradeB1 ComboBox \"10.9\""), std::string::npos) << run.transcript;
    }
    const json stored = connectionOf(run.model, 50)["parameters"];
    EXPECT_DOUBLE_EQ(stored["61"].get<double>(), 20);
    EXPECT_EQ(stored["62"], "10.9");
    const json bolts = boltsOf(run.model, 50);
    ASSERT_TRUE(bolts.contains("9"));
    for (const json& g : bolts["9"]) EXPECT_EQ(g["definition"], "M20 10.9");
    // The other sets name no bolt data: the host's bolt, stored as such.
    EXPECT_DOUBLE_EQ(stored["75"].get<double>(), 16);
    for (const json& g : bolts["10"]) EXPECT_EQ(g["definition"], "M16 8.8");
  }
}

}  // namespace bcw2_sample_run

namespace bcw2_sample_run {

// The dialog script: Create and Modify through the dialog, then the four dialog-less commands on what it made.
SampleRun runDialogSample() {
  return tqtest::runSample(tqtest::processDirectory("tq_bcw2_dialog_sample_"), tqtest::sampleFile("bcw2.json"),
                           tqtest::sampleFile("bcw2-dialog.txt"));
}

TEST(BCW2DialogSample, TheDialogMakesAndModifiesARecordThatTheOtherCommandsRunOn) {
  const SampleRun run = runDialogSample();
  EXPECT_EQ(run.transcript.find("[failed]"), std::string::npos) << run.transcript;
  EXPECT_EQ(run.transcript.find("[note]"), std::string::npos) << run.transcript;
  EXPECT_EQ(run.transcript.find("Incorrect data"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("[dialog frmConAngBCW2 modeless]"), std::string::npos);
  std::map<std::string, int> alias;
  for (const json& m : run.model["members"]) alias[m["alias"].get<std::string>()] = m["id"].get<int>();
  const json* made = nullptr;
  int onDialogMembers = 0;
  for (const json& c : run.model["connections"])
    if (c["members"] == json::array({alias["C2"], alias["B3"], alias["B4"]})) {
      made = &c;
      ++onDialogMembers;
    }
  ASSERT_TRUE(made);
  EXPECT_EQ(onDialogMembers, 1);  // Modify, Update and Generate rebuilt the one record
  const json& c = *made;
  const int idc = c["id"].get<int>();
  EXPECT_TRUE(c["finished"].get<bool>());
  EXPECT_EQ(c["parameters"].size(), 159u);
  // The Create's edits, carried over to beam 2 while symmetric, and the Modify's switches are stored.
  EXPECT_DOUBLE_EQ(c["parameters"]["19"].get<double>(), 80);  // upper offset of beam 1
  EXPECT_DOUBLE_EQ(c["parameters"]["31"].get<double>(), 80);  // upper offset of beam 2
  EXPECT_EQ(c["parameters"]["7"], "False");                   // left web cleat of beam 1
  EXPECT_EQ(c["parameters"]["11"], "False");                  // left web cleat of beam 2
  EXPECT_EQ(c["parameters"]["2"], "True");                   // welded to column
  EXPECT_EQ(c["parameters"]["140"], "False");                  // symmetry
  // Six cleats (both left web cleats are off) and their bolt groups.
  const Owned owned = ownedBy(run.model, idc);
  EXPECT_EQ(owned.parts.size(), 6u);
  EXPECT_FALSE(owned.bolts.empty());
  // The dialog's edits before the first Apply: beam 1's web cleat L 100x10, 200 long, three rows recounted to
  // 40 / 60 / 60 / 40; the bolts lie where the dialog showed them.
  EXPECT_EQ(c["parameters"]["15"], "L 100x10");
  EXPECT_DOUBLE_EQ(c["parameters"]["16"].get<double>(), 200);
  EXPECT_DOUBLE_EQ(c["parameters"]["55"].get<double>(), 40);
  EXPECT_EQ(c["parameters"]["56"], "60 60");
  EXPECT_DOUBLE_EQ(c["parameters"]["57"].get<double>(), 40);
  EXPECT_DOUBLE_EQ(c["parameters"]["52"].get<double>(), 19);  // the left edge typed
  // The right edge the rest of the 100 mm leg, its hole beyond the root (an L 100x10 is flat from 22 off its heel).
  EXPECT_DOUBLE_EQ(c["parameters"]["54"].get<double>(), 31);
  const json* cleat = nullptr;
  for (const json& p : owned.parts)
    if (p["index"] == 2) cleat = &p;
  ASSERT_TRUE(cleat);
  EXPECT_EQ((*cleat)["section"], "L 100x10");
  const double top = std::max((*cleat)["start"][2].get<double>(), (*cleat)["end"][2].get<double>());
  const double bottom = std::min((*cleat)["start"][2].get<double>(), (*cleat)["end"][2].get<double>());
  EXPECT_NEAR(top - bottom, 200, 1e-6);
  const json* web = nullptr;
  for (const json& b : owned.bolts)
    if (b["listId"] == 9) web = &b;
  ASSERT_TRUE(web);
  EXPECT_EQ((*web)["count"], 6);  // three rows of two columns
  std::set<double> rows;
  for (const json& q : (*web)["positions"]) rows.insert(std::round(q[2].get<double>() * 1000) / 1000);
  EXPECT_EQ(rows, (std::set<double>{top - 160, top - 100, top - 40}));
  // The copy and the multiple copy made records of their own on their members.
  int copies = 0;
  for (const json& other : run.model["connections"])
    if (other["members"] == json::array({alias["C3"], alias["B5"], alias["B6"]}) ||
        other["members"] == json::array({alias["C7"], alias["B13"], alias["B14"]}))
      ++copies;
  EXPECT_EQ(copies, 2);
}

}  // namespace bcw2_sample_run
