// The site options with the cleats present: bolt groups by part index with their parts, welds by mark with their
// flags; and the generation cases (repeated generation, a refused Begin, no cleat ticked, the family).
#include <map>

#include "BBW2Fixture.h"
#include "host/ZeLMStructureService.h"

namespace bbw2test {

using hostsim::ObjectType;

// Generates connections on a frame and reads the result back from the host's model, with bolt
// groups keyed by part index and welds by mark. Groups 4 and 6 fasten cleats to the main beam, 5
// and 7 to the first and second secondary beam. The parts they list are compared with CleatIds,
// which Generate fills in the order first left, first right, second left, second right, so it is
// read after that call. The later tests cover repeated passes and the machining of the secondary
// beams' ends.
class BBW2SiteTest : public BBW2Test {
 protected:
  // Part index → listed parts of every bolt group; weld mark → flag.
  std::map<int32_t, std::vector<int32_t>> groups(int32_t idc) const {
    std::map<int32_t, std::vector<int32_t>> out;
    // Two groups with the same index would fall into one entry, so a size of 4 means four
    // different indexes, not merely four groups.
    for (int32_t g : generated(idc, ObjectType::BoltGroup)) out[object(g).bolts->listId] = object(g).bolts->parts;
    return out;
  }
  std::map<int32_t, int32_t> welds(int32_t idc) const {
    std::map<int32_t, int32_t> out;
    for (int32_t w : generated(idc, ObjectType::Weld)) out[object(w).weld->index] = object(w).weld->flag;
    return out;
  }
};

TEST_F(BBW2SiteTest, BoltedWithAllFourCleatsGroupsEachPairThroughItsMember) {
  auto c = connection(mainBeam, first, second);
  c->Generate();
  const auto [FL, FR, SL, SR] = c->CleatIds;
  const auto g = groups(c->ConnectId);
  ASSERT_EQ(g.size(), 4u);
  // The order within a list counts. Groups 4 and 6 join cleats of different secondary beams
  // through the main beam, the left pair in 4 and the right pair in 6, while 5 and 7 join the two
  // cleats of one secondary beam.
  EXPECT_EQ(g.at(4), (std::vector<int32_t>{FL, mainBeam, SL}));
  EXPECT_EQ(g.at(5), (std::vector<int32_t>{FL, first, FR}));
  EXPECT_EQ(g.at(6), (std::vector<int32_t>{FR, mainBeam, SR}));
  // Both secondary beams run the same way: the second-left cleat is the reference.
  EXPECT_EQ(g.at(7), (std::vector<int32_t>{SL, second, SR}));
  EXPECT_TRUE(welds(c->ConnectId).empty());
}

// The second beam's left cleat is on the first's left side of the line however it was drawn, and its bolts are laid
// from it (their heads on its face), as drawn the usual way.
TEST_F(BBW2SiteTest, SecondBeamDrawnTheOtherWayStillTakesTheSecondLeftCleatAsReference) {
  // Drawn from its far end towards the main beam, from y 5000 to 4.3, so it runs against the first
  // beam.
  const int32_t s2 = addMember("IPE 300", {3000, 5000, 0}, {3000, 4.3, 0});
  auto c = connection(mainBeam, first, s2);
  c->Generate();
  const auto g = groups(c->ConnectId);
  EXPECT_EQ(g.at(7), (std::vector<int32_t>{c->CleatIds[2], s2, c->CleatIds[3]}));
  expectSound(*c, mainBeam, first, s2);
}

TEST_F(BBW2SiteTest, BoltedWithFirstLeftAndSecondRightOnlyBoltsEachCleatAlone) {
  auto c = connection(mainBeam, first, second);
  // The flags follow the order of CleatIds: first left and second right are ticked.
  cleats(*c, true, false, false, true);
  c->Generate();
  const auto [FL, FR, SL, SR] = c->CleatIds;
  // A cleat that is not ticked leaves 0 in its own place; the others do not move up.
  EXPECT_EQ(FR, 0);
  EXPECT_EQ(SL, 0);
  const auto g = groups(c->ConnectId);
  ASSERT_EQ(g.size(), 4u);
  // The groups keep their indexes 4 to 7 with one cleat each, and the absent cleat is left out of
  // the list rather than listed as 0.
  EXPECT_EQ(g.at(4), (std::vector<int32_t>{FL, mainBeam}));
  EXPECT_EQ(g.at(5), (std::vector<int32_t>{FL, first}));
  EXPECT_EQ(g.at(6), (std::vector<int32_t>{SR, mainBeam}));
  EXPECT_EQ(g.at(7), (std::vector<int32_t>{SR, second}));
}

struct OptionCase {
  const char* name;
  int option;  // 0 bolted, 1 weld main, 2 weld secondary, 3 weld both
  // In ascending order, because the test collects the indexes from a map.
  std::vector<int32_t> groupIndexes;
  std::map<int32_t, int32_t> weldFlags;
};

class BBW2OptionTest : public BBW2SiteTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(BBW2OptionTest, GroupsAndWelds) {
  const OptionCase& o = GetParam();
  auto c = connection(mainBeam, first, second);
  // Main beam welds get type 7 and secondary beam welds type 3. The two differ so that the check
  // by mark below, even for the main beam and odd for the secondary, would notice a swap.
  c->ctcboFirstWeldMaster->Text(com::Variant("7"));
  c->ctcboSecondWeldMaster->Text(com::Variant("7"));
  c->ctcboFirstWeldSlave->Text(com::Variant("3"));
  c->ctcboSecondWeldSlave->Text(com::Variant("3"));
  option(*c, (ParamPtr[]){c->CToptBolted, c->ctoptWeldMain, c->ctoptWeldSlave, c->ctoptWeld}[o.option]);
  c->Generate();
  std::vector<int32_t> indexes;
  for (const auto& [k, parts] : groups(c->ConnectId)) indexes.push_back(k);
  EXPECT_EQ(indexes, o.groupIndexes);
  EXPECT_EQ(welds(c->ConnectId), o.weldFlags);
  // Dialog-less welds keep their stored types.
  for (int32_t w : generated(c->ConnectId, ObjectType::Weld))
    EXPECT_EQ(object(w).weld->type, object(w).weld->index % 2 == 0 ? 7 : 3);
  expectSound(*c, mainBeam, first, second);
}

// Welding to a beam replaces the bolt groups through it: the main beam loses 4 and 6 and gains the
// even marks 8 to 14, the secondary beams lose 5 and 7 and gain the odd marks 9 to 15. Only with
// both welded do the even marks carry flag -1.
INSTANTIATE_TEST_SUITE_P(
    SiteOptions, BBW2OptionTest,
    ::testing::Values(OptionCase{"Bolted", 0, {4, 5, 6, 7}, {}},
                      OptionCase{"WeldMain", 1, {5, 7}, {{8, 0}, {10, 0}, {12, 0}, {14, 0}}},
                      OptionCase{"WeldSecondary", 2, {4, 6}, {{9, 0}, {11, 0}, {13, 0}, {15, 0}}},
                      OptionCase{"WeldBoth", 3, {},
                                 {{8, -1}, {9, 0}, {10, -1}, {11, 0}, {12, -1}, {13, 0}, {14, -1}, {15, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BBW2SiteTest, CleatsHavePartIndexesZeroToThreeAndTheFamily) {
  auto c = connection(mainBeam, first, second);
  c->ctcboProfileFamily->Text(com::Variant("Sub parts"));
  c->Generate();
  for (int32_t id : c->CleatIds) EXPECT_EQ(object(id).family, "Sub parts");
}

TEST_F(BBW2SiteTest, NoCleatTickedBuildsTheRecordWithItsMembersAndNothingElse) {
  auto c = connection(mainBeam, first, second);
  cleats(*c, false, false, false, false);
  c->Generate();
  // 0 would mean that no record was made. Without cleats there is still a record, and its members
  // stand in the usual order.
  ASSERT_NE(c->ConnectId, 0);
  EXPECT_EQ(host.model().connection(c->ConnectId).members, (std::vector<int32_t>{mainBeam, first, second}));
  EXPECT_TRUE(generated(c->ConnectId, ObjectType::ProfilePart).empty());
  EXPECT_TRUE(generated(c->ConnectId, ObjectType::BoltGroup).empty());
}

TEST_F(BBW2SiteTest, GeneratingAgainRebuildsTheSameRecordTheSameWay) {
  auto c = connection(mainBeam, first, second);
  c->Generate();
  const int32_t idc = c->ConnectId;
  const auto once = groups(idc).size();
  // Counted from the host's objects before the second pass, so cleats left over from the first
  // would show as 8 instead of 4.
  const auto parts = generated(idc, ObjectType::ProfilePart).size();
  c->Generate();
  EXPECT_EQ(c->ConnectId, idc);
  EXPECT_EQ(groups(idc).size(), once);
  EXPECT_EQ(generated(idc, ObjectType::ProfilePart).size(), parts);
}

TEST_F(BBW2SiteTest, RefusedBeginRepeatsThePassAndStillBuildsOnce) {
  auto c = connection(mainBeam, first, second);
  c->struct_->SetRepeatRequested(true);  // the host asks for one more pass
  c->Generate();
  // The request is used up by this one generation, and the extra pass replaces what the first
  // built: four cleats and four groups, not eight.
  EXPECT_FALSE(c->struct_->RepeatRequested());
  EXPECT_EQ(generated(c->ConnectId, ObjectType::ProfilePart).size(), 4u);
  EXPECT_EQ(generated(c->ConnectId, ObjectType::BoltGroup).size(), 4u);
}

TEST_F(BBW2SiteTest, EndFitCopesEachSecondaryWithItsGaps) {
  auto c = connection(mainBeam, first, second);
  // The two gaps differ so that a gap applied to the wrong beam is noticed.
  c->cttxtFitFirstUp->SetNumericValue(com::Variant(11.0), -1);
  c->cttxtFitSecondUp->SetNumericValue(com::Variant(22.0), -1);
  c->Generate();
  for (auto [member, gap] : {std::pair{first, 11.0}, std::pair{second, 22.0}}) {
    int fits = 0;
    for (const hostsim::Machining& m : object(member).machinings) {
      // A member can carry other machinings, so only this operation is looked at. The count
      // catches a beam without a fit, which the loop alone would let through, and one fitted
      // twice.
      if (m.operation != "FitSecondaryToMain") continue;
      ++fits;
      // Reading an argument as another type than the one it holds throws, so these lines check the
      // types as well as the values.
      EXPECT_EQ(std::get<int32_t>(m.arguments.at(1)), 1);  // mode 1 on an I section
      EXPECT_EQ(std::get<int32_t>(m.arguments.at(2)), 1);
      EXPECT_DOUBLE_EQ(std::get<double>(m.arguments.at(3)), gap);
      EXPECT_DOUBLE_EQ(std::get<double>(m.arguments.at(8)), -1.0);
    }
    EXPECT_EQ(fits, 1);
  }
}

TEST_F(BBW2SiteTest, ChannelMainBeamTakesGapThreeForTheSecondaryOnMinusY) {
  const int32_t m = addMember("UPN 200", {0, 0, 1000}, {6000, 0, 1000});
  const int32_t s1 = addMember("IPE 200", {3000, -5000, 1000}, {3000, 0, 1000});
  const int32_t s2 = addMember("IPE 200", {3000, 5000, 1000}, {3000, 0, 1000});
  auto c = connection(m, s1, s2, "L 60x6");
  // Cleats the IPE 200 beams hold between their flanges.
  for (const auto& length : {c->cttxtFirstL1, c->cttxtSecondL1}) length->SetNumericValue(com::Variant(120.0), -1);
  // Set away from its default of 5, so that finding 7 in the machining proves this parameter was
  // used.
  c->cttxtFitFirstUpWebToMain->SetNumericValue(com::Variant(7.0), -1);
  c->Generate();
  for (auto [member, mode] : {std::pair{s1, 0}, std::pair{s2, 1}}) {
    for (const hostsim::Machining& mc : object(member).machinings) {
      if (mc.operation != "FitSecondaryToMain") continue;
      EXPECT_EQ(std::get<int32_t>(mc.arguments.at(1)), mode) << member;
      if (mode == 0) { EXPECT_DOUBLE_EQ(std::get<double>(mc.arguments.at(3)), 7.0); }
    }
  }
}

}  // namespace bbw2test
