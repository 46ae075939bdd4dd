// The bent-plate check on the one shared timer: straight members never start it; one tick runs the web cleats'
// check, then the flange cleats'; a failed check bounds the field edited last; a field code of 0 only stops it; no
// tick reaches a dialog that is gone. Bolt diameters and grades reach their bolt sets.
#include "host/ZeLMBoltDefinition.h"
#include "hostsim/ZeLMConnectionSolverImpl.h"
#include "frmConAngBCWTestFixture.h"

namespace bcwdlg {
namespace {

class KeyTimerTest : public OpenDialogTest {
 public:
  hostsim::ZeLMConnectionSolverImpl *web = nullptr, *flange = nullptr;
  std::shared_ptr<host::ZeLMConnectionSolver> keepWeb, keepFlange;
  void SetUp() override {
    OpenDialogTest::SetUp();
    dlg->chkUp->userSet(true);
    dlg->cboTypAng->userChoose("BFL 10x140");
    gFirstSide = -1;  // the column counts as curved
    keepWeb = dlg->Conn->ConObj;
    keepFlange = dlg->Conn->ConObjUD;
    web = dynamic_cast<hostsim::ZeLMConnectionSolverImpl*>(keepWeb.get());
    flange = dynamic_cast<hostsim::ZeLMConnectionSolverImpl*>(keepFlange.get());
    ASSERT_TRUE(web && flange);
    web->calls.clear();
    flange->calls.clear();
  }
  static int checks(const hostsim::ZeLMConnectionSolverImpl& s) {
    int n = 0;
    for (const auto& c : s.calls) n += c.rfind("CheckCleatSize", 0) == 0;
    return n;
  }
};

using StraightTest = OpenDialogTest;

TEST_F(StraightTest, StraightMembersNeverStartTheTimer) {
  dlg->cboTypAng->userChoose("BFL 10x140");
  type(dlg->txtLenAng, "150");
  type(dlg->txtRAng, "20");
  EXPECT_FALSE(dlg->KeyTimer->counting());
}

TEST_F(KeyTimerTest, OneTickRunsBothChecksAndAPassedCheckStopsTheTimer) {
  type(dlg->txtRAng, "20");
  EXPECT_TRUE(dlg->KeyTimer->counting());
  EXPECT_EQ(dlg->KeyTimerField, 3);
  ui.tick(500);
  EXPECT_EQ(checks(*web), 1);
  EXPECT_EQ(checks(*flange), 1) << "the flange cleats' check runs on the same tick";
  EXPECT_FALSE(dlg->KeyTimer->counting());
  EXPECT_FALSE(dlg->KeyTimerBusy);
  EXPECT_FALSE(dlg->KeyTimerUDBusy);
}

TEST_F(KeyTimerTest, FailedCheckBoundsTheFieldEditedLastWithoutChangingIt) {
  web->checkResult = false;
  type(dlg->txtLenAng, "150");
  ui.tick(500);
  EXPECT_EQ(text(dlg->txtLenAng), "150") << "the typed value stays";
  EXPECT_FALSE(dlg->Conn->ctLenAng->IsValid(-1)) << "bounded at the typed value − 1";
  EXPECT_FALSE(dlg->KeyTimer->counting());
  EXPECT_FALSE(dlg->KeyTimerBusy);
}

TEST_F(KeyTimerTest, FieldCodeZeroOnlyStopsTheTimer) {
  flange->checkResult = false;
  dlg->KeyTimerUDField = 0;  // no flange-cleat leg edited (the opening's settling marks L1)
  type(dlg->txtRAng, "25");
  ui.tick(500);
  EXPECT_EQ(checks(*flange), 1);
  EXPECT_TRUE(dlg->Conn->cttxtLenAngU->IsValid(-1));
  EXPECT_FALSE(dlg->KeyTimer->counting());
}

TEST_F(KeyTimerTest, NoTickReachesADialogThatIsGone) {
  type(dlg->txtRAng, "20");
  forms::Timer* timer = dlg->KeyTimer;
  ASSERT_TRUE(timer->counting());
  forms::Unload(*dlg);
  dlg.reset();
  ui.tick(1000);
  EXPECT_EQ(checks(*web), 0);
}

using BoltSetTest = OpenDialogTest;

TEST_F(BoltSetTest, DiameterReachesTheSetAndTheHoleFollowsOnlyWithEvents) {
  auto& c = *dlg->Conn;
  dlg->cboBoltDiamB->userChoose("20");
  EXPECT_EQ(c.BoltB->Diameter(), 20);
  EXPECT_EQ(text(dlg->txtHoleDiamB), "22");
  dlg->EventSwitch->EventsEnabled(false);
  dlg->cboBoltDiamB->userChoose("24");
  EXPECT_EQ(c.BoltB->Diameter(), 24);
  EXPECT_EQ(text(dlg->txtHoleDiamB), "22") << "events off: the hole stays";
  dlg->EventSwitch->EventsEnabled(true);
  dlg->cboGradeF->userChoose(dlg->cboGradeF->List(dlg->cboGradeF->ListCount() - 1));
  EXPECT_EQ(c.BoltF->Grade(), dlg->cboGradeF->Text());
}

}  // namespace
}  // namespace bcwdlg
