// Generation on the frame: the record and its members, the cleats against both webs, the bolt groups through the
// parts they list, the welds of each site option, a mapped id, a refused Begin, no cleat ticked, the family, a
// repeated pass.
#include "BBW2Fixture.h"
#include "host/ZeLMStructureService.h"

namespace bbw2test {
using hostsim::ObjectType;

class BBW2GenerateTest : public BBW2Test {};

TEST_F(BBW2GenerateTest, BoltedConnectionHasFourCleatsFourGroupsAndItsMembersInOrder) {
  auto c = connection(mainBeam, first, second);
  c->Generate();
  ASSERT_NE(c->ConnectId, 0);
  const auto& rec = host.model().connection(c->ConnectId);
  EXPECT_EQ(rec.typeKey, kBBW2TypeKey);
  EXPECT_EQ(rec.members, (std::vector<int32_t>{mainBeam, first, second}));
  EXPECT_EQ(generated(c->ConnectId, ObjectType::ProfilePart).size(), 4u);
  EXPECT_EQ(generated(c->ConnectId, ObjectType::BoltGroup).size(), 4u);
  EXPECT_TRUE(generated(c->ConnectId, ObjectType::Weld).empty());
  expectSound(*c, mainBeam, first, second);
}

struct Drawing {
  const char* name;
  host::Point3 a1, b1, a2, b2;
  const char* cleat;
};

class BBW2DrawingTest : public BBW2GenerateTest, public ::testing::WithParamInterface<Drawing> {};

TEST_P(BBW2DrawingTest, CleatsLieAgainstBothWebsAndBoltsPassThroughTheirParts) {
  const Drawing& d = GetParam();
  const int32_t s1 = addMember("IPE 300", d.a1, d.b1);
  const int32_t s2 = addMember("IPE 300", d.a2, d.b2);
  const int32_t m = addMember("IPE 400", {0, 0, 3000}, {6000, 0, 3000});
  auto c = connection(m, s1, s2, d.cleat);
  c->Generate();
  expectSound(*c, m, s1, s2);
}

INSTANTIATE_TEST_SUITE_P(
    SidesAndDirections, BBW2DrawingTest,
    ::testing::Values(
        Drawing{"TowardsTheWeb", {3000, -5000, 3000}, {3000, -4.3, 3000}, {3000, 5000, 3000}, {3000, 4.3, 3000}, "L 90x9"},
        Drawing{"AwayFromTheWeb", {3000, -4.3, 3000}, {3000, -5000, 3000}, {3000, 4.3, 3000}, {3000, 5000, 3000}, "L 90x9"},
        Drawing{"OneWay", {3000, -5000, 3000}, {3000, -4.3, 3000}, {3000, 4.3, 3000}, {3000, 5000, 3000}, "L 90x9"},
        Drawing{"FirstFromPlusY", {3000, 5000, 3000}, {3000, 4.3, 3000}, {3000, -5000, 3000}, {3000, -4.3, 3000}, "L 90x9"},
        Drawing{"BentTowards", {3000, -5000, 3000}, {3000, -4.3, 3000}, {3000, 5000, 3000}, {3000, 4.3, 3000}, "BFL 8x90"},
        Drawing{"BentOneWay", {3000, -5000, 3000}, {3000, -4.3, 3000}, {3000, 4.3, 3000}, {3000, 5000, 3000}, "BFL 8x90"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace bbw2test
