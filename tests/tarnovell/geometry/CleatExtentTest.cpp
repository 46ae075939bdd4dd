// A cleat's extent along the beam it holds: a bent plate's width from its section, scaled into the drawing's units;
// a rolled angle's length as given.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "hostsim/Host.h"
#include "platform/com/ComError.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace {

using tarnovell::BentPlateWidth;
using tarnovell::CleatExtent;

struct ExtentCase {
  const char* name;
  const char* section;
  int16_t measurement;  // the drawing: 1 mm, 0 inch
  double extent;        // of a cleat given the length 150
};

TEST(CleatExtent, ABentPlateByItsScaledWidthARolledAngleByItsLength) {
  for (const ExtentCase& c : {ExtentCase{"rolled angle", "L 90x9", 1, 150}, ExtentCase{"flat", "FL 10x120", 1, 120},
                              ExtentCase{"bent plate", "BFL 8x90", 1, 90},
                              ExtentCase{"metric flat in an inch drawing", "FL 10x120", 0, 120 / 25.4},
                              ExtentCase{"no section", "", 1, 150}}) {
    SCOPED_TRACE(c.name);
    hostsim::Host host;
    host.setMeasurement(c.measurement);
    EXPECT_NEAR(CleatExtent(host.newServiceFactory(), c.section, 150), c.extent, 1e-12);
  }
}

// In an inch drawing the catalogue's own width of a metric plate is no length of the drawing: BBW2's recalculation
// took it unscaled (its dimensions A and B added), 120 for a plate 4.72 wide.
TEST(CleatExtent, AnInchDrawingReadsAMetricPlateInInches) {
  hostsim::Host host;
  host.setMeasurement(0);
  const std::shared_ptr<host::ZeLMServiceFactory> env = host.newServiceFactory();
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = env->NewSectionCatalogue();
  cat->SelectByName("FL 10x120");
  const double unscaled = cat->DimensionA() + cat->DimensionB();
  EXPECT_DOUBLE_EQ(unscaled, 120);
  EXPECT_NE(CleatExtent(env, "FL 10x120", 150), unscaled);
  EXPECT_DOUBLE_EQ(CleatExtent(env, "FL 10x120", 150), cat->ScaleFactor() * cat->Width());
}

// No name asks no catalogue (a factory is not even needed); a name the catalogue does not know fails.
TEST(CleatExtent, NoSectionIsNoBentPlateAnUnknownOneFails) {
  EXPECT_EQ(BentPlateWidth(nullptr, ""), std::nullopt);
  EXPECT_EQ(CleatExtent(nullptr, "", 150), 150);
  hostsim::Host host;
  EXPECT_THROW(CleatExtent(host.newServiceFactory(), "XYZ 1", 150), com::ComError);
  EXPECT_EQ(BentPlateWidth(host.newServiceFactory(), "L 90x9"), std::nullopt);
}

}  // namespace
