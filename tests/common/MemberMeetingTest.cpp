// Whether a secondary beam's end meets a main beam: within the main beam's length and section, half a millimetre
// either way, whichever way the secondary beam runs; or short of the face it runs onto, by no more than the reach
// (here 300, the depth of an IPE 300) along its axis, entering the main beam within its length and section.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "host/ZeLMGeometryService.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "hostsim/Host.h"
#include "common/MemberMeeting.h"
#include "tests/support/ModelFixtures.h"

namespace {

// A host with one member, and its profile geometry loaded.
struct OneMember {
  hostsim::Host host;
  int32_t id;
  std::shared_ptr<host::ZeLMServiceFactory> env = host.newServiceFactory();
  std::shared_ptr<host::ZeLMProfileGeometry> g = env->NewProfileGeometry();

  OneMember(const char* section, const host::Point3& start, const host::Point3& end)
      : id(testsupport::addMember(host, section, start, end)) {
    g->Load(id, 0);
  }
};

struct EndCase {
  const char* name;
  host::Point3 start, end;  // the secondary beam's axis ends
  bool meets;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class SecondaryEnd : public ::testing::TestWithParam<EndCase> {};

// The main beam: IPE 400 along world X from 0 to 6000, its depth from z -200 to 200, its flange edges at y -90 and 90.
TEST_P(SecondaryEnd, MeetsTheMainBeamWithinItsLengthAndSectionOrWithinTheReach) {
  OneMember main("IPE 400", {0, 0, 0}, {6000, 0, 0});
  host::ZeLMProfileGeometry& g = *main.g;
  const EndCase& c = GetParam();
  EXPECT_EQ(common::SecondaryEndMeetsMain(*main.env->NewGeometryService(), main.id, g.Length(),
                                          {g.HPlane(0), g.HPlane(3), g.VPlane(0), g.VPlane(3)}, c.start, c.end, 300),
            c.meets);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SecondaryEnd,
    ::testing::Values(EndCase{"AtTheWeb", {3000, -5000, 0}, {3000, -4.3, 0}, true},
                      EndCase{"RunningTowardsTheWebFromItsEnd", {3000, -4.3, 0}, {3000, -5000, 0}, true},
                      EndCase{"FromTheOtherSide", {3000, 5000, 0}, {3000, 4.3, 0}, true},
                      EndCase{"LevelWithTheTopWithinHalfAMillimetre", {3000, -5000, 200.4}, {3000, -4.3, 200.4}, true},
                      EndCase{"AboveTheTop", {3000, -5000, 200.6}, {3000, -4.3, 200.6}, false},
                      EndCase{"BelowTheBottom", {3000, -5000, -350}, {3000, -4.3, -350}, false},
                      EndCase{"AtTheEndWithinHalfAMillimetre", {6000.4, -5000, 0}, {6000.4, -4.3, 0}, true},
                      EndCase{"PastTheEnd", {6000.6, -5000, 0}, {6000.6, -4.3, 0}, false},
                      EndCase{"BeforeTheStart", {-50, -5000, 0}, {-50, -4.3, 0}, false},
                      // Its far end lies beside the main beam's length; the end at the web decides.
                      EndCase{"SkewedAcrossTheEnd", {7000, -5000, 0}, {5900, -4.3, 0}, true},
                      // Short of the flange edges: the fit lengthens it onto the face it runs into.
                      EndCase{"TenShortOfTheFlangeEdges", {3000, -5000, 0}, {3000, -100, 0}, true},
                      EndCase{"ShortByTheReach", {3000, -5000, 0}, {3000, -389.9, 0}, true},
                      EndCase{"ShortByMoreThanTheReach", {3000, -5000, 0}, {3000, -390.1, 0}, false},
                      EndCase{"FarAway", {3000, 5000, 0}, {3000, 2000, 0}, false},
                      // Along the axis: 10 short across the face is 14.1 along a beam turned 45 degrees in plan.
                      EndCase{"TurnedInPlanShortOfTheFlangeEdges", {-1000, -4100, 0}, {3000, -100, 0}, true},
                      EndCase{"SlopedShortOfTheFlangeEdges", {3000, -5000, -1000}, {3000, -100, -20}, true},
                      // Its axis carried on would enter past the main beam's end, or rise away above its top.
                      EndCase{"TurnedShortPastTheEnd", {2100, -4100, 0}, {6100, -100, 0}, false},
                      EndCase{"SlopedShortAboveTheTop", {3000, -5000, -760}, {3000, -100, 220}, false},
                      // Beside the flange edges, running along the main beam: it never enters it.
                      EndCase{"AlongBesideTheFlangeEdges", {0, -200, 0}, {2000, -200, 0}, false},
                      // Drawn through the main beam, out past its far flange edges.
                      EndCase{"ThroughAndPastTheFarSide", {3000, -5000, 0}, {3000, 100, 0}, false}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// The reach is the secondary's own depth: the distance between its outer flange faces.
TEST(FitReach, IsTheSecondarysDepth) {
  OneMember beam("IPE 300", {0, 0, 0}, {0, 5000, 1000});
  EXPECT_NEAR(common::FitReach(*beam.env->NewGeometryService(), beam.g->HPlane(0), beam.g->HPlane(3)), 300, 1e-9);
}

}  // namespace
