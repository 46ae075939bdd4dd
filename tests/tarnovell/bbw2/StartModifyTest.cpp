// Create and Modify through the accessor, with a fake dialog in the type's row: Escape at each prompt, repeated
// picks, unaccepted sections and curved members, refusals, one undo group per command.
#include "BBW2Fixture.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "common/CommandUndo.h"
#include "host/ZelkAMacro.h"
#include "hostsim/Host.h"
#include "tarnovell/commands/ConnectionTypeTable.h"
#include "tarnovell/commands/Start.h"

namespace bbw2test {

using hostsim::ObjectType;

class BBW2StartTest : public BBW2Test {
 protected:
  std::vector<std::shared_ptr<clConAngBBW2_Accessor>> opened;

  void SetUp() override {
    BBW2Test::SetUp();
    installBBW2ConnectionClass();
    ConnectionTypeRow row = *ConnectionTypeTable::find(ConnectionType::BBW2);
    row.initFormWithAccessor = [this](std::shared_ptr<com::Object> a) {
      opened.push_back(std::dynamic_pointer_cast<clConAngBBW2_Accessor>(a));
      gDialogLoaded = -1;  // as the dialog's load marks it
    };
    ConnectionTypeTable::set(ConnectionType::BBW2, row);
  }
  void TearDown() override {
    ConnectionTypeTable::remove(ConnectionType::BBW2);
    BBW2Test::TearDown();
  }
  com::HResult run(MacroCommand c) {
    return NewConnectionMacro(ConnectionType::BBW2, c)->Run(host.dorvApplication(), host.pvexApplication());
  }
  bool anyHighlighted() const {
    for (int32_t id : {mainBeam, first, second})
      if (object(id).highlighted) return true;
    return false;
  }
  int count(const std::string& text, const std::string& what) const {
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
    return n;
  }
};

class BBW2EscapeTest : public BBW2StartTest, public ::testing::WithParamInterface<int> {};

TEST_P(BBW2EscapeTest, EscapeEndsTheCommandWithNothingHighlightedAndNoGroupOpen) {
  const int32_t picks[3] = {mainBeam, first, second};
  for (int k = 0; k < GetParam(); ++k) host.queuePick(picks[k]);
  host.queuePick(-1);
  const int32_t ended = host.endCommandCount;
  gMultiCopyActive = -1;
  run(MacroCommand::Create);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(anyHighlighted());
  EXPECT_EQ(host.endCommandCount, ended + 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(gMultiCopyActive, 0);
}

INSTANTIATE_TEST_SUITE_P(AtEachPrompt, BBW2EscapeTest, ::testing::Values(0, 1, 2));

TEST_F(BBW2StartTest, RepeatedPicksAskAgainAndThreeGoodPicksOpenTheDialogOnce) {
  for (int32_t id : {mainBeam, mainBeam, first, mainBeam, first, 0, second}) host.queuePick(id);
  ASSERT_TRUE(run(MacroCommand::Create).succeeded());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]->MasterID, mainBeam);
  EXPECT_EQ(opened[0]->FirstSlaveID, first);
  EXPECT_EQ(opened[0]->SecondSlaveID, second);
  EXPECT_EQ(opened[0]->SodirectSlaveY, -1);
  EXPECT_EQ(count(prompts(), "Select Main beam:"), 1);
  EXPECT_EQ(count(prompts(), "Select first slave beam"), 2);
  EXPECT_EQ(count(prompts(), "Select second slave beam"), 4);
  EXPECT_EQ(printed().find("Selected profiles"), std::string::npos);
  EXPECT_FALSE(anyHighlighted());
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(gPicking, 0);
}

TEST_F(BBW2StartTest, UnacceptedSectionIsReportedAndCurvedMemberSilentlyAskedAgain) {
  const int32_t angle = addMember("L 90x9", {3000, -2000, 500}, {3000, -4.3, 500});
  hostsim::MemberRecord curved;
  curved.section = "IPE 300";
  curved.start = {3000, -5000, 0};
  curved.end = {3000, -4.3, 0};
  curved.bulge = 0.2;
  const int32_t bent = host.model().createMember(curved);
  for (int32_t id : {mainBeam, angle, bent, first, second}) host.queuePick(id);
  run(MacroCommand::Create);
  EXPECT_EQ(count(printed(), "Selected profiles does not meet criteria of this type of connection."), 1);
  EXPECT_EQ(count(prompts(), "Select first slave beam"), 3);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]->FirstSlaveID, first);
}

TEST_F(BBW2StartTest, MembersThatDoNotQualifyAreRefusedWithoutADialog) {
  const int32_t far = addMember("IPE 300", {3000, -5000, 0}, {3000, -900, 0});
  for (int32_t id : {mainBeam, far, second}) host.queuePick(id);
  const int32_t ended = host.endCommandCount;
  run(MacroCommand::Create);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(count(printed(), "Selected profiles does not meet criteria of this type of connection."), 1);
  EXPECT_EQ(host.endCommandCount, ended + 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_FALSE(anyHighlighted());
}

// Sections of these codes are not taken as a member of this connection: reported, and asked for again.
class BBW2RefusedCodeTest : public BBW2StartTest, public ::testing::WithParamInterface<int> {};

TEST_P(BBW2RefusedCodeTest, PickIsReportedAndAskedAgain) {
  addSection("CODE " + std::to_string(GetParam()), GetParam());
  hostsim::MemberRecord m;
  m.section = "CODE " + std::to_string(GetParam());
  m.start = {3000, -5000, 0};
  m.end = {3000, -4.3, 0};
  const int32_t refused = host.model().createMember(m);
  for (int32_t id : {mainBeam, refused, first, second}) host.queuePick(id);
  ASSERT_TRUE(run(MacroCommand::Create).succeeded());
  EXPECT_EQ(count(printed(), "Selected profiles does not meet criteria of this type of connection."), 1);
  EXPECT_EQ(count(prompts(), "Select first slave beam"), 2);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]->FirstSlaveID, first);
  EXPECT_FALSE(object(refused).highlighted);
}

INSTANTIATE_TEST_SUITE_P(Codes, BBW2RefusedCodeTest, ::testing::Values(30, 45, 46));

TEST_F(BBW2StartTest, HostErrorWhileQualifyingIsARefusal) {
  for (int32_t id : {mainBeam, first, second}) host.queuePick(id);
  host.failNextIntersections = 1;
  const int32_t ended = host.endCommandCount;
  run(MacroCommand::Create);
  EXPECT_EQ(host.failNextIntersections, 0);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(count(printed(), "Selected profiles does not meet criteria of this type of connection."), 1);
  EXPECT_EQ(host.endCommandCount, ended + 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_FALSE(anyHighlighted());
}

TEST_F(BBW2StartTest, ModifyOpensTheDialogOnTheStoredConnectionsMembers) {
  auto c = connection(mainBeam, first, second);
  c->Generate();
  host.selection = {c->ConnectId};
  ASSERT_TRUE(run(MacroCommand::Modify).succeeded());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]->ConnectId, c->ConnectId);
  EXPECT_EQ(opened[0]->MasterID, mainBeam);
  EXPECT_EQ(opened[0]->SecondSlaveID, second);
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(gEditExisting, 0);
}

TEST_F(BBW2StartTest, ModifyOfAMemberPrintsNothingAndOfMembersThatNoLongerQualifyReportsThem) {
  host.selection = {first};
  run(MacroCommand::Modify);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(printed(), "");

  bind();  // the command released the host objects
  auto c = connection(mainBeam, first, second);
  c->Generate();
  host.model().edit(first).member->end = {3000, -900, 0};
  host.selection = {c->ConnectId};
  run(MacroCommand::Modify);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(count(printed(), "Selected profiles does not meet criteria of this type of connection."), 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
}

TEST_F(BBW2StartTest, AsynchronousModifyLeavesTheGroupAndTheCommandToTheEndProcedure) {
  auto c = connection(mainBeam, first, second);
  c->Generate();
  host.selection = {c->ConnectId};
  auto m = std::dynamic_pointer_cast<host::ZelkAMacro>(NewConnectionMacro(ConnectionType::BBW2, MacroCommand::Modify));
  const int32_t ended = host.endCommandCount;
  m->Run(host.newCookie(m), host.dorvApplication(), host.pvexApplication());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(host.endCommandCount, ended);  // the dialog is open: the command goes on
  EXPECT_TRUE(common::CommandUndo::IsOpen());
  gDialogLoaded = 0;
  Start::EndConAngBBW2();
  EXPECT_EQ(host.endCommandCount, ended + 1);
  EXPECT_FALSE(common::CommandUndo::IsOpen());
  EXPECT_EQ(host.model().undoDepth(), 0);
}

TEST_F(BBW2StartTest, AsynchronousModifyWithNoDialogEndsAtOnce) {
  host.selection = {first};
  auto m = std::dynamic_pointer_cast<host::ZelkAMacro>(NewConnectionMacro(ConnectionType::BBW2, MacroCommand::Modify));
  const int32_t ended = host.endCommandCount;
  m->Run(host.newCookie(m), host.dorvApplication(), host.pvexApplication());
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(host.endCommandCount, ended + 1);
  EXPECT_FALSE(common::CommandUndo::IsOpen());
}

}  // namespace bbw2test
