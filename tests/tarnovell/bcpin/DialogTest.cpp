// The dialog over the real connection class and the host stand-in, opened by an asynchronous Create: the binding's
// defaults in both unit systems, the field rules, and the commands that must give their flags back.
#include <gtest/gtest.h>

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMParamValue.h"
#include "hostsim/SectionTable.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcpin/clTarnovellBCPin_Accessor.h"
#include "tarnovell/bcpin/clZELM_TarnovellBCPin.h"
#include "tarnovell/bcpin/frmTarnovellBCPin.h"
#include "tests/tarnovell/support/TypeDialogTest.h"

namespace bcpindlg {

using namespace tarnovell;

class BCPinDialogTest
    : public tarnovelltest::ColumnBeamDialogTest<frmTarnovellBCPin, ConnectionType::BCPin,
                                                 &installBCPinConnectionClass, &installBCPinDialog> {
 public:
  BCPinDialogTest() : ColumnBeamDialogTest({-4000, 0, 3800}, {-150, 0, 3800}) {}

  // A Create in an inch drawing: a W12X26 onto a W10X33's flange.
  std::shared_ptr<frmTarnovellBCPin> createInInches() {
    host.setMeasurement(0);
    column = addMember("W10X33", {0, 0, 0}, {0, 0, 160});
    beam = addMember("W12X26", {-100, 0, 150}, {-4.865, 0, 150});
    return createAsync();
  }
};

using BCPinOpenDialogTest = tarnovelltest::OpenedDialogTest<BCPinDialogTest>;

TEST_F(BCPinOpenDialogTest, TheMetricDefaultsComeFromTheAngleTheColumnAndTheBeam) {
  // W = 50 (the first angle, L 50x5), C = 300, H = 300, F = 10.7: T = −5.35, L = 25 + 5.35 + 300.
  EXPECT_EQ(dlg->uniPrec, 0);
  EXPECT_DOUBLE_EQ(dlg->oAccessor->ImpericConst, 1.0);
  EXPECT_DOUBLE_EQ(dlg->DefAngleWidth, 50);
  EXPECT_EQ(text(dlg->txtEndPlateToUpper), "-5");
  EXPECT_EQ(text(dlg->txtEndPlateLenght), "330");
  for (forms::TextBox* w : {dlg->txtEndPlateWidth, dlg->txtSpacerWidth, dlg->txtSupportWidth, dlg->txtSupportHeight})
    EXPECT_EQ(text(w), "400");
  EXPECT_EQ(text(dlg->txtColLeft), "25");
  EXPECT_EQ(text(dlg->txtColMidle), "350");
  EXPECT_EQ(text(dlg->txtColRight), "25");
  EXPECT_EQ(text(dlg->txtHoleDiam), "18");
  EXPECT_EQ(dlg->cboAngleSec->Text(), "L 50x5");
  EXPECT_EQ(dlg->oAccessor->SupportDisable, 0);
}

TEST(BCPinBindingDefaults, TheWorkedExample) {
  // W 50, C 10, H 300, F 14: T = −7, L = 25 + 7 + 300.
  auto d = frmTarnovellBCPin::BindingDefaults(false, 50, 10, 300, 14, 1);
  EXPECT_DOUBLE_EQ(d[5].toDouble(), -7);
  EXPECT_DOUBLE_EQ(d[9].toDouble(), 332);
  EXPECT_DOUBLE_EQ(d[10].toDouble(), 332);
  for (int32_t id : {7, 13, 15, 20}) EXPECT_DOUBLE_EQ(d[id].toDouble(), 110) << id;
  EXPECT_DOUBLE_EQ(d[21].toDouble(), 25);
  EXPECT_DOUBLE_EQ(d[22].toDouble(), 60);
  EXPECT_DOUBLE_EQ(d[23].toDouble(), 25);
  EXPECT_DOUBLE_EQ(d[24].toDouble(), 83);
  EXPECT_DOUBLE_EQ(d[25].toDouble(), 83);
  EXPECT_DOUBLE_EQ(d[26].toDouble(), 166);
  EXPECT_EQ(d[6].vartype(), com::VarType::Integer);
  // W 45: the right edge 45 − Round(22.5) = 23; F 8 or 10 (F/2 not above 5): T = −5, L = 330.
  EXPECT_DOUBLE_EQ(frmTarnovellBCPin::BindingDefaults(false, 45, 10, 300, 14, 1)[23].toDouble(), 23);
  for (double F : {8.0, 10.0}) {
    auto e = frmTarnovellBCPin::BindingDefaults(false, 50, 10, 300, F, 1);
    EXPECT_DOUBLE_EQ(e[5].toDouble(), -5) << F;
    EXPECT_DOUBLE_EQ(e[9].toDouble(), 330) << F;
  }
  // Imperial: the constants divided by K, the right edge W/2, 35/K in the length.
  auto i = frmTarnovellBCPin::BindingDefaults(true, 2, 6, 12, 0.38, 25.4);
  EXPECT_DOUBLE_EQ(i[3].toDouble(), -10 / 25.4);
  EXPECT_DOUBLE_EQ(i[23].toDouble(), 1);
  EXPECT_DOUBLE_EQ(i[5].toDouble(), -5 / 25.4);
  EXPECT_DOUBLE_EQ(i[9].toDouble(), 35 / 25.4 + 5 / 25.4 + 12);
}

TEST_F(BCPinDialogTest, AnEmptyAnglePoolIsReportedAndNoDialogOpens) {
  hostsim::SectionTable noAngles;
  for (const char* name : {"HEB 300", "IPE 300"}) noAngles.add(*hostsim::SectionTable::standard().find(name));
  host.sections = &noAngles;
  metricFrame();
  const int32_t ended = host.endCommandCount;
  EXPECT_FALSE(createAsync());
  EXPECT_NE(host.transcriptText(hostsim::Channel::Prompt).find("Incorrect data - no Angle profile in pool."),
            std::string::npos);
  EXPECT_EQ(host.endCommandCount, ended + 1);
  EXPECT_EQ(host.model().undoDepth(), 0);
}

TEST_F(BCPinDialogTest, AThinFlangeGivesTheEndPlateFiveBelowTheTop) {
  metricFrame("IPE 200");  // tf 8.5: F/2 not above 5
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_EQ(text(dlg->txtEndPlateToUpper), "-5");
  EXPECT_EQ(text(dlg->txtEndPlateLenght), "230");  // 25 + 5 + 200
}

TEST_F(BCPinDialogTest, TheImperialDialogShowsInchesWithTwoDecimalsAndTheHoleOfAFiveEighthBolt) {
  auto dlg = createInInches();
  ASSERT_TRUE(dlg);
  EXPECT_EQ(dlg->uniPrec, 2);
  EXPECT_DOUBLE_EQ(dlg->oAccessor->ImpericConst, 25.4);
  EXPECT_EQ(dlg->Conn->cttxtEndPlateLenght->Unit(), "in");
  const double hole = dlg->Conn->EndPlateBolt->HoleDiameter(0.625, 0);
  EXPECT_DOUBLE_EQ(dlg->Conn->cttxtHoleDiam->NumericValue(), hole);
}

// A new connection's rows are centred on the angle as the boxes show it, adding up to it: the angle shows 330 (it is
// 330.35), the spacing 83 (82.5875), so the edges share 247 as 123 and 124, each stored as shown. OK builds the first
// row 123 below the angles' top. The binding's provisional L/4 and L/2 (83 / 83 / 165) fill the angle too, but are
// not where the rows belong.
TEST_F(BCPinOpenDialogTest, ANewConnectionsRowsAreCentredOnTheAngleAsShown) {
  ASSERT_EQ(text(dlg->txtAngleLenght), "330");
  ASSERT_EQ(text(dlg->txtRowMidle), "83");
  EXPECT_EQ(text(dlg->txtRowUp), "123");
  EXPECT_EQ(text(dlg->txtRowDown), "124");
  EXPECT_EQ(text(dlg->txtRows), "2");
  EXPECT_DOUBLE_EQ(dlg->Conn->cttxtRowUp->NumericValue(), 123);
  EXPECT_DOUBLE_EQ(dlg->Conn->cttxtRowDown->NumericValue(), 124);
  EXPECT_DOUBLE_EQ(dlg->Conn->cttxtAngleLenght->NumericValue(), 330);
  dlg->btnOK->userClick();
  deliver();
  ASSERT_EQ(connectionCount(), 1);
  const hostsim::Model& m = host.model();
  double angleTop = -1e300, firstBolt = -1e300;
  for (int32_t id : m.connection(connectionIds().front()).generated) {
    if (!m.isLive(id)) continue;
    const auto& o = m.get(id);
    if (o.bolts)
      for (const auto& p : o.bolts->positions) firstBolt = std::max(firstBolt, p[2]);
    if (o.member && o.member->section.rfind("L ", 0) == 0)
      angleTop = std::max({angleTop, o.member->start[2], o.member->end[2]});
  }
  EXPECT_NEAR(angleTop - firstBolt, 123, 1e-9);
}

// Imperial: the same at two decimals; the three boxes add up to the angle's box and the edges lie a step apart at
// most.
TEST_F(BCPinDialogTest, ANewImperialConnectionsRowsAddUpToTheAngleShown) {
  auto dlg = createInInches();
  ASSERT_TRUE(dlg);
  const double up = std::stod(text(dlg->txtRowUp)), down = std::stod(text(dlg->txtRowDown));
  EXPECT_NEAR(up + std::stod(text(dlg->txtRowMidle)) + down, std::stod(text(dlg->txtAngleLenght)), 1e-9);
  EXPECT_LE(std::fabs(up - down), 0.01 + 1e-9);
  EXPECT_DOUBLE_EQ(dlg->Conn->cttxtRowUp->NumericValue(), up);
  EXPECT_DOUBLE_EQ(dlg->Conn->cttxtRowDown->NumericValue(), down);
}

TEST_F(BCPinOpenDialogTest, RowsFollowTheCountOneSpacingAtATime) {
  type(dlg->txtAngleLenght, "240");
  type(dlg->txtRowMidle, "60");
  EXPECT_EQ(text(dlg->txtRowUp), "90");
  EXPECT_EQ(text(dlg->txtRowDown), "90");
  EXPECT_EQ(text(dlg->txtRows), "2");
  type(dlg->txtRows, "3");
  EXPECT_EQ(text(dlg->txtRowMidle), "60 60");
  EXPECT_EQ(text(dlg->txtRowUp), "60");
  EXPECT_EQ(text(dlg->txtRowDown), "60");
  EXPECT_EQ(text(dlg->txtRows), "3");
  type(dlg->txtRows, "2");
  EXPECT_EQ(text(dlg->txtRowMidle), "60");
  EXPECT_EQ(text(dlg->txtRowUp), "90");
  type(dlg->txtRows, "1");
  EXPECT_EQ(text(dlg->txtRowMidle), "");
  EXPECT_EQ(text(dlg->txtRowUp), "120");
  EXPECT_EQ(text(dlg->txtRowDown), "120");
  EXPECT_EQ(text(dlg->txtRows), "1");
}

TEST_F(BCPinOpenDialogTest, OneRowFewerDropsTheLastSpacingWhateverBlanksTheTextHolds) {
  type(dlg->txtAngleLenght, "240");
  type(dlg->txtRowMidle, "60 70 ");
  ASSERT_EQ(text(dlg->txtRows), "3");
  type(dlg->txtRows, "2");
  EXPECT_EQ(text(dlg->txtRowMidle), "60");
  EXPECT_EQ(text(dlg->txtRowUp), "90");
}

TEST_F(BCPinOpenDialogTest, CountsOutsideOneToHundredAreClamped) {
  type(dlg->txtRows, "0");
  EXPECT_EQ(text(dlg->txtRows), "1");
  ASSERT_EQ(text(dlg->txtRowMidle), "");
  type(dlg->txtRows, "150");
  // Clamped; with an empty list the default split is laid over the angle, and the count shown is the list's.
  EXPECT_EQ(text(dlg->txtRowMidle), "166");  // the angle's 330: 82 / 166 / 82, halves to even
  EXPECT_EQ(text(dlg->txtRows), "2");
}

// One row (an empty list) and a count typed below 1: the count is 1 and the list stays empty, no default split of
// two rows beside it; OK builds one row on each angle.
TEST_F(BCPinOpenDialogTest, ACountBelowOneOnOneRowStaysOneRowAndOkBuildsOne) {
  type(dlg->txtAngleLenght, "240");
  type(dlg->txtRows, "1");
  ASSERT_EQ(text(dlg->txtRowMidle), "");
  for (const char* typed : {"0", "1"}) {
    SCOPED_TRACE(typed);
    type(dlg->txtRows, typed);
    EXPECT_EQ(text(dlg->txtRows), "1");
    EXPECT_EQ(text(dlg->txtRowMidle), "");
    EXPECT_EQ(text(dlg->txtRowUp), "120");
    EXPECT_EQ(text(dlg->txtRowDown), "120");
  }
  dlg->btnOK->userClick();
  deliver();
  ASSERT_EQ(connectionCount(), 1);
  int groups = 0;
  for (int32_t id : host.model().connection(connectionIds().front()).generated) {
    if (!host.model().isLive(id) || !host.model().get(id).bolts) continue;
    ++groups;
    EXPECT_EQ(host.model().get(id).bolts->positions.size(), 1u) << id;
  }
  EXPECT_EQ(groups, 2);
}

// A Define new whose save fails is reported and leaves the dialog open with its flags back: a later Close ends the
// undo mark and the command as any Close does.
TEST_F(BCPinOpenDialogTest, AFailedDefineNewLeavesTheCommandForCloseToEnd) {
  host.failNextCallOf("SaveParameterSet");
  dlg->btnDefNew->userClick();
  EXPECT_TRUE(frmTarnovellBCPin::isLoaded());
  EXPECT_EQ(dlg->bDefNew, 0);
  EXPECT_EQ(gPicking, 0);
  EXPECT_EQ(host.pendingCommands(), 0u) << "no Create is posted";
  EXPECT_FALSE(host.model().typeDefaults.count(typeKey(ConnectionType::BCPin)) &&
               host.model().typeDefaults.at(typeKey(ConnectionType::BCPin)).saved);
  dlg->btnClose->userClick();
  dlg.reset();
  EXPECT_FALSE(frmTarnovellBCPin::isLoaded());
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_EQ(host.model().undoDepth(), 0) << "the command's undo group is closed";
  com::Err().Clear();
}

TEST_F(BCPinOpenDialogTest, TheEndPlateLengthAndItsTwoEdgesKeepTheBeamsHeight) {
  type(dlg->txtSupportToLower, "25");
  type(dlg->txtEndPlateToUpper, "20");
  EXPECT_EQ(text(dlg->txtEndPlateLenght), "305");  // 300 − 20 + 25
  type(dlg->txtEndPlateLenght, "300");
  EXPECT_EQ(text(dlg->txtSupportToLower), "20");   // 300 − 300 + 20
  EXPECT_EQ(dlg->bInRecount, 0);
}

TEST_F(BCPinOpenDialogTest, TheGapFollowsTheSpacerAndStaysBelowTheSupport) {
  dlg->chkSpacer->userClick();
  dlg->cboSpacerTick->userReplace("12");
  EXPECT_DOUBLE_EQ(dlg->Conn->cttxtEndPlateGap->NumericValue(), 12);
  type(dlg->txtEndPlateGap, "11");
  EXPECT_FALSE(dlg->Conn->cttxtEndPlateGap->IsValid(-1)) << "the minimum is the spacer's 12";
  dlg->chkSpacer->userClick();
  dlg->cboSupportTick->userReplace("15");
  type(dlg->txtEndPlateGap, "15");
  EXPECT_FALSE(dlg->Conn->cttxtEndPlateGap->IsValid(-1));
  type(dlg->txtEndPlateGap, "14");
  EXPECT_TRUE(dlg->Conn->cttxtEndPlateGap->IsValid(-1));
}

TEST_F(BCPinOpenDialogTest, TheNearestThicknessIsSelectedAndTiesKeepTheFirst) {
  auto& combo = *dlg->cboEndPlateTick;
  auto check = [&](std::vector<std::string> items, double value, double expected) {
    combo.Clear();
    for (const auto& i : items) combo.AddItem(i);
    dlg->SelectNearestValue(combo, value, dlg->Conn->ctcboEndPlateTick);
    EXPECT_DOUBLE_EQ(dlg->Conn->ctcboEndPlateTick->NumericValue(), expected) << value;
  };
  check({"12", "15", "20"}, 11, 12);
  check({"20", "15", "13.8"}, 14, 13.8);
  check({"10", "14"}, 12, 10);
}

TEST_F(BCPinOpenDialogTest, ApplyAnnouncesAndPostsAndTheHostsCallBackBuildsTheConnection) {
  dlg->BtnApply->userClick();
  EXPECT_NE(printed().find("Generation of connection"), std::string::npos);
  host.deliverPostedCommands();
  ASSERT_NE(dlg->Conn->ConnectId, 0);
  EXPECT_EQ(host.model().connection(dlg->Conn->ConnectId).layoutVersion, 2);
  EXPECT_EQ(host.model().connection(dlg->Conn->ConnectId).members, (std::vector<int32_t>{column, beam}));
}

TEST_F(BCPinOpenDialogTest, AFailedMatchPropertiesGivesBackThePickingFlagTheEventsAndTheDialog) {
  host.queuePick(column);  // not a connection: asked again
  host.queuePick(-1);
  dlg->btnMatchProp->userClick();
  EXPECT_EQ(gPicking, 0);
  EXPECT_TRUE(dlg->EventSwitch->EventsEnabled());
  EXPECT_TRUE(dlg->Visible());
  // A failing host call inside: the same.
  dlg->Conn->utils = nullptr;
  dlg->BtnApply->userClick();
  host.deliverPostedCommands();
  const int32_t idc = dlg->Conn->ConnectId;
  host.queuePick(idc);
  try {
    dlg->btnMatchProp->userClick();
  } catch (...) {
  }
  EXPECT_EQ(gPicking, 0);
  EXPECT_TRUE(dlg->EventSwitch->EventsEnabled());
  EXPECT_TRUE(dlg->Visible());
}

TEST_F(BCPinOpenDialogTest, TheRowEdgeKeyedLastIsKept) {
  type(dlg->txtAngleLenght, "240");
  type(dlg->txtRowMidle, "60");
  type(dlg->txtRowUp, "50");
  EXPECT_EQ(text(dlg->txtRowDown), "130");
  type(dlg->txtRowMidle, "80");
  EXPECT_EQ(text(dlg->txtRowUp), "50");
  EXPECT_EQ(text(dlg->txtRowDown), "110");
}

// The bolt line across the leg stands from the heel, and a rolled angle's leg is flat only past the other leg and the
// root. The default line (25 on the L 50x5, whose flat begins at 12) holds; a new section or hole that leaves the line
// with its hole in the root moves it to the least edge that clears (flat + half the hole, at the display step), the
// edge from the toe taking the rest.
TEST_F(BCPinOpenDialogTest, ANewSectionOrHoleMovesTheBoltLineOffTheAnglesRoot) {
  struct Step {
    forms::Control* field;
    const char* value;
    const char* fromHeel;
    const char* fromToe;
  };
  const Step steps[] = {
      {dlg->cboAngleSec, "L 100x10", "31", "69"},  // flat 10 + 12: 22 + 9
      {dlg->cboBoltDiamBC, "20", "33", "67"},      // hole 22: 22 + 11
      {dlg->txtHoleDiam, "26", "35", "65"},        // typed: 22 + 13
      {dlg->cboAngleSec, "L 90x9", "45", "45"},    // too narrow for 35 + 65: centred, clear of 9 + 11 + 13
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.value);
    if (auto* box = dynamic_cast<forms::TextBox*>(s.field)) box->userReplace(s.value);
    if (auto* combo = dynamic_cast<forms::ComboBox*>(s.field)) combo->userReplace(s.value);
    EXPECT_EQ(text(dlg->txtColRight), s.fromHeel);
    EXPECT_EQ(text(dlg->txtColLeft), s.fromToe);
  }
}

// A line typed is the user's: a new section keeps it where it was typed, in the root or not, and OK judges it.
TEST_F(BCPinOpenDialogTest, ATypedBoltLineStaysWhereTyped) {
  type(dlg->txtColRight, "25");
  dlg->cboAngleSec->userReplace("L 100x10");
  EXPECT_EQ(text(dlg->txtColRight), "25");
  EXPECT_EQ(text(dlg->txtColLeft), "75");
}

// In inches the least edge is rounded up to the hundredth: an L6X6X1/2 (flat from 1) keeps the 1.5 of an L3X3X1/4
// for the 0.69 hole of a 5/8 bolt, and a 1 in bolt's 1.06 hole moves it to 1.54 (1 + 0.53125).
TEST_F(BCPinDialogTest, InInchesTheBoltLineLeavesTheRootAtTheHundredth) {
  auto dlg = createInInches();
  ASSERT_TRUE(dlg);
  ASSERT_EQ(dlg->cboAngleSec->Text(), "L3X3X1/4");
  ASSERT_EQ(text(dlg->txtColRight), "1.5");
  dlg->cboAngleSec->userReplace("L6X6X1/2");
  EXPECT_EQ(text(dlg->txtColRight), "1.5");
  EXPECT_EQ(text(dlg->txtColLeft), "4.5");
  dlg->cboBoltDiamBC->userReplace("1");
  EXPECT_EQ(text(dlg->txtColRight), "1.54");
  EXPECT_EQ(text(dlg->txtColLeft), "4.46");
}

}  // namespace bcpindlg
