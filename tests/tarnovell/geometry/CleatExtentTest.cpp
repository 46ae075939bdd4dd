// A cleat's extent along the beam it holds, where no bent plate is read: the length given, or a failure.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/ZeLMServiceFactory.h"
#include "hostsim/Host.h"
#include "platform/com/ComError.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace {

using tarnovell::BentPlateWidth;
using tarnovell::CleatExtent;

// No name asks no catalogue (a factory is not even needed); a name the catalogue does not know fails; a rolled angle
// keeps the length given. A bent plate's width, as a built cleat stands, is tried through dorv-sim on the column
// cleats, where the user sees it.
TEST(CleatExtent, NoSectionIsNoBentPlateAnUnknownOneFails) {
  EXPECT_EQ(BentPlateWidth(nullptr, ""), std::nullopt);
  EXPECT_EQ(CleatExtent(nullptr, "", 150), 150);
  hostsim::Host host;
  EXPECT_THROW(CleatExtent(host.newServiceFactory(), "XYZ 1", 150), com::ComError);
  EXPECT_EQ(BentPlateWidth(host.newServiceFactory(), "L 90x9"), std::nullopt);
  EXPECT_EQ(CleatExtent(host.newServiceFactory(), "L 90x9", 150), 150);
}

}  // namespace
