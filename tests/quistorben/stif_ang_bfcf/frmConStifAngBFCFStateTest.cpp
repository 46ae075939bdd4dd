// The control state: pages and weld fields per site option, the bolt sets' option flags, the angle boxes and the
// mounting-hole fields, the bolt combos, and the leg limits of the angle section per option.
#include <string>

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMEventSwitch.h"
#include "tests/quistorben/stif_ang_bfcf/frmConStifAngBFCFTestFixture.h"

namespace stifangbfcfdlg {
namespace {

using StateTest = OpenDialogTest;

// The page flags stand for pages 1, 2 and 3. The weld flags are the state built up by the rows so
// far, not by the option alone: "optBolted" expects both fields on after "optWeldBoth" but only
// the beam's after "optWeldBeam", so moving a row changes what the next "optBolted" row must
// expect.
struct TabCase {
  const char* option;
  bool columnBolts, beamBolts, welds;
  bool beamWeld, columnWeld;  // the weld fields after the click
};

TEST_F(StateTest, PagesAndWeldFieldsFollowTheSiteOption) {
  // In this order, so that "Bolted" shows it leaves the weld fields as the option before left them.
  const TabCase cases[] = {
      {"optWeldBoth", false, false, true, true, true},  {"optBolted", true, true, false, true, true},
      {"optWelded", false, true, true, false, true},    {"optWeldBeam", true, false, true, true, false},
      {"optBolted", true, true, false, true, false},
  };
  for (const TabCase& k : cases) {
    SCOPED_TRACE(k.option);
    dlg->control<forms::OptionButton>(k.option).userClick();
    for (auto [page, shown] : {std::pair{1, k.columnBolts}, std::pair{2, k.beamBolts}, std::pair{3, k.welds}}) {
      EXPECT_EQ(dlg->MultiPage1->Pages(page).Visible(), shown) << page;
      EXPECT_EQ(dlg->MultiPage1->Pages(page).Enabled(), shown) << page;
    }
    EXPECT_TRUE(dlg->MultiPage1->Pages(0).Visible());
    // The first pair spells out its type so that combo boxes and text boxes can share one list of
    // forms::Control pointers.
    for (auto [field, on] : {std::pair<forms::Control*, bool>{dlg->cboWeldBeam, k.beamWeld},
                             {dlg->txtWeldBeamTh, k.beamWeld},
                             {dlg->cboWeldCol, k.columnWeld},
                             {dlg->txtWeldColTh, k.columnWeld}}) {
      EXPECT_EQ(field->Enabled(), on) << field->Name();
      EXPECT_EQ(field->BackColor(), on ? forms::vbWindowBackground : forms::vbInactiveCaptionText) << field->Name();
    }
    // The bound parameter has to drop back to false once another option is clicked, as
    // "optWeldBeam" does right after "optWelded".
    EXPECT_EQ(conn().ctoptWelded->Value().toBool(), std::string(k.option) == "optWelded");
  }
}

// "optWeldBeam" is clicked once with the beam flag set and once with it cleared; only both
// together show that it leaves the flag alone rather than writing a fixed value. The lambdas read
// the flag afresh at each check.
TEST_F(StateTest, EachOptionWritesOnlyItsBoltFlags) {
  auto beam = [&] { return conn().BoltBeam->DesignCodeOption(); };
  auto column = [&] { return conn().BoltCol->DesignCodeOption(); };
  EXPECT_TRUE(beam());
  EXPECT_FALSE(column());
  dlg->optWeldBeam->userClick();
  EXPECT_TRUE(beam()) << "welded to beam leaves the beam bolts' flag";
  EXPECT_FALSE(column());
  dlg->optWelded->userClick();
  EXPECT_FALSE(beam());
  dlg->optWeldBeam->userClick();
  EXPECT_FALSE(beam());
  dlg->optWeldBoth->userClick();
  EXPECT_FALSE(beam());
  dlg->optBolted->userClick();
  EXPECT_TRUE(beam());
  EXPECT_FALSE(column());
}

// The steps build on each other: both angles, upper off, lower off (which brings the upper back),
// hole box off, both angles again. Each click toggles, so dropping one inverts the meaning of
// those after it.
TEST_F(StateTest, OneAngleAlwaysStaysAndTheHoleFieldsNeedOneAngleAndTheBox) {
  auto holeFields = [&](bool on) {
    for (forms::TextBox* box : {dlg->txtHoleDiam, dlg->txtHoleLength}) {
      EXPECT_EQ(box->Enabled(), on) << box->Name();
      EXPECT_EQ(box->BackColor(), on ? forms::vbWindowBackground : forms::vbScrollBars) << box->Name();
    }
  };
  // Both angles: no hole, whatever the box says.
  EXPECT_TRUE(dlg->chkMountingHole->isChecked());
  EXPECT_FALSE(dlg->chkMountingHole->Enabled());
  holeFields(false);
  dlg->chkUpperAng->userClick();
  EXPECT_FALSE(dlg->chkUpperAng->isChecked());
  EXPECT_TRUE(dlg->chkMountingHole->Enabled());
  holeFields(true);
  // Clearing the only ticked angle ticks the other one.
  dlg->chkLowerAng->userClick();
  EXPECT_TRUE(dlg->chkUpperAng->isChecked());
  EXPECT_FALSE(dlg->chkLowerAng->isChecked());
  // The upper box was ticked by code, not by a click, so its parameter is checked as well: it must
  // follow that change too.
  EXPECT_TRUE(conn().ctchkUpperAng->Value().toBool());
  EXPECT_FALSE(conn().ctchkLowerAng->Value().toBool());
  holeFields(true);
  // Unticking the box turns off only the two size fields; the box itself depends on the number of
  // angles and must stay usable to be ticked again.
  dlg->chkMountingHole->userClick();
  EXPECT_TRUE(dlg->chkMountingHole->Enabled());
  holeFields(false);
  dlg->chkLowerAng->userClick();
  EXPECT_FALSE(dlg->chkMountingHole->Enabled());
  holeFields(false);
}

TEST_F(StateTest, BoltCombosReachTheirBoltSets) {
  dlg->cboBoltDiamF->userChoose(dlg->cboBoltDiamF->List(dlg->cboBoltDiamF->ListCount() - 1));
  EXPECT_DOUBLE_EQ(conn().BoltBeam->Diameter(), conn().ctcboBoltDiamF->NumericValue());
  EXPECT_EQ(conn().ctcboBoltDiamF->Text().toString(), dlg->cboBoltDiamF->Text());
  // Guards against both combos feeding one set: the beam choice must not reach the column bolts.
  EXPECT_NE(conn().BoltBeam->Diameter(), conn().BoltCol->Diameter());
  dlg->cboGrade->userChoose(dlg->cboGrade->List(dlg->cboGrade->ListCount() - 1));
  EXPECT_EQ(conn().BoltCol->Grade(), dlg->cboGrade->Text());
  EXPECT_EQ(conn().ctcboGrade->Text().toString(), dlg->cboGrade->Text());
}

// True means the leg size still limits that distance, which holds only where that leg is bolted.
struct LimitCase {
  const char* option;
  bool beamBounded, armBounded;
};

TEST_F(StateTest, LegLimitsFollowTheAngleAndTheSiteOption) {
  // L 80x60x7: 80 along the beam leg's distance, 60 along the column leg's.
  dlg->cboTypAng->userChoose("L 80x60x7");
  // The limit is exclusive: a distance equal to the leg, 80 or 60, is refused, while 79 and 59
  // pass.
  type(dlg->txtBoltDistBeam, "80");
  type(dlg->txtBoltDistAngArm, "60");
  EXPECT_FALSE(conn().cttxtBoltDistBeam->IsValid(-1));
  EXPECT_FALSE(conn().cttxtBoltDistAngArm->IsValid(-1));
  type(dlg->txtBoltDistBeam, "79");
  type(dlg->txtBoltDistAngArm, "59");
  EXPECT_TRUE(conn().cttxtBoltDistBeam->IsValid(-1));
  EXPECT_TRUE(conn().cttxtBoltDistAngArm->IsValid(-1));
  // Back on the limits themselves, so each value is valid exactly when the clicked option lifts
  // its bound.
  type(dlg->txtBoltDistBeam, "80");
  type(dlg->txtBoltDistAngArm, "60");
  for (const LimitCase& k : {LimitCase{"optWeldBoth", false, false}, LimitCase{"optWelded", true, false},
                             LimitCase{"optWeldBeam", false, true}, LimitCase{"optBolted", true, true}}) {
    SCOPED_TRACE(k.option);
    dlg->control<forms::OptionButton>(k.option).userClick();
    EXPECT_EQ(conn().cttxtBoltDistBeam->IsValid(-1), !k.beamBounded);
    EXPECT_EQ(conn().cttxtBoltDistAngArm->IsValid(-1), !k.armBounded);
  }
  // With no option parameter set, a derived code changes no bound and stays 0.
  for (const BFCFParamPtr& p : {conn().ctoptBolted, conn().ctoptWelded, conn().ctoptWeldBeam, conn().ctoptWeldBoth})
    p->Text(com::Variant("False"));
  dlg->cboTypAng->userChoose("L 50x5");
  // The code is passed by reference: 0 going in has it derived from the option parameters, and the
  // result is written back, 3 for welded to beam.
  uint8_t code = 0;
  dlg->SetBoltDistanceLimits(code);
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(conn().cttxtBoltDistBeam->IsValid(-1)) << "bounded by the section's height, 50, still";
  // Only the parameter is set, no button is clicked. The beam bound is then lifted, so the 80
  // typed earlier becomes valid even on a 50 leg.
  conn().ctoptWeldBeam->Text(com::Variant("True"));
  dlg->SetBoltDistanceLimits(code);
  EXPECT_EQ(code, 3);
  EXPECT_TRUE(conn().cttxtBoltDistBeam->IsValid(-1));
}

// 60 is over the 50 leg of L 50x5 but under the 80 one of L 80x60x7, so it would turn valid if the
// choice made with the events off had moved the bound.
TEST_F(StateTest, TheSectionListActsOnlyWithTheEventsOn) {
  // Bounded by the section the dialog opened with.
  type(dlg->txtBoltDistBeam, "60");
  EXPECT_FALSE(conn().cttxtBoltDistBeam->IsValid(-1));
  dlg->EventSwitch->EventsEnabled(false);
  dlg->cboTypAng->userChoose("L 80x60x7");
  type(dlg->txtBoltDistBeam, "60");
  EXPECT_FALSE(conn().cttxtBoltDistBeam->IsValid(-1)) << "still bounded by L 50x5";
}

}  // namespace
}  // namespace stifangbfcfdlg
