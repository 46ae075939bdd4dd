// The accessor's qualification of the three members and the secondary beams' sizes where they meet the main beam.
#include "BBW2Fixture.h"

namespace bbw2test {

class BBW2AccessorTest : public BBW2Test {};

struct Arrangement {
  const char* name;
  host::Point3 a1, b1;
  double roll1;
  host::Point3 a2, b2;
  int16_t expected;
};

class BBW2QualificationTest : public BBW2AccessorTest, public ::testing::WithParamInterface<Arrangement> {};

TEST_P(BBW2QualificationTest, PreGenerate) {
  const Arrangement& a = GetParam();
  const int32_t s1 = addMember("IPE 300", a.a1, a.b1, a.roll1);
  const int32_t s2 = addMember("IPE 300", a.a2, a.b2);
  EXPECT_EQ(accessor(mainBeam, s1, s2)->PreGenerate(), a.expected);
}

// cos 80° ≈ 0.1736: a secondary beam at 80° in plan.
INSTANTIATE_TEST_SUITE_P(
    Arrangements, BBW2QualificationTest,
    ::testing::Values(
        Arrangement{"CollinearAtOneLevel", {3000, -5000, 0}, {3000, -4.3, 0}, 0, {3000, 4.3, 0}, {3000, 5000, 0}, -1},
        Arrangement{"NotTouching", {3000, -5000, 0}, {3000, -500, 0}, 0, {3000, 4.3, 0}, {3000, 5000, 0}, 0},
        Arrangement{"Parallel", {0, -500, 0}, {6000, -500, 0}, 0, {3000, 4.3, 0}, {3000, 5000, 0}, 0},
        Arrangement{"RolledByOneDegree", {3000, -5000, 0}, {3000, -4.3, 0}, 1.0, {3000, 4.3, 0}, {3000, 5000, 0}, 0},
        Arrangement{"LevelsHalfAHeightApart", {3000, -5000, 0}, {3000, -4.3, 0}, 0, {3000, 4.3, 150}, {3000, 5000, 150}, -1},
        Arrangement{"LevelsMoreThanHalfApart", {3000, -5000, 0}, {3000, -4.3, 0}, 0, {3000, 4.3, 151}, {3000, 5000, 151}, 0},
        // Beams apart along the main beam qualify: whether they can be built depends on the site option, which the
        // generation knows.
        Arrangement{"OffsetAlongTheMain", {2000, -5000, 0}, {2000, -4.3, 0}, 0, {3000, 4.3, 0}, {3000, 5000, 0}, -1},
        Arrangement{"OffsetByMoreThanOne", {3001.01, -5000, 0}, {3001.01, -4.3, 0}, 0, {3000, 4.3, 0},
                    {3000, 5000, 0}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BBW2AccessorTest, CollinearPairIsPerpendicularWithNoOffsetsAndItsPointOnBothWebs) {
  auto a = accessor(mainBeam, first, second);
  ASSERT_EQ(a->PreGenerate(), -1);
  EXPECT_EQ(a->FirstSlaveIsPerpendicular, -1);
  EXPECT_EQ(a->SecondSlaveIsPerpendicular, -1);
  EXPECT_NEAR(a->Slave1Offset, 0, 1e-9);
  EXPECT_NEAR(a->Slave2Offset, 0, 1e-9);
  EXPECT_DOUBLE_EQ(a->MasterHeight, 400);
  EXPECT_DOUBLE_EQ(a->FirstSlaveHeight, 300);
  EXPECT_DOUBLE_EQ(a->MasterFlange, 13.5);
  EXPECT_NEAR(a->ConnectionPoint[0], 3000, 1e-6);
  EXPECT_NEAR(a->ConnectionPoint[1], 0, 1e-6);
}

// How far apart along the main beam the second beam meets it from the first, for the generation's check.
TEST_F(BBW2AccessorTest, SecondariesApartAlongTheMainAreMeasuredFromTheFirst) {
  const int32_t s1 = addMember("IPE 300", {2000, -5000, 0}, {2000, -4.3, 0});
  auto a = accessor(mainBeam, s1, second);
  ASSERT_EQ(a->PreGenerate(), -1);
  EXPECT_NEAR(a->SecondariesApart, 1000, 1e-6);
}

TEST_F(BBW2AccessorTest, SecondaryAtEightyDegreesQualifiesButIsNotPerpendicular) {
  const double t = std::tan(10.0 * 4.0 * std::atan(1.0) / 180.0);
  const int32_t s1 = addMember("IPE 300", {3000 - 2000 * t, -2000, 0}, {3000, 0, 0});
  const int32_t s2 = addMember("IPE 300", {3000, 0, 0}, {3000 + 2000 * t, 2000, 0});
  auto a = accessor(mainBeam, s1, s2);
  ASSERT_EQ(a->PreGenerate(), -1);
  EXPECT_EQ(a->FirstSlaveIsPerpendicular, 0);
}

// The sizes where a secondary beam meets the main beam are positive and bounded from either side.
TEST_F(BBW2AccessorTest, IntersectionSizesArePositiveFromEitherSide) {
  auto a = accessor(mainBeam, first, second);
  ASSERT_EQ(a->PreGenerate(), -1);
  for (double v : {a->AbsFirstSlaveH, a->AbsFirstSlaveW, a->AbsSecondSlaveH, a->AbsSecondSlaveW}) {
    EXPECT_GT(v, 0);
    EXPECT_LT(v, 1e6);
  }
  EXPECT_NEAR(a->AbsFirstSlaveH, 300, 1e-6);
  EXPECT_NEAR(a->AbsFirstSlaveW, 150, 1e-6);
  EXPECT_NEAR(a->AbsSecondSlaveH, 300, 1e-6);
  EXPECT_DOUBLE_EQ(a->AbsMasterW, 180);
}

TEST_F(BBW2AccessorTest, GetDataReadsTheMembersInRecordOrder) {
  auto c = connection(mainBeam, first, second);
  c->Generate();
  auto a = std::make_shared<clConAngBBW2_Accessor>();
  int32_t idc = c->ConnectId;
  ASSERT_TRUE(a->GetData(idc));
  EXPECT_EQ(a->MasterID, mainBeam);
  EXPECT_EQ(a->FirstSlaveID, first);
  EXPECT_EQ(a->SecondSlaveID, second);
  int32_t wrong = 999;
  EXPECT_FALSE(a->GetData(wrong));
}

}  // namespace bbw2test
