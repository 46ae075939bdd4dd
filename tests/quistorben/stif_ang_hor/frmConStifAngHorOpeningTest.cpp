// Opening the dialog: the metric and the imperial defaults, the member pre-check, the flange and site options.
#include <cmath>

#include "host/ZeLMStructureService.h"
#include "tests/quistorben/stif_ang_hor/frmConStifAngHorTestFixture.h"

namespace stifanghordlg {
namespace {

TEST_F(OpenDialogTest, MetricOpeningShowsTheDefaultsOfTheMembers) {
  EXPECT_EQ(dlg->cboTypAng->Text(), "L 50x5");
  const std::pair<forms::TextBox*, const char*> fields[] = {
      {dlg->txtLenAng, "180"},  {dlg->txtUpOff, "30"},     {dlg->txtLowOff, "220"},  {dlg->txtAngGap, "10"},
      {dlg->txtGap, "9"},       {dlg->txtCham, "26"},      {dlg->txtWidth, "90"},    {dlg->txtLenStif, "373"},
      {dlg->txtColEdgeL, "45"}, {dlg->txtDistColumns, "90"}, {dlg->txtColEdgeR, "45"}, {dlg->txtRows, "2"},
      {dlg->txtRowEdgeT, "25"}, {dlg->txtRowEdgeB, "25"},  {dlg->txtHoleDiam, "18"}, {dlg->txtWeldAngStif, "3"},
      {dlg->txtWeldAngSec, "3"}, {dlg->txtWeldStif, "3"},
  };
  for (const auto& [box, shown] : fields) EXPECT_EQ(text(box), shown) << box->Name();
  EXPECT_TRUE(dlg->txtLenStif->Locked());
  EXPECT_FALSE(dlg->txtLenStif->Enabled());
  EXPECT_EQ(dlg->cboThick->Text(), "8");
  EXPECT_EQ(dlg->Conn->ctBoltDiam->NumericValue(), 16);
  EXPECT_EQ(dlg->Conn->ctThickStif->NumericValue(), 8);
  EXPECT_TRUE(dlg->optBolted->isSelected());
  EXPECT_TRUE(dlg->optLeft->isSelected());
  EXPECT_TRUE(dlg->optBothFlan->isSelected());
  EXPECT_EQ(dlg->Conn->ctLenAng->Unit(), "mm");
  EXPECT_EQ(dlg->Conn->ctBolted->Unit(), "***");
  EXPECT_EQ(dlg->uniPrec, 0);
  // Members and section values the handlers work from.
  EXPECT_EQ(dlg->Conn->IDmaster, main);
  EXPECT_EQ(dlg->Conn->IdSlave, secondary);
  EXPECT_DOUBLE_EQ(dlg->SizeS, 300);
  EXPECT_DOUBLE_EQ(dlg->A_Height, 50);
}

// A new connection's angle length laps the secondary web as far as the angle laps the stiffener on the side the dialog
// opens with: the stored defaults' side where they hold one (and no length of their own). Turned -45 degrees, the
// web's far face comes nearer the main web with the angle on the right, and the web starts further along it.
TEST_F(DialogTest, AngleLengthIsProposedOnTheStoredDefaultsSide) {
  main = addMember("IPE 400", {0, 0, 0}, {6000, 0, 0});
  const double far = 4995.7 / std::sqrt(2.0);
  secondary = addMember("IPE 300", {3000 - far, -4.3 - far, 0}, {3000, -4.3, 0});
  // The type's defaults saved by Define new with the angle on the right, then kept without their length.
  auto first = createAsync();
  ASSERT_TRUE(first);
  first->optRight->userClick();
  first->btnDefNew->userClick();
  first.reset();
  host.queuePick(main);
  host.queuePick(secondary);
  host.model().typeDefaults[StifAngHorType::typeKey()].parameters.erase(11);
  deliver();
  auto dlg = frmConStifAngHor::loadedInstance();
  ASSERT_TRUE(dlg);
  ASSERT_TRUE(dlg->optRight->isSelected());
  auto& c = *dlg->Conn;
  const auto web = c.SecondaryWebAlongAngle(c.ctGapProf->NumericValue(), c.ctWidStif->NumericValue(),
                                            c.ctAngGap->NumericValue(), false);
  ASSERT_TRUE(web);
  EXPECT_GE(c.ctLenAng->NumericValue(), 2 * *web);
}

// Besides the precisions and defaults the plate angle dialogs share.
TEST_F(DialogTest, ImperialOpeningTakesTheImperialDefaults) {
  imperialFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_DOUBLE_EQ(dlg->Conn->ctUpOff->NumericValue(), 1.2);
  EXPECT_DOUBLE_EQ(dlg->Conn->ctAngGap->NumericValue(), 0.4);
  EXPECT_EQ(dlg->Conn->ctThickStif->ValueType(), 5);
  // The default layout over the proposed 7 in: a quarter, a half and the rest.
  EXPECT_DOUBLE_EQ(dlg->Conn->ctDistColEdgeL->NumericValue(), 1.75);
  EXPECT_DOUBLE_EQ(dlg->Conn->ctDistColumns->NumericValue(), 3.5);
  // The imperial opening switches the events on itself.
  EXPECT_TRUE(dlg->eventsOn());
}

TEST_F(DialogTest, PreCheckAcceptsParallelUprightAxesWithinTheirBounds) {
  metricFrame();
  bind();
  auto dlg = frmConStifAngHor::instance();
  int32_t none = 0, m = main;
  EXPECT_TRUE(dlg->StifPreGen(none, m));
  struct Case {
    double angle;
    bool accepted;
  };
  // The secondary beam turned about its axis by the angle: its local z leaves the main beam's.
  for (const Case& c : {Case{0.0, true}, Case{0.0099, true}, Case{0.02, false}, Case{3.14159265358979 - 0.005, true}}) {
    hostsim::MemberRecord r;
    r.section = "IPE 300";
    r.start = {1000, -5000, 0};
    r.end = {1000, -4.3, 0};
    r.rotation = c.angle;
    int32_t turned = host.model().createMember(r), mm = main;
    EXPECT_EQ(dlg->StifPreGen(mm, turned), c.accepted) << c.angle;
  }
  EXPECT_NE(host.transcriptText().find("Selected profiles does not meet criteria of this type of connection."),
            std::string::npos);
}

TEST_F(DialogTest, RefusedPairShowsNoDialog) {
  metricFrame();
  hostsim::MemberRecord r;
  r.section = "IPE 300";
  r.start = {1000, -5000, 0};
  r.end = {1000, -4.3, 0};
  r.rotation = 0.5;
  secondary = host.model().createMember(r);
  EXPECT_FALSE(createAsync());
  EXPECT_TRUE(connections().empty());
}

TEST_F(OpenDialogTest, SiteOptionSwitchesTheBoltPageAndTheAngleWelds) {
  struct Row {
    forms::OptionButton* option;
    bool page, angleStif, angleSec;
  };
  const Row rows[] = {{dlg->optWeldBoth, false, true, true},
                      {dlg->optBolted, true, false, false},
                      {dlg->optWelded, true, true, false},
                      {dlg->optWeldBeam, true, false, true}};
  for (const Row& r : rows) {
    r.option->userClick();
    EXPECT_EQ(dlg->MultiPage1->Pages(1).Visible(), r.page) << r.option->Name();
    EXPECT_EQ(dlg->cboWeldAngStif->Enabled(), r.angleStif) << r.option->Name();
    EXPECT_EQ(dlg->txtWeldAngStif->Enabled(), r.angleStif) << r.option->Name();
    EXPECT_EQ(dlg->cboWeldAngSec->Enabled(), r.angleSec) << r.option->Name();
    EXPECT_EQ(dlg->txtWeldAngSec->BackColor(), r.angleSec ? forms::vbWindowBackground : forms::vbInactiveCaptionText);
    EXPECT_TRUE(dlg->cboWeldStif->Enabled());
  }
}

TEST_F(OpenDialogTest, FlangeOptionResetsTheStiffenerLength) {
  dlg->optOneFlan->userClick();
  EXPECT_FALSE(dlg->txtLenStif->Locked());
  EXPECT_TRUE(dlg->txtLenStif->Enabled());
  type(dlg->txtLenStif, "150");
  dlg->optBothFlan->userClick();
  EXPECT_EQ(text(dlg->txtLenStif), "373");
  EXPECT_TRUE(dlg->txtLenStif->Locked());
  dlg->optOneFlan->userClick();
  EXPECT_EQ(text(dlg->txtLenStif), "373");
}

}  // namespace
}  // namespace stifanghordlg
