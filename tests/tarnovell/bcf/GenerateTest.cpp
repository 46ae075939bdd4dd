// The generation driver on straight members, in what only this type has: the stored record's passes, the beam-end
// cut, the downward column extension, the mirrored web groups, the cleats' family and the plate cleats' legs.
#include <cmath>

#include "BCFFixture.h"
#include "host/ZeLMStructureService.h"

namespace bcftest {

TEST_F(BCFTest, NewOrStoredRecordIsBuiltOnceWithOrWithoutARefusedBegin) {
  struct Case {
    const char* name;
    bool stored;
    int refusedBegins, passes;
  };
  const Case cases[] = {{"new", false, 0, 1}, {"new, Begin refused", false, 1, 2}, {"stored", true, 0, 2},
                        {"stored, Begin refused", true, 1, 3}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto c = connection(column, beam);
    option(*c, c->ctBolted);
    cleats(*c, true, true, false, false);
    ASSERT_EQ(c->PreGenerateCheck(), 0);
    int32_t stored = 0;
    if (k.stored) {
      ASSERT_TRUE(c->Generate());
      stored = c->idc;
    }
    const std::size_t records = host.model().ids(hostsim::ObjectType::Connection).size();
    const int before = k.stored ? host.model().connection(stored).passes : 0;
    host.refuseNextBegins = k.refusedBegins;
    ASSERT_TRUE(c->Generate());
    if (k.stored) { EXPECT_EQ(c->idc, stored); }
    EXPECT_EQ(host.model().ids(hostsim::ObjectType::Connection).size(), records + (k.stored ? 0 : 1));
    EXPECT_EQ(host.model().connection(c->idc).passes - before, k.passes);
    EXPECT_FALSE(c->struct_->RepeatRequested());
    // No duplicates however many passes ran: two cleats, their column groups and one web group.
    EXPECT_EQ(generated(c->idc, hostsim::ObjectType::ProfilePart).size(), 2u);
    EXPECT_EQ(boltLists(c->idc), (std::vector<int32_t>{4, 5, 6}));
  }
}

TEST_F(BCFTest, BeamIsCutWithTheGapAtTheFlangeFaceOnItsSide) {
  struct Case {
    const char* name;
    host::Point3 start, end;
    double cutAt;
  };
  const Case cases[] = {
      {"+X side, ending at the column", {3000, 0, 2000}, {150, 0, 2000}, 160},
      {"+X side, starting at the column", {150, 0, 2000}, {3000, 0, 2000}, 160},
      {"-X side, ending at the column", {-3000, 0, 2000}, {-150, 0, 2000}, -160},
      {"-X side, starting at the column", {-150, 0, 2000}, {-3000, 0, 2000}, -160},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const int32_t b = addMember("IPE 300", k.start, k.end);
    auto c = built(connection(column, b), Site::WeldedBoth, {true, false, false, false});
    EXPECT_NEAR(c->GapPlane[0] * k.cutAt + c->GapPlane[3], 0, 1e-9);
    EXPECT_NEAR(std::fabs(c->GapPlane[0]), 1, 1e-12);
    // The web cleat stands against the flange face: its column leg touches x = ±150.
    const auto box = hostsim::memberGeometry(host.model(), host.sectionTable(), c->LeftCleatID);
    const double nearest = k.cutAt > 0 ? std::min(box.minPoint()[0], box.maxPoint()[0])
                                       : std::max(box.minPoint()[0], box.maxPoint()[0]);
    EXPECT_NEAR(nearest, k.cutAt > 0 ? 150 : -150, 1e-6);
  }
}

TEST_F(BCFTest, ColumnStartingAboveTheBeamsLowerFlangeIsLengthenedDownwards) {
  const int32_t highColumn = addMember("HEB 300", {0, 10000, 1900}, {0, 10000, 4000});
  const int32_t beam3 = addMember("IPE 300", {3000, 10000, 2000}, {150, 10000, 2000});
  auto d = built(connection(highColumn, beam3), Site::Bolted, {true, false, false, false});
  EXPECT_NEAR(d->struct_->MemberLength(highColumn), 2150, 1e-6);
}

TEST_F(BCFTest, WebColumnGroupsKeepTheirSideAndEdgesWhicheverEndOfTheBeamMeetsTheColumn) {
  // Unequal edges along the cleat: a group laid from the other edge, or on the other side, shows.
  auto positions = [&](const host::Point3& start, const host::Point3& end, int32_t list) -> std::vector<host::Point3> {
    const int32_t b = addMember("IPE 300", start, end);
    auto c = built(connection(column, b), Site::Bolted, {true, true, false, false}, [&](const auto& c) {
      set(c->ctDistRowBWAng, 30);
      set(c->ctDistRowTWAng, 50);
    });
    const hostsim::BoltGroupRecord* g = group(c->idc, list);
    if (!g) return {};
    std::vector<host::Point3> p = g->positions;
    std::sort(p.begin(), p.end());
    return p;
  };
  // The same beam drawn the other way round is the same body: its Left cleat and that cleat's bolts stay where they
  // were.
  const auto ending4 = positions({3000, 0, 2000}, {150, 0, 2000}, 4);
  const auto starting4 = positions({150, 0, 2000}, {3000, 0, 2000}, 4);
  ASSERT_EQ(ending4.size(), 2u);
  ASSERT_EQ(starting4.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i)
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(ending4[i][k], starting4[i][k], 1e-6);
}

TEST_F(BCFTest, FamilyIsGivenToEveryBuiltCleatAndNoneForAnEmptyFamily) {
  for (const std::string family : {"Beam", ""}) {
    auto c = built(Site::Bolted, {true, false, true, false}, [&](const auto& c) {
      text(c->ctcboProfileFamily, family);
    });
    for (int32_t id : {c->LeftCleatID, c->UpCleatID}) EXPECT_EQ(object(id).family, family) << family;
  }
}

}  // namespace bcftest

namespace bcftest {

TEST_F(BCFTest, PlateCleatsHandTheirSecondLegFirstAndAnglesTheirLengthFirst) {
  struct Case {
    const char* section;
    bool folded;
  };
  for (const Case& k : {Case{"BFL 8x90", true}, Case{"L 80x8", false}}) {
    SCOPED_TRACE(k.section);
    auto c = connection(column, beam);
    option(*c, c->ctWeldBoth);
    cleats(*c, true, false, false, true);
    text(c->ctTypFlAng, k.section);
    text(c->ctTypLowAng, k.section);
    set(c->cttxtLen2FlAng, 70);
    set(c->cttxtLen2BotAng, 60);
    // A rolled angle takes the class's flag as its kind; a plate is always handed False.
    c->CleatKindFlags();
    ASSERT_EQ(c->PreGenerateCheck(), 0);
    ASSERT_TRUE(c->Generate());
    EXPECT_EQ(c->LeftPlate, k.folded ? -1 : 0);
    for (const auto& [id, first, second] : {std::tuple<int32_t, double, double>{c->LeftCleatID, 70, 160},
                                            std::tuple<int32_t, double, double>{c->LowCleatID, 60, 120}}) {
      ASSERT_NE(id, 0);
      const hostsim::MemberRecord& m = *object(id).member;
      if (k.folded) {
        EXPECT_EQ(m.extra.at("L1"), first);
        EXPECT_EQ(m.extra.at("L2"), second);
      } else {
        EXPECT_NEAR(hostsim::memberGeometry(host.model(), host.sectionTable(), id).fittedLength(), second, 1e-9);
      }
    }
  }
}

}  // namespace bcftest
