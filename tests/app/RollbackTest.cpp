// Nothing lost, nothing half-built: a command that fails leaves the model, the stored parameters and the type
// defaults as they were, and a value the generator cannot use is refused at Apply and OK (and in a stored set before
// a dialog-less command clears anything), with "Incorrect data", the field and its range.
#include <gtest/gtest.h>

#include <string>

#include "hostsim/Model.h"
#include "tests/app/BBWSampleHost.h"
#include "tests/app/SceneText.h"
#include "tests/support/TempDir.h"

namespace {

using tqtest::BBWSampleHost;

class Rollback : public ::testing::Test, public BBWSampleHost {
 protected:
  // The stored connection built once, so that a Modify or Update changes an existing connection.
  void buildStored() {
    dialogless(stored, {mb, s1});
    ASSERT_TRUE(run("Update"));
    ASSERT_GT(partsOf(stored), 0u);
  }
};

// A Modify whose OK fails cancels its own command only: the connection an earlier command made survives, and the
// modified connection keeps the parts and holes it had.
TEST_F(Rollback, ModifyWhoseOkFailsKeepsAnUnrelatedEarlierConnection) {
  buildStored();
  dialogless(stored, {mb, s2});
  ASSERT_TRUE(run("Copy"));
  const std::size_t connections = host.model().ids(hostsim::ObjectType::Connection).size();
  ASSERT_EQ(connections, 2u);
  const std::string before = dump();

  host.selection = {stored};
  arun("Modify");
  ASSERT_TRUE(dialogOpen());
  // A cleat the stored bolt rows' holes (the last 170 from its end, 22 wide) still fit on, so that OK generates
  setText("txtLenAng", "190");
  host.failNextCallOf("CreateBoltGroup");
  click("btnOK");
  EXPECT_TRUE(host.faults().raised);
  EXPECT_NE(transcript().find("Canceling connection"), std::string::npos) << transcript();
  EXPECT_FALSE(dialogOpen());
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(dump(), before);
}

// An Apply that fails half-way through its generation leaves no record with cleats and no bolts (a Create) and no
// connection stripped of its bolts (a Modify).
TEST_F(Rollback, FailedApplyOfACreateLeavesTheModelAsItWas) {
  const std::string before = dump();
  host.queuePick(mb);
  host.queuePick(s2);
  arun("Create");
  ASSERT_TRUE(dialogOpen());
  host.failNextCallOf("CreateBoltGroup");
  click("BtnApply");
  ASSERT_TRUE(host.faults().raised);
  EXPECT_NE(transcript().find("Bolt group was not created."), std::string::npos) << transcript();
  closeDialog();
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(dump(), before);
}

TEST_F(Rollback, FailedApplyOfAModifyKeepsTheOldBolts) {
  buildStored();
  const std::string before = dump();
  host.selection = {stored};
  arun("Modify");
  ASSERT_TRUE(dialogOpen());
  host.failNextCallOf("CreateBoltGroup");
  click("BtnApply");
  ASSERT_TRUE(host.faults().raised);
  closeDialog();
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(dump(), before);
}

// A stored set the generator cannot use is refused before the Update clears anything: the beam keeps its cope, the
// record its parts and its finished mark.
struct StoredCase {
  const char* name;
  int32_t id;
  com::Variant value;
};
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class BadStoredUpdate : public Rollback, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(BadStoredUpdate, LeavesTheModelAsItWasAndSaysIncorrectData) {
  buildStored();
  host.model().editConnection(stored).parameters[GetParam().id] = GetParam().value;
  host.model().clearUndoHistory();
  const std::string before = dump();
  dialogless(stored, {mb, s1});
  run("Update");
  EXPECT_TRUE(saysIncorrectData()) << transcript();
  EXPECT_EQ(dump(), before);
  EXPECT_EQ(host.model().undoDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadStoredUpdate,
    ::testing::Values(StoredCase{"LengthNotANumber", 6, com::Variant("abc")},
                      StoredCase{"LengthZero", 6, com::Variant(0.0)},
                      StoredCase{"LengthNegative", 6, com::Variant(-5.0)},
                      StoredCase{"NoSection", 7, com::Variant("")},
                      StoredCase{"GapBeyondSixteenBits", 18, com::Variant(99999.0)},
                      StoredCase{"TwoBoltsInOnePlace", 25, com::Variant("70 0")},
                      StoredCase{"HoleSmallerThanBolt", 29, com::Variant(12.0)}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

// At Apply a field the generator cannot use is refused with its caption and range; nothing is built, the type's
// defaults stay as they were, and the dialog stays for the user to mend the field.
struct FieldCase {
  const char* name;
  const char* control;
  std::string text;
  const char* refusal;
};
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class RefusedField : public Rollback, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(RefusedField, ApplyBuildsNothingAndSaysWhy) {
  const std::string before = dump();
  host.queuePick(mb);
  host.queuePick(s2);
  arun("Create");
  ASSERT_TRUE(dialogOpen());
  setText(GetParam().control, GetParam().text);
  click("BtnApply");
  EXPECT_TRUE(saysIncorrectData()) << transcript();
  EXPECT_NE(transcript().find(GetParam().refusal), std::string::npos) << transcript();
  EXPECT_TRUE(dialogOpen());
  EXPECT_EQ(dump(), before);

  click("btnDefNew");  // nor can the value become the type's defaults
  EXPECT_EQ(dump(), before);
  closeDialog();
  EXPECT_EQ(dump(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RefusedField,
    ::testing::Values(FieldCase{"GapBeyondSixteenBits", "txtGap", "99999", "Gap: allowed -32767 .. 32767"},
                      FieldCase{"EdgeBeyondSixteenBits", "txtColEdgeL", "99999", "Edge distance: allowed"},
                      FieldCase{"LengthZero", "txtLenAng", "0", "Cleat length: allowed above 0"},
                      FieldCase{"LengthNotANumber", "txtLenAng", "abc", "Cleat length"},
                      FieldCase{"LengthBeyondDoubles", "txtLenAng", "1e400", "Cleat length"},
                      FieldCase{"UpperEdgeNotANumber", "txtUpperEdgeSecond", "abc", "Upper edge"},
                      FieldCase{"TwoBoltsInOnePlace", "txtDistRows", "70 0", "no distance 0 between two bolts"},
                      FieldCase{"SpacingListTooLongToIndex", "txtDistRows", tqtest::distancesOf70(40000),
                                "at most 32767 distances"},
                      FieldCase{"HoleSmallerThanBolt", "txtHoleDiam", "10", "Hole diameter: allowed"}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

// OK with a refused field leaves the dialog open with the user's values and builds nothing.
TEST_F(Rollback, OkWithARefusedFieldKeepsTheDialogAndBuildsNothing) {
  const std::string before = dump();
  host.queuePick(mb);
  host.queuePick(s2);
  arun("Create");
  setText("txtGap", "99999");
  click("btnOK");
  EXPECT_TRUE(saysIncorrectData());
  EXPECT_TRUE(dialogOpen());
  EXPECT_EQ(shownText("txtGap"), "99999");
  closeDialog();
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(dump(), before);
}

}  // namespace

namespace {

// A secondary beam whose end does not meet the main beam within its length and depth is refused with the criteria
// text, as other refused pairs are: 2 m above the main beam, past its end, and stopping 910 short of its flange
// edges (farther than its own depth, 300). One stopping 10 short of them meets it: its fit lengthens it.
dorvsim::Scene floatingScene() {
  return tqtest::sceneFromText(R"({
    "units": "mm",
    "settings": { "MEASUREMENT": 1, "designCode": "EC3" },
    "members": [
      { "id": "MB", "section": "IPE 400", "start": [0, 0, 0], "end": [6000, 0, 0], "family": "Beam" },
      { "id": "S1", "section": "IPE 300", "start": [3000, -5000, 2000], "end": [3000, -4.3, 2000], "family": "Beam" },
      { "id": "S2", "section": "IPE 300", "start": [6500, -5000, 0], "end": [6500, -4.3, 0], "family": "Beam" },
      { "id": "S3", "section": "IPE 300", "start": [4000, -5000, 0], "end": [4000, -1000, 0], "family": "Beam" },
      { "id": "S4", "section": "IPE 300", "start": [2000, -5000, 0], "end": [2000, -100, 0], "family": "Beam" }
    ]
  })");
}

TEST(FloatingPair, IsRefusedWithTheCriteriaText) {
  const dorvsim::Scene scene = floatingScene();
  for (const char* secondary : {"S1", "S2", "S3"}) {
    SCOPED_TRACE(secondary);
    BBWSampleHost(scene).expectCreateRefusedByTheCriteria({"MB", secondary});
  }
  BBWSampleHost(scene).expectCreateOpensTheDialog({"MB", "S4"});
}

}  // namespace

namespace {

// A stiffener dialog refuses, at Apply and OK, a value the code cannot hold: "Incorrect data" with the field's
// caption, nothing built; both leave the dialog for the user to mend the field.
struct StiffenerRefusalCase {
  const char* name;
  const char* scene;
  const char* type;
  const char* main;
  const char* secondary;
  const char* field;
  const char* value;
  const char* caption;
};

void PrintTo(const StiffenerRefusalCase& c, std::ostream* os) { *os << c.name; }

class StiffenerRefusal : public ::testing::TestWithParam<StiffenerRefusalCase> {};

TEST_P(StiffenerRefusal, ApplyAndOkRefuseAValueTheCodeCannotHoldAndBuildNothing) {
  const StiffenerRefusalCase& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
  const std::string before = t.dump();
  t.openCreateWith({c.main, c.secondary}, c.field, c.value);
  t.expectApplyAndOkRefuse(before, [&] { t.expectIncorrectDataFor(c.caption); });
}

// Define new with such a value defines nothing: the type's defaults stay as they were, the dialog stays open.
TEST_P(StiffenerRefusal, DefineNewRefusesItAndTheDefaultsStay) {
  const StiffenerRefusalCase& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
  const std::string before = t.dump();
  t.openCreateWith({c.main, c.secondary}, c.field, c.value);
  t.expectDefineNewRefuses(before, [&] {
    EXPECT_NE(t.transcript().find("Incorrect data"), std::string::npos) << t.transcript();
  });
}

INSTANTIATE_TEST_SUITE_P(
    Types, StiffenerRefusal,
    ::testing::Values(
        StiffenerRefusalCase{"StifAngHorLengthBeyond16Bits", "stif_ang_hor.json", "Quistorben1.ConStifAngHor", "MB",
                             "S4", "txtLenAng", "99999", "Length"},
        StiffenerRefusalCase{"StifAngVertTwoBoltsInOnePlace", "stif_ang_vert.json", "Quistorben1.ConStifAngVert",
                             "MB", "S3", "txtDistRows", "40 0 40", "Bolt spacing"},
        StiffenerRefusalCase{"StifAngFlanNegativeHole", "stif_ang_flan.json", "Quistorben1.ConStifAngFlan", "MB", "S4",
                             "txtHoleDiam", "-5", "Hole diameter"},
        StiffenerRefusalCase{"StifCleBBWHoleOfNoSize", "stifclebbw.json", "Quistorben1.QuistorbenBBW", "M4", "B5",
                             "txtHoleDiam", "0", "Hole diameter"},
        // A hole smaller than its bolt is refused by name, as the stored set is, not by the host's bare word.
        StiffenerRefusalCase{"StifAngHorHoleSmallerThanItsBolt", "stif_ang_hor.json", "Quistorben1.ConStifAngHor",
                             "MB", "S4", "txtHoleDiam", "10", "Hole diameter"},
        StiffenerRefusalCase{"StifAngFlanHoleSmallerThanItsBolt", "stif_ang_flan.json", "Quistorben1.ConStifAngFlan",
                             "MB", "S4", "txtHoleDiam", "12", "Hole diameter"}),
    [](const ::testing::TestParamInfo<StiffenerRefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
