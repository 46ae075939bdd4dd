// The BCF dialog's buttons beyond Apply and OK: Define new in both modes, Match properties (picks that are no
// connection or of another type, Escape, a stored connection, the bolt combos rebound by the bolt groups the cleats
// make), Hide, Database..., the three bolt Settings, the family button and Help; every flag given back, also when
// a host call fails.
#include <cmath>

#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "hostsim/SectionTable.h"
#include "hostsim/ZeLMBoltDefinitionImpl.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "frmConAngBCFTestFixture.h"

namespace bcfdlg {
namespace {

namespace act = forms::act;

class CommandsTest : public DialogTest {
 public:
  static int32_t group(const std::shared_ptr<host::ZeLMBoltDefinition>& bolt) {
    return dynamic_cast<hostsim::ZeLMBoltDefinitionImpl&>(*bolt).bindCode();
  }
  static int32_t boundConnection(const std::shared_ptr<host::ZeLMBoltDefinition>& bolt) {
    return dynamic_cast<hostsim::ZeLMBoltDefinitionImpl&>(*bolt).boundConnectionId();
  }
  int32_t storedConnection(const char* length) {
    auto dlg = createAsync();
    dlg->text("txtLenFlAng").userReplace(length);
    dlg->btnOK->userClick();
    dlg.reset();
    deliver();
    resetModuleState();
    return host.model().ids(hostsim::ObjectType::Connection).back();
  }
};

TEST_F(CommandsTest, SynchronousDefineNewSavesTheFieldsAndTheNextCreateRunsAfterTheShow) {
  metricFrame();
  std::string nextLength;
  auto read = act::run("read", [&](forms::UserForm&) {
    nextLength = frmConAngBCF::loadedInstance()->text("txtLenFlAng").Text();
  });
  host.queuePick(column);
  host.queuePick(beam);
  ui.onShow("frmConAngBCF", {act::setText("txtLenFlAng", "150"), act::click("btnDefNew")});
  ui.onShow("frmConAngBCF", {read, act::click("btnClose")});
  host.queuePick(column);
  host.queuePick(beam);
  ASSERT_TRUE(NewConnectionMacro(ConnectionType::BCF, MacroCommand::Create)
                  ->Run(host.dorvApplication(), host.pvexApplication())
                  .succeeded());
  EXPECT_EQ(nextLength, "150");
  EXPECT_EQ(connectionCount(), 0) << "Define new generates nothing";
  const auto& saved = host.model().typeDefaults.at(kBCFTypeKey);
  for (int16_t set : {0, 1, 2}) EXPECT_TRUE(saved.boltDefinitions.count(set)) << set;
}

// A Define new whose save fails is reported; the dialog stays open and a later Close ends the command.
TEST_F(CommandsTest, FailingDefineNewLeavesTheDialogUsable) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  auto param = dlg->Conn->param;
  dlg->Conn->param.reset();
  dlg->btnDefNew->userClick();
  dlg->Conn->param = param;
  EXPECT_TRUE(frmConAngBCF::isLoaded());
  EXPECT_FALSE(dlg->DefNewPending);
  EXPECT_EQ(gPicking, 0);
  dlg->btnClose->userClick();
  dlg.reset();
  EXPECT_EQ(host.endCommandCount, 1);
  com::Err().Clear();
}

TEST_F(CommandsTest, MatchPropertiesAsksAgainUntilAConnectionOfTheTypeOrEscape) {
  metricFrame();
  const int32_t stored = storedConnection("170");
  const int32_t other = host.model().createConnection("BBW", kBBWTypeKey, {0, 0, 0});
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->text("txtLenFlAng").userReplace("130");
  host.queuePick(beam);
  host.queuePick(other);
  host.queuePick(-1);
  dlg->btnMatchProp->userClick();
  EXPECT_NE(prompts().find("Selected item is not Connection."), std::string::npos);
  EXPECT_NE(prompts().find("Type of selected connection is diferent."), std::string::npos);
  EXPECT_EQ(dlg->text("txtLenFlAng").Text(), "130") << "Escape leaves the values";
  EXPECT_TRUE(dlg->Visible());
  host.queuePick(stored);
  dlg->btnMatchProp->userClick();
  EXPECT_EQ(dlg->text("txtLenFlAng").Text(), "170");
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_EQ(gPicking, 0);
  // The holes of the three bolt sets are bounded by their bolts; the web cleats' column hole is not.
  auto& c = *dlg->Conn;
  for (const auto& hole : {c.ctHoleDiamW, c.ctHoleDiamF, c.ctHoleDiamFAng}) {
    hole->SetNumericValue(com::Variant(1.0), -1);
    EXPECT_FALSE(hole->IsValid(-1));
  }
  c.ctHoleDiamWAng->SetNumericValue(com::Variant(1.0), -1);
  EXPECT_TRUE(c.ctHoleDiamWAng->IsValid(-1));
}

// The bolt combos are bound again by the groups the cleats make: web cleats' beam bolts, one column group per cleat,
// then the flange cleats' beam bolts.
TEST_F(CommandsTest, MatchPropertiesRebindsTheBoltCombosByTheCleats) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  auto& c = *dlg->Conn;
  struct Case {
    bool left, right, up, down;
    int32_t w, col, f;
  };
  for (const Case& k : {Case{true, false, false, true, 1, 3, 4}, Case{false, false, false, false, 0, 0, 0},
                        Case{true, true, true, true, 1, 5, 6}}) {
    dlg->chkLeft->userSet(k.left);
    dlg->chkRight->userSet(k.right);
    dlg->chkUp->userSet(k.up);
    dlg->chkDown->userSet(k.down);
    host.queuePick(-1);
    dlg->btnMatchProp->userClick();
    EXPECT_EQ(group(c.BoltW), k.w);
    EXPECT_EQ(group(c.BoltC), k.col);
    EXPECT_EQ(group(c.BoltF), k.f);
  }
}

TEST_F(CommandsTest, HostDialogButtonsBringTheDialogBack) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->cboFlAng->userChoose("L 80x8");
  for (forms::CommandButton* button : {dlg->CommandButton1, dlg->btnDatabase, dlg->btnSettingsW, dlg->btnSettingsF,
                                       dlg->btnSettingsC, dlg->cmbProfileFamilyAdd}) {
    SCOPED_TRACE(button->Name());
    button->userClick();
    EXPECT_TRUE(dlg->Visible());
    EXPECT_EQ(gPicking, 0);
    EXPECT_TRUE(dlg->eventsOn());
  }
  EXPECT_EQ(dlg->cboFlAng->Text(), "L 80x8") << "Database... keeps the section when it is still listed";
  for (const auto& bolt : {dlg->Conn->BoltW, dlg->Conn->BoltF, dlg->Conn->BoltC})
    EXPECT_EQ(dynamic_cast<hostsim::ZeLMBoltDefinitionImpl&>(*bolt).settingsDialogRuns(), 1);
  dlg->btnHelp->userClick();
  bool help = false;
  for (const auto& e : host.events) help = help || e.rfind("ShowHelp", 0) == 0;
  EXPECT_TRUE(help);
}

// Host dialogs that fail: the dialog still comes back, picking over.
TEST_F(CommandsTest, FailingHostDialogsStillBringTheDialogBack) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  auto bolt = dlg->Conn->BoltW;
  dlg->Conn->BoltW.reset();
  dlg->btnSettingsW->userClick();
  dlg->Conn->BoltW = bolt;
  EXPECT_TRUE(dlg->Visible());
  EXPECT_EQ(gPicking, 0);
  com::Err().Clear();
}

}  // namespace
}  // namespace bcfdlg

namespace bcfdlg {
namespace {

// A beam whose clear height is no whole number (W14X30): the snapshot Apply stores is the height as measured, so an
// Update of the unchanged beam finds it as deep as before and leaves the user's cleat alone.
TEST_F(CommandsTest, UpdateAfterApplyOnAnUnevenClearHeightKeepsTheCleat) {
  imperialFrame("W14X30");
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  const double clear = dlg->ClearHeight;
  ASSERT_NE(clear, std::round(clear)) << "the frame must give an uneven clear height";
  dlg->text("txtLenFlAng").userReplace("4");
  dlg->btnOK->userClick();
  dlg.reset();
  deliver();
  ASSERT_EQ(connectionCount(), 1);
  const int32_t idc = host.model().ids(hostsim::ObjectType::Connection).back();
  EXPECT_DOUBLE_EQ(host.model().connection(idc).dimensionSnapshot.at(0).toDouble(), clear);
  resetModuleState();
  host.command.connectionId = idc;
  NewConnectionMacro(ConnectionType::BCF, MacroCommand::Update)->Run(host.dorvApplication(), host.pvexApplication());
  std::string length;
  auto structure = host.newServiceFactory()->NewStructureService();
  structure->StoredValueText(idc, 9, length, 0);
  EXPECT_EQ(std::stod(length), 4);
}

}  // namespace
}  // namespace bcfdlg
