// The BCW2 dialog's cleat-leg recount and the cleat fields that start it: the derived sizes of a cleat, the bolt
// lines each change refits, the leg swap, beam 2's reach onto the column lines, and the section, leg and radius
// fields.
#include <string>

#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/vb.h"
#include "tarnovell/commands/BCW2Roles.h"
#include "tests/tarnovell/bcw2/frmConAngBCW2Fixture.h"

namespace bcw2dlg {
namespace {

class Legs : public SidedDialogTest {
 public:
  void box(const char* name, bool on) {
    quiet([&] {
      dlg->ctl<forms::CheckBox>(name).setValue(com::Variant(on));
      if (auto p = dlg->Conn->byName(std::string("CT") + name)) p->FromControl(true);
    });
  }
  double size(BCW2Size s) { return dlg->Conn->size(s); }
  // Beam 2 without cleats of a kind: the column lines lie on beam 1's alone.
  void beam2Without(const char* first, const char* second) {
    box(first, false);
    box(second, false);
  }
};

TEST_F(Legs, EventsOffChangeNothingAndAnUnknownCleatOnlyRereadsTheUnits) {
  set({{"CTtxtUpSideWeb1", 11}});
  dlg->bRecountOn = 0;
  dlg->EventSwitch->EventsEnabled(false);
  dlg->RecountCleatLegs(1, 3, true, -1);
  EXPECT_EQ(dlg->bRecountOn, 0);
  dlg->EventSwitch->EventsEnabled(true);
  for (int cleat : {0, 5}) dlg->RecountCleatLegs(cleat, 3, true, -1);
  EXPECT_EQ(dlg->bRecountOn, -1);
  EXPECT_DOUBLE_EQ(value("CTtxtUpSideWeb1"), 11);
}

TEST_F(Legs, AnAngleSectionSplitsEveryLineAndAnL1EditRefitsOnlyTheHeightsLastEdges) {
  section("cmbAngleSide1", "L 100x10");
  set({{"CTtxtL1AngleSide1", 200}});
  dlg->Conn->HieghtFirstBeam = 500;
  box("chkLeft1", true);
  beam2Without("chkLeft2", "chkRight2");
  dlg->RecountCleatLegs(1, 3, true, -1);
  dlg->RecountCleatLegs(1, 1, true, -1);
  EXPECT_DOUBLE_EQ(size(BCW2Size::H1), 300);  // the free height
  EXPECT_DOUBLE_EQ(size(BCW2Size::L2W1), 100);
  // The lines across a leg split a quarter / a half / the rest, their near column then moved off the angle's root
  // (an L 100x10 is flat from 22 off its heel: an 18 hole's centre at 31 or more).
  EXPECT_DOUBLE_EQ(value("CTtxtLeftTopWeb1"), 19);
  EXPECT_DOUBLE_EQ(value("CTtxtRightTopWeb1"), 31);
  EXPECT_EQ(list("CTtxtCenterTopWeb1"), "50");
  EXPECT_DOUBLE_EQ(value("CTtxtUpSideWeb1"), 50);
  EXPECT_EQ(list("CTtxtCenterSideWeb1"), "100");
  EXPECT_DOUBLE_EQ(value("CTtxtRowEdgeB"), 50);
  EXPECT_DOUBLE_EQ(value("CTtxtColEdgeR"), 19);
  EXPECT_FALSE(dlg->ctl<forms::TextBox>("txtRAngleSide1").Visible());
  EXPECT_EQ(dlg->bRecountOn, -1);

  // L1 edited to 240 (change kind 1, no split): the rows keep their list, the edges the dialog proposed are centred
  // on the new length.
  set({{"CTtxtL1AngleSide1", 240}, {"CTtxtLeftTopWeb1", 7}});
  dlg->RecountCleatLegs(1, 1, false, -1);
  EXPECT_DOUBLE_EQ(value("CTtxtUpSideWeb1"), 70);
  EXPECT_DOUBLE_EQ(value("CTtxtBotSideWeb1"), 70);
  EXPECT_EQ(list("CTtxtCenterSideWeb1"), "100");
  EXPECT_DOUBLE_EQ(value("CTtxtRowEdgeB"), 70);
  EXPECT_DOUBLE_EQ(value("CTtxtLeftTopWeb1"), 7);  // the beam-side leg is not governed by L1
  // The hidden L2 of an angle (change kind 2): sizes rewritten, nothing fitted.
  set({{"CTtxtL1AngleSide1", 260}});
  dlg->RecountCleatLegs(1, 2, false, -1);
  EXPECT_DOUBLE_EQ(size(BCW2Size::HW1), 260);
  EXPECT_DOUBLE_EQ(value("CTtxtBotSideWeb1"), 70);
}

// A rolled angle's leg is flat only past its other leg and the root (an L 100x10's from 22 off the heel, an L 50x5's
// from 12): after a section edit the lines across its legs, laid from the heel (beam 1's columns from their right
// edge, the column columns through the web cleats from their left), keep their 18 holes on the flat: the near edge
// moved where the far one still holds its hole, else one column in the middle. A line whose edge the user typed stays
// for Apply and OK to judge until the section lays it again.
TEST_F(Legs, TheLinesAcrossARolledLegKeepTheirHolesOffItsRoot) {
  struct Case {
    const char* section;
    double nearAt;
    const char* spacing;
    double farAt;
  };
  const Case cases[] = {{"L 100x10", 31, "50", 19}, {"L 50x5", 25, "", 25}};
  beam2Without("chkLeft2", "chkRight2");
  box("chkLeft1", true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    dlg->lineEdited = {};
    section("cmbAngleSide1", c.section);
    set({{"CTtxtHoleDiamB1", 18}, {"cttxtHoleDiam", 18}});
    dlg->RecountCleatLegs(1, 3, true, -1);
    EXPECT_DOUBLE_EQ(value("CTtxtRightTopWeb1"), c.nearAt);
    EXPECT_EQ(list("CTtxtCenterTopWeb1"), c.spacing);
    EXPECT_DOUBLE_EQ(value("CTtxtLeftTopWeb1"), c.farAt);
    EXPECT_DOUBLE_EQ(value("CTtxtColEdgeL"), c.nearAt);
    EXPECT_EQ(list("CTtxtDistColM"), c.spacing);
    EXPECT_DOUBLE_EQ(value("CTtxtColEdgeR"), c.farAt);
  }
  // The right edge typed into the root stays through an edit of the cleat's length, and goes with a new section.
  set({{"CTtxtRightTopWeb1", 12}, {"CTtxtLeftTopWeb1", 38}});
  dlg->lineEdited[0] = 2;
  set({{"CTtxtL1AngleSide1", 240}});
  dlg->RecountCleatLegs(1, 1, false, -1);
  EXPECT_DOUBLE_EQ(value("CTtxtRightTopWeb1"), 12);
  dlg->RecountCleatLegs(1, 3, true, -1);
  EXPECT_DOUBLE_EQ(value("CTtxtRightTopWeb1"), 25);
}

TEST_F(Legs, APlateLaysEachLineOnItsOwnChangeAndShowsItsRadius) {
  section("cmbAngleTop1", "BFL 8x90");
  set({{"CTtxtL1AngleTop1", 80}, {"CTtxtL2AngleTop1", 60}, {"CTtxtLeftTopFlange1", 1}, {"cttxtRowEdgeTU", 2}});
  beam2Without("chkUp2", "chkDown2");
  dlg->RecountCleatLegs(3, 3, true, 0);
  EXPECT_DOUBLE_EQ(size(BCW2Size::HF1), 90);
  EXPECT_DOUBLE_EQ(value("CTtxtUpSideFlange1"), 22.5);
  EXPECT_DOUBLE_EQ(value("cttxtColEdgeLU"), 22.5);
  EXPECT_DOUBLE_EQ(value("CTtxtLeftTopFlange1"), 1);  // the beam-side leg follows L2 only
  EXPECT_DOUBLE_EQ(value("cttxtRowEdgeTU"), 2);       // the column-side leg follows L1 only
  EXPECT_TRUE(dlg->ctl<forms::TextBox>("txtRAngleTop1").Visible());
  // The beam-side leg of 60, folded square at the radius of 12, is flat from 20: one column, its 18 hole past the
  // bend, 30 from the heel (the quarter-leg columns 15 from it cut their holes 14 into the bend).
  dlg->RecountCleatLegs(3, 2, true, 0);
  EXPECT_DOUBLE_EQ(value("CTtxtRightTopFlange1"), 30);
  EXPECT_DOUBLE_EQ(value("CTtxtLeftTopFlange1"), 30);
  dlg->RecountCleatLegs(3, 1, true, 0);
  EXPECT_DOUBLE_EQ(value("cttxtRowEdgeTU"), 20);
}

TEST_F(Legs, ALongLegToTheColumnSwapsAnAnglesLegsAndASectionOfNeitherKindZeroesTheCleat) {
  section("cmbAngleSide1", "L 100x65x8");
  beam2Without("chkLeft2", "chkRight2");
  box("chkLeng", false);
  dlg->RecountCleatLegs(1, 3, true, -1);
  EXPECT_DOUBLE_EQ(size(BCW2Size::L2W1), 100);
  EXPECT_DOUBLE_EQ(size(BCW2Size::L1W), 65);
  box("chkLeng", true);
  dlg->RecountCleatLegs(1, 3, true, -1);
  EXPECT_DOUBLE_EQ(size(BCW2Size::L2W1), 65);
  EXPECT_DOUBLE_EQ(size(BCW2Size::L1W), 100);
  dlg->RecountCleatLegs(1, 3, true, 0);  // the swap needs an angle's flag too
  EXPECT_DOUBLE_EQ(size(BCW2Size::L2W1), 100);

  quiet([&] { dlg->ctl<forms::ComboBox>("cmbAngleSide1").setListIndex(-1); });
  dlg->Conn->HieghtFirstBeam = 500;
  dlg->RecountCleatLegs(1, 2, true, -1);
  EXPECT_DOUBLE_EQ(size(BCW2Size::H1), 500);
  EXPECT_DOUBLE_EQ(size(BCW2Size::HW1), 0);
  EXPECT_DOUBLE_EQ(value("CTtxtUpSideWeb1"), 0);
  EXPECT_EQ(list("CTtxtCenterSideWeb1"), "0");
  EXPECT_DOUBLE_EQ(value("CTtxtBotSideWeb1"), 0);
}

TEST_F(Legs, Beam2sCleatsReachTheColumnLinesOnlyWhileBeam1HasNoneOfTheKind) {
  section("cmbAngleSide2", "L 150x12");
  // The column columns 40 off the heels, on the flat of both the L 150x12 (from 28) and beam 1's cleat.
  set({{"CTtxtL1AngleSide2", 300}, {"CTtxtColEdgeL", 40}});
  box("chkLeft1", true);
  const double before = size(BCW2Size::L1W);
  dlg->RecountCleatLegs(2, 3, true, -1);
  EXPECT_DOUBLE_EQ(size(BCW2Size::L2W2), 150);
  EXPECT_DOUBLE_EQ(size(BCW2Size::L1W), before);
  EXPECT_DOUBLE_EQ(value("CTtxtColEdgeL"), 40);
  box("chkLeft1", false);
  box("chkRight1", false);
  dlg->RecountCleatLegs(2, 3, true, -1);
  EXPECT_DOUBLE_EQ(size(BCW2Size::L1W), 150);
  // A quarter of the leg, 37.5, left the 20 hole 0.5 in the root: the least on the flat, 38.
  EXPECT_DOUBLE_EQ(value("CTtxtColEdgeL"), 38);
}

// The column group passes through both beams' cleats of its kind: its lines lie on the shorter, whichever beam's
// cleat is recounted; beam 2's cleat lays them anew only where that moves their extent.
TEST_F(Legs, ColumnLinesLieOnTheShorterOfBothBeamsCleats) {
  section("cmbAngleSide1", "L 100x10");
  section("cmbAngleSide2", "L 50x5");
  for (const char* b : {"chkLeft1", "chkRight1", "chkLeft2", "chkRight2"}) box(b, true);
  box("chkLeng", false);
  dlg->RecountCleatLegs(1, 3, true, -1);
  EXPECT_DOUBLE_EQ(size(BCW2Size::L1W), 50);  // beam 2's leg on the column, not beam 1's 100
  EXPECT_DOUBLE_EQ(value("CTtxtColEdgeL") + value("CTtxtColEdgeR") + vb::Val(list("CTtxtDistColM")), 50);
  // Beam 2 given the longer cleat: the lines go back to beam 1's leg.
  section("cmbAngleSide2", "L 150x12");
  dlg->RecountCleatLegs(2, 3, true, -1);
  EXPECT_DOUBLE_EQ(size(BCW2Size::L1W), 100);
  EXPECT_DOUBLE_EQ(value("CTtxtColEdgeL") + value("CTtxtColEdgeR") + vb::Val(list("CTtxtDistColM")), 100);
  // Beam 2's longer cleat recounted again moves nothing: the lines keep what beam 1's cleat gave them (40, on the
  // flat of both cleats).
  set({{"CTtxtColEdgeL", 40}});
  dlg->RecountCleatLegs(2, 3, true, -1);
  EXPECT_DOUBLE_EQ(value("CTtxtColEdgeL"), 40);
}

TEST_F(Legs, SectionFieldsKeepLongLegUsableWhileAnAngleIsChosenAndRecountTheirCleat) {
  for (const char* l : {"cmbAngleSide1", "cmbAngleSide2", "cmbAngleTop1", "cmbAngleTop2"})
    dlg->ctl<forms::ComboBox>(l).setText("BFL 10x140");
  EXPECT_FALSE(dlg->ctl<forms::CheckBox>("chkLeng").Enabled());
  dlg->ctl<forms::ComboBox>("cmbAngleTop2").setText("L 100x10");
  EXPECT_TRUE(dlg->ctl<forms::CheckBox>("chkLeng").Enabled());
  EXPECT_EQ(dlg->Conn->flgUp2, -1);
  EXPECT_EQ(list("CTcmbAngleTop2"), "L 100x10");
  EXPECT_DOUBLE_EQ(size(BCW2Size::L2F2), 100);
  EXPECT_EQ(dlg->bInCleatChange, 0);
  // A bent plate whose thickness is not below the radius raises the radius.
  set({{"CTtxtRAngleSide1", 8}});
  dlg->ctl<forms::ComboBox>("cmbAngleSide1").setText("BFL 8x90");
  EXPECT_DOUBLE_EQ(value("CTtxtRAngleSide1"), 9);
}

// A length typed keeps the lines' spacings; the edges follow by what the user typed: edges the dialog proposed are
// centred on the new length, an edge the user typed is kept and the other takes the rest; a proposed group that would
// cut a hole across an end of the new length is proposed again for it.
TEST_F(Legs, AnEmptyLegDoesNothingATypedOneKeepsTheLinesSpacings) {
  section("cmbAngleSide1", "L 100x10");
  set({{"CTtxtL1AngleSide1", 200}, {"CTtxtUpSideWeb1", 40}, {"CTtxtBotSideWeb1", 1}});
  setText("CTtxtCenterSideWeb1", "60 60");
  quiet([&] { dlg->ctl<forms::TextBox>("txtNumRowsB1").setText("3"); });
  dlg->ctl<forms::TextBox>("txtL1AngleSide1").userReplace("");
  EXPECT_DOUBLE_EQ(value("CTtxtBotSideWeb1"), 1);
  dlg->ctl<forms::TextBox>("txtL1AngleSide1").userReplace("220");
  EXPECT_DOUBLE_EQ(value("CTtxtUpSideWeb1"), 50);
  EXPECT_DOUBLE_EQ(value("CTtxtBotSideWeb1"), 50);
  EXPECT_EQ(list("CTtxtCenterSideWeb1"), "60 60");
  dlg->ctl<forms::TextBox>("txtUpSideWeb1").userReplace("30");
  dlg->ctl<forms::TextBox>("txtL1AngleSide1").userReplace("240");
  EXPECT_DOUBLE_EQ(value("CTtxtUpSideWeb1"), 30);
  EXPECT_DOUBLE_EQ(value("CTtxtBotSideWeb1"), 90);
  EXPECT_EQ(list("CTtxtCenterSideWeb1"), "60 60");
}

TEST_F(Legs, AProposedGroupOutgrowingALengthTypedIsProposedAgain) {
  section("cmbAngleSide1", "L 100x10");
  set({{"CTtxtL1AngleSide1", 200}, {"CTtxtHoleDiamB1", 18}});
  dlg->RecountCleatLegs(1, 1, true, -1);
  EXPECT_EQ(list("CTtxtCenterSideWeb1"), "100");
  dlg->ctl<forms::TextBox>("txtL1AngleSide1").userReplace("110");
  EXPECT_EQ(list("CTtxtCenterSideWeb1"), "55");
  EXPECT_DOUBLE_EQ(value("CTtxtUpSideWeb1") + value("CTtxtBotSideWeb1"), 55);
}

TEST_F(Legs, ARadiusNotAboveAPlatesThicknessIsBoundedAboveIt) {
  dlg->ctl<forms::ComboBox>("cmbAngleTop1").setText("BFL 8x90");  // shows the radius
  dlg->ctl<forms::TextBox>("txtRAngleTop1").setEnabled(true);
  dlg->ctl<forms::TextBox>("txtRAngleTop1").userReplace("8");
  EXPECT_FALSE(dlg->Conn->byName("CTtxtRAngleTop1")->IsValid(-1));
  dlg->ctl<forms::TextBox>("txtRAngleTop1").userReplace("10");
  EXPECT_TRUE(dlg->Conn->byName("CTtxtRAngleTop1")->IsValid(-1));
}

TEST_F(Legs, LongLegRecountsOnlyAngleCleats) {
  for (const char* l : {"cmbAngleSide1", "cmbAngleSide2", "cmbAngleTop1", "cmbAngleTop2"})
    dlg->ctl<forms::ComboBox>(l).setText("BFL 10x140");
  set({{"CTtxtColEdgeL", 3}});
  dlg->ctl<forms::CheckBox>("chkLeng").setEnabled(true);
  dlg->ctl<forms::CheckBox>("chkLeng").setValue(com::Variant(true));
  EXPECT_DOUBLE_EQ(value("CTtxtColEdgeL"), 3);
  dlg->ctl<forms::ComboBox>("cmbAngleSide1").setText("L 100x65x8");
  box("chkLeft1", true);
  const double unswapped = size(BCW2Size::L2W1);
  dlg->ctl<forms::CheckBox>("chkLeng").setValue(com::Variant(false));
  EXPECT_NE(size(BCW2Size::L2W1), unswapped);
}

// A channel beam's flange cleats take one bolt in the middle of their beam-side leg; its last edge is half the leg on
// beam 1, the leg less the first edge on beam 2.
TEST_F(Legs, AChannelBeamsFlangeCleatLineGetsOneMiddleBolt) {
  int32_t owner = 0;
  const int32_t upn1 = addMember("UPN 300", {0, -5000, 3000}, {0, -10, 3000});
  const int32_t upn2 = addMember("UPN 300", {0, 10, 3000}, {0, 5000, 3000});
  auto channel = [&](int32_t id) {
    auto g = gMacroEnv->NewPartGeometry();
    g->LoadMember(id, owner);
    return g;
  };
  gBCW2Roles.current.FirstBeam = channel(upn1);
  gBCW2Roles.current.SecondBeam = channel(upn2);
  for (const char* l : {"cmbAngleTop1", "cmbAngleTop2"}) section(l, "L 100x10");
  dlg->RecountCleatLegs(3, 3, true, -1);
  EXPECT_DOUBLE_EQ(value("CTtxtLeftTopFlange1"), 50);
  EXPECT_EQ(list("CTtxtCenterTopFlange1"), "");
  EXPECT_DOUBLE_EQ(value("CTtxtRightTopFlange1"), 50);
  EXPECT_EQ(dlg->ctl<forms::TextBox>("txtNumColF1").Text(), "1");
  EXPECT_EQ(dlg->ctl<forms::TextBox>("txtNumRowsF1").Text(), "2");  // the other lines get the default split
  // Beam 2's left edge, at its heel, typed past the L 100x10's root (flat from 22).
  set({{"CTtxtLeftTopFlange1", 40}, {"CTtxtLeftTopFlange2", 40}});
  dlg->RecountCleatLegs(3, 3, false, -1);
  EXPECT_DOUBLE_EQ(value("CTtxtRightTopFlange1"), 50);
  dlg->RecountCleatLegs(4, 3, false, -1);
  EXPECT_DOUBLE_EQ(value("CTtxtRightTopFlange2"), 60);
}

// A default split writes one distance: the list's handler sets the count box from 3 to 2, whose handler runs the
// solver inside the recount (and leaves it up for the rest of the recount's writes). Without a remembered edge, or
// with the first remembered, the split stands; with the last remembered, the nested solver keeps the old last edge
// and the first takes the rest.
TEST_F(Legs, ADefaultSplitOverAThreeBoltLineRunsTheCountsSolverInsideTheRecount) {
  struct Case {
    int16_t edited;
    double first, last;
  };
  for (const Case& c : {Case{0, 50, 50}, Case{1, 50, 50}, Case{2, 93, 7}}) {
    SCOPED_TRACE(c.edited);
    section("cmbAngleSide1", "L 100x10");
    set({{"CTtxtL1AngleSide1", 200}, {"CTtxtUpSideWeb1", 10}, {"CTtxtBotSideWeb1", 7}});
    setText("CTtxtCenterSideWeb1", "60 60");
    quiet([&] { dlg->ctl<forms::TextBox>("txtNumRowsB1").setText("3"); });
    dlg->lineEdited[1] = c.edited;
    dlg->RecountCleatLegs(1, 1, true, -1);
    EXPECT_EQ(list("CTtxtCenterSideWeb1"), "100");
    EXPECT_EQ(dlg->ctl<forms::TextBox>("txtNumRowsB1").Text(), "2");
    EXPECT_DOUBLE_EQ(value("CTtxtUpSideWeb1"), c.first);
    EXPECT_DOUBLE_EQ(value("CTtxtBotSideWeb1"), c.last);
    EXPECT_EQ(dlg->bRecountOn, -1);
  }
}

}  // namespace
}  // namespace bcw2dlg
