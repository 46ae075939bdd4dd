// Bolt rows of both legs on an open metric dialog with a rolled-angle cleat of length 120 (two rows: 30 / 60 / 30).
#include "host/ZeLMParamValue.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "frmConAngBBWTestFixture.h"

namespace bbwdlg {
namespace {

class BoltRowsTest : public OpenDialogTest {
 public:
  void SetUp() override {
    OpenDialogTest::SetUp();
    ASSERT_EQ(text(dlg->txtRowEdgeT), "30");
    ASSERT_EQ(text(dlg->txtDistRows), "60");
    ASSERT_EQ(text(dlg->txtRowEdgeB), "30");
  }
};

TEST_F(BoltRowsTest, DefaultGroupSharesTheLengthAsTheTableSays) {
  struct Case {
    double length;
    double e1, s, e2;
    bool imperial;
  };
  const Case cases[] = {{120, 30, 60, 30, false}, {121, 30, 61, 30, false}, {122, 30, 62, 30, false},
                        {123, 31, 61, 31, false}, {126, 32, 62, 32, false}, {130, 32, 66, 32, false},
                        {90.4, 22, 46, 22, false}, {5, 1.25, 2.5, 1.25, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    dlg->uniPVEX = com::Variant(int16_t(c.imperial ? 0 : 1));
    com::Variant e1, s, e2;
    dlg->CalcDefaultBoltsSpacing(e1, s, e2, com::Variant(c.length));
    EXPECT_DOUBLE_EQ(e1.toDouble(), c.e1);
    EXPECT_DOUBLE_EQ(s.toDouble(), c.s);
    EXPECT_DOUBLE_EQ(e2.toDouble(), c.e2);
  }
}

TEST_F(BoltRowsTest, ListFollowsACountChangedByOne) {
  // A copy of the 60 would stand the end rows on the cleat's ends (30 / 60 60 / -30): the rows spread between the
  // edges they had.
  type(dlg->txtRows, "3");
  EXPECT_EQ(text(dlg->txtDistRows), "30 30");
  EXPECT_EQ(text(dlg->txtRowEdgeB), "30");
  type(dlg->txtRows, "2");
  EXPECT_EQ(text(dlg->txtDistRows), "30");
  // The edges are the dialog's proposal, not the user's: the group stays in the middle of the cleat.
  EXPECT_EQ(text(dlg->txtRowEdgeT), "45");
  EXPECT_EQ(text(dlg->txtRowEdgeB), "45");
  type(dlg->txtRows, "1");
  EXPECT_EQ(text(dlg->txtDistRows), "");
  EXPECT_EQ(text(dlg->txtRowEdgeT), "60");
  EXPECT_EQ(text(dlg->txtRowEdgeB), "60");
  EXPECT_EQ(text(dlg->txtRows), "1");
  // A top edge the user typed is kept, and the bottom takes the remainder.
  type(dlg->txtRowEdgeT, "30");
  type(dlg->txtRows, "2");
  EXPECT_EQ(text(dlg->txtRowEdgeT), "30");
  EXPECT_EQ(text(dlg->txtRowEdgeB), "30");
}

TEST_F(BoltRowsTest, ShrinkingKeepsTheOtherDistancesWhateverTheirSpelling) {
  for (const char* list : {"70 80.50", "70  80", "70 80.0"}) {
    SCOPED_TRACE(list);
    type(dlg->txtDistRows, list);
    ASSERT_EQ(text(dlg->txtRows), "3");
    type(dlg->txtRows, "2");
    EXPECT_EQ(text(dlg->txtDistRows), "70");
    EXPECT_EQ(text(dlg->txtRows), "2");
  }
}

TEST_F(BoltRowsTest, CountTextsTheListCannotFollowAreClampedOrWrittenBack) {
  struct Case {
    const char* typed;
    const char* list;
    const char* count;
  };
  const Case cases[] = {{"", "", "1"},      {"abc", "", "1"},     {"0", "", "1"},       {"-3", "", "1"},
                        {"250", "60", "2"}, {"5", "60", "2"},     {"2.5", "60", "2"},   {"3abc", "30 30", "3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    type(dlg->txtDistRows, "60");
    type(dlg->txtRows, "2");
    type(dlg->txtRows, c.typed);
    EXPECT_EQ(text(dlg->txtDistRows), c.list);
    EXPECT_EQ(text(dlg->txtRows), c.count);
  }
}

TEST_F(BoltRowsTest, OneRowRaisedToTwoGetsTheDefaultGroupAndTheMainAnchorStaysWhenTextsMatch) {
  dlg->cboTypAng_change();  // a section applied: both anchors back to 0 (rows centred)
  ASSERT_EQ(dlg->RowEdgeEditedM, 0);
  type(dlg->txtRowsM, "1");
  EXPECT_EQ(text(dlg->txtRowEdgeTM), "60");
  EXPECT_EQ(text(dlg->txtRowEdgeBM), "60");
  type(dlg->txtRowsM, "2");
  EXPECT_EQ(text(dlg->txtRowEdgeTM), "30");
  EXPECT_EQ(text(dlg->txtDistRowsM), "60");
  EXPECT_EQ(text(dlg->txtRowEdgeBM), "30");
  // The bottom edge is written with the text it already shows, which raises no Change: the anchor stays.
  EXPECT_EQ(dlg->RowEdgeEditedM, 0);
  EXPECT_EQ(dlg->CountHandlersOn, -1);
  EXPECT_EQ(dlg->EdgeHandlersOn, -1);

  // 90.4: the default works on the rounded length 90, the bottom edge takes the exact remainder.
  type(dlg->txtLenAng, "90.4");
  type(dlg->txtRows, "1");
  type(dlg->txtRows, "2");
  EXPECT_EQ(text(dlg->txtRowEdgeT), "22");
  EXPECT_EQ(text(dlg->txtDistRows), "46");
  EXPECT_NEAR(dlg->Conn->ctDistRowEdgeB->NumericValue(), 22.4, 1e-9);
  // The secondary leg's bottom-edge rule still works after the count handler.
  type(dlg->txtRowEdgeB, "20");
  EXPECT_EQ(text(dlg->txtRowEdgeT), "24");  // 90.4 − 20 − 46 at the metric precision
  EXPECT_EQ(dlg->RowEdgeEdited, 2);
}

TEST_F(BoltRowsTest, TheEdgeTypedLastIsKeptWhenTheListChanges) {
  type(dlg->txtDistRows, "50");
  type(dlg->txtRowEdgeT, "40");
  EXPECT_EQ(text(dlg->txtRowEdgeB), "30");
  EXPECT_EQ(dlg->RowEdgeEdited, 1);
  type(dlg->txtDistRows, "40");
  EXPECT_EQ(text(dlg->txtRowEdgeT), "40");
  EXPECT_EQ(text(dlg->txtRowEdgeB), "40");

  type(dlg->txtRowEdgeB, "20");
  EXPECT_EQ(dlg->RowEdgeEdited, 2);
  EXPECT_EQ(text(dlg->txtRowEdgeT), "60");
  type(dlg->txtDistRows, "50");
  EXPECT_EQ(text(dlg->txtRowEdgeB), "20");
  EXPECT_EQ(text(dlg->txtRowEdgeT), "50");

  dlg->RowEdgeEdited = 0;  // centred: C = 120 with 35 and 35
  type(dlg->txtDistRows, "35 35");
  EXPECT_EQ(text(dlg->txtRowEdgeT), "25");
  EXPECT_EQ(text(dlg->txtRowEdgeB), "25");
  EXPECT_EQ(text(dlg->txtRows), "3");
}

TEST_F(BoltRowsTest, UpperEdgesFollowTheDistanceOfAxesAndGiveTheTopEdge) {
  dlg->AxisSign = -1;
  dlg->Conn->AbsSlaveW = 300;
  type(dlg->txtDistAxes, "10");
  // 30 + (−10) + (150 − 60)
  EXPECT_EQ(text(dlg->txtUpperEdgeSecond), "110");
  EXPECT_EQ(text(dlg->txtUpperEdgeMain), "110");
  EXPECT_EQ(dlg->UpperEdgeLock, 0);

  type(dlg->txtUpperEdgeSecond, "100");
  EXPECT_EQ(text(dlg->txtRowEdgeT), "20");
  EXPECT_EQ(text(dlg->txtRowEdgeB), "40");
  EXPECT_EQ(text(dlg->txtUpperEdgeSecond), "100") << "the upper edge is not written back";
  EXPECT_EQ(dlg->RowEdgeEdited, 1);
  EXPECT_EQ(dlg->RowEdgeLock, 0);
}

TEST_F(BoltRowsTest, EditsWhileEventsAreDisabledChangeNoParameter) {
  dlg->EventSwitch->EventsEnabled(false);
  type(dlg->txtRowEdgeT, "45");
  type(dlg->txtDistRows, "20 20");
  type(dlg->txtRows, "0");
  EXPECT_EQ(dlg->Conn->ctDistRowEdgeB->NumericValue(), 30);
  EXPECT_EQ(text(dlg->txtRows), "1") << "the count clamp acts whatever the gate";
  EXPECT_EQ(dlg->EdgeHandlersOn, -1);
  EXPECT_EQ(dlg->CountHandlersOn, -1);
}

// A failing call inside a handler must give every guard back, so that the next edit is handled.
TEST_F(BoltRowsTest, GuardsAreGivenBackWhenAHandlerFails) {
  struct Case {
    const char* name;
    forms::TextBox* failing;  // whose Change fails while the handler writes it
    forms::TextBox* typed;
    const char* text;
  };
  const Case cases[] = {{"spacing", dlg->txtRowEdgeB, dlg->txtDistRows, "50"},
                        {"count", dlg->txtDistRows, dlg->txtRows, "3"},
                        {"top edge", dlg->txtUpperEdgeSecond, dlg->txtRowEdgeT, "35"},
                        {"offsets", dlg->txtDistAxes, dlg->txtSecUpOff, "40"},
                        {"columns", dlg->txtColEdgeR, dlg->txtColEdgeL, "10"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t id = c.failing->Change.subscribe([] { throw com::ComError(com::E_FAIL, "host call failed"); });
    EXPECT_THROW(type(c.typed, c.text), com::ComError);
    c.failing->Change.unsubscribe(id);
    EXPECT_EQ(dlg->EdgeHandlersOn, -1);
    EXPECT_EQ(dlg->CountHandlersOn, -1);
    EXPECT_EQ(dlg->UpperEdgeLock, 0);
    EXPECT_EQ(dlg->RowEdgeLock, 0);
    EXPECT_EQ(dlg->ChdBusy, 0);
  }
  // And the dialog still works.
  type(dlg->txtDistRows, "60");
  type(dlg->txtRowEdgeT, "30");
  EXPECT_EQ(text(dlg->txtRowEdgeB), "30");
  type(dlg->txtSecUpOff, "100");
  EXPECT_EQ(text(dlg->txtSecLowOff), vb::CStr(300 - 120 - 100.0));
}

}  // namespace
}  // namespace bbwdlg
