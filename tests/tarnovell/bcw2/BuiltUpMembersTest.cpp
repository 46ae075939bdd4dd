// Members built from plates: the plate each beam meets on a built-up column, the column's web face planes, the
// refusals of a beam that meets no web plate or a web divided within its depth, built-up beams' plates and reach,
// and the plate queries behind them.
#include <cmath>
#include <optional>
#include <vector>

#include "BCW2Fixture.h"
#include "host/ZeLMCoordSystem.h"
#include "host/ZeLMPartGeometry.h"
#include "hostsim/BuiltUpMembers.h"
#include "hostsim/MemberGeometry.h"
#include "tests/support/ModelFixtures.h"

namespace bcw2test {
namespace {

using com::Variant;
using host::Point3;

std::vector<double> planeValues(const Variant& v) { return v.array().toDoubles(); }

class BuiltUp : public BCW2Test {
 protected:
  // Beams that reach the web faces: a column of plates is met only where a plate is.
  void SetUp() override {
    BCW2Test::SetUp();
    beam1 = addMember("IPE 300", {0, -5000, 3000}, {0, -5.5, 3000});
    beam2 = addMember("IPE 300", {0, 5.5, 3000}, {0, 5000, 3000});
  }
  // The plates the connection stores for two beams of plates: the top flange cleat's plate (the upper flange,
  // plate 1) leads, then the web, then the lower flange.
  void expectFlangePlates(clZELM_ConAngBCW2& c, int32_t welded1, int32_t welded2) {
    const std::vector<int32_t> p1 = plates(welded1), p2 = plates(welded2);
    EXPECT_EQ(c.GetData(15).toDouble(), p1[1]);
    EXPECT_EQ(c.GetData(16).toDouble(), p1[2]);
    EXPECT_EQ(c.GetData(17).toDouble(), p1[0]);
    EXPECT_EQ(c.GetData(18).toDouble(), p2[1]);
    EXPECT_EQ(c.GetData(20).toDouble(), p2[0]);
  }
  // A welded column in the fixture column's place: 300 deep, flanges 300 wide, web 11, flanges 19.
  int32_t weldedColumn(std::optional<double> webSplit = std::nullopt) {
    return hostsim::createBuiltUpMember(host.model(), testsupport::weldedColumnRecord(webSplit));
  }
  // A welded beam of the IPE 300's outline.
  int32_t weldedBeam(Point3 a, Point3 b) {
    hostsim::BuiltUpRecord r;
    r.beam = true;
    r.start = a;
    r.end = b;
    r.h = 300;
    r.b = 150;
    r.tw = 7.1;
    r.tf = 10.7;
    return hostsim::createBuiltUpMember(host.model(), r);
  }
  std::vector<int32_t> plates(int32_t member) { return host.model().connection(member).generated; }
};

TEST_F(BuiltUp, AColumnOfPlatesIsServedOnTheWebPlateEachBeamMeets) {
  const int32_t welded = weldedColumn();
  const int32_t web = plates(welded)[1];
  for (int32_t bound : {welded, web}) {
    SCOPED_TRACE(bound == welded ? "the record picked" : "its web plate picked");
    column = bound;
    auto c = connection();
    ASSERT_TRUE(c->PreGenerate());
    EXPECT_EQ(refusals(), 0);
    EXPECT_EQ(c->GetData(14).toDouble(), web);
    // The web faces: the axis plane moved half the web plate's thickness to each side, beam 1's (−y) first.
    // (The column's face item 1 looks to +y, so its web face there is the second beam's.)
    EXPECT_NEAR(c->ColumnWebFace1[1], 1, 1e-12);
    EXPECT_NEAR(c->ColumnWebFace1[3], -5.5, 1e-9);
    EXPECT_NEAR(c->ColumnWebFace2[1], -1, 1e-12);
    EXPECT_NEAR(c->ColumnWebFace2[3], -5.5, 1e-9);
    const auto face1 = planeValues(c->GetData(29)), face2 = planeValues(c->GetData(30));
    EXPECT_NEAR(face1[1], -1, 1e-12);
    EXPECT_NEAR(face1[3], -5.5, 1e-9);
    EXPECT_NEAR(face2[1], 1, 1e-12);
    EXPECT_NEAR(face2[3], -5.5, 1e-9);
    EXPECT_DOUBLE_EQ(c->HieghtFirstBeam, 300);
  }
}

TEST_F(BuiltUp, ABeamThatMeetsNoWebPlateOrAWebDividedWithinItsDepthIsRefusedOnce) {
  struct Case {
    const char* what;
    std::optional<double> webSplit;
    Point3 start, end;  // beam 1
    bool accepted;
  };
  const Case cases[] = {
      // Its end stops short of the web plate between the flanges: it meets the web plate it stands against, as a
      // rolled column's web (the fit closes the gap).
      {"short of the web, between the flanges", std::nullopt, {0, -5000, 3000}, {0, -20, 3000}, true},
      {"clear of the column", std::nullopt, {0, -5000, 3000}, {0, -400, 3000}, false},
      {"arriving at a flange", std::nullopt, {140, -5000, 3000}, {140, -5.5, 3000}, false},
      {"the web divided at the beam's axis", 3000.0, {0, -5000, 3000}, {0, -5.5, 3000}, false},
      {"the web divided at its upper flange face", 3150.0, {0, -5000, 3000}, {0, -5.5, 3000}, false},
      {"the web divided below the beam", 2000.0, {0, -5000, 3000}, {0, -5.5, 3000}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    host.clearTranscript();
    column = weldedColumn(k.webSplit);
    beam1 = addMember("IPE 300", k.start, k.end);
    auto c = connection();
    EXPECT_EQ(c->PreGenerate(), k.accepted);
    EXPECT_EQ(refusals(), k.accepted ? 0 : 1);
  }
}

TEST_F(BuiltUp, BeamsOfPlatesStoreTheirFlangeAndWebPlatesAndReachOverTheirFlanges) {
  const int32_t welded1 = weldedBeam({0, -5000, 3000}, {0, -5.5, 3000});
  const int32_t welded2 = weldedBeam({0, 5.5, 3000}, {0, 5000, 3000});
  // Picked as a user picks them, by a plate: beam 1 by its web, beam 2 by its upper flange.
  beam1 = plates(welded1)[2];
  beam2 = plates(welded2)[1];
  auto c = connection();
  ASSERT_TRUE(c->PreGenerate());
  expectFlangePlates(*c, welded1, welded2);
  EXPECT_EQ(c->bSymmetry, -1);

  // A beam of plates whose end lies farther from the web than its own length is refused.
  beam1 = weldedBeam({0, -5000, 3000}, {0, -3000, 3000});
  c = connection();
  EXPECT_FALSE(c->PreGenerate());
}

// The top and bottom flange cleats' bolts and welds take the flange plate each cleat lies on (the top cleat bears on
// the upper flange's face): items 15/18 the upper flange plates, 17/20 the lower ones, wherever the beams stand on
// the column (4 m high).
TEST_F(BuiltUp, EachFlangeCleatTakesTheFlangePlateItLiesOn) {
  for (double level : {1000.0, 3000.0}) {
    SCOPED_TRACE(level);
    const int32_t welded1 = weldedBeam({0, -5000, level}, {0, -5.5, level});
    const int32_t welded2 = weldedBeam({0, 5.5, level}, {0, 5000, level});
    beam1 = plates(welded1)[2];
    beam2 = plates(welded2)[2];
    auto c = connection();
    ASSERT_TRUE(c->PreGenerate());
    expectFlangePlates(*c, welded1, welded2);
  }
}

// A beam of plates may have rolled flange cleats only where its lower flange plate's normal, in the plane of the
// column axis and the web normal, runs along the beam: never for a level beam, so a level one keeps rolled side
// cleats alone, and one skewed in plan (no rolled side cleats either) is refused. Rolled beams keep both.
TEST_F(BuiltUp, BeamsOfPlatesAreOfferedRolledFlangeCleatsByTheirLowerFlangePlate) {
  const double skew = 0.2;
  struct Case {
    const char* what;
    bool welded, skewed, accepted;
    int16_t side1, top1;
  };
  const Case cases[] = {
      {"rolled, square", false, false, true, -1, -1},
      {"of plates, square", true, false, true, -1, 0},
      {"rolled, skewed in plan", false, true, true, 0, -1},
      {"of plates, skewed in plan", true, true, false, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    host.clearTranscript();
    gBCW2AngleAllowed = {};
    // The axis aims at the column's axis, so the beam meets the web on its centre line.
    const double a = k.skewed ? skew : 0;
    const Point3 end{5.5 * std::tan(a), -5.5, 3000};
    const Point3 start{end[0] + 5000 * std::sin(a), end[1] - 5000 * std::cos(a), 3000};
    beam1 = k.welded ? plates(weldedBeam(start, end))[2] : addMember("IPE 300", start, end);
    auto c = connection();
    EXPECT_EQ(c->PreGenerate(), k.accepted);
    EXPECT_EQ(refusals(), k.accepted ? 0 : 1);
    if (k.accepted) {
      EXPECT_EQ(gBCW2AngleAllowed[0], k.side1);
      EXPECT_EQ(gBCW2AngleAllowed[1], k.top1);
      // Beam 2, rolled and square, keeps both.
      EXPECT_EQ(gBCW2AngleAllowed[2], -1);
      EXPECT_EQ(gBCW2AngleAllowed[3], -1);
    }
  }
}

TEST_F(BuiltUp, GenerationAssignsTheRecordsAndFitsBothBeamsAtTheWeb) {
  const int32_t welded = weldedColumn();
  column = plates(welded)[2];
  const int32_t weldedBeam2 = weldedBeam({0, 5.5, 3000}, {0, 5000, 3000});
  beam2 = plates(weldedBeam2)[2];
  bindBCW2Members(column, beam1, beam2);
  auto c = std::make_shared<clZELM_ConAngBCW2>();
  c->initWithOutForm();
  ASSERT_TRUE(c->PreGenerate());
  ASSERT_TRUE(c->Generate());
  const auto& rec = host.model().connection(c->IdConnection);
  EXPECT_EQ(rec.members, (std::vector<int32_t>{welded, beam1, weldedBeam2}));
  auto geometry = [&](int32_t id) { return hostsim::memberGeometry(host.model(), host.sectionTable(), id); };
  // The rolled beam at its web face less the 2 mm fit gap of the beam-end cut.
  EXPECT_NEAR(geometry(beam1).fittedEnd()[1], -7.5, 1e-9);
  // The beam of plates is cut as a member of the record, at the plane through the connection's centre.
  bool fitted = false;
  for (const auto& m : host.model().get(weldedBeam2).machinings)
    fitted = fitted || (m.fit && m.owner == c->IdConnection);
  EXPECT_TRUE(fitted);
  EXPECT_NEAR(geometry(weldedBeam2).fittedStart()[1], 0, 1e-9);
}

TEST_F(BuiltUp, GeneratingAgainLeavesOneFitOfTheMemberAndOneCutOfEachPlate) {
  column = weldedColumn();
  const int32_t welded1 = weldedBeam({0, -5000, 3000}, {0, -5.5, 3000});
  beam1 = plates(welded1)[2];
  bindBCW2Members(column, beam1, beam2);
  auto c = std::make_shared<clZELM_ConAngBCW2>();
  c->initWithOutForm();
  ASSERT_TRUE(c->PreGenerate());
  auto snapshot = [&] {
    std::vector<std::pair<std::size_t, double>> out;
    const auto& m = host.model();
    out.emplace_back(m.get(welded1).machinings.size(),
                     hostsim::memberGeometry(m, host.sectionTable(), welded1).fittedLength());
    for (int32_t p : plates(welded1)) out.emplace_back(m.get(p).machinings.size(), 0);
    return out;
  };
  ASSERT_TRUE(c->Generate());
  const auto once = snapshot();
  EXPECT_EQ(once[0].first, 1u);
  EXPECT_NEAR(once[0].second, 5000, 1e-9);
  for (std::size_t i = 1; i < once.size(); ++i) EXPECT_EQ(once[i].first, 1u) << "plate " << i;
  ASSERT_TRUE(c->Generate());
  EXPECT_EQ(snapshot(), once);
}

TEST_F(BuiltUp, PlateQueriesReadTheStoredCornersAndFindTheWebPlates) {
  const int32_t welded = weldedColumn(2000.0);
  // A column's plates: the lower flange, the web's lower plate, the upper flange, the web's upper plate.
  const std::vector<int32_t> p = plates(welded);
  auto c = connection();
  EXPECT_DOUBLE_EQ(c->GetPlateBodyTikness(p[0]), 19);
  const Point3 body = c->GetPlateBodyPoint(p[1]);
  for (double v : body) EXPECT_NEAR(v, 0, 1e-9);
  EXPECT_NEAR(c->GetWebPoint(p[1])[0], 1000, 1e-9);
  EXPECT_THROW(c->GetPlateBodyTikness(column), com::ComError);

  // Web plates: the first two parallel to the direction, in list order; fewer leave what they do not find.
  const host::Vector3 y{0, 1, 0};
  int32_t a = -1, b = -1;
  EXPECT_TRUE(c->GetWebPlanes2(p, y, a, b));
  EXPECT_EQ(a, p[1]);
  EXPECT_EQ(b, p[3]);
  a = b = -1;
  EXPECT_FALSE(c->GetWebPlanes2({p[0], p[3]}, y, a, b));
  EXPECT_EQ(a, p[3]);
  EXPECT_EQ(b, -1);
  // Of two web plates the one whose body lies nearer the reference point; a flange is none of them.
  EXPECT_EQ(c->GetWebPlanes(p, y, p[1], {0, 0, 500}), 1);
  EXPECT_EQ(c->GetWebPlanes(p, y, p[3], {0, 0, 3500}), 2);
  EXPECT_EQ(c->GetWebPlanes(p, y, p[0], {0, 0, 500}), 0);
  EXPECT_EQ(c->GetWebPlanes({p[3]}, y, p[3], {0, 0, 500}), 1);

  // The box of two flanges in the column's system: the whole outline.
  Point3 lo{}, hi{};
  auto reader = com::checked(gMacroEnv)->NewPartGeometry();
  reader->BindId(welded, 0);
  c->GetPlateMaxMinPoints(p[0], p[2], lo, hi, *reader->CoordSystem());
  EXPECT_NEAR(lo[0], 0, 1e-9);
  EXPECT_NEAR(hi[0], 4000, 1e-9);
  EXPECT_NEAR(lo[1], -150, 1e-9);
  EXPECT_NEAR(hi[2], 150, 1e-9);
  // A plate that cannot be read leaves them as they were.
  c->GetPlateMaxMinPoints(p[0], 99999, lo, hi, *reader->CoordSystem());
  EXPECT_NEAR(hi[0], 4000, 1e-9);
  EXPECT_FALSE(com::Err().pending());
}

}  // namespace
}  // namespace bcw2test
