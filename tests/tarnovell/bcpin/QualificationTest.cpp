// The accessor's qualification of a column and a beam: which pairs it accepts, the sizes and points it derives, and
// the support veto.
#include "BCPinFixture.h"

namespace bcpintest {

class BCPinQualificationTest : public BCPinTest {
 protected:
  // A beam ending at the column's flange face (X = −150) at `deg` degrees from world X in the horizontal plane.
  int32_t skewedBeam(double deg) {
    const double r = deg * kPi / 180;
    return addMember("IPE 300", {-150 - 4000 * std::cos(r), -4000 * std::sin(r), 3850}, {-150, 0, 3850});
  }
};

TEST_F(BCPinQualificationTest, ABeamOnTheFlangeFaceHasItsDepthAsHeightAndTheFlangeWidthAsColumnWidth) {
  auto a = accessor(column, beam);
  ASSERT_EQ(a->PreGenerate(), -1);
  EXPECT_EQ(a->SlavePerpendicularToZ, -1);
  EXPECT_EQ(a->MasterParalelToY, -1);
  EXPECT_EQ(a->MasterIsH, -1);
  EXPECT_DOUBLE_EQ(a->RealBeamHeight, 300);
  EXPECT_DOUBLE_EQ(a->RealBeamWidth, 150);
  EXPECT_DOUBLE_EQ(a->ColumnWidth, 300);
  EXPECT_DOUBLE_EQ(a->RealColumnHeight, 300);
  // The connection point on the flange face, on the column's axis plane through the beam.
  EXPECT_NEAR(a->ConnectionPoint[0], -150, 1e-9);
  EXPECT_NEAR(a->ConnectionPoint[1], 0, 1e-9);
  EXPECT_NEAR(a->ConnectionPoint[2], 3850, 1e-9);
  // The upper point on the beam's top, its normal up.
  EXPECT_NEAR(a->UpperPoint[0], -150, 1e-9);
  EXPECT_NEAR(a->UpperPoint[2], 4000, 1e-9);
  EXPECT_NEAR(a->UpperNormal[2], 1, 1e-9);
  EXPECT_NEAR(a->CentrePoint[2], 3850, 1e-9);
  EXPECT_EQ(a->SupportDisable, 0);
}

TEST_F(BCPinQualificationTest, AnHColumnRefusesABeamIntoItsWebButAChannelTakesIt) {
  const int32_t webBeam = addMember("IPE 300", {0, -4000, 3850}, {0, -5.5, 3850});
  EXPECT_EQ(accessor(column, webBeam)->PreGenerate(), 0);
  const int32_t channel = addMember("UPN 300", {3000, 0, 0}, {3000, 0, 4000});
  // The channel's web lies across world Y at its back (y = 0 .. 10 toward side B).
  const int32_t toChannelWeb = addMember("IPE 200", {3000, -4000, 3850}, {3000, 0, 3850});
  auto a = accessor(channel, toChannelWeb);
  EXPECT_EQ(a->PreGenerate(), -1);
  EXPECT_EQ(a->SlavePerpendicularToY, -1);
  EXPECT_EQ(a->MasterIsC, -1);
}

// The end plate stands on the column's face the beam meets within 15 degrees in plan: a beam turned up to 15 degrees
// is taken, its height as it is (the beam stays level), also one laid at 15 whose angle reads a hair over it through
// the arithmetic of its points; one turned 15.001 or 16 is refused with the reason.
TEST_F(BCPinQualificationTest, ABeamTurnedWithinFifteenDegreesIsTakenAndOneBeyondRefusedWithTheReason) {
  const char* reason = "The beam must meet a face of the column within 15 degrees of square in plan";
  for (const double deg : {0.5, 10.0, -10.0, 15.0, 15.0000000000039, -15.0000000000039}) {
    auto a = accessor(column, skewedBeam(deg));
    EXPECT_EQ(a->PreGenerate(), -1) << deg;
    EXPECT_EQ(a->SlavePerpendicularToZ, -1) << deg;
    EXPECT_NEAR(a->RealBeamHeight, 300, 1e-9) << deg;
  }
  EXPECT_EQ(host.transcriptText(hostsim::Channel::PrintLine).find(reason), std::string::npos);
  for (const double deg : {15.001, 16.0, -16.0}) EXPECT_EQ(accessor(column, skewedBeam(deg))->PreGenerate(), 0) << deg;
  EXPECT_NE(host.transcriptText(hostsim::Channel::PrintLine).find(reason), std::string::npos);
}

TEST_F(BCPinQualificationTest, AChannelFromTheSideItsDepthPointsToForbidsTheSupport) {
  // A channel's depth runs along world X (its local z); a beam from +X sees the channel's local z pointing at it.
  const int32_t channel = addMember("UPN 300", {3000, 0, 0}, {3000, 0, 4000});
  const int32_t fromPlus = addMember("IPE 200", {7000, 0, 3850}, {3150, 0, 3850});
  const int32_t fromMinus = addMember("IPE 200", {-1000, 0, 3850}, {2850, 0, 3850});
  auto plus = accessor(channel, fromPlus);
  ASSERT_EQ(plus->PreGenerate(), -1);
  EXPECT_EQ(plus->SupportDisable, -1);
  auto minus = accessor(channel, fromMinus);
  ASSERT_EQ(minus->PreGenerate(), -1);
  EXPECT_EQ(minus->SupportDisable, 0);
}

TEST_F(BCPinQualificationTest, MembersThatDoNotMeetAreRefusedAndKeepTheConnectionPoint) {
  const int32_t away = addMember("IPE 300", {-4000, 0, 3850}, {-500, 0, 3850});
  auto a = accessor(column, away);
  a->ConnectionPoint = {1, 2, 3};
  EXPECT_EQ(a->PreGenerate(), 0);
  EXPECT_EQ(a->ConnectionPoint, (host::Point3{1, 2, 3}));
  EXPECT_NE(host.transcriptText(hostsim::Channel::PrintLine).find("The beam does not meet the column"),
            std::string::npos);
}

// A beam drawn short of the flange face (the face at X = -150) is fitted onto the column as every type's beam is: up
// to its own depth short it is taken, placed where its axis carried on meets the face, as one drawn to the face is;
// farther off it is refused with the reason.
TEST_F(BCPinQualificationTest, ABeamShortOfTheColumnByAtMostItsDepthIsPlacedOnTheFace) {
  for (const double gap : {0.0, 10.0, 100.0, 300.0}) {
    auto a = accessor(column, addMember("IPE 300", {-4000, 0, 3850}, {-150 - gap, 0, 3850}));
    ASSERT_EQ(a->PreGenerate(), -1) << gap;
    EXPECT_NEAR(a->ConnectionPoint[0], -150, 1e-9) << gap;
    EXPECT_NEAR(a->ConnectionPoint[2], 3850, 1e-9) << gap;
    EXPECT_NEAR(a->UpperPoint[0], -150, 1e-9) << gap;
    EXPECT_NEAR(a->UpperPoint[2], 4000, 1e-9) << gap;
  }
  const std::string reason = "The beam does not meet the column";
  EXPECT_EQ(host.transcriptText(hostsim::Channel::PrintLine).find(reason), std::string::npos);
  EXPECT_EQ(accessor(column, addMember("IPE 300", {-4000, 0, 3850}, {-451, 0, 3850}))->PreGenerate(), 0);
  EXPECT_NE(host.transcriptText(hostsim::Channel::PrintLine).find(reason), std::string::npos);
}

// A sloped beam is taken: the end plate stands on the column's face, its height read at the slope (the depth over
// the cosine of the slope), and the upper point on the beam's top where it meets the face.
TEST_F(BCPinQualificationTest, ASlopedBeamIsTakenWithItsHeightAtTheSlope) {
  for (const double deg : {-30.0, 1.0, 10.0, 30.0}) {
    const double t = std::tan(deg * kPi / 180);
    const int32_t sloped = addMember("IPE 300", {-2150, 0, 3000 - 2000 * t}, {-150, 0, 3000});
    auto a = accessor(column, sloped);
    ASSERT_EQ(a->PreGenerate(), -1) << deg;
    EXPECT_NEAR(a->RealBeamHeight, 300 / std::cos(deg * kPi / 180), 1e-9) << deg;
    EXPECT_NEAR(a->UpperPoint[0], -150, 1e-9) << deg;
    EXPECT_NEAR(a->UpperPoint[2], 3000 + 150 / std::cos(deg * kPi / 180), 1e-9) << deg;
  }
}

struct KindCase {
  const char* name;
  int32_t kind;
  bool webSide;                  // the beam into the column's web side (along its local y)
  std::array<double, 2> sizes;   // item 5 of the plates
  bool accepted;
  bool supportDisabled;
};

class BCPinKindTest : public BCPinTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(BCPinKindTest, BuiltUpAndCompoundColumnsAreAcceptedByKindAndSide) {
  const KindCase& k = GetParam();
  host.declaredAssemblies[column] = {k.kind, {}, k.sizes, std::nullopt};
  const int32_t b = k.webSide ? addMember("IPE 300", {0, -4000, 3850}, {0, -5.5, 3850}) : beam;
  auto a = accessor(column, b);
  EXPECT_EQ(a->PreGenerate(), k.accepted ? -1 : 0);
  if (k.accepted) { EXPECT_EQ(a->SupportDisable, k.supportDisabled ? -1 : 0); }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BCPinKindTest,
    ::testing::Values(KindCase{"compound20FlangeSide", 20, false, {0, 0}, false, false},
                      KindCase{"compound21WebSide", 21, true, {0, 0}, true, true},
                      KindCase{"builtUp4EqualSizes", 4, false, {300, 300}, true, true},
                      KindCase{"builtUp4UnequalSizes", 4, false, {300, 280}, false, false},
                      KindCase{"builtUp4WebSide", 4, true, {300, 300}, false, false},
                      KindCase{"builtUp2WebSide", 2, true, {300, 300}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace bcpintest
