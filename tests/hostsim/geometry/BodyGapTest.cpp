// A body's gap to another: how far apart two boxes lie along the axis that separates them most (0 when they touch,
// below 0 when they overlap), the same taken either way round.
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "hostsim/MemberGeometry.h"
#include "hostsim/SectionTable.h"

namespace {

using host::Point3;
using hostsim::MemberGeometry;

MemberGeometry member(const std::string& section, const Point3& start, const Point3& end, double rotation = 0.0) {
  hostsim::MemberRecord r;
  r.section = section;
  r.start = start;
  r.end = end;
  r.rotation = rotation;
  const hostsim::SectionRecord* s = hostsim::SectionTable::standard().find(section);
  EXPECT_NE(s, nullptr) << section;
  return hostsim::memberGeometry(r, *s, 1.0);
}

// An IPE 300 (300 high, 150 wide) along x from the origin, against bodies whose gap to it is known.
TEST(BodyGap, IsTheDistanceAlongTheAxisThatSeparatesMost) {
  const MemberGeometry beam = member("IPE 300", {0, 0, 0}, {5000, 0, 0});
  struct Case {
    const char* what;
    MemberGeometry other;
    double gap;
  };
  const Case cases[] = {
      {"parallel, beside it", member("IPE 300", {0, 400, 0}, {5000, 400, 0}), 250},
      {"parallel, above it", member("IPE 300", {0, 0, 500}, {5000, 0, 500}), 200},
      {"parallel, touching", member("IPE 300", {0, 150, 0}, {5000, 150, 0}), 0},
      {"parallel, overlapping", member("IPE 300", {0, 100, 0}, {5000, 100, 0}), -50},
      {"in line, past its end", member("IPE 300", {5100, 0, 0}, {6000, 0, 0}), 100},
      {"beside it, turned on its axis", member("IPE 300", {0, 400, 0}, {5000, 400, 0}, std::numbers::pi / 2), 175},
      {"crossing above it at right angles", member("IPE 300", {2500, -2000, 500}, {2500, 2000, 500}), 200},
      {"itself", beam, -150},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(beam.gapTo(c.other), c.gap, 1e-9) << c.what;
    EXPECT_NEAR(c.other.gapTo(beam), c.gap, 1e-9) << c.what << ", the other way round";
  }
}

}  // namespace
