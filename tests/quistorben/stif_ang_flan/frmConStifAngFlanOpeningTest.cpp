// Opening the dialog: the metric defaults on IPE 400 / IPE 300, the imperial ones, the binding table, a Modify of a
// stored connection, the member pre-check, the tabs of each site option and the unit step.
#include <cmath>

#include "host/ZeLMFormParamSet.h"
#include "tests/quistorben/stif_ang_flan/frmConStifAngFlanTestFixture.h"

namespace stifangflandlg {
namespace {

// Checks the chain of opening values: those read from the members (M_vY, Web) feed the gap and
// LegDist, and these feed the bolt distances, so one wrong member value shows up in several
// fields.
TEST_F(OpenDialogTest, MetricOpeningShowsTheDefaultsOfTheMembers) {
  EXPECT_EQ(dlg->cboTypAng->Text(), "L 50x5");
  // Angle length less what lies before the cut end: 200 − (90 − 8.6/2 + 9 − 10) = 115.3.
  EXPECT_NEAR(dlg->LegDist[2], 115.3, 1e-9);
  // The web columns split 115.3 into 29, 57 and 29 in whole millimetres. The flange bolt's pair
  // shares 90 − 4.3 − 10 = 75.7, so both halves of 37.85 show as 38. The gap of 9 is the 8.6 web
  // rounded, and one distance in the list means two columns.
  const std::pair<forms::TextBox*, const char*> fields[] = {
      {dlg->txtLenAng, "200"},    {dlg->txtGap, "9"},           {dlg->txtAngGap, "10"},     {dlg->txtColEdgeSB, "29"},
      {dlg->txtDistColumns, "57"}, {dlg->txtColEdgeAR, "29"},   {dlg->txtRowEdgeT, "25"},   {dlg->txtRowEdgeB, "25"},
      {dlg->txtColumns, "2"},     {dlg->txtHoleDiam, "18"},     {dlg->txtColEdgeMB, "38"},  {dlg->txtColEdgeAL, "38"},
      {dlg->txtRowT, "25"},       {dlg->txtRowB, "25"},         {dlg->txtWeldSec, "3"},     {dlg->txtWeldMain, "3"},
  };
  for (const auto& [box, shown] : fields) EXPECT_EQ(text(box), shown) << box->Name();
  // The dialog sets its own bolts; registration without a dialog leaves diameter 12 and grade 4.6.
  EXPECT_EQ(dlg->Conn->ctBoltDiam->NumericValue(), 16);
  EXPECT_EQ(dlg->Conn->ctBoltDiamF->NumericValue(), 16);
  EXPECT_EQ(dlg->Conn->ctBoltGrade->Value().toString(), "8.8");
  EXPECT_EQ(dlg->Conn->ctBoltGradeF->Value().toString(), "8.8");
  // The hole may not be smaller than the web bolt.
  dlg->Conn->ctHoleDiam->SetNumericValue(com::Variant(15.0), -1);
  // Against the bolt of 16, 15 is accepted by the setter and only IsValid reports it; 16 itself is
  // still valid.
  EXPECT_FALSE(dlg->Conn->ctHoleDiam->IsValid(-1));
  dlg->Conn->ctHoleDiam->SetNumericValue(com::Variant(16.0), -1);
  EXPECT_TRUE(dlg->Conn->ctHoleDiam->IsValid(-1));
  EXPECT_TRUE(dlg->optBolted->isSelected());
  EXPECT_TRUE(dlg->optLeft->isSelected());
  EXPECT_EQ(dlg->Conn->IDmaster, main);
  EXPECT_EQ(dlg->Conn->IdSlave, secondary);
  // Half the 180 wide flange of the IPE 400, measured from the middle of its web.
  EXPECT_DOUBLE_EQ(dlg->M_vY, 90);
  EXPECT_DOUBLE_EQ(dlg->Web, 8.6);
}

TEST_F(OpenDialogTest, BindingTableGivesUnitsIdsAndTypes) {
  struct Row {
    FlanParamPtr clZELM_ConStifAngFlan::*p;
    int32_t id;
    const char* unit;
    bool text;
  };
  using C = clZELM_ConStifAngFlan;
  // A sample of the table, chosen to cover each kind of unit and both value types. The ids are the
  // keys under which values are stored in the connection record, so changing one breaks the
  // reading of stored connections.
  const Row rows[] = {
      {&C::ctTypAng, 3, "***", true},     {&C::ctMaterial, 1, "", true},       {&C::ctLenAng, 2, "mm", false},
      {&C::ctLeftAng, 6, "***", true},    {&C::ctNumColumns, 13, "***", false}, {&C::ctBoltDiam, 15, "mm", false},
      {&C::ctHoleDiam, 14, "mm", false},  {&C::ctBoltGrade, 16, "", true},     {&C::ctBoltGradeF, 23, "***", true},
      {&C::ctWeldSec, 25, "***", true},   {&C::ctWeldedBoth, 32, "***", true}, {&C::ctDistColumns, 9, "mm", false},
  };
  for (const Row& r : rows) {
    const FlanParamPtr& p = (*dlg->Conn).*(r.p);
    SCOPED_TRACE(r.id);
    EXPECT_EQ(p->ParameterId(), r.id);
    EXPECT_EQ(p->Unit(), r.unit);
    EXPECT_EQ(p->ValueType() == 8, r.text);
  }
  // The spacing list is not a text parameter although it can hold several distances; this flag
  // marks it as a list.
  EXPECT_NE(dlg->Conn->ctDistColumns->SpacingListFlag(), 0);
  EXPECT_NE(dlg->Conn->ctWeldMain->CodedListFlag(), 0);
}

TEST_F(DialogTest, FlangeRowsSplitTheFlangeLegOfAnUnequalAngle) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  // Setting the text runs the section handler, which must refresh both legs before the row pairs
  // are derived from them.
  dlg->cboTypAng->setText("L 100x50x8");
  EXPECT_DOUBLE_EQ(dlg->LegDist[0], 100);
  EXPECT_DOUBLE_EQ(dlg->LegDist[1], 50);
  // The section handler derived the pairs again: the web rows across 100, the flange rows across 50.
  EXPECT_DOUBLE_EQ(dlg->Conn->ctDistRowEdgeT->NumericValue() + dlg->Conn->ctDistRowEdgeB->NumericValue(), 100);
  EXPECT_DOUBLE_EQ(dlg->Conn->ctRowT->NumericValue() + dlg->Conn->ctRowB->NumericValue(), 50);
  // The other row takes the rest of the 50 flange leg, 50 − 20 = 30; the 100 web leg would give
  // 80.
  type(dlg->txtRowT, "20");
  EXPECT_EQ(text(dlg->txtRowB), "30");
}

TEST_F(DialogTest, ImperialOpeningTakesTheImperialDefaults) {
  imperialFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  auto& c = *dlg->Conn;
  EXPECT_EQ(dlg->uniPrec, 2);
  EXPECT_EQ(c.ctLenAng->NumericValue(), 8);
  EXPECT_DOUBLE_EQ(c.ctAngGap->NumericValue(), 0.4);
  EXPECT_DOUBLE_EQ(c.ctBoltDiam->NumericValue(), 0.5);
  EXPECT_DOUBLE_EQ(c.ctBoltDiamF->NumericValue(), 0.5);
  // Bolt plus a sixteenth, 0.5625; the metric opening adds 2 to its bolt of 16 instead.
  EXPECT_DOUBLE_EQ(c.ctHoleDiam->NumericValue(), 0.5 + 1.0 / 16);
  EXPECT_DOUBLE_EQ(c.ctThickWeldSec->NumericValue(), 0.2);
  EXPECT_DOUBLE_EQ(c.ctGapProf->NumericValue(), 0.305);  // the web, not rounded
  EXPECT_EQ(c.ctLenAng->Unit(), "in");
  EXPECT_EQ(c.ctNumColumns->Unit(), "***");
  // T = M_vY − Web/2 − 0.4, split in two equal halves; the web columns a quarter, a half and the rest.
  const double T = dlg->M_vY - dlg->Web / 2 - 0.4;
  // Imperial halves stay unrounded, so they add up to T exactly, unlike the metric 38 and 38 for
  // 75.7.
  EXPECT_DOUBLE_EQ(c.ctDistColEdgeMB->NumericValue(), T / 2);
  EXPECT_DOUBLE_EQ(c.ctDistColEdgeAL->NumericValue(), T / 2);
  EXPECT_DOUBLE_EQ(c.ctDistColEdgeSB->NumericValue(), dlg->LegDist[2] * 0.25);
  EXPECT_DOUBLE_EQ(c.ctDistColumns->NumericValue(), dlg->LegDist[2] * 0.5);
}

TEST_F(DialogTest, ModifyOpensTheStoredConnectionAndAppliesToIt) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->cboTypAng->setText("L 60x6");
  dlg->optRight->userClick();
  dlg->btnOK->userClick();
  deliver();
  ASSERT_EQ(connections().size(), 1u);
  const int32_t idc = connections()[0];
  ASSERT_FALSE(frmConStifAngFlan::loadedInstance());

  // The first dialog is gone by now, so the section and the side shown here can only come from the
  // stored record.
  auto mod = modifyAsync(idc);
  ASSERT_TRUE(mod);
  EXPECT_EQ(mod->Conn->idc, idc);
  EXPECT_EQ(mod->cboTypAng->Text(), "L 60x6");
  EXPECT_TRUE(mod->optRight->isSelected());
  EXPECT_DOUBLE_EQ(mod->LegDist[0], 60);
  mod->optWeldBoth->userClick();
  mod->BtnApply->userClick();
  deliver();
  // A second Apply must regenerate the same record; the count below would be 2 if it created
  // another.
  mod->BtnApply->userClick();
  deliver();
  EXPECT_EQ(connections().size(), 1u);
  EXPECT_EQ(host.model().connection(idc).parameters.at(32).toString(), "True");
  // Parameter 17 holds the web bolts' definition, and "0" means that no such group was made, as
  // expected with both sides welded.
  EXPECT_EQ(host.model().connection(idc).parameters.at(17).toString(), "0");
}

TEST_F(DialogTest, PreCheckAcceptsParallelUprightAxesWithinTheirBounds) {
  metricFrame();
  bind();
  auto dlg = frmConStifAngFlan::instance();
  int32_t zero = 0, m = main, s = secondary;
  // A main member id of 0 passes, so the check can run before the main beam is known.
  EXPECT_TRUE(dlg->StifPreGen(zero, s));
  EXPECT_TRUE(dlg->StifPreGen(m, s));
  // A secondary beam standing on its side (its z along world Y) is refused with error 1.
  const int32_t turned = addMember("IPE 300", {2000, 0, 500}, {2000, 0, 4000});
  // Refusal is a false result with a prompt message, not an exception.
  EXPECT_FALSE(dlg->StifPreGen(m, const_cast<int32_t&>(turned)));
  EXPECT_NE(host.transcriptText(hostsim::Channel::Prompt).find("Selected profiles does not meet criteria"),
            std::string::npos);
}

TEST_F(OpenDialogTest, EachSiteOptionShowsItsPagesAndWeldFields) {
  struct Row {
    forms::OptionButton* frmConStifAngFlan::*option;
    bool web, flange, welds, secondary, main;
  };
  // A bolt page shows only while its side is bolted: welding to the main beam drops the flange
  // bolt page, welding to the secondary beam the web bolt page. The order matters, since the
  // Bolted row expects both weld fields enabled, which is the state the row before it leaves.
  const Row rows[] = {
      {&frmConStifAngFlan::optWelded, true, false, true, false, true},
      {&frmConStifAngFlan::optWeldBeam, false, true, true, true, false},
      {&frmConStifAngFlan::optWeldBoth, false, false, true, true, true},
      // Bolted hides the Welds page and leaves the weld fields as the last welded option left them.
      {&frmConStifAngFlan::optBolted, true, true, false, true, true},
  };
  for (const Row& r : rows) {
    ((*dlg).*(r.option))->userClick();
    SCOPED_TRACE(((*dlg).*(r.option))->Name());
    EXPECT_TRUE(dlg->MultiPage1->Pages(0).Visible());
    EXPECT_EQ(dlg->MultiPage1->Pages(1).Visible(), r.web);
    EXPECT_EQ(dlg->MultiPage1->Pages(2).Visible(), r.flange);
    EXPECT_EQ(dlg->MultiPage1->Pages(3).Visible(), r.welds);
    EXPECT_EQ(dlg->MultiPage1->Pages(3).Enabled(), r.welds);
    EXPECT_EQ(dlg->cboWeldSec->Enabled(), r.secondary);
    EXPECT_EQ(dlg->txtWeldSec->BackColor(), r.secondary ? forms::vbWindowBackground : forms::vbInactiveCaptionText);
    EXPECT_EQ(dlg->cboWeldMain->Enabled(), r.main);
    EXPECT_EQ(dlg->txtWeldMain->Enabled(), r.main);
  }
}

// uniPVEX selects the units: 1 for whole millimetres, 0 for inches.
TEST_F(OpenDialogTest, UnitStepIsOneMillimetreOrItsInches) {
  EXPECT_EQ(dlg->uni(1, true), 1);
  // Halves round to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
  EXPECT_EQ(dlg->uni(2.5, false), 2);
  EXPECT_EQ(dlg->uni(3.5, false), 4);
  dlg->uniPVEX = com::Variant(int16_t{0});
  // 1 / 25.4 = 0.03937, rounded to two decimals.
  EXPECT_DOUBLE_EQ(dlg->uni(1, true), 0.04);
  EXPECT_DOUBLE_EQ(dlg->uni(25.4, true), 1);
  // Back to metric before the spins, whose expected step is one millimetre from the opening 18: up
  // to 19, then down twice to 17.
  dlg->uniPVEX = com::Variant(int16_t{1});
  dlg->spnHoleDiam->userSpinUp();
  EXPECT_EQ(text(dlg->txtHoleDiam), "19");
  dlg->spnHoleDiam->userSpinDown();
  dlg->spnHoleDiam->userSpinDown();
  EXPECT_EQ(text(dlg->txtHoleDiam), "17");
}

}  // namespace
}  // namespace stifangflandlg
