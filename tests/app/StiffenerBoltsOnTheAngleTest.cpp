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

namespace {

using tqtest::TypeSampleHost;

// A type's sample: its stored connection 6 (an L 80x8 200 long for the horizontal angle, an L 50x5 100 long for
// the vertical one, an L 50x5 200 long for the flange angle, two L 80x8 288 long for the top and seat angles), its
// members, and the pair a new connection is made on.
struct StiffenerAngleSample {
  const char* scene;
  const char* type;
  int32_t stored;
  const char* main;
  const char* secondary;
  const char* newMain;
  const char* newSecondary;
};
const StiffenerAngleSample kAngleHor{"stif_ang_hor.json", "Quistorben1.ConStifAngHor", 6, "MB", "S1", "MB", "S4"};
const StiffenerAngleSample kAngleVert{"stif_ang_vert.json", "Quistorben1.ConStifAngVert", 6, "MB", "S1", "MB", "S4"};
const StiffenerAngleSample kAngleFlan{"stif_ang_flan.json", "Quistorben1.ConStifAngFlan", 6, "MB", "S1", "MB", "S4"};
const StiffenerAngleSample kAngleBFCF{"stif_ang_bfcf.json", "Quistorben1.ConStifAngBFCF", 6, "C1", "B1", "C2", "T1"};
const StiffenerAngleSample kAngleCleBBW{"stifclebbw.json", "Quistorben1.QuistorbenBBW", 10, "M1", "B1", "M4", "B5"};

void buildStoredAngle(TypeSampleHost& t, const StiffenerAngleSample& s) {
  t.dialogless(s.stored, t.ids({s.main, s.secondary}));
  ASSERT_TRUE(t.run("Update")) << t.transcript();
  ASSERT_GT(t.partsOf(s.stored), 0u);
  t.host.model().clearUndoHistory();
}

// ---- the stored set, met by Update ----

struct StoredAngleLayoutCase {
  const char* name;
  const StiffenerAngleSample* sample;
  std::vector<std::pair<int32_t, com::Variant>> values;  // parameter id, stored value
  const char* refusal;                                   // the refusal line's start; nullptr: it builds
};
void PrintTo(const StoredAngleLayoutCase& c, std::ostream* os) { *os << c.name; }

class StiffenerStoredAngleLayout : public ::testing::TestWithParam<StoredAngleLayoutCase> {};

TEST_P(StiffenerStoredAngleLayout, UpdateRefusesBoltsOffTheAngleBeforeClearingAnything) {
  const StoredAngleLayoutCase& c = GetParam();
  TypeSampleHost t(tqtest::sampleScene(c.sample->scene), c.sample->type);
  buildStoredAngle(t, *c.sample);
  for (const auto& [id, value] : c.values) t.host.model().editConnection(c.sample->stored).parameters[id] = value;
  const std::string before = t.dump();
  t.dialogless(c.sample->stored, t.ids({c.sample->main, c.sample->secondary}));
  const bool succeeded = t.run("Update");
  if (c.refusal) {
    EXPECT_TRUE(t.saysIncorrectData()) << t.transcript();
    EXPECT_NE(t.transcript().find(c.refusal), std::string::npos) << t.transcript();
    EXPECT_TRUE(t.dump() == before) << "the model changed";
  } else {
    EXPECT_TRUE(succeeded) << t.transcript();
    EXPECT_FALSE(t.saysIncorrectData()) << t.transcript();
    EXPECT_GT(t.partsOf(c.sample->stored), 0u);
  }
  EXPECT_EQ(t.host.model().undoDepth(), 0);
}

constexpr const char* kHorAlong = "Bolts along the angle: Edge distance and Bolt spacing must keep the bolts on the angle";
constexpr const char* kVertRows = "Bolt rows along the angle: Edge distance and Bolt spacing must keep the bolts on the angle";

// The horizontal angle (ids: 6 welded to the stiffener, 7 bolted, 11 length, 20 first bolt's distance from the end,
// 23 the row's distance from the upper edge, 24 spacings) is bolted in the sample: the bolt through the stiffener
// at 30, those through the web at 30 + 70 = 100 and 170. The vertical angle (4 welded, 5 bolted, 9 length, 21 the column's distance from the toe, 23 first row, 24 row spacings): rows at 25 and 75. The
// flange angle (8 web bolts' first distance, 9 their spacings, 11 their row on the web leg, 19 the flange bolt's
// distance, 20 its row on the flange leg): web bolts at 29 and 86, the flange bolt at 38. The top and seat angles on
// the HEB 300 column (4 angle gap 36, 6 length, 7 beam gap 20, 8 and 9 the column bolt across its leg and from the
// angle's end, 13 the beam bolts' first distance from the flange's edge, 14 their spacings, 16 their distance across
// their leg, 24 bolted, 25 welded to the column): beam bolts at 144 - 36 + 20 + 25 = 153 and 233. The stiffener
// with a bolted cleat, its stored connection 10 (4 welded, 5 bolted, 7 width 100, 17 the column's edge distance, 18
// the first row's distance from the top of the rows' height, 19 row spacings): rows at 50 and 190 of about 300.
INSTANTIATE_TEST_SUITE_P(
    Cases, StiffenerStoredAngleLayout,
    ::testing::Values(
        StoredAngleLayoutCase{"HorLastBoltPastTheAngle", &kAngleHor, {{24, com::Variant("70 101")}},
                              "Bolts along the angle: Edge distance and Bolt spacing must keep the bolts on the angle, "
                              "within 0 .. 200"},
        StoredAngleLayoutCase{"HorAngleShorterThanTheBolts", &kAngleHor, {{11, com::Variant(160.0)}}, kHorAlong},
        StoredAngleLayoutCase{"HorRowBelowTheAngle", &kAngleHor, {{23, com::Variant(81.0)}},
                              "Bolt row across the angle: Edge distance and Bolt spacing must keep the bolts on the "
                              "angle, within 0 .. 80"},
        StoredAngleLayoutCase{"HorSingleBoltBeforeTheEnd", &kAngleHor, {{20, com::Variant(-1.0)}}, kHorAlong},
        StoredAngleLayoutCase{"HorLastBoltOnTheAngleEnd", &kAngleHor, {{24, com::Variant("70 100")}}, nullptr},
        // Welded to the stiffener there is no bolt at the edge distance itself: the web bolts start one spacing on.
        StoredAngleLayoutCase{"HorEdgeBeforeTheEndWithoutTheSingleBolt",
                              &kAngleHor,
                              {{6, com::Variant("True")}, {7, com::Variant("False")}, {20, com::Variant(-1.0)}},
                              nullptr},
        // A count of one (an empty list, as the dialog stores it) is usable, bolted or welded to the stiffener;
        // welded to the stiffener it is the one web bolt at the edge distance itself.
        StoredAngleLayoutCase{"HorOneBoltBolted", &kAngleHor, {{24, com::Variant("")}}, nullptr},
        StoredAngleLayoutCase{"HorOneWebBolt",
                              &kAngleHor,
                              {{6, com::Variant("True")}, {7, com::Variant("False")}, {24, com::Variant("")}},
                              nullptr},
        StoredAngleLayoutCase{"HorOneWebBoltBeforeTheEnd",
                              &kAngleHor,
                              {{6, com::Variant("True")},
                               {7, com::Variant("False")},
                               {20, com::Variant(-1.0)},
                               {24, com::Variant("")}},
                              kHorAlong},
        StoredAngleLayoutCase{"VertRowsPastTheAngle", &kAngleVert, {{24, com::Variant("50 26")}},
                              "Bolt rows along the angle: Edge distance and Bolt spacing must keep the bolts on the "
                              "angle, within 0 .. 100"},
        StoredAngleLayoutCase{"VertFirstRowAboveTheAngle", &kAngleVert, {{23, com::Variant(-1.0)}}, kVertRows},
        StoredAngleLayoutCase{"VertColumnPastTheLeg", &kAngleVert, {{21, com::Variant(51.0)}},
                              "Bolt column across the leg: Edge distance and Bolt spacing must keep the bolts on the "
                              "leg, within 0 .. 50"},
        StoredAngleLayoutCase{"VertLastRowOnTheAngleEnd", &kAngleVert, {{24, com::Variant("50 25")}}, nullptr},
        StoredAngleLayoutCase{"VertRowsOffAWeldedAngle",
                              &kAngleVert,
                              {{4, com::Variant("True")}, {5, com::Variant("False")}, {24, com::Variant("50 26")}},
                              nullptr},
        StoredAngleLayoutCase{"FlanWebBoltsPastTheAngle", &kAngleFlan, {{9, com::Variant("57 115")}},
                              "Web bolts along the angle: Edge distance and Bolt spacing must keep the bolts on the "
                              "angle, within 0 .. 200"},
        StoredAngleLayoutCase{"FlanWebRowOffTheLeg", &kAngleFlan, {{11, com::Variant(-1.0)}},
                              "Web bolt row across the leg"},
        StoredAngleLayoutCase{"FlanFlangeBoltPastTheAngle", &kAngleFlan, {{19, com::Variant(201.0)}},
                              "Flange bolt along the angle"},
        StoredAngleLayoutCase{"FlanFlangeBoltOffTheLeg", &kAngleFlan, {{20, com::Variant(51.0)}},
                              "Flange bolt across the leg: Edge distance and Bolt spacing must keep the bolts on the "
                              "leg, within 0 .. 50"},
        StoredAngleLayoutCase{"FlanWebBoltsAndRowsOnTheEdges",
                              &kAngleFlan,
                              {{9, com::Variant("171")}, {11, com::Variant(50.0)}, {20, com::Variant(0.0)}},
                              nullptr},
        StoredAngleLayoutCase{"BFCFColumnBoltPastTheAngle", &kAngleBFCF, {{9, com::Variant(289.0)}},
                              "Column bolt along the angle: Edge distance and Bolt spacing must keep the bolts on the "
                              "angle, within 0 .. 288"},
        StoredAngleLayoutCase{"BFCFColumnBoltOffTheLeg", &kAngleBFCF, {{8, com::Variant(81.0)}},
                              "Column bolt across the leg: Edge distance and Bolt spacing must keep the bolts on the "
                              "leg, within 0 .. 80"},
        StoredAngleLayoutCase{"BFCFBeamBoltsPastTheAngle", &kAngleBFCF, {{14, com::Variant("80 56")}},
                              "Beam bolts along the angle"},
        StoredAngleLayoutCase{"BFCFBeamBoltsOffTheLeg", &kAngleBFCF, {{16, com::Variant(-1.0)}},
                              "Beam bolts across the leg"},
        StoredAngleLayoutCase{"BFCFLastBeamBoltOnTheAngleEnd", &kAngleBFCF, {{14, com::Variant("80 55")}}, nullptr},
        StoredAngleLayoutCase{"BFCFColumnBoltOffAWeldedLeg",
                              &kAngleBFCF,
                              {{24, com::Variant("False")}, {25, com::Variant("True")}, {9, com::Variant(289.0)}},
                              nullptr},
        StoredAngleLayoutCase{"CleBBWRowsPastTheStiffener", &kAngleCleBBW, {{19, com::Variant("140 500")}},
                              "Bolt rows: Edge distance and Bolt spacing must keep the bolts on the stiffener"},
        StoredAngleLayoutCase{"CleBBWFirstRowAboveTheRows", &kAngleCleBBW, {{18, com::Variant(-1.0)}}, "Bolt rows"},
        StoredAngleLayoutCase{"CleBBWColumnPastTheWidth", &kAngleCleBBW, {{17, com::Variant(101.0)}},
                              "Bolt column: Edge distance and Bolt spacing must keep the bolts on the stiffener, "
                              "within 0 .. 100"},
        StoredAngleLayoutCase{"CleBBWColumnOnTheEdge", &kAngleCleBBW, {{17, com::Variant(100.0)}}, nullptr},
        StoredAngleLayoutCase{"CleBBWRowsOffAWeldedStiffener",
                              &kAngleCleBBW,
                              {{4, com::Variant("True")}, {5, com::Variant("False")}, {19, com::Variant("140 500")}},
                              nullptr}),
    [](const ::testing::TestParamInfo<StoredAngleLayoutCase>& info) { return std::string(info.param.name); });

// Copy and multiple copy meet the same stored set: refused before the copy is made.
TEST(StiffenerStoredAngleLayoutCommands, CopyAndMultipleCopyRefuseBoltsOffTheAngle) {
  for (const char* command : {"Copy", "MCopy"}) {
    SCOPED_TRACE(command);
    TypeSampleHost t(tqtest::sampleScene(kAngleHor.scene), kAngleHor.type);
    buildStoredAngle(t, kAngleHor);
    t.host.model().editConnection(kAngleHor.stored).parameters[24] = com::Variant("70 101");
    const std::string before = t.dump();
    t.dialogless(kAngleHor.stored, t.ids({"MB", "S2"}));
    if (std::string(command) == "MCopy") t.host.command.copies = {{kAngleHor.stored, t.id("MB"), t.id("S2"), {}}};
    t.run(command);
    EXPECT_TRUE(t.reported("Incorrect data")) << t.transcript();
    EXPECT_NE(t.transcript().find(kHorAlong), std::string::npos) << t.transcript();
    EXPECT_TRUE(t.dump() == before) << "the model changed";
    EXPECT_EQ(t.host.model().undoDepth(), 0);
  }
}

// ---- the dialog, at Apply and OK ----

struct FieldAngleLayoutCase {
  const char* name;
  const StiffenerAngleSample* sample;
  std::vector<std::pair<const char*, std::string>> fields;  // typed in this order; "click" clicks the control
  const char* refusal;                                       // nullptr: Apply builds
};
void PrintTo(const FieldAngleLayoutCase& c, std::ostream* os) { *os << c.name; }

class StiffenerFieldAngleLayout : public ::testing::TestWithParam<FieldAngleLayoutCase> {};

// A new connection opens on the dialog's defaults, which lay every bolt on the angle.
TEST_P(StiffenerFieldAngleLayout, ApplyRefusesBoltsOffTheAngleAndTheDialogStays) {
  const FieldAngleLayoutCase& c = GetParam();
  TypeSampleHost t(tqtest::sampleScene(c.sample->scene), c.sample->type);
  t.expectApplyOutcome({t.id(c.sample->newMain), t.id(c.sample->newSecondary)}, c.fields, c.refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StiffenerFieldAngleLayout,
    ::testing::Values(
        FieldAngleLayoutCase{"HorFirstBoltPastTheAngle", &kAngleHor, {{"optBolted", "click"}, {"txtColEdgeL", "500"}},
                             kHorAlong},
        FieldAngleLayoutCase{"HorRowBelowTheAngle", &kAngleHor, {{"txtRowEdgeT", "200"}}, "Bolt row across the angle"},
        FieldAngleLayoutCase{"HorDefaults", &kAngleHor, {{"optBolted", "click"}}, nullptr},
        FieldAngleLayoutCase{"VertFirstRowPastTheAngle", &kAngleVert, {{"optBolted", "click"}, {"txtRowEdgeT", "500"}},
                             kVertRows},
        FieldAngleLayoutCase{"VertRowsOffAWeldedAngle", &kAngleVert, {{"optWelded", "click"}, {"txtRowEdgeT", "500"}},
                             nullptr},
        FieldAngleLayoutCase{"FlanWebBoltsPastTheAngle", &kAngleFlan, {{"optBolted", "click"}, {"txtColEdgeSB", "500"}},
                             "Web bolts along the angle"},
        FieldAngleLayoutCase{"FlanDefaults", &kAngleFlan, {{"optBolted", "click"}}, nullptr},
        FieldAngleLayoutCase{"BFCFColumnBoltPastTheAngle", &kAngleBFCF,
                             {{"optBolted", "click"}, {"txtBoltDistAngEnd", "5000"}}, "Column bolt along the angle"},
        FieldAngleLayoutCase{"CleBBWRowsPastTheStiffener", &kAngleCleBBW,
                             {{"optBolted", "click"}, {"txtRowEdgeT", "5000"}}, "Bolt rows"},
        FieldAngleLayoutCase{"CleBBWDefaults", &kAngleCleBBW, {{"optBolted", "click"}}, nullptr}),
    [](const ::testing::TestParamInfo<FieldAngleLayoutCase>& info) { return std::string(info.param.name); });

// OK refuses the same and closes the dialog with nothing built.
TEST(StiffenerFieldAngleLayoutCommands, OkRefusesAndCloses) {
  TypeSampleHost t(tqtest::sampleScene(kAngleVert.scene), kAngleVert.type);
  const std::string before = t.dump();
  t.host.queuePick(t.id("MB"));
  t.host.queuePick(t.id("S4"));
  t.arun("Create");
  ASSERT_TRUE(t.dialogOpen()) << t.transcript();
  t.click("optBolted");
  t.setText("txtRowEdgeT", "500");
  t.click("btnOK");
  EXPECT_NE(t.transcript().find(kVertRows), std::string::npos) << t.transcript();
  EXPECT_FALSE(t.dialogOpen());
  EXPECT_EQ(t.host.model().undoDepth(), 0);
  EXPECT_TRUE(t.dump() == before) << "the model changed";
}

}  // namespace
