// Two neighbouring holes of one bolt line never cut into each other: a spacing under the room a hole takes along the
// line is refused before anything is built, with the line, the spacing, the hole and the least spacing that keeps the
// holes apart, on every type. A stored set that holds one is refused by the dialog-less commands (the model as it
// was); typed into a new connection's dialog, OK refuses it and the dialog stays open with the user's figure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostsim/Model.h"
#include "tests/app/BBWSampleHost.h"
#include "tests/app/NewConnectionFields.h"
#include "tests/app/StoredSetCommand.h"
#include "tests/support/SampleTypes.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace spacing_under_hole {

using tqtest::StoredSetCase;
namespace types = tqtest::connection_types;

// Each sample's stored connection and the members it stands on.
const tqtest::StoredConnection kBBW{"bbw.json", "Tarnovell1.TarnovellBBW", 4, {"MB", "S1"}};
const tqtest::StoredConnection kBBW2{"bbw2.json", "Tarnovell1.TarnovellBBW2", 13, {"MB", "S1", "S2"}};
const tqtest::StoredConnection kBCW{"bcw.json", "Tarnovell1.TarnovellBCW", 12, {"COL", "B1"}};
const tqtest::StoredConnection kBCF{"bcf.json", "Tarnovell1.TarnovellBCF", 10, {"COL", "B1"}};
const tqtest::StoredConnection kBCW2{"bcw2.json", "Tarnovell1.TarnovellBCW2", 50, {"C4", "B7", "B8"}};
const tqtest::StoredConnection kBCPin{"bcpin.json", "Tarnovell1.TarnovellBCPin", 8, {"C1", "B7"}};
const tqtest::StoredConnection kHor{"stif_ang_hor.json", "Quistorben1.ConStifAngHor", 6, {"MB", "S1"}};
const tqtest::StoredConnection kVert{"stif_ang_vert.json", "Quistorben1.ConStifAngVert", 6, {"MB", "S1"}};
const tqtest::StoredConnection kFlan{"stif_ang_flan.json", "Quistorben1.ConStifAngFlan", 6, {"MB", "S1"}};
const tqtest::StoredConnection kBFCF{"stif_ang_bfcf.json", "Quistorben1.ConStifAngBFCF", 7, {"C1", "B1"}};
const tqtest::StoredConnection kCleBBW{"stifclebbw.json", "Quistorben1.QuistorbenBBW", 10, {"M1", "B1"}};

// One spacing list of each type's stored set brought under its holes (22 on the beam-to-beam cleats and BCPin's
// default, 18 elsewhere), met by Update, Generate, Copy or MCopy; and a list with a spacing just the hole, built.
// Ids: BBW 25 the secondary leg's row spacings; BBW2 54 the second beam's rows; BCW 24 the web cleats' beam-leg rows;
// BCF 38 the flange cleats' beam-side rows; BCW2 84 beam 1's flange cleat rows, 112 the column bolts' rows through the
// web cleats; BCPin 25 the rows; StifAngHor 24 the bolts along the angle (the first spacing parts the bolt through the
// stiffener from the first web bolt); StifAngVert 24 the rows; StifAngFlan 9 the web bolts; StifAngBFCF 14 the beam
// bolts; StifCleBBW 19 the rows. A stiffener type's copy may answer "Incorrect data" as the command's failure.
INSTANTIATE_TEST_SUITE_P(
    SpacingUnderTheHole, StoredSetCommand,
    ::testing::Values(
        StoredSetCase{"BBW", &kBBW, {{25, com::Variant("70 10")}},
                      "Holes/Bolts secondary beam, rows: Bolt spacing 10 puts two holes (diameter 22) into each "
                      "other: at least 22"},
        StoredSetCase{"BBWJustApart", &kBBW, {{25, com::Variant("70 22")}}, nullptr},
        StoredSetCase{"BBW2", &kBBW2, {{54, com::Variant("70 10")}},
                      "Holes/Bolts second slave beam, rows: Bolt spacing 10 puts two holes (diameter 22) into each "
                      "other: at least 22",
                      "Generate"},
        StoredSetCase{"BCW", &kBCW, {{24, com::Variant("10")}},
                      "Web cleat bolts on the beam, rows: Bolt spacing 10 puts two holes (diameter 18) into each "
                      "other: at least 18",
                      "Copy", {"COL2", "B3"}},
        StoredSetCase{"BCF", &kBCF, {{38, com::Variant("10")}},
                      "Flange cleat bolts on the beam, rows: Bolt spacing 10 puts two holes (diameter 18) into each "
                      "other: at least 18",
                      "MCopy", {"COL3", "B4"}},
        StoredSetCase{"BCW2", &kBCW2, {{84, com::Variant("10")}},
                      "Flange cleat bolts on beam 1, rows: Bolt spacing 10 puts two holes (diameter 18) into each "
                      "other: at least 18"},
        StoredSetCase{"BCW2ColumnBolts", &kBCW2, {{112, com::Variant("10")}},
                      "Holes/Bolts-column, column bolts through the left web cleats, rows: Bolt spacing 10 puts two "
                      "holes (diameter 18) into each other: at least 18"},
        StoredSetCase{"BCPin", &kBCPin, {{25, com::Variant("80 10")}},
                      "Holes/Bolts, rows: Bolt spacing 10 puts two holes (diameter 18) into each other: at least 18"},
        StoredSetCase{"StifAngHor", &kHor, {{24, com::Variant("70 10")}},
                      "Bolts along the angle: Bolt spacing 10 puts two holes (diameter 18) into each other: at least "
                      "18"},
        StoredSetCase{"StifAngHorBoltThroughTheStiffener", &kHor, {{24, com::Variant("10 70")}},
                      "Bolts along the angle: Bolt spacing 10 puts two holes (diameter 18) into each other: at least "
                      "18",
                      "MCopy", {"MB", "S2"}, false},
        StoredSetCase{"StifAngVert", &kVert, {{24, com::Variant("50 10")}},
                      "Bolt rows along the angle: Bolt spacing 10 puts two holes (diameter 18) into each other: at "
                      "least 18",
                      "Copy", {"MB", "S2"}, false},
        StoredSetCase{"StifAngFlan", &kFlan, {{9, com::Variant("10")}},
                      "Web bolts along the angle: Bolt spacing 10 puts two holes (diameter 18) into each other: at "
                      "least 18"},
        StoredSetCase{"StifAngBFCF", &kBFCF, {{14, com::Variant("10")}},
                      "Beam bolts along the angle: Bolt spacing 10 puts two holes (diameter 18) into each other: at "
                      "least 18"},
        StoredSetCase{"StifCleBBW", &kCleBBW, {{19, com::Variant("10")}},
                      "Bolt rows: Bolt spacing 10 puts two holes (diameter 18) into each other: at least 18"}),
    storedSetCaseName);

// ---- typed into a new connection's dialog ----

struct TypedCase {
  const tqtest::SampleType* type;  // the sample pair a new connection is made on, and its OK button
  tqtest::TypedFields fields;
  const char* refusal;
};
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.type->name; }

class SpacingTypedUnderTheHole : public ::testing::TestWithParam<TypedCase> {};

TEST_P(SpacingTypedUnderTheHole, OkRefusesItAndTheDialogStaysOpen) {
  const TypedCase& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.type->scene), c.type->progId);
  t.expectOkOutcome(t.ids(c.type->members), c.fields, c.refusal, c.type->ok);
}

// Each dialog opens on its defaults (an 18 hole) and a row or bolt spacing list is typed 10.
INSTANTIATE_TEST_SUITE_P(
    Types, SpacingTypedUnderTheHole,
    ::testing::Values(
        TypedCase{&types::kBBW, {{"txtDistRows", "10"}},
                  "Holes/Bolts secondary beam, rows: Bolt spacing 10 puts two holes (diameter 18) into each other: "
                  "at least 18"},
        TypedCase{&types::kBBW2, {{"txtFirstRowMiddle", "10"}},
                  "Holes/Bolts first slave beam, rows: Bolt spacing 10 puts two holes (diameter 18) into each other: "
                  "at least 18"},
        TypedCase{&types::kBCW, {{"txtDistRows", "10"}},
                  "Web cleat bolts on the column, rows: Bolt spacing 10 puts two holes (diameter 18) into each "
                  "other: at least 18"},
        TypedCase{&types::kBCF, {{"txtDistRowsWAng", "10"}},
                  "Web cleat bolts on the column, rows: Bolt spacing 10 puts two holes (diameter 18) into each "
                  "other: at least 18"},
        TypedCase{&types::kBCW2, {{"txtCenterSideWeb1", "10"}},
                  "Web cleat bolts on beam 1, rows: Bolt spacing 10 puts two holes (diameter 18) into each other: at "
                  "least 18"},
        TypedCase{&types::kBCPin, {{"txtRowMidle", "10"}},
                  "Holes/Bolts, rows: Bolt spacing 10 puts two holes (diameter 18) into each other: at least 18"},
        TypedCase{&types::kHor, {{"txtDistColumns", "70 10"}},
                  "Bolts along the angle: Bolt spacing 10 puts two holes (diameter 18) into each other: at least 18"},
        TypedCase{&types::kVert, {{"txtDistRows", "10"}},
                  "Bolt rows along the angle: Bolt spacing 10 puts two holes (diameter 18) into each other: at least "
                  "18"},
        TypedCase{&types::kFlan, {{"txtDistColumns", "10"}},
                  "Web bolts along the angle: Bolt spacing 10 puts two holes (diameter 18) into each other: at least "
                  "18"},
        TypedCase{&types::kBFCF, {{"txtFirtsSecondBoltDist", "10"}},
                  "Beam bolts along the angle: Bolt spacing 10 puts two holes (diameter 18) into each other: at least "
                  "18"},
        TypedCase{&types::kCleBBW, {{"txtDistRows", "10"}},
                  "Bolt rows: Bolt spacing 10 puts two holes (diameter 18) into each other: at least 18"}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.type->name); });

}  // namespace spacing_under_hole
