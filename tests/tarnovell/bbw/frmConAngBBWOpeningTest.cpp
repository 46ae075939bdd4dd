// Opening the dialog: unit systems, defaults, refused members, the section pool and the curved-member stop.
#include "common/frmErrors.h"
#include "host/ZeLMBoltDefinition.h"
#include "common/geometry/section_codes.h"
#include "hostsim/SectionTable.h"
#include "hostsim/ZeLMConnectionSolverImpl.h"
#include "hostsim/ZeLMPartGeometryImpl.h"
#include "platform/com/vb.h"
#include "frmConAngBBWTestFixture.h"

namespace bbwdlg {
namespace {

TEST_F(DialogTest, MetricOpeningShowsTheDefaultsOfTheMembers) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_TRUE(dlg->Visible());
  EXPECT_EQ(dlg->uniPrec, 0);
  EXPECT_TRUE(dlg->btnDASt_IW->Visible());
  EXPECT_EQ(text(dlg->txtLenAng), "120");
  EXPECT_EQ(text(dlg->txtSecUpOff), "90");
  EXPECT_EQ(text(dlg->txtSecLowOff), "90");
  EXPECT_EQ(text(dlg->txtDistAxes), "0");
  // (400/2 − tf 13.5 + offset of axes) − 120/2 − 0
  const double mu = vb::Round(200 - 13.5 + dlg->Dif_axis - 60, 1);
  EXPECT_EQ(text(dlg->txtMainUpOff), vb::CStr(mu));
  EXPECT_EQ(text(dlg->txtRows), "2");
  // The L 50x5's leg is flat from 12 from the heel: the group of two's near hole (13) would reach into the root.
  EXPECT_EQ(text(dlg->txtColumnsM), "1");
  EXPECT_EQ(text(dlg->txtHoleDiam), "18");
  EXPECT_TRUE(dlg->optBolted->isSelected());
  EXPECT_FALSE(dlg->cboTypAng->Text().empty());
  EXPECT_NE(dlg->EventSwitch, nullptr);
  EXPECT_TRUE(dlg->EventSwitch->EventsEnabled());
}

TEST_F(DialogTest, ImperialOpeningUsesInchesAndHidesTheTypifiedButton) {
  imperialFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_EQ(dlg->uniPrec, 2);
  EXPECT_FALSE(dlg->btnDASt_IW->Visible());
  EXPECT_EQ(text(dlg->txtLenAng), "4");
  // (12.2 − 4) / 2 unrounded; the offsets sum with the cleat to the secondary depth.
  EXPECT_DOUBLE_EQ(dlg->Conn->ctSecUpOff->NumericValue(), (12.2 - 4) / 2);
  EXPECT_NEAR(dlg->Conn->ctSecUpOff->NumericValue() + 4 + dlg->Conn->ctSecLowOff->NumericValue(), 12.2, 1e-9);
  EXPECT_EQ(dlg->Conn->ctGap3->NumericValue(), 0.5);
}

TEST_F(DialogTest, DesignCodeCM66KeepsTheSecondaryBoltOptionOff) {
  for (const auto& [code, option] : {std::pair{"CM 66", false}, std::pair{"cm 66", true}, std::pair{"EC3", true}}) {
    SCOPED_TRACE(code);
    host.model().designCode = code;
    if (main == 0) metricFrame();
    auto dlg = createAsync();
    ASSERT_TRUE(dlg);
    EXPECT_EQ(gCM66 != 0, std::string(code) == "CM 66");
    EXPECT_EQ(dlg->Conn->BoltSB->DesignCodeOption(), option);
    EXPECT_FALSE(dlg->Conn->BoltMB->DesignCodeOption());
    dlg->btnClose->userClick();
  }
}

TEST_F(DialogTest, RefusedMembersPrintErrorOneOnceAndShowNothing) {
  // Two parallel beams are no beam-to-web pair.
  main = addMember("IPE 400", {0, 0, 0}, {6000, 0, 0});
  secondary = addMember("IPE 300", {0, 1000, 0}, {6000, 1000, 0});
  auto dlg = createAsync();
  EXPECT_FALSE(dlg) << "the asynchronous command unloads the refused dialog";
  EXPECT_EQ(occurrences(prompts(), "Selected profiles does not meet criteria of this type of connection."), 1);
  EXPECT_EQ(connectionCount(), 0);

  // Synchronous: the dialog stays loaded and is never shown.
  EXPECT_TRUE(createSync({}).succeeded());
  ASSERT_TRUE(frmConAngBBW::isLoaded());
  EXPECT_FALSE(frmConAngBBW::loadedInstance()->Visible());
  EXPECT_TRUE(ui.logOf("Show").empty());
}

hostsim::SectionTable poolOf(const std::vector<std::pair<std::string, int16_t>>& entries) {
  hostsim::SectionTable table;
  for (const auto& s : hostsim::SectionTable::standard().sections())
    if (s.typeCode >= 10 && !common::IsBentPlateCode(s.typeCode)) table.add(s);  // the members' sections
  for (const auto& [name, code] : entries) {
    hostsim::SectionRecord r = *hostsim::SectionTable::standard().find(common::IsBentPlateCode(code) ? "BFL 8x90"
                                                                                               : "L 90x9");
    r.name = name;
    r.typeCode = code;
    table.add(r);
  }
  return table;
}

TEST_F(DialogTest, SectionListOffersAnglesOnlyForSquareStraightMembers) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  const auto pool = poolOf({{"A", 1}, {"B", 43}, {"C", 41}, {"D", 30}, {"E", 4}});
  host.sections = &pool;
  dlg->Conn->DisableOldVersion = 0;
  EXPECT_EQ(dlg->SecUpdate(), 0);
  EXPECT_EQ(dlg->cboTypAng->items(), (std::vector<std::string>{"A", "B", "E"}));
  EXPECT_EQ(dlg->cboTypAng->Text(), "A") << "the chosen section is gone: the first entry is chosen";
  dlg->cboTypAng->userChoose("E");
  EXPECT_EQ(dlg->SecUpdate(), 0);
  EXPECT_EQ(dlg->cboTypAng->Text(), "E") << "a section still listed stays chosen";
  dlg->Conn->DisableOldVersion = -1;
  EXPECT_EQ(dlg->SecUpdate(), 0);
  EXPECT_EQ(dlg->cboTypAng->items(), (std::vector<std::string>{"B"}));
  host.sections = nullptr;
}

TEST_F(DialogTest, EmptySectionPoolStopsTheOpeningWithErrorTwelve) {
  metricFrame();
  const auto pool = poolOf({});
  host.sections = &pool;
  auto dlg = createAsync();
  EXPECT_FALSE(dlg);
  EXPECT_EQ(occurrences(prompts(), "Incorrect data - no Angle profile in pool."), 1);
  host.sections = nullptr;
}

TEST_F(DialogTest, StraightMembersLeaveTheSolverAndTheKeyTimerAlone) {
  metricFrame();
  auto dlg = createAsync();
  ASSERT_TRUE(dlg);
  EXPECT_FALSE(dlg->KeyTimer->counting());
  dlg->txtLenAng->userReplace("130");
  EXPECT_FALSE(dlg->KeyTimer->counting());
}

}  // namespace
}  // namespace bbwdlg

namespace bbwdlg {
namespace {

// A solver that solves the pair for the members' check and finds nothing when the dialog solves it again.
class LosingSolver : public hostsim::ZeLMConnectionSolverImpl {
 public:
  using ZeLMConnectionSolverImpl::ZeLMConnectionSolverImpl;
  int solves = 0;
  bool Solve(int32_t mainId, int32_t secId, int16_t mode, int16_t flag) override {
    if (++solves == 1) return ZeLMConnectionSolverImpl::Solve(mainId, secId, mode, flag);
    Clear();
    return false;
  }
};

class CurvedOpeningTest : public DialogTest {
 public:
  std::shared_ptr<LosingSolver> solver;
  void SetUp() override {
    DialogTest::SetUp();
    main = addCurvedMember("IPE 400", {0, 0, 0}, {6000, 0, 0}, 0.05);
    secondary = addMember("IPE 300", {3000, 10, -50}, {3000, 4000, -50});
    solver = std::make_shared<LosingSolver>(host);
    ConnectionTypeRow row = *ConnectionTypeTable::find(ConnectionType::BBW);
    const auto open = row.initForm;
    row.initForm = [this, open] {
      frmConAngBBW::instance()->Conn->ConObj = solver;
      return open();
    };
    ConnectionTypeTable::set(ConnectionType::BBW, row);
  }
};

TEST_F(CurvedOpeningTest, NoSolutionReportsErrorOneAndEndsTheAsynchronousCommand) {
  auto dlg = createAsync();
  ASSERT_EQ(solver->solves, 2) << "the check and the opening both solved the curved pair";
  EXPECT_FALSE(dlg) << "a dialog nobody can see is not left loaded";
  EXPECT_EQ(occurrences(prompts(), "Selected profiles does not meet criteria of this type of connection."), 1);
  EXPECT_EQ(host.endCommandCount, 1) << "the command ended";
  EXPECT_EQ(gMacroEnv, nullptr);
}

}  // namespace
}  // namespace bbwdlg

namespace bbwdlg {
namespace {

// Secondary depth 300, main depth 400 with flanges of 10, axes level: the offsets of the opening by cleat kind.
TEST_F(DialogTest, DerivedOffsetsFollowTheCleatKind) {
  struct Case {
    hostsim::SectionRecord cleat;
    const char *secUp, *secLow, *axes, *mainUp, *mainLow;
  };
  const Case cases[] = {
      {hostsim::makeSection("L 90x9", 1, 90, 90, 9, 9, 11, false), "90", "90", "0", "130", "130"},
      // A bent plate spans its width 150; the upper offset still comes from 120.
      {hostsim::makeSection("BFL 10x150", 43, 10, 150, 10, 10, 0, false), "90", "60", "-15", "130", "100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cleat.name);
    hostsim::SectionTable pool;
    pool.add(*hostsim::SectionTable::standard().find("IPE 300"));
    pool.add(hostsim::makeSection("I 400/10", 10, 400, 180, 8.6, 10, 21, false));
    pool.add(c.cleat);
    host.sections = &pool;
    main = addMember("I 400/10", {0, 0, 0}, {6000, 0, 0});
    secondary = addMember("IPE 300", {3000, 10, 0}, {3000, 4000, 0});
    auto dlg = createAsync();
    ASSERT_TRUE(dlg);
    ASSERT_EQ(dlg->Dif_axis, 0);
    EXPECT_EQ(text(dlg->txtLenAng), "120");
    EXPECT_EQ(text(dlg->txtSecUpOff), c.secUp);
    EXPECT_EQ(text(dlg->txtSecLowOff), c.secLow);
    EXPECT_EQ(text(dlg->txtDistAxes), c.axes);
    EXPECT_EQ(text(dlg->txtMainUpOff), c.mainUp);
    EXPECT_EQ(text(dlg->txtMainLowOff), c.mainLow);
    dlg->btnClose->userClick();
    host.sections = nullptr;
  }
}

}  // namespace
}  // namespace bbwdlg
namespace bbwdlg {
namespace {

// The default cleat is the drawing's first angle: the metric L 50x5 in a metric drawing, the L3X3X1/4 in an inch
// one. The default bolt columns fill each leg, so every bolt of the applied connection passes through its plates; on
// either leg two columns stand while the near hole clears the angle's root and, on the secondary's, the secondary's
// end, else one column in the leg's middle: the L 50x5 is flat from 12 (a hole 18 needs 21), the L3X3X1/4 from 0.5
// (a hole 0.5625 needs 0.78), and the quarter of the leg is 12 and 0.75.
struct LegColumns {
  std::string edge, spacing;
};
void checkDefaultCleat(DialogTest& t, const std::string& section, double leg, const LegColumns& secondary,
                       const LegColumns& main) {
  auto dlg = t.createAsync();
  ASSERT_TRUE(dlg);
  ASSERT_EQ(dlg->cboTypAng->Text(), section);
  EXPECT_NEAR(dlg->WidAng, leg, 1e-9);
  EXPECT_NEAR(dlg->WidAng2, leg, 1e-9);
  for (const auto& [l, s, r, columns] :
       {std::tuple{dlg->txtColEdgeL, dlg->txtDistColM, dlg->txtColEdgeR, secondary},
        std::tuple{dlg->txtColEdgeLM, dlg->txtDistColMM, dlg->txtColEdgeRM, main}}) {
    EXPECT_EQ(DialogTest::text(l), columns.edge);
    EXPECT_EQ(DialogTest::text(s), columns.spacing);
    EXPECT_NEAR(vb::Val(DialogTest::text(l)) + vb::Val(DialogTest::text(s)) + vb::Val(DialogTest::text(r)), leg, 0.01);
  }
  dlg->BtnApply->userClick();
  t.deliver();
  ASSERT_EQ(t.connectionCount(), 1);
  int bolts = 0;
  for (int32_t id : t.host.model().ids(hostsim::ObjectType::BoltGroup)) {
    const hostsim::BoltGroupRecord& g = *t.host.model().get(id).bolts;
    for (int32_t part : g.parts) {
      hostsim::ZeLMPartGeometryImpl body(t.host);
      body.BindId(part, 0);
      const host::Point3 a = body.MinPoint(), b = body.MaxPoint();
      // The members lie along world axes: across the bolt axis each bolt lies inside the part's box.
      for (const host::Point3& p : g.positions)
        for (int k = 0; k < 3; ++k)
          if (std::abs(g.axis[k]) < 1e-9) {
            EXPECT_GE(p[k], std::min(a[k], b[k]) - 1e-9) << "group " << id << " part " << part << " axis " << k;
            EXPECT_LE(p[k], std::max(a[k], b[k]) + 1e-9) << "group " << id << " part " << part << " axis " << k;
          }
    }
    bolts += static_cast<int>(g.positions.size());
  }
  EXPECT_GT(bolts, 0);
}

TEST_F(DialogTest, DefaultMetricCleatInAMetricDrawing) {
  metricFrame();
  checkDefaultCleat(*this, "L 50x5", 50, {"25", ""}, {"25", ""});
}

TEST_F(DialogTest, DefaultCleatInAnInchDrawingIsAnInchAngle) {
  imperialFrame();
  checkDefaultCleat(*this, "L3X3X1/4", 3, {"1.5", ""}, {"1.5", ""});
}

}  // namespace
}  // namespace bbwdlg
