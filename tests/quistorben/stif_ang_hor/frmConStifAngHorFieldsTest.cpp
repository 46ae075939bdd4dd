// The field handlers: bolts along the angle (count, spacing list, edges), offsets and row edges across it, the
// angle section, the bolt and hole diameters, the full recalculation and the guards after a failing host call.
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMEventSwitch.h"
#include "tests/quistorben/stif_ang_hor/frmConStifAngHorTestFixture.h"

namespace stifanghordlg {
namespace {

class FieldsTest : public OpenDialogTest {
 protected:
  // Length L and list with no edge edited yet.
  void layout(const std::string& length, const std::string& list) {
    type(dlg->txtLenAng, length);
    type(dlg->txtDistColumns, list);
  }
  std::string edges() const { return text(dlg->txtColEdgeL) + "/" + text(dlg->txtDistColumns) + "/" + text(dlg->txtColEdgeR); }
};

TEST_F(FieldsTest, SpinUpAddsASpacingAndCentresTheGroup) {
  layout("200", "70");
  EXPECT_EQ(text(dlg->txtRows), "2");
  dlg->spnRows->userSpinUp();
  EXPECT_EQ(text(dlg->txtRows), "3");
  EXPECT_EQ(edges(), "30/70 70/30");
  dlg->spnRows->userSpinDown();
  EXPECT_EQ(edges(), "65/70/65");
}

TEST_F(FieldsTest, CountFollowsTheListAndIsClamped) {
  struct Case {
    const char* typed;
    const char* count;
    const char* list;
  };
  const Case cases[] = {
      {"5", "2", "70"},  // the list stays; the count is written back from it
      {"1", "1", ""},    // one fewer removes the last spacing
      {"0", "1", ""},    {"-3", "1", ""}, {"abc", "1", ""},
  };
  for (const Case& c : cases) {
    layout("200", "70");
    type(dlg->txtRows, c.typed);
    EXPECT_EQ(text(dlg->txtRows), c.count) << c.typed;
    EXPECT_EQ(text(dlg->txtDistColumns), c.list) << c.typed;
  }
  // The clamp acts with the events off too; with them on the recount writes back the list's count.
  dlg->EventSwitch->EventsEnabled(false);
  type(dlg->txtRows, "150");
  EXPECT_EQ(text(dlg->txtRows), "100");
  type(dlg->txtRows, "0");
  EXPECT_EQ(text(dlg->txtRows), "1");
}

TEST_F(FieldsTest, EmptyListTakesTheDefaultLayoutOnACountChange) {
  for (const auto& [length, expected] : {std::pair{"150", "38/74/38"}, std::pair{"130", "32/66/32"}}) {
    type(dlg->txtLenAng, length);
    type(dlg->txtDistColumns, "");
    type(dlg->txtRows, "2");
    EXPECT_EQ(edges(), expected) << length;
  }
}

TEST_F(FieldsTest, ShrinkingTheListRebuildsItFromItsDistances) {
  layout("300", "70 80.50");
  EXPECT_EQ(text(dlg->txtRows), "3");
  dlg->spnRows->userSpinDown();
  EXPECT_EQ(text(dlg->txtDistColumns), "70");
}

TEST_F(FieldsTest, TheEdgeEditedLastIsKept) {
  layout("200", "60 60");
  EXPECT_EQ(edges(), "40/60 60/40");
  type(dlg->txtColEdgeL, "30");
  EXPECT_EQ(text(dlg->txtColEdgeR), "50");
  type(dlg->txtDistColumns, "50 50");
  EXPECT_EQ(text(dlg->txtColEdgeL), "30");
  EXPECT_EQ(text(dlg->txtColEdgeR), "70");
  type(dlg->txtColEdgeR, "30");
  EXPECT_EQ(text(dlg->txtColEdgeL), "70");
  type(dlg->txtLenAng, "220");
  EXPECT_EQ(text(dlg->txtColEdgeL), "90");
}

TEST_F(FieldsTest, OffsetsAndRowEdgesKeepTheirSums) {
  type(dlg->txtRowEdgeT, "20");
  EXPECT_EQ(text(dlg->txtRowEdgeB), "30");
  type(dlg->txtRowEdgeB, "15");
  EXPECT_EQ(text(dlg->txtRowEdgeT), "35");
  type(dlg->txtUpOff, "30");
  EXPECT_EQ(text(dlg->txtLowOff), "220");
  // A taller angle: the upper offset stays, the lower follows; row edges centred at one decimal.
  dlg->cboTypAng->userChoose("L 100x10");
  EXPECT_EQ(text(dlg->txtLowOff), "170");
  EXPECT_EQ(text(dlg->txtRowEdgeT), "50");
  EXPECT_EQ(text(dlg->txtRowEdgeB), "50");
  // The lower offset typed last stays instead.
  type(dlg->txtLowOff, "100");
  EXPECT_EQ(text(dlg->txtUpOff), "100");
  dlg->cboTypAng->userChoose("L 75x50x6");
  EXPECT_EQ(text(dlg->txtLowOff), "100");
  EXPECT_EQ(text(dlg->txtUpOff), "125");
  EXPECT_EQ(text(dlg->txtRowEdgeT), "37.5");
  EXPECT_EQ(text(dlg->txtRowEdgeB), "37.5");
}

TEST_F(FieldsTest, FlatSectionTakesItsHeightFromItsWidth) {
  dlg->cboTypAng->userChoose("FL 8x100");
  EXPECT_DOUBLE_EQ(dlg->A_Height, 100);
  EXPECT_EQ(text(dlg->txtRowEdgeT), "50");
  EXPECT_EQ(text(dlg->txtLowOff), "170");
}

TEST_F(FieldsTest, BoltDiameterSetsTheHoleAndTheBoltSet) {
  dlg->cboBoltDiam->userChoose("20");
  EXPECT_EQ(text(dlg->txtHoleDiam), "22");
  EXPECT_EQ(dlg->Conn->bolt->Diameter(), 20);
  dlg->spnHoleDiam->userSpinUp();
  EXPECT_EQ(text(dlg->txtHoleDiam), "23");
  dlg->spnHoleDiam->userSpinDown();
  dlg->spnHoleDiam->userSpinDown();
  EXPECT_EQ(text(dlg->txtHoleDiam), "21");
  // With the events off the bolt set still follows; the hole does not.
  dlg->EventSwitch->EventsEnabled(false);
  dlg->cboBoltDiam->userChoose("16");
  EXPECT_EQ(dlg->Conn->bolt->Diameter(), 16);
  EXPECT_EQ(text(dlg->txtHoleDiam), "21");
}

TEST_F(FieldsTest, FullRecalculationDerivesEveryDependentValue) {
  dlg->EventSwitch->EventsEnabled(false);
  dlg->cboTypAng->userChoose("L 100x10");
  dlg->txtLenAng->userReplace("100");
  dlg->txtUpOff->userReplace("40");
  dlg->txtDistColumns->userReplace("60");
  dlg->txtColEdgeL->userReplace("10");
  dlg->txtRowEdgeT->userReplace("45");
  dlg->ApplyModification();
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_EQ(text(dlg->txtLowOff), "160");
  EXPECT_EQ(text(dlg->txtColEdgeR), "30");
  EXPECT_EQ(text(dlg->txtRowEdgeB), "55");
}

TEST_F(FieldsTest, AFailingHostCallLeavesTheGuardsOpen) {
  // An angle name the catalogue does not know fails inside the section handler.
  EXPECT_ANY_THROW(dlg->cboTypAng->userReplace("L 999x1"));
  EXPECT_EQ(dlg->RecalcOn, -1);
  EXPECT_EQ(dlg->EdgeLock, 0);
  EXPECT_EQ(dlg->SecListReady, -1);
  type(dlg->txtUpOff, "40");
  EXPECT_EQ(text(dlg->txtLowOff), "210");
}

}  // namespace
}  // namespace stifanghordlg
