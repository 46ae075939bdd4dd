// The two-sided beam to column web connection refuses what it cannot build: at Apply, OK and Define new a field the
// code cannot hold ("Incorrect data" with the field's caption and allowed range, nothing built, the type's defaults
// unchanged); before Update, Generate, Copy and MCopy clear anything, a stored value the generator cannot use; and a
// beam that does not meet the column within its length and depth, with the criteria text.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "hostsim/Model.h"
#include "tests/app/BBWSampleHost.h"
#include "tests/app/SceneText.h"
#include "tests/support/TempDir.h"

namespace {

using tqtest::TypeSampleHost;

constexpr const char* kBCW2 = "Tarnovell1.TarnovellBCW2";
constexpr const char* kStoredDefaults = "Tarnovell#TarnovellBCW2";

std::string distancesOf60(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += i ? " 60" : "60";
  return s;
}

using tqtest::occurrences;

// ---- the dialog's fields ----

struct FieldCase {
  const char* name;
  const char* field;
  std::string value;
  const char* refusal;  // what the command line must say besides "Incorrect data"
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class BCW2FieldRefusal : public ::testing::TestWithParam<FieldCase> {
 protected:
  // A Create on the sample's free frame C2, B3, B4, with the case's value typed into its field.
  static void openCreate(TypeSampleHost& t) {
    for (const char* m : {"C2", "B3", "B4"}) t.host.queuePick(t.id(m));
    t.arun("Create");
    ASSERT_TRUE(t.dialogOpen()) << t.transcript();
    t.setText(GetParam().field, GetParam().value);
    ASSERT_TRUE(t.answered.empty()) << t.answered.front();
  }
  static void expectRefused(const TypeSampleHost& t) {
    EXPECT_TRUE(t.saysIncorrectData()) << t.transcript();
    EXPECT_NE(t.transcript().find(GetParam().refusal), std::string::npos) << t.transcript();
  }
};

TEST_P(BCW2FieldRefusal, ApplyAndOkRefuseAndBuildNothing) {
  TypeSampleHost t(tqtest::sampleScene("bcw2.json"), kBCW2);
  const std::string before = t.dump();
  openCreate(t);
  t.click("cmdApply");
  expectRefused(t);
  EXPECT_EQ(occurrences(t.transcript(), "Incorrect data"), 1u) << t.transcript();
  EXPECT_TRUE(t.dialogOpen()) << "Apply leaves the dialog for the user to mend the field";
  EXPECT_EQ(t.dump(), before);
  t.click("cmdOK");
  EXPECT_TRUE(t.dialogOpen()) << "OK with a refused field leaves the dialog for the user to mend it";
  EXPECT_EQ(t.shownText(GetParam().field), GetParam().value);
  t.closeDialog();
  EXPECT_EQ(t.host.model().undoDepth(), 0);
  EXPECT_EQ(t.dump(), before);
}

TEST_P(BCW2FieldRefusal, DefineNewRefusesAndTheDefaultsStay) {
  TypeSampleHost t(tqtest::sampleScene("bcw2.json"), kBCW2);
  const std::string before = t.dump();
  openCreate(t);
  t.click("cmdDefNew");
  expectRefused(t);
  EXPECT_TRUE(t.dialogOpen());
  EXPECT_EQ(t.host.model().typeDefaults.count(kStoredDefaults), 0u);
  t.closeDialog();
  EXPECT_EQ(t.host.model().undoDepth(), 0);
  EXPECT_EQ(t.dump(), before) << "the type's defaults are part of the dump";
}

INSTANTIATE_TEST_SUITE_P(
    Fields, BCW2FieldRefusal,
    ::testing::Values(FieldCase{"GapBeyond16Bits", "txtGapCleat1", "99999", "Gap: allowed 0 .. 32767"},
                      FieldCase{"FitGapNotANumber", "txtGapFit31", "abc", "Gap: allowed"},
                      FieldCase{"OffsetBeyondDoubles", "txtCenterOff1", "1e400", "Offset: allowed"},
                      FieldCase{"EdgeNotANumber", "txtUpSideWeb1", "abc", "Edge distance: allowed"},
                      FieldCase{"TwoBoltsInOnePlace", "txtCenterSideWeb2", "60 0 60",
                                "no distance 0 between two bolts"},
                      FieldCase{"CleatOfNoLength", "txtL1AngleSide1", "0", "Cleat length: allowed above 0"},
                      FieldCase{"HoleSmallerThanBolt", "txtHoleDiamB1", "10", "Hole diameter: allowed 16"},
                      FieldCase{"ColumnHoleSmallerThanBolt", "txtHoleDiam", "8", "Hole diameter: allowed 16"}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

// Values the code can hold go through: the dialog's own values build the connection.
TEST(BCW2FieldRefusal, TheDialogsOwnValuesBuild) {
  TypeSampleHost t(tqtest::sampleScene("bcw2.json"), kBCW2);
  const std::string before = t.dump();
  for (const char* m : {"C2", "B3", "B4"}) t.host.queuePick(t.id(m));
  t.arun("Create");
  ASSERT_TRUE(t.dialogOpen()) << t.transcript();
  t.click("cmdOK");
  EXPECT_FALSE(t.saysIncorrectData()) << t.transcript();
  EXPECT_NE(t.dump(), before);
}

// A fit gap that carries beam 1's end past where a column of its L 50x5 fits is refused at OK naming the gap, its
// value and the most that fits; that most builds, and a step more is refused.
TEST(BCW2FieldRefusal, AFitGapPastTheLegIsRefusedNamingTheGapThatBuilds) {
  const std::string words = "Web cleat bolts on beam 1, columns: the beam is 5 there, too narrow for a hole (diameter "
                            "18): no Edge distance lays a bolt on it; Fit type, Gap: allowed 0 .. 32 (value \"45\")";
  for (const auto& [gap, builds] : {std::pair{"45", false}, {"32", true}, {"33", false}}) {
    SCOPED_TRACE(gap);
    TypeSampleHost t(tqtest::sampleScene("bcw2.json"), kBCW2);
    const std::string before = t.dump();
    for (const char* m : {"C2", "B3", "B4"}) t.host.queuePick(t.id(m));
    t.arun("Create");
    ASSERT_TRUE(t.dialogOpen()) << t.transcript();
    t.setText("txtGapFit31", gap);
    t.click("cmdOK");
    EXPECT_EQ(t.saysIncorrectData(), !builds) << t.transcript();
    EXPECT_EQ(t.dump() != before, builds);
    if (std::string(gap) == "45") {
      EXPECT_NE(t.transcript().find(words), std::string::npos) << t.transcript();
    }
    if (!builds) {
      EXPECT_TRUE(t.dialogOpen()) << "the dialog stays open for the user to mend the gap";
    }
  }
}

// ---- stored defaults the dialog cannot use ----

TEST(BCW2StoredDefaults, UnusableOnesGiveWayToTheDialogsOwnDefaultsAndAreSaidOnce) {
  struct Case {
    int32_t id;
    const char* stored;
    const char* field;
    const char* caption;
  } cases[] = {{22, "99999", "txtGapCleat1", "Gap"}, {56, "abc", "txtCenterSideWeb1", "Bolt spacing"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.stored);
    TypeSampleHost t(tqtest::sampleScene("bcw2.json"), kBCW2);
    auto& stored = t.host.model().typeDefaults[kStoredDefaults];
    stored.saved = true;
    stored.parameters[16] = com::Variant(std::string("150"));
    stored.parameters[k.id] = com::Variant(std::string(k.stored));
    const auto kept = stored.parameters;
    for (const char* m : {"C2", "B3", "B4"}) t.host.queuePick(t.id(m));
    t.arun("Create");
    ASSERT_TRUE(t.dialogOpen()) << t.transcript();
    const std::string said = t.transcript();
    EXPECT_EQ(occurrences(said, "The stored defaults cannot be used"), 1u) << said;
    EXPECT_NE(said.find(std::string(k.caption) + ": allowed"), std::string::npos) << said;
    // The stored defaults stay as they were; the dialog builds on its own.
    const auto& after = t.host.model().typeDefaults.at(kStoredDefaults).parameters;
    ASSERT_EQ(after.size(), kept.size());
    for (const auto& [id, value] : kept) EXPECT_EQ(after.at(id).toString(), value.toString()) << id;
    const std::string before = t.dump();
    t.click("cmdOK");
    EXPECT_FALSE(t.saysIncorrectData()) << t.transcript();
    EXPECT_NE(t.dump(), before) << "the connection is built";
  }
}

TEST(BCW2StoredDefaults, UsableOnesOpenWithoutAWord) {
  TypeSampleHost t(tqtest::sampleScene("bcw2.json"), kBCW2);
  auto& stored = t.host.model().typeDefaults[kStoredDefaults];
  stored.saved = true;
  stored.parameters[22] = com::Variant(std::string("5"));
  for (const char* m : {"C2", "B3", "B4"}) t.host.queuePick(t.id(m));
  t.arun("Create");
  ASSERT_TRUE(t.dialogOpen()) << t.transcript();
  EXPECT_EQ(t.transcript().find("The stored defaults cannot be used"), std::string::npos) << t.transcript();
}

// ---- stored sets before the dialog-less commands ----

struct BCW2StoredCase {
  const char* name;
  int32_t id;
  com::Variant value;
  const char* refusal;
};

void PrintTo(const BCW2StoredCase& c, std::ostream* os) { *os << c.name; }

struct Command {
  const char* name;
  std::function<void(TypeSampleHost&)> prepare;  // before the dump taken as "before"
  std::function<void(TypeSampleHost&)> run;
};

// The sample's stored connection 50 (C4, B7, B8: eight angle cleats, bolted), as its Update built it.
const std::vector<Command>& dialoglessCommands() {
  static const std::vector<Command> commands = {
      {"Update", nullptr,
       [](TypeSampleHost& t) {
         t.dialogless(50, t.ids({"C4", "B7", "B8"}));
         t.run("Update");
       }},
      {"Generate", nullptr,
       [](TypeSampleHost& t) {
         t.dialogless(50, t.ids({"C4", "B7", "B8"}));
         t.run("Generate");
       }},
      {"Copy",
       [](TypeSampleHost& t) {
         // The host makes the copy's record first: the copied connection's name and type on the target members.
         const hostsim::ConnectionRecord source = t.host.model().connection(50);
         t.copyRecord = t.host.model().createConnection(source.name, source.typeKey, source.origin);
         t.host.model().editConnection(t.copyRecord).members = t.ids({"C11", "B21", "B22"});
       },
       [](TypeSampleHost& t) {
         t.dialogless(50, t.ids({"C11", "B21", "B22"}));
         t.host.command.copyId = t.copyRecord;
         t.run("Copy");
       }},
      {"MCopy", nullptr,
       [](TypeSampleHost& t) {
         t.host.command = {};
         t.host.command.connectionId = 50;
         const std::vector<int32_t> target = t.ids({"C7", "B13", "B14"});
         t.host.command.copies = {{50, target[0], target[1], {target.begin() + 2, target.end()}}};
         t.run("MCopy");
       }},
  };
  return commands;
}

class BCW2StoredSetRefusal : public ::testing::TestWithParam<BCW2StoredCase> {};

TEST_P(BCW2StoredSetRefusal, IsRefusedBeforeAnythingIsClearedByEveryDialoglessCommand) {
  const BCW2StoredCase& c = GetParam();
  for (const Command& command : dialoglessCommands()) {
    SCOPED_TRACE(command.name);
    TypeSampleHost t(tqtest::sampleScene("bcw2.json"), kBCW2);
    t.dialogless(50, t.ids({"C4", "B7", "B8"}));
    ASSERT_TRUE(t.run("Update")) << t.transcript();
    t.host.model().editConnection(50).parameters[c.id] = c.value;
    if (command.prepare) command.prepare(t);
    t.host.model().clearUndoHistory();
    t.host.clearTranscript();
    const std::string before = t.dump();
    command.run(t);
    EXPECT_EQ(occurrences(t.transcript(), "Incorrect data"), 1u) << t.transcript();
    EXPECT_NE(t.transcript().find(c.refusal), std::string::npos) << t.transcript();
    EXPECT_EQ(t.dump(), before);
    EXPECT_EQ(t.host.model().undoDepth(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, BCW2StoredSetRefusal,
    ::testing::Values(BCW2StoredCase{"GapBeyond16Bits", 22, com::Variant(99999.0), "Gap: allowed"},
                      BCW2StoredCase{"LegZero", 16, com::Variant(0.0), "Cleat length: allowed above 0"},
                      BCW2StoredCase{"LegNegative", 24, com::Variant(-5.0), "Cleat length: allowed above 0"},
                      BCW2StoredCase{"OffsetNotANumber", 20, com::Variant("abc"), "Offset: allowed"},
                      BCW2StoredCase{"TwoBoltsInOnePlace", 56, com::Variant("60 0"), "no distance 0 between two bolts"},
                      BCW2StoredCase{"ColumnSpacingTooLongToIndex", 112, com::Variant(distancesOf60(40000)),
                                 "at most 32767 distances"},
                      BCW2StoredCase{"HoleSmallerThanBolt", 120, com::Variant(0.5), "Hole diameter: allowed"}),
    [](const ::testing::TestParamInfo<BCW2StoredCase>& info) { return std::string(info.param.name); });

// What a stored set holds in its normal course goes through: a line of one bolt has an empty spacing list.
TEST(BCW2StoredSetRefusal, AnEmptySpacingListIsALineOfOneBolt) {
  TypeSampleHost t(tqtest::sampleScene("bcw2.json"), kBCW2);
  t.dialogless(50, t.ids({"C4", "B7", "B8"}));
  ASSERT_TRUE(t.run("Update")) << t.transcript();
  t.host.model().editConnection(50).parameters[53] = com::Variant(std::string());
  t.host.clearTranscript();
  t.dialogless(50, t.ids({"C4", "B7", "B8"}));
  EXPECT_TRUE(t.run("Update")) << t.transcript();
  EXPECT_FALSE(t.saysIncorrectData()) << t.transcript();
}

// ---- a beam that does not meet the column ----

// Beams into the web of C1 (4 m high, 300 deep): above its top, below its foot, and beside its flanges; and C2 with
// beams that meet it.
dorvsim::Scene floatingScene() {
  return tqtest::sceneFromText(R"({
    "units": "mm",
    "settings": { "MEASUREMENT": 1, "designCode": "EC3" },
    "members": [
      { "id": "C1", "section": "HEB 300", "start": [0, 0, 0], "end": [0, 0, 4000], "family": "Column" },
      { "id": "A1", "section": "IPE 300", "start": [0, -5000, 6000], "end": [0, -10, 6000], "family": "Beam" },
      { "id": "A2", "section": "IPE 300", "start": [0, 10, 6000], "end": [0, 5000, 6000], "family": "Beam" },
      { "id": "F1", "section": "IPE 300", "start": [0, -5000, -2000], "end": [0, -10, -2000], "family": "Beam" },
      { "id": "F2", "section": "IPE 300", "start": [0, 10, -2000], "end": [0, 5000, -2000], "family": "Beam" },
      { "id": "M1", "section": "IPE 300", "start": [0, -5000, 3000], "end": [0, -10, 3000], "family": "Beam" },
      { "id": "M2", "section": "IPE 300", "start": [0, 10, 3000], "end": [0, 5000, 3000], "family": "Beam" },
      { "id": "W", "builtUp": { "kind": "column", "h": 300, "b": 300, "tw": 11, "tf": 19 },
        "start": [8000, 0, 0], "end": [8000, 0, 4000], "family": "Column" },
      { "id": "S1", "section": "IPE 300", "start": [8400, -5000, 3000], "end": [8400, -5.5, 3000], "family": "Beam" },
      { "id": "S2", "section": "IPE 300", "start": [8000, 5.5, 3000], "end": [8000, 5000, 3000], "family": "Beam" }
    ],
    "connections": [
      { "type": "Tarnovell#TarnovellBCW2", "name": "TarnovellBCW2", "origin": [0, 0, 6000], "members": ["C1", "A1", "A2"] }
    ]
  })");
}

TEST(BCW2FloatingPair, IsRefusedWithTheCriteriaText) {
  const dorvsim::Scene scene = floatingScene();
  struct Case {
    const char* name;
    std::vector<const char*> picks;
  };
  for (const Case& k : std::vector<Case>{{"both above the column's top", {"C1", "A1", "A2"}},
                                         {"one above the column's top", {"C1", "M1", "A2"}},
                                         {"one below the column's foot", {"C1", "F1", "M2"}},
                                         {"one beside the column's flanges", {"W", "S1", "S2"}}}) {
    SCOPED_TRACE(k.name);
    TypeSampleHost(scene, kBCW2).expectCreateRefusedByTheCriteria(k.picks);
  }
  // A stored connection on such beams is refused by the dialog-less commands the same way.
  for (const char* command : {"Update", "Generate"}) {
    SCOPED_TRACE(command);
    TypeSampleHost t(scene, kBCW2);
    const std::vector<int32_t> stored = t.host.model().connectionsReferencing(t.id("A1"));
    ASSERT_EQ(stored.size(), 1u);
    const std::string before = t.dump();
    t.dialogless(stored.front(), {t.id("C1"), t.id("A1"), t.id("A2")});
    t.run(command);
    EXPECT_NE(t.transcript().find("does not meet criteria"), std::string::npos) << t.transcript();
    EXPECT_EQ(t.host.model().undoDepth(), 0);
    EXPECT_EQ(t.dump(), before);
  }
  // Beams that meet the column within its length and depth open the dialog.
  TypeSampleHost(scene, kBCW2).expectCreateOpensTheDialog({"C1", "M1", "M2"});
}

}  // namespace
