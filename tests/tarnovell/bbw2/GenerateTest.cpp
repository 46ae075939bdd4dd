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

// A new record, or the stored record the object names (its id mapped to the live record); with the host's Begin
// answered or refused. A refused Begin asks for one more pass; either way the record is built once, on its id.
struct RecordCase {
  const char* name;
  bool stored;
  int refusedBegins;
  int passes;  // counted on the record by this generation
};

class BBW2RecordTest : public BBW2GenerateTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(BBW2RecordTest, BuildsOnceOnItsRecord) {
  const RecordCase& k = GetParam();
  auto c = connection(mainBeam, first, second);
  int32_t stored = 0;
  if (k.stored) {
    c->Generate();
    stored = c->ConnectId;
  }
  const std::size_t records = host.model().ids(hostsim::ObjectType::Connection).size();
  const int passesBefore = k.stored ? host.model().connection(stored).passes : 0;
  host.refuseNextBegins = k.refusedBegins;
  c->Generate();
  EXPECT_EQ(host.refuseNextBegins, 0);
  ASSERT_NE(c->ConnectId, 0);
  if (k.stored) {
    EXPECT_EQ(c->ConnectId, stored);
  }
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::Connection).size(), records + (k.stored ? 0 : 1));
  const auto& rec = host.model().connection(c->ConnectId);
  EXPECT_EQ(rec.passes - passesBefore, k.passes);
  EXPECT_EQ(rec.members, (std::vector<int32_t>{mainBeam, first, second}));
  EXPECT_FALSE(c->struct_->RepeatRequested());
  EXPECT_EQ(generated(c->ConnectId, ObjectType::ProfilePart).size(), 4u);
  EXPECT_EQ(generated(c->ConnectId, ObjectType::BoltGroup).size(), 4u);
  expectSound(*c, mainBeam, first, second);
}

INSTANTIATE_TEST_SUITE_P(
    NewOrStored, BBW2RecordTest,
    ::testing::Values(RecordCase{"New", false, 0, 1}, RecordCase{"NewBeginRefused", false, 1, 2},
                      // a stored record is rolled back once before its session begins
                      RecordCase{"Stored", true, 0, 2}, RecordCase{"StoredBeginRefused", true, 1, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace bbw2test
