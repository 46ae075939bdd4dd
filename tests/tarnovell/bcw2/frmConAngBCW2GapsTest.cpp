// The BCW2 dialog's gaps: the twin boxes of each beam kept equal, the end distances gap 3 sets, and the side-1 gaps
// and weld thicknesses carried onto side 2 while symmetric.
#include <string>

#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "tests/tarnovell/bcw2/frmConAngBCW2Fixture.h"

namespace bcw2dlg {
namespace {

// Types into the gap and weld boxes of an opened dialog with events on, so the dialog's own
// handlers run, then reads the results back from boxes and connection parameters. The dialog
// starts unsymmetric, so side 2 follows side 1 only once a test ticks chkSymmetry.
class Gaps : public SidedDialogTest {
 public:
  void SetUp() override {
    // A fatal failure in the base SetUp returns only from that function; the macro returns from
    // this one too, before dlg is used.
    ASSERT_NO_FATAL_FAILURE(SidedDialogTest::SetUp());
    set({{"CTtxtRightTopWeb1", 30.0},
         {"CTtxtRightTopFlange1", 40.0},
         {"CTtxtLeftTopWeb2", 22.0},
         {"CTtxtLeftTopFlange2", 25.0}});
  }
  std::string box(const char* n) { return dlg->ctl<forms::TextBox>(n).Text(); }
};

TEST_F(Gaps, EitherBoxOfAPairShowsInTheOtherAndSetsTheEndDistances) {
  struct Case {
    const char* typed;
    const char* twin;
    const char* web;
    const char* flange;
    double webEdge, flangeEdge;
  };
  for (const Case& c : {Case{"txtGapCleat1", "txtGapFit31", "CTtxtEndBotSideWeb1", "CTtxtEndBotSideFlange1", 30, 40},
                        Case{"txtGapFit31", "txtGapCleat1", "CTtxtEndBotSideWeb1", "CTtxtEndBotSideFlange1", 30, 40},
                        Case{"txtGapCleat2", "txtGapFit32", "CTtxtEndBotSideWeb2", "CTtxtEndBotSideFlange2", 22, 25},
                        Case{"txtGapFit32", "txtGapCleat2", "CTtxtEndBotSideWeb2", "CTtxtEndBotSideFlange2", 22, 25}}) {
    SCOPED_TRACE(c.typed);
    dlg->ctl<forms::TextBox>(c.typed).userReplace("7");
    EXPECT_EQ(box(c.twin), "7");
    EXPECT_EQ(box(c.typed), "7");
    // The end distance is the bolt line's edge less the gap: beam 1 gives 30 - 7 = 23 on the web
    // and 40 - 7 = 33 on the flange, beam 2 gives 15 and 18. The four edges differ, so a distance
    // taken from the wrong one fails.
    EXPECT_DOUBLE_EQ(value(c.web), c.webEdge - 7);
    EXPECT_DOUBLE_EQ(value(c.flange), c.flangeEdge - 7);
    // Or-ed together, so a single guard left raised fails the check.
    EXPECT_EQ(dlg->bInGapCleat1 | dlg->bInGapFit31 | dlg->bInGapCleat2 | dlg->bInGapFit32, 0);
  }
}

TEST_F(Gaps, WhileSymmetricSide1GapsAndWeldsShowOnSide2) {
  dlg->ctl<forms::TextBox>("txtGapFit21").userReplace("4");
  EXPECT_NE(box("txtGapFit22"), "4");
  dlg->ctl<forms::CheckBox>("chkSymmetry").setValue(com::Variant(true));
  dlg->ctl<forms::TextBox>("txtGapFit21").userReplace("5");
  EXPECT_EQ(box("txtGapFit22"), "5");
  dlg->ctl<forms::OptionButton>("optWelded").setValue(com::Variant(true));  // the weld fields usable
  dlg->ctl<forms::TextBox>("txtThWeldColUp1").userReplace("6");
  EXPECT_EQ(box("txtThWeldColUp2"), "6");
  // One entry reaches three more boxes: its twin on beam 1, the same box on side 2, and that box's
  // twin.
  dlg->ctl<forms::TextBox>("txtGapCleat1").userReplace("9");
  EXPECT_EQ(box("txtGapCleat2"), "9");
  EXPECT_EQ(box("txtGapFit31"), "9");
  EXPECT_EQ(box("txtGapFit32"), "9");
}

TEST_F(Gaps, AGapTheParameterRefusesIsNeitherCopiedNorMirrored) {
  // Read beforehand, so the check does not depend on which gap the dialog opens with.
  const std::string before = box("txtGapFit31");
  dlg->ctl<forms::TextBox>("txtGapCleat1").userReplace("abc");
  EXPECT_EQ(box("txtGapFit31"), before);
}

}  // namespace
}  // namespace bcw2dlg
