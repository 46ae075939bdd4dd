// Apply, OK, Close, Define new, Match properties and a parameter source through the suites every stiffener dialog
// shares; Modify, a failed generation and a Match properties that cannot read the stored values.
#include <algorithm>
#include <utility>

#include "host/ZeLMEventSwitch.h"
#include "hostsim/ZeLMRegenSessionImpl.h"
#include "platform/com/ComError.h"
#include "tests/quistorben/stif_ang_vert/frmConStifAngVertTestFixture.h"
#include "tests/quistorben/support/StiffenerDialogTypeTests.h"

namespace stifangvertdlg {
namespace {

namespace act = forms::act;

using CommandsTest = DialogTest;

TEST_F(CommandsTest, ModifyOpensTheStoredConnectionAndRebuildsIt) {
  metricFrame();
  ASSERT_TRUE(createSync({act::click("btnOK")}).succeeded());
  ASSERT_EQ(connections().size(), 1u);
  const int32_t idc = connections().front();
  resetModuleState();
  // Another pair picked since must not decide the stored connection's members.
  auto dlg = modifyAsync(idc);
  ASSERT_TRUE(dlg);
  EXPECT_EQ(dlg->Conn->idc, idc);
  EXPECT_EQ(dlg->Conn->IDmaster, main);
  EXPECT_EQ(dlg->Conn->IdSlave, secondary);
  dlg->optRight->userClick();
  dlg->chkReverse->userClick();
  dlg->optWelded->userClick();
  dlg->BtnApply->userClick();
  deliver();
  dlg->btnOK->userClick();
  deliver();
  EXPECT_FALSE(frmConStifAngVert::isLoaded());
  ASSERT_EQ(connections().size(), 1u);
  const hostsim::ConnectionRecord& rec = host.model().connection(idc);
  EXPECT_EQ(rec.parameters.at(18).toString(), "True");
  EXPECT_EQ(rec.parameters.at(15).toString(), "True");
  EXPECT_EQ(rec.parameters.at(4).toString(), "True");
  EXPECT_EQ(rec.parameters.at(43).toString(), "0");
  int bolts = 0, welds = 0;
  for (int32_t id : rec.generated) {
    if (!host.model().isLive(id)) continue;
    bolts += host.model().get(id).bolts ? 1 : 0;
    welds += host.model().get(id).weld ? 1 : 0;
  }
  EXPECT_EQ(bolts, 0);
  EXPECT_EQ(welds, 3);
}

TEST_F(CommandsTest, FailedGenerationIsReportedAndStoresNothing) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  // No location: the plate cannot be placed. The session is given back.
  dlg->Conn->ctLeft->Text(com::Variant("False"));
  dlg->optLeft->setSelected(false);
  dlg->BtnApply->userClick();
  deliver();
  // Reported as an error, the command's changes undone: nothing stays, nothing is stored or saved.
  EXPECT_NE(host.transcriptText().find("no single common point"), std::string::npos);
  EXPECT_NE(host.transcriptText().find("Canceling connection"), std::string::npos);
  EXPECT_TRUE(connections().empty());
  EXPECT_FALSE(host.model().typeDefaults.count(kStifAngVertTypeKey) &&
               host.model().typeDefaults.at(kStifAngVertTypeKey).saved);
  auto session = host.activeSession.lock();
  EXPECT_TRUE(!session || session->finished());
}

TEST_F(CommandsTest, MatchPropertiesThatFailsComesBackUsable) {
  metricFrame();
  ASSERT_TRUE(createSync({act::click("btnOK")}).succeeded());
  resetModuleState();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  // The stored connection is picked, but its values cannot be read (the connection object has lost its utilities).
  host.queuePick(connections().front());
  auto utils = std::exchange(dlg->Conn->utils, nullptr);
  dlg->btnMatchProp->userClick();
  dlg->Conn->utils = utils;
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_TRUE(dlg->Visible());
  EXPECT_EQ(gPicking, 0);
  type(dlg->txtLowOff, "40");
  EXPECT_EQ(text(dlg->txtUpOff), "160");
}

}  // namespace
}  // namespace stifangvertdlg

PLATE_ANGLE_DIALOG_TYPE_TESTS(StifAngVert, stifangvertdlg::StifAngVertType)
