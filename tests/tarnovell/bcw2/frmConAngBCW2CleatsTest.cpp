// The BCW2 dialog's cleat switches: the control state of each cleat kind by the cleats chosen and the site option,
// the column-side leg the switches recount with the last edges of the column lines, and the mirror onto beam 2.
#include <string>

#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "platform/forms/Constants.h"
#include "tests/tarnovell/bcw2/frmConAngBCW2Fixture.h"

namespace bcw2dlg {
namespace {

// Boxes are set with the events off (setBoxes): their handlers only run the control state, which does nothing then.
class Cleats : public SidedDialogTest {
 public:
  void option(const char* name) {
    quiet([&] { dlg->ctl<forms::OptionButton>(name).setValue(com::Variant(true)); });
  }
  bool on(const char* name) { return control(name).Enabled() && control(name).BackColor() == forms::vbWindowBackground; }
  bool off(const char* name) { return !control(name).Enabled() && control(name).BackColor() == forms::vbScrollBars; }
  bool shown(const char* page) { return control(page).Enabled() && control(page).Visible(); }
  bool hidden(const char* page) { return !control(page).Enabled() && !control(page).Visible(); }
};

TEST_F(Cleats, TheControlStateFollowsTheDecisionTables) {
  struct Case {
    const char* label;
    bool beam1, beam2;
    const char* option;
    bool symmetric;
    // cleat fields 1, column bolts, column weld 1, beam weld 1, cleat fields 2, column weld 2, beam weld 2
    bool cleat1, column, colWeld1, beamWeld1, cleat2, colWeld2, beamWeld2;
    int page1, page2;  // 1 shown, 0 hidden, -1 kept
  };
  const Case cases[] = {
      {"none", false, false, "optBolted", false, false, false, false, false, false, false, false, 0, 0},
      {"beam 2 only", false, true, "optBolted", false, false, true, false, false, true, false, false, 0, 1},
      {"bolted", true, true, "optBolted", false, true, true, false, false, true, false, false, 1, 1},
      {"welded to column", true, true, "optWeldCol", false, true, true, true, false, true, true, false, 1, 1},
      {"welded to beams", true, true, "optWeldBeam", false, true, true, false, true, true, false, true, -1, -1},
      {"welded to both", true, true, "optWelded", false, true, true, true, true, true, true, true, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    option(c.option);
    setBoxes({{"chkLeft1", c.beam1}, {"chkRight1", false}, {"chkLeft2", c.beam2}, {"chkRight2", false}});
    // Pages a call keeps are seen to be kept: shown before.
    dlg->showPage(2, true);
    dlg->showPage(3, true);
    dlg->UpdateWebCleatControls();
    EXPECT_EQ(on("txtUpOff1"), c.cleat1);
    EXPECT_EQ(off("cmbAngleSide1"), !c.cleat1);
    EXPECT_EQ(on("txtRowEdgeT"), c.column);
    EXPECT_EQ(control("spnNumCol").Enabled(), c.column);
    EXPECT_EQ(on("txtThWeldColSide1"), c.colWeld1);
    EXPECT_EQ(on("cmbWeldBeamSide1"), c.beamWeld1);
    EXPECT_EQ(on("txtL1AngleSide2"), c.cleat2);
    EXPECT_EQ(on("cmbWeldColSide2"), c.colWeld2);
    EXPECT_EQ(on("txtThWeldBeamSide2"), c.beamWeld2);
    if (c.page1 >= 0) { EXPECT_EQ(shown("HolesWeb1"), c.page1 == 1); }
    if (c.page1 < 0) { EXPECT_TRUE(shown("HolesWeb1")); }
    if (c.page1 == 0) { EXPECT_TRUE(hidden("HolesWeb1")); }
    if (c.page2 >= 0) { EXPECT_EQ(shown("HolesWeb2"), c.page2 == 1); }
    if (c.page2 < 0) { EXPECT_TRUE(shown("HolesWeb2")); }
  }
}

TEST_F(Cleats, SymmetricBeam2KeepsItsStateEventsOffChangeNothingAndTheFlangeTwinUsesItsOwnControls) {
  setBoxes({{"chkUp1", true}, {"chkDown1", false}, {"chkUp2", true}, {"chkDown2", false}});
  option("optBolted");
  dlg->ctl<forms::TextBox>("txtL1AngleTop2").setEnabled(false);
  dlg->EventSwitch->EventsEnabled(false);
  dlg->ctl<forms::CheckBox>("chkSymmetry").setValue(com::Variant(true));
  dlg->EventSwitch->EventsEnabled(true);
  dlg->UpdateFlangeCleatControls();
  EXPECT_FALSE(control("txtL1AngleTop2").Enabled());
  EXPECT_TRUE(on("txtL1AngleTop1"));
  EXPECT_TRUE(on("txtColEdgeMU"));
  EXPECT_TRUE(control("spnNumRowsU").Enabled());

  dlg->ctl<forms::CheckBox>("chkSymmetry").setValue(com::Variant(false));
  setBoxes({{"chkUp1", false}, {"chkUp2", false}});
  dlg->EventSwitch->EventsEnabled(false);
  dlg->UpdateFlangeCleatControls();
  EXPECT_TRUE(on("txtL1AngleTop1"));  // untouched with the events off
  dlg->EventSwitch->EventsEnabled(true);
  dlg->UpdateFlangeCleatControls();
  EXPECT_TRUE(off("txtL1AngleTop1"));
  EXPECT_TRUE(off("txtRowEdgeTU"));
  EXPECT_FALSE(control("spnNumColU").Enabled());
  EXPECT_TRUE(hidden("HolesFlange1"));
  EXPECT_TRUE(hidden("HolesFlange2"));
}

TEST_F(Cleats, AWebSwitchGivesTheColumnLinesTheRestOfTheLegAndMovesTheLevel) {
  section("cmbAngleSide1", "L 100x10");
  set({{"CTtxtL1AngleSide1", 200}, {"CTtxtRowEdgeT", 40}, {"CTtxtColEdgeL", 30}, {"CTtxtUpOff1", 50}});
  // Lists with the counts they stand for.
  setText("CTtxtDistRows", "60 60");
  setText("CTtxtDistColM", "");
  set({{"CTtxtNumRows", 3}, {"CTtxtNumCol", 1}});
  // The first edges are the user's (a key in each): they are kept, the last edges take the rest.
  for (const char* edge : {"txtRowEdgeT", "txtColEdgeL"}) dlg->ctl<forms::TextBox>(edge).userKey('4', 0);
  // Beam 1's cleats alone (the lines lie on the shorter of both beams' where both have some).
  setBoxes({{"chkLeft1", false}, {"chkRight1", true}, {"chkLeft2", false}, {"chkRight2", false}});
  dlg->ctl<forms::CheckBox>("chkLeft1").setValue(com::Variant(true));
  EXPECT_DOUBLE_EQ(dlg->Conn->size(BCW2Size::H1W), 200);
  EXPECT_DOUBLE_EQ(value("CTtxtRowEdgeB"), 40);
  EXPECT_DOUBLE_EQ(dlg->Conn->size(BCW2Size::L1W), 100);
  EXPECT_DOUBLE_EQ(value("CTtxtColEdgeR"), 70);  // an empty list: the leg less the first edge
  EXPECT_DOUBLE_EQ(value("cttxtColumnLeftUE"), 90);
  EXPECT_EQ(dlg->bRecountOn, -1);
  setText("CTtxtDistRows", "");
  set({{"CTtxtNumRows", 1}});
  dlg->ctl<forms::CheckBox>("chkLeft1").setValue(com::Variant(false));
  EXPECT_DOUBLE_EQ(value("CTtxtRowEdgeB"), 160);
}

// The last edge is written at the connection's precision; the row's own edge handler, which the write runs, takes it
// back as its box shows it.
TEST_F(Cleats, ALastEdgeShowsNoDecimalsInMillimetresAndTwoInInches) {
  section("cmbAngleSide1", "L 100x10");
  set({{"CTtxtL1AngleSide1", 200}, {"CTtxtRowEdgeT", 40.4}, {"CTtxtNumRows", 1}});
  setText("CTtxtDistRows", "");
  dlg->ctl<forms::TextBox>("txtRowEdgeT").userKey('4', 0);  // the user's: kept
  setBoxes({{"chkLeft1", false}, {"chkRight1", true}, {"chkLeft2", false}, {"chkRight2", false}});
  dlg->ctl<forms::CheckBox>("chkLeft1").setValue(com::Variant(true));
  EXPECT_EQ(dlg->ctl<forms::TextBox>("txtRowEdgeB").Text(), "160");
  EXPECT_NEAR(value("CTtxtRowEdgeB"), 160, 1e-9);
  dlg->Conn->uniPrec = 2;
  set({{"CTtxtRowEdgeT", 40.4}});
  dlg->ctl<forms::CheckBox>("chkLeft1").setValue(com::Variant(false));
  EXPECT_EQ(dlg->ctl<forms::TextBox>("txtRowEdgeB").Text(), "159.6");
  EXPECT_NEAR(value("CTtxtRowEdgeB"), 159.6, 1e-9);
}

TEST_F(Cleats, OnlyBeam2sCleatsGiveTheLegAndALongLegOrAPlateChangesWhichSizeIsRead) {
  section("cmbAngleSide1", "L 100x10");
  section("cmbAngleSide2", "L 100x65x8");
  set({{"CTtxtL1AngleSide1", 200}, {"CTtxtL1AngleSide2", 150}});
  setBoxes({{"chkLeft1", false}, {"chkRight1", false}, {"chkLeft2", false}, {"chkRight2", false}, {"chkUp1", false}});
  dlg->ctl<forms::CheckBox>("chkRight2").setValue(com::Variant(true));
  EXPECT_DOUBLE_EQ(dlg->Conn->size(BCW2Size::H1W), 150);
  EXPECT_DOUBLE_EQ(dlg->Conn->size(BCW2Size::L1W), 65);  // the second leg against the column
  setBoxes({{"chkLeng", true}});
  dlg->ctl<forms::CheckBox>("chkRight2").setValue(com::Variant(false));
  // No web cleat at all: the lines stay on beam 2's fields, as the opening and every recount lay them (nothing is
  // built on them); the long leg ticked, its first leg.
  EXPECT_DOUBLE_EQ(dlg->Conn->size(BCW2Size::H1W), 150);
  EXPECT_DOUBLE_EQ(dlg->Conn->size(BCW2Size::L1W), 100);
  // A bent plate on the flange cleats: its size sum is the height, its L1 field the leg (beam 2 without flange
  // cleats: the column rows pass beam 1's alone, not the shorter of both).
  section("cmbAngleTop1", "BFL 8x90");
  set({{"CTtxtL1AngleTop1", 70}});
  setBoxes({{"chkUp2", false}, {"chkDown2", false}});
  dlg->ctl<forms::CheckBox>("chkUp1").setValue(com::Variant(true));
  EXPECT_DOUBLE_EQ(dlg->Conn->size(BCW2Size::H1F), 90);  // the plate width
  EXPECT_DOUBLE_EQ(dlg->Conn->size(BCW2Size::L1F), 70);
}

TEST_F(Cleats, WhileSymmetricBeam1sBoxesAreCarriedOverAndABusyGuardStopsEveryHandler) {
  setBoxes({{"chkLeft1", true}, {"chkRight1", true}, {"chkLeft2", true}, {"chkRight2", true}});
  dlg->ctl<forms::CheckBox>("chkSymmetry").setValue(com::Variant(true));
  dlg->ctl<forms::CheckBox>("chkLeft1").setValue(com::Variant(false));
  EXPECT_FALSE(dlg->ctl<forms::CheckBox>("chkLeft2").Value().toBool());
  EXPECT_FALSE(dlg->Conn->byName("CTchkLeft2")->Value().toBool());
  dlg->ctl<forms::CheckBox>("chkRight1").setValue(com::Variant(false));
  EXPECT_FALSE(dlg->ctl<forms::CheckBox>("chkRight2").Value().toBool());
  EXPECT_EQ(dlg->bFromTwinCheck, 0);
  EXPECT_EQ(dlg->bInCheckChange, 0);

  dlg->ctl<forms::CheckBox>("chkSymmetry").setValue(com::Variant(false));
  set({{"CTtxtRowEdgeB", 1}});
  control("txtUpOff1").setEnabled(true);
  dlg->bInCheckChange = -1;
  dlg->ctl<forms::CheckBox>("chkLeft1").setValue(com::Variant(true));
  dlg->bInCheckChange = 0;
  EXPECT_DOUBLE_EQ(value("CTtxtRowEdgeB"), 1);
  EXPECT_TRUE(control("txtUpOff1").Enabled());  // no control state ran
}

TEST_F(Cleats, TheSiteFrameIsUsableOnlyWhileACleatIsChosen) {
  setBoxes({{"chkLeft1", false}, {"chkRight1", false}, {"chkUp1", false}, {"chkDown1", false},
            {"chkLeft2", false}, {"chkRight2", false}, {"chkUp2", false}});
  dlg->ctl<forms::CheckBox>("chkDown2").setValue(com::Variant(false));
  dlg->ctl<forms::CheckBox>("chkDown2").setValue(com::Variant(true));
  dlg->ctl<forms::CheckBox>("chkDown2").setValue(com::Variant(false));
  EXPECT_FALSE(control("frSiteConnection").Enabled());
  EXPECT_FALSE(control("optWelded").Enabled());
  EXPECT_TRUE(hidden("HolesColumn"));
  dlg->ctl<forms::CheckBox>("chkDown2").setValue(com::Variant(true));
  EXPECT_TRUE(control("frSiteConnection").Enabled());
  EXPECT_TRUE(shown("HolesColumn"));
}

}  // namespace
}  // namespace bcw2dlg
