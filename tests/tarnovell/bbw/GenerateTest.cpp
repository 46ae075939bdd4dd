// Generation of straight connections: the record, the cleats against both webs, the bolt groups and welds of each
// site option, repeated generation, the host asking for repeats, and drill removal.
#include "tests/tarnovell/bbw/BBWFixture.h"

#include "host/ZeLMStructureService.h"
#include "platform/forms/Screen.h"

namespace bbwtest {
namespace {

struct OptionCase {
  const char* name;
  int option;  // 0 bolted, 1 welded to main, 2 welded to secondary, 3 welded both
  bool right, left;
  std::vector<int32_t> groups;  // list ids in creation order
  std::vector<int32_t> welds;   // weld indexes in creation order
};

class SiteOptions : public BBWTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(SiteOptions, GiveTheGroupsAndWeldsOfTheOption) {
  const OptionCase& tc = GetParam();
  auto c = connection(mainBeam, secondary);
  const ParamPtr options[] = {c->ctBolted, c->ctWeldMain, c->ctWeldSec, c->ctWeldBoth};
  option(*c, options[tc.option]);
  cleats(*c, tc.right, tc.left);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  ASSERT_TRUE(c->Generate());

  const hostsim::ConnectionRecord& rec = host.model().connection(c->idc);
  EXPECT_EQ(rec.members, (std::vector<int32_t>{mainBeam, secondary}));
  const auto parts = generated(c->idc, hostsim::ObjectType::ProfilePart);
  ASSERT_EQ(parts.size(), static_cast<std::size_t>(tc.right + tc.left));
  const int32_t rightId = tc.right ? c->RightCleatId : 0, leftId = tc.left ? c->LeftCleatId : 0;

  std::vector<int32_t> groups, welds;
  for (int32_t id : generated(c->idc, hostsim::ObjectType::BoltGroup)) {
    const hostsim::BoltGroupRecord& g = *object(id).bolts;
    groups.push_back(g.listId);
    std::vector<int32_t> expectedParts;
    if (g.listId == 6) {
      expectedParts = {secondary};
      if (tc.right) expectedParts.push_back(rightId);
      if (tc.left) expectedParts.push_back(leftId);
    } else {
      const bool rightGroup = (tc.option == 0) == (g.listId == 5);
      expectedParts = {mainBeam, rightGroup ? rightId : leftId};
    }
    EXPECT_EQ(g.parts, expectedParts) << "group " << g.listId;
    // Every bolt goes through every part it lists.
    for (const auto& p : g.positions)
      for (int32_t part : g.parts) EXPECT_TRUE(boltPasses(p, g.axis, part)) << "group " << g.listId << " part " << part;
  }
  for (int32_t id : generated(c->idc, hostsim::ObjectType::Weld)) welds.push_back(object(id).weld->index);
  EXPECT_EQ(groups, tc.groups);
  EXPECT_EQ(welds, tc.welds);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SiteOptions,
    ::testing::Values(OptionCase{"BoltedBoth", 0, true, true, {6, 4, 5}, {}},
                      OptionCase{"BoltedRight", 0, true, false, {6, 5}, {}},
                      OptionCase{"BoltedLeft", 0, false, true, {6, 4}, {}},
                      OptionCase{"WeldMainBoth", 1, true, true, {6}, {7, 8}},
                      OptionCase{"WeldMainLeft", 1, false, true, {6}, {8}},
                      OptionCase{"WeldSecBoth", 2, true, true, {4, 5}, {9, 10}},
                      OptionCase{"WeldSecRight", 2, true, false, {4}, {9}},
                      OptionCase{"WeldBothBoth", 3, true, true, {}, {7, 9, 8, 10}},
                      OptionCase{"WeldBothRight", 3, true, false, {}, {7, 9}},
                      OptionCase{"WeldBothLeft", 3, false, true, {}, {8, 10}}),
    [](const ::testing::TestParamInfo<OptionCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace bbwtest
