// Cleats and bolt groups of a generated connection: which cleats are made and where, what a cleat that could not be
// made leaves out, the dispatcher's choice of builders, the beam-side groups and the column groups.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "BCW2Fixture.h"
#include "host/ZeLMParamValue.h"
#include "hostsim/MemberGeometry.h"

namespace bcw2test {
namespace {

using com::Variant;
using hostsim::ObjectType;

// The cleat layout, bolted, with every cleat switch off.
const std::map<int, Variant> kLayout = withCleatLayout({
    {1, Variant(true)},  {2, Variant(false)},  {3, Variant(false)},  {4, Variant(false)},  {7, Variant(false)},
    {8, Variant(false)}, {9, Variant(false)},  {10, Variant(false)}, {11, Variant(false)}, {12, Variant(false)},
    {13, Variant(false)}, {14, Variant(false)}, {140, Variant(false)}});

class Cleated : public BCW2Test {
 protected:
  // An analysed connection on the members with the sample's layout, the given values on top.
  template <class C = clZELM_ConAngBCW2>
  std::shared_ptr<C> prepare(const std::map<int, Variant>& values, int32_t col = 0, int32_t b1 = 0, int32_t b2 = 0) {
    bindBCW2Members(col ? col : column, b1 ? b1 : beam1, b2 ? b2 : beam2);
    auto c = std::make_shared<C>();
    c->initWithOutForm();
    for (const auto& [id, v] : kLayout) setParameter(*c, id, v);
    for (const auto& [id, v] : values) setParameter(*c, id, v);
    c->flgSide1 = c->flgSide2 = c->flgUp1 = c->flgUp2 = -1;
    EXPECT_TRUE(c->PreGenerate());
    return c;
  }
  std::vector<int32_t> owned(const clZELM_ConAngBCW2& c, ObjectType type) {
    std::vector<int32_t> out;
    for (int32_t id : host.model().ids(type))
      if (host.model().get(id).owner == c.IdConnection) out.push_back(id);
    return out;
  }
  std::map<int, hostsim::BoltGroupRecord> groups(const clZELM_ConAngBCW2& c) {
    std::map<int, hostsim::BoltGroupRecord> out;
    for (int32_t id : owned(c, ObjectType::BoltGroup)) {
      const auto& b = *host.model().get(id).bolts;
      out[b.listId] = b;
    }
    return out;
  }
  int32_t item(clZELM_ConAngBCW2& c, int n) { return c.GetData(n).toLong(); }
  int transcriptCount(const std::string& text) {
    int n = 0;
    for (const auto& e : host.transcript())
      if (e.text.find(text) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(Cleated, OnlyLeft1MakesOneCleatBoltedToItsBeamAndThroughTheColumnWeb) {
  auto c = prepare({{7, Variant(true)}});
  ASSERT_TRUE(c->Generate());
  const auto parts = owned(*c, ObjectType::ProfilePart);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(item(*c, 31), parts[0]);
  for (int n = 32; n <= 38; ++n) EXPECT_EQ(item(*c, n), 0) << n;
  EXPECT_EQ(host.model().member(parts[0]).extra.at("partIndex"), 1);
  EXPECT_TRUE(c->FlangeCleatPoints1().empty());
  EXPECT_TRUE(c->FlangeCleatPoints2().empty());
  EXPECT_FALSE(c->TopCleatCorner1.has_value());
  const auto g = groups(*c);
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g.at(9).parts, (std::vector<int32_t>{parts[0], beam1}));
  EXPECT_EQ(g.at(17).parts, (std::vector<int32_t>{parts[0], column}));
  // The cleat stands on the column web face on beam 1's side, centred on the beam.
  const auto cg = geometry(parts[0]);
  EXPECT_NEAR(cg.start()[1], -5.5, 1e-9);
  EXPECT_NEAR((cg.start()[2] + cg.end()[2]) / 2, 3000, 1e-9);
}

TEST_F(Cleated, TopAndBotOfBeam1KeepTheirPointsTopFirstAndOneCornerEach) {
  auto c = prepare({{9, Variant(true)}, {10, Variant(true)}});
  ASSERT_TRUE(c->Generate());
  ASSERT_EQ(c->FlangeCleatPoints1().size(), 2u);
  EXPECT_GT(c->FlangeCleatPoints1()[0][2], c->FlangeCleatPoints1()[1][2]);
  ASSERT_TRUE(c->TopCleatCorner1.has_value());
  ASSERT_TRUE(c->BotCleatCorner1.has_value());
  EXPECT_EQ(c->TopCleatCorner1->size(), 1u);
  EXPECT_EQ(c->BotCleatCorner1->size(), 1u);
  // The top corner on the column face at beam 1's top flange face.
  EXPECT_NEAR((*c->TopCleatCorner1)[0][1], -5.5, 1e-9);
  EXPECT_NEAR((*c->TopCleatCorner1)[0][2], 3150, 1e-9);
  EXPECT_FALSE(c->TopCleatCorner2.has_value());
}

TEST_F(Cleated, TheCentreOffsetMovesBothWebCleatsOfBeam1AndTheUpperOffsetNothing) {
  auto centres = [&](const std::map<int, Variant>& extra) {
    host.model();
    auto c = prepare(extra);
    EXPECT_TRUE(c->Generate());
    return std::vector<double>{(geometry(item(*c, 31)).start()[2] + geometry(item(*c, 31)).end()[2]) / 2,
                               (geometry(item(*c, 32)).start()[2] + geometry(item(*c, 32)).end()[2]) / 2,
                               (geometry(item(*c, 35)).start()[2] + geometry(item(*c, 35)).end()[2]) / 2};
  };
  const std::map<int, Variant> on = {{7, Variant(true)}, {8, Variant(true)}, {11, Variant(true)}};
  const auto plain = centres(on);
  auto moved = on;
  moved[20] = Variant(10.0);
  const auto offset = centres(moved);
  EXPECT_NEAR(std::fabs(offset[0] - plain[0]), 10, 1e-9);
  EXPECT_NEAR(std::fabs(offset[1] - plain[1]), 10, 1e-9);
  EXPECT_NEAR(offset[2], plain[2], 1e-9);
  auto up = on;
  up[19] = Variant(25.0);
  EXPECT_EQ(centres(up), plain);
}

TEST_F(Cleated, TheLongLegToTheColumnTurnsARolledAngleButNotABentCleat) {
  auto frame = [&](const std::map<int, Variant>& extra, bool angleSection) {
    auto c = prepare(extra);
    c->flgSide1 = angleSection ? -1 : 0;
    EXPECT_TRUE(c->Generate());
    const auto& m = host.model().member(item(*c, 31));
    return std::make_pair(m.localZ, m.start);
  };
  const std::map<int, Variant> angle = {{7, Variant(true)}};
  auto angleLong = angle;
  angleLong[141] = Variant(true);
  EXPECT_NE(frame(angle, true), frame(angleLong, true));
  const std::map<int, Variant> bent = {{7, Variant(true)}, {15, Variant("BFL 8x90")}, {16, Variant(90.0)},
                                       {17, Variant(90.0)}, {18, Variant(8.0)}};
  auto bentLong = bent;
  bentLong[141] = Variant(true);
  EXPECT_EQ(frame(bent, false), frame(bentLong, false));
}

TEST_F(Cleated, ACleatThatCouldNotBeMadeIsReportedAndLeftOutOfEveryLaterStep) {
  // The web cleats of beam 1 have no section; its top cleat and beam 2's left cleat do.
  auto c = prepare({{7, Variant(true)}, {9, Variant(true)}, {11, Variant(true)}, {15, Variant("")}});
  ASSERT_TRUE(c->Generate());
  EXPECT_EQ(item(*c, 31), 0);
  EXPECT_EQ(transcriptCount("Cleat was not created."), 1);
  const auto parts = owned(*c, ObjectType::ProfilePart);
  EXPECT_EQ(parts.size(), 2u);
  EXPECT_EQ(host.model().connection(c->IdConnection).generated.size(), owned(*c, ObjectType::ProfilePart).size() +
                                                                             owned(*c, ObjectType::BoltGroup).size());
  const auto g = groups(*c);
  // No group on the missing cleat; the column group bolts the cleat that exists.
  EXPECT_EQ(g.count(9), 0u);
  ASSERT_EQ(g.count(17), 1u);
  EXPECT_EQ(g.at(17).parts, (std::vector<int32_t>{column, item(*c, 35)}));
  EXPECT_EQ(g.count(11), 1u);
  EXPECT_EQ(g.count(15), 1u);
}

// Records which builders the dispatcher calls.
class BuilderRecorder : public clZELM_ConAngBCW2 {
 public:
  std::vector<std::string> calls;
  void BoltWebCleatsToBeam1() override { calls.push_back("W1"); }
  void BoltWebCleatsToBeam2() override { calls.push_back("W2"); }
  void BoltFlangeCleatsToBeam1() override { calls.push_back("F1"); }
  void BoltFlangeCleatsToBeam2() override { calls.push_back("F2"); }
  void BoltFlangeCleatsToColumn() override { calls.push_back("FC"); }
  void BoltWebCleatsToColumn() override { calls.push_back("WC"); }
};

TEST_F(Cleated, TheDispatcherCallsTheBuildersTheOptionAndTheSwitchesAskFor) {
  struct Row {
    std::vector<int> options;  // ids set True (1 bolted, 2 welded to column, 3 welded to beams, 4 welded)
    std::vector<int> switches;
    std::vector<std::string> calls;
  };
  const Row rows[] = {
      {{1}, {7}, {"W1", "WC"}},
      {{1}, {14}, {"F2", "FC"}},
      {{1}, {7, 8, 9, 10, 11, 12, 13, 14}, {"W1", "W2", "F1", "F2", "FC", "WC"}},
      {{2}, {7, 8, 9, 10, 11, 12, 13, 14}, {"W1", "W2", "F1", "F2"}},
      {{3}, {7, 11}, {"WC"}},
      {{4}, {7, 9}, {}},
      {{1}, {}, {}},
      // Bolted wins over welded to column, welded to column over welded to beams.
      {{1, 2, 3}, {9}, {"F1", "FC"}},
      {{2, 3}, {9, 7}, {"W1", "F1"}},
  };
  for (const Row& r : rows) {
    auto c = prepare<BuilderRecorder>({{1, Variant(false)}});
    for (int id : r.options) setParameter(*c, id, Variant(true));
    for (int id : r.switches) setParameter(*c, id, Variant(true));
    c->CreateBolts();
    EXPECT_EQ(c->calls, r.calls);
  }
  // A switch or an option that cannot be read counts as off.
  auto c = prepare<BuilderRecorder>({{7, Variant(true)}});
  c->P(1).reset();
  c->CreateBolts();
  EXPECT_TRUE(c->calls.empty());
  auto d = prepare<BuilderRecorder>({{7, Variant(true)}});
  d->P(8).reset();
  d->CreateBolts();
  EXPECT_EQ(d->calls, (std::vector<std::string>{"W1", "WC"}));
}

TEST_F(Cleated, WebGroupsGoThroughBothCleatsOrReverseTheRowsOfBeam2sRightCleatAlone) {
  auto both = prepare({{7, Variant(true)}, {8, Variant(true)}});
  ASSERT_TRUE(both->Generate());
  auto g = groups(*both);
  ASSERT_EQ(g.count(9), 1u);
  EXPECT_EQ(g.at(9).parts, (std::vector<int32_t>{item(*both, 31), beam1, item(*both, 32)}));
  EXPECT_EQ(g.count(10), 0u);

  auto right = prepare({{12, Variant(true)}, {70, Variant("40 60")}});
  ASSERT_TRUE(right->Generate());
  g = groups(*right);
  ASSERT_EQ(g.count(10), 1u);
  EXPECT_EQ(g.at(10).parts, (std::vector<int32_t>{item(*right, 36), beam2}));
  EXPECT_EQ(right->boltLayouts[10].rows, (std::vector<double>{60, 40}));
  auto left = prepare({{11, Variant(true)}, {70, Variant("40 60")}});
  ASSERT_TRUE(left->Generate());
  EXPECT_EQ(left->boltLayouts[10].rows, (std::vector<double>{40, 60}));
}

TEST_F(Cleated, FlangeGroupsTurnTheBotRotationAndTakeBeam1sSlotsUnderSymmetry) {
  auto off = prepare({{13, Variant(true)}, {14, Variant(true)}, {97, Variant("40 60")}, {152, Variant(7.0)},
                      {153, Variant(30.0)}});
  ASSERT_TRUE(off->Generate());
  auto g = groups(*off);
  ASSERT_EQ(g.count(13), 1u);
  ASSERT_EQ(g.count(14), 1u);
  EXPECT_EQ(g.at(13).slotLength, 0);
  EXPECT_EQ(g.at(13).slotRotation, 0);
  EXPECT_EQ(g.at(14).slotLength, 0);
  EXPECT_EQ(g.at(14).slotRotation, 180);
  EXPECT_EQ(off->boltLayouts[13].rows, (std::vector<double>{40, 60}));
  EXPECT_EQ(off->boltLayouts[14].rows, (std::vector<double>{60, 40}));

  const std::map<int, Variant> slotted = {{13, Variant(true)}, {14, Variant(true)}, {140, Variant(false)},
                                          {151, Variant(true)}, {152, Variant(7.0)}, {153, Variant(30.0)}};
  auto on = prepare(slotted);
  ASSERT_TRUE(on->Generate());
  g = groups(*on);
  EXPECT_EQ(g.at(13).slotLength, 7);
  EXPECT_EQ(g.at(13).slotRotation, 30);
  EXPECT_EQ(g.at(14).slotRotation, 150);
  // With symmetry beam 2 takes beam 1's slots: off here.
  auto symmetric = slotted;
  symmetric[140] = Variant(true);
  auto sym = prepare(symmetric);
  ASSERT_TRUE(sym->Generate());
  g = groups(*sym);
  EXPECT_EQ(g.at(13).slotLength, 0);
  EXPECT_EQ(g.at(14).slotRotation, 180);
}

TEST_F(Cleated, ColumnGroupsBoltTheCleatsOfBothBeamsWithTheSameSignsWhicheverEndOfBeam1MeetsTheColumn) {
  const std::map<int, Variant> all = {{7, Variant(true)}, {8, Variant(true)},  {9, Variant(true)},
                                      {10, Variant(true)}, {11, Variant(true)}, {12, Variant(true)},
                                      {13, Variant(true)}, {14, Variant(true)}, {106, Variant("60 40")},
                                      {109, Variant("25")}};
  auto end = prepare(all);
  ASSERT_TRUE(end->Generate());
  ASSERT_EQ(end->isStartFirst, 0);
  auto g = groups(*end);
  EXPECT_EQ(g.at(15).parts, (std::vector<int32_t>{item(*end, 33), column, item(*end, 37)}));
  EXPECT_EQ(g.at(16).parts, (std::vector<int32_t>{item(*end, 34), column, item(*end, 38)}));
  EXPECT_EQ(g.at(17).parts, (std::vector<int32_t>{item(*end, 31), column, item(*end, 35)}));
  EXPECT_EQ(g.at(18).parts, (std::vector<int32_t>{item(*end, 32), column, item(*end, 36)}));
  // Columns negated in both flange groups; rows negated in the top group (beam 1 read ending at the column).
  EXPECT_EQ(end->boltLayouts[15].columns, (std::vector<double>{-60, -40}));
  EXPECT_EQ(end->boltLayouts[15].rows, (std::vector<double>{-25}));
  EXPECT_EQ(end->boltLayouts[16].columns, (std::vector<double>{-60, -40}));
  EXPECT_EQ(end->boltLayouts[16].rows, (std::vector<double>{25}));
  // Side groups: the right one's columns negated.
  EXPECT_EQ(end->boltLayouts[17].columns, (std::vector<double>{0}));
  EXPECT_EQ(end->boltLayouts[18].columns, (std::vector<double>{-0.0}));

  // Beam 1 drawn from the column is the same body, read as it stands: the same signs, its web faces and the groups'
  // side vector as drawn ending at the column.
  const int32_t col2 = addMember("HEB 300", {9000, 0, 0}, {9000, 0, 4000});
  const int32_t b1 = addMember("IPE 300", {9000, -10, 3000}, {9000, -5000, 3000});
  const int32_t b2 = addMember("IPE 300", {9000, 10, 3000}, {9000, 5000, 3000});
  auto start = prepare(all, col2, b1, b2);
  ASSERT_TRUE(start->Generate());
  ASSERT_NE(start->isStartFirst, 0);
  for (int k : {15, 16, 17, 18}) {
    EXPECT_EQ(start->boltLayouts[k].rows, end->boltLayouts[k].rows) << k;
    EXPECT_EQ(start->boltLayouts[k].columns, end->boltLayouts[k].columns) << k;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(start->boltLayouts[k].y[i], end->boltLayouts[k].y[i], 1e-12) << k;
  }
}

TEST_F(Cleated, AFlatFlangeCleatPlacesTheColumnGroupByItsFullWidth) {
  // The top group's first column lies L/2 − edge from the beam's centre plane, across the column's z.
  auto across = [&](const std::map<int, Variant>& extra) {
    auto c = prepare(extra);
    c->flgUp1 = 0;
    EXPECT_TRUE(c->Generate());
    return c->boltLayouts[15].origin[0];
  };
  EXPECT_NEAR(across({{9, Variant(true)}}), 60 - 30, 1e-9);  // L 90x9, its entered length 120
  EXPECT_NEAR(across({{9, Variant(true)}, {23, Variant("BFL 8x90")}, {24, Variant(90.0)}, {25, Variant(90.0)},
                      {26, Variant(8.0)}}),
              45 - 30, 1e-9);  // the flat's d1 + d2 = 90, whatever its entered length
  // Beam 1's flange section empty: no cleat of its own, but it still places the group through beam 2's, with L 0.
  EXPECT_NEAR(across({{9, Variant(true)}, {13, Variant(true)}, {23, Variant("")}}), -30, 1e-9);
}

TEST_F(Cleated, AGroupWhoseCleatGeometryCannotBeReadIsNotMadeAndTheFailureStands) {
  auto c = prepare({{7, Variant(true)}});
  ASSERT_TRUE(c->Generate());
  const std::size_t before = host.model().ids(ObjectType::BoltGroup).size();
  clZELM_ConAngBCW2::LegBoltGroup g;
  g.CleatID = beam1 + 100000;  // no such part
  g.PartIDs = {beam1};
  g.BoltDataParam = c->P(60);
  g.BoltDef = c->BoltW1;
  g.GroupNumber = 9;
  EXPECT_THROW(c->AddBoltGroupOnLeg(g), com::ComError);
  EXPECT_EQ(host.model().ids(ObjectType::BoltGroup).size(), before);
}

TEST_F(Cleated, ABoltGroupOnALegMirrorsItsRowsAndEdgesAndListsTheCleatFirst) {
  auto c = prepare({{7, Variant(true)}});
  ASSERT_TRUE(c->Generate());
  clZELM_ConAngBCW2::LegBoltGroup g;
  g.CleatID = item(*c, 31);
  g.PartIDs = {beam1, column};
  g.RowEdgeTop = 10;
  g.RowEdgeBottom = 30;
  g.RowSpacing = "20 50";
  g.ColumnSpacing = "0";
  g.ColumnEdge = 40;
  g.BoltDataParam = c->P(60);
  g.BoltDef = c->BoltW1;
  g.GroupNumber = 9;
  g.CleatL1 = 120;
  g.AngleSection = true;
  clZELM_ConAngBCW2::BoltLayout plain, mirrored;
  c->AddBoltGroupOnLeg(g, &plain);
  g.Mirror = true;
  c->AddBoltGroupOnLeg(g, &mirrored);
  EXPECT_EQ(plain.parts, (std::vector<int32_t>{item(*c, 31), beam1, column}));
  EXPECT_EQ(plain.rows, (std::vector<double>{20, 50}));
  EXPECT_EQ(mirrored.rows, (std::vector<double>{50, 20}));
  // The other edge is taken: the origins lie 20 apart along the cleat.
  EXPECT_NEAR(std::fabs(plain.origin[2] - mirrored.origin[2]), 20, 1e-9);
  EXPECT_EQ(c->P(60)->Value().toString(), "M16 8.8");
  // One distance: count 0, the mirror changes nothing.
  g.RowSpacing = "35";
  c->AddBoltGroupOnLeg(g, &mirrored);
  EXPECT_EQ(mirrored.rows, (std::vector<double>{35}));
  EXPECT_EQ(mirrored.rowCount, 0);
}

}  // namespace
}  // namespace bcw2test
