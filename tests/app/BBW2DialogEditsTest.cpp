// The two-sided beam to beam web connection (BBW2) on its sample, as a user drives it: one ordinary edit in the
// dialog lays values that Apply builds; Match properties brings the picked connection's bolt lines; typed edges are
// taken, and the rows are built where the fields say, whichever cleats a side has and whichever way they stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/ModelJson.h"
#include "tests/app/BBWSampleHost.h"
#include "tests/app/StoredSetCommand.h"

namespace bbw2_dialog_edits {

using json = nlohmann::json;
using tqtest::TypeSampleHost;

constexpr const char* kBBW2 = "Tarnovell1.TarnovellBBW2";
// The sample's stored connection: four L 90x9 cleats 200 long, centred on the main beam's axis at z 0.
const tqtest::StoredConnection kSample{"bbw2.json", kBBW2, 13, {"MB", "S1", "S2"}};

json modelOf(const TypeSampleHost& t) { return dorvsim::modelToJson(t.host, t.aliases); }

// The heights of each bolt row of the groups connection `idc` owns, top down; `mainWeb` picks the groups through the
// main beam's web (their axis across it), else those through the secondary webs.
std::vector<std::vector<double>> rowHeights(const json& model, int idc, bool mainWeb) {
  std::vector<std::vector<double>> out;
  for (const json& g : model["boltGroups"]) {
    if (g["owner"].get<int>() != idc) continue;
    if ((std::fabs(g["axis"][1].get<double>()) > 0.5) != mainWeb) continue;
    std::vector<double> z;
    for (const json& p : g["positions"]) {
      const double h = std::round(p[2].get<double>() * 1e6) / 1e6;
      if (std::find(z.begin(), z.end(), h) == z.end()) z.push_back(h);
    }
    std::sort(z.rbegin(), z.rend());
    out.push_back(z);
  }
  return out;
}

// ---- the rows as the fields give them ----

struct CleatsCase {
  const char* name;
  bool firstLeft, firstRight, secondLeft, secondRight;
  const char* section;  // both beams' cleat section
  bool legsExchanged;
};
void PrintTo(const CleatsCase& c, std::ostream* os) { *os << c.name; }

class RowsAsTheFieldsSay : public ::testing::TestWithParam<CleatsCase> {};

// Every line of rows 20 from the cleat's top, then 50 and 70, 60 from its bottom: a stored set rebuilt by Update lays
// every group's rows at 80, 30 and -40 on cleats spanning -100 .. 100, through one cleat or two, mirrored or not,
// rolled or bent.
TEST_P(RowsAsTheFieldsSay, UpdateLaysEveryGroupsRowsTopDown) {
  const CleatsCase& c = GetParam();
  TypeSampleHost t(tqtest::sampleScene(kSample.scene), kSample.type);
  auto flag = [](bool on) { return com::Variant(on ? "True" : "False"); };
  tqtest::StoredValues values{{2, flag(c.firstLeft)},  {3, flag(c.firstRight)}, {4, flag(c.secondLeft)},
                              {5, flag(c.secondRight)}, {16, com::Variant(c.section)}, {20, com::Variant(c.section)},
                              {98, flag(c.legsExchanged)}};
  for (int up : {40, 53, 66, 69}) {  // the four row lines: first, second, main left, main right
    values.emplace_back(up, com::Variant(20.0));
    values.emplace_back(up + 1, com::Variant("50 70"));
    values.emplace_back(up + 2, com::Variant(60.0));
  }
  tqtest::buildStoredThenStore(t, kSample, values);
  ASSERT_TRUE(t.run("Update")) << t.transcript();
  const json model = modelOf(t);
  const std::vector<double> topDown{80, 30, -40};
  for (bool mainWeb : {true, false}) {
    const auto groups = rowHeights(model, kSample.stored, mainWeb);
    EXPECT_FALSE(groups.empty());
    for (const auto& rows : groups) EXPECT_EQ(rows, topDown) << (mainWeb ? "main web" : "secondary web");
  }
}

INSTANTIATE_TEST_SUITE_P(
    BBW2, RowsAsTheFieldsSay,
    ::testing::Values(CleatsCase{"AllFourRolled", true, true, true, true, "L 90x9", false},
                      CleatsCase{"SecondBeamLeftOnly", true, true, true, false, "L 90x9", false},
                      CleatsCase{"FirstBeamRightOnly", false, true, true, true, "L 90x9", false},
                      CleatsCase{"FirstLeftSecondRight", true, false, false, true, "L 90x9", false},
                      CleatsCase{"FirstRightSecondLeft", false, true, true, false, "L 90x9", false},
                      CleatsCase{"AllFourLegsExchanged", true, true, true, true, "L 90x9", true},
                      CleatsCase{"AllFourBent", true, true, true, true, "FL 15x200", false},
                      CleatsCase{"FirstRightSecondLeftBent", false, true, true, false, "FL 15x200", false}),
    [](const ::testing::TestParamInfo<CleatsCase>& info) { return std::string(info.param.name); });

// A typed first-row or last-row distance on the main beam is taken, the other edge takes the rest of the cleat, and
// both groups are built as the fields then read: through both right cleats as through both left ones.
TEST(BBW2DialogEdits, TypedMainRowEdgesAreTakenAndBuiltWhereTheFieldsSay) {
  TypeSampleHost t(tqtest::sampleScene(kSample.scene), kSample.type);
  t.host.selection = {kSample.stored};
  t.arun("Modify");
  ASSERT_TRUE(t.dialogOpen()) << t.transcript();
  // Edges that keep the 22 holes on the cleats (an edge of 10 cuts one across the cleat's end, and is refused).
  t.setText("txtMainRowUpRC", "48");
  t.setText("txtMainRowLowLC", "12");
  EXPECT_EQ(t.shownText("txtMainRowLowRC"), "12");
  EXPECT_EQ(t.shownText("txtMainRowUpLC"), "48");
  t.click("btnOK");
  EXPECT_FALSE(t.dialogOpen());
  const auto groups = rowHeights(modelOf(t), kSample.stored, true);
  ASSERT_EQ(groups.size(), 2u) << t.transcript();
  for (const auto& rows : groups) EXPECT_EQ(rows, (std::vector<double>{52, -18, -88}));
}

// ---- Match properties ----

// A new connection's dialog matched to the sample's stored connection (three rows 30 / "70 70" / 30 on cleats 200
// long, one column) builds it as that connection stores it: every stored value comes over, bolt lines included, and
// each group has that connection's three bolts.
TEST(BBW2DialogEdits, MatchPropertiesBringsThePickedConnectionsBoltLines) {
  TypeSampleHost t(tqtest::sampleScene(kSample.scene), kSample.type);
  t.openCreate(t.ids({"MB3", "U1", "U2"}));
  t.host.queuePick(kSample.stored);
  t.click("btnMatchProp");
  EXPECT_EQ(t.shownText("txtMainRowMiddleRC"), "70 70");
  t.click("btnOK");
  EXPECT_FALSE(t.dialogOpen());
  const json model = modelOf(t);
  const json* picked = nullptr;
  const json* made = nullptr;
  for (const json& c : model["connections"]) {
    if (c["id"].get<int>() == kSample.stored) picked = &c;
    else if (c["typeKey"] == "Tarnovell#TarnovellBBW2") made = &c;
  }
  ASSERT_TRUE(picked && made) << t.transcript();
  for (const auto& [id, value] : (*picked)["parameters"].items())
    EXPECT_EQ((*made)["parameters"][id], value) << "parameter " << id;
  int groups = 0;
  for (const json& g : model["boltGroups"]) {
    if (g["owner"] != (*made)["id"]) continue;
    ++groups;
    EXPECT_EQ(g["count"].get<int>(), 3);
  }
  EXPECT_EQ(groups, 4);
}

// ---- one ordinary edit ----

struct EditCase {
  const char* name;
  bool modify;  // the sample's stored connection; else a new one on MB3, U1 and U2
  std::vector<std::pair<const char*, std::string>> fields;
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class OneOrdinaryEdit : public ::testing::TestWithParam<EditCase> {};

// What the dialog lays after the edit passes its own checks: Apply builds it with nothing refused.
TEST_P(OneOrdinaryEdit, ApplyBuildsWhatTheDialogLaid) {
  const EditCase& c = GetParam();
  TypeSampleHost t(tqtest::sampleScene(kSample.scene), kSample.type);
  if (c.modify) {
    t.host.selection = {kSample.stored};
    t.arun("Modify");
    ASSERT_TRUE(t.dialogOpen()) << t.transcript();
  } else {
    t.openCreate(t.ids({"MB3", "U1", "U2"}));
  }
  // A section is chosen from its list; every other field is typed.
  for (const auto& [control, text] : c.fields) {
    if (std::string(control).rfind("cbo", 0) == 0)
      t.uiAction(forms::act::choose(control, text));
    else
      t.setText(control, text);
  }
  t.click("btnApply");
  EXPECT_FALSE(t.saysIncorrectData()) << t.transcript();
  EXPECT_TRUE(t.dialogOpen());
  int built = 0;
  for (int32_t id : t.host.model().ids(hostsim::ObjectType::Connection))
    if (t.partsOf(id) > 0) ++built;
  EXPECT_EQ(built, 1) << t.transcript();
}

INSTANTIATE_TEST_SUITE_P(
    BBW2, OneOrdinaryEdit,
    ::testing::Values(
        // Both beams' cleats alike: the main beam's bolts, laid over the first beam's cleat, pass through both.
        EditCase{"BothCleatsHeavierAndLonger", false,
                 {{"cboFirstProfileType", "L 90x9"}, {"cboSecondProfileType", "L 90x9"}, {"txtFirstL1", "200"}}},
        EditCase{"FirstCleatLonger", false, {{"txtFirstL1", "200"}}},
        EditCase{"SecondCleatLonger", false, {{"txtSecondL1", "200"}}},
        EditCase{"BothCleatsBentFromPlate", false,
                 {{"cboFirstProfileType", "FL 10x120"}, {"cboSecondProfileType", "FL 10x120"}}},
        EditCase{"MainRightRowCount", false, {{"txtRowMainR", "3"}}},
        EditCase{"FirstRowCount", false, {{"txtRowFirst", "3"}}},
        EditCase{"FitGapToTheMainBeam", false, {{"txtFitFirstUpWebToMain", "10"}}},
        EditCase{"StoredFirstCleatShorter", true, {{"txtFirstL1", "170"}}},
        EditCase{"StoredSecondCleatShorter", true, {{"txtSecondL1", "170"}}},
        EditCase{"StoredFirstCleatHeavier", true, {{"cboFirstProfileType", "L 100x10"}}}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

}  // namespace bbw2_dialog_edits
