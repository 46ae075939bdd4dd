// The BCW2 dialog's bolt lines while the user edits them: the solver after a count, edge or list edit, the edge the
// user set last, the derived distances, the column level and the carry-over to side 2.
#include <algorithm>
#include <string>
#include <vector>

#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "tests/tarnovell/bcw2/frmConAngBCW2Fixture.h"

namespace bcw2dlg {
namespace {

class Lines : public SidedDialogTest {
 public:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SidedDialogTest::SetUp());
    dlg->lineEdited = {};
  }
  void box(const char* name, const std::string& t) { quiet([&] { dlg->ctl<forms::TextBox>(name).setText(t); }); }
  void check(const char* name, bool on) { setBoxes({{name, on}}); }
  void type(const char* name, const std::string& t) { dlg->ctl<forms::TextBox>(name).userReplace(t); }
  std::string text(const char* name) { return dlg->ctl<forms::TextBox>(name).Text(); }
  // Records each box's name when its handler has finished (a handler subscribed after the dialog's own); the
  // recorders go again with the test.
  std::vector<std::string> done;
  std::vector<std::pair<forms::TextBox*, int32_t>> recorders;
  void record(std::initializer_list<const char*> boxes) {
    for (const char* b : boxes) {
      auto& box = dlg->ctl<forms::TextBox>(b);
      recorders.push_back({&box, box.Change.subscribe([this, b] { done.push_back(b); })});
    }
  }
  void TearDown() override {
    for (auto& [box, id] : recorders) box->Change.unsubscribe(id);
    recorders.clear();
    dlg.reset();
    DialogTest::TearDown();
  }
  // Beam 1's web rows on an angle cleat of length L: first edge, list and count as given.
  void rows(double L, const std::string& spacing, const std::string& count, double first = 10, double last = 10) {
    section("cmbAngleSide1", "L 100x10");
    set({{"CTtxtL1AngleSide1", L}, {"CTtxtUpSideWeb1", first}, {"CTtxtBotSideWeb1", last}});
    setText("CTtxtCenterSideWeb1", spacing);
    box("txtNumRowsB1", count);
  }
};

TEST_F(Lines, TheSolverFollowsTheCountByOneDistanceAndBalancesTheEdges) {
  struct Case {
    const char* label;
    double L;
    const char* listBefore;
    const char* countBefore;
    const char* typed;
    const char* listAfter;
    const char* countAfter;
    double first, last;
  };
  const Case cases[] = {
      // Clamped to 1: the count's own handler lays the line out, then the clamping run balances it: 37.5 shown "38",
      // the other edge the rest of the 38 shown.
      {"0 on an empty list", 75, "", "2", "0", "", "1", 38, 37},
      {"empty count", 75, "", "2", "", "", "1", 38, 37},
      {"no number", 75, "", "2", "abc", "", "1", 38, 37},
      {"one bolt on an empty list", 75, "", "2", "1", "", "1", 38, 37},
      {"above 100: back to the list's count", 200, "70", "2", "101", "70", "2", 65, 65},
      {"one more", 200, "70", "2", "3", "70 70", "3", 30, 30},
      {"a jump goes back", 200, "70", "2", "5", "70", "2", 65, 65},
      {"one fewer", 200, "60 70", "3", "2", "60", "2", 70, 70},
      {"down to one: the list empties, the edges centre", 75, "70", "2", "1", "", "1", 38, 37},
      {"one to two on an empty list", 100, "", "1", "2", "50", "2", 25, 25},
      {"the mended shrink: blanks", 200, "50 40 ", "3", "2", "50", "2", 75, 75},
      {"the mended shrink: spelling", 200, "60 60.0", "3", "2", "60", "2", 70, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    dlg->lineEdited = {};
    rows(c.L, c.listBefore, c.countBefore);
    type("txtNumRowsB1", c.typed);
    EXPECT_EQ(list("CTtxtCenterSideWeb1"), c.listAfter);
    EXPECT_EQ(text("txtNumRowsB1"), c.countAfter);
    EXPECT_DOUBLE_EQ(value("CTtxtUpSideWeb1"), c.first);
    EXPECT_DOUBLE_EQ(value("CTtxtBotSideWeb1"), c.last);
  }
  // The boxes show what the line holds, adding up to the cleat: 38 + 37 = 75.
  rows(75, "70", "2");
  type("txtNumRowsB1", "1");
  EXPECT_EQ(text("txtUpSideWeb1"), "38");
  EXPECT_EQ(text("txtBotSideWeb1"), "37");
}

TEST_F(Lines, TheEdgeSetLastIsKeptAndAnEmptySectionGivesNoLength) {
  rows(200, "60", "2", 40, 100);
  type("txtUpSideWeb1", "30");  // the first edge typed: the last takes the rest
  EXPECT_DOUBLE_EQ(value("CTtxtBotSideWeb1"), 110);
  EXPECT_EQ(dlg->lineEdited[1], 1);
  type("txtCenterSideWeb1", "50 50");  // the first edge stays
  EXPECT_DOUBLE_EQ(value("CTtxtUpSideWeb1"), 30);
  EXPECT_DOUBLE_EQ(value("CTtxtBotSideWeb1"), 70);
  EXPECT_EQ(text("txtNumRowsB1"), "3");
  type("txtBotSideWeb1", "60");  // now the last edge is kept
  EXPECT_DOUBLE_EQ(value("CTtxtUpSideWeb1"), 40);
  type("txtNumRowsB1", "2");
  EXPECT_DOUBLE_EQ(value("CTtxtBotSideWeb1"), 60);
  EXPECT_DOUBLE_EQ(value("CTtxtUpSideWeb1"), 90);
  EXPECT_EQ(dlg->lineEdited[1], 2);  // a count edit never sets the flags

  quiet([&] {
    dlg->ctl<forms::ComboBox>("cmbAngleSide1").setListIndex(-1);
    dlg->Conn->byName("CTcmbAngleSide1")->FromControl(true);
  });
  type("txtCenterSideWeb1", "");
  EXPECT_EQ(text("txtNumRowsB1"), "1");
  EXPECT_DOUBLE_EQ(value("CTtxtUpSideWeb1"), 0);  // one bolt laid out on no length
  EXPECT_DOUBLE_EQ(value("CTtxtBotSideWeb1"), 0);
}

TEST_F(Lines, ASpacingEditRightAfterOpeningSplitsEquallyAndAnEdgeThenMovesTheEndDistance) {
  set({{"CTtxtGapFit31", 3}});
  const double L = dlg->Conn->size(BCW2Size::L2F1);
  type("txtCenterTopFlange1", "20");
  EXPECT_DOUBLE_EQ(value("CTtxtLeftTopFlange1"), (L - 20) / 2);
  EXPECT_EQ(text("txtNumColF1"), "2");
  type("txtLeftTopWeb1", "20");
  type("txtCenterTopWeb1", "30");
  EXPECT_DOUBLE_EQ(value("CTtxtLeftTopWeb1"), 20);
  const double right = value("CTtxtRightTopWeb1");
  EXPECT_DOUBLE_EQ(right, dlg->Conn->size(BCW2Size::L2W1) - 50);
  EXPECT_DOUBLE_EQ(value("CTtxtEndBotSideWeb1"), right - 3);
  type("txtCenterTopWeb1", "");
  EXPECT_EQ(text("txtNumColB1"), "1");
  type("txtDistColM", "70 70 70");
  EXPECT_EQ(text("txtNumCol"), "4");
}

TEST_F(Lines, Side1EditsAreCarriedOverWhileSymmetricAndNeverBack) {
  dlg->ctl<forms::CheckBox>("chkSymmetry").setValue(com::Variant(true));
  type("txtRightTopWeb1", "21");
  EXPECT_DOUBLE_EQ(value("CTtxtLeftTopWeb2"), 21);
  type("txtLeftTopFlange1", "17");
  EXPECT_DOUBLE_EQ(value("CTtxtRightTopFlange2"), 17);
  type("txtUpSideFlange1", "19");
  EXPECT_DOUBLE_EQ(value("CTtxtUpSideFlange2"), 19);
  dlg->ctl<forms::CheckBox>("chkSymmetry").setValue(com::Variant(false));
  type("txtUpSideFlange2", "23");
  EXPECT_DOUBLE_EQ(value("CTtxtUpSideFlange1"), 19);
}

TEST_F(Lines, WithTheEventsOffOnlyTheUpperDistancesAndTheLevelFollow) {
  set({{"CTtxtUpOff1", 30}, {"CTtxtUpSideWeb1", 10}, {"CTtxtBotSideWeb1", 5}, {"CTtxtRowEdgeT", 5}});
  dlg->EventSwitch->EventsEnabled(false);
  type("txtUpSideWeb1", "40");
  type("txtRowEdgeT", "45");
  type("txtLeftTopWeb1", "1");
  dlg->EventSwitch->EventsEnabled(true);
  EXPECT_DOUBLE_EQ(value("CTtxtFlangeUpSideWeb1"), 70);
  EXPECT_DOUBLE_EQ(value("cttxtColumnLeftUE"), 75);
  EXPECT_DOUBLE_EQ(value("CTtxtBotSideWeb1"), 5);
}

TEST_F(Lines, AnUpperDistanceOrALevelTypedMovesItsRowEdge) {
  set({{"CTtxtUpOff1", 30}});
  type("txtFlangeUpSideWeb1", "100");
  EXPECT_DOUBLE_EQ(value("CTtxtUpSideWeb1"), 70);
  set({{"CTtxtUpOff1", 40}});
  type("txtColumnLeftUE", "150");
  EXPECT_DOUBLE_EQ(value("CTtxtRowEdgeT"), 110);
  EXPECT_EQ(dlg->lineEdited[10], 1);  // the top edge is kept by the rows' recount
}

TEST_F(Lines, WithoutBeam1WebCleatsTheColumnLinesCountsIncludedLieOnBeam2sCleat) {
  quiet([&] {
    dlg->ctl<forms::ComboBox>("cmbAngleSide1").setText("L 50x5");
    dlg->ctl<forms::ComboBox>("cmbAngleSide2").setText("L 100x10");
  });
  check("chkLeft1", false);
  check("chkRight1", false);
  check("chkLeng", false);
  setText("CTtxtDistColM", "50");
  box("txtNumCol", "2");
  type("txtNumCol", "1");
  // Mended: beam 2's 100 mm leg, not beam 1's 50 mm one (which gave edges of -25 / -25 before).
  EXPECT_DOUBLE_EQ(value("CTtxtColEdgeL"), 50);
  EXPECT_DOUBLE_EQ(value("CTtxtColEdgeR"), 50);
  type("txtColEdgeL", "30");
  EXPECT_DOUBLE_EQ(value("CTtxtColEdgeR"), 70);
}

TEST_F(Lines, StepsFollowTheListByOneAndATypedJumpGoesBack) {
  quiet([&] {
    dlg->ctl<forms::ComboBox>("cmbAngleSide1").setText("L 100x10");
    dlg->Conn->byName("CTcmbAngleSide1")->FromControl(true);
  });
  set({{"CTtxtL1AngleSide1", 300}});
  check("chkLeft1", true);
  // Beam 1's cleat alone: the column rows are laid over its 300.
  check("chkLeft2", false);
  check("chkRight2", false);
  setText("CTtxtDistRows", "70 70");
  box("txtNumRows", "3");
  dlg->ctl<forms::SpinButton>("spnNumRows").userSpinUp();
  EXPECT_EQ(list("CTtxtDistRows"), "70 70 70");
  EXPECT_EQ(text("txtNumRows"), "4");
  dlg->ctl<forms::SpinButton>("spnNumRows").userSpinDown();
  EXPECT_EQ(list("CTtxtDistRows"), "70 70");
  type("txtNumRows", "6");
  EXPECT_EQ(text("txtNumRows"), "3");
  EXPECT_EQ(list("CTtxtDistRows"), "70 70");
}

// The order a side-1 edge edit runs in while symmetric: its solver's write, the side-2 handler reached by the mirror,
// then its own derived step (each recorded when the box's handler has finished).
TEST_F(Lines, ARightWebEdgeRunsItsSolverThenTheMirrorThenItsEndDistance) {
  dlg->ctl<forms::CheckBox>("chkSymmetry").setValue(com::Variant(true));
  set({{"CTtxtGapFit31", 2}});
  record({"txtLeftTopWeb1", "txtRightTopWeb1", "txtLeftTopWeb2", "txtEndBotSideWeb1"});
  type("txtRightTopWeb1", "33");
  const auto at = [&](const char* b) { return std::find(done.begin(), done.end(), b) - done.begin(); };
  ASSERT_EQ(done.back(), "txtRightTopWeb1");
  EXPECT_LT(at("txtLeftTopWeb1"), at("txtLeftTopWeb2"));
  EXPECT_LT(at("txtLeftTopWeb2"), at("txtEndBotSideWeb1"));
  EXPECT_DOUBLE_EQ(value("CTtxtEndBotSideWeb1"), 31);
}

// A list typed: its count box's handler runs first (its solver writes the edges, its count reaches side 2, whose own
// handler lays side 2's list out), then the list's own solver and mirror. A count typed: the list grows inside the
// solver, whose list handler runs in full (its solver, its mirror reaching side 2's list and count), then the count's
// own mirror. Recorded when each box's handler has finished.
TEST_F(Lines, AListOrACountTypedRunsItsCountItsSolverThenItsMirror) {
  rows(200, "60", "2", 70, 70);
  dlg->ctl<forms::CheckBox>("chkSymmetry").setValue(com::Variant(true));
  record({"txtUpSideWeb1", "txtNumRowsB1", "txtCenterSideWeb1", "txtCenterSideWeb2", "txtNumRowsB2"});
  type("txtCenterSideWeb1", "60 60");
  EXPECT_EQ(done, (std::vector<std::string>{"txtUpSideWeb1", "txtCenterSideWeb2", "txtNumRowsB2", "txtNumRowsB1",
                                            "txtCenterSideWeb1"}));
  EXPECT_DOUBLE_EQ(value("CTtxtUpSideWeb1"), 40);
  EXPECT_EQ(list("CTtxtCenterSideWeb2"), "60 60");
  done.clear();
  type("txtNumRowsB1", "4");
  EXPECT_EQ(done, (std::vector<std::string>{"txtUpSideWeb1", "txtNumRowsB2", "txtCenterSideWeb2", "txtCenterSideWeb1",
                                            "txtNumRowsB1"}));
  EXPECT_EQ(list("CTtxtCenterSideWeb1"), "60 60 60");
  EXPECT_EQ(list("CTtxtCenterSideWeb2"), "60 60 60");
  EXPECT_DOUBLE_EQ(value("CTtxtNumRowsB2"), 4);
}

}  // namespace
}  // namespace bcw2dlg
