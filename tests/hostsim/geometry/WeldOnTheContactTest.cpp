// Where a weld between two parts lies: on the face where their real bodies touch (a web, flange, leg, wall or plate
// face, or the end a fit left), never on a face of a section's box across empty space nor on the uncut end of a
// fitted member; and no weld at all for a part that touches only the box. A contour plate's body is its outline: a
// stiffener's weld to the web runs between its chamfered corners, not along its box's side.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "hostsim/Host.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "tests/support/FlatBar.h"
#include "tests/support/ModelFixtures.h"

namespace {

using host::Point3;
using testsupport::addMember;

// A flat bar "FL 10x100" from a to b with its thickness along localZ.
constexpr auto flat = testsupport::addFlatBar;

struct Rect {
  int axis;            // the world axis the contact face is normal to
  double at;           // where that face lies along it
  double lo[3], hi[3]; // the rectangle's extent along the other two world axes
};

// One weld: the slave is the body under test, the master the part laid on it. `make` builds both and answers
// {master, slave}; `want` is the contact, or none when the parts must not weld.
struct ContactCase {
  const char* what;
  std::function<std::pair<int32_t, int32_t>(hostsim::Host&, hostsim::ZeLMStructureServiceImpl&)> make;
  bool welds;
  Rect want;
};

void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.what; }

class WeldOnTheContact : public ::testing::TestWithParam<ContactCase> {};

TEST_P(WeldOnTheContact, LiesOnTheFaceWhereTheRealBodiesTouch) {
  const ContactCase& c = GetParam();
  hostsim::Host host;
  hostsim::ZeLMStructureServiceImpl s(host);
  const auto [master, slave] = c.make(host, s);
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  const int32_t w = s.CreateWeld(master, slave, 1, 5, idc, 0, 7);
  if (!c.welds) {
    EXPECT_EQ(w, 0) << "the parts touch only where the section has no material";
    return;
  }
  ASSERT_GT(w, 0);
  const std::vector<Point3>& corners = host.model().get(w).weld->points;
  ASSERT_EQ(corners.size(), 4u);
  double extent[3];
  for (int k = 0; k < 3; ++k) {
    double mn = corners[0][k], mx = mn;
    for (const Point3& p : corners) {
      mn = std::min(mn, p[k]);
      mx = std::max(mx, p[k]);
    }
    extent[k] = mx - mn;
    if (k == c.want.axis) {
      EXPECT_NEAR(mn, c.want.at, 1e-9) << "the face's plane";
      EXPECT_NEAR(mx, c.want.at, 1e-9) << "the face's plane";
    } else {
      EXPECT_NEAR(mn, c.want.lo[k], 1e-9) << "axis " << k;
      EXPECT_NEAR(mx, c.want.hi[k], 1e-9) << "axis " << k;
    }
  }
  // A rectangle, not a line or a point: the weld has length and height.
  const int u = (c.want.axis + 1) % 3, v = (c.want.axis + 2) % 3;
  EXPECT_GT(extent[u], 0.0);
  EXPECT_GT(extent[v], 0.0);
}

// The main members run along world X from 0 to 2000 with z up: local y is world Y, local z world Z.
//   IPE 300: web faces y = ±3.55, flange tips y = ±75, flange faces z = ±139.3 (inner) and ±150 (outer).
//   UPE 200 (h 200, b 80, tw 6, tf 11): the web's back and its inner face, the flanges toward +y.
//   L 100x10: the z-leg's back on −y, the y-leg's underside on −z.
//   SHS 150x150x6: walls 6 thick inside the outer faces ±75.
const double kPi = std::numbers::pi;

// A UPE 200's section positions along world y/z: centroid offset of the web back (see the section's outline).
double channelBack() {
  const double h = 200, b = 80, tw = 6, tf = 11;
  const double aWeb = tw * (h - 2 * tf), aFl = b * tf;
  return -(aWeb * tw / 2 + 2 * aFl * b / 2) / (aWeb + 2 * aFl);
}
// An L 100x100x10's heel position along world y and z, from its centroid.
double angleHeel() {
  const double t = 10, h = 100, b = 100;
  const double a1 = t * h, a2 = (b - t) * t;
  return -(a1 * t / 2 + a2 * (b + t) / 2) / (a1 + a2);
}

// A stiffener between the flanges of the IPE 300 at x 1000..1010, 60 wide from the web face (y 3.55) on +y, its two
// corners at the web chamfered 15 by 15: the edge on the web runs from z 124.3 down to -124.3.
int32_t chamferedStiffener(hostsim::ZeLMStructureServiceImpl& s) {
  const std::vector<std::array<double, 3>> outline{{0, 15, 0},      {15, 0, 0},     {263.6, 0, 0},
                                                   {278.6, 15, 0},  {278.6, 60, 0}, {0, 60, 0}};
  // Its frame: origin at the web face under the upper flange, x down, z (the thickness) along +X, so y runs along +Y.
  return s.CreateContourPlate(outline, 10, 1, {1000, 3.55, 139.3}, {0, 0, -1}, {1, 0, 0}, 3, "S235", 1, 0);
}

// An IPE 300 from 0 to 2000 along world X, rolled `turns` half turns about its axis: the same body.
int32_t rolledBeam(hostsim::Host& h, int turns) {
  hostsim::MemberRecord rec;
  rec.section = "IPE 300";
  rec.start = {0, 0, 0};
  rec.end = {2000, 0, 0};
  rec.rotation = turns * kPi;
  return h.model().createMember(rec);
}

// A plate standing between the flanges clear of the web (y 5 .. 105, 10 thick along X) touches both flanges alike:
// the weld lies on the lower, whichever way up the beam was drawn.
const auto plateBetweenFlanges = [](int turns) {
  return [turns](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl&) {
    return std::pair{flat(h, {1000, 55, -139.3}, {1000, 55, 139.3}, {1, 0, 0}), rolledBeam(h, turns)};
  };
};

const ContactCase kCases[] = {
    {"I: plate touching both flanges alike takes the lower", plateBetweenFlanges(0), true,
     {2, -139.3, {995, 5, 0}, {1005, 75, 0}}},
    {"I: plate touching both flanges of a beam drawn upside down takes the lower", plateBetweenFlanges(1), true,
     {2, -139.3, {995, 5, 0}, {1005, 75, 0}}},
    {"I: leg on the web",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl&) {
       return std::pair{flat(h, {500, 8.55, 0}, {700, 8.55, 0}, {0, 1, 0}),
                        addMember(h, "IPE 300", {0, 0, 0}, {2000, 0, 0})};
     },
     true, {1, 3.55, {500, 0, -50}, {700, 0, 50}}},
    {"I: leg on the other web face, near a flange",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl&) {
       return std::pair{flat(h, {500, -8.55, 80}, {700, -8.55, 80}, {0, -1, 0}),
                        addMember(h, "IPE 300", {0, 0, 0}, {2000, 0, 0})};
     },
     true, {1, -3.55, {500, 0, 30}, {700, 0, 130}}},
    {"I: leg on a flange's outer face",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl&) {
       return std::pair{flat(h, {500, 0, 155}, {700, 0, 155}, {0, 0, 1}),
                        addMember(h, "IPE 300", {0, 0, 0}, {2000, 0, 0})};
     },
     true, {2, 150, {500, -50, 0}, {700, 50, 0}}},
    {"I: leg under a flange, clear of the web",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl&) {
       return std::pair{flat(h, {500, 55, 134.3}, {700, 55, 134.3}, {0, 0, 1}),
                        addMember(h, "IPE 300", {0, 0, 0}, {2000, 0, 0})};
     },
     true, {2, 139.3, {500, 5, 0}, {700, 75, 0}}},
    {"I: a bar between the flanges that touches no material",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl&) {
       return std::pair{flat(h, {500, 40, 0}, {700, 40, 0}, {0, 1, 0}),
                        addMember(h, "IPE 300", {0, 0, 0}, {2000, 0, 0})};
     },
     false, {}},
    {"I: plate on the end face takes the web's end, not the box's",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl&) {
       return std::pair{flat(h, {2005, 0, -200}, {2005, 0, 200}, {1, 0, 0}),
                        addMember(h, "IPE 300", {0, 0, 0}, {2000, 0, 0})};
     },
     true, {0, 2000, {0, -3.55, -139.3}, {0, 3.55, 139.3}}},
    {"I: plate on the end a fit left",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl&) {
       const int32_t beam = addMember(h, "IPE 300", {0, 0, 0}, {2000, 0, 0});
       int32_t r = 0;
       h.dorvApplication()->Project()->FitMemberEndToPlane({1800, 0, 0}, {1, 0, 0}, beam, 1, r);
       return std::pair{flat(h, {1805, 0, -200}, {1805, 0, 200}, {1, 0, 0}), beam};
     },
     true, {0, 1800, {0, -3.55, -139.3}, {0, 3.55, 139.3}}},
    {"I: plate where the uncut end stood",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl&) {
       const int32_t beam = addMember(h, "IPE 300", {0, 0, 0}, {2000, 0, 0});
       int32_t r = 0;
       h.dorvApplication()->Project()->FitMemberEndToPlane({1800, 0, 0}, {1, 0, 0}, beam, 1, r);
       return std::pair{flat(h, {2005, 0, -200}, {2005, 0, 200}, {1, 0, 0}), beam};
     },
     false, {}},
    {"channel: leg on the web's inner face",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl&) {
       const double face = channelBack() + 6;
       return std::pair{flat(h, {500, face + 5, 0}, {700, face + 5, 0}, {0, 1, 0}),
                        addMember(h, "UPE 200", {0, 0, 0}, {2000, 0, 0})};
     },
     true, {1, channelBack() + 6, {500, 0, -50}, {700, 0, 50}}},
    {"channel: leg on the web's back",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl&) {
       const double face = channelBack();
       return std::pair{flat(h, {500, face - 5, 0}, {700, face - 5, 0}, {0, -1, 0}),
                        addMember(h, "UPE 200", {0, 0, 0}, {2000, 0, 0})};
     },
     true, {1, channelBack(), {500, 0, -50}, {700, 0, 50}}},
    {"angle: leg on the y-leg's inner face, beside the z-leg",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl&) {
       const double heel = angleHeel();
       // 100 wide across y, from 10 past the heel (the z-leg's inner face) on: the y-leg's top is heel + 10 in z.
       return std::pair{flat(h, {500, heel + 60, heel + 15}, {700, heel + 60, heel + 15}, {0, 0, 1}),
                        addMember(h, "L 100x10", {0, 0, 0}, {2000, 0, 0})};
     },
     true, {2, angleHeel() + 10, {500, angleHeel() + 10, 0}, {700, angleHeel() + 100, 0}}},
    {"angle: a bar in the angle's open corner that touches neither leg",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl&) {
       const double heel = angleHeel();
       return std::pair{flat(h, {500, heel + 70, heel + 70}, {700, heel + 70, heel + 70}, {0, 0, 1}),
                        addMember(h, "L 100x10", {0, 0, 0}, {2000, 0, 0})};
     },
     false, {}},
    {"tube: leg on the outer face of a wall",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl&) {
       return std::pair{flat(h, {500, 0, 80}, {700, 0, 80}, {0, 0, 1}),
                        addMember(h, "SHS 150x150x6", {0, 0, 0}, {2000, 0, 0})};
     },
     true, {2, 75, {500, -50, 0}, {700, 50, 0}}},
    {"tube: bar inside the hollow on the bottom wall",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl&) {
       return std::pair{flat(h, {500, 0, -64}, {700, 0, -64}, {0, 0, 1}),
                        addMember(h, "SHS 150x150x6", {0, 0, 0}, {2000, 0, 0})};
     },
     true, {2, -69, {500, -50, 0}, {700, 50, 0}}},
    {"plate: leg on its face",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl& s) {
       // 400 along X, 300 along Y, 20 thick along Z: its upper face at z = 10.
       const int32_t plate = s.CreatePlate(400, 300, 20, 0, {1000, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0, "S235", 1);
       return std::pair{flat(h, {900, 0, 15}, {1100, 0, 15}, {0, 0, 1}), plate};
     },
     true, {2, 10, {900, -50, 0}, {1100, 50, 0}}},
    {"bent plate: member web on leg 1",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl& s) {
       // A cleat on an HEA 300 web face (y 4.25) and an IPE 200 web face (x 3002.8); the IPE 200 runs along −Y
       // to y 100, its web from z −46.5 to 136.5, so it meets leg 1 from y 100 to the leg's free edge at 124.25.
       addMember(h, "HEA 300", {0, 0, 0}, {6000, 0, 0});
       const int32_t sec = addMember(h, "IPE 200", {3000, 5000, 45}, {3000, 100, 45});
       const int32_t cleat = s.CreateFoldedAngle("BFL 8x90", {3122.8, 8.25, 45}, {0, 1, 0}, {-1, 0, 0}, 120, 120, 8,
                                                 kPi / 2, 0, "", "", 2);
       return std::pair{cleat, sec};
     },
     true, {0, 3002.8, {0, 100, 0}, {0, 124.25, 90}}},
    {"bent plate: its leg 0 (from the bend to its free edge) on a member's web",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl& s) {
       const int32_t main = addMember(h, "HEA 300", {0, 0, 0}, {6000, 0, 0});
       const int32_t cleat = s.CreateFoldedAngle("BFL 8x90", {3122.8, 8.25, 45}, {0, 1, 0}, {-1, 0, 0}, 120, 120, 8,
                                                 kPi / 2, 0, "", "", 2);
       return std::pair{cleat, main};
     },
     true, {1, 4.25, {3006.8, 0, 0}, {3122.8, 0, 90}}},
    {"contour plate: a stiffener's edge on the web, between its chamfered corners",
     [](hostsim::Host& h, hostsim::ZeLMStructureServiceImpl& s) {
       const int32_t main = addMember(h, "IPE 300", {0, 0, 0}, {2000, 0, 0});
       return std::pair{chamferedStiffener(s), main};
     },
     true, {1, 3.55, {1000, 0, -124.3}, {1010, 0, 124.3}}},
    {"contour plate: a bar in the corner its chamfer left clear",
     [](hostsim::Host&, hostsim::ZeLMStructureServiceImpl& s) {
       const int32_t stiffener = chamferedStiffener(s);
       // 20 along X across the stiffener, 5 by 5 in the corner of the web face and the upper flange's inner face.
       return std::pair{stiffener, s.CreatePlate(20, 5, 5, 0, {1005, 6.05, 136.8}, {1, 0, 0}, {0, 0, 1}, 0, "S235", 1)};
     },
     false, {}},
};

INSTANTIATE_TEST_SUITE_P(SectionsAndContacts, WeldOnTheContact, ::testing::ValuesIn(kCases));

}  // namespace
