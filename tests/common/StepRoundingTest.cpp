// A length rounded to a step (a field's decimals, a default length's 10 mm) takes a hair past a step as on it, within
// one tolerance: a bound shown, a gap or chamfer proposed and an angle length chosen round alike.
#include <gtest/gtest.h>

#include "common/ValueRanges.h"

namespace {

struct StepCase {
  const char* what;
  double value;
  double shownLow, shownHigh, above;  // at whole millimetres
  double upToTen;                     // in steps of 10
};

// At a step (40), a hair either side of it (within a millionth of a step: a sum of face planes' terms, a quotient of
// cosines), and clearly past it. The angle length's copy rounded up with a thousandth of that tolerance and took
// 40 + 4e-7 to 50 where the proposed gap and the shown bound took it to 40.
const StepCase kCases[] = {
    {"on the step", 40, 40, 40, 41, 40},
    {"a hair above", 40 + 4e-7, 40, 40, 41, 40},
    {"a hair below", 40 - 4e-7, 40, 40, 41, 40},
    {"a thousandth above", 40.001, 41, 40, 41, 50},
    {"a thousandth below", 39.999, 40, 39, 40, 40},
};

TEST(StepRounding, AHairPastAStepIsOnItClearlyPastIsNot) {
  for (const StepCase& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(common::ShownLowerBound(c.value, 0), c.shownLow);
    EXPECT_EQ(common::ShownUpperBound(c.value, 0), c.shownHigh);
    EXPECT_EQ(common::NextStepAbove(c.value, 0), c.above);
    EXPECT_EQ(common::RoundedUpToStep(c.value, 10), c.upToTen);
  }
}

// The tolerance is a fraction of the step, not of a millimetre: at two decimals (an inch drawing) 4e-9 past 0.59 is
// on it, 1e-5 past it is not; half-inch steps take 4.5 + 2e-7 as 4.5.
TEST(StepRounding, TheToleranceScalesWithTheStep) {
  EXPECT_DOUBLE_EQ(common::ShownLowerBound(0.59 + 4e-9, 2), 0.59);
  EXPECT_DOUBLE_EQ(common::ShownLowerBound(0.59 + 1e-5, 2), 0.6);
  EXPECT_DOUBLE_EQ(common::NextStepAbove(0.59 - 4e-9, 2), 0.6);
  EXPECT_DOUBLE_EQ(common::RoundedUpToStep(4.5 + 2e-7, 0.5), 4.5);
  EXPECT_DOUBLE_EQ(common::RoundedUpToStep(4.5 + 1e-5, 0.5), 5);
}

}  // namespace
