// The stiffener connections refuse what they cannot build before they clear anything: a stored set holding a value
// the code cannot hold is refused by Update, Copy and multiple copy with "Incorrect data" and the value's caption,
// the model left as it was; a dialog opening a new connection on stored defaults it cannot use opens on its own
// defaults and says so once; a secondary member that does not meet its main member, or an angle stiffener's
// secondary beam sloped or rolled since it was built, is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "hostsim/Model.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/UserForm.h"
#include "tests/app/BBWSampleHost.h"
#include "tests/app/SceneText.h"
#include "tests/support/TempDir.h"

namespace {

using tqtest::TypeSampleHost;

using tqtest::occurrences;

// One stiffener type's sample and a stored value its generation cannot use.
struct StiffenerSample {
  const char* name;
  const char* scene;
  const char* type;
  int32_t stored;                       // the sample's stored connection
  std::vector<std::string> members;     // its members
  std::vector<std::string> copyTarget;  // free members a copy goes onto
};

const StiffenerSample kHor{"StifAngHor", "stif_ang_hor.json", "Quistorben1.ConStifAngHor", 6, {"MB", "S1"},
                           {"MB", "S2"}};
const StiffenerSample kVert{"StifAngVert", "stif_ang_vert.json", "Quistorben1.ConStifAngVert", 6, {"MB", "S1"},
                            {"MB", "S2"}};
const StiffenerSample kFlan{"StifAngFlan", "stif_ang_flan.json", "Quistorben1.ConStifAngFlan", 6, {"MB", "S1"},
                            {"MB", "S2"}};
const StiffenerSample kCleBBW{"StifCleBBW", "stifclebbw.json", "Quistorben1.QuistorbenBBW", 10, {"M1", "B1"},
                              {"M2", "B3"}};
const StiffenerSample kBFCF{"StifAngBFCF", "stif_ang_bfcf.json", "Quistorben1.ConStifAngBFCF", 7, {"C1", "B1"},
                            {"C1", "B2"}};

struct StiffenerStoredCase {
  const char* name;
  const StiffenerSample* sample;
  int32_t id;  // the stored parameter
  com::Variant value;
  const char* caption;
};
void PrintTo(const StiffenerStoredCase& c, std::ostream* os) { *os << c.name; }

class StiffenerBadStoredSet : public ::testing::TestWithParam<StiffenerStoredCase> {
 protected:
  // The sample's stored connection built by an Update, then given the bad value; the undo history cleared.
  void prepare(TypeSampleHost& t) {
    const StiffenerSample& s = *GetParam().sample;
    t.stored = s.stored;
    t.dialogless(s.stored, ids(t, s.members));
    ASSERT_TRUE(t.run("Update")) << t.transcript();
    ASSERT_GT(t.partsOf(s.stored), 0u);
    t.host.model().editConnection(s.stored).parameters[GetParam().id] = GetParam().value;
    t.host.model().clearUndoHistory();
  }
  static std::vector<int32_t> ids(const TypeSampleHost& t, const std::vector<std::string>& aliases) {
    std::vector<int32_t> out;
    for (const std::string& a : aliases) out.push_back(t.id(a));
    return out;
  }
  void expectRefused(const TypeSampleHost& t, const std::string& before, const char* command) {
    EXPECT_TRUE(t.reported("Incorrect data")) << command << t.transcript();
    EXPECT_NE(t.transcript().find(std::string(GetParam().caption) + ": allowed"), std::string::npos)
        << command << t.transcript();
    EXPECT_EQ(t.dump(), before) << command;
    EXPECT_EQ(t.host.model().undoDepth(), 0) << command;
  }
};

TEST_P(StiffenerBadStoredSet, UpdateCopyAndMultipleCopyRefuseItAndLeaveTheModelAsItWas) {
  const StiffenerSample& s = *GetParam().sample;
  for (const std::string command : {"Update", "Copy", "MCopy"}) {
    TypeSampleHost t(tqtest::sampleScene(s.scene), s.type);
    prepare(t);
    const std::string before = t.dump();
    if (command == "MCopy") {
      t.host.command = {};
      t.host.command.connectionId = s.stored;
      const std::vector<int32_t> target = ids(t, s.copyTarget);
      t.host.command.copies = {{s.stored, target[0], target[1], {}}};
    } else {
      t.dialogless(s.stored, ids(t, command == "Update" ? s.members : s.copyTarget));
    }
    t.run(command);
    expectRefused(t, before, command.c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Types, StiffenerBadStoredSet,
    ::testing::Values(StiffenerStoredCase{"StifAngHorLengthNotANumber", &kHor, 11, com::Variant("abc"), "Length"},
                      StiffenerStoredCase{"StifAngHorHoleSmallerThanBolt", &kHor, 29, com::Variant(12.0), "Hole diameter"},
                      StiffenerStoredCase{"StifAngVertTwoBoltsInOnePlace", &kVert, 24, com::Variant("40 0 40"), "Bolt spacing"},
                      StiffenerStoredCase{"StifAngFlanEdgeBeyondSixteenBits", &kFlan, 8, com::Variant(99999.0),
                                 "Edge distance"},
                      StiffenerStoredCase{"StifCleBBWWidthZero", &kCleBBW, 7, com::Variant(0.0), "Width"},
                      StiffenerStoredCase{"StifAngBFCFLengthNegative", &kBFCF, 6, com::Variant(-5.0), "Length"},
                      StiffenerStoredCase{"StifAngBFCFWeldNegative", &kBFCF, 21, com::Variant(-3.0), "Weld thickness"}),
    [](const ::testing::TestParamInfo<StiffenerStoredCase>& info) { return std::string(info.param.name); });

// Stored defaults holding a value the dialog cannot use: a new connection's dialog opens on its own default for the
// field, says so once with the field's caption, and the stored defaults stay as they were.
struct StiffenerDefaultsCase {
  const char* name;
  const char* scene;
  const char* type;
  std::vector<std::string> first, second;  // the pairs of the two Creates
  int32_t id;                              // the stored parameter
  const char* control;                     // the text box that shows it
  const char* value;
  const char* caption;
  // Typed into the first dialog before its OK, where the dialog's own values build nothing on the pair.
  std::vector<std::pair<const char*, std::string>> typedBeforeOk = {};
};
void PrintTo(const StiffenerDefaultsCase& c, std::ostream* os) { *os << c.name; }

class StiffenerUnusableDefaults : public ::testing::TestWithParam<StiffenerDefaultsCase> {};

std::string fieldText(TypeSampleHost& t, const char* control) {
  std::string text;
  t.uiAction(forms::act::run("read", [&](forms::UserForm& form) {
    if (auto* box = dynamic_cast<forms::TextBox*>(form.findControl(control))) text = box->Text();
  }));
  return text;
}

TEST_P(StiffenerUnusableDefaults, TheDialogOpensOnItsOwnDefaultsAndSaysSoOnce) {
  const StiffenerDefaultsCase& c = GetParam();
  TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
  auto create = [&](const std::vector<std::string>& pair) {
    for (const std::string& a : pair) t.host.queuePick(t.id(a));
    t.arun("Create");
    return t.dialogOpen();
  };
  // The dialog's own default for the field, and the type's defaults saved by an OK.
  ASSERT_TRUE(create(c.first)) << t.transcript();
  const std::string own = fieldText(t, c.control);
  ASSERT_FALSE(own.empty());
  t.fill(c.typedBeforeOk);
  t.click("btnOK");
  ASSERT_FALSE(t.dialogOpen()) << t.transcript();
  ASSERT_EQ(t.host.model().typeDefaults.size(), 1u);
  auto& stored = t.host.model().typeDefaults.begin()->second;
  ASSERT_TRUE(stored.saved);
  stored.parameters[c.id] = com::Variant(std::string(c.value));
  const auto before = stored.parameters;

  const std::size_t said = t.transcript().size();
  ASSERT_TRUE(create(c.second)) << t.transcript();
  const std::string now = t.transcript().substr(said);
  EXPECT_EQ(occurrences(now, "The stored defaults cannot be used"), 1u) << now;
  EXPECT_NE(now.find(std::string(c.caption) + ": allowed"), std::string::npos) << now;
  EXPECT_EQ(fieldText(t, c.control), own);
  t.closeDialog();
  ASSERT_EQ(stored.parameters.size(), before.size());
  for (const auto& [id, value] : before) EXPECT_EQ(stored.parameters.at(id).toString(), value.toString());
}

// Usable stored defaults are taken without a word.
TEST(StiffenerUsableDefaults, AreTakenWithoutAWord) {
  TypeSampleHost t(tqtest::sampleScene("stif_ang_hor.json"), "Quistorben1.ConStifAngHor");
  t.host.queuePick(t.id("MB"));
  t.host.queuePick(t.id("S4"));
  t.arun("Create");
  ASSERT_TRUE(t.dialogOpen()) << t.transcript();
  t.setText("txtLenAng", "260");
  t.click("btnOK");
  t.host.queuePick(t.id("MB"));
  t.host.queuePick(t.id("S2"));
  t.arun("Create");
  ASSERT_TRUE(t.dialogOpen()) << t.transcript();
  EXPECT_EQ(fieldText(t, "txtLenAng"), "260");
  EXPECT_EQ(t.transcript().find("The stored defaults cannot be used"), std::string::npos) << t.transcript();
}

INSTANTIATE_TEST_SUITE_P(
    Types, StiffenerUnusableDefaults,
    // The horizontal angle's own, 100 long, reaches 11.3 over the secondary web there and its web bolt misses it.
    ::testing::Values(StiffenerDefaultsCase{"StifAngHorLengthNotANumber", "stif_ang_hor.json", "Quistorben1.ConStifAngHor",
                                   {"MB", "S4"}, {"MB", "S2"}, 11, "txtLenAng", "abc", "Length",
                                   {{"txtLenAng", "200"}}},
                      StiffenerDefaultsCase{"StifAngVertTwoBoltsInOnePlace", "stif_ang_vert.json",
                                   "Quistorben1.ConStifAngVert", {"MB", "S3"}, {"MB", "S2"}, 24, "txtDistRows",
                                   "40 0 40", "Bolt spacing"},
                      StiffenerDefaultsCase{"StifAngFlanLengthBeyondSixteenBits", "stif_ang_flan.json",
                                   "Quistorben1.ConStifAngFlan", {"MB", "S4"}, {"MB", "S2"}, 2, "txtLenAng", "99999",
                                   "Length"},
                      StiffenerDefaultsCase{"StifCleBBWGapBeyondSixteenBits", "stifclebbw.json", "Quistorben1.QuistorbenBBW",
                                   {"M4", "B5"}, {"M2", "B3"}, 11, "txtGap1", "99999", "Gap"}),
    [](const ::testing::TestParamInfo<StiffenerDefaultsCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A secondary member whose end does not meet the main member is refused with the criteria text, as other refused
// pairs are, by the dialog's Create and by a copy: the type's sample with three more members, F1 2 m above the main
// member (a column: above its top), F2 past its end (a column: below its foot) and F3 stopping about 1 m short of it,
// farther than its own depth.
struct FloatingCase {
  const char* name;
  const char* scene;
  const char* type;
  const char* main;
  int32_t stored;  // the sample's stored connection a copy copies
  const char* floating;  // the two members, as scene entries
};
void PrintTo(const FloatingCase& c, std::ostream* os) { *os << c.name; }

dorvsim::Scene withFloatingMembers(const FloatingCase& c) {
  std::string text = tqtest::readFile(std::string(TQ_SOURCE_DIR) + "/data/samples/" + c.scene);
  const std::string members = "\"members\": [";
  const std::size_t at = text.find(members);
  EXPECT_NE(at, std::string::npos);
  text.insert(at + members.size(), std::string(c.floating) + ",");
  return tqtest::sceneFromText(text);
}

class StiffenerFloatingPair : public ::testing::TestWithParam<FloatingCase> {};

TEST_P(StiffenerFloatingPair, IsRefusedByCreateAndByACopy) {
  const FloatingCase& c = GetParam();
  const dorvsim::Scene scene = withFloatingMembers(c);
  for (const char* secondary : {"F1", "F2", "F3"}) {
    SCOPED_TRACE(secondary);
    TypeSampleHost(scene, c.type).expectCreateRefusedByTheCriteria({c.main, secondary});
    {
      TypeSampleHost t(scene, c.type);
      const std::string before = t.dump();
      t.dialogless(c.stored, {t.id(c.main), t.id(secondary)});
      t.run("Copy");
      EXPECT_NE(t.transcript().find("does not meet criteria"), std::string::npos) << t.transcript();
      EXPECT_EQ(t.dump(), before);
    }
  }
}

// The members of a pair that meets are built as before (the sample's own pairs are run by its sample test).
INSTANTIATE_TEST_SUITE_P(
    Types, StiffenerFloatingPair,
    ::testing::Values(
        FloatingCase{"StifAngHor", "stif_ang_hor.json", "Quistorben1.ConStifAngHor", "MB", 6,
                     R"({ "id": "F1", "section": "IPE 300", "start": [3500, -5000, 2000], "end": [3500, -4.3, 2000], "family": "Beam" },
                        { "id": "F2", "section": "IPE 300", "start": [6500, -5000, 0], "end": [6500, -4.3, 0], "family": "Beam" },
                        { "id": "F3", "section": "IPE 300", "start": [3500, -5000, 0], "end": [3500, -1000, 0], "family": "Beam" })"},
        FloatingCase{"StifAngVert", "stif_ang_vert.json", "Quistorben1.ConStifAngVert", "MB", 6,
                     R"({ "id": "F1", "section": "IPE 300", "start": [3500, -5000, 2000], "end": [3500, -4.3, 2000], "family": "Beam" },
                        { "id": "F2", "section": "IPE 300", "start": [6500, -5000, 0], "end": [6500, -4.3, 0], "family": "Beam" },
                        { "id": "F3", "section": "IPE 300", "start": [3500, -5000, 0], "end": [3500, -1000, 0], "family": "Beam" })"},
        FloatingCase{"StifAngFlan", "stif_ang_flan.json", "Quistorben1.ConStifAngFlan", "MB", 6,
                     R"({ "id": "F1", "section": "IPE 300", "start": [3500, -5000, 2047.2], "end": [3500, -4.3, 2047.2], "family": "Beam" },
                        { "id": "F2", "section": "IPE 300", "start": [6500, -5000, 47.2], "end": [6500, -4.3, 47.2], "family": "Beam" },
                        { "id": "F3", "section": "IPE 300", "start": [3500, -5000, 47.2], "end": [3500, -1000, 47.2], "family": "Beam" })"},
        FloatingCase{"StifCleBBW", "stifclebbw.json", "Quistorben1.QuistorbenBBW", "M1", 10,
                     R"({ "id": "F1", "section": "IPE 300", "start": [3500, -4000, 5000], "end": [3500, -4.3, 5000], "family": "Beam" },
                        { "id": "F2", "section": "IPE 300", "start": [6500, -4000, 3000], "end": [6500, -4.3, 3000], "family": "Beam" },
                        { "id": "F3", "section": "IPE 300", "start": [3500, -4000, 3000], "end": [3500, -1000, 3000], "family": "Beam" })"},
        FloatingCase{"StifAngBFCF", "stif_ang_bfcf.json", "Quistorben1.ConStifAngBFCF", "C1", 7,
                     R"({ "id": "F1", "section": "IPE 300", "start": [56, 3000, 6000], "end": [56, 130, 6000], "family": "Beam" },
                        { "id": "F2", "section": "IPE 300", "start": [56, 3000, -2000], "end": [56, 130, -2000], "family": "Beam" },
                        { "id": "F3", "section": "IPE 300", "start": [56, 3000, 2000], "end": [56, 1130, 2000], "family": "Beam" })"}),
    [](const ::testing::TestParamInfo<FloatingCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The top-and-seat angle dialog refuses, at Apply, a bolt distance the code cannot hold: "Incorrect data" with the
// field's caption, nothing built, the dialog left for the user to mend the field.
TEST(StifAngBFCFRefusal, ApplyRefusesABoltDistanceBeyondSixteenBits) {
  TypeSampleHost t(tqtest::sampleScene("stif_ang_bfcf.json"), "Quistorben1.ConStifAngBFCF");
  const std::string before = t.dump();
  t.host.queuePick(t.id("C2"));
  t.host.queuePick(t.id("T1"));
  t.arun("Create");
  ASSERT_TRUE(t.dialogOpen()) << t.transcript();
  t.setText("txtBoltDistBeam", "99999");
  t.click("BtnApply");
  EXPECT_NE(t.transcript().find("Incorrect data"), std::string::npos) << t.transcript();
  EXPECT_NE(t.transcript().find("Edge distance: allowed"), std::string::npos) << t.transcript();
  EXPECT_TRUE(t.dialogOpen());
  t.closeDialog();
  EXPECT_EQ(t.host.model().undoDepth(), 0);
  EXPECT_EQ(t.dump(), before);
}

}  // namespace

namespace {

// A stored angle stiffener connection whose secondary beam was since sloped (10 degrees) or rolled a quarter turn
// about its axis is refused by Update as the dialog refuses such a pair: the criteria text once, state 0, the model
// as it was (the connection built before stays as it stood). A copy and a multiple copy onto such a beam likewise.
struct TurnedCase {
  const char* name;
  const StiffenerSample* sample;
  bool rolled;  // else sloped
};
void PrintTo(const TurnedCase& c, std::ostream* os) { *os << c.name; }

void turn(hostsim::Host& host, int32_t beam, bool rolled) {
  hostsim::MemberRecord& m = *host.model().edit(beam).member;
  if (rolled)
    m.rotation = 2 * std::atan(1.0);
  else
    m.start[2] = m.end[2] - 880;  // its far end 880 below, 5 m off: sloped 10 degrees
}

class TurnedSecondary : public ::testing::TestWithParam<TurnedCase> {};

TEST_P(TurnedSecondary, IsRefusedByUpdateCopyAndMultipleCopy) {
  const TurnedCase& c = GetParam();
  const StiffenerSample& s = *c.sample;
  TypeSampleHost t(tqtest::sampleScene(s.scene), s.type);
  t.dialogless(s.stored, t.ids(s.members));
  ASSERT_TRUE(t.run("Update")) << t.transcript();
  ASSERT_GT(t.partsOf(s.stored), 0u);
  turn(t.host, t.id(s.members[1]), c.rolled);
  turn(t.host, t.id(s.copyTarget[1]), c.rolled);
  t.host.model().clearUndoHistory();
  const std::string before = t.dump();
  auto expectRefused = [&](const char* command) {
    SCOPED_TRACE(command);
    t.host.clearTranscript();
    t.run(command);
    EXPECT_EQ(t.host.command.state, 0) << t.transcript();
    EXPECT_EQ(occurrences(t.transcript(), "does not meet criteria"), 1u) << t.transcript();
    EXPECT_EQ(t.dump(), before);
  };
  t.dialogless(s.stored, t.ids(s.members));
  expectRefused("Update");
  t.dialogless(s.stored, t.ids(s.copyTarget));
  expectRefused("Copy");
  t.host.command = {};
  t.host.command.connectionId = s.stored;
  t.host.command.copies = {{s.stored, t.id(s.copyTarget[0]), t.id(s.copyTarget[1]), {}}};
  expectRefused("MCopy");
}

INSTANTIATE_TEST_SUITE_P(Types, TurnedSecondary,
                         ::testing::Values(TurnedCase{"StifAngHorSloped", &kHor, false},
                                           TurnedCase{"StifAngHorRolled", &kHor, true},
                                           TurnedCase{"StifAngVertSloped", &kVert, false},
                                           TurnedCase{"StifAngVertRolled", &kVert, true},
                                           TurnedCase{"StifAngFlanSloped", &kFlan, false},
                                           TurnedCase{"StifAngFlanRolled", &kFlan, true}),
                         [](const ::testing::TestParamInfo<TurnedCase>& info) { return std::string(info.param.name); });

}  // namespace
