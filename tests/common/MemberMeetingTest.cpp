// Whether a secondary beam's end meets a main beam's web: within the main beam's length and depth, half a millimetre
// either way, whichever way the secondary beam runs.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "host/ZeLMGeometryService.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "hostsim/Host.h"
#include "common/MemberMeeting.h"

namespace {

struct EndCase {
  const char* name;
  host::Point3 start, end;  // the secondary beam's axis ends
  bool meets;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class SecondaryEnd : public ::testing::TestWithParam<EndCase> {};

// The main beam: IPE 400 along world X from 0 to 6000, its depth from z -200 to 200.
TEST_P(SecondaryEnd, MeetsTheWebWithinTheMainBeamsLengthAndDepth) {
  hostsim::Host host;
  hostsim::MemberRecord m;
  m.section = "IPE 400";
  m.start = {0, 0, 0};
  m.end = {6000, 0, 0};
  const int32_t main = host.model().createMember(m);
  std::shared_ptr<host::ZeLMServiceFactory> env = host.newServiceFactory();
  std::shared_ptr<host::ZeLMProfileGeometry> g = env->NewProfileGeometry();
  g->Load(main, 0);
  const EndCase& c = GetParam();
  EXPECT_EQ(common::SecondaryEndMeetsMain(*env->NewGeometryService(), main, g->Length(), {g->HPlane(0), g->HPlane(3)},
                                         c.start, c.end),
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
                      EndCase{"SkewedAcrossTheEnd", {7000, -5000, 0}, {5900, -4.3, 0}, true}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
