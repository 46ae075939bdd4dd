// The column-cleat dialogs (web and flange) refuse, at Apply, OK and Define new, a value the code cannot hold:
// "Incorrect data" with the field's caption and allowed range, nothing built, the type's defaults unchanged.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "hostsim/Model.h"
#include "tests/app/BBWSampleHost.h"

namespace {

struct CleatRefusalCase {
  const char* name;
  const char* scene;
  const char* type;
  const char* field;
  std::string value;
  const char* refusal;  // what the command line must say besides "Incorrect data"
};

void PrintTo(const CleatRefusalCase& c, std::ostream* os) { *os << c.name; }

std::string distancesOf70(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += i ? " 70" : "70";
  return s;
}

class CleatRefusal : public ::testing::TestWithParam<CleatRefusalCase> {
 protected:
  void openCreate(tqtest::TypeSampleHost& t) {
    t.host.queuePick(t.id("COL5"));
    t.host.queuePick(t.id("B5"));
    t.arun("Create");
    ASSERT_TRUE(t.dialogOpen()) << t.transcript();
  }
  static void expectRefused(const tqtest::TypeSampleHost& t, const CleatRefusalCase& c) {
    EXPECT_NE(t.transcript().find("Incorrect data"), std::string::npos) << t.transcript();
    EXPECT_NE(t.transcript().find(c.refusal), std::string::npos) << t.transcript();
  }
};

TEST_P(CleatRefusal, ApplyAndOkRefuseAndBuildNothing) {
  const CleatRefusalCase& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
  const std::string before = t.dump();
  openCreate(t);
  t.setText(c.field, c.value);
  t.click("BtnApply");
  expectRefused(t, c);
  EXPECT_TRUE(t.dialogOpen()) << "Apply leaves the dialog for the user to mend the field";
  EXPECT_EQ(t.dump(), before);
  t.click("btnOK");
  EXPECT_FALSE(t.dialogOpen()) << "OK with a refused field closes the dialog";
  EXPECT_EQ(t.host.model().undoDepth(), 0);
  EXPECT_EQ(t.dump(), before);
}

TEST_P(CleatRefusal, DefineNewRefusesAndTheDefaultsStay) {
  const CleatRefusalCase& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
  const std::string before = t.dump();
  openCreate(t);
  t.setText(c.field, c.value);
  t.click("btnDefNew");
  expectRefused(t, c);
  EXPECT_TRUE(t.dialogOpen());
  t.closeDialog();
  EXPECT_EQ(t.host.model().undoDepth(), 0);
  EXPECT_EQ(t.dump(), before) << "the type's defaults are part of the dump";
}

INSTANTIATE_TEST_SUITE_P(
    Types, CleatRefusal,
    ::testing::Values(
        // The web-cleat dialog.
        CleatRefusalCase{"BCWGapBeyond16Bits", "bcw.json", "Tarnovell1.TarnovellBCW", "txtGap3", "99999",
                         "Gap: allowed -32767 .. 32767"},
        CleatRefusalCase{"BCWLengthZero", "bcw.json", "Tarnovell1.TarnovellBCW", "txtLenAng", "0",
                         "Cleat length: allowed above 0"},
        CleatRefusalCase{"BCWLengthBeyondDoubles", "bcw.json", "Tarnovell1.TarnovellBCW", "txtLenAng", "1e400",
                         "Cleat length: allowed"},
        CleatRefusalCase{"BCWTwoBoltsInOnePlace", "bcw.json", "Tarnovell1.TarnovellBCW", "txtDistRows", "70 0",
                         "no distance 0 between two bolts"},
        CleatRefusalCase{"BCWSpacingListTooLongToIndex", "bcw.json", "Tarnovell1.TarnovellBCW", "txtBDistRows",
                         distancesOf70(40000), "at most 32767 distances"},
        CleatRefusalCase{"BCWHoleSmallerThanBolt", "bcw.json", "Tarnovell1.TarnovellBCW", "txtHoleDiam", "10",
                         "Hole diameter: allowed"},
        CleatRefusalCase{"BCWEdgeNotANumber", "bcw.json", "Tarnovell1.TarnovellBCW", "txtBRowT", "abc",
                         "Edge distance: allowed"},
        CleatRefusalCase{"BCWOffsetBeyond16Bits", "bcw.json", "Tarnovell1.TarnovellBCW", "txtUpOff", "-99999",
                         "Offset: allowed"},
        // The flange-cleat dialog.
        CleatRefusalCase{"BCFLengthNegative", "bcf.json", "Tarnovell1.TarnovellBCF", "txtLenFlAng", "-5",
                         "Cleat length: allowed above 0"},
        CleatRefusalCase{"BCFEdgeBeyond16Bits", "bcf.json", "Tarnovell1.TarnovellBCF", "txtColEdgeLW", "99999",
                         "Edge distance: allowed"},
        CleatRefusalCase{"BCFTwoBoltsInOnePlace", "bcf.json", "Tarnovell1.TarnovellBCF", "txtDistRowsW", "40 0 40",
                         "no distance 0 between two bolts"},
        CleatRefusalCase{"BCFGapNotANumber", "bcf.json", "Tarnovell1.TarnovellBCF", "txtGapProf", "abc",
                         "Gap: allowed"},
        CleatRefusalCase{"BCFHoleSmallerThanBolt", "bcf.json", "Tarnovell1.TarnovellBCF", "txtHoleDiamW", "10",
                         "Hole diameter: allowed"},
        CleatRefusalCase{"BCFOffsetBeyondDoubles", "bcf.json", "Tarnovell1.TarnovellBCF", "txtUpOff", "1e400",
                         "Offset: allowed"}),
    [](const ::testing::TestParamInfo<CleatRefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
