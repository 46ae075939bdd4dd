// Site options and cleat sides switching pages and fields, slotted holes, bolt diameters, the cleat section kind,
// the spin buttons and the key timer.
#include "common/frmTimer.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMParamValue.h"
#include "hostsim/ZeLMConnectionSolverImpl.h"
#include "frmConAngBBWTestFixture.h"

namespace bbwdlg {
namespace {

using OptionsTest = OpenDialogTest;

// The cases run in sequence on one open dialog, so each row also proves that the pages and fields
// of the row before are switched back. Bolted comes last because a dialog opens with it chosen.
TEST_F(OptionsTest, SiteOptionsShowTheirPagesAndEnableTheirWeldFields) {
  struct Case {
    forms::OptionButton* option;
    bool secondaryBolts, mainBolts, weld, mainWeld, secondaryWeld;
  };
  // The flags follow from which leg is welded. With optWeldMain the main leg needs no bolts, so
  // page 3 hides, page 2 stays, and only the main weld fields on page 4 are enabled.
  const Case cases[] = {{dlg->optWeldBoth, false, false, true, true, true},
                        {dlg->optWeldMain, true, false, true, true, false},
                        {dlg->optWeldSec, false, true, true, false, true},
                        {dlg->optBolted, true, true, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option->Name());
    c.option->userClick();
    EXPECT_EQ(dlg->MultiPage1->Pages(2).Visible(), c.secondaryBolts);
    EXPECT_EQ(dlg->MultiPage1->Pages(3).Visible(), c.mainBolts);
    EXPECT_EQ(dlg->MultiPage1->Pages(4).Visible(), c.weld);
    EXPECT_EQ(dlg->MultiPage1->Pages(4).Enabled(), c.weld);
    EXPECT_EQ(dlg->cboWeldMain->Enabled(), c.mainWeld);
    EXPECT_EQ(dlg->txtThWeldMain->Enabled(), c.mainWeld);
    EXPECT_EQ(dlg->txtThWeldSec->BackColor(), c.secondaryWeld ? forms::vbWindowBackground : forms::vbInactiveCaptionText);
  }
}

TEST_F(OptionsTest, BoltOptionFollowsTheSiteOptionAndTheDesignCode) {
  dlg->optWeldBoth->userClick();
  EXPECT_TRUE(dlg->Conn->BoltSB->DesignCodeOption()) << "welded to both leaves what Bolted set";
  dlg->optWeldMain->userClick();
  EXPECT_FALSE(dlg->Conn->BoltSB->DesignCodeOption());
  dlg->optBolted->userClick();
  EXPECT_TRUE(dlg->Conn->BoltSB->DesignCodeOption());
  // The flag is set directly and changes nothing by itself. The bolt option is worked out when a
  // site option is chosen, so another option is clicked first and Bolted is then chosen anew.
  gCM66 = -1;
  dlg->optWeldSec->userClick();
  dlg->optBolted->userClick();
  EXPECT_FALSE(dlg->Conn->BoltSB->DesignCodeOption());
  EXPECT_FALSE(dlg->Conn->BoltMB->DesignCodeOption());
}

TEST_F(OptionsTest, OneCleatSideAlwaysStaysChosen) {
  dlg->chkLeft->userClick();
  EXPECT_FALSE(dlg->chkLeft->isChecked());
  // The left side is already cleared, so this click would leave no cleat at all. The section list
  // and the secondary bolt page must stay usable afterwards.
  dlg->chkRight->userClick();
  EXPECT_TRUE(dlg->chkRight->isChecked()) << "clearing the last side ticks it again";
  EXPECT_TRUE(dlg->cboTypAng->Enabled());
  EXPECT_TRUE(dlg->MultiPage1->Pages(2).Visible());
}

TEST_F(OptionsTest, SlottedHolesSwitchTheirFieldsAndPicture) {
  dlg->chkSlotSecBeam->userClick();
  EXPECT_TRUE(dlg->imgSlotSecBeam->Visible());
  EXPECT_FALSE(dlg->Image3->Visible());
  EXPECT_TRUE(dlg->txtSlotSecBeam->Enabled());
  EXPECT_EQ(dlg->txtRotateSecBeam->BackColor(), forms::vbWindowBackground);
  EXPECT_FALSE(dlg->txtSlotMainBeam->Enabled()) << "the main leg is untouched";
  dlg->chkSlotSecBeam->userClick();
  EXPECT_FALSE(dlg->imgSlotSecBeam->Visible());
  EXPECT_FALSE(dlg->txtSlotSecBeam->Enabled());
  EXPECT_EQ(dlg->txtSlotSecBeam->BackColor(), forms::vbInactiveCaptionText);
}

// A bolt of 20 proposes a hole of 22, but the lower limit is the bolt diameter itself: 19 is
// refused and 20 is accepted.
TEST_F(OptionsTest, BoltDiameterSetsTheHoleOfItsLegOnly) {
  const std::string mainHole = text(dlg->txtHoleDiamM);
  dlg->cboBoltDiamSB->userChoose("20");
  EXPECT_EQ(dlg->Conn->BoltSB->Diameter(), 20);
  EXPECT_EQ(text(dlg->txtHoleDiam), "22");
  EXPECT_EQ(text(dlg->txtHoleDiamM), mainHole);
  type(dlg->txtHoleDiam, "19");
  EXPECT_FALSE(dlg->Conn->ctHoleDiam->IsValid(-1)) << "the hole may not be smaller than the bolt";
  type(dlg->txtHoleDiam, "20");
  EXPECT_TRUE(dlg->Conn->ctHoleDiam->IsValid(-1));
}

// The rows are laid out along the cleat's length, which for a bent plate is its width: 140 gives a
// spacing of 140 / 2 = 70 and an edge of 140 / 4 = 35.
TEST_F(OptionsTest, BentPlateSectionShowsItsSizesAndLaysOutItsBolts) {
  dlg->cboTypAng->userChoose("BFL 10x140");
  EXPECT_NE(dlg->Conn->IsPlate, 0);
  EXPECT_EQ(dlg->Conn->MainPlateWidth, 140);
  EXPECT_TRUE(dlg->txtLen2Ang->Visible());
  EXPECT_TRUE(dlg->txtRAng->Visible());
  EXPECT_FALSE(dlg->chkLeng->Enabled());
  EXPECT_EQ(text(dlg->txtRAng), "12") << "12 (from the 120 cleat) is above the plate thickness 10 and stays";
  EXPECT_EQ(text(dlg->txtDistRows), "70");
  EXPECT_EQ(text(dlg->txtRowEdgeT), "35");
  type(dlg->txtRAng, "15");
  dlg->cboTypAng->userChoose("BFL 8x90");
  EXPECT_EQ(text(dlg->txtRAng), "15") << "the radius the user typed is kept";

  // A radius of 6 is not above either plate's thickness. Even if the 8 mm plate raised it to 9,
  // that is still not above 10, so the last choice must end at 10 + 1 = 11.
  type(dlg->txtRAng, "6");
  dlg->cboTypAng->userChoose("BFL 8x90");
  dlg->cboTypAng->userChoose("BFL 10x140");
  EXPECT_EQ(text(dlg->txtRAng), "11") << "a radius not above the thickness becomes thickness + 1 mm";

  // Back on an angle the length of 120 counts again instead of the plate width, so the spacing is
  // 120 / 2 = 60 and the edge 120 / 4 = 30.
  dlg->cboTypAng->userChoose("L 100x10");
  EXPECT_EQ(dlg->Conn->IsPlate, 0);
  EXPECT_FALSE(dlg->txtLen2Ang->Visible());
  EXPECT_TRUE(dlg->chkLeng->Enabled());
  EXPECT_EQ(text(dlg->txtDistRows), "60");
  EXPECT_EQ(text(dlg->txtRowEdgeT), "30");
}

TEST_F(OptionsTest, SpinButtonsStepTheirFieldsWithinTheirLimits) {
  // Four rows have three spacings of 30, together 90. Centred on the cleat of 120 they leave (120
  // - 90) / 2 = 15 at each end.
  type(dlg->txtRowsM, "3");
  dlg->SpinButton5->userSpinUp();
  EXPECT_EQ(text(dlg->txtRowsM), "4");
  EXPECT_EQ(text(dlg->txtDistRowsM), "30 30 30");
  EXPECT_EQ(text(dlg->txtRowEdgeTM), "15") << "the proposed group centred, never past the cleat's ends";
  // A single column has no neighbour, so its spacing field must be empty rather than hold a
  // leftover distance.
  dlg->spnColumns->userSpinDown();
  EXPECT_EQ(text(dlg->txtColumns), "1");
  EXPECT_EQ(text(dlg->txtDistColM), "");
  type(dlg->txtHoleDiam, "20");
  dlg->spnHoleDiam->userSpinUp();
  EXPECT_EQ(text(dlg->txtHoleDiam), "21");
  const std::string before = text(dlg->txtHoleDiamM);
  dlg->SpinButton6->userSpinUp();
  EXPECT_EQ(text(dlg->txtHoleDiamM), before);
}

// Makes the open dialog behave as if for a curved member, since with straight members an edit does
// not start the key timer. The tests then count the size checks in the solver's call log.
class KeyTimerTest : public OpenDialogTest {
 public:
  hostsim::ZeLMConnectionSolverImpl* solver = nullptr;
  // The raw pointer above owns nothing. This reference keeps the call log readable after the
  // dialog has gone.
  std::shared_ptr<host::ZeLMConnectionSolver> keepSolver;  // the solver outlives the dialog in one test
  void SetUp() override {
    OpenDialogTest::SetUp();
    gSecondSide = -1;  // the secondary beam counts as curved
    keepSolver = dlg->Conn->ConObj;
    solver = dynamic_cast<hostsim::ZeLMConnectionSolverImpl*>(keepSolver.get());
    ASSERT_NE(solver, nullptr);
    dlg->cboTypAng->userChoose("BFL 10x140");
    // Choosing the section may already have called the solver, so the log is emptied for checks()
    // to count from zero.
    solver->calls.clear();
  }
  int checks() const {
    int n = 0;
    // Each log entry is text starting with the call's name; a match at position 0 adds one.
    for (const auto& c : solver->calls) n += c.rfind("CheckCleatSize", 0) == 0;
    return n;
  }
};

// The edits fall at 0, 300 and 600 ms, and each restarts the half second. The check is therefore
// due at 1100 ms: nothing at 1099, one check a millisecond later. Without the restart it would
// already have run at 500.
TEST_F(KeyTimerTest, OneCheckHalfASecondAfterTheLastEdit) {
  type(dlg->txtLenAng, "121");
  ui.tick(300);
  type(dlg->txtLenAng, "122");
  ui.tick(300);
  type(dlg->txtLenAng, "120");
  ui.tick(499);
  EXPECT_EQ(checks(), 0);
  ui.tick(1);
  EXPECT_EQ(checks(), 1);
  ui.tick(2000);
  EXPECT_EQ(checks(), 1) << "a completed check stops the timer";
  type(dlg->txtLenAng, "0");
  ui.tick(1000);
  EXPECT_EQ(checks(), 1) << "zero starts no check";
}

TEST_F(KeyTimerTest, PassingCheckBoundsTheSizesFailingCheckBoundsTheEditedField) {
  type(dlg->txtLenAng, "120");
  type(dlg->txtLen2Ang, "80");
  ui.tick(500);
  ASSERT_EQ(checks(), 1);
  // Sets the text in code and asks the parameter at once, without waiting for a tick. The tried
  // value stays in the box, so the sizes are typed again below.
  auto valid = [](forms::TextBox* box, const ParamPtr& p, const std::string& t) {
    box->setText(t);
    return p->IsValid(-1);
  };
  // A passing check allows up to twice the checked lengths: 120 gives 240, and 80 gives 160, so
  // 241 and 161 are refused.
  EXPECT_TRUE(valid(dlg->txtLenAng, dlg->Conn->ctLenAng, "240"));
  EXPECT_FALSE(valid(dlg->txtLenAng, dlg->Conn->ctLenAng, "241"));
  EXPECT_FALSE(valid(dlg->txtLen2Ang, dlg->Conn->cttxtLen2Ang, "161"));
  EXPECT_TRUE(valid(dlg->txtRAng, dlg->Conn->cttxtRAng, "40"));
  EXPECT_FALSE(valid(dlg->txtRAng, dlg->Conn->cttxtRAng, "41"));

  solver->checkResult = false;
  type(dlg->txtLen2Ang, "80");
  type(dlg->txtLenAng, "120");
  // Typing 81 and then 80 makes the second length the last edited field while its value ends at
  // 80. The failing check then bounds this field just below the refused value, at 79.
  type(dlg->txtLen2Ang, "81");
  type(dlg->txtLen2Ang, "80");
  ui.tick(500);
  EXPECT_FALSE(valid(dlg->txtLen2Ang, dlg->Conn->cttxtLen2Ang, "80"));
  EXPECT_TRUE(valid(dlg->txtLen2Ang, dlg->Conn->cttxtLen2Ang, "79"));
  EXPECT_EQ(dlg->SizeCheckBusy, 0);
}

// A tick that arrives while events are disabled must neither check nor stop the timer, or the edit
// would be lost. The next period runs the check, still for the field that was edited.
TEST_F(KeyTimerTest, TickWithEventsDisabledWaitsForTheNext) {
  type(dlg->txtRAng, "15");
  dlg->EventSwitch->EventsEnabled(false);
  ui.tick(500);
  EXPECT_EQ(checks(), 0);
  EXPECT_TRUE(dlg->KeyTimer->counting());
  dlg->EventSwitch->EventsEnabled(true);
  ui.tick(500);
  EXPECT_EQ(checks(), 1);
  EXPECT_EQ(dlg->SizeCheckField, 3);
}

}  // namespace
}  // namespace bbwdlg

namespace bbwdlg {
namespace {

TEST_F(KeyTimerTest, TimerThatOutlivesTheDialogNoLongerReachesIt) {
  type(dlg->txtLenAng, "125");
  ASSERT_TRUE(dlg->KeyTimer->counting());
  gAMacroMode = 0;  // as in a synchronous command, closing the dialog leaves the timer form loaded
  dlg->btnClose->userClick();
  dlg.reset();
  ASSERT_TRUE(common::frmTimer::isLoaded());
  EXPECT_FALSE(common::frmTimer::loadedInstance()->Timer().counting());
  // Well past the half second, the edit to 125 that was pending at the close must not reach the
  // solver.
  ui.tick(1000);
  EXPECT_EQ(checks(), 0);
}

}  // namespace
}  // namespace bbwdlg
