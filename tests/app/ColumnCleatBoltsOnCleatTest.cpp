// The column-cleat connections (web and flange) never get bolts off their cleats: a stored set whose bolt lines run
// past a cleat's length or a leg's width is refused before a dialog-less command clears anything, and Apply and OK
// refuse such fields, with "Incorrect data" and a line naming the line's fields and the extent; a bolt exactly on
// the edge is still on the cleat, and a leg that is welded has no bolts to check.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "hostsim/Model.h"
#include "tests/app/BBWSampleHost.h"

namespace {

constexpr const char* kColumnCleatBCW = "Tarnovell1.TarnovellBCW";
constexpr const char* kColumnCleatBCF = "Tarnovell1.TarnovellBCF";

struct ColumnCleatLayoutCase {
  const char* name;
  const char* scene;
  const char* type;
  int32_t stored;       // the sample's stored connection on COL and B1
  const char* command;  // Update, Generate, Copy or MCopy
  std::vector<std::pair<int32_t, com::Variant>> values;  // parameter id, stored value
  const char* refusal;                                   // the refusal line's start; nullptr: it builds
};
void PrintTo(const ColumnCleatLayoutCase& c, std::ostream* os) { *os << c.name; }

class ColumnCleatStoredLayout : public ::testing::TestWithParam<ColumnCleatLayoutCase> {};

TEST_P(ColumnCleatStoredLayout, IsRefusedBeforeAnythingIsCleared) {
  const ColumnCleatLayoutCase& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
  t.stored = c.stored;
  t.dialogless(c.stored, t.ids({"COL", "B1"}));
  ASSERT_TRUE(t.run("Update")) << t.transcript();
  ASSERT_GT(t.partsOf(c.stored), 0u);
  for (const auto& [id, value] : c.values) t.host.model().editConnection(c.stored).parameters[id] = value;
  t.host.model().clearUndoHistory();
  const std::string before = t.dump();

  const std::string command = c.command;
  const std::vector<int32_t> onto = command == "Copy"    ? t.ids({"COL2", "B3"})
                                    : command == "MCopy" ? t.ids({"COL3", "B4"})
                                                         : t.ids({"COL", "B1"});
  t.dialogless(c.stored, onto);
  if (command == "MCopy") t.host.command.copies = {{c.stored, onto[0], onto[1], {}}};
  t.run(command);
  t.expectOutcome(before, c.refusal);
  EXPECT_EQ(t.host.model().undoDepth(), 0);
}

// The web-cleat sample's connection 12: both web cleats L 80x8 160 long, rows 40 from the end then 80 on both legs,
// one column 45 from the edge; both flange cleats L 80x8 120 long, on the column leg columns 30 then 60, one row 45
// in, on the beam leg rows 30 then 60, one column 45 in. Parameter ids: 1 bolted, 2 welded to the column, 7 web
// cleat length, 21 beam-leg column edge, 24 beam-leg row spacings, 34/35 column-leg column and row edges, 53 flange
// cleat length, 63 flange beam-leg row spacings, 71 flange column-leg column edge.
INSTANTIATE_TEST_SUITE_P(
    BCW, ColumnCleatStoredLayout,
    ::testing::Values(
        ColumnCleatLayoutCase{"WebRowBeyondTheCleatLength", "bcw.json", kColumnCleatBCW, 12, "Update",
                              {{35, com::Variant(81.0)}},
                              "Web cleat bolts on the column, rows: Edge distance and Bolt spacing must keep the bolts "
                              "on the cleat, within 0 .. 160"},
        ColumnCleatLayoutCase{"WebCleatShorterThanTheRows", "bcw.json", kColumnCleatBCW, 12, "Generate",
                              {{7, com::Variant(110.0)}}, "Web cleat bolts on the column, rows"},
        ColumnCleatLayoutCase{"WebColumnBeyondTheLeg", "bcw.json", kColumnCleatBCW, 12, "Update",
                              {{34, com::Variant(81.0)}},
                              "Web cleat bolts on the column, columns: Edge distance and Bolt spacing must keep the "
                              "bolts on the leg, within 0 .. 80"},
        ColumnCleatLayoutCase{"WebBeamLegRowSpacingsPushTheLastRowOff", "bcw.json", kColumnCleatBCW, 12, "Copy",
                              {{24, com::Variant("80 41")}}, "Web cleat bolts on the beam, rows"},
        ColumnCleatLayoutCase{"WebBeamLegColumnBeforeTheEdge", "bcw.json", kColumnCleatBCW, 12, "MCopy",
                              {{21, com::Variant(-1.0)}}, "Web cleat bolts on the beam, columns"},
        ColumnCleatLayoutCase{"FlangeColumnLegColumnsPastTheCleat", "bcw.json", kColumnCleatBCW, 12, "Update",
                              {{71, com::Variant(61.0)}},
                              "Flange cleat bolts on the column, columns: Edge distance and Bolt spacing must keep "
                              "the bolts on the cleat, within 0 .. 120"},
        ColumnCleatLayoutCase{"FlangeCleatShorterThanTheBeamLegRows", "bcw.json", kColumnCleatBCW, 12, "Update",
                              {{53, com::Variant(80.0)}}, "Flange cleat bolts on the"},
        ColumnCleatLayoutCase{"FlangeBeamLegRowSpacingsPastTheCleat", "bcw.json", kColumnCleatBCW, 12, "Update",
                              {{63, com::Variant("91")}}, "Flange cleat bolts on the beam, rows"},
        ColumnCleatLayoutCase{"LastRowAndColumnExactlyOnTheEdges", "bcw.json", kColumnCleatBCW, 12, "Update",
                              {{35, com::Variant(80.0)}, {37, com::Variant(0.0)}, {34, com::Variant(80.0)},
                               {71, com::Variant(60.0)}},
                              nullptr},
        ColumnCleatLayoutCase{"RowsOffALegWeldedToTheColumn", "bcw.json", kColumnCleatBCW, 12, "Update",
                              {{1, com::Variant("False")}, {2, com::Variant("True")}, {35, com::Variant(200.0)}},
                              nullptr}),
    [](const ::testing::TestParamInfo<ColumnCleatLayoutCase>& info) { return std::string(info.param.name); });

// The flange-cleat sample's connection 10: both web cleats L 80x8 160 long, on each side rows 40 from the end then
// 80, one column 45 from the edge; both flange cleats L 80x8 120 long, rows (beam side) and columns (column side) 30
// then 60, one bolt across 35 or 45 in. Parameter ids: 1 bolted, 2 welded to the column, 9 web cleat length, 20/22
// web beam-side column edges, 38 flange beam-side row spacings, 49/51 web column-side row edges, 55 flange
// column-side column edge.
INSTANTIATE_TEST_SUITE_P(
    BCF, ColumnCleatStoredLayout,
    ::testing::Values(
        ColumnCleatLayoutCase{"WebColumnSideRowBeyondTheCleat", "bcf.json", kColumnCleatBCF, 10, "Update",
                              {{49, com::Variant(81.0)}},
                              "Web cleat bolts on the column, rows: Edge distance and Bolt spacing must keep the bolts "
                              "on the cleat, within 0 .. 160"},
        ColumnCleatLayoutCase{"WebCleatShorterThanTheRows", "bcf.json", kColumnCleatBCF, 10, "Generate",
                              {{9, com::Variant(100.0)}}, "Web cleat bolts on the"},
        ColumnCleatLayoutCase{"WebBeamSideColumnBeyondTheLeg", "bcf.json", kColumnCleatBCF, 10, "Update",
                              {{22, com::Variant(81.0)}},
                              "Web cleat bolts on the beam, columns: Edge distance and Bolt spacing must keep the "
                              "bolts on the leg, within 0 .. 80"},
        ColumnCleatLayoutCase{"FlangeBeamSideRowSpacingsPastTheCleat", "bcf.json", kColumnCleatBCF, 10, "Copy",
                              {{38, com::Variant("91")}}, "Flange cleat bolts on the beam, rows"},
        ColumnCleatLayoutCase{"FlangeColumnSideColumnBeforeTheEdge", "bcf.json", kColumnCleatBCF, 10, "MCopy",
                              {{55, com::Variant(-1.0)}}, "Flange cleat bolts on the column, columns"},
        ColumnCleatLayoutCase{"LastRowAndColumnExactlyOnTheEdges", "bcf.json", kColumnCleatBCF, 10, "Update",
                              {{49, com::Variant(80.0)}, {51, com::Variant(0.0)}, {22, com::Variant(80.0)},
                               {20, com::Variant(0.0)}},
                              nullptr},
        ColumnCleatLayoutCase{"RowsOffASideWeldedToTheColumn", "bcf.json", kColumnCleatBCF, 10, "Update",
                              {{1, com::Variant("False")}, {2, com::Variant("True")}, {49, com::Variant(500.0)}},
                              nullptr}),
    [](const ::testing::TestParamInfo<ColumnCleatLayoutCase>& info) { return std::string(info.param.name); });

// The two-beam column connection keeps its parameters by persisted id: its sample's stored connection 50 (C4, B7,
// B8), eight cleats L 90x9 120 long, on each beam leg rows 30 then 60 (30 from the other end), one column 50 in.
// Ids: 1 bolted, 3 welded to the beams, 16 beam 1's web cleat length, 54/55/57 its beam leg's column edge and row
// edges, 66 beam 2's web cleat column edge, 84 beam 1's flange cleat row spacings, 98 beam 2's flange cleat row edge.
struct BCW2LayoutCase {
  const char* name;
  const char* command;  // Update or Generate
  std::vector<std::pair<int32_t, com::Variant>> values;
  const char* refusal;  // nullptr: it builds
};
void PrintTo(const BCW2LayoutCase& c, std::ostream* os) { *os << c.name; }

class BCW2StoredLayout : public ::testing::TestWithParam<BCW2LayoutCase> {};

TEST_P(BCW2StoredLayout, IsRefusedBeforeAnythingIsCleared) {
  const BCW2LayoutCase& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene("bcw2.json"), "Tarnovell1.TarnovellBCW2");
  const std::vector<int32_t> members = t.ids({"C4", "B7", "B8"});
  t.dialogless(50, members);
  ASSERT_TRUE(t.run("Update")) << t.transcript();
  for (const auto& [id, value] : c.values) t.host.model().editConnection(50).parameters[id] = value;
  t.host.model().clearUndoHistory();
  t.host.clearTranscript();
  const std::string before = t.dump();
  t.dialogless(50, members);
  t.run(c.command);
  t.expectOutcome(before, c.refusal);
  EXPECT_EQ(t.host.model().undoDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    BCW2, BCW2StoredLayout,
    ::testing::Values(
        BCW2LayoutCase{"WebRowBeyondTheCleatLength", "Update", {{55, com::Variant(61.0)}},
                       "Web cleat bolts on beam 1, rows: Edge distance and Bolt spacing must keep the bolts on the "
                       "cleat, within 0 .. 120"},
        BCW2LayoutCase{"WebCleatShorterThanTheRows", "Generate", {{16, com::Variant(80.0)}},
                       "Web cleat bolts on beam 1, rows"},
        BCW2LayoutCase{"WebColumnBeyondTheLeg", "Update", {{66, com::Variant(91.0)}},
                       "Web cleat bolts on beam 2, columns: Edge distance and Bolt spacing must keep the bolts on "
                       "the leg, within 0 .. 90"},
        BCW2LayoutCase{"FlangeRowSpacingsPastTheCleat", "Update", {{84, com::Variant("91")}},
                       "Flange cleat bolts on beam 1, rows"},
        BCW2LayoutCase{"FlangeRowBeforeTheCleatsEnd", "Generate", {{98, com::Variant(-1.0)}},
                       "Flange cleat bolts on beam 2, rows"},
        BCW2LayoutCase{"LastRowAndColumnExactlyOnTheEdges", "Update",
                       {{55, com::Variant(60.0)}, {57, com::Variant(0.0)}, {54, com::Variant(90.0)}}, nullptr},
        BCW2LayoutCase{"RowsOffALegWeldedToTheBeam", "Update",
                       {{1, com::Variant("False")}, {3, com::Variant("True")}, {55, com::Variant(500.0)}}, nullptr}),
    [](const ::testing::TestParamInfo<BCW2LayoutCase>& info) { return std::string(info.param.name); });

// ---- the dialog, at Apply and OK ----

struct ColumnCleatFieldCase {
  const char* name;
  const char* scene;
  const char* type;
  std::vector<std::pair<const char*, std::string>> fields;  // typed in this order; "click" clicks the control
  const char* refusal;                                       // nullptr: Apply builds
};
void PrintTo(const ColumnCleatFieldCase& c, std::ostream* os) { *os << c.name; }

class ColumnCleatFieldLayout : public ::testing::TestWithParam<ColumnCleatFieldCase> {
 protected:
  static void openCreate(tqtest::TypeSampleHost& t) {
    t.host.queuePick(t.id("COL5"));
    t.host.queuePick(t.id("B5"));
    t.arun("Create");
    ASSERT_TRUE(t.dialogOpen()) << t.transcript();
  }
  static void type(tqtest::TypeSampleHost& t, const ColumnCleatFieldCase& c) {
    t.fill(c.fields);
  }
};

TEST_P(ColumnCleatFieldLayout, ApplyRefusesBoltsOffTheCleatAndTheDialogStays) {
  const ColumnCleatFieldCase& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
  const std::string before = t.dump();
  openCreate(t);
  type(t, c);
  t.click("BtnApply");
  EXPECT_TRUE(t.dialogOpen());
  t.expectOutcome(before, c.refusal);
  t.closeDialog();
}

// OK refuses the same and closes the dialog with nothing built; a layout that lies on its cleats is built and the
// dialog closes.
TEST_P(ColumnCleatFieldLayout, OkRefusesOrBuildsAndCloses) {
  const ColumnCleatFieldCase& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
  const std::string before = t.dump();
  openCreate(t);
  type(t, c);
  t.click("btnOK");
  EXPECT_FALSE(t.dialogOpen());
  if (c.refusal) {
    EXPECT_NE(t.transcript().find(c.refusal), std::string::npos) << t.transcript();
    EXPECT_EQ(t.host.model().undoDepth(), 0);
    EXPECT_EQ(t.dump(), before) << "the model changed";
  } else {
    EXPECT_FALSE(t.saysIncorrectData()) << t.transcript();
    EXPECT_NE(t.dump(), before) << "nothing was built";
  }
}

// A new web-cleat connection opens bolted, with its left web cleat and no flange cleat.
INSTANTIATE_TEST_SUITE_P(
    BCW, ColumnCleatFieldLayout,
    ::testing::Values(
        ColumnCleatFieldCase{"WebRowBeyondTheCleat", "bcw.json", kColumnCleatBCW, {{"txtRowEdgeT", "500"}},
                             "Web cleat bolts on the column, rows: Edge distance and Bolt spacing must keep the bolts "
                             "on the cleat"},
        ColumnCleatFieldCase{"WebCleatShortenedUnderTheRows", "bcw.json", kColumnCleatBCW,
                             {{"txtRowEdgeT", "40"}, {"txtDistRows", "80"}, {"txtLenAng", "100"}},
                             "Web cleat bolts on the column, rows"},
        ColumnCleatFieldCase{"WebBeamLegColumnsWiderThanTheLeg", "bcw.json", kColumnCleatBCW,
                             {{"txtBDistCol", "500"}}, "Web cleat bolts on the beam, columns"},
        ColumnCleatFieldCase{"FlangeColumnLegColumnsPastTheCleat", "bcw.json", kColumnCleatBCW,
                             {{"chkUp", "click"}, {"txtColEdgeMU", "500"}}, "Flange cleat bolts on the column, columns"},
        ColumnCleatFieldCase{"WebRowsFromEndToEnd", "bcw.json", kColumnCleatBCW,
                             {{"txtLenAng", "160"}, {"txtRowEdgeT", "0"}, {"txtDistRows", "80 80"}}, nullptr},
        ColumnCleatFieldCase{"RowsOffALegWeldedToTheColumn", "bcw.json", kColumnCleatBCW,
                             {{"txtRowEdgeT", "500"}, {"optWeldCol", "click"}}, nullptr}),
    [](const ::testing::TestParamInfo<ColumnCleatFieldCase>& info) { return std::string(info.param.name); });

// A new flange-cleat connection opens bolted, with its left web cleat and no flange cleat.
INSTANTIATE_TEST_SUITE_P(
    BCF, ColumnCleatFieldLayout,
    ::testing::Values(
        ColumnCleatFieldCase{"WebColumnSideRowBeyondTheCleat", "bcf.json", kColumnCleatBCF, {{"txtRowEdgeTWA", "500"}},
                             "Web cleat bolts on the column, rows: Edge distance and Bolt spacing must keep the bolts "
                             "on the cleat"},
        ColumnCleatFieldCase{"WebBeamSideColumnsWiderThanTheLeg", "bcf.json", kColumnCleatBCF,
                             {{"txtDistColMW", "500"}}, "Web cleat bolts on the beam, columns"},
        ColumnCleatFieldCase{"FlangeColumnSideColumnsPastTheCleat", "bcf.json", kColumnCleatBCF,
                             {{"chkUp", "click"}, {"txtDistColFAng", "500"}},
                             "Flange cleat bolts on the column, columns"},
        ColumnCleatFieldCase{"WebRowsFromEndToEnd", "bcf.json", kColumnCleatBCF,
                             {{"txtLenFlAng", "160"}, {"txtRowEdgeTWA", "0"}, {"txtDistRowsWAng", "80 80"}}, nullptr},
        ColumnCleatFieldCase{"RowsOffASideWeldedToTheColumn", "bcf.json", kColumnCleatBCF,
                             {{"txtRowEdgeTWA", "500"}, {"optWeldCol", "click"}}, nullptr}),
    [](const ::testing::TestParamInfo<ColumnCleatFieldCase>& info) { return std::string(info.param.name); });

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

}  // namespace
