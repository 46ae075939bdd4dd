// A failure a dialog's Apply meets while checking its fields (a section the catalogue does not hold, so the layout
// check cannot read its extents) is heard: the error banner, "Canceling connection", nothing built. One case per
// dialog family: the stiffener dialogs' shared base and the Tarnovell dialogs.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "hostsim/Model.h"
#include "tests/app/BBWSampleHost.h"

namespace {

struct FailingApply {
  const char* name;
  const char* scene;
  const char* type;
  std::vector<const char*> picks;  // the members the Create picks, in order
  const char* field;               // the section combo given a section the catalogue does not hold
  const char* apply;               // the dialog's Apply button
};

void PrintTo(const FailingApply& c, std::ostream* os) { *os << c.name; }

class DialogFailureHeard : public ::testing::TestWithParam<FailingApply> {};

TEST_P(DialogFailureHeard, ApplyReportsTheFailureAndBuildsNothing) {
  const FailingApply& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
  const std::string before = t.dump();
  t.openCreateWith(c.picks, c.field, "L 99x9");
  ASSERT_TRUE(t.dialogOpen());
  t.click(c.apply);
  EXPECT_NE(t.transcript().find("***Error***"), std::string::npos) << t.transcript();
  EXPECT_NE(t.transcript().find("Canceling connection"), std::string::npos) << t.transcript();
  EXPECT_FALSE(t.dialogOpen()) << "a cancelled command closes its dialog";
  EXPECT_EQ(t.dump(), before);
}

INSTANTIATE_TEST_SUITE_P(
    EveryDialogFamily, DialogFailureHeard,
    ::testing::Values(
        FailingApply{"StifAngVert", "stif_ang_vert.json", "Quistorben1.ConStifAngVert", {"MB", "S3"}, "cboTypAng",
                     "BtnApply"},
        FailingApply{"StifAngFlan", "stif_ang_flan.json", "Quistorben1.ConStifAngFlan", {"MB", "S4"}, "cboTypAng",
                     "BtnApply"},
        FailingApply{"BBW", "bbw.json", "Tarnovell1.TarnovellBBW", {"MB", "S2"}, "cboTypAng", "BtnApply"},
        FailingApply{"BCW", "bcw.json", "Tarnovell1.TarnovellBCW", {"COL5", "B5"}, "cboTypAng", "BtnApply"}),
    [](const ::testing::TestParamInfo<FailingApply>& info) { return std::string(info.param.name); });

}  // namespace
