// Opening the dialog: the bindings (30 parameters, their ids, units and kinds), the metric opening on the column
// and the beam with its derived values, the rounding of the flange-based defaults, the imperial opening, an edited
// connection's stored values, the section list and the unit step.
#include <set>
#include <string>
#include <tuple>

#include "common/frmErrors.h"
#include "host/ZeLMBoltDefinition.h"
#include "hostsim/SectionTable.h"
#include "tests/quistorben/stif_ang_bfcf/frmConStifAngBFCFTestFixture.h"

namespace stifangbfcfdlg {
namespace {

TEST_F(OpenDialogTest, EveryParameterIsBoundToItsControlWithItsId) {
  EXPECT_EQ(dlg->Caption(), "Connection - Angle - Beam flange/Column flange");
  const auto table = conn().parameterTable();
  ASSERT_EQ(table.size(), 30u);
  // The controls in id order.
  static const char* const kControls[] = {
      "cboMaterial",  "chkUpperAng",       "chkLowerAng",        "txtAngGap",        "cboTypAng",
      "txtLenAng",    "txtBeamGap",        "txtBoltDistAngArm",  "txtBoltDistAngEnd", "txtBoltData",
      "cboBoltDiam",  "cboGrade",          "txtBoltDistAngArmV", "txtFirtsSecondBoltDist", "txtBoltDistAngEndV",
      "txtBoltDistBeam", "txtBoltDataF",   "cboBoltDiamF",       "cboGradeF",        "cboWeldBeam",
      "txtWeldBeamTh", "cboWeldCol",       "txtWeldColTh",       "optBolted",        "optWelded",
      "optWeldBeam",  "optWeldBoth",       "txtHoleDiam",        "txtHoleLength",    "chkMountingHole"};
  std::set<int32_t> texts, spacing;
  for (const auto& [id, p] : table) {
    EXPECT_EQ(p->ParameterId(), id);
    ASSERT_NE(p->Control(), nullptr) << id;
    EXPECT_EQ(p->Control()->Name(), kControls[id - 1]) << id;
    if (p->ValueType() == 8) texts.insert(id);
    if (p->SpacingListFlag() != 0) spacing.insert(id);
  }
  EXPECT_EQ(texts, (std::set<int32_t>{1, 2, 3, 5, 10, 12, 17, 19, 20, 22, 24, 25, 26, 27, 30}));
  EXPECT_EQ(spacing, (std::set<int32_t>{14}));
  EXPECT_EQ(conn().cttxtLenAng->Control(), dlg->txtLenAng);
  EXPECT_EQ(conn().cttxtHoleDiameter->Control(), dlg->txtHoleDiam);
  EXPECT_EQ(conn().cttxtLenAng->Unit(), "mm");
  EXPECT_EQ(conn().ctchkUpperAng->Unit(), "***");
}

TEST_F(OpenDialogTest, MetricOpeningDerivesFromTheBeamAndTheAngle) {
  // IPE 300: (150 − 7.1) / 4 = 35.7 of flange beside the web, halved.
  EXPECT_EQ(text(dlg->txtAngGap), "36");
  EXPECT_EQ(text(dlg->txtLenAng), "288");
  EXPECT_EQ(text(dlg->txtBeamGap), "20");
  EXPECT_EQ(text(dlg->txtBoltDistAngEnd), "18");
  // The first angle of the pool, L 50x5: half its legs.
  EXPECT_EQ(dlg->cboTypAng->Text(), "L 50x5");
  EXPECT_EQ(text(dlg->txtBoltDistAngArm), "25");
  EXPECT_EQ(text(dlg->txtBoltDistBeam), "25");
  // Five beam bolt diameters, and the first-to-second distance longer.
  EXPECT_EQ(text(dlg->txtHoleDiam), "80");
  EXPECT_EQ(text(dlg->txtHoleLength), "105");
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_EQ(dlg->uniPrec, 0);
  // The angle gap keeps the angles off the column's root fillet (radius 27): at 27 they touch its end.
  type(dlg->txtAngGap, "26");
  EXPECT_FALSE(conn().cttxtAngGap->IsValid(-1));
  type(dlg->txtAngGap, "27");
  EXPECT_TRUE(conn().cttxtAngGap->IsValid(-1));
  // The beam bolts without stored bolt data carry the option flag.
  EXPECT_TRUE(conn().BoltBeam->DesignCodeOption());
}

TEST_F(DialogTest, FlangeBasedMetricDefaultsAreWholeNumbersHalvesToEven) {
  columnFrame();
  for (auto [flangeWeb, gap, length, end] : {std::tuple{37.5, "38", "304", "19"}, std::tuple{36.5, "36", "288", "18"}}) {
    auto dlg = openOn(flangeWeb);
    ASSERT_TRUE(dlg->isLoaded());
    EXPECT_EQ(text(dlg->txtAngGap), gap) << flangeWeb;
    EXPECT_EQ(text(dlg->txtLenAng), length) << flangeWeb;
    EXPECT_EQ(text(dlg->txtBoltDistAngEnd), end) << flangeWeb;
    gAMacroMode = 0;
    forms::Unload<frmConStifAngBFCF>();
  }
}

TEST_F(DialogTest, ImperialOpeningKeepsTheFlangeValuesAndShowsTwoDecimals) {
  host.setMeasurement(0);
  columnFrame();
  auto dlg = openOn(1.234, 0.6);
  ASSERT_TRUE(dlg->isLoaded());
  EXPECT_EQ(dlg->uniPrec, 2);
  auto& c = *dlg->Conn;
  EXPECT_DOUBLE_EQ(number(c.cttxtAngGap), 1.234);
  EXPECT_DOUBLE_EQ(number(c.cttxtLenAng), 8 * 1.234);
  EXPECT_DOUBLE_EQ(number(c.cttxtBoltDistAngEnd), 0.617);
  EXPECT_DOUBLE_EQ(number(c.cttxtBeamGap), 0.7);
  EXPECT_DOUBLE_EQ(number(c.cttxtWeldColTh), 0.1);
  EXPECT_EQ(c.cttxtLenAng->Unit(), "in");
  EXPECT_EQ(text(dlg->txtAngGap), "1.23");
  EXPECT_EQ(text(dlg->txtBoltDistAngEnd), "0.62");
  // The bolt lists select their first entry when the values shown left none, and the parameters take it.
  EXPECT_EQ(dlg->cboBoltDiam->ListIndex(), 0);
  EXPECT_EQ(dlg->cboBoltDiamF->ListIndex(), 0);
  EXPECT_EQ(c.ctcboBoltDiam->Text().toString(), dlg->cboBoltDiam->List(0));
  // The mounting hole follows the beam bolt the list chose, five diameters across (from no bolt it had no size,
  // which OK refuses), the first-to-second distance longer.
  const double bolt = number(c.ctcboBoltDiamF);
  EXPECT_GT(bolt, 0);
  EXPECT_DOUBLE_EQ(number(c.cttxtHoleDiameter), 5 * bolt);
  EXPECT_DOUBLE_EQ(number(c.cttxtHoleLength), number(c.cttxtFirtsSecondBoltDist) + 5 * bolt);
  EXPECT_EQ(text(dlg->txtHoleDiam), vb::CStr(5 * bolt));
}

TEST_F(DialogTest, ModifyShowsTheStoredValuesAndDerivesNothing) {
  columnFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  type(dlg->txtLenAng, "250");
  dlg->chkLowerAng->userClick();
  type(dlg->txtHoleDiam, "70");
  type(dlg->txtBoltDistAngArm, "30");
  dlg->optWelded->userClick();
  dlg->btnOK->userClick();
  ASSERT_EQ(connections().size(), 1u) << host.transcriptText();
  const int32_t idc = connections()[0];

  dlg = modifyAsync(idc);
  ASSERT_TRUE(dlg);
  EXPECT_EQ(text(dlg->txtLenAng), "250");
  EXPECT_EQ(text(dlg->txtHoleDiam), "70");
  EXPECT_TRUE(dlg->optWelded->isSelected());
  EXPECT_FALSE(dlg->chkLowerAng->isChecked());
  EXPECT_EQ(dlg->Conn->ConnectID, idc);
  // A stored distance other than 0 stays.
  EXPECT_EQ(text(dlg->txtBoltDistAngArm), "30");
}

TEST_F(DialogTest, NoAngleInThePoolEndsTheCommandOnceAndShowsNothing) {
  hostsim::SectionTable pool;
  pool.add(hostsim::makeSection("HEB 300", 10, 300, 300, 11, 19, 27, false));
  pool.add(hostsim::makeSection("IPE 300", 10, 300, 150, 7.1, 10.7, 15, false));
  host.sections = &pool;
  columnFrame();
  auto dlg = createAsync();
  EXPECT_FALSE(frmConStifAngBFCF::isLoaded());
  EXPECT_NE(host.transcriptText().find("Incorrect data - no Angle profile in pool."), std::string::npos)
      << host.transcriptText();
  EXPECT_TRUE(connections().empty());
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
}

TEST(StifAngBFCFDialogHelpers, AngleCodesListMatchAndUnitStep) {
  const std::pair<int16_t, bool> listed[] = {{0, false}, {1, true},   {2, true},   {3, true},
                                             {4, true},  {5, false}, {10, false}, {43, false}};
  for (const auto& [code, angle] : listed) EXPECT_EQ(frmConStifAngBFCF::IsAngleSectionType(code), angle) << code;
  EXPECT_FALSE(frmConStifAngBFCF::IsAngleSectionType(1, false));
}

TEST_F(OpenDialogTest, ListMatchIsExactAndUnitStepRoundsHalvesToEven) {
  EXPECT_TRUE(frmConStifAngBFCF::ListContainsText("L 50x5", *dlg->cboTypAng));
  EXPECT_FALSE(frmConStifAngBFCF::ListContainsText("l 50x5", *dlg->cboTypAng));
  EXPECT_FALSE(frmConStifAngBFCF::ListContainsText("", *dlg->cboTypAng));
  EXPECT_DOUBLE_EQ(dlg->uni(12.5, true), 12);
  EXPECT_DOUBLE_EQ(dlg->uni(13.5, false), 14);
  dlg->uniPVEX = com::Variant(int16_t{0});
  EXPECT_DOUBLE_EQ(dlg->uni(25.4, true), 1);
  EXPECT_DOUBLE_EQ(dlg->uni(100, true), 3.94);
  EXPECT_DOUBLE_EQ(dlg->uni(2.5, false), 2.5);
}

// The class's table of stored values is the one the dialog checks at Apply: each row names its bound text box.
TEST_F(OpenDialogTest, ValueTableRowsNameTheTextBoxesTheirParametersAreBoundTo) {
  quistorbentest::ExpectValueTableNamesTheBoundTextBoxes(*dlg);
}

}  // namespace
}  // namespace stifangbfcfdlg
