// A beam to beam web connection never gets bolts off its cleat: Apply and OK refuse a layout whose rows run past the
// cleat's length or whose columns run past a leg's width (the stored set likewise, before a dialog-less command
// clears anything), with "Incorrect data" and a line naming the leg and its fields; a bolt exactly on the edge is
// still on the cleat, and a leg that is welded has no bolts to check.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hostsim/Model.h"
#include "tests/app/BBWSampleHost.h"

namespace {

using tqtest::BBWSampleHost;

// The sample's stored connection built once: two L 80x8 cleats 200 long, on each leg rows 30 from the cleat's end
// then 70 and 70 (the last at 170), one column 45 from the heel.
void buildStored(BBWSampleHost& t) {
  t.dialogless(t.stored, {t.mb, t.s1});
  ASSERT_TRUE(t.run("Update"));
  ASSERT_GT(t.partsOf(t.stored), 0u);
  t.host.model().clearUndoHistory();
}

// ---- the stored set, met by Update ----

struct StoredLayoutCase {
  const char* name;
  std::vector<std::pair<int32_t, com::Variant>> values;  // parameter id, stored value
  const char* refusal;                                   // the refusal line's start; nullptr: it builds
};
void PrintTo(const StoredLayoutCase& c, std::ostream* os) { *os << c.name; }

class StoredLayout : public ::testing::TestWithParam<StoredLayoutCase> {};

TEST_P(StoredLayout, UpdateRefusesBoltsOffTheCleatBeforeClearingAnything) {
  const StoredLayoutCase& c = GetParam();
  BBWSampleHost t;
  buildStored(t);
  for (const auto& [id, value] : c.values) t.host.model().editConnection(t.stored).parameters[id] = value;
  const std::string before = t.dump();
  t.dialogless(t.stored, {t.mb, t.s1});
  const bool succeeded = t.run("Update");
  if (c.refusal) {
    EXPECT_TRUE(t.saysIncorrectData()) << t.transcript();
    EXPECT_NE(t.transcript().find(c.refusal), std::string::npos) << t.transcript();
    EXPECT_TRUE(t.dump() == before) << "the model changed";
  } else {
    EXPECT_TRUE(succeeded);
    EXPECT_FALSE(t.saysIncorrectData()) << t.transcript();
    EXPECT_TRUE(t.dump() != before) << "nothing was built";
  }
  EXPECT_EQ(t.host.model().undoDepth(), 0);
}

constexpr const char* kSecondaryRows = "Holes/Bolts secondary beam, rows: Edge distance and Bolt spacing";
constexpr const char* kSecondaryColumns = "Holes/Bolts secondary beam, columns: Edge distance and Bolt spacing";
constexpr const char* kMainRows = "Holes/Bolts main beam, rows";
constexpr const char* kMainColumns = "Holes/Bolts main beam, columns";

// Parameter ids: 1 bolted, 3 welded to the secondary beam, 6 cleat length, 7 cleat section, 21/22 the secondary
// leg's first column and column spacings, 24/25 its first row and row spacings, 33/34 and 36/37 the main leg's,
// 50 a bent plate's leg on the secondary beam, 55 legs exchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredLayout,
    ::testing::Values(
        StoredLayoutCase{"RowBeyondTheCleatLength", {{24, com::Variant(61.0)}},
                         "Holes/Bolts secondary beam, rows: Edge distance and Bolt spacing must keep the bolts on the "
                         "cleat, within 0 .. 200"},
        StoredLayoutCase{"CleatShorterThanTheRows", {{6, com::Variant(160.0)}}, kSecondaryRows},
        StoredLayoutCase{"RowSpacingsPushTheLastRowOff", {{25, com::Variant("70 101")}}, kSecondaryRows},
        StoredLayoutCase{"RowBeforeTheCleatsEnd", {{24, com::Variant(-1.0)}}, kSecondaryRows},
        StoredLayoutCase{"ColumnBeyondTheLeg", {{21, com::Variant(81.0)}},
                         "Holes/Bolts secondary beam, columns: Edge distance and Bolt spacing must keep the bolts on "
                         "the leg, within 0 .. 80"},
        StoredLayoutCase{"ColumnSpacingsPushTheLastColumnOff", {{22, com::Variant("20 16")}}, kSecondaryColumns},
        StoredLayoutCase{"MainLegRowSpacingsPushTheLastRowOff", {{37, com::Variant("100 100")}}, kMainRows},
        StoredLayoutCase{"MainLegColumnBeforeTheHeel", {{33, com::Variant(-1.0)}}, kMainColumns},
        // L 100x50x8: the 100 leg lies on the secondary beam, the 50 leg on the main beam; exchanged, the other way.
        StoredLayoutCase{"ExchangedLegsPutTheNarrowLegOnTheSecondaryBeam",
                         {{7, com::Variant("L 100x50x8")}, {55, com::Variant("True")}, {22, com::Variant(10.0)}},
                         kSecondaryColumns},
        StoredLayoutCase{"BentPlateLegShorterThanTheColumns",
                         {{7, com::Variant("FL 10x120")},
                          {50, com::Variant(40.0)},
                          {25, com::Variant("30 30")},
                          {37, com::Variant("30 30")}},
                         "Holes/Bolts secondary beam, columns: Edge distance and Bolt spacing must keep the bolts on "
                         "the leg, within 0 .. 40"},
        StoredLayoutCase{"BentPlateWidthShorterThanTheRows", {{7, com::Variant("FL 10x120")}, {50, com::Variant(80.0)}},
                         "Holes/Bolts secondary beam, rows: Edge distance and Bolt spacing must keep the bolts on the "
                         "cleat, within 0 .. 120"},
        StoredLayoutCase{"LastRowAndColumnExactlyOnTheEdges",
                         {{24, com::Variant(60.0)}, {21, com::Variant(80.0)}, {36, com::Variant(0.0)}},
                         nullptr},
        StoredLayoutCase{"UnequalLegsAsRolled", {{7, com::Variant("L 100x50x8")}, {22, com::Variant(10.0)}}, nullptr},
        StoredLayoutCase{"RowsOffAWeldedLeg",
                         {{1, com::Variant("False")}, {3, com::Variant("True")}, {24, com::Variant(100.0)}},
                         nullptr}),
    [](const ::testing::TestParamInfo<StoredLayoutCase>& info) { return std::string(info.param.name); });

// Copy and Generate meet the same stored set: refused before the copy is made or the connection cleared.
TEST(StoredLayoutCommands, CopyAndGenerateRefuseBoltsOffTheCleat) {
  for (const char* command : {"Copy", "Generate"}) {
    SCOPED_TRACE(command);
    BBWSampleHost t;
    buildStored(t);
    t.host.model().editConnection(t.stored).parameters[24] = com::Variant(61.0);
    const std::string before = t.dump();
    t.dialogless(t.stored, {t.mb, std::string(command) == "Copy" ? t.s2 : t.s1});
    t.run(command);
    EXPECT_NE(t.transcript().find(kSecondaryRows), std::string::npos) << t.transcript();
    EXPECT_TRUE(t.dump() == before) << "the model changed";
    EXPECT_EQ(t.host.model().undoDepth(), 0);
  }
}

// ---- the dialog, at Apply and OK ----

struct FieldLayoutCase {
  const char* name;
  std::vector<std::pair<const char*, std::string>> fields;  // typed in this order; "click" clicks the control
  const char* refusal;                                       // nullptr: Apply builds
};
void PrintTo(const FieldLayoutCase& c, std::ostream* os) { *os << c.name; }

class FieldLayout : public ::testing::TestWithParam<FieldLayoutCase> {};

// A new connection on S2 opens on the dialog's defaults: a rolled cleat 120 long with legs 50 wide, rows 30 from the
// end and 60 apart, two columns 50 wide in all.
TEST_P(FieldLayout, ApplyRefusesBoltsOffTheCleatAndTheDialogStays) {
  const FieldLayoutCase& c = GetParam();
  BBWSampleHost t;
  t.expectApplyOutcome({t.mb, t.s2}, c.fields, c.refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldLayout,
    ::testing::Values(
        FieldLayoutCase{"RowBeyondTheCleatLength", {{"txtRowEdgeT", "61"}},
                        "Holes/Bolts secondary beam, rows: Edge distance and Bolt spacing must keep the bolts on the "
                        "cleat, within 0 .. 120"},
        FieldLayoutCase{"RowSpacingsWiderThanTheCleat", {{"txtDistRows", "70 70"}}, kSecondaryRows},
        FieldLayoutCase{"CleatShortenedUnderTheRows", {{"txtRowEdgeT", "30"}, {"txtLenAng", "80"}}, kSecondaryRows},
        FieldLayoutCase{"ColumnBeyondTheLeg", {{"txtColEdgeL", "26"}},
                        "Holes/Bolts secondary beam, columns: Edge distance and Bolt spacing must keep the bolts on "
                        "the leg, within 0 .. 50"},
        FieldLayoutCase{"MainLegRowBeforeTheCleatsEnd", {{"txtRowEdgeTM", "-5"}}, kMainRows},
        FieldLayoutCase{"MainLegColumnSpacingsWiderThanTheLeg", {{"txtDistColMM", "90"}}, kMainColumns},
        FieldLayoutCase{"RowsExactlyFromEndToEnd", {{"txtRowEdgeT", "0"}, {"txtDistRows", "40 40 40"}}, nullptr},
        FieldLayoutCase{"RowsOffAWeldedLeg", {{"txtRowEdgeT", "100"}, {"optWeldSec", "click"}}, nullptr}),
    [](const ::testing::TestParamInfo<FieldLayoutCase>& info) { return std::string(info.param.name); });

// OK refuses the same and closes the dialog with nothing built; Define new still saves such a layout as the type's
// defaults (a layout is no value the code cannot hold), for the next dialog to show.
TEST(FieldLayoutCommands, OkRefusesAndClosesDefineNewSavesTheLayout) {
  BBWSampleHost t;
  const std::string before = t.dump();
  t.host.queuePick(t.mb);
  t.host.queuePick(t.s2);
  t.arun("Create");
  t.setText("txtRowEdgeT", "61");
  t.click("btnOK");
  EXPECT_NE(t.transcript().find(kSecondaryRows), std::string::npos) << t.transcript();
  EXPECT_FALSE(t.dialogOpen());
  EXPECT_EQ(t.host.model().undoDepth(), 0);
  EXPECT_TRUE(t.dump() == before) << "the model changed";

  t.host.queuePick(t.mb);
  t.host.queuePick(t.s2);
  t.arun("Create");
  t.setText("txtRowEdgeT", "61");
  t.host.queuePick(t.mb);
  t.host.queuePick(t.s2);
  t.click("btnDefNew");
  ASSERT_TRUE(t.dialogOpen());
  EXPECT_TRUE(t.dump() != before) << "the defaults were not saved";
  t.closeDialog();
}

}  // namespace
