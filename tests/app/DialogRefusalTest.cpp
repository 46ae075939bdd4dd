// The BBW2 and BCPin dialogs refuse, at Apply, OK and Define new, a value the code cannot hold: "Incorrect data" with
// the field's caption and allowed range, nothing built; Apply, OK and Define new leave the dialog for the user to mend
// the field; the type's defaults stay as they were. Below, every type's dialog keeps the user's work on a refused OK.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "hostsim/Model.h"
#include "tests/app/BBWSampleHost.h"
#include "tests/support/BuiltConnection.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/SampleRun.h"
#include "tests/support/SampleTypes.h"

namespace {

constexpr const char* kBBW2 = "Tarnovell1.TarnovellBBW2";
constexpr const char* kPin = "Tarnovell1.TarnovellBCPin";

struct RefusalCase {
  const char* name;
  const char* scene;
  const char* type;
  std::vector<const char*> picks;  // the members the Create picks, in order
  const char* apply;               // the dialog's Apply button
  const char* field;
  const char* value;
  const char* caption;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class DialogRefusal : public ::testing::TestWithParam<RefusalCase> {
 protected:
  void openCreate(tqtest::TypeSampleHost& t) {
    const RefusalCase& c = GetParam();
    t.openCreateWith(c.picks, c.field, c.value);
  }
  void expectRefused(const tqtest::TypeSampleHost& t) {
    t.expectIncorrectDataFor(GetParam().caption);
  }
};

TEST_P(DialogRefusal, ApplyAndOkRefuseAndBuildNothing) {
  const RefusalCase& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
  const std::string before = t.dump();
  openCreate(t);
  t.expectApplyAndOkRefuse(before, [&] { expectRefused(t); }, c.apply);
}

TEST_P(DialogRefusal, DefineNewRefusesAndTheDefaultsStay) {
  const RefusalCase& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
  const std::string before = t.dump();
  const auto defaultsBefore = t.host.model().typeDefaults.size();
  openCreate(t);
  t.expectDefineNewRefuses(before, [&] {
    expectRefused(t);
    EXPECT_EQ(t.host.model().typeDefaults.size(), defaultsBefore);
  });
}


RefusalCase bbw2(const char* name, const char* field, const char* value, const char* caption) {
  return {name, "bbw2.json", kBBW2, {"MB3", "U1", "U2"}, "btnApply", field, value, caption};
}
RefusalCase pin(const char* name, const char* field, const char* value, const char* caption) {
  return {name, "bcpin.json", kPin, {"C1", "B4"}, "BtnApply", field, value, caption};
}

INSTANTIATE_TEST_SUITE_P(
    Types, DialogRefusal,
    ::testing::Values(bbw2("BBW2GapBeyond16Bits", "txtFitFirstUpWebToMain", "99999", "Gap"),
                      bbw2("BBW2CleatOfNoLength", "txtFirstL1", "0", "Cleat length"),
                      bbw2("BBW2NotANumber", "txtSecondAxisOffset", "abc", "Offset"),
                      bbw2("BBW2BeyondTheDoubleRange", "txtMainRowUpLC", "1e400", "Edge distance"),
                      bbw2("BBW2TwoBoltsInOnePlace", "txtFirstRowMiddle", "70 0 70", "Bolt spacing"),
                      bbw2("BBW2HoleSmallerThanItsBolt", "txtHoleDiamMain", "10", "Hole diameter"),
                      bbw2("BBW2UpperEdgeNotANumber", "txtUpperEdgeMainR", "abc", "Upper edge"),
                      pin("BCPinNegativePlateLength", "txtEndPlateLenght", "-5", "Length"),
                      pin("BCPinEdgeBeyondTheDoubleRange", "txtRowUp", "1e400", "Edge distance"),
                      pin("BCPinTwoBoltsInOnePlace", "txtColMidle", "0 80", "Bolt spacing"),
                      pin("BCPinHoleSmallerThanItsBolt", "txtHoleDiam", "12", "Hole diameter"),
                      pin("BCPinWeldNotANumber", "txtSupportWeldTick", "x3", "Weld thickness")),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace

// Every type's dialog keeps the user's work on its own refusal: the sample's dialog actions, then a value the dialog
// refuses typed into one field and OK. OK says why ("Incorrect data" and the field's caption and range), builds
// nothing and leaves the dialog open with the typed value and the sample's edits; the field typed back as it was, OK
// builds what the sample's actions and OK alone build in a fresh run, and closes the dialog.
namespace refused_ok_keeps_the_dialog {

using nlohmann::json;
using tqtest::SampleType;

struct KeptCase {
  const SampleType* type;
  const char* field;
  const char* refused;
  const char* caption;  // what the refusal names: "<caption>: allowed"
};
void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.type->name; }

// The text a script's `dialog show FIELD` printed, in order.
std::vector<std::string> shownTexts(const std::string& out, const std::string& field) {
  std::vector<std::string> texts;
  const std::string key = "] " + field + " TextBox \"";
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find(key);
    if (line.rfind("[show ", 0) != 0 || at == std::string::npos) continue;
    const std::size_t from = at + key.size();
    texts.push_back(line.substr(from, line.find('"', from) - from));
  }
  return texts;
}

// The sample's Create with its dialog actions, `more` after them, and the dump to `dir`/`file`.
std::string createScript(const SampleType& t, const std::vector<std::string>& more, const std::filesystem::path& dir,
                         const char* file) {
  std::string actions;
  for (const char* line : t.dialog) actions += std::string(line) + "\n";
  for (const std::string& line : more) actions += line + "\n";
  return "set MEASUREMENT 1\n" + tqtest::createThroughDialog(t, actions) + "dump " + (dir / file).string() + "\n";
}

tqtest::CheckedRun played(const std::filesystem::path& dir, const SampleType& t, const std::string& script) {
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "script.txt") << script;
  return tqtest::runAndCheck(tqtest::sampleFile(t.scene), (dir / "script.txt").string());
}

class RefusedOk : public ::testing::TestWithParam<KeptCase> {};

TEST_P(RefusedOk, KeepsTheTypedValuesAndTheMendedFieldBuildsAsAFreshRun) {
  const KeptCase& c = GetParam();
  const SampleType& t = *c.type;
  ASSERT_TRUE(c.field) << "no refused field for " << t.name;
  const std::filesystem::path dir = tqtest::testDirectory(std::string("tq_refused_ok_") + t.name + "_");
  std::filesystem::remove_all(dir);
  const std::string show = std::string("dialog show ") + c.field;
  const std::string ok = std::string("dialog click ") + t.ok;

  const tqtest::CheckedRun fresh = played(dir / "fresh", t, createScript(t, {show, ok}, dir, "fresh.json"));
  ASSERT_TRUE(fresh.checked) << fresh.out;
  const std::vector<std::string> original = shownTexts(fresh.out, c.field);
  ASSERT_EQ(original.size(), 1u) << fresh.out;
  ASSERT_NE(original.front(), c.refused);

  const tqtest::CheckedRun mended = played(
      dir / "mended", t,
      createScript(t,
                   {std::string("dialog set ") + c.field + " " + c.refused, ok, show,
                    std::string("dialog set ") + c.field + " " + original.front(), ok},
                   dir, "mended.json"));
  ASSERT_TRUE(mended.checked) << mended.out;
  EXPECT_NE(mended.out.find("Incorrect data"), std::string::npos) << mended.out;
  EXPECT_NE(mended.out.find(std::string(c.caption) + ": allowed"), std::string::npos) << mended.out;
  // The dialog stayed open after the refused OK, showing what was typed.
  EXPECT_EQ(shownTexts(mended.out, c.field), std::vector<std::string>{c.refused}) << mended.out;
  EXPECT_EQ(tqtest::occurrences(mended.out, "Generation of connection"), 1u)
      << "the refused OK built nothing\n" << mended.out;
  EXPECT_EQ(mended.out.find("[failed]"), std::string::npos) << mended.out;

  const json built = tqtest::readModel(dir / "fresh.json"), again = tqtest::readModel(dir / "mended.json");
  ASSERT_FALSE(built["connections"].empty());
  for (const char* kind : {"members", "connections", "parts", "boltGroups", "welds", "typeDefaults"})
    EXPECT_EQ(again[kind], built[kind]) << kind << " differ from a fresh run's\n" << mended.out;
  std::filesystem::remove_all(dir);
}

// A field of each type's dialog and a text it refuses, by the type's name: every type of the sample table has a row.
std::vector<KeptCase> everyType() {
  struct Field {
    const char* field;
    const char* refused;
    const char* caption;
  };
  const std::map<std::string, Field> fields = {
      {"BBW", {"txtGap", "99999", "Gap"}},
      {"BCW", {"txtLenAng", "12x", "Cleat length"}},
      {"BCF", {"txtLenFlAng", "12x", "Cleat length"}},
      {"BBW2", {"txtFirstL1", "0", "Cleat length"}},
      {"BCW2", {"txtGapCleat1", "99999", "Gap"}},
      {"BCPin", {"txtEndPlateLenght", "-5", "Length"}},
      {"StifAngHor", {"txtLenAng", "99999", "Length"}},
      {"StifAngVert", {"txtDistRows", "40 0 40", "Bolt spacing"}},
      {"StifAngFlan", {"txtHoleDiam", "-5", "Hole diameter"}},
      {"StifCleBBW", {"txtHoleDiam", "0", "Hole diameter"}},
      {"StifAngBFCF", {"txtWeldColTh", "-3", "Weld thickness"}},
  };
  std::vector<KeptCase> out;
  for (const SampleType* t : tqtest::allSampleTypes()) {
    const auto it = fields.find(t->name);
    out.push_back(it == fields.end() ? KeptCase{t, nullptr, nullptr, nullptr}
                                     : KeptCase{t, it->second.field, it->second.refused, it->second.caption});
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryType, RefusedOk, ::testing::ValuesIn(everyType()),
                         [](const ::testing::TestParamInfo<KeptCase>& info) {
                           return std::string(info.param.type->name);
                         });

}  // namespace refused_ok_keeps_the_dialog
