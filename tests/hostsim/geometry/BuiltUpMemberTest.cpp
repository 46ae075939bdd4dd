// Members built from plates: the record and its plates, the reader bound to either, contacts with its plates, and
// what a connection does to one (attach, fit).
#include <gtest/gtest.h>

#include <cmath>

#include "hostsim/BuiltUpMembers.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/ZeLMAngleCalculatorImpl.h"
#include "hostsim/ZeLMPartGeometryImpl.h"
#include "platform/com/ComError.h"
#include "tests/support/ModelFixtures.h"

namespace {

using host::Plane4;
using host::Point3;
using testsupport::addMember;

// A welded column upright at the origin, 4000 long: depth 300 along world X, flanges 300 wide, web 11, flanges 19.
int32_t weldedColumn(hostsim::Host& host, std::optional<double> webSplit = std::nullopt) {
  // The returned id is that of the record, not of a plate. Without webSplit the record generates
  // three plates; with one the web comes in two pieces and there are four.
  return hostsim::createBuiltUpMember(host.model(), testsupport::weldedColumnRecord(webSplit));
}

TEST(BuiltUpMember, TheRecordAndEachOfItsPlatesAnswerForTheWholeMember) {
  hostsim::Host host;
  const int32_t column = weldedColumn(host);
  const auto& rec = host.model().connection(column);
  EXPECT_EQ(rec.typeKey, hostsim::kBuiltUpColumnType);
  ASSERT_EQ(rec.generated.size(), 3u);
  // A column's plates: a flange, the web, the other flange.
  const int32_t web = rec.generated[1];
  EXPECT_DOUBLE_EQ(host.model().get(web).plate->thickness, 11);

  hostsim::ZeLMPartGeometryImpl byRecord(host), byPlate(host);
  int32_t owner = -1;
  // The return value tells what kind of id was bound: 2 for a column's record, 3 for one of its
  // plates, 5 for a plate of a built-up beam and 0 for a rolled member. The member itself comes
  // back in owner.
  EXPECT_EQ(byRecord.LoadMember(column, owner), 2);
  EXPECT_EQ(owner, column);
  EXPECT_EQ(byPlate.LoadMember(web, owner), 3);
  EXPECT_EQ(owner, column);
  // Only owner is resolved to the column; the reader keeps the plate's id as its own, so callers
  // must not take MemberId() for the member.
  EXPECT_EQ(byPlate.MemberId(), web);
  for (hostsim::ZeLMPartGeometryImpl* r : {&byRecord, &byPlate}) {
    // The web faces from the web plate, the outer faces from the flanges; the frame of a member's axis.
    const Plane4 v1 = r->FaceItem(1, 1), v2 = r->FaceItem(2, 1);
    EXPECT_NEAR(std::fabs(v1[1]), 1, 1e-12);
    // Opposite faces have opposite unit normals, so their offsets add up to the distance between
    // them: the web faces at y = ±5.5 both have the offset -5.5, and the sum is -11. Normals
    // pointing the same way would give 0.
    EXPECT_NEAR(std::fabs(v1[3] + v2[3]), 11, 1e-9);
    EXPECT_NEAR(std::fabs(r->FacePlane(0, 1)[3] + r->FacePlane(3, 1)[3]), 300, 1e-9);
    EXPECT_EQ(r->AxisEnd(), (Point3{0, 0, 4000}));
    const host::BuiltUpPlateData plates = r->Plates();
    EXPECT_EQ(plates.plates, rec.generated);
    EXPECT_DOUBLE_EQ(plates.sizes[0], 300);
  }
  // A rolled member stands for itself.
  const int32_t beam = addMember(host, "IPE 300", {0, -5000, 3000}, {0, -5.5, 3000});
  // The reader bound to the column is loaded again here, so Plates() must refuse afterwards rather
  // than answer with the column's plates.
  EXPECT_EQ(byRecord.LoadMember(beam, owner), 0);
  EXPECT_EQ(owner, beam);
  EXPECT_THROW(byRecord.Plates(), com::ComError);
}

TEST(BuiltUpMember, TheContactSearchNamesThePlateTheOtherBodyTouches) {
  hostsim::Host host;
  // Split at 2000, the web's lower piece is plate 1 and its upper piece plate 3, so the web pieces
  // are not neighbours in the list.
  const int32_t column = weldedColumn(host, 2000.0);
  const std::vector<int32_t> plates = host.model().connection(column).generated;
  ASSERT_EQ(plates.size(), 4u);
  struct Case {
    const char* what;
    Point3 start, end;
    bool touches;     // FindContact's answer
    bool outline;     // the bodies meet at all: the search leaves points
    int32_t plate;    // item 1 of ContactPlates, 0 none
  };
  const Case cases[] = {
      {"upper web plate", {0, -5000, 3000}, {0, -5.5, 3000}, true, true, plates[3]},
      {"lower web plate, from the other side", {0, 5000, 1000}, {0, 5.5, 1000}, true, true, plates[1]},
      {"short of the web between the flanges", {0, -5000, 3000}, {0, -20, 3000}, false, true, 0},
      {"clear of the column", {0, -5000, 3000}, {0, -400, 3000}, false, false, 0},
  };
  hostsim::ZeLMPartGeometryImpl c(host), b(host);
  // The reader is bound to a flange, yet the cases expect web plates: the search covers the whole
  // member, not just the bound plate.
  c.BindId(plates[0], 0);
  for (const Case& k : cases) {
    // A beam ending at y = ±5.5 stands on the web's face, half of 11 from the axis. Ending at -20
    // it is 14.5 short of the web but still between the flanges, which reach to y = ±150; at -400
    // it is outside them.
    b.BindId(addMember(host, "IPE 300", k.start, k.end), 0);
    std::vector<Point3> points;
    EXPECT_EQ(c.FindContact(b, points), k.touches) << k.what;
    EXPECT_EQ(!points.empty(), k.outline) << k.what;
    // Seeded with the wrong answer, so the check below fails if the call leaves found unwritten.
    bool found = !k.touches;
    std::vector<Point3> again;
    c.FindContactPlates(b, again, found);
    EXPECT_EQ(found, k.touches) << k.what;
    const std::vector<int32_t> contact = c.ContactPlates();
    EXPECT_EQ(contact.empty() ? 0 : contact[0], k.plate) << k.what;
  }
}

TEST(BuiltUpMember, AConnectionAttachesAndFitsTheMemberNotThePlate) {
  hostsim::Host host;
  hostsim::BuiltUpRecord r;
  r.beam = true;
  r.start = {0, -5000, 3000};
  r.end = {0, 0, 3000};
  r.h = 300;
  r.b = 150;
  r.tw = 7;
  r.tf = 11;
  const int32_t beam = hostsim::createBuiltUpMember(host.model(), r);
  // A beam's web is its third plate, where an unsplit column's is its second; an index taken from
  // one kind picks a flange in the other.
  const int32_t web = host.model().connection(beam).generated[2];
  const int32_t idc = host.model().createConnection("C", "T#T", {0, 0, 0});
  hostsim::ZeLMPartGeometryImpl b(host);
  int32_t owner = 0;
  EXPECT_EQ(b.LoadMember(web, owner), 5);
  b.AssignToConnection(idc);
  EXPECT_EQ(host.model().connection(idc).members, std::vector<int32_t>{beam});
  // The beam ends at y = 0 and the plane stands at y = -100, so 100 of its 5000 go. The length is
  // read through the plate's reader, while the machining is stored on the beam's record.
  b.FitAtPlane({0, -100, 3000}, {0, 1, 0}, idc);
  EXPECT_NEAR(b.Length(), 4900, 1e-9);
  EXPECT_EQ(host.model().get(beam).machinings.back().owner, idc);
  // The angle calculator reads the member a plate belongs to.
  const int32_t column = weldedColumn(host);
  auto c = std::make_shared<hostsim::ZeLMPartGeometryImpl>(host);
  c->BindId(column, 0);
  auto turned = std::make_shared<hostsim::ZeLMPartGeometryImpl>(host);
  turned->BindId(web, 0);
  hostsim::ZeLMAngleCalculatorImpl calc(host);
  com::Variant status;
  // The beam is level and the column upright, so their axes are square to each other and the
  // expected angle is still 0: Angle() is not the plain angle between the two axes.
  calc.Setup(c, turned, status);
  EXPECT_NEAR(calc.Angle(), 0, 1e-12);
}

TEST(BuiltUpMember, SizesThatMakeNoSectionAreRefusedAndNothingIsMade) {
  struct Case {
    const char* what;
    double h, b, tw, tf;
    std::optional<double> split;
  };
  // Each row spoils one value of a valid 300 x 300 x 11 x 19 section. A depth of 38 is exactly two
  // flanges of 19 and leaves no web, and a split at 4000 falls on the member's end, so both limits
  // themselves are refused.
  const Case cases[] = {
      {"no depth", 0, 300, 11, 19, std::nullopt},
      {"flanges fill the depth", 38, 300, 11, 19, std::nullopt},
      {"web wider than the flanges", 300, 10, 11, 19, std::nullopt},
      {"split beyond the end", 300, 300, 11, 19, 4000.0},
  };
  for (const Case& k : cases) {
    // A new host for each case, so that an empty model afterwards proves this call left neither a
    // record nor stray plates.
    hostsim::Host host;
    hostsim::BuiltUpRecord r;
    r.end = {0, 0, 4000};
    r.h = k.h;
    r.b = k.b;
    r.tw = k.tw;
    r.tf = k.tf;
    r.webSplit = k.split;
    EXPECT_THROW(hostsim::createBuiltUpMember(host.model(), r), com::ComError) << k.what;
    EXPECT_TRUE(host.model().ids().empty()) << k.what;
  }
}

}  // namespace
