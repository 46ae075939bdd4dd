// Opening the dialog: the metric and the imperial defaults, the depth the offsets share, the pre-check, the section
// list, the option states.
#include <cmath>

#include "host/ZeLMStructureService.h"
#include "hostsim/SectionTable.h"
#include "tests/quistorben/stif_ang_vert/frmConStifAngVertTestFixture.h"

namespace stifangvertdlg {
namespace {

TEST_F(OpenDialogTest, MetricOpeningShowsTheDefaultsOfTheMembers) {
  EXPECT_EQ(dlg->Caption(), "Connection - Angle - Beam/Beam rib");
  EXPECT_EQ(dlg->cboTypAng->Text(), "L 50x5");
  const std::pair<forms::TextBox*, const char*> fields[] = {
      {dlg->txtLenAng, "100"},   {dlg->txtUpOff, "100"},    {dlg->txtLowOff, "100"},   {dlg->txtGap, "9"},
      {dlg->txtCham, "26"},      {dlg->txtWidth, "90"},     {dlg->txtLenStif, "373"},  {dlg->txtAngGap, "49"},
      {dlg->txtColEdgeL, "10"},  {dlg->txtColEdgeR, "31"},  {dlg->txtRowEdgeT, "25"},  {dlg->txtDistRows, "50"},
      {dlg->txtRowEdgeB, "25"},  {dlg->txtRows, "2"},       {dlg->txtHoleDiam, "18"},  {dlg->txtWeldAngStif, "3"},
      {dlg->txtWeldAngSec, "3"}, {dlg->txtWeldStif, "3"},   {dlg->txtOffVal, "0"},
  };
  for (const auto& [box, shown] : fields) EXPECT_EQ(text(box), shown) << box->Name();
  EXPECT_TRUE(dlg->txtLenStif->Locked());
  EXPECT_FALSE(dlg->txtLenStif->Enabled());
  EXPECT_EQ(dlg->txtLenStif->BackColor(), forms::vbInactiveCaptionText);
  EXPECT_EQ(dlg->Conn->ctThickStif->NumericValue(), 10);
  EXPECT_EQ(dlg->Conn->ctBoltDiam->NumericValue(), 16);
  EXPECT_EQ(dlg->Conn->ctBoltGrade->Value().toString(), "4.8");
  EXPECT_TRUE(dlg->optBolted->isSelected());
  EXPECT_TRUE(dlg->optLeft->isSelected());
  EXPECT_TRUE(dlg->optBothFlan->isSelected());
  EXPECT_FALSE(dlg->txtOffVal->Enabled());
  EXPECT_EQ(dlg->Conn->ctLenAng->Unit(), "mm");
  EXPECT_EQ(dlg->Conn->ctOffVal->Unit(), "");
  EXPECT_EQ(dlg->Conn->ctBolted->Unit(), "***");
  for (const VertParamPtr& p : {dlg->Conn->ctMaterial, dlg->Conn->ctTypAng, dlg->Conn->ctBoltGrade, dlg->Conn->ctLeft})
    EXPECT_EQ(p->ValueType(), 8);
  EXPECT_EQ(dlg->Conn->ctDistRows->SpacingListFlag(), -1);
  EXPECT_EQ(dlg->uniPrec, 0);
  EXPECT_EQ(dlg->Conn->IDmaster, main);
  EXPECT_EQ(dlg->Conn->IdSlave, secondary);
  EXPECT_DOUBLE_EQ(dlg->SecDepth, 300);
  EXPECT_DOUBLE_EQ(dlg->AngLegZ, 50);
  EXPECT_DOUBLE_EQ(dlg->StifLenMain, 373);
  EXPECT_TRUE(dlg->eventsOn());
  // The bolt page shown, the angle's weld fields off while bolted.
  EXPECT_TRUE(dlg->MultiPage1->Pages(2).Visible());
  EXPECT_FALSE(dlg->cboWeldAngStif->Enabled());
  EXPECT_TRUE(dlg->cboWeldStif->Enabled());
}

// Besides the precisions and defaults the plate angle dialogs share.
TEST_F(DialogTest, ImperialOpeningTakesTheImperialDefaults) {
  imperialFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_DOUBLE_EQ(dlg->Conn->ctDistColEdgeL->NumericValue(), 0.4);
  // The default layout over 4 in: a quarter, a half and the rest.
  EXPECT_DOUBLE_EQ(dlg->Conn->ctDistRowEdgeT->NumericValue(), 1);
  EXPECT_DOUBLE_EQ(dlg->Conn->ctDistRows->NumericValue(), 2);
  EXPECT_DOUBLE_EQ(dlg->Conn->ctDistRowEdgeB->NumericValue(), 1);
}

// The depth the offsets share: the secondary beam's depth when the two stand alike within 0.1 rad either way (bounds
// included), else its width; the metric offsets split it to whole numbers, halves to even.
TEST_F(DialogTest, OffsetsShareTheSecondaryDepthByTheAxes) {
  main = addMember("IPE 400", {0, 0, 0}, {6000, 0, 0});
  const struct {
    double roll;
    double depth;
    const char* up;
    const char* low;
  } cases[] = {{0.0, 300, "100", "100"}, {0.1, 300, "100", "100"}, {-0.1, 300, "100", "100"},
               {3.1415927 - 0.1, 300, "100", "100"}, {0.11, 150, "25", "25"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.roll);
    hostsim::MemberRecord m;
    m.section = "IPE 300";
    m.start = {3000, -5000, 0};
    m.end = {3000, -4.3, 0};
    m.rotation = k.roll;
    secondary = host.model().createMember(m);
    // The pre-check refuses rolls above 0.01 rad: open the dialog as Modify does not, straight on the members.
    bind();
    gFirstPickId = main;
    gSecondPickId = secondary;
    auto dlg = frmConStifAngVert::instance();
    gAMacroMode = -1;
    gPicker = host.newServiceFactory()->NewInteractionService();
    dlg->uniPVEX = com::Variant(int16_t{1});
    dlg->initFormMetric();
    EXPECT_DOUBLE_EQ(dlg->SecDepth, k.depth);
    EXPECT_EQ(text(dlg->txtUpOff), k.up);
    EXPECT_EQ(text(dlg->txtLowOff), k.low);
    gAMacroMode = 0;
    forms::Unload<frmConStifAngVert>();
  }
}

TEST_F(DialogTest, PreCheckRefusesMembersStandingAcross) {
  main = addMember("IPE 400", {0, 0, 0}, {6000, 0, 0});
  hostsim::MemberRecord m;
  m.section = "IPE 300";
  m.start = {3000, -5000, 0};
  m.end = {3000, -4.3, 0};
  m.rotation = 0.5;
  secondary = host.model().createMember(m);
  auto dlg = createAsync();
  EXPECT_FALSE(dlg);
  EXPECT_TRUE(connections().empty());
}

TEST_F(OpenDialogTest, OptionsSwitchTheirFields) {
  dlg->optWelded->setSelected(true);
  EXPECT_FALSE(dlg->MultiPage1->Pages(2).Visible());
  EXPECT_TRUE(dlg->cboWeldAngStif->Enabled());
  EXPECT_EQ(dlg->txtWeldAngSec->BackColor(), forms::vbWindowBackground);
  dlg->optOffset->setSelected(true);
  EXPECT_TRUE(dlg->txtOffVal->Enabled());
  dlg->optCenter->setSelected(true);
  EXPECT_FALSE(dlg->txtOffVal->Enabled());
  dlg->chkReverse->setValue(com::Variant(true));
  EXPECT_TRUE(dlg->Image6->Visible());
  EXPECT_FALSE(dlg->Image7->Visible());
  // One flange: the length editable, reset to the secondary beam's clear depth.
  dlg->optOneFlan->setSelected(true);
  EXPECT_TRUE(dlg->txtLenStif->Enabled());
  EXPECT_FALSE(dlg->txtLenStif->Locked());
  EXPECT_EQ(text(dlg->txtLenStif), "264");
}

}  // namespace
}  // namespace stifangvertdlg
