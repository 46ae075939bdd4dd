// The generation driver on straight members: the record, the beam-end cut, the column extension, the cleats and
// the bolting and welding of the four site options.
#include <cmath>

#include "BCFFixture.h"
#include "host/ZeLMStructureService.h"

namespace bcftest {

TEST_F(BCFTest, BoltedWithAllFourCleatsBuildsTheCleatsAndSevenGroupsInOrder) {
  auto c = connection(column, beam);
  option(*c, c->ctBolted);
  cleats(*c, true, true, true, true);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  ASSERT_TRUE(c->Generate());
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
