// The default two-bolt layout every bolt line writes over its length, and the list rebuilt one spacing shorter.
#include <gtest/gtest.h>

#include "tarnovell/geometry/bolt_spacing.h"

namespace {

using tarnovell::defaultBoltSpacing;

// One length with the left edge, middle spacing and right edge expected for it.
struct SplitCase {
  double length;
  bool imperial;
  double left, middle, right;
};

class DefaultBoltSpacingTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(DefaultBoltSpacingTest, QuartersAndAHalfThatAddUpToTheRoundedLength) {
  const SplitCase c = GetParam();
  const auto d = defaultBoltSpacing(c.length, c.imperial);
  EXPECT_DOUBLE_EQ(d.left, c.left);
  EXPECT_DOUBLE_EQ(d.middle, c.middle);
  EXPECT_DOUBLE_EQ(d.right, c.right);
}

// Metric edges are a quarter of the length rounded to a whole number, halves to even: 74 / 4 =
// 18.5 gives 18, 102 / 4 = 25.5 gives 26. The middle takes what is left of the rounded length, so
// 60.4 counts as 60 and leaves 30. Imperial lengths are split unrounded.
INSTANTIATE_TEST_SUITE_P(Lengths, DefaultBoltSpacingTest,
                         ::testing::Values(SplitCase{75, false, 19, 37, 19}, SplitCase{74, false, 18, 38, 18},
                                           SplitCase{102, false, 26, 50, 26}, SplitCase{65, false, 16, 33, 16},
                                           SplitCase{50, false, 12, 26, 12}, SplitCase{60.4, false, 15, 30, 15},
                                           SplitCase{150, false, 38, 74, 38}, SplitCase{3, true, 0.75, 1.5, 0.75},
                                           SplitCase{90.4, true, 22.6, 45.2, 22.6}));

TEST(SpacingListTest, ShorterListIsRebuiltFromTheParsedSpacings) {
  // The index names the last spacing, which the list drops.
  EXPECT_EQ(tarnovell::spacingListWithoutLast({50, 40}, 1), "50");
  EXPECT_EQ(tarnovell::spacingListWithoutLast({50, 40, 12.5}, 2), "50 40");
  EXPECT_EQ(tarnovell::spacingListWithoutLast({50}, 0), "");
  // Here the index is still included: 50 + 40, without the 7. An index of −1 sums nothing.
  EXPECT_DOUBLE_EQ(tarnovell::spacingSum({50, 40, 7}, 1), 90);
  EXPECT_DOUBLE_EQ(tarnovell::spacingSum({0}, -1), 0);
}

// The four inputs are exact in binary, so they are true ties: 2.25 goes down to 2.2, 2.75 up to
// 2.8.
TEST(SpacingListTest, OneDecimalRoundsHalvesToEven) {
  EXPECT_DOUBLE_EQ(tarnovell::roundOneDecimal(2.25), 2.2);
  EXPECT_DOUBLE_EQ(tarnovell::roundOneDecimal(2.75), 2.8);
  EXPECT_DOUBLE_EQ(tarnovell::roundOneDecimal(1.25), 1.2);
  EXPECT_DOUBLE_EQ(tarnovell::roundOneDecimal(1.75), 1.8);
}

}  // namespace
