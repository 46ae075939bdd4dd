// A dialog-less command that builds nothing answers the host with failure (state 0): a copy onto members the type
// refuses says why, builds nothing, and the host must not record a copy it did not get.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "hostsim/Model.h"
#include "tests/app/BBWSampleHost.h"

namespace {

struct RefusedCopy {
  const char* name;
  const char* scene;
  const char* type;
  int32_t stored;                    // the sample's stored connection the copy takes its values from
  std::vector<const char*> members;  // a pair of members the type refuses
};

void PrintTo(const RefusedCopy& c, std::ostream* os) { *os << c.name; }

class NothingBuiltState : public ::testing::TestWithParam<RefusedCopy> {};

TEST_P(NothingBuiltState, CopyOntoRefusedMembersAnswersFailure) {
  const RefusedCopy& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
  const std::string before = t.dump();
  t.dialogless(c.stored, t.ids(c.members));
  t.run("Copy");
  EXPECT_TRUE(t.host.command.taken);
  EXPECT_EQ(t.host.command.state, 0) << t.transcript();
  EXPECT_EQ(t.dump(), before);
}

TEST_P(NothingBuiltState, MultipleCopyOntoRefusedMembersAnswersFailure) {
  const RefusedCopy& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
  const std::string before = t.dump();
  t.host.command = {};
  t.host.command.connectionId = c.stored;
  t.host.command.copies = {{c.stored, t.id(c.members[0]), t.id(c.members[1]), {}}};
  t.run("MCopy");
  EXPECT_EQ(t.host.command.state, 0) << t.transcript();
  EXPECT_EQ(t.dump(), before);
}

// The same command onto members the type takes still answers success: the answer follows what was built.
TEST(NothingBuiltStateControl, CopyThatBuildsAnswersSuccess) {
  tqtest::TypeSampleHost t(tqtest::sampleScene("stif_ang_bfcf.json"), "Quistorben1.ConStifAngBFCF");
  t.dialogless(7, t.ids({"C1", "B2"}));
  ASSERT_TRUE(t.run("Copy")) << t.transcript();
  EXPECT_EQ(t.host.command.state, 1) << t.transcript();
}

INSTANTIATE_TEST_SUITE_P(
    Types, NothingBuiltState,
    ::testing::Values(
        RefusedCopy{"StifAngBFCF", "stif_ang_bfcf.json", "Quistorben1.ConStifAngBFCF", 7, {"C1", "C2"}},
        RefusedCopy{"StifCleBBW", "stifclebbw.json", "Quistorben1.QuistorbenBBW", 10, {"M1", "M2"}},
        RefusedCopy{"StifAngVert", "stif_ang_vert.json", "Quistorben1.ConStifAngVert", 6, {"S1", "S2"}},
        RefusedCopy{"StifAngHor", "stif_ang_hor.json", "Quistorben1.ConStifAngHor", 6, {"S1", "S2"}},
        RefusedCopy{"StifAngFlan", "stif_ang_flan.json", "Quistorben1.ConStifAngFlan", 6, {"S1", "S2"}},
        RefusedCopy{"BBW", "bbw.json", "Tarnovell1.TarnovellBBW", 4, {"S1", "S2"}}),
    [](const ::testing::TestParamInfo<RefusedCopy>& info) { return std::string(info.param.name); });

}  // namespace
