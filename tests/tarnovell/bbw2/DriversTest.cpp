// The dialog-less drivers through their macro classes on the host's command connection: Update, Generate, Copy and
// MCopy on qualified members, their refusals and failures.
#include "BBW2Fixture.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/ConnectionTypeTable.h"

namespace bbw2test {

using hostsim::ObjectType;

class BBW2DriversTest : public BBW2Test {
 protected:
  int32_t stored = 0;
  int32_t main2 = 0, first2 = 0, second2 = 0;

  void SetUp() override {
    BBW2Test::SetUp();
    installBBW2ConnectionClass();
    // A stored bolted connection on the first triple.
    auto c = connection(mainBeam, first, second);
    c->Generate();
    c->onGen();
    stored = c->ConnectId;
    // A second triple, 3 m further along, without a connection.
    main2 = addMember("IPE 400", {0, 0, 3000}, {6000, 0, 3000});
    first2 = addMember("IPE 300", {3000, -5000, 3000}, {3000, -4.3, 3000});
    second2 = addMember("IPE 300", {3000, 4.3, 3000}, {3000, 5000, 3000});
    host.command = {};
  }
  void TearDown() override {
    ConnectionTypeTable::remove(ConnectionType::BBW2);
    BBW2Test::TearDown();
  }
  com::HResult run(MacroCommand c) {
    return NewConnectionMacro(ConnectionType::BBW2, c)->Run(host.dorvApplication(), host.pvexApplication());
  }
  std::vector<int32_t> records() const {
    std::vector<int32_t> out;
    for (int32_t id = 1; id < 10000; ++id)
      if (host.model().isLive(id) && object(id).type == ObjectType::Connection) out.push_back(id);
    return out;
  }
  // The first-left and the second-left cleat of a record lie on the same side of the secondary webs when both
  // secondary beams run the same way.
  void expectLeftCleatsOnOneSide(int32_t idc) const {
    const auto parts = generated(idc, ObjectType::ProfilePart);
    ASSERT_EQ(parts.size(), 4u);
    const double x0 = object(parts[0]).member->start[0] - 3000, x2 = object(parts[2]).member->start[0] - 3000;
    EXPECT_GT(x0 * x2, 0) << x0 << " " << x2;
  }
};

TEST_F(BBW2DriversTest, UpdateRegeneratesTheStoredConnectionAndReportsIt) {
  host.command.connectionId = stored;
  ASSERT_TRUE(run(MacroCommand::Update).succeeded());
  EXPECT_EQ(host.command.state, 1);
  EXPECT_EQ(host.command.resultConnectionId, stored);
  EXPECT_EQ(generated(stored, ObjectType::ProfilePart).size(), 4u);
  EXPECT_EQ(generated(stored, ObjectType::BoltGroup).size(), 4u);
  EXPECT_EQ(gUpdateMode, 0);  // holds for its own Update only
  EXPECT_EQ(host.model().undoDepth(), 0);
  expectLeftCleatsOnOneSide(stored);
}

TEST_F(BBW2DriversTest, FailedUpdateAndGenerateCloseTheirGroupEndTheCommandAndReport) {
  host.command.connectionId = first;  // a member, no connection: reading its members fails
  for (MacroCommand c : {MacroCommand::Update, MacroCommand::Generate}) {
    const int32_t ended = host.endCommandCount;
    run(c);
    EXPECT_EQ(host.endCommandCount, ended + 1);
    EXPECT_EQ(host.model().undoDepth(), 0);
    EXPECT_EQ(gUpdateMode, 0);
    EXPECT_EQ(host.command.state, 0);
  }
  EXPECT_EQ(records(), std::vector<int32_t>{stored});
}

TEST_F(BBW2DriversTest, GenerateHandsOverTheOrientationSoSecondSideCleatsKeepTheirFaces) {
  host.command.connectionId = stored;
  ASSERT_TRUE(run(MacroCommand::Generate).succeeded());
  expectLeftCleatsOnOneSide(stored);
  EXPECT_EQ(host.command.state, 0);  // the host is given no state
}

TEST_F(BBW2DriversTest, RefusedUpdateBuildsNothing) {
  // The stored connection's first secondary beam no longer touches: nothing is rebuilt, no state.
  host.model().edit(first).member->end = {3000, -800, 0};
  host.command.connectionId = stored;
  run(MacroCommand::Update);
  EXPECT_EQ(host.command.state, 0);
  EXPECT_EQ(host.model().undoDepth(), 0);
}

TEST_F(BBW2DriversTest, CopyQualifiesTheMembersAndBuildsAtTheirPointWithTheSourcesBolts) {
  host.command.connectionId = stored;
  host.command.members = {first2, second2, main2};
  ASSERT_TRUE(run(MacroCommand::Copy).succeeded());
  EXPECT_EQ(host.command.state, 1);
  const auto all = records();
  ASSERT_EQ(all.size(), 2u);
  const int32_t copy = all.back();
  EXPECT_EQ(host.model().connection(copy).members, (std::vector<int32_t>{main2, first2, second2}));
  EXPECT_NEAR(host.model().connection(copy).origin[2], 3000, 1e-6);
  const auto groups = generated(copy, ObjectType::BoltGroup);
  ASSERT_EQ(groups.size(), 4u);
  const auto source = generated(stored, ObjectType::BoltGroup);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(object(groups[i]).bolts->definition, object(source[i]).bolts->definition);
}

TEST_F(BBW2DriversTest, CopyOntoMembersThatDoNotQualifyBuildsNothing) {
  const int32_t far = addMember("IPE 300", {3000, -5000, 3000}, {3000, -900, 3000});
  host.command.connectionId = stored;
  host.command.members = {far, second2, main2};
  run(MacroCommand::Copy);
  EXPECT_EQ(host.command.state, 0);
  EXPECT_EQ(records(), std::vector<int32_t>{stored});
}

TEST_F(BBW2DriversTest, MultipleCopyBuildsANewRecordOnTheTargetAndClearsItsFlag) {
  host.command.copies = {hostsim::CopyTarget{stored, main2, first2, {second2}}};
  ASSERT_TRUE(run(MacroCommand::MCopy).succeeded());
  EXPECT_EQ(gMultiCopyActive, 0);
  const auto all = records();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(host.model().connection(all.back()).members, (std::vector<int32_t>{main2, first2, second2}));
  EXPECT_EQ(generated(all.back(), ObjectType::ProfilePart).size(), 4u);
  expectLeftCleatsOnOneSide(all.back());
  // The source is left as it was.
  EXPECT_EQ(generated(stored, ObjectType::ProfilePart).size(), 4u);
}

TEST_F(BBW2DriversTest, MultipleCopyOntoTwoMembersIsRefusedAndClearsItsFlag) {
  host.command.copies = {hostsim::CopyTarget{stored, main2, first2, {}}};
  run(MacroCommand::MCopy);
  EXPECT_EQ(gMultiCopyActive, 0);
  EXPECT_EQ(records(), std::vector<int32_t>{stored});
}

}  // namespace bbw2test
