// The angle calculator: the beam's plan angle against the column web's normal, and its tests off unless switched on.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/ZeLMAngleCalculator.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "hostsim/Host.h"
#include "platform/com/ComError.h"
#include "tests/support/ModelFixtures.h"

namespace {


class AngleCalculator : public ::testing::Test {
 protected:
  hostsim::Host host;
  std::shared_ptr<host::ZeLMServiceFactory> env = host.newServiceFactory();
  int32_t column = testsupport::addMember(host, "HEB 300", {0, 0, 0}, {0, 0, 4000});

  std::shared_ptr<host::ZeLMPartGeometry> part(int32_t id) {
    auto p = env->NewPartGeometry();
    int32_t owner = 0;
    p->LoadMember(id, owner);
    return p;
  }
  double angleOf(host::Point3 a, host::Point3 b) {
    const int32_t beam = testsupport::addMember(host, "IPE 300", a, b);
    auto calc = env->NewAngleCalculator();
    com::Variant status;
    calc->Setup(part(column), part(beam), status);
    return calc->Angle();
  }
};

TEST_F(AngleCalculator, MeasuresTheAcutePlanAngleToTheWebNormal) {
  // The column's web normal (its y) is world Y for an upright column (its z is world X).
  EXPECT_NEAR(angleOf({0, -3000, 3000}, {0, -150, 3000}), 0, 1e-12);
  EXPECT_NEAR(angleOf({0, -150, 3000}, {0, -3000, 3000}), 0, 1e-12);
  EXPECT_NEAR(angleOf({-1000, -3000, 3000}, {0, -150, 3000}), std::atan2(1000, 2850), 1e-12);
  // A sloping beam in the plane of the web normal stays square in plan.
  EXPECT_NEAR(angleOf({0, -3000, 2000}, {0, -150, 3000}), 0, 1e-12);
  EXPECT_NEAR(angleOf({-3000, 0, 3000}, {-150, 0, 3000}), std::numbers::pi / 2, 1e-12);
}

TEST_F(AngleCalculator, TestsAnswerTheHostsSwitchesAndAngleNeedsSetup) {
  auto calc = env->NewAngleCalculator();
  EXPECT_THROW(calc->Angle(), com::ComError);
  const int32_t beam = testsupport::addMember(host, "IPE 300", {0, -3000, 3000}, {0, -150, 3000});
  com::Variant status;
  calc->Setup(part(column), part(beam), status);
  bool a = true, b = true, c = true;
  calc->TestA(a);
  calc->TestB(b);
  calc->TestC(c);
  EXPECT_FALSE(a || b || c);
  host.angleCalculator.testB = true;
  calc->TestB(b);
  EXPECT_TRUE(b);
  host.angleCalculator.angle = 0.7;
  EXPECT_EQ(calc->Angle(), 0.7);
}

}  // namespace
