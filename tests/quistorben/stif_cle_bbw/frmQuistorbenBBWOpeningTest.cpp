// Opening the dialog: the metric and imperial defaults from the members, the first recount, the refused pair.
#include <cmath>
#include <utility>

#include "host/ZeLMEventSwitch.h"
#include "platform/com/vb.h"
#include "platform/forms/ComboBox.h"
#include "tests/quistorben/stif_cle_bbw/frmQuistorbenBBWTestFixture.h"

namespace stifclebbwdlg {
namespace {

TEST_F(OpenDialogTest, MetricOpeningOnIpe400AndIpe300) {
  EXPECT_EQ(dlg->Caption(), "Connection - Beam/Beam web with rib");
  EXPECT_EQ(text(dlg->txtLength), "373");
  EXPECT_FALSE(dlg->txtLength->Enabled());
  EXPECT_TRUE(dlg->txtLength->Locked());
  EXPECT_EQ(text(dlg->txtWidth), "90");
  EXPECT_EQ(dlg->cboThick->Text(), "10");
  ASSERT_EQ(dlg->cboThick->ListCount(), 9);
  EXPECT_EQ(dlg->cboThick->List(0), "5");
  EXPECT_EQ(dlg->cboThick->List(8), "30");
  EXPECT_EQ(text(dlg->txtCham), "21");
  for (forms::TextBox* gap : {dlg->txtGap, dlg->txtGap1, dlg->txtGap3, dlg->txtGap5}) EXPECT_EQ(text(gap), "9");
  // The cope's depths: the least that takes the secondary's flanges off (36.5 + 10.7 = 47.2), rounded up.
  EXPECT_EQ(text(dlg->txtGap2), "48");
  EXPECT_EQ(text(dlg->txtGap4), "48");
  EXPECT_EQ(text(dlg->txtColEdgeL), "40.5");
  EXPECT_EQ(text(dlg->txtColEdgeR), "40.5");
  EXPECT_EQ(text(dlg->txtRowEdgeT), "69.5");
  EXPECT_EQ(text(dlg->txtRowEdgeB), "69.5");
  EXPECT_EQ(text(dlg->txtDistRows), "138");
  EXPECT_EQ(text(dlg->txtRows), "2");
  EXPECT_EQ(dlg->cboBoltDiam->Text(), "16");
  EXPECT_EQ(text(dlg->txtHoleDiam), "18");
  EXPECT_EQ(text(dlg->txtWeldMain), "3");
  EXPECT_EQ(text(dlg->txtWeldSec), "3");
  EXPECT_EQ(dlg->Left(), 200);
  EXPECT_EQ(dlg->Top(), 200);
  EXPECT_NEAR(dlg->rowZoneLength, 277, 1e-9);
  EXPECT_NEAR(dlg->colZoneWidth, 81, 1e-9);
  EXPECT_EQ(dlg->lastEdited, 0);
  EXPECT_EQ(dlg->prevEdited, 0);
  // Bolted: the bolt page is there, the secondary weld is not for this variant.
  EXPECT_TRUE(dlg->MultiPage1->Pages(2).Visible());
  EXPECT_FALSE(dlg->cboWeldSec->Enabled());
  EXPECT_TRUE(dlg->Image1->Visible());
  EXPECT_FALSE(dlg->Image5->Visible());
}

TEST_F(DialogTest, ImperialOpeningTakesTheInchDefaults) {
  imperialFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_EQ(dlg->uniPrec, 2);
  EXPECT_EQ(dlg->uniPrecTh, 5);
  EXPECT_EQ(dlg->edgePrec, 2);
  EXPECT_TRUE(dlg->eventsOn()) << "the imperial opening switches the events on before the show";
  EXPECT_EQ(dlg->cboBoltDiam->Text(), "0.5");
  EXPECT_EQ(text(dlg->txtWeldMain), "0.2");
  EXPECT_EQ(text(dlg->txtWeldSec), "0.2");
  const double web = dlg->Conn->Web;
  // The gaps are the main web as it is, shown with two decimals; the cope's depths the least that takes the
  // secondary's flanges off, rounded up to those decimals (the web would leave them in the stiffener's way).
  EXPECT_DOUBLE_EQ(dlg->Conn->ctGapProf->NumericValue(), web);
  EXPECT_NE(vb::Round(web, 2), vb::Round(web));
  for (forms::TextBox* gap : {dlg->txtGap, dlg->txtGap1, dlg->txtGap3, dlg->txtGap5})
    EXPECT_EQ(text(gap), vb::CStr(vb::Round(web, 2)));
  for (const auto& [gap, least] :
       {std::pair{dlg->txtGap2, dlg->Conn->MinDefGap2}, {dlg->txtGap4, dlg->Conn->MinDefGap4}}) {
    EXPECT_GT(least, web);
    EXPECT_GE(vb::Val(text(gap)), least);
    EXPECT_LT(vb::Val(text(gap)), least + 0.01);
  }
  EXPECT_DOUBLE_EQ(dlg->Conn->ctHoleDiam->NumericValue(), dlg->Conn->bolt->HoleDiameter(0.5, 0));
  EXPECT_LT(vb::Val(dlg->cboThick->Text()), 2) << "an inch plate";
}

TEST_F(DialogTest, MetricMeasurementTwoOffersMillimetrePlates) {
  metricFrame();
  host.setMeasurement(2);
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_EQ(dlg->uniPrec, 0);
  EXPECT_EQ(dlg->cboThick->Text(), "10");
  EXPECT_EQ(dlg->cboThick->List(0), "5");
}

TEST_F(DialogTest, RefusedMembersBindNothingAndEndTheCommandInBothKinds) {
  // A secondary beam along the main beam: no connection of this type.
  main = addMember("IPE 400", {0, 0, 0}, {6000, 0, 0});
  secondary = addMember("IPE 300", {0, 500, 0}, {6000, 500, 0});
  for (bool async : {true, false}) {
    SCOPED_TRACE(async);
    const int ends = host.endCommandCount;
    if (async) {
      EXPECT_FALSE(createAsync());
    } else {
      EXPECT_TRUE(createSync({}).succeeded());
    }
    EXPECT_FALSE(frmQuistorbenBBW::isLoaded());
    EXPECT_EQ(host.endCommandCount, ends + 1);
    EXPECT_NE(host.transcriptText().find("Selected profiles does not meet criteria of this type of connection."),
              std::string::npos);
    resetModuleState();
  }
  EXPECT_TRUE(connections().empty());
}

// A secondary beam turned 30 degrees in plan: the chamfer's default is the root radius across the turn, 21 / cos 30
// degrees = 24.25, shown rounded up, so that OK builds on the defaults (rounded to 24 it was refused); its bound is the
// root radius, the least chamfer of the pair square, so that a figure stored square stays usable turned (the plate
// is cut with the least across the turn whatever the field holds).
TEST_F(DialogTest, ATurnedSecondaryBeamTakesTheChamferAcrossTheTurn) {
  metricFrame();
  main = addMember("IPE 400", {0, 0, 0}, {6000, 0, 0});
  secondary = addMember("IPE 300", {3000 - 1500, -4.3 - 3000 * std::sqrt(3.0) / 2, 0}, {3000, -4.3, 0});
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_NEAR(dlg->Conn->ProfileAngle, std::atan(1.0) * 4 / 6, 1e-9);
  EXPECT_NEAR(dlg->Conn->ChamferMinimum(21), 21 / std::cos(std::atan(1.0) * 4 / 6), 1e-9);
  EXPECT_EQ(text(dlg->txtCham), "25");
  // The root radius is the field's bound: below it refused, it taken.
  dlg->Conn->ctChamStif->SetNumericValue(com::Variant(20.5), -1);
  EXPECT_FALSE(dlg->Conn->ctChamStif->IsValid(-1));
  dlg->Conn->ctChamStif->SetNumericValue(com::Variant(21.0), -1);
  EXPECT_TRUE(dlg->Conn->ctChamStif->IsValid(-1));
  dlg->btnClose->userClick();
  resetModuleState();
  host.queuePick(main);
  host.queuePick(secondary);
  ASSERT_TRUE(createSync({act::click("btnOK")}).succeeded());
  EXPECT_EQ(host.transcriptText().find("Incorrect data"), std::string::npos) << host.transcriptText();
  EXPECT_EQ(connections().size(), 1u);
}

// A secondary beam turned past 83.5 degrees from square (its chamfers meet) opens no dialog: the reason naming the
// bound, then the criteria text.
TEST_F(DialogTest, ASecondaryBeamTurnedPastTheLimitIsRefusedWithTheReason) {
  main = addMember("IPE 400", {0, 0, 0}, {6000, 0, 0});
  // 6 degrees to the main beam in plan: 84 degrees off square.
  const double a = 6 * std::atan(1.0) * 4 / 180;
  secondary = addMember("IPE 300", {3000 - 3000 * std::cos(a), -4.3 - 3000 * std::sin(a), 0}, {3000, -4.3, 0});
  EXPECT_FALSE(createAsync());
  EXPECT_FALSE(frmQuistorbenBBW::isLoaded());
  const std::string said = host.transcriptText();
  const size_t reason = said.find("The secondary beam must meet the main beam within 83.5 degrees of square in plan");
  ASSERT_NE(reason, std::string::npos) << said;
  EXPECT_NE(said.find("Selected profiles does not meet criteria of this type of connection.", reason),
            std::string::npos)
      << said;
  EXPECT_TRUE(connections().empty());
  resetModuleState();
}

TEST_F(OpenDialogTest, UniConvertsMillimetreStepsAndRounds) {
  EXPECT_EQ(dlg->uni(1, true), 1);
  EXPECT_EQ(dlg->uni(2.5, false), 2);
  dlg->uniPVEX = com::Variant(int16_t{0});
  EXPECT_DOUBLE_EQ(dlg->uni(1, true), 0.04);
  EXPECT_DOUBLE_EQ(dlg->uni(1.234, false), 1.23);
}

}  // namespace
}  // namespace stifclebbwdlg
