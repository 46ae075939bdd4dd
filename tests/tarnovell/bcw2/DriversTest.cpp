// The dialog-less drivers: Update and Generate of a stored connection, a connection whose members do not qualify,
// a copy onto other members, the role finder and the release of the role sets.
#include <array>
#include <vector>

#include "BCW2Fixture.h"
#include "common/CommandUndo.h"
#include "hostsim/BuiltUpMembers.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2Drivers.h"
#include "tarnovell/commands/ConnectionTypeTable.h"
#include "tarnovell/commands/Start.h"
#include "tests/support/ModelFixtures.h"

namespace bcw2test {
namespace {

// Fixture for commands run without a dialog. Most tests first store a connection, change its
// record or the host's command fields, then let Start::RunDriver or the role finder work from the
// record id alone. The global gBCW2Roles carries the bound members between those steps, so what
// one step leaves there is visible to the next.
class Drivers : public BCW2Test {
 protected:
  void SetUp() override {
    BCW2Test::SetUp();
    installBCW2ConnectionClass();
  }
  void TearDown() override {
    // The table is reached through static calls, so the row is taken out here rather than left for
    // the next test in the process.
    ConnectionTypeTable::remove(ConnectionType::BCW2);
    BCW2Test::TearDown();
  }
  // A connection stored by a first generation, its record finished.
  int32_t stored() {
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and cannot be
    // used in a function returning int32_t.
    auto c = connection();
    c->initWithOutForm();
    EXPECT_TRUE(c->PreGenerate());
    EXPECT_TRUE(c->Generate());
    // Generate has just given the record its id; the role set must carry the same id before onGen
    // runs on it.
    gBCW2Roles.current.ConnectionId = c->IdConnection;
    c->onGen();
    return c->IdConnection;
  }
};

TEST_F(Drivers, TheRoleFinderReadsTheMembersInRoleOrder) {
  const int32_t id = stored();
  // stored() leaves the role set filled, so it is emptied to make sure the values below come from
  // the finder.
  gBCW2Roles = BCW2Roles{};
  findBCW2Members(id);
  EXPECT_EQ(gBCW2Roles.current.ConnectionId, id);
  EXPECT_EQ(gBCW2Roles.current.ColumnId, column);
  EXPECT_EQ(gBCW2Roles.current.FirstBeamId, beam1);
  EXPECT_EQ(gBCW2Roles.current.SecondBeamId, beam2);
  ASSERT_TRUE(gBCW2Roles.current.SecondBeam);
  // A record with two members leaves the second beam unbound.
  host.model().editConnection(id).members.pop_back();
  // The roles are not reset before this second call, so it also shows that the finder overwrites
  // the earlier beam2 id with 0.
  findBCW2Members(id);
  EXPECT_EQ(gBCW2Roles.current.SecondBeamId, 0);
  EXPECT_FALSE(gBCW2Roles.current.SecondBeam);
}

TEST_F(Drivers, TheRoleFinderTakesTheMemberAListedPlateStandsFor) {
  const int32_t welded = hostsim::createBuiltUpMember(host.model(), testsupport::weldedColumnRecord());
  const int32_t web = host.model().connection(welded).generated[1];
  struct Case {
    const char* what;
    std::vector<int32_t> listed;
    std::array<int32_t, 3> roles;
  };
  // Members resolve before roles are dealt out: in the second case welded and its web both give
  // welded, which counts once, so beam1 still becomes the first beam. A role with no member left
  // is 0.
  const Case cases[] = {
      {"a plate listed as the column", {web, beam1, beam2}, {welded, beam1, beam2}},
      {"the column listed twice", {welded, web, beam1, beam2}, {welded, beam1, beam2}},
      {"one beam", {welded, beam1}, {welded, beam1, 0}},
  };
  const int32_t idc = host.model().createConnection("C", "Tarnovell#TarnovellBCW2", {0, 0, 0});
  for (const Case& k : cases) {
    host.model().editConnection(idc).members = k.listed;
    EXPECT_EQ(bcw2MemberRoles(idc), k.roles) << k.what;
  }
  // The record still holds the last case's list, welded and beam1.
  findBCW2Members(idc);
  EXPECT_EQ(gBCW2Roles.current.ColumnId, welded);
}

TEST_F(Drivers, UpdateRegeneratesTheStoredConnectionAndAnswersTheHost) {
  const int32_t id = stored();
  // Reset so that a finished record afterwards can only be the work of this Update.
  host.model().editConnection(id).finished = false;
  host.command.connectionId = id;
  Start::RunDriver(ConnectionType::BCW2, MacroCommand::Update);
  EXPECT_EQ(host.command.state, 1);
  EXPECT_EQ(host.command.resultConnectionId, id);
  EXPECT_TRUE(host.model().connection(id).finished);
  EXPECT_EQ(host.model().connection(id).parameters.size(), 159u);
  EXPECT_EQ(gUpdateMode, 0);
  EXPECT_FALSE(common::CommandUndo::IsOpen());
  // The command's member objects are released; the connection id stays for the next command.
  EXPECT_FALSE(gBCW2Roles.current.Column);
  EXPECT_EQ(gBCW2Roles.current.ConnectionId, id);
}

TEST_F(Drivers, MembersThatDoNotQualifyBuildNothingAndTellTheHostNothing) {
  const int32_t id = stored();
  host.model().editConnection(id).finished = false;
  // Beam 2 moved to beam 1's side of the web.
  host.model().editConnection(id).members[2] = addMember("IPE 300", {0, -5000, 2000}, {0, -10, 2000});
  host.command.connectionId = id;
  // Drops earlier messages, so the single refusal counted below belongs to this run.
  host.clearTranscript();
  Start::RunDriver(ConnectionType::BCW2, MacroCommand::Update);
  EXPECT_EQ(host.command.state, 0);
  EXPECT_FALSE(host.model().connection(id).finished);
  EXPECT_EQ(refusals(), 1);
}

TEST_F(Drivers, CopyBuildsTheCopysRecordOnTheOtherMembersWithTheSourcesParameters) {
  const int32_t id = stored();
  // Written straight into the source record after its generation, so 95 in the copy shows that the
  // parameters were read from that record.
  host.model().editConnection(id).parameters[16] = com::Variant(95.0);
  const int32_t column2 = addMember("HEB 300", {8000, 0, 0}, {8000, 0, 4000});
  const int32_t b3 = addMember("IPE 300", {8000, -5000, 3000}, {8000, -10, 3000});
  const int32_t b4 = addMember("IPE 300", {8000, 10, 3000}, {8000, 5000, 3000});
  // The copy's record exists before the command runs but has no members yet; the driver fills them
  // from command.members.
  const int32_t copyId = host.model().createConnection("TarnovellBCW2", "Tarnovell#TarnovellBCW2", {8000, 0, 3000});
  host.command.connectionId = id;
  host.command.members = {column2, b3, b4};
  host.command.copyId = copyId;
  Start::RunDriver(ConnectionType::BCW2, MacroCommand::Copy);
  EXPECT_EQ(host.command.state, 1);
  const auto& rec = host.model().connection(copyId);
  EXPECT_TRUE(rec.finished);
  EXPECT_EQ(rec.members, (std::vector<int32_t>{column2, b3, b4}));
  EXPECT_EQ(rec.parameters.at(16).toDouble(), 95);
}

TEST_F(Drivers, TheEndOfACommandReleasesBothRoleSets) {
  stored();
  // Fills the source set as well, since a release checked on an empty set would prove nothing.
  gBCW2Roles.source = gBCW2Roles.current;
  ConnectionTypeTable::row(ConnectionType::BCW2).releaseCommandState();
  EXPECT_FALSE(gBCW2Roles.current.Column);
  EXPECT_FALSE(gBCW2Roles.source.FirstBeam);
}

}  // namespace
}  // namespace bcw2test
