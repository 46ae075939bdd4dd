// Qualification of the pair, the generation driver and the bolting and welding of the four site options.
#include <cmath>

#include "BCWFixture.h"
#include "host/ZeLMRegenSession.h"
#include "host/ZeLMStructureService.h"

namespace bcwtest {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

TEST_F(BCWTest, AdmissionWindowTakesTheSquareWindowsInclusiveAndTheSkewWindowOpen) {
  struct Case {
    double angle;
    int16_t result;
  };
  const Case cases[] = {
      {kPi / 2, 0},           {kPi / 2 + 0.01, 0},    {kPi / 2 - 0.01, 0},  {60 * kPi / 180, -1},
      {45 * kPi / 180, 1},    {135 * kPi / 180, 1},   {20 * kPi / 180, 1},  {kPi - 0.005, 0},
      {kPi, 0},               {46 * kPi / 180, -1},   {kPi - 0.02, 1},
      {(135 - 1e-12) * kPi / 180, 1}, {(45 + 1e-12) * kPi / 180, 1},
  };
  for (const Case& k : cases) EXPECT_EQ(clZELM_ConAngBCW::AdmissionWindow(k.angle, kPi), k.result) << k.angle;
}

TEST_F(BCWTest, SquareAndSkewedBeamsQualifyAndABeamLyingAcrossTheWebDoesNot) {
  auto c = connection(column, beam);
  EXPECT_EQ(c->PreGenerateCheck(), 0);
  EXPECT_EQ(c->DisableOldVersion, 0);
  EXPECT_EQ(c->XXPerpendicular, -1);
  EXPECT_EQ(c->SlaStartAtMas, 0);  // the beam's end meets the column
  EXPECT_EQ(c->MasYToSlave, -1);   // column y is world −Y
  EXPECT_NEAR(c->AngleXZ, kPi / 2, 1e-12);
  double dH = 0;
  EXPECT_EQ(c->GetConData(dH), -1);
  EXPECT_NEAR(dH, 300, 1e-9);

  // Skewed 30° in plan: admitted, with the square-only cleats disabled.
  const int32_t skewed = addMember("IPE 300", {-1500, -2598.0762, 2000}, {-2.75, -4.7631, 2000});
  auto s = connection(column, skewed);
  EXPECT_EQ(s->PreGenerateCheck(), 0);
  EXPECT_EQ(s->DisableOldVersion, -1);
  EXPECT_NEAR(s->AngleXZ * 180 / kPi, 60, 1e-6);

  // Turned a quarter about its axis: its web lies across the column's web; rejected without a message.
  hostsim::MemberRecord m;
  m.section = "IPE 300";
  m.start = {0, -3000, 2000};
  m.end = {0, -5.5, 2000};
  m.rotation = kPi / 2;
  const int32_t turned = host.model().createMember(m);
  auto t = connection(column, turned);
  EXPECT_EQ(t->PreGenerateCheck(), 1);
  EXPECT_EQ(printed(), "");

  // Sloped in the plane square to the web, square to it in plan: taken (the window is the plan's), with bent cleats
  // only; a slope within the square window is square.
  const double rise = 3000 * std::tan(0.0099);
  auto nearlyLevel = connection(column, addMember("IPE 300", {0, -3000, 2000 + rise}, {0, -5.5, 2000}));
  EXPECT_EQ(nearlyLevel->PreGenerateCheck(), 0);
  EXPECT_EQ(nearlyLevel->DisableOldVersion, 0);
  auto sloped = connection(column, addMember("IPE 300", {0, -3000, 2000 + 3000 * std::tan(0.0101)}, {0, -5.5, 2000}));
  EXPECT_EQ(sloped->PreGenerateCheck(), 0);
  EXPECT_EQ(sloped->DisableOldVersion, -1);
}

TEST_F(BCWTest, BeamStartingOnTheColumnOriginIsJudgedFromTheColumnEnd) {
  const int32_t fromOrigin = addMember("IPE 300", {0, 0, 0}, {0, 3000, 0});
  auto c = connection(column, fromOrigin);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  EXPECT_EQ(c->SlaStartAtMas, -1);
}

TEST_F(BCWTest, ColumnWeldsOfTheHalfWeldedVariantCarryNoMarkAndThoseOfTheFullyWeldedOneDo) {
  for (bool both : {false, true}) {
    auto c = connection(column, beam);
    option(*c, both ? c->ctWeldBoth : c->ctWeldCol);
    cleats(*c, true, false, false, false);
    ASSERT_EQ(c->PreGenerateCheck(), 0);
    ASSERT_TRUE(c->Generate());
    const auto welds = generated(c->idc, hostsim::ObjectType::Weld);
    ASSERT_FALSE(welds.empty());
    const hostsim::WeldRecord& w = *object(welds.front()).weld;
    EXPECT_EQ(w.index, 5);
    EXPECT_EQ(w.flag != 0, both);
  }
}

TEST_F(BCWTest, RefusedBeginAndHostRepeatsRunTheWholePassAgain) {
  auto c = built(Site::Bolted, {true, true, false, false});
  const auto once = boltLists(c->idc);
  const int32_t passes = host.model().connection(c->idc).passes;
  c->struct_->SetRepeatRequested(true);
  ASSERT_TRUE(c->Generate());
  EXPECT_EQ(boltLists(c->idc), once);
  EXPECT_EQ(host.model().connection(c->idc).passes, passes + 3);  // the early pass and two passes
}

}  // namespace bcwtest

namespace bcwtest {

TEST_F(BCWTest, ColumnFaceAtExactlyARightAngleIsTheFaceOfTheAcuteRule) {
  struct Case {
    double alpha;
    bool start;
    int16_t face;
  };
  const Case cases[] = {{1.0, true, 2},         {1.0, false, 1},         {2.5, true, 1},
                        {2.5, false, 2},        {kPi / 2, true, 2},      {kPi / 2, false, 1}};
  for (const Case& k : cases)
    EXPECT_EQ(clZELM_ConAngBCW::ColumnFaceIndex(k.alpha, k.start, kPi), k.face) << k.alpha << " " << k.start;
}

}  // namespace bcwtest

namespace bcwtest {

TEST_F(BCWTest, DepthAtTheColumnWebBeforeAnyQualificationIsZeroAndNotSquare) {
  auto c = connection(column, beam);
  double dH = -1;
  EXPECT_EQ(c->GetConData(dH), 0);
  EXPECT_EQ(dH, 0);
}

}  // namespace bcwtest

namespace bcwtest {

namespace {

// The recorded beam fit: the column, then the sixteen values after the beam, the column and the record.
std::vector<hostsim::AttrValue> fitValues(const hostsim::Object& beamObject, int32_t idc) {
  for (const hostsim::Machining& m : beamObject.machinings)
    if (m.kindKey == "ZELM_FITOBJ_OBJ" && m.operation == "FitSecondaryToMain" && m.owner == idc) return m.arguments;
  return {};
}

}  // namespace

TEST_F(BCWTest, RegenerationBeginsWithTheTypeCodeAndFitsTheBeamWithTheNineteenValues) {
  auto c = connection(column, beam);
  option(*c, c->ctBolted);
  set(c->ctGap1, 11);
  set(c->ctGap2, 12);
  set(c->ctGap3, 13);
  set(c->ctGap4, 14);
  set(c->ctGap5, 15);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  host.begins.clear();
  ASSERT_TRUE(c->Generate());
  ASSERT_EQ(host.begins.size(), 1u);
  EXPECT_EQ(host.begins[0], std::make_pair(c->idc, int32_t{27}));
  using V = hostsim::AttrValue;
  const std::vector<V> expected{V(column), V(1),   V(2),   V(11.0), V(12.0), V(13.0), V(14.0), V(15.0), V(-1.0),
                                V(0.0),    V(0.0), V(0.0), V(0.0),  V(0.0),  V(0),    V(0),    V(0.09)};
  EXPECT_EQ(fitValues(object(beam), c->idc), expected);
}

TEST_F(BCWTest, ChannelColumnFacingItsBackTakesFitTypeZeroWithTheThirdGap) {
  // Two channel columns with their backs to either side: the beam meets the back of one and the toes of the other.
  // Each beam ends within the channel (its back 27 from the axis, its toes 73 the other way).
  int fitTypeZero = 0;
  for (const double y : {-3000.0, 3000.0}) {
    const int32_t channel = addMember("UPN 300", {1000 + y, 0, 0}, {1000 + y, 0, 4000});
    const int32_t b = addMember("IPE 300", {1000 + y, y, 2000}, {1000 + y, y > 0 ? 20.0 : -20.0, 2000});
    auto c = connection(channel, b);
    option(*c, c->ctBolted);
    set(c->ctGap1, 11);
    set(c->ctGap3, 13);
    if (c->PreGenerateCheck() != 0) continue;
    ASSERT_TRUE(c->Generate());
    const std::vector<hostsim::AttrValue> v = fitValues(object(b), c->idc);
    ASSERT_EQ(v.size(), 17u);
    const bool zero = v[1] == hostsim::AttrValue(0);
    fitTypeZero += zero;
    EXPECT_EQ(v[3], hostsim::AttrValue(zero ? 13.0 : 11.0));
  }
  EXPECT_EQ(fitTypeZero, 1);
}

}  // namespace bcwtest
