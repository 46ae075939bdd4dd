// The generation sequence and its builders: the record, the parts and where they lie, the beam's end, the bolts,
// the welds by mark, the column's extension, and the failures that must leave nothing half built.
#include "BCPinFixture.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/forms/Screen.h"

namespace bcpintest {

using hostsim::ObjectType;

class BCPinGenerateTest : public BCPinConnectionTest {
 protected:
  const hostsim::PlateRecord& plate(int32_t id) const { return *object(id).plate; }
};

TEST_F(BCPinGenerateTest, BuildsTheRecordWithNumberedPartsAndRebuildsItInPlace) {
  k->Generate();
  const int32_t idc = k->ConnectId;
  ASSERT_NE(idc, 0);
  const hostsim::ConnectionRecord& rec = host.model().connection(idc);
  EXPECT_EQ(rec.name, "C_TEST");
  EXPECT_EQ(rec.typeKey, "Tarnovell#TarnovellBCPin");
  EXPECT_EQ(rec.members, (std::vector<int32_t>{column, beam}));
  EXPECT_EQ(plate(k->EndPlateID).partIndex, 1);
  EXPECT_EQ(plate(k->SupportID).partIndex, 2);
  EXPECT_EQ(object(k->FirstAngleID).member->extra.at("partIndex"), 3);
  EXPECT_EQ(object(k->SecondAngleID).member->extra.at("partIndex"), 4);
  // An empty family text gives the family code 4.
  EXPECT_EQ(object(k->FirstAngleID).member->extra.at("family"), 4);
  EXPECT_EQ(k->SpacerID, 0);
  const auto parts = generated(idc, ObjectType::Plate).size() + generated(idc, ObjectType::ProfilePart).size();
  k->Generate();
  EXPECT_EQ(k->ConnectId, idc);
  EXPECT_EQ(generated(idc, ObjectType::Plate).size() + generated(idc, ObjectType::ProfilePart).size(), parts);
  EXPECT_EQ(forms::Screen::MousePointer(), forms::fmMousePointerDefault);
}

TEST_F(BCPinGenerateTest, TheEndPlateLiesAcrossTheFlangeFaceAndTheBeamEndsAtIt) {
  k->Generate();
  const hostsim::PlateRecord& p = plate(k->EndPlateID);
  // Gap 10 off the face x = −150, 14 thick: centre at x −167; its top 20 below the beam's top; 290 long.
  EXPECT_NEAR(p.origin[0], -167, 1e-9);
  EXPECT_NEAR(p.origin[1], 0, 1e-9);
  EXPECT_NEAR(p.origin[2], 4000 - 20 - 145, 1e-9);
  EXPECT_NEAR(p.normal[0], -1, 1e-12);
  EXPECT_NEAR(p.direction[2], 1, 1e-12);
  EXPECT_DOUBLE_EQ(p.length, 290);
  // The width runs along the face (world Y, across the normal X and the length Z), as wide as set.
  EXPECT_DOUBLE_EQ(p.width, 400);
  // The plate's centre moved the gap toward the column.
  EXPECT_NEAR(k->ZeroPoint[0], -157, 1e-9);
  // The beam is cut at the plate's beam-side face.
  EXPECT_NEAR(geometry(beam).fittedEnd()[0], -174, 1e-6);
  // The support plate directly below the end plate, its column-side face on the flange face.
  const hostsim::PlateRecord& s = plate(k->SupportID);
  EXPECT_NEAR(s.origin[2], p.origin[2] - 145 - 50, 1e-9);
  EXPECT_NEAR(s.origin[0], -150 - 6, 1e-9);
}

// A sloped beam: the end plate stands on the column's face as on a level one, its length read at the slope, and it
// and the angles move along the face by the slope over the gap and the plate's thickness, so that the plate's top
// lies its 20 below the beam's top where the beam meets the plate, and the angles' top their 30. The beam ends at
// the plate's face.
TEST_F(BCPinGenerateTest, OnASlopedBeamThePlateAndTheAnglesFollowTheBeamsTopAtThePlate) {
  for (const double deg : {10.0, -30.0}) {
    SCOPED_TRACE(deg);
    const double t = std::tan(deg * kPi / 180), c = std::cos(deg * kPi / 180);
    const int32_t sloped = addMember("IPE 300", {-2150, 0, 3000 - 2000 * t}, {-150, 0, 3000});
    auto s = connection(column, sloped);
    s->Generate();
    const double topAtPlate = 3000 - 24 * t + 150 / c;  // the beam's top at x −174, the plate's beam side
    const hostsim::PlateRecord& p = plate(s->EndPlateID);
    EXPECT_NEAR(p.origin[0], -167, 1e-9);
    EXPECT_NEAR(p.length, 10 + 300 / c - 20, 1e-9);
    EXPECT_NEAR(p.origin[2] + p.length / 2, topAtPlate - 20, 1e-9);
    const hostsim::MemberGeometry a1 = geometry(s->FirstAngleID);
    EXPECT_NEAR(std::max(a1.start()[2], a1.end()[2]), topAtPlate - 30, 1e-9);
    EXPECT_NEAR(geometry(sloped).fittedEnd()[0], -174, 1e-6);
  }
}

TEST_F(BCPinGenerateTest, TheAnglesStandHalfTheFlangeWidthToEitherSideOverTheSameHeight) {
  k->Generate();
  // The heel lines of the angle welds (marks 10 and 12) run up the flange's edges, y = ±150.
  for (int32_t id : generated(k->ConnectId, ObjectType::Weld)) {
    const hostsim::WeldRecord& w = *object(id).weld;
    if (w.index != 10 && w.index != 12) continue;
    for (const host::Point3& q : w.points) {
      EXPECT_NEAR(std::fabs(q[1]), 150, 1e-9) << w.index;
      EXPECT_NEAR(q[0], -150, 1e-9) << w.index;
    }
  }
  const hostsim::MemberGeometry a1 = geometry(k->FirstAngleID), a2 = geometry(k->SecondAngleID);
  // Both 240 long from 30 below the beam's top: z 3730 .. 3970.
  EXPECT_NEAR(std::max(a1.start()[2], a1.end()[2]), 3970, 1e-9);
  EXPECT_NEAR(std::min(a1.start()[2], a1.end()[2]), 3730, 1e-9);
  EXPECT_NEAR(std::max(a2.start()[2], a2.end()[2]), 3970, 1e-9);
  EXPECT_NEAR(a1.start()[1], -a2.start()[1], 1e-9);
}

TEST_F(BCPinGenerateTest, EachBoltLineClampsTheEndPlateAndItsAngleAndTheSpacerWhenThereIsOne) {
  k->Generate();
  ASSERT_NE(k->BoltGroupIds[0], 0);
  ASSERT_NE(k->BoltGroupIds[1], 0);
  EXPECT_EQ(object(k->BoltGroupIds[0]).bolts->parts, (std::vector<int32_t>{k->EndPlateID, k->FirstAngleID}));
  EXPECT_EQ(object(k->BoltGroupIds[1]).bolts->parts, (std::vector<int32_t>{k->EndPlateID, k->SecondAngleID}));
  EXPECT_EQ(object(k->BoltGroupIds[0]).bolts->listId, 6);
  EXPECT_EQ(object(k->BoltGroupIds[1]).bolts->listId, 7);
  EXPECT_EQ(object(k->BoltGroupIds[0]).bolts->positions.size(), 3u);  // "80 80"
  text(k->ctchkSpacer, "True");
  k->Generate();
  ASSERT_NE(k->SpacerID, 0);
  EXPECT_EQ(plate(k->SpacerID).partIndex, 5);
  EXPECT_EQ(object(k->BoltGroupIds[0]).bolts->parts,
            (std::vector<int32_t>{k->EndPlateID, k->SpacerID, k->FirstAngleID}));
  // The spacer's centre plane in the middle of the gap.
  EXPECT_NEAR(plate(k->SpacerID).origin[0], -155, 1e-9);
  text(k->ctchkSpacer, "False");
  k->Generate();
  EXPECT_EQ(k->SpacerID, 0);
  EXPECT_EQ(object(k->BoltGroupIds[0]).bolts->parts.size(), 2u);
}

TEST_F(BCPinGenerateTest, AGroupTheHostCannotMakeIsReportedAndLeavesTheBoltDataAsItWas) {
  k->Generate();
  text(k->cttxtBoltDataBC, "earlier");
  k->FirstAngleVector = {0, 0, 0};  // no bolt axis: the host makes no group
  k->EndPlateBolting();
  EXPECT_EQ(k->BoltGroupIds[0], 0);
  EXPECT_EQ(k->BoltGroupIds[1], 0);
  EXPECT_EQ(k->cttxtBoltDataBC->Value().toString(), "earlier");
  EXPECT_NE(printed().find("Bolt group was not created."), std::string::npos) << printed();
}

struct WeldCase {
  const char* name;
  double endPlateToUpper;
  bool support;
  std::vector<int32_t> marks;
};

class BCPinWeldMarksTest : public BCPinGenerateTest, public ::testing::WithParamInterface<WeldCase> {};

TEST_P(BCPinWeldMarksTest, ARolledPairGetsTheAngleSupportAndEndPlateMarks) {
  const WeldCase& c = GetParam();
  set(k->cttxtEndPlateToUpper, c.endPlateToUpper);
  text(k->ctchkSupport, c.support ? "True" : "False");
  k->Generate();
  // The support's edge S2–S3 lies in the flange face: no mark 14.
  EXPECT_EQ(weldMarks(k->ConnectId), c.marks);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, BCPinWeldMarksTest,
    ::testing::Values(WeldCase{"plateBelowTheTop", 20, true, {9, 10, 11, 12, 13, 15, 25, 26}},
                      WeldCase{"plateAtTheTop", 0, true, {9, 10, 11, 12, 13, 15, 25}},
                      WeldCase{"noSupport", 20, false, {9, 10, 11, 12, 25, 26}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BCPinGenerateTest, TheToeLineStopsWhereTheLegLeavesTheColumnFlange) {
  auto toeX = [&](int32_t mark) {
    for (int32_t id : generated(k->ConnectId, ObjectType::Weld))
      if (object(id).weld->index == mark) return object(id).weld->points[0][0];
    return 0.0;
  };
  // The 100 leg lies on the HEB 300's flange edge, 19 thick: both toe welds run along the flange's inner face,
  // x = −131, never across the space between the flanges (the leg's end, x = −50).
  k->Generate();
  EXPECT_NEAR(toeX(9), -150 + 19, 1e-9);
  EXPECT_NEAR(toeX(11), -150 + 19, 1e-9);
  // A column shorter than the leg and than the flange's edge still stops the line at the column.
  k->access->RealColumnHeight = 10;
  k->Generate();
  EXPECT_NEAR(toeX(9), -150 + 10, 1e-9);
}

TEST_F(BCPinGenerateTest, EveryAngleWeldLiesOnTheAngleAndOnTheColumnFlange) {
  k->Generate();
  for (int32_t id : generated(k->ConnectId, ObjectType::Weld)) {
    const hostsim::WeldRecord& w = *object(id).weld;
    if (w.index < 9 || w.index > 12) continue;
    for (const host::Point3& q : w.points) {
      // On the flange's edge face y = ±150, within the flange's thickness x −150 .. −131.
      EXPECT_NEAR(std::fabs(q[1]), 150, 1e-9) << w.index;
      EXPECT_GE(q[0], -150 - 1e-9) << w.index;
      EXPECT_LE(q[0], -131 + 1e-9) << w.index;
    }
  }
}

TEST_F(BCPinGenerateTest, WeldPointsOfAnAngleAreTheSameWhicheverOrderTheyAreGiven) {
  k->Generate();
  host::Point3 p{-121, 178, 3000}, q{-121, 178, 3500};
  host::Point3 r = q, s = p;
  k->GetWeldPointForAngle(p, q, k->FirstAngleID);
  k->GetWeldPointForAngle(r, s, k->FirstAngleID);
  EXPECT_EQ(p, r);
  EXPECT_EQ(q, s);
  // The first angle runs down: the larger local x is the lower point; the overlap with the column is 3000 .. 3500.
  EXPECT_NEAR(p[2], 3000, 1e-9);
  EXPECT_NEAR(q[2], 3500, 1e-9);
}

TEST_F(BCPinGenerateTest, MembersThatNoLongerMeetBuildNothingOfThePassAndSayWhy) {
  const int32_t away = addMember("IPE 300", {-4000, 0, 3850}, {-500, 0, 3850});
  k->SlaveID = away;
  try {
    k->Generate();
    FAIL() << "a pass without a place for the end plate went on";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), 2);
    EXPECT_EQ(e.description(), "Selected profiles does not meet criteria of this type of connection.");
  }
  EXPECT_TRUE(generated(k->ConnectId, ObjectType::Plate).empty());
  EXPECT_TRUE(generated(k->ConnectId, ObjectType::ProfilePart).empty());
  EXPECT_EQ(host.activeRegeneration(), 0);
  EXPECT_EQ(forms::Screen::MousePointer(), forms::fmMousePointerDefault);
}

TEST_F(BCPinGenerateTest, TheColumnIsLengthenedToABeamAboveItsTopButABuiltUpColumnNever) {
  const int32_t shortColumn = addMember("HEB 300", {0, 3000, 0}, {0, 3000, 3900});
  const int32_t high = addMember("IPE 300", {-4000, 3000, 3850}, {-150, 3000, 3850});
  auto c = connection(shortColumn, high);
  c->Generate();
  EXPECT_NEAR(geometry(shortColumn).fittedLength(), 4000, 1e-6);
  // A kind-2 column is never lengthened.
  auto env = gMacroEnv;
  auto g1 = env->NewPartGeometry(), g2 = env->NewPartGeometry();
  const int32_t other = addMember("HEB 300", {0, 6000, 0}, {0, 6000, 3900});
  g1->BindId(other, 0);
  g2->BindId(high, 0);
  host.declaredAssemblies[other] = {2, {}, {300, 300}, std::nullopt};
  c->ExtensionOfMaster(*g1, *g2);
  EXPECT_NEAR(geometry(other).fittedLength(), 3900, 1e-9);
}

// The column lengthened to the beam's top (4000) carries the angles over their whole length (3730 .. 3970): every
// angle weld runs up to the angle's top, past the column's end as drawn (3900), over the column as it then stands.
TEST_F(BCPinGenerateTest, TheAngleWeldsRunOverTheColumnAsLengthened) {
  const int32_t shortColumn = addMember("HEB 300", {0, 3000, 0}, {0, 3000, 3900});
  const int32_t high = addMember("IPE 300", {-4000, 3000, 3850}, {-150, 3000, 3850});
  auto c = connection(shortColumn, high);
  c->Generate();
  int angleWelds = 0;
  for (int32_t id : generated(c->ConnectId, ObjectType::Weld)) {
    const hostsim::WeldRecord& w = *object(id).weld;
    if (w.index < 9 || w.index > 12) continue;
    ++angleWelds;
    EXPECT_NEAR(std::max(w.points[0][2], w.points[1][2]), 3970, 1e-9) << w.index;
    EXPECT_NEAR(std::min(w.points[0][2], w.points[1][2]), 3730, 1e-9) << w.index;
  }
  EXPECT_EQ(angleWelds, 4);
}

TEST_F(BCPinGenerateTest, ABeamWithinTheColumnLeavesItAsItIs) {
  k->Generate();
  EXPECT_NEAR(geometry(column).fittedLength(), 4000, 1e-9);
}

}  // namespace bcpintest
