// Cleats by section code, and the bolting of one cleat leg: the five layouts (bent or rolled, leg on the main beam
// or not, leg option), mirror and invert.
#include "BBW2Fixture.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMStructureService.h"
#include "tarnovell/geometry/cleat_bolting.h"

namespace bbw2test {

using hostsim::ObjectType;

// Calls BoltCleat directly on a cleat that Generate or CreateCleat has already built, so a test
// can choose every distance of the group and read back the layout computed from it.
class BBW2CleatsTest : public BBW2Test {
 protected:
  // One bolt group through a cleat of a generated connection, with the layout that went to the host.
  CleatBoltLayout bolt(clZELM_ConAngBBW2& c, CleatBoltGroup& g, int32_t* id = nullptr) {
    // The two module globals and the connection's geom and struct_ are all dereferenced here, so
    // the frame must be bound and the connection set up before a group is bolted.
    const CleatBoltServices s{*gMacroEnv, *gProfileDB, *c.geom, *c.struct_};
    // The caller leaves these two fields unset. The group is taken by reference because BoltCleat
    // also changes it, and the layout test reads the changed values afterwards.
    g.mainMember = c.MasterID;
    g.connection = c.ConnectId;
    CleatBoltLayout out;
    const int32_t made = tarnovell::BoltCleat(s, g, c.FirstSlaveBolt, c.cttxtFirstBoltData, &out);
    if (id) *id = made;
    return out;
  }
};

// `folded` does double duty: it picks the flag handed to CreateCleat and states whether the
// finished part must carry a fold.
struct CodeCase {
  const char* section;
  bool made;
  bool folded;
};

class BBW2CleatCodeTest : public BBW2CleatsTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(BBW2CleatCodeTest, CleatBySectionCode) {
  const CodeCase& k = GetParam();
  auto c = connection(mainBeam, first, second);
  // The last argument is 0 for a folded plate and -1 for a rolled angle, the same values the
  // fixture's sections() puts in flgAngPlL and flgAngPlR.
  const int32_t id = c->CreateCleat(mainBeam, first, k.section, 1, 1, 1, 1, 90, 120, 12, 0, "S235", 0,
                                    k.folded ? 0 : -1);
  // A section that cannot form a cleat is reported by the id 0, so there is no part to look at.
  if (!k.made) {
    EXPECT_EQ(id, 0);
    return;
  }
  ASSERT_NE(id, 0);
  EXPECT_EQ(object(id).member->fold.has_value(), k.folded);
  EXPECT_TRUE(touches(id, mainBeam));
  EXPECT_TRUE(touches(id, first));
}

INSTANTIATE_TEST_SUITE_P(Codes, BBW2CleatCodeTest,
                         ::testing::Values(CodeCase{"L 90x9", true, false}, CodeCase{"BFL 8x90", true, true},
                                           CodeCase{"FL 10x100", true, true}, CodeCase{"IPE 200", false, false},
                                           CodeCase{"UPN 200", false, false}),
                         [](const auto& info) {
                           std::string n = info.param.section;
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, so "L 90x9" becomes "L_90x9". The cast matters
                           // because isalnum is undefined for a negative char.
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

// Type codes the catalogue has no section of; none of them is a cleat.
class BBW2NoCleatCodeTest : public BBW2CleatsTest, public ::testing::WithParamInterface<int> {};

TEST_P(BBW2NoCleatCodeTest, SectionOfThisCodeBuildsNoCleat) {
  addSection("CODE " + std::to_string(GetParam()), GetParam());
  auto c = connection(mainBeam, first, second);
  // Counted before the call, so that a refusal which still left a part in the model would be
  // noticed.
  const std::size_t parts = host.model().ids(ObjectType::ProfilePart).size();
  EXPECT_EQ(c->CreateCleat(mainBeam, first, "CODE " + std::to_string(GetParam()), 1, 1, 1, 1, 90, 120, 12, 0, "S235",
                           0, -1),
            0);
  EXPECT_EQ(host.model().ids(ObjectType::ProfilePart).size(), parts);
}

INSTANTIATE_TEST_SUITE_P(Codes, BBW2NoCleatCodeTest, ::testing::Values(0, 5, 40, 42, 44));

// The four numbers after the section choose the faces. 1, 1, 1, 1 builds a cleat in the other
// tests; changing just one of them, or the last two together, must give 0.
TEST_F(BBW2CleatsTest, FacesThatNameNoPairBuildNothing) {
  auto c = connection(mainBeam, first, second);
  EXPECT_EQ(c->CreateCleat(mainBeam, first, "L 90x9", 2, 1, 1, 1, 200, 0, 0, 0, "S235", 0, -1), 0);
  EXPECT_EQ(c->CreateCleat(mainBeam, first, "L 90x9", 1, 1, 2, 2, 200, 0, 0, 0, "S235", 0, -1), 0);
  EXPECT_EQ(c->CreateCleat(mainBeam, first, "L 90x9", 1, 1, 3, 1, 200, 0, 0, 0, "S235", 0, -1), 0);
}

TEST_F(BBW2CleatsTest, AxisOffsetMovesTheCleatUpTheMainBeam) {
  auto c = connection(mainBeam, first, second);
  const int32_t id = c->CreateCleat(mainBeam, first, "L 90x9", 1, 1, 1, 1, 200, 0, 0, 40, "S235", 0, -1);
  const auto& m = *object(id).member;
  // The main beam's axis is at height 0, so the cleat's middle stands at the offset itself, 40.
  // Averaging both ends makes the check independent of which end is the start.
  EXPECT_NEAR((m.start[2] + m.end[2]) / 2, 40, 1e-9);
}

// `upLeg` true bolts the leg on the secondary beam, false the leg on the main beam.
struct LayoutCase {
  const char* name;
  const char* cleat;
  bool upLeg, legOption, mirror, colInvert, rowInvert;
};

class BBW2BoltLayoutTest : public BBW2CleatsTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(BBW2BoltLayoutTest, BoltsStandInTheCleatAndTheListsFollowTheOptions) {
  const LayoutCase& k = GetParam();
  auto c = connection(mainBeam, first, second, k.cleat);
  const bool bent = std::string(k.cleat).rfind("BFL", 0) == 0;
  c->CTchkLeng->Text(com::Variant(k.legOption ? "True" : "False"));
  // Only the first secondary beam's left cleat is built, and its id is the one read from
  // CleatIds[0] after Generate.
  cleats(*c, true, false, false, false);
  option(*c, c->ctoptWeld);  // no groups of its own
  c->Generate();
  const int32_t cleat = c->CleatIds[0];
  CleatBoltGroup g;
  g.cleat = cleat;
  g.parts = {k.upLeg ? first : mainBeam};
  g.colLeft = 20;
  g.colRight = 40;
  g.colMiddle = bent ? "10 20" : "30 60";
  g.rowMiddle = "0";
  g.rowDown = 50;
  g.cleatL1 = bent ? 120 : 200;
  g.boltUpLeg = k.upLeg;
  g.colInvert = k.colInvert;
  g.rowInvert = k.rowInvert;
  g.mirror = k.mirror;
  // The leg option reaches the group only for a rolled angle, whatever the case says.
  g.legOption = k.legOption && !bent;
  int32_t id = 0;
  const CleatBoltLayout L = bolt(*c, g, &id);
  ASSERT_NE(id, 0);
  // Mirror swaps the edge distances in the group itself: 20 and 40 come back as 40 and 20.
  if (k.mirror) {
    EXPECT_DOUBLE_EQ(g.colLeft, 40);
    EXPECT_DOUBLE_EQ(g.colRight, 20);
  }
  if (!bent) { EXPECT_FALSE(g.colInvert); }  // a rolled angle never inverts its columns
  // lastColumn is an index counted from 0, so the two distances in colMiddle give 1.
  ASSERT_EQ(L.lastColumn, 1);
  const double a = bent ? 10 : 30, b = bent ? 20 : 60;
  // Reversed once by mirror and once by invert (bent plates only); negated on the far side of a rolled angle.
  const bool reversed = k.mirror != (bent && k.colInvert);
  // One sign is applied to both columns, so -30 and -60 pass as 30 and 60 while a mixed pair
  // fails. A bent plate with both mirror and invert is reversed twice and keeps 10, 20; with
  // mirror alone it gives 20, 10.
  const double sign = L.columns[0] < 0 || L.columns[1] < 0 ? -1 : 1;
  EXPECT_DOUBLE_EQ(sign * L.columns[0], reversed ? b : a);
  EXPECT_DOUBLE_EQ(sign * L.columns[1], reversed ? a : b);
  // The comparison includes order: the cleat comes first, then the part it is bolted to.
  EXPECT_EQ(L.parts, (std::vector<int32_t>{cleat, g.parts[0]}));
  const hostsim::BoltGroupRecord& r = *object(id).bolts;
  for (const host::Point3& p : r.positions) {
    EXPECT_TRUE(boltPasses(p, r.axis, cleat)) << p[0] << " " << p[1] << " " << p[2];
    EXPECT_TRUE(boltPasses(p, r.axis, g.parts[0])) << p[0] << " " << p[1] << " " << p[2];
  }
}

// The letters mark the five layouts: A and C are bent plates, B, D and E rolled angles. The leg
// option separates D from E on the main beam, while B covers it both on and off.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BBW2BoltLayoutTest,
    ::testing::Values(LayoutCase{"A_BentUpLeg", "BFL 8x90", true, false, false, false, false},
                      LayoutCase{"A_BentUpLegMirrorInvert", "BFL 8x90", true, false, true, true, true},
                      LayoutCase{"B_RolledUpLeg", "L 90x9", true, false, false, true, false},
                      LayoutCase{"B_RolledUpLegLegOption", "L 90x9", true, true, true, false, false},
                      LayoutCase{"C_BentMainLeg", "BFL 8x90", false, false, false, true, false},
                      LayoutCase{"C_BentMainLegMirror", "BFL 8x90", false, false, true, false, true},
                      LayoutCase{"D_RolledMainLegLegOption", "L 90x9", false, true, false, true, false},
                      LayoutCase{"E_RolledMainLeg", "L 90x9", false, false, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BBW2CleatsTest, SpacingWithoutADistanceLaysOneLine) {
  auto c = connection(mainBeam, first, second);
  c->Generate();
  CleatBoltGroup g;
  // CleatIds is filled by Generate, so the group can be pointed at its cleat only after that call.
  g.cleat = c->CleatIds[0];
  g.parts = {mainBeam};
  g.colMiddle = "";
  g.rowMiddle = "70";
  g.rowDown = 30;
  g.cleatL1 = 200;
  g.colLeft = 50;
  const CleatBoltLayout L = bolt(*c, g);
  // With no distance in colMiddle there is no last index, hence -1 rather than 0.
  EXPECT_EQ(L.lastColumn, -1);
}

}  // namespace bbw2test
