// The two-sided beam to beam web (BBW2) and pinned beam to column (BCPin) connections never get bolts off the plates
// they bolt: Apply and OK refuse a line of bolts that would run past its cleat's length, its leg's width or its
// angle's length, and so does a dialog-less command meeting such a stored set, before it clears anything ("Incorrect
// data" and a line naming the line of bolts and the extent). A bolt exactly on the edge is on the plate; a line the
// generator does not build, or an edge it does not read, is not asked.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "hostsim/Model.h"
#include "tests/app/BBWSampleHost.h"
#include "tests/app/NewConnectionFields.h"
#include "tests/app/StoredSetCommand.h"

namespace {

using tqtest::TypeSampleHost;

constexpr const char* kLayoutBBW2 = "Tarnovell1.TarnovellBBW2";
constexpr const char* kLayoutPin = "Tarnovell1.TarnovellBCPin";

// ---- the stored set, met by a dialog-less command ----

using tqtest::StoredSetCase;
using tqtest::NewConnectionFieldsCase;

// The samples' stored connections: BBW2's 13 on MB, S1 and S2, BCPin's 8 on C1 and B7.
const tqtest::StoredConnection kStoredBBW2{"bbw2.json", kLayoutBBW2, 13, {"MB", "S1", "S2"}, {"MB3", "U1", "U2"},
                                          "btnApply"};
const tqtest::StoredConnection kStoredPin{"bcpin.json", kLayoutPin, 8, {"C1", "B7"}};

// Rows 30 then 70 and 70 on a cleat 200 long, the first edge 61 (or the last): the spacings carry the last bolt past
// the cleat's end.
constexpr const char* kFirstRows =
    "Holes/Bolts first slave beam, rows: Bolt spacing adding up to 140 puts a bolt with a hole";
constexpr const char* kMainLeftColumns = "Holes/Bolts main beam, left columns";
constexpr const char* kMainRightRows = "Holes/Bolts main beam, right rows";
constexpr const char* kPinRows =
    "Holes/Bolts, rows: Bolt spacing adding up to 160 puts a bolt with a hole (diameter 18) past the angle's edge: at "
    "most 150 in all";
constexpr const char* kPinRoot =
    "Holes/Bolts, columns: Edge distance 25 puts a hole (diameter 18) into the angle's root";

// BBW2's sample: four L 90x9 cleats 200 long, on each line of rows 30 from the edge then 70 and 70 (the last at 170),
// one column 50 from the leg's edge. Ids: 2-5 the cleats made (first left, first right, second left, second right),
// 16/20 the sections, 17/21 the lengths L1, 39 the first beam's column edge, 40/41/42 its rows' upper edge, spacing
// and lower edge, 54 the second beam's row spacing, 63 the main beam's left column edge, 69/71 its right rows' upper
// and lower edges, 86/87 bolted / welded to the main beam, 98 legs exchanged.
// BCPin's sample, once updated: angles L 100x10 240 long, rows 30 from the top then 80 and 80, the bolt 35 from the
// leg's heel (its flat begins 22 from the heel: an 18 hole needs 31 or more).
// Ids: 10 the angle length, 18 its section, 23 the bolt's edge across the leg, 24/25 the rows' edge and spacing.
INSTANTIATE_TEST_SUITE_P(
    Accessor, StoredSetCommand,
    ::testing::Values(
        StoredSetCase{"BBW2RowPastTheCleatsLength", &kStoredBBW2, {{40, com::Variant(61.0)}},
                      "Holes/Bolts first slave beam, rows: Bolt spacing adding up to 140 puts a bolt with a hole "
                      "(diameter 22) past the cleat's edge: at most 128 in all"},
        StoredSetCase{"BBW2RowsFitTheCleatAsNamed", &kStoredBBW2,
                      {{40, com::Variant(61.0)}, {41, com::Variant("70 58")}}, nullptr},
        StoredSetCase{"BBW2CleatShorterThanTheRows", &kStoredBBW2, {{21, com::Variant(160.0)}},
                      "Holes/Bolts second slave beam, rows: Bolt spacing adding up to 140 puts a bolt with a hole "
                      "(diameter 22) past the cleat's edge: at most 119 in all"},
        StoredSetCase{"BBW2RowSpacingsPushTheLastRowOff", &kStoredBBW2, {{54, com::Variant("70 101")}},
                      "Holes/Bolts second slave beam, rows: Bolt spacing adding up to 171 puts a bolt with a hole "
                      "(diameter 22) past the cleat's edge: at most 159 in all"},
        // Each secondary beam's columns, past its leg, are refused naming the edge and the most that keeps the hole
        // on the leg; that figure builds. The first beam's line is read from its last edge, the second's from its
        // first.
        StoredSetCase{"BBW2ColumnPastTheLeg", &kStoredBBW2, {{39, com::Variant(91.0)}},
                      "Holes/Bolts first slave beam, columns: Edge distance 91 puts a bolt with a hole (diameter 22) "
                      "past the leg's edge: at most 79"},
        StoredSetCase{"BBW2SecondColumnPastTheLeg", &kStoredBBW2, {{47, com::Variant(91.0)}},
                      "Holes/Bolts second slave beam, columns: Edge distance 91 puts a bolt with a hole (diameter 22) "
                      "past the leg's edge: at most 79"},
        StoredSetCase{"BBW2ColumnsAtTheMostNamed", &kStoredBBW2, {{39, com::Variant(79.0)}, {47, com::Variant(79.0)}},
                      nullptr},
        StoredSetCase{"BBW2MainColumnBeforeTheLegsEdge", &kStoredBBW2, {{63, com::Variant(-1.0)}},
                      kMainLeftColumns},
        // A group lays its rows from the cleat's upper end or from its lower end as the cleat stands: a line that
        // does not fill its cleat must hold from both, through both right cleats as through a mirrored group.
        StoredSetCase{"BBW2MainRightRowsFromTheLowerEdge", &kStoredBBW2, {{71, com::Variant(61.0)}},
                      kMainRightRows},
        StoredSetCase{"BBW2MainRightRowsFromTheUpperEdge", &kStoredBBW2, {{69, com::Variant(150.0)}},
                      kMainRightRows},
        StoredSetCase{"BBW2MirroredGroupFromTheLowerEdge", &kStoredBBW2,
                      {{2, com::Variant("False")}, {42, com::Variant(61.0)}}, kFirstRows},
        StoredSetCase{"BBW2MirroredGroupFromTheUpperEdge", &kStoredBBW2,
                      {{2, com::Variant("False")}, {40, com::Variant(150.0)}},
                      "Holes/Bolts first slave beam, rows: Edge distance 150 puts a bolt with a hole (diameter 22) "
                      "past the cleat's edge: at most 49"},
        // L 100x50x8: the 100 leg lies on the secondary beam, the 50 leg on the main beam; exchanged, the other way.
        // The main beam's columns 50 from the heel stand on the 50 leg's toe, their holes cut across it; 28 from the
        // heel fits, clear of the root too (the leg is flat from 17 on: thickness 8, root 9).
        StoredSetCase{"BBW2UnequalLegsAsRolled", &kStoredBBW2,
                      {{16, com::Variant("L 100x50x8")},
                       {20, com::Variant("L 100x50x8")},
                       {39, com::Variant(60.0)},
                       {63, com::Variant(22.0)},
                       {65, com::Variant(28.0)},
                       {72, com::Variant(28.0)},
                       {74, com::Variant(22.0)}},
                      nullptr},
        StoredSetCase{"BBW2UnequalLegsMainColumnsAtTheToe", &kStoredBBW2,
                      {{16, com::Variant("L 100x50x8")}, {20, com::Variant("L 100x50x8")}, {39, com::Variant(60.0)}},
                      "Holes/Bolts main beam, left columns: Edge distance 50 cuts a hole (diameter 22) across the "
                      "leg's edge: at most 39"},
        // The L 90x9's legs are flat from 20 from the heel on (thickness 9, root 11): a column's 22 hole nearer than 31
        // reaches into the root, beside the other leg. Each line is read from the edge at the cleats' heel: the first
        // beam's last, the second's first, the main beam's left line's last and its right line's first.
        StoredSetCase{"BBW2FirstColumnInTheAnglesRoot", &kStoredBBW2, {{39, com::Variant(30.0)}},
                      "Holes/Bolts first slave beam, columns: Edge distance 30 puts a hole (diameter 22) into the "
                      "angle's root, beside its other leg: at least 31"},
        StoredSetCase{"BBW2SecondColumnInTheAnglesRoot", &kStoredBBW2, {{47, com::Variant(30.0)}},
                      "Holes/Bolts second slave beam, columns: Edge distance 30 puts a hole (diameter 22) into the "
                      "angle's root, beside its other leg: at least 31"},
        StoredSetCase{"BBW2MainLeftColumnInTheAnglesRoot", &kStoredBBW2, {{65, com::Variant(30.0)}},
                      "Holes/Bolts main beam, left columns: Edge distance 30 puts a hole (diameter 22) into the "
                      "angle's root, beside its other leg: at least 31"},
        StoredSetCase{"BBW2MainRightColumnInTheAnglesRoot", &kStoredBBW2, {{72, com::Variant(30.0)}},
                      "Holes/Bolts main beam, right columns: Edge distance 30 puts a hole (diameter 22) into the "
                      "angle's root, beside its other leg: at least 31"},
        StoredSetCase{"BBW2ColumnsJustOnTheAnglesFlat", &kStoredBBW2,
                      {{39, com::Variant(31.0)}, {47, com::Variant(31.0)}, {65, com::Variant(31.0)},
                       {72, com::Variant(31.0)}},
                      nullptr},
        // An M30 (33 hole) across the L 90x9's leg: its hole clears the root from 36.5, its washer and nut, 57
        // across, the other leg only from 37.5 (its thickness 9 and the rim 28.5): nearer, the bolt is refused
        // naming the edge that clears them, which builds. The main beam's line and the second beam's, each from the
        // edge at the cleats' heel.
        StoredSetCase{"BBW2MainColumnWasherOnTheOtherLeg", &kStoredBBW2,
                      {{76, com::Variant(30.0)}, {62, com::Variant(33.0)}, {65, com::Variant(37.0)}},
                      "Holes/Bolts main beam, left columns: Edge distance 37 puts the washer and nut of a bolt "
                      "(diameter 30) onto the angle's other leg: at least 38"},
        StoredSetCase{"BBW2SecondColumnWasherOnTheOtherLeg", &kStoredBBW2,
                      {{58, com::Variant(30.0)}, {52, com::Variant(33.0)}, {47, com::Variant(37.0)}},
                      "Holes/Bolts second slave beam, columns: Edge distance 37 puts the washer and nut of a bolt "
                      "(diameter 30) onto the angle's other leg: at least 38"},
        StoredSetCase{"BBW2ColumnWashersBesideTheOtherLeg", &kStoredBBW2,
                      {{76, com::Variant(30.0)}, {62, com::Variant(33.0)}, {65, com::Variant(38.0)},
                       {58, com::Variant(30.0)}, {52, com::Variant(33.0)}, {47, com::Variant(38.0)}},
                      nullptr},
        // The main beam's columns pass through both beams' cleats: on the first's L 50x5 (flat from 12) 25 from the
        // heel clears its root, but not the second's L 90x9 beside the web's other face (flat from 20).
        StoredSetCase{"BBW2MainColumnInTheOtherBeamsRoot", &kStoredBBW2,
                      {{16, com::Variant("L 50x5")}, {39, com::Variant(25.0)}, {63, com::Variant(25.0)},
                       {65, com::Variant(25.0)}},
                      "Holes/Bolts main beam, left columns: Edge distance 25 puts a hole (diameter 22) into the "
                      "angle's root, beside its other leg: at least 31"},
        StoredSetCase{"BBW2ExchangedLegsPutTheNarrowLegOnTheSecondaryBeam", &kStoredBBW2,
                      {{16, com::Variant("L 100x50x8")},
                      {20, com::Variant("L 100x50x8")},
                      {98, com::Variant("True")},
                      {39, com::Variant(60.0)}},
                      "Holes/Bolts first slave beam, columns: Edge distance 60 puts a bolt with a hole (diameter 22) "
                      "past the leg's edge: at most 39"},
        // A plate bent into an angle: its rows lie across the plate's width.
        StoredSetCase{"BBW2BentPlateNarrowerThanTheRows", &kStoredBBW2,
                      {{16, com::Variant("FL 10x120")}, {20, com::Variant("FL 10x120")}},
                      "Holes/Bolts first slave beam, rows: Bolt spacing adding up to 140 puts a bolt with a hole "
                      "(diameter 22) past the cleat's edge: at most 79 in all"},
        // Bolts on the cleat's edges cut their holes (22) across them; a hole's radius in, they fit.
        StoredSetCase{"BBW2LastRowAndColumnExactlyOnTheEdges", &kStoredBBW2,
                      {{40, com::Variant(60.0)}, {39, com::Variant(90.0)}, {63, com::Variant(0.0)}},
                      "Holes/Bolts first slave beam, rows: Bolt spacing adding up to 140 cuts a hole (diameter 22) "
                      "across the cleat's edge: at most 129 in all"},
        StoredSetCase{"BBW2LastRowAndColumnHolesOnTheEdges", &kStoredBBW2,
                      {{40, com::Variant(49.0)}, {39, com::Variant(79.0)}, {63, com::Variant(11.0)}}, nullptr},
        // The main beam's rows run down from the first beam's cleat top through the second beam's cleat too, each
        // hole (22) wholly in both: the first cleats 100 higher leave the rows at 30, 100, 170 beside the second's
        // (the band both cover is 100 .. 200 down from the first's top; no edge lays 140 of spacings in it); 30
        // higher, the first row stands on the second cleat's end, its hole cut across it; 19 higher, a radius in,
        // every hole fits; the second cleats 31 higher lose the last row.
        StoredSetCase{"BBW2FirstCleatsHigherLeaveTheMainRowsOffTheSecondCleats", &kStoredBBW2,
                      {{8, com::Variant(100.0)}},
                      "Holes/Bolts main beam, left rows: Edge distance 30 puts a bolt with a hole (diameter 22) past "
                      "the edge of the second slave beam's cleat: at least 111, with Bolt spacing adding up to at most "
                      "78 in all (now 140); or move the cleats: Clip angles, Axis offset of the second slave beam: "
                      "allowed 81 .. 119; or choose \"Welded to main beam\" or \"Welded\""},
        StoredSetCase{"BBW2CleatLevelsCutAMainRowsHoleAcrossTheSecondCleat", &kStoredBBW2, {{8, com::Variant(30.0)}},
                      "Holes/Bolts main beam, left rows: Edge distance 30 cuts a hole (diameter 22) across the edge of "
                      "the second slave beam's cleat: at least 41; or move the cleats: Clip angles, Axis offset of the "
                      "second slave beam: allowed 11 .. 49"},
        StoredSetCase{"BBW2CleatLevelsTheMainRowsStillSpan", &kStoredBBW2, {{8, com::Variant(19.0)}}, nullptr},
        StoredSetCase{"BBW2SecondCleatsHigherLoseTheLastMainRow", &kStoredBBW2, {{13, com::Variant(31.0)}},
                      "Holes/Bolts main beam, left rows: Bolt spacing adding up to 140 puts a bolt with a hole "
                      "(diameter 22) past the edge of the second slave beam's cleat: at most 128 in all; or move the "
                      "cleats: Clip angles, Axis offset of the second slave beam: allowed -19 .. 19"},
        // Welded to the main beam, the first beam's cleats 100 higher put its rows (30, 100, 170 down from the
        // cleats' top at 200) over S1's web only from 60.7 down (its flanges' inner faces at ±139.3), said at the
        // display's whole millimetres, rounded inward, with the axis offsets that keep these rows on the web;
        // 69.3 higher the first row lies exactly on the upper flange's inner face, but the cleats above it run 30
        // into that flange: refused with the length that fits there; lowered 100 the last row falls below the web.
        StoredSetCase{"BBW2FirstCleatsRaisedLeaveTheRowsOffTheFirstBeamsWeb", &kStoredBBW2,
                      {{86, com::Variant("False")}, {87, com::Variant("True")}, {8, com::Variant(100.0)}},
                      "Holes/Bolts first slave beam, rows: Edge distance 30 puts a bolt past the edge of the first "
                      "slave beam's web: at least 61, with Bolt spacing adding up to at most 139 in all (now 140); or "
                      "move the cleats: Clip angles, Axis offset of the first slave beam: allowed -69 .. 69"},
        StoredSetCase{"BBW2FirstRowOnTheUpperFlangesInnerFaceCleatsInTheFlange", &kStoredBBW2,
                      {{86, com::Variant("False")}, {87, com::Variant("True")}, {8, com::Variant(69.3)}},
                      "Clip angles, Cleat length: the cleats run into the first slave beam's flanges; at most 140 "
                      "fits (value \"200\")"},
        StoredSetCase{"BBW2SecondCleatsLoweredLeaveTheRowsOffTheSecondBeamsWeb", &kStoredBBW2,
                      {{86, com::Variant("False")}, {87, com::Variant("True")}, {13, com::Variant(-100.0)}},
                      "Holes/Bolts second slave beam, rows: Bolt spacing adding up to 140 puts a bolt past the edge of "
                      "the second slave beam's web: at most 109 in all; or move the cleats: Clip angles, Axis offset "
                      "of the second slave beam: allowed -69 .. 69"},
        // Lowered 400 the cleats stand wholly below S2's web: no edge distance mends that, the axis offset does.
        StoredSetCase{"BBW2SecondCleatsFarBelowTheSecondBeamsWebNameTheAxisOffset", &kStoredBBW2,
                      {{86, com::Variant("False")}, {87, com::Variant("True")}, {13, com::Variant(-400.0)}},
                      "Holes/Bolts second slave beam, rows: the cleats reach 200 along the line, and the second "
                      "slave beam's web ends 160.7 before them: no Edge distance lays a bolt on it; move the cleats: "
                      "Clip angles, Axis offset of the second slave beam: allowed -69 .. 69"},
        // The second beam's cleats of a lighter section: the main beam's column, laid over the first beam's L 90x9
        // leg, passes through the second's L 50x5 too (the second beam's own column kept 25 from its heel); 39 from
        // the heel (both sides) its hole (22) reaches the toe, 50 cuts it across the toe, 60 misses the leg. Each
        // line is laid from its edge at the L 90x9's toe: 39 from the heel is 51 from there.
        StoredSetCase{"BBW2SecondCleatsLighterTakeTheMainColumnWithin", &kStoredBBW2,
                      {{20, com::Variant("L 50x5")},
                       {47, com::Variant(25.0)},
                       {63, com::Variant(51.0)},
                       {65, com::Variant(39.0)},
                       {72, com::Variant(39.0)},
                       {74, com::Variant(51.0)}},
                      nullptr},
        StoredSetCase{"BBW2SecondCleatsLighterCutTheMainColumnsHoleAtTheirEdge", &kStoredBBW2,
                      {{20, com::Variant("L 50x5")}, {47, com::Variant(25.0)}},
                      "Holes/Bolts main beam, left columns: Edge distance 50 cuts a hole (diameter 22) across the edge "
                      "of the second slave beam's cleat: at most 39; or choose \"Welded to main beam\" or "
                      "\"Welded\""},
        StoredSetCase{"BBW2SecondCleatsLighterLeaveTheMainColumnOff", &kStoredBBW2,
                      {{20, com::Variant("L 50x5")}, {47, com::Variant(25.0)}, {65, com::Variant(60.0)}},
                      "Holes/Bolts main beam, left columns: Edge distance 60 puts a bolt with a hole (diameter 22) "
                      "past the edge of the second slave beam's cleat: at most 39; or choose \"Welded to main beam\" "
                      "or \"Welded\""},
        StoredSetCase{"BBW2SecondCleatsLighterWeldedToTheMainBeam", &kStoredBBW2,
                      {{20, com::Variant("L 50x5")}, {47, com::Variant(25.0)}, {65, com::Variant(60.0)},
                       {86, com::Variant("False")}, {87, com::Variant("True")}},
                      nullptr},
        StoredSetCase{"BBW2MainLegWeldedIsNotAsked", &kStoredBBW2,
                      {{86, com::Variant("False")}, {87, com::Variant("True")}, {63, com::Variant(200.0)}},
                      nullptr},
        StoredSetCase{"BCPinRowPastTheAnglesLength", &kStoredPin, {{24, com::Variant(81.0)}}, kPinRows},
        StoredSetCase{"BCPinAngleShorterThanTheRows", &kStoredPin, {{10, com::Variant(189.0)}}, kPinRows},
        StoredSetCase{"BCPinRowAboveTheAngle", &kStoredPin, {{24, com::Variant(-1.0)}},
                      "Holes/Bolts, rows: Edge distance -1 puts a bolt with a hole (diameter 18) past the angle's edge: "
                      "at least 9"},
        StoredSetCase{"BCPinBoltPastTheLeg", &kStoredPin, {{23, com::Variant(101.0)}},
                      "Holes/Bolts, columns: Edge distance 101 puts a bolt with a hole (diameter 18) past the leg's "
                      "edge: at most 91"},
        // The last row and the bolt on the angle's edges cut their holes (18) across them; a radius in, they fit
        // (on an end plate wide enough to reach the bolt: 300 for the column, twice 91 and the hole).
        StoredSetCase{"BCPinExactlyOnTheEdges", &kStoredPin, {{24, com::Variant(80.0)}, {23, com::Variant(100.0)}},
                      "Holes/Bolts, rows: Bolt spacing adding up to 160 cuts a hole (diameter 18) across the angle's "
                      "edge: at most 151 in all"},
        StoredSetCase{"BCPinHolesOnTheEdges", &kStoredPin,
                      {{24, com::Variant(71.0)}, {23, com::Variant(91.0)}, {7, com::Variant(500.0)}}, nullptr},
        // The bolt passes the end plate (400 wide, centred between the angles' heels 300 apart) and a spacer too.
        StoredSetCase{"BCPinBoltPastTheEndPlate", &kStoredPin, {{23, com::Variant(42.0)}},
                      "Holes/Bolts, columns: Edge distance 42 cuts a hole (diameter 18) across the end plate's edge: "
                      "at most 41; or widen the end plate (Geometry, Width): at least 402"},
        StoredSetCase{"BCPinBoltPastTheSpacer", &kStoredPin, {{11, com::Variant("True")}, {13, com::Variant(380.0)}},
                      "Holes/Bolts, columns: Edge distance 35 cuts a hole (diameter 18) across the spacer's edge: at "
                      "most 31; or widen the spacer (Geometry, Width): at least 388"},
        StoredSetCase{"BCPinBoltOnTheSpacer", &kStoredPin, {{11, com::Variant("True")}, {13, com::Variant(388.0)}},
                      nullptr},
        // Beside the heel the leg is the other leg and the root: a hole reaching in is refused, one a radius out
        // of it built.
        StoredSetCase{"BCPinBoltInTheAnglesRoot", &kStoredPin, {{23, com::Variant(30.0)}},
                      "Holes/Bolts, columns: Edge distance 30 puts a hole (diameter 18) into the angle's root, beside "
                      "its other leg: at least 31"},
        StoredSetCase{"BCPinBoltJustOffTheAnglesRoot", &kStoredPin, {{23, com::Variant(31.0)}}, nullptr}),
    storedSetCaseName);

// ---- the dialog, at Apply ----

// A new BBW2 connection opens on the L 50x5, whose legs are flat from 12 from the heel on (thickness 5, root 7): one
// column a leg, 25 from the heel, its 18 hole on the flat. A column typed nearer the heel is refused, on whichever line
// it is typed, from the edge at the heel.
INSTANTIATE_TEST_SUITE_P(
    BBW2, NewConnectionFields,
    ::testing::Values(
        NewConnectionFieldsCase{"DefaultsBuild", &kStoredBBW2, {}, nullptr},
        NewConnectionFieldsCase{"FirstColumnTypedIntoTheAnglesRoot", &kStoredBBW2, {{"txtFirstColRight", "20"}},
                                "Holes/Bolts first slave beam, columns: Edge distance 20 puts a hole (diameter 18) "
                                "into the angle's root, beside its other leg: at least 21"},
        NewConnectionFieldsCase{"MainColumnTypedIntoTheAnglesRoot", &kStoredBBW2, {{"txtMainColLeftRC", "20"}},
                                "Holes/Bolts main beam, right columns: Edge distance 20 puts a hole (diameter 18) "
                                "into the angle's root, beside its other leg: at least 21"},
        NewConnectionFieldsCase{"MainColumnTypedOnTheFlat", &kStoredBBW2, {{"txtMainColRightLC", "21"}}, nullptr}),
    newConnectionFieldsCaseName);

// Generate, Copy and MCopy meet the same stored set: refused before anything is cleared or made.
TEST(AccessorStoredBoltLayoutCommands, GenerateCopyAndMCopyRefuseBoltsOffThePlate) {
  const StoredSetCase cases[] = {{"BBW2", &kStoredBBW2, {{40, com::Variant(61.0)}}, kFirstRows},
                                    {"BCPin", &kStoredPin, {{24, com::Variant(81.0)}}, kPinRows},
                                    {"BCPinRoot", &kStoredPin, {{23, com::Variant(25.0)}}, kPinRoot}};
  for (const StoredSetCase& c : cases) {
    const bool bbw2 = c.sample == &kStoredBBW2;
    for (const char* command : {"Generate", "Copy", "MCopy"}) {
      SCOPED_TRACE(std::string(c.name) + " " + command);
      TypeSampleHost t(tqtest::sampleScene(c.sample->scene), c.sample->type);
      tqtest::buildStoredThenStore(t, *c.sample, c.values);
      if (HasFatalFailure()) return;
      const std::string command_ = command;
      if (command_ == "Copy") {
        int32_t record = 0;
        const std::vector<int32_t> onto = bbw2 ? t.ids({"T1", "T2", "MB2"}) : t.ids({"C2", "B5"});
        if (!bbw2) {
          const hostsim::ConnectionRecord source = t.host.model().connection(t.stored);
          record = t.host.model().createConnection(source.name, source.typeKey, source.origin);
          t.host.model().editConnection(record).members = onto;
        }
        t.dialogless(t.stored, onto);
        t.host.command.copyId = record;
      } else if (command_ == "MCopy") {
        const std::vector<int32_t> target = bbw2 ? t.ids({"MB2", "T1", "T2"}) : t.ids({"C2", "B6"});
        t.host.command = {};
        t.host.command.connectionId = t.stored;
        t.host.command.copies = {{t.stored, target[0], target[1], {target.begin() + 2, target.end()}}};
      } else {
        t.dialogless(t.stored, t.ids(c.sample->members));
      }
      t.host.model().clearUndoHistory();
      const std::string before = t.dump();
      t.run(command);
      EXPECT_NE(t.transcript().find(c.refusal), std::string::npos) << t.transcript();
      EXPECT_TRUE(t.dump() == before) << "the model changed";
      EXPECT_EQ(t.host.model().undoDepth(), 0);
    }
  }
}

// ---- the dialog, at Apply and OK ----

struct LayoutFieldCase {
  const char* name;
  const char* type;
  std::vector<std::pair<const char*, std::string>> fields;  // typed in this order; "click" clicks the control
  const char* refusal;                                       // nullptr: Apply builds
};
void PrintTo(const LayoutFieldCase& c, std::ostream* os) { *os << c.name; }

// A new connection through the dialog: BBW2 on MB3, U1, U2 with L 90x9 cleats 200 long; BCPin on C1 and B4 with
// L 100x10 angles.
void openLayoutDialog(TypeSampleHost& t, const char* type) {
  if (std::string(type) == kLayoutBBW2) {
    for (const char* m : {"MB3", "U1", "U2"}) t.host.queuePick(t.id(m));
    t.arun("Create");
    t.uiAction(forms::act::choose("cboFirstProfileType", "L 90x9"));
    t.uiAction(forms::act::choose("cboSecondProfileType", "L 90x9"));
    t.setText("txtFirstL1", "200");
    t.setText("txtSecondL1", "200");
  } else {
    for (const char* m : {"C1", "B4"}) t.host.queuePick(t.id(m));
    t.arun("Create");
    t.uiAction(forms::act::choose("cboAngleSec", "L 100x10"));
    t.setText("txtAngleLenght", "240");
  }
}

class AccessorFieldBoltLayout : public ::testing::TestWithParam<LayoutFieldCase> {};

TEST_P(AccessorFieldBoltLayout, ApplyRefusesBoltsOffThePlateAndTheDialogStays) {
  const LayoutFieldCase& c = GetParam();
  const bool bbw2 = std::string(c.type) == kLayoutBBW2;
  TypeSampleHost t(tqtest::sampleScene(bbw2 ? "bbw2.json" : "bcpin.json"), c.type);
  const std::string before = t.dump();
  openLayoutDialog(t, c.type);
  ASSERT_TRUE(t.dialogOpen()) << t.transcript();
  t.fill(c.fields);
  t.click(bbw2 ? "btnApply" : "BtnApply");  // the two dialogs name their Apply button either way
  EXPECT_TRUE(t.dialogOpen());
  if (c.refusal) {
    EXPECT_EQ(tqtest::occurrences(t.transcript(), "Incorrect data"), 1u) << t.transcript();
    EXPECT_NE(t.transcript().find(c.refusal), std::string::npos) << t.transcript();
    EXPECT_TRUE(t.dump() == before) << "the model changed";
  } else {
    EXPECT_FALSE(t.saysIncorrectData()) << t.transcript();
    EXPECT_TRUE(t.dump() != before) << "nothing was built";
  }
  t.closeDialog();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AccessorFieldBoltLayout,
    ::testing::Values(
        LayoutFieldCase{"BBW2RowPastTheCleatsLength", kLayoutBBW2,
                      {{"txtFirstRowMiddle", "70 70"}, {"txtFirstRowUp", "61"}},
                      "Holes/Bolts first slave beam, rows: Bolt spacing adding up to 140 puts a bolt with a hole "
                      "(diameter 18) past the cleat's edge: at most 130 in all"},
        LayoutFieldCase{"BBW2RowSpacingsLongerThanTheCleat", kLayoutBBW2, {{"txtSecondRowMiddle", "100 101"}},
                      "Holes/Bolts second slave beam, rows: Bolt spacing adding up to 201 puts a bolt with a hole "
                      "(diameter 18) past the cleat's edge: at most 182 in all, with Edge distance 9"},
        // The edge at the leg's toe typed 91 leaves -41 for the edge at the heel: the words name the edge typed.
        LayoutFieldCase{"BBW2MainColumnPastTheLeg", kLayoutBBW2, {{"txtMainColRightRC", "91"}},
                      "Holes/Bolts main beam, right columns: Edge distance 91 puts a bolt with a hole (diameter 18) "
                      "past the leg's edge: at most 81"},
        // Rows exactly from edge to edge cut the end holes (18) across the cleat; a radius in, they fit.
        LayoutFieldCase{"BBW2RowsExactlyFromEdgeToEdge", kLayoutBBW2,
                      {{"txtFirstRowMiddle", "70 70"}, {"txtFirstRowUp", "60"}},
                      "Holes/Bolts first slave beam, rows: Bolt spacing adding up to 140 cuts a hole (diameter 18) "
                      "across the cleat's edge: at most 131 in all"},
        LayoutFieldCase{"BBW2RowHolesFromEdgeToEdge", kLayoutBBW2,
                      {{"txtFirstRowMiddle", "70 70"}, {"txtFirstRowUp", "51"}}, nullptr},
        LayoutFieldCase{"BBW2FirstCleatsRaisedOffTheSecondCleats", kLayoutBBW2, {{"txtFirstAxisOffset", "100"}},
                      "Holes/Bolts main beam, left rows: Edge distance 70 puts a bolt with a hole (diameter 18) past "
                      "the edge of the second slave beam's cleat: at least 109; or move the cleats: Clip angles, Axis "
                      "offset of the second slave beam: allowed 39 .. 161"},
        // Welded to the main beam, three rows (40 from the top, then 60 and 60) on the first beam's cleats raised
        // 100, their top 200 above the beams' axes: the rows must keep to U1's web, 60.7 .. 339.3 down from there, of
        // which the cleat holds 61 .. 200; the cleats at -79.3 .. 79.3 would hold these rows on it.
        LayoutFieldCase{"BBW2FirstCleatsRaisedOffTheirBeamsWeb", kLayoutBBW2,
                      {{"txtRowFirst", "3"}, {"optWeldMain", "click"}, {"txtFirstAxisOffset", "100"}},
                      "Holes/Bolts first slave beam, rows: Edge distance 40 puts a bolt past the edge of the first "
                      "slave beam's web: at least 61; or move the cleats: Clip angles, Axis offset of the first slave "
                      "beam: allowed -79 .. 79"},
        LayoutFieldCase{"BBW2MainColumnOffAWeldedLeg", kLayoutBBW2,
                      {{"optWeldMain", "click"}, {"txtMainColRightRC", "91"}}, nullptr},
        LayoutFieldCase{"BCPinRowPastTheAnglesLength", kLayoutPin, {{"txtRowMidle", "80 80"}, {"txtRowUp", "81"}},
                      kPinRows},
        LayoutFieldCase{"BCPinBoltPastTheLeg", kLayoutPin, {{"txtColRight", "101"}},
                      "Holes/Bolts, columns: Edge distance 101 puts a bolt with a hole (diameter 18) past the leg's "
                      "edge: at most 91"},
        // The last row and the bolt 1 short of the angle's edges cut their holes (18) across them; a radius short,
        // they fit.
        LayoutFieldCase{"BCPinRowsJustWithinTheAngle", kLayoutPin,
                      {{"txtRowMidle", "80 80"}, {"txtRowUp", "79"}, {"txtColRight", "99"}},
                      "Holes/Bolts, rows: Bolt spacing adding up to 160 cuts a hole (diameter 18) across the angle's "
                      "edge: at most 152 in all"},
        LayoutFieldCase{"BCPinRowHolesWithinTheAngle", kLayoutPin,
                      {{"txtRowMidle", "80 80"},
                       {"txtRowUp", "71"},
                       {"txtColRight", "91"},
                       {"txtEndPlateWidth", "500"}},
                      nullptr},
        // The end plate (400 wide by default beside the 300 column) holds the bolt 41 from the heel, no more.
        LayoutFieldCase{"BCPinBoltPastTheEndPlate", kLayoutPin, {{"txtColRight", "45"}},
                      "Holes/Bolts, columns: Edge distance 45 cuts a hole (diameter 18) across the end plate's edge: "
                      "at most 41; or widen the end plate (Geometry, Width): at least 408"},
        LayoutFieldCase{"BCPinBoltOnTheWidenedEndPlate", kLayoutPin,
                      {{"txtColRight", "45"}, {"txtEndPlateWidth", "408"}}, nullptr},
        // The L 100x10's flat begins 22 from the heel: a typed line whose hole reaches into the root is refused.
        LayoutFieldCase{"BCPinBoltTypedIntoTheAnglesRoot", kLayoutPin, {{"txtColRight", "30"}},
                      "Holes/Bolts, columns: Edge distance 30 puts a hole (diameter 18) into the angle's root, beside "
                      "its other leg: at least 31"},
        LayoutFieldCase{"BCPinBoltTypedJustOffTheAnglesRoot", kLayoutPin, {{"txtColRight", "31"}}, nullptr}),
    [](const ::testing::TestParamInfo<LayoutFieldCase>& info) { return std::string(info.param.name); });

// OK refuses the same and builds nothing: the dialog stays open with the user's values, for the refusal is its own
// check's, and a later Close ends the command with the model as it was.
TEST(AccessorFieldBoltLayoutOk, OkRefusesAndKeepsTheDialog) {
  const LayoutFieldCase cases[] = {
      {"BBW2", kLayoutBBW2, {{"txtFirstRowMiddle", "70 70"}, {"txtFirstRowUp", "61"}}, kFirstRows},
      {"BCPin", kLayoutPin, {{"txtRowMidle", "80 80"}, {"txtRowUp", "81"}}, kPinRows}};
  for (const LayoutFieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    const bool bbw2 = std::string(c.type) == kLayoutBBW2;
    TypeSampleHost t(tqtest::sampleScene(bbw2 ? "bbw2.json" : "bcpin.json"), c.type);
    const std::string before = t.dump();
    openLayoutDialog(t, c.type);
    for (const auto& [control, text] : c.fields) t.setText(control, text);
    t.click("btnOK");
    EXPECT_NE(t.transcript().find(c.refusal), std::string::npos) << t.transcript();
    ASSERT_TRUE(t.dialogOpen());
    for (const auto& [control, text] : c.fields) EXPECT_EQ(t.shownText(control), text);
    t.click("btnClose");
    EXPECT_FALSE(t.dialogOpen());
    EXPECT_EQ(t.host.model().undoDepth(), 0);
    EXPECT_TRUE(t.dump() == before) << "the model changed";
  }
}

}  // namespace
