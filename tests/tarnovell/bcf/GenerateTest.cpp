// The generation driver on straight members: the record, the beam-end cut, the column extension, the cleats and
// the bolting and welding of the four site options.
#include <cmath>

#include "BCFFixture.h"
#include "host/ZeLMStructureService.h"

namespace bcftest {

TEST_F(BCFTest, BoltedWithAllFourCleatsBuildsTheCleatsAndSevenGroupsInOrder) {
  auto c = built(Site::Bolted, {true, true, true, true});
  const hostsim::ConnectionRecord& rec = host.model().connection(c->idc);
  EXPECT_EQ(rec.name, "C_TEST");
  EXPECT_EQ(rec.typeKey, "Tarnovell#TarnovellBCF");
  EXPECT_EQ(rec.members, (std::vector<int32_t>{column, beam}));
  // The origin: the column axis at the beam axis' height, on the beam web's mid-plane.
  EXPECT_NEAR(rec.origin[0], 0, 1e-9);
  EXPECT_NEAR(rec.origin[1], 0, 1e-9);
  EXPECT_NEAR(rec.origin[2], 2000, 1e-9);

  auto index = [&](int32_t id) { return object(id).member->extra.at("partIndex"); };
  EXPECT_EQ(index(c->LeftCleatID), 0);
  EXPECT_EQ(index(c->RightCleatID), 1);
  EXPECT_EQ(index(c->UpCleatID), 2);
  EXPECT_EQ(index(c->LowCleatID), 3);
  EXPECT_EQ(boltLists(c->idc), (std::vector<int32_t>{4, 5, 6, 8, 7, 10, 9}));
  EXPECT_EQ(group(c->idc, 6)->parts, (std::vector<int32_t>{c->LeftCleatID, beam, c->RightCleatID}));
  EXPECT_EQ(group(c->idc, 4)->parts, (std::vector<int32_t>{c->LeftCleatID, column}));
  EXPECT_EQ(group(c->idc, 8)->parts, (std::vector<int32_t>{c->UpCleatID, beam}));
  EXPECT_EQ(group(c->idc, 9)->parts, (std::vector<int32_t>{c->LowCleatID, column}));
  EXPECT_TRUE(weldIndexes(c->idc).empty());
  EXPECT_EQ(c->ctBoltDataFAng->Value().toString(), "M16 8.8");
  EXPECT_EQ(c->ctBoltDataW->Value().toString(), "M12 8.8");
  EXPECT_EQ(c->ctBoltDataF->Value().toString(), "M16 8.8");

  for (int32_t id : generated(c->idc, hostsim::ObjectType::BoltGroup)) {
    const hostsim::BoltGroupRecord& g = *object(id).bolts;
    ASSERT_FALSE(g.positions.empty());
    for (const host::Point3& p : g.positions)
      for (int32_t part : g.parts)
        EXPECT_TRUE(boltPasses(p, g.axis, part)) << "group " << g.listId << " part " << part << " at " << p[0]
                                                 << "," << p[1] << "," << p[2];
  }
}

}  // namespace bcftest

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

TEST_F(BCFTest, GenerationOfAPairThatWasNotCheckedBuildsNothing) {
  auto c = connection(column, beam);
  EXPECT_FALSE(c->Generate());
  EXPECT_TRUE(host.model().ids(hostsim::ObjectType::Connection).empty());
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

TEST_F(BCFTest, ColumnEndingBelowTheBeamIsLengthenedToItsUpperFlangeFirst) {
  const int32_t shortColumn = addMember("HEB 300", {0, 5000, 0}, {0, 5000, 2100});
  const int32_t beam2 = addMember("IPE 300", {3000, 5000, 2000}, {150, 5000, 2000});
  auto c = built(connection(shortColumn, beam2), Site::Bolted, {true, false, false, false});
  EXPECT_NEAR(c->MainLength, 2150, 1e-6);
  EXPECT_NEAR(c->struct_->MemberLength(shortColumn), 2150, 1e-6);
  // A second generation starts from the design column and lengthens it again, no further.
  ASSERT_TRUE(c->Generate());
  EXPECT_NEAR(c->struct_->MemberLength(shortColumn), 2150, 1e-6);

  // A column starting above the beam's lower flange is lengthened downwards.
  const int32_t highColumn = addMember("HEB 300", {0, 10000, 1900}, {0, 10000, 4000});
  const int32_t beam3 = addMember("IPE 300", {3000, 10000, 2000}, {150, 10000, 2000});
  auto d = built(connection(highColumn, beam3), Site::Bolted, {true, false, false, false});
  EXPECT_NEAR(d->struct_->MemberLength(highColumn), 2150, 1e-6);
}

TEST_F(BCFTest, SiteOptionsChooseTheBoltGroupsWeldsAndEmptiedBoltDataTexts) {
  struct Case {
    const char* name;
    ParamPtr clZELM_ConAngBCF::*option;
    std::vector<int32_t> groups, welds;
    bool columnDataEmpty, beamDataEmpty;
  };
  const Case cases[] = {
      {"bolted", &clZELM_ConAngBCF::ctBolted, {4, 5, 6, 8, 7, 10, 9}, {}, false, false},
      {"welded to the column", &clZELM_ConAngBCF::ctWeldCol, {6, 8, 10}, {11, 12, 15, 16}, true, false},
      {"welded to the beam", &clZELM_ConAngBCF::ctWeldBeam, {4, 5, 7, 9}, {13, 14, 17, 18}, false, true},
      {"welded to both", &clZELM_ConAngBCF::ctWeldBoth, {}, {11, 13, 12, 14, 15, 17, 16, 18}, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto c = connection(column, beam);
    option(*c, (*c).*(k.option));
    cleats(*c, true, true, true, true);
    text(c->ctBoltDataFAng, "M16 8.8");
    text(c->ctBoltDataW, "M12 8.8");
    text(c->ctBoltDataF, "M16 8.8");
    ASSERT_EQ(c->PreGenerateCheck(), 0);
    ASSERT_TRUE(c->Generate());
    EXPECT_EQ(boltLists(c->idc), k.groups);
    EXPECT_EQ(weldIndexes(c->idc), k.welds);
    EXPECT_EQ(c->ctBoltDataFAng->Value().toString().empty(), k.columnDataEmpty);
    EXPECT_EQ(c->ctBoltDataW->Value().toString().empty(), k.beamDataEmpty);
    EXPECT_EQ(c->ctBoltDataF->Value().toString().empty(), k.beamDataEmpty);
    // No group of the half-welded options reaches into the member the cleats are welded to.
    for (int32_t id : generated(c->idc, hostsim::ObjectType::BoltGroup)) {
      const auto& parts = object(id).bolts->parts;
      if (k.columnDataEmpty) { EXPECT_EQ(std::count(parts.begin(), parts.end(), column), 0); }
      if (k.beamDataEmpty) { EXPECT_EQ(std::count(parts.begin(), parts.end(), beam), 0); }
    }
  }
}

TEST_F(BCFTest, OnlyTheRightWebCleatGetsItsColumnGroupAndTheWebGroupThroughTheBeamAlone) {
  auto c = built(Site::Bolted, {false, true, false, false});
  EXPECT_EQ(c->LeftCleatID, 0);
  EXPECT_EQ(boltLists(c->idc), (std::vector<int32_t>{5, 6}));
  EXPECT_EQ(group(c->idc, 6)->parts, (std::vector<int32_t>{c->RightCleatID, beam}));
}

TEST_F(BCFTest, FlangeSlotRotationTurnsTheLowGroupTheOtherWay) {
  for (bool on : {true, false}) {
    auto c = built(Site::Bolted, {false, false, true, true}, [&](const auto& c) {
      flag(c->ctchkSlotBeamFlange, on);
      set(c->cttxtSlotBeamFlange, 10);
      set(c->cttxtRotateBeamFlange, 30);
    });
    EXPECT_EQ(group(c->idc, 8)->slotRotation, on ? 30 : 0);
    EXPECT_EQ(group(c->idc, 10)->slotRotation, on ? 150 : 180);
    EXPECT_EQ(group(c->idc, 8)->slotLength, on ? 10 : 0);
    EXPECT_EQ(group(c->idc, 10)->slotLength, on ? 10 : 0);
  }
}

TEST_F(BCFTest, WebColumnGroupsAreMirroredByTheBeamEndAtTheColumn) {
  // Unequal edges along the cleat: a mirrored group starts from the other edge.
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
  // The same beam drawn the other way round exchanges its Left and Right sides; the flipped mirror keeps each
  // physical side's pattern.
  const auto ending4 = positions({3000, 0, 2000}, {150, 0, 2000}, 4);
  const auto starting5 = positions({150, 0, 2000}, {3000, 0, 2000}, 5);
  ASSERT_EQ(ending4.size(), 2u);
  ASSERT_EQ(starting5.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i)
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(ending4[i][k], starting5[i][k], 1e-6);
}

TEST_F(BCFTest, WeldedToBothFollowsTheCleatLegOutlinesOnTheFlangeFace) {
  auto c = built(Site::WeldedBoth, {true, true, true, true});
  for (int32_t id : generated(c->idc, hostsim::ObjectType::Weld)) {
    const hostsim::WeldRecord& w = *object(id).weld;
    SCOPED_TRACE(w.index);
    const bool columnWeld = w.index == 11 || w.index == 12 || w.index == 15 || w.index == 16;
    if (!columnWeld) {
      EXPECT_EQ(w.creator, "CreateWeld");
      EXPECT_EQ(w.flag, 0);
      continue;
    }
    EXPECT_EQ(w.flag, -1);
    ASSERT_EQ(w.creator, "CreateWeldAlongPoints");
    ASSERT_EQ(w.points.size(), 4u);
    for (const host::Point3& p : w.points) EXPECT_NEAR(p[0], 150, 1e-6);
    // Consecutive corners differ in one coordinate only: the walk runs along the leg's edges.
    for (std::size_t i = 0; i + 1 < w.points.size(); ++i) {
      int differing = 0;
      for (int k = 0; k < 3; ++k) differing += std::fabs(w.points[i][k] - w.points[i + 1][k]) > 1e-6;
      EXPECT_EQ(differing, 1) << i;
    }
  }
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
