// The BCW2 dialog's symmetry switch and the mirror of side-1 edits onto side 2.
#include <string>

#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "platform/forms/Constants.h"
#include "tests/tarnovell/bcw2/frmConAngBCW2Fixture.h"

namespace bcw2dlg {
namespace {

class Symmetry : public OpenDialogTest {
 public:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenDialogTest::SetUp());
    ASSERT_TRUE(dlg->ctl<forms::CheckBox>("chkSymmetry").Enabled());  // two IPE 300 beams face to face
    box("chkSymmetry", false);
  }
  // A box set as the user would, with the events on.
  void box(const char* name, bool on) { dlg->ctl<forms::CheckBox>(name).setValue(com::Variant(on)); }
  bool ticked(const char* name) { return dlg->ctl<forms::CheckBox>(name).Value().toBool(); }
};

TEST_F(Symmetry, TickedSide2TakesSide1WithTheBeamEdgesSwappedAndIsLocked) {
  set({{"CTtxtLeftTopWeb1", 30}, {"CTtxtRightTopWeb1", 45}, {"CTtxtUpOff1", 77}, {"CTtxtGapFit11", 12},
       {"CTtxtLeftTopFlange1", 20}, {"CTtxtRightTopFlange1", 25}, {"CTtxtThWeldColSide1", 6},
       {"CTtxtL1AngleSide1", 210}, {"CTtxtNumColB2", 5}, {"CTtxtEndBotSideWeb2", 9}});
  setBoxes({{"chkLeft1", true}, {"chkRight1", false}, {"chkLeft2", false}, {"chkRight2", true}});
  box("chkSymmetry", true);

  EXPECT_DOUBLE_EQ(value("CTtxtLeftTopWeb2"), 45);
  EXPECT_DOUBLE_EQ(value("CTtxtRightTopWeb2"), 30);
  EXPECT_DOUBLE_EQ(value("CTtxtLeftTopFlange2"), 25);
  EXPECT_DOUBLE_EQ(value("CTtxtRightTopFlange2"), 20);
  EXPECT_DOUBLE_EQ(value("CTtxtUpOff2"), 77);
  EXPECT_DOUBLE_EQ(value("CTtxtGapFit12"), 12);
  EXPECT_DOUBLE_EQ(value("CTtxtThWeldColSide2"), 6);
  EXPECT_DOUBLE_EQ(value("CTtxtL1AngleSide2"), 210);
  // Counts and end distances stay side 2's own.
  EXPECT_DOUBLE_EQ(value("CTtxtNumColB2"), 5);
  EXPECT_DOUBLE_EQ(value("CTtxtEndBotSideWeb2"), 9);
  // The boxes follow unswapped; side 2's are disabled and grey.
  EXPECT_TRUE(ticked("chkLeft2"));
  EXPECT_FALSE(ticked("chkRight2"));
  EXPECT_TRUE(dlg->Conn->byName("CTchkLeft2")->Value().toBool());
  for (const char* b : {"chkLeft2", "chkRight2", "chkUp2", "chkDown2"}) {
    EXPECT_FALSE(control(b).Enabled()) << b;
    EXPECT_EQ(control(b).BackColor(), forms::vbScrollBars) << b;
  }
  for (const char* c : {"txtUpOff2", "cmbAngleSide2", "txtGapFit32", "cmbWeldColSide2"}) {
    EXPECT_TRUE(control(c).Locked()) << c;
    EXPECT_EQ(control(c).BackColor(), forms::vbScrollBars) << c;
  }
  EXPECT_TRUE(control("txtUpOff2").Enabled());  // side 2 has a web cleat
  for (const char* page : {"HolesWeb2", "HolesFlange2"}) {
    EXPECT_FALSE(control(page).Visible()) << page;
    EXPECT_FALSE(control(page).Enabled()) << page;
  }
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_EQ(dlg->bInCheckChange, 0);
  EXPECT_EQ(dlg->bInCleatChange, 0);

  // Twice is once.
  const double before[] = {value("CTtxtLeftTopWeb2"), value("CTtxtRightTopWeb2"), value("CTtxtUpOff2")};
  dlg->chkSymmetry_Click();
  EXPECT_DOUBLE_EQ(value("CTtxtLeftTopWeb2"), before[0]);
  EXPECT_DOUBLE_EQ(value("CTtxtRightTopWeb2"), before[1]);
  EXPECT_DOUBLE_EQ(value("CTtxtUpOff2"), before[2]);
  EXPECT_FALSE(control("HolesWeb2").Visible());
}

TEST_F(Symmetry, WithNoSide1CleatSide1TakesSide2sBoxesAndEverythingElseStillGoesToSide2) {
  setBoxes({{"chkLeft1", false}, {"chkRight1", false}, {"chkUp1", false}, {"chkDown1", false},
            {"chkLeft2", false}, {"chkRight2", true}, {"chkUp2", true}, {"chkDown2", false}});
  set({{"CTtxtUpOff1", 60}, {"CTtxtUpOff2", 10}});
  box("chkSymmetry", true);
  EXPECT_TRUE(ticked("chkRight1"));
  EXPECT_TRUE(ticked("chkUp1"));
  EXPECT_FALSE(ticked("chkLeft1"));
  EXPECT_TRUE(ticked("chkRight2"));
  EXPECT_DOUBLE_EQ(value("CTtxtUpOff2"), 60);
}

TEST_F(Symmetry, Side2WebFieldsWithoutSide2WebCleatsAreOverwrittenAndLockedButNotEnabled) {
  setBoxes({{"chkLeft1", false}, {"chkRight1", false}, {"chkUp1", true}, {"chkLeft2", false}, {"chkRight2", false}});
  dlg->UpdateWebCleatControls();
  ASSERT_FALSE(control("txtUpOff2").Enabled());
  set({{"CTtxtUpOff1", 66}});
  box("chkSymmetry", true);
  EXPECT_DOUBLE_EQ(value("CTtxtUpOff2"), 66);
  EXPECT_TRUE(control("txtUpOff2").Locked());
  EXPECT_FALSE(control("txtUpOff2").Enabled());
}

TEST_F(Symmetry, UntickingUnlocksSide2AndRestoresNoValue) {
  set({{"CTtxtUpOff2", 10}, {"CTtxtUpOff1", 77}});
  box("chkSymmetry", true);
  box("chkSymmetry", false);
  for (const char* b : {"chkLeft2", "chkRight2", "chkUp2", "chkDown2"}) {
    EXPECT_TRUE(control(b).Enabled()) << b;
    EXPECT_EQ(control(b).BackColor(), forms::vbWindowBackground) << b;
  }
  EXPECT_FALSE(control("txtUpOff2").Locked());
  EXPECT_EQ(control("txtUpOff2").BackColor(), forms::vbWindowBackground);
  EXPECT_DOUBLE_EQ(value("CTtxtUpOff2"), 77);
  // The bolt pages of beam 2 come back by the site option (bolted).
  EXPECT_TRUE(control("HolesWeb2").Visible());
}

TEST_F(Symmetry, WithTheEventsOffTheSwitchDoesNothingButAMirrorStillCopiesItsPair) {
  set({{"CTtxtUpOff1", 77}});
  box("chkSymmetry", true);
  ASSERT_DOUBLE_EQ(value("CTtxtUpOff2"), 77);
  // Side-1 values written with their own handlers held, so that only the calls below copy.
  dlg->bInCleatChange = -1;
  set({{"CTtxtUpOff1", 50}});
  dlg->bInCleatChange = 0;
  auto gap = [&](double v) {
    dlg->EventSwitch->EventsEnabled(false);
    dlg->Conn->byName("CTtxtGapFit21")->SetNumericValue(com::Variant(v), -1);
  };
  gap(8);
  dlg->chkSymmetry_Click();
  EXPECT_DOUBLE_EQ(value("CTtxtUpOff2"), 77);
  dlg->MirrorNumberIfSymmetric("CTtxtGapFit21", "CTtxtGapFit22");
  EXPECT_DOUBLE_EQ(value("CTtxtGapFit22"), 8);
  EXPECT_DOUBLE_EQ(value("CTtxtUpOff2"), 77);
  // A mirror already running the switch copies its own pair only.
  gap(9);
  dlg->EventSwitch->EventsEnabled(true);
  dlg->bInMirror = -1;
  dlg->MirrorNumberIfSymmetric("CTtxtGapFit21", "CTtxtGapFit22");
  EXPECT_DOUBLE_EQ(value("CTtxtGapFit22"), 9);
  EXPECT_DOUBLE_EQ(value("CTtxtUpOff2"), 77);
  dlg->bInMirror = 0;
  // Else every side-1 edit runs the whole switch again.
  dlg->MirrorNumberIfSymmetric("CTtxtGapFit21", "CTtxtGapFit22");
  EXPECT_DOUBLE_EQ(value("CTtxtUpOff2"), 50);
  EXPECT_EQ(dlg->bInMirror, 0);
}

TEST_F(Symmetry, ATickThatCannotBeReadLeavesSide2AsItWas) {
  set({{"CTtxtUpOff1", 77}, {"CTtxtUpOff2", 10}});
  // A box in its third state (Null) cannot be read as a tick.
  dlg->EventSwitch->EventsEnabled(false);
  dlg->ctl<forms::CheckBox>("chkSymmetry").setValue(com::Variant::null());
  dlg->EventSwitch->EventsEnabled(true);
  dlg->chkSymmetry_Click();
  EXPECT_DOUBLE_EQ(value("CTtxtUpOff2"), 10);
  EXPECT_FALSE(control("txtUpOff2").Locked());
  // A mirror that cannot read the tick copies nothing either.
  set({{"CTtxtGapFit21", 4}, {"CTtxtGapFit22", 3}});
  dlg->MirrorNumberIfSymmetric("CTtxtGapFit21", "CTtxtGapFit22");
  EXPECT_DOUBLE_EQ(value("CTtxtGapFit22"), 3);
}

// An edge written at the display precision shows rounded; the symmetric copy takes its source as it shows.
TEST_F(Symmetry, ACopyTakesItsSourceAsWritten) {
  dlg->EventSwitch->EventsEnabled(false);
  dlg->Conn->byName("CTtxtLeftTopWeb1")->SetNumericValue(com::Variant(12.5), 0);
  dlg->EventSwitch->EventsEnabled(true);
  EXPECT_EQ(dlg->ctl<forms::TextBox>("txtLeftTopWeb1").Text(), "12");
  box("chkSymmetry", true);
  EXPECT_DOUBLE_EQ(value("CTtxtLeftTopWeb1"), 12);
  EXPECT_DOUBLE_EQ(value("CTtxtRightTopWeb2"), 12);
}

TEST_F(Symmetry, TheSectionDatabaseAppliesTheSwitchToTheRefilledLists) {
  box("chkSymmetry", true);
  dlg->ctl<forms::ComboBox>("cmbAngleSide2").setListIndex(3);
  dlg->ctl<forms::CommandButton>("cmdDataBase").userClick();
  EXPECT_EQ(dlg->ctl<forms::ComboBox>("cmbAngleSide2").Text(), dlg->ctl<forms::ComboBox>("cmbAngleSide1").Text());
}


// A connection made symmetric whose second beam took another section since: Modify opens with the switch greyed and
// still ticked; side-1 edits stay on side 1, side 2 is free; OK keeps the tick stored, so that the beams made alike
// again follow it again (cleared, a beam made deeper and brought back lost the symmetry it was built with).
TEST_F(DialogTest, OnBeamsNoLongerAlikeTheSwitchKeepsItsTickWithoutEffect) {
  const int32_t id = createdConnection();
  ASSERT_NE(id, 0);
  const int32_t symmetry = 140;  // the switch's persisted id
  ASSERT_EQ(host.model().connection(id).parameters.at(symmetry).toString(), "True");
  host.model().edit(beam2).member->section = "IPE 270";
  auto dlg = modifyAsync(id);
  ASSERT_TRUE(dlg);
  auto& box = dlg->ctl<forms::CheckBox>("chkSymmetry");
  EXPECT_FALSE(box.Enabled());
  EXPECT_TRUE(box.Value().toBool());
  const double side2 = dlg->Conn->byName("CTtxtUpOff2")->NumericValue();
  dlg->ctl<forms::TextBox>("txtUpOff1").userReplace(std::to_string(static_cast<int>(side2) + 7));
  EXPECT_DOUBLE_EQ(dlg->Conn->byName("CTtxtUpOff2")->NumericValue(), side2);
  EXPECT_FALSE(dlg->ctl<forms::TextBox>("txtUpOff2").Locked());
  dlg->ctl<forms::CommandButton>("cmdOK").userClick();
  deliver();
  EXPECT_EQ(host.model().connection(id).parameters.at(symmetry).toString(), "True");
}

}  // namespace
}  // namespace bcw2dlg
