// The column-cleat connections (web and flange) never get bolts off their cleats: a stored set whose bolt lines run
// past a cleat's length or a leg's width is refused before a dialog-less command clears anything, and Apply and OK
// refuse such fields, with "Incorrect data" and a line naming the line's fields and the extent. Along the cleat every
// hole lies wholly on it: an edge or spacings that cut a hole across the cleat's end are refused with the field and
// the figure that fits, a hole exactly a radius from the end is on it, and so across a leg from either of its edges;
// a leg that is welded has no bolts to check.
// A web cleat stands along the column as far as the dialog and the Update measure it: a bent plate its section's
// width, a rolled angle the length typed.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "hostsim/Model.h"
#include "tests/app/BBWSampleHost.h"
#include "tests/app/NewConnectionFields.h"
#include "tests/app/StoredSetCommand.h"
#include "tests/support/MemberVariants.h"
#include "tests/support/SampleRun.h"
#include "tests/support/SampleScene.h"

namespace {

constexpr const char* kColumnCleatBCW = "Tarnovell1.TarnovellBCW";
constexpr const char* kColumnCleatBCF = "Tarnovell1.TarnovellBCF";

using tqtest::StoredSetCase;

// The samples' stored connections on COL and B1 (a new connection is made on COL5 and B5), and the two-beam column
// connection's on C4, B7 and B8.
const tqtest::StoredConnection kBCWStored{"bcw.json", kColumnCleatBCW, 12, {"COL", "B1"}, {"COL5", "B5"}};
const tqtest::StoredConnection kBCFStored{"bcf.json", kColumnCleatBCF, 10, {"COL", "B1"}, {"COL5", "B5"}};
const tqtest::StoredConnection kBCW2Stored{"bcw2.json", "Tarnovell1.TarnovellBCW2", 50, {"C4", "B7", "B8"}};

// A copy goes onto COL2 and B3, a multiple copy onto COL3 and B4.
const std::vector<const char*> kCopyOnto{"COL2", "B3"};
const std::vector<const char*> kMultipleCopyOnto{"COL3", "B4"};

// The web-cleat sample's connection 12: both web cleats L 80x8 160 long, rows 40 from the end then 80 on both legs,
// one column 45 from the edge; both flange cleats L 80x8 120 long, on the column leg columns 30 then 60, one row 45
// in, on the beam leg rows 30 then 60, one column 45 in. Parameter ids: 1 bolted, 2 welded to the column, 7 web
// cleat length, 21 beam-leg column edge, 24 beam-leg row spacings, 34/35 column-leg column and row edges, 53 flange
// cleat length, 63 flange beam-leg row spacings, 71 flange column-leg column edge.
INSTANTIATE_TEST_SUITE_P(
    BCW, StoredSetCommand,
    ::testing::Values(
        StoredSetCase{"WebRowBeyondTheCleatLength", &kBCWStored, {{35, com::Variant(81.0)}},
                      "Web cleat bolts on the column, rows: Bolt spacing adding up to 80 puts a bolt with a hole "
                      "(diameter 18) past the cleat's edge: at most 70 in all"},
        StoredSetCase{"WebCleatShorterThanTheRows", &kBCWStored, {{7, com::Variant(110.0)}},
                      "Web cleat bolts on the column, rows", "Generate"},
        StoredSetCase{"WebColumnBeyondTheLeg", &kBCWStored, {{34, com::Variant(81.0)}},
                      "Web cleat bolts on the column, columns: Edge distance 81 puts a hole (diameter 18) into the "
                      "angle's root, beside its other leg: at most 53"},
        StoredSetCase{"WebColumnAtTheMostNamed", &kBCWStored, {{34, com::Variant(53.0)}}, nullptr},
        StoredSetCase{"WebBeamLegRowSpacingsPushTheLastRowOff", &kBCWStored, {{24, com::Variant("80 41")}},
                      "Web cleat bolts on the beam, rows", "Copy", kCopyOnto},
        StoredSetCase{"WebBeamLegColumnBeforeTheEdge", &kBCWStored, {{21, com::Variant(-1.0)}},
                      "Web cleat bolts on the beam, columns", "MCopy", kMultipleCopyOnto},
        StoredSetCase{"FlangeColumnLegColumnsPastTheCleat", &kBCWStored, {{71, com::Variant(61.0)}},
                      "Flange cleat bolts on the column, columns: Bolt spacing adding up to 60 puts a bolt with a hole "
                      "(diameter 18) past the cleat's edge: at most 50 in all"},
        StoredSetCase{"FlangeCleatShorterThanTheBeamLegRows", &kBCWStored, {{53, com::Variant(80.0)}},
                      "Flange cleat bolts on the"},
        StoredSetCase{"FlangeBeamLegRowSpacingsPastTheCleat", &kBCWStored, {{63, com::Variant("91")}},
                      "Flange cleat bolts on the beam, rows"},
        StoredSetCase{"LastRowExactlyOnTheCleatsEndCutsItsHole", &kBCWStored,
                      {{35, com::Variant(80.0)}, {37, com::Variant(0.0)}, {34, com::Variant(80.0)},
                       {71, com::Variant(60.0)}},
                      "Web cleat bolts on the column, rows: Bolt spacing adding up to 80 cuts a hole (diameter 18) "
                      "across the cleat's edge: at most 71 in all"},
        StoredSetCase{"RowsAHolesRadiusFromTheCleatsEnds", &kBCWStored,
                      {{35, com::Variant(9.0)}, {36, com::Variant("71 71")}, {37, com::Variant(9.0)}}, nullptr},
        StoredSetCase{"RowsOffALegWeldedToTheColumn", &kBCWStored,
                      {{1, com::Variant("False")}, {2, com::Variant("True")}, {35, com::Variant(200.0)}},
                      nullptr},
        // Across the leg each hole lies wholly on it too, laid from either edge.
        StoredSetCase{"WebColumnLegEdgeCutsItsHoleAcrossTheLegsToe", &kBCWStored, {{32, com::Variant(75.0)}},
                      "Web cleat bolts on the column, columns: Edge distance 75 cuts a hole (diameter 18) across the "
                      "leg's edge: at most 71"},
        StoredSetCase{"WebColumnLegHoleAHolesRadiusFromTheLegsToe", &kBCWStored, {{32, com::Variant(71.0)}},
                      nullptr},
        // A rolled angle's hole lies on its leg's flat, off the root beside the other leg (L 80x8: flat from 18, an
        // 18 hole's centre 27 from the heel), read from the heel's edge or from the toe's.
        StoredSetCase{"FlangeColumnLegRowInTheAnglesRoot", &kBCWStored, {{74, com::Variant(25.0)}},
                      "Flange cleat bolts on the column, rows: Edge distance 25 puts a hole (diameter 18) into the "
                      "angle's root, beside its other leg: at least 27",
                      "Generate"},
        StoredSetCase{"FlangeColumnLegRowOnTheAnglesFlat", &kBCWStored, {{74, com::Variant(27.0)}}, nullptr},
        StoredSetCase{"WebColumnLegColumnFromTheToeInTheAnglesRoot", &kBCWStored, {{34, com::Variant(71.0)}},
                      "Web cleat bolts on the column, columns: Edge distance 71 puts a hole (diameter 18) into the "
                      "angle's root, beside its other leg: at most 53"},
        StoredSetCase{"WebBeamLegColumnInTheAnglesRoot", &kBCWStored, {{19, com::Variant(20.0)}},
                      "Web cleat bolts on the beam, columns: Edge distance 20 puts a hole (diameter 18) into the "
                      "angle's root, beside its other leg: at least 27"}),
    storedSetCaseName);

// The flange-cleat sample's connection 10: both web cleats L 80x8 160 long, on each side rows 40 from the end then
// 80, one column 45 from the edge; both flange cleats L 80x8 120 long, rows (beam side) and columns (column side) 30
// then 60, one bolt across 35 or 45 in. Parameter ids: 1 bolted, 2 welded to the column, 9 web cleat length, 20/22
// web beam-side column edges, 38 flange beam-side row spacings, 49/51 web column-side row edges, 55 flange
// column-side column edge.
INSTANTIATE_TEST_SUITE_P(
    BCF, StoredSetCommand,
    ::testing::Values(
        StoredSetCase{"WebColumnSideRowBeyondTheCleat", &kBCFStored, {{49, com::Variant(81.0)}},
                      "Web cleat bolts on the column, rows: Bolt spacing adding up to 80 puts a bolt with a hole "
                      "(diameter 18) past the cleat's edge: at most 70 in all"},
        StoredSetCase{"WebCleatShorterThanTheRows", &kBCFStored, {{9, com::Variant(100.0)}}, "Web cleat bolts on the",
                      "Generate"},
        StoredSetCase{"WebBeamSideColumnBeyondTheLeg", &kBCFStored, {{22, com::Variant(81.0)}},
                      "Web cleat bolts on the beam, columns: Edge distance 81 puts a hole (diameter 14) into the angle's "
                      "root, beside its other leg: at most 55"},
        StoredSetCase{"WebBeamSideColumnAtTheMostNamed", &kBCFStored, {{22, com::Variant(55.0)}}, nullptr},
        StoredSetCase{"FlangeBeamSideRowSpacingsPastTheCleat", &kBCFStored, {{38, com::Variant("91")}},
                      "Flange cleat bolts on the beam, rows", "Copy", kCopyOnto},
        StoredSetCase{"FlangeColumnSideColumnBeforeTheEdge", &kBCFStored, {{55, com::Variant(-1.0)}},
                      "Flange cleat bolts on the column, columns", "MCopy", kMultipleCopyOnto},
        StoredSetCase{"LastRowExactlyOnTheCleatsEndCutsItsHole", &kBCFStored,
                      {{49, com::Variant(80.0)}, {51, com::Variant(0.0)}, {22, com::Variant(80.0)},
                       {20, com::Variant(0.0)}},
                      "Web cleat bolts on the column, rows: Edge distance 0 cuts a hole (diameter 18) across the "
                      "cleat's edge: at least 9"},
        StoredSetCase{"RowsOffASideWeldedToTheColumn", &kBCFStored,
                      {{1, com::Variant("False")}, {2, com::Variant("True")}, {49, com::Variant(500.0)}},
                      nullptr},
        StoredSetCase{"WebBeamSideEdgeCutsItsHoleAcrossTheLegsToe", &kBCFStored, {{20, com::Variant(75.0)}},
                      "Web cleat bolts on the beam, columns: Edge distance 75 cuts a hole (diameter 14) across the "
                      "leg's edge: at most 73"},
        StoredSetCase{"WebBeamSideHoleAHolesRadiusFromTheLegsToe", &kBCFStored, {{20, com::Variant(73.0)}},
                      nullptr},
        StoredSetCase{"FlangeBeamSideColumnInTheAnglesRoot", &kBCFStored, {{33, com::Variant(20.0)}},
                      "Flange cleat bolts on the beam, columns: Edge distance 20 puts a hole (diameter 18) into the "
                      "angle's root, beside its other leg: at least 27"},
        // The web cleats' column holes are cut 18 (the column set's), whatever the hidden web hole (14) says.
        StoredSetCase{"WebColumnSideColumnInTheAnglesRoot", &kBCFStored, {{46, com::Variant(26.0)}},
                      "Web cleat bolts on the column, columns: Edge distance 26 puts a hole (diameter 18) into the "
                      "angle's root, beside its other leg: at least 27",
                      "Generate"}),
    storedSetCaseName);

// The two-beam column connection keeps its parameters by persisted id: its sample's stored connection 50 (C4, B7,
// B8), eight cleats L 90x9 120 long, on each beam leg rows 30 then 60 (30 from the other end), one column 50 in.
// Ids: 1 bolted, 3 welded to the beams, 16 beam 1's web cleat length, 54/55/57 its beam leg's column edge and row
// edges, 66 beam 2's web cleat column edge, 84 beam 1's flange cleat row spacings, 98 beam 2's flange cleat row edge.
INSTANTIATE_TEST_SUITE_P(
    BCW2, StoredSetCommand,
    ::testing::Values(
        StoredSetCase{"WebRowBeyondTheCleatLength", &kBCW2Stored, {{55, com::Variant(61.0)}},
                      "Web cleat bolts on beam 1, rows: Bolt spacing adding up to 60 puts a bolt with a hole (diameter "
                      "18) past the cleat's edge: at most 50 in all"},
        StoredSetCase{"WebCleatShorterThanTheRows", &kBCW2Stored, {{16, com::Variant(80.0)}},
                      "Web cleat bolts on beam 1, rows", "Generate"},
        StoredSetCase{"WebColumnBeyondTheLeg", &kBCW2Stored, {{66, com::Variant(91.0)}},
                      "Web cleat bolts on beam 2, columns: Edge distance 91 puts a bolt with a hole (diameter 18) "
                      "past the leg's edge: at most 81"},
        StoredSetCase{"WebColumnAtTheMostNamed", &kBCW2Stored, {{66, com::Variant(81.0)}}, nullptr},
        StoredSetCase{"FlangeRowSpacingsPastTheCleat", &kBCW2Stored, {{84, com::Variant("91")}},
                      "Flange cleat bolts on beam 1, rows"},
        StoredSetCase{"FlangeRowBeforeTheCleatsEnd", &kBCW2Stored, {{98, com::Variant(-1.0)}},
                      "Flange cleat bolts on beam 2, rows", "Generate"},
        // The last row and column on the cleat's edges cut their holes (18) across them; a hole's radius in, they fit.
        StoredSetCase{"LastRowAndColumnExactlyOnTheEdges", &kBCW2Stored,
                      {{55, com::Variant(60.0)}, {57, com::Variant(0.0)}, {54, com::Variant(90.0)}},
                      "Web cleat bolts on beam 1, rows: Bolt spacing adding up to 60 cuts a hole (diameter 18) across "
                      "the cleat's edge: at most 51 in all"},
        StoredSetCase{"LastRowAndColumnHolesOnTheEdges", &kBCW2Stored,
                      {{55, com::Variant(51.0)}, {57, com::Variant(9.0)}, {54, com::Variant(81.0)}}, nullptr},
        StoredSetCase{"RowsOffALegWeldedToTheBeam", &kBCW2Stored,
                      {{1, com::Variant("False")}, {3, com::Variant("True")}, {55, com::Variant(500.0)}},
                      nullptr}),
    storedSetCaseName);

// ---- the dialog, at Apply and OK ----

using tqtest::NewConnectionFieldsCase;

class ColumnCleatFieldLayout : public ::testing::TestWithParam<NewConnectionFieldsCase> {};

// OK refuses the same and leaves the dialog open with the user's values, nothing built; a layout that lies on its
// cleats is built and the dialog closes.
TEST_P(ColumnCleatFieldLayout, OkRefusesAndKeepsTheDialogOrBuildsAndCloses) {
  const NewConnectionFieldsCase& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.sample->scene), c.sample->type);
  t.expectOkOutcome(t.ids(c.sample->freshPair), c.fields, c.refusal);
}

// A new web-cleat connection opens bolted, with its left web cleat and no flange cleat.
const NewConnectionFieldsCase kBCWFields[] = {
    {"WebRowBeyondTheCleat", &kBCWStored, {{"txtRowEdgeT", "500"}},
     "Web cleat bolts on the column, rows: Edge distance 500 puts a bolt with a hole (diameter 18) past the cleat's "
     "edge: at most 51"},
    {"WebCleatShortenedUnderTheRows", &kBCWStored,
     {{"txtRowEdgeT", "40"}, {"txtDistRows", "80"}, {"txtLenAng", "100"}},
     "Web cleat bolts on the column, rows"},
    {"WebBeamLegColumnsWiderThanTheLeg", &kBCWStored,
     {{"txtBDistCol", "500"}}, "Web cleat bolts on the beam, columns"},
    {"FlangeColumnLegColumnsPastTheCleat", &kBCWStored,
     {{"chkUp", "click"}, {"txtColEdgeMU", "500"}}, "Flange cleat bolts on the column, columns"},
    {"WebRowsFromEndToEndCutTheEndHoles", &kBCWStored,
     {{"txtLenAng", "160"}, {"txtRowEdgeT", "0"}, {"txtDistRows", "80 80"}},
     "Web cleat bolts on the column, rows: Edge distance 0 cuts a hole (diameter 18) across the cleat's edge: at "
     "least 9"},
    {"WebRowsAHolesRadiusFromTheEnds", &kBCWStored,
     {{"txtLenAng", "160"}, {"txtRowEdgeT", "9"}, {"txtDistRows", "71 71"}}, nullptr},
    {"RowsOffALegWeldedToTheColumn", &kBCWStored,
     {{"txtRowEdgeT", "500"}, {"optWeldCol", "click"}}, nullptr},
    // The second column edge typed: the first becomes the rest of the 80 leg, and the last hole must lie on it.
    // Two columns typed: the angle's root leaves the L 80x8 one column of its own.
    {"SecondColumnEdgeCutsTheLastHoleAcrossTheLegsToe", &kBCWStored,
     {{"cboTypAng", "L 80x8"}, {"txtNumCol", "2"}, {"txtColEdgeR", "8"}},
     "Web cleat bolts on the column, columns: Bolt spacing adding up to 40 cuts a hole (diameter 18) across the "
     "leg's edge: at most 39 in all"},
    {"SecondColumnEdgeAHolesRadiusFromTheLegsToe", &kBCWStored,
     {{"cboTypAng", "L 80x8"}, {"txtNumCol", "2"}, {"txtColEdgeR", "9"}}, nullptr},
    // The first column typed into the angle's root (L 80x8: an 18 hole's centre 27 or more from the heel).
    {"FirstColumnEdgeInTheAnglesRoot", &kBCWStored, {{"cboTypAng", "L 80x8"}, {"txtColEdgeL", "26"}},
     "Web cleat bolts on the column, columns: Edge distance 26 puts a hole (diameter 18) into the angle's root, "
     "beside its other leg: at least 27"},
    {"FirstColumnEdgeOnTheAnglesFlat", &kBCWStored, {{"cboTypAng", "L 80x8"}, {"txtColEdgeL", "27"}}, nullptr}};
INSTANTIATE_TEST_SUITE_P(BCW, NewConnectionFields, ::testing::ValuesIn(kBCWFields), newConnectionFieldsCaseName);
INSTANTIATE_TEST_SUITE_P(BCW, ColumnCleatFieldLayout, ::testing::ValuesIn(kBCWFields), newConnectionFieldsCaseName);

// A new flange-cleat connection opens bolted, with its left web cleat and no flange cleat.
const NewConnectionFieldsCase kBCFFields[] = {
    {"WebColumnSideRowBeyondTheCleat", &kBCFStored, {{"txtRowEdgeTWA", "500"}},
     // Typed at the top, the edge leaves -440 for the bottom one: the words name the edge typed.
     "Web cleat bolts on the column, rows: Edge distance 500 puts a bolt with a hole (diameter 18) past the cleat's "
     "edge: at most 51"},
    {"WebBeamSideColumnsWiderThanTheLeg", &kBCFStored,
     {{"txtDistColMW", "500"}}, "Web cleat bolts on the beam, columns"},
    {"FlangeColumnSideColumnsPastTheCleat", &kBCFStored,
     {{"chkUp", "click"}, {"txtDistColFAng", "500"}},
     "Flange cleat bolts on the column, columns"},
    // The web cleats' column holes are cut 18 (the column set's), whatever the hidden web hole (14) says.
    {"WebRowsFromEndToEndCutTheEndHoles", &kBCFStored,
     {{"txtLenFlAng", "160"}, {"txtRowEdgeTWA", "0"}, {"txtDistRowsWAng", "80 80"}},
     "Web cleat bolts on the column, rows: Edge distance 0 cuts a hole (diameter 18) across the cleat's edge: at "
     "least 9"},
    {"WebRowsAHolesRadiusFromTheEnds", &kBCFStored,
     {{"txtLenFlAng", "160"}, {"txtRowEdgeTWA", "9"}, {"txtDistRowsWAng", "71 71"}}, nullptr},
    {"RowsOffASideWeldedToTheColumn", &kBCFStored,
     {{"txtRowEdgeTWA", "500"}, {"optWeldCol", "click"}}, nullptr}};
INSTANTIATE_TEST_SUITE_P(BCF, NewConnectionFields, ::testing::ValuesIn(kBCFFields), newConnectionFieldsCaseName);
INSTANTIATE_TEST_SUITE_P(BCF, ColumnCleatFieldLayout, ::testing::ValuesIn(kBCFFields), newConnectionFieldsCaseName);

// ---- a pair that no longer qualifies ----

// Update of a stored connection whose beam has since been deleted, or lifted above the column: nothing is built, the
// host is not told of an updated connection, and the command line says why (the host's error for a member that is
// gone, the criteria text for a pair that does not qualify), as for the beam to beam web connection.
struct ColumnCleatLostBeamCase {
  const char* name;
  const char* scene;
  const char* type;
  int32_t stored;
  bool deleted;       // the beam deleted, else lifted 4 m
  const char* said;   // what the command line says
};
void PrintTo(const ColumnCleatLostBeamCase& c, std::ostream* os) { *os << c.name; }

class ColumnCleatLostBeam : public ::testing::TestWithParam<ColumnCleatLostBeamCase> {};

TEST_P(ColumnCleatLostBeam, UpdateSaysWhyNothingIsBuilt) {
  const ColumnCleatLostBeamCase& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
  const std::vector<int32_t> pair = t.ids({"COL", "B1"});
  t.dialogless(c.stored, pair);
  ASSERT_TRUE(t.run("Update")) << t.transcript();
  t.host.clearTranscript();
  if (c.deleted) {
    t.host.model().erase(pair[1]);
  } else {
    hostsim::Object& beam = t.host.model().edit(pair[1]);
    beam.member->start[2] += 4000;
    beam.member->end[2] += 4000;
  }
  t.host.model().clearUndoHistory();
  const std::string before = t.dump();
  t.dialogless(c.stored, pair);
  t.run("Update");
  EXPECT_NE(t.transcript().find(c.said), std::string::npos) << t.transcript();
  EXPECT_EQ(t.host.command.state, 0) << "the host was told of an updated connection";
  EXPECT_EQ(t.dump(), before);
  EXPECT_EQ(t.host.model().undoDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Types, ColumnCleatLostBeam,
    ::testing::Values(
        ColumnCleatLostBeamCase{"BCWBeamDeleted", "bcw.json", kColumnCleatBCW, 12, true, "no model object has the id"},
        ColumnCleatLostBeamCase{"BCWBeamAboveTheColumn", "bcw.json", kColumnCleatBCW, 12, false,
                                "does not meet criteria"},
        ColumnCleatLostBeamCase{"BCFBeamDeleted", "bcf.json", kColumnCleatBCF, 10, true, "no model object has the id"},
        ColumnCleatLostBeamCase{"BCFBeamAboveTheColumn", "bcf.json", kColumnCleatBCF, 10, false,
                                "does not meet criteria"}),
    [](const ::testing::TestParamInfo<ColumnCleatLostBeamCase>& info) { return std::string(info.param.name); });

// How far a web cleat stands along the column, as the user sees it built: a bent plate stands its section's width
// whatever length is typed (in an inch drawing, a metric plate its width in inches), a rolled angle the length typed.
// Made through the dialog, then rebuilt by an Update, which measures the same cleat.
struct CleatAlongTheColumn {
  const char* name;
  const char* section;
  double typed;  // the length typed into the dialog, in the drawing's units
  bool inches;
  double extent;
};
void PrintTo(const CleatAlongTheColumn& c, std::ostream* os) { *os << c.name; }

class WebCleatExtent : public ::testing::TestWithParam<CleatAlongTheColumn> {};

TEST_P(WebCleatExtent, IsWhatTheCleatStandsAlongTheColumn) {
  const CleatAlongTheColumn& c = GetParam();
  std::ifstream in(tqtest::sampleFile("bcw.json"));
  const nlohmann::json sample = nlohmann::json::parse(in);
  nlohmann::json scene = {{"units", "mm"}, {"settings", sample["settings"]}, {"members", nlohmann::json::array()}};
  for (const char* alias : {"COL", "B1"}) scene["members"].push_back(tqtest::memberOf(sample, alias));
  if (c.inches) scene = tqtest::inInches(scene);
  const std::filesystem::path dir = tqtest::testDirectory("tq_web_cleat_extent_");
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "scene.json") << scene.dump();
  // COL and B1 are the members 1 and 2, the new connection 3.
  std::ofstream(dir / "script.txt") << "set MEASUREMENT " << (c.inches ? 0 : 1)
                                    << "\npick COL\npick B1\narun Tarnovell1.TarnovellBCWCreate\n"
                                    << "dialog choose cboTypAng " << c.section << "\ndialog set txtLenAng " << c.typed
                                    << "\ndialog click btnOK\ndump created.json\n"
                                    << "connection 3 members COL B1\nrun Tarnovell1.TarnovellBCWUpdate\n";
  ASSERT_EQ(tqtest::runDorvSim(dir, (dir / "scene.json").string(), "script.txt"), 0)
      << tqtest::readText(dir / "stderr");
  for (const char* file : {"created.json", "model.json"}) {
    SCOPED_TRACE(file);
    const nlohmann::json model = tqtest::readModel(dir / file);
    int cleats = 0;
    for (const nlohmann::json& p : model["parts"]) {
      if (p["section"] != c.section) continue;
      ++cleats;
      double along = 0;
      if (p["kind"] == "bentPlate") {
        const nlohmann::json& line = p["bendLine"];
        for (int i = 0; i < 3; ++i) along += std::pow(line[1][i].get<double>() - line[0][i].get<double>(), 2);
        along = std::sqrt(along);
      } else {
        along = p["fittedLength"].get<double>();
      }
      EXPECT_NEAR(along, c.extent, 1e-9);
    }
    EXPECT_EQ(cleats, 1) << tqtest::linesHolding(tqtest::readText(dir / "stdout"), "***");
  }
}

INSTANTIATE_TEST_SUITE_P(
    BentPlateAndRolledAngle, WebCleatExtent,
    ::testing::Values(CleatAlongTheColumn{"BentPlate", "BFL 8x160", 120, false, 160},
                      CleatAlongTheColumn{"BentPlateInInches", "BFL 8x160", 4.72, true, 160 / 25.4},
                      CleatAlongTheColumn{"RolledAngle", "L 80x8", 150, false, 150},
                      CleatAlongTheColumn{"RolledAngleInInches", "L 80x8", 5.91, true, 5.91}),
    [](const ::testing::TestParamInfo<CleatAlongTheColumn>& info) { return std::string(info.param.name); });

}  // namespace
