// Apply, OK, Close, Define new, Match properties and Hide, in synchronous and asynchronous commands; a failed
// generation stores nothing; a failing command gives the dialog back usable.
#include <cmath>

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMParamValue.h"
#include "hostsim/SectionTable.h"
#include "hostsim/ZeLMBoltDefinitionImpl.h"
#include "platform/com/ComError.h"
#include "tarnovell/geometry/profile_families.h"
#include "frmConAngBCWTestFixture.h"

namespace bcwdlg {
namespace {

namespace act = forms::act;

using CommandsTest = DialogTest;

// Counted in the printed output to tell how often a generation ran, which the number of stored
// connections alone can't show.
const char* kGenerating = "Generation of connection";

TEST_F(CommandsTest, DefineNewSavesTheFieldsAndTheNextDialogOpensWithThem) {
  metricFrame();
  host.queuePick(column);
  host.queuePick(beam);
  // Filled from inside the second script, because createSync returns only a result and the form
  // must be read through loadedInstance while it is loaded.
  std::string nextLength;
  const auto read = act::run("read", [&](forms::UserForm&) {
    nextLength = frmConAngBCW::loadedInstance()->txtLenAng->Text();
  });
  ASSERT_TRUE(createSync({act::setText("txtLenAng", "150"), act::click("btnDefNew")}, {read}).succeeded());
  EXPECT_EQ(nextLength, "150");
  EXPECT_EQ(connectionCount(), 0) << "Define new generates nothing";
}

TEST_F(CommandsTest, MatchPropertiesOnAMemberAskAgainAndEscapeGivesTheDialogBack) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  // Both answers are queued before the click, since the whole picking loop runs inside userClick:
  // the beam is refused with the prompt, then -1 ends the second request.
  host.queuePick(beam);
  host.queuePick(-1);  // Escape
  dlg->btnMatchProp->userClick();
  EXPECT_NE(prompts().find("Selected item is not Connection."), std::string::npos) << prompts();
  EXPECT_TRUE(dlg->EventSwitch->EventsEnabled());
  EXPECT_EQ(gPicking, 0);
  EXPECT_TRUE(dlg->Visible());
}

TEST_F(CommandsTest, MatchPropertiesCopiesAStoredConnection) {
  metricFrame();
  auto first = createAsync();
  ASSERT_TRUE(first);
  type(first->txtLenAng, "170");
  first->btnOK->userClick();
  // The test drops its hold on the dialog before deliver() runs the pending work, so the
  // connection must be stored without the test keeping the form alive.
  first.reset();
  deliver();
  ASSERT_EQ(connectionCount(), 1);
  const int32_t idc = host.model().ids(hostsim::ObjectType::Connection).back();

  // Clears what the first dialog left in module variables, so the 170 found next has to come from
  // the stored defaults.
  resetModuleState();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  ASSERT_EQ(text(dlg->txtLenAng), "170") << "the saved defaults";
  // Moves the field away from 170 first; otherwise the final 170 could be the default still
  // standing and would prove no copy.
  type(dlg->txtLenAng, "130");
  host.queuePick(idc);
  dlg->btnMatchProp->userClick();
  EXPECT_EQ(text(dlg->txtLenAng), "170");
  EXPECT_TRUE(dlg->EventSwitch->EventsEnabled());
}

TEST_F(CommandsTest, HideGivesThePickingFlagBack) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->CommandButton1->userClick();
  EXPECT_EQ(gPicking, 0);
  EXPECT_TRUE(frmConAngBCW::isLoaded());
}

}  // namespace
}  // namespace bcwdlg

namespace bcwdlg {
namespace {

// A pick the host cannot make fails Match properties half way: the dialog still comes back with its events on,
// picking over, shown.
TEST_F(CommandsTest, FailingMatchPropertiesGivesTheDialogBackUsable) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  // Only one pick fails, and the click must return normally, with the failure handled inside the
  // dialog.
  host.failNextPicks = 1;
  dlg->btnMatchProp->userClick();
  EXPECT_TRUE(dlg->EventSwitch->EventsEnabled());
  EXPECT_EQ(gPicking, 0);
  EXPECT_TRUE(dlg->Visible());
  // With the beam 300 deep and the cleat 120 long, an upper offset of 100 leaves 300 - 100 - 120 =
  // 80 below. The rule runs only if events really are on again.
  type(dlg->txtUpOff, "100");
  EXPECT_EQ(dlg->Conn->ctLowOff->NumericValue(), 80) << "the field rules still work";
}

// The imperial binding refuses a pair by ending the command itself, in both modes: the command ends once and the
// next command runs.
TEST_F(CommandsTest, RefusedImperialPairEndsTheCommandOnceInBothModes) {
  host.setMeasurement(0);
  column = addMember("W12X26", {0, 0, 0}, {0, 0, 160});
  // The beam lies 50° off the square direction in plan and ends 0.2 from the column axis, at half
  // the column's height of 160.
  const double s = std::sin(50 * M_PI / 180), c = std::cos(50 * M_PI / 180);
  beam = addMember("W12X26", {-120 * s, -120 * c, 80}, {-0.2 * s, -0.2 * c, 80});
  // A refusal still counts as a successful command; what shows it is that no form stays loaded and
  // the end count rises.
  EXPECT_TRUE(createSync({}).succeeded());
  EXPECT_FALSE(frmConAngBCW::isLoaded());
  EXPECT_EQ(host.endCommandCount, 1);
  resetModuleState();
  EXPECT_FALSE(createAsync());
  // The counter runs on from the synchronous command, so 2 means one more end and not two.
  EXPECT_EQ(host.endCommandCount, 2);
  EXPECT_EQ(connectionCount(), 0);
}

}  // namespace
}  // namespace bcwdlg

namespace bcwdlg {
namespace {

TEST_F(CommandsTest, HostDialogButtonsBringTheDialogBack) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  // Not the first angle of the pool, so a refill that fell back to the first entry would show in
  // the check after the loop.
  dlg->cboTypAng->userChoose("L 80x8");
  for (forms::CommandButton* button :
       {dlg->CommandButton1, dlg->btnDatabase, dlg->btnSettingsB, dlg->btnSettings, dlg->btnSettingsF}) {
    SCOPED_TRACE(button->Name());
    button->userClick();
    EXPECT_TRUE(dlg->Visible());
    EXPECT_EQ(gPicking, 0);
    EXPECT_TRUE(dlg->EventSwitch->EventsEnabled());
  }
  EXPECT_EQ(dlg->cboTypAng->Text(), "L 80x8") << "Database... keeps the section when it is still listed";
  EXPECT_EQ(occurrences(host.transcriptText(), "Incorrect data - no Angle profile in pool."), 0);
}

TEST_F(CommandsTest, FamilyListHoldsProfileThenSubPartsAndTheEditorKeepsThePosition) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  const std::vector<std::string> expected{"Beam", "Column", "Brace", "Cleat", "Plate", "Stiffener", "Cleat"};
  EXPECT_EQ(dlg->cboProfileFamily->items(), expected);
  // Cleat stands at positions 3 and 6 of the list, so 4 is a family code and not a list index.
  EXPECT_EQ(dlg->Conn->colFamily->Item("Cleat"), 4) << "a name of both groups keeps the sub-part code";
  EXPECT_EQ(dlg->Conn->colFamily->Item("Beam"), 0);
  dlg->cboProfileFamily->setListIndex(2);
  // Without Beam, Brace moves from index 2 to 1, yet 2 is expected below: the old name only
  // decides whether the position is kept, and the selection doesn't follow it.
  host.familyGroups["Profile"] = {"Column", "Brace"};
  dlg->cmbProfileFamilyAdd->userClick();
  EXPECT_EQ(dlg->cboProfileFamily->ListIndex(), 2) << "the family shown before is still listed";
  host.familyGroups["Profile"] = {"Column"};
  dlg->cboProfileFamily->setListIndex(1);  // "Plate"
  // Column and Stiffener are all that remain, so the family chosen before is no longer found and
  // the selection drops to 0.
  host.familyGroups["Sub parts"] = {"Stiffener"};
  dlg->cmbProfileFamilyAdd->userClick();
  EXPECT_EQ(dlg->cboProfileFamily->ListIndex(), 0) << "gone: the first family";
  EXPECT_TRUE(dlg->Visible());
}

}  // namespace
}  // namespace bcwdlg

namespace bcwdlg {
namespace {

TEST_F(CommandsTest, EmptySectionPoolOpensNoDialog) {
  metricFrame();
  // Holds just the two member sections, enough for the frame but with no angle to offer for the
  // cleats.
  hostsim::SectionTable pool;
  pool.add(*hostsim::SectionTable::standard().find("IPE 300"));
  pool.add(*hostsim::SectionTable::standard().find("HEB 300"));
  host.sections = &pool;
  EXPECT_FALSE(createAsync());
  EXPECT_EQ(occurrences(prompts(), "Incorrect data - no Angle profile in pool."), 1);
  EXPECT_EQ(host.endCommandCount, 1);
  // The pool is local, so the host must let go of it before it is destroyed. The checks above are
  // EXPECTs, which don't leave the test early, so a failed one still reaches this line.
  host.sections = nullptr;
}

TEST_F(CommandsTest, OpensAtTwoHundredThenWhereItWasLeft) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_EQ(dlg->Left(), 200);
  EXPECT_EQ(dlg->Top(), 200);
  // Two different values, so that a swap of left and top would be noticed.
  dlg->setLeft(340);
  dlg->setTop(120);
  dlg->btnClose->userClick();
  dlg.reset();
  // The position has to outlast this reset, so it can't be kept in module variables alone.
  resetModuleState();
  auto next = createAsync();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->Left(), 340);
  EXPECT_EQ(next->Top(), 120);
}

TEST_F(CommandsTest, AsynchronousApplyTwiceBuildsOneRecord) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->BtnApply->userClick();
  deliver();
  // The second Apply must generate again into the record the first one made: two generation
  // messages, one connection.
  dlg->BtnApply->userClick();
  deliver();
  EXPECT_EQ(connectionCount(), 1);
  EXPECT_EQ(occurrences(printed(), kGenerating), 2);
}

}  // namespace
}  // namespace bcwdlg

namespace bcwdlg {
namespace {

TEST_F(CommandsTest, DefineNewSavesTheColumnAndBeamWebBoltSetsButNotTheFlangeSet) {
  metricFrame();
  ASSERT_TRUE(createSync({act::click("btnDefNew")}, {act::click("btnClose")}).succeeded());
  // Stops here if nothing was saved, as at() on the next line would throw for a missing key.
  ASSERT_TRUE(host.model().typeDefaults.count(kBCWTypeKey));
  const auto& saved = host.model().typeDefaults.at(kBCWTypeKey);
  EXPECT_TRUE(saved.saved);
  // Sets 0 and 1 are the column's and the beam web's, set 2 the flange's, which is expected to be
  // absent from the defaults.
  EXPECT_TRUE(saved.boltDefinitions.count(0));
  EXPECT_TRUE(saved.boltDefinitions.count(1));
  EXPECT_FALSE(saved.boltDefinitions.count(2));
}

}  // namespace
}  // namespace bcwdlg
