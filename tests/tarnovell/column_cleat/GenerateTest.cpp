// The generation driver of both one-sided column-cleat types: the record, the cleats, the bolting and welding of the
// site options, the flange slots and the column extension.
#include <algorithm>
#include <cmath>

#include "host/ZeLMStructureService.h"
#include "tests/tarnovell/column_cleat/ColumnCleatTypes.h"

namespace columncleattest {

// Translates the roles used in the type tables into the member ids of one generated connection, so
// that the expected part lists can be written once without knowing the ids.
template <class T>
class Generate : public ColumnCleatTypedTest<T> {
 protected:
  using Conn = typename T::Conn;

  // The generated cleat or member of a role.
  int32_t part(const Conn& c, Part p) const {
    // Column and beam come from the fixture, so this holds only for connections built on the
    // fixture's own pair. Any other role is used directly as an index into cleatIds, which ties
    // the numeric values of the cleat roles to the order of that array.
    switch (p) {
      case Part::Column:
        return this->column;
      case Part::Beam:
        return this->beam;
      default:
        return c.*(T::cleatIds[static_cast<int>(p)]);
    }
  }
  // Keeps the order of the roles, which makes the comparisons with a bolt group's parts sensitive
  // to order.
  std::vector<int32_t> parts(const Conn& c, const std::vector<Part>& roles) const {
    std::vector<int32_t> out;
    for (Part p : roles) out.push_back(part(c, p));
    return out;
  }
};
TYPED_TEST_SUITE(Generate, ColumnCleatTypes, TypeName);

// Goes from the record to the cleats, then to the groups with their parts, and last to the
// geometry of each bolt, so the first failing block shows which stage went wrong.
TYPED_TEST(Generate, BoltedWithAllFourCleatsBuildsTheCleatsAndSevenGroupsInOrder) {
  using Site = typename TestFixture::Site;
  auto c = this->built(Site::Bolted, {true, true, true, true});
  const hostsim::ConnectionRecord& rec = this->host.model().connection(c->idc);
  EXPECT_EQ(rec.name, "C_TEST");
  EXPECT_EQ(rec.typeKey, TypeParam::recordTypeKey);
  EXPECT_EQ(rec.members, (std::vector<int32_t>{this->column, this->beam}));
  // The origin lies on the beam web's mid-plane at the beam axis' height.
  EXPECT_NEAR(rec.origin[0], 0, 1e-9);
  // The beam axis of the fixture runs at height 2000.
  EXPECT_NEAR(rec.origin[2], 2000, 1e-9);

  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(this->object((*c).*(TypeParam::cleatIds[i])).member->extra.at("partIndex"),
              TypeParam::partIndexes[i]);
  }
  EXPECT_EQ(this->boltLists(c->idc), TypeParam::allFourLists());
  for (const GroupParts& g : TypeParam::allFourParts()) {
    SCOPED_TRACE(g.list);
    // Fatal because group answers null for a list that was not generated, and the next line
    // dereferences the result.
    ASSERT_NE(this->group(c->idc, g.list), nullptr);
    EXPECT_EQ(this->group(c->idc, g.list)->parts, this->parts(*c, g.parts));
  }
  EXPECT_TRUE(this->weldIndexes(c->idc).empty());
  // With bolts on both sides the bolt data texts must survive the generation; the welded site
  // options are the ones that empty them.
  for (const auto& t : TypeParam::boltTexts()) EXPECT_EQ(((*c).*(t.param))->Value().toString(), t.value);

  // Every bolt passes through every part of its group.
  for (int32_t id : this->generated(c->idc, hostsim::ObjectType::BoltGroup)) {
    const hostsim::BoltGroupRecord& g = *this->object(id).bolts;
    // Without this guard a group with no bolts would pass, as the loops below would have nothing
    // to check.
    ASSERT_FALSE(g.positions.empty());
    for (const host::Point3& p : g.positions)
      for (int32_t part : g.parts)
        EXPECT_TRUE(this->boltPasses(p, g.axis, part))
            << "group " << g.listId << " part " << part << " at " << p[0] << "," << p[1] << "," << p[2];
  }
  TypeParam::allFourExtras(*this, *c);
}

TYPED_TEST(Generate, OnlyTheRightWebCleatGetsItsColumnGroupAndTheWebGroupThroughTheBeamAlone) {
  using Site = typename TestFixture::Site;
  auto c = this->built(Site::Bolted, {false, true, false, false});
  // A cleat that was not asked for leaves its id at 0, which is also why the web group below must
  // not list it.
  EXPECT_EQ(this->part(*c, Part::Left), 0);
  EXPECT_EQ(this->boltLists(c->idc), TypeParam::rightOnlyLists());
  ASSERT_NE(this->group(c->idc, TypeParam::webGroup), nullptr);
  EXPECT_EQ(this->group(c->idc, TypeParam::webGroup)->parts, this->parts(*c, {Part::Right, Part::Beam}));
}

TYPED_TEST(Generate, SiteOptionsChooseTheBoltGroupsWeldsAndEmptiedBoltDataTexts) {
  for (const SiteCase& k : TypeParam::siteCases()) {
    SCOPED_TRACE(k.name);
    // A new connection for each case keeps the switches, texts and generated objects of the
    // previous case out of this one; the queries below are limited to its idc.
    auto c = this->connection(this->column, this->beam);
    this->option(*c, (*c).*(TypeParam::Switches::site[k.site]));
    this->cleats(*c, true, true, true, true);
    // The texts are filled before the check and the generation, so that an empty text afterwards
    // was emptied by them and was not simply blank from the start.
    for (const auto& t : TypeParam::boltTexts()) this->text((*c).*(t.param), t.value);
    ASSERT_EQ(c->PreGenerateCheck(), 0);
    ASSERT_TRUE(c->Generate());
    EXPECT_EQ(this->boltLists(c->idc), k.groups);
    EXPECT_EQ(this->weldIndexes(c->idc), k.welds);
    // The column flag of the text picks which expectation applies: bolt data of the column side is
    // compared with columnDataEmpty, the rest with beamDataEmpty.
    for (const auto& t : TypeParam::boltTexts())
      EXPECT_EQ(((*c).*(t.param))->Value().toString().empty(), t.column ? k.columnDataEmpty : k.beamDataEmpty)
          << t.value;
    // No group of the half-welded options reaches into the member the cleats are welded to.
    for (int32_t id : this->generated(c->idc, hostsim::ObjectType::BoltGroup)) {
      const auto& parts = this->object(id).bolts->parts;
      if (k.columnDataEmpty) {
        EXPECT_EQ(std::count(parts.begin(), parts.end(), this->column), 0);
      }
      if (k.beamDataEmpty) {
        EXPECT_EQ(std::count(parts.begin(), parts.end(), this->beam), 0);
      }
    }
  }
}

// The lower group gets 180 minus the rotation of the upper one: 30 gives 150, and 0 gives 180.
// With the slot switch off, the typed length 10 and angle 30 must both be ignored, so the lengths
// are 0 and the rotations 0 and 180.
TYPED_TEST(Generate, FlangeSlotRotationTurnsTheLowerGroupTheOtherWay) {
  using Site = typename TestFixture::Site;
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    auto c = this->built(Site::Bolted, {false, false, true, true}, [&](const auto& c) {
      this->flag(c->ctchkSlotBeamFlange, on);
      this->set(c->cttxtSlotBeamFlange, 10);
      this->set(c->cttxtRotateBeamFlange, 30);
    });
    const hostsim::BoltGroupRecord* upper = this->group(c->idc, TypeParam::upperFlangeGroup);
    const hostsim::BoltGroupRecord* lower = this->group(c->idc, TypeParam::lowerFlangeGroup);
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(upper->slotRotation, on ? 30 : 0);
    EXPECT_EQ(lower->slotRotation, on ? 150 : 180);
    EXPECT_EQ(upper->slotLength, on ? 10 : 0);
    EXPECT_EQ(lower->slotLength, on ? 10 : 0);
  }
}

TYPED_TEST(Generate, ColumnEndingBelowTheBeamIsLengthenedToItsUpperFlange) {
  using Site = typename TestFixture::Site;
  // The first two points are the column's ends, the last two the beam's.
  const auto& at = TypeParam::shortColumnPair;
  const int32_t shortColumn = this->addMember("HEB 300", at[0], at[1]);
  const int32_t beam2 = this->addMember("IPE 300", at[2], at[3]);
  auto c = this->built(this->connection(shortColumn, beam2), Site::Bolted, {true, false, false, false});
  // An IPE 300 is 300 deep, so its upper flange lies 150 above its axis; 2150 corresponds to an
  // axis 2000 above the column's foot. The stored parameter and the member in the model must agree
  // on it.
  EXPECT_NEAR((*c).*(TypeParam::columnLength), 2150, 1e-6);
  EXPECT_NEAR(c->struct_->MemberLength(shortColumn), 2150, 1e-6);
  // A second generation starts from the design column and lengthens it again, no further.
  if (TypeParam::recheckBeforeRegenerating) {
    // Only the types that set recheckBeforeRegenerating run the pre-check again; the others must
    // manage the second generation without it.
    ASSERT_EQ(c->PreGenerateCheck(), 0);
  }
  ASSERT_TRUE(c->Generate());
  EXPECT_NEAR(c->struct_->MemberLength(shortColumn), 2150, 1e-6);
}

// Generate is called without PreGenerateCheck before it. It has to answer false and leave no
// connection record behind, even though the fixture's pair itself would qualify.
TYPED_TEST(Generate, GenerationOfAPairThatWasNotQualifiedBuildsNothing) {
  auto c = this->connection(this->column, this->beam);
  EXPECT_FALSE(c->Generate());
  EXPECT_TRUE(this->host.model().ids(hostsim::ObjectType::Connection).empty());
}

TYPED_TEST(Generate, FullyWeldedColumnWeldsRunAlongTheEdgesOfTheContact) {
  using Site = typename TestFixture::Site;
  auto c = this->built(Site::WeldedBoth, {true, true, true, true});
  const auto& columnWelds = TypeParam::columnWelds;
  for (int32_t id : this->generated(c->idc, hostsim::ObjectType::Weld)) {
    const hostsim::WeldRecord& w = *this->object(id).weld;
    SCOPED_TRACE(w.index);
    // Welds whose index is not in columnWelds come from the plain creator with flag 0 and carry no
    // corner walk to check, so the loop moves on.
    if (std::find(columnWelds.begin(), columnWelds.end(), w.index) == columnWelds.end()) {
      EXPECT_EQ(w.creator, "CreateWeld");
      EXPECT_EQ(w.flag, 0);
      continue;
    }
    EXPECT_EQ(w.flag, -1);
    ASSERT_EQ(w.creator, "CreateWeldAlongPoints");
    // Four corners make an open walk of three segments; the closing step from the last corner back
    // to the first is not checked.
    ASSERT_EQ(w.points.size(), 4u);
    for (const host::Point3& p : w.points) TypeParam::columnWeldPoint(p);
    // Consecutive corners differ in one world coordinate only: the walk runs along the edges.
    for (std::size_t i = 0; i + 1 < w.points.size(); ++i) {
      int differing = 0;
      // Each coordinate that differs by more than the tolerance adds 1. A step from (0, 0, 0) to
      // (0, 50, 0) gives 1, a diagonal step gives 2 or 3, and a repeated corner gives 0, so both
      // of the latter fail.
      for (int k = 0; k < 3; ++k) differing += std::fabs(w.points[i][k] - w.points[i + 1][k]) > 1e-6;
      EXPECT_EQ(differing, 1) << i;
    }
  }
}

}  // namespace columncleattest
