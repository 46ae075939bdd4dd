// The top-and-seat angle connection over the host stand-in: its parameter table, the accessor's qualification, the
// generation per site option, the mounting hole of a tube and the refusals of the dialog-less commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/ZeLMParamValue.h"
#include "quistorben/stif_ang_bfcf/clConStifAngBFCF_Accessor.h"
#include "quistorben/stif_ang_bfcf/clZELM_ConStifAngBFCF.h"
#include "tests/quistorben/support/ParamValues.h"
#include "tests/quistorben/support/QuistorbenBoundTest.h"

namespace {

using namespace quistorben;

class StifAngBFCFTest : public quistorbentest::QuistorbenBoundTest {
 protected:
  int32_t column = 0, beam = 0, tube = 0, tubeColumn = 0, outerBeam = 0;

  void SetUp() override {
    QuistorbenBoundTest::SetUp();
    column = addMember("HEB 300", {0, 0, 0}, {0, 0, 4000});
    beam = addMember("IPE 300", {56, 3000, 2000}, {56, 130, 2000});
    tubeColumn = addMember("HEB 300", {3000, 0, 0}, {3000, 0, 4000});
    tube = addMember("SHS 150x150x6", {3056, 3000, 2000}, {3056, 130, 2000});
    // A beam framing onto the outer face of a column flange, along the column's local z.
    outerBeam = addMember("IPE 300", {-3000, 0, 1000}, {-150, 0, 1000});
    installStifAngBFCFConnectionClass();
    bind();
  }

  std::shared_ptr<clConStifAngBFCF_Accessor> accessor(int32_t c, int32_t b) {
    return accessorOn<clConStifAngBFCF_Accessor>(c, b);
  }

  static void option(clZELM_ConStifAngBFCF& c, const BFCFParamPtr& chosen) {
    for (const BFCFParamPtr& p : {c.ctoptBolted, c.ctoptWelded, c.ctoptWeldBeam, c.ctoptWeldBoth}) flag(p, p == chosen);
  }

  // A connection object with the usual values, qualified by an accessor as the dialog is.
  std::shared_ptr<clZELM_ConStifAngBFCF> connection(int32_t c, int32_t b) {
    auto a = accessor(c, b);
    EXPECT_TRUE(a->PreGenerate());
    auto k = std::make_shared<clZELM_ConStifAngBFCF>();
    k->MasterID = c;
    k->SlaveID = b;
    k->SquerProfileIsRotate = a->SquerProfileIsRotate;
    k->set_ConnectionPoint(a->ConnectionPoint);
    k->initWithOutForm();
    quistorbentest::setValues({{k->ctcboTypAng, "L 80x8"}, {k->ctcboMaterial, "S235"}, {k->cttxtAngGap, 36},
                                {k->cttxtLenAng, 288}, {k->cttxtBeamGap, 20}, {k->cttxtBoltDistAngArm, 40},
                                {k->cttxtBoltDistAngEnd, 40}, {k->cttxtBoltDistAngArmV, 25},
                                {k->cttxtFirtsSecondBoltDist, "80"}, {k->cttxtBoltDistAngEndV, 25},
                                {k->cttxtBoltDistBeam, 40}, {k->ctcboBoltDiam, 16}, {k->ctcboBoltDiamF, 16},
                                {k->cttxtWeldBeamTh, 5}, {k->cttxtWeldColTh, 5}, {k->cttxtHoleDiameter, 18},
                                {k->cttxtHoleLength, 30}});
    return k;
  }

  static int32_t indexOf(const hostsim::Object& o) {
    if (o.bolts) return o.bolts->listId;
    if (o.weld) return o.weld->index;
    if (o.member) return static_cast<int32_t>(o.member->extra.at("partIndex"));
    return -1;
  }
  std::vector<int32_t> indexes(int32_t idc, hostsim::ObjectType type) const {
    std::vector<int32_t> out;
    for (int32_t id : host.model().connection(idc).generated)
      if (host.model().isLive(id) && host.model().get(id).type == type) out.push_back(indexOf(host.model().get(id)));
    return out;
  }
  std::vector<const hostsim::Machining*> drills(int32_t member) const {
    std::vector<const hostsim::Machining*> out;
    for (const auto& m : host.model().get(member).machinings)
      // The mounting hole is the drill written through the attribute protocol; bolt holes carry no such record.
      if (m.kindKey == "ZELM_DRILL_OBJ" && m.attributes.groups.count("ZELM_DRILL_A_GEN")) out.push_back(&m);
    return out;
  }
};

TEST_F(StifAngBFCFTest, RegistersThirtyParametersFifteenTextsAndOneSpacingList) {
  clZELM_ConStifAngBFCF c;
  c.initWithOutForm();
  const auto table = c.parameterTable();
  ASSERT_EQ(table.size(), 30u);
  int texts = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].first, static_cast<int32_t>(i + 1));
    if (table[i].second->ValueType() == 8) ++texts;
    EXPECT_EQ(table[i].second->SpacingListFlag() != 0, table[i].first == 14) << table[i].first;
  }
  EXPECT_EQ(texts, 15);
  EXPECT_DOUBLE_EQ(c.ctcboBoltDiam->NumericValue(), 16);
  EXPECT_DOUBLE_EQ(c.ctcboBoltDiamF->NumericValue(), 1);
}

TEST_F(StifAngBFCFTest, QualifiesABeamIntoTheOpenSideAndRefusesOneOnTheOuterFlangeFace) {
  auto a = accessor(column, beam);
  ASSERT_TRUE(a->PreGenerate());
  EXPECT_FALSE(a->SquerProfileIsRotate);
  EXPECT_NEAR(a->ColR, 27, 1e-9);
  EXPECT_NEAR(a->FlangeWeb, (150 - 7.1) / 4, 1e-9);
  EXPECT_NEAR(a->ConnectionPoint[0], 0, 1e-6);
  EXPECT_NEAR(a->ConnectionPoint[1], 0, 1e-6);
  EXPECT_NEAR(a->ConnectionPoint[2], 2000, 1e-6);

  auto refused = accessor(column, outerBeam);
  EXPECT_FALSE(refused->PreGenerate());
  EXPECT_FALSE(refused->hasConnectionPoint);

  // A quarter-turned tube is taken, with the rotation flag; a quarter-turned I beam is not.
  const int32_t turnedTube = addMember("SHS 150x150x6", {3056, -3000, 2000}, {3056, -130, 2000}, std::atan(1.0) * 2);
  auto t = accessor(tubeColumn, turnedTube);
  ASSERT_TRUE(t->PreGenerate());
  EXPECT_TRUE(t->SquerProfileIsRotate);
  const int32_t turnedBeam = addMember("IPE 300", {56, -3000, 2000}, {56, -130, 2000}, std::atan(1.0) * 2);
  EXPECT_FALSE(accessor(column, turnedBeam)->PreGenerate());
}

TEST_F(StifAngBFCFTest, EachSiteOptionMakesItsItemsWithTheirPartIndexes) {
  struct Case {
    const char* name;
    BFCFParamPtr clZELM_ConStifAngBFCF::*option;
    std::vector<int32_t> bolts, welds;
  };
  const std::vector<Case> cases{
      {"bolted", &clZELM_ConStifAngBFCF::ctoptBolted, {4, 5, 2, 3}, {}},
      {"welded to column", &clZELM_ConStifAngBFCF::ctoptWelded, {2, 3}, {6, 7}},
      {"welded to beam", &clZELM_ConStifAngBFCF::ctoptWeldBeam, {4, 5}, {8, 9}},
      {"welded to both", &clZELM_ConStifAngBFCF::ctoptWeldBoth, {}, {6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto k = connection(column, beam);
    option(*k, (*k).*(c.option));
    k->Generate();
    EXPECT_EQ(indexes(k->ConnectID, hostsim::ObjectType::ProfilePart), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(indexes(k->ConnectID, hostsim::ObjectType::BoltGroup), c.bolts);
    EXPECT_EQ(indexes(k->ConnectID, hostsim::ObjectType::Weld), c.welds);
    // A second generation of the same record gives the same items, not twice as many.
    k->Generate();
    EXPECT_EQ(indexes(k->ConnectID, hostsim::ObjectType::BoltGroup), c.bolts);
  }
}

// The fit ends the beam the beam gap beyond the column flange's edge (150 off the column's web middle on an HEB 300),
// and each angle's beam bolts stand from where the dialog's chain counts that end: the flange's outstand rounded to
// the display's whole millimetres (144.5 counted 144, so 149.5 off the web middle), the first column the distance the
// dialog shows beyond it, the next the spacing further on. The same on the upper and the lower angle, though one of
// them lays its group from its far end, and whether the distances add up to what the angle leaves past that place
// (25 + 80 + 25 leave 30 of it) or not.
TEST_F(StifAngBFCFTest, TheBeamEndsTheBeamGapPastTheFlangeEdgeAndItsBoltsStandFromTheCountedEnd) {
  const int32_t fromMinusY = addMember("IPE 300", {56, -3000, 2000}, {56, -130, 2000});
  struct Case {
    int32_t beam;
    double beamGap, arm;
    const char* spacing;
    std::vector<double> fromEnd;  // each bolt column's distance from the beam's end as the chain counts it
  };
  const std::vector<Case> cases{{beam, 20, 25, "80", {25, 105}},
                                {fromMinusY, 20, 25, "80", {25, 105}},
                                {beam, 10, 40, "50 50", {40, 90, 140}},
                                {fromMinusY, 10, 40, "50 50", {40, 90, 140}}};
  for (const Case& k : cases) {
    const double side = k.beam == beam ? 1 : -1;
    SCOPED_TRACE(testing::Message() << "side " << side << ", beam gap " << k.beamGap);
    auto c = connection(column, k.beam);
    set(c->cttxtBeamGap, k.beamGap);
    set(c->cttxtBoltDistAngArmV, k.arm);
    c->cttxtFirtsSecondBoltDist->Text(com::Variant(std::string(k.spacing)));
    option(*c, c->ctoptBolted);
    c->Generate();
    EXPECT_NEAR(geometry(k.beam).fittedEnd()[1], side * (150 + k.beamGap), 1e-9);
    const double end = 149.5 + k.beamGap;
    int groups = 0;
    for (int32_t id : host.model().connection(c->ConnectID).generated) {
      const hostsim::Object& o = host.model().get(id);
      if (o.type != hostsim::ObjectType::BoltGroup || o.bolts->parts.back() != k.beam) continue;
      ++groups;
      std::vector<double> along;
      for (const host::Point3& p : o.bolts->positions) along.push_back(side * p[1] - end);
      std::sort(along.begin(), along.end());
      ASSERT_EQ(along.size(), k.fromEnd.size()) << o.bolts->listId;
      for (std::size_t i = 0; i < along.size(); ++i) EXPECT_NEAR(along[i], k.fromEnd[i], 1e-9) << o.bolts->listId;
    }
    EXPECT_EQ(groups, 2) << "the upper and the lower angle's beam bolts";
  }
}

TEST_F(StifAngBFCFTest, MountingHoleOnlyWithOneAngleAndBoltedBeamLegs) {
  struct Case {
    bool upper, lower, hole;
    BFCFParamPtr clZELM_ConStifAngBFCF::*option;
    bool expected;
  };
  using K = clZELM_ConStifAngBFCF;
  const std::vector<Case> cases{
      {true, true, true, &K::ctoptBolted, false},   {true, false, true, &K::ctoptBolted, true},
      {false, true, true, &K::ctoptWelded, true},   {false, false, true, &K::ctoptBolted, false},
      {true, false, false, &K::ctoptBolted, false}, {true, false, true, &K::ctoptWeldBeam, false},
      {true, false, true, &K::ctoptWeldBoth, false},
  };
  for (const Case& c : cases) {
    auto k = connection(column, beam);
    flag(k->ctchkUpperAng, c.upper);
    flag(k->ctchkLowerAng, c.lower);
    flag(k->ctchkMountingHole, c.hole);
    option(*k, (*k).*(c.option));
    k->checkGenMHole();
    EXPECT_EQ(k->bGenMountHole, c.expected) << c.upper << c.lower << c.hole;
  }
}

TEST_F(StifAngBFCFTest, ATubeWithTheUpperAngleGetsOneSlottedMountingHoleOwnedByTheConnection) {
  auto k = connection(tubeColumn, tube);
  flag(k->ctchkLowerAng, false);
  k->Generate();
  auto made = drills(tube);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->owner, k->ConnectID);
  const auto& gen = made[0]->attributes.groups.at("ZELM_DRILL_A_GEN").at(0).values;
  EXPECT_EQ(std::get<double>(gen.at("ZELM_DRILL_P_SLOT").at(0)), 12.0);
  EXPECT_EQ(std::get<double>(gen.at("ZELM_DRILL_P_DEPTHVAL").at(0)), 6.0);
  // Regenerating never leaves a second hole.
  k->Generate();
  EXPECT_EQ(drills(tube).size(), 1u);
  // An I beam gets none.
  auto i = connection(column, beam);
  flag(i->ctchkLowerAng, false);
  i->Generate();
  EXPECT_TRUE(drills(beam).empty());
}

// The mounting hole lies on the flat of the tube's wall, between its rounded corners (SHS 150x150x6: 150 - 2 x 9 =
// 132 wide, 66 each side of the middle): under the beam bolts, 35 off the middle, an 18 or a 60 hole stays there; an
// 80 one moves to 26 (it ran 9 past the flat and 15 off the wall's side at its bolts), still spanning the bolts' line;
// one as wide as the flat is centred. A wider one is refused, naming the field and the width that fits.
TEST_F(StifAngBFCFTest, TheMountingHoleLiesOnTheFlatOfTheTubesWall) {
  const struct {
    double hole, across;  // the hole's diameter; its centre off the tube's middle, across the wall
  } cases[] = {{18, 35}, {60, 35}, {80, 26}, {132, 0}};
  auto k = connection(tubeColumn, tube);
  flag(k->ctchkLowerAng, false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hole);
    quistorbentest::setValues({{k->cttxtHoleDiameter, c.hole}, {k->cttxtHoleLength, c.hole}});
    EXPECT_EQ(k->RefusedBoltLayout(k->StoredBoltLayout()), std::nullopt);
    k->Generate();
    const auto made = drills(tube);
    ASSERT_EQ(made.size(), 1u);
    const host::Point3 origin =
        std::get<host::Point3>(made[0]->attributes.groups.at("ZELM_DRILL_A_DEFINE").at(0).values.at(
            "ZELM_DRILL_P_ORIGIN").at(0));
    EXPECT_NEAR(std::fabs(origin[1]), c.across, 1e-6);
  }
  quistorbentest::setValues({{k->cttxtHoleDiameter, 140}, {k->cttxtHoleLength, 140}});
  const std::optional<std::string> refused = k->RefusedBoltLayout(k->StoredBoltLayout());
  ASSERT_TRUE(refused.has_value());
  EXPECT_NE(refused->find("Hole diameter: a mounting hole 140 across does not fit on the flat of the beam's wall, 132 "
                          "wide: at most 132"),
            std::string::npos)
      << *refused;
  // With both angles no hole is made, and none is refused.
  flag(k->ctchkLowerAng, true);
  EXPECT_EQ(k->RefusedBoltLayout(k->StoredBoltLayout()), std::nullopt);
}

TEST_F(StifAngBFCFTest, AQuarterTurnedTubeIsBuiltOnItsTopAndBottomFaces) {
  const int32_t turned = addMember("SHS 150x150x6", {3056, -3000, 2000}, {3056, -130, 2000}, std::atan(1.0) * 2);
  auto k = connection(tubeColumn, turned);
  ASSERT_TRUE(k->SquerProfileIsRotate);
  k->Generate();
  ASSERT_NE(k->UpperId, 0);
  ASSERT_NE(k->LowerId, 0);
  // The heels lie on the tube's top and bottom faces, against the inner face of the column flange.
  const auto& upper = *host.model().get(k->UpperId).member;
  const auto& lower = *host.model().get(k->LowerId).member;
  EXPECT_NEAR(upper.start[2], 2075, 1e-6);
  EXPECT_NEAR(lower.start[2], 1925, 1e-6);
  EXPECT_NEAR(upper.start[0], 3131, 1e-6);
  // Without the flag the tube's side faces would be taken: no line where they meet the flange face.
  auto wrong = connection(tubeColumn, turned);
  wrong->SquerProfileIsRotate = false;
  EXPECT_ANY_THROW(wrong->Generate());
}

TEST_F(StifAngBFCFTest, GetDataReadsTheColumnAndTheBeamOfAConnection) {
  auto k = connection(column, beam);
  k->Generate();
  auto a = std::make_shared<clConStifAngBFCF_Accessor>();
  int32_t idc = k->ConnectID;
  ASSERT_TRUE(a->GetData(idc));
  EXPECT_EQ(a->MasterID, column);
  EXPECT_EQ(a->SlaveID, beam);
  // A member is no connection: refused, and the accessor can read again afterwards.
  int32_t notConnection = beam;
  auto b = std::make_shared<clConStifAngBFCF_Accessor>();
  EXPECT_FALSE(b->GetData(notConnection));
  EXPECT_TRUE(b->GetData(idc));
}

TEST_F(StifAngBFCFTest, ACopyOnRefusedMembersBuildsNothingAndSaysSo) {
  auto k = std::make_shared<clZELM_ConStifAngBFCF>();
  k->MasterID = column;
  k->SlaveID = outerBeam;
  k->initWithOutForm();
  int32_t newCon = 0, source = 0;
  const int32_t before = host.model().lastId();
  k->onCopy(newCon, source);
  EXPECT_EQ(k->ConnectID, 0);
  EXPECT_EQ(host.model().lastId(), before);
  bool printed = false;
  for (const auto& t : host.transcript())
    if (t.text.find("Selected profiles does not meet criteria") != std::string::npos) printed = true;
  EXPECT_TRUE(printed);
}

}  // namespace
