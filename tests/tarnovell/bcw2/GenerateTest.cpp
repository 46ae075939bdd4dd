// The generation driver: the record, its members in role order, both beam ends fitted to the column web faces, the
// stages chosen by the switches and the site option, a stale id, a failing step, and the fit helper.
#include <string>
#include <vector>

#include "BCW2Fixture.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "hostsim/MemberGeometry.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"

namespace bcw2test {
namespace {

using com::Variant;

// Records which stages ran; one stage can be made to fail.
class StageRecorder : public clZELM_ConAngBCW2 {
 public:
  std::vector<std::string> stages;
  std::string failing;
  void CreateCleats() override { run("cleats"); }
  void CreateBolts() override { run("bolts"); }
  void FitBeamEnds() override { run("ends"); }
  void WeldCleatsToBoth() override { run("weld both"); }
  void WeldCleatsToBeams() override { run("weld beams"); }
  void WeldCleatsToColumn() override { run("weld column"); }

 private:
  void run(const std::string& s) {
    stages.push_back(s);
    if (s == failing) throw com::ComError(com::E_FAIL, "stage failed");
  }
};

class Generation : public BCW2Test {
 protected:
  std::shared_ptr<StageRecorder> analysed() {
    bindBCW2Members(column, beam1, beam2);
    auto c = std::make_shared<StageRecorder>();
    c->initWithOutForm();
    EXPECT_TRUE(c->PreGenerate());
    return c;
  }
};

TEST_F(Generation, ANewRecordHoldsTheMembersInRoleOrderAndBothBeamEndsMeetTheWebFaces) {
  auto c = analysed();
  ASSERT_TRUE(c->Generate());
  EXPECT_FALSE(com::Err().pending());
  ASSERT_NE(c->IdConnection, 0);
  const auto& rec = host.model().connection(c->IdConnection);
  EXPECT_EQ(rec.name, "TarnovellBCW2");
  EXPECT_EQ(rec.typeKey, "Tarnovell#TarnovellBCW2");
  EXPECT_EQ(rec.mode, 2);
  EXPECT_EQ(rec.members, (std::vector<int32_t>{column, beam1, beam2}));
  EXPECT_NEAR(rec.origin[1], 0, 1e-9);
  EXPECT_NEAR(rec.origin[2], 3000, 1e-9);
  // Beam 1 meets the web with its end, beam 2 with its start (HEB 300 web 11 thick).
  EXPECT_NEAR(geometry(beam1).fittedEnd()[1], -5.5, 1e-9);
  EXPECT_NEAR(geometry(beam1).fittedStart()[1], -5000, 1e-9);
  EXPECT_NEAR(geometry(beam2).fittedStart()[1], 5.5, 1e-9);
  EXPECT_NEAR(geometry(beam2).fittedEnd()[1], 5000, 1e-9);
  EXPECT_EQ(forms::Screen::MousePointer(), forms::fmMousePointerDefault);

  // Generating again rebuilds the same record the same way.
  const int32_t id = c->IdConnection;
  const std::size_t records = host.model().ids().size();
  ASSERT_TRUE(c->Generate());
  EXPECT_EQ(c->IdConnection, id);
  EXPECT_EQ(host.model().ids().size(), records);
  EXPECT_EQ(host.model().connection(id).members, (std::vector<int32_t>{column, beam1, beam2}));
  EXPECT_NEAR(geometry(beam1).fittedEnd()[1], -5.5, 1e-9);
  EXPECT_NEAR(geometry(beam2).fittedStart()[1], 5.5, 1e-9);
}

TEST_F(Generation, AnIdTheHostNoLongerKnowsMakesANewRecord) {
  auto c = analysed();
  c->IdConnection = 99999;
  ASSERT_TRUE(c->Generate());
  EXPECT_NE(c->IdConnection, 99999);
  EXPECT_EQ(host.model().connection(c->IdConnection).name, "TarnovellBCW2");
}

TEST_F(Generation, TheSwitchesAndTheSiteOptionChooseTheStages) {
  struct Case {
    const char* name;
    bool anyCleat;
    int option;  // 1 bolted, 2 welded to column, 3 welded to beams, 4 welded to both
    std::vector<std::string> stages;
  };
  const std::vector<Case> cases{
      {"bolted", true, 1, {"cleats", "bolts", "ends"}},
      {"welded to the column", true, 2, {"cleats", "bolts", "ends", "weld both", "weld beams", "weld column"}},
      {"welded to both", true, 4, {"cleats", "ends", "weld both", "weld beams", "weld column"}},
      {"no cleat", false, 4, {"ends"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto c = analysed();
    for (int id = 1; id <= 4; ++id) c->P(id)->Text(Variant(id == k.option ? "True" : "False"));
    for (int id = 7; id <= 14; ++id) c->P(id)->Text(Variant(k.anyCleat && id == 7 ? "True" : "False"));
    ASSERT_TRUE(c->Generate());
    EXPECT_EQ(c->stages, k.stages);
  }
}

TEST_F(Generation, AFailingStepIsPassedOverButReportedAndTheSessionEnds) {
  auto c = analysed();
  c->failing = "cleats";
  EXPECT_FALSE(c->Generate());
  EXPECT_EQ(c->stages, (std::vector<std::string>{"cleats", "bolts", "ends"}));
  EXPECT_TRUE(com::Err().pending());
  EXPECT_EQ(host.activeRegeneration(), 0);
  EXPECT_EQ(forms::Screen::MousePointer(), forms::fmMousePointerDefault);
  com::Err().Clear();
}

TEST_F(Generation, FitToPlaneColumnPicksTheEndAndZeroesATinyOffset) {
  auto c = analysed();
  struct Case {
    int32_t member;
    double d;
    bool start;
    double expectedD;
  };
  for (const Case& k : std::vector<Case>{{beam2, 0.000009, true, 0}, {beam1, 0.00001, false, 0.00001}}) {
    host::Plane4 plane{0, 1, 0, k.d};
    c->FitToPlaneColumn(*c->geom, k.member, plane, k.start);
    EXPECT_EQ(plane[3], k.expectedD);
  }
  // Beam 2's start (selector 0) and beam 1's end (selector 1) were fitted.
  EXPECT_NEAR(geometry(beam2).fittedStart()[1], 0, 1e-9);
  EXPECT_NEAR(geometry(beam1).fittedEnd()[1], -0.00001, 1e-9);
}

}  // namespace
}  // namespace bcw2test
