// The bolt-layout fields: the column count and its spins, the spacing list and the web edges, the web rows, the
// flange bolt's distances, the angle gap, and the full recount.
#include "host/ZeLMEventSwitch.h"
#include "tests/quistorben/stif_ang_flan/frmConStifAngFlanTestFixture.h"

namespace stifangflandlg {
namespace {

class Fields : public OpenDialogTest {
 public:
  // The frame of the worked examples: M_vY 100, Web 10, length 200, gap 10, angle gap 10 (LegDist(2) 105).
  void exampleFrame() {
    auto& c = *dlg->Conn;
    dlg->M_vY = 100;
    dlg->Web = 10;
    quiet([&] {
      c.ctLenAng->SetNumericValue(com::Variant(200.0), 0);
      c.ctGapProf->SetNumericValue(com::Variant(10.0), 0);
      c.ctAngGap->SetNumericValue(com::Variant(10.0), 0);
    });
  }
  template <class F>
  void quiet(F f) {
    dlg->EventSwitch->EventsEnabled(false);
    f();
    dlg->EventSwitch->EventsEnabled(true);
  }
};

// On an angle long enough for the copy of the last distance (the bolts' length 305): a shorter one spreads the group.
TEST_F(Fields, ColumnCountIsClampedAndTheListFollowsItByOne) {
  exampleFrame();
  quiet([&] { dlg->Conn->ctLenAng->SetNumericValue(com::Variant(400.0), 0); });
  type(dlg->txtDistColumns, "70 70");
  EXPECT_EQ(text(dlg->txtColumns), "3");
  dlg->spnColumns->userSpinUp();
  EXPECT_EQ(text(dlg->txtDistColumns), "70 70 70");
  EXPECT_EQ(text(dlg->txtColumns), "4");
  dlg->spnColumns->userSpinDown();
  EXPECT_EQ(text(dlg->txtDistColumns), "70 70");
  // A shrinking list loses its last distance whatever its text length.
  type(dlg->txtDistColumns, "70 80 ");
  type(dlg->txtColumns, "2");
  EXPECT_EQ(text(dlg->txtDistColumns), "70");
  const std::pair<const char*, const char*> clamps[] = {{"0", "1"}, {"", "1"}, {"abc", "1"}};
  for (const auto& [typed, shown] : clamps) {
    type(dlg->txtDistColumns, "60");
    type(dlg->txtColumns, typed);
    EXPECT_EQ(text(dlg->txtColumns), shown) << typed;
  }
  // A jump of two or more reverts to the list's count.
  type(dlg->txtDistColumns, "60 60");
  type(dlg->txtColumns, "6");
  EXPECT_EQ(text(dlg->txtDistColumns), "60 60");
  EXPECT_EQ(text(dlg->txtColumns), "3");
}

TEST_F(Fields, WebEdgesAbsorbTheRestOfTheWebBoltLength) {
  exampleFrame();
  type(dlg->txtDistColumns, "50");
  type(dlg->txtColEdgeSB, "20");
  EXPECT_DOUBLE_EQ(dlg->LegDist[2], 105);
  EXPECT_EQ(text(dlg->txtColEdgeAR), "35");
  // The edge set last stays when the list changes.
  type(dlg->txtDistColumns, "40");
  EXPECT_EQ(text(dlg->txtColEdgeSB), "20");
  EXPECT_EQ(text(dlg->txtColEdgeAR), "45");
}

TEST_F(Fields, TwoPartDistancesFollowTheirRules) {
  exampleFrame();
  type(dlg->txtColEdgeAL, "40");
  EXPECT_EQ(text(dlg->txtColEdgeMB), "45");
  type(dlg->txtColEdgeMB, "30");
  EXPECT_EQ(text(dlg->txtColEdgeAL), "55");
  type(dlg->txtColEdgeAL, "40");
  type(dlg->txtAngGap, "12");
  EXPECT_EQ(text(dlg->txtColEdgeAL), "40");
  EXPECT_EQ(text(dlg->txtColEdgeMB), "43");
  dlg->LegDist[0] = 80;
  type(dlg->txtRowEdgeT, "35");
  EXPECT_EQ(text(dlg->txtRowEdgeB), "45");
  // With the events off a field changes nothing else.
  quiet([&] { type(dlg->txtRowEdgeT, "10"); });
  EXPECT_EQ(text(dlg->txtRowEdgeB), "45");
}

TEST_F(Fields, AFailingHostCallLeavesTheRecountOpen) {
  auto saved = dlg->Conn->ctGapProf;
  dlg->Conn->ctGapProf = nullptr;  // the web bolt length cannot be read (error 91)
  EXPECT_ANY_THROW(dlg->txtColEdgeSB_Change());
  dlg->Conn->ctGapProf = saved;
  EXPECT_NE(dlg->flagRecount, 0);
  type(dlg->txtRowEdgeT, "20");
  EXPECT_EQ(text(dlg->txtRowEdgeB), "30");
}

TEST_F(Fields, ApplyModificationRecountsTheExample) {
  auto& c = *dlg->Conn;
  dlg->M_vY = 50;
  dlg->Web = 6;
  quiet([&] {
    dlg->cboTypAng->setText("L 100x50x8");
    c.ctLenAng->SetNumericValue(com::Variant(200.0), 0);
    c.ctGapProf->SetNumericValue(com::Variant(6.0), 0);
    c.ctAngGap->SetNumericValue(com::Variant(10.0), 0);
    c.ctDistColumns->Text(com::Variant("70"));
    c.ctDistColEdgeSB->SetNumericValue(com::Variant(40.0), 0);
    c.ctDistRowEdgeT->SetNumericValue(com::Variant(50.0), 0);
    c.ctDistColEdgeAL->SetNumericValue(com::Variant(10.0), 0);
    c.ctRowT->SetNumericValue(com::Variant(20.0), 0);
  });
  dlg->EventSwitch->EventsEnabled(false);
  dlg->ApplyModification();
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_DOUBLE_EQ(dlg->LegDist[2], 157);
  EXPECT_DOUBLE_EQ(c.ctDistColEdgeAR->NumericValue(), 47);
  EXPECT_DOUBLE_EQ(dlg->LegDist[0], 100);
  EXPECT_DOUBLE_EQ(c.ctDistRowEdgeB->NumericValue(), 50);
  EXPECT_DOUBLE_EQ(c.ctDistColEdgeMB->NumericValue(), 27);
  // The flange pair follows the flange leg, refreshed with the section.
  EXPECT_DOUBLE_EQ(dlg->LegDist[1], 50);
  EXPECT_DOUBLE_EQ(c.ctRowB->NumericValue(), 30);

  // A section the host does not know fails the recount; the events come back on all the same.
  quiet([&] { dlg->cboTypAng->setText("L 999x1"); });
  EXPECT_ANY_THROW(dlg->ApplyModification());
  EXPECT_TRUE(dlg->eventsOn());
}

TEST_F(Fields, DefaultSpacingSplitsALength) {
  const std::tuple<double, int, int, int> metric[] = {{150, 38, 74, 38}, {99.6, 25, 50, 25}, {1, 0, 1, 0}};
  for (const auto& [length, a, b, c] : metric) {
    com::Variant A, B, C;
    dlg->CalcDefaultBoltsSpacing(A, B, C, length);
    EXPECT_EQ(A.toDouble(), a);
    EXPECT_EQ(B.toDouble(), b);
    EXPECT_EQ(C.toDouble(), c);
  }
  dlg->uniPVEX = com::Variant(int16_t{0});
  com::Variant A, B, C;
  dlg->CalcDefaultBoltsSpacing(A, B, C, 6.2);
  EXPECT_DOUBLE_EQ(A.toDouble(), 1.55);
  EXPECT_DOUBLE_EQ(B.toDouble(), 3.1);
  EXPECT_NEAR(C.toDouble(), 1.55, 1e-12);
}

}  // namespace
}  // namespace stifangflandlg
