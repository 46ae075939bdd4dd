// The part reader against small models in the host stand-in: classification, rolled, built-up and compound
// readings, planes, cuts and the penetration query.
#include <gtest/gtest.h>

#include "tests/support/ErrorNumber.h"

#include <cmath>
#include <functional>

#include "host/DorvApplication.h"
#include "host/PvexApplication.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "hostsim/BuiltUpMembers.h"
#include "hostsim/Host.h"
#include "tarnovell/geometry/clZELM_PartAngle.h"
#include "tests/support/ModelFixtures.h"

using namespace tarnovell;
using hostsim::PlateRecord;

namespace {

using testsupport::errorNumber;

// Compares coordinate by coordinate and goes on after a mismatch, so one run reports all the wrong
// elements.
void expectNear(const Point3& a, const Point3& b, const char* what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 1e-9) << what << " element " << i;
}
// A plane is (a, b, c, d) with ax + by + cz + d = 0. The elements are compared as they stand, so
// the same plane with its normal reversed does not match. The assertion on the optional returns
// from this helper only, before an empty value is dereferenced; the calling test goes on.
void expectPlane(const std::optional<Plane4>& a, const Plane4& b, const char* what) {
  ASSERT_TRUE(a.has_value()) << what;
  for (int i = 0; i < 4; ++i) EXPECT_NEAR((*a)[i], b[i], 1e-9) << what << " element " << i;
}

// Each test gets its own host and so an empty model. The helpers fill that model, and readers are
// bound to it afterwards.
class PartAngleTest : public ::testing::Test {
 protected:
  hostsim::Host host;
  PartAngleHost binding() {
    auto dorv = host.dorvApplication();
    return {host.newServiceFactory(), dorv->ModelDatabase(), dorv, host.pvexApplication()->ActiveDocument()};
  }
  // A new reader carries nothing over from an earlier reading. Tests about state kept between
  // calls must therefore hold on to one pointer instead of calling this again.
  std::shared_ptr<clZELM_PartAngle> reader() { return std::make_shared<clZELM_PartAngle>(binding()); }

  int32_t member(const std::string& section, Point3 a, Point3 b) { return testsupport::addMember(host, section, a, b); }
  // The beam starts at the world origin and runs along x with z up, so its own coordinates equal
  // world coordinates and expected values can be written down directly.
  int32_t ipe300() { return member("IPE 300", {0, 0, 0}, {1000, 0, 0}); }

  // A welded beam along world X: plate 0 the lower flange (z 0..10), plate 1 the upper flange (z 290..300, normal
  // down), plate 2 the web (normal +y); plate origins are plate centres. The definition points are in plate 0's own
  // system, whose origin is its centre: the beam runs from −500 to 500 in it, world x 0 to 1000, at z 0.
  int32_t builtUpBeam(double w0 = 200, double w1 = 200) {
    PlateRecord f0{{500, 0, 5}, {1, 0, 0}, {0, 0, 1}, 1000, w0, 10, {}, {}};
    PlateRecord f1{{500, 0, 295}, {1, 0, 0}, {0, 0, -1}, 1000, w1, 10, {}, {}};
    PlateRecord web{{500, 0, 150}, {1, 0, 0}, {0, 1, 0}, 1000, 280, 8, {}, {}};
    // The points are offsets from plate 0's centre at (500, 0, 5): (−500, 0, −5) is the world
    // origin, (500, 0, −5) is (1000, 0, 0), and the three repeated points are the middle, (500, 0,
    // 0). Moving plate 0 moves all of them.
    return hostsim::createBuiltUpRecord(host.model(), "Dorv#PrsBeam",
                                        {{-500, 0, -5}, {500, 0, -5}, {0, 0, -5}, {0, 0, -5}, {0, 0, -5}},
                                        {f0, f1, web});
  }
  // Builds one plate for each width. Plates 0 and 2 face each other 300 apart in x, and plate 1
  // stands across them with its normal along y. Plate 3 takes the direction passed in, so a test
  // can turn it; further plates repeat plate 0's position.
  int32_t builtUpColumn(const std::vector<double>& widths, const Vector3& d3 = {0, 0, 1}) {
    std::vector<PlateRecord> plates;
    for (std::size_t i = 0; i < widths.size(); ++i) {
      PlateRecord p{{0, 0, 500}, {0, 0, 1}, {1, 0, 0}, 1000, widths[i], 10, {}, {}};
      if (i == 1) p.normal = {0, 1, 0};
      // The comma keeps both assignments under the one condition.
      if (i == 2) p.origin = {300, 0, 500}, p.normal = {-1, 0, 0};
      if (i == 3) p.direction = d3, p.normal = {0, 1, 0};
      // Each plate is 10 longer than the one before, so a length tells which plate it was read
      // from: 1020 is plate 2, 1060 is plate 6.
      p.length = 1000 + 10 * static_cast<double>(i);
      plates.push_back(p);
    }
    return hostsim::createBuiltUpRecord(host.model(), "Dorv#PrsColumn", {{0, 0, 0}, {1000, 0, 0}, {0, 0, 0}}, plates);
  }
};

// ---- classification ----

TEST_F(PartAngleTest, ClassifiesProfilesByTheirGeneratedPointsAndBulge) {
  struct Case {
    std::vector<Point3> path;
    double bulge;
    int16_t code;
  };
  // With an empty path the member has just its start and end, and the bulge alone decides between
  // straight, 0, and curved, 1. The third row is curved with a bulge of 0, so the points must be
  // looked at too.
  const Case cases[] = {
      {{}, 0.0, 0},                                        // two definition points
      {{}, 0.5, 1},                                        // curved by bulge
      {{{0, 0, 0}, {500, 100, 0}, {1000, 0, 0}}, 0.0, 1},  // curved through three points
      {{{0, 0, 0}}, 0.0, -1},                              // a single point is no member
  };
  for (const Case& c : cases) {
    hostsim::MemberRecord m;
    m.section = "IPE 300";
    m.end = {1000, 0, 0};
    m.path = c.path;
    m.bulge = c.bulge;
    int32_t id = host.model().createMember(m);
    EXPECT_EQ(reader()->CheckPart(id), c.code) << "bulge " << c.bulge << ", " << c.path.size() << " points";
  }
}

TEST_F(PartAngleTest, ClassifiesBuiltUpRecordsTheirPlatesAndCompounds) {
  const int32_t beam = builtUpBeam();
  const int32_t column = builtUpColumn({300, 500, 250, 400});
  const int32_t a = member("L 100x8", {0, 0, 0}, {1000, 0, 0}), b = member("L 100x8", {0, 200, 0}, {1000, 200, 0});
  std::array<Point3, 8> pts{};
  const int32_t compound = hostsim::createCompoundRecord(host.model(), "3", true, pts, {a, b});
  // These three records have no parts, so only the name can classify them. A name holding both
  // PrsColumn and PrsBeam counts as a column, and the other two names are no member at all.
  const int32_t both = host.model().createConnection("C", "PrsColumnPrsBeam", {0, 0, 0});
  const int32_t lower = host.model().createConnection("C", "procomp", {0, 0, 0});
  const int32_t other = host.model().createConnection("C", "Tarnovell#TarnovellBBW", {0, 0, 0});

  auto r = reader();
  struct Case {
    int32_t id;
    int16_t code;
    int32_t owner;
  };
  const int32_t beamPlate = host.model().connection(beam).generated[1];
  const int32_t columnPlate = host.model().connection(column).generated[0];
  // The whole and its part have neighbouring codes: 4 and 5 for a beam and its plate, 2 and 3 for
  // a column and its plate, 11 and 10 for a compound and its part. A part's owner is the record
  // that holds it; a record, even one classified −1, is its own owner.
  const Case cases[] = {{beam, 4, beam},      {beamPlate, 5, beam},         {column, 2, column},
                        {columnPlate, 3, column}, {compound, 11, compound}, {a, 10, compound},
                        {both, 2, both},      {lower, -1, lower},           {other, -1, other}};
  for (const Case& c : cases) {
    int32_t id = c.id;
    EXPECT_EQ(r->CheckPart(id), c.code) << "object " << c.id;
    EXPECT_EQ(r->OwnerID(), c.owner) << "object " << c.id;
  }
  // The connection the reader is told to ignore does not make its parts compound.
  r->ConnectionID = compound;
  int32_t id = a;
  EXPECT_EQ(r->CheckPart(id), 0);
}

TEST_F(PartAngleTest, AnInvalidIdIsClassifiedMinusOneAndMarksThePartType) {
  auto r = reader();
  int32_t id = ipe300();
  ASSERT_EQ(r->CheckPart(id), 0);
  // Set by hand to a valid type, so that the −1 read below can only come from the failed
  // classification.
  r->PartType = 4;
  int32_t bad = 999;
  EXPECT_EQ(r->CheckPart(bad), -1);
  EXPECT_EQ(r->PartType, -1);
  int32_t none = 0;
  EXPECT_FALSE(r->SetID(bad, none));
  EXPECT_FALSE(r->PlanesValid());
}

// ---- rolled section ----

TEST_F(PartAngleTest, ReadsARolledISectionAgainstHandComputedValues) {
  // The expected offsets follow from the section's sizes, with the section centred on the axis:
  // half the depth is 150 and half the width 75.
  int32_t id = ipe300(), none = 0;
  auto r = reader();
  ASSERT_TRUE(r->SetID(id, none));
  EXPECT_EQ(r->PartType, 0);
  EXPECT_EQ(r->PartID, id);
  EXPECT_EQ(r->Section, "IPE 300");
  EXPECT_EQ(r->SecType, 10);
  // IPE 300: h 300, b 150, tw 7.1, tf 10.7; along world X with z up.
  expectPlane(r->Vplane(0), {0, -1, 0, -75}, "V0");
  // Half the web, 7.1 / 2 = 3.55. The normal points to −y, so the face lies at y = −3.55, and
  // plane 2 mirrors it.
  expectPlane(r->Vplane(1), {0, -1, 0, -3.55}, "V1");
  expectPlane(r->Vplane(2), {0, 1, 0, -3.55}, "V2");
  expectPlane(r->Vplane(3), {0, 1, 0, -75}, "V3");
  expectPlane(r->HPlane(0), {0, 0, -1, -150}, "H0");
  // The inner face of the lower flange, at z = −(150 − 10.7) = −139.3. Its normal points up,
  // against that of plane 0 on the same flange.
  expectPlane(r->HPlane(1), {0, 0, 1, 139.3}, "H1");
  expectPlane(r->HPlane(3), {0, 0, 1, -150}, "H3");
  expectPlane(r->EPlane(1), {1, 0, 0, -1000}, "end");
  EXPECT_DOUBLE_EQ(r->d, 300);
  EXPECT_DOUBLE_EQ(r->bf, 150);
  EXPECT_DOUBLE_EQ(r->tw, 7.1);
  EXPECT_DOUBLE_EQ(r->tf, 10.7);
  // Dy and Dz are larger than Vpy and VPz by one part in 10^8. That is far more than the few units
  // in the last place this comparison allows, so dropping the factor fails here.
  EXPECT_DOUBLE_EQ(r->Dy, r->Vpy * 1.00000001);
  EXPECT_DOUBLE_EQ(r->Dz, r->VPz * 1.00000001);
  expectNear(*r->minPoint, {0, 0, 0}, "minPoint");
  expectNear(*r->maxPoint, {1000, 0, 0}, "maxPoint");
  EXPECT_DOUBLE_EQ(r->BodyLength, 1000);
  EXPECT_DOUBLE_EQ(r->RealLength, 1000);
  expectNear(*r->vect(0), {1, 0, 0}, "x");
  expectNear(*r->vect(2), {0, 0, 1}, "z");
  // A plane handed out is the caller's copy.
  auto v0 = r->Vplane(0);
  (*v0)[3] += 37.5;
  expectPlane(r->Vplane(0), {0, -1, 0, -75}, "V0 again");
}

// Before a reading a valid index gives an empty answer; after one, an index out of range raises
// error 9, subscript out of range. Callers have to handle the two cases differently.
TEST_F(PartAngleTest, IndexesOutsideThePlanesOrTheFrameAreTheLibrarysFailure) {
  int32_t id = ipe300(), none = 0;
  auto r = reader();
  EXPECT_FALSE(r->vect(0).has_value()) << "no frame before a reading";
  EXPECT_FALSE(r->HPlane(2).has_value());
  r->SetID(id, none);
  // Planes and frame vectors both run from 0 to 3, so −1 and 4 are the first wrong index on either
  // side.
  for (int32_t idx : {-1, 4}) {
    EXPECT_EQ(errorNumber([&] { r->HPlane(idx); }), 9) << idx;
    EXPECT_EQ(errorNumber([&] { r->Vplane(idx); }), 9) << idx;
    EXPECT_EQ(errorNumber([&] { r->vect(idx); }), 9) << idx;
  }
  EXPECT_EQ(errorNumber([&] { r->EPlane(2); }), 9) << "a straight member has two end planes";
}

TEST_F(PartAngleTest, ACurvedMainPartIsNotRead) {
  hostsim::MemberRecord m;
  m.section = "IPE 300";
  m.end = {1000, 0, 0};
  m.bulge = 0.3;
  int32_t id = host.model().createMember(m), none = 0;
  auto r = reader();
  // The bulge gives the type 1 and the reading ends there, with SetID answering false. The type
  // stays readable, the depth is 0, and the queries below answer empty without raising an error.
  EXPECT_FALSE(r->SetID(id, none));
  EXPECT_EQ(r->PartType, 1);
  EXPECT_FALSE(r->HPlane(0).has_value());
  EXPECT_EQ(r->d, 0);
  EXPECT_FALSE(r->RecountMinPoint({1, 0, 0, -10}).has_value());
  EXPECT_FALSE(r->minPoint.has_value());
  EXPECT_FALSE(r->GetPlaneByPoint({0, 0, 0}).has_value());
}

// In the first case the top face is 2 away and the web face 10 − 3.55 = 6.45. In the second the
// web face is 1.45 away, nearer than either flange. In the third the point is 160 − 150 = 10 above
// the top face and 85 − 75 = 10 beyond the flange tips, so only the tie rule decides.
TEST_F(PartAngleTest, GetPlaneByPointPrefersHorizontalPlanesAndLowerNumbersOnTies) {
  int32_t id = ipe300(), none = 0;
  auto r = reader();
  r->SetID(id, none);
  // Near the top flange's outer face.
  expectPlane(r->GetPlaneByPoint({500, 10, 148}), {0, 0, 1, -150}, "top");
  // Near the web face on side B.
  expectPlane(r->GetPlaneByPoint({500, 5, 0}), {0, 1, 0, -3.55}, "web B");
  // Equally far (10) from the top face and from the flange tips on side B: the horizontal plane.
  expectPlane(r->GetPlaneByPoint({500, 85, 160}), {0, 0, 1, -150}, "tie");
}

// ---- built-up ----

TEST_F(PartAngleTest, APlateOfABuiltUpBeamReadsAsTheBeamWithOutwardOuterPlanes) {
  const int32_t beam = builtUpBeam();
  // The web's id goes in, not the beam's. SetID writes the beam's id back into this variable, so a
  // caller that still needs the plate's id must keep a copy.
  int32_t id = host.model().connection(beam).generated[2], none = 0;
  auto r = reader();
  EXPECT_TRUE(r->SetID(id, none));
  EXPECT_EQ(id, beam) << "the caller's id becomes the record's";
  EXPECT_EQ(r->PartType, 4);
  EXPECT_EQ(r->PartID, beam);
  expectNear(*r->vect(0), {1, 0, 0}, "x: web direction");
  expectNear(*r->vect(1), {0, 1, 0}, "y: web normal");
  expectNear(*r->vect(2), {0, 0, 1}, "z: direction × normal");
  expectNear(*r->vect(3), {500, 0, 150}, "origin: web origin");
  // Outer planes face away from the section: |d0 + d3| is the width and the depth.
  expectPlane(r->Vplane(0), {0, 1, 0, -100}, "V0");
  expectPlane(r->Vplane(3), {0, -1, 0, -100}, "V3");
  expectPlane(r->HPlane(0), {0, 0, -1, 0}, "H0");
  expectPlane(r->HPlane(3), {0, 0, 1, -300}, "H3");
  // The two planes face opposite ways, so adding their offsets gives the distance between them: |0
  // − 300| = 300. The difference would only be right if the normals agreed.
  EXPECT_DOUBLE_EQ(std::fabs((*r->HPlane(0))[3] + (*r->HPlane(3))[3]), 300);
  // Definition points come back in world coordinates: plate 0's own system has its origin at the plate's centre.
  expectNear(r->PrsFirstPoint, {0, 0, 0}, "first");
  expectNear(r->PrsSecondPoint, {1000, 0, 0}, "second");
  expectNear(r->PrsMiddlePoint, {500, 0, 0}, "middle");
  // The reverse of a rolled member, where minPoint is the start and maxPoint the end.
  expectNear(*r->maxPoint, {0, 0, 0}, "maxPoint is the start");
  expectNear(*r->minPoint, {1000, 0, 0}, "minPoint is the end");
  EXPECT_DOUBLE_EQ(r->PrsBeamAngle, 0);
  ASSERT_EQ(r->MainPrsArray.points.size(), 5u);
  EXPECT_EQ(r->MainPrsArray.ids, host.model().connection(beam).generated);
}

TEST_F(PartAngleTest, BuiltUpBeamDimensionsAndRecountedPointsAtACrossSection) {
  struct Case {
    double w0, w1;
  };
  // The wider flange is first the lower and then the upper one. The width must come out as the
  // larger, 300, both times, so it cannot be taken from a fixed plate.
  for (const Case c : {Case{300, 250}, Case{250, 300}}) {
    int32_t id = builtUpBeam(c.w0, c.w1), none = 0;
    auto r = reader();
    r->SetID(id, none);
    // The plane x = 400 cuts the beam between its ends; the midpoint lies on the web, halfway up
    // the depth of 300.
    r->GetPrsDimensionByPlane({1, 0, 0, -400});
    EXPECT_DOUBLE_EQ(r->d, 300);
    EXPECT_DOUBLE_EQ(r->bf, 300) << c.w0 << "/" << c.w1;
    expectNear(*r->HelpVariant, {400, 0, 150}, "midpoint of the cross-section");
    const auto lo = r->RecountMinPoint({1, 0, 0, -400});
    const auto hi = r->RecountMaxPoint({1, 0, 0, -400});
    ASSERT_TRUE(lo && hi);
    expectNear(*lo, *hi, "same planes for both");
    // Half of plate 0's own width, 150 and then 125, not half of bf, which is 300 in both cases.
    // The point has also moved from the beam's end to the cross-section.
    expectNear(*r->minPoint, {400, c.w0 / 2, 150}, "minPoint");
  }
}

// The widest plate is plate 1 with 500, yet the width is 400, from plate 3. The angle between
// plates 0 and 3 is 120°, which is folded to 180° − 120° = 60°, the π/3 expected below.
TEST_F(PartAngleTest, BuiltUpColumnWidthSkipsPlateOneAndFoldsItsAngle) {
  // Plate 3 turned 120° from plate 0 in the plane normal to y.
  const double c120 = std::cos(2 * std::acos(-1.0) / 3), s120 = std::sin(2 * std::acos(-1.0) / 3);
  int32_t id = builtUpColumn({300, 500, 250, 400}, {s120, 0, c120}), none = 0;
  auto r = reader();
  EXPECT_TRUE(r->SetID(id, none));
  EXPECT_EQ(r->PartType, 2);
  EXPECT_DOUBLE_EQ(r->bf, 400);
  EXPECT_NEAR(r->PrsColAngle, std::acos(-1.0) / 3, 1e-12);
  EXPECT_DOUBLE_EQ(r->ScaleFactor, 1);
  EXPECT_DOUBLE_EQ(r->PRSColPoint2Height, 1020) << "nine plates or fewer: plate 2 alone";
  const Plane4 v0 = *r->Vplane(0), v3 = *r->Vplane(3);
  EXPECT_NEAR(v0[1], -v3[1], 1e-12) << "outer planes with opposite normals";
  // This distance matches plate 0's width of 300, not the 400 in bf.
  EXPECT_NEAR(std::fabs(v0[3] + v3[3]), 300, 1e-9);

  // With ten plates the height adds the length of plate 6 to that of plate 2: 1020 + 1060. The
  // plates of width 1 only raise the count and cannot affect the width.
  int32_t ten = builtUpColumn({300, 500, 250, 400, 1, 1, 1, 1, 1, 1}), none2 = 0;
  auto r10 = reader();
  r10->SetID(ten, none2);
  EXPECT_DOUBLE_EQ(r10->PRSColPoint2Height, 1020 + 1060);
}

// A member built from plates as the host makes one (its plates' origins their centres): the reading's outer faces are
// the member's own, a flange's outer face and the flange tips, for a beam and for a column (whose web stands second).
TEST_F(PartAngleTest, AMemberTheHostBuiltFromPlatesReadsItsOuterFacesWhereTheyAre) {
  struct Case {
    const char* what;
    bool beam;
    Point3 end;
    // Points of the lower and the upper flange's outer face, and of the two flange-tip planes.
    Point3 lower, upper, tipA, tipB;
  };
  // Depth 300 and width 150 put the outer faces 150 and the flange tips 75 from the axis. The
  // column's points sit at height 1000, but any height would do, since its faces are vertical
  // planes.
  const Case cases[] = {
      {"beam along X", true, {1000, 0, 0}, {500, 0, -150}, {500, 0, 150}, {500, -75, 0}, {500, 75, 0}},
      // A standing column's local z is world X.
      {"standing column", false, {0, 0, 4000}, {-150, 0, 1000}, {150, 0, 1000}, {0, -75, 1000}, {0, 75, 1000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hostsim::BuiltUpRecord m;
    m.beam = c.beam;
    m.end = c.end;
    m.h = 300;
    m.b = 150;
    m.tw = 7.1;
    m.tf = 10.7;
    // The column's reading takes a fourth plate: its web divided.
    if (!c.beam) m.webSplit = 2000;
    int32_t id = hostsim::createBuiltUpMember(host.model(), m), none = 0;
    auto r = reader();
    ASSERT_TRUE(r->SetID(id, none));
    EXPECT_EQ(r->PartType, c.beam ? 4 : 2);
    // Puts the point into the plane's equation, which gives 0 when the point lies on it. The check
    // ignores which way the normal faces, so it tests position only.
    auto on = [](const std::optional<Plane4>& plane, const Point3& p, const char* which) {
      ASSERT_TRUE(plane.has_value()) << which;
      const Plane4& q = *plane;
      EXPECT_NEAR(q[0] * p[0] + q[1] * p[1] + q[2] * p[2] + q[3], 0, 1e-9) << which;
    };
    on(r->HPlane(0), c.lower, "H0");
    on(r->HPlane(3), c.upper, "H3");
    // Either flange tip may be side A.
    const bool aFirst = std::fabs((*r->Vplane(0))[0] * c.tipA[0] + (*r->Vplane(0))[1] * c.tipA[1] +
                                  (*r->Vplane(0))[2] * c.tipA[2] + (*r->Vplane(0))[3]) < 1e-6;
    on(r->Vplane(0), aFirst ? c.tipA : c.tipB, "V0");
    on(r->Vplane(3), aFirst ? c.tipB : c.tipA, "V3");
    if (!c.beam) {
      EXPECT_DOUBLE_EQ(r->d, 300);
      on(r->PRSColPlaneH0Point1, c.lower, "column H0");
      on(r->PRSColPlaneH3Point2, c.upper, "column H3 at the second point");
    }
  }
}

// Parts are fetched by index, so an empty or short list ends in error 9. Two plates are one too
// few, because the web is plate 2.
TEST_F(PartAngleTest, ARecordWithoutCreatedPartsFailsClearly) {
  const std::vector<Point3> five(5, Point3{0, 0, 0});
  int32_t beam = hostsim::createBuiltUpRecord(host.model(), "Dorv#PrsBeam", five, {});
  int32_t none = 0;
  EXPECT_EQ(errorNumber([&] { reader()->SetID(beam, none); }), 9);
  int32_t compound = hostsim::createCompoundRecord(host.model(), "9", false, {}, {});
  EXPECT_EQ(errorNumber([&] { reader()->SetID(compound, none); }), 9);
  // Fewer plates than the beam needs: no read past the plate list either.
  PlateRecord p{{500, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1000, 200, 10, {}, {}};
  int32_t short_ = hostsim::createBuiltUpRecord(host.model(), "Dorv#PrsBeam", five, {p, p});
  EXPECT_EQ(errorNumber([&] { reader()->SetID(short_, none); }), 9);
}

// ---- compound ----

TEST_F(PartAngleTest, ACompoundOfTwoAnglesOnOneSideOfItsOriginGetsBothOuterPlanes) {
  const int32_t a = member("L 100x8", {0, 0, 0}, {1000, 0, 0});
  const int32_t b = member("L 100x8", {0, 200, 0}, {1000, 200, 0});
  std::array<Point3, 8> pts{};
  pts[1] = {1000, 0, 0};
  int32_t id = hostsim::createCompoundRecord(host.model(), "9", false, pts, {a, b}), none = 0;
  auto r = reader();
  // The false here does not mean failure: the planes, sizes and path are all filled in. Code that
  // reads compounds has to ask PlanesValid instead of relying on this result.
  EXPECT_FALSE(r->SetID(id, none)) << "a compound reading answers false";
  EXPECT_EQ(r->PartType, 23);
  EXPECT_EQ(r->PartID, id);
  EXPECT_TRUE(r->PlanesValid());
  EXPECT_FALSE(r->EPlane(0).has_value());

  // The outline of both angles, from the host's own planes of the two parts.
  auto s = host.newServiceFactory()->NewStructureService();
  const host::PlaneSet va = s->MemberVerticalPlanes(a), vb = s->MemberVerticalPlanes(b);
  const host::PlaneSet ha = s->MemberHorizontalPlanes(a);
  // Plane 0 of the first angle and plane 3 of the second face apart, so the sum of their offsets
  // is the distance across both parts. The depth needs one angle only, as both lie at the same
  // height.
  const double width = std::fabs(va.plane(0)[3] + vb.plane(3)[3]);
  const double depth = std::fabs(ha.plane(0)[3] + ha.plane(3)[3]);
  EXPECT_NEAR(r->bf, width, 1e-9);
  EXPECT_NEAR(r->d, depth, 1e-9);
  EXPECT_NEAR(depth, 100, 1e-9);
  // All parts lie on one side of the compound's origin in y; both outer planes are still found, facing apart.
  const Plane4 v0 = *r->Vplane(0), v3 = *r->Vplane(3);
  EXPECT_NEAR(std::fabs(v0[1]), 1, 1e-12);
  EXPECT_NEAR(v0[1], -v3[1], 1e-12);
  EXPECT_NEAR(std::fabs(v0[3] + v3[3]), width, 1e-9);
  expectPlane(r->Vplane(1), v0, "plane 1 repeats plane 0");
  expectPlane(r->Vplane(2), v3, "plane 2 repeats plane 3");
  // The frame holds the compound system's axes as columns; the path runs along its x.
  expectNear(*r->vect(0), {1, 0, 0}, "x");
  expectNear(*r->vect(1), {0, 1, 0}, "y");
  // The 1000 comes from the second definition point, the only one set to anything but zero.
  expectNear(r->EPathPoint, {r->SPathPoint[0] + 1000, r->SPathPoint[1], r->SPathPoint[2]}, "path end");
  expectNear(*r->maxPoint, r->SPathPoint, "maxPoint is the path start");
  EXPECT_EQ(r->MainProCompArray.ids, (std::vector<int32_t>{a, b}));
}

// Both parts exist, so this is not the error 9 of a missing part. The sub-type itself is refused
// with error 5, invalid procedure call.
TEST_F(PartAngleTest, ACompoundSubTypeWithoutARuleFailsClearly) {
  const int32_t a = member("L 100x8", {0, 0, 0}, {1000, 0, 0}), b = member("L 100x8", {0, 200, 0}, {1000, 200, 0});
  int32_t id = hostsim::createCompoundRecord(host.model(), "03", false, {}, {a, b}), none = 0;
  EXPECT_EQ(errorNumber([&] { reader()->SetID(id, none); }), 5);
}

// ---- cuts, base part, penetration ----

TEST_F(PartAngleTest, AFitLineCutIsWrittenInPartCoordinatesAndReadBack) {
  int32_t id = ipe300(), none = 0;
  const int32_t conn = host.model().createConnection("C", "Tarnovell#TarnovellBCW", {0, 0, 0});
  auto r = reader();
  r->SetID(id, none);
  // The first reading took place before this cut existed, so the fit line found after the second
  // SetID was read back from the model.
  r->CreateCutByPlane({900, 0, 0}, {1, 0, 0}, conn);
  const hostsim::Object& o = host.model().get(id);
  ASSERT_EQ(o.machinings.size(), 1u);
  const auto& m = o.machinings[0];
  EXPECT_EQ(m.kindKey, "ZELM_FITLINE_OBJ");
  const auto& g = m.attributes.groups.at("ZELM_FITLINE_A_DEFINE")[0].values;
  EXPECT_EQ(std::get<Point3>(g.at("ZELM_FITLINE_P_ORIGIN")[0]), (Point3{900, 0, 0}));
  EXPECT_EQ(std::get<Point3>(g.at("ZELM_FITLINE_P_NORMAL")[0]), (Point3{1, 0, 0}));
  EXPECT_EQ(std::get<int32_t>(g.at("ZELM_FITLINE_P_OWNER")[0]), conn);

  // A second reading appends the fit lines it finds.
  r->SetID(id, none);
  ASSERT_EQ(r->CutByL.size(), 1u);
  expectNear(r->CutByL[0][0], {900, 0, 0}, "origin");
  // No owner for an invalid connection; each plate of a built-up beam is cut.
  int32_t beam = builtUpBeam();
  auto rb = reader();
  rb->SetID(beam, none);
  // An invalid connection leaves the owner key out altogether instead of writing 0, and each of
  // the three plates gets exactly one cut.
  rb->CreateCutByPlane({900, 0, 0}, {1, 0, 0}, 0);
  for (int32_t p : host.model().connection(beam).generated) {
    const auto& pm = host.model().get(p).machinings;
    ASSERT_EQ(pm.size(), 1u);
    EXPECT_FALSE(pm[0].attributes.groups.at("ZELM_FITLINE_A_DEFINE")[0].values.count("ZELM_FITLINE_P_OWNER"));
  }
}

TEST_F(PartAngleTest, AFitByObjectWritesTheListedKeysAndKeepsTheRoundingSetting) {
  int32_t id = ipe300(), none = 0;
  const int32_t cutter = member("IPE 300", {1000, -500, 0}, {1000, 500, 0});
  const int32_t conn = host.model().createConnection("C", "Tarnovell#TarnovellBCW", {0, 0, 0});
  auto r = reader();
  r->SetID(id, none);
  // Only exactly −1 stands for "use the first gap", here 5. The −1.5 in gap4 is an ordinary
  // negative gap and must come through unchanged.
  double gap2 = 6, gap3 = -1, gap4 = -1.5, gap5 = 2, gap6 = -1;
  r->CreateCutByObject(cutter, conn, 3, 4, 5, gap2, gap3, gap4, gap5, gap6, 0, 0, 0, 2, 0, 7, 0);
  EXPECT_EQ(gap2, 6);
  EXPECT_EQ(gap3, 5) << "−1 takes the first gap, also in the caller's variable";
  EXPECT_EQ(gap4, -1.5);
  EXPECT_EQ(gap6, 5);
  const auto& m = host.model().get(id).machinings.at(0);
  EXPECT_EQ(m.kindKey, "ZELM_FITOBJ_OBJ");
  // Reads the first value under a key. A missing group or key throws, and so does std::get on
  // another stored type, so the checks below cover presence and type as well as value.
  auto value = [&](const char* group, const char* key) { return m.attributes.groups.at(group)[0].values.at(key)[0]; };
  EXPECT_EQ(std::get<int32_t>(value("ZELM_FITOBJ_A_GEN", "ZELM_FITOBJ_P_TYPFIT")), 3);
  EXPECT_EQ(std::get<int32_t>(value("ZELM_FITOBJ_A_GEN", "ZELM_FITOBJ_P_TYPINT")), 4);
  EXPECT_EQ(std::get<int32_t>(value("ZELM_FITOBJ_A_GEN", "ZELM_FITOBJ_P_OUTERPLANE")), 1);
  EXPECT_EQ(std::get<int32_t>(value("ZELM_FITOBJ_A_GEN", "ZELM_FITOBJ_P_INTFIL")), 0);
  const char* gaps[] = {"ZELM_FITOBJ_P_GAP0", "ZELM_FITOBJ_P_GAP1", "ZELM_FITOBJ_P_GAP2", "ZELM_FITOBJ_P_GAP3",
                        "ZELM_FITOBJ_P_GAP4", "ZELM_FITOBJ_P_GAP5", "ZELM_FITOBJ_P_GAP6"};
  // The first gap, 5, fills both GAP0 and GAP1; GAP2 to GAP6 follow the five variables after
  // replacement.
  const double expected[] = {5, 5, 6, 5, -1.5, 2, 5};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(std::get<double>(value("ZELM_FITOBJ_A_GAP", gaps[i])), expected[i]) << gaps[i];
  const auto& chamf = m.attributes.groups.at("ZELM_FITOBJ_A_CHAMF")[0].values;
  // Chamfers of 0 write no keys at all, so the two entries are the flag and the size of the
  // fourth.
  EXPECT_EQ(chamf.size(), 2u) << "only the fourth chamfer";
  EXPECT_EQ(std::get<int32_t>(chamf.at("ZELM_FITOBJ_P_ISCHAM4")[0]), 1);
  EXPECT_EQ(std::get<double>(chamf.at("ZELM_FITOBJ_P_CHAM4")[0]), 2);
  EXPECT_EQ(std::get<int32_t>(value("ZELM_FITOBJ_A_CUTBY", "ZELM_FITOBJ_P_CUTBY")), cutter);
  EXPECT_EQ(std::get<int32_t>(value("ZELM_FITOBJ_A_DEFINE", "ZELM_FITOBJ_P_OWNER")), conn);
}

TEST_F(PartAngleTest, EveryGapLeftToTheFirstIsWrittenBackToTheCaller) {
  int32_t id = ipe300(), none = 0;
  const int32_t cutter = member("IPE 300", {1000, -500, 0}, {1000, 500, 0});
  auto r = reader();
  r->SetID(id, none);
  // The variables are passed by reference and overwritten, so reusing them for a second cut would
  // pass 8 and no longer −1.
  double gaps[5] = {-1, -1, -1, -1, -1};
  r->CreateCutByObject(cutter, 0, 3, 4, 8, gaps[0], gaps[1], gaps[2], gaps[3], gaps[4], 0, 0, 0, 0, 0, 0, 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(gaps[i], 8) << "gap " << i + 2;
}

// The three plates are written one after another to the same index, each replacing the one before,
// so the last one, plate 2, is what remains.
TEST_F(PartAngleTest, BasePartAssignmentActsOnThePartOrEachPlate) {
  int32_t beam = builtUpBeam(), none = 0;
  const int32_t conn = host.model().createConnection("C", "Tarnovell#TarnovellBCW", {0, 0, 0});
  auto r = reader();
  r->SetID(beam, none);
  r->AddAsBasePartToConnection(conn);
  EXPECT_EQ(host.model().connection(conn).members.size(), 1u) << "each plate written at the single index";
  EXPECT_EQ(host.model().connection(conn).members[0], host.model().connection(beam).generated[2]);
}

TEST_F(PartAngleTest, ThePenetrationQueryAppendsTheHostsPointsAndFlags) {
  int32_t id = ipe300(), none = 0;
  auto r = reader();
  r->SetID(id, none);
  std::vector<Point3> points{{1, 2, 3}};
  ResultFlags ret{false, true, true};
  Point3 p{500, 0, 0};
  // The answer is false although two points were found, so a caller has to look at the points and
  // flags. The flags start out opposite to the expected ones to show that a hit overwrites all
  // three.
  EXPECT_FALSE(r->PenetrateByVector({0, 0, 1}, {1, 0, 0}, p, points, ret, 1000, false, false));
  ASSERT_EQ(points.size(), 3u);
  expectNear(points[0], {1, 2, 3}, "the caller's point stays in front");
  expectNear(points[1], {500, 0, -150}, "bottom");
  expectNear(points[2], {500, 0, 150}, "top");
  EXPECT_EQ(ret, (ResultFlags{true, false, false}));

  // A segment that starts at the point reaches only the top face; one that misses leaves everything alone.
  std::vector<Point3> half;
  r->PenetrateByVector({0, 0, 1}, {1, 0, 0}, p, half, ret, 1000, true, false);
  ASSERT_EQ(half.size(), 1u);
  expectNear(half[0], {500, 0, 150}, "top only");
  std::vector<Point3> miss;
  ResultFlags kept{false, true, false};
  // At y = 1000 the line passes far outside the flange tips at y = 75.
  Point3 far{500, 1000, 0};
  r->PenetrateByVector({0, 0, 1}, {1, 0, 0}, far, miss, kept, 100, false, true);
  EXPECT_TRUE(miss.empty());
  EXPECT_EQ(kept, (ResultFlags{false, true, false}));
}

// No part is read first, as the result depends on the arguments alone. The line from z = 5 meets
// the plane z = 2 at (0, 0, 2). A direction at right angles to the normal has no single crossing,
// even when the line lies in the plane.
TEST_F(PartAngleTest, PenetratePlaneByLine) {
  auto r = reader();
  expectNear(*r->PenetratePlaneByLine({0, 0, 5}, {0, 0, 1}, {0, 0, 1, -2}), {0, 0, 2}, "crossing");
  EXPECT_FALSE(r->PenetratePlaneByLine({0, 0, 2}, {1, 0, 0}, {0, 0, 1, -2}).has_value()) << "in the plane";
}

TEST_F(PartAngleTest, SectionBodyTestOfTwoStraightMembersAsksTheHost) {
  int32_t beam = ipe300(), none = 0;
  // The post crosses the beam at its middle, x = 500, while the second one stands 5000 to the
  // side. The miss must leave its own, separate list empty.
  int32_t post = member("IPE 300", {500, 0, -1000}, {500, 0, 1000});
  auto r = reader();
  r->SetID(beam, none);
  std::vector<Point3> points;
  ResultFlags ret{};
  EXPECT_TRUE(r->CheckSecBody(post, points, ret));
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(ret, (ResultFlags{true, false, false}));
  int32_t away = member("IPE 300", {500, 5000, -1000}, {500, 5000, 1000});
  std::vector<Point3> none2;
  EXPECT_FALSE(r->CheckSecBody(away, none2, ret));
  EXPECT_TRUE(none2.empty());
}

}  // namespace
