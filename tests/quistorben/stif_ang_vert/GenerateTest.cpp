// The generation: where the stiffener plate lies for every location code, with and without the reversed angle, for
// the four ways the secondary beam can stand against the main beam; the angle on the plate and against the
// secondary beam; the bolt column and its rows; the welds of each option; the gap; repeated passes; failures.
#include <tuple>

#include "hostsim/Geometry.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/ZeLMRegenSessionImpl.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"
#include "tests/quistorben/stif_ang_vert/StifAngVertFixture.h"

namespace stifangverttest {
namespace {

namespace geo = hostsim::geo;

class Generate : public StifAngVertTest {
 protected:
  // The extent of the angle along a direction, as [low, high] of its two corners.
  static std::pair<double, double> span(const hostsim::MemberGeometry& g, int axis) {
    const double a = g.minPoint()[axis], b = g.maxPoint()[axis];
    return {std::min(a, b), std::max(a, b)};
  }
};

// Location codes × reverse × the secondary beam upright, upside down and on either side (web horizontal), from
// either side of the main web: the plate's face lies at the edge of the secondary beam's flange (or its depth when
// its web lies flat), inset by the angle's leg where the angle would stand over the edge, at its web or at the
// offset; its normal turns with reverse; the angle always laps the plate's face on the normal's side. Left and right
// on an upright web: the L 50x5's leg across the end, laid from the flange's edge (75 out), would stop 21.45 short
// of the web, so the plate and the angle stand in until it reaches over the web's far face.
TEST_F(Generate, LocationAndNormalFollowTheTableInEveryPlacement) {
  const double pi = 4 * std::atan(1.0);
  const double a = 50, offset = 30, thickness = 10;
  for (double roll : {0.0, pi, pi / 2, -pi / 2}) {
    const bool upright = std::abs(std::sin(roll)) < 0.5;
    for (bool fromMinus : {true, false}) {
      const double webX = fromMinus ? 3000 : 1500;
      const int32_t sec = fromMinus ? addMember("IPE 300", {3000, -5000, 0}, {3000, -4.3, 0}, roll)
                                    : addMember("IPE 300", {1500, 4000, 0}, {1500, 4.3, 0}, roll);
      // "Right" as seen along the secondary beam towards the main web.
      const double right = fromMinus ? 1 : -1;
      for (int code = 1; code <= 4; ++code) {
        for (int reverse = 0; reverse < 2; ++reverse) {
          for (bool bolted : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "roll " << roll << (fromMinus ? " from -Y" : " from +Y") << " code "
                                              << code << " reverse " << reverse << (bolted ? " bolted" : " welded"));
            auto c = connection(mainBeam, sec);
            place(*c, code);
            set(c->ctOffVal, offset);
            flag(c->ctReverse, reverse == 1);
            option(*c, bolted);
            c->Generate();
            // Left and right: the angle's leg across the end reaches over an upright web (7.1 thick) to its far
            // face; on one that lies flat it stands at the edge of the depth.
            const double beyond = upright ? a - 7.1 / 2 : 150;
            double face = 0;
            switch (code) {
              case 1: face = -right * (reverse ? beyond - a : beyond); break;
              case 2: face = 0; break;
              case 3: face = right * (reverse ? beyond : beyond - a); break;
              case 4: face = right * (reverse ? -offset : offset); break;
            }
            const double n = right * (reverse ? -1 : 1);
            const hostsim::PlateRecord& plate = *object(c->IdStif).plate;
            EXPECT_NEAR(plate.normal[0], n, 1e-9);
            EXPECT_NEAR(plate.origin[0], webX + face - n * thickness / 2, 1e-9);

            // The angle on the normal's side of the face, touching it.
            const auto [lo, hi] = span(geometry(c->AngleId), 0);
            EXPECT_NEAR(n > 0 ? lo : hi, webX + face, 1e-9);
            EXPECT_NEAR(hi - lo, 50, 1e-9);
            const std::vector<int32_t> marks = weldMarks(c->idc);
            // Weld 4 (angle to secondary) wherever the angle meets the beam's material: on an upright web but at
            // an offset that stands it clear beside the web; with the web flat the angle, 100 below the flange tips,
            // lies below the web and meets only a flange, at the edge of the depth (left and right).
            const bool angleWelded = upright ? code != 4 : (code == 1 || code == 3);
            EXPECT_EQ(!hostsim::weldContactCorners(host.model(), host.sectionTable(), sec, c->AngleId, 0.5).empty(),
                      angleWelded);
            if ((code == 1 || code == 3) && upright) {
              // The weld lies on both parts, on the web's end: on the beam's fitted end, across the web.
              const double fittedEnd = geometry(sec).fitEnd;
              for (int32_t w : generated(c->idc, hostsim::ObjectType::Weld)) {
                const hostsim::WeldRecord& weld = *object(w).weld;
                if (weld.index != 4) continue;
                EXPECT_EQ(weld.master, sec);
                EXPECT_EQ(weld.slave, c->AngleId);
                ASSERT_EQ(weld.points.size(), 4u);
                double lo = 1e300, hi = -1e300;
                for (const host::Point3& p : weld.points) {
                  EXPECT_NEAR(geometry(sec).frame.toLocal(p)[0], fittedEnd, 1e-9);
                  lo = std::min(lo, p[0]);
                  hi = std::max(hi, p[0]);
                }
                EXPECT_GE(lo, webX - 7.1 / 2 - 1e-9);
                EXPECT_LE(hi, webX + 7.1 / 2 + 1e-9);
                EXPECT_GT(hi - lo, 4);
              }
            }
            if (bolted) {
              EXPECT_EQ(marks, angleWelded ? (std::vector<int32_t>{4, 5}) : (std::vector<int32_t>{5}));
              const hostsim::BoltGroupRecord& b = *object(c->BoltGroupId).bolts;
              ASSERT_EQ(b.positions.size(), 2u);
              for (const host::Point3& p : b.positions)
                for (int32_t part : {c->IdStif, c->AngleId}) EXPECT_TRUE(boltPasses(p, b.axis, part)) << part;
            } else {
              EXPECT_EQ(marks, angleWelded ? (std::vector<int32_t>{3, 4, 5}) : (std::vector<int32_t>{3, 5}));
              EXPECT_TRUE(generated(c->idc, hostsim::ObjectType::BoltGroup).empty());
            }
          }
        }
      }
    }
  }
}

// The angle's top lies the upper offset below the secondary beam's top; its leg on the plate runs from the fit
// plane (flange edge + gap) towards the main web; the bolt column lies the leg less the left edge distance nearer
// the web than the fit plane; the rows run down from the top edge distance by the spacing list.
TEST_F(Generate, AngleAndBoltColumnLieWhereTheDistancesSay) {
  struct Case {
    bool fromMinus;
    const char* section;
    bool reverse;
    double legOnPlate;  // the y-leg when not reversed, the z-leg when reversed
  };
  const Case cases[] = {{true, "L 50x5", false, 50},      {false, "L 50x5", false, 50},
                        {true, "L 100x50x8", false, 50},  {false, "L 100x50x8", false, 50},
                        {true, "L 100x50x8", true, 100},  {false, "L 100x50x8", true, 100}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.section) + (k.fromMinus ? " from -Y" : " from +Y") + (k.reverse ? " reversed" : ""));
    auto c = connection(mainBeam, k.fromMinus ? fromMinusY : fromPlusY);
    c->ctTypAng->Text(com::Variant(std::string(k.section)));
    flag(c->ctReverse, k.reverse);
    c->ctDistRows->Text(com::Variant("30 20"));
    c->Generate();
    const double side = k.fromMinus ? -1 : 1;
    // Plate 90 is wider than the outstand 86 (90 − 4.3 rounded): the gap grows from 9 by 4.
    const double fit = 90 + 9 + 4;
    const hostsim::MemberGeometry angle = geometry(c->AngleId);
    const auto [zlo, zhi] = span(angle, 2);
    EXPECT_NEAR(zhi, 150 - 100, 1e-9);
    EXPECT_NEAR(zhi - zlo, 100, 1e-9);
    const auto [ylo, yhi] = span(angle, 1);
    EXPECT_NEAR(side > 0 ? yhi : -ylo, fit, 1e-9);
    const auto& bolts = *object(c->BoltGroupId).bolts;
    ASSERT_EQ(bolts.positions.size(), 3u);
    const double zs[] = {25, -5, -25};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(bolts.positions[i][1], side * (fit - k.legOnPlate + 10), 1e-9);
      EXPECT_NEAR(bolts.positions[i][2], zs[i], 1e-9);
      for (int32_t part : bolts.parts) EXPECT_TRUE(boltPasses(bolts.positions[i], bolts.axis, part)) << part;
    }
    EXPECT_EQ(bolts.parts, (std::vector<int32_t>{c->IdStif, c->AngleId}));
    EXPECT_EQ(c->ctBoltData->Value().toString(), bolts.definition);
  }
}

// The secondary beam ends at the angle's heel, where the main flange's edge, the gap and the plate's excess over the
// flange's outstand (90 on an IPE 400: 4) put it, whichever way the angle turns and from either side; the angle's
// leg across that end lies against it and covers the web's end, weld 4 between them; neither the plate nor the angle
// runs into the beam or the main beam. An L 80x8 stands at the flange's edge as left says; an L 50x5 (the dialog's)
// stands in until its leg reaches over the web.
TEST_F(Generate, TheSecondaryBeamEndsAtTheHeelOfTheAngleWhoseLegCoversItsWeb) {
  struct Case {
    const char* section;
    double gap;
    bool reverse;
    bool fromMinus;
    double end;      // the fitted end's distance from the main web's middle plane
    double outside;  // the leg across the end, its outer edge's distance from the secondary beam's web plane
  };
  const Case cases[] = {
      {"L 80x8", 39, false, true, 90 + 39 + 4, 75},    {"L 80x8", 39, true, true, 90 + 39 + 4, 75},
      {"L 80x8", 39, false, false, 90 + 39 + 4, 75},   {"L 50x5", 9, false, true, 90 + 9 + 4, 50 - 3.55},
      {"L 50x5", 9, true, true, 90 + 9 + 4, 50 - 3.55}, {"L 50x5", 9, true, false, 90 + 9 + 4, 50 - 3.55},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.section << " gap " << k.gap << (k.reverse ? " reversed" : "")
                                      << (k.fromMinus ? " from -Y" : " from +Y"));
    const int32_t sec = k.fromMinus ? fromMinusY : fromPlusY;
    auto c = connection(mainBeam, sec);
    c->ctTypAng->Text(com::Variant(std::string(k.section)));
    set(c->ctGapProf, k.gap);
    flag(c->ctReverse, k.reverse);
    c->Generate();
    const double towards = k.fromMinus ? -1 : 1;  // the secondary beam's side of the main web
    const double webX = k.fromMinus ? 3000 : 1500;
    const hostsim::MemberGeometry beam = geometry(sec);
    EXPECT_NEAR(beam.frame.toWorld({beam.fitEnd, 0, 0})[1], towards * k.end, 1e-9);

    // The heel on the fitted end: the angle lies between it and the main web, its leg across the end from the
    // outer edge (left: −x seen from −Y, +x from +Y) over the web.
    const hostsim::MemberGeometry angle = geometry(c->AngleId);
    const auto [ylo, yhi] = span(angle, 1);
    EXPECT_NEAR(k.fromMinus ? ylo : yhi, towards * k.end, 1e-9);
    const auto [xlo, xhi] = span(angle, 0);
    EXPECT_NEAR(k.fromMinus ? xlo : xhi, webX + towards * k.outside, 1e-9);
    EXPECT_LE(xlo, webX - 3.55 + 1e-9);
    EXPECT_GE(xhi, webX + 3.55 - 1e-9);
    EXPECT_EQ(weldMarks(c->idc), (std::vector<int32_t>{4, 5}));

    for (const auto& [a, b] : {std::pair{c->IdStif, sec}, {c->AngleId, sec}, {c->IdStif, c->AngleId},
                               {c->AngleId, mainBeam}, {c->IdStif, mainBeam}, {sec, mainBeam}})
      EXPECT_LE(deepestOverlap(a, b), 1e-9) << a << " into " << b;
  }
}

TEST_F(Generate, PlateSpansTheFlangesOrItsLengthAndAWiderPlatePushesTheGap) {
  const struct {
    bool both;
    double width;
    double length;
    double fit;
  } cases[] = {{true, 80, 0, 99}, {true, 86, 0, 99}, {false, 100, 200, 90 + 9 + 14}};
  for (const auto& k : cases) {
    auto c = connection(mainBeam, fromMinusY);
    flag(c->ctBothFlan, k.both);
    flag(c->ctOneFlan, !k.both);
    set(c->ctLenStif, k.length);
    set(c->ctWidStif, k.width);
    c->Generate();
    const hostsim::PlateRecord& plate = *object(c->IdStif).plate;
    EXPECT_NEAR(plate.length, k.both ? 400 - 2 * 13.5 : k.length, 1e-9);
    EXPECT_NEAR(plate.width, k.width, 1e-9);
    const auto [ylo, yhi] = span(geometry(c->AngleId), 1);
    EXPECT_NEAR(-ylo, k.fit, 1e-9);
    (void)yhi;
  }
}

TEST_F(Generate, RefusedBeginRepeatsThePassAndTwoRunsKeepOneConnection) {
  auto c = connection(mainBeam, fromMinusY);
  host.refuseNextBegins = 1;
  c->Generate();
  const int32_t idc = c->idc;
  c->Generate();
  EXPECT_EQ(c->idc, idc);
  EXPECT_EQ(host.model().ids(hostsim::ObjectType::Connection).size(), 1u);
  EXPECT_EQ(generated(idc, hostsim::ObjectType::ProfilePart).size(), 1u);
  EXPECT_EQ(generated(idc, hostsim::ObjectType::Plate).size(), 1u);
  EXPECT_EQ(generated(idc, hostsim::ObjectType::BoltGroup).size(), 1u);
  EXPECT_EQ(weldMarks(idc), (std::vector<int32_t>{4, 5}));
  EXPECT_EQ(forms::Screen::MousePointer(), forms::fmMousePointerDefault);
}

TEST_F(Generate, NoLocationFailsAndLeavesNoSessionOpen) {
  auto c = connection(mainBeam, fromMinusY);
  place(*c, 0);
  EXPECT_ANY_THROW(c->Generate());
  EXPECT_EQ(forms::Screen::MousePointer(), forms::fmMousePointerDefault);
  EXPECT_EQ(c->AngleId, 0);
}

}  // namespace
}  // namespace stifangverttest
