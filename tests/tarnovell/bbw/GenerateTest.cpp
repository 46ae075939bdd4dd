// Generation of straight connections: the record, the cleats against both webs, the bolt groups and welds of each
// site option, repeated generation, the host asking for repeats, and drill removal.
#include "tests/tarnovell/bbw/BBWFixture.h"

#include "host/ZeLMStructureService.h"
#include "platform/forms/Constants.h"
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

// The secondary beam from either side of the main web, connected at its end or at its start: the cleats touch
// both webs (the welds exist) and every bolt passes through the parts it lists, below the cleat's top edge.
struct Layout {
  const char* name;
  host::Point3 start, end;
};
class Layouts : public BBWTest, public ::testing::WithParamInterface<Layout> {};

TEST_P(Layouts, PutCleatsAgainstBothWebsAndBoltsThroughThem) {
  const Layout& l = GetParam();
  const int32_t sec = addMember("IPE 300", l.start, l.end);
  for (const bool welded : {false, true}) {
    auto c = connection(mainBeam, sec);
    option(*c, welded ? c->ctWeldBoth : c->ctBolted);
    cleats(*c, true, true);
    ASSERT_EQ(c->PreGenerateCheck(), 0);
    ASSERT_TRUE(c->Generate());
    if (welded) {
      EXPECT_EQ(generated(c->idc, hostsim::ObjectType::Weld).size(), 4u);
      continue;
    }
    const auto groups = generated(c->idc, hostsim::ObjectType::BoltGroup);
    ASSERT_EQ(groups.size(), 3u);
    for (int32_t id : groups) {
      const hostsim::BoltGroupRecord& g = *object(id).bolts;
      ASSERT_EQ(g.positions.size(), 3u);
      for (const auto& p : g.positions) {
        EXPECT_LE(p[2], 100.0 - 30.0 + 1e-9) << l.name << " group " << g.listId;
        for (int32_t part : g.parts) EXPECT_TRUE(boltPasses(p, g.axis, part)) << l.name << " group " << g.listId;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Layouts,
                         ::testing::Values(Layout{"FromMinusYEndConnected", {1500, -4000, 0}, {1500, -4.3, 0}},
                                           Layout{"FromMinusYStartConnected", {1500, -4.3, 0}, {1500, -4000, 0}},
                                           Layout{"FromPlusYEndConnected", {1500, 4000, 0}, {1500, 4.3, 0}},
                                           Layout{"FromPlusYStartConnected", {1500, 4.3, 0}, {1500, 4000, 0}}),
                         [](const ::testing::TestParamInfo<Layout>& i) { return std::string(i.param.name); });

TEST_F(BBWTest, NewConnectionIsOneRecordAtTheMainAxisUnderTheSecondaryWeb) {
  auto c = connection(mainBeam, secondary);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  ASSERT_TRUE(c->Generate());
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::Connection), std::vector<int32_t>{c->idc});
  const hostsim::ConnectionRecord& rec = host.model().connection(c->idc);
  EXPECT_EQ(rec.name, "C_TEST");
  EXPECT_EQ(rec.typeKey, "Tarnovell#TarnovellBBW");
  EXPECT_NEAR(rec.origin[0], 3000, 1e-9);
  EXPECT_NEAR(rec.origin[1], 0, 1e-9);
  EXPECT_NEAR(rec.origin[2], 0, 1e-9);
  EXPECT_EQ(forms::Screen::MousePointer(), forms::fmMousePointerDefault);
}

TEST_F(BBWTest, RegeneratingGivesTheSameModelAndKeepsTheRecord) {
  auto c = connection(mainBeam, secondary);
  option(*c, c->ctBolted);
  cleats(*c, true, true);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  ASSERT_TRUE(c->Generate());
  const int32_t idc = c->idc;
  const std::string first = modelPicture(idc);
  ASSERT_TRUE(c->Generate());
  EXPECT_EQ(c->idc, idc);
  EXPECT_EQ(modelPicture(idc), first);
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::Connection).size(), 1u);
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::BoltGroup).size(), 3u);
  EXPECT_EQ(host.model().connection(idc).members, (std::vector<int32_t>{mainBeam, secondary}));
}

TEST_F(BBWTest, RepeatedPassesRebuildOnceMoreAndRemoveDrillsOnlyFromTheLastCleats) {
  auto c = connection(mainBeam, secondary);
  option(*c, c->ctBolted);
  cleats(*c, true, true);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  // A refused Begin asks for a repeat; the connection is built all the same.
  c->struct_->SetRepeatRequested(false);
  ASSERT_TRUE(c->Generate());
  const int32_t idc = c->idc;
  const std::string once = modelPicture(idc);
  EXPECT_EQ(host.model().connection(idc).passes, 1);

  c->struct_->SetRepeatRequested(true);  // the host asks for one more pass before this generation starts
  ASSERT_TRUE(c->Generate());
  EXPECT_EQ(modelPicture(idc), once);
  EXPECT_EQ(host.model().connection(idc).passes, 4);  // 1 + the early pass of a stored record + 2 passes
  // The cleats of the last pass lost their drills; the beams keep theirs.
  for (int32_t cleat : {c->RightCleatId, c->LeftCleatId}) EXPECT_TRUE(object(cleat).machinings.empty());
  EXPECT_FALSE(object(secondary).machinings.empty());
  EXPECT_FALSE(object(mainBeam).machinings.empty());
}

// The family code each cleat is made with comes from the family field as the pass reads it: "Sub parts" names 4,
// "Profile" names 0 (a name in both groups keeps its "Sub parts" code), any letter case; an unknown name 0, an empty
// field 4. Both cleats of the pass carry the same code.
TEST_F(BBWTest, BothCleatsAreMadeInTheFamilyCodeOfTheFamilyField) {
  const struct {
    const char* family;
    double code;
  } cases[] = {{"Plate", 4}, {"Beam", 0}, {"bEAM", 0}, {"Cleat", 4}, {"Truss", 0}, {"", 4}};
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.family);
    auto c = connection(mainBeam, secondary);
    cleats(*c, true, true);
    c->ctcboProfileFamily->Text(com::Variant(tc.family));
    ASSERT_EQ(c->PreGenerateCheck(), 0);
    ASSERT_TRUE(c->Generate());
    for (int32_t cleat : {c->RightCleatId, c->LeftCleatId}) {
      ASSERT_NE(cleat, 0);
      EXPECT_EQ(object(cleat).member->extra.at("family"), tc.code);
    }
  }
}

TEST_F(BBWTest, CleatThatIsOffIsNeitherBuiltNorGivenAFamily) {
  auto c = connection(mainBeam, secondary);
  cleats(*c, false, true);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  ASSERT_TRUE(c->Generate());
  EXPECT_EQ(c->RightCleatId, 0);
  ASSERT_NE(c->LeftCleatId, 0);
  EXPECT_EQ(object(c->LeftCleatId).family, c->ctcboProfileFamily->Value().toString());
  EXPECT_EQ(generated(c->idc, hostsim::ObjectType::ProfilePart), std::vector<int32_t>{c->LeftCleatId});
}

TEST_F(BBWTest, BentPlateCleatGetsItsLengthsSwappedAndTouchesBothWebs) {
  auto c = connection(mainBeam, secondary);
  c->ctTypAng->Text(com::Variant("FL 10x120"));
  c->cttxtLen2Ang->SetNumericValue(com::Variant(90.0), -1);
  c->cttxtRAng->SetNumericValue(com::Variant(10.0), -1);
  cleats(*c, true, false);
  option(*c, c->ctWeldBoth);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  ASSERT_TRUE(c->Generate());
  EXPECT_EQ(c->IsPlate, -1);
  EXPECT_DOUBLE_EQ(c->MainPlateWidth, 120);
  const hostsim::MemberRecord& m = *object(c->RightCleatId).member;
  EXPECT_DOUBLE_EQ(m.extra.at("L1"), 90);   // the second leg first
  EXPECT_DOUBLE_EQ(m.extra.at("L2"), 200);  // then the cleat length
  EXPECT_NEAR(m.extra.at("angle"), 4 * std::atan(1.0) / 2, 1e-12);
}

TEST_F(BBWTest, ChannelMainBeamCopesWithTheThirdGapOnItsOpenSide) {
  const int32_t channel = addMember("UPN 300", {0, 1000, 0}, {6000, 1000, 0});
  for (const bool back : {true, false}) {
    // The channel's flanges point +y (world +Y here); a secondary beam on the −y side meets its back.
    const int32_t sec = back ? addMember("IPE 200", {2000, -2000, 0}, {2000, 990, 0})
                             : addMember("IPE 200", {2000, 4000, 0}, {2000, 1010, 0});
    auto c = connection(channel, sec);
    c->ctLenAng->SetNumericValue(com::Variant(120.0), -1);  // cleats the IPE 200 holds between its flanges
    c->ctGap1->SetNumericValue(com::Variant(11.0), -1);
    c->ctGap3->SetNumericValue(com::Variant(33.0), -1);
    ASSERT_EQ(c->PreGenerateCheck(), 0);
    ASSERT_TRUE(c->Generate());
    const hostsim::Machining* cope = nullptr;
    for (const auto& mc : object(sec).machinings)
      if (mc.operation == "FitSecondaryToMain") cope = &mc;
    ASSERT_NE(cope, nullptr);
    // Recorded: main id, then flag, 2, the first gap, …; the Longs as whole numbers.
    EXPECT_EQ(std::get<int32_t>(cope->arguments[1]), back ? 0 : 1);
    EXPECT_EQ(std::get<double>(cope->arguments[3]), back ? 33 : 11);
    EXPECT_EQ(std::get<int32_t>(cope->arguments[15]), 1);  // the cope's object index
  }
}

}  // namespace
}  // namespace bbwtest
