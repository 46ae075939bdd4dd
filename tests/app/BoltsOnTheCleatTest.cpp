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
#include "tests/app/NewConnectionFields.h"
#include "tests/app/StoredSetCommand.h"
#include "tests/support/ModelCheck.h"

namespace {

using tqtest::BBWSampleHost;
using tqtest::NewConnectionFieldsCase;
using tqtest::StoredSetCase;

// ---- the stored set, met by a dialog-less command ----

// The sample's stored connection 4 on MB and S1: two L 80x8 cleats 200 long, on each leg rows 30 from the cleat's
// end then 70 and 70 (the last at 170), one column 45 from the heel.
// A new connection is made on MB and S2.
const tqtest::StoredConnection kBBWStored{"bbw.json", "Tarnovell1.TarnovellBBW", 4, {"MB", "S1"}, {"MB", "S2"}};

// The sample's rows (30, then 70 and 70 on a cleat 200 long) from a first edge of 61: the last bolt past the end.
constexpr const char* kSecondaryRows =
    "Holes/Bolts secondary beam, rows: Bolt spacing adding up to 140 puts a bolt with a hole (diameter 22) past the "
    "cleat's edge: at most 128 in all";
constexpr const char* kMainRows = "Holes/Bolts main beam, rows";
constexpr const char* kMainColumns = "Holes/Bolts main beam, columns";

// Parameter ids: 1 bolted, 3 welded to the secondary beam, 6 cleat length, 7 cleat section, 21/22 the secondary
// leg's first column and column spacings, 24/25 its first row and row spacings, 33/34 and 36/37 the main leg's,
// 50 a bent plate's leg on the secondary beam, 55 legs exchanged.
INSTANTIATE_TEST_SUITE_P(
    BBW, StoredSetCommand,
    ::testing::Values(
        StoredSetCase{"RowBeyondTheCleatLength", &kBBWStored, {{24, com::Variant(61.0)}}, kSecondaryRows},
        StoredSetCase{"RowsFitTheCleatAsNamed", &kBBWStored, {{24, com::Variant(61.0)}, {25, com::Variant("70 58")}},
                      nullptr},
        StoredSetCase{"CleatShorterThanTheRows", &kBBWStored, {{6, com::Variant(160.0)}},
                      "Holes/Bolts secondary beam, rows: Bolt spacing adding up to 140 puts a bolt with a hole "
                      "(diameter 22) past the cleat's edge: at most 119 in all"},
        StoredSetCase{"RowSpacingsPushTheLastRowOff", &kBBWStored, {{25, com::Variant("70 101")}},
                      "Holes/Bolts secondary beam, rows: Bolt spacing adding up to 171 puts a bolt with a hole "
                      "(diameter 22) past the cleat's edge: at most 159 in all"},
        StoredSetCase{"RowBeforeTheCleatsEnd", &kBBWStored, {{24, com::Variant(-1.0)}},
                      "Holes/Bolts secondary beam, rows: Edge distance -1 puts a bolt with a hole (diameter 22) past "
                      "the cleat's edge: at least 11"},
        StoredSetCase{"ColumnBeyondTheLeg", &kBBWStored, {{21, com::Variant(81.0)}},
                      "Holes/Bolts secondary beam, columns: Edge distance 81 puts a bolt with a hole (diameter 22) "
                      "past the leg's edge: at most 69"},
        StoredSetCase{"ColumnSpacingsPushTheLastColumnOff", &kBBWStored, {{22, com::Variant("20 16")}},
                      "Holes/Bolts secondary beam, columns: Bolt spacing adding up to 36 puts a bolt with a hole "
                      "(diameter 22) past the leg's edge: at most 24 in all"},
        StoredSetCase{"MainLegRowSpacingsPushTheLastRowOff", &kBBWStored, {{37, com::Variant("100 100")}}, kMainRows},
        StoredSetCase{"MainLegColumnBeforeTheHeel", &kBBWStored, {{33, com::Variant(-1.0)}}, kMainColumns},
        // L 100x50x8: the 100 leg lies on the secondary beam, the 50 leg on the main beam; exchanged, the other way.
        StoredSetCase{"ExchangedLegsPutTheNarrowLegOnTheSecondaryBeam", &kBBWStored,
                      {{7, com::Variant("L 100x50x8")}, {55, com::Variant("True")}, {22, com::Variant(10.0)}},
                      "Holes/Bolts secondary beam, columns: Edge distance 45 puts a bolt with a hole (diameter 22) "
                      "past the leg's edge: at most 29"},
        StoredSetCase{"BentPlateLegShorterThanTheColumns", &kBBWStored,
                      {{7, com::Variant("FL 10x120")},
                      {50, com::Variant(40.0)},
                      {25, com::Variant("30 30")},
                      {37, com::Variant("30 30")}},
                      // Past its bend the 40 leg has no room for a 22 hole at all: the leg that has is named.
                      "Holes/Bolts secondary beam, columns: no Edge distance keeps a hole (diameter 22) on the leg "
                      "beyond the cleat's bend (at least 41 clears it, at most 29 keeps it on the leg): L2 at least 52 "
                      "fits"},
        StoredSetCase{"BentPlateWidthShorterThanTheRows", &kBBWStored,
                      {{7, com::Variant("FL 10x120")}, {50, com::Variant(80.0)}},
                      "Holes/Bolts secondary beam, rows: Bolt spacing adding up to 140 puts a bolt with a hole "
                      "(diameter 22) past the cleat's edge: at most 79 in all"},
        // The last row and column on the cleat's edges cut their holes (22) across them; a hole's radius in, they fit.
        StoredSetCase{"LastRowAndColumnExactlyOnTheEdges", &kBBWStored,
                      {{24, com::Variant(60.0)}, {21, com::Variant(80.0)}, {36, com::Variant(0.0)}},
                      "Holes/Bolts secondary beam, rows: Bolt spacing adding up to 140 cuts a hole (diameter 22) "
                      "across the cleat's edge: at most 129 in all"},
        StoredSetCase{"LastRowAndColumnHolesOnTheEdges", &kBBWStored,
                      {{24, com::Variant(49.0)}, {21, com::Variant(69.0)}, {36, com::Variant(11.0)}}, nullptr},
        // The main beam's column 45 from the heel cuts its hole across the 50 leg's toe; 28 fits, clear of the root
        // (the leg is flat from 17 on: thickness 8, root 9). The secondary leg's two columns stand a hole (22) apart;
        // 10 apart their holes cut into each other.
        StoredSetCase{"UnequalLegsAsRolled", &kBBWStored,
                      {{7, com::Variant("L 100x50x8")}, {22, com::Variant(22.0)}, {33, com::Variant(28.0)}}, nullptr},
        StoredSetCase{"UnequalLegsColumnsIntoEachOther", &kBBWStored,
                      {{7, com::Variant("L 100x50x8")}, {22, com::Variant(10.0)}, {33, com::Variant(28.0)}},
                      "Holes/Bolts secondary beam, columns: Bolt spacing 10 puts two holes (diameter 22) into each "
                      "other: at least 22"},
        StoredSetCase{"UnequalLegsMainColumnAtTheToe", &kBBWStored,
                      {{7, com::Variant("L 100x50x8")}, {22, com::Variant(22.0)}},
                      "Holes/Bolts main beam, columns: Edge distance 45 cuts a hole (diameter 22) across the leg's "
                      "edge: at most 39"},
        StoredSetCase{"RowsOffAWeldedLeg", &kBBWStored,
                      {{1, com::Variant("False")}, {3, com::Variant("True")}, {24, com::Variant(100.0)}},
                      nullptr},
        // The secondary's end stands the fit gap past the heel: a column's hole (22) must lie beyond it, in the
        // secondary's web, its bolt at least 11 past the end (the gap 20: 31).
        StoredSetCase{"ColumnHoleAcrossTheSecondarysEnd", &kBBWStored,
                      {{18, com::Variant(20.0)}, {21, com::Variant(30.0)}},
                      "Holes/Bolts secondary beam, columns: Edge distance 30 cuts a hole (diameter 22) across the "
                      "edge of the secondary beam's web: at least 31"},
        StoredSetCase{"ColumnHoleJustPastTheSecondarysEnd", &kBBWStored,
                      {{18, com::Variant(20.0)}, {21, com::Variant(31.0)}}, nullptr},
        // Either leg of the L 80x8 is flat from 18 from the heel (thickness 8, root 10): a hole (22) nearer than 29
        // reaches into the root, beside the other leg, though the secondary's end (gap 10) is cleared.
        StoredSetCase{"SecondaryColumnInTheAnglesRoot", &kBBWStored,
                      {{18, com::Variant(10.0)}, {21, com::Variant(28.0)}},
                      "Holes/Bolts secondary beam, columns: Edge distance 28 puts a hole (diameter 22) into the "
                      "angle's root, beside its other leg: at least 29"},
        StoredSetCase{"MainColumnInTheAnglesRoot", &kBBWStored, {{33, com::Variant(20.0)}},
                      "Holes/Bolts main beam, columns: Edge distance 20 puts a hole (diameter 22) into the angle's "
                      "root, beside its other leg: at least 29"},
        StoredSetCase{"ColumnsJustOnTheAnglesFlat", &kBBWStored,
                      {{18, com::Variant(10.0)}, {21, com::Variant(29.0)}, {33, com::Variant(29.0)}}, nullptr},
        // Copy and Generate meet the same stored set: refused before the copy is made or the connection cleared.
        StoredSetCase{"CopyRefusesTheRowBeyondTheCleatLength", &kBBWStored, {{24, com::Variant(61.0)}},
                      kSecondaryRows, "Copy", {"MB", "S2"}},
        StoredSetCase{"GenerateRefusesTheRowBeyondTheCleatLength", &kBBWStored, {{24, com::Variant(61.0)}},
                      kSecondaryRows, "Generate"}),
    storedSetCaseName);

// ---- the dialog, at Apply and OK ----

// A new connection on S2 opens on the dialog's defaults: a rolled cleat 120 long with legs 50 wide, rows 30 from the
// end and 60 apart, one column in the middle of each leg (two would put the near hole in the angle's root).
INSTANTIATE_TEST_SUITE_P(
    BBW, NewConnectionFields,
    ::testing::Values(
        NewConnectionFieldsCase{"RowBeyondTheCleatLength", &kBBWStored, {{"txtRowEdgeT", "61"}},
                                "Holes/Bolts secondary beam, rows: Bolt spacing adding up to 60 puts a bolt with a "
                                "hole (diameter 18) past the cleat's edge: at most 50 in all"},
        // The proposed edges centre the spacings typed, -10 from either end: the spacings lead the words.
        NewConnectionFieldsCase{"RowSpacingsWiderThanTheCleat", &kBBWStored, {{"txtDistRows", "70 70"}},
                                "Holes/Bolts secondary beam, rows: Bolt spacing adding up to 140 puts a bolt with a "
                                "hole (diameter 18) past the cleat's edge: at most 102 in all, with Edge distance 9"},
        NewConnectionFieldsCase{"CleatShortenedUnderTheRows", &kBBWStored, {{"txtRowEdgeT", "30"}, {"txtLenAng", "80"}},
                                "Holes/Bolts secondary beam, rows: Bolt spacing adding up to 60 puts a bolt with a "
                                "hole (diameter 18) past the cleat's edge: at most 41 in all"},
        NewConnectionFieldsCase{"ColumnBeyondTheLeg", &kBBWStored, {{"txtColEdgeL", "51"}},
                                "Holes/Bolts secondary beam, columns: Edge distance 51 puts a bolt with a hole "
                                "(diameter 18) past the leg's edge: at most 41"},
        NewConnectionFieldsCase{"ColumnAtTheMostNamed", &kBBWStored, {{"txtColEdgeL", "41"}}, nullptr},
        NewConnectionFieldsCase{"MainLegRowBeforeTheCleatsEnd", &kBBWStored, {{"txtRowEdgeTM", "-5"}}, kMainRows},
        NewConnectionFieldsCase{"MainLegColumnSpacingsWiderThanTheLeg", &kBBWStored, {{"txtDistColMM", "90"}},
                                kMainColumns},
        // Bolts exactly on the cleat's ends cut their holes across them; holes that reach the ends just fit.
        NewConnectionFieldsCase{"RowsExactlyFromEndToEnd", &kBBWStored,
                                {{"txtRowEdgeT", "0"}, {"txtDistRows", "40 40 40"}},
                                "Holes/Bolts secondary beam, rows: Edge distance 0 cuts a hole (diameter 18) across "
                                "the cleat's edge: at least 9"},
        NewConnectionFieldsCase{"RowHolesFromEndToEnd", &kBBWStored,
                                {{"txtRowEdgeT", "9"}, {"txtDistRows", "34 34 34"}}, nullptr},
        NewConnectionFieldsCase{"RowsOffAWeldedLeg", &kBBWStored, {{"txtRowEdgeT", "100"}, {"optWeldSec", "click"}},
                                nullptr},
        // The fit gap made 10, the first column typed 12 from the heel: its hole (18) is cut across the secondary's
        // end.
        NewConnectionFieldsCase{"ColumnHoleAcrossTheSecondarysEnd", &kBBWStored,
                                {{"txtGap", "10"}, {"txtColEdgeL", "12"}},
                                "Holes/Bolts secondary beam, columns: Edge distance 12 cuts a hole (diameter 18) "
                                "across the edge of the secondary beam's web: at least 19"},
        // The L 50x5 is flat from 12 from the heel (thickness 5, root 7): a column typed 20 from it, clear of the
        // secondary's end (gap 2), reaches into the root.
        NewConnectionFieldsCase{"ColumnTypedIntoTheAnglesRoot", &kBBWStored, {{"txtColEdgeL", "20"}},
                                "Holes/Bolts secondary beam, columns: Edge distance 20 puts a hole (diameter 18) "
                                "into the angle's root, beside its other leg: at least 21"}),
    newConnectionFieldsCaseName);

// OK refuses the same and leaves the dialog open with nothing built; Define new still saves such a layout as the
// type's defaults (a layout is no value the code cannot hold), for the next dialog to show.
TEST(FieldLayoutCommands, OkRefusesAndKeepsTheDialogDefineNewSavesTheLayout) {
  BBWSampleHost t;
  const std::string before = t.dump();
  t.expectOkOutcome({t.mb, t.s2}, {{"txtRowEdgeT", "61"}},
                    "Holes/Bolts secondary beam, rows: Bolt spacing adding up to 60 puts a bolt with a hole (diameter "
                    "18) past the cleat's edge: at most 50 in all");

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

// ---- one bolt more from the spin button ----

// Every type's count rule is one: a line whose last spacing, copied, would stand its end holes on the cleat's ends
// (30 / 60 / 30 over a 120 cleat becoming 0 / 60 60 / 0) spreads its distances between the edges it had, and OK
// builds the three rows soundly.
struct SpinCase {
  const char* name;
  const char* scene;
  const char* type;
  std::vector<const char*> picks;
  std::vector<std::pair<const char*, std::string>> fields;  // a 120 cleat, as the user types it
  const char* spin;
  const char *first, *list, *last, *ok;
};

TEST(SpinUpOnAFullLine, SpreadsTheRowsBetweenTheEdgesTheyHad) {
  const SpinCase rows[] = {
      {"BBW", "bbw.json", "Tarnovell1.TarnovellBBW", {"MB", "S2"}, {{"txtLenAng", "120"}}, "spnRows", "txtRowEdgeT",
       "txtDistRows", "txtRowEdgeB", "btnOK"},
      {"BCW", "bcw.json", "Tarnovell1.TarnovellBCW", {"COL5", "B5"}, {{"txtLenAng", "120"}}, "spnNumRows",
       "txtRowEdgeT", "txtDistRows", "txtRowEdgeB", "btnOK"},
      {"BCW2", "bcw2.json", "Tarnovell1.TarnovellBCW2", {"C2", "B3", "B4"}, {{"txtL1AngleSide1", "120"}},
       "spnNumRowsB1", "txtUpSideWeb1", "txtCenterSideWeb1", "txtBotSideWeb1", "cmdOK"},
  };
  for (const SpinCase& r : rows) {
    SCOPED_TRACE(r.name);
    tqtest::TypeSampleHost t(tqtest::sampleScene(r.scene), r.type);
    t.openCreate(t.ids(r.picks));
    if (r.type == std::string("Tarnovell1.TarnovellBCW")) t.uiAction(forms::act::choose("cboTypAng", "L 80x8"));
    t.fill(r.fields);
    ASSERT_EQ(t.shownText(r.list), "60");
    t.uiAction(forms::act::spinUp(r.spin));
    EXPECT_EQ(t.shownText(r.first), "30");
    EXPECT_EQ(t.shownText(r.list), "30 30");
    EXPECT_EQ(t.shownText(r.last), "30");
    t.click(r.ok);
    EXPECT_FALSE(t.saysIncorrectData()) << t.transcript();
    EXPECT_TRUE(tqtest::unsound(tqtest::checkModel(t.host)).empty())
        << tqtest::listed(tqtest::unsound(tqtest::checkModel(t.host)));
  }
}

}  // namespace
