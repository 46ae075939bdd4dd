// The drawing's units as every caller reads them, the figure a derived length is written with, and the range text,
// which takes the decimals it prints at from its caller.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "common/CommonState.h"
#include "common/DrawingUnits.h"
#include "common/ValueRanges.h"
#include "host/PvexApplication.h"
#include "host/PvexDocument.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "platform/com/ComError.h"

namespace {

class DrawingUnitsTest : public ::testing::Test {
 protected:
  hostsim::Host host;

  void SetUp() override { common::gActiveDoc = host.pvexApplication()->ActiveDocument(); }
  void TearDown() override { common::gActiveDoc.reset(); }
  hostsim::SystemVariables& variables() { return host.model().systemVariables; }
};

TEST_F(DrawingUnitsTest, MeasurementDecidesInchesAndTheDisplayDecimals) {
  struct Case {
    const char* name;
    std::optional<com::Variant> measurement;  // nothing: the drawing has no such variable
    bool inches;
    int decimals;
  };
  const Case cases[] = {
      {"millimetres", com::Variant(int16_t{1}), false, 0},
      {"inches", com::Variant(int16_t{0}), true, 2},
      {"inches as a double", com::Variant(0.0), true, 2},
      {"any other number is millimetres", com::Variant(int32_t{-1}), false, 0},
      {"numeric text", com::Variant("0"), true, 2},
      // A drawing without the variable is in inches, as the host reads it and as the dialogs bind their precision:
      // the range of a refusal used to be printed in whole millimetres there while the fields showed 2 decimals.
      {"no variable", std::nullopt, true, 2},
      {"Empty", com::Variant(), true, 2},
  };
  for (const Case& c : cases) {
    if (c.measurement)
      variables()["MEASUREMENT"] = *c.measurement;
    else
      variables().erase("MEASUREMENT");
    EXPECT_EQ(common::DrawingInInches(), c.inches) << c.name;
    EXPECT_EQ(host.metric(), !c.inches) << c.name << ": the host reads it alike";
    EXPECT_EQ(hostsim::modelIsInch(host.model()), c.inches) << c.name << ": and builds its geometry in those units";
    EXPECT_EQ(common::DisplayDecimals(), c.decimals) << c.name;
  }
}

// Units that cannot be read get the answer of a drawing without the variable, inches, from every rule that must
// answer: the decimals a refusal is worded with and the overlap tolerated (the decimals used to fall back to
// millimetres while the tolerance took inches).
TEST_F(DrawingUnitsTest, UnitsThatCannotBeReadAreInchesEverywhere) {
  variables().erase("MEASUREMENT");
  ASSERT_TRUE(common::DrawingInInches());
  const int decimals = common::DisplayDecimals();
  const double tolerance = common::OverlapTolerance();
  EXPECT_EQ(decimals, 2);
  EXPECT_DOUBLE_EQ(tolerance, common::kOverlapToleranceMillimetres / 25.4);

  variables()["MEASUREMENT"] = com::Variant("metric");
  EXPECT_THROW(common::DrawingInInches(), com::ComError);
  EXPECT_TRUE(common::DrawingInInchesOrUnknown()) << "a value that is no number";
  EXPECT_TRUE(hostsim::modelIsInch(host.model())) << "a value that is no number: the host's geometry alike";
  EXPECT_EQ(common::DisplayDecimals(), decimals) << "a value that is no number";
  EXPECT_EQ(common::OverlapTolerance(), tolerance) << "a value that is no number";

  common::gActiveDoc.reset();
  EXPECT_THROW(common::DrawingInInches(), com::ComError);
  EXPECT_TRUE(common::DrawingInInchesOrUnknown()) << "no drawing";
  EXPECT_EQ(common::DisplayDecimals(), decimals) << "no drawing";
  EXPECT_EQ(common::OverlapTolerance(), tolerance) << "no drawing";
}

TEST(DerivedLengthAsShown, OneDecimalInMillimetresTheShownDecimalsInInches) {
  struct Case {
    double v;
    bool inches;
    double figure;
  };
  const Case cases[] = {
      {92.32798, false, 92.3},    // a sloped beam's offset
      {0.25, false, 0.2},         // a half goes to the even neighbour
      {0.75, false, 0.8},
      {-12.25, false, -12.2},
      {40.0, false, 40.0},
      {3.63281, true, 3.63},  // inches as their box shows them, which a dialog's OK takes back
      {4.905511811023622, true, 4.91},
      {0.125, true, 0.12},
      {0.25, true, 0.25},
  };
  for (const Case& c : cases)
    EXPECT_EQ(common::DerivedLengthAsShown(c.v, c.inches), c.figure) << c.v << (c.inches ? " in" : " mm");
}

TEST(FigureAsShown, TheFigureItsBoxShows) {
  EXPECT_EQ(common::FigureAsShown(55.5, 0), 56.0);
  EXPECT_EQ(common::FigureAsShown(56.5, 0), 56.0);  // a half to the even neighbour, as the box shows it
  EXPECT_EQ(common::FigureAsShown(1.952755905511811, 2), 1.95);
  EXPECT_EQ(common::FigureAsShown(1.952755905511811, -1), 1.952755905511811);
}

TEST_F(DrawingUnitsTest, RangeTextPrintsAtTheDecimalsItIsGiven) {
  variables()["MEASUREMENT"] = com::Variant(int16_t{0});  // the drawing's own units do not enter
  EXPECT_EQ(common::RangeText(-279.29999999999998, -0.700000000000003, 0), "-279 .. -1");
  EXPECT_EQ(common::RangeText(-279.29999999999998, -0.700000000000003, 2), "-279.3 .. -0.7");
  const common::ValueRange gap{"Gap", common::ValueRule::Positive, 0, 12.345};
  EXPECT_EQ(common::AllowedRangeText(gap, 0), "Gap: allowed above 0 .. 12");
  EXPECT_EQ(common::AllowedRangeText(gap, 2), "Gap: allowed above 0 .. 12.34");
}

}  // namespace
