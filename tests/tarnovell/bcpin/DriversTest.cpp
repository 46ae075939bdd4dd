// The six drivers through their macro classes, with a fake dialog in the type's row: the picks of Create, Modify
// from the pick-first selection, and the dialog-less commands on the host's command connection.
#include "BCPinFixture.h"
#include "common/CommandUndo.h"
#include "host/ZelkAMacro.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/ConnectionTypeTable.h"
#include "tarnovell/commands/Start.h"
#include "tests/tarnovell/support/AccessorDriversTest.h"

namespace bcpintest {

using hostsim::ObjectType;

class BCPinDriversTest : public tarnovelltest::AccessorDriversTest<BCPinTest, clTarnovellBCPin_Accessor,
                                                                   ConnectionType::BCPin, &installBCPinConnectionClass> {
 protected:
  // Ids come out in ascending order, so back() is the highest one; the multiple-copy test reads
  // its new record that way. The scan stops at 999, and a record with a higher id would not be
  // counted.
  std::vector<int32_t> records() const {
    std::vector<int32_t> out;
    for (int32_t id = 1; id < 1000; ++id)
      if (host.model().isLive(id) && object(id).type == ObjectType::Connection) out.push_back(id);
    return out;
  }
  // A member of a section of its own type code (I-shaped sizes, 300 high, 150 wide).
  int32_t memberOfCode(int code, host::Point3 a, host::Point3 b) {
    // The code is part of the section name, so each code gets a table entry of its own and members
    // of different codes can stand in one model.
    const std::string name = "CODE " + std::to_string(code);
    addSection(name, code, 300, 150, 7.1, 10.7, 15);
    return addMember(name, a, b);
  }
  // The host's Copy of a stored connection onto `members`, the column the reference, into a new record.
  com::HResult copyOnto(int32_t idc, std::vector<int32_t> members) {
    // The target record exists before the command runs. A refused copy therefore shows as a record
    // with nothing generated, not as an absent one.
    bind();
    host.command.connectionId = idc;
    host.command.members = std::move(members);
    host.command.referenceId = column;
    host.command.copyId = host.model().createConnection("C_TEST", kBCPinTypeKey, {0, 0, 0});
    return run(MacroCommand::Copy);
  }
  // A stored connection on the fixture's pair.
  int32_t stored() {
    // Builds the connection through the object itself, without a macro or a dialog. The last
    // bind() renews the module state, so the command under test starts as it would from the host,
    // not from what the generation left behind.
    auto k = connection(column, beam);
    k->Generate();
    host.model().editConnection(k->ConnectId).layoutVersion = 2;
    k->onGen();
    bind();
    return k->ConnectId;
  }
  // Matched against the PrintLine channel; the tests count its occurrences to tell a refusal with
  // a message from a silent new prompt.
  const char* criteria = "Selected profiles does not meet criteria of this type of connection.";
};

TEST_F(BCPinDriversTest, CreatePicksColumnAndBeamAskingAgainForNothingAndForTheColumnAgain) {
  // Traced: 0 repeats the column prompt and column answers it; then 0 and column, already taken,
  // each repeat the beam prompt before beam answers. That makes two column prompts and three beam
  // prompts.
  for (int32_t id : {0, column, 0, column, beam}) host.queuePick(id);
  ASSERT_TRUE(run(MacroCommand::Create).succeeded());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]->MasterID, column);
  EXPECT_EQ(opened[0]->SlaveID, beam);
  EXPECT_DOUBLE_EQ(opened[0]->RealBeamHeight, 300);
  EXPECT_EQ(occurrences(prompts(), "Select Column:"), 2);
  EXPECT_EQ(occurrences(prompts(), "Select Beam:"), 3);
  EXPECT_FALSE(object(column).highlighted);
  EXPECT_FALSE(object(beam).highlighted);
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_EQ(gPicking, 0);
}

// The parameter is the number of picks made before Escape: 0 leaves at the column prompt, 1 at the
// beam prompt with the column already taken.
class BCPinEscapeTest : public BCPinDriversTest, public ::testing::WithParamInterface<int> {};

TEST_P(BCPinEscapeTest, EscapeEndsTheCommandWithNothingHighlighted) {
  if (GetParam() == 1) host.queuePick(column);
  host.queuePick(-1);
  // The counter runs on over the life of the host, so the test compares against its value just
  // before the run: exactly one more end of command.
  const int32_t ended = host.endCommandCount;
  run(MacroCommand::Create);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(object(column).highlighted);
  EXPECT_EQ(host.endCommandCount, ended + 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_FALSE(common::CommandUndo::IsOpen());
}

INSTANTIATE_TEST_SUITE_P(AtEachPrompt, BCPinEscapeTest, ::testing::Values(0, 1));

// One section type code, tried in the column's or the beam's role, and whether the command takes
// it there.
struct CodeCase {
  int code;
  bool asColumn;
  bool accepted;
};

class BCPinCodeTest : public BCPinDriversTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(BCPinCodeTest, SectionCodesAreTakenOrRefusedWithTheCriteriaText) {
  const CodeCase& c = GetParam();
  // The trial column stands 3000 aside, clear of the fixture's pair. The trial beam ends at -150,
  // on the column's flange face, so its position is no ground for refusal and the code decides.
  const int32_t m = c.asColumn ? memberOfCode(c.code, {0, 3000, 0}, {0, 3000, 4000})
                               : memberOfCode(c.code, {-4000, 0, 2000}, {-150, 0, 2000});
  if (c.asColumn)
    for (int32_t id : {m, column}) host.queuePick(id);
  else
    host.queuePick(column);
  // A refused beam is queued as column, m, beam: m costs one criteria line and the fixture's beam
  // follows. A refused column is queued as m, column, beam, with a spare beam and an Escape behind
  // them.
  host.queuePick(c.asColumn ? beam : m);
  if (!c.accepted) host.queuePick(beam);
  if (!c.accepted && c.asColumn) host.queuePick(-1);
  run(MacroCommand::Create);
  EXPECT_EQ(occurrences(host.transcriptText(hostsim::Channel::PrintLine), criteria), c.accepted ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Codes, BCPinCodeTest,
                         ::testing::Values(CodeCase{46, true, false}, CodeCase{5, false, false},
                                           CodeCase{7, false, false}, CodeCase{6, false, true},
                                           CodeCase{8, false, true}, CodeCase{9, false, true}));

TEST_F(BCPinDriversTest, ABentBeamIsAskedForAgainWithoutAWord) {
  // Same section as the fixture's beam, so only the curvature can turn it down. Unlike a wrong
  // section code, it prints nothing.
  const int32_t bent = addCurvedMember("IPE 300", {-4000, 0, 2000}, {-150, 0, 2000}, 0.2);
  for (int32_t id : {column, bent, beam}) host.queuePick(id);
  run(MacroCommand::Create);
  EXPECT_EQ(occurrences(prompts(), "Select Beam:"), 2);
  EXPECT_EQ(host.transcriptText(hostsim::Channel::PrintLine), "");
  ASSERT_EQ(opened.size(), 1u);
}

TEST_F(BCPinDriversTest, APairTheDetailDoesNotSuitIsRefusedWithoutADialog) {
  // This beam runs along Y and stops 5.5 from the column's axis, at the web and not at a flange.
  // Each member may be picked; it is the pair that fails, so the command ends instead of asking
  // again.
  const int32_t webBeam = addMember("IPE 400", {0, -4000, 3800}, {0, -5.5, 3800});
  for (int32_t id : {column, webBeam}) host.queuePick(id);
  const int32_t ended = host.endCommandCount;
  run(MacroCommand::Create);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(occurrences(host.transcriptText(hostsim::Channel::PrintLine), criteria), 1);
  EXPECT_EQ(host.endCommandCount, ended + 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
}

TEST_F(BCPinDriversTest, ModifyOpensTheDialogOnTheStoredMembersAndAnEmptySelectionOpensNothing) {
  // Modify works on the selection made beforehand. With none it still reports success and must
  // leave no undo group open.
  host.selection = {};
  ASSERT_TRUE(run(MacroCommand::Modify).succeeded());
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(host.model().undoDepth(), 0);
  bind();
  const int32_t idc = stored();
  host.selection = {idc};
  ASSERT_TRUE(run(MacroCommand::Modify).succeeded());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]->ConnectId, idc);
  EXPECT_EQ(opened[0]->MasterID, column);
  EXPECT_EQ(opened[0]->SlaveID, beam);
  EXPECT_EQ(gEditExisting, 0);
  EXPECT_EQ(host.model().undoDepth(), 0);
}

TEST_F(BCPinDriversTest, AnAsynchronousModifyLeavesTheGroupAndTheCommandToTheEndProcedure) {
  const int32_t idc = stored();
  host.selection = {idc};
  // Run directly with a cookie: Run returns while the dialog is still up, so the end of the
  // command and the undo group stay pending.
  auto m = std::dynamic_pointer_cast<host::ZelkAMacro>(NewConnectionMacro(ConnectionType::BCPin, MacroCommand::Modify));
  const int32_t ended = host.endCommandCount;
  m->Run(host.newCookie(m), host.dorvApplication(), host.pvexApplication());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(host.endCommandCount, ended);
  EXPECT_TRUE(common::CommandUndo::IsOpen());
  // Stands for the dialog having closed, since the fake one does not do it. The end procedure then
  // closes both the group and the command.
  gDialogLoaded = 0;
  Start::EndTarnovellBCPin();
  EXPECT_EQ(host.endCommandCount, ended + 1);
  EXPECT_FALSE(common::CommandUndo::IsOpen());
}

TEST_F(BCPinDriversTest, UpdateRebuildsTheStoredConnectionAndReportsIt) {
  const int32_t idc = stored();
  host.command.connectionId = idc;
  host.command.members = {column, beam};
  ASSERT_TRUE(run(MacroCommand::Update).succeeded());
  EXPECT_EQ(host.command.state, 1);
  EXPECT_EQ(host.command.resultConnectionId, idc);
  // Still two: a rebuild that left the old parts beside the new ones would give four.
  EXPECT_EQ(generated(idc, ObjectType::ProfilePart).size(), 2u);
  EXPECT_EQ(gUpdateMode, 0);
  EXPECT_EQ(host.model().undoDepth(), 0);
}

TEST_F(BCPinDriversTest, UpdateAndGenerateOfMembersThatNoLongerQualifyBuildNothingAndEndTheCommand) {
  const int32_t idc = stored();
  // The end moves from -150 to -900, leaving a gap of 750 to the flange face.
  host.model().edit(beam).member->end = {-900, 0, 3850};  // no longer reaches the column
  for (MacroCommand c : {MacroCommand::Update, MacroCommand::Generate}) {
    bind();
    // Clears the results of the previous pass, so the state read for Generate cannot be left over
    // from Update. Members that do not qualify are no failure of the call: it succeeds with state
    // 0.
    host.command = {};
    host.command.connectionId = idc;
    host.command.members = {column, beam};
    const int32_t ended = host.endCommandCount;
    ASSERT_TRUE(run(c).succeeded());
    EXPECT_EQ(host.command.state, 0);
    EXPECT_EQ(host.endCommandCount, ended + 1);
    EXPECT_EQ(host.model().undoDepth(), 0);
  }
}

TEST_F(BCPinDriversTest, CopyTakesTheMemberAtTheSmallerFoldedAngleAsTheColumn) {
  const int32_t idc = stored();
  const int32_t lower = addMember("IPE 300", {-4000, 0, 2850}, {-150, 0, 2850});
  // Member 0 the beam, member 1 the column, the column the reference: 0 against π/2.
  ASSERT_TRUE(copyOnto(idc, {lower, column}).succeeded());
  EXPECT_EQ(host.command.state, 1);
  // The pair was handed over beam first, yet is stored column first: the order comes from the
  // angles, not from the host's list.
  EXPECT_EQ(host.model().connection(host.command.copyId).members, (std::vector<int32_t>{column, lower}));
}

TEST_F(BCPinDriversTest, CopyAndMultipleCopyOntoAPairThatDoesNotQualifyBuildNothing) {
  const int32_t idc = stored();
  const int32_t webBeam = addMember("IPE 300", {0, -4000, 3000}, {0, -5.5, 3000});
  ASSERT_TRUE(copyOnto(idc, {column, webBeam}).succeeded());
  EXPECT_EQ(host.command.state, 0);
  EXPECT_TRUE(host.model().connection(host.command.copyId).generated.empty());
  bind();
  host.command = {};
  host.command.connectionId = idc;
  host.command.copies = {hostsim::CopyTarget{idc, column, webBeam}};
  // Taken after the single copy, whose target record already counts, so equality means that the
  // multiple copy added none.
  const auto before = records();
  ASSERT_TRUE(run(MacroCommand::MCopy).succeeded());
  EXPECT_EQ(records(), before);
}

TEST_F(BCPinDriversTest, MultipleCopyBuildsANewRecordOnTheTarget) {
  const int32_t idc = stored();
  const int32_t lower = addMember("IPE 300", {-4000, 0, 2850}, {-150, 0, 2850});
  bind();
  host.command.connectionId = idc;
  // The same column with a beam 1000 lower, a pair that qualifies. Here the command makes the
  // record itself, whereas Copy is given one.
  host.command.copies = {hostsim::CopyTarget{idc, column, lower}};
  const auto before = records();
  ASSERT_TRUE(run(MacroCommand::MCopy).succeeded());
  const auto after = records();
  ASSERT_EQ(after.size(), before.size() + 1);
  EXPECT_EQ(host.model().connection(after.back()).members, (std::vector<int32_t>{column, lower}));
}

}  // namespace bcpintest
