// A column built from plates that the host records as a beam of plates (kind 4, or 5 for one of its plates): the
// plate each beam meets is searched as on any column of plates, but the web faces stay the column's own outline
// faces, with no planes of its web plate.
#include <cmath>

#include "BCW2Fixture.h"
#include "hostsim/BuiltUpMembers.h"

namespace bcw2test {
namespace {

class BeamKindColumn : public BCW2Test {
 protected:
  void SetUp() override {
    BCW2Test::SetUp();
    beam2 = addMember("IPE 300", {0, 5.5, 3000}, {0, 5000, 3000});
  }
  // The HEB 300's sizes, standing upright, recorded as a beam of plates.
  int32_t beamRecordColumn() {
    hostsim::BuiltUpRecord r;
    r.beam = true;
    r.start = {0, 0, 0};
    r.end = {0, 0, 4000};
    r.h = r.b = 300;
    r.tw = 11;
    r.tf = 19;
    return hostsim::createBuiltUpMember(host.model(), r);
  }
};

TEST_F(BeamKindColumn, GetsTheContactSearchButNoWebFacePlanes) {
  struct Case {
    const char* what;
    bool byPlate;
    double x;  // where beam 1 arrives across the column's depth
    bool accepted;
  };
  const Case cases[] = {
      {"the record, a beam at the web", false, 0, true},
      {"its web plate, a beam at the web", true, 0, true},
      {"the record, a beam arriving at a flange", false, 140, false},
      {"its web plate, a beam arriving at a flange", true, 140, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    host.clearTranscript();
    const int32_t welded = beamRecordColumn();
    const int32_t web = host.model().connection(welded).generated[2];
    column = k.byPlate ? web : welded;
    beam1 = addMember("IPE 300", {k.x, -5000, 3000}, {k.x, -5.5, 3000});
    auto c = connection();
    ASSERT_EQ(c->PreGenerate(), k.accepted);
    EXPECT_EQ(refusals(), k.accepted ? 0 : 1);
    if (!k.accepted) continue;
    EXPECT_EQ(c->GetData(14).toDouble(), web) << "the plate beam 1 meets";
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(c->ColumnWebFace1[i], 0) << i;
      EXPECT_EQ(c->ColumnWebFace2[i], 0) << i;
    }
    // The outline's web faces, 5.5 off the axis.
    for (int item : {29, 30}) {
      const std::vector<double> face = c->GetData(item).array().toDoubles();
      ASSERT_EQ(face.size(), 4u);
      EXPECT_NEAR(std::fabs(face[1]), 1, 1e-12) << item;
      EXPECT_NEAR(face[3], -5.5, 1e-9) << item;
    }
  }
}

}  // namespace
}  // namespace bcw2test
