// A body's gap to another: how far apart two boxes lie along the axis that separates them most (0 when they touch,
// below 0 when they overlap), the same taken either way round; and two solid pieces' overlap, its opposite.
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

// Two solid pieces, each in its own frame: how thick the material they share is along the axis where it is thinnest.
// The turned cases are those a test of the pieces' boxes in world axes gets wrong.
TEST(SolidOverlap, IsTheLeastMoveThatSeparatesTheTwoPieces) {
  using hostsim::geo::Frame;
  const MemberGeometry::Solid cube{{-50, -50, -50}, {50, 50, 50}};
  const Frame world;
  const double r = std::numbers::sqrt2 / 2;
  // Turned 45° about z: its corner reaches 50·√2 from its centre along x.
  const Frame turned = Frame::fromAxes({0, 0, 0}, {r, r, 0}, {-r, r, 0});
  // Turned about z and then about its own x: its edge along (1, −1, 0) faces the cube's edge along z, and only
  // the axis square to both edges, (1, 1, 0), parts them.
  const Frame edgeOn = Frame::fromAxes({0, 0, 0}, {r, -r, 0}, {0.5, 0.5, r});
  const double edgeGap = 100 * std::numbers::sqrt2 + 5;
  // A plate 8 thick and wider than the cube.
  const MemberGeometry::Solid plate{{-80, -80, -4}, {80, 80, 4}};
  struct Case {
    const char* what;
    MemberGeometry::Solid other;
    Frame frame;
    Point3 at;
    double overlap;
  };
  const Case cases[] = {
      {"side by side, 10 into it", cube, world, {90, 0, 0}, 10},
      {"side by side, touching", cube, world, {100, 0, 0}, 0},
      {"side by side, 5 apart", cube, world, {105, 0, 0}, -5},
      // 54 to lift it out, but the material they share is the plate's 8.
      {"a plate through it", plate, world, {0, 0, 0}, 8},
      {"a plate lying on it", plate, world, {0, 0, 54}, 0},
      {"turned, its edge 10 into the face", cube, turned, {50 + 50 * std::numbers::sqrt2 - 10, 0, 0}, 10},
      // The boxes in world axes overlap by 0.7; its own face stands 49 off.
      {"turned, beside the cube's edge", cube, turned, {120, 120, 0}, 50 - 70 * std::numbers::sqrt2},
      // Every face axis of either sees them overlap.
      {"edge across edge, 5 apart", cube, edgeOn, {edgeGap * r, edgeGap * r, 0}, -5},
  };
  for (const Case& c : cases) {
    Frame moved = c.frame;
    moved.origin = c.at;
    EXPECT_NEAR(hostsim::solidOverlap(world, cube, moved, c.other), c.overlap, 1e-9) << c.what;
    EXPECT_NEAR(hostsim::solidOverlap(moved, c.other, world, cube), c.overlap, 1e-9) << c.what
                                                                                      << ", the other way round";
  }
}

}  // namespace
