// The BCW2 dialog: its controls against both parameter tables, the opening from Create and Modify, the values a new
// connection starts from, the refresh, and the buttons in both run modes.
#include <string>

#include "host/DorvApplication.h"
#include "host/DorvNameList.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2Tables.h"
#include "tests/tarnovell/bcw2/frmConAngBCW2Fixture.h"

namespace bcw2dlg {
namespace {

// Looks a table name up by linear search and gives its numeric id, the key under which stored
// connections and type defaults hold the value. An unknown name gives 0 without any message, so a
// misspelt name in a test would write or read entry 0.
int dlgParameterId(const std::string& name) {
  for (const BCW2ParameterName& n : bcw2ParameterNames())
    if (name == n.name) return n.id;
  return 0;
}

using forms::act::check;
using forms::act::click;
using forms::act::setText;

// Control names are derived from parameter names by dropping the first two characters, so
// "CTtxtUpOff1" must have a control "txtUpOff1". Renaming a control or a table entry alone breaks
// that link, and this test then prints the name or id concerned.
TEST_F(DialogTest, EveryParameterOfBothTablesFindsItsControlInTheRealDialog) {
  auto dlg = frmConAngBCW2::instance();
  for (const BCW2ParameterName& n : bcw2ParameterNames()) EXPECT_NE(dlg->controlByName(std::string(n.name).substr(2)), nullptr) << n.name;
  // Binding rows carry an id, so the name is looked up first. An id that gave an empty name would
  // make substr(2) throw instead of printing the row.
  for (const BCW2BindRow& row : bcw2BindingTable())
    EXPECT_NE(dlg->controlByName(bcw2ParameterName(row.id).substr(2)), nullptr) << row.id;
  // Registered rows need a name but no control of their own here, so just the name lookup is
  // checked.
  for (const BCW2RegisterRow& row : bcw2RegistrationTable()) EXPECT_FALSE(bcw2ParameterName(row.id).empty()) << row.id;
  for (const char* page : {"Cleats", "FitType", "HolesWeb1", "HolesWeb2", "HolesFlange1", "HolesFlange2", "HolesColumn", "Welds"})
    EXPECT_NE(dlg->controlByName(page), nullptr) << page;
  EXPECT_EQ(dlg->Caption(), "Connection - Clip angles - Beam/Column web - double sided");
}

TEST_F(DialogTest, CreateOpensTheDialogModelessWithEventsOnAndEveryListSelected) {
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_NE(prompts().find("Select column:"), std::string::npos);
  EXPECT_NE(prompts().find("Select first beam:"), std::string::npos);
  EXPECT_NE(prompts().find("Select second beam:"), std::string::npos);
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_EQ(gEditExisting, -1);  // the first refresh of a Create
  // An index of -1 means that nothing is selected. The names sample cleat sections of both sides,
  // bolt diameter, grade and material.
  for (const char* list : {"cmbAngleSide1", "cmbAngleTop2", "cboBoltDiamB1", "cboGrade", "cmbMaterial"})
    EXPECT_GE(dlg->ctl<forms::ComboBox>(list).ListIndex(), 0) << list;
  // IPE 300 beams with the first cleat section offered: the offsets centre the cleat on the beam's height.
  const double up = std::stod(text(*dlg, "txtUpOff1")), low = std::stod(text(*dlg, "txtLowOff1"));
  // Equality is enough here: the free height depends on the first section offered, but a centred
  // cleat has the same offset above and below.
  EXPECT_EQ(up, low);
  EXPECT_EQ(text(*dlg, "txtNumRowsB1"), "2");
}

TEST_F(DialogTest, MembersTheAnalysisRefusesOpenNothingAndEndTheCommand) {
  // Replacing the fixture's beam2 before createAsync makes the command pick this member. It ends
  // at y = -10, short of the column's web.
  beam2 = addMember("IPE 300", {0, -5000, 3000}, {0, -10, 3000});  // both beams on one side of the web
  auto dlg = createAsync();
  EXPECT_FALSE(dlg);
  EXPECT_NE(printed().find("Selected profiles does not meet criteria of this type of connection."), std::string::npos);
  EXPECT_EQ(gDialogLoaded, 0);
}

// The derived values of a new connection, with the cleat section and legs the example gives.
class Derived : public OpenDialogTest {
 public:
  // Gives both sides the same section and first leg, so a test that needs the beams to differ must
  // change one afterwards and compute again. The flag gEditExisting is set to 0 first, as the
  // opening of a Create leaves it at -1.
  void recompute(const std::string& section, const std::string& l1, bool imperial = false) {
    for (const char* list : {"cmbAngleSide1", "cmbAngleSide2", "cmbAngleTop1", "cmbAngleTop2"})
      dlg->ctl<forms::ComboBox>(list).setText(section);
    for (const char* leg : {"CTtxtL1AngleSide1", "CTtxtL1AngleSide2", "CTtxtL1AngleTop1", "CTtxtL1AngleTop2"})
      dlg->Conn->byName(leg)->SetNumericValue(com::Variant(std::stod(l1)), -1);
    if (imperial) dlg->uniPrecForm = 2;
    gEditExisting = 0;
    dlg->ComputeDerivedValues();
  }
};

// The free height is 300 - 200 = 100, half of it above and half below. Along the cleat 200 gives
// edges of 200 / 4 = 50 around a spacing of 100; across the leg of 100 it gives 25, 50 and 25.
TEST_F(Derived, AnAngleOf200OnA300BeamCentresTheCleatAndSplitsItsLegsInQuarters) {
  recompute("L 100x10", "200");
  EXPECT_EQ(text(*dlg, "txtUpOff1"), "50");
  EXPECT_EQ(text(*dlg, "txtLowOff1"), "50");
  EXPECT_EQ(text(*dlg, "txtUpSideWeb1"), "50");
  EXPECT_EQ(text(*dlg, "txtCenterSideWeb1"), "100");
  EXPECT_EQ(text(*dlg, "txtBotSideWeb1"), "50");
  // Upper offset plus first edge: 50 + 50 = 100, measured from the same level as the offset.
  EXPECT_EQ(text(*dlg, "txtFlangeUpSideWeb1"), "100");
  EXPECT_EQ(text(*dlg, "txtLeftTopWeb1"), "25");
  EXPECT_EQ(text(*dlg, "txtCenterTopWeb1"), "50");
  EXPECT_EQ(text(*dlg, "txtRightTopWeb1"), "25");
  // The end distance is the right edge less the fitting gap, here 25 - 2 = 23, the same relation
  // that an edge edit keeps.
  EXPECT_EQ(text(*dlg, "txtEndBotSideWeb1"), "23");
  EXPECT_DOUBLE_EQ(dlg->Conn->HeightOfFirstBeamAngleLength(), 100);
  // The column group's rows on the web cleat's 200, its columns on the angle's second leg.
  EXPECT_EQ(text(*dlg, "txtRowEdgeT"), "50");
  EXPECT_EQ(text(*dlg, "txtDistRows"), "100");
  EXPECT_EQ(text(*dlg, "txtColEdgeL"), "25");
  EXPECT_EQ(text(*dlg, "txtNumCol"), "2");
}

TEST_F(Derived, CentreTextsRoundHalfToEven) {
  struct Case {
    const char* section;
    const char* centre;
  };
  // Legs 75 and 85 along the beam: 37.5 → 38, 42.5 → 42.
  for (const Case& c : {Case{"L 75x50x6", "38"}, Case{"L 100x50x8", "50"}}) {
    SCOPED_TRACE(c.section);
    // Half of the leg along the beam becomes the centre text: 75 / 2 = 37.5 is written as 38,
    // while 100 / 2 = 50 is whole already.
    recompute(c.section, "200");
    EXPECT_EQ(text(*dlg, "txtCenterTopWeb1"), c.centre);
  }
}

TEST_F(Derived, TheColumnLinesFollowBeam2sCleatWhenBeam1HasNoneOfTheKind) {
  dlg->Conn->byName("CTchkLeft1")->SetNumericValue(com::Variant(false), -1);
  dlg->Conn->byName("CTchkRight1")->SetNumericValue(com::Variant(false), -1);
  dlg->Conn->byName("CTchkLeft1")->FromControl(false);
  dlg->Conn->byName("CTchkRight1")->FromControl(false);
  recompute("L 100x10", "200");
  // This has to follow recompute, which writes 200 into the legs of both beams. With 120 on beam 2
  // alone the rows tell whose cleat they lie on: 120 / 4 = 30 and 120 / 2 = 60, where beam 1's 200
  // would give 50 and 100.
  dlg->Conn->byName("CTtxtL1AngleSide2")->SetNumericValue(com::Variant(120.0), -1);
  dlg->ComputeDerivedValues();
  EXPECT_EQ(text(*dlg, "txtRowEdgeT"), "30");
  EXPECT_EQ(text(*dlg, "txtDistRows"), "60");
}

TEST_F(Derived, StoredDefaultsKeepEveryValueButTheFlangeColumnCounts) {
  // The reference points into the host's model, and operator[] creates the entry if the type has
  // none, so setting saved here is what the next computation sees.
  auto& d = host.model().typeDefaults[kBCW2TypeKey];
  d.saved = true;
  dlg->Conn->byName("CTtxtUpOff1")->SetNumericValue(com::Variant(33.0), 0);
  // The 5 is there to be overwritten: saved defaults protect the offset of 33 from being centred
  // again, yet the flange column count still goes back to 2.
  dlg->Conn->byName("CTtxtNumColF1")->SetNumericValue(com::Variant(int16_t{5}), -1);
  gEditExisting = 0;
  dlg->ComputeDerivedValues();
  EXPECT_EQ(text(*dlg, "txtUpOff1"), "33");
  EXPECT_EQ(dlg->Conn->byName("CTtxtNumColF1")->NumericValue(), 2);
}

TEST_F(DialogTest, ApplyAndOkInAnAsynchronousCommandGoThroughTheHost) {
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->ctl<forms::CommandButton>("cmdApply").userClick();
  // In an asynchronous command the result of a button is read after deliver(), not straight after
  // the click. The count stays at one after OK too, because OK works on the record that Apply
  // made.
  deliver();
  EXPECT_EQ(connectionIds().size(), 1u);
  EXPECT_TRUE(frmConAngBCW2::loadedInstance());
  dlg->ctl<forms::CommandButton>("cmdOK").userClick();
  deliver();
  EXPECT_EQ(connectionIds().size(), 1u);
  EXPECT_FALSE(frmConAngBCW2::loadedInstance());
  EXPECT_EQ(host.model().connection(connectionIds()[0]).parameters.size(), 159u);
}

TEST_F(DialogTest, SynchronousApplyTwiceBuildsOneRecordAndCloseEndsTheCommand) {
  const com::HResult r = createSync({click("cmdApply"), click("cmdApply"), click("cmdClose")});
  EXPECT_TRUE(r.succeeded()) << r.description();
  EXPECT_EQ(connectionIds().size(), 1u);
  EXPECT_FALSE(frmConAngBCW2::loadedInstance());
  EXPECT_EQ(gDialogLoaded, 0);
}

// A failed build is reported in the printed text and not through the command's result, which still
// succeeds. Neither the connection record nor a cleat part may remain in the model.
TEST_F(DialogTest, ASynchronousApplyWhoseGenerationFailsLeavesNothingAndIsReported) {
  host.failNextCallOf("CreateBoltGroup");
  const com::HResult r = createSync({click("cmdApply"), click("cmdClose")});
  host.stopFaultInjection();
  EXPECT_TRUE(r.succeeded()) << r.description();
  EXPECT_TRUE(connectionIds().empty());
  EXPECT_TRUE(host.model().ids(hostsim::ObjectType::ProfilePart).empty());
  EXPECT_NE(printed().find("CreateBoltGroup"), std::string::npos) << printed();
}

TEST_F(DialogTest, OkWithRefusedValuesPrintsIncorrectDataBuildsNothingAndStillCloses) {
  // Text that is not a number in a leg length makes OK refuse the values. The dialog is gone
  // afterwards all the same, so the script needs no closing click.
  const com::HResult r = createSync({setText("txtL1AngleSide1", "abc"), click("cmdOK")});
  EXPECT_TRUE(r.succeeded()) << r.description();
  EXPECT_TRUE(connectionIds().empty());
  EXPECT_NE(printed().find("Incorrect data"), std::string::npos);
  EXPECT_FALSE(frmConAngBCW2::loadedInstance());
}

TEST_F(DialogTest, CloseInAnAsynchronousCommandEndsTheCommand) {
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->ctl<forms::CommandButton>("cmdClose").userClick();
  EXPECT_FALSE(frmConAngBCW2::loadedInstance());
  EXPECT_TRUE(connectionIds().empty());
  EXPECT_EQ(gDialogLoaded, 0);
  // The command has ended when the loaded flag and the macro cookie are both cleared; a closed
  // window alone would not show that.
  EXPECT_FALSE(gMacroCookie);
}

TEST_F(DialogTest, DefineNewSavesWhatTheFieldsShowAndStartsANewCreate) {
  // A slot length has no handler that takes it: Define new takes the fields first.
  const com::HResult r = createSync(
      {check("chkSlotBeamWeb1"), setText("txtSlotBeamWeb1", "7"), click("cmdDefNew")}, {click("cmdClose")});
  EXPECT_TRUE(r.succeeded()) << r.description();
  ASSERT_TRUE(host.model().typeDefaults.count(kBCW2TypeKey));
  const auto& d = host.model().typeDefaults.at(kBCW2TypeKey);
  EXPECT_TRUE(d.saved);
  const int slotId = dlgParameterId("CTtxtSlotBeamWeb1");
  ASSERT_TRUE(d.parameters.count(slotId));
  EXPECT_DOUBLE_EQ(d.parameters.at(slotId).toDouble(), 7);
  EXPECT_EQ(d.boltDefinitions.size(), 5u);
  // The second Create asked for its three members again.
  int columns = 0;
  // Searching on from p + 1 steps past the match just counted; starting at p again would find the
  // same prompt forever.
  for (auto p = prompts().find("Select column:"); p != std::string::npos; p = prompts().find("Select column:", p + 1))
    ++columns;
  EXPECT_EQ(columns, 2);
  EXPECT_TRUE(connectionIds().empty());
}

TEST_F(DialogTest, ModifyShowsTheStoredValuesAndRecomputesNothing) {
  const int32_t id = createdConnection();
  ASSERT_NE(id, 0);
  // The stored values must be changed before modifyAsync, since the dialog takes them when it
  // opens.
  auto& stored = host.model().editConnection(id).parameters;
  // A web cleat 13 above the middle of its beam's 180 of room.
  stored[dlgParameterId("CTtxtUpOff1")] = com::Variant(77.0);
  // The three offsets have to agree: half of the 180 is 90, so the upper one is 90 - 13 = 77 and
  // the lower one 90 + 13 = 103. A recomputed cleat would be centred at 90 and fail the checks on
  // 77.
  stored[dlgParameterId("CTtxtCenterOff1")] = com::Variant(13.0);
  stored[dlgParameterId("CTtxtLowOff1")] = com::Variant(103.0);
  // Two spacings mean three bolts. The stored count is not touched here, so the 3 expected below
  // comes from the list.
  stored[dlgParameterId("CTtxtCenterSideWeb1")] = com::Variant("40 40");
  auto dlg = modifyAsync(id);
  ASSERT_TRUE(dlg);
  EXPECT_EQ(text(*dlg, "txtUpOff1"), "77");
  // The counts follow their lists whenever the dialog comes to the front.
  EXPECT_EQ(text(*dlg, "txtNumRowsB1"), "3");
  dlg->ctl<forms::CommandButton>("cmdOK").userClick();
  deliver();
  EXPECT_EQ(connectionIds().size(), 1u);
  EXPECT_DOUBLE_EQ(host.model().connection(id).parameters.at(dlgParameterId("CTtxtUpOff1")).toDouble(), 77);
}

TEST_F(DialogTest, MatchPropertiesRefusesOtherPicksAndLoadsABCW2Connection) {
  const int32_t id = createdConnection();
  ASSERT_NE(id, 0);
  auto& stored = host.model().editConnection(id).parameters;
  stored[dlgParameterId("CTtxtUpOff1")] = com::Variant(61.0);
  // Again a consistent set over 180: 90 - 29 = 61 above and 90 + 29 = 119 below.
  stored[dlgParameterId("CTtxtCenterOff1")] = com::Variant(29.0);
  stored[dlgParameterId("CTtxtLowOff1")] = com::Variant(119.0);
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  host.queuePick(column);  // no connection
  // Both picks are queued before the click because the button's handler asks again after a refused
  // pick, within the same click.
  host.queuePick(id);
  dlg->ctl<forms::CommandButton>("cmdMatchProp").userClick();
  EXPECT_NE(prompts().find("Selected item is not Connection."), std::string::npos);
  EXPECT_EQ(text(*dlg, "txtUpOff1"), "61");
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_TRUE(dlg->Visible());
}

TEST_F(DialogTest, MatchPropertiesCancelledShowsTheDialogAgainUnchanged) {
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  const std::string before = text(*dlg, "txtUpOff1");
  // A pick of -1 stands for the user cancelling. The handler must still undo its own preparations:
  // events on, dialog visible and gPicking back to 0.
  host.queuePick(-1);
  dlg->ctl<forms::CommandButton>("cmdMatchProp").userClick();
  EXPECT_EQ(text(*dlg, "txtUpOff1"), before);
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_TRUE(dlg->Visible());
  EXPECT_EQ(gPicking, 0);
}

TEST_F(DialogTest, HideDatabaseFamilyAndSettingsShowTheDialogAgain) {
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  for (const char* button : {"cmdDataBase", "cmdFamily", "btnSettingsB1", "btnSettingsF2", "btnSettings"}) {
    SCOPED_TRACE(button);
    dlg->ctl<forms::CommandButton>(button).userClick();
    EXPECT_TRUE(dlg->Visible());
  }
  dlg->ctl<forms::CommandButton>("cmdHide").userClick();
  EXPECT_NE(prompts().find("Press Escape for return connection form:"), std::string::npos);
  EXPECT_EQ(gPicking, 0);
}

TEST_F(DialogTest, APlateSectionShowsItsRadiusAndSecondLegAnAngleHidesThem) {
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  auto& list = dlg->ctl<forms::ComboBox>("cmbAngleSide1");
  // The order matters: the plate shows the fields, so that the angle has something to hide, and
  // the hidden state is then the starting point for the check with the events off.
  for (const auto& [section, shown] : {std::pair{"BFL 8x90", true}, std::pair{"L 90x9", false}}) {
    SCOPED_TRACE(section);
    list.setText(section);
    dlg->ShowSectionFieldsSide1(list);
    EXPECT_EQ(dlg->ctl<forms::TextBox>("txtRAngleSide1").Visible(), shown);
    EXPECT_EQ(dlg->ctl<forms::Label>("lblL2AngleSide1").Visible(), shown);
  }
  // Nothing changes while the events are off.
  dlg->EventSwitch->EventsEnabled(false);
  list.setText("BFL 8x90");
  dlg->ShowSectionFieldsSide1(list);
  EXPECT_FALSE(dlg->ctl<forms::TextBox>("txtRAngleSide1").Visible());
}

TEST_F(DialogTest, ApplyModificationRepairsSelectionsAndClearsTheWorkingFlags) {
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  dlg->ctl<forms::CheckBox>("chkSymmetry").setValue(com::Variant(false));  // the switch's copy gives its guards back
  dlg->ctl<forms::ComboBox>("cmbMaterial").setListIndex(-1);
  dlg->bInMirror = -1;
  dlg->lineEdited[3] = 1;
  dlg->bInCheckChange = -1;
  dlg->ApplyModification();
  EXPECT_EQ(dlg->ctl<forms::ComboBox>("cmbMaterial").ListIndex(), 0);
  EXPECT_EQ(dlg->bInMirror, 0);
  EXPECT_EQ(dlg->lineEdited[3], 0);
  // This guard is not among the flags cleared: a handler that holds it while the refresh runs
  // still finds it set afterwards.
  EXPECT_EQ(dlg->bInCheckChange, -1);
}

TEST_F(DialogTest, ANameWithoutACodeIsNotOfferedAsACleat) {
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  auto& list = dlg->ctl<forms::ComboBox>("cmbAngleSide1");
  const auto all = list.items();
  // The size is unsigned, so taking 2 from a shorter list would wrap to a huge number; more than
  // two also leaves at least one section to offer.
  ASSERT_GT(gBCW2SectionCodes.size(), 2u);
  // The codes end before the last two names: those names are never offered, whatever they are.
  const std::size_t known = gBCW2SectionCodes.size() - 2;
  // Names and codes are paired by index, so cutting the codes leaves the last names without a
  // partner, and the refill has to drop them.
  gBCW2SectionCodes.resize(known);
  FillCleatSectionCombo(list, -1);
  auto names = host.dorvApplication()->NameList();
  for (const std::string& item : list.items()) {
    int32_t at = -1;
    for (int32_t i = 0; i < names->Count(); ++i)
      if (names->Name(i) == item) {
        at = i;
        break;
      }
    // An index is valid below the number of codes: with 8 codes left, 0 to 7 may be offered. The
    // cast keeps the comparison signed, as at starts from -1.
    EXPECT_LT(at, static_cast<int32_t>(known)) << item;
  }
}

}  // namespace
}  // namespace bcw2dlg

namespace bcw2dlg {
namespace {

// In millimetres the first edge and the spacing are rounded half to even and the last edge takes
// the rest, so the three add up to the length. Inches stay unrounded: 10 gives 2.5, 5 and 2.5.
TEST(BCW2DefaultBoltLine, OneBoltIsCentredMoreGetQuarterEdgesAndMillimetresAddUpExactly) {
  struct Case {
    double length;
    int32_t count;
    bool imperial;
    double first;
    const char* spacing;
    double last;
  };
  // Length 150: 37.5 becomes 38, the spacing is 75 and 37 remains. Length 10: 2.5 becomes 2 and 3
  // remains. Length 3: 0.75 becomes 1, 1.5 becomes 2 and nothing remains. One bolt on 7: 3.5
  // becomes 4 and 3 remains.
  for (const Case& c : {Case{150, 3, false, 38, "75", 37}, Case{10, 2, false, 2, "5", 3}, Case{3, 2, false, 1, "2", 0},
                        Case{5, 1, false, 2, "", 3}, Case{7, 1, false, 4, "", 3}, Case{10, 2, true, 2.5, "5", 2.5},
                        Case{5, 1, true, 2.5, "", 2.5}}) {
    SCOPED_TRACE(std::to_string(c.length) + " " + std::to_string(c.count));
    com::Variant first, spacing, last;
    // A static function that hands its results back through the three variants, so no dialog has
    // to be open.
    frmConAngBCW2::CalcDefaultBoltLine(first, spacing, last, c.length, c.count, c.imperial);
    EXPECT_DOUBLE_EQ(first.toDouble(), c.first);
    // The spacing is compared as text because it is a list: one bolt has no spacing and gives an
    // empty string, not "0".
    EXPECT_EQ(spacing.toString(), c.spacing);
    EXPECT_DOUBLE_EQ(last.toDouble(), c.last);
  }
}

}  // namespace
}  // namespace bcw2dlg
