// Update, Generate, Copy and MCopy on the host's command connection, with a test connection class.
#include <cmath>

#include "CommandTestFixture.h"

using namespace cmdtest;

namespace {

class DialoglessTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    // Update and Generate pick nothing and take their members from the connection, so both are
    // attached here. The order matters: the expected PreGenerate entry lists main first, then
    // secondary.
    auto s = host.newServiceFactory()->NewStructureService();
    s->AttachMember(connection, main);
    s->AttachMember(connection, secondary);
    host.command.connectionId = connection;
  }
  com::HResult run(MacroCommand c) { return runSync(ConnectionType::BBW, c); }
  // Searches from the back for the latest onGen entry and returns an empty string if there is
  // none, which the tests use to show that no regeneration took place.
  std::string lastGen() const {
    for (auto it = calls().rbegin(); it != calls().rend(); ++it)
      if (it->rfind("onGen", 0) == 0) return *it;
    return "";
  }
};

int32_t memberAtAngle(CommandTest& t, double degrees) {
  // Four times atan(1) is pi, so this turns degrees into radians. The member starts at the origin
  // and is 1000 long in the XY plane; 90 degrees, for example, ends it at about (0, 1000, 0).
  const double r = degrees * 4.0 * std::atan(1.0) / 180.0;
  return t.addMember("IPE 200", {0, 0, 0}, {1000 * std::cos(r), 1000 * std::sin(r), 0});
}

}  // namespace

TEST_F(DialoglessTest, UpdateRegeneratesTheStoredConnectionAndReportsItsId) {
  ASSERT_TRUE(run(MacroCommand::Update).succeeded());
  const std::string members = std::to_string(main) + "," + std::to_string(secondary);
  EXPECT_EQ(calls(), (std::vector<std::string>{"initWithOutForm", "PreGenerate " + members,
                                               "onGen idc=" + std::to_string(connection) + " update=-1 generate=0"}));
  EXPECT_EQ(host.command.state, 1);
  // The id expected here differs from the stored connection's own, so a driver that merely handed
  // its input id back to the host would fail.
  EXPECT_EQ(host.command.resultConnectionId, connection + 100);
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_EQ(gEditExisting, -1);
  EXPECT_EQ(gUpdateMode, 0);  // holds for its own command only
  EXPECT_FALSE(bound());
}

TEST_F(DialoglessTest, UpdateAndGenerateLeaveARejectedConnectionAlone) {
  // A nonzero result from the pre-check refuses the members. The driver must then stop before
  // onGen and report nothing, but still close its undo group and end the command, hence the count
  // of 2 after two passes.
  behaviour().preGenerate = 1;
  for (MacroCommand c : {MacroCommand::Update, MacroCommand::Generate}) {
    calls().clear();
    run(c);
    EXPECT_EQ(lastGen(), "");
    EXPECT_EQ(host.command.state, 0);
    EXPECT_EQ(host.model().undoDepth(), 0);
  }
  EXPECT_EQ(host.endCommandCount, 2);
}

TEST_F(DialoglessTest, GenerateSetsItsTypeFlagForItsOwnCommandOnly) {
  run(MacroCommand::Generate);
  EXPECT_EQ(lastGen(), "onGen idc=" + std::to_string(connection) + " update=0 generate=-1");
  EXPECT_EQ(host.command.state, 0);  // Generate reports nothing to the host
  EXPECT_EQ(host.command.resultConnectionId, 0);
  EXPECT_EQ(gGenerateModeBBW, 0);
  // A later Copy does not recalculate as if in Generate or Update mode.
  host.command.members = {main, secondary};
  host.command.referenceId = main;
  run(MacroCommand::Update);
  run(MacroCommand::Copy);
  EXPECT_EQ(gUpdateMode, 0);
  EXPECT_EQ(gGenerateModeBBW, 0);
}

// A failing regeneration is reported, undone by the registry (an unregistered failure cancels) and still ends the
// command with its undo group closed.
TEST_F(DialoglessTest, FailedRegenerationIsReportedAndEndsTheCommand) {
  for (MacroCommand c : {MacroCommand::Update, MacroCommand::Generate}) {
    SCOPED_TRACE(commandName(c));
    host.clearTranscript();
    host.events.clear();
    host.command.state = 0;
    // The half-built record is the next object created, so its id is expected to be one above this
    // value; that is how the check below finds it without the lambda handing it out.
    const int32_t before = host.model().lastId();
    behaviour().onGen = [this] {
      host.model().createConnection("C_PART", "half-built", {0, 0, 0});
      throw com::ComError(com::E_FAIL, "regeneration failed");
    };
    // Run reports success although the regeneration threw: the driver deals with the failure
    // itself, and the host learns of it from the printed text and from the state that stays 0.
    EXPECT_TRUE(run(c).succeeded());
    EXPECT_EQ(printed(), "\n\r***Error***\n\rThe connection was not built: regeneration failed\n\rCanceling connection");
    EXPECT_TRUE(hasEvent("SendCommand _u\n\r"));
    EXPECT_FALSE(host.model().isLive(before + 1));  // the half-built record is undone
    EXPECT_EQ(host.model().undoDepth(), 0);
    EXPECT_EQ(host.command.state, 0);
    EXPECT_FALSE(com::Err().pending());
  }
  EXPECT_EQ(host.endCommandCount, 2);
}

// The member meeting the reference at the smaller folded angle is the main member; a tie makes the second one main.
TEST_F(DialoglessTest, CopyChoosesTheMainMemberByTheFoldedAngle) {
  struct Case {
    double a0, a1;
    bool firstIsMain;
  };
  // Angles above 90 are folded to 180 minus the angle. 30 / 160 becomes 30 / 20, so the second is
  // main; 100 / 80 becomes 80 / 80, a tie that goes to the second; 90 / 100 becomes 90 / 80, again
  // the second. 20 / 90 stays as it is and 170 / 30 becomes 10 / 30, so the first is main in both.
  const Case cases[] = {{30, 160, false}, {100, 80, false}, {90, 100, false}, {20, 90, true}, {170, 30, true}};
  const int32_t ref = addMember("IPE 300", {0, 0, 0}, {1000, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a0) + " / " + std::to_string(c.a1));
    calls().clear();
    const int32_t m0 = memberAtAngle(*this, c.a0), m1 = memberAtAngle(*this, c.a1);
    host.command.members = {m0, m1};
    host.command.referenceId = ref;
    host.command.copyId = 77;
    // Reset in each pass, so that the 1 checked below was set by this Copy and not by the one
    // before.
    host.command.state = 0;
    run(MacroCommand::Copy);
    const int32_t master = c.firstIsMain ? m0 : m1, slave = c.firstIsMain ? m1 : m0;
    EXPECT_EQ(calls(), (std::vector<std::string>{"initWithOutForm",
                                                 "onCopy 77," + std::to_string(connection) + " master=" +
                                                     std::to_string(master) + " slave=" + std::to_string(slave)}));
    EXPECT_EQ(host.command.state, 1);
  }
  EXPECT_EQ(host.endCommandCount, 0);  // Copy leaves the end of the command to the host
  EXPECT_EQ(host.model().undoDepth(), 0);
}

TEST_F(DialoglessTest, CopyOntoMembersThatDoNotQualifyTellsTheHostNothing) {
  const int32_t ref = addMember("IPE 300", {0, 0, 0}, {1000, 0, 0});
  host.command.members = {main, secondary};
  host.command.referenceId = ref;
  host.command.copyId = 77;
  host.command.state = 0;
  behaviour().preGenerate = 1;
  run(MacroCommand::Copy);
  behaviour().preGenerate = 0;
  EXPECT_EQ(host.command.state, 0);
}

TEST_F(DialoglessTest, MCopyRegistersTheParametersBeforeTheHostCallsBack) {
  // The second copy swaps the two members, which makes the entries distinct: one copy handled
  // twice, or members taken from the wrong copy, would spoil the counts below.
  host.command.copies = {{connection, main, secondary}, {connection, secondary, main}};
  run(MacroCommand::MCopy);
  ASSERT_GE(calls().size(), 2u);
  EXPECT_EQ(calls()[0], "initWithOutForm");
  const std::string c = std::to_string(connection), m = std::to_string(main), s = std::to_string(secondary);
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "onMCopy " + c + "," + m + "," + s), 1);
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "onMCopy " + c + "," + s + "," + m), 1);
  // One end for the whole command, not one per copy, and unlike Copy, which ends nothing itself.
  EXPECT_EQ(host.endCommandCount, 1);
}
