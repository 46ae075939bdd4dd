// Connection records, bolt groups, welds, regeneration passes, the section catalogue and length rounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include "hostsim/Host.h"
#include "platform/com/ComError.h"
#include "hostsim/ZeLMBoltDefinitionImpl.h"
#include "hostsim/ZeLMConnectionUtilsImpl.h"
#include "hostsim/ZeLMRegenSessionImpl.h"
#include "hostsim/ZeLMSectionCatalogueImpl.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "tests/support/FlatBar.h"
#include "tests/support/ModelFixtures.h"
#include "tests/support/TempDir.h"

namespace {

using host::Point3;

using testsupport::addMember;

std::size_t drills(const hostsim::Host& host, int32_t id) {
  const auto& m = host.model().get(id).machinings;
  return static_cast<std::size_t>(
      std::count_if(m.begin(), m.end(), [](const hostsim::Machining& x) { return x.kindKey == "ZELM_DRILL_OBJ"; }));
}

class StructureTest : public ::testing::Test {
 protected:
  hostsim::Host host;
  hostsim::ZeLMStructureServiceImpl s{host};
  int32_t main_ = addMember(host, "HEB 300", {0, 0, 0}, {0, 4000, 0});
  int32_t sec_ = addMember(host, "IPE 300", {150, 2000, 0}, {5000, 2000, 0});
};

// A bolt group's definition text: the diameter written as "%g" writes it, after "M" in millimetres, before "in" in
// inches.
TEST_F(StructureTest, ABoltGroupsDefinitionTextWritesTheDiameterAsPrintfsShortForm) {
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  const double diameters[] = {16, 12.5, 0.625, 7.0 / 8.0, 1234567, 0.0001, 0.00001, 100000, 1e21, 22.000001};
  for (const bool inch : {false, true}) {
    host.setMeasurement(inch ? 0 : 1);
    for (const double d : diameters) {
      auto def = std::make_shared<hostsim::ZeLMBoltDefinitionImpl>(host);
      def->Diameter(d);
      def->Grade("8.8");
      const int32_t g = s.CreateBoltGroup(def, {sec_}, {70}, {0.0}, 0, 0, {10, 20, 30}, {0, 0, 1}, {1, 0, 0}, idc, 3,
                                          0, 0, 18, 2);
      char want[64];
      std::snprintf(want, sizeof want, inch ? "%gin %s" : "M%g %s", d, "8.8");
      EXPECT_EQ(host.model().get(g).bolts->definition, want) << d;
    }
  }
}

TEST_F(StructureTest, BoltPositionsFollowTheUpperIndexRule) {
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  const int32_t g = s.CreateBoltGroup(nullptr, {sec_}, {70, 80}, {0.0}, 1, 0, {10, 20, 30}, {0, 0, 1}, {1, 0, 0},
                                      idc, 3, 0, 0, 18, 2);
  const auto& pos = host.model().get(g).bolts->positions;
  ASSERT_EQ(pos.size(), 3u);
  EXPECT_EQ(pos[0], (Point3{10, 20, 30}));
  EXPECT_EQ(pos[1], (Point3{80, 20, 30}));
  EXPECT_EQ(pos[2], (Point3{160, 20, 30}));
  EXPECT_EQ(drills(host, sec_), 1u);
  EXPECT_EQ(s.BoltDataText(g), "M16 8.8");
  EXPECT_GT(s.BoltDataId("M16 8.8"), 0);
}

// The imperial diameter list shows designations; the structure service reads back the inch diameter of each.
TEST_F(StructureTest, BoltDiameterFromTextReadsTheImperialDesignations) {
  EXPECT_DOUBLE_EQ(s.BoltDiameterFromText("0.5"), 0.5);
  EXPECT_DOUBLE_EQ(s.BoltDiameterFromText("5/8"), 0.625);
  EXPECT_DOUBLE_EQ(s.BoltDiameterFromText("0.75in"), 0.75);
  EXPECT_DOUBLE_EQ(s.BoltDiameterFromText("1\""), 1.0);
  for (const char* bad : {"16", "M16", "", "0.55"}) EXPECT_THROW(s.BoltDiameterFromText(bad), com::ComError) << bad;
}

// The second list runs along dir × axis, the bolts column by column. The first case is a cleat leg of 90 × 200 laid
// out from its corner: rows 35 apart along dir, columns 50 and 60 apart across; the others turn the same layout.
TEST_F(StructureTest, SecondListRunsAlongDirCrossAxis) {
  struct Case {
    const char* name;
    Point3 origin, axis, dir;
    std::vector<Point3> want;
  } cases[] = {
      {"WorkedExample", {50, 25, 0}, {0, 0, 1}, {0, 1, 0},
       {{50, 25, 0}, {50, 60, 0}, {100, 25, 0}, {100, 60, 0}, {160, 25, 0}, {160, 60, 0}}},
      {"AxisReversed", {50, 25, 0}, {0, 0, -1}, {0, 1, 0},
       {{50, 25, 0}, {50, 60, 0}, {0, 25, 0}, {0, 60, 0}, {-60, 25, 0}, {-60, 60, 0}}},
      {"VerticalLeg", {0, 0, 0}, {1, 0, 0}, {0, 0, 1},
       {{0, 0, 0}, {0, 0, 35}, {0, 50, 0}, {0, 50, 35}, {0, 110, 0}, {0, 110, 35}}},
      // A direction leaning out of the bolt plane is laid back into it, unscaled.
      {"LeaningDirection", {50, 25, 0}, {0, 0, 1}, {0, 3, 4},
       {{50, 25, 0}, {50, 60, 0}, {100, 25, 0}, {100, 60, 0}, {160, 25, 0}, {160, 60, 0}}},
  };
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBCF", {0, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t g =
        s.CreateBoltGroup(nullptr, {sec_}, {35}, {50, 60}, 0, 1, c.origin, c.axis, c.dir, idc, 3, 0, 0, 18, 6);
    const auto& pos = host.model().get(g).bolts->positions;
    ASSERT_EQ(pos.size(), c.want.size());
    for (std::size_t i = 0; i < pos.size(); ++i)
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(pos[i][k], c.want[i][k], 1e-9) << "bolt " << i;
  }
}

TEST(BoltLines, PositionTable) {
  using V = std::vector<double>;
  struct Case {
    V d;
    int32_t k;
    V want;
  } cases[] = {
      {{70, 80}, 1, {0, 70, 150}},
      {{0.0}, 0, {0}},          // coinciding positions are one bolt
      {{60}, -1, {0}},          // −1: a single position
      {{50}, 2, {0, 50, 100, 150}},  // a short list repeats its last distance
      {{-40}, 0, {0, -40}},     // negative distances lie on the other side
  };
  for (const auto& c : cases) EXPECT_EQ(hostsim::ZeLMStructureServiceImpl::linePositions(c.d, c.k), c.want);
}

TEST_F(StructureTest, BoltGroupRefusesBadPartsAndDirections) {
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  const auto before = host.model().ids().size();
  EXPECT_THROW(s.CreateBoltGroup(nullptr, {sec_, 0}, {70}, {0.0}, 0, 0, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, idc, 3, 0,
                                 0, 18, 2),
               com::ComError);
  EXPECT_THROW(s.CreateBoltGroup(nullptr, {sec_}, {70}, {0.0}, 0, 0, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, idc, 3, 0, 0,
                                 18, 2),
               com::ComError);
  // A direction along the bolt axis leaves nothing in the bolt plane.
  EXPECT_THROW(s.CreateBoltGroup(nullptr, {sec_}, {70}, {0.0}, 0, 0, {0, 0, 0}, {0, 0, 1}, {0, 0, -2}, idc, 3, 0, 0,
                                 18, 2),
               com::ComError);
  EXPECT_EQ(host.model().ids().size(), before);
  EXPECT_EQ(drills(host, sec_), 0u);
}

TEST_F(StructureTest, WeldOnlyBetweenTouchingParts) {
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  const int32_t near = addMember(host, "IPE 300", {150.4, 3000, 0}, {2000, 3000, 0});  // 0.4 mm off the flange tips
  const int32_t away = addMember(host, "IPE 300", {152, 1000, 0}, {2000, 1000, 0});    // 2 mm off
  const int32_t w = s.CreateWeld(main_, sec_, 1, 5, idc, 0, 7);
  EXPECT_GT(w, 0);
  EXPECT_EQ(host.model().get(w).weld->points.size(), 4u);
  EXPECT_GT(s.CreateWeld(main_, near, 1, 5, idc, 0, 8), 0);
  int32_t out = -5;
  s.CreateWeld(main_, away, 1, 5, idc, 0, 9, out);
  EXPECT_EQ(out, 0);
  EXPECT_THROW(s.CreateWeld(main_, 999, 1, 5, idc, 0, 9), com::ComError);
}

// A part between an I-section's flanges lies against the web: the weld's contact is on the web face, cut down to
// the part, not on the face of the section's box across the flange tips or the flanges; a part on a flange's
// outer face keeps that face.
TEST_F(StructureTest, WeldContactOfAPartBetweenTheFlangesLiesOnTheWebFace) {
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBCW", {0, 0, 0});
  // The column runs along world Y: its web faces are x = ±5.5, its flanges' outer faces z = ±150.
  auto flat = [&](host::Point3 a, host::Point3 b, host::Point3 localZ) {
    return testsupport::addFlatBar(host, a, b, localZ);
  };
  struct Case {
    const char* name;
    int32_t part;
    int axis;
    double plane, lo[3], hi[3];
  };
  const Case cases[] = {
      // 10 thick along X from the web face, 100 wide along Z, well inside the flanges.
      {"on the web", flat({10.5, 1900, 0}, {10.5, 2100, 0}, {1, 0, 0}), 0, 5.5, {5.5, 1900, -50}, {5.5, 2100, 50}},
      // Under a flange's inner face, near the flange tips: still the web face it touches.
      {"on the web near a flange", flat({10.5, 1900, 80}, {10.5, 2100, 80}, {1, 0, 0}), 0, 5.5, {5.5, 1900, 30},
       {5.5, 2100, 130}},
      // 10 thick along Z on the upper flange, 100 wide along X.
      {"on a flange", flat({0, 1900, 155}, {0, 2100, 155}, {0, 0, 1}), 2, 150, {-50, 1900, 150}, {50, 2100, 150}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const int32_t w = s.CreateWeld(k.part, main_, 1, 5, idc, 0, 7);
    ASSERT_GT(w, 0);
    const std::vector<host::Point3>& points = host.model().get(w).weld->points;
    ASSERT_EQ(points.size(), 4u);
    host::Point3 lo = points[0], hi = points[0];
    for (const host::Point3& p : points)
      for (int i = 0; i < 3; ++i) {
        lo[i] = std::min(lo[i], p[i]);
        hi[i] = std::max(hi[i], p[i]);
      }
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(lo[i], k.lo[i], 1e-9) << i;
      EXPECT_NEAR(hi[i], k.hi[i], 1e-9) << i;
    }
    EXPECT_NEAR(points[0][k.axis], k.plane, 1e-9);
  }
}

TEST_F(StructureTest, WeldAlongPointsKeepsItsWayPartsMarkAndIndex) {
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBCW", {0, 0, 0});
  const std::vector<host::Point3> way{{0, 0, 0}, {100, 0, 0}, {100, 0, 60}};
  // Two directions for three points: accepted as given.
  const std::vector<host::Vector3> dirs{{1, 0, 0}, {0, 0, 1}};
  int32_t out = 0;
  s.CreateWeldAlongPoints(main_, sec_, way, dirs, dirs, 10, 4, idc, {0, 1, 0}, -1, 5, out);
  ASSERT_GT(out, 0);
  const hostsim::WeldRecord& w = *host.model().get(out).weld;
  EXPECT_EQ(w.creator, "CreateWeldAlongPoints");
  EXPECT_EQ(w.points, way);
  EXPECT_EQ(w.master, main_);
  EXPECT_EQ(w.slave, sec_);
  EXPECT_EQ(w.type, 10);
  EXPECT_EQ(w.thickness, 4);
  EXPECT_EQ(w.flag, -1);
  EXPECT_EQ(w.index, 5);
  EXPECT_EQ(host.model().get(out).owner, idc);
  EXPECT_THROW(s.CreateWeldAlongPoints(main_, 999, way, dirs, dirs, 10, 4, idc, {0, 1, 0}, 0, 5), com::ComError);
}

TEST_F(StructureTest, RegenerationPassesNeverDuplicateAndStopAtSixteen) {
  auto session = std::make_shared<hostsim::ZeLMRegenSessionImpl>(host);
  s.AttachRegenSession(session);
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  EXPECT_TRUE(session->Begin(idc, 15));
  auto pass = [&] {
    session->StartPass(idc);
    EXPECT_EQ(s.AttachMember(idc, main_), idc);
    s.AttachMember(idc, sec_);
    s.AttachMember(idc, sec_);  // attached again: still once
    const int32_t cleat = s.CreateProfilePart("L 80x8", {150, 2000, 0}, {0, 0, 1}, {0, 1, 0}, 100, 0, "S235", 2);
    s.AddPartToConnection(idc, cleat);
    s.AddPartToConnection(idc, cleat);
    s.AddPartToConnection(idc, 0);
    s.CreateBoltGroup(nullptr, {cleat, sec_}, {70}, {0.0}, 0, 0, {150, 2000, 0}, {0, 0, 1}, {1, 0, 0}, 0, 3, 0, 0,
                      18, 2);
    s.FitSecondaryToMain(sec_, main_, idc, {com::Variant(int32_t(1)), com::Variant(2.0)});
  };
  pass();
  const auto countAfterOne = host.model().ids().size();
  pass();
  EXPECT_EQ(host.model().ids().size(), countAfterOne);
  const auto& rec = host.model().connection(idc);
  EXPECT_EQ(rec.members, (std::vector<int32_t>{main_, sec_}));
  EXPECT_EQ(rec.generated.size(), 2u);             // the cleat and the bolt group of the last pass
  EXPECT_EQ(drills(host, sec_), 1u);               // the earlier pass's drill went with its group
  EXPECT_EQ(host.model().get(sec_).machinings.size(), 2u);  // one drill, one fit
  s.ClearGeneratedParts(idc);
  EXPECT_TRUE(host.model().get(sec_).machinings.empty());
  EXPECT_TRUE(host.model().connection(idc).generated.empty());
  for (int i = 2; i < hostsim::ZeLMRegenSessionImpl::kMaxPasses; ++i) session->StartPass(idc);
  EXPECT_THROW(session->StartPass(idc), com::ComError);
  session->Finish();
  EXPECT_FALSE(session->begun());
}

// What a regeneration leaves of the objects: which live, the machinings each carries, the records' lists.
struct RegenState {
  std::vector<int32_t> live;
  std::map<int32_t, std::vector<hostsim::Machining>> machinings;
  std::map<int32_t, std::pair<std::vector<int32_t>, std::vector<int32_t>>> lists;  // record -> members, generated
  std::map<int32_t, int32_t> owners;
  bool operator==(const RegenState&) const = default;
};

RegenState regenStateOf(const hostsim::Model& model) {
  RegenState r;
  r.live = model.ids();
  for (int32_t id : r.live) {
    const hostsim::Object& o = model.get(id);
    r.machinings[id] = {o.machinings.begin(), o.machinings.end()};
    r.owners[id] = o.owner;
    if (o.connection) r.lists[id] = {o.connection->members, o.connection->generated};
  }
  return r;
}

// A pass started again before the regeneration made anything finds nothing to delete; whatever was made since Begin,
// also when it was taken back again, goes; what the record held before Begin stays. Every row: the model after the
// pass is the model at Begin (with the member list emptied), and undo gives back the model before the command.
TEST_F(StructureTest, APassDeletesExactlyWhatWasMadeSinceBegin) {
  struct Row {
    const char* name;
    std::function<void(int32_t idc, int32_t oldPart)> between;  // what happens between Begin and the pass
  };
  const Row rows[] = {
      {"nothing", [](int32_t, int32_t) {}},
      {"a part", [&](int32_t, int32_t) { s.CreateProfilePart("L 80x8", {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 100, 0, "S235", 1); }},
      {"only a cope on the member",
       [&](int32_t idc, int32_t) { s.FitSecondaryToMain(sec_, main_, idc, {com::Variant(int32_t(1)), com::Variant(2.0)}); }},
      {"a bolt group drilling the member",
       [&](int32_t idc, int32_t oldPart) {
         s.CreateBoltGroup(nullptr, {oldPart, sec_}, {70}, {0.0}, 0, 0, {150, 2000, 0}, {0, 0, 1}, {1, 0, 0}, idc, 3,
                           0, 0, 18, 2);
       }},
      {"a part and a drill taken back by a rollback",
       [&](int32_t idc, int32_t oldPart) {
         const auto sp = host.model().savepoint();
         s.CreateProfilePart("L 80x8", {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 100, 0, "S235", 1);
         s.CreateBoltGroup(nullptr, {oldPart, sec_}, {70}, {0.0}, 0, 0, {150, 2000, 0}, {0, 0, 1}, {1, 0, 0}, idc, 3,
                           0, 0, 18, 2);
         ASSERT_TRUE(host.model().rollbackTo(sp));
       }},
      {"a part made before Begin added again", [&](int32_t idc, int32_t oldPart) { s.AddPartToConnection(idc, oldPart); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
    s.AttachMember(idc, main_);
    s.AttachMember(idc, sec_);
    // What an earlier generation left: a part of the record and a bolt group drilling it and the member.
    auto earlier = std::make_shared<hostsim::ZeLMRegenSessionImpl>(host);
    s.AttachRegenSession(earlier);
    ASSERT_TRUE(earlier->Begin(idc, 15));
    const int32_t oldPart = s.CreateProfilePart("L 80x8", {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 100, 0, "S235", 1);
    s.CreateBoltGroup(nullptr, {oldPart, sec_}, {70}, {0.0}, 0, 0, {150, 2000, 0}, {0, 0, 1}, {1, 0, 0}, idc, 3, 0, 0,
                      18, 2);
    earlier->Finish();

    const RegenState beforeCommand = regenStateOf(host.model());
    host.model().beginUndoGroup();
    auto session = std::make_shared<hostsim::ZeLMRegenSessionImpl>(host);
    s.AttachRegenSession(session);
    ASSERT_TRUE(session->Begin(idc, 15));
    RegenState expected = regenStateOf(host.model());
    expected.lists[idc].first.clear();
    row.between(idc, oldPart);
    session->StartPass(idc);
    EXPECT_EQ(regenStateOf(host.model()), expected);
    EXPECT_EQ(host.model().connection(idc).passes, 1);
    session->Finish();
    host.model().endUndoGroup();
    ASSERT_TRUE(host.model().undoLastGroup());
    EXPECT_EQ(regenStateOf(host.model()), beforeCommand);
  }
}

// Adding a part to a record edits only what the add changes: a part the record's session made, added afterwards (as a
// generator does after each part it makes), takes no before-image; a part that belonged elsewhere or nowhere is taken
// over, listed once, and undo gives back the model before the command.
TEST_F(StructureTest, AddingAPartEditsOnlyWhatChanges) {
  struct Row {
    const char* name;
    std::function<int32_t(int32_t idc, int32_t other)> part;  // makes the part, inside the command
    bool changes;
  };
  auto profile = [&] { return s.CreateProfilePart("L 80x8", {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 100, 0, "S235", 1); };
  auto madeInSessionOf = [&](int32_t idc) {
    auto session = std::make_shared<hostsim::ZeLMRegenSessionImpl>(host);
    s.AttachRegenSession(session);
    EXPECT_TRUE(session->Begin(idc, 15));
    const int32_t id = profile();
    session->Finish();
    s.AttachRegenSession(nullptr);
    return id;
  };
  const Row rows[] = {
      {"made in the record's session", [&](int32_t idc, int32_t) { return madeInSessionOf(idc); }, false},
      {"made outside any session", [&](int32_t, int32_t) { return profile(); }, true},
      {"made for another record", [&](int32_t, int32_t other) { return madeInSessionOf(other); }, true},
      {"listed by the record but taken over by another",
       [&](int32_t idc, int32_t other) {
         const int32_t id = madeInSessionOf(idc);
         s.AddPartToConnection(other, id);
         return id;
       },
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
    const int32_t other = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
    const RegenState beforeCommand = regenStateOf(host.model());
    host.model().beginUndoGroup();
    const int32_t part = row.part(idc, other);
    // A later step of the command: what changes from here on is imaged afresh.
    host.model().savepoint();
    const std::size_t journal = host.model().journalBytes();
    const RegenState before = regenStateOf(host.model());
    s.AddPartToConnection(idc, part);
    s.AddPartToConnection(idc, part);
    EXPECT_EQ(host.model().get(part).owner, idc);
    const auto& generated = host.model().connection(idc).generated;
    EXPECT_EQ(std::count(generated.begin(), generated.end(), part), 1);
    EXPECT_EQ(regenStateOf(host.model()) != before, row.changes);
    EXPECT_EQ(host.model().journalBytes() != journal, row.changes);
    host.model().endUndoGroup();
    ASSERT_TRUE(host.model().undoLastGroup());
    EXPECT_EQ(regenStateOf(host.model()), beforeCommand);
  }
}

TEST_F(StructureTest, BeginCanBeRefusedAndThePassStillBelongsToTheRecord) {
  auto session = std::make_shared<hostsim::ZeLMRegenSessionImpl>(host);
  session->refuseNextBegins = 1;
  s.AttachRegenSession(session);
  const int32_t idc = s.CreateConnection("C_TEST", "Quistorben#ConStifAngHor", {1, 2, 3});
  EXPECT_FALSE(session->Begin(idc, 7));
  const int32_t part = s.CreateProfilePart("L 80x8", {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 100, 0, "S235", 1);
  EXPECT_EQ(host.model().get(part).owner, idc);
  EXPECT_TRUE(session->Begin(idc, 7));
  EXPECT_EQ(s.ConnectionTypeName(idc), "Quistorben#ConStifAngHor");
  EXPECT_EQ(s.ConnectionPoint(idc), (Point3{1, 2, 3}));
}

TEST_F(StructureTest, DimensionSnapshotAndStoredValues) {
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  std::vector<double> arr{9, 9, 9};
  s.ReadDimensionSnapshot(arr, idc, 3);
  EXPECT_EQ(arr, (std::vector<double>{0, 0, 0}));
  s.StoreDimensionSnapshot({300, 150.5}, idc);
  s.ReadDimensionSnapshot(arr, idc, 3);
  EXPECT_EQ(arr, (std::vector<double>{300, 150.5, 0}));
  std::vector<double> kept{1, 2};
  EXPECT_THROW(s.ReadDimensionSnapshot(kept, 0, 2), com::ComError);
  EXPECT_EQ(kept, (std::vector<double>{1, 2}));
  // A stored entry that is no number fails before any value is written; a shorter read leaves the rest alone.
  host.model().editConnection(idc).dimensionSnapshot = {com::Variant(7.0), com::Variant("abc")};
  EXPECT_THROW(s.ReadDimensionSnapshot(kept, idc, 2), com::ComError);
  EXPECT_EQ(kept, (std::vector<double>{1, 2}));
  s.ReadDimensionSnapshot(kept, idc, 1);
  EXPECT_EQ(kept, (std::vector<double>{7, 2}));
  host.model().editConnection(idc).parameters[4] = com::Variant(16.0);
  std::string text = "old";
  s.StoredValueText(idc, 4, text, 0);
  EXPECT_EQ(text, "16");
  s.StoredValueText(idc, 5, text, 0);
  EXPECT_EQ(text, "");
  // A stored text is given as it is, whatever the caller's string held before.
  host.model().editConnection(idc).parameters[6] = com::Variant("a stored text longer than the short buffer");
  host.model().editConnection(idc).parameters[7] = com::Variant(" 8.8 ");
  s.StoredValueText(idc, 6, text, 0);
  EXPECT_EQ(text, "a stored text longer than the short buffer");
  s.StoredValueText(idc, 7, text, 0);
  EXPECT_EQ(text, " 8.8 ");
  text = "kept";
  s.StoredValueText(0, 4, text, 0);
  EXPECT_EQ(text, "kept");
  EXPECT_THROW(s.MemberOfConnection(idc, 0), com::ComError);
}

// A stored value read as text is found by its id whatever was read before: after the set changed, in another
// connection's set, and for ids of the same low bits. Each id holds ten times its number as text, so a value taken
// from the wrong entry reads as another number.
TEST_F(StructureTest, StoredValueTextFindsTheIdAfterItsPlaceChanges) {
  const int32_t a = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  const int32_t b = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  const auto store = [&](int32_t idc, std::initializer_list<int32_t> ids) {
    auto& parameters = host.model().editConnection(idc).parameters;
    parameters.clear();
    for (const int32_t id : ids) parameters[id] = com::Variant(std::to_string(10 * id));
  };
  store(a, {1, 2, 3, 30, 31, 94});
  store(b, {3, 31, 40});
  struct Read {
    int32_t idc, n;
    const char* text;
    std::function<void()> before;  // a change made before the read
  };
  const Read reads[] = {
      {a, 30, "300", nullptr},
      {a, 30, "300", nullptr},                          // again, from its kept place
      {b, 30, "", nullptr},                             // another set, without it: its place is past the end
      {a, 31, "310", nullptr},
      {b, 31, "310", nullptr},                          // another set, where it lies elsewhere
      {a, 31, "310", nullptr},                          // and back
      {a, 31, "310", [&] { store(a, {0, 1, 2, 3, 30, 31}); }},  // an id added before it moves it on
      {a, 31, "310", [&] { store(a, {31}); }},          // ids removed before it move it back
      {a, 31, "", [&] { store(a, {1, 2, 3, 30, 32}); }},  // removed: another id at its place
      {a, 94, "940", [&] { store(a, {1, 2, 3, 30, 31, 94}); }},
      {a, 30, "300", nullptr},                          // 30 and 94 share a slot: each reads its own
      {a, 94, "940", nullptr},
      {a, 94, "", [&] { store(a, {1, 2, 3, 30, 31}); }},
      {a, 1, "10", nullptr},
      {a, 0, "", nullptr},
      {a, -1, "", nullptr},
  };
  for (const Read& r : reads) {
    if (r.before) r.before();
    std::string text = "old";
    s.StoredValueText(r.idc, r.n, text, 0);
    EXPECT_EQ(text, r.text) << "id " << r.n << " of connection " << r.idc;
  }
}

TEST(SectionCatalogue, MetricAndImperialLookupsWithScaleFactors) {
  hostsim::Host host;
  hostsim::ZeLMSectionCatalogueImpl cat(host);
  cat.SelectByName("HEA 200");
  EXPECT_EQ(cat.SectionTypeCode(), 11);
  EXPECT_EQ(cat.Height(), 190);
  EXPECT_EQ(cat.ScaleFactor(), 1.0);
  EXPECT_EQ(cat.DimensionA(), 100);
  EXPECT_DOUBLE_EQ(cat.FlangeEdgeDistance(), (200 - 6.5) / 2);
  cat.SelectByName("W12X26");
  EXPECT_DOUBLE_EQ(cat.ScaleFactor(), 25.4);
  EXPECT_DOUBLE_EQ(cat.Width(), 6.49);
  cat.SelectByName("FL 10x120");
  EXPECT_EQ(cat.SectionTypeCode(), 41);
  EXPECT_DOUBLE_EQ(cat.LowerExtent() + cat.UpperExtent(), 120);
  host.setMeasurement(0);  // inch drawing
  EXPECT_DOUBLE_EQ(cat.ScaleFactor(), 1 / 25.4);
  cat.SelectByName("L4X3X3/8");
  EXPECT_EQ(cat.ScaleFactor(), 1.0);
  EXPECT_EQ(cat.SectionTypeCode(), 2);
  EXPECT_THROW(cat.SelectByName("IPE 999"), com::ComError);
  EXPECT_THROW(cat.Height(), com::ComError);  // the failed select cleared the selection
}

// A selected section answers what it was when selected, whichever table it came from and whatever happens to that
// table afterwards: changed in place, put out of use, gone.
TEST(SectionCatalogue, ASelectionKeepsWhatItSelected) {
  hostsim::Host host;
  hostsim::ZeLMSectionCatalogueImpl fromStandard(host), fromOwn(host), byMember(host);
  fromStandard.SelectByName("IPE 300");
  auto own = std::make_unique<hostsim::SectionTable>();
  own->add(hostsim::makeSection("IPE 300", 10, 310, 160, 8, 12, 15, false));
  host.sections = own.get();
  const int32_t beam = host.model().createMember([] {
    hostsim::MemberRecord r;
    r.section = "IPE 300";
    r.end = {4000, 0, 0};
    return r;
  }());
  fromOwn.SelectByName("IPE 300");
  byMember.SelectByMember(beam);
  own->add(hostsim::makeSection("IPE 300", 10, 320, 170, 9, 13, 15, false));  // changed in place
  own->add(hostsim::makeSection("IPE 330", 10, 330, 160, 8, 12, 15, false));  // the table's records move
  EXPECT_EQ(fromOwn.Height(), 310);
  EXPECT_EQ(byMember.Height(), 310);
  host.sections = nullptr;
  own.reset();  // gone
  EXPECT_EQ(fromOwn.Height(), 310);
  EXPECT_EQ(fromOwn.Width(), 160);
  EXPECT_EQ(byMember.Width(), 160);
  EXPECT_EQ(fromStandard.Height(), 300);
  EXPECT_EQ(fromStandard.Height(), hostsim::SectionTable::standard().find("IPE 300")->h);
  // A selection from the standard table after one from another table, and a failed one after it.
  fromOwn.SelectByName("HEA 200");
  EXPECT_EQ(fromOwn.Height(), 190);
  EXPECT_THROW(fromOwn.SelectByName("IPE 999"), com::ComError);
  EXPECT_THROW(fromOwn.Height(), com::ComError);
}

// Extents asked by section name are lengths of the drawing, through every name of the operation; the catalogue's
// dimensions stay catalogue values that the caller scales.
TEST(SectionCatalogue, ExtentsByNameAreInTheDrawingsUnits) {
  struct Case {
    const char* section;
    double sumY, sumZ;     // the extents across y and z in the section's own catalogue units
    int16_t measurement;   // the drawing: 1 mm, 0 inch
    double f;              // drawing units per catalogue unit
  };
  for (const Case& c : {Case{"L 50x5", 50, 50, 1, 1.0}, Case{"L 50x5", 50, 50, 0, 1 / 25.4},
                        Case{"L4X3X3/8", 3, 4, 0, 1.0}, Case{"L4X3X3/8", 3, 4, 1, 25.4},
                        Case{"FL 10x120", 120, 10, 0, 1 / 25.4}}) {
    SCOPED_TRACE(std::string(c.section) + (c.measurement == 0 ? " in an inch drawing" : " in a mm drawing"));
    hostsim::Host host;
    host.setMeasurement(c.measurement);
    hostsim::ZeLMStructureServiceImpl s(host);
    double vY = 0, vPY = 0, vZ = 0, vPZ = 0, code = 0;
    s.SectionDimensionsByName(c.section, vY, vPY, vZ, vPZ, code);
    EXPECT_NEAR(vY + vPY, c.sumY * c.f, 1e-9);
    EXPECT_NEAR(vZ + vPZ, c.sumZ * c.f, 1e-9);
    Point3 lo{}, hi{};
    s.SectionExtents(c.section, lo, hi);
    EXPECT_NEAR(hi[1], vY, 1e-12);
    EXPECT_NEAR(-lo[1], vPY, 1e-12);
    EXPECT_NEAR(hi[2], vZ, 1e-12);
    EXPECT_NEAR(-lo[2], vPZ, 1e-12);
    Point3 lo2{}, hi2{}, lo3{}, hi3{};
    s.SectionExtentsByName(c.section, lo2, hi2);
    s.SectionBoundsByName(c.section, lo3, hi3);
    EXPECT_EQ(lo2, lo);
    EXPECT_EQ(hi3, hi);
    hostsim::ZeLMSectionCatalogueImpl cat(host);
    cat.SelectByName(c.section);
    EXPECT_NEAR(cat.LowerExtent(), vPY, 1e-12);
    EXPECT_NEAR(cat.UpperExtent(), vY, 1e-12);
    EXPECT_NEAR(cat.Width(), c.sumY, 1e-12) << "a catalogue dimension";
    EXPECT_NEAR(cat.Width() * cat.ScaleFactor(), vY + vPY, 1e-9);
  }
}

TEST(SectionTable, MalformedFileNamesFileAndLine) {
  const tqtest::TempDir scratch;
  const std::string dir = scratch.file("bad_sections");
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/a.csv") << "# units: mm\nname,code,h,b,tw,tf,r\nX 1,10,abc,1,1,1,1\n";
  try {
    hostsim::SectionTable::loadDirectory(dir);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("a.csv:3"), std::string::npos) << e.what();
  }
}

TEST(ConnectionUtils, ToModelLengthRoundsHalfToEvenAtTheDrawingsPrecision) {
  hostsim::Host host;
  hostsim::ZeLMConnectionUtilsImpl u(host);
  EXPECT_EQ(u.LengthPrecision(), 0);
  EXPECT_EQ(u.ToModelLength(37.5, 0, -1), 38);
  EXPECT_EQ(u.ToModelLength(30.5, 0, -1), 30);
  EXPECT_EQ(u.Round(2.25, 1, -1), 2.2);
  host.setMeasurement(0);
  EXPECT_EQ(u.LengthPrecision(), 2);
  EXPECT_DOUBLE_EQ(u.ToModelLength(1.125, 0, -1), 1.12);
}

}  // namespace
