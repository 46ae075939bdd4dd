// Apply, OK, Close and Define new in synchronous and asynchronous commands: Apply and OK build at once from the click
// in both modes, as one step of the command; a failing generation is reported and leaves no part of it; the command
// ends once however the dialog closes.
#include <string>
#include <utility>

#include "host/ZelkAMacro.h"
#include "tests/quistorben/stif_ang_bfcf/frmConStifAngBFCFTestFixture.h"

namespace stifangbfcfdlg {
namespace {

namespace act = forms::act;

using CommandsTest = DialogTest;

int partsOf(const hostsim::Host& host, int32_t idc) {
  int n = 0;
  for (int32_t id : host.model().ids(hostsim::ObjectType::ProfilePart))
    if (host.model().get(id).owner == idc) ++n;
  return n;
}

TEST_F(CommandsTest, AsynchronousApplyBuildsAtOnceAndTwoAppliesKeepOneConnection) {
  columnFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->BtnApply->userClick();
  EXPECT_EQ(host.pendingCommands(), 0u) << "nothing is posted";
  ASSERT_EQ(connections().size(), 1u);
  const int32_t idc = connections().front();
  EXPECT_EQ(partsOf(host, idc), 2) << "both angles";
  dlg->chkLowerAng->userClick();
  dlg->BtnApply->userClick();
  ASSERT_EQ(connections().size(), 1u);
  EXPECT_EQ(connections().front(), idc);
  EXPECT_EQ(partsOf(host, idc), 1) << "rebuilt with the upper angle only";
  EXPECT_TRUE(frmConStifAngBFCF::isLoaded());
  dlg->btnOK->userClick();
  EXPECT_FALSE(frmConStifAngBFCF::isLoaded());
  EXPECT_EQ(host.pendingCommands(), 0u);
  EXPECT_EQ(occurrences(printed(), "Generation of connection"), 3);
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_TRUE(host.model().connection(idc).finished);
}

TEST_F(CommandsTest, AFailingGenerationIsReportedAndLeavesNothingBuilt) {
  columnFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  host.failNextCallOf("CreateBoltGroup");
  dlg->BtnApply->userClick();
  EXPECT_TRUE(connections().empty() || partsOf(host, connections().front()) == 0) << printed();
  EXPECT_NE(printed().find("CreateBoltGroup"), std::string::npos) << printed();
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::ProfilePart).size(), 0u);
  // However the report closed or kept the dialog, the command ends once.
  if (frmConStifAngBFCF::isLoaded()) dlg->btnClose->userClick();
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
}

TEST_F(CommandsTest, SynchronousOkWithInvalidValuesReportsAndStillCloses) {
  columnFrame();
  ASSERT_TRUE(createSync({act::setText("txtLenAng", "12x"), act::click("btnOK")}).succeeded());
  EXPECT_NE(printed().find("Incorrect data"), std::string::npos);
  EXPECT_FALSE(frmConStifAngBFCF::isLoaded());
  EXPECT_TRUE(connections().empty());
  EXPECT_EQ(host.endCommandCount, 1);
}

// The mounting hole of the one angle lies on the flat of the tube's wall: on an SHS 100x100x5 (100 - 2 x 7.5 = 85
// wide), its side 19 inside the column flange's tip as the sample's tubes stand, OK refuses a 90 hole naming the width
// that fits and builds nothing; an 85 one builds. (The angle gap is typed off the column's root fillet: the tube's
// own proposal, 24, lies in it.)
TEST_F(CommandsTest, OkRefusesAMountingHoleWiderThanTheTubesWall) {
  main = addMember("HEB 300", {0, 0, 0}, {0, 0, 4000});
  secondary = addMember("SHS 100x100x5", {81, 3000, 2000}, {81, 130, 2000});
  for (const auto& [hole, builds] : {std::pair{"90", false}, {"85", true}}) {
    SCOPED_TRACE(hole);
    const std::size_t before = printed().size();
    ASSERT_TRUE(createSync({act::check("chkLowerAng", false), act::setText("txtAngGap", "27"),
                            act::setText("txtHoleDiam", hole), act::setText("txtHoleLength", hole),
                            act::click("btnOK")})
                    .succeeded());
    const std::string said = printed().substr(before);
    EXPECT_EQ(said.find("Hole diameter: a mounting hole 90 across does not fit on the flat of the beam's wall, 85 "
                        "wide: at most 85") != std::string::npos,
              !builds)
        << said;
    EXPECT_EQ(connections().size(), builds ? 1u : 0u) << said;
  }
}

TEST_F(CommandsTest, ClosingTheWindowEndsTheAsynchronousCommandOnce) {
  columnFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  forms::Unload(*dlg);
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
  EXPECT_FALSE(gMacroEnv) << "the command's host objects are released";
}

TEST_F(CommandsTest, SynchronousDefineNewOpensASecondDialogAndTheCommandEndsOnce) {
  columnFrame();
  for (int i = 0; i < 2; ++i) {
    host.queuePick(main);
    host.queuePick(secondary);
  }
  ui.onShow("frmConStifAngBFCF", {act::setText("txtLenAng", "250"), act::click("btnDefNew")});
  ui.onShow("frmConStifAngBFCF", {act::click("btnOK")});
  ASSERT_TRUE(NewConnectionMacro(StiffenerType::StifAngBFCF, MacroCommand::Create)
                  ->Run(host.dorvApplication(), host.pvexApplication())
                  .succeeded());
  EXPECT_FALSE(frmConStifAngBFCF::isLoaded());
  // The second dialog started from the values the first one defined, and built with them.
  ASSERT_EQ(connections().size(), 1u);
  EXPECT_EQ(host.model().connection(connections().front()).parameters.at(6).toDouble(), 250);
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
}

TEST_F(CommandsTest, AsynchronousDefineNewKeepsTheCommandAndTheNextDialogStartsNew) {
  columnFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  type(dlg->txtLenAng, "260");
  dlg->btnDefNew->userClick();
  EXPECT_FALSE(frmConStifAngBFCF::isLoaded());
  EXPECT_EQ(host.endCommandCount, 0) << "Define new does not end the command";
  host.queuePick(main);
  host.queuePick(secondary);
  deliver();
  auto next = frmConStifAngBFCF::loadedInstance();
  ASSERT_TRUE(next);
  EXPECT_EQ(text(next->txtLenAng), "260");
  EXPECT_EQ(next->Conn->ConnectID, 0);
  next->btnClose->userClick();
  EXPECT_EQ(host.endCommandCount, 1);
}

}  // namespace
}  // namespace stifangbfcfdlg

namespace stifangbfcfdlg {
namespace {

TEST_F(CommandsTest, ANewDialogStartsFromTheStoredDefaultsAndTheirBoltSets) {
  columnFrame();
  auto first = createAsync();
  ASSERT_TRUE(first);
  first->chkLowerAng->userClick();
  type(first->txtHoleDiam, "70");
  type(first->txtLenAng, "250");
  // An M30 cuts a 33 hole: only an angle with a wider leg holds it off the root, its washer clear of the other leg
  // and of the IPE 300's web (38.5 .. 42.95 from the heel of an L 100x10).
  first->cboTypAng->userChoose("L 100x10");
  first->cboBoltDiamF->userChoose("30");
  const std::string beamBolt = first->cboBoltDiamF->Text();
  first->btnOK->userClick();
  ASSERT_EQ(connections().size(), 1u);

  resetModuleState();
  auto next = createAsync();
  ASSERT_TRUE(next);
  EXPECT_EQ(text(next->txtLenAng), "250");
  EXPECT_EQ(text(next->txtHoleDiam), "70") << "stored, not derived from the bolt again";
  EXPECT_FALSE(next->chkLowerAng->isChecked());
  EXPECT_EQ(next->cboBoltDiamF->Text(), beamBolt);
  EXPECT_DOUBLE_EQ(next->Conn->BoltBeam->Diameter(), next->Conn->ctcboBoltDiamF->NumericValue());
  EXPECT_EQ(next->Conn->ConnectID, 0) << "a new connection";
}

// Stored defaults holding a value the code cannot use: the next dialog opens on its own defaults, says so once, and
// the stored defaults stay as they were.
TEST_F(CommandsTest, UnusableStoredDefaultsGiveWayToTheDialogsOwnDefaults) {
  columnFrame();
  auto first = createAsync();
  ASSERT_TRUE(first);
  const std::string ownLength = text(first->txtLenAng);
  type(first->txtLenAng, "250");
  first->btnOK->userClick();
  ASSERT_EQ(connections().size(), 1u);
  ASSERT_EQ(host.model().typeDefaults.size(), 1u);
  auto& stored = host.model().typeDefaults.begin()->second;
  ASSERT_TRUE(stored.saved);
  const struct {
    int32_t id;
    const char* value;
    const char* caption;
  } cases[] = {{6, "abc", "Length"}, {4, "99999", "Gap"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.value);
    stored.parameters[6] = com::Variant(std::string("250"));
    stored.parameters[k.id] = com::Variant(std::string(k.value));
    const auto before = stored.parameters;
    const std::size_t printedBefore = printed().size();
    resetModuleState();
    auto next = createAsync();
    ASSERT_TRUE(next);
    const std::string said = printed().substr(printedBefore);
    EXPECT_EQ(occurrences(said, "The stored defaults cannot be used"), 1) << said;
    EXPECT_NE(said.find(k.caption), std::string::npos) << said;
    EXPECT_EQ(text(next->txtLenAng), ownLength) << "the dialog's own default, not the stored 250";
    EXPECT_EQ(connections().size(), 1u);
    ASSERT_EQ(stored.parameters.size(), before.size());
    for (const auto& [id, value] : before) EXPECT_EQ(stored.parameters.at(id).toString(), value.toString());
    next->btnClose->userClick();
  }
}

TEST_F(CommandsTest, MatchPropertiesTakesAStoredConnectionsValuesAndComesBackFromAFailure) {
  columnFrame();
  ASSERT_TRUE(createSync({act::setText("txtLenAng", "240"), act::click("optWelded"), act::click("btnOK")}).succeeded());
  ASSERT_EQ(connections().size(), 1u);
  resetModuleState();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  type(dlg->txtLenAng, "200");
  dlg->optBolted->userClick();
  // A pick the host cannot make: nothing changes, and the dialog comes back usable.
  host.failNextPicks = 1;
  dlg->btnMatchProp->userClick();
  EXPECT_TRUE(dlg->Visible());
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_EQ(gPicking, 0);
  EXPECT_EQ(text(dlg->txtLenAng), "200");
  // The stored connection: its values come in, with the events off, and the dialog is back with them on.
  host.queuePick(connections().front());
  dlg->btnMatchProp->userClick();
  EXPECT_EQ(text(dlg->txtLenAng), "240");
  EXPECT_TRUE(dlg->optWelded->isSelected());
  EXPECT_TRUE(dlg->Visible());
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_TRUE(dlg->Conn->BoltCol->IsBound());
}

TEST_F(CommandsTest, HideReturnsTheDialogWithItsValues) {
  columnFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  type(dlg->txtLenAng, "270");
  dlg->CommandButton1->userClick();
  EXPECT_TRUE(dlg->Visible());
  EXPECT_EQ(gPicking, 0);
  EXPECT_EQ(text(dlg->txtLenAng), "270");
  EXPECT_NE(host.transcriptText().find("Press Escape for return connection form:"), std::string::npos);
}

}  // namespace
}  // namespace stifangbfcfdlg

namespace stifangbfcfdlg {
namespace {

TEST_F(CommandsTest, SynchronousModifyRebuildsTheSelectedConnectionWelded) {
  columnFrame();
  ASSERT_TRUE(createSync({act::click("btnOK")}).succeeded());
  ASSERT_EQ(connections().size(), 1u);
  const int32_t idc = connections().front();
  resetModuleState();
  host.selection = {idc};
  ui.onShow("frmConStifAngBFCF", {act::click("optWeldBoth"), act::click("btnOK")});
  ASSERT_TRUE(NewConnectionMacro(StiffenerType::StifAngBFCF, MacroCommand::Modify)
                  ->Run(host.dorvApplication(), host.pvexApplication())
                  .succeeded());
  EXPECT_FALSE(frmConStifAngBFCF::isLoaded());
  ASSERT_EQ(connections(), std::vector<int32_t>{idc});
  EXPECT_EQ(host.model().connection(idc).parameters.at(27).toString(), "True");
  EXPECT_EQ(partsOf(host, idc), 2);
  for (int32_t g : host.model().ids(hostsim::ObjectType::BoltGroup)) EXPECT_NE(host.model().get(g).owner, idc);
  int welds = 0;
  for (int32_t w : host.model().ids(hostsim::ObjectType::Weld)) welds += host.model().get(w).owner == idc ? 1 : 0;
  EXPECT_EQ(welds, 4) << "both angles to the column and to the beam";
  EXPECT_EQ(host.model().undoDepth(), 0);
}

}  // namespace
}  // namespace stifangbfcfdlg
