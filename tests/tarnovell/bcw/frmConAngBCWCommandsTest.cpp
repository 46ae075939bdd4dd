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

const char* kGenerating = "Generation of connection";

TEST_F(CommandsTest, SynchronousApplyTwiceBuildsOneRecordAndOkCloses) {
  metricFrame();
  ASSERT_TRUE(createSync({act::click("BtnApply"), act::click("BtnApply"), act::setText("txtLenAng", "150"),
                          act::click("btnOK")})
                  .succeeded());
  EXPECT_FALSE(frmConAngBCW::isLoaded());
  EXPECT_EQ(occurrences(printed(), kGenerating), 3);
  ASSERT_EQ(connectionCount(), 1);
  const int32_t idc = host.model().ids(hostsim::ObjectType::Connection).front();
  EXPECT_EQ(host.model().connection(idc).parameters.at(7).toDouble(), 150);
  EXPECT_FALSE(host.model().connection(idc).generated.empty());
}

// A generation that fails (here a host call on a beam that is no member) stores nothing, finishes no record and is
// reported by its mode, in both command modes.
TEST_F(CommandsTest, FailedGenerationFromApplyStoresNothingInBothModes) {
  metricFrame();
  auto breakSection = act::run("break", [](forms::UserForm&) {
    frmConAngBCW::loadedInstance()->Conn->IdSlave = 99999;
  });
  ASSERT_TRUE(createSync({breakSection, act::click("BtnApply")}).succeeded());
  EXPECT_EQ(connectionCount(), 0);
  EXPECT_FALSE(frmConAngBCW::isLoaded()) << "the error check closed the dialog";
  EXPECT_FALSE(host.model().typeDefaults.count(kBCWTypeKey) && host.model().typeDefaults.at(kBCWTypeKey).saved);

  resetModuleState();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->Conn->IdSlave = 99999;
  dlg->BtnApply->userClick();
  dlg.reset();
  deliver();
  EXPECT_EQ(connectionCount(), 0);
  EXPECT_FALSE(frmConAngBCW::isLoaded());
  EXPECT_EQ(host.endCommandCount, 1) << "the asynchronous command ended once";
}

TEST_F(CommandsTest, DefineNewSavesTheFieldsAndTheNextDialogOpensWithThem) {
  metricFrame();
  host.queuePick(column);
  host.queuePick(beam);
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
  first.reset();
  deliver();
  ASSERT_EQ(connectionCount(), 1);
  const int32_t idc = host.model().ids(hostsim::ObjectType::Connection).back();

  resetModuleState();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  ASSERT_EQ(text(dlg->txtLenAng), "170") << "the saved defaults";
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
  host.failNextPicks = 1;
  dlg->btnMatchProp->userClick();
  EXPECT_TRUE(dlg->EventSwitch->EventsEnabled());
  EXPECT_EQ(gPicking, 0);
  EXPECT_TRUE(dlg->Visible());
  type(dlg->txtUpOff, "100");
  EXPECT_EQ(dlg->Conn->ctLowOff->NumericValue(), 80) << "the field rules still work";
}

// The imperial binding refuses a pair by ending the command itself, in both modes: the command ends once and the
// next command runs.
TEST_F(CommandsTest, RefusedImperialPairEndsTheCommandOnceInBothModes) {
  host.setMeasurement(0);
  column = addMember("W12X26", {0, 0, 0}, {0, 0, 160});
  const double s = std::sin(50 * M_PI / 180), c = std::cos(50 * M_PI / 180);
  beam = addMember("W12X26", {-120 * s, -120 * c, 80}, {-0.2 * s, -0.2 * c, 80});
  EXPECT_TRUE(createSync({}).succeeded());
  EXPECT_FALSE(frmConAngBCW::isLoaded());
  EXPECT_EQ(host.endCommandCount, 1);
  resetModuleState();
  EXPECT_FALSE(createAsync());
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

TEST_F(CommandsTest, DatabaseReplacesAVanishedSectionAndClosesWhenNoneIsLeft) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->cboTypAng->userChoose("L 80x8");
  hostsim::SectionTable pool;
  pool.add(*hostsim::SectionTable::standard().find("L 90x9"));
  pool.add(*hostsim::SectionTable::standard().find("IPE 300"));
  host.sections = &pool;
  dlg->btnDatabase->userClick();
  EXPECT_EQ(dlg->cboTypAng->Text(), "L 90x9") << "the first section in place of the one that is gone";
  EXPECT_EQ(dlg->cboTypAng->ListCount(), 1);
  hostsim::SectionTable none;
  none.add(*hostsim::SectionTable::standard().find("IPE 300"));
  host.sections = &none;
  dlg->btnDatabase->userClick();
  EXPECT_FALSE(frmConAngBCW::isLoaded());
  EXPECT_EQ(occurrences(prompts(), "Incorrect data - no Angle profile in pool."), 1);
  dlg.reset();
  host.sections = nullptr;
}

TEST_F(CommandsTest, FamilyListHoldsProfileThenSubPartsAndTheEditorKeepsThePosition) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  const std::vector<std::string> expected{"Beam", "Column", "Brace", "Cleat", "Plate", "Stiffener", "Cleat"};
  EXPECT_EQ(dlg->cboProfileFamily->items(), expected);
  EXPECT_EQ(dlg->Conn->colFamily->Item("Cleat"), 4) << "a name of both groups keeps the sub-part code";
  EXPECT_EQ(dlg->Conn->colFamily->Item("Beam"), 0);
  dlg->cboProfileFamily->setListIndex(2);
  host.familyGroups["Profile"] = {"Column", "Brace"};
  dlg->cmbProfileFamilyAdd->userClick();
  EXPECT_EQ(dlg->cboProfileFamily->ListIndex(), 2) << "the family shown before is still listed";
  host.familyGroups["Profile"] = {"Column"};
  dlg->cboProfileFamily->setListIndex(1);  // "Plate"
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
  hostsim::SectionTable pool;
  pool.add(*hostsim::SectionTable::standard().find("IPE 300"));
  pool.add(*hostsim::SectionTable::standard().find("HEB 300"));
  host.sections = &pool;
  EXPECT_FALSE(createAsync());
  EXPECT_EQ(occurrences(prompts(), "Incorrect data - no Angle profile in pool."), 1);
  EXPECT_EQ(host.endCommandCount, 1);
  host.sections = nullptr;
}

TEST_F(CommandsTest, OpensAtTwoHundredThenWhereItWasLeft) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_EQ(dlg->Left(), 200);
  EXPECT_EQ(dlg->Top(), 200);
  dlg->setLeft(340);
  dlg->setTop(120);
  dlg->btnClose->userClick();
  dlg.reset();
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
  dlg->BtnApply->userClick();
  deliver();
  EXPECT_EQ(connectionCount(), 1);
  EXPECT_EQ(occurrences(printed(), kGenerating), 2);
}

TEST_F(CommandsTest, AsynchronousDefineNewKeepsTheCommandAndTheNextCreateStartsFromTheHost) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  type(dlg->txtLenAng, "160");
  dlg->btnDefNew->userClick();
  dlg.reset();
  EXPECT_FALSE(frmConAngBCW::isLoaded());
  EXPECT_EQ(host.endCommandCount, 0) << "Define new does not end the running command";
  host.queuePick(column);
  host.queuePick(beam);
  deliver();
  auto next = frmConAngBCW::loadedInstance();
  ASSERT_TRUE(next);
  EXPECT_EQ(text(next->txtLenAng), "160");
}

}  // namespace
}  // namespace bcwdlg

namespace bcwdlg {
namespace {

TEST_F(CommandsTest, OkWithInvalidValuesReportsAndStillCloses) {
  metricFrame();
  ASSERT_TRUE(createSync({act::setText("txtLenAng", "12x"), act::click("btnOK")}).succeeded());
  EXPECT_NE(printed().find("Incorrect data"), std::string::npos);
  EXPECT_FALSE(frmConAngBCW::isLoaded());
  EXPECT_EQ(connectionCount(), 0);
}

TEST_F(CommandsTest, DefineNewSavesTheColumnAndBeamWebBoltSetsButNotTheFlangeSet) {
  metricFrame();
  ASSERT_TRUE(createSync({act::click("btnDefNew")}, {act::click("btnClose")}).succeeded());
  ASSERT_TRUE(host.model().typeDefaults.count(kBCWTypeKey));
  const auto& saved = host.model().typeDefaults.at(kBCWTypeKey);
  EXPECT_TRUE(saved.saved);
  EXPECT_TRUE(saved.boltDefinitions.count(0));
  EXPECT_TRUE(saved.boltDefinitions.count(1));
  EXPECT_FALSE(saved.boltDefinitions.count(2));
}

// A Create after a Modify binds the bolt combos for a new connection (0), not for the one the Modify edited, also
// when Match properties binds them again.
TEST_F(CommandsTest, CreateAfterModifyBindsTheBoltsForANewConnection) {
  metricFrame();
  auto bound = [](const std::shared_ptr<host::ZeLMBoltDefinition>& bolt) {
    return dynamic_cast<hostsim::ZeLMBoltDefinitionImpl&>(*bolt).boundConnectionId();
  };
  auto first = createAsync();
  ASSERT_TRUE(first);
  first->btnOK->userClick();
  first.reset();
  deliver();
  const int32_t idc = host.model().ids(hostsim::ObjectType::Connection).back();
  resetModuleState();
  host.selection = {idc};
  auto m = running = amacro(MacroCommand::Modify);
  ASSERT_TRUE(m->Run(host.newCookie(m), host.dorvApplication(), host.pvexApplication()).succeeded());
  auto edit = frmConAngBCW::loadedInstance();
  ASSERT_TRUE(edit);
  for (const auto& bolt : {edit->Conn->BoltC, edit->Conn->BoltB, edit->Conn->BoltF}) EXPECT_EQ(bound(bolt), idc);
  edit->btnClose->userClick();
  edit.reset();
  ASSERT_EQ(gSelConnId, idc);
  const int32_t stale = gSelConnId;
  resetModuleState();
  gSelConnId = stale;
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  for (const auto& bolt : {dlg->Conn->BoltC, dlg->Conn->BoltB, dlg->Conn->BoltF}) EXPECT_EQ(bound(bolt), 0);
  host.queuePick(idc);
  dlg->btnMatchProp->userClick();
  for (const auto& bolt : {dlg->Conn->BoltC, dlg->Conn->BoltB, dlg->Conn->BoltF}) EXPECT_EQ(bound(bolt), 0);
}

}  // namespace
}  // namespace bcwdlg
