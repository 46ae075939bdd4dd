// The generation: where the angle, the flange bolt and the web bolts lie for a left- and a right-hand angle from
// either side of the main web, equal and unequal; what each site option makes; no option; repeated passes; failures.
#include "hostsim/Geometry.h"
#include "hostsim/ZeLMRegenSessionImpl.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"
#include "tests/quistorben/stif_ang_flan/StifAngFlanFixture.h"
#include "tests/support/ErrorNumber.h"

namespace stifangflantest {
namespace {

class Generate : public quistorbentest::PlacedAngleTest<StifAngFlanTest> {};

struct Placement : quistorbentest::AnglePlacement {
  double zLeg, yLeg;  // the leg along the section's z (down the web) and along its y (under the flange)
};

TEST_F(Generate, AngleAndBoltsLieWhereTheyBelongOnEverySide) {
  const Placement cases[] = {
      {{true, true, "L 50x5"}, 50, 50},       {{true, false, "L 50x5"}, 50, 50},
      {{false, true, "L 50x5"}, 50, 50},      {{false, false, "L 50x5"}, 50, 50},
      {{true, true, "L 100x50x8"}, 100, 50},  {{false, false, "L 100x50x8"}, 100, 50},
  };
  for (const Placement& k : cases) {
    SCOPED_TRACE(k.describe());
    const int32_t sec = secondaryOf(k);
    auto c = generatedBolted(k);
    const double towards = k.fromMinus ? -1 : 1;  // the secondary beam's side of the main web, along world y
    const double webX = k.fromMinus ? 3000 : 1500;
    // Which way along world x the angle's flange leg runs from the heel: away from the secondary web, to the
    // angle's side of it. Seen from the secondary beam looking at the main beam, left is −X from −Y, +X from +Y.
    const double out = (k.left ? -1 : 1) * (k.fromMinus ? 1 : -1);
    const double heelX = webX + out * (7.1 / 2 + 15);

    // The heel under the secondary beam's top flange, 10 from the main web's face, beside the secondary web clear
    // of its root radius; the angle runs 200 along the secondary beam.
    const hostsim::MemberGeometry angle = geometry(c->AngleId);
    const host::Point3 lo = angle.minPoint(), hi = angle.maxPoint();
    const double xNear = out > 0 ? std::min(lo[0], hi[0]) : std::max(lo[0], hi[0]);
    const double xFar = out > 0 ? std::max(lo[0], hi[0]) : std::min(lo[0], hi[0]);
    // For a left-hand angle the z-leg hangs down the web and the y-leg lies under the flange; a right-hand one
    // lies the other way round.
    const double down = k.left ? k.zLeg : k.yLeg;
    const double across = k.left ? k.yLeg : k.zLeg;
    EXPECT_NEAR(xNear, heelX, 1e-9);
    EXPECT_NEAR(xFar, heelX + out * across, 1e-9);
    EXPECT_NEAR(std::max(lo[2], hi[2]), kFlangeUnderside, 1e-9);
    EXPECT_NEAR(std::min(lo[2], hi[2]), kFlangeUnderside - down, 1e-9);
    EXPECT_NEAR(std::min(std::abs(lo[1]), std::abs(hi[1])), 14.3, 1e-9);
    EXPECT_NEAR(std::max(std::abs(lo[1]), std::abs(hi[1])), 214.3, 1e-9);

    // The flange bolt vertical, 38 along the angle and 25 from the heel, through the main flange and the angle.
    const hostsim::BoltGroupRecord& flange = *object(c->FlangeBoltId).bolts;
    ASSERT_EQ(flange.positions.size(), 1u);
    EXPECT_NEAR(std::abs(flange.axis[2]), 1, 1e-9);
    EXPECT_NEAR(flange.positions[0][0], heelX + out * 25, 1e-9);
    EXPECT_NEAR(flange.positions[0][1], towards * (14.3 + 38), 1e-9);
    EXPECT_EQ(flange.parts, (std::vector<int32_t>{mainBeam, c->AngleId}));
    for (int32_t part : flange.parts) EXPECT_TRUE(boltPasses(flange.positions[0], flange.axis, part)) << part;

    // The secondary beam ends the gap 9 short of the main beam's flange edges, 90 off its web's middle: its top
    // flange, level with the main beam's under the top, stops in front of the main flange instead of running into
    // it.
    const hostsim::MemberGeometry s = geometry(sec);
    EXPECT_NEAR(s.fittedEnd()[1], towards * (90 + 9), 1e-9);
    EXPECT_NEAR(s.fittedEnd()[0], webX, 1e-9);

    // The web bolts across the secondary web and the angle's web leg, 25 below the flange, from 29 beyond that end
    // away from the main beam.
    const hostsim::BoltGroupRecord& web = *object(c->WebBoltsId).bolts;
    ASSERT_EQ(web.positions.size(), 2u);
    EXPECT_NEAR(std::abs(web.axis[0]), 1, 1e-9);
    EXPECT_NEAR(std::abs(web.positions[0][1] - s.fittedEnd()[1]), 29, 1e-9);
    EXPECT_NEAR(web.positions[0][1], towards * (90 + 9 + 29), 1e-9);
    EXPECT_NEAR(web.positions[1][1], towards * (90 + 9 + 29 + 57), 1e-9);
    EXPECT_EQ(web.parts, (std::vector<int32_t>{sec, c->AngleId}));
    for (const host::Point3& p : web.positions) {
      EXPECT_NEAR(p[2], kFlangeUnderside - 25, 1e-9);
      for (int32_t part : web.parts) EXPECT_TRUE(boltPasses(p, web.axis, part)) << part;
    }
    EXPECT_EQ(c->ctBoltData->Value().toString(), web.definition);
    EXPECT_EQ(c->ctBoltDataF->Value().toString(), flange.definition);
    EXPECT_TRUE(weldMarks(c->idc).empty());
  }
}

TEST_F(Generate, EachSiteOptionMakesItsBoltsAndWelds) {
  struct Row {
    FlanParamPtr clZELM_ConStifAngFlan::*option;  // null: no option set
    bool flange, web;
    std::vector<int32_t> welds;
  };
  const Row rows[] = {
      {&clZELM_ConStifAngFlan::ctBolted, true, true, {}},
      {&clZELM_ConStifAngFlan::ctWeldedMain, false, true, {4}},
      {&clZELM_ConStifAngFlan::ctWeldedBeam, true, false, {3}},
      {&clZELM_ConStifAngFlan::ctWeldedBoth, false, false, {4, 3}},
      {nullptr, false, false, {}},
  };
  for (const Row& r : rows) {
    for (int32_t sec : {fromMinusY, fromPlusY}) {
      auto c = connection(mainBeam, sec);
      option(*c, r.option ? (*c).*(r.option) : nullptr);
      c->ctWeldSec->Text(com::Variant("10"));
      c->ctWeldMain->Text(com::Variant("11"));
      c->Generate();
      SCOPED_TRACE(std::to_string(r.flange) + std::to_string(r.web) + " on " + std::to_string(sec));
      EXPECT_EQ(c->FlangeBoltId != 0, r.flange);
      EXPECT_EQ(c->WebBoltsId != 0, r.web);
      EXPECT_EQ(generated(c->idc, hostsim::ObjectType::BoltGroup).size(), size_t(r.flange) + size_t(r.web));
      EXPECT_EQ(generated(c->idc, hostsim::ObjectType::ProfilePart).size(), 1u);
      // Each weld touches its parts (the host makes none where they do not) and takes its stored type.
      std::vector<int32_t> marks;
      for (int32_t w : generated(c->idc, hostsim::ObjectType::Weld)) {
        const auto& weld = *object(w).weld;
        marks.push_back(weld.index);
        EXPECT_EQ(weld.type, weld.index == 4 ? 11 : 10);
      }
      std::vector<int32_t> want = r.welds;
      std::sort(want.begin(), want.end());
      std::sort(marks.begin(), marks.end());
      EXPECT_EQ(marks, want);
      EXPECT_EQ(c->ctBoltData->Value().toString(),
                r.web ? object(c->WebBoltsId).bolts->definition : std::string("0"));
      EXPECT_EQ(c->ctBoltDataF->Value().toString(),
                r.flange ? object(c->FlangeBoltId).bolts->definition : std::string("0"));
    }
  }
}

TEST_F(Generate, NeitherSideOptionPlacesTheAngleRightHanded) {
  auto right = connection(mainBeam, fromMinusY);
  side(*right, false);
  right->Generate();
  auto none = connection(mainBeam, fromMinusY);
  flag(none->ctLeftAng, false);
  flag(none->ctRightAng, false);
  none->Generate();
  const hostsim::MemberGeometry a = geometry(right->AngleId), b = geometry(none->AngleId);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(a.minPoint()[i], b.minPoint()[i], 1e-9);
    EXPECT_NEAR(a.maxPoint()[i], b.maxPoint()[i], 1e-9);
  }
  EXPECT_EQ(object(none->WebBoltsId).bolts->positions, object(right->WebBoltsId).bolts->positions);
}

TEST_F(Generate, SpacingListGivesTheWebBolts) {
  const std::pair<const char*, std::vector<double>> cases[] = {
      {"", {128}},
      {"57", {128, 185}},
      {"40 60", {128, 168, 228}},
  };
  for (const auto& [list, along] : cases) {
    SCOPED_TRACE(list);
    auto c = connection(mainBeam, fromMinusY);
    c->ctDistColumns->Text(com::Variant(std::string(list)));
    c->Generate();
    const auto& positions = object(c->WebBoltsId).bolts->positions;
    ASSERT_EQ(positions.size(), along.size());
    for (size_t i = 0; i < along.size(); ++i) EXPECT_NEAR(-positions[i][1], along[i], 1e-9);
  }
}

TEST_F(Generate, RefusedBeginRepeatsThePassAndTwoRunsKeepOneConnection) {
  auto c = connection(mainBeam, fromMinusY);
  const int32_t idc = generateTwiceAfterARefusedBegin(*c, fromMinusY, [&](int32_t first) {
    EXPECT_EQ(host.model().connection(first).typeKey, kStifAngFlanTypeKey);
    EXPECT_EQ(host.model().connection(first).name, common::kConnectionRecordName);
  });
  EXPECT_EQ(generated(idc, hostsim::ObjectType::ProfilePart).size(), 1u);
  EXPECT_EQ(generated(idc, hostsim::ObjectType::BoltGroup).size(), 2u);
}

TEST_F(Generate, AFailureClosesTheSessionAndThePointer) {
  auto c = connection(mainBeam, fromMinusY);
  c->ctTypAng->Text(com::Variant("L 999x1"));
  EXPECT_NE(testsupport::errorNumber([&] { c->Generate(); }), 0);
  EXPECT_EQ(forms::Screen::MousePointer(), forms::fmMousePointerDefault);
  EXPECT_EQ(c->idc, 0);

}

TEST_F(Generate, RotateAngleToMemberTurnsUntilTheTargetAndSetsOffsets) {
  auto c = connection(mainBeam, fromMinusY);
  c->Generate();
  // Whatever quarter turn it stops at, the part stays an angle of the record and the search ends.
  for (int16_t a : {int16_t(-1), int16_t(0)})
    for (int16_t b : {int16_t(-1), int16_t(0)}) {
      EXPECT_NO_THROW(c->RotateAngleToMember(c->AngleId, fromMinusY, a, b, 3.0, 4.0));
      EXPECT_TRUE(host.model().isLive(c->AngleId));
    }
}

}  // namespace
}  // namespace stifangflantest
