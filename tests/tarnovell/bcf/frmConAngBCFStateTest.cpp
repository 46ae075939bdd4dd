// The BCF dialog's control state: the pages and weld fields by site option and cleat boxes, the cleat groups'
// fields, the bolt sets' option flags, slotted holes with the shared column pictures, bolt diameters and grades, the
// fields recounted at activation, the dimension snapshot, and the flange cleats' size check on curved members.
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMStructureService.h"
#include "hostsim/ZeLMConnectionSolverImpl.h"
#include "frmConAngBCFTestFixture.h"

namespace bcfdlg {
namespace {

class StateTest : public OpenDialogTest {
 public:
  forms::OptionButton& option(const char* name) { return dlg->control<forms::OptionButton>(name); }
  bool pageShown(int i) { return dlg->MultiPage1->Pages(i).Visible() && dlg->MultiPage1->Pages(i).Enabled(); }
  bool pageHidden(int i) { return !dlg->MultiPage1->Pages(i).Visible() && !dlg->MultiPage1->Pages(i).Enabled(); }
  bool on(const char* name) { return dlg->control(name).Enabled(); }
  void cleats(bool left, bool right, bool up, bool down) {
    dlg->chkLeft->userSet(left);
    dlg->chkRight->userSet(right);
    dlg->chkUp->userSet(up);
    dlg->chkDown->userSet(down);
  }
};

// Pages 1 beam web, 2 beam flange, 3 column, 4 welds; weld pairs web-beam, flange-beam, web-column, flange-column.
TEST_F(StateTest, PagesAndWeldFieldsFollowTheOptionAndTheCleats) {
  struct Case {
    const char* option;
    bool left, up;
    bool pages[4];
    bool welds[4];
  };
  const Case cases[] = {
      {"optBolted", false, true, {false, true, true, false}, {false, false, false, false}},
      {"optWeldCol", true, false, {true, false, false, true}, {false, false, true, false}},
      {"optWeldBeam", true, true, {false, false, true, true}, {true, true, false, false}},
      {"optWelded", true, true, {false, false, false, true}, {true, true, true, true}},
      {"optWelded", false, false, {false, false, false, false}, {false, false, false, false}},
  };
  const char* pairs[4][2] = {{"cboWeldWebBeam", "txtThWeldWebBeam"},
                             {"cboWeldFlBeam", "txtThWeldFlBeam"},
                             {"cboWeldWebCol", "txtThWeldWebCol"},
                             {"cboWeldFlCol", "txtThWeldFlCol"}};
  for (const Case& k : cases) {
    cleats(true, false, true, false);
    option(k.option).userClick();
    cleats(k.left, false, k.up, false);
    for (int p = 0; p < 4; ++p)
      EXPECT_TRUE(k.pages[p] ? pageShown(p + 1) : pageHidden(p + 1)) << k.option << " page " << p + 1;
    for (int w = 0; w < 4; ++w)
      for (const char* field : pairs[w]) EXPECT_EQ(on(field), k.welds[w]) << k.option << " " << field;
    EXPECT_EQ(on("cboMaterial"), k.left || k.up) << k.option;
    EXPECT_TRUE(pageShown(0));
  }
}

// Option and cleat clicks do not ask the events switch; the activation sets the pages but leaves the weld fields as
// the last click set them.
TEST_F(StateTest, ClicksRunWithEventsOffAndActivationLeavesTheWeldFields) {
  dlg->EventSwitch->EventsEnabled(false);
  option("optWelded").userClick();
  EXPECT_TRUE(pageShown(4));
  EXPECT_TRUE(pageHidden(3));
  EXPECT_TRUE(on("cboWeldWebCol"));
  dlg->EventSwitch->EventsEnabled(true);
  dlg->control("cboWeldWebCol").setEnabled(false);
  dlg->btnSettingsC->userClick();
  EXPECT_TRUE(pageShown(4));
  EXPECT_FALSE(on("cboWeldWebCol"));
}

TEST_F(StateTest, CleatGroupsGreyTheirOwnFieldsOnly) {
  cleats(false, false, true, false);
  for (const char* web : {"cboFlAng", "txtLenFlAng", "txtUpOff", "txtColLWA", "txtNumRowsCW", "spnNumRowsCW"})
    EXPECT_FALSE(on(web)) << web;
  for (const char* flange : {"cboLowAng", "txtLenBotAng", "txtColLFA", "spnNumColCF"}) EXPECT_TRUE(on(flange));
  EXPECT_EQ(dlg->text("txtLenFlAng").BackColor(), forms::vbInactiveCaptionText);
  // One web box is enough.
  dlg->chkRight->userSet(true);
  EXPECT_TRUE(on("txtLenFlAng"));
  EXPECT_TRUE(dlg->MultiPage1->Pages(1).Enabled());
}

// The beam sets' flag is on only for a connection bolted to both members outside "CM 66"; "Welded to beam" leaves
// the beam sets alone and "Welded to both" all three.
TEST_F(StateTest, BoltOptionFlagsByOptionAndDesignCode) {
  auto& c = *dlg->Conn;
  struct Case {
    bool cm66;
    const char* option;
    bool column, web, flange;  // expected, starting from all three True
  };
  const Case cases[] = {
      {false, "optBolted", false, true, true},  {true, "optBolted", false, false, false},
      {false, "optWeldCol", false, false, false}, {true, "optWeldCol", false, false, false},
      {false, "optWeldBeam", false, true, true}, {false, "optWelded", true, true, true},
  };
  for (const Case& k : cases) {
    gCM66 = k.cm66 ? -1 : 0;
    option(std::string(k.option) == "optWelded" ? "optBolted" : "optWelded").userClick();
    for (auto& bolt : {c.BoltC, c.BoltW, c.BoltF}) {
      bolt->OptionFlag(true);
      bolt->Apply();
    }
    option(k.option).userClick();
    EXPECT_EQ(c.BoltC->DesignCodeOption(), k.column) << k.option << k.cm66;
    EXPECT_EQ(c.BoltW->DesignCodeOption(), k.web) << k.option << k.cm66;
    EXPECT_EQ(c.BoltF->DesignCodeOption(), k.flange) << k.option << k.cm66;
  }
}

TEST_F(StateTest, ColumnSlotBoxesShareTheirPictures) {
  auto& slotted = dlg->control<forms::Image>("imgSlotBeamCol");
  auto& round = dlg->control<forms::Image>("Image5");
  auto box = [&](const char* name) -> forms::CheckBox& { return dlg->control<forms::CheckBox>(name); };
  option("optBolted").userClick();
  ASSERT_FALSE(slotted.Visible());
  EXPECT_FALSE(on("txtSlotBeamColF"));
  box("chkSlotBeamColF").userSet(true);
  EXPECT_TRUE(slotted.Visible());
  EXPECT_FALSE(round.Visible());
  EXPECT_TRUE(on("txtSlotBeamColF") && on("txtRotateBeamColF"));
  type("txtSlotBeamColF", "30");
  box("chkSlotBeamColW").userSet(true);
  box("chkSlotBeamColF").userSet(false);
  EXPECT_TRUE(slotted.Visible()) << "the web box still wants the slotted picture";
  EXPECT_FALSE(on("txtSlotBeamColF"));
  EXPECT_TRUE(on("txtSlotBeamColW"));
  box("chkSlotBeamColW").userSet(false);
  EXPECT_FALSE(slotted.Visible());
  EXPECT_TRUE(round.Visible());
  box("chkSlotBeamColF").userSet(true);
  EXPECT_EQ(text("txtSlotBeamColF"), "30") << "the slot length typed before comes back";
  // The beam web's box has its own pair.
  box("chkSlotBeamWeb").userSet(true);
  EXPECT_TRUE(dlg->control<forms::Image>("imgSlotBeamWeb").Visible());
  EXPECT_FALSE(dlg->control<forms::Image>("Image3").Visible());
}

TEST_F(StateTest, LongLegSwapsTheAngleLegsOnlyWithEventsOn) {
  dlg->cboFlAng->userChoose("L 100x50x8");
  ASSERT_EQ(dlg->cboFlAng->Text(), "L 100x50x8") << "the unequal angle is offered";
  const double onColumn = dlg->WidAng, onBeam = dlg->WidAng2;
  ASSERT_NE(onColumn, onBeam);
  dlg->EventSwitch->EventsEnabled(false);
  dlg->chkLeng->userSet(true);
  EXPECT_EQ(dlg->WidAng, onColumn);
  dlg->EventSwitch->EventsEnabled(true);
  dlg->chkLeng->userSet(false);
  dlg->chkLeng->userSet(true);
  EXPECT_EQ(dlg->WidAng, onBeam);
  EXPECT_EQ(dlg->WidAng2, onColumn);
}

// A chosen bolt diameter reaches its bolt set at once; with events on the hole follows, bounded below by the bolt.
TEST_F(StateTest, BoltDiameterSetsTheHoleOfItsOwnGroup) {
  auto& c = *dlg->Conn;
  const double columnWebHole = num(c.ctHoleDiamWAng);
  dlg->cboBoltDiamC->userChoose("20");
  EXPECT_EQ(c.BoltC->Diameter(), 20);
  EXPECT_EQ(num(c.ctHoleDiamFAng), c.BoltC->HoleDiameter(20, 1));
  EXPECT_EQ(num(c.ctHoleDiamWAng), columnWebHole) << "the web cleats' column hole is not the bolt set's";
  EXPECT_FALSE(c.ctHoleDiamFAng->IsValid(-1) && (c.ctHoleDiamFAng->SetNumericValue(com::Variant(19.0), -1), c.ctHoleDiamFAng->IsValid(-1)));
  dlg->EventSwitch->EventsEnabled(false);
  const double hole = num(c.ctHoleDiamW);
  dlg->cboBoltDiamW->userChoose("24");
  EXPECT_EQ(c.BoltW->Diameter(), 24);
  EXPECT_EQ(num(c.ctHoleDiamW), hole);
  dlg->EventSwitch->EventsEnabled(true);
  dlg->cboGradeF->userChoose(dlg->cboGradeF->List(dlg->cboGradeF->ListCount() - 1));
  EXPECT_EQ(c.BoltF->Grade(), dlg->cboGradeF->Text());
}

// The two fields measured from the beam's upper edge, recounted at activation from the axis distance and top rows.
TEST_F(StateTest, RecountNewControls) {
  auto& c = *dlg->Conn;
  dlg->EventSwitch->EventsEnabled(false);
  c.AbsSlaveH = 300;
  c.ctLenFlAng->SetNumericValue(com::Variant(150.0), 0);
  c.ctDistAxes->SetNumericValue(com::Variant(40.0), 0);
  c.ctDistRowEdgeTW->SetNumericValue(com::Variant(35.0), 0);
  c.ctDistRowTWAng->SetNumericValue(com::Variant(30.0), 0);
  dlg->EventSwitch->EventsEnabled(true);
  struct Case {
    int16_t plate;
    double bwue, leftUE;
  };
  for (const Case& k : {Case{0, 70, 65}, Case{-1, 85, 80}}) {
    c.LeftPlate = k.plate;
    c.LeftPlateWidth = 120;
    dlg->RecountNewControls();
    EXPECT_EQ(num(c.cttxtBWUE), k.bwue);
    EXPECT_EQ(num(c.cttxtColumnLeftUE), k.leftUE);
    EXPECT_EQ(num(c.ctDistRowEdgeTW), 35) << "its handler stays silent while it writes";
    EXPECT_FALSE(dlg->EdgeSyncBusy);
  }
}

// An edited connection keeps the clear height stored with it; none stored (0) keeps the current one.
TEST_F(StateTest, DimensionSnapshotOfAnEditedConnection) {
  dlg->BtnApply->userClick();
  deliver();
  ASSERT_EQ(connectionCount(), 1);
  auto& c = *dlg->Conn;
  ASSERT_TRUE(c.DefServ->HasStoredDefaults());
  gEditExisting = -1;
  for (double stored : {450.0, 0.0}) {
    c.struct_->StoreDimensionSnapshot({stored}, c.idc);
    dlg->ClearHeightInt = 400;
    dlg->ApplyDimensionSnapshot();
    const double expected = stored != 0 ? stored : 400;
    EXPECT_EQ(dlg->ClearHeightInt, expected);
    EXPECT_EQ(gMemberDims[0].toDouble(), expected);
  }
  // A new connection: the clear height as measured, handed to the connection's recount.
  gEditExisting = 0;
  dlg->ClearHeightInt = 400;
  dlg->ApplyDimensionSnapshot();
  EXPECT_EQ(c.dH2, 400);
  EXPECT_EQ(gMemberDims[0].toDouble(), 400);
}

// Every show replays the activation: an empty grade takes the first entry, an empty or 0 hole the bolt's hole; a
// hole the user set stays.
TEST_F(StateTest, ShowingAgainReplaysTheActivation) {
  auto& c = *dlg->Conn;
  dlg->cboGradeW->setText("");
  type("txtHoleDiamW", "");
  type("txtHoleDiamF", "0");
  type("txtHoleDiamC", "25");
  dlg->btnSettingsW->userClick();
  EXPECT_EQ(dlg->cboGradeW->Text(), dlg->cboGradeW->List(0));
  EXPECT_EQ(num(c.ctHoleDiamW), c.BoltW->HoleDiameter(num(c.ctBoltDiamW), 1));
  EXPECT_EQ(num(c.ctHoleDiamF), c.BoltF->HoleDiameter(num(c.ctBoltDiamF), 1));
  EXPECT_EQ(text("txtHoleDiamC"), "25");
  EXPECT_EQ(dlg->AxisSign, -1);
}

// Values changed from outside the dialog's handlers (a template applied by the host): the derived ones follow, with
// events off, and the switch is on afterwards whatever it was.
TEST_F(StateTest, ApplyModificationBringsTheDerivedValuesInLine) {
  auto& c = *dlg->Conn;
  ASSERT_EQ(dlg->BeamHeight(), 300);
  dlg->EventSwitch->EventsEnabled(false);
  c.ctLenFlAng->SetNumericValue(com::Variant(200.0), 0);
  c.ctUpOff->SetNumericValue(com::Variant(40.0), 0);
  c.ctDistRowEdgeTW->SetNumericValue(com::Variant(30.0), 0);
  c.ctDistRowsW->Text(com::Variant(std::string("70 70")));
  dlg->ApplyModification();
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_EQ(num(c.ctLowOff), 60);
  EXPECT_EQ(num(c.ctDistAxes), 10);
  EXPECT_EQ(num(c.ctDistRowEdgeBW), 30);
  EXPECT_EQ(num(c.ctDistColEdgeRW), dlg->WidAng2 - num(c.ctDistColMW) - num(c.ctDistColEdgeLW));
  EXPECT_EQ(dlg->WidUpAng, dlg->WidLowAng);
  // A bent-plate cleat: nothing moves, the switch still comes back.
  c.UpPlate = -1;
  dlg->EventSwitch->EventsEnabled(false);
  c.ctUpOff->SetNumericValue(com::Variant(80.0), 0);
  dlg->ApplyModification();
  EXPECT_EQ(num(c.ctDistAxes), 10);
  EXPECT_TRUE(dlg->eventsOn());
}

// The flange cleats' size check on a curved member: one check 500 ms after the last edit of L1, L2 or R.
class FlangeCheckTest : public StateTest {
 public:
  hostsim::ZeLMConnectionSolverImpl* solver = nullptr;
  std::shared_ptr<host::ZeLMConnectionSolver> keep;
  void SetUp() override {
    StateTest::SetUp();
    dlg->chkUp->userSet(true);
    dlg->cboLowAng->userChoose("BFL 10x140");
    ASSERT_EQ(dlg->cboLowAng->Text(), "BFL 10x140");
    gSecondSide = -1;  // the beam counts as curved
    keep = dlg->Conn->UpDownConObj;
    solver = dynamic_cast<hostsim::ZeLMConnectionSolverImpl*>(keep.get());
    ASSERT_TRUE(solver);
    solver->calls.clear();
  }
  int checks() const {
    int n = 0;
    for (const auto& c : solver->calls) n += c.rfind("CheckCleatSize", 0) == 0;
    return n;
  }
  // Whether a parameter takes a value under its bound; the value is put back, with events off.
  bool accepts(const std::shared_ptr<host::ZeLMParamValue>& p, double v) {
    dlg->EventSwitch->EventsEnabled(false);
    const double before = p->NumericValue();
    p->SetNumericValue(com::Variant(v), -1);
    const bool ok = p->IsValid(-1);
    p->SetNumericValue(com::Variant(before), -1);
    dlg->EventSwitch->EventsEnabled(true);
    return ok;
  }
  void expectStopped() {
    EXPECT_EQ(dlg->KeyTimer->Interval(), 0);
    EXPECT_FALSE(dlg->KeyTimer->Enabled());
    EXPECT_FALSE(dlg->KeyRepeatBusy);
  }
};

TEST_F(StateTest, StraightMembersNeverStartTheCheck) {
  dlg->chkUp->userSet(true);
  type("txtLenBotAng", "120");
  EXPECT_FALSE(dlg->KeyTimer->counting());
}

// A new rolled-angle section for the flange cleats seeds the flange lines along the cleat from half its length, as
// well as the lines across its legs from the section: on these angles one column each, in the middle of the leg (two
// at a quarter of it would cut their near holes into the root, beside the other leg).
TEST_F(StateTest, NewFlangeAngleSectionReseedsTheLinesAlongTheCleat) {
  auto& c = *dlg->Conn;
  dlg->chkUp->userSet(true);
  for (const char* section : {"L 90x9", "L 80x8"}) {
    SCOPED_TRACE(section);
    dlg->EventSwitch->EventsEnabled(false);
    type("txtLenBotAng", "200");
    c.ctDistRowsF->SetNumericValue(com::Variant(30.0), -1);
    c.ctDistColFAng->SetNumericValue(com::Variant(30.0), -1);
    dlg->EventSwitch->EventsEnabled(true);
    dlg->cboLowAng->userChoose(section);
    ASSERT_EQ(dlg->cboLowAng->Text(), section);
    EXPECT_EQ(num(c.ctLenLowAng), 200);
    EXPECT_EQ(num(c.ctDistRowsF), 100);
    EXPECT_EQ(num(c.ctDistColFAng), 100);
    EXPECT_EQ(text("txtNumColF"), "1");
    EXPECT_EQ(num(c.ctDistColEdgeLF), dlg->WidUpAng2 / 2);
    EXPECT_EQ(text("txtNumRowsCF"), "1");
    EXPECT_EQ(num(c.ctDistRowBFAng), dlg->WidLowAng / 2);
  }
}

TEST_F(FlangeCheckTest, QuickEditsMakeOneCheck) {
  type("txtLen2BotAng", "80");
  ui.tick(200);
  type("txtLen2BotAng", "81");
  ui.tick(200);
  type("txtLen2BotAng", "82");
  ui.tick(499);
  EXPECT_EQ(checks(), 0);
  ui.tick(1);
  EXPECT_EQ(checks(), 1);
  EXPECT_EQ(dlg->KeyRepeatField, 2);
  ui.tick(2000);
  EXPECT_EQ(checks(), 1);
  expectStopped();
}

TEST_F(FlangeCheckTest, ZeroOrTextDoesNotRestart) {
  type("txtRBotAng", "20");
  ui.tick(300);
  type("txtRBotAng", "0");
  type("txtRBotAng", "x");
  ui.tick(200);
  EXPECT_EQ(checks(), 1) << "the start of the first edit still fires";
  EXPECT_EQ(dlg->KeyRepeatField, 3);
}

TEST_F(FlangeCheckTest, PassedCheckWidensTheBounds) {
  struct Case {
    const char *l1, *l2;
    double b1, b2, bR;
  };
  for (const Case& k : {Case{"100", "80", 200, 160, 40}, Case{"90", "90", 180, 180, 45}}) {
    type("txtLenBotAng", k.l1);
    type("txtLen2BotAng", k.l2);
    ui.tick(500);
    auto& c = *dlg->Conn;
    EXPECT_TRUE(accepts(c.ctLenLowAng, k.b1) && !accepts(c.ctLenLowAng, k.b1 + 1)) << k.l1;
    EXPECT_TRUE(accepts(c.cttxtLen2BotAng, k.b2) && !accepts(c.cttxtLen2BotAng, k.b2 + 1)) << k.l2;
    EXPECT_TRUE(accepts(c.cttxtRBotAng, k.bR) && !accepts(c.cttxtRBotAng, k.bR + 1)) << k.l1;
    EXPECT_EQ(text("txtLenBotAng"), k.l1) << "the value is shown again unchanged";
    expectStopped();
  }
}

TEST_F(FlangeCheckTest, FailedCheckBoundsTheValueEditedLast) {
  solver->checkResult = false;
  auto& c = *dlg->Conn;
  type("txtRBotAng", "30");
  ui.tick(500);
  EXPECT_TRUE(accepts(c.cttxtRBotAng, 29));
  EXPECT_FALSE(accepts(c.cttxtRBotAng, 29.5));
  EXPECT_EQ(text("txtRBotAng"), "30");
  EXPECT_TRUE(accepts(c.ctLenLowAng, 1000)) << "the other two keep their bounds";
  expectStopped();
}

TEST_F(FlangeCheckTest, NoFlangeCleatOnlyStops) {
  type("txtLenBotAng", "130");
  dlg->chkUp->userSet(false);
  dlg->chkDown->userSet(false);
  ui.tick(500);
  EXPECT_EQ(checks(), 0);
  expectStopped();
}

// A check the host fails still gives the busy flag back and stops the timer: the fields start checks again.
TEST_F(FlangeCheckTest, FailingCheckGivesTheFlagBackAndStops) {
  dlg->Conn->UpDownConObj.reset();
  type("txtLenBotAng", "130");
  EXPECT_ANY_THROW(dlg->KeyTimer_Timer());
  expectStopped();
  dlg->Conn->UpDownConObj = keep;
  type("txtLenBotAng", "131");
  EXPECT_TRUE(dlg->KeyTimer->counting());
  com::Err().Clear();
}

}  // namespace
}  // namespace bcfdlg

namespace bcfdlg {
namespace {

TEST_F(FlangeCheckTest, NoTickReachesADialogThatIsGone) {
  type("txtLenBotAng", "130");
  forms::Timer* timer = dlg->KeyTimer;
  ASSERT_TRUE(timer->counting());
  dlg->btnClose->userClick();
  dlg.reset();
  ui.tick(500);
  EXPECT_EQ(checks(), 0);
  EXPECT_FALSE(frmConAngBCF::isLoaded());
}

}  // namespace
}  // namespace bcfdlg
