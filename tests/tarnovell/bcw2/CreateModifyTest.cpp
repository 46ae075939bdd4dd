// Create and Modify: the three picks and their refusals, Escape in both modes, a dialog that does not open, the
// pick-first connection of a Modify, and one undo group per command.
#include <array>
#include <string>
#include <vector>

#include "BCW2Fixture.h"
#include "common/CommandSupport.h"
#include "common/CommandUndo.h"
#include "host/ZeLMStructureService.h"
#include "hostsim/BuiltUpMembers.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2Drivers.h"
#include "tarnovell/commands/ConnectionTypeTable.h"
#include "tests/support/ModelFixtures.h"

namespace bcw2test {
namespace {

class CreateModify : public BCW2Test {
 protected:
  // What the dialog saw when it was started, and what it answers.
  struct Start {
    int32_t connection, column, first, second;
  };
  std::vector<Start> starts;
  bool answer = true;

  void SetUp() override {
    BCW2Test::SetUp();
    installBCW2ConnectionClass();
    ConnectionTypeRow row = *ConnectionTypeTable::find(ConnectionType::BCW2);
    row.initForm = [this] {
      const BCW2RoleSet& r = gBCW2Roles.current;
      starts.push_back({r.ConnectionId, r.ColumnId, r.FirstBeamId, r.SecondBeamId});
      return com::Variant(answer);
    };
    ConnectionTypeTable::set(ConnectionType::BCW2, row);
  }
  void TearDown() override {
    ConnectionTypeTable::remove(ConnectionType::BCW2);
    BCW2Test::TearDown();
  }
  void picks(const std::vector<int32_t>& answers) {
    for (int32_t a : answers) host.queuePick(a);
  }
};

TEST_F(CreateModify, PicksAreCheckedAndAskedAgainUntilThreeMembersAreAccepted) {
  const int32_t angle = addMember("L 90x9", {0, 0, 0}, {1000, 0, 0});
  const int32_t record = gMacroEnv->NewStructureService()->CreateConnection("X", "Tarnovell#X", {0, 0, 0});
  const int32_t curved = addCurvedMember("IPE 300", {0, -5000, 3000}, {0, -10, 3000}, 0.2);
  gBCW2Roles.current.ConnectionId = 77;  // the last connection a command worked on
  // Nothing picked, a record, a wrong section code, then the column; the column again and a curved beam as first
  // beam; then the beams, the first beam again as second beam.
  picks({0, record, angle, column, column, curved, beam1, beam1, column, beam2});
  createBCW2();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].connection, 0);  // a new connection binds no stored one's bolt groups
  EXPECT_EQ(starts[0].column, column);
  EXPECT_EQ(starts[0].first, beam1);
  EXPECT_EQ(starts[0].second, beam2);
  EXPECT_EQ(refusals(), 6);
  EXPECT_EQ(host.pendingPicks(), 0u);
  EXPECT_EQ(host.model().undoDepth(), 0);
}

TEST_F(CreateModify, APlateOfAColumnBuiltFromPlatesIsAColumnButNoBeam) {
  const hostsim::BuiltUpRecord c = testsupport::weldedColumnRecord();
  const int32_t welded = hostsim::createBuiltUpMember(host.model(), c);
  hostsim::BuiltUpRecord b = c;
  b.beam = true;
  b.start = {0, 5.5, 3000};
  b.end = {0, 5000, 3000};
  b.b = 150;
  const int32_t weldedBeam = hostsim::createBuiltUpMember(host.model(), b);
  const auto& columnPlates = host.model().connection(welded).generated;
  const int32_t beamWeb = host.model().connection(weldedBeam).generated[2];
  // The column by its web; its flange as first beam is refused; the second beam by the web of a beam of plates.
  picks({columnPlates[2], columnPlates[0], beam1, beamWeb});
  createBCW2();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].column, columnPlates[2]);
  EXPECT_EQ(starts[0].first, beam1);
  EXPECT_EQ(starts[0].second, beamWeb);
  EXPECT_EQ(refusals(), 1);
}

TEST_F(CreateModify, EscapeAtAnyPromptOpensNothingAndClosesTheCommandsGroupOnce) {
  for (int at = 0; at < 3; ++at) {
    for (int16_t mode : {int16_t{0}, int16_t{-1}}) {
      SCOPED_TRACE(std::to_string(at) + " " + std::to_string(mode));
      starts.clear();
      gAMacroMode = mode;
      const std::array<int32_t, 3> members{column, beam1, beam2};
      std::vector<int32_t> answers(members.begin(), members.begin() + at);
      answers.push_back(-1);
      picks(answers);
      bind();
      common::StartCommand();
      createBCW2();
      EXPECT_TRUE(starts.empty());
      EXPECT_EQ(host.model().undoDepth(), 0);
      EXPECT_EQ(gAMacroMode, 0);
      if (mode) { EXPECT_EQ(gBCW2PickCancelled, -1); }
    }
  }
}

TEST_F(CreateModify, ADialogThatDoesNotOpenEndsTheCommand) {
  answer = false;
  gAMacroMode = -1;
  picks({column, beam1, beam2});
  const int32_t ended = host.endCommandCount;
  createBCW2();
  EXPECT_EQ(starts.size(), 1u);
  EXPECT_EQ(host.endCommandCount, ended + 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
}

TEST_F(CreateModify, ModifyOpensTheDialogOnlyOnASelectedConnectionOfTheType) {
  auto s = gMacroEnv->NewStructureService();
  const int32_t idc = s->CreateConnection("TarnovellBCW2", kBCW2TypeKey, {0, 0, 3000});
  for (int32_t m : {column, beam1, beam2}) s->AttachMember(idc, m);
  const int32_t other = s->CreateConnection("TarnovellBCW", "Tarnovell#TarnovellBCW", {0, 0, 0});
  const std::vector<std::vector<int32_t>> refused = {{}, {beam1}, {other}};
  for (const auto& selection : refused) {
    host.selection = selection;
    bind();
    common::StartCommand();
    modifyBCW2();
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(host.model().undoDepth(), 0);
  }
  host.selection = {idc};
  bind();
  common::StartCommand();
  modifyBCW2();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].connection, idc);
  EXPECT_EQ(starts[0].column, column);
  EXPECT_EQ(starts[0].first, beam1);
  EXPECT_EQ(starts[0].second, beam2);
  EXPECT_EQ(gEditExisting, -1);
  EXPECT_EQ(host.model().undoDepth(), 0);
}

}  // namespace
}  // namespace bcw2test
