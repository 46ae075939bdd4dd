// Pages, field groups, weld fields and the bolt sets' design-code option under the site options and cleat
// positions; the slotted-hole boxes; the cleat kinds a section change makes.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "host/ZeLMBoltDefinition.h"
#include "platform/com/vb.h"
#include "frmConAngBCWTestFixture.h"

namespace bcwdlg {
namespace {

using StateTest = OpenDialogTest;

struct StateCase {
  const char* option;
  std::vector<const char*> positions;
  std::array<bool, 4> pages;  // pages 2-5 shown
  std::array<bool, 4> welds;  // cboWeldCol, cboWeldColU, cboWeldBeam, cboWeldBeamU on
};

class ControlState : public OpenDialogTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ControlState, PagesAndWeldFieldsFollowOptionAndPositions) {
  const StateCase& k = GetParam();
  for (forms::CheckBox* box : {dlg->chkLeft, dlg->chkRight, dlg->chkUp, dlg->chkDown}) box->userSet(false);
  for (const char* name : k.positions) dlg->control<forms::CheckBox>(name).userSet(true);
  dlg->control<forms::OptionButton>(k.option).userClick();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(dlg->MultiPage1->Pages(i + 2).Visible(), k.pages[i]) << "page " << i + 2;
  const forms::ComboBox* welds[4] = {dlg->cboWeldCol, dlg->cboWeldColU, dlg->cboWeldBeam, dlg->cboWeldBeamU};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(welds[i]->Enabled(), k.welds[i]) << welds[i]->Name();
  const bool any = !k.positions.empty();
  EXPECT_EQ(dlg->cboMaterial->Enabled(), any);
  EXPECT_EQ(dlg->MultiPage1->Pages(0).Visible(), true);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ControlState,
    ::testing::Values(StateCase{"optBolted", {"chkLeft"}, {true, false, true, false}, {false, false, false, false}},
                      StateCase{"optWeldCol", {"chkUp"}, {false, true, false, true}, {false, true, false, false}},
                      StateCase{"optWelded", {"chkRight", "chkDown"}, {false, false, false, true}, {true, true, true, true}},
                      StateCase{"optWeldBeam", {"chkLeft", "chkUp"}, {false, false, true, true}, {false, false, true, true}},
                      StateCase{"optWelded", {}, {false, false, false, false}, {false, false, false, false}}));

TEST_F(StateTest, BoltSetOptionsUnderTheDesignCode) {
  auto& c = *dlg->Conn;
  dlg->optBolted->userClick();
  EXPECT_FALSE(c.BoltC->DesignCodeOption());
  EXPECT_TRUE(c.BoltB->DesignCodeOption());
  EXPECT_TRUE(c.BoltF->DesignCodeOption());
  dlg->optWeldBeam->userClick();
  EXPECT_TRUE(c.BoltB->DesignCodeOption()) << "welded to the beam leaves the beam sets unchanged";
  gCM66 = -1;
  dlg->optBolted->userClick();
  EXPECT_FALSE(c.BoltB->DesignCodeOption());
  EXPECT_FALSE(c.BoltF->DesignCodeOption());
}

TEST_F(StateTest, ColumnSlotBoxesShareOnePairOfPictures) {
  dlg->chkSlotBeamColW->userSet(true);
  dlg->chkSlotBeamColF->userSet(true);
  EXPECT_TRUE(dlg->imgSlotBeamCol->Visible());
  dlg->chkSlotBeamColF->userSet(false);
  EXPECT_TRUE(dlg->imgSlotBeamCol->Visible()) << "the web box is still checked";
  EXPECT_FALSE(dlg->txtSlotBeamColF->Enabled());
  EXPECT_TRUE(dlg->txtSlotBeamColW->Enabled());
  dlg->chkSlotBeamColW->userSet(false);
  EXPECT_FALSE(dlg->imgSlotBeamCol->Visible());
  EXPECT_TRUE(dlg->Image5->Visible());
}

TEST_F(StateTest, WebBentPlateThenFlangeAngleKeepsTheWebKindForTheWebRules) {
  auto& c = *dlg->Conn;
  dlg->chkUp->userSet(true);
  dlg->cboTypAng->userChoose("BFL 8x90");  // a bent-plate section (code 43), 90 wide
  EXPECT_NE(c.IsPlate, 0);
  EXPECT_TRUE(dlg->txtLen2Ang->Visible());
  const double webWidth = dlg->PlateWidthMain;
  EXPECT_DOUBLE_EQ(webWidth, 90);
  dlg->cboTypAngU->userChoose("L 80x8");
  EXPECT_EQ(c.IsPlate, 0) << "the change made last decides the connection's flag";
  EXPECT_TRUE(dlg->MainIsPlate);
  // The web rules still read the web cleats' kind: the column rows span the plate width.
  EXPECT_DOUBLE_EQ(dlg->lineLength(frmConAngBCW::Line::ColumnRows), webWidth);
  // ... and the offsets place the plate, not the flange cleats' length.
  type(dlg->txtDistAxes, "1");
  EXPECT_DOUBLE_EQ(num(c.ctUpOff), (300 - webWidth) / 2 - 1);
  EXPECT_DOUBLE_EQ(num(c.ctLowOff), (300 - webWidth) / 2 + 1);
}

// A new web-cleat section re-seeds the web bolt lines against itself, whatever section came before: the way to a
// section does not change what is stored for it. Column group and beam-web group, first edge / spacing / second edge.
TEST_F(StateTest, NewWebCleatSectionSeedsTheLinesAgainstItself) {
  auto& c = *dlg->Conn;
  auto group = [&](const tarnovell::ParamPtr& a, const tarnovell::ParamPtr& mid, const tarnovell::ParamPtr& b) {
    return std::to_string(num(a)) + " / " + mid->Value().toString() + " / " + std::to_string(num(b));
  };
  auto lines = [&] {
    return std::vector<std::string>{group(c.ctDistColEdgeL, c.ctDistColM, c.ctDistColEdgeR),
                                    group(c.ctDistRowEdgeT, c.ctDistRows, c.ctDistRowEdgeB),
                                    group(c.ctDistColEdgeLB, c.ctDistColMB, c.ctDistColEdgeRB),
                                    group(c.ctDistRowEdgeTB, c.ctDistRowsB, c.ctDistRowEdgeBB)};
  };
  // Straight from the dialog's first section.
  const std::string first = dlg->cboTypAng->Text();
  std::map<std::string, std::vector<std::string>> direct;
  for (const char* section : {"BFL 8x90", "L 90x9"}) {
    dlg->cboTypAng->userChoose(first);
    dlg->cboTypAng->userChoose(section);
    ASSERT_EQ(dlg->cboTypAng->Text(), section);
    direct[section] = lines();
  }
  // A plate 90 wide on the cleat of 120: the column lines (along the length) 30 / 60 / 30, the rows across its
  // width 45 apart.
  EXPECT_EQ(num(c.ctLenAng), 120);
  dlg->cboTypAng->userChoose("BFL 8x90");
  EXPECT_EQ(num(c.ctDistColEdgeL) + num(c.ctDistColM) + num(c.ctDistColEdgeR), 120);
  EXPECT_EQ(num(c.ctDistColEdgeL), 30);
  EXPECT_EQ(num(c.ctDistRowEdgeT) + num(c.ctDistRows) + num(c.ctDistRowEdgeB), 90);
  // Each way round, from the other section.
  for (const char* section : {"L 90x9", "BFL 8x90", "L 90x9"}) {
    SCOPED_TRACE(section);
    dlg->cboTypAng->userChoose(section);
    EXPECT_EQ(lines(), direct[section]);
  }
  EXPECT_EQ(num(c.ctDistColEdgeL) + num(c.ctDistColM) + num(c.ctDistColEdgeR), 90);
  EXPECT_EQ(num(c.ctDistRowEdgeT) + num(c.ctDistRows) + num(c.ctDistRowEdgeB), 120);
}

TEST_F(StateTest, LongLegToColumnSwapsTheLegWidths) {
  dlg->cboTypAng->userChoose("L 100x50x8");
  const double onBeam = dlg->WidAng, onColumn = dlg->WidAng2;
  dlg->chkLeng->userSet(true);
  EXPECT_DOUBLE_EQ(dlg->WidAng, onColumn);
  EXPECT_DOUBLE_EQ(dlg->WidAng2, onBeam);
  EXPECT_NE(onBeam, onColumn);
}

}  // namespace
}  // namespace bcwdlg

namespace bcwdlg {
namespace {

// A bent plate's radius stays above the section's minimum (its scaled height): a larger one stays, a smaller one
// becomes the minimum + 1.
TEST_F(StateTest, BentPlateRadiusIsRaisedAboveTheMinimumOnly) {
  auto& c = *dlg->Conn;
  dlg->EventSwitch->EventsEnabled(false);
  c.cttxtRAng->SetNumericValue(com::Variant(int16_t{12}), -1);
  dlg->EventSwitch->EventsEnabled(true);
  dlg->cboTypAng->userChoose("BFL 8x90");
  EXPECT_EQ(num(c.cttxtRAng), 12);
  dlg->cboTypAng->userChoose("L 80x8");
  dlg->EventSwitch->EventsEnabled(false);
  c.cttxtRAng->SetNumericValue(com::Variant(int16_t{5}), -1);
  dlg->EventSwitch->EventsEnabled(true);
  dlg->cboTypAng->userChoose("BFL 10x140");
  EXPECT_EQ(num(c.cttxtRAng), 11);
}

}  // namespace
}  // namespace bcwdlg
