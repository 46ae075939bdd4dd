// The parameter table, the units, the member pre-check with its refusals, the minimum gaps, the stiffener height,
// the side flag and the decimal separator.
#include <cmath>
#include <locale>
#include <sstream>

#include "StifCleBBWFixture.h"

namespace stifclebbwtest {

TEST_F(StifCleBBWTest, ThirtyParametersWithTheirIdsDefaultsAndUnits) {
  auto c = std::make_shared<clZELM_QuistorbenBBW>();
  c->initWithOutForm();
  const auto table = c->parameterTable();
  ASSERT_EQ(table.size(), 30u);
  for (size_t i = 0; i < table.size(); ++i) {
    const auto& r = table[i];
    SCOPED_TRACE(r.id);
    EXPECT_EQ(r.id, static_cast<int32_t>(i + 1));
    const StifParam& p = (*c).*(r.member);
    EXPECT_EQ(p->ParameterId(), r.id);
    EXPECT_EQ(p->Unit(), r.unit);
    EXPECT_EQ(p->Value().toString(), r.defaultValue.toString());
  }
  // Welded, both flanges, hole 14, bolt 12, grade "4.6"; the grade's unit is empty, not "***".
  EXPECT_TRUE(c->ctWelded->Value().toBool());
  EXPECT_FALSE(c->ctBolted->Value().toBool());
  EXPECT_TRUE(c->ctBothFlan->Value().toBool());
  EXPECT_EQ(c->ctHoleDiam->NumericValue(), 14);
  EXPECT_EQ(c->ctBoltDiam->NumericValue(), 12);
  EXPECT_EQ(c->ctBoltGrade->Value().toString(), "4.6");
  EXPECT_EQ(c->ctBoltGrade->Unit(), "");
  EXPECT_NE(c->ctDistRows->SpacingListFlag(), 0);
  EXPECT_EQ(c->ctMaterial->ValueType(), 8);
  EXPECT_EQ(c->ctBoltGrade->ValueType(), 8);
}

TEST_F(StifCleBBWTest, DisplayPrecisionFollowsTheDrawingUnits) {
  host.setMeasurement(0);
  auto imperial = std::make_shared<clZELM_QuistorbenBBW>();
  EXPECT_EQ(imperial->uniPrec, 2);
  EXPECT_EQ(imperial->uniPrecTh, 5);
  host.setMeasurement(1);
  auto metric = std::make_shared<clZELM_QuistorbenBBW>();
  EXPECT_EQ(metric->uniPrec, 0);
  EXPECT_EQ(metric->uniPrecTh, 0);
}

TEST_F(StifCleBBWTest, PreGenerateAcceptsAndRefusesByTiltAndPlanAngle) {
  const double pi = 4 * std::atan(1.0);
  struct Case {
    const char* name;
    host::Point3 a, b;
    double rotation;
    bool accepted;
    int messages;
    double profileAngle;  // < 0: not checked
    bool skewed = false;  // refused for being turned past the limit in plan: the reason is printed
    bool tilted = false;  // refused for being sloped or rolled: the reason is printed
  };
  const double s60 = std::sin(pi / 3) * 3000, c60 = std::cos(pi / 3) * 3000;
  const double c15 = std::cos(15 * pi / 180) * 3000, s15 = std::sin(15 * pi / 180) * 3000;
  const double c14 = std::cos(14 * pi / 180) * 3000, s14 = std::sin(14 * pi / 180) * 3000;
  const double c8 = std::cos(8 * pi / 180) * 3000, s8 = std::sin(8 * pi / 180) * 3000;
  const double c6 = std::cos(6 * pi / 180) * 3000, s6 = std::sin(6 * pi / 180) * 3000;
  const double t20 = std::tan(20 * pi / 180) * 3000, t45 = 3000;
  const double c80 = std::cos(80 * pi / 180) * 3000, s80 = std::sin(80 * pi / 180) * 3000;
  const Case cases[] = {
      {"square", {2000, -3000, 3000}, {2000, -4.3, 3000}, 0, true, 0, pi / 2},
      // Turned in plan: taken as long as the stiffener's chamfers leave an edge along the main web (83.5 degrees off
      // square on this main beam), refused further naming the bound.
      {"60 in plan", {2000 - c60, -4.3 - s60, 3000}, {2000, -4.3, 3000}, 0, true, 0, pi / 6},
      {"30 in plan", {2000 - s60, -4.3 - c60, 3000}, {2000, -4.3, 3000}, 0, true, 0, pi / 3},
      {"15 in plan", {2000 - c15, -4.3 - s15, 3000}, {2000, -4.3, 3000}, 0, true, 0, 75 * pi / 180},
      {"14 in plan", {2000 - c14, -4.3 - s14, 3000}, {2000, -4.3, 3000}, 0, true, 0, 76 * pi / 180},
      {"8 in plan", {2000 - c8, -4.3 - s8, 3000}, {2000, -4.3, 3000}, 0, true, 0, 82 * pi / 180},
      {"6 in plan", {2000 - c6, -4.3 - s6, 3000}, {2000, -4.3, 3000}, 0, false, 1, 84 * pi / 180, true},
      // Along the main beam, either way: turned furthest of all, and told so.
      {"parallel", {0, -1000, 3000}, {3000, -1000, 3000}, 0, false, 1, -1, true},
      {"anti-parallel", {3000, -1000, 3000}, {0, -1000, 3000}, 0, false, 1, -1, true},
      // Sloped or rolled, within the tilt window too: the plate and the fit are laid for a secondary standing
      // alike. A pair also turned in plan fails the plan rule as well: two prompts.
      {"tilted 20 square", {2000, -3000, 3000 + t20}, {2000, -4.3, 3000}, 0, false, 1, pi / 2, false, true},
      {"rolled 20", {2000, -3000, 3000}, {2000, -4.3, 3000}, 20 * pi / 180, false, 1, pi / 2, false, true},
      {"rolled 0.5 degree", {2000, -3000, 3000}, {2000, -4.3, 3000}, 0.5 * pi / 180, true, 0, pi / 2},
      {"tilted 20 at 80", {2000 - c80, -s80, 3000 + t20}, {2000, -4.3, 3000}, 0, false, 2, -1, false, true},
      {"tilted 45 square", {2000, -3000, 3000 + t45}, {2000, -4.3, 3000}, 0, false, 1, -1, false, true},
      {"tilted 45 at 80", {2000 - c80, -s80, 3000 + t45}, {2000, -4.3, 3000}, 0, false, 2, -1, false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    host.clearTranscript();
    const int32_t s = addMember("IPE 300", k.a, k.b, k.rotation);
    auto c = connection(mainBeam, s);
    EXPECT_EQ(c->PreGenerate(), k.accepted);
    EXPECT_EQ(prompts(kRefused), k.messages);
    EXPECT_EQ(lines("must meet the main beam within 83.5 degrees of square in plan"), k.skewed ? 1 : 0);
    EXPECT_EQ(lines("must run level with the main beam and stand upright"), k.tilted ? 1 : 0);
    if (k.profileAngle >= 0) { EXPECT_NEAR(c->ProfileAngle, k.profileAngle, 1e-9); }
  }
}

TEST_F(StifCleBBWTest, MinimumGapsAndStiffenerHeight) {
  auto c = connection(mainBeam, fromMinusY);
  for (const StifParam& g : {c->ctGap2, c->ctGap3, c->ctGap4}) set(g, 0);
  ASSERT_TRUE(c->PreGenerate());
  // Inner flange face to the facing outer face of the secondary (36.5), plus its flange (10.7).
  EXPECT_NEAR(c->MinDefGap2, 47.2, 1e-9);
  EXPECT_NEAR(c->MinDefGap4, 47.2, 1e-9);
  set(c->ctGap2, 47);
  set(c->ctGap4, 47);
  c->CalcHSP();
  EXPECT_NEAR(c->HSP, 279, 1e-9);
  flag(c->ctOneFlan, true);
  flag(c->ctBothFlan, false);
  set(c->ctLenStif, 250);
  c->CalcHSP();
  EXPECT_NEAR(c->HSP, 203, 1e-9);
  // A stiffener that would end beyond the lower limit is bounded by Gap4 as with both flanges.
  set(c->ctLenStif, 400);
  c->CalcHSP();
  EXPECT_NEAR(c->HSP, 279, 1e-9);
}

TEST_F(StifCleBBWTest, HeightIsTheSameFromEitherSideAndEitherEnd) {
  const int32_t fromPlusY = addMember("IPE 300", {4000, 3000, 3000}, {4000, 4.3, 3000});
  const int32_t startAtWeb = addMember("IPE 300", {3000, -4.3, 3000}, {3000, -3000, 3000});
  for (int32_t s : {fromMinusY, fromPlusY, startAtWeb}) {
    SCOPED_TRACE(s);
    auto c = connection(mainBeam, s);
    set(c->ctGap2, 47);
    set(c->ctGap4, 47);
    set(c->ctGap3, 0);
    ASSERT_TRUE(c->PreGenerate());
    c->CalcHSP();
    EXPECT_NEAR(c->HSP, 279, 1e-9);
    c->DefSlavePosition();
    EXPECT_EQ(c->SlaveSideFlag, s == fromPlusY);
  }
}

TEST_F(StifCleBBWTest, AxisOffsetAlongTheUpDirection) {
  const int32_t lower = addMember("IPE 300", {4000, 3000, 2900}, {4000, 4.3, 2900});
  auto c = connection(mainBeam, lower);
  ASSERT_TRUE(c->PreGenerate());
  double dif = 0;
  c->GetConData(dif);
  EXPECT_NEAR(std::fabs(dif), 100, 1e-9);
}

TEST_F(StifCleBBWTest, ReplaceSeparatorUsesTheSystemSeparator) {
  auto c = connection(mainBeam, fromMinusY);
  std::ostringstream half;
  half.imbue(std::locale(""));
  half << 0.5;
  const std::string sep = half.str().substr(1, half.str().size() - 2);
  EXPECT_EQ(clZELM_QuistorbenBBW::GetDecimalSeparator(), sep);
  EXPECT_EQ(c->ReplaceSeparator("1.5"), "1" + sep + "5");
  EXPECT_EQ(c->ReplaceSeparator("1,5"), "1" + sep + "5");
  EXPECT_EQ(c->ReplaceSeparator(""), "");
  if (sep.size() == 1) { EXPECT_EQ(c->ReplaceSeparator("1.2,3"), "1" + sep + "2" + sep + "3"); }
}

}  // namespace stifclebbwtest
