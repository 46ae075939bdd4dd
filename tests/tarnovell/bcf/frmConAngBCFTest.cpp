// The BCF dialog: its opening over the binding table, the commands in both modes, the bolt lines on the shared
// engine and the offset rule.
#include <cmath>

#include "host/ZeLMParamValue.h"
#include "platform/com/ComError.h"
#include "frmConAngBCFTestFixture.h"

namespace bcfdlg {
namespace {

namespace act = forms::act;

TEST_F(OpenDialogTest, MetricDefaultsOnASquareIpe300) {
  auto& c = *dlg->Conn;
  EXPECT_TRUE(dlg->BeamPerpendicular);
  EXPECT_EQ(text("txtLenFlAng"), "120");
  EXPECT_EQ(num(c.ctUpOff), 90);
  EXPECT_EQ(num(c.ctDistAxes), 0);
  EXPECT_EQ(num(c.ctLowOff), 90);
  EXPECT_EQ(num(c.ctGapProf), 10);
  EXPECT_EQ(num(c.ctHoleDiamW), 18);
  EXPECT_EQ(num(c.ctBoltDiamW), 16);
  EXPECT_EQ(num(c.ctThWeldFlCol), 3);
  EXPECT_EQ(num(c.ctHoleDiamWAng), 14);
  EXPECT_TRUE(c.ctBolted->Value().toBool());
  EXPECT_TRUE(c.ctLeftAng->Value().toBool());
  EXPECT_TRUE(c.ctRightAng->Value().toBool());
  EXPECT_FALSE(c.ctUpAng->Value().toBool());
  // The beam-web rows take the default group over the cleat length.
  EXPECT_EQ(num(c.ctDistRowEdgeTW) + num(c.ctDistRowEdgeBW), 60);
  EXPECT_EQ(c.ctDistRowsW->Value().toString(), "60");
  EXPECT_EQ(dlg->MultiPage1->Pages(0).Visible(), true);
  EXPECT_EQ(dlg->Caption(), "Connection - Clip angles - Beam/Column flange");
}

// The snapshot Apply stores is the clear height as measured, not a whole number: the first Update then finds the
// beam as the dialog saw it.
TEST_F(OpenDialogTest, ClearHeightKeptUnrounded) {
  EXPECT_EQ(dlg->ClearHeightInt, dlg->ClearHeight);
  EXPECT_EQ(gMemberDims[0].toDouble(), dlg->ClearHeight);
}

TEST_F(DialogTest, RefusedPairEndsTheCommandOnceAndTheNextCreateRuns) {
  column = addMember("HEB 300", {0, 0, 0}, {0, 0, 4000});
  // A beam running along the column: no flange connection.
  beam = addMember("IPE 300", {0, 3000, 0}, {0, 3000, 4000});
  auto dlg = createAsync();
  EXPECT_FALSE(dlg);
  EXPECT_FALSE(frmConAngBCF::isLoaded());
  EXPECT_EQ(host.endCommandCount, 1);
  EXPECT_NE(host.transcriptText(hostsim::Channel::Prompt).find("Selected profiles does not meet criteria"),
            std::string::npos);
  resetModuleState();
  beam = addMember("IPE 300", {5000, 0, 2000}, {150, 0, 2000});
  dlg = createAsync();
  EXPECT_TRUE(dlg);
}

// The eight lines share one engine; here the beam-web rows over the 120 cleat. A third row spreads the rows
// between the edges the two had: a copy of the 60 would stand the end rows on the cleat's ends.
TEST_F(OpenDialogTest, BoltCountFollowsTheListAndIsClamped) {
  auto& c = *dlg->Conn;
  dlg->control<forms::SpinButton>("spnNumRowsW").userSpinUp();
  EXPECT_EQ(c.ctDistRowsW->Value().toString(), "30 30");
  EXPECT_EQ(text("txtNumRowsW"), "3");
  EXPECT_EQ(num(c.ctDistRowEdgeTW), 30);
  EXPECT_EQ(num(c.ctDistRowEdgeBW), 30);
  dlg->control<forms::SpinButton>("spnNumRowsW").userSpinDown();
  EXPECT_EQ(c.ctDistRowsW->Value().toString(), "30");
  EXPECT_EQ(text("txtNumRowsW"), "2");
  struct Case {
    const char* typed;
    const char* shown;
  };
  // A count more than one away from the list reverts to the list's (a clamped 100 too); one fewer drops a distance.
  for (const Case& k : {Case{"5", "2"}, Case{"150", "2"}, Case{"0", "1"}}) {
    type("txtNumColCW", k.typed);
    EXPECT_EQ(text("txtNumColCW"), k.shown) << k.typed;
  }
}

TEST_F(OpenDialogTest, TypedEdgeTakesTheRemainder) {
  auto& c = *dlg->Conn;
  type("txtRowEdgeTW", "20");
  EXPECT_EQ(num(c.ctDistRowEdgeBW), 40);
  EXPECT_EQ(dlg->LB, 1);
  // The field measured from the beam's upper edge follows the top edge.
  EXPECT_EQ(num(c.cttxtBWUE), num(c.ctUpOff) + 20);
}

// H = upper offset + cleat length + lower offset; the axis distance is measured from the middle of the beam.
TEST_F(OpenDialogTest, OffsetsFollowTheTypedOne) {
  auto& c = *dlg->Conn;
  const double H = dlg->BeamHeight();
  ASSERT_EQ(H, 300);
  type("txtLenFlAng", "200");
  type("txtUpOff", "30");
  EXPECT_EQ(num(c.ctLowOff), 70);
  EXPECT_EQ(num(c.ctDistAxes), 20);
  type("txtDistAxes", "15");
  EXPECT_EQ(num(c.ctUpOff), 35);
  EXPECT_EQ(num(c.ctLowOff), 65);
  type("txtLowOff", "80");
  EXPECT_EQ(num(c.ctUpOff), 20);
  EXPECT_EQ(num(c.ctDistAxes), 30);
}

}  // namespace
}  // namespace bcfdlg

namespace bcfdlg {
namespace {

TEST_F(DialogTest, ImperialDefaults) {
  imperialFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg) << "the imperial pair is not admitted";
  auto& c = *dlg->Conn;
  EXPECT_EQ(dlg->uniPrec, 2);
  EXPECT_EQ(c.ctLenFlAng->NumericValue(), 4);
  EXPECT_EQ(c.ctGapProf->NumericValue(), 0.4);
  EXPECT_EQ(c.ctBoltDiamW->NumericValue(), 0.5);
  EXPECT_EQ(c.ctThWeldFlCol->NumericValue(), 0.2);
  // Bound as 1.2 in, then measured from the beam end like every left flange column edge once the dialog shows.
  EXPECT_DOUBLE_EQ(c.ctDistColEdgePrF->NumericValue(), c.ctDistColEdgeLF->NumericValue() - 0.4);
  const double H = dlg->BeamHeight();
  EXPECT_DOUBLE_EQ(c.ctUpOff->NumericValue(), (H - 4) / 2) << "imperial offsets are not rounded";
  EXPECT_DOUBLE_EQ(c.ctLowOff->NumericValue(), H - (H - 4) / 2 - 4);
  EXPECT_EQ(c.ctHoleDiamW->NumericValue(), 0.5 + 1.0 / 16) << "the bolt set's hole for a 0.5 bolt";
}

}  // namespace
}  // namespace bcfdlg

namespace bcfdlg {
namespace {

// A failing Match properties gives the dialog back usable: events on, picking over, shown again.
TEST_F(OpenDialogTest, FailingMatchPropertiesGivesTheDialogBack) {
  auto param = dlg->Conn->param;
  dlg->Conn->param.reset();
  dlg->btnMatchProp->userClick();
  dlg->Conn->param = param;
  EXPECT_TRUE(dlg->eventsOn());
  EXPECT_EQ(gPicking, 0);
  EXPECT_TRUE(frmConAngBCF::isLoaded());
  EXPECT_TRUE(dlg->Visible());
  com::Err().Clear();
}

// The synchronous refusal: the command ends inside the binding; nothing is shown and the next Create runs.
TEST_F(DialogTest, SynchronousRefusedPairEndsAndTheNextCreateRuns) {
  column = addMember("HEB 300", {0, 0, 0}, {0, 0, 4000});
  beam = addMember("IPE 300", {0, 3000, 0}, {0, 3000, 4000});
  host.queuePick(column);
  host.queuePick(beam);
  ASSERT_TRUE(NewConnectionMacro(ConnectionType::BCF, MacroCommand::Create)
                  ->Run(host.dorvApplication(), host.pvexApplication())
                  .succeeded());
  EXPECT_FALSE(frmConAngBCF::isLoaded());
  EXPECT_EQ(connectionCount(), 0);
  resetModuleState();
  beam = addMember("IPE 300", {5000, 0, 2000}, {150, 0, 2000});
  ASSERT_TRUE(createSync({forms::act::click("btnOK")}).succeeded());
  EXPECT_EQ(connectionCount(), 1);
}

}  // namespace
}  // namespace bcfdlg
