// Create and Modify through the accessor, with a fake dialog in the type's row: Escape at each prompt, repeated
// picks, unaccepted sections and curved members, refusals, one undo group per command.
#include "BBW2Fixture.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "common/CommandUndo.h"
#include "host/ZelkAMacro.h"
#include "hostsim/Host.h"
#include "tarnovell/commands/ConnectionTypeTable.h"
#include "tarnovell/commands/Start.h"
#include "tests/tarnovell/support/AccessorDriversTest.h"

namespace bbw2test {

using hostsim::ObjectType;

// Drives Create and Modify of this connection through the macro classes and checks what each
// command leaves behind. A test queues the picks or sets the selection, runs the command, then
// reads the dialogs recorded in opened, the prompts, the printed text and the host's counters.
// Create tests feed one pick per prompt, so the order of the queue is the order of the answers.
// Modify tests generate a connection first, because the command starts from a stored one. The last
// two tests start the asynchronous form, whose end may come after Run has returned.
class BBW2StartTest : public tarnovelltest::AccessorDriversTest<BBW2Test, clConAngBBW2_Accessor, ConnectionType::BBW2,
                                                                &installBBW2ConnectionClass> {
 protected:
  // Looks at the fixture's three beams only; a test that adds a member of its own has to check
  // that one separately.
  bool anyHighlighted() const {
    for (int32_t id : {mainBeam, first, second})
      if (object(id).highlighted) return true;
    return false;
  }
};

// The parameter is the number of good picks made before Escape.
class BBW2EscapeTest : public BBW2StartTest, public ::testing::WithParamInterface<int> {};

TEST_P(BBW2EscapeTest, EscapeEndsTheCommandWithNothingHighlightedAndNoGroupOpen) {
  const int32_t picks[3] = {mainBeam, first, second};
  for (int k = 0; k < GetParam(); ++k) host.queuePick(picks[k]);
  // A queued -1 plays Escape, as opposed to 0, which is a pick to be asked for again.
  host.queuePick(-1);
  const int32_t ended = host.endCommandCount;
  // Set to a nonzero value first, so that the 0 expected at the end shows that the command cleared
  // it.
  gMultiCopyActive = -1;
  run(MacroCommand::Create);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(anyHighlighted());
  EXPECT_EQ(host.endCommandCount, ended + 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(gMultiCopyActive, 0);
}

// With 0 Escape answers the main beam prompt, with 1 the first slave prompt, with 2 the second.
INSTANTIATE_TEST_SUITE_P(AtEachPrompt, BBW2EscapeTest, ::testing::Values(0, 1, 2));

TEST_F(BBW2StartTest, RepeatedPicksAskAgainAndThreeGoodPicksOpenTheDialogOnce) {
  // The first pick answers the main beam prompt. The first slave prompt gets mainBeam again and
  // then first, so it shows twice. The second slave prompt gets mainBeam, first, 0 and then
  // second, so it shows four times.
  for (int32_t id : {mainBeam, mainBeam, first, mainBeam, first, 0, second}) host.queuePick(id);
  ASSERT_TRUE(run(MacroCommand::Create).succeeded());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]->MasterID, mainBeam);
  EXPECT_EQ(opened[0]->FirstSlaveID, first);
  EXPECT_EQ(opened[0]->SecondSlaveID, second);
  EXPECT_EQ(opened[0]->SodirectSlaveY, -1);
  EXPECT_EQ(occurrences(prompts(), "Select Main beam:"), 1);
  EXPECT_EQ(occurrences(prompts(), "Select first slave beam"), 2);
  EXPECT_EQ(occurrences(prompts(), "Select second slave beam"), 4);
  // A member already picked is asked for again without the criteria message, unlike a member whose
  // section is not accepted.
  EXPECT_EQ(printed().find("Selected profiles"), std::string::npos);
  EXPECT_FALSE(anyHighlighted());
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(gPicking, 0);
}

// The first slave prompt shows three times, for the angle, the bent member and the good beam, but
// the message is printed once, for the angle alone.
TEST_F(BBW2StartTest, UnacceptedSectionIsReportedAndCurvedMemberSilentlyAskedAgain) {
  const int32_t angle = addMember("L 90x9", {3000, -2000, 500}, {3000, -4.3, 500});
  const int32_t bent = addCurvedMember("IPE 300", {3000, -5000, 0}, {3000, -4.3, 0}, 0.2);
  for (int32_t id : {mainBeam, angle, bent, first, second}) host.queuePick(id);
  run(MacroCommand::Create);
  EXPECT_EQ(occurrences(printed(), "Selected profiles does not meet criteria of this type of connection."), 1);
  EXPECT_EQ(occurrences(prompts(), "Select first slave beam"), 3);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]->FirstSlaveID, first);
}

TEST_F(BBW2StartTest, MembersThatDoNotQualifyAreRefusedWithoutADialog) {
  // The section is accepted at the prompt; what fails is the position, since this beam stops at y
  // = -900 where the other members of these tests reach y = -4.3. That is found only when the
  // picks are judged together, so the command ends instead of asking again.
  const int32_t far = addMember("IPE 300", {3000, -5000, 0}, {3000, -900, 0});
  for (int32_t id : {mainBeam, far, second}) host.queuePick(id);
  const int32_t ended = host.endCommandCount;
  run(MacroCommand::Create);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(occurrences(printed(), "Selected profiles does not meet criteria of this type of connection."), 1);
  EXPECT_EQ(host.endCommandCount, ended + 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_FALSE(anyHighlighted());
}

// Sections of these codes are not taken as a member of this connection: reported, and asked for again.
class BBW2RefusedCodeTest : public BBW2StartTest, public ::testing::WithParamInterface<int> {};

TEST_P(BBW2RefusedCodeTest, PickIsReportedAndAskedAgain) {
  addSection("CODE " + std::to_string(GetParam()), GetParam());
  // The member lies where an accepted first slave would, so the section's code is the only ground
  // for refusing it.
  hostsim::MemberRecord m;
  m.section = "CODE " + std::to_string(GetParam());
  m.start = {3000, -5000, 0};
  m.end = {3000, -4.3, 0};
  const int32_t refused = host.model().createMember(m);
  for (int32_t id : {mainBeam, refused, first, second}) host.queuePick(id);
  ASSERT_TRUE(run(MacroCommand::Create).succeeded());
  EXPECT_EQ(occurrences(printed(), "Selected profiles does not meet criteria of this type of connection."), 1);
  EXPECT_EQ(occurrences(prompts(), "Select first slave beam"), 2);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]->FirstSlaveID, first);
  // The refused member is not among the beams anyHighlighted looks at, hence its own check.
  EXPECT_FALSE(object(refused).highlighted);
}

INSTANTIATE_TEST_SUITE_P(Codes, BBW2RefusedCodeTest, ::testing::Values(30, 45, 46));

TEST_F(BBW2StartTest, HostErrorWhileQualifyingIsARefusal) {
  for (int32_t id : {mainBeam, first, second}) host.queuePick(id);
  // Makes one intersection call of the host fail. The counter back at 0 below shows that the
  // command did reach that call, so the refusal comes from the error and not from an earlier exit.
  host.failNextIntersections = 1;
  const int32_t ended = host.endCommandCount;
  run(MacroCommand::Create);
  EXPECT_EQ(host.failNextIntersections, 0);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(occurrences(printed(), "Selected profiles does not meet criteria of this type of connection."), 1);
  EXPECT_EQ(host.endCommandCount, ended + 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_FALSE(anyHighlighted());
}

// No picks are queued: Modify takes the connection from the selection and the member ids from what
// Generate stored.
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

// A selected object that is no connection ends the command without a word, while a connection
// whose members have moved apart gets the criteria message.
TEST_F(BBW2StartTest, ModifyOfAMemberPrintsNothingAndOfMembersThatNoLongerQualifyReportsThem) {
  host.selection = {first};
  run(MacroCommand::Modify);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(printed(), "");

  bind();  // the command released the host objects
  auto c = connection(mainBeam, first, second);
  c->Generate();
  // The beam is shortened after Generate, so the stored connection is intact and only the fresh
  // check of its members can fail.
  host.model().edit(first).member->end = {3000, -900, 0};
  host.selection = {c->ConnectId};
  run(MacroCommand::Modify);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(occurrences(printed(), "Selected profiles does not meet criteria of this type of connection."), 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
}

TEST_F(BBW2StartTest, AsynchronousModifyLeavesTheGroupAndTheCommandToTheEndProcedure) {
  auto c = connection(mainBeam, first, second);
  c->Generate();
  host.selection = {c->ConnectId};
  // The cast reaches the Run overload that takes a cookie, which is the asynchronous start.
  auto m = std::dynamic_pointer_cast<host::ZelkAMacro>(NewConnectionMacro(ConnectionType::BBW2, MacroCommand::Modify));
  const int32_t ended = host.endCommandCount;
  m->Run(host.newCookie(m), host.dorvApplication(), host.pvexApplication());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(host.endCommandCount, ended);  // the dialog is open: the command goes on
  EXPECT_TRUE(common::CommandUndo::IsOpen());
  // Clears the flag as a closing dialog leaves it, then calls the end procedure by hand, because
  // the fake dialog has no Close button to do so.
  gDialogLoaded = 0;
  Start::EndConAngBBW2();
  EXPECT_EQ(host.endCommandCount, ended + 1);
  EXPECT_FALSE(common::CommandUndo::IsOpen());
  EXPECT_EQ(host.model().undoDepth(), 0);
}

// With no dialog there is nobody to call the end procedure later, so Run itself has to end the
// command and close the undo group.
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
