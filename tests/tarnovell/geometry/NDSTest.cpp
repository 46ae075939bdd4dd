// The dependent-value recalculation over small connections of each kind, against the host stand-in's services.
#include <gtest/gtest.h>

#include "tests/support/ErrorNumber.h"

#include "host/PvexApplication.h"
#include "host/PvexDocument.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "hostsim/Host.h"
#include "hostsim/SectionTable.h"
#include "hostsim/ZeLMDefaultsServiceImpl.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "platform/com/vb.h"
#include "tarnovell/geometry/clZELM_NDS.h"
#include "tests/support/ModelFixtures.h"

using namespace tarnovell;

namespace {

// Records every bolt-group refit the recalculator asks for, then lets the host do it.
class RecordingDefaults : public hostsim::ZeLMDefaultsServiceImpl {
 public:
  using hostsim::ZeLMDefaultsServiceImpl::ZeLMDefaultsServiceImpl;
  struct Call {
    host::ZeLMParamValue* middle;
    host::ZeLMParamValue* edge1;
    host::ZeLMParamValue* edge2;
    double newLength;
    double oldLength;
  };
  std::vector<Call> calls;
  void RefitBoltColumns(const ParamPtr& middle, const ParamPtr& edge1, const ParamPtr& edge2, double newLength,
                        double& oldLength, int16_t& precision, const ParamPtr& count, int16_t flag) override {
    calls.push_back({middle.get(), edge1.get(), edge2.get(), newLength, oldLength});
    hostsim::ZeLMDefaultsServiceImpl::RefitBoltColumns(middle, edge1, edge2, newLength, oldLength, precision, count,
                                                       flag);
  }
};

class NoScaleFactor : public hostsim::ZeLMStructureServiceImpl {
 public:
  using hostsim::ZeLMStructureServiceImpl::ZeLMStructureServiceImpl;
  double MemberScaleFactor(int32_t) override { throw com::ComError::fail(); }
};

template <class Interface, class Members>
class FakeConnection : public Interface {
 public:
  NDSServices services;
  Members members;
  NDSServices NDSServiceObjects() override { return services; }
  Members NDSMembers() override { return members; }
};
using FakeBCF = FakeConnection<NDSConnectionBCF, NDSMembersBCF>;
using FakeBCW = FakeConnection<NDSConnectionBCW, NDSMembersBCW>;
using FakeBBW = FakeConnection<NDSConnectionBBW, NDSMembersBBW>;
using FakeBBW2 = FakeConnection<NDSConnectionBBW2, NDSMembersBBW2>;

using testsupport::errorNumber;

// A beam whose flange thickness and root radius add up to 25 (13 + 12), and an IPE 300 main beam (tf 10.7).
class NDS : public ::testing::Test {
 protected:
  hostsim::SectionTable sections = hostsim::SectionTable::standard();
  hostsim::Host host;
  std::shared_ptr<host::ZeLMServiceFactory> env;
  std::shared_ptr<RecordingDefaults> defaults;
  NDSServices services;
  int32_t beam = 0, mainBeam = 0;

  void SetUp() override {
    sections.add(hostsim::makeSection("TEST 200", 10, 200, 100, 6, 13, 12, false));
    host.sections = &sections;
    env = host.newServiceFactory();
    defaults = std::make_shared<RecordingDefaults>(host);
    services = {env->NewStructureService(), env->NewConnectionUtils(), defaults};
    beam = member("TEST 200", 0);
    mainBeam = member("IPE 300", 1000);
  }

  int32_t member(const char* section, double y) { return testsupport::addMember(host, section, {0, y, 0}, {3000, y, 0}); }

  ParamPtr param(const com::Variant& v) {
    ParamPtr p = env->NewParamValue();
    p->SetNumericValue(v, -1);
    return p;
  }
  ParamPtr spacing(const char* list) {
    ParamPtr p = env->NewParamValue();
    p->ValueType(8);
    p->Text(com::Variant(list));
    return p;
  }

  // Every kind's fixture starts alike: the lower offset and the axis offset at 0, and each bolt group two rows 60
  // apart with 30 to either edge. Only the names differ from kind to kind.
  void side(int32_t& id, double& height, ParamPtr& up, ParamPtr& lo, ParamPtr& len, ParamPtr& ax, double H,
            double upValue, double lenValue) {
    id = beam;
    height = H;
    up = param(upValue);
    lo = param(0.0);
    len = param(lenValue);
    ax = param(0.0);
  }
  void boltGroup(ParamPtr& rows, ParamPtr& edge1, ParamPtr& edge2, ParamPtr& count) {
    rows = spacing("60");
    edge1 = param(30.0);
    edge2 = param(30.0);
    count = param(2.0);
  }
  // The main member of the beam-to-beam kinds: the IPE 300 with its cleat offsets at 0.
  void mainMember(int32_t& id, double& height, ParamPtr& up, ParamPtr& lo, double& offset, double offsetValue) {
    id = mainBeam;
    height = 300;
    up = param(0.0);
    lo = param(0.0);
    offset = offsetValue;
  }
  template <class Fake>
  Fake connection() {
    Fake c;
    c.services = services;
    return c;
  }

  clZELM_NDS nds() { return clZELM_NDS(*host.pvexApplication()->ActiveDocument()); }

  FakeBBW bbw(double H, double len, double up) {
    FakeBBW c = connection<FakeBBW>();
    auto& m = c.members;
    side(m.IdSlave, m.dHS, m.ctSecUpOff, m.ctSecLowOff, m.ctLenAng, m.ctDistAxes, H, up, len);
    boltGroup(m.ctDistRowsM, m.ctDistRowEdgeTM, m.ctDistRowEdgeBM, m.ctNumRowsM);
    boltGroup(m.ctDistRows, m.ctDistRowEdgeT, m.ctDistRowEdgeB, m.ctNumRows);
    mainMember(m.IDmaster, m.dHM, m.ctMainUpOff, m.ctMainLowOff, m.dOf, 20);
    return c;
  }
};

}  // namespace

TEST_F(NDS, BeamToBeamKindsFitTheCleatBetweenTheMinimumEdgeDistances) {
  struct Case {
    const char* what;
    double H, len, up;
    double upAfter, loAfter, lenAfter;
    std::size_t refits;  // two per run of the tail
  };
  const Case cases[] = {
      {"lower edge fitted", 200, 120, 60, 60, 25, 115, 2},
      // A cleat that still fits keeps its length and upper offset: a member made lower and brought back gets the
      // cleat it had.
      {"nothing below the minimum: the cleat kept", 300, 120, 60, 60, 120, 120, 2},
      {"lower edge below but no room", 80, 40, 30, 25, 25, 30, 2},
      {"both edges fitted, lower first", 200, 170, 10, 25, 25, 150, 4},
      {"lower fitted, upper without room", 70, 50, 10, 25, 25, 20, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeBBW conn = bbw(c.H, c.len, c.up);
    defaults->calls.clear();
    clZELM_NDS n = nds();
    n.NDSRecalcCtrl(conn, true, 3);
    const auto& m = conn.members;
    EXPECT_DOUBLE_EQ(m.ctSecUpOff->NumericValue(), c.upAfter);
    EXPECT_DOUBLE_EQ(m.ctSecLowOff->NumericValue(), c.loAfter);
    EXPECT_DOUBLE_EQ(m.ctLenAng->NumericValue(), c.lenAfter);
    EXPECT_DOUBLE_EQ(m.ctDistAxes->NumericValue(), vb::Round((c.H - c.lenAfter) / 2 - c.upAfter, 1));
    EXPECT_EQ(defaults->calls.size(), c.refits);
    EXPECT_EQ(n.State(), 0) << "only kind 4 steps the state";
  }
}

// Where its axis offset puts it, whatever the offsets stored beside it say: the cleat clear of both flanges by at
// least their thickness and root radius (25 on the test beam), the two-sided kind's axis offset counted from the
// main member's middle, dOf off the secondary's axis. Nothing is set.
TEST_F(NDS, ACleatStandsClearByWhereItsAxisOffsetPutsIt) {
  struct Case {
    const char* what;
    int16_t kind;
    double H, len, ax, dOf;
    bool clear;
  };
  const Case cases[] = {
      {"centred, 40 either side", 3, 200, 120, 0, 0, true},
      {"15 up: 25 below the top, the minimum itself", 3, 200, 120, 15, 0, true},
      {"16 up: 24 below the top", 3, 200, 120, 16, 0, false},
      {"16 down: 24 above the bottom", 3, 200, 120, -16, 0, false},
      {"two-sided, 15 up from a secondary 10 below the main member's middle", 4, 200, 120, 5, -10, true},
      {"two-sided, 16 up from it", 4, 200, 120, 6, -10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeBBW2 conn = connection<FakeBBW2>();
    auto& m = conn.members;
    side(m.IDS, m.dHS, m.ctSecUp, m.ctSecLo, m.ctLen, m.ctAxisOf, c.H, 60, c.len);
    m.ctAxisOf->SetNumericValue(com::Variant(c.ax), -1);
    boltGroup(m.ctMM, m.ctML, m.ctMR, m.ctMN);
    boltGroup(m.ctSM, m.ctSL, m.ctSR, m.ctSN);
    mainMember(m.MasterID, m.dHM, m.ctMainUp, m.ctMainLo, m.dOf, c.dOf);
    FakeBBW bbwConn = bbw(c.H, c.len, 60);
    bbwConn.members.ctDistAxes->SetNumericValue(com::Variant(c.ax), -1);
    const bool clear = c.kind == 4 ? nds().CleatStandsClear(conn, 4) : nds().CleatStandsClear(bbwConn, 3);
    EXPECT_EQ(clear, c.clear);
    EXPECT_DOUBLE_EQ(m.ctSecUp->NumericValue(), 60);
    EXPECT_DOUBLE_EQ(bbwConn.members.ctSecLowOff->NumericValue(), 0);
  }
}

TEST_F(NDS, WorkedBeamToBeamCaseSetsMainOffsetsAndRefitsBothBoltGroups) {
  FakeBBW conn = bbw(200, 120, 60);
  nds().NDSRecalcCtrl(conn, true, 3);
  const auto& m = conn.members;
  EXPECT_DOUBLE_EQ(m.ctDistAxes->NumericValue(), -17.5);
  // 150 − 10.7 + 20 − 57.5 + 17.5 and 150 − 10.7 − 20 − 57.5 − 17.5.
  EXPECT_DOUBLE_EQ(m.ctMainUpOff->NumericValue(), 119.3);
  EXPECT_DOUBLE_EQ(m.ctMainLowOff->NumericValue(), 44.3);
  ASSERT_EQ(defaults->calls.size(), 2u);
  const auto& sec = defaults->calls[0];
  EXPECT_EQ(sec.middle, m.ctDistRows.get());
  EXPECT_EQ(sec.edge1, m.ctDistRowEdgeT.get());
  EXPECT_EQ(sec.edge2, m.ctDistRowEdgeB.get());
  EXPECT_DOUBLE_EQ(sec.newLength, 115);
  EXPECT_DOUBLE_EQ(sec.oldLength, 120);
  // The secondary group laid again over 115: centred, its edges would narrow to 28, below both its own 30 and a
  // quarter of the length, so the host lays the default two over it: 29 / 57 / 29.
  EXPECT_DOUBLE_EQ(m.ctDistRowEdgeT->NumericValue(), 29);
  EXPECT_EQ(m.ctDistRows->Text().toString(), "57");
  EXPECT_DOUBLE_EQ(m.ctDistRowEdgeB->NumericValue(), 29);
  const auto& main = defaults->calls[1];
  EXPECT_EQ(main.middle, m.ctDistRowsM.get());
  EXPECT_EQ(main.edge1, m.ctDistRowEdgeTM.get());
  EXPECT_DOUBLE_EQ(main.newLength, 115);

  // Without the main-offset check they stay as they were.
  FakeBBW other = bbw(200, 120, 60);
  nds().NDSRecalcCtrl(other, false, 3);
  EXPECT_DOUBLE_EQ(other.members.ctMainUpOff->NumericValue(), 0);
}

TEST_F(NDS, ColumnKindsReadNoMainMemberAndKindOneHandsTheBottomEdgeFirst) {
  FakeBCF bcf = connection<FakeBCF>();
  auto& f = bcf.members;
  side(f.IdSlave, f.dH2, f.ctUpOff, f.ctLowOff, f.ctLenFlAng, f.ctDistAxes, 200, 60, 120);
  boltGroup(f.ctDistRowsWAng, f.ctDistRowBWAng, f.ctDistRowTWAng, f.ctNumRowsWAng);
  boltGroup(f.ctDistRowsW, f.ctDistRowEdgeTW, f.ctDistRowEdgeBW, f.ctNumRowsW);
  nds().NDSRecalcCtrl(bcf, true, 1);
  EXPECT_DOUBLE_EQ(f.ctLowOff->NumericValue(), 25);
  EXPECT_DOUBLE_EQ(f.ctLenFlAng->NumericValue(), 115);
  ASSERT_EQ(defaults->calls.size(), 2u);
  EXPECT_EQ(defaults->calls[0].edge1, f.ctDistRowEdgeTW.get());
  EXPECT_EQ(defaults->calls[1].edge1, f.ctDistRowBWAng.get());
  EXPECT_EQ(defaults->calls[1].edge2, f.ctDistRowTWAng.get());

  // Kind 2 reads its own names; the main offsets are never touched for column kinds.
  FakeBCW bcw = connection<FakeBCW>();
  auto& w = bcw.members;
  side(w.IdSlave, w.dH2, w.ctUpOff, w.ctLowOff, w.ctLenAng, w.ctDistAxes, 300, 60, 120);
  boltGroup(w.ctDistRows, w.ctDistRowEdgeT, w.ctDistRowEdgeB, w.ctNumRows);
  boltGroup(w.ctDistRowsB, w.ctDistRowEdgeTB, w.ctDistRowEdgeBB, w.ctNumRowsB);
  nds().NDSRecalcCtrl(bcw, true, 2);
  EXPECT_DOUBLE_EQ(w.ctUpOff->NumericValue(), 60);
  EXPECT_DOUBLE_EQ(w.ctLowOff->NumericValue(), 120);
  EXPECT_DOUBLE_EQ(w.ctLenAng->NumericValue(), 120);

  ParamPtr up = param(7.0), lo = param(8.0);
  int32_t id = mainBeam;
  double dHM = 300, len = 100, ax = 0, dOf = 0;
  for (int16_t kind : {int16_t{1}, int16_t{2}}) nds().NDSVerifMasterOffsets(bcw, id, up, lo, dHM, len, ax, dOf, kind);
  EXPECT_DOUBLE_EQ(up->NumericValue(), 7);
  EXPECT_DOUBLE_EQ(lo->NumericValue(), 8);
}

TEST_F(NDS, TwoSidedKindKeepsTheFirstSidesLengthsForTheSecondSidesMainGroup) {
  FakeBBW2 conn = connection<FakeBBW2>();
  auto& m = conn.members;
  side(m.IDS, m.dHS, m.ctSecUp, m.ctSecLo, m.ctLen, m.ctAxisOf, 200, 60, 120);
  boltGroup(m.ctMM, m.ctML, m.ctMR, m.ctMN);
  boltGroup(m.ctSM, m.ctSL, m.ctSR, m.ctSN);
  mainMember(m.MasterID, m.dHM, m.ctMainUp, m.ctMainLo, m.dOf, 10);

  clZELM_NDS n = nds();
  n.NDSRecalcCtrl(conn, true, 4);
  EXPECT_EQ(n.State(), 1);
  EXPECT_DOUBLE_EQ(n.KeptLength(), 115);
  // Axis offset of the two-sided kind: −((200 − 115)/2 − 25 − 10) = −7.5; main offsets (300 − 21.4 − 115)/2 ∓ ax.
  EXPECT_DOUBLE_EQ(m.ctAxisOf->NumericValue(), -7.5);
  EXPECT_DOUBLE_EQ(m.ctMainUp->NumericValue(), 89.3);
  EXPECT_DOUBLE_EQ(m.ctMainLo->NumericValue(), 74.3);

  // The second side (another height, where its cleat still fits) refits its main-side group with the first side's
  // kept lengths.
  m.dHS = 300;
  m.ctLen->SetNumericValue(com::Variant(120.0), -1);
  defaults->calls.clear();
  n.NDSRecalcCtrl(conn, true, 4);
  EXPECT_EQ(n.State(), 0);
  ASSERT_EQ(defaults->calls.size(), 2u);
  EXPECT_DOUBLE_EQ(defaults->calls[0].newLength, 120);
  EXPECT_DOUBLE_EQ(defaults->calls[1].newLength, 115);
}

TEST_F(NDS, FailuresStopTheRecalculationButLeaveWhatWasSet) {
  FakeBBW conn = bbw(200, 120, 60);
  conn.members.ctLenAng = nullptr;
  EXPECT_EQ(errorNumber([&] { nds().NDSRecalcCtrl(conn, true, 3); }), com::rt::ObjectNotSet);

  // A connection asked for a kind it does not serve reads nothing and fails on first use.
  FakeBBW other = bbw(200, 120, 60);
  EXPECT_EQ(errorNumber([&] { nds().NDSRecalcCtrl(other, true, 1); }), com::rt::ObjectNotSet);
  EXPECT_DOUBLE_EQ(other.members.ctSecUpOff->NumericValue(), 60);

  // Profile data of an id the host does not know: every output stays as it was, and nothing stays pending.
  double tf = 1, ra = 1, web = 1;
  com::Err().Clear();
  nds().NDSGetProfData(conn, 9999, tf, ra, web);
  EXPECT_EQ(tf + ra + web, 3);
  EXPECT_FALSE(com::Err().pending());
  nds().NDSGetProfData(conn, beam, tf, ra, web);
  EXPECT_DOUBLE_EQ(tf, 13);
  EXPECT_DOUBLE_EQ(ra, 12);
  EXPECT_DOUBLE_EQ(web, 6);
  // A scale factor that cannot be read counts as 0, so all three become 0.
  conn.services.struct_ = std::make_shared<NoScaleFactor>(host);
  nds().NDSGetProfData(conn, beam, tf, ra, web);
  EXPECT_EQ(tf + ra + web, 0);
}

TEST_F(NDS, DisplayPrecisionsFollowTheDrawingUnits) {
  EXPECT_EQ(nds().Precision1(), 0);
  EXPECT_EQ(nds().Precision2(), 1);
  host.setMeasurement(0);
  EXPECT_EQ(nds().Precision1(), 2);
  EXPECT_EQ(nds().Precision2(), 2);
}
