// Point, vector and plane helpers and the array helpers, against the host stand-in's geometry service.
#include <gtest/gtest.h>

#include "tests/support/ErrorNumber.h"

#include <cmath>

#include "host/ZeLMGeometryService.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "hostsim/Host.h"
#include "tarnovell/geometry/CommonSub.h"
#include "common/geometry/vector_helpers.h"

using namespace tarnovell;

namespace {

using testsupport::errorNumber;

double dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double length(const Vector3& a) { return std::sqrt(dot(a, a)); }

// The tolerance is absolute, 1e-9 per element, and the index in the message tells which element
// was off. Vectors are compared through it as well as points.
void expectPoint(const Point3& actual, const Point3& expected) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << "element " << i;
}

}  // namespace

TEST(VectorHelpers, DistanceMidPointAndMoves) {
  // The differences are 3, 4 and 12, so the distance is the root of 9 + 16 + 144 = 169.
  EXPECT_DOUBLE_EQ(distby2Point({1, 2, 3}, {4, 6, 15}), 13);
  const Point3 a{1, 2, 3}, b{3, 6, -3};
  expectPoint(Secby2Point(a, b), {2, 4, 0});

  Point3 p{1, 1, 1};
  // A distance of 0 must leave the point where it is, whatever the vector.
  movePointByVector(p, {0, 2, 0}, 0);
  expectPoint(p, {1, 1, 1});
  // The vector is not normalised: a vector of length 2 moved by 5 goes 10.
  movePointByVector(p, {0, 2, 0}, 5);
  expectPoint(p, {1, 11, 1});
  // A point moved along itself: each element by its own value, none by one already moved.
  Point3 q{1, 2, 3};
  movePointByVector(q, q, 2);
  // Each element becomes itself plus twice itself: 1 + 2, 2 + 4, 3 + 6. The call passes one object
  // as both point and vector, so writing an element must not disturb a value still to be read.
  expectPoint(q, {3, 6, 9});
  Vector3 v{1, -2, 0};
  invertVector(v);
  expectPoint(v, {-1, 2, 0});
}

TEST(VectorHelpers, EpsSnapsOnlyWithinItsInclusiveBoundsAfterTheTextRoundTrip) {
  struct Case {
    double in, out;
  };
  // The inputs at 1e-10 from 0, 1 and -1 snap, while those at 1.5e-10 or 2e-10 stay. In doubles
  // 1.0000000001 - 1 comes out slightly above 1e-10, so a test on the difference would miss a
  // value that has to snap. The sum 0.1 + 0.2 is near no snap target; only the round trip through
  // text turns it into 0.3.
  const Case cases[] = {
      {1e-10, 0},           {-1e-10, 0},          {1.0000000001, 1},      {0.9999999999, 1},
      {-0.9999999999, -1},  {-1.0000000001, -1},  {0.1 + 0.2, 0.3},       {1.5e-10, 1.5e-10},
      {1.0000000002, 1.0000000002}, {-0.9999999998, -0.9999999998}, {42.5, 42.5}, {0.0, 0.0},
  };
  // Compared exactly, because a tolerance would hide whether a value was snapped.
  for (const Case& c : cases) EXPECT_EQ(eps(c.in), c.out) << "eps(" << c.in << ")";
  EXPECT_EQ(eps(com::Variant("0.99999999995")), 1.0);
  EXPECT_EQ(errorNumber([] { eps(com::Variant("abc")); }), com::rt::TypeMismatch);
}

TEST(CommonSubTest, CopyPointWritesThreeElementsAndChecksTheDestination) {
  // Five elements, so that the last two show that nothing past the third is written.
  com::Variant dest = com::SafeArray::ofDoubles({9, 9, 9, 7, 8});
  CommonSub::CopyPoint(com::SafeArray::ofDoubles({1, 2, 3}), dest);
  EXPECT_EQ(dest.array().toDoubles(), (std::vector<double>{1, 2, 3, 7, 8}));

  com::Variant shortDest = com::SafeArray::ofDoubles({0, 0});
  EXPECT_EQ(errorNumber([&] { CommonSub::CopyPoint(com::SafeArray::ofDoubles({1, 2, 3}), shortDest); }),
            com::rt::SubscriptOutOfRange);
  // Here the destination is long enough, so the error can only come from the two-element source.
  EXPECT_EQ(errorNumber([&] { CommonSub::CopyPoint(com::SafeArray::ofDoubles({1, 2}), dest); }),
            com::rt::SubscriptOutOfRange);

  std::vector<double> five{0, 0, 0, 4, 5};
  CommonSub::CopyPoint(host::Point3{1, 2, 3}, five);
  EXPECT_EQ(five, (std::vector<double>{1, 2, 3, 4, 5}));
  std::vector<double> two{0, 0};
  EXPECT_EQ(errorNumber([&] { CommonSub::CopyPoint(host::Point3{1, 2, 3}, two); }), com::rt::SubscriptOutOfRange);
}

TEST(CommonSubTest, ToDoubleArrayConvertsInPlaceOrLeavesTheArgumentAsItWas) {
  com::Variant texts = com::SafeArray::ofVariants({com::Variant("1.5"), com::Variant(int16_t{2}), com::Variant("-3")});
  CommonSub::ToDoubleArray(texts);
  EXPECT_EQ(texts.array().elementType(), com::VarType::Double);
  EXPECT_EQ(texts.array().lbound(), 0);
  EXPECT_EQ(texts.array().toDoubles(), (std::vector<double>{1.5, 2, -3}));

  // An array starting at 1 has no element 0; a text that is no number cannot be converted. Both leave it alone.
  com::Variant fromOne = com::SafeArray::ofVariants({com::Variant("1"), com::Variant("2")}, 1);
  EXPECT_EQ(errorNumber([&] { CommonSub::ToDoubleArray(fromOne); }), com::rt::SubscriptOutOfRange);
  EXPECT_EQ(fromOne.array().elementType(), com::VarType::Variant);
  // The first element converts and the second fails, so a conversion that wrote its results back
  // one by one would leave the array half changed.
  com::Variant bad = com::SafeArray::ofVariants({com::Variant("1"), com::Variant("x")});
  EXPECT_EQ(errorNumber([&] { CommonSub::ToDoubleArray(bad); }), com::rt::TypeMismatch);
  EXPECT_EQ(bad.array().get(1).toString(), "x");
}

// Plane1 x = 0 (normal given twice its unit length), Plane2 y = 0: they meet in the z axis.
class PointAndVectors : public ::testing::Test {
 protected:
  // The host has to stay declared first: members are initialised in declaration order, and the
  // factory and the geometry service below are each made from the one before.
  hostsim::Host host;
  std::shared_ptr<host::ZeLMServiceFactory> env = host.newServiceFactory();
  std::shared_ptr<host::ZeLMGeometryService> geom = env->NewGeometryService();
  // The four numbers are a, b, c, d of ax + by + cz + d = 0.
  const Plane4 plane1{2, 0, 0, 0};
  const Plane4 plane2{0, 1, 0, 0};

  // The stand-offs are callbacks that the rule holds; fixed, unequal values keep the plane tests
  // independent of any member in the model.
  PointAndVectorsRule rule(PointAndVectorsRule::Steps steps) {
    PointAndVectorsRule r;
    r.steps = steps;
    r.standOff1 = [] { return 300.0; };
    r.standOff2 = [] { return 150.0; };
    return r;
  }
};

TEST_F(PointAndVectors, HeelPointIsTheNearestPointOfTheLineWhereverTheReferenceLies) {
  using Steps = PointAndVectorsRule::Steps;
  struct Case {
    const char* what;
    Point3 reference;
  };
  // On Plane1, and with P1 on Plane2: without a stand-off the three construction points would lie on one line.
  const Case cases[] = {{"general", {50, 30, 7}},     {"other side", {-50, -30, 7}},
                        {"on Plane1", {0, 30, 7}},    {"P1 on Plane2", {50, 0, 7}},
                        {"on the line", {0, 0, 7}}};
  // The step mode may change how the construction points are reached, but not the result, so each
  // mode runs against each reference.
  for (Steps steps : {Steps::AsReturned, Steps::Absolute, Steps::Fixed}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " steps " + std::to_string(static_cast<int>(steps)));
      const auto r = CountPointAndVectors(*geom, c.reference, plane1, plane2, rule(steps));
      // The common line is the z axis, so the nearest point keeps the reference's z of 7 and drops
      // x and y.
      expectPoint(r[0], {0, 0, 7});
      // Rules out a zero vector, which would pass the direction check that follows.
      EXPECT_GT(length(r[1]), 0.5);
      // The sign of the direction is left open; only x and y have to vanish.
      EXPECT_NEAR(std::fabs(r[1][2]), length(r[1]), 1e-9) << "the direction runs along the common line";
      // The normals come back as given, so the first keeps its length of 2.
      expectPoint(r[2], {2, 0, 0});
      expectPoint(r[3], {0, 1, 0});
    }
  }
}

TEST_F(PointAndVectors, StandOffOfAMemberIsItsScaledHeight) {
  hostsim::MemberRecord m;
  m.section = "IPE 300";
  m.start = {0, 0, 0};
  m.end = {4000, 0, 0};
  const int32_t beam = host.model().createMember(m);
  EXPECT_DOUBLE_EQ(memberStandOff(*env, beam), 300);
  EXPECT_THROW(memberStandOff(*env, 999), com::ComError);

  // The reference lies on Plane1, a case that depends on the stand-off, so the height read from
  // the member is really used.
  PointAndVectorsRule r = rule(PointAndVectorsRule::Steps::AsReturned);
  r.standOff1 = [&] { return memberStandOff(*env, beam); };
  expectPoint(CountPointAndVectors(*geom, {0, 30, 7}, plane1, plane2, r)[0], {0, 0, 7});
}

TEST_F(PointAndVectors, ParallelPlanesHaveNoCommonLine) {
  // The planes are x = 0 and x = 10, with the reference halfway between them.
  EXPECT_THROW(CountPointAndVectors(*geom, {5, 5, 5}, plane1, Plane4{1, 0, 0, -10},
                                    rule(PointAndVectorsRule::Steps::Absolute)),
               com::ComError);
}

TEST_F(PointAndVectors, PerpendicularAtPlaneLiesInThePlaneAcrossTheVector) {
  const Plane4 plane{0, 0, 1, -5};
  const Vector3 along{1, 1, 0};
  const Vector3 w = FindPerpendicularAtPlane(*geom, plane, along);
  // A zero vector would satisfy both dot products below, so the length is checked first.
  EXPECT_GT(length(w), 0.5);
  EXPECT_NEAR(dot(w, {0, 0, 1}), 0, 1e-9);
  EXPECT_NEAR(dot(w, along), 0, 1e-9);
}

TEST_F(PointAndVectors, ProjectPointLandsOnThePlaneInBothFailureStyles) {
  std::shared_ptr<host::ZeLMStructureService> structure = env->NewStructureService();
  const Plane4 level{0, 0, 1, -5};  // z = 5
  // The projection succeeds here, so both styles must give the same point: x and y stay and z goes
  // from 30 to 5.
  for (ProjectFailure style : {ProjectFailure::GoOn, ProjectFailure::Stop}) {
    const Point3 p{10, 20, 30};
    expectPoint(Project_point(*geom, *structure, p, level, style), {10, 20, 5});
    expectPoint(p, {10, 20, 30});
  }
}
