// An angle's legs as both libraries read them, for every rolled angle of the catalogue, in either drawing.
#include <gtest/gtest.h>

#include <string>

#include "common/geometry/angle_legs.h"
#include "common/geometry/section_codes.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/SectionTable.h"
#include "platform/com/ComError.h"

namespace {

// Metric and imperial, equal and unequal legs, in a millimetre and in an inch drawing: the leg along y is the
// catalogue's width and the leg along z its height, in the drawing's units (a metric angle in an inch drawing in
// inches); the host's corner read of the same section gives the same extents, so a dialog reading either measures the
// angle the class builds; exchanged legs put the leg along y on the secondary beam.
TEST(AngleLegs, EveryCatalogueAngleInEitherDrawingByItsWidthAndHeight) {
  for (const bool inchDrawing : {false, true}) {
    hostsim::Host host;
    host.model().systemVariables["MEASUREMENT"] = com::Variant(static_cast<int16_t>(inchDrawing ? 0 : 1));
    auto structure = host.newServiceFactory()->NewStructureService();
    int angles = 0, unequal = 0, imperial = 0;
    for (const hostsim::SectionRecord& s : host.sectionTable().sections()) {
      if (!common::IsRolledAngleCode(s.typeCode)) continue;
      SCOPED_TRACE(s.name + (inchDrawing ? " in an inch drawing" : " in a millimetre drawing"));
      ++angles;
      unequal += s.h != s.b;
      imperial += s.inch;
      const double f = hostsim::scaleFactorFor(inchDrawing, s);
      const common::AngleLegs legs = common::AngleLegsOf(*structure, s.name);
      EXPECT_NEAR(legs.y, s.b * f, 1e-9);
      EXPECT_NEAR(legs.z, s.h * f, 1e-9);
      EXPECT_EQ(legs.code, s.typeCode);
      host::Point3 lower{}, upper{};
      structure->SectionExtents(s.name, lower, upper);
      EXPECT_NEAR(legs.vY, upper[1], 1e-9);
      EXPECT_NEAR(legs.vPY, -lower[1], 1e-9);
      EXPECT_NEAR(legs.vZ, upper[2], 1e-9);
      EXPECT_NEAR(legs.vPZ, -lower[2], 1e-9);
      EXPECT_EQ(legs.onSecondary(false), legs.z);
      EXPECT_EQ(legs.onMain(false), legs.y);
      EXPECT_EQ(legs.onSecondary(true), legs.y);
      EXPECT_EQ(legs.onMain(true), legs.z);
    }
    EXPECT_GT(unequal, 0) << "the catalogue holds unequal angles";
    EXPECT_GT(imperial, 0) << "and imperial ones";
    EXPECT_GT(angles - imperial, 0) << "and metric ones";
  }
}

TEST(AngleLegs, NoNameIsNoAngleAndAnUnknownNameFails) {
  hostsim::Host host;
  auto structure = host.newServiceFactory()->NewStructureService();
  const common::AngleLegs none = common::AngleLegsOf(*structure, "");
  EXPECT_EQ(none.y + none.z + none.vY + none.vPY + none.vZ + none.vPZ, 0);
  EXPECT_EQ(none.code, 0);
  EXPECT_THROW(common::AngleLegsOf(*structure, "L 1x1"), com::ComError);
}

}  // namespace
