// The model store, its undo journal and the CAD-side undo marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/PvexApplication.h"
#include "host/PvexDocument.h"
#include "hostsim/Host.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "platform/com/ComError.h"

using namespace hostsim;

namespace {

MemberRecord beam(double x) {
  MemberRecord m;
  m.section = "IPE 300";
  m.start = {x, 0, 0};
  m.end = {x + 6000, 0, 0};
  return m;
}

struct UndoFixture : ::testing::Test {
  Host host;
  Model& model = host.model();
  std::shared_ptr<host::PvexDocument> doc = host.pvexApplication()->ActiveDocument();
};

}  // namespace

TEST(Model, IdsAreSequentialAndNeverReused) {
  Model m;
  const int32_t a = m.createMember(beam(0));
  const int32_t b = m.createMember(beam(1));
  m.erase(b);
  const int32_t c = m.createConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 3);
  EXPECT_FALSE(m.isLive(b));
  EXPECT_EQ(m.get(a).className, "ZeLMMdlProfile");
  EXPECT_EQ(m.get(c).className, "ZeLMMdlConnection");
  EXPECT_THROW(m.edit(b), com::ComError);
  EXPECT_THROW(m.connection(a), com::ComError);
}

TEST_F(UndoFixture, UndoRestoresTheModelExactlyAfterAGroupThatCreatedChangedAndDeleted) {
  const int32_t kept = model.createMember(beam(0));
  const int32_t doomed = model.createMember(beam(100));
  const int32_t idc = model.createConnection("C_TEST", "Tarnovell#TarnovellBBW", {1, 2, 3});
  model.editConnection(idc).parameters[1] = com::Variant(std::string("L 80x8"));
  model.edit(kept).attributes.groups["G"].resize(1);
  const Object keptBefore = model.get(kept);
  const Object doomedBefore = model.get(doomed);

  doc->StartUndoMark();
  const int32_t made = model.createMember(beam(200));
  model.edit(kept).member->end = {1, 1, 1};
  model.edit(kept).attributes.groups["G"][0].values["K"] = {AttrValue{int32_t{7}}};
  model.editConnection(idc).members = {kept, made};
  model.editConnection(idc).parameters[1] = com::Variant(std::string("L 90x9"));
  model.editConnection(idc).parameters[2] = com::Variant(2.5);
  model.erase(doomed);
  doc->EndUndoMark();

  doc->SendCommand("_u\n\r");

  EXPECT_FALSE(model.isLive(made));
  ASSERT_TRUE(model.isLive(doomed));
  EXPECT_EQ(*model.get(doomed).member, *doomedBefore.member);
  EXPECT_EQ(*model.get(kept).member, *keptBefore.member);
  EXPECT_EQ(model.get(kept).attributes, keptBefore.attributes);
  const ConnectionRecord& c = model.connection(idc);
  EXPECT_TRUE(c.members.empty());
  ASSERT_EQ(c.parameters.size(), 1u);
  EXPECT_EQ(c.parameters.at(1).toString(), "L 80x8");
  EXPECT_EQ(model.ids(), (std::vector<int32_t>{kept, doomed, idc}));
  // The id of the undone object is not handed out again.
  EXPECT_EQ(model.createMember(beam(0)), made + 1);
}

TEST_F(UndoFixture, NestedMarksFormOneGroupAndAnUnmatchedEndIsIgnored) {
  doc->EndUndoMark();  // nothing open: ignored
  doc->StartUndoMark();
  const int32_t a = model.createMember(beam(0));
  doc->StartUndoMark();
  const int32_t b = model.createMember(beam(1));
  doc->EndUndoMark();
  EXPECT_EQ(model.closedUndoGroups(), 0u);
  doc->EndUndoMark();
  doc->EndUndoMark();  // duplicate end: ignored
  EXPECT_EQ(model.closedUndoGroups(), 1u);

  doc->SendCommand("_u\n\r");
  EXPECT_FALSE(model.isLive(a));
  EXPECT_FALSE(model.isLive(b));
  // Nothing left to undo: a second undo changes nothing.
  EXPECT_FALSE(model.undoLastGroup());
}

// A change made while no group is open is still journaled: it is a step of its own, ended by the next group, and
// the undo of a later group leaves it alone.
TEST_F(UndoFixture, ChangesOutsideAnyGroupAreAStepOfTheirOwn) {
  doc->StartUndoMark();
  const int32_t first = model.createMember(beam(0));
  doc->EndUndoMark();
  const int32_t outside = model.createMember(beam(1));
  model.edit(first).member->end = {9, 9, 9};
  doc->StartUndoMark();
  const int32_t second = model.createMember(beam(2));
  doc->EndUndoMark();
  const int32_t later = model.createMember(beam(3));

  doc->SendCommand("_u\n\r");  // the change after the last group
  EXPECT_FALSE(model.isLive(later));
  EXPECT_TRUE(model.isLive(second));
  doc->SendCommand("_u\n\r");  // the last group alone
  EXPECT_FALSE(model.isLive(second));
  EXPECT_TRUE(model.isLive(outside));
  EXPECT_EQ(model.get(first).member->end, (Point3{9, 9, 9}));
  doc->SendCommand("_u\n\r");  // the changes between the groups, together
  EXPECT_FALSE(model.isLive(outside));
  EXPECT_EQ(model.get(first).member->end, beam(0).end);
  doc->SendCommand("_u\n\r");
  EXPECT_FALSE(model.isLive(first));
  // What the undos put back is no step to undo in turn.
  EXPECT_FALSE(model.undoLastGroup());
  EXPECT_EQ(model.ids(), std::vector<int32_t>{});
}

TEST_F(UndoFixture, ClearedHistoryLeavesNothingToUndo) {
  const int32_t a = model.createMember(beam(0));
  doc->StartUndoMark();
  model.edit(a).member->end = {1, 1, 1};
  doc->EndUndoMark();
  model.clearUndoHistory();
  EXPECT_FALSE(model.undoLastGroup());
  EXPECT_EQ(model.get(a).member->end, (Point3{1, 1, 1}));
}

TEST_F(UndoFixture, UnknownCommandTextFailsAndUndoesNothing) {
  doc->StartUndoMark();
  const int32_t a = model.createMember(beam(0));
  doc->EndUndoMark();
  EXPECT_THROW(doc->SendCommand("_u\n"), com::ComError);
  EXPECT_TRUE(model.isLive(a));
}

// A failed step of a command is taken back to a savepoint: what the step created, changed or deleted is as it was at
// the savepoint, what the command did before it stays, and the command's undo still restores the model as it was
// before the command.
TEST_F(UndoFixture, RollbackToASavepointTakesBackOnlyWhatCameAfterIt) {
  const int32_t kept = model.createMember(beam(0));
  const int32_t doomed = model.createMember(beam(100));
  model.clearUndoHistory();
  const Object keptOriginal = model.get(kept);

  model.beginUndoGroup();
  const int32_t before = model.createMember(beam(200));
  model.edit(kept).member->end = {1, 1, 1};
  const Model::Savepoint sp = model.savepoint();
  model.edit(kept).member->end = {2, 2, 2};
  model.edit(before).member->section = "IPE 400";
  const int32_t after = model.createMember(beam(300));
  model.erase(doomed);
  ASSERT_TRUE(model.rollbackTo(sp));

  EXPECT_EQ(model.undoDepth(), 1);
  EXPECT_EQ(model.get(kept).member->end, (Point3{1, 1, 1}));
  EXPECT_EQ(model.get(before).member->section, "IPE 300");
  EXPECT_FALSE(model.isLive(after));
  EXPECT_TRUE(model.isLive(doomed));
  // Changes after the rollback are journaled like any other: they too go with the command's undo.
  model.edit(kept).member->end = {3, 3, 3};
  model.endUndoGroup();
  EXPECT_FALSE(model.rollbackTo(sp));  // its group is closed

  ASSERT_TRUE(model.undoLastGroup());
  EXPECT_EQ(*model.get(kept).member, *keptOriginal.member);
  EXPECT_FALSE(model.isLive(before));
  EXPECT_EQ(model.ids(), (std::vector<int32_t>{kept, doomed}));
}

TEST_F(UndoFixture, SavepointsNestAndNeedAnOpenGroup) {
  const int32_t a = model.createMember(beam(0));
  EXPECT_THROW(model.savepoint(), com::ComError);
  model.beginUndoGroup();
  const Model::Savepoint outer = model.savepoint();
  model.edit(a).member->end = {1, 1, 1};
  const Model::Savepoint inner = model.savepoint();
  model.edit(a).member->end = {2, 2, 2};
  ASSERT_TRUE(model.rollbackTo(inner));
  EXPECT_EQ(model.get(a).member->end, (Point3{1, 1, 1}));
  ASSERT_TRUE(model.rollbackTo(outer));
  EXPECT_EQ(model.get(a).member->end, beam(0).end);
  model.endUndoGroup();
  // A savepoint of an earlier group does not reach into a later one.
  model.beginUndoGroup();
  model.edit(a).member->end = {4, 4, 4};
  EXPECT_FALSE(model.rollbackTo(outer));
  EXPECT_EQ(model.get(a).member->end, (Point3{4, 4, 4}));
  model.endUndoGroup();
}

// The host keeps a fixed number of undo steps: the oldest ones are forgotten, the newest undo exactly.
TEST_F(UndoFixture, OnlyTheNewestUndoStepsAreKept) {
  const int32_t a = model.createMember(beam(0));
  model.clearUndoHistory();
  const std::size_t steps = Model::kUndoSteps + 5;
  for (std::size_t i = 1; i <= steps; ++i) {
    model.beginUndoGroup();
    model.edit(a).member->end = {static_cast<double>(i), 0, 0};
    model.endUndoGroup();
  }
  EXPECT_EQ(model.closedUndoGroups(), Model::kUndoSteps);
  for (std::size_t i = 0; i < Model::kUndoSteps; ++i) ASSERT_TRUE(model.undoLastGroup());
  EXPECT_FALSE(model.undoLastGroup());
  EXPECT_EQ(model.get(a).member->end, (Point3{5, 0, 0}));
}

// Clearing a connection finds its machinings on any object, also after undo put them back, and leaves the
// machinings of other connections on the same member alone.
TEST_F(UndoFixture, ClearingFindsTheConnectionsMachiningsWhereverTheyAre) {
  const int32_t shared = model.createMember(beam(0));
  const int32_t other = model.createMember(beam(100));
  const int32_t c1 = model.createConnection("", "Tarnovell#TarnovellBBW", {0, 0, 0});
  const int32_t c2 = model.createConnection("", "Tarnovell#TarnovellBBW", {0, 0, 0});
  auto drill = [&](int32_t on, int32_t owner) {
    Machining m;
    m.kindKey = "ZELM_DRILL_OBJ";
    m.owner = owner;
    m.serial = model.nextMachiningSerial();
    model.edit(on).machinings.push_back(m);
  };
  drill(shared, c1);
  drill(shared, c2);
  drill(other, c1);
  model.clearUndoHistory();
  EXPECT_EQ(model.objectsMachinedBy(c1), (std::vector<int32_t>{shared, other}));

  model.beginUndoGroup();
  clearGenerated(model, c1);
  model.endUndoGroup();
  ASSERT_EQ(model.get(shared).machinings.size(), 1u);
  EXPECT_EQ(model.get(shared).machinings[0].owner, c2);
  EXPECT_TRUE(model.get(other).machinings.empty());
  EXPECT_EQ(model.objectsMachinedBy(c1), std::vector<int32_t>{});

  ASSERT_TRUE(model.undoLastGroup());
  EXPECT_EQ(model.get(shared).machinings.size(), 2u);
  EXPECT_EQ(model.objectsMachinedBy(c1), (std::vector<int32_t>{shared, other}));
  // An owner given afterwards (the attribute protocol writes it) is found as well.
  model.edit(other).machinings[0].owner = c2;
  EXPECT_EQ(model.objectsMachinedBy(c1), std::vector<int32_t>{shared});
  EXPECT_EQ(model.objectsMachinedBy(c2), (std::vector<int32_t>{shared, other}));
}

// A member's machinings are shared between the member and the undo images taken of it: every kind of change in
// one group, undone group by group, gives back each earlier list exactly, also after an undo was followed by more
// changes, and a copy of the object taken in between keeps what it saw.
TEST_F(UndoFixture, UndoGivesBackEachMachiningListExactly) {
  const int32_t a = model.createMember(beam(0));
  model.clearUndoHistory();
  auto drill = [&](int32_t owner) {
    Machining m;
    m.kindKey = "ZELM_DRILL_OBJ";
    m.owner = owner;
    m.serial = model.nextMachiningSerial();
    return m;
  };
  using Change = std::function<void(Object&)>;
  const std::vector<std::pair<const char*, Change>> changes = {
      {"append", [&](Object& o) { o.machinings.push_back(drill(1)); }},
      {"append two", [&](Object& o) { o.machinings.push_back(drill(2)), o.machinings.push_back(drill(3)); }},
      {"change one", [&](Object& o) { o.machinings[1].owner = 9; }},
      {"erase the first", [&](Object& o) { o.machinings.erase(o.machinings.begin()); }},
      {"erase by owner", [&](Object& o) { erase_if(o.machinings, [](const Machining& m) { return m.owner == 3; }); }},
      {"append after erase", [&](Object& o) { o.machinings.push_back(drill(4)); }},
      {"clear", [&](Object& o) { o.machinings.clear(); }},
      {"append to cleared", [&](Object& o) { o.machinings.push_back(drill(5)); }},
  };
  std::vector<std::vector<int32_t>> owners;  // the list's owners before each change
  auto ownersNow = [&] {
    std::vector<int32_t> r;
    for (const Machining& m : model.get(a).machinings) r.push_back(m.owner);
    return r;
  };
  const Object copyBefore = model.get(a);
  for (const auto& [what, change] : changes) {
    owners.push_back(ownersNow());
    model.beginUndoGroup();
    change(model.edit(a));
    model.endUndoGroup();
  }
  EXPECT_EQ(ownersNow(), (std::vector<int32_t>{5}));
  // Undo three steps, then change again: the change must not show in the images still kept.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(model.undoLastGroup());
  const Object copyAfterUndo = model.get(a);
  model.beginUndoGroup();
  model.edit(a).machinings.push_back(drill(7));
  model.endUndoGroup();
  EXPECT_EQ(copyAfterUndo.machinings.size() + 1, model.get(a).machinings.size());
  ASSERT_TRUE(model.undoLastGroup());
  EXPECT_EQ(model.get(a).machinings, copyAfterUndo.machinings);
  for (std::size_t k = changes.size() - 3; k-- > 0;) {
    ASSERT_TRUE(model.undoLastGroup());
    EXPECT_EQ(ownersNow(), owners[k]) << "before " << changes[k].first;
  }
  EXPECT_TRUE(model.get(a).machinings.empty());
  EXPECT_TRUE(copyBefore.machinings.empty());
  EXPECT_EQ(copyAfterUndo.machinings.size(), owners[changes.size() - 3].size());
}

// Every command takes savepoints; the drawing keeps those of the open group only, and the handles of forgotten ones
// are not given again: an old handle answers False, a new one still rolls back.
TEST_F(UndoFixture, SavepointsOfClosedGroupsDoNotPileUp) {
  const int32_t a = model.createMember(beam(0));
  std::vector<int32_t> handles;
  for (int i = 0; i < 50; ++i) {
    model.beginUndoGroup();
    handles.push_back(doc->UndoSavepoint());
    handles.push_back(doc->UndoSavepoint());
    model.endUndoGroup();
  }
  EXPECT_LE(host.savepoints.size(), 2u);
  EXPECT_EQ(std::set<int32_t>(handles.begin(), handles.end()).size(), handles.size());
  model.beginUndoGroup();
  const int32_t sp = doc->UndoSavepoint();
  model.edit(a).member->end = {1, 1, 1};
  EXPECT_FALSE(doc->RollbackToSavepoint(handles.front()));
  EXPECT_FALSE(doc->RollbackToSavepoint(handles.back()));
  EXPECT_EQ(model.get(a).member->end, (Point3{1, 1, 1}));
  EXPECT_TRUE(doc->RollbackToSavepoint(sp));
  EXPECT_EQ(model.get(a).member->end, beam(0).end);
  EXPECT_THROW(doc->RollbackToSavepoint(sp + 1), com::ComError);
  model.endUndoGroup();
}

namespace {

// What undo must give back of the objects a test changes, taken whole.
struct ModelState {
  std::vector<int32_t> live;
  std::map<int32_t, MemberRecord> members;
  std::map<int32_t, std::vector<Machining>> machinings;
  std::map<int32_t, std::map<int32_t, double>> parameters;
  std::map<int32_t, std::vector<int32_t>> generated;
  bool operator==(const ModelState&) const = default;
};

ModelState stateOf(const Model& model) {
  ModelState s;
  s.live = model.ids();
  for (int32_t id : s.live) {
    const Object& o = model.get(id);
    if (o.member) s.members[id] = *o.member;
    s.machinings[id] = {o.machinings.begin(), o.machinings.end()};
    if (o.connection) {
      for (const auto& [k, v] : o.connection->parameters) s.parameters[id][k] = v.toDouble();
      s.generated[id] = o.connection->generated;
    }
  }
  return s;
}

// The indexes' answers worked out from the objects themselves.
std::vector<int32_t> machinedByAllOver(const Model& model, int32_t idc) {
  std::vector<int32_t> r;
  for (int32_t id : model.ids())
    for (const Machining& m : model.get(id).machinings)
      if (m.owner == idc) {
        r.push_back(id);
        break;
      }
  return r;
}

std::vector<int32_t> referencingAllOver(const Model& model, int32_t id) {
  std::vector<int32_t> r;
  for (int32_t c : model.ids(ObjectType::Connection)) {
    const ConnectionRecord& rec = model.connection(c);
    if (std::count(rec.members.begin(), rec.members.end(), id) + std::count(rec.generated.begin(), rec.generated.end(), id))
      r.push_back(c);
  }
  return r;
}

// One regeneration of connection `c` on member `a`, as a command makes it: its parts dropped and made anew, a
// parameter changed, the member drilled and its earlier drill of `c` dropped.
void regenerate(Model& model, int32_t c, int32_t a, int round) {
  for (int32_t part : model.connection(c).generated) model.erase(part);
  model.editConnection(c).generated.clear();
  for (int k = 0; k < 3; ++k) {
    const int32_t part = model.createMember(beam(round * 10.0 + k), ObjectType::ProfilePart);
    model.edit(part).owner = c;
    model.editConnection(c).generated.push_back(part);
  }
  model.editConnection(c).parameters[round % 7] = com::Variant(static_cast<double>(round));
  Object& e = model.edit(a);
  erase_if(e.machinings, [&](const Machining& m) { return m.owner == c; });
  Machining m;
  m.kindKey = "ZELM_DRILL_OBJ";
  m.owner = c;
  m.serial = model.nextMachiningSerial();
  e.machinings.push_back(m);
}

}  // namespace

// More commands than the host keeps steps of: each undo still gives back the model exactly as it stood before its
// command, also once the images of forgotten steps are reused for new ones, and a member's machining list still
// grows in place afterwards (no image kept for reuse holds a share of it).
TEST_F(UndoFixture, UndoPastTheBoundOfStepsRestoresEachCommandExactly) {
  const int32_t a = model.createMember(beam(0));
  const int32_t c1 = model.createConnection("", "Tarnovell#TarnovellBBW", {0, 0, 0});
  const int32_t c2 = model.createConnection("", "Tarnovell#TarnovellBBW", {0, 0, 0});
  model.editConnection(c1).members = {a};
  model.editConnection(c2).members = {a};
  model.clearUndoHistory();
  const int rounds = static_cast<int>(Model::kUndoSteps) + 40;
  std::vector<ModelState> before;
  for (int round = 0; round < rounds; ++round) {
    before.push_back(stateOf(model));
    model.beginUndoGroup();
    regenerate(model, round % 2 ? c2 : c1, a, round);
    if (round % 5 == 0) {
      // A failed step taken back inside the command: the rollback leaves the command's earlier changes.
      const ModelState atSavepoint = stateOf(model);
      const auto sp = model.savepoint();
      model.edit(a).member->end = {1, 2, 3};
      model.erase(c2);
      ASSERT_TRUE(model.rollbackTo(sp));
      ASSERT_EQ(stateOf(model), atSavepoint) << "rollback in command " << round;
      model.edit(a).member->rotation = round;
    }
    model.endUndoGroup();
  }
  const ModelState last = stateOf(model);
  ASSERT_EQ(model.closedUndoGroups(), Model::kUndoSteps);
  for (int k = rounds - 1; k >= rounds - static_cast<int>(Model::kUndoSteps); --k) {
    ASSERT_TRUE(model.undoLastGroup());
    ASSERT_EQ(stateOf(model), before[static_cast<std::size_t>(k)]) << "undo of command " << k;
  }
  EXPECT_FALSE(model.undoLastGroup());
  EXPECT_NE(stateOf(model), last);
  EXPECT_FALSE(model.get(a).machinings.shared());
}

// The indexes behind clearing and the connection lists follow parts made and dropped over many commands and their
// undo, with the questions asked now and then (changes wait between them) or after every command.
TEST_F(UndoFixture, TheIndexesFollowPartsMadeAndDroppedOverManyCommands) {
  const int32_t a = model.createMember(beam(0));
  const int32_t b = model.createMember(beam(100));
  std::vector<int32_t> connections;
  for (int i = 0; i < 4; ++i) {
    connections.push_back(model.createConnection("", "Tarnovell#TarnovellBBW", {0, 0, 0}));
    model.editConnection(connections.back()).members = {i % 2 ? a : b};
  }
  auto expectIndexes = [&](const std::string& when) {
    SCOPED_TRACE(when);
    for (int32_t c : connections)
      if (model.isLive(c)) { EXPECT_EQ(model.objectsMachinedBy(c), machinedByAllOver(model, c)); }
    for (int32_t id = 1; id <= model.lastId(); ++id) EXPECT_EQ(model.connectionsReferencing(id), referencingAllOver(model, id));
  };
  expectIndexes("built");
  // Enough changes between two questions that the waiting changes are taken in on the way.
  for (int round = 0; round < 1500; ++round) {
    model.beginUndoGroup();
    const int32_t c = connections[static_cast<std::size_t>(round) % connections.size()];
    regenerate(model, c, round % 3 ? a : b, round);
    model.endUndoGroup();
    if (round % 500 == 499) expectIndexes("round " + std::to_string(round));
  }
  for (int k = 0; k < 8; ++k) {
    ASSERT_TRUE(model.undoLastGroup());
    expectIndexes("undo " + std::to_string(k));
  }
  model.beginUndoGroup();
  model.erase(connections[1]);
  model.editConnection(connections[2]).members.push_back(b);
  model.endUndoGroup();
  expectIndexes("a connection deleted, one given a member");
  ASSERT_TRUE(model.undoLastGroup());
  expectIndexes("both undone");
}

// Owners and listed objects are written as attributes, so they may be any number: one that no object has yet, or
// that none can have (below 1), is found under that number, also once an object is made with the number, and loses
// its entries like any other.
TEST_F(UndoFixture, TheIndexesTakeNumbersNoObjectHasYet) {
  const int32_t a = model.createMember(beam(0));
  const int32_t c = model.createConnection("", "Tarnovell#TarnovellBBW", {0, 0, 0});
  const int32_t future = model.lastId() + 3;
  auto drill = [&](int32_t owner) {
    Machining m;
    m.kindKey = "ZELM_DRILL_OBJ";
    m.owner = owner;
    m.serial = model.nextMachiningSerial();
    model.edit(a).machinings.push_back(m);
  };
  drill(future);
  drill(-7);
  model.editConnection(c).members = {a, future, -2};
  EXPECT_EQ(model.objectsMachinedBy(future), std::vector<int32_t>{a});
  EXPECT_EQ(model.objectsMachinedBy(-7), std::vector<int32_t>{a});
  EXPECT_EQ(model.connectionsReferencing(future), std::vector<int32_t>{c});
  EXPECT_EQ(model.connectionsReferencing(-2), std::vector<int32_t>{c});
  EXPECT_EQ(model.objectsMachinedBy(future + 1), std::vector<int32_t>{});

  while (model.lastId() < future) model.createConnection("", "Tarnovell#TarnovellBBW", {0, 0, 0});
  EXPECT_EQ(model.objectsMachinedBy(future), std::vector<int32_t>{a});
  EXPECT_EQ(model.connectionsReferencing(future), std::vector<int32_t>{c});

  model.edit(a).machinings.clear();
  model.editConnection(c).members = {a};
  for (int32_t n : {future, -7}) EXPECT_EQ(model.objectsMachinedBy(n), std::vector<int32_t>{}) << n;
  for (int32_t n : {future, -2}) EXPECT_EQ(model.connectionsReferencing(n), std::vector<int32_t>{}) << n;
  EXPECT_EQ(model.connectionsReferencing(a), std::vector<int32_t>{c});
}
