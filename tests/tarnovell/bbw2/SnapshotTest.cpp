// The dimension snapshot recheck of an Update: a side is recalculated when the main beam or its secondary beam got
// smaller or its offset changed since the snapshot; a taller member, or no snapshot, changes nothing.
#include "BBW2Fixture.h"
#include "host/ZeLMStructureService.h"

namespace bbw2test {

struct SnapshotCase {
  const char* name;
  std::vector<double> stored;
  bool firstRecalculated, secondRecalculated;
};

class BBW2SnapshotTest : public BBW2Test, public ::testing::WithParamInterface<SnapshotCase> {};

TEST_P(BBW2SnapshotTest, UpdateRecalculatesTheSidesThatChanged) {
  const SnapshotCase& k = GetParam();
  auto c = connection(mainBeam, first, second);
  c->Generate();
  c->struct_->StoreDimensionSnapshot(k.stored, c->ConnectId);
  gUpdateMode = -1;
  c->onGen();
  gUpdateMode = 0;
  // Left as registered (2) unless the side was recalculated against the main beam's height.
  EXPECT_EQ(c->cttxtFirstUpperDistU->NumericValue() != 2, k.firstRecalculated);
  EXPECT_EQ(c->cttxtSecondUpperDistU->NumericValue() != 2, k.secondRecalculated);
  // The snapshot stored with the connection describes the members as they are now.
  const auto& snap = host.model().connection(c->ConnectId).dimensionSnapshot;
  ASSERT_EQ(snap.size(), 5u);
  EXPECT_DOUBLE_EQ(snap[0].toDouble(), 400);
  EXPECT_DOUBLE_EQ(snap[2].toDouble(), 300);
}

INSTANTIATE_TEST_SUITE_P(
    Snapshots, BBW2SnapshotTest,
    ::testing::Values(SnapshotCase{"Unchanged", {400, 300, 300, 0, 0}, false, false},
                      SnapshotCase{"MainBeamNowSmaller", {500, 300, 300, 0, 0}, true, true},
                      SnapshotCase{"MainBeamNowTaller", {300, 300, 300, 0, 0}, false, false},
                      SnapshotCase{"FirstSecondaryNowSmaller", {400, 400, 300, 0, 0}, true, false},
                      SnapshotCase{"SecondOffsetChanged", {400, 300, 300, 0, 5}, false, true},
                      SnapshotCase{"NoSnapshot", {0, 0, 0, 0, 0}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BBW2SnapshotTest, WithoutUpdateNothingIsReadOrRecalculated) {
  auto c = connection(mainBeam, first, second);
  c->Generate();
  c->struct_->StoreDimensionSnapshot({500, 300, 300, 0, 0}, c->ConnectId);
  c->onGen();
  EXPECT_DOUBLE_EQ(c->cttxtFirstUpperDistU->NumericValue(), 2);
  EXPECT_DOUBLE_EQ(gMemberDims[0].toDouble(), 400);
}

}  // namespace bbw2test
