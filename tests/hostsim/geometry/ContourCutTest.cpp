// Cuts by a contour: the line's world points kept on the part with its owner, the side its direction removes, the
// end standing at the innermost of its fits and such cuts, the steps of the line beside the end taken off the body,
// clearing, and refused arguments.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "platform/com/ComError.h"
#include "tests/support/ModelFixtures.h"

namespace {

using Contour = std::vector<std::array<double, 2>>;

class ContourCut : public ::testing::Test {
 protected:
  hostsim::Host host;
  hostsim::ZeLMStructureServiceImpl s{host};
  // A beam along world X from 0 to 2000 (its frame: x = X, y = Y, z = Z); the contour's plane holds its axis.
  int32_t beam_ = testsupport::addMember(host, "IPE 300", {0, 0, 1500}, {2000, 0, 1500});
  int32_t idc_ = s.CreateConnection("TEST", "Tarnovell#TEST", {0, 0, 1500});
  // A tongue reaching to u = 20 between v = ±50, its ends beyond the beam's width; run along +v it removes −u.
  const Contour tongue_{{100, -200}, {100, -50}, {20, -50}, {20, 50}, {100, 50}, {100, 200}};

  hostsim::MemberGeometry geometry() { return hostsim::memberGeometry(host.model(), host.sectionTable(), beam_); }
  void cut(const Contour& c) { s.CutPlateByContour(beam_, c, std::vector<double>(c.size(), 0.0), {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, idc_); }
};

TEST_F(ContourCut, TheSideOnTheLeftOfTheLineGoesAndTheOtherEndIsKept) {
  cut(tongue_);
  EXPECT_NEAR(geometry().fittedStart()[0], 20, 1e-9);
  EXPECT_NEAR(geometry().fittedEnd()[0], 2000, 1e-9);
  // The same line run the other way removes the end side.
  host.model().edit(beam_).machinings.clear();
  cut(Contour(tongue_.rbegin(), tongue_.rend()));
  EXPECT_NEAR(geometry().fittedStart()[0], 0, 1e-9);
  EXPECT_NEAR(geometry().fittedEnd()[0], 20, 1e-9);
}

// The tongue's steps are copes: the flanges (150 wide) stop at 100 beyond v ±50, the web and the flanges' middle
// reach 20. The body the host sees lacks those corners, however the cut's line runs.
TEST_F(ContourCut, TheStepsBesideTheTongueAreTakenOffTheBody) {
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "the line run the other way, the end cut" : "the start cut");
    host.model().edit(beam_).machinings.clear();
    Contour c = tongue_;
    if (reversed)
      for (auto& p : c) p[0] = 2000 - p[0];
    if (reversed) std::reverse(c.begin(), c.end());
    cut(c);
    const hostsim::MemberGeometry g = geometry();
    const auto material = [&](double x, double y, double z) {
      for (const auto& piece : g.solids())
        if (x > piece.lo[0] && x < piece.hi[0] && y > piece.lo[1] && y < piece.hi[1] && z > piece.lo[2] &&
            z < piece.hi[2])
          return true;
      return false;
    };
    const auto at = [&](double u) { return reversed ? 2000 - u : u; };
    EXPECT_FALSE(material(at(60), 70, 145)) << "upper flange beside the tongue";
    EXPECT_FALSE(material(at(60), -70, -145)) << "lower flange beside the tongue";
    EXPECT_TRUE(material(at(60), 40, 145)) << "upper flange within the tongue";
    EXPECT_TRUE(material(at(60), 0, 0)) << "web";
    EXPECT_TRUE(material(at(110), 70, 145)) << "flange past the step";
    EXPECT_FALSE(material(at(10), 0, 0)) << "web past the tongue";
  }
}

TEST_F(ContourCut, TheCutIsKeptWithItsWorldPointsAndOwnerAndGoesWithTheRecord) {
  cut(tongue_);
  const auto& ms = host.model().get(beam_).machinings;
  ASSERT_EQ(ms.size(), 1u);
  EXPECT_EQ(ms[0].kindKey, "ZELM_CUT_OBJ");
  EXPECT_EQ(ms[0].operation, "CutPlateByContour");
  EXPECT_EQ(ms[0].owner, idc_);
  ASSERT_EQ(ms[0].arguments.size(), 6u);
  EXPECT_EQ(std::get<host::Point3>(ms[0].arguments[2]), (host::Point3{20, -50, 1500}));
  // A second cut of the same owner at the same end takes the first one's place.
  cut({{100, -200}, {60, -200}, {60, 200}, {100, 200}});
  EXPECT_EQ(host.model().get(beam_).machinings.size(), 1u);
  EXPECT_NEAR(geometry().fittedStart()[0], 60, 1e-9);
  s.ClearGeneratedParts(idc_);
  EXPECT_TRUE(host.model().get(beam_).machinings.empty());
  EXPECT_NEAR(geometry().fittedStart()[0], 0, 1e-9);
}

TEST_F(ContourCut, AnEndStandsAtTheInnermostOfItsFitsAndCuts) {
  int32_t r = -1;
  host.dorvApplication()->Project()->FitMemberEndToPlane({50, 0, 0}, {1, 0, 0}, beam_, 0, r);
  cut(tongue_);  // the cut at 20 lies outside the fit at 50
  EXPECT_NEAR(geometry().fittedStart()[0], 50, 1e-9);
  cut({{100, -200}, {80, -200}, {80, 200}, {100, 200}});
  EXPECT_NEAR(geometry().fittedStart()[0], 80, 1e-9);
}

TEST_F(ContourCut, RefusedArgumentsLeaveTheModelAsItWas) {
  EXPECT_THROW(cut({{1, 1}}), com::ComError);
  EXPECT_THROW(s.CutPlateByContour(beam_, tongue_, {}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, idc_), com::ComError);
  EXPECT_THROW(s.CutPlateByContour(beam_, tongue_, {}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, idc_), com::ComError);
  EXPECT_THROW(s.CutPlateByContour(99999, tongue_, {}, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, idc_), com::ComError);
  // A cut that would leave no length.
  EXPECT_THROW(cut({{3000, -200}, {3000, 200}}), com::ComError);
  EXPECT_TRUE(host.model().get(beam_).machinings.empty());
}

}  // namespace
