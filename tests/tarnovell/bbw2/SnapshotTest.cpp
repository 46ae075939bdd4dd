// The dimension snapshot recheck of an Update or a Generate: a side is recalculated when the main beam or its
// secondary beam got smaller or its offset changed since the snapshot and its cleat no longer stands clear of the
// beam's flanges; a taller member, a cleat still clear, or no snapshot, changes nothing. The main beam's rows, laid over the first beam's cleat through the second's, then lie on both.
#include "BBW2Fixture.h"
#include <string>
#include <vector>

#include "host/ZeLMStructureService.h"

namespace bbw2test {

struct SnapshotCase {
  const char* name;
  std::vector<double> stored;
  bool firstRecalculated, secondRecalculated;
  double firstLength = 200;  // the first beam's cleat, on an IPE 300 (flange and root radius 25.7)
};

class BBW2SnapshotTest : public BBW2Test, public ::testing::WithParamInterface<SnapshotCase> {
 protected:
  // What the recalculation may change on one side: its place on both beams, its length and its beam's rows.
  static std::vector<std::string> side(const clZELM_ConAngBBW2& c, int which) {
    const bool first = which == 1;
    std::vector<std::string> out;
    for (const auto& p : first ? std::vector{c.cttxtFirstUpperOffset, c.cttxtFirstLowerOffset, c.cttxtFirstUpperDistU,
                                             c.cttxtFirstUpperDistL, c.cttxtFirstAxisOffset, c.cttxtFirstL1,
                                             c.cttxtFirstRowMiddle, c.cttxtFirstRowUp, c.cttxtFirstRowDown}
                               : std::vector{c.cttxtSecondUpperOffset, c.cttxtSecondLowerOffset,
                                             c.cttxtSecondUpperDistU, c.cttxtSecondUpperDistL, c.cttxtSecondAxisOffset,
                                             c.cttxtSecondL1, c.cttxtSecondRowMiddle, c.cttxtSecondRowUp,
                                             c.cttxtSecondRowLow})
      out.push_back(p->Value().toString());
    return out;
  }
  // The first beam's cleat made `length` long. The main beam's rows are laid down it through the second beam's 200
  // cleat, both centred on the beams' axes: on a longer first cleat they keep their holes in the second's too, 55 in
  // from either end of the first's (the second's ends stand 25 in on a 250 cleat).
  static void withFirstLength(clZELM_ConAngBBW2& c, double length) {
    c.cttxtFirstL1->SetNumericValue(com::Variant(length), -1);
    if (length == 200) return;
    for (const auto& edge : {c.cttxtMainRowUpLC, c.cttxtMainRowLowLC, c.cttxtMainRowUpRC, c.cttxtMainRowLowRC})
      edge->SetNumericValue(com::Variant((length - 140) / 2), -1);
  }
  // The connection an Update leaves when its snapshot describes the members as they are: nothing recalculated, the
  // values that follow the members worked out from them.
  std::shared_ptr<clZELM_ConAngBBW2> updatedUnchanged(double firstLength = 200) {
    auto c = connection(mainBeam, first, second);
    withFirstLength(*c, firstLength);
    c->Generate();
    c->struct_->StoreDimensionSnapshot({400, 300, 300, 0, 0}, c->ConnectId);
    gUpdateMode = -1;
    c->onGen();
    gUpdateMode = 0;
    return c;
  }
};

TEST_P(BBW2SnapshotTest, UpdateRecalculatesTheSidesThatChanged) {
  const SnapshotCase& k = GetParam();
  const auto unchanged = updatedUnchanged(k.firstLength);
  auto c = connection(mainBeam, first, second);
  withFirstLength(*c, k.firstLength);
  c->Generate();
  c->struct_->StoreDimensionSnapshot(k.stored, c->ConnectId);
  gUpdateMode = -1;
  c->onGen();
  gUpdateMode = 0;
  // Left as an Update on unchanged members leaves it unless the side was recalculated.
  EXPECT_EQ(side(*c, 1) != side(*unchanged, 1), k.firstRecalculated);
  EXPECT_EQ(side(*c, 2) != side(*unchanged, 2), k.secondRecalculated);
  // Every bolt lies on the cleats it passes through, the main beam's through both beams' cleats.
  EXPECT_EQ(c->RefusedBoltLayout(c->StoredBoltLayout()), std::nullopt);
  // The snapshot stored with the connection describes the members as they are now.
  const auto& snap = host.model().connection(c->ConnectId).dimensionSnapshot;
  ASSERT_EQ(snap.size(), 5u);
  EXPECT_DOUBLE_EQ(snap[0].toDouble(), 400);
  EXPECT_DOUBLE_EQ(snap[2].toDouble(), 300);
}

INSTANTIATE_TEST_SUITE_P(
    Snapshots, BBW2SnapshotTest,
    ::testing::Values(SnapshotCase{"Unchanged", {400, 300, 300, 0, 0}, false, false},
                      // Cleats that stand clear of their beams' flanges keep their sets; the clear distances to the
                      // main beam follow it on every Update. One that does not is refitted.
                      SnapshotCase{"MainBeamNowSmaller", {500, 300, 300, 0, 0}, false, false},
                      SnapshotCase{"MainBeamNowSmallerFirstCleatNotClear", {500, 300, 300, 0, 0}, true, false, 250},
                      SnapshotCase{"MainBeamNowTaller", {300, 300, 300, 0, 0}, false, false},
                      // A cleat 250 long stands 25 from either flange of the IPE 300: refitted.
                      SnapshotCase{"FirstSecondaryNowSmaller", {400, 400, 300, 0, 0}, true, false, 250},
                      // One 200 long stands 50 clear: kept as it is, as on a deeper beam, which is not
                      // recalculated (hung from its upper offset, it came back 15 lower on the beam brought back).
                      SnapshotCase{"FirstSecondaryNowSmallerCleatClear", {400, 400, 300, 0, 0}, false, false},
                      // The second beam's axis 5 off where it stood: its cleat, placed from the main beam's middle,
                      // still stands clear of the beam's flanges and keeps its set.
                      SnapshotCase{"SecondOffsetChanged", {400, 300, 300, 0, 5}, false, false},
                      SnapshotCase{"NoSnapshot", {0, 0, 0, 0, 0}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Generate rebuilds the connection on its members as they are now, as Update does: it compares them with the
// snapshot stored with the connection and recalculates what changed the same way.
TEST_F(BBW2SnapshotTest, GenerateRecalculatesAsUpdateDoes) {
  const auto unchanged = updatedUnchanged(250);
  const auto rebuilt = [&](bool update) {
    auto c = connection(mainBeam, first, second);
    withFirstLength(*c, 250);
    c->Generate();
    c->struct_->StoreDimensionSnapshot({500, 300, 300, 0, 0}, c->ConnectId);
    if (update) gUpdateMode = -1;
    c->onGen();
    gUpdateMode = 0;
    return c;
  };
  const auto updated = rebuilt(true), generated = rebuilt(false);
  EXPECT_NE(side(*generated, 1), side(*unchanged, 1));
  for (int which : {1, 2}) EXPECT_EQ(side(*generated, which), side(*updated, which)) << which;
  EXPECT_DOUBLE_EQ(gMemberDims[0].toDouble(), 400);
}

}  // namespace bbw2test
