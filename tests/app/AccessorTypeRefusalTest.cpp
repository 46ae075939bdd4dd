// The two-sided beam to beam web (BBW2) and pinned beam to column (BCPin) connections refuse what cannot be built:
// a stored set the generator cannot use before a dialog-less command clears anything, stored defaults a dialog
// cannot open on, and a pair of members that touch without meeting.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "hostsim/Model.h"
#include "tests/app/BBWSampleHost.h"
#include "tests/app/SceneText.h"
#include "tests/support/TempDir.h"

namespace {

using tqtest::TypeSampleHost;

constexpr const char* kBBW2 = "Tarnovell1.TarnovellBBW2";
constexpr const char* kPin = "Tarnovell1.TarnovellBCPin";

using tqtest::occurrences;

// Everything said of a command: its command line, and the failed answers of macro runs and delivered commands (a copy
// reports its failure to the host, which tells the user).
std::string saidOf(const TypeSampleHost& t) {
  std::string said = t.transcript();
  for (const std::string& a : t.answered) said += "\n" + a;
  for (const auto& d : t.host.deliveries) said += "\n" + d.description;
  return said;
}

// A type's sample as the commands below use it (scene aliases).
struct Sample {
  const char* scene;
  const char* type;
  const char* typeKey;
  int32_t stored;                          // the stored connection
  std::vector<const char*> storedMembers;  // its members, for Update and Generate
  std::vector<const char*> copyMembers;    // a Copy of it onto these members
  bool copyNew;                            //   onto a record the host made for the copy
  std::vector<const char*> mcopyTarget;    // a multiple copy of it onto these members
  std::vector<const char*> createPicks;    // the picks of a Create through the dialog
};

const Sample kBBW2Sample{"bbw2.json",       kBBW2, "Tarnovell#TarnovellBBW2", 13, {"MB", "S1", "S2"},
                         {"T1", "T2", "MB2"}, false, {"MB2", "T1", "T2"}, {"MB3", "U1", "U2"}};
const Sample kPinSample{"bcpin.json", kPin, "Tarnovell#TarnovellBCPin", 8, {"C1", "B7"}, {"C2", "B5"}, true,
                        {"C2", "B6"}, {"C1", "B4"}};

// ---- a stored set the generator cannot use ----

struct AccessorStoredCase {
  const char* name;
  const Sample* sample;
  int32_t id;  // the stored parameter
  com::Variant value;
  const char* caption;  // what the refusal names
};
void PrintTo(const AccessorStoredCase& c, std::ostream* os) { *os << c.name; }

class BadStoredSet : public ::testing::TestWithParam<AccessorStoredCase> {
 protected:
  // The stored connection built by an Update, then its stored value spoilt.
  void prepare(TypeSampleHost& t) {
    const AccessorStoredCase& c = GetParam();
    t.stored = c.sample->stored;
    t.dialogless(t.stored, t.ids(c.sample->storedMembers));
    ASSERT_TRUE(t.run("Update")) << t.transcript();
    ASSERT_GT(t.partsOf(t.stored), 0u);
    t.host.model().editConnection(t.stored).parameters[c.id] = c.value;
  }
  void runCommand(TypeSampleHost& t, const std::string& command) {
    const Sample& s = *GetParam().sample;
    if (command == "Update" || command == "Generate") {
      t.dialogless(t.stored, t.ids(s.storedMembers));
    } else if (command == "Copy") {
      int32_t record = 0;
      if (s.copyNew) {
        const hostsim::ConnectionRecord source = t.host.model().connection(t.stored);
        record = t.host.model().createConnection(source.name, source.typeKey, source.origin);
        t.host.model().editConnection(record).members = t.ids(s.copyMembers);
      }
      t.dialogless(t.stored, t.ids(s.copyMembers));
      t.host.command.copyId = record;
    } else {
      t.host.command = {};
      t.host.command.connectionId = t.stored;
      const std::vector<int32_t> target = t.ids(s.mcopyTarget);
      t.host.command.copies = {{t.stored, target[0], target[1], {target.begin() + 2, target.end()}}};
    }
    t.host.model().clearUndoHistory();
    before_ = t.dump();
    t.host.clearTranscript();
    t.answered.clear();
    t.host.deliveries.clear();
    t.run(command);
  }
  std::string before_;
};

// Update, Generate, Copy and MCopy each refuse the stored set before they clear or build anything: the model is as it
// was, and "Incorrect data" with the value's caption is said once.
TEST_P(BadStoredSet, EveryDialoglessCommandRefusesItBeforeClearingAnything) {
  const AccessorStoredCase& c = GetParam();
  for (const char* command : {"Update", "Generate", "Copy", "MCopy"}) {
    SCOPED_TRACE(command);
    TypeSampleHost t(tqtest::sampleScene(c.sample->scene), c.sample->type);
    prepare(t);
    ASSERT_FALSE(HasFatalFailure());
    runCommand(t, command);
    const std::string said = saidOf(t);
    EXPECT_EQ(occurrences(said, "Incorrect data"), 1u) << said;
    EXPECT_NE(said.find(c.caption), std::string::npos) << said;
    EXPECT_EQ(t.host.model().undoDepth(), 0);
    EXPECT_EQ(t.dump(), before_);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Types, BadStoredSet,
    ::testing::Values(
        AccessorStoredCase{"BBW2CleatLengthNotANumber", &kBBW2Sample, 17, com::Variant("abc"), "Cleat length: allowed"},
        AccessorStoredCase{"BBW2CleatOfNoLength", &kBBW2Sample, 21, com::Variant(0.0), "Cleat length: allowed above 0"},
        AccessorStoredCase{"BBW2NoCleatSection", &kBBW2Sample, 16, com::Variant(""), "Cleat section"},
        AccessorStoredCase{"BBW2GapBeyond16Bits", &kBBW2Sample, 26, com::Variant(99999.0), "Gap: allowed -32767 .. 32767"},
        AccessorStoredCase{"BBW2TwoBoltsInOnePlace", &kBBW2Sample, 41, com::Variant("70 0"), "no distance 0 between"},
        AccessorStoredCase{"BBW2HoleSmallerThanBolt", &kBBW2Sample, 62, com::Variant(12.0), "Hole diameter: allowed 20"},
        AccessorStoredCase{"BCPinAngleOfNegativeLength", &kPinSample, 10, com::Variant(-5.0), "Length: allowed above 0"},
        AccessorStoredCase{"BCPinNoAngleSection", &kPinSample, 18, com::Variant(""), "Angle section"},
        AccessorStoredCase{"BCPinEdgeBeyond16Bits", &kPinSample, 26, com::Variant(99999.0), "Edge distance: allowed"},
        AccessorStoredCase{"BCPinSpacingNotANumber", &kPinSample, 25, com::Variant("80 x"), "Bolt spacing: allowed"},
        AccessorStoredCase{"BCPinHoleSmallerThanBolt", &kPinSample, 29, com::Variant(12.0), "Hole diameter: allowed 16"}),
    [](const ::testing::TestParamInfo<AccessorStoredCase>& info) { return std::string(info.param.name); });

// A beam whose cleats are not made needs no cleat section, but nothing would hold it: the stored set is refused for
// that, before anything is cleared, and the connection stays as it was built.
TEST(BBW2StoredSet, ABeamWithoutCleatsIsRefusedForWhatWouldHoldIt) {
  TypeSampleHost t(tqtest::sampleScene(kBBW2Sample.scene), kBBW2);
  t.stored = kBBW2Sample.stored;
  const std::size_t built = t.partsOf(t.stored);
  auto& parameters = t.host.model().editConnection(t.stored).parameters;
  parameters[4] = com::Variant("False");
  parameters[5] = com::Variant("False");
  parameters[20] = com::Variant("");
  t.host.model().clearUndoHistory();
  t.dialogless(t.stored, t.ids(kBBW2Sample.storedMembers));
  t.run("Update");
  EXPECT_NE(t.transcript().find("Clip angles: no cleat holds the second slave beam: tick Left or Right"),
            std::string::npos)
      << t.transcript();
  EXPECT_EQ(t.transcript().find("Cleat section"), std::string::npos) << t.transcript();
  EXPECT_EQ(t.partsOf(t.stored), built);
}

// ---- stored defaults a dialog cannot open on ----

struct DefaultsCase {
  const char* name;
  const Sample* sample;
  const char* shown;  // a field the stored defaults fill with a usable value
  int32_t shownId;
  const char* usable;
  int32_t badId;  // ... and one they fill with a value the code cannot hold
  const char* bad;
  const char* caption;
};
void PrintTo(const DefaultsCase& c, std::ostream* os) { *os << c.name; }

class AccessorTypeUnusableStoredDefaults : public ::testing::TestWithParam<DefaultsCase> {
 protected:
  // Opens the Create's dialog and answers the line `dialog show` prints for the field.
  std::string openAndShow(TypeSampleHost& t) {
    const DefaultsCase& c = GetParam();
    for (const char* m : c.sample->createPicks) t.host.queuePick(t.id(m));
    t.arun("Create");
    EXPECT_TRUE(t.dialogOpen()) << t.transcript();
    const std::size_t from = t.out.str().size();
    t.uiAction(t.driver.show(c.shown));
    return t.out.str().substr(from);
  }
};

// The dialog opens on its own defaults, says so once with the refused field's caption, and the stored defaults stay
// as they were; what it then builds is what a dialog opened without stored defaults builds.
TEST_P(AccessorTypeUnusableStoredDefaults, TheDialogOpensOnItsOwnDefaultsAndSaysSoOnce) {
  const DefaultsCase& c = GetParam();
  std::string ownDefault;
  {
    TypeSampleHost t(tqtest::sampleScene(c.sample->scene), c.sample->type);
    ownDefault = openAndShow(t);
    t.closeDialog();
  }
  TypeSampleHost t(tqtest::sampleScene(c.sample->scene), c.sample->type);
  hostsim::TypeDefaults& stored = t.host.model().typeDefaults[c.sample->typeKey];
  stored.saved = true;
  stored.parameters[c.shownId] = com::Variant(std::string(c.usable));
  stored.parameters[c.badId] = com::Variant(std::string(c.bad));
  const std::string said = [&] {
    const std::string shown = openAndShow(t);
    EXPECT_EQ(shown, ownDefault) << "the dialog's own default, not the stored " << c.usable;
    return t.transcript();
  }();
  EXPECT_EQ(occurrences(said, "The stored defaults cannot be used"), 1u) << said;
  EXPECT_NE(said.find(std::string(c.caption) + ": allowed"), std::string::npos) << said;
  t.closeDialog();
  const hostsim::TypeDefaults& after = t.host.model().typeDefaults.at(c.sample->typeKey);
  EXPECT_EQ(after.parameters.size(), 2u);
  EXPECT_EQ(after.parameters.at(c.shownId).toString(), c.usable);
  EXPECT_EQ(after.parameters.at(c.badId).toString(), c.bad);
}

// Usable stored defaults open as they always did, without a word.
TEST_P(AccessorTypeUnusableStoredDefaults, UsableStoredDefaultsOpenWithoutAWord) {
  const DefaultsCase& c = GetParam();
  TypeSampleHost t(tqtest::sampleScene(c.sample->scene), c.sample->type);
  hostsim::TypeDefaults& stored = t.host.model().typeDefaults[c.sample->typeKey];
  stored.saved = true;
  stored.parameters[c.shownId] = com::Variant(std::string(c.usable));
  const std::string shown = openAndShow(t);
  EXPECT_NE(shown.find(std::string("\"") + c.usable + "\""), std::string::npos) << shown;
  EXPECT_EQ(t.transcript().find("The stored defaults cannot be used"), std::string::npos) << t.transcript();
  t.closeDialog();
}

INSTANTIATE_TEST_SUITE_P(
    Types, AccessorTypeUnusableStoredDefaults,
    ::testing::Values(DefaultsCase{"BBW2GapBeyond16Bits", &kBBW2Sample, "txtFirstL1", 17, "150", 26, "99999", "Gap"},
                      DefaultsCase{"BBW2LengthNotANumber", &kBBW2Sample, "txtFirstL1", 17, "150", 21, "abc",
                                   "Cleat length"},
                      DefaultsCase{"BCPinEdgeNotANumber", &kPinSample, "txtAngleLenght", 10, "210", 24, "abc",
                                   "Edge distance"},
                      DefaultsCase{"BCPinHoleBeyondTheDoubleRange", &kPinSample, "txtAngleLenght", 10, "210", 29,
                                   "1e400", "Hole diameter"}),
    [](const ::testing::TestParamInfo<DefaultsCase>& info) { return std::string(info.param.name); });

// ---- a pair of members that touch without meeting ----

struct PairCase {
  const char* name;
  const char* type;
  std::vector<const char*> picks;
};
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

// Secondary beams resting on the main beam's top flange (touching it, 150 above its depth), and reaching 50 past its
// end (overlapping it): both touch the main beam, neither meets its web.
constexpr const char* kBBW2Pairs = R"(
  { "id": "MB", "section": "IPE 400", "start": [0, 0, 0], "end": [6000, 0, 0], "family": "Beam" },
  { "id": "ON1", "section": "IPE 300", "start": [3000, -5000, 350], "end": [3000, -4.3, 350], "family": "Beam" },
  { "id": "ON2", "section": "IPE 300", "start": [3000, 4.3, 350], "end": [3000, 5000, 350], "family": "Beam" },
  { "id": "PAST1", "section": "IPE 300", "start": [6050, -5000, 0], "end": [6050, -4.3, 0], "family": "Beam" },
  { "id": "PAST2", "section": "IPE 300", "start": [6050, 4.3, 0], "end": [6050, 5000, 0], "family": "Beam" },
  { "id": "IN1", "section": "IPE 300", "start": [3000, -5000, 0], "end": [3000, -4.3, 0], "family": "Beam" },
  { "id": "IN2", "section": "IPE 300", "start": [3000, 4.3, 0], "end": [3000, 5000, 0], "family": "Beam" })";

// Beams 2 m above the column's top, beside it, with their body touching it but their axis beside it, and with their
// body reaching over its top but their axis above it.
constexpr const char* kPinPairs = R"(
  { "id": "C1", "section": "HEB 300", "start": [0, 0, 0], "end": [0, 0, 4000], "family": "Column" },
  { "id": "ABOVE", "section": "IPE 300", "start": [-4000, 0, 6000], "end": [-150, 0, 6000], "family": "Beam" },
  { "id": "BESIDE", "section": "IPE 300", "start": [-4000, 400, 3000], "end": [-150, 400, 3000], "family": "Beam" },
  { "id": "GRAZING", "section": "IPE 300", "start": [-4000, 200, 3000], "end": [-150, 200, 3000], "family": "Beam" },
  { "id": "OVERTOP", "section": "IPE 300", "start": [-4000, 0, 4100], "end": [-150, 0, 4100], "family": "Beam" },
  { "id": "ON", "section": "IPE 300", "start": [-4000, 0, 3000], "end": [-150, 0, 3000], "family": "Beam" })";

dorvsim::Scene sceneOf(const char* members) {
  return tqtest::sceneFromText(std::string(R"({
    "units": "mm",
    "settings": { "MEASUREMENT": 1, "designCode": "EC3" },
    "members": [)") + members + "]}");
}

class PairThatDoesNotMeet : public ::testing::TestWithParam<PairCase> {};

// The Create refuses the pair with the type's criteria text: no dialog, nothing built, the command's group closed.
TEST_P(PairThatDoesNotMeet, IsRefusedWithTheCriteriaText) {
  const PairCase& c = GetParam();
  const dorvsim::Scene scene = sceneOf(std::string(c.type) == kBBW2 ? kBBW2Pairs : kPinPairs);
  TypeSampleHost(scene, c.type).expectCreateRefusedByTheCriteria(c.picks);
}

INSTANTIATE_TEST_SUITE_P(
    Types, PairThatDoesNotMeet,
    ::testing::Values(PairCase{"BBW2RestingOnTheFlange", kBBW2, {"MB", "ON1", "ON2"}},
                      PairCase{"BBW2PastTheMainBeamsEnd", kBBW2, {"MB", "PAST1", "PAST2"}},
                      PairCase{"BCPinAboveTheColumn", kPin, {"C1", "ABOVE"}},
                      PairCase{"BCPinBesideTheColumn", kPin, {"C1", "BESIDE"}},
                      PairCase{"BCPinGrazingTheColumn", kPin, {"C1", "GRAZING"}},
                      PairCase{"BCPinAxisAboveTheColumnsTop", kPin, {"C1", "OVERTOP"}}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

// The members meeting as they should still open the dialog.
TEST(PairThatMeets, OpensTheDialog) {
  struct Case {
    const char* type;
    const char* members;
    std::vector<const char*> picks;
  } cases[] = {{kBBW2, kBBW2Pairs, {"MB", "IN1", "IN2"}}, {kPin, kPinPairs, {"C1", "ON"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const dorvsim::Scene scene = sceneOf(c.members);
    TypeSampleHost(scene, c.type).expectCreateOpensTheDialog(c.picks);
  }
}

}  // namespace
