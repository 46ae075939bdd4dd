// dorv-sim runs of the beam to beam web type: regenerating a connection again (Generate, Apply, Update) leaves the
// model exactly as one regeneration does, and the secondary beam carries one end fit, cut where its axis meets the
// main web face.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/SampleRun.h"

namespace bbw_regeneration_run {

using json = nlohmann::json;

// The sample's main beam with a secondary beam whose design end lies on the main beam's axis, and a stored
// connection of the two (id 4).
constexpr const char* kScene = R"({
  "units": "mm",
  "settings": { "MEASUREMENT": 1, "designCode": "EC3" },
  "members": [
    { "id": "MB", "section": "IPE 400", "start": [0, 0, 0], "end": [6000, 0, 0], "family": "Beam" },
    { "id": "S1", "section": "IPE 300", "start": [3000, -5000, 0], "end": [3000, 0, 0], "family": "Beam" },
    { "id": "S2", "section": "IPE 300", "start": [1500, 5000, 0], "end": [1500, 4.3, 0], "family": "Beam" }
  ],
  "connections": [
    { "type": "Tarnovell#TarnovellBBW", "origin": [3000, 0, 0], "members": ["MB", "S1"],
      "parameters": { "1": "True", "2": "False", "3": "False", "4": "False", "14": "True", "15": "True",
                      "5": "S235", "6": 200, "7": "L 80x8", "21": 45, "24": 30, "25": "70 70", "29": 22,
                      "30": 20, "31": "8.8", "32": "M20 8.8", "33": 45, "36": 30, "37": "70 70", "41": 22,
                      "42": 20, "43": "8.8", "44": "M20 8.8" } }
  ]
})";

std::string repeated(const std::string& lines, int times) {
  std::string out = "set MEASUREMENT 1\n";
  for (int i = 0; i < times; ++i) out += lines;
  return out;
}

json run(const std::string& name, const std::string& script) {
  const std::filesystem::path dir = tqtest::processDirectory("tq_bbw_regeneration_") / name;
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "scene.json") << kScene;
  std::ofstream(dir / "script.txt") << script;
  EXPECT_EQ(tqtest::runDorvSim(dir, "scene.json", "script.txt"), 0) << name;
  std::ifstream in(dir / "model.json");
  return json::parse(in);
}

// The model with the ids of generated objects (never reused, so new on every regeneration) replaced by their rank
// among them, wherever the model refers to them.
json normalized(json m) {
  std::vector<int> ids;
  for (const char* key : {"parts", "boltGroups", "welds"})
    for (const json& o : m[key]) ids.push_back(o["id"].get<int>());
  std::sort(ids.begin(), ids.end());
  std::map<int, std::string> rank;
  for (std::size_t k = 0; k < ids.size(); ++k) rank[ids[k]] = "#" + std::to_string(k);
  auto map = [&](json& v) {
    if (v.is_number_integer() && rank.count(v.get<int>())) v = rank[v.get<int>()];
  };
  auto holes = [&](json& o) {
    if (o.contains("holes"))
      for (json& h : o["holes"]) map(h["boltGroup"]);
  };
  for (json& o : m["parts"]) {
    map(o["id"]);
    holes(o);
  }
  for (json& o : m["members"]) holes(o);
  for (const char* key : {"boltGroups", "welds"})
    for (json& o : m[key]) {
      map(o["id"]);
      for (json& p : o["parts"]) map(p);
    }
  for (json& c : m["connections"])
    for (json& p : c["parts"]) map(p);
  return m;
}

const json& member(const json& model, int id) {
  for (const json& m : model["members"])
    if (m["id"] == id) return m;
  throw std::runtime_error("no member " + std::to_string(id));
}

int machiningsOf(const json& m, const std::string& operation) {
  int n = 0;
  if (m.contains("machinings"))
    for (const json& x : m["machinings"]) n += x["operation"] == operation ? 1 : 0;
  return n;
}

TEST(BBWRegenerationRun, GenerateApplyOrUpdateAgainGivesTheSameModel) {
  const std::string generate = "connection 4 members MB S1\nrun Tarnovell1.TarnovellBBWGenerate\n";
  const std::string update = "connection 4 members MB S1\nrun Tarnovell1.TarnovellBBWUpdate\n";
  const std::string create = "pick MB\npick S1\narun Tarnovell1.TarnovellBBWCreate\n";
  // The secondary's web ends at the main web face (y = −4.3) less the web's gap: the stored connection's 0, the
  // dialog's default 2.
  struct Case {
    const char* name;
    std::string once, twice;
    double webGap;
  } cases[] = {
      {"generate", repeated(generate, 1), repeated(generate, 2), 0},
      {"update", repeated(update, 1), repeated(update, 2), 0},
      {"apply", repeated(create + "dialog click BtnApply\ndialog click btnOK\n", 1),
       repeated(create + "dialog click BtnApply\ndialog click BtnApply\ndialog click btnOK\n", 1), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const json once = run(std::string(c.name) + "1", c.once);
    const json twice = run(std::string(c.name) + "2", c.twice);
    ASSERT_FALSE(once["parts"].empty());
    EXPECT_EQ(normalized(once), normalized(twice));
    // One end fit and one cope on the secondary beam; its end cut at the main web face, its design end kept.
    const json& s1 = member(twice, 2);
    EXPECT_EQ(machiningsOf(s1, "FitMemberEndToPlane"), 1);
    EXPECT_EQ(machiningsOf(s1, "FitSecondaryToMain"), 1);
    EXPECT_EQ(s1["end"], json::array({3000, 0, 0}));
    EXPECT_NEAR(s1["fittedEnd"][1].get<double>(), -4.3 - c.webGap, 1e-9);
    EXPECT_NEAR(s1["fittedLength"].get<double>(), 4995.7 - c.webGap, 1e-9);
    for (const json& x : s1["machinings"]) {
      if (x["operation"] != "FitMemberEndToPlane") continue;
      EXPECT_EQ(x["end"], "end");
      ASSERT_EQ(x["polygon"].size(), 4u);
      for (const json& p : x["polygon"]) EXPECT_NEAR(p[1].get<double>(), -4.3, 1e-9);
    }
  }
}

}  // namespace bbw_regeneration_run
