// The BBW2 and BCPin dialogs refuse, at Apply, OK and Define new, a value the code cannot hold: "Incorrect data" with
// the field's caption and allowed range, nothing built; Apply, OK and Define new leave the dialog for the user to mend
// the field; the type's defaults stay as they were.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "hostsim/Model.h"
#include "tests/app/BBWSampleHost.h"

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
