// A weld between two parts that meet at an angle lies on their real contact, as a square one does: a bar turned on a
// flange, a plate standing on a web turned in the web's plane or leaning on its edge, a chamfered stiffener turned
// on a web, a bar turned on a contour plate over its chamfer. Each corner of the weld lies on both parts' material
// (within the host's touch tolerance) and the weld has length; at 0° the contact is the square one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "tests/support/FlatBar.h"
#include "tests/support/ModelFixtures.h"

// A namespace of its own: the test files of this target are compiled in batches.
namespace oblique_contact {

using host::Point3;
using hostsim::geo::add;
using hostsim::geo::scale;
using hostsim::geo::sub;

constexpr double kTolerance = 0.5;  // the host's touch tolerance in a millimetre model

// p turned by `degrees` about the line through `pivot` along the world axis `axis` (0 x, 1 y, 2 z), right hand.
Point3 turned(const Point3& p, const Point3& pivot, int axis, double degrees) {
  const double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  const int i = (axis + 1) % 3, j = (axis + 2) % 3;
  Point3 d = sub(p, pivot), out = d;
  out[i] = c * d[i] - s * d[j];
  out[j] = s * d[i] + c * d[j];
  return add(pivot, out);
}
Point3 turnedDir(const Point3& d, int axis, double degrees) { return turned(d, {0, 0, 0}, axis, degrees); }

// How far a point lies from a part's material: a member's or plate's solid pieces, a contour plate's outline through
// its thickness.
double offPart(const hostsim::Host& host, int32_t id, const Point3& p) {
  const hostsim::Object& o = host.model().get(id);
  const std::vector<Point3>* outline = o.plate && !o.plate->contour.empty() ? &o.plate->contour : nullptr;
  double best = std::numeric_limits<double>::infinity();
  for (const hostsim::MemberGeometry& g : hostsim::memberBodies(host.model(), host.sectionTable(), id))
    for (const hostsim::MemberGeometry::Solid& s : g.solids()) {
      const Point3 l = g.frame.toLocal(p);
      const auto out = [&](int k) { return std::max({s.lo[k] - l[k], 0.0, l[k] - s.hi[k]}); };
      double across = std::hypot(out(0), out(1));
      if (outline) {
        // Within the outline, or as far as its nearest edge.
        bool inside = false;
        across = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0, j = outline->size() - 1; i < outline->size(); j = i++) {
          const Point3 &a = (*outline)[i], &b = (*outline)[j];
          if ((a[1] > l[1]) != (b[1] > l[1]) && l[0] < (b[0] - a[0]) * (l[1] - a[1]) / (b[1] - a[1]) + a[0])
            inside = !inside;
          const double ex = b[0] - a[0], ey = b[1] - a[1];
          const double t = std::clamp(((l[0] - a[0]) * ex + (l[1] - a[1]) * ey) / (ex * ex + ey * ey), 0.0, 1.0);
          across = std::min(across, std::hypot(l[0] - a[0] - t * ex, l[1] - a[1] - t * ey));
        }
        if (inside) across = 0;
      }
      best = std::min(best, std::hypot(across, out(2)));
    }
  return best;
}

// Welds `first` to `second` in the connection `idc`: the weld's four corners, each checked to lie on both parts'
// material within the touch tolerance (and `secondSlack` more on `second`); none when the weld fails.
std::vector<Point3> weldCornersOnBoth(hostsim::Host& host, hostsim::ZeLMStructureServiceImpl& s, int32_t idc,
                                      int32_t first, int32_t second, double secondSlack = 0) {
  const int32_t w = s.CreateWeld(first, second, 1, 5, idc, 0, 7);
  EXPECT_GT(w, 0) << "the parts touch";
  if (w <= 0) return {};
  const std::vector<Point3> corners = host.model().get(w).weld->points;
  EXPECT_EQ(corners.size(), 4u);
  if (corners.size() != 4) return {};
  for (const Point3& p : corners) {
    EXPECT_LE(offPart(host, first, p), kTolerance + 1e-6)
        << "(" << p[0] << ", " << p[1] << ", " << p[2] << ") off the first part";
    EXPECT_LE(offPart(host, second, p), kTolerance + 1e-6 + secondSlack)
        << "(" << p[0] << ", " << p[1] << ", " << p[2] << ") off the second part";
  }
  return corners;
}

// The longer of a weld's two sides.
double longerSide(const std::vector<Point3>& corners) {
  return std::max(hostsim::geo::distance(corners[0], corners[1]), hostsim::geo::distance(corners[1], corners[2]));
}

// A chamfered stiffener 200 long and 60 wide, 10 thick, standing with its long edge on the +y web face of an IPE 300
// (y 3.55) at x 1000..1010, turned in the web's plane about its middle: its corners at the web chamfered 15 by 15,
// so it touches the web between its chamfers, 170 long.
int32_t turnedStiffener(hostsim::ZeLMStructureServiceImpl& s, double degrees) {
  const std::vector<std::array<double, 3>> outline{{0, 15, 0},   {15, 0, 0},   {185, 0, 0},
                                                   {200, 15, 0}, {200, 60, 0}, {0, 60, 0}};
  const Point3 middle{1005, 3.55, 0};
  return s.CreateContourPlate(outline, 10, 1, turned({1000, 3.55, 100}, middle, 1, degrees),
                              turnedDir({0, 0, -1}, 1, degrees), turnedDir({1, 0, 0}, 1, degrees), 3, "S235", 1, 0);
}

struct Contact {
  const char* what;
  // Builds the two parts and answers {master, slave}.
  std::function<std::pair<int32_t, int32_t>(hostsim::Host&, hostsim::ZeLMStructureServiceImpl&, double)> make;
  double atLeast;  // the weld's longer side is no shorter than this
};

const Contact kContacts[] = {
    {"face on face: a flat bar on a flange, turned in plan",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl&, double deg) {
       // 200 long and 100 wide on the IPE 300's upper flange (z 150, 150 wide): turned far, its corners overhang.
       const Point3 c{1000, 0, 155}, half = turnedDir({100, 0, 0}, 2, deg);
       return std::pair{testsupport::addFlatBar(h, sub(c, half), add(c, half), {0, 0, 1}),
                        testsupport::addMember(h, "IPE 300", {0, 0, 0}, {2000, 0, 0})};
     },
     100},
    {"edge on face: a plate standing on a web, turned in the web's plane",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl&, double deg) {
       // 200 long, its 100 width across the web (y 3.55 .. 103.55), its 10 thickness along the web's plane.
       const Point3 c{1000, 53.55, 0}, half = turnedDir({100, 0, 0}, 1, deg);
       return std::pair{testsupport::addFlatBar(h, sub(c, half), add(c, half), turnedDir({0, 0, 1}, 1, deg)),
                        testsupport::addMember(h, "IPE 300", {0, 0, 0}, {2000, 0, 0})};
     },
     190},
    {"edge on face: a plate leaning on a web, on one edge of its thickness",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl&, double deg) {
       // Its width leans by the angle from square to the web, about the edge that stays on the web face.
       const double a = deg * std::numbers::pi / 180;
       const double y = 3.55 + 50 * std::cos(a) + 5 * std::sin(a), z = 50 * std::sin(a) - 5 * std::cos(a) + 5;
       return std::pair{testsupport::addFlatBar(h, {900, y, z}, {1100, y, z}, {0, -std::sin(a), std::cos(a)}),
                        testsupport::addMember(h, "IPE 300", {0, 0, 0}, {2000, 0, 0})};
     },
     190},
    {"edge on face: a contour stiffener on a web, turned in the web's plane",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl& s, double deg) {
       const int32_t main = testsupport::addMember(h, "IPE 300", {0, 0, 0}, {2000, 0, 0});
       return std::pair{turnedStiffener(s, deg), main};
     },
     160},
    {"face on face: a flat bar on a contour plate, turned in plan over its chamfer",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl& s, double deg) {
       // A 300 square, 10 thick, lying level on z 0 .. 10 with its corner at (300, 300) chamfered to (300, 200) and
       // (200, 300); the bar lies on it over the chamfer and the edge x 300.
       const std::vector<std::array<double, 3>> outline{
           {0, 0, 0}, {300, 0, 0}, {300, 200, 0}, {200, 300, 0}, {0, 300, 0}};
       const int32_t plate = s.CreateContourPlate(outline, 10, 1, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 3, "S235", 1, 0);
       const Point3 c{230, 230, 15}, half = turnedDir({100, 0, 0}, 2, deg);
       return std::pair{testsupport::addFlatBar(h, sub(c, half), add(c, half), {0, 0, 1}), plate};
     },
     50},
};

struct ContactCase {
  const Contact* contact;
  double degrees;
};
void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.contact->what << " at " << c.degrees << "°"; }

class WeldOnObliqueContact : public ::testing::TestWithParam<ContactCase> {};

TEST_P(WeldOnObliqueContact, EveryCornerLiesOnBothParts) {
  const ContactCase& c = GetParam();
  hostsim::Host host;
  hostsim::ZeLMStructureServiceImpl s(host);
  const auto [master, slave] = c.contact->make(host, s, c.degrees);
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  const std::vector<Point3> corners = weldCornersOnBoth(host, s, idc, master, slave);
  if (corners.empty()) return;
  // The trial weld answers the same rectangle.
  EXPECT_EQ(hostsim::weldContactCorners(host.model(), host.sectionTable(), master, slave, kTolerance), corners);
  EXPECT_GE(longerSide(corners), c.contact->atLeast);
}

// A beam whose start a fit cut across a slope is sliced there (host conventions §2.6): a part that touches it touches
// slice by slice, and the weld takes the contact of all the slices of a piece together. Two contacts: a cleat 40 x 120,
// 8 thick, lying on the web face of an IPE 300 sloped 10° (its web cut into slices 2.8 high), square to the beam or
// turned 10° in the web's plane as a column's cleat stands; and an end plate on the end of an IPE 300 sloped 30°, where
// the web's end is 7.1 x 278.6 / cos 30° = 321.7 (2284 mm²). Each weld lies on both parts and takes its contact whole,
// not one slice's (2.8 x 40 of the cleat, 1.0 x 150 of a flange's end).
TEST(WeldOnASkewCutEnd, TakesTheContactOfAllTheSlices) {
  struct Case {
    const char* what;
    double slope;  // degrees the cut leans back about the beam's y
    std::function<int32_t(hostsim::Host&, hostsim::ZeLMStructureServiceImpl&)> part;
    double area;  // the contact's area
  };
  const auto cleat = [](double turn) {
    return [turn](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl&) {
      hostsim::Object& o = h.model().create(hostsim::ObjectType::Plate);
      o.plate = hostsim::PlateRecord{};
      o.plate->origin = {300, 3.55 + 4, 0};
      o.plate->direction = turnedDir({0, 0, 1}, 1, turn);
      o.plate->normal = {0, 1, 0};
      o.plate->length = 120;
      o.plate->width = 40;
      o.plate->thickness = 8;
      return o.id;
    };
  };
  const Case cases[] = {
      {"a cleat on the web of a beam sloped 10°", 10, cleat(0), 40 * 120},
      {"a cleat turned 10° on the web of a beam sloped 10°", 10, cleat(10), 40 * 120},
      {"an end plate on the end of a beam sloped 30°", 30,
       [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl&) {
         const double a = 30 * std::numbers::pi / 180;
         hostsim::Object& o = h.model().create(hostsim::ObjectType::Plate);
         o.plate = hostsim::PlateRecord{};
         o.plate->origin = {100 - 5 * std::cos(a), 0, -5 * std::sin(a)};
         o.plate->direction = {-std::sin(a), 0, std::cos(a)};
         o.plate->normal = {std::cos(a), 0, std::sin(a)};
         o.plate->length = 400;
         o.plate->width = 200;
         o.plate->thickness = 10;
         return o.id;
       },
       7.1 * 278.6 / std::cos(30 * std::numbers::pi / 180)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hostsim::Host host;
    hostsim::ZeLMStructureServiceImpl s(host);
    const int32_t beam = testsupport::addMember(host, "IPE 300", {0, 0, 0}, {2000, 0, 0});
    const double a = c.slope * std::numbers::pi / 180;
    int32_t r = -1;
    host.dorvApplication()->Project()->FitMemberEndToPlane({100, 0, 0}, {std::cos(a), 0, std::sin(a)}, beam, 0, r);
    ASSERT_EQ(r, 0);
    const int32_t part = c.part(host, s);
    const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
    // The beam's slices stand short of the plane by up to a step: half a unit.
    const std::vector<Point3> corners = weldCornersOnBoth(host, s, idc, part, beam, 0.5);
    if (corners.empty()) continue;
    const double area = hostsim::geo::distance(corners[0], corners[1]) * hostsim::geo::distance(corners[1], corners[2]);
    EXPECT_GE(area, 0.97 * c.area);
    EXPECT_LE(area, 1.001 * c.area);
  }
}

// A contour plate lying on a flange but tilted off it a little (1e-4 to 3e-2 rad, about its long edge on the flange)
// touches along its side, not as a plate standing on an edge: the weld keeps to its outline. The plate: 200 x 100,
// 10 thick, its four corners chamfered 40 by 40, on the upper flange of an IPE 300 (z 150). Read as standing, the weld
// took the box across the line it touches along and reached 28.28 past a chamfer.
TEST(WeldOnATiltedContourPlate, KeepsToItsOutline) {
  const std::vector<std::array<double, 3>> outline{{40, 0, 0},   {160, 0, 0},   {200, 40, 0}, {200, 60, 0},
                                                   {160, 100, 0}, {40, 100, 0}, {0, 60, 0},   {0, 40, 0}};
  for (const double tilt : {1e-4, 1e-3, 1e-2, 3e-2}) {
    SCOPED_TRACE(tilt);
    hostsim::Host host;
    hostsim::ZeLMStructureServiceImpl s(host);
    const int32_t beam = testsupport::addMember(host, "IPE 300", {0, 0, 0}, {2000, 0, 0});
    // Its edge y −50 on the flange, its width rising by the tilt towards +y.
    const int32_t plate = s.CreateContourPlate(outline, 10, 1, {900, -50, 150}, {1, 0, 0},
                                               {0, -std::sin(tilt), std::cos(tilt)}, 3, "S235", 1, 0);
    const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
    for (const auto& [master, slave] : {std::pair{plate, beam}, std::pair{beam, plate}}) {
      const std::vector<Point3> corners = weldCornersOnBoth(host, s, idc, master, slave);
      if (corners.empty()) continue;
      EXPECT_GE(longerSide(corners), 120 - 1e-6) << "along the edge on the flange, between its chamfers";
    }
  }
}

std::vector<ContactCase> cases() {
  std::vector<ContactCase> out;
  for (const Contact& contact : kContacts)
    for (const double degrees : {0.0, 10.0, 30.0, 45.0}) out.push_back({&contact, degrees});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Angles, WeldOnObliqueContact, ::testing::ValuesIn(cases()));

}  // namespace oblique_contact
