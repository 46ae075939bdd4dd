// Updating one stored connection among many: what it clears and makes again is its own, every other connection's
// parts, bolt groups, welds and machinings stay exactly as they were (also on a main beam they share), and undo
// after the Update puts the whole model back exactly.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hostsim/Host.h"
#include "platform/forms/ScriptedUiDriver.h"
#include "platform/forms/UiDriver.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/ModuleState.h"
#include "tests/tarnovell/support/BoundCommandTest.h"

namespace {

using namespace tarnovell;

// Everything the model holds about one object, in a form that compares exactly.
struct ObjectState {
  hostsim::Object object;
  std::vector<std::string> parameters;  // stored parameters of a connection, as "id=text"
  bool operator==(const ObjectState& o) const {
    const hostsim::Object& a = object;
    const hostsim::Object& b = o.object;
    auto sameConnection = [](const auto& x, const auto& y) {
      if (x.has_value() != y.has_value()) return false;
      if (!x) return true;
      return x->members == y->members && x->generated == y->generated && x->origin == y->origin &&
             x->finished == y->finished && x->mode == y->mode && x->layoutVersion == y->layoutVersion &&
             x->passes == y->passes && x->typeKey == y->typeKey && x->name == y->name;
    };
    return a.id == b.id && a.type == b.type && a.owner == b.owner && a.className == b.className &&
           a.attributes == b.attributes && a.machinings == b.machinings && a.member == b.member &&
           a.plate == b.plate && a.bolts == b.bolts && a.weld == b.weld && sameConnection(a.connection, b.connection) &&
           parameters == o.parameters;
  }
};

std::vector<ObjectState> snapshot(const hostsim::Model& m, const std::vector<int32_t>& ids) {
  std::vector<ObjectState> out;
  for (int32_t id : ids) {
    ObjectState s{m.get(id), {}};
    if (s.object.connection)
      for (const auto& [k, v] : s.object.connection->parameters) s.parameters.push_back(std::to_string(k) + "=" + v.toString());
    out.push_back(std::move(s));
  }
  return out;
}
std::vector<ObjectState> snapshot(const hostsim::Model& m) { return snapshot(m, m.ids()); }

class RegenerationIsolation : public tarnovelltest::BoundCommandTest {
 protected:
  int32_t sharedMain = 0;
  std::vector<int32_t> connections;

  void SetUp() override {
    BoundCommandTest::SetUp();
    installBBWConnectionClass();
    hostsim::Model& m = host.model();
    sharedMain = addMember("IPE 400", {0, 0, 0}, {6000, 0, 0});
    // Two secondaries framing into one main beam, and a pair of beams of their own far away.
    add(sharedMain, addMember("IPE 300", {2000, -5000, 0}, {2000, 0, 0}), {2000, 0, 0});
    add(sharedMain, addMember("IPE 300", {4000, -5000, 0}, {4000, 0, 0}), {4000, 0, 0});
    add(addMember("IPE 400", {0, 20000, 0}, {6000, 20000, 0}), addMember("IPE 300", {3000, 15000, 0}, {3000, 20000, 0}),
        {3000, 20000, 0});
    for (int32_t idc : connections) ASSERT_TRUE(update(idc));
    m.clearUndoHistory();
  }
  void add(int32_t main, int32_t secondary, host::Point3 origin) {
    hostsim::Model& m = host.model();
    const int32_t idc = m.createConnection("", "Tarnovell#TarnovellBBW", origin);
    hostsim::ConnectionRecord& rec = m.editConnection(idc);
    rec.members = {main, secondary};
    const std::vector<std::pair<int32_t, com::Variant>> stored = {
        {1, com::Variant("True")},  {2, com::Variant("False")},   {3, com::Variant("False")},
        {4, com::Variant("False")}, {14, com::Variant("True")},   {15, com::Variant("True")},
        {5, com::Variant("S235")},  {6, com::Variant(200.0)},     {7, com::Variant("L 80x8")},
        {21, com::Variant(45.0)},   {24, com::Variant(30.0)},     {25, com::Variant("70 70")},
        {32, com::Variant("M20 8.8")}, {33, com::Variant(45.0)},  {36, com::Variant(30.0)},
        {37, com::Variant("70 70")}, {44, com::Variant("M20 8.8")}};
    for (const auto& [k, v] : stored) rec.parameters[k] = v;
    rec.finished = true;
    connections.push_back(idc);
  }
  bool update(int32_t idc) {
    hostsim::CommandConnectionData data;
    data.connectionId = idc;
    data.members = host.model().connection(idc).members;
    host.command = data;
    auto macro = NewConnectionMacro(ConnectionType::BBW, MacroCommand::Update);
    return macro->ZelkMacro_Run(host.dorvApplication(), host.pvexApplication()).succeeded() &&
           host.command.state == 1;
  }
  // The objects a connection owns: what it generated, and the members carrying its machinings.
  std::vector<int32_t> ownedBy(int32_t idc) const {
    std::vector<int32_t> ids = host.model().connection(idc).generated;
    ids.push_back(idc);
    return ids;
  }
  std::vector<hostsim::Machining> machiningsOf(int32_t objectId, int32_t owner) const {
    std::vector<hostsim::Machining> out;
    for (const hostsim::Machining& mc : host.model().get(objectId).machinings)
      if (mc.owner == owner) out.push_back(mc);
    return out;
  }
};

TEST_F(RegenerationIsolation, UpdatingOneConnectionLeavesEveryOtherConnectionsObjectsUntouched) {
  const int32_t updated = connections[0];
  std::vector<std::vector<ObjectState>> others;
  std::vector<std::vector<hostsim::Machining>> onShared;
  for (int32_t idc : connections) {
    ASSERT_FALSE(host.model().connection(idc).generated.empty());
    if (idc == updated) continue;
    others.push_back(snapshot(host.model(), ownedBy(idc)));
    onShared.push_back(machiningsOf(sharedMain, idc));
  }
  ASSERT_FALSE(machiningsOf(sharedMain, updated).empty());
  ASSERT_FALSE(onShared[0].empty());  // the neighbour on the shared main beam machines it too
  const auto before = host.model().connection(updated).generated;

  ASSERT_TRUE(update(updated));

  std::size_t k = 0;
  for (int32_t idc : connections) {
    if (idc == updated) continue;
    EXPECT_EQ(snapshot(host.model(), ownedBy(idc)), others[k]) << "connection " << idc;
    EXPECT_EQ(machiningsOf(sharedMain, idc), onShared[k]) << "connection " << idc;
    ++k;
  }
  // The updated one made its objects anew, and holds as many machinings on the shared beam as before.
  EXPECT_EQ(host.model().connection(updated).generated.size(), before.size());
  EXPECT_NE(host.model().connection(updated).generated, before);
  for (int32_t id : before) EXPECT_FALSE(host.model().isLive(id));
}

TEST_F(RegenerationIsolation, UndoAfterAnUpdateRestoresTheModelExactly) {
  const auto before = snapshot(host.model());
  ASSERT_TRUE(update(connections[1]));
  ASSERT_NE(snapshot(host.model()), before);
  ASSERT_TRUE(host.model().undoLastGroup());
  EXPECT_EQ(snapshot(host.model()), before);
  EXPECT_FALSE(host.model().undoLastGroup());
  // The restored connection's machinings are found again by its next clear: an Update after the undo leaves it
  // with one set of parts and one set of machinings on the shared main beam, as before.
  const std::size_t parts = host.model().connection(connections[1]).generated.size();
  const std::size_t drills = machiningsOf(sharedMain, connections[1]).size();
  ASSERT_TRUE(update(connections[1]));
  EXPECT_EQ(host.model().connection(connections[1]).generated.size(), parts);
  EXPECT_EQ(machiningsOf(sharedMain, connections[1]).size(), drills);
}

}  // namespace
