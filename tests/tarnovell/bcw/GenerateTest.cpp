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
}

TEST_F(BCWTest, BeamStartingOnTheColumnOriginIsJudgedFromTheColumnEnd) {
  const int32_t fromOrigin = addMember("IPE 300", {0, 0, 0}, {0, 3000, 0});
  auto c = connection(column, fromOrigin);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  EXPECT_EQ(c->SlaStartAtMas, -1);
}

TEST_F(BCWTest, BoltedWithAllFourCleatsBuildsTheCleatsAndSevenGroupsInOrder) {
  auto c = built(Site::Bolted, {true, true, true, true});
  const hostsim::ConnectionRecord& rec = host.model().connection(c->idc);
  EXPECT_EQ(rec.name, "C_TEST");
  EXPECT_EQ(rec.typeKey, "Tarnovell#TarnovellBCW");
  EXPECT_EQ(rec.members, (std::vector<int32_t>{column, beam}));
  // The origin lies on the beam web's mid-plane at the beam axis' height.
  EXPECT_NEAR(rec.origin[0], 0, 1e-9);
  EXPECT_NEAR(rec.origin[2], 2000, 1e-9);

  auto index = [&](int32_t id) { return object(id).member->extra.at("partIndex"); };
  EXPECT_EQ(index(c->LeftCleatId), 0);
  EXPECT_EQ(index(c->RightCleatId), 1);
  EXPECT_EQ(index(c->UpperCleatId), 9);
  EXPECT_EQ(index(c->LowerCleatId), 10);
  EXPECT_EQ(boltLists(c->idc), (std::vector<int32_t>{11, 12, 13, 14, 2, 3, 4}));
  EXPECT_EQ(group(c->idc, 4)->parts, (std::vector<int32_t>{c->LeftCleatId, beam, c->RightCleatId}));
  EXPECT_EQ(group(c->idc, 2)->parts, (std::vector<int32_t>{c->LeftCleatId, column}));
  EXPECT_EQ(group(c->idc, 12)->parts, (std::vector<int32_t>{c->UpperCleatId, beam}));
  EXPECT_TRUE(weldIndexes(c->idc).empty());
  EXPECT_EQ(c->ctBoltData->Value().toString(), "M16 8.8");
  EXPECT_EQ(c->ctBoltDataB->Value().toString(), "M12 8.8");

  // The cleats stand where they belong: the web cleats against the column face the beam ends at (y = −5.5) and
  // on both sides of the beam web, the flange cleats on the outer faces of the beam flanges.
  const auto& left = *object(c->LeftCleatId).member;
  const auto& right = *object(c->RightCleatId).member;
  EXPECT_NEAR(left.start[2] + left.end[2], 4000, 1e-6);  // centred on the beam axis' height
  EXPECT_NE(std::signbit(left.start[0]), std::signbit(right.start[0]));

  // Every bolt passes through every part of its group.
  for (int32_t id : generated(c->idc, hostsim::ObjectType::BoltGroup)) {
    const hostsim::BoltGroupRecord& g = *object(id).bolts;
    ASSERT_FALSE(g.positions.empty());
    for (const host::Point3& p : g.positions)
      for (int32_t part : g.parts)
        EXPECT_TRUE(boltPasses(p, g.axis, part)) << "group " << g.listId << " part " << part << " at " << p[0]
                                                 << "," << p[1] << "," << p[2];
  }

  // Two generations give the same model.
  const auto parts = generated(c->idc, hostsim::ObjectType::ProfilePart);
  const auto bolts = boltLists(c->idc);
  ASSERT_TRUE(c->Generate());
  EXPECT_EQ(generated(c->idc, hostsim::ObjectType::ProfilePart).size(), parts.size());
  EXPECT_EQ(boltLists(c->idc), bolts);
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::Connection).size(), 1u);
}

TEST_F(BCWTest, OnlyTheRightWebCleatGetsItsColumnGroupAndTheBeamGroupAlone) {
  auto c = built(Site::Bolted, {false, true, false, false});
  EXPECT_EQ(c->LeftCleatId, 0);
  EXPECT_EQ(boltLists(c->idc), (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(group(c->idc, 4)->parts, (std::vector<int32_t>{c->RightCleatId, beam}));
}

TEST_F(BCWTest, SiteOptionsChooseTheBoltGroupsAndWelds) {
  struct Case {
    const char* name;
    ParamPtr clZELM_ConAngBCW::*option;
    std::vector<int32_t> groups, welds;
    bool columnDataEmpty, beamDataEmpty;
  };
  const Case cases[] = {
      {"WeldedToMain", &clZELM_ConAngBCW::ctWeldCol, {12, 14, 4}, {15, 17, 5, 7}, true, false},
      {"WeldedToSecondary", &clZELM_ConAngBCW::ctWeldBeam, {11, 13, 2, 3}, {16, 18, 6, 8}, false, true},
      {"WeldedBoth", &clZELM_ConAngBCW::ctWeldBoth, {}, {15, 16, 17, 18, 5, 6, 7, 8}, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto c = connection(column, beam);
    option(*c, (*c).*(k.option));
    cleats(*c, true, true, true, true);
    text(c->ctBoltData, "M16 8.8");
    text(c->ctBoltDataB, "M12 8.8");
    ASSERT_EQ(c->PreGenerateCheck(), 0);
    ASSERT_TRUE(c->Generate());
    EXPECT_EQ(boltLists(c->idc), k.groups);
    EXPECT_EQ(weldIndexes(c->idc), k.welds);
    EXPECT_EQ(c->ctBoltData->Value().toString().empty(), k.columnDataEmpty);
    EXPECT_EQ(c->ctBoltDataB->Value().toString().empty(), k.beamDataEmpty);
  }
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

TEST_F(BCWTest, FlangeSlotRotationTurnsTheLowerGroupTheOtherWay) {
  for (bool on : {true, false}) {
    auto c = built(Site::Bolted, {false, false, true, true}, [&](const auto& c) {
      flag(c->ctchkSlotBeamFlange, on);
      set(c->cttxtSlotBeamFlange, 10);
      set(c->cttxtRotateBeamFlange, 30);
    });
    EXPECT_EQ(group(c->idc, 12)->slotRotation, on ? 30 : 0);
    EXPECT_EQ(group(c->idc, 14)->slotRotation, on ? 150 : 180);
    EXPECT_EQ(group(c->idc, 12)->slotLength, on ? 10 : 0);
  }
}

TEST_F(BCWTest, ColumnEndingBelowTheBeamIsLengthenedToItsUpperFlange) {
  const int32_t shortColumn = addMember("HEB 300", {2000, 0, 0}, {2000, 0, 2100});
  const int32_t beam2 = addMember("IPE 300", {2000, -3000, 2000}, {2000, -5.5, 2000});
  auto c = built(connection(shortColumn, beam2), Site::Bolted, {true, false, false, false});
  EXPECT_NEAR(c->MasLength, 2150, 1e-6);
  EXPECT_NEAR(c->struct_->MemberLength(shortColumn), 2150, 1e-6);
  // A second generation starts from the design column and lengthens it again, no further.
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  ASSERT_TRUE(c->Generate());
  EXPECT_NEAR(c->struct_->MemberLength(shortColumn), 2150, 1e-6);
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

TEST_F(BCWTest, GenerationOfAPairThatWasNotQualifiedBuildsNothing) {
  auto c = connection(column, beam);
  EXPECT_FALSE(c->Generate());
  EXPECT_TRUE(host.model().ids(hostsim::ObjectType::Connection).empty());
}

}  // namespace bcwtest

namespace bcwtest {

TEST_F(BCWTest, FullyWeldedColumnWeldsRunAroundTheContactRectangle) {
  auto c = built(Site::WeldedBoth, {true, true, true, true});
  for (int32_t id : generated(c->idc, hostsim::ObjectType::Weld)) {
    const hostsim::WeldRecord& w = *object(id).weld;
    const bool columnWeld = w.index == 5 || w.index == 7 || w.index == 15 || w.index == 17;
    SCOPED_TRACE(w.index);
    if (!columnWeld) {
      EXPECT_EQ(w.creator, "CreateWeld");
      EXPECT_EQ(w.flag, 0);
      continue;
    }
    EXPECT_EQ(w.flag, -1);
    ASSERT_EQ(w.creator, "CreateWeldAlongPoints");
    ASSERT_EQ(w.points.size(), 4u);
    // Consecutive corners differ in one world coordinate only: the walk runs along the rectangle's edges.
    for (std::size_t i = 0; i + 1 < w.points.size(); ++i) {
      int differing = 0;
      for (int k = 0; k < 3; ++k) differing += std::fabs(w.points[i][k] - w.points[i + 1][k]) > 1e-6;
      EXPECT_EQ(differing, 1) << i;
    }
  }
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
