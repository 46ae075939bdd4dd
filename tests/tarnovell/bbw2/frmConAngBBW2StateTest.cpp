// Which cleats exist and which site option is chosen: the pages, the weld fields, the material, the bolt sets'
// design-code option, and the cleat that cannot be taken away.
#include "host/ZeLMBoltDefinition.h"
#include "tests/tarnovell/bbw2/frmConAngBBW2Fixture.h"

namespace bbw2dlg {
namespace {

// One row of the table: the name of the option control to click, the four cleat boxes as they
// stand afterwards (first beam left and right, then second beam left and right), and what must be
// shown. The pages count from one here, so p3 to p6 are Pages(2) to Pages(5).
struct PageCase {
  const char* option;
  bool fl, fr, sl, sr;
  bool p3, p4, p5, p6;
  bool firstSlaveWeld, firstMasterWeld, secondSlaveWeld, secondMasterWeld;
};

// Takes its parameter through WithParamInterface because the dialog fixture already brings in the
// gtest base class; TestWithParam would bring it in a second time.
class StateTest : public OpenDialogTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(StateTest, OptionAndCleatsDecidePagesAndWeldFields) {
  const PageCase c = GetParam();
  // Switch the cleats on first, then off: the dialog keeps at least one at every step.
  for (forms::CheckBox* b : {dlg->chkFirstSlaveLeft, dlg->chkFirstSlaveRight, dlg->chkSecondSlaveLeft,
                             dlg->chkSecondSlaveRight})
    b->userSet(true);
  // Both arrays must keep the same order, as the loop below pairs them by index.
  const bool want[4] = {c.fl, c.fr, c.sl, c.sr};
  forms::CheckBox* boxes[4] = {dlg->chkFirstSlaveLeft, dlg->chkFirstSlaveRight, dlg->chkSecondSlaveLeft,
                               dlg->chkSecondSlaveRight};
  // Every row needs at least one true flag: the dialog refuses to uncheck the last cleat, so an
  // all-false row would test another state than it names.
  for (int i = 0; i < 4; ++i) boxes[i]->userSet(want[i]);
  dlg->control<forms::OptionButton>(c.option).userClick();
  // A page counts as shown only when it is both visible and enabled.
  auto shown = [&](int i) { return dlg->MultiPage1->Pages(i).Visible() && dlg->MultiPage1->Pages(i).Enabled(); };
  EXPECT_EQ(shown(2), c.p3);
  EXPECT_EQ(shown(3), c.p4);
  EXPECT_EQ(shown(4), c.p5);
  EXPECT_EQ(shown(5), c.p6);
  // Returns the enabled state and, on the way, checks that the background colour agrees with it.
  auto on = [](forms::Control* ctl) {
    const bool enabled = ctl->Enabled();
    EXPECT_EQ(ctl->BackColor(), enabled ? forms::vbWindowBackground : forms::vbInactiveCaptionText) << ctl->Name();
    return enabled;
  };
  EXPECT_EQ(on(dlg->cboFirstWeldSlave), c.firstSlaveWeld);
  EXPECT_EQ(on(dlg->txtFirstThWeldSlave), c.firstSlaveWeld);
  EXPECT_EQ(on(dlg->cboFirstWeldMaster), c.firstMasterWeld);
  EXPECT_EQ(on(dlg->cboSecondWeldSlave), c.secondSlaveWeld);
  EXPECT_EQ(on(dlg->txtSecondThWeldMaster), c.secondMasterWeld);
  EXPECT_TRUE(on(dlg->cboMaterial));
  // Main-beam bolts never get the option; the secondary beams' unless welded to the main beam.
  const bool secondary = std::string(c.option) != "optWeldMain";
  EXPECT_FALSE(dlg->Conn->MainBolt->DesignCodeOption());
  // Only optWeldMain takes the option away: the optWeld row still expects it, and so does a beam
  // without cleats.
  EXPECT_EQ(dlg->Conn->FirstSlaveBolt->DesignCodeOption(), secondary);
  EXPECT_EQ(dlg->Conn->SecondSlaveBolt->DesignCodeOption(), secondary);
}

// Pages 3 and 4 need a cleat on their own beam and its secondary leg bolted, page 5 needs the
// main-beam leg bolted, and page 6 needs some weld. In the fourth row only the second beam has
// cleats and they are welded to the main beam, which gives p4, p6 and secondMasterWeld alone.
INSTANTIATE_TEST_SUITE_P(
    Options, StateTest,
    ::testing::Values(
        PageCase{"optBolted", true, true, true, true, true, true, true, false, false, false, false, false},
        PageCase{"optBolted", true, true, false, false, true, false, true, false, false, false, false, false},
        PageCase{"optWeldMain", true, true, true, true, true, true, false, true, false, true, false, true},
        PageCase{"optWeldMain", false, false, true, true, false, true, false, true, false, false, false, true},
        PageCase{"optWeldSlave", true, false, false, true, false, false, true, true, true, false, true, false},
        PageCase{"optWeld", false, true, false, false, false, false, false, true, true, true, false, false}));

TEST_F(OpenDialogTest, TheLastCleatCannotBeUnchecked) {
  for (forms::CheckBox* b : {dlg->chkFirstSlaveRight, dlg->chkSecondSlaveLeft, dlg->chkSecondSlaveRight})
    b->userSet(false);
  // A click toggles the box, so staying checked means that the dialog put the tick back.
  dlg->chkFirstSlaveLeft->userClick();
  EXPECT_TRUE(dlg->chkFirstSlaveLeft->isChecked());
  EXPECT_TRUE(dlg->MultiPage1->Pages(2).Visible());
}

TEST_F(OpenDialogTest, UncheckingTheFirstBeamsLastCleatGreysItsFields) {
  dlg->chkFirstSlaveLeft->userSet(false);
  // One remaining cleat is enough to keep the beam's fields open.
  EXPECT_TRUE(dlg->txtFirstL1->Enabled());
  dlg->chkFirstSlaveRight->userSet(false);
  EXPECT_FALSE(dlg->txtFirstL1->Enabled());
  EXPECT_FALSE(dlg->cboFirstProfileType->Enabled());
  EXPECT_EQ(dlg->txtFirstL1->BackColor(), forms::vbInactiveCaptionText);
  EXPECT_FALSE(dlg->txtFirstUpperDistU->Enabled());
  // The free distance is disabled like the others but does not take the grey background.
  EXPECT_NE(dlg->txtFirstUpperDistU->BackColor(), forms::vbInactiveCaptionText);
  dlg->chkFirstSlaveLeft->userSet(true);
  EXPECT_TRUE(dlg->txtFirstL1->Enabled());
}

// The main-beam columns the user set on a side are the user's, whether typed or stepped with the spin button's
// arrows: a cleat box clicked on that side afterwards keeps them, where it lays the dialog's own columns again.
class MainColumnsKeptTest : public OpenDialogTest,
                            public ::testing::WithParamInterface<std::pair<const char*, int>> {};

// The second value of the pair picks the act: 0 types a count, a positive one spins up, a negative
// one spins down.
TEST_P(MainColumnsKeptTest, ACleatBoxClickedKeepsTheCountTheUserSet) {
  angles("L 150x12");
  const std::string laid = dlg->txtColMain->Text();
  const int act = GetParam().second;
  if (act == 0) dlg->txtColMain->userReplace(laid == "1" ? "2" : "1");
  if (act > 0) dlg->spnMainCol->userSpinUp();
  if (act < 0) dlg->spnMainCol->userSpinDown();
  const std::string set = dlg->txtColMain->Text();
  // Without a real change the last check would pass even if the dialog laid its own columns again.
  ASSERT_NE(set, laid);
  dlg->chkSecondSlaveLeft->userSet(false);
  EXPECT_EQ(dlg->txtColMain->Text(), set);
}

INSTANTIATE_TEST_SUITE_P(Acts, MainColumnsKeptTest,
                         ::testing::Values(std::pair{"Typed", 0}, std::pair{"SpunUp", 1}, std::pair{"SpunDown", -1}),
                         [](const auto& i) { return std::string(i.param.first); });

// Builds on the fixture without an open dialog, as the design code has to be in the model before
// the dialog is created.
class CM66StateTest : public DialogTest {};

TEST_F(CM66StateTest, DesignCodeCM66TakesTheOptionFromEveryBoltSet) {
  host.model().designCode = "CM 66";
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  for (const char* option : {"optBolted", "optWeldMain", "optWeldSlave", "optWeld"}) {
    dlg->control<forms::OptionButton>(option).userClick();
    EXPECT_FALSE(dlg->Conn->MainBolt->DesignCodeOption()) << option;
    EXPECT_FALSE(dlg->Conn->FirstSlaveBolt->DesignCodeOption()) << option;
    EXPECT_FALSE(dlg->Conn->SecondSlaveBolt->DesignCodeOption()) << option;
  }
}

}  // namespace
}  // namespace bbw2dlg
