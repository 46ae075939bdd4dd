// Members given other sections than a stored connection was made for, and two beams whose sides differ: where the
// connection's parts or bolts would no longer fit, Update refuses with a line naming what does not fit and what would,
// answers the host no connection and leaves the model as it was; what still fits is built and holds together
// (tests/support/ModelCheck.h). Each row is a type's sample connection, some of its members resized and some of its
// stored values set otherwise.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/DorvSim.h"
#include "tests/app/BBWSampleHost.h"
#include "tests/support/BuiltConnection.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/SampleRun.h"
#include "tests/support/SampleScene.h"
#include "tests/support/SampleTypes.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace resized_members {

using nlohmann::json;
namespace types = tqtest::connection_types;

struct ResizeCase {
  const char* name;
  const tqtest::SampleType* type;
  std::vector<std::pair<const char*, const char*>> sections;  // member alias, its new section
  json stored;                                                // stored values set otherwise, by parameter id
  const char* refusal;                                        // a part of the refusal line; nullptr: it builds
};
void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.name; }

struct Played {
  tqtest::CheckedRun run;
  json before, after;
};

// The type's stored connection (the one the section tables regenerate) on its members, resized, and Update run on it
// between two dumps.
Played play(const ResizeCase& c) {
  const json sample = tqtest::sampleOf(*c.type);
  json stored = tqtest::storedConnectionOf(sample, *c.type);
  for (const auto& [id, value] : c.stored.items()) stored["parameters"][id] = value;
  const std::vector<std::string> members = stored["members"].get<std::vector<std::string>>();
  json scene = {{"units", sample["units"]}, {"members", json::array()}, {"connections", json::array({stored})}};
  if (sample.contains("settings")) scene["settings"] = sample["settings"];
  for (const std::string& alias : members) {
    json m = tqtest::memberOf(sample, alias);
    for (const auto& [member, section] : c.sections)
      if (alias == member) m["section"] = section;
    scene["members"].push_back(m);
  }
  const std::filesystem::path dir = tqtest::processDirectory(std::string("tq_resized_") + c.name + "_");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "scene.json") << scene.dump(2);
  std::string script = "set MEASUREMENT 1\ndump " + (dir / "before.json").string() + "\nconnection " +
                       std::to_string(members.size() + 1) + " members";
  for (const std::string& m : members) script += " " + m;
  script += "\nrun " + std::string(c.type->progId) + "Update\ndump " + (dir / "after.json").string() + "\n";
  std::ofstream(dir / "script.txt") << script;
  Played p;
  p.run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  p.before = tqtest::readModel(dir / "before.json");
  p.after = tqtest::readModel(dir / "after.json");
  return p;
}

// Beam 2's flange cleats 56 long, their own rows along them 9 from either end (ids 96-98), 19 from the web's middle:
// their washers and nuts clear of its web.
const json kShortFlangeCleats2 = {{"36", 56}, {"96", 9}, {"97", "38"}, {"98", 9}};
json withWeldedColumnLegs(json stored) {
  stored["1"] = "False";
  stored["2"] = "True";
  return stored;
}

class ResizedMembers : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(ResizedMembers, RefuseWhatNoLongerFitsAndBuildWhatDoes) {
  const ResizeCase& c = GetParam();
  const Played p = play(c);
  ASSERT_EQ(p.run.status, dorvsim::kExitOk) << p.run.err;
  ASSERT_TRUE(p.run.checked) << p.run.out;
  if (c.refusal) {
    EXPECT_NE(p.run.out.find(c.refusal), std::string::npos) << p.run.out;
    EXPECT_NE(p.run.out.find("Incorrect data"), std::string::npos) << p.run.out;
    EXPECT_EQ(tqtest::stateLine(p.run.out), "[result] state 0 connection 0") << p.run.out;
    EXPECT_TRUE(p.before == p.after) << "the model changed\n" << p.run.out;
  } else {
    EXPECT_EQ(p.run.out.find("Incorrect data"), std::string::npos) << p.run.out;
    EXPECT_EQ(tqtest::stateLine(p.run.out).rfind("[result] state 1", 0), 0u) << p.run.out;
    EXPECT_FALSE(p.before == p.after) << "nothing was built\n" << p.run.out;
    EXPECT_TRUE(tqtest::unsound(p.run.findings).empty()) << tqtest::listed(tqtest::unsound(p.run.findings));
  }
}

// The flange angle sample: an IPE 300 into an IPE 400 with the undersides of their upper flanges level, an L 50x5
// under S1's flange. The top and seat angles: an IPE 300 into an HEB 300's open side, a flange edge on the inner face
// of a column flange, L 80x8 angles, the beam bolts 40 off that face (id 16). The two-beam column connection 50: IPE
// 300 beams into an HEB 300's web, eight cleats L 90x9 120 long, the column bolts one row 50 beyond the flange cleats'
// beam flange (id 110) and 50 across from the web cleats' beam web (id 115), the cleats centred on the beams
// (ids 20 and 32), bolted (ids 1-4 the site options; 2 welded to the column).
INSTANTIATE_TEST_SUITE_P(
    Rows, ResizedMembers,
    ::testing::Values(
        // 28 deeper, the secondary's upper flange lifts the angle into the main beam's: no field places it lower.
        ResizeCase{"FlanSecondaryDeeper", &types::kFlan, {{"S1", "IPE 360"}}, json::object(),
                   "Angle: the secondary beam's upper flange stands 28 above the underside of the main beam's upper "
                   "flange, and the angle beneath it would run into that flange: the angle fits where the secondary "
                   "beam's upper flange is no higher than that underside, 28 lower"},
        ResizeCase{"FlanMainSmaller", &types::kFlan, {{"MB", "IPE 300"}}, json::object(),
                   "Angle: the secondary beam's upper flange stands 47.2 above the underside of the main beam's "
                   "upper flange"},
        // Lower than the main flange the angle hangs clear of it, its flange bolt still through both.
        ResizeCase{"FlanSecondaryShallower", &types::kFlan, {{"S1", "IPE 270"}}, json::object(), nullptr},
        // An HEB 400 stands its flange's inner face 176 off the column's axis, the beam's flange edge 131: the beam
        // bolts 40 off the face miss the beam; 45 .. 80 (the leg) lies on both, and their 18 holes lie in both from
        // 54 to 71.
        ResizeCase{"BFCFColumnDeeper", &types::kBFCF, {{"C1", "HEB 400"}}, json::object(),
                   "Beam bolts across the leg: Edge distance 40 puts a bolt with a hole (diameter 18) past the edge of "
                   "the leg where it lies on the beam's flange: at least 54"},
        ResizeCase{"BFCFColumnDeeperBoltsFurtherOut", &types::kBFCF, {{"C1", "HEB 400"}}, json{{"16", 60}}, nullptr},
        // An HEB 500: the flange edge 91 off the face, past the angle's 80 leg; welded, it would touch nothing.
        ResizeCase{"BFCFColumnFarDeeper", &types::kBFCF, {{"C1", "HEB 500"}}, json::object(),
                   "Angle, Section: the angle's leg on the beam, 80, does not reach the beam's flange, whose edge "
                   "stands 91 off the column flange's face: choose an angle with a longer leg (value \"L 80x8\")"},
        ResizeCase{"BFCFColumnFarDeeperWelded", &types::kBFCF, {{"C1", "HEB 500"}},
                   json{{"24", "False"}, {"27", "True"}}, "does not reach the beam's flange"},
        // Beam 1 50 deeper: its top flange cleat stands 50 above beam 2's, whose L 90 leg ends 40 above beam 1's
        // flange; the one row, laid 50 above it, misses beam 2's cleat by 10. Its 18 holes lie on both legs' flats
        // (an L 90x9 is flat from 20 off its heel) from 29 to 31.
        ResizeCase{"BCW2FirstBeamDeeper", &types::kBCW2, {{"B7", "IPE 400"}}, json::object(),
                   "Holes/Bolts-column, column bolts through the top flange cleats: laid from beam 1, the bolts miss beam 2's "
                   "top flange cleat by 10; Edge distance along the column: allowed 29 .. 31 (value \"50\"); or "
                   "choose \"Welded to column\" or \"Welded to both\""},
        ResizeCase{"BCW2FirstBeamDeeperRowWithinBoth", &types::kBCW2, {{"B7", "IPE 400"}}, json{{"110", 30}},
                   nullptr},
        ResizeCase{"BCW2FirstBeamDeeperWeldedToColumn", &types::kBCW2, {{"B7", "IPE 400"}},
                   json{{"1", "False"}, {"2", "True"}}, nullptr},
        // Beam 2 deeper: the row laid 50 above beam 1's flange stands on the heel of beam 2's cleat, its 18 holes cut
        // into beam 2's root and flange; 79 .. 81 lays them on both legs' flats, and a row typed there builds.
        ResizeCase{"BCW2SecondBeamDeeper", &types::kBCW2, {{"B8", "IPE 400"}}, json::object(),
                   "Holes/Bolts-column, column bolts through the top flange cleats, along the column: Edge distance 50 "
                   "puts a hole (diameter 18) into the angle's root, beside its other leg: at least 79"},
        ResizeCase{"BCW2SecondBeamDeeperRowWithinBoth", &types::kBCW2, {{"B8", "IPE 400"}}, json{{"110", 80}},
                   nullptr},
        // An HEB 200's flanges stand 85 off its web's middle: an L 90x9 on an IPE 300's web reaches 93.55.
        ResizeCase{"BCW2ColumnSmaller", &types::kBCW2, {{"C4", "HEB 200"}}, json::object(),
                   "Clip angles, Section: beam 1's left web cleat runs 8.55 into a flange of the column; a section whose "
                   "leg on the column is at most 81 fits (value \"L 90x9\")"},
        ResizeCase{"BCW2ColumnSmallerSmallerWebCleats", &types::kBCW2, {{"C4", "HEB 200"}},
                   json{{"15", "L 80x8"}, {"27", "L 80x8"}}, nullptr},
        // Flange cleats of the same beams 300 long reach past an HEB 300's flanges (262 apart), their length named.
        ResizeCase{"BCW2FlangeCleatsLongerThanTheColumnsWeb", &types::kBCW2, {},
                   json{{"24", 300}, {"36", 300}},
                   "Clip angles, Cleat length: beam 1's top flange cleat runs 19 into a flange of the column; at most 262 "
                   "fits (value \"300\")"},
        // Beam 2's web cleats raised 40 above its middle: the column web rows, laid from beam 1's cleats (30 below
        // their top, then 60 on), leave beam 2's cleat by 10; its flange cleats 50 long leave the two columns laid
        // over beam 1's 120, 30 in from its ends, by 5.
        ResizeCase{"BCW2SecondWebCleatsRaised", &types::kBCW2, {}, json{{"32", 40}},
                   "Holes/Bolts-column, column bolts through the left web cleats: laid from beam 1, the bolts miss beam 2's "
                   "left web cleat by 10"},
        // Beam 1's flange cleats 200 long on its 150 flange: the rows 30 from the cleat's end cut their 18 holes across
        // the flange's edge, 25 in from that end.
        ResizeCase{"BCW2FirstFlangeCleatsLongerThanTheFlangeIsWide", &types::kBCW2, {}, json{{"24", 200}},
                   "Flange cleat bolts on beam 1, rows: Edge distance 30 cuts a hole (diameter 18) across the edge of "
                   "the beam's flange: at least 34"},
        ResizeCase{"BCW2SecondFlangeCleatsShorter", &types::kBCW2, {}, kShortFlangeCleats2,
                   "Holes/Bolts-column, column bolts through the top flange cleats: laid from beam 1, the bolts miss beam 2's "
                   "top flange cleat by 2"},
        // A row beyond beam 1's own leg is beam 1's layout to mend.
        ResizeCase{"BCW2ColumnRowPastTheFlangeCleat", &types::kBCW2, {}, json{{"110", 95}},
                   "Holes/Bolts-column, column bolts through the top flange cleats: Edge distance and Bolt spacing must keep "
                   "the bolts on beam 1's top flange cleat, which they miss by 5; Edge distance along the column: "
                   "allowed 29 .. 81 (value \"95\")"},
        // A stored column nearer the heel than the L 90x9's flat (20 off it) puts its hole into the root: the beam
        // leg's columns and the column columns through the web cleats, each named with the least that fits.
        ResizeCase{"BCW2BeamColumnInTheRoot", &types::kBCW2, {}, json{{"54", 25}},
                   "Web cleat bolts on beam 1, columns: Edge distance 25 puts a hole (diameter 18) into the angle's "
                   "root, beside its other leg: at least 29"},
        ResizeCase{"BCW2ColumnColumnInTheRoot", &types::kBCW2, {}, json{{"115", 25}},
                   "Holes/Bolts-column, column bolts through the left web cleats, across the column: Edge distance 25 "
                   "puts a hole (diameter 18) into the angle's root, beside its other leg: at least 29"},
        // The column columns through the web cleats 50 out from the heel of the L 90x9s (flat from 20, 90 wide), their
        // 18 holes slotted: 40 long across the leg they reach 29 each way and lie on the flat; 50 long, 34, and cut 4
        // into the root; turned along the heel (90 degrees), 34 each way from rows 30 in from the cleats' ends.
        ResizeCase{"BCW2WebColumnSlotOnTheFlat", &types::kBCW2, {}, json{{"157", "True"}, {"158", 40}}, nullptr},
        ResizeCase{"BCW2WebColumnSlotIntoTheRoot", &types::kBCW2, {}, json{{"157", "True"}, {"158", 50}},
                   "Holes/Bolts-column, column bolts through the left web cleats, across the column: Edge distance 50 "
                   "puts a slotted hole (diameter 18, 50 long) into the angle's root, beside its other leg: at least "
                   "54"},
        ResizeCase{"BCW2WebColumnSlotPastTheCleatsEnds", &types::kBCW2, {},
                   json{{"157", "True"}, {"158", 50}, {"159", 90}},
                   "Holes/Bolts-column, column bolts through the left web cleats: Edge distance and Bolt spacing must "
                   "keep the holes in beam 1's left web cleat, which they break 4 out of"},
        ResizeCase{"BCW2SecondFlangeCleatsShorterWeldedToColumn", &types::kBCW2, {},
                   withWeldedColumnLegs(kShortFlangeCleats2), nullptr},
        // Beam 2's flange cleat rows astride its web (7.1 thick): 15 from its middle, the washers of M16 bolts stand
        // on it; no edge clears both rows 30 apart. One row in the cleat's middle stands on the web itself: an edge of
        // at most 41 stands it beside the web.
        ResizeCase{"BCW2SecondFlangeRowsAstrideTheWeb", &types::kBCW2, {},
                   json{{"36", 50}, {"96", 10}, {"97", "30"}, {"98", 10}},
                   "Flange cleat bolts on beam 2, rows: Bolt spacing 30 puts the washer and nut of a bolt (diameter "
                   "16) onto the beam's web: at least 38"},
        ResizeCase{"BCW2SecondFlangeRowOnTheWeb", &types::kBCW2, {}, json{{"96", 60}, {"97", ""}, {"98", 60}},
                   "Flange cleat bolts on beam 2, rows: Edge distance 60 puts the washer and nut of a bolt (diameter "
                   "16) onto the beam's web: at most 41"}),
    [](const ::testing::TestParamInfo<ResizeCase>& info) { return std::string(info.param.name); });

// A new two-beam connection to a beam web whose first beam's cleats alone are made heavier: the main beam's bolt
// columns pass through the first beam's L 90x9 leg and the second beam's L 50x5 as well. The dialog lays them on the
// band both legs cover, off the L 90x9's root (flat from 20: one column, 35 from the heel), and Apply builds. A column
// typed past the smaller leg (the heel edge 42, its 18 hole to 51) is refused, saying which columns fit and which
// options weld those legs, and the dialog stays; with the legs on the main beam welded, it builds too.
TEST(ResizedMembersDialog, CleatsOfTwoSectionsOnTheMainBeamBuildOnTheBandBothLegsCover) {
  struct Row {
    const char* name;
    std::vector<std::pair<const char*, const char*>> choices;
    const char* heelEdge;  // the left columns' edge from the cleats' heel typed, or nullptr
    const char* option;    // a site option clicked, or nullptr
    const char* refusal;
  };
  const Row rows[] = {
      {"FirstHeavier", {{"cboFirstProfileType", "L 90x9"}}, nullptr, nullptr, nullptr},
      {"FirstHeavierColumnsTypedPastTheSecondLeg", {{"cboFirstProfileType", "L 90x9"}}, "42", nullptr,
       "Holes/Bolts main beam, left columns: Edge distance 42 cuts a hole (diameter 18) across the edge of the second "
       "slave beam's cleat: at most 41; or choose \"Welded to main beam\" or \"Welded\""},
      {"BothHeavier", {{"cboFirstProfileType", "L 90x9"}, {"cboSecondProfileType", "L 90x9"}}, nullptr, nullptr,
       nullptr},
      {"SecondHeavier", {{"cboSecondProfileType", "L 90x9"}}, nullptr, nullptr, nullptr},
      {"FirstHeavierColumnsTypedWeldedToTheMainBeam", {{"cboFirstProfileType", "L 90x9"}}, "42", "optWeldMain",
       nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    tqtest::TypeSampleHost t(tqtest::sampleScene("bbw2.json"), "Tarnovell1.TarnovellBBW2");
    const std::string before = t.dump();
    for (const char* m : {"MB3", "U1", "U2"}) t.host.queuePick(t.id(m));
    t.arun("Create");
    ASSERT_TRUE(t.dialogOpen()) << t.transcript();
    for (const auto& [list, section] : r.choices) t.uiAction(forms::act::choose(list, section));
    if (r.heelEdge) t.uiAction(forms::act::setText("txtMainColRightLC", r.heelEdge));
    if (r.option) t.click(r.option);
    t.click("btnApply");
    EXPECT_TRUE(t.dialogOpen());
    if (r.refusal) {
      EXPECT_NE(t.transcript().find(r.refusal), std::string::npos) << t.transcript();
      EXPECT_TRUE(t.dump() == before) << "the model changed";
    } else {
      EXPECT_FALSE(t.saysIncorrectData()) << t.transcript();
      EXPECT_TRUE(t.dump() != before) << "nothing was built";
    }
    t.closeDialog();
  }
}

// A new two-beam column connection on beams of two depths (an IPE 400 facing an IPE 300) with flange cleats on all
// four flanges: the top flange cleats' heels stand 50 apart along the column, and the L 50x5 on each leaves the
// column rows through both no room. The dialog proposes beam 2's flange cleats the first section whose leg makes
// room (L 80x8), and the bolted connection builds and holds together, as it does welded to the column.
TEST(ResizedMembersDialog, BeamsOfTwoDepthsTakeFlangeCleatsThatHoldTheColumnRows) {
  const json sample = tqtest::sampleOf(types::kBCW2);
  json scene = {{"units", sample["units"]}, {"settings", sample["settings"]}, {"members", json::array()}};
  for (const char* alias : {"C2", "B3", "B4"}) {
    json m = tqtest::memberOf(sample, alias);
    if (std::string(alias) == "B3") m["section"] = "IPE 400";
    scene["members"].push_back(m);
  }
  for (const bool welded : {false, true}) {
    SCOPED_TRACE(welded ? "welded to the column" : "bolted");
    const std::filesystem::path dir =
        tqtest::processDirectory(std::string("tq_resized_dialog_") + (welded ? "welded" : "bolted") + "_");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "scene.json") << scene.dump(2);
    std::ofstream(dir / "script.txt")
        << "set MEASUREMENT 1\ndump " << (dir / "before.json").string()
        << "\npick C2\npick B3\npick B4\narun Tarnovell1.TarnovellBCW2Create\n"
           "dialog check chkUp1 1\ndialog check chkUp2 1\ndialog check chkDown1 1\ndialog check chkDown2 1\n"
        << (welded ? "dialog click optWeldCol\n" : "") << "dialog click cmdOK\ndump " << (dir / "after.json").string()
        << "\n";
    const tqtest::CheckedRun run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
    ASSERT_TRUE(run.checked) << run.out;
    const json after = tqtest::readModel(dir / "after.json");
    EXPECT_NE(tqtest::readModel(dir / "before.json"), after) << run.out;
    EXPECT_TRUE(tqtest::unsound(run.findings).empty()) << tqtest::listed(tqtest::unsound(run.findings)) << run.out;
    if (!welded) {
      ASSERT_EQ(after["connections"].size(), 1u) << run.out;
      EXPECT_EQ(after["connections"][0]["parameters"]["35"], "L 80x8") << run.out;
    }
  }
}

}  // namespace resized_members
