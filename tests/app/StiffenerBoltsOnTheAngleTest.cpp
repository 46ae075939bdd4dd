// The stiffener connections never get bolts off their angle or stiffener: Apply and OK refuse a layout whose bolts
// would run past the angle's length, a leg's width or the stiffener's rows and width, and so do Update, Copy and
// multiple copy of such a stored set, before anything is cleared, with "Incorrect data" and a line naming the bolts
// and the extent; a bolt exactly on the edge is on the plate, and bolts the site option does not build are not
// judged.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hostsim/Model.h"
#include "tests/app/BBWSampleHost.h"
#include "tests/app/NewConnectionFields.h"
#include "tests/app/StoredSetCommand.h"

namespace {

using tqtest::NewConnectionFieldsCase;
using tqtest::StoredSetCase;
using tqtest::TypeSampleHost;

// A type's sample: its stored connection 6 (an L 80x8 200 long for the horizontal angle, an L 50x5 100 long for
// the vertical one, an L 50x5 200 long for the flange angle, two L 80x8 288 long for the top and seat angles), the
// members it stands on, and the pair a new connection is made on.
const tqtest::StoredConnection kAngleHor{
    "stif_ang_hor.json", "Quistorben1.ConStifAngHor", 6, {"MB", "S1"}, {"MB", "S4"}};
const tqtest::StoredConnection kAngleVert{
    "stif_ang_vert.json", "Quistorben1.ConStifAngVert", 6, {"MB", "S1"}, {"MB", "S4"}};
const tqtest::StoredConnection kAngleFlan{
    "stif_ang_flan.json", "Quistorben1.ConStifAngFlan", 6, {"MB", "S1"}, {"MB", "S4"}};
const tqtest::StoredConnection kAngleBFCF{
    "stif_ang_bfcf.json", "Quistorben1.ConStifAngBFCF", 7, {"C1", "B1"}, {"C2", "T1"}};
const tqtest::StoredConnection kAngleCleBBW{
    "stifclebbw.json", "Quistorben1.QuistorbenBBW", 10, {"M1", "B1"}, {"M4", "B5"}};

// ---- the stored set, met by a dialog-less command ----

constexpr const char* kHorAlong = "Bolts along the angle: ";
// The secondary beam (IPE 300 on the IPE 400) ends 90 + 9 + 4 = 103 from the main web's middle, the angle starts
// 4.3 + 10 from it: the web begins 88.7 along the angle, and an 18 hole lies in it from 97.7 on (in a 200 angle up
// to 191).
constexpr const char* kHorWeb = "the edge of the angle where it laps the secondary web: at least 98";
constexpr const char* kVertRows = "Bolt rows along the angle: ";

// The horizontal angle (ids: 6 welded to the stiffener, 7 bolted, 11 length, 20 first bolt's distance from the end,
// 23 the row's distance from the upper edge, 24 spacings) is bolted in the sample: the bolt through the stiffener
// at 30, those through the web at 30 + 70 = 100 and 170, the web beginning at 88.7. The vertical angle (4 welded, 5 bolted, 9 length, 21 the column's distance from the toe, 23 first row, 24 row spacings): rows at 25 and 75. The
// flange angle (8 web bolts' first distance, 9 their spacings, 11 their row on the web leg, 19 the flange bolt's
// distance, 20 its row on the flange leg): web bolts at 29 and 86, the flange bolt at 38. The top and seat angles on
// the HEB 300 column (4 angle gap 36, 6 length, 7 beam gap 20, 8 and 9 the column bolt across its leg and from the
// angle's end, 13 the beam bolts' first distance from the beam's end, 14 their spacings, 16 their distance across
// their leg, 24 bolted, 25 welded to the column): beam bolts at 144 - 36 + 20 + 25 = 153 and 233 (the outstand 144.5
// as the chain counts it). The stiffener with a bolted cleat, its stored connection 10 (4 welded, 5 bolted, 7 width
// 100, 17 the column's edge distance, 18 the first row's distance from the top of the rows' height, 19 row
// spacings): rows at 50 and 190 of about 300.
INSTANTIATE_TEST_SUITE_P(
    Stiffener, StoredSetCommand,
    ::testing::Values(
        StoredSetCase{"HorLastBoltPastTheAngle", &kAngleHor, {{24, com::Variant("70 101")}},
                      "Bolts along the angle: Bolt spacing after the first adding up to 101 puts a bolt with a hole "
                      "(diameter 18) past the angle's edge: at most 91 in all"},
        StoredSetCase{"HorAngleShorterThanTheBolts", &kAngleHor, {{11, com::Variant(160.0)}}, kHorAlong},
        StoredSetCase{"HorRowBelowTheAngle", &kAngleHor, {{23, com::Variant(81.0)}},
                      "Bolt row across the angle: Edge distance 81 puts a bolt with a hole (diameter 18) past the "
                      "angle's edge: at most 71"},
        StoredSetCase{"HorSingleBoltBeforeTheEnd", &kAngleHor, {{20, com::Variant(-1.0)}}, kHorAlong},
        // A bolt on the angle's end would cut its hole across it.
        StoredSetCase{"HorLastBoltOnTheAngleEnd", &kAngleHor, {{24, com::Variant("70 100")}}, kHorAlong},
        StoredSetCase{"HorLastHoleWithinTheAngleEnd", &kAngleHor, {{24, com::Variant("70 91")}}, nullptr},
        // Welded to the stiffener there is no bolt at the edge distance itself: the web bolts start one spacing on.
        StoredSetCase{"HorEdgeBeforeTheEndWithoutTheSingleBolt",
                      &kAngleHor,
                      {{6, com::Variant("True")},
                       {7, com::Variant("False")},
                       {20, com::Variant(-1.0)},
                       {24, com::Variant("100 70")}},
                      nullptr},
        // A count of one (an empty list, as the dialog stores it) is usable, bolted or welded to the stiffener;
        // welded to the stiffener it is the one web bolt at the edge distance itself.
        StoredSetCase{"HorOneBoltBolted", &kAngleHor, {{20, com::Variant(100.0)}, {24, com::Variant("")}}, nullptr},
        StoredSetCase{"HorOneWebBolt",
                      &kAngleHor,
                      {{6, com::Variant("True")},
                       {7, com::Variant("False")},
                       {20, com::Variant(100.0)},
                       {24, com::Variant("")}},
                      nullptr},
        // The web bolts hold the angle to the secondary web: one before the beam's fitted end holds nothing, one on
        // it cuts its hole across the end, one its hole's radius past it holds; a count of one at the edge distance,
        // 30 along, stands before it.
        // Bolted to the stiffener too, the web bolts start an edge and a spacing in: both fields are named.
        StoredSetCase{"HorWebBoltBeforeTheSecondaryBeam", &kAngleHor, {{24, com::Variant("40 70")}},
                      "Bolts through the secondary web: Edge distance and first Bolt spacing adding up to 70 puts a "
                      "bolt with a hole (diameter 18) past the edge of the angle where it laps the secondary web: at "
                      "least 98"},
        StoredSetCase{"HorWebBoltOnTheSecondaryBeamsEnd", &kAngleHor, {{20, com::Variant(18.7)}}, kHorWeb},
        StoredSetCase{"HorWebHoleClearOfTheSecondaryBeamsEnd", &kAngleHor, {{20, com::Variant(27.7)}}, nullptr},
        StoredSetCase{"HorOneWebBoltBeforeTheSecondaryBeam",
                      &kAngleHor,
                      {{6, com::Variant("True")}, {7, com::Variant("False")}, {24, com::Variant("")}},
                      kHorWeb},
        StoredSetCase{"HorOneWebBoltBeforeTheEnd",
                      &kAngleHor,
                      {{6, com::Variant("True")},
                      {7, com::Variant("False")},
                      {20, com::Variant(-1.0)},
                      {24, com::Variant("")}},
                      kHorAlong},
        // The angle 95 from the main web's face starts past the 90 wide stiffener: the bolt through it holds nothing.
        // Its hole lies on both up to a gap of 90 - 18.
        StoredSetCase{"HorAngleOffTheStiffener", &kAngleHor, {{17, com::Variant(95.0)}},
                      "Stiffener, Gap of the angle: allowed 0 .. 72 to lay the angle on the stiffener with the hole "
                      "of its bolt on both (value \"95\")"},
        StoredSetCase{"HorAngleLapsTheStiffenerByLessThanAHole", &kAngleHor, {{17, com::Variant(73.0)}},
                      "Stiffener, Gap of the angle: allowed 0 .. 72"},
        StoredSetCase{"HorAngleLapsTheStiffenerByAHole", &kAngleHor, {{17, com::Variant(72.0)}}, nullptr},
        // The row stands from the heel at the angle's top, where the L 80x8 is flat from 18 (thickness 8, root 10):
        // an 18 hole reaching in is refused, on a left angle and a right one alike; one a radius out of it built.
        StoredSetCase{"HorRowInTheAnglesRoot", &kAngleHor, {{23, com::Variant(26.0)}},
                      "Bolt row across the angle: Edge distance 26 puts a hole (diameter 18) into the angle's root, "
                      "beside its other leg: at least 27"},
        StoredSetCase{"HorRowInTheRightAnglesRoot", &kAngleHor,
                      {{4, com::Variant("False")}, {5, com::Variant("True")}, {23, com::Variant(9.0)}},
                      "Bolt row across the angle: Edge distance 9 puts a hole (diameter 18) into the angle's root"},
        StoredSetCase{"HorRowJustOffTheAnglesRoot", &kAngleHor, {{23, com::Variant(27.0)}}, nullptr},
        StoredSetCase{"VertRowsPastTheAngle", &kAngleVert, {{24, com::Variant("50 26")}},
                      "Bolt rows along the angle: Bolt spacing adding up to 76 puts a bolt with a hole (diameter 18) "
                      "past the angle's edge: at most 66 in all"},
        StoredSetCase{"VertFirstRowAboveTheAngle", &kAngleVert, {{23, com::Variant(-1.0)}}, kVertRows},
        StoredSetCase{"VertColumnPastTheLeg", &kAngleVert, {{21, com::Variant(51.0)}},
                      "Bolt column across the leg: Edge distance 51 puts a hole (diameter 18) into the angle's root, "
                      "beside its other leg: at most 29"},
        // A row on the angle's end would cut its hole across it; one its hole's radius inside holds, a hole (18) past
        // the row before it: 16 past, their holes cut into each other.
        StoredSetCase{"VertLastRowOnTheAngleEnd", &kAngleVert, {{24, com::Variant("50 25")}}, kVertRows},
        StoredSetCase{"VertLastHoleWithinTheAngleEnd", &kAngleVert, {{24, com::Variant("48 18")}}, nullptr},
        StoredSetCase{"VertLastHoleIntoTheRowBefore", &kAngleVert, {{24, com::Variant("50 16")}},
                      "Bolt rows along the angle: Bolt spacing 16 puts two holes (diameter 18) into each other: at "
                      "least 18"},
        // The angle's heel at the beam's end 103 from the main web's middle, its leg on the stiffener (4.3 .. 94.3)
        // reaching to 53: the column stands on the leg and off the stiffener beyond 41.3 from the toe, its 18 hole
        // on both up to 32.3; an L 100x10 on the gap 0 would reach through the main web. The root beside the heel
        // (the L 50x5 flat from 12) bounds it first: 29 from the toe, the edge named.
        StoredSetCase{"VertColumnOffTheStiffener", &kAngleVert, {{21, com::Variant(45.0)}},
                      "Bolt column across the leg: Edge distance 45 puts a hole (diameter 18) into the angle's root, "
                      "beside its other leg: at most 29"},
        // Measured from the toe, the column on the L 50x5 (flat from 12 from the heel) keeps its 18 hole off the
        // root up to 29 from the toe, though the stiffener would take it up to 32.
        StoredSetCase{"VertColumnInTheAnglesRoot", &kAngleVert, {{21, com::Variant(30.0)}},
                      "Bolt column across the leg: Edge distance 30 puts a hole (diameter 18) into the angle's root, "
                      "beside its other leg: at most 29"},
        StoredSetCase{"VertColumnJustOffTheAnglesRoot", &kAngleVert, {{21, com::Variant(29.0)}}, nullptr},
        StoredSetCase{"VertLegIntoTheMainWeb", &kAngleVert,
                      {{10, com::Variant("L 100x10")}, {14, com::Variant(0.0)}},
                      "Stiffener, Gap: allowed 11 .. 100 to lay the stiffener and the angle on it between the main "
                      "beam's web and the secondary beam's end (value \"0\")"},
        StoredSetCase{"VertRowsOffAWeldedAngle",
                      &kAngleVert,
                      {{4, com::Variant("True")}, {5, com::Variant("False")}, {24, com::Variant("50 26")}},
                      nullptr},
        StoredSetCase{"FlanWebBoltsPastTheAngle", &kAngleFlan, {{9, com::Variant("57 115")}},
                      "Web bolts along the angle: Bolt spacing adding up to 172 puts a bolt with a hole (diameter 18) "
                      "past the angle's edge: at most 162 in all"},
        StoredSetCase{"FlanWebRowOffTheLeg", &kAngleFlan, {{11, com::Variant(-1.0)}},
                      "Web bolt row across the leg"},
        StoredSetCase{"FlanFlangeBoltPastTheAngle", &kAngleFlan, {{19, com::Variant(201.0)}},
                      "Flange bolt along the angle"},
        StoredSetCase{"FlanFlangeBoltOffTheLeg", &kAngleFlan, {{20, com::Variant(51.0)}},
                      "Flange bolt across the leg: Edge distance 51 puts a bolt with a hole (diameter 18) past the "
                      "leg's edge: at most 41"},
        // A bolt on the angle's end or a leg's edge would cut its 18 hole across it; one its radius inside holds.
        StoredSetCase{"FlanWebBoltOnTheAngleEnd", &kAngleFlan, {{9, com::Variant("171")}}, "Web bolts along the angle"},
        StoredSetCase{"FlanWebRowOnTheLegEdge", &kAngleFlan, {{11, com::Variant(50.0)}}, "Web bolt row across the leg"},
        StoredSetCase{"FlanFlangeBoltOnTheLegEdge", &kAngleFlan, {{20, com::Variant(0.0)}},
                      "Flange bolt across the leg"},
        // The web bolts count from the secondary's end, 84.7 along the angle: 115.3 of it beyond, 29 + 77 + 9.
        StoredSetCase{"FlanHolesWithinTheEdges",
                      &kAngleFlan,
                      {{9, com::Variant("77")}, {11, com::Variant(41.0)}, {20, com::Variant(41.0)}},
                      nullptr},
        // Across each leg the bolts stand from the heel, where the L 50x5 is flat from 12 (thickness 5, root 7): an
        // 18 hole reaching in is refused, one a radius out of it built.
        StoredSetCase{"FlanWebRowInTheAnglesRoot", &kAngleFlan, {{11, com::Variant(20.0)}},
                      "Web bolt row across the leg: Edge distance 20 puts a hole (diameter 18) into the angle's root, "
                      "beside its other leg: at least 21"},
        StoredSetCase{"FlanFlangeBoltInTheAnglesRoot", &kAngleFlan, {{20, com::Variant(9.0)}},
                      "Flange bolt across the leg: Edge distance 9 puts a hole (diameter 18) into the angle's root, "
                      "beside its other leg: at least 21"},
        StoredSetCase{"FlanBoltsJustOffTheAnglesRoot",
                      &kAngleFlan,
                      {{11, com::Variant(21.0)}, {20, com::Variant(21.0)}},
                      nullptr},
        StoredSetCase{"FlanWebBoltsPastTheAngleBeyondTheBeamsEnd", &kAngleFlan, {{9, com::Variant("78")}},
                      "Web bolts along the angle: Bolt spacing adding up to 78 cuts a hole (diameter 18) across the "
                      "edge of the secondary beam's web beyond its end, on the angle: at most 77 in all"},
        StoredSetCase{"BFCFColumnBoltPastTheAngle", &kAngleBFCF, {{9, com::Variant(289.0)}},
                      "Column bolt along the angle: Edge distance 289 puts a bolt with a hole (diameter 18) past the "
                      "angle's edge: at most 279"},
        StoredSetCase{"BFCFColumnBoltOffTheLeg", &kAngleBFCF, {{8, com::Variant(81.0)}},
                      "Column bolt across the leg: Edge distance 81 puts a bolt with a hole (diameter 18) past the "
                      "leg's edge: at most 71"},
        StoredSetCase{"BFCFColumnBoltAtTheMostNamed", &kAngleBFCF, {{8, com::Variant(71.0)}}, nullptr},
        StoredSetCase{"BFCFBeamBoltsPastTheAngle", &kAngleBFCF, {{14, com::Variant("80 56")}},
                      "Beam bolts along the angle"},
        StoredSetCase{"BFCFBeamBoltsOffTheLeg", &kAngleBFCF, {{16, com::Variant(-1.0)}},
                      "Beam bolts across the leg"},
        // A bolt on the angle's end has half its hole off the angle: the last hole keeps a radius inside it.
        StoredSetCase{"BFCFLastBeamBoltOnTheAngleEnd", &kAngleBFCF, {{14, com::Variant("80 55")}},
                      "Beam bolts along the angle: Bolt spacing adding up to 135 cuts a hole (diameter 18) across the "
                      "angle's edge: at most 126 in all"},
        // The L 80x8's legs are flat from 18 from the heel on (thickness 8, root 10): a bolt's 18 hole nearer than 27
        // reaches into the root, beside the other leg.
        StoredSetCase{"BFCFColumnBoltInTheAnglesRoot", &kAngleBFCF, {{8, com::Variant(26.0)}},
                      "Column bolt across the leg: Edge distance 26 puts a hole (diameter 18) into the angle's root, "
                      "beside its other leg: at least 27"},
        StoredSetCase{"BFCFBeamBoltsInTheAnglesRoot", &kAngleBFCF, {{16, com::Variant(26.0)}},
                      "Beam bolts across the leg: Edge distance 26 puts a hole (diameter 18) into the angle's root, "
                      "beside its other leg: at least 27"},
        StoredSetCase{"BFCFBoltsJustOnTheAnglesFlat", &kAngleBFCF, {{8, com::Variant(27.0)}, {16, com::Variant(27.0)}},
                      nullptr},
        StoredSetCase{"BFCFColumnBoltOffAWeldedLeg",
                      &kAngleBFCF,
                      {{24, com::Variant("False")}, {25, com::Variant("True")}, {9, com::Variant(289.0)}},
                      nullptr},
        StoredSetCase{"CleBBWRowsPastTheStiffener", &kAngleCleBBW, {{19, com::Variant("140 500")}},
                      "Bolt rows: Bolt spacing adding up to 640 puts a bolt with a hole (diameter 18) past the edge of "
                      "the secondary beam's web: at most 218 in all"},
        StoredSetCase{"CleBBWFirstRowAboveTheRows", &kAngleCleBBW, {{18, com::Variant(-1.0)}}, "Bolt rows"},
        StoredSetCase{"CleBBWColumnPastTheWidth", &kAngleCleBBW, {{17, com::Variant(101.0)}},
                      "Bolt column: Edge distance 101 puts a bolt past the stiffener's edge: at most 100"},
        // A column on the stiffener's edge stands past the secondary web's end (Gap 3, 10, in front of the main
        // web): its holes are kept in the web, a hole's radius inside its end.
        StoredSetCase{"CleBBWColumnOnTheEdge", &kAngleCleBBW, {{17, com::Variant(100.0)}},
                      "Bolt column: Edge distance 100 puts a bolt with a hole (diameter 18) past the edge of the "
                      "secondary beam's web: at most 81"},
        StoredSetCase{"CleBBWColumnAtTheWebsEnd", &kAngleCleBBW, {{17, com::Variant(81.0)}}, nullptr},
        StoredSetCase{"CleBBWRowsOffAWeldedStiffener",
                      &kAngleCleBBW,
                      {{4, com::Variant("True")}, {5, com::Variant("False")}, {19, com::Variant("140 500")}},
                      nullptr},
        // Copy and multiple copy meet the same stored set: refused before the copy is made, the command failing with
        // "Incorrect data".
        StoredSetCase{"HorCopyRefusesTheLastBoltPastTheAngle", &kAngleHor, {{24, com::Variant("70 101")}}, kHorAlong,
                      "Copy", {"MB", "S2"}, false},
        StoredSetCase{"HorMultipleCopyRefusesTheLastBoltPastTheAngle", &kAngleHor, {{24, com::Variant("70 101")}},
                      kHorAlong, "MCopy", {"MB", "S2"}, false},
        StoredSetCase{"HorCopyRefusesAWebBoltBeforeTheSecondaryBeam", &kAngleHor, {{24, com::Variant("40 70")}},
                      kHorWeb, "Copy", {"MB", "S2"}, false}),
    storedSetCaseName);

// ---- the dialog, at Apply and OK ----

// A new connection opens on the dialog's defaults, which lay every bolt on the angle. The horizontal angle is
// proposed 180 long on the sample's beams, whose secondary web starts 88.7 along it; one 100 long reaches 11.3 over
// the web, less than a web bolt's 18 hole whatever the spacing: refused naming the length that laps it by one.
INSTANTIATE_TEST_SUITE_P(
    Stiffener, NewConnectionFields,
    ::testing::Values(
        NewConnectionFieldsCase{"HorFirstBoltPastTheAngle", &kAngleHor,
                                {{"optBolted", "click"}, {"txtColEdgeL", "500"}},
                                kHorAlong},
        NewConnectionFieldsCase{"HorRowBelowTheAngle", &kAngleHor, {{"txtRowEdgeT", "200"}},
                                "Bolt row across the angle"},
        // The proposed angle laps the secondary web as far as the stiffener: its default bolts stand on both.
        NewConnectionFieldsCase{"HorDefaults", &kAngleHor, {{"optBolted", "click"}}, nullptr},
        NewConnectionFieldsCase{"HorDefaultsOnAShortAngle", &kAngleHor, {{"optBolted", "click"}, {"txtLenAng", "100"}, {"txtDistColumns", "50"}},
                                "Stiffener, Length: allowed 107 .. 32767 to lap the secondary web by the hole of a "
                                "bolt, or at this length a Gap of the angle of 17 .. 72 (value \"100\")"},
        NewConnectionFieldsCase{"HorDefaultsOnALongerAngle", &kAngleHor,
                                {{"optBolted", "click"}, {"txtLenAng", "300"}}, nullptr},
        NewConnectionFieldsCase{"HorWebBoltBeforeTheSecondaryBeam", &kAngleHor,
                                {{"optBolted", "click"}, {"txtLenAng", "300"}, {"txtDistColumns", "50"}, {"txtColEdgeL", "20"}},
                                kHorWeb},
        NewConnectionFieldsCase{"VertFirstRowPastTheAngle", &kAngleVert,
                                {{"optBolted", "click"}, {"txtRowEdgeT", "500"}},
                                kVertRows},
        NewConnectionFieldsCase{"VertRowsOffAWeldedAngle", &kAngleVert,
                                {{"optWelded", "click"}, {"txtRowEdgeT", "500"}},
                                nullptr},
        NewConnectionFieldsCase{"FlanWebBoltsPastTheAngle", &kAngleFlan,
                                {{"optBolted", "click"}, {"txtColEdgeSB", "500"}},
                                "Web bolts along the angle"},
        NewConnectionFieldsCase{"FlanDefaults", &kAngleFlan, {{"optBolted", "click"}}, nullptr},
        NewConnectionFieldsCase{"BFCFColumnBoltPastTheAngle", &kAngleBFCF,
                                {{"optBolted", "click"}, {"txtBoltDistAngEnd", "5000"}}, "Column bolt along the angle"},
        // The default L 50x5 is flat from 12 from the heel on (thickness 5, root 7): an 18 hole needs 21.
        NewConnectionFieldsCase{"BFCFColumnBoltTypedIntoTheAnglesRoot", &kAngleBFCF,
                                {{"optBolted", "click"}, {"txtBoltDistAngArm", "20"}},
                                "Column bolt across the leg: Edge distance 20 puts a hole (diameter 18) into the "
                                "angle's root, beside its other leg: at least 21"},
        NewConnectionFieldsCase{"CleBBWRowsPastTheStiffener", &kAngleCleBBW,
                                {{"optBolted", "click"}, {"txtRowEdgeT", "5000"}}, "Bolt rows"},
        NewConnectionFieldsCase{"CleBBWDefaults", &kAngleCleBBW, {{"optBolted", "click"}}, nullptr}),
    newConnectionFieldsCaseName);

// OK refuses the same and leaves the dialog open with the user's values, nothing built.
TEST(StiffenerFieldAngleLayoutCommands, OkRefusesAndKeepsTheDialog) {
  TypeSampleHost t(tqtest::sampleScene(kAngleVert.scene), kAngleVert.type);
  t.expectOkOutcome(t.ids(kAngleVert.freshPair), {{"optBolted", "click"}, {"txtRowEdgeT", "500"}}, kVertRows);
}

}  // namespace
