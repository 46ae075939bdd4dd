// A body's gap to another, worked out two directions at a time, against the separating-axis sum written out one axis
// at a time: the same number, bit for bit, over a table of body pairs (turned every way, parallel, crossing at right
// angles, nearly parallel where an axis is dropped or kept, apart, touching, overlapping).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "hostsim/MemberGeometry.h"
#include "hostsim/SectionTable.h"

namespace {

using host::Point3;
using hostsim::MemberGeometry;
namespace geo = hostsim::geo;

// The gap one separating axis after another, as a body's box gives it.
double gapAxisByAxis(const MemberGeometry& g, const MemberGeometry& h) {
  struct Box {
    Point3 centre;
    Point3 axis[3];
    double half[3];
  };
  auto boxOf = [](const MemberGeometry& m) {
    const Point3 lo = m.extentMin(), hi = m.extentMax();
    Box b;
    b.centre = m.frame.toWorld(geo::scale(geo::add(lo, hi), 0.5));
    b.axis[0] = m.frame.x;
    b.axis[1] = m.frame.y;
    b.axis[2] = m.frame.z;
    for (int i = 0; i < 3; ++i) b.half[i] = (hi[i] - lo[i]) / 2;
    return b;
  };
  auto radiusAlong = [](const Box& b, const Point3& n) {
    double r = 0;
    for (int i = 0; i < 3; ++i) r += b.half[i] * std::fabs(geo::dot(b.axis[i], n));
    return r;
  };
  const Box a = boxOf(g), b = boxOf(h);
  const Point3 d = geo::sub(b.centre, a.centre);
  double gap = -std::numeric_limits<double>::infinity();
  auto separation = [&](const Point3& n) {
    gap = std::max(gap, std::fabs(geo::dot(d, n)) - radiusAlong(a, n) - radiusAlong(b, n));
  };
  for (const Point3& v : a.axis) separation(v);
  for (const Point3& v : b.axis) separation(v);
  for (const Point3& u : a.axis)
    for (const Point3& v : b.axis) {
      const Point3 c = geo::cross(u, v);
      if (const double n = std::sqrt(geo::dot(c, c)); n > 1e-9) separation(geo::scale(c, 1.0 / n));
    }
  return gap;
}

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

MemberGeometry plate(const Point3& origin, const Point3& direction, const Point3& normal) {
  hostsim::PlateRecord p;
  p.origin = origin;
  p.direction = direction;
  p.normal = normal;
  p.length = 240;
  p.width = 120;
  p.thickness = 10;
  return hostsim::plateGeometry(p);
}

void expectSameGap(const MemberGeometry& a, const MemberGeometry& b, const std::string& what) {
  const double fast = a.gapTo(b), slow = gapAxisByAxis(a, b);
  EXPECT_EQ(std::bit_cast<uint64_t>(fast), std::bit_cast<uint64_t>(slow))
      << what << ": " << fast << " against " << slow;
}

TEST(BodyGap, TheSameNumberAsTheAxisByAxisSumForEveryKindOfPair) {
  const MemberGeometry beamX = member("IPE 300", {0, 0, 0}, {5000, 0, 0});
  struct Case {
    const char* what;
    MemberGeometry other;
  };
  const Case cases[] = {
      {"itself", beamX},
      {"parallel, beside it", member("IPE 300", {0, 400, 0}, {5000, 400, 0})},
      {"parallel, overlapping", member("HEA 200", {1000, 20, 30}, {3000, 20, 30})},
      {"at right angles, meeting its web", member("IPE 200", {2500, 3.55 + 100, 0}, {2500, 3000, 0})},
      {"at right angles, turned on its axis", member("IPE 200", {2500, 80, 0}, {2500, 3000, 0}, 1.5707963267948966)},
      {"vertical column through it", member("HEA 200", {2500, 0, -2000}, {2500, 0, 2000})},
      {"skew, far off", member("IPE 300", {-3000, 7000, 900}, {-1000, 9000, 2500})},
      // Apart along a diagonal of the cross-section, the direction the axes' cross product takes: kept, it is the
      // one that separates most; dropped, it may not count.
      {"nearly parallel: cross product kept", member("IPE 300", {0, -1000, 1000}, {5000, -1000 + 5e-5, 1000 + 5e-5})},
      {"nearly parallel: cross product dropped",
       member("IPE 300", {0, -1000, 1000}, {5000, -1000 + 2.5e-6, 1000 + 2.5e-6})},
      {"plate on its top flange", plate({2500, 0, 155}, {1, 0, 0}, {0, 0, 1})},
      {"plate turned in plan", plate({2500, 0, 155}, {1, 1, 0}, {0, 0, 1})},
      {"plate standing across it", plate({2500, 0, 0}, {0, 1, 0}, {1, 0, 0})},
  };
  for (const Case& c : cases) {
    expectSameGap(beamX, c.other, c.what);
    expectSameGap(c.other, beamX, std::string(c.what) + ", the other way round");
  }
}

// The same body with its frame's axes set as given, its origin moved to `origin`.
MemberGeometry withAxes(MemberGeometry g, const Point3& origin, const Point3& x, const Point3& y, const Point3& z) {
  g.frame.origin = origin;
  g.frame.x = x;
  g.frame.y = y;
  g.frame.z = z;
  return g;
}

// Bodies along the world axes take the gap from their own axes alone: against the sum over every axis, for each order
// and direction of the second body's axes (zeros of either sign among them), apart, touching and overlapping; and
// frames that only look so (two axes along one world axis, an axis of several ±1, one a hair off) are not taken so.
TEST(BodyGap, BodiesAlongTheWorldAxesGiveTheSameNumberAsEveryAxis) {
  const MemberGeometry beam = member("IPE 300", {0, 0, 0}, {2000, 0, 0});
  const MemberGeometry cleat = plate({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
  const Point3 world[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  auto signedAxis = [&](int k, bool negative, bool negativeZeros) {
    Point3 v = world[k];
    for (double& c : v) {
      if (c == 0.0 && negativeZeros) c = -0.0;
      if (negative) c = -c;
    }
    return v;
  };
  const Point3 places[] = {{1000, 0, 0}, {1000, 75 + 5, 0}, {1000, 75 + 60, 0}, {1000, 75 + 61, 150}, {2120, 0, 0}};
  int k[3] = {0, 1, 2};
  do {
    for (int signs = 0; signs < 16; ++signs)
      for (const Point3& at : places) {
        const MemberGeometry other =
            withAxes(cleat, at, signedAxis(k[0], signs & 1, signs & 8), signedAxis(k[1], signs & 2, false),
                     signedAxis(k[2], signs & 4, signs & 8));
        const std::string what = "axes along " + std::to_string(k[0]) + std::to_string(k[1]) + std::to_string(k[2]) +
                                 ", signs " + std::to_string(signs) + ", at x " + std::to_string(at[0]) + " y " +
                                 std::to_string(at[1]) + " z " + std::to_string(at[2]);
        expectSameGap(beam, other, what);
        expectSameGap(other, beam, what + ", the other way round");
      }
  } while (std::next_permutation(k, k + 3));

  // Centres so far apart that their difference is no number: every separation is then NaN or infinite, as the sum
  // over every axis finds it.
  for (const double far : {1e308, -1e308}) {
    const MemberGeometry there = withAxes(beam, {far, far, 0}, world[0], world[1], world[2]);
    const MemberGeometry back = withAxes(cleat, {-far, -far, 0}, world[1], world[0], geo::negate(world[2]));
    expectSameGap(there, back, "centres no number apart");
    expectSameGap(back, there, "centres no number apart, the other way round");
  }

  struct Case {
    const char* what;
    Point3 x, y, z;
  };
  const double nearOne = std::nextafter(1.0, 0.0);
  const Case lookalikes[] = {
      {"two axes along world x", {1, 0, 0}, {1, 0, 0}, {0, 0, 1}},
      {"axes of two ±1 each", {1, 1, 0}, {-1, 1, 0}, {0, 0, 1}},
      {"an axis a hair short of 1", {nearOne, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"an axis a hair off world x", {1, 1e-300, 0}, {0, 1, 0}, {0, 0, 1}},
      {"an axis a little short of 1", {1 - 1e-10, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"an axis a little off world x", {1, 1e-10, 0}, {0, 1, 0}, {0, 0, 1}},
      {"an axis of no length", {0, 0, 0}, {0, 1, 0}, {0, 0, 1}},
  };
  // Placed all round the beam, near and far, against the beam and against a body like it, so that the axes their
  // cross products give come to decide the gap.
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> along(-400.0, 2400.0), across(-400.0, 400.0);
  auto somewhere = [&] { return Point3{along(random), across(random), across(random)}; };
  for (const Case& c : lookalikes)
    for (int n = 0; n < 300; ++n) {
      const MemberGeometry other = withAxes(cleat, somewhere(), c.x, c.y, c.z);
      const MemberGeometry alike = withAxes(beam, somewhere(), c.x, c.y, c.z);
      const std::string what = c.what + (" " + std::to_string(n));
      expectSameGap(beam, other, what);
      expectSameGap(other, beam, what + ", the other way round");
      expectSameGap(alike, other, what + ", against one like it");
    }
}

TEST(BodyGap, TheSameNumberAsTheAxisByAxisSumForBodiesTurnedAnyWay) {
  std::mt19937_64 random(20261215);
  std::uniform_real_distribution<double> coordinate(-3000.0, 3000.0), turn(-3.2, 3.2);
  const char* sections[] = {"IPE 300", "HEA 200", "IPE 200"};
  auto point = [&] { return Point3{coordinate(random), coordinate(random), coordinate(random)}; };
  for (int k = 0; k < 400; ++k) {
    const Point3 s = point();
    const MemberGeometry a = member(sections[k % 3], s, geo::add(s, point()), turn(random));
    // Every fourth pair crosses within reach, so that touching and overlapping bodies come up as well as far ones.
    const Point3 t = k % 4 == 0 ? geo::add(s, geo::scale(point(), 0.05)) : point();
    const MemberGeometry b = member(sections[(k + 1) % 3], t, geo::add(t, point()), turn(random));
    expectSameGap(a, b, "pair " + std::to_string(k));
  }
}

}  // namespace
