// Fits, cuts and extensions of member ends: where the fitted end lands, what reads the fitted member and what the
// design, how a regeneration pass rolls them back, that repeating a fit never piles up, and undo.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/ZeLMPartGeometryImpl.h"
#include "hostsim/ZeLMRegenSessionImpl.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "tests/support/ModelFixtures.h"

namespace {

using host::Point3;

using testsupport::addMember;

void expectPointNear(const Point3& got, const Point3& want) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << "coordinate " << i;
}

std::size_t fitCount(const hostsim::Host& host, int32_t id) {
  std::size_t n = 0;
  for (const auto& m : host.model().get(id).machinings) n += m.fit ? 1 : 0;
  return n;
}

// Whether a world point lies in (or on) the member's material as its fits and copes leave it.
bool inMaterial(const hostsim::MemberGeometry& g, const Point3& world) {
  const Point3 l = g.frame.toLocal(world);
  for (const auto& p : g.solids()) {
    bool in = true;
    for (int k = 0; k < 3; ++k) in = in && l[k] > p.lo[k] - 1e-9 && l[k] < p.hi[k] + 1e-9;
    if (in) return true;
  }
  return false;
}

class MemberFitsTest : public ::testing::Test {
 protected:
  hostsim::Host host;
  hostsim::ZeLMStructureServiceImpl s{host};
  // A column along world Z from 0 to 3000, a beam along world X from 0 to 2000 whose start lies on the column axis.
  int32_t column_ = addMember(host, "HEB 300", {0, 0, 0}, {0, 0, 3000});
  int32_t beam_ = addMember(host, "IPE 300", {0, 0, 1500}, {2000, 0, 1500});
  std::shared_ptr<host::DorvProject> project_ = host.dorvApplication()->Project();

  hostsim::MemberGeometry geometry(int32_t id) { return hostsim::memberGeometry(host.model(), host.sectionTable(), id); }
  void fitBeamStart(double x) {
    int32_t r = -1;
    project_->FitMemberEndToPlane({x, 0, 0}, {1, 0, 0}, beam_, -1, r);
    EXPECT_EQ(r, 0);
  }
};

// A beam turned in plan meets a face square to the main member: its end, fitted to that plane, ends on it across the
// flanges' width, not square at the axis's point (where one flange corner would stand past the plane and the other
// short of it), whichever end and however the plane leans.
TEST_F(MemberFitsTest, AnEndFittedToASkewedPlaneEndsOnThatPlane) {
  struct Case {
    const char* name;
    Point3 point, normal;
    int32_t end;
  };
  for (const Case& c : {Case{"start, turned in plan", {150, 0, 1500}, {1, 0.5, 0}, 0},
                        Case{"end, turned in plan", {1850, 0, 1500}, {1, -0.58, 0}, 1},
                        Case{"start, leaning and turned", {150, 0, 1500}, {1, 0.3, 0.2}, 0}}) {
    SCOPED_TRACE(c.name);
    host.model().edit(beam_).machinings.clear();
    int32_t r = -1;
    project_->FitMemberEndToPlane(c.point, c.normal, beam_, c.end, r);
    const hostsim::MemberGeometry g = geometry(beam_);
    const Point3 n = hostsim::geo::normalize(c.normal);
    // How far a point lies past the plane, towards the end the fit took away.
    const auto past = [&](const Point3& p) {
      const double d = hostsim::geo::dot(hostsim::geo::sub(p, c.point), n);
      return c.end == 0 ? -d : d;
    };
    double deepest = -1e9, shortest = -1e9;
    for (const auto& piece : g.solids())
      for (const double y : {piece.lo[1], piece.hi[1]})
        for (const double z : {piece.lo[2], piece.hi[2]}) {
          const double x = c.end == 0 ? piece.lo[0] : piece.hi[0];
          const double d = past(g.frame.toWorld({x, y, z}));
          deepest = std::max(deepest, d);
          shortest = std::max(shortest, -d);
        }
    EXPECT_LE(deepest, 1e-9) << "material past the plane";
    // Short of it by no more than a slice's step: half a unit for each way the plane leans (a little more where 128
    // slices cannot give that).
    EXPECT_LE(shortest, 1.0) << "the body stops short of the plane";
    // The body's faces as a library walks them end on the plane exactly: nothing past it, every face along the
    // member reaching it, and the end's own face on it.
    for (const hostsim::BodyFace& f : hostsim::bodyFaces(host.model().get(beam_), g)) {
      double furthest = -1e9;
      for (const Point3& p : f.loop) furthest = std::max(furthest, past(g.frame.toWorld(p)));
      EXPECT_LE(furthest, 1e-9) << "a face past the plane";
      if (std::fabs(f.normal[0]) < 1e-9) {
        EXPECT_NEAR(furthest, 0, 1e-9) << "a face along the member short of it";
      }
      const Point3 outward = g.frame.toWorld(f.normal, true);
      if (std::fabs(hostsim::geo::dot(outward, n)) > 1 - 1e-9) {
        for (const Point3& p : f.loop) EXPECT_NEAR(past(g.frame.toWorld(p)), 0, 1e-9) << "the end's face";
      }
    }
  }
}

TEST_F(MemberFitsTest, AFitSetsTheFittedEndWhereTheAxisMeetsThePlaneAndKeepsTheDesign) {
  // A skewed plane through (150, 0, 1500): the axis meets it there, whatever its tilt about the axis.
  int32_t r = -1;
  project_->FitMemberEndToPlane({150, 0, 1500}, {1, 0.5, 0.25}, beam_, 0, r);
  const hostsim::MemberGeometry g = geometry(beam_);
  expectPointNear(g.fittedStart(), {150, 0, 1500});
  expectPointNear(g.fittedEnd(), {2000, 0, 1500});
  EXPECT_NEAR(s.MemberLength(beam_), 1850, 1e-9);
  // The design stays: definition points, frame origin, axis points, extents.
  EXPECT_EQ(host.model().member(beam_).start, (Point3{0, 0, 1500}));
  expectPointNear(s.MemberAxes(beam_)[3], {0, 0, 1500});
  hostsim::ZeLMPartGeometryImpl part(host);
  part.BindId(beam_, 0);
  expectPointNear(part.AxisStart(), {0, 0, 1500});
  EXPECT_NEAR(part.ExtentMin()[0], 0, 1e-9);
  EXPECT_NEAR(part.Length(), 1850, 1e-9);
  // The cut face: the section box followed along the axis to the plane, four corners on the plane.
  const auto& fit = *host.model().get(beam_).machinings.at(0).fit;
  ASSERT_EQ(fit.polygon.size(), 4u);
  for (const Point3& p : fit.polygon) EXPECT_NEAR((p[0] - 150) + 0.5 * p[1] + 0.25 * (p[2] - 1500), 0, 1e-9);
}

TEST_F(MemberFitsTest, EndSelectorPicksTheEndAndMinusOneTheNearerEnd) {
  struct Case {
    double planeX;
    int16_t selector;
    Point3 start, end;
  } cases[] = {
      {300, 0, {300, 0, 1500}, {2000, 0, 1500}},
      {300, 1, {0, 0, 1500}, {300, 0, 1500}},
      {300, -1, {300, 0, 1500}, {2000, 0, 1500}},    // nearer the start
      {1800, -1, {0, 0, 1500}, {1800, 0, 1500}},     // nearer the end
      {2300, -1, {0, 0, 1500}, {2300, 0, 1500}},     // beyond the end: the end moves out
  };
  for (const Case& c : cases) {
    hostsim::Host h;
    const int32_t b = addMember(h, "IPE 300", {0, 0, 1500}, {2000, 0, 1500});
    int32_t r = 0;
    h.dorvApplication()->Project()->FitMemberEndToPlane({c.planeX, 0, 0}, {1, 0, 0}, b, c.selector, r);
    const auto g = hostsim::memberGeometry(h.model(), h.sectionTable(), b);
    SCOPED_TRACE(testing::Message() << "plane x " << c.planeX << ", selector " << c.selector);
    expectPointNear(g.fittedStart(), c.start);
    expectPointNear(g.fittedEnd(), c.end);
  }
}

TEST_F(MemberFitsTest, BadFitsFailAndLeaveTheMemberAsItWas) {
  int32_t r = 0;
  fitBeamStart(150);
  const hostsim::Object before = host.model().get(beam_);
  // A zero normal, a plane along the axis, a fit that would leave no length, an id that is no member.
  EXPECT_THROW(project_->FitMemberEndToPlane({0, 0, 0}, {0, 0, 0}, beam_, 0, r), com::ComError);
  EXPECT_THROW(project_->FitMemberEndToPlane({0, 0, 1500}, {0, 0, 1}, beam_, 0, r), com::ComError);
  EXPECT_THROW(project_->FitMemberEndToPlane({100, 0, 0}, {1, 0, 0}, beam_, 1, r), com::ComError);
  EXPECT_THROW(project_->FitMemberEndToPlane({100, 0, 0}, {1, 0, 0}, 999, 1, r), com::ComError);
  EXPECT_EQ(host.model().get(beam_).machinings, before.machinings);
  EXPECT_NEAR(s.MemberLength(beam_), 1850, 1e-9);
}

TEST_F(MemberFitsTest, AFitRepeatedOutsideAnyPassReplacesTheEarlierOne) {
  fitBeamStart(150);
  fitBeamStart(120);
  fitBeamStart(150);
  EXPECT_EQ(fitCount(host, beam_), 1u);
  EXPECT_NEAR(s.MemberLength(beam_), 1850, 1e-9);
}

// The cope and fit of a secondary member to its main member: the call's fit type, mode and five gaps, then the
// fixed values every caller passes.
std::vector<com::Variant> secondaryFit(int32_t fitType, const std::array<double, 5>& gaps) {
  std::vector<com::Variant> a{com::Variant(fitType), com::Variant(int32_t{0})};
  for (double g : gaps) a.push_back(com::Variant(g));
  for (int i = 0; i < 6; ++i) a.push_back(com::Variant(i == 0 ? -1.0 : 0.0));
  a.insert(a.end(), {com::Variant(int32_t{0}), com::Variant(int32_t{1}), com::Variant(0.09)});
  return a;
}
// A plain fit with one gap, as the stiffener types make it.
std::vector<com::Variant> secondaryFit(double gap) { return secondaryFit(0, {gap, -1, -1, -1, -1}); }

// A main IPE 400 along world X: web faces y = ±4.3, flange edges y = ±90, outer flange faces z = ±200. A plain fit
// ends each secondary at the outer face it runs onto less the gap, whichever way it is drawn and however far into or
// through the main member it was drawn.
TEST_F(MemberFitsTest, ASecondaryFittedToItsMainEndsAtTheMainFaceLessTheGap) {
  struct Case {
    const char* what;
    Point3 start, end;
    double gap;
    Point3 fittedStart, fittedEnd;
  };
  const Case cases[] = {
      {"from -Y to the main axis", {3000, -2000, 0}, {3000, 0, 0}, 10, {3000, -2000, 0}, {3000, -100, 0}},
      {"from +Y to the main axis", {3000, 2000, 0}, {3000, 0, 0}, 10, {3000, 2000, 0}, {3000, 100, 0}},
      {"drawn from the main outward", {3000, 0, 0}, {3000, -2000, 0}, 10, {3000, -100, 0}, {3000, -2000, 0}},
      {"drawn through the main", {3000, -2000, 0}, {3000, 300, 0}, 10, {3000, -2000, 0}, {3000, -100, 0}},
      {"a negative gap is none", {3000, -2000, 0}, {3000, 0, 0}, -1, {3000, -2000, 0}, {3000, -90, 0}},
      {"a post onto the upper flange", {1000, 0, 1200}, {1000, 0, 150}, 5, {1000, 0, 1200}, {1000, 0, 205}},
      // Turned in plan, it still meets the face it runs into, the flange edges, not the end plane 3 m away.
      {"turned 45 degrees in plan", {1000, -2000, 0}, {3000, 0, 0}, 10, {1000, -2000, 0}, {2900, -100, 0}},
      {"turned 30 degrees in plan", {3000 - 2000 * 0.8660254037844386, -1000, 0}, {3000, 0, 0}, 10,
       {3000 - 2000 * 0.8660254037844386, -1000, 0}, {3000 - 100 * 1.7320508075688772, -100, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hostsim::Host h;
    hostsim::ZeLMStructureServiceImpl ss(h);
    const int32_t main = addMember(h, "IPE 400", {0, 0, 0}, {6000, 0, 0});
    const int32_t sec = addMember(h, "IPE 200", c.start, c.end);
    const int32_t idc = ss.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
    ss.FitSecondaryToMain(sec, main, idc, secondaryFit(c.gap));
    const hostsim::MemberGeometry g = hostsim::memberGeometry(h.model(), h.sectionTable(), sec);
    expectPointNear(g.fittedStart(), c.fittedStart);
    expectPointNear(g.fittedEnd(), c.fittedEnd);
    // The cope stays on record with its arguments: the main member and the gaps.
    const auto& ms = h.model().get(sec).machinings;
    ASSERT_EQ(ms.size(), 1u);
    EXPECT_EQ(ms[0].operation, "FitSecondaryToMain");
    EXPECT_EQ(ms[0].arguments[0], hostsim::AttrValue(main));
    // The main member keeps its length.
    EXPECT_NEAR(ss.MemberLength(main), 6000, 1e-9);
  }
}

// What each caller's fit means, by its fit type and gaps: a main IPE 400 along world X (web faces y = ±4.3, flange
// edges y = ±90, flanges' inner faces z = ±186.5), a secondary IPE 300 from −Y whose top is flush with the main's
// (its axis at z = 50) unless said. Type 0 ends it at the outer face on its side less the first gap; type 1 at the
// web face less the third and copes it around the flanges it reaches.
TEST_F(MemberFitsTest, TheFitTypeSaysWhichFaceTheSecondaryEndsAtAndWhichGapsCount) {
  struct Case {
    const char* caller;
    int32_t fitType;
    std::array<double, 5> gaps;
    double axisZ;
    double fittedEndY;
    std::size_t copes;
  };
  const Case cases[] = {
      {"stiffener and horizontal angles: gap 9 and the stiffener's excess 4", 0, {13, -1, -1, -1, -1}, 50, -103, 0},
      {"stiffener and vertical angle: gap 39 and the excess 4", 0, {43, -1, -1, -1, -1}, 50, -133, 0},
      {"flange angle: gap 9", 0, {9, -1, -1, -1, -1}, 50, -99, 0},
      {"cleat to the web, the web's gap 2, flush top", 1, {10, 0, 2, 0, 10}, 50, -6.3, 1},
      {"cleat to the web, a beam between the flanges", 1, {10, 0, 2, 0, 10}, 0, -6.3, 0},
      {"stiffener with ribs: Gap1 20, Gap3 9", 1, {20, 0, 9, 0, 20}, 50, -13.3, 1},
      {"a beam as deep as the main one: both flanges coped", 1, {10, 5, 2, 5, 10}, 0, -6.3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caller);
    hostsim::Host h;
    hostsim::ZeLMStructureServiceImpl ss(h);
    const int32_t main = addMember(h, "IPE 400", {0, 0, 0}, {6000, 0, 0});
    const int32_t sec = addMember(h, "IPE 300", {3000, -2000, c.axisZ}, {3000, 0, c.axisZ});
    const int32_t idc = ss.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
    ss.FitSecondaryToMain(sec, main, idc, secondaryFit(c.fitType, c.gaps));
    const hostsim::MemberGeometry g = hostsim::memberGeometry(h.model(), h.sectionTable(), sec);
    EXPECT_NEAR(g.fittedEnd()[1], c.fittedEndY, 1e-9);
    EXPECT_EQ(g.copes.size(), c.copes);
  }
}

// A cope takes the secondary's corner off its real body: flush top, the upper flange and the web above the main
// flange's inner face less Gap2 go from the main flange's edge less Gap1 onwards; the web below stays to its end.
TEST_F(MemberFitsTest, ACopeTakesTheCornerOffTheSecondarysBody) {
  const int32_t main = addMember(host, "IPE 400", {0, 0, 0}, {6000, 0, 0});
  const int32_t sec = addMember(host, "IPE 300", {3000, -2000, 50}, {3000, 0, 50});
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  s.FitSecondaryToMain(sec, main, idc, secondaryFit(1, {20, 5, 9, 0, 20}));
  const hostsim::MemberGeometry g = geometry(sec);
  struct Probe {
    const char* where;
    Point3 p;
    bool material;
  } probes[] = {
      {"upper flange short of the cope", {3000, -115, 195}, true},
      {"upper flange in the cope", {3000, -105, 195}, false},
      {"web just above the cope's bound", {3000, -50, 182}, false},
      {"web just below the cope's bound", {3000, -50, 180}, true},
      {"web at its end", {3000, -13.5, 0}, true},
      {"beyond the web's end", {3000, -12.5, 0}, false},
      {"lower flange at the end: no flange of the main below", {3000, -14, -95}, true},
  };
  for (const Probe& p : probes) EXPECT_EQ(inMaterial(g, p.p), p.material) << p.where;
  // The dump's outline of the notch: on the secondary's web plane, from the cope's edge to the end.
  const auto& fit = *host.model().get(sec).machinings.at(0).fit;
  ASSERT_EQ(fit.copes.size(), 1u);
  for (const Point3& q : fit.copes[0].outline) EXPECT_NEAR(q[0], 3000, 1e-9);
  EXPECT_NEAR(fit.copes[0].outline[0][1], -110, 1e-9);
  EXPECT_NEAR(fit.copes[0].outline[1][1], -13.3, 1e-9);
  EXPECT_NEAR(fit.copes[0].outline[0][2], 181.5, 1e-9);
  EXPECT_NEAR(fit.copes[0].outline[2][2], 200, 1e-9);
}

// A cope whose depth ends inside the secondary's own flange takes that flange off whole rather than leave a skin of
// it: the IPE 300 level with the IPE 400 has its upper flange 36.5 .. 47.2 below the main flange's inner face, so
// Gap2 47 (0.2 short of the flange's inner face) and 40 cope down to that face, and the web below it stays; Gap2 at
// the inner face or in the web copes where it says; at the outer face the cope reaches nothing.
TEST_F(MemberFitsTest, ACopeEndingInsideTheSecondarysFlangeTakesTheFlangeOffWhole) {
  const int32_t main = addMember(host, "IPE 400", {0, 0, 0}, {6000, 0, 0});
  struct Case {
    double gap2;
    double bound;  // the cope's bound, world z; NAN: no cope
  } cases[] = {{47, 139.3}, {40, 139.3}, {36.6, 139.3}, {47.2, 139.3}, {50, 136.5}, {36.5, NAN}};
  double x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap2);
    x += 500;
    const int32_t sec = addMember(host, "IPE 300", {x, -2000, 0}, {x, 0, 0});
    const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
    s.FitSecondaryToMain(sec, main, idc, secondaryFit(1, {20, c.gap2, 9, 0, 20}));
    const hostsim::MemberGeometry g = geometry(sec);
    if (std::isnan(c.bound)) {
      EXPECT_TRUE(g.copes.empty());
      continue;
    }
    ASSERT_EQ(g.copes.size(), 1u);
    const auto& outline = host.model().get(sec).machinings.at(0).fit->copes[0].outline;
    EXPECT_NEAR(outline[0][2], c.bound, 1e-9);
    // Past the cope's edge (y −110): nothing of the upper flange, the web up to the bound.
    for (const double z : {139.4, 145.0, 149.9}) EXPECT_FALSE(inMaterial(g, {x + 60, -50, z})) << "flange at z " << z;
    EXPECT_FALSE(inMaterial(g, {x, -50, c.bound + 0.1})) << "web above the bound";
    EXPECT_TRUE(inMaterial(g, {x, -50, c.bound - 0.1})) << "web below the bound";
    EXPECT_TRUE(inMaterial(g, {x + 60, -115, 145})) << "flange short of the cope";
  }
}

// A secondary turned 30 degrees in plan is coped along the main flange's edge, not square to its own axis: across
// its flange's width the cope stops at the edge less Gap1 (y −110), so no corner of the flange stays over the main
// flange on the side the turn brings nearer, and none is taken short of the edge on the other.
TEST_F(MemberFitsTest, ATurnedSecondarysCopeFollowsTheMainFlangesEdge) {
  const int32_t main = addMember(host, "IPE 400", {0, 0, 0}, {6000, 0, 0});
  const double turn = 30 * 3.14159265358979323846 / 180;
  const Point3 along{std::sin(turn), std::cos(turn), 0}, across{std::cos(turn), -std::sin(turn), 0};
  const int32_t sec = addMember(host, "IPE 300", {3000 - 2000 * along[0], -2000 * along[1], 50}, {3000, 0, 50});
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  s.FitSecondaryToMain(sec, main, idc, secondaryFit(1, {20, 5, 9, 0, 20}));
  const hostsim::MemberGeometry g = geometry(sec);
  // A point of the upper flange (z 195) at world y `y`, `u` across the flange from the axis.
  const auto inFlange = [&](double y, double u) {
    const double t = (y - u * across[1]) / along[1];  // along the axis from its end at y 0
    return inMaterial(g, {3000 + t * along[0] + u * across[0], y, 195});
  };
  for (const double u : {-60.0, 60.0}) {
    SCOPED_TRACE(u);
    EXPECT_FALSE(inFlange(-100, u)) << "over the main flange's edge, within the gap";
    EXPECT_TRUE(inFlange(-115, u)) << "short of the edge less the gap";
  }
}

// The body's faces, as a library walks them ("ZELM_PART_A_BODYINFO"), are those of the coped body: the web faces
// lose the corner (a contact outline read from them stops at the cope's bound), the upper flange's faces end at the
// cope, and the cut leaves a face across the member at the cope's edge and one along it at the bound. Whole: the
// faces enclose exactly the material the body's pieces hold, with both flanges coped or one.
TEST_F(MemberFitsTest, TheFacesOfACopedBodyAreThoseOfTheMaterialThatStays) {
  const int32_t main = addMember(host, "IPE 400", {0, 0, 0}, {6000, 0, 0});
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  struct Case {
    const char* name;
    double level;
    std::array<double, 5> gaps;
    std::size_t copes;
  };
  const Case cases[] = {{"flush top: the upper flange and some web", 50, {20, 5, 9, 0, 20}, 1},
                        {"centred, both flanges and some web", 0, {10, 48, 9, 48, 10}, 2},
                        {"centred, the flanges exactly", 0, {10, 47.2, 9, 47.2, 10}, 2}};
  double x = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    x += 1000;
    const int32_t sec = addMember(host, "IPE 300", {x, -2000, c.level}, {x, 0, c.level});
    s.FitSecondaryToMain(sec, main, idc, secondaryFit(1, c.gaps));
    const hostsim::MemberGeometry g = geometry(sec);
    ASSERT_EQ(g.copes.size(), c.copes);
    const std::vector<hostsim::BodyFace> faces = hostsim::bodyFaces(host.model().get(sec), g);
    // Each face's vector area (half the sum of its corners' cross products); the volume they enclose.
    double volume = 0, material = 0;
    Point3 closure{};
    for (const hostsim::BodyFace& f : faces) {
      Point3 area{};
      for (std::size_t n = 0; n < f.loop.size(); ++n) {
        const Point3& p = f.loop[n];
        const Point3& q = f.loop[(n + 1) % f.loop.size()];
        area = {area[0] + (p[1] * q[2] - p[2] * q[1]) / 2, area[1] + (p[2] * q[0] - p[0] * q[2]) / 2,
                area[2] + (p[0] * q[1] - p[1] * q[0]) / 2};
      }
      // The loop turns about the outward normal.
      EXPECT_GT(area[0] * f.normal[0] + area[1] * f.normal[1] + area[2] * f.normal[2], 0);
      for (int k = 0; k < 3; ++k) closure[k] += area[k];
      volume += (f.loop[0][0] * area[0] + f.loop[0][1] * area[1] + f.loop[0][2] * area[2]) / 3;
    }
    for (const auto& p : g.solids()) material += (p.hi[0] - p.lo[0]) * (p.hi[1] - p.lo[1]) * (p.hi[2] - p.lo[2]);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(closure[k], 0, 1e-6) << "closed, axis " << k;
    EXPECT_NEAR(volume, material, 1e-6 * material);
    // The web faces (normal along y): no corner of them stands in a cope, above its bound past its edge.
    for (const hostsim::BodyFace& f : faces) {
      if (std::fabs(f.normal[1]) < 0.5 || std::fabs(f.loop[0][1]) > 7.1 / 2 + 1e-9) continue;
      for (const Point3& p : f.loop)
        for (const hostsim::EndFit::Cope& k : g.copes)
          EXPECT_FALSE(p[0] > k.x + 1e-9 && k.sign * (p[2] - k.bound) > 1e-9)
              << "web corner " << p[0] << ", " << p[2] << " in the cope at " << k.x << ", " << k.bound;
    }
  }
}

TEST_F(MemberFitsTest, ASecondaryFitIsOneFitPerMainMemberAndTheLaterStands) {
  const int32_t main = addMember(host, "IPE 400", {0, 3000, 0}, {6000, 3000, 0});
  const int32_t sec = addMember(host, "IPE 200", {3000, 1000, 0}, {3000, 3000, 0});
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  // The end cut at the main member's middle plane first, as the angle types do, then the fit: the fit stands.
  s.CutSecondaryForTee(nullptr, sec, {0, 1, 0, -3000}, idc, 1);
  s.FitSecondaryToMain(sec, main, idc, secondaryFit(10));
  s.FitSecondaryToMain(sec, main, idc, secondaryFit(10));
  EXPECT_EQ(fitCount(host, sec), 2u);
  EXPECT_NEAR(geometry(sec).fittedEnd()[1], 3000 - 100, 1e-9);
  // A fit of the same end to a plate standing in front of the web: both kept, the later one stands.
  const int32_t plate = s.CreatePlate(300, 200, 10, 0, {3000, 2900, 0}, {0, 0, 1}, {0, 1, 0}, 0, "S235", 1);
  s.FitSecondaryToMain(sec, plate, idc, secondaryFit(0));
  EXPECT_EQ(fitCount(host, sec), 3u);
  EXPECT_NEAR(geometry(sec).fittedEnd()[1], 2895, 1e-9);
}

TEST_F(MemberFitsTest, ACurvedSecondaryKeepsItsEndsAndTheFitOnRecord) {
  hostsim::MemberRecord rec;
  rec.section = "IPE 200";
  rec.start = {3000, 1000, 1500};
  rec.end = {3000, 0, 1500};
  rec.bulge = 0.2;
  const int32_t sec = host.model().createMember(rec);
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  const double before = s.MemberLength(sec);
  s.FitSecondaryToMain(sec, beam_, idc, secondaryFit(10));
  EXPECT_NEAR(s.MemberLength(sec), before, 1e-9);
  EXPECT_EQ(fitCount(host, sec), 0u);
  ASSERT_EQ(host.model().get(sec).machinings.size(), 1u);
  EXPECT_EQ(host.model().get(sec).machinings[0].operation, "FitSecondaryToMain");
}

TEST_F(MemberFitsTest, ALengthReadAfterExtendMainToPlaneSeesTheLongerMember) {
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBCW", {0, 0, 0});
  // Below the start, then above the end, then a point the column already reaches.
  s.ExtendMainToPlane(nullptr, column_, {150, 0, -200}, idc);
  EXPECT_NEAR(s.MemberLength(column_), 3200, 1e-9);
  s.ExtendMainToPlane(nullptr, column_, {-150, 40, 3300}, idc);
  EXPECT_NEAR(s.MemberLength(column_), 3500, 1e-9);
  s.ExtendMainToPlane(nullptr, column_, {0, 0, 1000}, idc);
  EXPECT_NEAR(s.MemberLength(column_), 3500, 1e-9);
  EXPECT_EQ(fitCount(host, column_), 2u);
  const hostsim::MemberGeometry g = geometry(column_);
  expectPointNear(g.fittedStart(), {0, 0, -200});
  expectPointNear(g.fittedEnd(), {0, 0, 3300});
  // The frame stays at the design start: positions along the column do not shift under the caller.
  expectPointNear(s.MemberAxes(column_)[3], {0, 0, 0});
  // Further along the same end: the one extension grows; it never shortens.
  s.ExtendMainToPlane(nullptr, column_, {0, 0, -300}, idc);
  EXPECT_NEAR(s.MemberLength(column_), 3600, 1e-9);
  EXPECT_EQ(fitCount(host, column_), 2u);
}

TEST_F(MemberFitsTest, CutsOfTheSameKindMoveTheEndNearerThePlane) {
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBCW", {0, 0, 0});
  s.CutSecondaryForTee(nullptr, beam_, {-1, 0, 0, 160}, idc);  // the plane x = 160
  expectPointNear(geometry(beam_).fittedStart(), {160, 0, 1500});
  hostsim::ZeLMPartGeometryImpl part(host);
  part.BindId(beam_, 0);
  part.FitAtPlane({1900, 0, 0}, {1, 0, 0}, idc);
  expectPointNear(geometry(beam_).fittedEnd(), {1900, 0, 1500});
  EXPECT_NEAR(s.MemberLength(beam_), 1740, 1e-9);
  for (const auto& m : host.model().get(beam_).machinings) EXPECT_EQ(m.owner, idc);
}

TEST_F(MemberFitsTest, StartPassRestoresTheDesignAndEveryPassMakesTheSameModel) {
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  auto session = std::make_shared<hostsim::ZeLMRegenSessionImpl>(host);
  s.AttachRegenSession(session);
  ASSERT_TRUE(session->Begin(idc, 15));
  auto pass = [&] {
    session->StartPass(idc);
    // The pass reads the members as their design, whatever the pass before did.
    EXPECT_NEAR(s.MemberLength(beam_), 2000, 1e-9);
    EXPECT_NEAR(s.MemberLength(column_), 3000, 1e-9);
    s.AttachMember(idc, column_);
    s.AttachMember(idc, beam_);
    fitBeamStart(150);
    s.FitSecondaryToMain(beam_, column_, idc, {com::Variant(int32_t{1}), com::Variant(int32_t{2}), com::Variant(10.0)});
    s.ExtendMainToPlane(nullptr, column_, {0, 0, 3400}, idc);
    s.CreateProfilePart("L 80x8", {150, 0, 1400}, {0, 0, 1}, {0, 1, 0}, 100, 0, "S235", 2);
    EXPECT_NEAR(s.MemberLength(column_), 3400, 1e-9);
  };
  pass();
  const hostsim::Object beamAfterOne = host.model().get(beam_);
  const std::size_t objectsAfterOne = host.model().ids().size();
  pass();
  pass();
  session->Finish();
  EXPECT_EQ(host.model().ids().size(), objectsAfterOne);
  EXPECT_EQ(host.model().get(beam_).machinings.size(), beamAfterOne.machinings.size());
  EXPECT_EQ(fitCount(host, beam_), 2u);   // the end fit and the fit to the column's face
  EXPECT_EQ(fitCount(host, column_), 1u);
  for (const auto& m : host.model().get(beam_).machinings) EXPECT_EQ(m.owner, idc);

  // A new regeneration's early StartPass, before Begin, puts both members back to their design.
  auto next = std::make_shared<hostsim::ZeLMRegenSessionImpl>(host);
  s.AttachRegenSession(next);
  next->StartPass(idc);
  EXPECT_TRUE(host.model().get(beam_).machinings.empty());
  EXPECT_TRUE(host.model().get(column_).machinings.empty());
  EXPECT_NEAR(s.MemberLength(column_), 3000, 1e-9);
  EXPECT_TRUE(host.model().connection(idc).generated.empty());
}

TEST_F(MemberFitsTest, APassRollsBackToBeginSoAnExtensionMadeBeforeBeginStays) {
  // The pinned type lengthens its column for the record after the early StartPass and before Begin.
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBCPin", {0, 0, 0});
  auto session = std::make_shared<hostsim::ZeLMRegenSessionImpl>(host);
  s.AttachRegenSession(session);
  session->StartPass(idc);
  s.ExtendMainToPlane(nullptr, column_, {0, 0, 3250}, idc);
  ASSERT_TRUE(session->Begin(idc, 55));
  for (int pass = 0; pass < 2; ++pass) {
    session->StartPass(idc);
    EXPECT_NEAR(s.MemberLength(column_), 3250, 1e-9);
    fitBeamStart(150);
    EXPECT_EQ(fitCount(host, beam_), 1u);
  }
  session->Finish();
  // Another record's fits are not touched by this record's passes.
  const int32_t other = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBCW", {0, 0, 0});
  s.CutSecondaryForTee(nullptr, beam_, {1, 0, 0, -1950}, other);
  auto again = std::make_shared<hostsim::ZeLMRegenSessionImpl>(host);
  s.AttachRegenSession(again);
  again->StartPass(idc);
  EXPECT_NEAR(s.MemberLength(column_), 3000, 1e-9);
  expectPointNear(geometry(beam_).fittedStart(), {0, 0, 1500});
  expectPointNear(geometry(beam_).fittedEnd(), {1950, 0, 1500});
}

TEST_F(MemberFitsTest, UndoPutsTheFitsBack) {
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  host.model().beginUndoGroup();
  s.ExtendMainToPlane(nullptr, column_, {0, 0, 3300}, idc);
  fitBeamStart(150);
  host.model().endUndoGroup();
  host.model().beginUndoGroup();
  s.ClearGeneratedParts(idc);   // the next generation's clear
  fitBeamStart(200);
  host.model().endUndoGroup();
  EXPECT_NEAR(s.MemberLength(column_), 3000, 1e-9);
  ASSERT_TRUE(host.model().undoLastGroup());
  EXPECT_NEAR(s.MemberLength(column_), 3300, 1e-9);
  EXPECT_NEAR(s.MemberLength(beam_), 1850, 1e-9);
  ASSERT_TRUE(host.model().undoLastGroup());
  EXPECT_NEAR(s.MemberLength(column_), 3000, 1e-9);
  EXPECT_NEAR(s.MemberLength(beam_), 2000, 1e-9);
  EXPECT_TRUE(host.model().get(beam_).machinings.empty());
}

// The fitted span is read from an index of the fits among the member's machinings, kept by the list's version:
// drills of other connections added and dropped around a fit move its position, and undo puts older lists back.
TEST_F(MemberFitsTest, TheFittedSpanFollowsItsFitWhateverMachiningsComeAndGoAroundIt) {
  const int32_t other = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  auto drill = [&](int32_t owner) {
    hostsim::Machining m;
    m.kindKey = "ZELM_DRILL_OBJ";
    m.owner = owner;
    host.model().edit(beam_).machinings.push_back(std::move(m));
  };
  host.model().beginUndoGroup();
  drill(other);
  drill(other);
  host.model().endUndoGroup();
  EXPECT_NEAR(s.MemberLength(beam_), 2000, 1e-9);
  host.model().beginUndoGroup();
  int32_t r = -1;
  project_->FitMemberEndToPlane({150, 0, 0}, {1, 0, 0}, beam_, -1, r);
  drill(idc);
  host.model().endUndoGroup();
  EXPECT_NEAR(s.MemberLength(beam_), 1850, 1e-9);
  host.model().beginUndoGroup();
  s.ClearGeneratedParts(other);  // the fit now stands first
  host.model().endUndoGroup();
  ASSERT_EQ(host.model().get(beam_).machinings.size(), 2u);
  EXPECT_NEAR(s.MemberLength(beam_), 1850, 1e-9);
  host.model().beginUndoGroup();
  auto& list = host.model().edit(beam_).machinings;
  ASSERT_TRUE(list.front().fit.has_value());
  list.erase(list.begin());  // the fit goes, the drill of idc moves into its place
  host.model().endUndoGroup();
  EXPECT_NEAR(s.MemberLength(beam_), 2000, 1e-9);
  ASSERT_TRUE(host.model().undoLastGroup());
  EXPECT_NEAR(s.MemberLength(beam_), 1850, 1e-9);
  ASSERT_TRUE(host.model().undoLastGroup());
  EXPECT_EQ(host.model().get(beam_).machinings.size(), 4u);
  EXPECT_NEAR(s.MemberLength(beam_), 1850, 1e-9);
  ASSERT_TRUE(host.model().undoLastGroup());
  EXPECT_NEAR(s.MemberLength(beam_), 2000, 1e-9);
  // A copy of the list carries what it holds; a change of either gives it a version of its own.
  hostsim::SharedList<hostsim::Machining> a = host.model().get(beam_).machinings, b = a;
  EXPECT_EQ(a.version(), b.version());
  b.push_back(hostsim::Machining{});
  EXPECT_NE(a.version(), b.version());
  a.push_back(hostsim::Machining{});
  EXPECT_NE(a.version(), b.version());
}

// An element handed out for writing may be written after the fitted span was read: what was read in between must
// not be kept as the member's index of fits.
TEST_F(MemberFitsTest, TheFittedSpanSeesAFitWrittenAfterItsMachiningWasHandedOut) {
  fitBeamStart(150);
  ASSERT_NEAR(s.MemberLength(beam_), 1850, 1e-9);
  {
    hostsim::Machining drill;
    drill.kindKey = "ZELM_DRILL_OBJ";
    host.model().edit(beam_).machinings.push_back(std::move(drill));
  }
  auto& list = host.model().edit(beam_).machinings;
  hostsim::Machining& fit = list.front();
  hostsim::Machining& drill = list.back();
  EXPECT_FALSE(list.settled());
  EXPECT_NEAR(s.MemberLength(beam_), 1850, 1e-9);  // read between the hand-out and the write
  drill.fit = fit.fit;
  drill.fit->at += 100;
  fit.fit.reset();
  EXPECT_NEAR(s.MemberLength(beam_), 1750, 1e-9);
  EXPECT_NEAR(s.MemberLength(beam_), 1750, 1e-9);  // and again, from what was kept
  // edit() writes and settles at once.
  host.model().edit(beam_).machinings.edit(1, [](hostsim::Machining& m) { m.fit.reset(); });
  EXPECT_TRUE(host.model().get(beam_).machinings.settled());
  EXPECT_NEAR(s.MemberLength(beam_), 2000, 1e-9);
}

TEST_F(MemberFitsTest, APlateCreatedAtAPointHasItsOriginThereAndSpansAroundIt) {
  const int32_t id = s.CreatePlate(300, 200, 10, 0, {100, 50, 20}, {0, 0, 1}, {0, 2, 0}, 0, "S235", 1);
  hostsim::ZeLMPartGeometryImpl part(host);
  part.BindId(id, 0);
  expectPointNear(part.LocalAxis(3), {100, 50, 20});
  expectPointNear(part.LocalAxis(0), {0, 0, 1});
  expectPointNear(part.LocalAxis(2), {0, 1, 0});
  expectPointNear(s.MemberAxes(id)[3], {100, 50, 20});
  expectPointNear(part.ReferencePoint(), {100, 50, 20});
  // The length runs −150..150 about the origin, the width ±100 across N × D, the thickness ±5 along N.
  expectPointNear(part.ExtentMin(), {-150, -100, -5});
  expectPointNear(part.ExtentMax(), {150, 100, 5});
  expectPointNear(part.AxisStart(), {100, 50, -130});
  expectPointNear(part.AxisEnd(), {100, 50, 170});
  struct Bad {
    double l, w, t;
    Point3 d, n;
  } bad[] = {{0, 200, 10, {1, 0, 0}, {0, 0, 1}}, {300, 200, 10, {0, 0, 0}, {0, 0, 1}},
             {300, 200, 10, {1, 0, 0}, {2, 0, 0}}, {300, -1, 10, {1, 0, 0}, {0, 0, 1}}};
  const std::size_t objects = host.model().ids().size();
  for (const Bad& b : bad) EXPECT_THROW(s.CreatePlate(b.l, b.w, b.t, 0, {0, 0, 0}, b.d, b.n, 0, "S235", 1), com::ComError);
  EXPECT_EQ(host.model().ids().size(), objects);
}

}  // namespace
